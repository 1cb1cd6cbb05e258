#pragma once
// The interface camera: it turns scripted touches and mouse input into notifications on the
// objects under them, and converts between screen pixels and world points (orthographic, its
// half-height `orthographicSize` world units, optionally mirrored left to right).
//
// Hit test: among the enabled box colliders on active objects of the camera's layers, those that
// contain the point and lie inside every clipping panel above them; the topmost wins: the
// highest panel depth of its widget (its own, else the nearest above it), then the highest
// widget depth, then the later in the hierarchy.
//
// Notifications go to every component of the object that is a UIEventReceiver:
//   press(true) when a finger or the left mouse button goes down on it (it becomes selected);
//   drag start, then drag(delta in pixels) for each move, once the finger travelled more than
//   the drag threshold (10 pixels for touches, 4 for the mouse; the first delta is the whole
//   travel); press(false) at release, to the pressed object wherever the release is (after a
//   drag too: `currentTouchDragged` tells the two apart);
//   click when released over the pressed object without having dragged;
//   drag end to the pressed object and drop(dragged) to the object under the finger after a drag;
//   hover(true/false) as the mouse enters and leaves objects;
//   select(true/false) as the selection moves (a press selects; a press on nothing clears it).
// Objects no longer active get no notification.
#include "engine/Behaviour.h"
#include "engine/ui/UIMath.h"

#include <vector>

namespace kt::engine::ui {

class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragStart() {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(GameObject* /*dragged*/) {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
};

class UICamera : public Behaviour {
public:
    enum class ControlScheme { Mouse, Touch, Controller };

    // One finger (or the mouse, id -1) while it is down.
    struct MouseOrTouch {
        int id = 0;
        Vector2 pos;
        Vector2 lastPos;
        Vector2 delta;
        Vector2 totalDelta;
        Ref<GameObject> pressed;
        Ref<GameObject> current;
        bool dragStarted = false;
        double pressTime = 0;
    };

    float orthographicSize() const { return m_orthoSize; }
    void setOrthographicSize(float s);
    bool mirrored() const { return m_mirrored; }
    // Mirrors the picture left to right: a touch at x hits what the unmirrored view has at width - x.
    void setMirrored(bool m) { m_mirrored = m; }
    // Layers whose colliders this camera hits (bit per layer; all by default).
    uint32_t eventReceiverMask() const { return m_mask; }
    void setEventReceiverMask(uint32_t m) { m_mask = m; }
    // Cameras with a higher depth are asked first.
    float depth() const { return m_depth; }
    void setDepth(float d) { m_depth = d; }

    Vector3 screenToWorldPoint(Vector2 px) const;
    Vector2 worldToScreenPoint(Vector3 world) const;
    // Viewport points run from (0, 0) at the bottom left of the screen to (1, 1) at the top right.
    Vector3 viewportToWorldPoint(Vector2 vp) const;
    Vector2 worldToViewportPoint(Vector3 world) const;
    // The screen's corners in world space: bottom-left, top-left, top-right, bottom-right.
    Corners worldCorners() const;
    // The topmost object this camera hits at a pixel.
    GameObject* hitTest(Vector2 px) const;

    static float touchDragThreshold;
    static float mouseDragThreshold;

    // The first enabled camera (highest depth).
    static UICamera* mainCamera();
    static const std::vector<UICamera*>& list();
    // The topmost object under a pixel over every camera; none when nothing is hit.
    static GameObject* raycast(Vector2 px);
    // The pixel at the centre of an object's collider (or widget) as the main camera shows it.
    static Vector2 screenPointOf(const GameObject* go);

    static GameObject* hoveredObject();
    static GameObject* selectedObject();
    static void setSelectedObject(GameObject* go);
    // The finger being dispatched, during a notification; none otherwise.
    static const MouseOrTouch* currentTouch();
    static int currentTouchID();
    // Whether the finger being dispatched has travelled past the drag threshold: its release then
    // ends the drag and is no tap, so a control the drag began on does not act on it. False
    // outside a notification.
    static bool currentTouchDragged();
    static ControlScheme currentScheme();
    static void setCurrentScheme(ControlScheme s);
    static bool isDragging();
    // Hovered by the mouse, or pressed by a finger that is still over it.
    static bool isHighlighted(const GameObject* go);

    // Sends a notification to every receiver on the object (none when it is inactive).
    template <class F> static void notify(GameObject* go, const char* what, F&& f);

    // The input phase: applies this frame's scripted input and dispatches it.
    static void processInput();
    static void resetState();

    std::string_view typeName() const override { return "UICamera"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

    ~UICamera() override;

protected:
    void onAttached() override;

private:
    static void notifyImpl(GameObject* go, const char* what, const std::function<void(UIEventReceiver*)>& f);
    float m_orthoSize = 1.0f;
    bool m_mirrored = false;
    uint32_t m_mask = 0xFFFFFFFFu;
    float m_depth = 0;
};

template <class F> void UICamera::notify(GameObject* go, const char* what, F&& f) {
    notifyImpl(go, what, std::function<void(UIEventReceiver*)>(std::forward<F>(f)));
}

} // namespace kt::engine::ui
