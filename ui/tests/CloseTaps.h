#pragma once
// A window's close as a player meets it, for the tests of windows on their shipped layouts (the
// client harness or a window fixture, whichever `Fixture` is): a finger that goes down on the close,
// drags and lifts still on it leaves the window open and silent; a tap closes it with the sound its
// close makes, or none. The fixture hears the interface sounds ("sound <file>" calls).
#include "core/Global.h"
#include "engine/ui/PlayerTap.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kt::testing {

template <class Fixture> class CloseTaps : public Fixture {
protected:
    // Past the touch's drag threshold, and short enough to lift on any close button.
    static constexpr engine::Vector2 DRAG_ON_THE_CLOSE{16, 0};

    size_t backSounds() const { return this->callsLike("sound back.mp3").size(); }

    // The drag, then the tap, on `close` of the open window `wnd`.
    void expectClosesOnTapOnly(std::string_view wnd, engine::GameObject* close, CloseSound sound) {
        ASSERT_TRUE(close) << wnd << " has no close";
        const engine::Ref<engine::GameObject> button(close);
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(close);
        ASSERT_TRUE(aim.lands) << engine::ui::PlayerTap::pathOf(close) << " lies under "
                               << engine::ui::PlayerTap::pathOf(aim.hit);
        const engine::Vector2 end{aim.at.x + DRAG_ON_THE_CLOSE.x, aim.at.y + DRAG_ON_THE_CLOSE.y};
        ASSERT_TRUE(engine::ui::PlayerTap::aim(close, end).lands) << "the drag would end off " << wnd << "'s close";

        const size_t before = backSounds();
        ASSERT_TRUE(this->drag(close, DRAG_ON_THE_CLOSE));
        this->frames(20);
        EXPECT_TRUE(isOpen(wnd)) << "a drag on " << wnd << "'s close closed it";
        EXPECT_EQ(backSounds(), before) << "a drag on " << wnd << "'s close sounded";

        ASSERT_TRUE(button && this->tap(button.get()));
        for (int i = 0; i < 100 && isOpen(wnd); ++i) {
            this->frame();
        }
        EXPECT_FALSE(isOpen(wnd)) << "a tap on " << wnd << "'s close left it open";
        EXPECT_EQ(backSounds() - before, sound == CloseSound::Back ? 1u : 0u) << wnd;
    }

private:
    static bool isOpen(std::string_view wnd) {
        return Global::get<PopWindowManager>() && Global::use<PopWindowManager>().isOpen(wnd);
    }
};

} // namespace kt::testing
