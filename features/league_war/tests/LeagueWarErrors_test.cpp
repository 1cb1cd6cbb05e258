// The league war's error message: a dissolved gathering and a missing gathering item are handled
// on their own, every other code floats its error text.
#include "features/league_war/tests/LeagueWarTestSupport.h"

#include "protocol/league_war_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_war_errors_test {

using testing::LeagueWarTest;

class LeagueWarErrorsTest : public LeagueWarTest {
protected:
    static size_t tips(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return static_cast<size_t>(std::count(queued.begin(), queued.end(), text));
    }
};

TEST_F(LeagueWarErrorsTest, DissolvedGatheringMissingItemAndOtherCodes) {
    struct Case {
        int32_t code;
        const char* text; // the error's text
        size_t floated;
        size_t dialog;
    } cases[] = {
        {11907, "The gathering was disbanded.", 1, 0}, // the gathering's windows close, then the error floats
        {11935, "You need a gathering item to start a gathering.", 0, 1}, // the offer to buy the item instead
        {11905, "That gathering no longer exists.", 1, 0},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        qz_net::league_war_error_s2c e;
        e.err_no = c.code;
        receive(e);
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        EXPECT_EQ(tips(text), c.floated) << c.code;
        EXPECT_EQ(Global::use<DialogManager>().commonDialog() ? 1u : 0u, c.dialog) << c.code;
        pw->hideAll();
        for (int i = 0; i < 5; ++i) {
            frame();
        }
    }
}

} // namespace league_war_errors_test
} // namespace kt
