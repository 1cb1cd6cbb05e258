#include "core/lang/TextFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kt {
namespace {

bool registered(const TextFamily* f) {
    const auto all = TextFamily::all();
    return std::find(all.begin(), all.end(), f) != all.end();
}

// A family hands a loop the key of each member, the prefix and the number written as the code's
// hand-built keys were ("ServerState_text_1000" + 4 is "ServerState_text_10004").
TEST(TextFamily, GivesTheKeyOfAMemberAndIsListedWhileItLives) {
    auto family = std::make_unique<TextFamily>("ServerState_text_1000", 0, 4, 1);
    EXPECT_EQ(family->key(4), "ServerState_text_10004");
    EXPECT_EQ(family->key(0), "ServerState_text_10000");
    EXPECT_EQ(family->members(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    const TextFamily* seen = family.get();
    EXPECT_TRUE(registered(seen));
    family.reset();
    EXPECT_FALSE(registered(seen));
}

// Members that are no run: listed numbers, listed names, and members the shipped tables decide,
// read each time they are asked (a table loaded later is read then, not when the family was made).
TEST(TextFamily, ListsItsMembersHoweverTheyAreGiven) {
    const TextFamily numbers{"Attr_Effect_", std::vector<int64_t>{0, 12, 101}};
    EXPECT_EQ(numbers.members(), (std::vector<std::string>{"0", "12", "101"}));
    const TextFamily names{"CITY_MAIN_BUILDING_", std::vector<std::string>{"heishi", "jiuguan"}, 1};
    EXPECT_EQ(names.key("heishi"), "CITY_MAIN_BUILDING_heishi");
    EXPECT_EQ(names.members(), (std::vector<std::string>{"heishi", "jiuguan"}));
    EXPECT_EQ(names.arguments(), 1);
    std::vector<std::string> table;
    const TextFamily read{"FIELD_SHOP_NAME_", [&table] { return table; }};
    EXPECT_TRUE(read.members().empty());
    table = {"2", "7"};
    EXPECT_EQ(read.members(), table);
    EXPECT_TRUE(registered(&read));
}

} // namespace
} // namespace kt
