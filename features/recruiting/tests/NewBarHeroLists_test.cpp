// The hero lists other features choose from: the line-up and the lord left out, each list's
// filter, the orders (total, ties broken by the id), and the stepping through shown prototypes.
#include "core/testing/CoreFixture.h"
#include "defs/RoleUtil.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/tests/OrderChecks.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "protocol/hero_roster.h"

#include <gtest/gtest.h>

#include <set>

namespace kt {
namespace {

using testing::heroRecord;

constexpr const char* NEW_BAR_HERO_LISTS_TABLES = R"({
  "servant_hero_proto": {
    "601": {"star": 6, "herotype": 2, "isshow": 1, "special_weight": 5},
    "602": {"star": 6, "herotype": 2, "isshow": 1, "fromtype": 1, "special_weight": 5},
    "603": {"star": 6, "herotype": 2, "isshow": 1},
    "501": {"star": 5, "herotype": 2, "isshow": 1},
    "502": {"star": 5, "herotype": 2, "isshow": 1},
    "401": {"star": 4, "herotype": 2, "isshow": 1},
    "402": {"star": 4, "herotype": 2, "isshow": 0},
    "951": {"star": 5, "herotype": 3, "isshow": 1}},
  "hero_unpack_proto": {"601": {"grade": 2}}
})";

class HeroListsTest : public testing::RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        tables.feed(NEW_BAR_HERO_LISTS_TABLES);
        // The unpack grades are the heroes' rule, as their set-up installs it.
        Services<RoleServices>::get().getUnpackLimitLevel = &RoleUtil::unpackLimitLevelFromTable;
        src.inLineUp = [this](int64_t id) { return lineUp.count(id) != 0; };
        src.hadBoughtAttr = [this](int64_t id) { return bought.count(id) != 0; };
    }
    void TearDown() override {
        saved.restore();
        RecruitingTest::TearDown();
    }
    static std::vector<int64_t> ids(const HeroRecords& list) {
        std::vector<int64_t> out;
        for (const auto& r : list) {
            out.push_back(r->getValueInt64(AttrKeyDefine::ATTR_ID));
        }
        return out;
    }
    testing::SavedServices saved;
    HeroListSource src;
    std::set<int64_t> lineUp;
    std::set<int64_t> bought;
};

TEST_F(HeroListsTest, ListsLeaveOutTheLineUpAndTheLordAndFilterByTheirRules) {
    src.roster = {
        heroRecord(1, 9001, 30, 0, 1), // the lord
        heroRecord(10, 601, 20, 0),    // six stars, in the line-up
        heroRecord(11, 601, 20, 1),    // six stars, advanced once
        heroRecord(12, 601, 20, 3),    // beyond its unpack grade 2
        heroRecord(13, 603, 20, 0),    // six stars, bought points
        heroRecord(14, 603, 25, 0),    // six stars
        heroRecord(15, 502, 10, 0),    // five stars
        heroRecord(16, 501, 10, 2),    // five stars, advanced
        heroRecord(17, 777, 10, 0),    // no hero row: 0 stars
        heroRecord(18, 602, 20, 0),    // six stars, other source
    };
    lineUp = {10};
    bought = {13};
    struct Case {
        const char* list;
        HeroRecords got;
        std::vector<int64_t> expected;
    } cases[] = {
        {"sell", NewBarHeroLists::GetAllCansellHero(src), {17, 15, 16, 18, 13, 14, 11, 12}},
        {"unpack", NewBarHeroLists::GetAllCanUnPackHeros(src), {16, 12}},
        {"exchange", NewBarHeroLists::GetAllCanExchangeHeros(src), {18, 14}},
        {"direct transfer", NewBarHeroLists::GetAllCanDirectTransferData(src), {12, 11}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(c.got), c.expected) << c.list;
    }
    // A mount of five stars takes unadvanced five-star heroes off the line-up.
    auto ride = heroRecord(900, 951, 1, 0, 3);
    EXPECT_EQ(ids(NewBarHeroLists::GetAllCanLevelUpRideHeros(src, *ride)), std::vector<int64_t>{15});
    // Highest star, level and advance first; [0] excludes nothing.
    const std::vector<int64_t> none{0};
    EXPECT_EQ(ids(NewBarHeroLists::GetAllUnBattleHerosExpectOne(src, &none)),
              (std::vector<int64_t>{14, 12, 11, 18, 13, 16, 15, 17}));
    const std::vector<int64_t> two{14, 18};
    EXPECT_EQ(ids(NewBarHeroLists::GetAllUnBattleHerosExpectOne(src, &two)).front(), 12);
    EXPECT_TRUE(NewBarHeroLists::GetAllUnBattleHerosExpectOne(src, nullptr).empty());
}

TEST_F(HeroListsTest, OrdersAreTotalAndEqualIdsCompareEqual) {
    // Equal star, advance and level: the proto id, then the id decide.
    auto a = heroRecord(21, 501, 5), b = heroRecord(20, 502, 5), c = heroRecord(19, 502, 5);
    EXPECT_LT(NewBarHeroLists::CompareFunc(a, b), 0);
    EXPECT_LT(NewBarHeroLists::CompareFunc(c, b), 0);
    EXPECT_GT(NewBarHeroLists::CompareFunc(b, c), 0);
    // Two records of one id (table-only records carry their proto id as id) are equal both ways.
    auto twinA = heroRecord(501, 501, 1), twinB = heroRecord(501, 501, 1);
    EXPECT_EQ(NewBarHeroLists::CompareFunc(twinA, twinB), 0);
    EXPECT_EQ(NewBarHeroLists::CompareFunc(twinB, twinA), 0);
    EXPECT_EQ(NewBarHeroLists::CompareFuncForTransfer(twinA, twinB), 0);
    EXPECT_LT(NewBarHeroLists::CompareFunc(a, nullptr), 0) << "a missing record goes last";
    EXPECT_EQ(NewBarHeroLists::CompareFunc(a, a), 0);

    // A roster full of duplicate ids: both orders are antisymmetric and transitive over every
    // pair and triple, so the sort is well defined.
    src.roster.clear();
    for (int i = 0; i < 24; ++i) {
        src.roster.push_back(heroRecord(100 + i % 4, i % 2 ? 501 : 601, 1 + i % 3));
    }
    for (auto order : {&NewBarHeroLists::CompareFunc, &NewBarHeroLists::CompareFuncForTransfer}) {
        EXPECT_TRUE(
            testing::isStrictWeakOrder(src.roster, [order](const auto& x, const auto& y) { return order(x, y) < 0; }));
    }
    auto sold = NewBarHeroLists::GetAllCansellHero(src);
    ASSERT_EQ(sold.size(), 24u);
    EXPECT_TRUE(std::is_sorted(sold.begin(), sold.end(),
                               [](const auto& x, const auto& y) { return NewBarHeroLists::CompareFunc(x, y) < 0; }));
}

TEST_F(HeroListsTest, NextProtoStepsThroughShownProtosByStarThenId) {
    // Shown heroes, sorted: 603, 602, 601, 502, 501, 401.
    struct Case {
        int32_t proto;
        bool forward;
        int32_t expected;
    } cases[] = {{603, false, 0},  {401, true, 0},     {601, true, 502}, {601, false, 602},
                 {402, true, 602}, {12345, true, 602}, {12345, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NewBarHeroLists::getNextProtoId(c.proto, c.forward, 2), c.expected) << c.proto << c.forward;
    }
    EXPECT_EQ(NewBarHeroLists::getNextProtoId(951, true, 3), 0);
    EXPECT_EQ(NewBarHeroLists::Compare(601, 501), -1);
    EXPECT_EQ(NewBarHeroLists::Compare(501, 502), 1);
    EXPECT_EQ(NewBarHeroLists::Compare(501, 501), 0);
}

} // namespace
} // namespace kt

namespace kt {
namespace {

TEST_F(HeroListsTest, TheManagerBuildsItsListsFromTheRosterAsItStands) {
    Global::install<HeroInfoManager>();
    qz_net::hero_init_s2c init;
    auto ho = [](int64_t id, int32_t kind, int32_t proto, int32_t level) {
        qz_net::ho h;
        h.objectid = id;
        h.attrs = {qz_net::kvobject(AttrKeyDefine::ATTR_HERO_TYPE, qz_net::KvValue(static_cast<uint8_t>(kind))),
                   qz_net::kvobject(AttrKeyDefine::ATTR_PROTOID, qz_net::KvValue(proto)),
                   qz_net::kvobject(AttrKeyDefine::ATTR_LEVEL, qz_net::KvValue(static_cast<int16_t>(level)))};
        return h;
    };
    init.heros = {ho(1, 1, 9001, 30), ho(40, 2, 601, 10), ho(41, 2, 501, 12), ho(42, 2, 501, 11)};
    receive(init);
    positions[41] = 2;
    EXPECT_EQ(ids(bar().GetAllCansellHero()), (std::vector<int64_t>{42, 40}));
    auto ride = heroRecord(900, 951, 1, 0, 3);
    EXPECT_EQ(ids(bar().GetAllCanLevelUpRideHeros(*ride)), std::vector<int64_t>{42});
    const std::vector<int64_t> none{0};
    EXPECT_EQ(ids(bar().GetAllUnBattleHerosExpectOne(&none)), (std::vector<int64_t>{40, 42}));
}

} // namespace
} // namespace kt
