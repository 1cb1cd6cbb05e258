/*
 * Scrolls content by moving this object and shifting the clip offset of the panel beside it the
 * opposite way, so the window stays put while the content slides. Drags, coasting, scroll bars and
 * springs all end in moveRelative, which also brings the bars up to date. press opens and closes a
 * drag, drag adds up the movement, and LateUpdate turns it into a velocity while held and spends
 * it after release. UIDragScrollView passes pointer events on to a view, and SpringPanel eases the
 * object to a target over several frames.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIProps.h"

#include <cmath>

namespace kt::engine::ui {

namespace {
constexpr std::array<std::string_view, 4> MOVEMENT_NAMES = {"Horizontal", "Vertical", "Unrestricted", "Custom"};
constexpr std::array<std::string_view, 3> EFFECT_NAMES = {"None", "Momentum", "MomentumAndSpring"};
constexpr float MIN_SPEED = 1.0f;

float alongSpan(float a, float b, float t) {
    return a + (b - a) * t;
}
} // namespace

UIPanel* UIScrollView::panel() const {
    return gameObject()->findComponent<UIPanel>();
}

bool UIScrollView::canMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0);
}

// Measures the widgets relative to this transform. Callers treat false as having no content:
// nothing scrolls, and the bars stay as they are.
bool UIScrollView::bounds(Vector2& min, Vector2& max) const {
    return UIPanel::relativeWidgetBounds(transform(), gameObject(), min, max);
}

bool UIScrollView::shouldMoveHorizontally() const {
    UIPanel* p = panel();
    Vector2 min, max;
    if (!p || !bounds(min, max)) {
        return false;
    }
    // The clip region holds its centre in x and y and its size in z and w. The small margin keeps
    // rounding from making content that fits exactly count as too large.
    return max.x - min.x > p->finalClipRegion().z + 0.001f;
}

bool UIScrollView::shouldMoveVertically() const {
    UIPanel* p = panel();
    Vector2 min, max;
    if (!p || !bounds(min, max)) {
        return false;
    }
    return max.y - min.y > p->finalClipRegion().w + 0.001f;
}

void UIScrollView::moveRelative(Vector3 relative) {
    Transform* t = transform();
    t->setLocalPosition(t->localPosition() + relative);
    if (UIPanel* p = panel()) {
        Vector2 co = p->clipOffset();
        // Moving the content by +30 lowers the clip offset by 30; without this the window would
        // travel along with the content.
        p->setClipOffset({co.x - relative.x, co.y - relative.y});
    }
    updateScrollbars(false);
}

void UIScrollView::moveAbsolute(Vector3 absolute) {
    Transform* t = transform();
    moveRelative(t->InverseTransformPoint(absolute) - t->InverseTransformPoint(Vector3::zero()));
}

Vector3 UIScrollView::constrainOffset() const {
    UIPanel* p = panel();
    Vector2 min, max;
    if (!p || !bounds(min, max)) {
        return {};
    }
    Vector3 off = p->calculateConstrainOffset(min, max);
    // The panel's correction knows nothing of the movement mode, so axes that may not scroll are
    // dropped here.
    if (!canMoveHorizontally()) {
        off.x = 0;
    }
    if (!canMoveVertically()) {
        off.y = 0;
    }
    return off;
}

// Pulls the content back inside the window, at once or through a SpringPanel, and returns whether
// a correction was needed. A correction also ends the current velocity, which would otherwise push
// the content out again.
bool UIScrollView::restrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    Vector3 off = constrainOffset();
    if (!horizontal) {
        off.x = 0;
    }
    if (!vertical) {
        off.y = 0;
    }
    // A squared length, so corrections shorter than 0.001 units are ignored.
    if (off.sqrMagnitude() < 1e-6f) {
        return false;
    }
    if (instant) {
        disableSpring();
        moveRelative(off);
    } else {
        SpringPanel::begin(gameObject(), transform()->localPosition() + off, 13.0f);
    }
    m_velocity = {};
    return true;
}

void UIScrollView::disableSpring() {
    if (auto* sp = gameObject()->findComponent<SpringPanel>()) {
        sp->setEnabled(false);
    }
}

// Places the window by fractions: x runs from left (0) to right (1), y from top (0) to bottom (1).
// An axis that may not move keeps its current centre.
void UIScrollView::setDragAmount(float x, float y, bool bars) {
    UIPanel* p = panel();
    Vector2 min, max;
    if (!p || !bounds(min, max)) {
        return;
    }
    disableSpring();
    Vector4 r = p->finalClipRegion();
    float hx = r.z * 0.5f, hy = r.w * 0.5f;
    // The window's centre can travel from half a view inside one edge to half a view inside the
    // other. For content from 0 to 1000 and a view 400 wide that is 200 to 800, so x = 0.25 puts
    // the centre at 350.
    float ox = alongSpan(min.x + hx, max.x - hx, x);
    float oy = alongSpan(max.y - hy, min.y + hy, y);
    if (!canMoveHorizontally()) {
        ox = r.x;
    }
    if (!canMoveVertically()) {
        oy = r.y;
    }
    // moveRelative writes to the bars; while this is set, their change handlers return early
    // instead of starting another move.
    m_ignoreBars = true;
    moveRelative({r.x - ox, r.y - oy, 0});
    m_ignoreBars = false;
    if (bars) {
        updateScrollbars(false);
    }
}

void UIScrollView::resetPosition() {
    setDragAmount(0, 0, true);
}

void UIScrollView::updateScrollbars(bool) {
    UIPanel* p = panel();
    if (!p || (!m_hBar && !m_vBar)) {
        return;
    }
    Vector2 min, max;
    if (!bounds(min, max)) {
        return;
    }
    Vector4 r = p->finalClipRegion();
    // The inverse of setDragAmount. With content 1000 wide, a view of 400 and the window's left
    // edge 150 past the content's, the value is 150 / (1000 - 400) = 0.25 and the bar size 400 /
    // 1000 = 0.4. Content that fits gives value 0 and size 1, which also avoids dividing by zero.
    auto apply = [this](UIProgressBar* bar, float contentSize, float viewSize, float beyond) {
        if (!bar) {
            return;
        }
        float value = 0, size = 1;
        if (contentSize > viewSize + 0.001f) {
            value = beyond / (contentSize - viewSize);
            size = viewSize / contentSize;
        }
        if (auto* sb = dynamic_cast<UIScrollBar*>(bar)) {
            sb->setBarSize(size);
        }
        // Restored rather than cleared, because this can run inside setDragAmount, which needs the
        // flag to stay set until its move is over.
        bool before = m_ignoreBars;
        m_ignoreBars = true;
        bar->set(value, true);
        m_ignoreBars = before;
    };
    apply(m_hBar.get(), max.x - min.x, r.z, (r.x - r.z * 0.5f) - min.x);
    // Vertical distance is measured down from the top edge, so 0 is the top, as in setDragAmount.
    apply(m_vBar.get(), max.y - min.y, r.w, max.y - (r.y + r.w * 0.5f));
}

void UIScrollView::onBarChanged() {
    if (m_ignoreBars) {
        return;
    }
    // A bar that is not set counts as 0, the start of its axis.
    setDragAmount(m_hBar ? m_hBar->value() : 0.0f, m_vBar ? m_vBar->value() : 0.0f, false);
}

void UIScrollView::setHorizontalScrollBar(UIProgressBar* bar) {
    watchBar(m_hBar, m_hBarWatch, bar);
}

void UIScrollView::setVerticalScrollBar(UIProgressBar* bar) {
    watchBar(m_vBar, m_vBarWatch, bar);
}

void UIScrollView::watchBar(Ref<UIProgressBar>& slot, Connection& watch, UIProgressBar* bar) {
    slot = Ref<UIProgressBar>(bar);
    // Cuts the handler on the previous bar; the new one runs only while this view lives.
    watch = bar ? bar->onChange.connect(*this, [this] { onBarChanged(); }) : Connection();
}

void UIScrollView::Start() {
    updateScrollbars(true);
}

void UIScrollView::OnDestroy() {
    setHorizontalScrollBar(nullptr);
    setVerticalScrollBar(nullptr);
}

void UIScrollView::press(bool pressed) {
    // Touching the view stops whatever moves it: coasting, leftover velocity and a running spring.
    if (pressed) {
        m_pressed = true;
        m_dragStarted = false;
        m_coasting = false;
        m_velocity = {};
        m_frameMove = {};
        disableSpring();
        return;
    }
    if (!m_pressed) {
        return;
    }
    m_pressed = false;
    // The divisor makes a momentumAmount of 35 keep the full drag velocity; 17.5 would keep half.
    m_velocity = dragEffect == DragEffect::None ? Vector3{} : m_velocity * (momentumAmount / 35.0f);
    m_coasting = m_velocity.magnitude() >= MIN_SPEED;
    UIPanel* p = panel();
    if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None) {
        // If the content was let go out of bounds, the correction replaces coasting. It springs
        // back only with MomentumAndSpring and jumps back otherwise.
        if (restrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring)) {
            m_coasting = false;
        }
    }
    if (!m_coasting) {
        m_velocity = {};
    }
    // A press that never moved the content reports no finished drag. The flag is cleared first, so
    // handlers see the drag as over.
    if (m_dragStarted) {
        m_dragStarted = false;
        onDragFinished.emitAs("scroll view drag finished");
    }
}

void UIScrollView::drag(Vector2 deltaPixels) {
    if (!m_pressed) {
        return;
    }
    UICamera* cam = UICamera::mainCamera();
    if (!cam) {
        return;
    }
    // Converting two screen points and subtracting them drops the camera's position and leaves the
    // pure movement. It is then taken into the parent's space, the one localPosition is expressed
    // in.
    Vector3 w0 = cam->screenToWorldPoint({0, 0});
    Vector3 w1 = cam->screenToWorldPoint(deltaPixels);
    Transform* parent = transform()->parent();
    Vector3 d = parent ? parent->InverseTransformPoint(w1) - parent->InverseTransformPoint(w0) : w1 - w0;
    switch (movement) {
    case Movement::Horizontal:
        d = {d.x, 0, 0};
        break;
    case Movement::Vertical:
        d = {0, d.y, 0};
        break;
    case Movement::Unrestricted:
        d = {d.x, d.y, 0};
        break;
    case Movement::Custom:
        d = {d.x * customMovement.x, d.y * customMovement.y, 0};
        break;
    }
    if (disableDragIfFits) {
        if (!shouldMoveHorizontally()) {
            d.x = 0;
        }
        if (!shouldMoveVertically()) {
            d.y = 0;
        }
    }
    // Movement that the mode or the fit check removed does not count as the start of a drag.
    if (d.x == 0 && d.y == 0) {
        return;
    }
    if (!m_dragStarted) {
        m_dragStarted = true;
        onDragStarted.emitAs("scroll view drag started");
    }
    moveRelative(d);
    // Several drag events can arrive in one frame, so they are summed until LateUpdate reads them.
    m_frameMove = m_frameMove + d;
    UIPanel* p = panel();
    // Without the spring effect the edge is hard even during the drag; with it, the content may be
    // pulled past the edge until release.
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring && p &&
        p->clipping() != UIPanel::Clipping::None) {
        restrictWithinBounds(true);
    }
}

void UIScrollView::LateUpdate() {
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    if (m_pressed) {
        if (dt > 0) {
            // Averages the old velocity with this frame's. From rest, 10 units in 0.02 s is 500
            // units per second and gives 250, then 375 after a second such frame. Frames without
            // movement halve it, so holding still before letting go removes the momentum.
            m_velocity = m_velocity * 0.5f + (m_frameMove / dt) * 0.5f;
        }
        m_frameMove = {};
        return;
    }
    if (!m_coasting || dt <= 0) {
        return;
    }
    moveRelative(m_velocity * dt);
    // Exponential decay makes the slowdown over a given time the same at any frame rate.
    m_velocity = m_velocity * std::exp(-dampenStrength * dt);
    UIPanel* p = panel();
    if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None) {
        // Reaching the edge zeroes the velocity, so the check below ends the coasting and emits
        // onStoppedMoving in this same frame, even when a spring has just taken over.
        if (restrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring)) {
            m_velocity = {};
        }
    }
    if (m_velocity.magnitude() < MIN_SPEED) {
        m_velocity = {};
        m_coasting = false;
        onStoppedMoving.emitAs("scroll view stopped");
    }
}

void UIScrollView::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    movement = props::getEnum(p, "movement", movement, MOVEMENT_NAMES);
    dragEffect = props::getEnum(p, "dragEffect", dragEffect, EFFECT_NAMES);
    restrictWithinPanel = props::getBool(p, "restrictWithinPanel", restrictWithinPanel);
    disableDragIfFits = props::getBool(p, "disableDragIfFits", disableDragIfFits);
    momentumAmount = props::getFloat(p, "momentumAmount", momentumAmount);
    dampenStrength = props::getFloat(p, "dampenStrength", dampenStrength);
    customMovement = props::getVec2(p, "customMovement", customMovement);
    // Links go through the setters, so that the change handler is connected together with the
    // reference.
    props::loadLink(p, "horizontalScrollBar", [this](GameObject* go) {
        setHorizontalScrollBar(go ? go->findComponent<UIProgressBar>() : nullptr);
    });
    props::loadLink(p, "verticalScrollBar", [this](GameObject* go) {
        setVerticalScrollBar(go ? go->findComponent<UIProgressBar>() : nullptr);
    });
}

void UIScrollView::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("movement", std::string(props::enumName(movement, MOVEMENT_NAMES)));
    p.set("dragEffect", std::string(props::enumName(dragEffect, EFFECT_NAMES)));
    p.set("restrictWithinPanel", restrictWithinPanel);
    if (disableDragIfFits) {
        p.set("disableDragIfFits", true);
    }
    p.set("momentumAmount", static_cast<double>(momentumAmount));
    p.set("dampenStrength", static_cast<double>(dampenStrength));
    p.set("customMovement", props::vec2(customMovement));
    if (UIProgressBar* b = m_hBar.get()) {
        props::saveLink(p, "horizontalScrollBar", b->gameObject());
    }
    if (UIProgressBar* b = m_vBar.get()) {
        props::saveLink(p, "verticalScrollBar", b->gameObject());
    }
}

// Drag scroll view

UIScrollView* UIDragScrollView::findScrollView() {
    // A view that was linked or found earlier is reused; otherwise the nearest one on this object
    // or above it is taken and remembered.
    if (!m_scrollView) {
        for (GameObject* g = gameObject(); g; g = g->parent()) {
            if (auto* sv = g->findComponent<UIScrollView>()) {
                m_scrollView = Ref<UIScrollView>(sv);
                break;
            }
        }
    }
    return m_scrollView.get();
}

void UIDragScrollView::OnPress(bool pressed) {
    UIScrollView* sv = findScrollView();
    if (sv && enabled() && gameObject()->activeInHierarchy()) {
        sv->press(pressed);
    }
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    UIScrollView* sv = findScrollView();
    if (sv && enabled() && gameObject()->activeInHierarchy()) {
        sv->drag(delta);
    }
}

void UIDragScrollView::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    props::loadLink(p, "scrollView", [this](GameObject* go) {
        m_scrollView = Ref<UIScrollView>(go ? go->findComponent<UIScrollView>() : nullptr);
    });
}

void UIDragScrollView::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    // A view found by the search is saved as a link too, just like one set by the prefab.
    if (UIScrollView* sv = m_scrollView.get()) {
        props::saveLink(p, "scrollView", sv->gameObject());
    }
}

// Spring panel

SpringPanel* SpringPanel::begin(GameObject* go, Vector3 pos, float strength) {
    if (!go) {
        return nullptr;
    }
    // An existing spring is retargeted, so repeated calls do not pile up springs that pull against
    // each other.
    auto* sp = go->findComponent<SpringPanel>();
    if (!sp) {
        sp = go->AddComponent<SpringPanel>();
    }
    sp->target = pos;
    sp->strength = strength;
    // Handlers for the previous target must not fire for this one, so callers connect theirs after
    // begin returns.
    sp->onFinished.clear();
    sp->setEnabled(true);
    return sp;
}

void SpringPanel::Update() {
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vector3 cur = transform()->localPosition();
    // The share of the remaining distance covered this frame: strength 13 at 0.016 s gives 1 -
    // exp(-0.208), about 0.19. A strength of 0 or less jumps straight to the target, and a frame
    // of zero length moves nothing.
    float k = strength > 0 && dt > 0 ? 1.0f - std::exp(-strength * dt) : (strength <= 0 ? 1.0f : 0.0f);
    Vector3 next = cur + (target - cur) * k;
    bool done = (target - next).magnitude() < 0.01f;
    if (done) {
        // Easing alone only ever approaches the target, so the last 0.01 units are closed in one
        // step.
        next = target;
    }
    Vector3 rel = next - cur;
    // Going through the view keeps its scroll bars in step; without one, the panel's clip offset
    // is shifted here in the same way.
    if (auto* sv = gameObject()->findComponent<UIScrollView>()) {
        sv->moveRelative(rel);
    } else {
        transform()->setLocalPosition(next);
        if (auto* p = gameObject()->findComponent<UIPanel>()) {
            Vector2 co = p->clipOffset();
            p->setClipOffset({co.x - rel.x, co.y - rel.y});
        }
    }
    if (done) {
        // Disabled before the event, so that a handler which calls begin again leaves the spring
        // running.
        setEnabled(false);
        onFinished.emitAs("spring panel finished");
    }
}

} // namespace kt::engine::ui
