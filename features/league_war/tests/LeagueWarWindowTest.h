#pragma once
// The league war's windows on their shipped layouts, at a wall clock fixed at T0: the widget
// kinds registered and the log captured. At the tear-down the windows the test names in
// `closeAtEnd` close as a player would close them, and none of their bound parts was missing.
#include "engine/Console.h"
#include "engine/Time.h"
#include "features/league_war/tests/LeagueWarTestSupport.h"
#include "features/player/testing/WindowParts.h"
#include "ui/widgets/WidgetRegistration.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kt::testing {

class LeagueWarWindowTest : public LeagueWarTest, protected WindowParts {
protected:
    static constexpr int64_t T0 = 1800000000;

    void SetUp() override {
        LeagueWarTest::SetUp();
        registerWidgetComponents();
        engine::Console::setCapture(true);
        engine::Time::setWallClock(T0 * 1000, 0);
    }
    void TearDown() override {
        for (std::string_view name : closeAtEnd) {
            pw->hide(name, {});
            for (int i = 0; i < 30 && pw->isOpen(name); ++i) {
                frame();
            }
        }
        frame();
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        engine::Time::useSystemWallClock();
        LeagueWarTest::TearDown();
    }

    std::vector<std::string_view> closeAtEnd;
};

} // namespace kt::testing
