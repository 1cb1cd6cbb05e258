/*
 * Holds a widget's rectangle, colour, depth and anchors, and tells UISystem when drawn geometry or
 * draw order has to be worked out again. Setters that affect drawing compare first, so an equal
 * value costs no rebuild. Anchored widgets sit in one shared list, and a walk over it carries a
 * round number, so that a parent is placed before its child and once per walk. An anchored
 * rectangle is found in the parent's space, one axis at a time, and its size is written before its
 * position, which depends on it.
 */
#include "engine/ui/UIWidget.h"

#include "engine/Console.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
// The names follow the order of the enumerators and serve both loading and saving, so a moved or
// renamed entry changes what stored layouts mean.
constexpr std::array<std::string_view, 3> ASPECT_NAMES = {"Free", "BasedOnWidth", "BasedOnHeight"};
// Far beyond any layout or list content (a list of 100,000 lines of 100 is 10 million units).
constexpr int MAX_SIDE = 1 << 30;
constexpr std::array<std::string_view, 3> ANCHOR_TARGET_NAMES = {"None", "Parent", "Screen"};
constexpr std::array<std::string_view, 5> ANCHOR_SIDE_NAMES = {"None", "Min", "Center", "Max", "Stretch"};

// The pointers are not owned: setAnchors adds and removes them, and the destructor takes a dying
// widget out. A static inside the function exists from its first use, whatever order other statics
// are built in.
std::vector<UIWidget*>& anchoredWidgets() {
    static std::vector<UIWidget*> l;
    return l;
}
// Raised before each use, so the first round is 1 and a new widget, whose own round is 0, never
// looks already placed.
uint64_t g_anchorRound = 0;

// The screen as the interface shows it, in world space: what the interface camera sees, else the
// interface root's screen, else the screen in pixels around the origin.
Corners screenWorldCorners(const GameObject* go) {
    if (UICamera* cam = UICamera::mainCamera()) {
        return cam->worldCorners();
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    float halfH = h * 0.5f;
    float halfW = w * 0.5f;
    Transform* space = nullptr;
    if (UIRoot* root = UIRoot::findFor(go)) {
        halfH = static_cast<float>(root->activeHeight()) * 0.5f;
        // The width comes from the screen's shape: an active height of 360 on a 1280 x 720 screen
        // gives halves of 180 and 320 units.
        halfW = halfH * w / h;
        space = root->transform();
    }
    Corners c{Vector3{-halfW, -halfH, 0}, Vector3{-halfW, halfH, 0}, Vector3{halfW, halfH, 0},
              Vector3{halfW, -halfH, 0}};
    if (space) {
        for (auto& v : c) {
            v = space->TransformPoint(v);
        }
    }
    return c;
}

// One axis: the widget's new lowest edge and size along it (in the parent's units and the
// widget's units), or none when the axis is not anchored.
struct AxisPlace {
    bool set = false;
    float low = 0;
    int size = 0;
};

// Works out the low edge from the side that is pinned. With a target from -200 to 200, Max, an
// offset of -10, size 100 and scale 0.5, the extent is 50 and the low edge 200 - 10 - 50 = 140, so
// the right edge ends at 190.
AxisPlace placeAxis(const UIWidget::AxisAnchor& a, float tmin, float tmax, int size, float scale) {
    using Side = UIWidget::AnchorSide;
    AxisPlace out;
    // Written as a negated comparison so that a NaN scale is turned away together with zero; the
    // Stretch case divides by the scale.
    if (a.side == Side::None || !(std::fabs(scale) > 0.0f)) {
        return out;
    }
    const float s = std::fabs(scale);
    const float extent = static_cast<float>(size) * s;
    out.set = true;
    out.size = size;
    switch (a.side) {
    case Side::Min:
        out.low = tmin + a.offset;
        break;
    case Side::Max:
        out.low = tmax + a.offset - extent;
        break;
    case Side::Center:
        out.low = (tmin + tmax) * 0.5f + a.offset - extent * 0.5f;
        break;
    case Side::Stretch: {
        // With a target from -200 to 200, offsets 10 and -10 and scale 2, the low edge is -190,
        // the span 380 and the size 190 units. Offsets that cross each other, or a span that is
        // not finite, give size 0.
        out.low = tmin + a.offset;
        const float span = (tmax + a.offsetMax) - out.low;
        out.size = std::isfinite(span) && span > 0 ? roundToInt(span / s) : 0;
        break;
    }
    case Side::None:
        break;
    }
    // An edge that is not finite drops the axis, and the widget then keeps its present position
    // along it.
    if (!std::isfinite(out.low)) {
        out.set = false;
    }
    return out;
}
} // namespace

// Keeps the shared list in step with isAnchored(): a widget is in it exactly while it has a
// target. The anchors are applied here when the widget is active; otherwise OnEnable applies them
// later.
void UIWidget::setAnchors(AnchorTarget target, AxisAnchor horizontal, AxisAnchor vertical) {
    auto finite = [](AxisAnchor a) {
        a.offset = std::isfinite(a.offset) ? a.offset : 0.0f;
        a.offsetMax = std::isfinite(a.offsetMax) ? a.offsetMax : 0.0f;
        return a;
    };
    m_anchorTarget = target;
    m_anchorX = finite(horizontal);
    m_anchorY = finite(vertical);
    auto& list = anchoredWidgets();
    // Changing the anchors of a widget that is already anchored must not list it twice.
    const bool listed = std::find(list.begin(), list.end(), this) != list.end();
    if (isAnchored() && !listed) {
        list.push_back(this);
    } else if (!isAnchored() && listed) {
        std::erase(list, this);
    }
    if (isAnchored() && gameObject() && isActiveAndEnabled()) {
        updateAnchors();
    }
}

// A fresh round makes the widget and its anchored parents count as not yet placed, so they are all
// worked out again.
void UIWidget::updateAnchors() {
    applyAnchors(++g_anchorRound);
}

void UIWidget::updateAllAnchors() {
    if (anchoredWidgets().empty()) {
        return;
    }
    // One round covers the whole walk: a parent already placed on behalf of its child returns at
    // once when the list reaches it.
    const uint64_t round = ++g_anchorRound;
    // Applying anchors never adds or removes anchored widgets; a copy keeps the walk safe anyway.
    std::vector<UIWidget*> list = anchoredWidgets();
    for (UIWidget* w : list) {
        if (w->isActiveAndEnabled()) {
            w->applyAnchors(round);
        }
    }
}

void UIWidget::applyAnchors(uint64_t round) {
    if (!isAnchored() || m_anchorRound == round || !gameObject()) {
        return;
    }
    m_anchorRound = round;
    GameObject* go = gameObject();
    Corners target;
    // With the Screen target, or when no widget or panel lies above, this is null and the screen's
    // corners are used.
    UIRect* up = m_anchorTarget == AnchorTarget::Parent ? UIRect::parentRect(go) : nullptr;
    if (up && up->rectKind() == Kind::Widget) {
        auto* pw = static_cast<UIWidget*>(up);
        pw->applyAnchors(round); // a parent that follows anchors of its own moves first
        target = pw->worldCorners();
    } else if (up) {
        target = static_cast<UIPanel*>(up)->worldCorners();
    } else {
        target = screenWorldCorners(go);
    }
    Transform* t = transform();
    Transform* parent = t->parent();
    // Corners 0 and 2 are opposite ones, enough for both axes. They are brought into the parent's
    // space because the local position is set there; min and max below put them in order if that
    // space is mirrored.
    const Vector3 a = parent ? parent->InverseTransformPoint(target[0]) : target[0];
    const Vector3 b = parent ? parent->InverseTransformPoint(target[2]) : target[2];
    const Vector3 scale = t->localScale();
    const AxisPlace x = placeAxis(m_anchorX, std::min(a.x, b.x), std::max(a.x, b.x), m_width, scale.x);
    const AxisPlace y = placeAxis(m_anchorY, std::min(a.y, b.y), std::max(a.y, b.y), m_height, scale.y);
    if (!x.set && !y.set) {
        return;
    }
    // The size goes first because the position below reads m_width and m_height, which setSizeRaw
    // may also have clamped. It bypasses the aspect lock, so a stretched side does not change the
    // other one.
    if (m_anchorX.side == AnchorSide::Stretch || m_anchorY.side == AnchorSide::Stretch) {
        setSizeRaw(x.set ? x.size : m_width, y.set ? y.size : m_height);
    }
    const Vector2 po = pivotOffset();
    Vector3 pos = t->localPosition();
    if (x.set) {
        // The position is that of the pivot, not of the low edge: low 140, pivot offset 0.5, width
        // 100 and scale 0.5 give 140 + 25 = 165.
        pos.x = x.low + po.x * static_cast<float>(m_width) * std::fabs(scale.x);
    }
    if (y.set) {
        pos.y = y.low + po.y * static_cast<float>(m_height) * std::fabs(scale.y);
    }
    t->setLocalPosition(pos);
}

// Anchors set or updated while the widget was inactive were not applied to it, so it catches up
// here.
void UIWidget::OnEnable() {
    markChanged();
    if (isAnchored()) {
        updateAnchors();
    }
}

int UIWidget::clampSide(int v) const {
    if (v > MAX_SIDE) {
        // A size this large means a caller lost track; say so instead of cutting it silently.
        const GameObject* go = gameObject();
        Console::warning("UIWidget " + (go ? go->name() : std::string("(none)")) + ": a side of " + std::to_string(v) +
                         " is held at " + std::to_string(MAX_SIDE));
        return MAX_SIDE;
    }
    return std::max(v, 0);
}

void UIWidget::markChanged() {
    m_changed = true;
    UISystem::noteGeometryChange();
}

// A dead widget must not stay in the anchor list or in a running fill, since both would keep a
// bare pointer to it.
UIWidget::~UIWidget() {
    if (isAnchored()) {
        std::erase(anchoredWidgets(), this);
    }
    UISystem::forgetDuringFill(this);
    // Leave the drawn list of the panel of the last pass, so that it never holds a dead widget.
    if (m_drawStamp == UISystem::fillStamp() && m_drawCall.panel) {
        // The panel pointer is used only when the stamp is that of the last pass, as a panel from
        // an older pass may be gone. widgets() hands out a const list, hence the cast.
        auto& ws = const_cast<std::vector<UIWidget*>&>(m_drawCall.panel->widgets());
        std::erase(ws, this);
    }
}

// The layout is brought up to date first, so an ensureLayout override should read rawWidth():
// calling width() from there would enter it again.
int UIWidget::width() const {
    ensureLayout();
    return m_width;
}

int UIWidget::height() const {
    ensureLayout();
    return m_height;
}

// Ignores the aspect lock. The comparison uses the clamped values, so -5 on a side that is already
// 0 is no change.
void UIWidget::setSizeRaw(int w, int h) {
    w = clampSide(w);
    h = clampSide(h);
    if (w != m_width || h != m_height) {
        m_width = w;
        m_height = h;
        markChanged();
    }
}

void UIWidget::setWidth(int w) {
    w = clampSide(w);
    int h = m_height;
    // A locked ratio of 2 turns width 100 into height 50. The ratio is 0 when the lock was taken
    // at width 0; the height then stays as it is instead of being divided by zero.
    if (m_keepAspect != AspectRatioSource::Free && m_aspectRatio > 0) {
        h = roundToInt(w / m_aspectRatio);
    }
    setSizeRaw(w, h);
}

void UIWidget::setHeight(int h) {
    h = clampSide(h);
    int w = m_width;
    if (m_keepAspect != AspectRatioSource::Free) {
        w = roundToInt(h * m_aspectRatio);
    }
    setSizeRaw(w, h);
}

// With a lock, the side that does not lead is ignored: BasedOnWidth with ratio 2 turns 200 x 999
// into 200 x 100.
void UIWidget::setDimensions(int w, int h) {
    switch (m_keepAspect) {
    case AspectRatioSource::Free:
        setSizeRaw(w, h);
        break;
    case AspectRatioSource::BasedOnWidth:
        setWidth(w);
        break;
    case AspectRatioSource::BasedOnHeight:
        setHeight(h);
        break;
    }
}

void UIWidget::setRawPivot(Pivot p) {
    if (p != m_pivot) {
        m_pivot = p;
        markChanged();
    }
}

// Compares the bottom-left corner before and after the change and shifts the position by the
// difference. For a width of 100, going from pivot offset 0.5 to 0 moves that corner from -50 to
// 0, so an unscaled widget moves by -50. Going through world space takes in its own rotation and
// scale.
void UIWidget::setPivot(Pivot p) {
    if (p == m_pivot) {
        return;
    }
    Transform* t = transform();
    Vector3 before = t->TransformPoint(localCorners()[0]);
    m_pivot = p;
    markChanged();
    Vector3 after = t->TransformPoint(localCorners()[0]);
    // The corner moves by (after - before) in the parent's space: move the widget back by that.
    Transform* parent = t->parent();
    Vector3 b = parent ? parent->InverseTransformPoint(before) : before;
    Vector3 a = parent ? parent->InverseTransformPoint(after) : after;
    Vector3 pos = t->localPosition();
    t->setLocalPosition({pos.x + (b.x - a.x), pos.y + (b.y - a.y), pos.z});
}

void UIWidget::setDepth(int d) {
    if (d != m_depth) {
        m_depth = d;
        markChanged();
        UISystem::noteOrderChange();
    }
}

void UIWidget::setColor(Color c) {
    if (!(c == m_color)) {
        // A change of red, green or blue alone rebuilds the geometry but leaves the order as it
        // was.
        if (c.a != m_color.a) {
            UISystem::noteOrderChange();
        }
        m_color = c;
        markChanged();
    }
}

void UIWidget::setAlpha(float a) {
    // NaN compares unequal to itself, so if stored it would report a change at every call.
    if (!std::isfinite(a)) {
        a = 0.0f;
    }
    if (a != m_color.a) {
        m_color.a = a;
        markChanged();
        UISystem::noteOrderChange();
    }
}

// A panel on the widget's own object counts as its parent and is looked for before the rectangles
// above. An alpha of 0.5 under a final 0.5 gives 0.25. The widget must be on an object.
float UIWidget::finalAlpha() const {
    const GameObject* go = gameObject();
    UIRect* up = nullptr;
    for (auto& c : go->components()) {
        if (auto* p = dynamic_cast<UIPanel*>(c.get())) {
            up = p;
            break;
        }
    }
    if (!up) {
        up = UIRect::parentRect(go);
    }
    return m_color.a * (up ? up->finalAlpha() : 1.0f);
}

void UIWidget::setKeepAspectRatio(AspectRatioSource k) {
    // The ratio is taken only when leaving Free; switching between the two locked modes keeps it.
    // A size of 200 x 100 gives 2, and a zero height gives 1.
    if (k != AspectRatioSource::Free && m_keepAspect == AspectRatioSource::Free) {
        m_aspectRatio = m_height > 0 ? static_cast<float>(m_width) / static_cast<float>(m_height) : 1.0f;
    }
    m_keepAspect = k;
}

void UIWidget::setAspectRatio(float r) {
    if (std::isfinite(r) && r > 0) {
        m_aspectRatio = r;
    }
}

void UIWidget::setDrawRegion(Vector4 r) {
    auto c = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    Vector4 n{c(r.x), c(r.y), c(r.z), c(r.w)};
    if (!(n == m_drawRegion)) {
        m_drawRegion = n;
        markChanged();
    }
}

// For 100 x 40 with pivot offsets of 0.5 the corners run from (-50, -20) to (50, 20). setPivot and
// applyAnchors rely on the order of the corners.
Corners UIWidget::localCorners() const {
    Vector2 po = pivotOffset();
    float w = static_cast<float>(width());
    float h = static_cast<float>(height());
    float x0 = -po.x * w;
    float y0 = -po.y * h;
    float x1 = x0 + w;
    float y1 = y0 + h;
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

Corners UIWidget::worldCorners() const {
    Corners c = localCorners();
    Transform* t = transform();
    for (auto& v : c) {
        v = t->TransformPoint(v);
    }
    return c;
}

// A width of 200 with pivot offset 0.5 starts at -100; a region from 0.75 to 1 then draws from 50
// to 100.
Vector4 UIWidget::drawingDimensions() const {
    Vector2 po = pivotOffset();
    float w = static_cast<float>(width());
    float h = static_cast<float>(height());
    float x0 = -po.x * w;
    float y0 = -po.y * h;
    return {x0 + w * m_drawRegion.x, y0 + h * m_drawRegion.y, x0 + w * m_drawRegion.z, y0 + h * m_drawRegion.w};
}

UIPanel* UIWidget::panel() const {
    return UIPanel::find(gameObject());
}

// Stamp 0 means never drawn, and an older stamp means the last pass left the widget out; in both
// cases the stored call is stale and is not given out.
const UIDrawCall* UIWidget::drawCall() const {
    return m_drawStamp != 0 && m_drawStamp == UISystem::fillStamp() ? &m_drawCall : nullptr;
}

bool UIWidget::isVisible() const {
    const UIDrawCall* dc = drawCall();
    if (!dc) {
        return false;
    }
    UIPanel* p = dc->panel;
    if (!p || !p->hasClipping()) {
        return true;
    }
    // Visible when the widget's rectangle overlaps the clip region, in the panel's space.
    Corners wc = worldCorners();
    Transform* pt = p->transform();
    // The bounds start inside out, so the first corner replaces all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& v : wc) {
        Vector3 l = pt->InverseTransformPoint(v);
        minX = std::min(minX, l.x);
        minY = std::min(minY, l.y);
        maxX = std::max(maxX, l.x);
        maxY = std::max(maxY, l.y);
    }
    Vector4 r = p->finalClipRegion();
    // The region holds its centre in x and y and its full size in z and w. Touching counts: with
    // centre 0 and size 200, a widget from 100 to 150 is visible.
    return maxX >= r.x - r.z * 0.5f && minX <= r.x + r.z * 0.5f && maxY >= r.y - r.w * 0.5f && minY <= r.y + r.w * 0.5f;
}

Color UIWidget::drawColor() const {
    Color c = m_color;
    c.a = m_passAlpha;
    return c;
}

// A key that is absent keeps the present value. Several fields are written directly, past their
// setters, which is why both changes are reported below whatever was loaded.
void UIWidget::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    m_pivot = props::getEnum(p, "pivot", m_pivot, props::PIVOT_NAMES);
    m_depth = props::getInt(p, "depth", m_depth);
    m_color = props::getColor(p, "color", m_color);
    // Read after the colour, so a separate alpha wins over the one in the colour.
    m_color.a = props::getFloat(p, "alpha", m_color.a);
    // Set directly, as setKeepAspectRatio would take a ratio from the present size.
    m_keepAspect = props::getEnum(p, "keepAspectRatio", m_keepAspect, ASPECT_NAMES);
    setAspectRatio(props::getFloat(p, "aspectRatio", m_aspectRatio));
    // The raw size keeps both stored sides even under a lock.
    setSizeRaw(props::getInt(p, "width", m_width), props::getInt(p, "height", m_height));
    markChanged();
    UISystem::noteOrderChange();
    const auto target = props::getEnum(p, "anchorTarget", m_anchorTarget, ANCHOR_TARGET_NAMES);
    auto axis = [&](std::string_view side, std::string_view off, std::string_view offMax, AxisAnchor a) {
        a.side = props::getEnum(p, side, a.side, ANCHOR_SIDE_NAMES);
        a.offset = props::getFloat(p, off, a.offset);
        a.offsetMax = props::getFloat(p, offMax, a.offsetMax);
        return a;
    };
    // Anchors come last because applying them uses the size and pivot loaded above.
    setAnchors(target, axis("anchorX", "anchorXOffset", "anchorXOffsetMax", m_anchorX),
               axis("anchorY", "anchorYOffset", "anchorYOffsetMax", m_anchorY));
}

void UIWidget::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("width", m_width);
    p.set("height", m_height);
    p.set("pivot", std::string(props::enumName(m_pivot, props::PIVOT_NAMES)));
    p.set("depth", m_depth);
    p.set("color", props::color(m_color));
    // The ratio matters only under a lock, so a free widget stores neither key.
    if (m_keepAspect != AspectRatioSource::Free) {
        p.set("keepAspectRatio", std::string(props::enumName(m_keepAspect, ASPECT_NAMES)));
        p.set("aspectRatio", static_cast<double>(m_aspectRatio));
    }
    if (isAnchored()) {
        p.set("anchorTarget", std::string(props::enumName(m_anchorTarget, ANCHOR_TARGET_NAMES)));
        p.set("anchorX", std::string(props::enumName(m_anchorX.side, ANCHOR_SIDE_NAMES)));
        p.set("anchorXOffset", static_cast<double>(m_anchorX.offset));
        p.set("anchorXOffsetMax", static_cast<double>(m_anchorX.offsetMax));
        p.set("anchorY", std::string(props::enumName(m_anchorY.side, ANCHOR_SIDE_NAMES)));
        p.set("anchorYOffset", static_cast<double>(m_anchorY.offset));
        p.set("anchorYOffsetMax", static_cast<double>(m_anchorY.offsetMax));
    }
}

} // namespace kt::engine::ui
