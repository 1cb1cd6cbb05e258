// The unpack window: the preview of what comes back for the chosen record, a choice that follows
// the chooser, the refusal without a choice, and the forced unpack while the cooldown runs; the hub
// opens both reborn windows.
#include "features/hero_growth/reborn/HeroUnPackWnd.h"
#include "features/hero_growth/reborn/tests/RebornWindowsTestSupport.h"
#include "features/recruiting/NewBarRoleCell.h"

#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "features/items/BaseItem.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::heroOf;
using testing::horseOf;

// Checks the unpack window through its choice callback and its unpack action, reading back the
// preview, tips and dialogs, and checks the hub window and the manager's references to both. SetUp
// feeds the tables and one record for each kind of preview, which must be in place before a choice
// is made. A choice sets the id the window holds and redraws the preview from that record; the
// unpack action then reads the id and either refuses with a tip or asks by dialog. The cooldown
// changes which question is asked.
class HeroUnPackWndTest : public testing::RebornWindowsTest {
protected:
    void SetUp() override {
        RebornWindowsTest::SetUp();
        // Only the upgrade cost of step 1 is fed, at one card and 150 stones, which is the step
        // hero 12 has taken. Hero 11 has taken none, so there is no card to give back for it.
        tables.feed(R"({"servant_hero_proto": {
            "9001": {"star": 5, "herotype": 1}, "501": {"star": 5, "herotype": 2}, "951": {"star": 5, "herotype": 3}},
            "hero_upgrade_cost_proto": {"1": {"cardcost_4": 1, "stonecost_4": 150}},
            "res_type_proto": {"7": {}}, "item_proto": {"300044": {}},
            "common_data_proto": {"101": {"value": 24}, "102": {"value": 100}}})");
        // Only the unpack window is served here; a test that opens the hub serves that one itself.
        serve(HeroUnPackWnd::WND, {"HeroReborn/HeroUnPackWnd", "Bar/BaseRoleCell", "Item/itemCell"});
        qz_net::hero_init_s2c init;
        init.heros = {heroOf(1, 9001, 30, 0, 1), heroOf(11, 501, 30, 0), heroOf(12, 501, 1, 1)};
        receive(init);
        initHorses({horseOf(21, 951).adv(2)});
    }
    HeroUnPackWnd* open() { return openInto<HeroUnPackWnd>(HeroUnPackWnd::WND, {}, &HeroRebornManager::m_unpackWnd); }
    // Gives a dash when the cell or its label is missing or the label is switched off, so a hidden
    // count cannot pass for a number left in it.
    static std::string count(const engine::Ref<NewBarRoleCell>& c) {
        return c && c->m_countLb && c->m_countLb->gameObject()->activeSelf() ? c->m_countLb->text() : "-";
    }
};

TEST_F(HeroUnPackWndTest, ThePreviewFollowsTheChosenRecord) {
    HeroUnPackWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->m_resultNode.get()));
    struct Case {
        int64_t id;
        bool kept, plus, fresh;
        std::string freshCount;
        int32_t firstItem, firstCount;
    } cases[] = {
        {11, true, false, false, "-", ResourceTypeDefine::FUSHI, 0},   // level 30, nothing paid: the hero stays
        {12, false, false, true, "2", ResourceTypeDefine::FUSHI, 150}, // level 1 with one copy back: two fresh
        {21, false, false, true, "3", ResourceTypeDefine::FUSHI, 0},   // a mount of advance 2, no stones spent
        {11, true, false, false, "-", ResourceTypeDefine::FUSHI, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        w->onChooseCallBack({c.id});
        EXPECT_EQ(w->getUnpackHeroID(), c.id);
        EXPECT_TRUE(shown(w->m_resultNode.get()));
        EXPECT_FALSE(shown(w->m_desLb->gameObject()));
        EXPECT_EQ(shown(w->m_oriNode.get()), c.kept);
        // A record here either stays or comes back as fresh copies, not both, so the plus sign
        // between the two stays hidden in these cases.
        EXPECT_EQ(shown(w->m_addSp.get()), c.plus);
        EXPECT_EQ(shown(w->m_protoNode.get()), c.fresh);
        if (c.kept) {
            EXPECT_EQ(count(w->m_oriHeroCell), "1");
        }
        if (c.fresh) {
            // The fresh count is the record itself plus the copies its advances used: hero 12 at
            // advance 1 gives 2, and mount 21 at advance 2 gives 3.
            EXPECT_EQ(count(w->m_protoHeroCell), c.freshCount);
            // The fresh cell must hold a level 1 record, whatever level the chosen one had.
            EXPECT_EQ(w->m_protoHeroCell->GetData().as<World::BaseData>()->getValueInt32(A::ATTR_LEVEL), 1);
        }
        // The first item cell is filled for each case, even where no stones were spent, so a
        // missing item is a failure and not an empty refund.
        ASSERT_TRUE(w->m_itemCell && w->m_itemCell->item());
        EXPECT_EQ(w->m_itemCell->item()->int32Or(ItemAttrKey::ITEM_ATTR_PROTO), c.firstItem);
        EXPECT_FALSE(shown(w->m_itemNode1.get()));
    }
    // An empty choice clears the preview.
    w->onChooseCallBack({});
    // An empty list resets the id to 0, the value that stands for no choice, and brings the hint
    // back in place of the preview.
    EXPECT_EQ(w->getUnpackHeroID(), 0);
    EXPECT_FALSE(shown(w->m_resultNode.get()));
    EXPECT_TRUE(shown(w->m_desLb->gameObject()));
}

TEST_F(HeroUnPackWndTest, UnpackingAsksFirstAndNeverWithoutAChoice) {
    HeroUnPackWnd* w = open();
    ASSERT_TRUE(w);
    w->onUnpack();
    // Lets a dialog that should not have been asked for turn up before the list is checked.
    frames(2);
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"Choose a hero first."}));
    EXPECT_TRUE(dialogs.empty());

    w->onChooseCallBack({12});
    w->onUnpack();
    frames(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "Resetting returns the hero's materials. Reset?");
    // The confirm callback only has to exist; it is not called, so nothing is unpacked here.
    ASSERT_TRUE(dialogs[0]->btnLeftFunc);
}

TEST_F(HeroUnPackWndTest, ARunningCooldownShowsItsTimeAndTheForcedPrice) {
    // The first argument is the unpack's cooldown, in seconds: 5400 is shown as 01:30:00. The
    // transfer's stays at 0.
    cooldowns(5400, 0);
    HeroUnPackWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->m_cd.m_clearCD.get()));
    EXPECT_EQ(w->m_cd.m_clearCDCostLb->text(), "9");
    EXPECT_EQ(w->m_cd.m_cdTimeLb->text(), "Reset again in 01:30:00");
    // A choice is needed even during the cooldown, since without one the action could stop at the
    // refusal and not reach the paid question.
    w->onChooseCallBack({11});
    w->onUnpack();
    frames(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "Spend gold to reset now?");
    cooldowns(0, 0);
    // The window notices the end of the cooldown while frames run, so the button and the time are
    // checked only after them, without reopening.
    frames(2);
    EXPECT_FALSE(shown(w->m_cd.m_clearCD.get()));
    EXPECT_FALSE(shown(w->m_cd.m_cdTimeLb->gameObject()));
}

// The hub names its two ways, and each button's caption, shared with the team dungeon's join,
// reads for both.
TEST_F(HeroUnPackWndTest, TheHubNamesItsTwoWaysAndTheirButtonsSayEnter) {
    serve(HeroRebornWnd::WND, {"HeroReborn/HeroRebornWnd"});
    auto* hub = openInto<HeroRebornWnd>(HeroRebornWnd::WND, {}, &HeroRebornManager::m_uiwnd);
    ASSERT_TRUE(hub);
    engine::GameObject* root = hub->gameObject();
    const std::pair<const char*, const char*> ways[] = {{"unpack", "Reset Hero"}, {"transfer", "Transfer"}};
    for (const auto& [way, name] : ways) {
        // A missing label yields a marker text, so a wrong path fails with a readable comparison
        // instead of a null access.
        auto text = [&](const std::string& path) {
            auto* l = widget::labelAt(root, path);
            return l ? l->text() : "<none>";
        };
        EXPECT_EQ(text(std::string(way) + "/nameLb"), name) << way;
        EXPECT_EQ(text(std::string(way) + "/goBtn/btnLb"), "Enter") << way;
    }
}

TEST_F(HeroUnPackWndTest, TheManagerReachesTheWindowsOnlyWhileTheyAreOpen) {
    serve(HeroRebornWnd::WND, {"HeroReborn/HeroRebornWnd"});
    ASSERT_TRUE(openInto<HeroRebornWnd>(HeroRebornWnd::WND, {}, &HeroRebornManager::m_uiwnd));
    pw->hide(HeroRebornWnd::WND, {});
    // Closing takes effect over the following frames, so the manager's reference is checked only
    // after them.
    frames(3);
    EXPECT_FALSE(Global::use<HeroRebornManager>().m_uiwnd);

    // Asks the manager and not the window, so the same question can still be put after the window
    // is gone and its pointer must no longer be used.
    const auto chosen = [] { return Global::use<HeroRebornManager>().unpackChosenId(); };
    HeroUnPackWnd* w = open();
    ASSERT_TRUE(w);
    w->onChooseCallBack({12});
    // The manager passes on the open window's choice; after closing, the same call gives no value
    // at all, not the last id 12.
    EXPECT_EQ(chosen(), std::optional<int64_t>{12});
    pw->hide(HeroUnPackWnd::WND, {});
    frames(3);
    EXPECT_FALSE(Global::use<HeroRebornManager>().m_unpackWnd);
    EXPECT_EQ(chosen(), std::nullopt) << "a closed window has chosen nothing";
}

} // namespace
} // namespace kt
