// The hero manager's messages: what each handler changes and tells the hero window, the level-up
// popup and its timing, the refund window, and the recorded changes as floating texts.
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/tests/HeroTestSupport.h"

#include "engine/ui/UILabel.h"
#include "protocol/exp_rush.h"
#include "protocol/hero_exchange.h"
#include "protocol/hero_points.h"
#include "protocol/hero_roster.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;

// Fixture that feeds server messages straight to the manager. The hooks and the recorded windows
// write short texts into one list, so a test can compare which calls were made and in what order.
class HeroManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        useShippedLayouts();
        // mgr() dereferences the installed instance without a check, so this has to come before
        // any test body.
        Global::install<HeroInfoManager>();
        auto& h = HeroHooks::get();
        // The text ends in "attrs" or "none" by whether the pointer is set, not by whether the
        // list behind it holds anything.
        h.updateHeroPoint = [this](int64_t id, const std::vector<int32_t>& types,
                                   const std::vector<qz_net::kvobject>* attrs) {
            std::string t;
            for (int32_t x : types) {
                t += " " + std::to_string(x);
            }
            record("points " + std::to_string(id) + t + (attrs ? " attrs" : " none"));
        };
        h.updateHeroLeftPoint = [this](int64_t id, int32_t type) {
            record("left " + std::to_string(id) + " " + std::to_string(type));
        };
        h.onExpRushSuccess = [this] { record("rush success"); };
        h.onExpAdd = [this](int64_t exp) { record("exp " + std::to_string(exp)); };
        h.onDisCountTagChange = [this] { record("discount"); };
        h.onExpRushCriActChange = [this] { record("crit act"); };
        // Opening one of these windows is written into the same list, as in "open ReturnPointWnd
        // 1".
        recordOtherWindows({"ReturnPointWnd", "RoleExpRushTipWnd"});
    }
    HeroInfoManager& mgr() { return *Global::get<HeroInfoManager>(); }
    std::vector<std::string> tips() {
        const auto& l = Global::use<FlyWordManager>().m_tipsList;
        return {l.begin(), l.end()};
    }
};

// The answers to buying, resetting and dispatching only tell the window and the dots. The record
// itself changes through the separate update message.
TEST_F(HeroManagerTest, PointAnswersRefreshTheWindowAndTheDotsWithoutChangingTheRecords) {
    struct Case {
        uint8_t useCard;
        const char* tip;
    };
    // Only the value 1 gives the card text here; 2 gives the same text as 0, so the flag is not
    // treated as plain true or false.
    for (const Case& c : {Case{1, "Card used"}, Case{0, "Points bought"}, Case{2, "Points bought"}}) {
        // The tips and the seen calls outlive a round, so both are emptied to keep each case on
        // its own.
        Global::use<FlyWordManager>().m_tipsList.clear();
        seen.clear();
        qz_net::point_buy_s2c buy;
        buy.heroid = 10;
        buy.types = 2;
        buy.use_card = c.useCard;
        receive(buy);
        EXPECT_EQ(seen, (std::vector<std::string>{"tip 2", "left 10 2"}));
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
    }

    seen.clear();
    qz_net::point_reset_s2c reset;
    reset.heroid = 10;
    reset.types = {1, 2};
    receive(reset); // "ResetPointWnd" is not open: hiding it is harmless
    qz_net::point_dispatch_s2c dispatch;
    dispatch.heroid = 10;
    dispatch.distype = 1;
    receive(dispatch);
    // The reset passes both its types and no attributes. The dispatch passes its one type and a
    // set pointer, though its attribute list is empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"points 10 1 2 none", "tip 2", "points 10 1 attrs", "tip 2"}));
    EXPECT_FALSE(mgr().getHeroPointInfo(10));

    // This is the message that creates the record; until it arrives the hero has none, as the
    // check above shows.
    qz_net::point_update_s2c update;
    update.point_info.heroid = 10;
    update.point_info.left_attr_point = 3;
    receive(update);
    ASSERT_TRUE(mgr().getHeroPointInfo(10));
    EXPECT_TRUE(mgr().getIshavePoint(10));
}

TEST_F(HeroManagerTest, RushAndExperienceMessages) {
    qz_net::exp_rush_hero_list_update_s2c list;
    list.list = {{}, {}};
    list.list[0].heroid = 10;
    list.list[0].times = 2;
    list.list[1].heroid = 11;
    receive(list);
    // The full list fills the records silently, while the update of a single hero below is what
    // reports a successful rush.
    EXPECT_TRUE(seen.empty()); // records only
    ASSERT_TRUE(mgr().data().getExpRush(10));
    EXPECT_EQ(mgr().data().getExpRush(10)->times, 2);

    qz_net::exp_rush_hero_update_s2c one;
    one.data.heroid = 10;
    one.data.times = 3;
    receive(one);
    receive(qz_net::hero_exp_up_s2c(int64_t{250}));
    qz_net::exp_rush_act_init_s2c init;
    init.act_tag = 1;
    init.left_sec = 60;
    receive(init);
    qz_net::exp_rush_act_update_s2c act;
    act.act_tag = 0;
    receive(act);
    qz_net::exp_rush_crit_act_reinit_s2c crit;
    crit.act_tag = 1;
    receive(crit);
    // Five messages give four entries: the activity's start and its end together report "discount"
    // just once.
    EXPECT_EQ(seen, (std::vector<std::string>{"rush success", "exp 250", "discount", "crit act"}));
    // The two activities keep separate flags, so tag 0 ends the rush activity while the critical
    // one stays on.
    EXPECT_FALSE(mgr().getIsInExpRushAct());
    EXPECT_TRUE(mgr().getIsInExpRushCrtAct());

    receive(qz_net::exp_rush_result_s2c(3, 30));
    receive(qz_net::point_reset_return_items_s2c());
    receive(qz_net::hero_transfer_hero_return_point_items_s2c());
    frames(10); // the layouts load on later frames
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "open RoleExpRushTipWnd 1"), 1);
    // An empty refund list still opens the window; the second refund re-opens the showing one.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "open ReturnPointWnd 1"), 1);
}

// Checks the popup's layout, then that it closes without any input and that the manager lets go of
// it.
TEST_F(HeroManagerTest, TheLevelUpPopupLaysOutItsLinesAndClosesItselfAfterItsTweens) {
    qz_net::hero_levelup_s2c up;
    up.level = 12;
    up.change_attrs = {kv(A::ATTR_FORCE, 3), kv(A::ATTR_MAGIC, 2), kv64(A::ATTR_HPMAX, 40)};
    receive(up);
    auto* wnd = dynamic_cast<HeroLevelUpWnd*>(openWnd("HeroUpLevelWnd"));
    ASSERT_TRUE(wnd);
    ASSERT_EQ(wnd->attrLines().size(), 3u);
    std::vector<float> ys;
    for (const auto& line : wnd->attrLines()) {
        ys.push_back(line->transform()->localPosition().y);
    }
    // The lines start at 70 and go down 37 at a time: 70, 33, -4.
    EXPECT_EQ(ys, (std::vector<float>{70.0f, 33.0f, -4.0f}));
    EXPECT_EQ(wnd->m_levelLb->text(), "Level 12");
    EXPECT_EQ(mgr().m_levelupwnd.get(), wnd);
    // Runs the frames long enough for the tweens to finish, since their end is what closes the
    // window.
    frames(140, 10.0);
    EXPECT_FALSE(pw->isOpen("HeroUpLevelWnd"));
    // The manager's reference must be empty once the popup is closed, or it would still name a
    // window that is gone.
    EXPECT_FALSE(mgr().m_levelupwnd);
}

TEST_F(HeroManagerTest, RecordedChangesFlyFightForceFirstOrOneKeyOnly) {
    qz_net::hero_init_s2c init;
    init.heros = {heroRec({10, 2, 101})};
    receive(init);
    qz_net::hero_update_statu_s2c up;
    up.heroid = 10;
    // The force is sent first on purpose, so that the flight below shows the fight force being
    // moved to the front.
    up.kvs = {kv(A::ATTR_FORCE, 5), kv64(A::ATTR_FIGHTFORCE, 70)};
    receive(up);
    // Returns the keys waiting to fly and empties the queue, so each check sees the result of one
    // call only.
    auto flown = [] {
        std::vector<int32_t> keys;
        for (const auto& a : Global::use<FlyWordManager>().m_attrsList) {
            keys.push_back(a.key);
        }
        Global::use<FlyWordManager>().m_attrsList.clear();
        return keys;
    };
    mgr().flyLastChangedAttrs(10, 0, 50, 0);
    EXPECT_EQ(flown(), (std::vector<int32_t>{A::ATTR_FIGHTFORCE, A::ATTR_FORCE}));
    // A last argument of 0 flies every recorded change, and a key flies that one alone. The record
    // is still there for this second call, so flying does not use it up.
    mgr().flyLastChangedAttrs(10, 0, 50, A::ATTR_FIGHTFORCE);
    EXPECT_EQ(flown(), std::vector<int32_t>{A::ATTR_FIGHTFORCE});
    // Clearing is what drops the recorded changes; after it the same call has nothing to fly.
    mgr().clearCachedChangeAttrs(10);
    mgr().flyLastChangedAttrs(10, 0, 50, 0);
    EXPECT_TRUE(flown().empty());

    seen.clear();
    qz_net::hero_delete_s2c del;
    del.heroids = {10};
    // Deleting the hero removes its data and refreshes the dots, with no other hook called.
    receive(del);
    EXPECT_FALSE(mgr().getHeroDataById(10));
    EXPECT_EQ(seen, std::vector<std::string>{"tip 2"});
}

} // namespace
} // namespace kt::testing
