#pragma once
// A scroll view: a panel whose content moves under its clip region. Moving the view moves the
// panel's object and shifts its clip offset back by the same amount, so the region stays in
// place while the content slides. The content's bounds are the widgets below the view, in the
// panel's space.
//
// Dragging (press, drag and release come from UIDragScrollView or from a subclass): the finger's
// movement in pixels becomes interface units through the camera, keeps only the allowed axes and
// moves the view. Momentum: while the finger is down the view keeps an estimate of its speed
// (units per second, half from the newest frame's movement, half from the estimate before); on
// release it coasts at that speed times momentumAmount / 35, slowing by e^(-dampenStrength x
// real frame time) each frame, and stops below 1 unit per second. With restriction on, content
// pulled past its bounds springs back when released (MomentumAndSpring) or is held inside while
// dragging (the other effects).
#include "engine/Behaviour.h"
#include "engine/Signal.h"
#include "engine/ui/UICamera.h"

namespace kt::engine::ui {

class UIPanel;
class UIProgressBar;

class UIScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35.0f;
    float dampenStrength = 9.0f;
    // The allowed movement per axis with Movement::Custom (0 blocks an axis).
    Vector2 customMovement{1, 0};

    Signal<> onDragStarted;
    Signal<> onDragFinished;
    Signal<> onStoppedMoving;

    UIPanel* panel() const;
    UIProgressBar* horizontalScrollBar() const { return m_hBar.get(); }
    UIProgressBar* verticalScrollBar() const { return m_vBar.get(); }
    // Bars show the view's position and move it when they change.
    void setHorizontalScrollBar(UIProgressBar* bar);
    void setVerticalScrollBar(UIProgressBar* bar);

    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // The content is larger than the view along the axis.
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    bool isDragging() const { return m_pressed && m_dragStarted; }
    bool isPressed() const { return m_pressed; }
    Vector3 currentMomentum() const { return m_velocity; }

    // The content rectangle in the panel's space; false when there are no widgets.
    bool bounds(Vector2& min, Vector2& max) const;
    // Brings the content inside the clip region (at once, or by a spring); false when it was inside.
    bool restrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    void disableSpring();
    void updateScrollbars(bool recalculateBounds = true);
    // Places the view at fractions of its range: 0 shows the left/top of the content, 1 the right/bottom.
    void setDragAmount(float x, float y, bool updateScrollbars);
    // Back to the top left of the content.
    void resetPosition();
    // Moves the content by a vector in the panel's space (the clip region stays).
    void moveRelative(Vector3 relative);
    void moveAbsolute(Vector3 absolute);

    // Touch entry points.
    virtual void press(bool pressed);
    virtual void drag(Vector2 deltaPixels);

    void LateUpdate() override;

    std::string_view typeName() const override { return "UIScrollView"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onBarChanged();
    void watchBar(Ref<UIProgressBar>& slot, Connection& watch, UIProgressBar* bar);
    Vector3 constrainOffset() const;

    Ref<UIProgressBar> m_hBar;
    Ref<UIProgressBar> m_vBar;
    Connection m_hBarWatch;
    Connection m_vBarWatch;
    bool m_pressed = false;
    bool m_dragStarted = false;
    bool m_coasting = false;
    bool m_ignoreBars = false;
    Vector3 m_velocity;
    Vector3 m_frameMove;
};

// Forwards presses and drags on its object to a scroll view (the nearest one above it unless set).
class UIDragScrollView : public Behaviour, public UIEventReceiver {
public:
    UIScrollView* scrollView() const { return m_scrollView.get(); }
    void setScrollView(UIScrollView* sv) { m_scrollView = Ref<UIScrollView>(sv); }

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

    std::string_view typeName() const override { return "UIDragScrollView"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    UIScrollView* findScrollView();

private:
    Ref<UIScrollView> m_scrollView;
};

// Moves a scroll view's panel to a target position as a spring (see SpringPosition), keeping the
// clip region in place.
class SpringPanel : public Behaviour {
public:
    Vector3 target;
    float strength = 10.0f;
    Signal<> onFinished;

    static SpringPanel* begin(GameObject* go, Vector3 pos, float strength);
    void Update() override;
    std::string_view typeName() const override { return "SpringPanel"; }
};

} // namespace kt::engine::ui
