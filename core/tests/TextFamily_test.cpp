#include "core/lang/TextFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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
    const TextFamily* seen = family.get();
    EXPECT_TRUE(registered(seen));
    family.reset();
    EXPECT_FALSE(registered(seen));
}

} // namespace
} // namespace kt
