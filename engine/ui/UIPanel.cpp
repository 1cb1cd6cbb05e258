/*
 * Works out a panel's clip rectangle and answers questions of geometry from it. finalClipRegion is
 * the base: the corners, the visibility test and the constrain offset are all measured from its
 * result, as centre and size in the panel's own space. constrainTargetToBounds chains the steps
 * for scrolling content: it gathers widget bounds, asks for the offset, then moves the target or
 * starts a spring. The setters for depth, alpha and queues tell UISystem about a change only when
 * the stored value really differs, while loading ends with one unconditional notice.
 */
#include "engine/ui/UIPanel.h"

#include "engine/ui/SpringPosition.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
constexpr std::array<std::string_view, 4> CLIPPING_NAMES = {"None", "TextureMask", "SoftClip", "ConstrainButDontClip"};
constexpr std::array<std::string_view, 3> QUEUE_NAMES = {"Automatic", "StartAt", "Explicit"};

// The interface screen in units, as the root above the object sizes it.
Vector2 screenUnits(const GameObject* go) {
    UIRoot* root = UIRoot::findFor(go);
    float h = root ? static_cast<float>(root->activeHeight()) : static_cast<float>(Screen::height());
    // The height is fixed by the root and the width follows the screen's aspect: an active height
    // of 720 on a 1920x1080 screen gives 1280 x 720. Without a root, one unit is one pixel.
    return {h * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()), h};
}
} // namespace

UIPanel::~UIPanel() {
    // A destroyed panel leaves the last pass's list at once, and its widgets forget it.
    auto& l = const_cast<std::vector<UIPanel*>&>(list());
    // The list holds raw pointers, so an entry left behind would dangle. The cast is needed
    // because list() only hands out a const reference.
    std::erase(l, this);
    UISystem::forgetDuringFill(this);
    for (UIWidget* w : m_widgets) {
        UISystem::forgetPanel(w);
    }
}

void UIPanel::setDepth(int d) {
    if (d != m_depth) {
        m_depth = d;
        UISystem::noteOrderChange();
    }
}

void UIPanel::setRenderQueue(RenderQueue q) {
    if (q != m_renderQueue) {
        m_renderQueue = q;
        UISystem::noteOrderChange();
    }
}

void UIPanel::setStartingRenderQueue(int q) {
    if (q != m_startingRenderQueue) {
        m_startingRenderQueue = q;
        UISystem::noteOrderChange();
    }
}

void UIPanel::setAlpha(float a) {
    // NaN must be caught before the comparison below: it would pass through the clamp, and since
    // NaN differs from everything, each call would count as a change.
    const float next = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f;
    if (next != m_alpha) {
        m_alpha = next;
        UISystem::noteOrderChange();
    }
}

float UIPanel::finalAlpha() const {
    // Recurses upwards through the parent rectangles: alpha 0.5 under a parent whose final alpha
    // is 0.5 gives 0.25. Having no parent counts as 1.
    UIRect* up = UIRect::parentRect(gameObject());
    return m_alpha * (up ? up->finalAlpha() : 1.0f);
}

void UIPanel::setBaseClipRegion(Vector4 r) {
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    // The centre may be negative but the size may not, which keeps the left and bottom edges from
    // passing the right and top ones when half the size is added and subtracted.
    m_baseClipRegion = {finite(r.x), finite(r.y), std::max(0.0f, finite(r.z)), std::max(0.0f, finite(r.w))};
}

Vector4 UIPanel::finalClipRegion() const {
    // Tests for None rather than hasClipping(), so a ConstrainButDontClip panel also uses its
    // stored region. A base of (0, 0, 300, 200) with offset (0, -50) gives (0, -50, 300, 200).
    if (m_clipping != Clipping::None) {
        return {m_baseClipRegion.x + m_clipOffset.x, m_baseClipRegion.y + m_clipOffset.y, m_baseClipRegion.z,
                m_baseClipRegion.w};
    }
    // The screen as the interface camera sees it, in this panel's space.
    if (UICamera* cam = UICamera::mainCamera()) {
        Corners wc = cam->worldCorners();
        Transform* t = transform();
        // Two opposite corners are enough: their mean is the centre and their difference the size.
        // The absolute value keeps the size positive when the panel's scale mirrors an axis.
        Vector3 bl = t->InverseTransformPoint(wc[0]);
        Vector3 tr = t->InverseTransformPoint(wc[2]);
        return {(bl.x + tr.x) * 0.5f, (bl.y + tr.y) * 0.5f, std::fabs(tr.x - bl.x), std::fabs(tr.y - bl.y)};
    }
    Vector2 s = screenUnits(gameObject());
    return {0, 0, s.x, s.y};
}

Vector2 UIPanel::viewSize() const {
    if (m_clipping != Clipping::None) {
        return {m_baseClipRegion.z, m_baseClipRegion.w};
    }
    return screenUnits(gameObject());
}

Corners UIPanel::localCorners() const {
    Vector4 r = finalClipRegion();
    // The region stores a centre and a full size, so half goes each way: x = 10 with width 300
    // spans -140 to 160.
    float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
    float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

Corners UIPanel::worldCorners() const {
    Corners c = localCorners();
    for (auto& v : c) {
        v = transform()->TransformPoint(v);
    }
    return c;
}

bool UIPanel::isVisible(Vector3 worldPos) const {
    // ConstrainButDontClip draws everything, so it counts as visible everywhere even though
    // finalClipRegion has a region for it.
    if (!hasClipping()) {
        return true;
    }
    Vector3 l = transform()->InverseTransformPoint(worldPos);
    Vector4 r = finalClipRegion();
    return l.x >= r.x - r.z * 0.5f && l.x <= r.x + r.z * 0.5f && l.y >= r.y - r.w * 0.5f && l.y <= r.y + r.w * 0.5f;
}

Vector3 UIPanel::calculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 r = finalClipRegion();
    // Handles one axis at a time. At most one correction per branch can apply, because the longer
    // of the two spans cannot leave a gap at both ends.
    auto axis = [](float cMin, float cMax, float aMin, float aMax) {
        if (cMax - cMin > aMax - aMin) {
            // Larger content must cover the area.
            if (cMin > aMin) {
                // With an area of -150..150, content at -100..300 gets -50 and lands on -150..250,
                // closing the gap at the low end.
                return aMin - cMin;
            }
            if (cMax < aMax) {
                return aMax - cMax;
            }
            return 0.0f;
        }
        // Smaller content must lie inside it.
        if (cMin < aMin) {
            // With the same area, content at -200..-100 gets +50 and lands on -150..-50. Content
            // of exactly the area's size also comes here and ends up aligned with it.
            return aMin - cMin;
        }
        if (cMax > aMax) {
            return aMax - cMax;
        }
        return 0.0f;
    };
    return {axis(min.x, max.x, r.x - r.z * 0.5f, r.x + r.z * 0.5f),
            axis(min.y, max.y, r.y - r.w * 0.5f, r.y + r.w * 0.5f), 0.0f};
}

bool UIPanel::constrainTargetToBounds(GameObject* target, bool immediate) {
    if (!target) {
        return false;
    }
    Vector2 min, max;
    if (!relativeWidgetBounds(transform(), target, min, max)) {
        return false;
    }
    Vector3 offset = calculateConstrainOffset(min, max);
    // Compares the squared length, so a move shorter than 0.001 units counts as none and rounding
    // noise does not start a spring.
    if (offset.sqrMagnitude() < 1e-6f) {
        return false;
    }
    // The offset is in panel space; move the target by it in its parent's space.
    Transform* t = target->transform();
    // Subtracting the transformed origin removes the panel's translation and leaves the offset as
    // a pure world-space displacement, with rotation and scale applied.
    Vector3 worldDelta = transform()->TransformPoint(offset) - transform()->TransformPoint(Vector3::zero());
    Transform* parent = t->parent();
    // The same idea in reverse: a point displaced from the parent's origin, taken back into the
    // parent's space, is the displacement itself. Without a parent, local and world space
    // coincide.
    Vector3 localDelta =
        parent ? parent->InverseTransformPoint(parent->TransformPoint(Vector3::zero()) + worldDelta) : worldDelta;
    Vector3 goal = t->localPosition() + localDelta;
    if (immediate) {
        t->setLocalPosition(goal);
        // An earlier spring may still be on the target; it is switched off so that its goal does
        // not compete with the position just set.
        if (auto* sp = target->findComponent<SpringPosition>()) {
            sp->setEnabled(false);
        }
    } else {
        SpringPosition::begin(target, goal, 13.0f);
    }
    return true;
}

bool UIPanel::relativeWidgetBounds(Transform* relativeTo, GameObject* content, Vector2& min, Vector2& max) {
    std::vector<UIWidget*> ws;
    content->GetComponentsInChildren(ws);
    bool any = false;
    // Starts inside out, so the first corner replaces both ends.
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    for (UIWidget* w : ws) {
        if (!w->enabled()) {
            continue;
        }
        // All four corners are needed, since a widget rotated against relativeTo can have its
        // extremes at any of them.
        for (auto& v : w->worldCorners()) {
            Vector3 l = relativeTo->InverseTransformPoint(v);
            min = {std::min(min.x, l.x), std::min(min.y, l.y)};
            max = {std::max(max.x, l.x), std::max(max.y, l.y)};
            any = true;
        }
    }
    if (!any) {
        // Keeps the inside-out start values from reaching the caller.
        min = max = {0, 0};
    }
    return any;
}

UIPanel* UIPanel::find(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        if (auto* p = g->findComponent<UIPanel>()) {
            return p;
        }
    }
    return nullptr;
}

void UIPanel::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    // The current value is the fallback throughout, so a key that is missing or malformed leaves
    // its field as it was.
    m_depth = props::getInt(p, "depth", m_depth);
    setAlpha(props::getFloat(p, "alpha", m_alpha));
    m_clipping = props::getEnum(p, "clipping", m_clipping, CLIPPING_NAMES);
    setBaseClipRegion(props::getVec4(p, "baseClipRegion", m_baseClipRegion));
    m_clipOffset = props::getVec2(p, "clipOffset", m_clipOffset);
    m_clipSoftness = props::getVec2(p, "clipSoftness", m_clipSoftness);
    m_renderQueue = props::getEnum(p, "renderQueue", m_renderQueue, QUEUE_NAMES);
    m_startingRenderQueue = props::getInt(p, "startingRenderQueue", m_startingRenderQueue);
    // Depth and both queue fields were written past their setters, so the change has to be
    // reported here.
    UISystem::noteOrderChange();
}

void UIPanel::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("depth", m_depth);
    p.set("alpha", static_cast<double>(m_alpha));
    p.set("clipping", std::string(props::enumName(m_clipping, CLIPPING_NAMES)));
    // These values have no effect on the region without clipping, so they are written only when a
    // clipping mode is set.
    if (m_clipping != Clipping::None) {
        p.set("baseClipRegion", props::vec4(m_baseClipRegion));
        p.set("clipOffset", props::vec2(m_clipOffset));
        p.set("clipSoftness", props::vec2(m_clipSoftness));
    }
    if (m_renderQueue != RenderQueue::Automatic) {
        p.set("renderQueue", std::string(props::enumName(m_renderQueue, QUEUE_NAMES)));
        p.set("startingRenderQueue", m_startingRenderQueue);
    }
}

} // namespace kt::engine::ui
