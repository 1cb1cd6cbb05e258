/*
 * Turns posted finger and mouse events into state that holds for one frame. Posting only appends
 * to a queue; `advance` ages the previous frame's state, takes the queue as this frame's events
 * and applies them in order, and the getters read the result. An event posted after `advance`
 * therefore shows only after the next one.
 */
#include "engine/ui/TouchInput.h"

#include "engine/ui/UISystem.h"

#include <algorithm>

namespace kt::engine::ui {

namespace {
// `buttons` stays true for as long as a button is held, while `down` and `up` are cleared at each
// `advance`.
struct TouchState {
    std::vector<TouchInput::Event> queued;
    std::vector<TouchInput::Event> frame;
    std::vector<Touch> touches;
    Vector2 mouse;
    bool buttons[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
};

TouchState& touchState() {
    static TouchState s;
    return s;
}

void post(TouchInput::Event e) {
    UISystem::ensure();
    touchState().queued.push_back(e);
}

// Guards the three-element button arrays; the getters answer false for other numbers.
bool validButton(int b) {
    return b >= 0 && b < 3;
}
} // namespace

void TouchInput::touchDown(int id, Vector2 px) {
    post({Event::Kind::Down, id, px});
}
void TouchInput::touchMove(int id, Vector2 px) {
    post({Event::Kind::Move, id, px});
}
void TouchInput::touchUp(int id, Vector2 px) {
    post({Event::Kind::Up, id, px});
}

void TouchInput::touchUp(int id) {
    // Up where the finger last was (or where it was last posted to go).
    Vector2 at;
    for (auto& t : touchState().touches) {
        if (t.fingerId == id) {
            at = t.position;
        }
    }
    // Searched after the applied touches, so that a waiting event overrides them: a finger at (10,
    // 10) with a queued move to (50, 10) goes up at (50, 10). A finger found in neither place goes
    // up at the default point.
    for (auto& e : touchState().queued) {
        if (e.id == id && (e.kind == Event::Kind::Down || e.kind == Event::Kind::Move)) {
            at = e.position;
        }
    }
    post({Event::Kind::Up, id, at});
}

void TouchInput::touchCancel(int id) {
    // The empty point does not reach the touch, which keeps its last position when cancelled.
    post({Event::Kind::Cancel, id, {}});
}
void TouchInput::mouseMove(Vector2 px) {
    post({Event::Kind::MouseMove, 0, px});
}
void TouchInput::mouseDown(int b, Vector2 px) {
    post({Event::Kind::MouseDown, b, px});
}
void TouchInput::mouseUp(int b, Vector2 px) {
    post({Event::Kind::MouseUp, b, px});
}

int TouchInput::touchCount() {
    return static_cast<int>(touchState().touches.size());
}

Touch TouchInput::getTouch(int index) {
    auto& t = touchState().touches;
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
    // compare with touchCount first.
    return index >= 0 && static_cast<size_t>(index) < t.size() ? t[static_cast<size_t>(index)] : Touch{};
}

const std::vector<Touch>& TouchInput::touches() {
    return touchState().touches;
}
Vector2 TouchInput::mousePosition() {
    return touchState().mouse;
}
bool TouchInput::getMouseButton(int b) {
    return validButton(b) && touchState().buttons[b];
}
bool TouchInput::getMouseButtonDown(int b) {
    return validButton(b) && touchState().down[b];
}
bool TouchInput::getMouseButtonUp(int b) {
    return validButton(b) && touchState().up[b];
}
const std::vector<TouchInput::Event>& TouchInput::frameEvents() {
    return touchState().frame;
}

void TouchInput::advance() {
    TouchState& s = touchState();
    // Finished touches stay readable for the frame in which they ended and go only now. This must
    // precede the loop below, which would turn them back into stationary ones that never leave.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    for (int b = 0; b < 3; ++b) {
        s.down[b] = s.up[b] = false;
    }
    s.frame = std::move(s.queued);
    // A moved-from vector has no specified contents, so it is emptied explicitly.
    s.queued.clear();
    // Skips finished touches, so a finger that goes up and down again within one batch gets a
    // second entry with the same id instead of reviving the first.
    auto find = [&](int id) -> Touch* {
        for (auto& t : s.touches) {
            if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
                return &t;
            }
        }
        return nullptr;
    };
    for (auto& e : s.frame) {
        switch (e.kind) {
        case Event::Kind::Down:
            // A second down for a finger that is already down is ignored.
            if (!find(e.id)) {
                s.touches.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
            }
            break;
        case Event::Kind::Move:
            if (Touch* t = find(e.id)) {
                // Sums the moves of the frame: from (0, 0), moves to (3, 0) and (5, 0) give a
                // delta of (5, 0).
                t->deltaPosition = t->deltaPosition + (e.position - t->position);
                t->position = e.position;
                // A finger that went down in this batch stays Began, so its press is not hidden by
                // a move.
                if (t->phase == TouchPhase::Stationary) {
                    t->phase = TouchPhase::Moved;
                }
            }
            break;
        case Event::Kind::Up:
            if (Touch* t = find(e.id)) {
                t->deltaPosition = t->deltaPosition + (e.position - t->position);
                t->position = e.position;
                // Replaces Began when down and up come in one batch; only frameEvents then still
                // shows the down.
                t->phase = TouchPhase::Ended;
            }
            break;
        case Event::Kind::Cancel:
            if (Touch* t = find(e.id)) {
                t->phase = TouchPhase::Canceled;
            }
            break;
        case Event::Kind::MouseMove:
            s.mouse = e.position;
            break;
        case Event::Kind::MouseDown:
            s.mouse = e.position;
            if (validButton(e.id)) {
                s.buttons[e.id] = true;
                s.down[e.id] = true;
            }
            break;
        case Event::Kind::MouseUp:
            s.mouse = e.position;
            if (validButton(e.id)) {
                // `down` is left alone, so a click within one batch reads as pressed and released
                // but not held.
                s.buttons[e.id] = false;
                s.up[e.id] = true;
            }
            break;
        }
    }
}

void TouchInput::clear() {
    // Also drops events still waiting in the queue.
    touchState() = TouchState{};
}

} // namespace kt::engine::ui
