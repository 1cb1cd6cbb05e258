/*
 * Plays one finger tapping one object. `begin` asks `aim` what the hit test answers at the pixel
 * and posts a touch down only if that is the target; otherwise it stores the reason. `end` posts
 * the touch up that matches a successful `begin`.
 */
#include "engine/ui/PlayerTap.h"

#include "engine/ui/TouchInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISystem.h"

#include <vector>

namespace kt::engine::ui {

namespace {

bool onScreen(Vector2 px) {
    // The far edges count as on the screen: at a width of 800, x = 800 still passes.
    return px.x >= 0 && px.y >= 0 && px.x <= static_cast<float>(Screen::width()) &&
           px.y <= static_cast<float>(Screen::height());
}

} // namespace

PlayerTap::Aim PlayerTap::aim(const GameObject* target) {
    if (!target) {
        return {};
    }
    return aim(target, UICamera::screenPointOf(target));
}

PlayerTap::Aim PlayerTap::aim(const GameObject* target, Vector2 at) {
    Aim a;
    a.at = at;
    if (!target || !target->activeInHierarchy()) {
        return a;
    }
    // No finger reaches a point off the screen, whatever lies there.
    a.hit = onScreen(at) ? UICamera::raycast(at) : nullptr;
    a.lands = a.hit && a.hit == target;
    return a;
}

std::string PlayerTap::pathOf(const GameObject* go) {
    if (!go) {
        return "nothing";
    }
    // Gathered from the object up to its root, then joined in reverse so that the root comes
    // first.
    std::vector<const GameObject*> chain;
    for (const GameObject* g = go; g; g = g->parent()) {
        chain.push_back(g);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        out += (out.empty() ? "" : "/") + (*it)->name();
    }
    return out;
}

bool PlayerTap::begin(const GameObject* target) {
    return begin(target, target ? UICamera::screenPointOf(target) : Vector2{});
}

bool PlayerTap::begin(const GameObject* target, Vector2 at) {
    const Aim a = aim(target, at);
    if (!a.lands) {
        // The null test must come first, since the later cases use the target. A tap that meets no
        // object reads "lands on nothing".
        m_missed = !target                        ? std::string("no object to tap")
                   : !target->activeInHierarchy() ? pathOf(target) + " is not shown"
                   : !onScreen(a.at)              ? pathOf(target) + " lies off the screen"
                                                  : "a tap on " + pathOf(target) + " lands on " + pathOf(a.hit);
        return false;
    }
    m_missed.clear();
    m_at = a.at;
    m_down = true;
    TouchInput::touchDown(m_finger, m_at);
    return true;
}

void PlayerTap::end() {
    // Without a successful `begin`, or on a second call, nothing is posted.
    if (!m_down) {
        return;
    }
    m_down = false;
    TouchInput::touchUp(m_finger, m_at);
}

} // namespace kt::engine::ui
