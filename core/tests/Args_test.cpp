// Optional arguments: an array shorter than the index gives the fallback with nothing logged; a
// present argument is read as argAt reads it, a mistyped one logged and replaced by the fallback.
#include "core/Args.h"
#include "core/testing/CoreFixture.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class OptionalArgTest : public testing::CoreTest {};

TEST_F(OptionalArgTest, AbsentIsSilentMistypedIsLogged) {
    struct Case {
        const char* what;
        Args args;
        size_t index;
        int32_t want;
        bool logged;
    };
    const Case cases[] = {
        {"absent from an empty array", {}, 0, 7, false},
        {"absent past the end", {int32_t{3}}, 2, 7, false},
        {"present", {int32_t{3}, int32_t{4}}, 1, 4, false},
        {"present of another type", {std::string("x")}, 0, 7, true},
        {"present but empty", {std::any{}}, 0, 7, true},
    };
    for (const Case& c : cases) {
        const size_t before = logText().size();
        EXPECT_EQ(optionalArg<int32_t>(c.args, c.index, 7), c.want) << c.what;
        const bool logged = logText().find("argument ", before) != std::string::npos;
        EXPECT_EQ(logged, c.logged) << c.what;
    }
}

} // namespace
} // namespace kt
