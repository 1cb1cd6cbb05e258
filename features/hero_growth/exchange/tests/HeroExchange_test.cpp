// The hero exchange and the reborn manager: the mirrored cooldowns, the clear price, the
// attribute exchange's numbers, the unpack reward records and the replies' effects.
#include "features/hero_growth/exchange/HeroExchangeManager.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/tests/MountsTestSupport.h"
#include "protocol/hero_roster.h"
#include "protocol/mount.h"

#include "engine/Time.h"
#include "protocol/hero_exchange.h"
#include "ui/fly/FlyWordManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;

// Checks the calculations directly, and the two managers by handing them the server's messages and
// reading their data, tips, signals and queued windows afterwards. No real window is built: a
// CountingView takes the place of an open one, and the reward window's creation yields nothing.
// Time moves only through `at`, starting at second 1000, so each remaining time can be worked out
// from the moment its message was received.
class HeroExchangeTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Global::install<HeroInfoManager>();
        Global::install<HeroExchangeManager>();
        Global::install<HeroRebornManager>();
        at(1000);
        // Lets the managers ask for the reward window without it being built; a test reads the
        // request's arguments from the queue.
        pw->registFunc(
            "BoxSuccessWnd",
            [this](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                boxArgs.push_back(a);
                return nullptr;
            },
            [](const Args&) {});
    }
    void TearDown() override { HeroTest::TearDown(); }
    // The wall clock is set in milliseconds, while the tests count in seconds like the messages
    // do.
    static void at(int64_t second) { engine::Time::setWallClock(second * 1000, 0); }
    // Gives an empty string when no tip was shown, which the tests use to check for silence. The
    // list is not cleared, so an older tip stays the last one until a new one comes.
    std::string lastTip() const {
        const auto& tips = Global::use<FlyWordManager>().m_tipsList;
        return tips.empty() ? std::string() : tips.back();
    }

    std::vector<Args> boxArgs;
};

// Counts the refreshes the manager asks of an open exchange window.
class CountingView : public HeroExchangeView {
public:
    std::string_view typeName() const override { return "CountingView"; }
    void UpdateUI() override { ++updates; }
    int updates = 0;
};

// A cooldown arrives as seconds left and is kept against the clock at arrival: 90 received at 1000
// ends at 1090. At 1089 one second is left, at 1090 none, and long afterwards it is still 0 and
// not negative.
TEST_F(HeroExchangeTest, CooldownsCountDownOnTheDeviceClockFromTheirArrival) {
    struct Case {
        int64_t now;
        int32_t left;
    };
    qz_net::hero_exchange_update_s2c update;
    update.exchange_cd = 90;
    receive(update);
    qz_net::hero_reborn_init_s2c reborn;
    reborn.unpack_cd = 90;
    reborn.transfer_cd = 0;
    receive(reborn);
    for (const Case c : {Case{1000, 90}, Case{1060, 30}, Case{1089, 1}, Case{1090, 0}, Case{5000, 0}}) {
        at(c.now);
        EXPECT_EQ(Global::use<HeroExchangeManager>().data().getExchangeCDLeftTime(), c.left) << c.now;
        EXPECT_EQ(Global::use<HeroRebornManager>().data().getUnPackCDLeftTime(), c.left) << c.now;
        EXPECT_EQ(Global::use<HeroExchangeManager>().IsInHeroExchangeCD(), c.left > 0) << c.now;
    }
    // The received value alone still says a cooldown was given, whatever time has passed.
    EXPECT_TRUE(Global::use<HeroRebornManager>().IsInUnpackCD());
    // This question takes the clock into account, unlike the one above: the time is now 5000, well
    // past the end at 1090.
    EXPECT_FALSE(Global::use<HeroRebornManager>().IsInHeroUnpackCD());
    EXPECT_FALSE(Global::use<HeroRebornManager>().IsInHeroTransferCD());

    // A value near the top of the range neither wraps nor goes negative.
    update.exchange_cd = INT32_MAX;
    receive(update);
    EXPECT_GT(Global::use<HeroExchangeManager>().data().getExchangeCDLeftTime(), 0);
}

// The price is started hours times the full price over the full length, rounded up at the end. For
// 3601 seconds that is 2 * 36 / 8 = 9. Rounding the price of one hour first would give 5 + 5 = 10.
// A length that is 0 or has no row must not be divided by, and the price is then 0.
TEST_F(HeroExchangeTest, TheClearPriceChargesEveryStartedHourAndSurvivesAZeroLength) {
    struct Case {
        const char* rows;
        int32_t left;
        int32_t cost;
    };
    const Case cases[] = {
        {R"({"101": {"value": 8}, "102": {"value": 36}})", 5400, 9}, // 90 minutes: 2 of 8 hours of 36
        {R"({"101": {"value": 8}, "102": {"value": 36}})", 3600, 5}, // 4.5 rounds up
        {R"({"101": {"value": 8}, "102": {"value": 36}})", 3601, 9},
        {R"({"101": {"value": 8}, "102": {"value": 36}})", 0, 0},
        {R"({"101": {"value": 0}, "102": {"value": 36}})", 5400, 0}, // a length of 0 is no price
        {R"({"102": {"value": 36}})", 5400, 0},                      // missing length row
    };
    for (const Case& c : cases) {
        // The length and the full price are read from these two rows, so they are fed before the
        // price is asked for.
        tables.feed(std::string(R"({"common_data_proto": )") + c.rows + "}");
        EXPECT_EQ(HeroExchangeRules::clearCDCost(c.left), c.cost) << c.rows << " left " << c.left;
    }
}

// The number is the smallest count among the heroes asked for: 3 and 2 give 2, and one hero with
// none held gives 0. An empty list gives 0 too, since a minimum over nothing would have no bound.
TEST_F(HeroExchangeTest, AnEntryCanBeMadeAsOftenAsItsScarcestHeroAllows) {
    const std::map<int32_t, int32_t> owned{{101, 3}, {102, 2}, {103, 0}};
    // A kind that is not in the map counts as 0 held, like 103, which is listed with 0.
    auto countOf = [&owned](int32_t proto) {
        auto it = owned.find(proto);
        return it == owned.end() ? 0 : it->second;
    };
    struct Case {
        std::vector<int32_t> heroes;
        int32_t number;
    };
    for (const Case& c : {Case{{101, 102}, 2}, Case{{101}, 3}, Case{{101, 103}, 0}, Case{{}, 0}}) {
        EXPECT_EQ(HeroExchangeRules::exchangeNumber(c.heroes, countOf), c.number) << c.heroes.size();
    }
    struct Refresh {
        int32_t daily, used, left;
    };
    // More refreshes used than the day allows, 5 of 3, leaves 0 and not a negative number.
    for (const Refresh r : {Refresh{3, 1, 2}, Refresh{3, 3, 0}, Refresh{3, 5, 0}, Refresh{0, 0, 0}}) {
        EXPECT_EQ(HeroExchangeRules::freeRefreshesLeft(r.daily, r.used), r.left) << r.used;
    }
}

// Follows one manager through the first list, two renewals, a success and a refusal. Each step
// builds on the state the one before left behind, the clock included.
TEST_F(HeroExchangeTest, ExchangeRepliesKeepTheListsAndShowTheReceivedHeroAtLevelOne) {
    qz_net::hero_exchange_init_s2c init;
    init.exchange_cd = 0;
    init.attr_left_sec = 600;
    init.attr_refresh_times = 2;
    qz_net::attr_exchange entry;
    entry.id = 4;
    entry.hero_list = {101, 102};
    init.attr_exchange_list = {entry};
    receive(init);
    // A reference and not a copy, so the later checks through `d` see what each reply changed.
    const HeroExchangeData& d = Global::use<HeroExchangeManager>().data();
    ASSERT_EQ(d.GetAttrExchangeHeros().size(), 1u);
    EXPECT_EQ(d.GetAttrExchangeRefreshCount(), 2);
    at(1100);
    // The list came at 1000 with 600 seconds to go, and 100 of them have passed.
    EXPECT_EQ(d.getAttrExchangeRefreshLeftTime(), 500);

    auto* attrWnd = engine::GameObject::Create("attrWnd")->AddComponent<CountingView>();
    // The manager refreshes whatever view sits in this slot, so the counting view can stand for
    // the open window.
    Global::use<HeroExchangeManager>().m_attrWnd = attrWnd;
    qz_net::hero_attr_exchange_update_s2c timer;
    timer.attr_left_sec = 900;
    timer.is_manually = 0;
    receive(timer); // the timer's renewal: silent, and an empty list empties the entries
    EXPECT_TRUE(d.GetAttrExchangeHeros().empty());
    EXPECT_EQ(lastTip(), "");
    qz_net::hero_attr_exchange_update_s2c manual = timer;
    manual.is_manually = 1;
    receive(manual);
    EXPECT_EQ(lastTip(), "Refreshed.");
    // Both renewals refresh the open window; they differ in the tip alone, which the silent one
    // leaves out.
    EXPECT_EQ(attrWnd->updates, 2);

    auto* wnd = engine::GameObject::Create("wnd")->AddComponent<CountingView>();
    Global::use<HeroExchangeManager>().m_wnd = wnd;
    qz_net::hero_exchange_success_s2c done;
    done.protoid = 103;
    done.exchange_cd = 120;
    receive(done);
    // The success refreshes the exchange window, once.
    EXPECT_EQ(wnd->updates, 1);
    // The 120 seconds count from the success's arrival at 1100, not from the test's start.
    EXPECT_EQ(d.getExchangeCDLeftTime(), 120);
    // The reward window shows the received prototype from its table row alone, at level 1.
    const WndStruct* box = pw->queued("BoxSuccessWnd");
    ASSERT_TRUE(box);
    ASSERT_EQ(box->parames.size(), 4u);
    // The first argument says what kind of reward it is, and the fourth holds the heroes to show.
    EXPECT_EQ(argAt<int32_t>(box->parames, 0, 0), HeroExchangeManager::REWARD_TYPE);
    const auto heroes = argAt<std::vector<World::BaseDataPtr>>(box->parames, 3, {});
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->getValueInt32(A::ATTR_PROTOID), 103);
    // The reply names a prototype and no roster id, so the shown record uses 103 for both.
    EXPECT_EQ(heroes[0]->getValueInt64(A::ATTR_ID), 103);
    EXPECT_EQ(heroes[0]->getValueInt32(A::ATTR_LEVEL), 1);
    EXPECT_EQ(heroes[0]->getValueString(A::ATTR_NAME).value_or(""), "Cato");

    qz_net::hero_exchange_error_s2c refused;
    // The refusal's number picks the text the player sees.
    refused.err_no = 32541;
    receive(refused);
    EXPECT_EQ(lastTip(), "Those heroes cannot be exchanged.");
}

// Unpacking gives back the hero itself and `heroCount` copies. The kept hero keeps its level but
// falls to the floor grade and loses its awakening; the copies are at level 1. An untouched hero
// is the same as its copies, so they merge into one entry of 1 + 2 = 3. One awakened at level 1
// stays a separate entry although the levels match.
TEST_F(HeroExchangeTest, UnpackRewardsShowTheKeptAndTheFreshHero) {
    tables.feed(R"({"hero_unpack_proto": {"101": {"grade": 2}}})");
    auto record = [](int32_t level, int32_t weak) {
        auto d = std::make_shared<World::BaseData>(int64_t{501}, std::string("101"), 7, 8, level, 5, weak, 0);
        return d;
    };
    struct Case {
        const char* what;
        int32_t level, weak, heroCount;
        std::vector<std::pair<int32_t, int32_t>> shown; // level, count
    };
    const Case cases[] = {
        {"grown", 10, 0, 2, {{10, 1}, {1, 2}}},
        {"grown without copies", 10, 0, 0, {{10, 1}}},
        {"awakened at level 1", 1, 1, 1, {{1, 1}, {1, 1}}},
        {"untouched", 1, 0, 2, {{1, 3}}},
    };
    for (const Case& c : cases) {
        // The order counts: the kept hero comes first, the copies after it.
        const HeroRecordList out = HeroRebornManager::unpackRewardHeroes(record(c.level, c.weak), c.heroCount);
        ASSERT_EQ(out.size(), c.shown.size()) << c.what;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i]->getValueInt32(A::ATTR_LEVEL), c.shown[i].first) << c.what;
            EXPECT_EQ(out[i]->getValueInt32(A::ATTR_COUNT), c.shown[i].second) << c.what;
            EXPECT_EQ(out[i]->getValueInt32(A::ATTR_UPGRADE_LEVEL), 2) << c.what; // the floor grade
            EXPECT_EQ(out[i]->getValueInt32(A::ATTR_WEAK), 0) << c.what;
            EXPECT_EQ(out[i]->getValueInt64(A::ATTR_ID), 501) << c.what;
        }
    }
    // Without a hero there is nothing to show, whatever the number of copies.
    EXPECT_TRUE(HeroRebornManager::unpackRewardHeroes(nullptr, 3).empty());
    EXPECT_EQ(HeroRebornManager::getUnpackLimitLevel("101"), 2);
    // A kind with no unpack row has a floor grade of 0.
    EXPECT_EQ(HeroRebornManager::getUnpackLimitLevel("999"), 0);
}

// Each row that is left out for 201 misses in one respect: 203 has no special weight, 204 has five
// stars, 205 another origin and 206 another hero type. The target itself is not offered either,
// which leaves 202 and 207.
TEST_F(HeroExchangeTest, TransferCardTargetsAreTheOtherSpecialSixStarsOfTheSameKind) {
    tables.feed(R"({"servant_hero_proto": {
        "201": {"herotype": 2, "star": 6, "special_weight": 5, "fromtype": 0},
        "202": {"herotype": 2, "star": 6, "special_weight": 1, "fromtype": 0},
        "203": {"herotype": 2, "star": 6, "special_weight": 0, "fromtype": 0},
        "204": {"herotype": 2, "star": 5, "special_weight": 5, "fromtype": 0},
        "205": {"herotype": 2, "star": 6, "special_weight": 5, "fromtype": 1},
        "206": {"herotype": 3, "star": 6, "special_weight": 5, "fromtype": 0},
        "207": {"herotype": 2, "star": 6, "special_weight": 9, "fromtype": 0}}})");
    EXPECT_EQ(HeroRebornManager::getAllCanChooseDirectTransferProtoData(201), (std::vector<int32_t>{202, 207}));
    // 206 is the one hero of its type in the table, so nothing remains once it is excluded itself.
    // A prototype without a row, 999, gives an empty list as well.
    EXPECT_EQ(HeroRebornManager::getAllCanChooseDirectTransferProtoData(206), std::vector<int32_t>{});
    EXPECT_TRUE(HeroRebornManager::getAllCanChooseDirectTransferProtoData(999).empty());
}

// What may go on one side of a transfer depends on what is on the other: nothing, a mount or a
// hero. The stars of the mounts come from the table, so it is fed before the lists are asked for.
TEST_F(HeroExchangeTest, TransferListsFollowTheKindOfTheOtherSide) {
    // Two unridden mounts of 5 stars, one of 3 and a ridden one; two heroes outside the line-up.
    tables.feed(R"({"servant_hero_proto": {"601": {"star": 5, "herotype": 3}, "603": {"star": 3, "herotype": 3}}})");
    Global::install<RideManager>();
    qz_net::horse_init_s2c horses;
    // Mounts 1 and 11 have five stars, 12 has three, and 13 has five but is ridden by hero 1.
    horses.horses = {horseRec(horseOf(1, 601)), horseRec(horseOf(11, 601)), horseRec(horseOf(12, 603)),
                     horseRec(horseOf(13, 601).rid(1))};
    receive(horses);
    qz_net::hero_init_s2c heroes;
    heroes.heros = {heroRec({2, 2, 101}), heroRec({21, 2, 101})};
    receive(heroes);
    // The ids are sorted because the test is about which entries are in the list, not their order.
    auto ids = [](const HeroRecordList& list) {
        std::vector<int64_t> out;
        for (const auto& d : list) {
            out.push_back(d->getValueInt64(A::ATTR_ID));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const World::BaseDataPtr ride = Global::use<RideManager>().getOneRideData(1)->p_horseData;
    const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(2);
    ASSERT_TRUE(ride && hero);
    // No side chosen yet: every unridden mount and every hero outside the line-up.
    EXPECT_EQ(ids(HeroRebornManager::getAllCanChooseTransferData(nullptr)), (std::vector<int64_t>{1, 2, 11, 12, 21}));
    // A mount takes the other unridden mounts of its stars; a hero the other heroes.
    EXPECT_EQ(ids(HeroRebornManager::getAllCanChooseTransferData(ride)), std::vector<int64_t>{11});
    EXPECT_EQ(ids(HeroRebornManager::getAllCanChooseTransferData(hero)), std::vector<int64_t>{21});
}

// A clear reply names its cooldown by number; 2 is the transfer one, so 200 falls to 0 while the
// unpack cooldown keeps its 100. The clock does not move here, so each change comes from a reply.
TEST_F(HeroExchangeTest, ClearRepliesResetTheNamedCooldownAndARefusalSaysWhy) {
    int unpackRefreshed = 0, transferRefreshed = 0;
    // Declared after the counters its handlers refer to, so it is destroyed before them.
    engine::Connections heard;
    heard += Global::use<HeroRebornManager>().OnUnpackCooldown.connect([&] { ++unpackRefreshed; });
    heard += Global::use<HeroRebornManager>().OnTransferCooldown.connect([&] { ++transferRefreshed; });
    qz_net::hero_reborn_init_s2c init;
    init.unpack_cd = 100;
    init.transfer_cd = 200;
    receive(init);
    qz_net::hero_reborn_clearcd_success_s2c cleared;
    cleared.type = 2;
    receive(cleared);
    EXPECT_EQ(Global::use<HeroRebornManager>().data().getTransferCDLeftTime(), 0);
    EXPECT_EQ(Global::use<HeroRebornManager>().data().getUnPackCDLeftTime(), 100);
    cleared.type = 7; // no such cooldown: nothing changes
    receive(cleared);
    EXPECT_EQ(Global::use<HeroRebornManager>().data().getUnPackCDLeftTime(), 100);
    // The listeners were connected before the first message, so these counts also show that
    // neither the init nor the unknown type raises a signal.
    EXPECT_EQ(unpackRefreshed, 0);
    EXPECT_EQ(transferRefreshed, 1);

    qz_net::hero_reborn_clearcd_error_s2c refused;
    refused.err_no = 31901;
    receive(refused);
    EXPECT_EQ(lastTip(), "That wait cannot be cleared now.");
    // A refusal shows its reason and leaves the cooldown as it was.
    EXPECT_EQ(Global::use<HeroRebornManager>().data().getUnPackCDLeftTime(), 100);

    // The attribute exchange's refusal goes to the other manager, yet the same number gives the
    // same text.
    qz_net::hero_attr_exchange_error_s2c attr;
    attr.err_no = 31901;
    receive(attr);
    EXPECT_EQ(lastTip(), "That wait cannot be cleared now.");
}

} // namespace
} // namespace kt::testing
