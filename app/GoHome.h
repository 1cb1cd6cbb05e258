#pragma once
// The run driver's stand-in for the one tap a player makes to leave a campaign field for the main
// city (ketravo --go-home). A headless run has no player, and the road of a new user's first battle
// ends in a field; this taps the field's own home button through the interface's touch input, so
// that what a real tap does follows: the button's handler, the world manager's way back to the
// city and the change of scene.
#include "engine/ui/PlayerTap.h"

#include <string>

namespace kt::app {

class GoHome {
public:
    // Looks after every frame. Once the road waits in a main field whose main screen shows its
    // home button, and the interface camera's hit test answers the button itself at its point (the
    // camera hands a touch to nothing else), a finger goes down on it, and at the next frame up
    // again. One tap a run.
    void afterFrame();
    bool tapped() const { return m_step == Step::Done; }

private:
    enum class Step { Waiting, Down, Done };
    Step m_step = Step::Waiting;
    // A finger of its own, so that no other input is mistaken for it.
    engine::ui::PlayerTap m_tap{7};
    // What covers the button, told once: a tap there would land on that instead.
    std::string m_toldCover;
};

} // namespace kt::app
