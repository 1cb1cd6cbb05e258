// Step conditions: the joiners, flags and ranges, the 64-bit amount, the kinds that read tables
// and the bag, and malformed text.
#include "features/guide/tests/GuideTestSupport.h"

#include "defs/GuideDefine.h"
#include "features/items/ItemUtil.h"

#include <gtest/gtest.h>

#include <set>

namespace kt {
namespace {

class GuideConditionTest : public testing::GuideTest {
protected:
    bool decide(const std::string& text) { return GuideCondition().Decide(text); }
};

TEST_F(GuideConditionTest, JoinersFlagsAndRangesDecideAsWritten) {
    struct Case {
        const char* text;
        int16_t lord;
        bool beaten1001;
        bool holds;
    };
    const Case cases[] = {
        {"", 1, false, true},
        {"99(1)", 1, false, false}, // unknown kind
        {"1(5,10)", 5, false, true},
        {"1(5,10)", 10, false, true},
        {"1(5,10)", 4, false, false},
        {"1(5,10)", 11, false, false},
        {"6(1001,1)", 1, true, true},
        {"6(1001,1)", 1, false, false},
        {"6(1001,0)", 1, false, true},
        {"6(1001,0)", 1, true, false},
        {"6(1001,2)", 1, true, false},
        {"6(1001,2)", 1, false, false},
        {"1(1,99)&6(1001,1)", 5, true, true},
        {"1(1,99)&6(1001,1)", 5, false, false},
        {"1(1,99)|6(1001,1)", 5, false, true},
        {"1(10,99)|6(1001,1)", 5, true, true},
        {"1(10,99)|6(1001,1)", 5, false, false},
        // Both joiners: split at "&" only, so the second piece is one malformed part.
        {"1(1,99)&6(1001,1)|7(2001,1)", 5, true, false},
        {"43(0,0)", 1, false, true},    // not on the city building map
        {"36(3001,0)", 1, false, true}, // no record of the technology
        {"36(3001,1)", 1, false, false},
    };
    for (const Case& c : cases) {
        setLordLevel(c.lord);
        beaten = c.beaten1001 ? std::set<int32_t>{1001} : std::set<int32_t>{};
        EXPECT_EQ(decide(c.text), c.holds) << c.text << " at lord " << c.lord;
    }
}

TEST_F(GuideConditionTest, MalformedTextIsFalseAndLogged) {
    setLordLevel(5);
    const char* bad[] = {"1", "1(5,10", "x(5,10)", "1(5,ten)", "1(5)", "1(5,10)(2)", "1(99999999999,10)", "&1(1,9)"};
    for (const char* text : bad) {
        EXPECT_FALSE(decide(text)) << text;
    }
    // A malformed part ends an "|" list too, rather than being skipped.
    EXPECT_FALSE(decide("1(5,x)|1(1,99)"));
    const std::string log = logText();
    EXPECT_NE(log.find("tutorial condition: malformed part \"1(5,10\""), std::string::npos);
    EXPECT_NE(log.find("tutorial condition: argument 2 of \"1(5,ten)\" is not a number"), std::string::npos);
    EXPECT_NE(log.find("\"1(5)\" needs 2 arguments"), std::string::npos);
}

TEST_F(GuideConditionTest, ResourceAmountsAreReadAs64Bits) {
    // Resource type 4 (gold) is held in player attribute 3005.
    mainCharManager().getMainCharData()->init(3005, int64_t{5'000'000'000});
    EXPECT_TRUE(decide("12(4,4999999999)"));
    EXPECT_TRUE(decide("12(4,5000000000)"));
    EXPECT_FALSE(decide("12(4,5000000001)"));
}

TEST_F(GuideConditionTest, OutpostKindFollowsThePlayerTypeOfItsRow) {
    tables.feed(
        R"({"wild_outpost_proto": {"1": {"player_type": 1}, "2": {"player_type": 4}, "3": {"player_type": 6}}})");
    std::set<int32_t> tower{2};
    GuideHooks::get().pataLevelIsPass = [&](int32_t id) { return tower.count(id) > 0; };
    beaten = {1};
    EXPECT_TRUE(decide("37(1,1)"));  // a campaign chain type
    EXPECT_TRUE(decide("37(2,1)"));  // the tower
    EXPECT_FALSE(decide("37(3,1)")); // no rule for the type
    EXPECT_TRUE(decide("37(3,0)"));
    EXPECT_FALSE(decide("37(9,0)")); // no row: a content error
    EXPECT_NE(logText().find("wild_outpost_proto has no row 9"), std::string::npos);
}

TEST_F(GuideConditionTest, EnhancementKindsReadTheSlotThePrototypeNames) {
    // Prototype 2001 sits in equipment slot 3; prototype 2002 in slot 4, which stays empty.
    tables.feed(R"({"item_proto": {"2001": {"type": 1, "equipslot": 3}, "2002": {"type": 1, "equipslot": 4},
                                   "2003": {"type": 1, "equipslot": 3}}})");
    constexpr int64_t lord = 77, hero = 88;
    mainLordManager().getMainLordData()->init(AttrKeyDefine::ATTR_ID, lord);
    positions = {{lord, 5}, {hero, 1}};
    GuideHooks::get().getHeroIdByShowOrder = [](int32_t n) -> std::optional<int64_t> {
        return n == 1 ? std::optional<int64_t>(88) : std::nullopt;
    };
    const int32_t lordSlot = 3 + ItemUtil::getStartSlotByField(5, RoleDefine::RoleEquipType::EQUIP) - 1;
    const int32_t heroSlot = 3 + ItemUtil::getStartSlotByField(1, RoleDefine::RoleEquipType::EQUIP) - 1;
    // The lord wears a 2003 at level 7 in slot 3: the prototype only names the slot.
    addToBag({testing::itemRec(1, 2003, 1, lordSlot, 7), testing::itemRec(2, 2001, 1, heroSlot, 2)});
    struct Case {
        const char* text;
        bool holds;
    };
    const Case cases[] = {
        {"9(2001,5,10)", true},   {"9(2001,7,7)", true},     {"9(2001,8,10)", false},
        {"9(2002,0,10)", false},                                                         // nothing in that slot
        {"17(1,2001,1,2)", true}, {"17(1,2001,3,9)", false}, {"17(2,2001,0,99)", false}, // no second hero
        {"9(9999,0,10)", false}, // no prototype row: a content error
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decide(c.text), c.holds) << c.text;
    }
    EXPECT_NE(logText().find("item_proto has no row 9999"), std::string::npos);
}

TEST_F(GuideConditionTest, EveryKindHasItsNumberOnce) {
    std::set<int32_t> seenKinds;
    for (const auto& k : GuideCondition::kinds()) {
        EXPECT_TRUE(seenKinds.insert(k.kind).second) << k.kind;
        EXPECT_GE(k.argc, 1u) << k.name;
    }
    for (int32_t k = 1; k <= 44; ++k) {
        EXPECT_NE(GuideCondition::findKind(k), nullptr) << k;
    }
    EXPECT_EQ(GuideCondition::findKind(static_cast<int32_t>(Module::GuideDefine::GuideConditionType::IsInArea))->name,
              "IsInArea");
}

} // namespace
} // namespace kt
