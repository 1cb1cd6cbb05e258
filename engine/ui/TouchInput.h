#pragma once
// Raw touch and mouse input, scripted headless: tests (and the app's input source) post finger
// and mouse events between frames; the input phase of the next frame applies them, in the order
// they were posted, and the interface camera dispatches them. Within a frame each finger reports
// one phase: began (it went down this frame), ended (it went up this frame), moved, or stationary.
// A finger that ended is gone at the next frame.
#include "engine/Math.h"

#include <vector>

namespace kt::engine::ui {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;      // screen pixels, origin at the bottom left
    Vector2 deltaPosition; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class TouchInput {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel, MouseMove, MouseDown, MouseUp };
        Kind kind;
        int id; // finger id, or mouse button
        Vector2 position;
    };

    // Scripted input, applied at the next frame.
    static void touchDown(int fingerId, Vector2 px);
    static void touchMove(int fingerId, Vector2 px);
    static void touchUp(int fingerId, Vector2 px);
    static void touchUp(int fingerId);
    static void touchCancel(int fingerId);
    static void mouseMove(Vector2 px);
    static void mouseDown(int button, Vector2 px);
    static void mouseUp(int button, Vector2 px);

    // The state of this frame.
    static int touchCount();
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();
    static Vector2 mousePosition();
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // The events applied in this frame's input phase, in order.
    static const std::vector<Event>& frameEvents();

    // Called by the input phase.
    static void advance();
    static void clear();
};

} // namespace kt::engine::ui
