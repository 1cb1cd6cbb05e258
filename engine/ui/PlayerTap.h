#pragma once
// A player's tap on an object: a finger goes down at the object's screen point and, a frame later,
// up at the same point, through the scripted touch input, so that the interface camera dispatches
// it as any touch. The camera hands a touch to the object its hit test answers and to no parent or
// child of it, so the tap reaches the object only when that answer is the object itself; otherwise
// nothing goes down and `missed()` tells what lies there instead.
#include "engine/GameObject.h"
#include "engine/ui/UIMath.h"

#include <string>

namespace kt::engine::ui {

class PlayerTap {
public:
    // Where a tap on an object lands: the pixel, and what the hit test answers there.
    struct Aim {
        Vector2 at;
        GameObject* hit = nullptr;
        bool lands = false;
    };

    // A finger of the caller's own, so that no other input is taken for it.
    explicit PlayerTap(int finger) : m_finger(finger) {}

    // The tap on `target` at its screen point (its collider's centre, else its widget's).
    static Aim aim(const GameObject* target);
    // The tap at a pixel, meant for `target`: a surface that picks what lies under the finger itself
    // (a touch area over a scene) is tapped where that thing shows.
    static Aim aim(const GameObject* target, Vector2 at);
    // The object's place in its tree ("UIRoot/WndLayer/BagWnd/closeBtn"), or "nothing".
    static std::string pathOf(const GameObject* go);

    // Puts the finger down on `target` when the tap lands on it (applied at the next frame's input
    // phase); false, with nothing posted, when it does not.
    bool begin(const GameObject* target);
    bool begin(const GameObject* target, Vector2 at);
    // After the frame that took the finger down: it goes up where it went down.
    void end();

    bool isDown() const { return m_down; }
    // Why the last `begin` posted nothing: the target, and what the hit test answers in its place.
    const std::string& missed() const { return m_missed; }

private:
    int m_finger;
    bool m_down = false;
    Vector2 m_at;
    std::string m_missed;
};

} // namespace kt::engine::ui
