// The reborn rules: the unpack preview, the cooldown texts and price, the transfer hints and
// mount rows, and the transfer card's choices.
#include "features/hero_growth/reborn/HeroRebornRules.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/items/ItemVo.h"
#include "features/mounts/RideVo.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::heroRecord;
using namespace reborn;

// The rows are chosen so that each condition of a card transfer decides some case. Heroes 601, 602
// and 606 and mounts 951 and 952 qualify; 603 fails by its star of 5, 604 by its weight of 0 and
// 605 by its fromtype of 1. Changing a row changes the expected target lists below.
class HeroRebornRulesTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(R"({"servant_hero_proto": {
            "601": {"star": 6, "herotype": 2, "special_weight": 5, "fromtype": 0},
            "951": {"star": 6, "herotype": 3, "special_weight": 5, "fromtype": 0},
            "602": {"star": 6, "herotype": 2, "special_weight": 1, "fromtype": 0},
            "603": {"star": 5, "herotype": 2, "special_weight": 5, "fromtype": 0},
            "604": {"star": 6, "herotype": 2, "special_weight": 0, "fromtype": 0},
            "605": {"star": 6, "herotype": 2, "special_weight": 5, "fromtype": 1},
            "952": {"star": 6, "herotype": 3, "special_weight": 2, "fromtype": 0},
            "606": {"star": 6, "herotype": 2, "special_weight": 9, "fromtype": 0}}})");
    }
    // Record 1 of prototype 601; the preview test checks both ids. Level and the two awakening
    // values are what the unpack rules read as growth.
    static World::BaseDataPtr grown(int32_t level, int32_t weak, int32_t superWeak) {
        auto d = heroRecord(1, 601, level);
        d->init(A::ATTR_WEAK, World::AttrValue(weak));
        d->init(A::ATTR_SUPER_WEAK, World::AttrValue(superWeak));
        return d;
    }
};

// In the expected values the first pair is the kept hero and its count, the last pair the fresh
// copies and theirs; the flag between is true only where both are shown. An ungrown hero is not
// kept but counted among the copies, so 2 cards give 3. At level 30 the same 2 cards stay 2 beside
// the kept hero.
TEST_F(HeroRebornRulesTest, TheUnpackPreviewShowsTheKeptAndTheFreshRecordByGrowth) {
    struct Case {
        int32_t level, weak, superWeak, cards;
        UnpackHeroShow expected;
    } cases[] = {
        {1, 0, 0, 2, {false, 0, false, true, 3}}, // nothing kept: the hero comes back as one more copy
        {1, 0, 0, 0, {false, 0, false, true, 1}},
        {30, 0, 0, 0, {true, 1, false, false, 0}}, // no copies: the kept hero alone
        {30, 0, 0, 2, {true, 1, true, true, 2}},
        {1, 1, 0, 1, {true, 1, true, true, 1}}, // awakened counts as grown
        {1, 0, 1, 0, {true, 1, false, false, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unpackHeroShow(*grown(c.level, c.weak, c.superWeak), c.cards), c.expected)
            << c.level << " " << c.weak << " " << c.superWeak << " " << c.cards;
    }
}

// Upgrade cards take the first cell when there are some, and stones move to the second: 150 stones
// and 2 cards show the cards first, then the stones. With only one of them the second cell stays
// unset.
TEST_F(HeroRebornRulesTest, TheUnpackItemsAreStonesOrUpgradeCardsWithStonesBeside) {
    struct Case {
        int32_t stones, upgradeCards;
        ItemShow first;
        std::optional<ItemShow> second;
    } cases[] = {
        {0, 0, {ResourceTypeDefine::FUSHI, 0}, std::nullopt}, // a stone cell even with nothing spent
        {150, 0, {ResourceTypeDefine::FUSHI, 150}, std::nullopt},
        {0, 2, {ItemDefine::HERO_UPGRADE_CARD, 2}, std::nullopt},
        {150, 2, {ItemDefine::HERO_UPGRADE_CARD, 2}, ItemShow{ResourceTypeDefine::FUSHI, 150}},
    };
    for (const Case& c : cases) {
        const UnpackItemShow s = unpackItemShow(c.stones, c.upgradeCards);
        EXPECT_EQ(s.first, c.first) << c.stones << " " << c.upgradeCards;
        EXPECT_EQ(s.second, c.second) << c.stones << " " << c.upgradeCards;
    }
}

TEST_F(HeroRebornRulesTest, AMountGivesBackOneCopyPerAdvanceAndThePreviewRecordsKeepItsGrowthApart) {
    // Mount 9 of prototype 951 at level 1 and upgrade level 2, with hero type 3. The two advances
    // are the 2 cards expected below.
    auto mount = heroRecord(9, 951, 1, 2, 3);
    const UnpackReturns r = unpackReturns(*mount);
    EXPECT_EQ(r.cards, 2);
    EXPECT_EQ(r.stones, 0);
    EXPECT_EQ(r.upgradeCards, 0);
    // A mount at level 1 has no growth to keep, so it joins its own 2 copies as the third.
    EXPECT_EQ(unpackHeroShow(*mount, r.cards), (UnpackHeroShow{false, 0, false, true, 3}));

    auto hero = grown(30, 1, 0);
    // The flag picks the fresh record, which keeps the hero's id and prototype but falls back to
    // level 1 with no awakening. The kept one holds on to level 30 and its awakening, and takes
    // the 2 passed here as its upgrade level.
    auto fresh = unpackPreviewRecord(*hero, 2, true);
    auto kept = unpackPreviewRecord(*hero, 2, false);
    EXPECT_EQ(fresh->getValueInt64(A::ATTR_ID), 1);
    EXPECT_EQ(fresh->getValueInt32(A::ATTR_PROTOID), 601);
    EXPECT_EQ(fresh->getValueInt32(A::ATTR_LEVEL), 1);
    EXPECT_EQ(fresh->getValueInt32(A::ATTR_WEAK), 0);
    EXPECT_EQ(kept->getValueInt32(A::ATTR_LEVEL), 30);
    EXPECT_EQ(kept->getValueInt32(A::ATTR_WEAK), 1);
    EXPECT_EQ(kept->getValueInt32(A::ATTR_UPGRADE_LEVEL), 2);
}

// Both divisions round up, first to started hours and then to the price. 5400 seconds are 2 hours,
// and 100 * 2 / 24 = 8.33 gives 9; one second is 1 hour, and 4.17 gives 5. The last row is cut to
// 2147483647 seconds, that is 596524 started hours, and 100 * 596524 / 24 rounds up to 2485517, so
// the price is not capped at the full one.
TEST_F(HeroRebornRulesTest, TheForcedPriceCountsStartedHoursAndAZeroCooldownIsFree) {
    struct Case {
        int32_t cost, hours;
        int64_t left;
        int32_t expected;
    } cases[] = {
        {100, 24, 5400, 9},                   // 2 started hours of 24
        {100, 24, 86400, 100},                // the full cooldown costs the full price
        {100, 24, 1, 5},                      // one second starts an hour
        {100, 0, 5400, 0},                    // no full cooldown to divide by
        {100, 24, -30, 0},                    // a clock past its end
        {100, 24, int64_t{1} << 40, 2485517}, // far beyond 32 bits: read as the longest 32-bit time
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forcedCost(c.cost, c.hours, c.left), c.expected) << c.left;
    }
}

// Exactly 86400 seconds still read as 24:00:00; the day form starts only past that, and 90000
// seconds are one day and 3600 seconds, or 1d 01:00:00.
TEST_F(HeroRebornRulesTest, TheCooldownTextShowsHoursUpToADayAndDaysBeyond) {
    EXPECT_EQ(cooldownText("HERO_UNPACK_CD_TIPS", 5400), "Reset again in 01:30:00");
    EXPECT_NE(cooldownText("HERO_UNPACK_CD_TIPS", 86400).find("24:00:00"), std::string::npos);
    const std::string days = cooldownText("HERO_UNPACK_CD_TIPS", 90000);
    EXPECT_NE(days.find("1d 01:00:00"), std::string::npos) << days;
}

TEST_F(HeroRebornRulesTest, AnEmptyTransferSideAsksForWhatTheOtherSideHolds) {
    auto hero = heroRecord(1, 601);
    auto mount = heroRecord(2, 951, 1, 0, 3);
    // The argument is the record on the other side: with none the hint is the general one, with a
    // hero or a mount it narrows to that kind.
    EXPECT_EQ(transferHintKey(nullptr), "HERO_TRANSFER_DES_TIPS");
    EXPECT_EQ(transferHintKey(hero.get()), "HERO_TRANSFER_DES_ONLY_HERO_TIPS");
    EXPECT_EQ(transferHintKey(mount.get()), "HERO_TRANSFER_DES_ONLY_RIDE_TIPS");

    // Without a record the numbers passed in are ignored and the values read Unknown.
    const SideValues none = heroSideValues(nullptr, 3, 4);
    EXPECT_EQ(none.level, "Unknown");
    EXPECT_EQ(none.potential, "Unknown");
    // Only the level comes from the record; the other two values are the numbers handed in.
    const SideValues some = heroSideValues(heroRecord(1, 601, 50).get(), 30, 7);
    EXPECT_EQ(some.level, "50");
    EXPECT_EQ(some.attr, "30");
    EXPECT_EQ(some.potential, "7");
}

TEST_F(HeroRebornRulesTest, TheMountRowsLeaveSlotFourOutInSlotOrder) {
    // The skills are given out of order on purpose, as slot and level, so the sorted result shows
    // that the rows follow the slots. Slot 4 has a level and is still left out.
    initHorses({testing::horseOf(7, 951).skill(3, 4).skill(4, 1).skill(1, 2).skill(2, 5)});
    const RideVoPtr m = ride().getOneRideData(7);
    ASSERT_TRUE(m);
    EXPECT_EQ(transferSkillSlots(*m), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(rideSkillLevel(m.get(), 3), 4);
    // A slot the mount lacks and a missing mount both read as level 0, so callers need no test of
    // their own.
    EXPECT_EQ(rideSkillLevel(m.get(), 5), 0);
    EXPECT_EQ(rideSkillLevel(nullptr, 1), 0);
}

TEST_F(HeroRebornRulesTest, TheCardTargetsAreTheOtherSpecialSixStarsOfTheSourcesKind) {
    // A weight of 1 is enough for 602 to count as special, while 603, 604 and 605 each miss one
    // condition. The order is that of the table, so 602 comes before 606 whatever their weights.
    EXPECT_EQ(HeroRebornManager::getAllCanChooseDirectTransferProtoData(601), (std::vector<int32_t>{602, 606}))
        << "table order, never the source's own";
    EXPECT_EQ(HeroRebornManager::getAllCanChooseDirectTransferProtoData(602), (std::vector<int32_t>{601, 606}));
    EXPECT_EQ(HeroRebornManager::getAllCanChooseDirectTransferProtoData(951), (std::vector<int32_t>{952}))
        << "mounts only for a mount";
    EXPECT_TRUE(HeroRebornManager::getAllCanChooseDirectTransferProtoData(777).empty()) << "a source without a row";

    // The target's id is 602, which none of the records below has; record 2 can therefore drop out
    // only by its prototype.
    auto target = heroRecord(602, 602);
    std::vector<World::BaseDataPtr> all{heroRecord(1, 601), heroRecord(2, 602), heroRecord(3, 606)};
    auto ids = [](const std::vector<World::BaseDataPtr>& v) {
        std::vector<int64_t> out;
        for (const auto& r : v) {
            out.push_back(r->getValueInt64(A::ATTR_ID));
        }
        return out;
    };
    EXPECT_EQ(ids(cardSources(all, target.get())), (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(ids(cardSources(all, nullptr)), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(HeroRebornRulesTest, TheCardTargetShowsTheSourcesGrowthAndANewSourceHandsItOn) {
    auto source = heroRecord(11, 601, 40, 3);
    source->init(A::ATTR_WEAK, World::AttrValue(int32_t{1}));
    auto target = cardTargetRecord(602, *source);
    // The prototype id doubles as the record id, which is how the transfer card window gets a
    // prototype back from the chooser.
    EXPECT_EQ(target->getValueInt64(A::ATTR_ID), 602);
    EXPECT_EQ(target->getValueInt32(A::ATTR_PROTOID), 602);
    EXPECT_EQ(target->getValueInt32(A::ATTR_HERO_TYPE), 2);
    EXPECT_EQ(target->getValueInt32(A::ATTR_LEVEL), 40);
    EXPECT_EQ(target->getValueInt32(A::ATTR_UPGRADE_LEVEL), 3);
    EXPECT_EQ(target->getValueInt32(A::ATTR_WEAK), 1);

    // The new source is lower in everything, so this shows that growth is overwritten and not
    // merged: level 40 becomes 10, upgrade level 3 becomes 0, and the awakening is cleared.
    auto other = heroRecord(12, 606, 10, 0);
    carryGrowth(*target, *other);
    EXPECT_EQ(target->getValueInt32(A::ATTR_LEVEL), 10);
    EXPECT_EQ(target->getValueInt32(A::ATTR_UPGRADE_LEVEL), 0);
    EXPECT_EQ(target->getValueInt32(A::ATTR_WEAK), 0);

    EXPECT_EQ(cardTargetRecord(int64_t{1} << 33, *source)->getValueInt32(A::ATTR_PROTOID), 0)
        << "an id beyond 32 bits names no prototype";
}

// The source is asked for first: with both sides empty, or only the target chosen, the tip names
// the left side. With both chosen the tip is empty, which onTransfer takes as leave to go on.
TEST_F(HeroRebornRulesTest, ACardTransferAsksForTheMissingSideOfItsKind) {
    struct Case {
        bool ride, source, target;
        std::string_view tip;
    } cases[] = {
        {false, false, false, "TRANSFER_CARD_CHOOSELEFT_HERO_TIP_STR"},
        {true, false, true, "TRANSFER_CARD_CHOOSELEFT_RIDE_TIP_STR"},
        {false, true, false, "TRANSFER_CARD_CHOOSERIGHT_HERO_TIP_STR"},
        {true, true, false, "TRANSFER_CARD_CHOOSERIGHT_RIDE_TIP_STR"},
        {true, true, true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardMissingTip(c.ride, c.source, c.target), c.tip) << c.ride << c.source << c.target;
    }
    // The two items differ only in detailtype, and 262 is the one that makes a mount card.
    tables.feed(R"({"item_proto": {"8001": {"detailtype": 262}, "8002": {"detailtype": 261}}})");
    ItemVo rideCard, heroCard;
    ASSERT_TRUE(rideCard.initDataByProtoId(8001, 1, 0));
    ASSERT_TRUE(heroCard.initDataByProtoId(8002, 1, 0));
    EXPECT_TRUE(isRideCard(rideCard));
    EXPECT_FALSE(isRideCard(heroCard));
}

} // namespace
} // namespace kt
