/*
 * Turns a value in 0..1 into the visible part of a foreground widget, and a finger position back
 * into a value. Changes go through set(), which clamps and snaps, stores, redraws by the virtual
 * forceUpdate and only then runs onChange. Sliders and scroll bars feed it from presses and drags
 * by way of valueAt. A scroll bar overrides forceUpdate to show a window of fixed size moving
 * along the track instead of a growing fill.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/ui/UIProps.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
// The bar whose onChange is running, or null outside such a call.
UIProgressBar* g_currentBar = nullptr;
constexpr std::array<std::string_view, 4> FILL_NAMES = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
} // namespace

UIProgressBar* UIProgressBar::current() {
    return g_currentBar;
}

void UIProgressBar::setForegroundWidget(UIWidget* w) {
    m_foreground = Ref<UIWidget>(w);
    forceUpdate();
}

void UIProgressBar::setBackgroundWidget(UIWidget* w) {
    m_background = Ref<UIWidget>(w);
}

void UIProgressBar::setThumb(GameObject* t) {
    m_thumb = Ref<GameObject>(t);
    forceUpdate();
}

void UIProgressBar::setNumberOfSteps(int n) {
    // 0 and 1 both mean a continuous bar, as clampValue snaps only from two steps up. The present
    // value is then set again so that it moves onto the new steps.
    m_steps = std::max(0, n);
    set(m_value, true);
}

float UIProgressBar::clampValue(float v) const {
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    if (m_steps > 1) {
        // Steps include both ends, so five steps leave four intervals: 0.6 * 4 = 2.4 rounds to 2,
        // giving 0.5.
        float n = static_cast<float>(m_steps - 1);
        v = std::round(v * n) / n;
    }
    return v;
}

void UIProgressBar::set(float v, bool notify) {
    v = clampValue(v);
    // Compared after snapping, so a drag within one step stays silent, and a listener that sets
    // the same value again does not recurse.
    if (v == m_value) {
        return;
    }
    m_value = v;
    forceUpdate();
    if (notify) {
        // Saved and restored because a listener may set another bar; once that nested change is
        // done, current() names this bar again.
        UIProgressBar* before = g_currentBar;
        g_currentBar = this;
        onChange.emitAs("progress change");
        g_currentBar = before;
    }
}

void UIProgressBar::placeThumb(float at) {
    GameObject* th = m_thumb.get();
    UIWidget* along = m_foreground ? m_foreground.get() : m_background.get();
    if (!th || !along) {
        return;
    }
    // Along the middle line of the full rectangle (the foreground's undrawn part included).
    Corners c = along->worldCorners();
    Vector3 start, end;
    if (isHorizontal()) {
        // By the corner order, these are the middles of the left and right edges; the other branch
        // takes the middles of the bottom and top edges.
        start = (c[0] + c[1]) * 0.5f;
        end = (c[2] + c[3]) * 0.5f;
    } else {
        start = (c[0] + c[3]) * 0.5f;
        end = (c[1] + c[2]) * 0.5f;
    }
    if (isInverted()) {
        // Puts fraction 0 at the end where the fill begins.
        std::swap(start, end);
    }
    th->transform()->setPosition(start + (end - start) * at);
}

void UIProgressBar::forceUpdate() {
    if (UIWidget* fg = m_foreground.get()) {
        auto* sprite = dynamic_cast<UISprite*>(fg);
        if (sprite && sprite->type() == UISprite::Type::Filled) {
            sprite->setFillAmount(m_value);
        } else {
            switch (fillDirection) {
            case FillDirection::LeftToRight:
                fg->setDrawRegion({0, 0, m_value, 1});
                break;
            case FillDirection::RightToLeft:
                // The region holds left, bottom, right and top as fractions. At 0.3 this draws 0.7
                // to 1, so the fill grows from the right edge.
                fg->setDrawRegion({1 - m_value, 0, 1, 1});
                break;
            case FillDirection::BottomToTop:
                fg->setDrawRegion({0, 0, 1, m_value});
                break;
            case FillDirection::TopToBottom:
                fg->setDrawRegion({0, 1 - m_value, 1, 1});
                break;
            }
        }
    }
    placeThumb(m_value);
}

float UIProgressBar::valueAt(Vector2 px) const {
    // Prefers the background, the reverse of placeThumb, and falls back to the foreground.
    UIWidget* along = m_background ? m_background.get() : m_foreground.get();
    UICamera* cam = UICamera::mainCamera();
    if (!along || !cam) {
        return m_value;
    }
    Vector3 local = along->transform()->InverseTransformPoint(cam->screenToWorldPoint(px));
    Corners c = along->localCorners();
    float lo = isHorizontal() ? c[0].x : c[0].y;
    float hi = isHorizontal() ? c[2].x : c[2].y;
    float at = isHorizontal() ? local.x : local.y;
    // A widget without extent would cause a division by zero, so the value stays as it is.
    if (hi - lo <= 0) {
        return m_value;
    }
    // On a widget spanning -100..100, a finger at 50 gives 0.75, or 0.25 when inverted. A finger
    // beyond the ends gives a result outside 0..1, which set() clamps.
    float f = (at - lo) / (hi - lo);
    return isInverted() ? 1.0f - f : f;
}

void UIProgressBar::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    fillDirection = props::getEnum(p, "fillDirection", fillDirection, FILL_NAMES);
    // Must be read before the value, since clampValue snaps to these steps. The value is stored
    // directly, so loading does not run onChange.
    m_steps = std::max(0, props::getInt(p, "numberOfSteps", m_steps));
    m_value = clampValue(props::getFloat(p, "value", m_value));
    // The callback captures this bar, which must still exist when it runs. The value is already
    // loaded by then, so the redraw shows it.
    props::loadLink(p, "foreground", [this](GameObject* go) {
        m_foreground = Ref<UIWidget>(go ? go->findComponent<UIWidget>() : nullptr);
        forceUpdate();
    });
    props::loadLink(p, "background", [this](GameObject* go) {
        m_background = Ref<UIWidget>(go ? go->findComponent<UIWidget>() : nullptr);
    });
    props::loadLink(p, "thumb", [this](GameObject* go) { m_thumb = Ref<GameObject>(go); });
}

void UIProgressBar::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("fillDirection", std::string(props::enumName(fillDirection, FILL_NAMES)));
    if (m_steps > 0) {
        p.set("numberOfSteps", m_steps);
    }
    p.set("value", static_cast<double>(m_value));
    if (UIWidget* w = m_foreground.get()) {
        props::saveLink(p, "foreground", w->gameObject());
    }
    if (UIWidget* w = m_background.get()) {
        props::saveLink(p, "background", w->gameObject());
    }
    if (m_thumb) {
        props::saveLink(p, "thumb", m_thumb.get());
    }
}

// Slider

void UISlider::OnPress(bool pressed) {
    const UICamera::MouseOrTouch* t = UICamera::currentTouch();
    if (pressed && t && enabled()) {
        set(valueAt(t->pos), true);
    }
}

void UISlider::OnDrag(Vector2) {
    // Uses the finger's absolute position and ignores the delta, so no error builds up over a long
    // drag.
    const UICamera::MouseOrTouch* t = UICamera::currentTouch();
    if (t && enabled()) {
        set(valueAt(t->pos), true);
    }
}

// Scroll bar

void UIScrollBar::setBarSize(float s) {
    // A size that is not finite gives a bar filling the whole track.
    s = std::isfinite(s) ? std::clamp(s, 0.0f, 1.0f) : 1.0f;
    if (s != m_barSize) {
        m_barSize = s;
        forceUpdate();
    }
}

void UIScrollBar::forceUpdate() {
    UIWidget* fg = m_foreground.get();
    if (!fg) {
        return;
    }
    // The value is a position within the free travel, not the track: value 0.5 with size 0.2 draws
    // 0.4 to 0.6, and value 1 ends exactly at 1.
    float start = m_value * (1.0f - m_barSize);
    float end = start + m_barSize;
    if (isInverted()) {
        // Mirrors the window and swaps its ends, so that 0.2..0.4 becomes 0.6..0.8.
        float s = 1.0f - end;
        end = 1.0f - start;
        start = s;
    }
    fg->setDrawRegion(isHorizontal() ? Vector4{start, 0, end, 1} : Vector4{0, start, 1, end});
}

void UIScrollBar::OnPress(bool pressed) {
    const UICamera::MouseOrTouch* t = UICamera::currentTouch();
    // A full-size bar has no travel, and the division below would be by zero. Otherwise this
    // inverts forceUpdate: a finger at 0.6 with size 0.2 gives (0.6 - 0.1) / 0.8 = 0.625, which
    // draws 0.5 to 0.7. Near the ends, set() clamps the result.
    if (pressed && t && enabled() && m_barSize < 1.0f) {
        // The bar's centre goes to the finger.
        float at = valueAt(t->pos);
        set((at - m_barSize * 0.5f) / (1.0f - m_barSize), true);
    }
}

void UIScrollBar::OnDrag(Vector2) {
    OnPress(true);
}

void UIScrollBar::loadProperties(const JsonValue& p) {
    UIProgressBar::loadProperties(p);
    m_barSize = std::clamp(props::getFloat(p, "barSize", m_barSize), 0.0f, 1.0f);
}

void UIScrollBar::saveProperties(JsonValue& p) const {
    UIProgressBar::saveProperties(p);
    p.set("barSize", static_cast<double>(m_barSize));
}

} // namespace kt::engine::ui
