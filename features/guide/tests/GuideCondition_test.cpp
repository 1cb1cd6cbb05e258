// Step conditions: the joiners, flags and ranges, the 64-bit amount, the kinds that read tables
// and ask the item feature, and malformed text.
#include "features/guide/tests/GuideTestSupport.h"

#include "defs/GuideDefine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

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
    Global::use<MainCharManager>().getMainCharData()->init(3005, int64_t{5'000'000'000});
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

// The item kinds ask the item feature (built after the tutorial) through its hooks: the bag's
// counts, what a role wears, and the enhancement of the item in the slot a prototype names.
TEST_F(GuideConditionTest, ItemKindsAskTheItemFeatureThroughItsHooks) {
    // Prototypes 2001 and 2003 sit in equipment slot 3; 2002 in slot 4, which stays empty.
    tables.feed(R"({"item_proto": {"2001": {"type": 1, "equipslot": 3}, "2002": {"type": 1, "equipslot": 4},
                                   "2003": {"type": 1, "equipslot": 3}}})");
    constexpr int64_t lord = 77, hero = 88;
    Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_ID, lord);
    GuideHooks::get().getHeroIdByShowOrder = [](int32_t n) -> std::optional<int64_t> {
        return n == 1 ? std::optional<int64_t>(88) : std::nullopt;
    };
    const std::map<int32_t, int32_t> bag = {{2001, 2}};
    const std::set<std::pair<int64_t, int32_t>> worn = {{lord, 2001}, {hero, 2003}};
    const std::map<std::pair<int64_t, int32_t>, int32_t> levels = {{{lord, 3}, 7}, {{hero, 3}, 2}};
    auto& items = GuideItemHooks::get();
    items.itemNumByProto = [&](int32_t proto) { return bag.count(proto) ? bag.at(proto) : 0; };
    items.isEquipedProto = [&](int64_t role, int32_t proto) { return worn.count({role, proto}) > 0; };
    items.equipEnhanceLevel = [&](int64_t role, int32_t slot) -> std::optional<int32_t> {
        auto it = levels.find({role, slot});
        return it == levels.end() ? std::nullopt : std::optional<int32_t>(it->second);
    };
    struct Case {
        const char* text;
        bool holds;
    };
    const Case cases[] = {
        {"7(2001,1)", true},      {"7(2002,1)", false},      {"7(2002,0)", true},        // held at all
        {"14(2001,2,5)", true},   {"14(2001,3,5)", false},                               // held within
        {"10(2001,1)", true},     {"10(2003,1)", false},                                 // the lord wears
        {"16(1,2003,1)", true},   {"16(1,2001,1)", false},   {"16(2,2003,0)", false},    // hero n wears
        {"9(2001,7,7)", true},    {"9(2003,5,10)", true},    {"9(2001,8,10)", false},    // the slot's level
        {"9(2002,0,10)", false},                                                         // nothing in that slot
        {"17(1,2001,1,2)", true}, {"17(1,2001,3,9)", false}, {"17(2,2001,0,99)", false}, // no second hero
        {"9(9999,0,10)", false}, // no prototype row: a content error
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decide(c.text), c.holds) << c.text;
    }
    EXPECT_NE(logText().find("item_proto has no row 9999"), std::string::npos);

    // Without the item feature the bag is empty and nothing is worn, logged once.
    GuideItemHooks::reset();
    EXPECT_FALSE(decide("7(2001,1)"));
    EXPECT_FALSE(decide("14(2001,1,5)"));
    EXPECT_FALSE(decide("9(2001,0,10)"));
    EXPECT_NE(logText().find("unanswered: kt::GuideItemServices::itemNumByProto (bag)"), std::string::npos);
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
