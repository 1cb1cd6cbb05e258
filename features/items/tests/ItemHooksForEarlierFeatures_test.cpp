// The item feature's answers to the features built before it, installed by
// installItemHooksForEarlierFeatures: the main screen's reward boxes show real item cells, the
// tutorial's item conditions read the bag and the line-up, the chat's and the main screen's
// inspections reach the inspection manager, and the item manager's tutorial hook advances the
// tutorial.
#include "features/items/ItemHooksSetup.h"
#include "features/items/tests/ItemTestSupport.h"

#include "defs/GuideDefine.h"
#include "defs/WndNameDefine.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatWnd.h"
#include "features/chat/CheckRoleWnd.h"
#include "features/chat/tests/ChatPeerTestSupport.h"
#include "features/guide/GuideCondition.h"
#include "features/guide/GuideItemServices.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideServices.h"
#include "features/guide/GuideSetup.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemUtil.h"
#include "features/mainui/BoxRewardServices.h"
#include "features/mainui/CommonBoxRewardWnd.h"
#include "features/mainui/MainUIItemServices.h"
#include "protocol/battle_duel.h"
#include "protocol/inspection.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;

// Shared by the fixtures here, so that no answer stays installed for a later test. ItemHooks is
// not among them: the two fixtures based on the chat's reset it themselves.
void resetEarlierFeatureHooks() {
    MainUIItemHooks::reset();
    GuideItemHooks::reset();
    ChatItemHooks::reset();
}

// Calls the installed hooks the way the earlier features do, with no peer. The guide and reward
// box hooks are cleared as well, since some of the tests set them.
class EarlierFeatureHooksTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        installItemHooksForEarlierFeatures();
    }
    void TearDown() override {
        GuideHooks::reset();
        BoxRewardHooks::reset();
        resetEarlierFeatureHooks();
        ItemTest::TearDown();
    }
};

TEST_F(EarlierFeatureHooksTest, TheRulesTheMainScreenAndTheChatAskAreTheItemRules) {
    // Prototype 21 has a row only among the resources and 31 only among the items, so each name
    // can come from just one table.
    tables.feed(R"({"item_proto": {"31": {"name": "Potion", "type": 0, "quality": 1}},
                    "res_type_proto": {"21": {"des": "Medal"}}})");
    auto& hud = MainUIItemHooks::get();
    // 30 and 31 lie on either side of the border between resources and items; 30 needs no row to
    // count as a resource.
    EXPECT_TRUE(hud.isResProto(30));
    EXPECT_FALSE(hud.isResProto(31));
    // The hook returns a general pointer, and the cast shows that a real item object is behind it.
    const ItemVoPtr potion = hud.rewardItem(31, 5).as<ItemVo>();
    ASSERT_TRUE(potion);
    EXPECT_TRUE(potion->getIsProtoData());
    EXPECT_EQ(potion->int32Or(ItemAttrKey::ITEM_ATTR_PROTO), 31);
    EXPECT_EQ(potion->int32Or(ItemAttrKey::ITEM_ATTR_COUNT), 5);
    EXPECT_FALSE(hud.rewardItem(999, 1)); // no row: no item, logged
    EXPECT_NE(logText().find("no item of prototype 999"), std::string::npos);

    EXPECT_EQ(ChatItemHooks::call("names", &ChatItemServices::itemName, 21), "Medal");
    EXPECT_EQ(ChatItemHooks::call("names", &ChatItemServices::itemName, 31), "Potion");
    // The league war answers the item rules' scene question, and so the chat's.
    EXPECT_FALSE(ChatItemHooks::callOr("league war", &ChatItemServices::isInLeagueWarScene, true));
    ItemHooks::get().getIsInLeagueWarScene = [] { return true; };
    // The fallback is false here and true in the call above, each time the opposite of what is
    // expected, so a question nobody answers would fail both checks.
    EXPECT_TRUE(ChatItemHooks::callOr("league war", &ChatItemServices::isInLeagueWarScene, false));
}

TEST_F(EarlierFeatureHooksTest, ARewardBoxShowsTheItemCellsOfTheRewardsThatAreItems) {
    tables.feed(R"({"item_proto": {"31": {"name": "Potion", "type": 0, "quality": 1},
                                   "32": {"name": "Elixir", "type": 0, "quality": 2}}})");
    installBoxRewardWindows();
    auto box = std::make_shared<ScoreTableSeqnoBoxVo>();
    box->p_id = 9;
    box->p_number = 10;
    // Pairs of prototype and count. The middle one has no row, which tests that a gap does not
    // stop the rewards after it.
    box->p_rewards = {{31, 5}, {999, 1}, {32, 2}};
    auto* w = dynamic_cast<CommonBoxRewardWnd*>(
        openWnd(WndNameDefine::COMMON_BOX_REWARD_WND_NAME,
                {int32_t{2}, Args{box, int32_t{0}, std::make_shared<ScoreTableSeqprotoVo>()}}));
    ASSERT_TRUE(w);
    std::vector<std::pair<int32_t, int32_t>> shown;
    std::vector<float> xs;
    GameObject* row = w->m_itemform.get();
    ASSERT_TRUE(row);
    for (size_t i = 0; i < row->childCount(); ++i) {
        GameObject* c = row->transform()->GetChild(i)->gameObject();
        // Counts only children with a cell that holds an item, so other nodes in the row do not
        // matter.
        if (auto* cell = c->GetComponent<BaseItem>(); cell && cell->item()) {
            shown.emplace_back(cell->item()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO),
                               cell->item()->int32Or(ItemAttrKey::ITEM_ATTR_COUNT));
            xs.push_back(c->transform()->localPosition().x);
        }
    }
    // The prototype without a row is left out (logged), and the row is laid out for two.
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{31, 5}, {32, 2}}));
    // The two cells stand 170 apart around 3. A place kept for the missing reward would have moved
    // them.
    EXPECT_EQ(xs, (std::vector<float>{-82, 88}));
    EXPECT_NE(logText().find("no item of prototype 999"), std::string::npos);
}

TEST_F(EarlierFeatureHooksTest, EnhancementKindsReadTheSlotThePrototypeNames) {
    // Prototype 2001 sits in equipment slot 3; prototype 2002 in slot 4, which stays empty.
    tables.feed(R"({"item_proto": {"2001": {"type": 1, "equipslot": 3}, "2002": {"type": 1, "equipslot": 4},
                                   "2003": {"type": 1, "equipslot": 3}}})");
    constexpr int64_t lord = 77, hero = 88;
    // The lord is recognised by this id, so it must be the one listed among the positions.
    Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_ID, lord);
    positions = {{lord, 5}, {hero, 1}};
    // Only the first hero in show order exists, which is what makes the condition about a second
    // hero fail.
    GuideHooks::get().getHeroIdByShowOrder = [](int32_t n) -> std::optional<int64_t> {
        return n == 1 ? std::optional<int64_t>(88) : std::nullopt;
    };
    // The start slot of a position counts as its slot 1, hence the minus one: slot 3 of the
    // prototype becomes the start plus 2.
    const int32_t lordSlot = 3 + ItemUtil::getStartSlotByField(5, RoleDefine::RoleEquipType::EQUIP) - 1;
    const int32_t heroSlot = 3 + ItemUtil::getStartSlotByField(1, RoleDefine::RoleEquipType::EQUIP) - 1;
    // The lord wears a 2003 at level 7 in slot 3: the prototype only names the slot.
    addToBag({testing::itemRec(1, 2003, 1, lordSlot, 7), testing::itemRec(2, 2001, 1, heroSlot, 2)});
    struct Case {
        const char* text;
        bool holds;
    };
    // Kind 9 asks for the lord's enhancement level within a range, and 17 does the same for the
    // hero whose number comes first. Both ends belong to the range: level 7 passes 7 to 7 and
    // fails 8 to 10. An empty slot is not level 0, so 2002 fails even with a range from 0. Kinds
    // 10 and 16 are the matching questions about what is worn.
    const Case cases[] = {
        {"9(2001,5,10)", true},
        {"9(2001,7,7)", true},
        {"9(2001,8,10)", false},
        {"9(2002,0,10)", false}, // nothing in that slot
        {"17(1,2001,1,2)", true},
        {"17(1,2001,3,9)", false},
        {"17(2,2001,0,99)", false}, // no second hero
        {"9(9999,0,10)", false},    // no prototype row: a content error
        // What is worn: the slot the prototype names holds an item.
        {"10(2003,1)", true},
        {"10(2002,1)", false},
        {"16(1,2001,1)", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuideCondition().Decide(c.text), c.holds) << c.text;
    }
    // Tells a missing row apart from an ordinary no: the condition is false in both cases, but
    // this one is also logged.
    EXPECT_NE(logText().find("item_proto has no row 9999"), std::string::npos);
}

TEST_F(EarlierFeatureHooksTest, TheItemManagersTutorialHookAdvancesTheTutorial) {
    Global::install<GuideManager>();
    installGuideServices();
    GuideHooks::get().isMainWndHidden = [] { return false; };
    // The raw string needs its own delimiter, because the condition's closing bracket and quote
    // would otherwise end it. Step 1 leads to step 2, which names no next step, and its condition
    // asks for a level from 5 to 99.
    tables.feed(R"json({
        "guide_trigger_config": {"1_10002": {"show_type": [1]}},
        "guide_show_config": {
            "1": {"type": 1, "pos_type": 3, "next_show": 2},
            "2": {"type": 1, "pos_type": 3, "condition": "1(5,99)"}
        }})json");
    // Set before the trigger so that the condition of step 2 holds when its turn comes.
    setLordLevel(10);
    PlayerHooks::call("trigger", &PlayerServices::TriggerEvent, Module::GuideDefine::GuideTriggerType::JoinScene,
                      std::string("10002"));
    EXPECT_TRUE(Services<UIServices>::call("guide", &UIServices::getIsGuiding));
    // This first advance goes through the window services and leads from step 1 to step 2.
    Services<UIServices>::call("guide", &UIServices::execuitNextGuide);
    EXPECT_EQ(Global::use<GuideManager>().currentGuideId(), 2);
    // The second advance goes through the item manager's hook. Step 2 is the last, so advancing
    // from it ends the tutorial.
    ItemHooks::call("guide", &ItemServices::execuitNextGuide);
    EXPECT_FALSE(Global::use<GuideManager>().getIsGuiding());
}

// The chat's inspection window opens from the inspection manager's reply.
class InspectionWindowTest : public testing::ChatViewTest {
protected:
    void SetUp() override {
        ChatViewTest::SetUp();
        installItemHooksForEarlierFeatures();
    }
    void TearDown() override {
        resetEarlierFeatureHooks();
        // The base fixture is the chat's, so the item hooks have to be reset here.
        ItemHooks::reset();
        ChatViewTest::TearDown();
    }
};

TEST_F(InspectionWindowTest, AnInspectionReplyOpensTheChatsInspectionWindow) {
    installChatWindows();
    Global::install<CheckOtherManager>();
    qz_net::inspect_role_base_s2c reply;
    reply.d_role.roleid = 9;
    reply.d_role.rolename = "Bob";
    // Hands the reply straight to the client; no request was sent and no peer is involved.
    receive(reply);
    // The window may need a few frames to open. The loop stops as soon as it stands and gives up
    // after ten.
    for (int i = 0; i < 10 && !openCheckRoleWnd(); ++i) {
        frame();
    }
    ASSERT_TRUE(openCheckRoleWnd());
    EXPECT_TRUE(pw->isOpen("CheckRoleWnd"));
}

// Against the loopback peer: the chat's and the main screen's inspections are the inspection
// manager's requests.
class InspectionEndToEndTest : public testing::ChatPeerTest {
protected:
    void SetUp() override {
        ChatPeerTest::SetUp();
        installItemHooksForEarlierFeatures();
    }
    void TearDown() override {
        resetEarlierFeatureHooks();
        ItemHooks::reset();
        ChatPeerTest::TearDown();
    }
};

// Sends three inspections by different routes, by id through the chat, by name through the manager
// and by id through the main screen, then a duel.
TEST_F(InspectionEndToEndTest, InspectingAPlayerKeepsTheProfileAndADuelAnswers) {
    Global::install<CheckOtherManager>();
    // Only player 9 has a profile, so the later request for 404 finds none.
    answers->with([](peer::PeerChatWorld& w) {
        qz_net::inspect_role_base_s2c p;
        p.d_role.roleid = 9;
        p.d_role.rolename = "Bob";
        p.guildname = "Owls";
        w.profiles[9] = p;
    });
    ChatItemHooks::call("inspection", &ChatItemServices::inspectRole, 9, 0);
    ASSERT_TRUE(runRealTime([&] { return Global::use<CheckOtherManager>().otherData() != nullptr; }));
    EXPECT_EQ(Global::use<CheckOtherManager>().getLordName(), "Bob");
    EXPECT_EQ(Global::use<CheckOtherManager>().otherData()->guildname, "Owls");
    Global::use<CheckOtherManager>().send_inspect_role_base_c2s("Bob", 0);
    // Unknown: an error, the profile stays.
    MainUIItemHooks::call("inspection", &MainUIItemServices::inspectRole, 404, 0);
    std::vector<peer::PeerChatWorld::Inspection> seen;
    // Waits for all three requests to be recorded, since only then do the indexes below match the
    // order of sending.
    ASSERT_TRUE(runRealTime([&] {
        answers->with([&](peer::PeerChatWorld& w) { seen = w.inspections; });
        return seen.size() == 3;
    }));
    EXPECT_EQ(seen[1].name, "Bob");
    EXPECT_EQ(seen[2].roleid, 404);
    // Gives the error for 404 a chance to arrive before the kept profile is checked.
    frame(100);
    EXPECT_EQ(Global::use<CheckOtherManager>().getLordName(), "Bob");

    int results = 0;
    // Counts the results, so the wait below ends only when the duel's answer has come through the
    // item hooks.
    ItemHooks::get().onBattleResultRecv = [&](const qz_net::duel_battle_result_s2c&, bool) { ++results; };
    Global::use<CheckOtherManager>().send_duel_challenge_c2s(9);
    ASSERT_TRUE(runRealTime([&] { return results == 1; }));
}

} // namespace
} // namespace kt
