/*
 * Slides a window in to its resting place, or out and then closes it by name through the window
 * manager once the tween ends.
 */
#include "ui/windows/WindowSlide.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <string>
#include <vector>

namespace kt {

void slideWindowIn(engine::GameObject* window, float seconds, engine::Vector3 from) {
    const engine::Vector3 home(0, 0, 0);
    if (auto* tw = engine::ui::TweenPosition::begin(window, seconds, home)) {
        // The start is set before the reset, which puts the window at the new start before it
        // plays.
        tw->from = from;
        tw->to = home;
        tw->delay = 0;
        tw->resetToBeginning();
        tw->playForward();
    }
}

void slideWindowOutAndClose(engine::GameObject* window, std::string_view wndName, float seconds, engine::Vector3 to) {
    closeWindow({}); // the sound only: the window is hidden once it is out of sight
    // The finish callback runs after this call, when the caller's view may be gone, so it holds
    // its own copy.
    std::string name(wndName);
    if (!window) {
        Global::use<PopWindowManager>().hide(name, {});
        return;
    }
    // Switched off so that no click lands during the slide.
    std::vector<engine::ui::BoxCollider*> colliders;
    window->GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) {
        c->setEnabled(false);
    }
    auto* tw = engine::ui::TweenPosition::begin(window, seconds, to);
    // Without a tween no finish callback would come, so the window closes at once.
    if (!tw) {
        Global::use<PopWindowManager>().hide(name, {});
        return;
    }
    tw->from = window->transform()->localPosition();
    tw->to = to;
    tw->delay = 0;
    tw->setOnFinished([name] { Global::use<PopWindowManager>().hide(name, {}); });
}

} // namespace kt
