// Step conditions: the joiners, flags and ranges, the 64-bit amount, the kinds that read tables
// and the bag, and malformed text.
#include "features/guide/tests/GuideTestSupport.h"

#include "defs/GuideDefine.h"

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
