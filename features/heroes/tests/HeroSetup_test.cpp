// What the hero roster answers for the features before it, through the hooks its set-up installs:
// the pop-ups' hero store and points, the props panel's hero count, and the roster's questions to
// the battle flow's line-up, and the tutorial's conditions on both.
#include "features/guide/GuideServices.h"
#include "features/guide/GuideSetup.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemPopupServices.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "protocol/hero_points.h"
#include "protocol/hero_roster.h"
#include "protocol/line_up.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using P = RoleDefine::RolePointAddType;

class HeroSetupTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Global::install<HeroInfoManager>();
        installHeroServices();
        // Points 1 is an attribute point, 12 a potential point.
        tables.feed(R"({"points_proto": {"1": {"type": 1}, "12": {"type": 2}}})");
        // The lord (1) and two heroes.
        qz_net::hero_init_s2c init;
        init.heros = {heroRec({1, 1, 0, 30}), heroRec({10, 2, 101, 600}), heroRec({11, 2, 103, 5})};
        receive(init);
    }
    void TearDown() override {
        ItemPopupHooks::reset();
        ItemPanelHooks::reset();
        LineupHooks::reset();
        GuideHooks::reset();
        HeroTest::TearDown();
    }
    static size_t countOf(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST_F(HeroSetupTest, ThePopUpsAskTheRosterForPrototypesTheLordAndTheHeroCount) {
    using Popups = ItemPopupHooks;
    EXPECT_EQ(Popups::callOr("hero store", &ItemPopupServices::getHeroProtoId, std::nullopt, 10), 101);
    EXPECT_EQ(Popups::callOr("hero store", &ItemPopupServices::getHeroProtoId, std::nullopt, 11), 103);
    // A hero the player does not own has no prototype: the wanted-hero list then keeps it.
    EXPECT_EQ(Popups::callOr("hero store", &ItemPopupServices::getHeroProtoId, std::nullopt, 99), std::nullopt);
    EXPECT_TRUE(Popups::callOr("hero store", &ItemPopupServices::isHeroLord, false, 1));
    EXPECT_FALSE(Popups::callOr("hero store", &ItemPopupServices::isHeroLord, false, 10));
    // The lord is no follower: experience items need one of the two others.
    EXPECT_EQ(ItemPanelHooks::callOr("hero count", &ItemPanelServices::getAllFollowerNum, 0), 2);
}

TEST_F(HeroSetupTest, TheTutorialsConditionsReadTheRoster) {
    using Guide = GuideHooks;
    EXPECT_EQ(Guide::callOr("heroes", &GuideServices::followerNum, -1), 2);
    EXPECT_EQ(Guide::callOr("heroes", &GuideServices::heroCountByProto, -1, 103), 1);
    EXPECT_EQ(Guide::callOr("heroes", &GuideServices::heroCountByProto, -1, 102), 0);
    EXPECT_EQ(Guide::callOr("hero level", &GuideServices::heroLevel, -1, 10), 600);
    EXPECT_EQ(Guide::callOr("hero level", &GuideServices::heroLevel, -1, 99), 0);
    // The hero window's order: the n-th hero there, none past the last.
    const auto first = Guide::callOr("hero order", &GuideServices::getHeroIdByShowOrder, std::nullopt, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(Global::use<HeroInfoManager>().getHeroDataByShowOrder(1)->getValueInt64(AttrKeyDefine::ATTR_ID), *first);
    EXPECT_EQ(Guide::callOr("hero order", &GuideServices::getHeroIdByShowOrder, std::nullopt, 4), std::nullopt);
}

TEST_F(HeroSetupTest, PointCardsReadTheHerosLimitAndSendTheRostersRequests) {
    qz_net::hero_points rec;
    rec.heroid = 10;
    rec.points = {};
    qz_net::point_data held;
    held.attr_effect_id = 12;
    held.point = 100;
    rec.points.push_back(held);
    qz_net::point_init_s2c points;
    points.point_infos = {rec};
    receive(points);
    // Level 600 caps a potential at 500 normal points: 400 more, stopped by the cap.
    const auto [limit, cap] =
        ItemPopupHooks::callOr("hero points", &ItemPopupServices::getHeroCanBuyPointBySpecialType,
                               std::pair<int32_t, int32_t>{0, 0}, 10, static_cast<int32_t>(P::PROTENT), 12);
    EXPECT_EQ(limit, 400);
    EXPECT_EQ(cap, 1);

    const size_t mark = logText().size();
    qz_net::point_data add;
    add.attr_effect_id = 12;
    add.point = 3;
    ItemPopupHooks::call("hero points", &ItemPopupServices::send_point_dispatch_c2s, 10, 2,
                         std::vector<qz_net::point_data>{add}, 7);
    ItemPopupHooks::call("hero points", &ItemPopupServices::send_point_buy_c2s, 10, 1, 5, 0);
    // A kind that does not fit the request's byte is refused with a log line, not wrapped.
    ItemPopupHooks::call("hero points", &ItemPopupServices::send_point_buy_c2s, 10, 257, 5, 0);
    const std::string log = logText().substr(mark);
    EXPECT_EQ(countOf(log, "hero request 1053"), 1u) << log;
    EXPECT_EQ(countOf(log, "hero request 1058"), 1u) << log;
    EXPECT_NE(log.find("a purchase of kind 257 is refused"), std::string::npos);
    EXPECT_EQ(log.find("unanswered:"), std::string::npos);
}

TEST_F(HeroSetupTest, TheRostersRedDotReadsThePlacedHeroesOfTheLineUp) {
    Global::install<EmBattleManager>();
    installHeroLineupServices();
    // The line-up reads the lord through its own hooks, which the launcher connects to the player.
    LineupHooks::get().lordId = [] { return int64_t{1}; };
    qz_net::field_init_s2c init;
    init.fields = {lineupField(2, 11), lineupField(1, 10)};
    Global::get<EmBattleManager>()->recv_field_init_s2c(init);
    auto ids = HeroHooks::callOr("line-up", &HeroServices::getAllFieldRoleIds, std::vector<int64_t>{});
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 10, 11}));

    // The tutorial's line-up conditions read the same line-up.
    installGuideLineupServices();
    EXPECT_EQ(GuideHooks::callOr("line-up", &GuideServices::getFieldFollowerNum, -1), 2);
    EXPECT_EQ(GuideHooks::callOr("line-up", &GuideServices::getHeroIdByfieldId, int64_t{-1}, 2), 11);
    EXPECT_EQ(GuideHooks::callOr("line-up", &GuideServices::getHeroIdByfieldId, int64_t{-1}, 3), 0);
}

} // namespace
} // namespace kt::testing
