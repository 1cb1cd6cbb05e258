// The player's and the lord's attribute stores, and the lord's level-up.
#include "features/player/tests/PlayerTestSupport.h"

#include "core/PlayerIds.h"
#include "defs/WndNameDefine.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/player_state.h"
#include "protocol/records.h"
#include "protocol/role_entry.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace kt {
namespace {

using A = AttrKeyDefine;
using World::AttrValue;

// Feeds the player's and the lord's stores with server messages or attribute bags and compares
// what the listeners recorded, in order, with the exact strings expected. Initialising a value is
// silent while updating it notifies, and the tests lean on that difference throughout. The player
// keeps one bag for good, whereas the lord's bag can be replaced and its listeners move to the new
// one. The last two tests send a level-up message and follow it to the window, the unlock check
// and the publisher channel.
class PlayerStoresTest : public testing::PlayerTest {
protected:
    // A listener that records "id:old->new" under a tag.
    World::AttrListener recorder(const void* token, std::string tag) {
        // The token is the listener's identity, not the function or the tag: a second recorder
        // built with the same token can be used to remove the first. The tag is captured by value,
        // since the listener is called long after this method returns.
        return World::AttrListener(token, [this, tag](int32_t id, const AttrValue& o, const AttrValue& n) {
            // A missing old value is written as "none", which keeps a first value apart from a
            // change from 0.
            record(tag + " " + std::to_string(id) + ":" + (o.isNull() ? "none" : std::to_string(o.toInt64())) + "->" +
                   std::to_string(n.toInt64()));
        });
    }
    static qz_net::object_update_s2c update(std::vector<qz_net::kvobject> attrs) {
        qz_net::object_update_s2c m;
        // The order of the vector is the order in which the update is applied, so tests can rely
        // on it for the expected record.
        m.attrs = std::move(attrs);
        return m;
    }
    // Only the addresses matter, never the values. Listeners that must be told apart need
    // different tokens.
    int token1 = 0, token2 = 0, token3 = 0;
};

// Before any message, a missing attribute reads as 0 through the integer getter but as null
// through the raw one, so only the raw one tells "absent" from "zero".
TEST_F(PlayerStoresTest, TheInitialisationStoresQuietlyAndEveryUpdateCallsItsListenersInMessageOrder) {
    MainCharManager& mc = Global::use<MainCharManager>();
    EXPECT_EQ(mc.getAttrValueInt32(A::ATTR_SELF_GOLD), 0);
    EXPECT_TRUE(mc.getAttrValue(A::ATTR_NAME).isNull());
    EXPECT_FALSE(mc.getIsSelf(77));

    // Registered before the initialisation: the bag is never replaced, so they stay attached.
    mc.registerPropertyFunc(A::ATTR_SELF_GOLD, recorder(&token1, "gold"));
    mc.registerPropertyFunc(A::ATTR_SELF_PHYSICAL, recorder(&token2, "stamina"));
    PlayerHooks::get().updateBuildingTipVisibleByBuildingType = [this](int32_t type, int32_t loc) {
        record("tip " + std::to_string(type) + "/" + std::to_string(loc));
    };

    // The join named the role before the initialisation arrives.
    PlayerIds::joined(RoleId(77));
    qz_net::init_role_info_s2c init;
    init.role_attr = qz_net::o(77, {qz_net::kvobject(A::ATTR_SELF_GOLD, int32_t(100)),
                                    qz_net::kvobject(A::ATTR_SELF_PHYSICAL, int32_t(5)),
                                    qz_net::kvobject(A::ATTR_NAME, std::string("Ann"))});
    receive(init);
    // Both listeners were attached before the values arrived, so an empty record shows that the
    // initialisation calls none of them.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(mc.getIsSelf(77));
    EXPECT_EQ(mc.getAttrValueInt64(A::ATTR_ID), 77);
    EXPECT_EQ(mc.getAttrValue(A::ATTR_NAME).toString(), "Ann");

    // Stamina, the adventure building's tip, then gold; an unchanged value still notifies.
    receive(update(
        {qz_net::kvobject(A::ATTR_SELF_PHYSICAL, int32_t(6)), qz_net::kvobject(A::ATTR_SELF_GOLD, int32_t(100))}));
    // The building tip is refreshed right after the stamina listener and before gold is handled,
    // which shows that each attribute is finished before the next. Gold goes from 100 to 100 and
    // is still reported.
    EXPECT_EQ(seen, (std::vector<std::string>{"stamina 3009:5->6", "tip 103/0", "gold 3005:100->100"}));

    // An id the initialisation never stored: logged, applied, old value none.
    seen.clear();
    mc.registerPropertyFunc(A::ATTR_SELF_MEDAL, recorder(&token3, "medal"));
    receive(update({qz_net::kvobject(A::ATTR_SELF_MEDAL, int32_t(3))}));
    EXPECT_EQ(seen, std::vector<std::string>{"medal 3027:none->3"});
    EXPECT_NE(logText().find("BaseData call update but not init! key: 3027"), std::string::npos);

    // The only listener removed: nothing is called; removing it again does nothing.
    seen.clear();
    // This recorder is a new object and matches only by its token. The repeated call finds nothing
    // to remove and must do no harm.
    mc.unregisterPropertyFunc(A::ATTR_SELF_MEDAL, recorder(&token3, "medal"));
    mc.unregisterPropertyFunc(A::ATTR_SELF_MEDAL, recorder(&token3, "medal"));
    receive(update({qz_net::kvobject(A::ATTR_SELF_MEDAL, int32_t(4))}));
    EXPECT_TRUE(seen.empty());
    // The value is stored even when nobody listens.
    EXPECT_EQ(mc.getAttrValueInt32(A::ATTR_SELF_MEDAL), 4);
}

// The first gold listener throws, yet the second one for the same attribute still runs, and so
// does the credit listener after it. The exception ends up in the log, and both values are stored.
TEST_F(PlayerStoresTest, AListenerThatThrowsLeavesTheRestOfTheUpdateApplied) {
    MainCharManager& mc = Global::use<MainCharManager>();
    mc.registerPropertyFunc(A::ATTR_SELF_GOLD,
                            World::AttrListener(&token1, [](int32_t, const AttrValue&, const AttrValue&) {
                                throw std::runtime_error("display gone");
                            }));
    mc.registerPropertyFunc(A::ATTR_SELF_GOLD, recorder(&token2, "after"));
    mc.registerPropertyFunc(A::ATTR_SELF_CREDIT, recorder(&token3, "credit"));
    receive(
        update({qz_net::kvobject(A::ATTR_SELF_GOLD, int32_t(9)), qz_net::kvobject(A::ATTR_SELF_CREDIT, int32_t(2))}));
    EXPECT_EQ(mc.getAttrValueInt32(A::ATTR_SELF_GOLD), 9);
    EXPECT_EQ(mc.getAttrValueInt32(A::ATTR_SELF_CREDIT), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"after 3005:none->9", "credit 3007:none->2"}));
    EXPECT_NE(logText().find("display gone"), std::string::npos);
}

TEST_F(PlayerStoresTest, StaminaCapAndTipFollowTheLordLevelAndTheThreshold) {
    // Row 12 gives the stamina cap for lord level 12, and the common data row gives the tip's
    // threshold. The threshold is inclusive: 119 is not over it, 120 is.
    tables.feed(R"({"level_proto": {"12": {"max_phy": 140}}, "common_data_proto": {"4": {"value": 120}}})");
    setLordLevel(12);
    EXPECT_EQ(Global::use<MainCharManager>().getMaxPhyValue(), 140);
    struct Case {
        int32_t stamina;
        bool over;
    };
    for (Case c : {Case{119, false}, Case{120, true}, Case{121, true}}) {
        // Uses init and not update, so that the value is set without calling listeners.
        Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_SELF_PHYSICAL, c.stamina);
        EXPECT_EQ(Global::use<MainCharManager>().getIsOverPhyTip(), c.over) << c.stamina;
    }
    setLordLevel(13); // no row: 0, logged
    EXPECT_EQ(Global::use<MainCharManager>().getMaxPhyValue(), 0);
    EXPECT_NE(logText().find("level_proto has no row 13"), std::string::npos);
}

TEST_F(PlayerStoresTest, LordListenersFollowTheLordWhenTheRosterHandsOverANewBag) {
    MainLordManager& lord = Global::use<MainLordManager>();
    // Registered before the lord has any bag, so the manager itself has to remember the listener
    // and attach it when the first bag comes.
    lord.registerPropertyFunc(A::ATTR_LEVEL, recorder(&token1, "level"));
    int replaced = 0;
    auto c = lord.onLordDataReplaced.connect([&] { ++replaced; });

    // The test keeps its own pointer to each bag, because it must still be able to update the old
    // one after the lord has moved on.
    auto first = std::make_shared<World::BaseData>();
    first->init(A::ATTR_LEVEL, int16_t(8));
    lord.initBaseData(first);
    first->update(A::ATTR_LEVEL, int16_t(9));

    // A second hero initialisation: the listener moves with the lord, the old bag is let go.
    auto second = std::make_shared<World::BaseData>();
    second->init(A::ATTR_LEVEL, int16_t(9));
    lord.initBaseData(second);
    // The old bag's jump to 30 must not appear in the record. The new bag starts at 9 silently, so
    // only 8 to 9 and 9 to 10 are expected.
    first->update(A::ATTR_LEVEL, int16_t(30));
    second->update(A::ATTR_LEVEL, int16_t(10));
    EXPECT_EQ(seen, (std::vector<std::string>{"level 2002:8->9", "level 2002:9->10"}));
    EXPECT_EQ(lord.getAttrValueInt32(A::ATTR_LEVEL), 10);
    EXPECT_EQ(first->listenerCount(A::ATTR_LEVEL), 0u);
    EXPECT_EQ(replaced, 2);

    // Removed once: gone from the current bag and from what moves on.
    lord.unregisterPropertyFunc(A::ATTR_LEVEL, recorder(&token1, "level"));
    // A third, empty bag shows that the removal also reached the list that is carried over, and
    // not just the bag in use at the time.
    lord.initBaseData(std::make_shared<World::BaseData>());
    EXPECT_EQ(lord.getMainLordData()->listenerCount(A::ATTR_LEVEL), 0u);
}

TEST_F(PlayerStoresTest, ALevelUpOpensTheWindowOutsideBattleAndRunsTheUnlockCheckEitherWay) {
    tables.feed(R"({"funcopen_proto": {"40": {"id": "40", "open_type": 1, "level": 7}}})");
    std::vector<int32_t> opened;
    PlayerHooks::get().OnNewFuncOpenIds = [&](const std::vector<int32_t>& ids) { opened = ids; };
    registerWnd(std::string(WndNameDefine::ROLE_LEVEL_UP_WND));
    auto levelUp = [&](int16_t from, int16_t to) {
        qz_net::role_levelup_s2c m;
        // The "b" list holds the attributes before the level-up and the "a" list those after it.
        // The new level is sent twice, first one short and then final, and the last entry counts:
        // from 5 to 7 the window gets 7 - 5 = 2, where the first entry would have given 1.
        m.b_attrs = {qz_net::kvobject(A::ATTR_LEVEL, from)};
        m.a_attrs = {qz_net::kvobject(A::ATTR_LEVEL, int16_t(to - 1)), qz_net::kvobject(A::ATTR_LEVEL, to),
                     qz_net::kvobject(A::ATTR_SELF_PHYSICAL, int32_t(66))};
        receive(m);
        frames(3);
    };
    levelUp(5, 7); // skips a level: the window gets 2
    ASSERT_EQ(openArgs[std::string(WndNameDefine::ROLE_LEVEL_UP_WND)].size(), 1u);
    const Args& a = openArgs[std::string(WndNameDefine::ROLE_LEVEL_UP_WND)][0];
    EXPECT_EQ(argAt<int32_t>(a, 0), 2);
    EXPECT_EQ(argAt<int32_t>(a, 1), 66);
    EXPECT_EQ(opened, std::vector<int32_t>{40});

    // The window is hidden first, so that the unchanged count of openings below is not explained
    // by a window that was still showing.
    pw->hide(WndNameDefine::ROLE_LEVEL_UP_WND, {});
    frames(2);
    opened.clear();
    inBattle = true;
    // With no old level the check starts from the bottom, so feature 40 at level 7 is found on
    // reaching 8. Had 7 been taken as the old level, it would have been left out.
    qz_net::role_levelup_s2c noOld; // no old level: every unlock up to the new one counts
    noOld.a_attrs = {qz_net::kvobject(A::ATTR_LEVEL, int16_t(8))};
    receive(noOld);
    frames(3);
    EXPECT_EQ(openArgs[std::string(WndNameDefine::ROLE_LEVEL_UP_WND)].size(), 1u);
    EXPECT_EQ(opened, std::vector<int32_t>{40});
}

// An edition with a publisher channel hears of each level the lord reaches.
TEST_F(PlayerStoresTest, ALevelUpReachesThePublisherChannel) {
    // The level-up happens outside battle here, so its window opens too and must be registered.
    registerWnd(std::string(WndNameDefine::ROLE_LEVEL_UP_WND));
    engine::GameObject* bridge = engine::GameObject::Create(AndroidBridge::str_ObjName);
    bridge->AddComponent<AndroidBridge>();
    // The adapter has to be installed before initPF, which brings the channel up on the object
    // that carries the bridge.
    PlatformManager::Instance().install(PlatformManager::makeAdapter("zenra_android"));
    PlatformBaseManager::Instance().initPF(bridge);
    ASSERT_NE(PlatformBaseManager::Instance().PF(), nullptr);
    // Calls made while the channel started are dropped, so the single report counted below comes
    // from the level-up.
    AndroidBridge::fakeActivity()->clearCalls();
    qz_net::role_levelup_s2c m;
    m.a_attrs = {qz_net::kvobject(A::ATTR_LEVEL, int16_t(12))};
    receive(m);
    frames(2);
    FakeActivity& activity = *AndroidBridge::fakeActivity();
    EXPECT_EQ(activity.count("zenra_levelup"), 1u);
    const auto* report = activity.last("zenra_levelup");
    // The size is checked before the third argument is read. The level travels as text, hence "12"
    // and not a number.
    ASSERT_TRUE(report && report->args.size() > 2);
    EXPECT_EQ(std::get<std::string>(report->args[2]), "12");
    // Both managers are singletons that outlive the fixture, so the channel is taken out again
    // here and later tests run without it.
    PlatformBaseManager::Instance().resetForTests();
    PlatformManager::Instance().resetForTests();
}

} // namespace
} // namespace kt
