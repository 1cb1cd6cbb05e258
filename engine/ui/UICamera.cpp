/*
 * Finds the object under a screen point and sends it press, drag, drop, click, hover and select
 * notifications. processInput passes the frame's events in order to press, move, release and
 * hover, which look up objects with raycast: cameras by falling depth, then hitTest in each. They
 * share one DispatchState with the cameras, the live touches and the hovered and selected objects.
 * Hit tests use colliders grouped by panel, a cache tied to the tree version. Handlers may destroy
 * objects or change this state, so objects are held as Ref handles and asked for again after a
 * notification.
 */
#include "engine/ui/UICamera.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <unordered_map>

namespace kt::engine::ui {

// Distances in screen pixels that a press may stray before it becomes a drag. resetState repeats
// both values, so change them together.
float UICamera::touchDragThreshold = 10.0f;
float UICamera::mouseDragThreshold = 4.0f;

namespace {

// The mouse shares the touch map under this id, so touch ids must not use it.
constexpr int MOUSE_ID = -1;

struct DispatchState {
    std::vector<UICamera*> cameras;
    std::map<int, UICamera::MouseOrTouch> touches;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    // Points at an entry of `touches`, or at a local copy while a release is being sent, so it has
    // to be cleared before that copy goes away.
    const UICamera::MouseOrTouch* current = nullptr;
    int currentId = 0;
    UICamera::ControlScheme scheme = UICamera::ControlScheme::Touch;
};

DispatchState& ds() {
    static DispatchState s;
    return s;
}

// The path of sibling indices from the root: later paths are drawn later.
std::vector<int> hierarchyPath(const GameObject* go) {
    std::vector<int> path;
    for (const GameObject* g = go; g; g = g->parent()) {
        path.push_back(g->siblingIndex());
    }
    // Collected from the object upwards, so it is reversed to start at the root: a root with index
    // 0 and its child with index 2 give {0, 2}.
    std::reverse(path.begin(), path.end());
    return path;
}

// The nearest widget on the object or above it, so a collider on a plain child object ranks with
// the widget that contains it.
UIWidget* widgetFor(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        if (auto* w = g->findComponent<UIWidget>()) {
            return w;
        }
    }
    return nullptr;
}

// The colliders grouped by the nearest panel above them, so that a touch outside a clipping
// panel's region passes over all of that panel's colliders at once. Rebuilt whenever the object
// tree changed (objects, activity, components); everything that moves without changing the
// tree (positions, clip regions, clipping switched on or off) is read at each test.
struct HitGroups {
    struct PanelNode {
        const UIPanel* panel;
        int up; // the next panel outward (another panel on the same object counts), or -1
    };
    struct Group {
        int panel; // the nearest panel, or -1 for colliders in none
        std::vector<BoxCollider*> colliders;
    };
    // The tree version the groups were built for; 0 means not built yet.
    uint64_t tree = 0;
    std::vector<PanelNode> panels;
    std::vector<Group> groups;
    std::vector<int8_t> visible; // per test: -1 not yet known, 0 or 1
};

HitGroups& hitGroups() {
    static HitGroups g;
    return g;
}

// The panels on `go` and above it, nearest first, as nodes of the cache.
int panelChain(HitGroups& hg, std::unordered_map<const GameObject*, int>& byObject, const GameObject* go) {
    if (!go) {
        return -1;
    }
    // Objects below a shared ancestor reuse its result, so each panel gets one node however many
    // colliders lie under it.
    if (auto it = byObject.find(go); it != byObject.end()) {
        return it->second;
    }
    // Outer objects come first, so that `up` already holds the link the panels found here need. An
    // object without a panel passes its parent's index on.
    int up = panelChain(hg, byObject, go->parent());
    // Several panels on one object: the last one found is the nearest.
    for (auto& c : go->components()) {
        if (auto* p = dynamic_cast<UIPanel*>(c.get())) {
            // With panels A and B on one root object, A becomes node 0 with up -1, B becomes node
            // 1 with up 0, and 1 is returned as the nearest.
            hg.panels.push_back({p, up});
            up = static_cast<int>(hg.panels.size()) - 1;
        }
    }
    byObject.emplace(go, up);
    return up;
}

HitGroups& currentHitGroups() {
    HitGroups& hg = hitGroups();
    // The test against 0 forces a build on the first call even if the tree version is still 0.
    if (hg.tree == GameObject::treeVersion() && hg.tree != 0) {
        return hg;
    }
    hg.tree = GameObject::treeVersion();
    hg.panels.clear();
    hg.groups.clear();
    std::unordered_map<const GameObject*, int> byObject;
    std::unordered_map<int, size_t> groupOf;
    for (BoxCollider* c : BoxCollider::all()) {
        GameObject* go = c->gameObject();
        if (!go || !go->activeInHierarchy()) {
            continue; // coming back to life changes the tree
        }
        const int p = panelChain(hg, byObject, go);
        // The current group count is the slot a new group will take. If the panel is already
        // known, emplace changes nothing and the existing slot is used.
        auto [it, fresh] = groupOf.emplace(p, hg.groups.size());
        if (fresh) {
            hg.groups.push_back({p, {}});
        }
        hg.groups[it->second].colliders.push_back(c);
    }
    return hg;
}

// Whether a world point lies inside every enabled clipping panel from node `i` outward.
bool insideClipping(HitGroups& hg, int i, Vector3 world) {
    if (i < 0) {
        return true;
    }
    // Groups under the same outer panels share these answers, so each panel is tested at most once
    // per point.
    int8_t& known = hg.visible[static_cast<size_t>(i)];
    if (known < 0) {
        const UIPanel* p = hg.panels[static_cast<size_t>(i)].panel;
        // A disabled panel does not clip, but the panels outside it still do, so the walk goes on.
        const bool here = !p->enabled() || p->isVisible(world);
        known = here && insideClipping(hg, hg.panels[static_cast<size_t>(i)].up, world) ? 1 : 0;
    }
    return known == 1;
}

} // namespace

void UICamera::onAttached() {
    Behaviour::onAttached();
    UISystem::ensure();
    // A camera is listed from attachment to destruction, enabled or not; mainCamera and raycast
    // filter out the inactive ones themselves.
    ds().cameras.push_back(this);
}

UICamera::~UICamera() {
    // Keeps the shared list free of dangling pointers.
    std::erase(ds().cameras, this);
}

void UICamera::setOrthographicSize(float s) {
    // worldToScreenPoint divides by the size, so zero, negative and non-finite values are ignored
    // and the old size stays.
    if (std::isfinite(s) && s > 0) {
        m_orthoSize = s;
    }
}

Vector3 UICamera::screenToWorldPoint(Vector2 px) const {
    Vector3 c = transform()->position();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float x = m_mirrored ? w - px.x : px.x;
    // World units per pixel: the size is half the visible height, so size 5 on a screen 1000
    // pixels high gives 0.01, and a point 100 pixels right of the centre lies 1 unit right of the
    // camera.
    float unit = 2.0f * m_orthoSize / h;
    return {c.x + (x - w * 0.5f) * unit, c.y + (px.y - h * 0.5f) * unit, 0.0f};
}

Vector2 UICamera::worldToScreenPoint(Vector3 world) const {
    Vector3 c = transform()->position();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float perUnit = h / (2.0f * m_orthoSize);
    float x = (world.x - c.x) * perUnit + w * 0.5f;
    float y = (world.y - c.y) * perUnit + h * 0.5f;
    // Mirroring comes last here and first in screenToWorldPoint, which makes the two exact
    // opposites of each other.
    return {m_mirrored ? w - x : x, y};
}

Vector3 UICamera::viewportToWorldPoint(Vector2 vp) const {
    return screenToWorldPoint(
        {vp.x * static_cast<float>(Screen::width()), vp.y * static_cast<float>(Screen::height())});
}

Vector2 UICamera::worldToViewportPoint(Vector3 world) const {
    Vector2 px = worldToScreenPoint(world);
    return {px.x / static_cast<float>(Screen::width()), px.y / static_cast<float>(Screen::height())};
}

Corners UICamera::worldCorners() const {
    Vector3 c = transform()->position();
    float halfH = m_orthoSize;
    // The width follows the aspect ratio: size 5 on a 1600 by 800 screen gives a half width of 10.
    // The corners run bottom left, top left, top right, bottom right.
    float halfW = m_orthoSize * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return {Vector3{c.x - halfW, c.y - halfH, 0}, Vector3{c.x - halfW, c.y + halfH, 0},
            Vector3{c.x + halfW, c.y + halfH, 0}, Vector3{c.x + halfW, c.y - halfH, 0}};
}

// Picks the topmost collider under the point, ranked by panel depth, then widget depth, then
// hierarchy path. Each further criterion counts only when the ones before it are equal.
GameObject* UICamera::hitTest(Vector2 px) const {
    Vector3 world = screenToWorldPoint(px);
    GameObject* best = nullptr;
    int bestPanel = INT_MIN, bestWidget = INT_MIN;
    std::vector<int> bestPath;
    HitGroups& hg = currentHitGroups();
    // The answers hold for one point only, and panels can move without changing the tree, so they
    // are forgotten at every test.
    hg.visible.assign(hg.panels.size(), -1);
    for (const auto& group : hg.groups) {
        if (!insideClipping(hg, group.panel, world)) {
            continue; // the point is clipped away for every collider of the group
        }
        for (BoxCollider* c : group.colliders) {
            if (!c->isActive()) {
                continue;
            }
            GameObject* go = c->gameObject();
            int layer = go->layer();
            // A layer outside 0 to 31 has no bit in the mask and is let through; the range check
            // also keeps the shift defined.
            if (layer >= 0 && layer < 32 && !(m_mask & (1u << layer))) {
                continue;
            }
            if (!c->containsWorldPoint(world)) {
                continue;
            }
            UIWidget* w = widgetFor(go);
            UIPanel* p = w ? w->panel() : UIPanel::find(go);
            // Without a panel or widget the depth is INT_MIN, so such an object ranks below those
            // with a greater depth.
            int pd = p ? p->depth() : INT_MIN;
            int wd = w ? w->depth() : INT_MIN;
            // The test for no best yet is needed because a first candidate without panel and
            // widget only equals the INT_MIN start values and would never win.
            bool better = !best || pd > bestPanel || (pd == bestPanel && wd > bestWidget);
            std::vector<int> path;
            if (!better && pd == bestPanel && wd == bestWidget) {
                path = hierarchyPath(go);
                // Vectors compare element by element: {0, 2} beats {0, 1, 5}, and a child {0, 2,
                // 0} beats its parent {0, 2}.
                better = path > bestPath;
            }
            if (better) {
                best = go;
                bestPanel = pd;
                bestWidget = wd;
                // The path is still empty when depth decided, so it is built now for a later tie
                // to compare against.
                bestPath = path.empty() ? hierarchyPath(go) : std::move(path);
            }
        }
    }
    return best;
}

const std::vector<UICamera*>& UICamera::list() {
    return ds().cameras;
}

UICamera* UICamera::mainCamera() {
    UICamera* best = nullptr;
    for (UICamera* c : ds().cameras) {
        // The strict comparison lets the camera attached first win among equal depths, in
        // agreement with the stable sort in raycast.
        if (c->isActiveAndEnabled() && (!best || c->depth() > best->depth())) {
            best = c;
        }
    }
    return best;
}

GameObject* UICamera::raycast(Vector2 px) {
    std::vector<UICamera*> cams;
    for (UICamera* c : ds().cameras) {
        if (c->isActiveAndEnabled()) {
            cams.push_back(c);
        }
    }
    // Sorts a copy, so the shared list keeps its order of attachment. The first camera that hits
    // anything ends the search, even if a lower one has an object there too.
    std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) { return a->depth() > b->depth(); });
    for (UICamera* c : cams) {
        if (GameObject* hit = c->hitTest(px)) {
            return hit;
        }
    }
    return nullptr;
}

// Aims at the collider's centre, else the middle of the widget, else the object's position.
// Without a main camera or object the result is {0, 0}, which is also a valid screen point.
Vector2 UICamera::screenPointOf(const GameObject* go) {
    UICamera* cam = mainCamera();
    if (!cam || !go) {
        return {0, 0};
    }
    Vector3 world = go->transform()->position();
    if (auto* c = go->findComponent<BoxCollider>()) {
        world = go->transform()->TransformPoint(c->center());
    } else if (auto* w = go->findComponent<UIWidget>()) {
        Corners wc = w->worldCorners();
        // The midpoint of two opposite corners is the centre even when the widget is rotated.
        world = (wc[0] + wc[2]) * 0.5f;
    }
    return cam->worldToScreenPoint(world);
}

GameObject* UICamera::hoveredObject() {
    return ds().hovered.get();
}
GameObject* UICamera::selectedObject() {
    return ds().selected.get();
}

void UICamera::setSelectedObject(GameObject* go) {
    DispatchState& s = ds();
    if (s.selected.get() == go) {
        return;
    }
    Ref<GameObject> old = s.selected;
    // Stored before either notification, so that handlers already see the new selection.
    s.selected = Ref<GameObject>(go);
    if (old) {
        notify(old.get(), "select", [](UIEventReceiver* r) { r->OnSelect(false); });
    }
    // The deselect handler may have selected something else or destroyed the object; then the
    // select notification is dropped.
    if (go && s.selected.get() == go) {
        notify(go, "select", [](UIEventReceiver* r) { r->OnSelect(true); });
    }
}

const UICamera::MouseOrTouch* UICamera::currentTouch() {
    return ds().current;
}
int UICamera::currentTouchID() {
    return ds().currentId;
}
bool UICamera::currentTouchDragged() {
    const MouseOrTouch* t = ds().current;
    return t && t->dragStarted;
}
UICamera::ControlScheme UICamera::currentScheme() {
    return ds().scheme;
}
void UICamera::setCurrentScheme(ControlScheme s) {
    ds().scheme = s;
}

bool UICamera::isDragging() {
    for (auto& [id, t] : ds().touches) {
        if (t.dragStarted) {
            return true;
        }
    }
    return false;
}

bool UICamera::isHighlighted(const GameObject* go) {
    if (!go) {
        return false;
    }
    if (ds().hovered.get() == go) {
        return true;
    }
    for (auto& [id, t] : ds().touches) {
        // A touch counts only while it is on the object it was pressed on, so sliding off ends the
        // highlight.
        if (t.pressed.get() == go && t.current.get() == go) {
            return true;
        }
    }
    return false;
}

void UICamera::notifyImpl(GameObject* go, const char* what, const std::function<void(UIEventReceiver*)>& f) {
    if (!go || !go->activeInHierarchy()) {
        return;
    }
    // Handles are collected first because a handler may add or remove components during the loop.
    // Those destroyed meanwhile come back null and are skipped.
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components()) {
        comps.emplace_back(c.get());
    }
    for (auto& c : comps) {
        Component* comp = c.get();
        if (!comp) {
            continue;
        }
        if (auto* r = dynamic_cast<UIEventReceiver*>(comp)) {
            Engine::instance().guarded(what, [&] { f(r); });
        }
    }
}

namespace {

void press(int id, Vector2 pos, UICamera::ControlScheme scheme) {
    DispatchState& s = ds();
    UICamera::MouseOrTouch& t = s.touches[id];
    t = UICamera::MouseOrTouch{};
    t.id = id;
    t.pos = t.lastPos = pos;
    t.pressTime = Time::realtimeSinceStartup();
    GameObject* hit = UICamera::raycast(pos);
    t.pressed = Ref<GameObject>(hit);
    t.current = Ref<GameObject>(hit);
    s.scheme = scheme;
    s.current = &t;
    s.currentId = id;
    // Selection changes before the press is sent, and pressing empty space clears it. Its handlers
    // may destroy the hit object, which is why `t.pressed` is asked again below.
    UICamera::setSelectedObject(hit);
    if (GameObject* p = t.pressed.get()) {
        UICamera::notify(p, "press", [](UIEventReceiver* r) { r->OnPress(true); });
    }
}

void move(int id, Vector2 pos) {
    DispatchState& s = ds();
    auto it = s.touches.find(id);
    // Ends here for a mouse moving with no button held, since it has no entry in the map.
    if (it == s.touches.end()) {
        return;
    }
    UICamera::MouseOrTouch& t = it->second;
    t.lastPos = t.pos;
    t.delta = pos - t.pos;
    t.pos = pos;
    t.totalDelta = t.totalDelta + t.delta;
    // Updated even when the pointer stood still, because objects may have moved beneath it.
    t.current = Ref<GameObject>(UICamera::raycast(pos));
    s.current = &t;
    s.currentId = id;
    if (t.delta.x == 0 && t.delta.y == 0) {
        return;
    }
    GameObject* p = t.pressed.get();
    if (!t.dragStarted) {
        float threshold = id == MOUSE_ID ? UICamera::mouseDragThreshold : UICamera::touchDragThreshold;
        // The net distance from the press counts, not the path travelled: 8 pixels right and 8
        // back make 0. Exactly the threshold is not yet a drag.
        if (t.totalDelta.magnitude() <= threshold) {
            return;
        }
        t.dragStarted = true;
        if (p) {
            UICamera::notify(p, "drag start", [](UIEventReceiver* r) { r->OnDragStart(); });
        }
        // The first drag carries the whole distance so far, so nothing is lost to the threshold.
        // Three touch moves of 4 pixels against a threshold of 10 send nothing, nothing, then 12;
        // later moves send only their own delta.
        Vector2 d = t.totalDelta;
        if ((p = t.pressed.get())) {
            UICamera::notify(p, "drag", [d](UIEventReceiver* r) { r->OnDrag(d); });
        }
        return;
    }
    if (p) {
        Vector2 d = t.delta;
        UICamera::notify(p, "drag", [d](UIEventReceiver* r) { r->OnDrag(d); });
    }
}

void release(int id, Vector2 pos, bool cancelled) {
    DispatchState& s = ds();
    auto it = s.touches.find(id);
    if (it == s.touches.end()) {
        return;
    }
    // A release at a new position is first played as a move, so the last stretch can still start
    // or continue a drag. A cancel carries no position and skips this.
    if (!cancelled && !(pos == it->second.pos)) {
        move(id, pos);
        // Handlers run by the move may have changed the map, so the entry is looked up again.
        it = s.touches.find(id);
        if (it == s.touches.end()) {
            return;
        }
    }
    // Copied and erased before anything is sent, so that during the release handlers isHighlighted
    // and isDragging no longer count this touch.
    UICamera::MouseOrTouch t = it->second;
    s.touches.erase(it);
    s.current = &t;
    s.currentId = id;
    if (!cancelled) {
        // Looked up afresh, so click and drop go by what is under the pointer now.
        t.current = Ref<GameObject>(UICamera::raycast(t.pos));
    }
    if (GameObject* p = t.pressed.get()) {
        UICamera::notify(p, "release", [](UIEventReceiver* r) { r->OnPress(false); });
    }
    // A touch that became a drag never clicks. Its order is release, drag end, then drop on the
    // object under the pointer; a cancelled drag gets no drop.
    if (t.dragStarted) {
        if (GameObject* p = t.pressed.get()) {
            UICamera::notify(p, "drag end", [](UIEventReceiver* r) { r->OnDragEnd(); });
        }
        // Asked for after the drag end handlers, so OnDrop may receive null if they destroyed the
        // dragged object.
        GameObject* dragged = t.pressed.get();
        if (GameObject* under = cancelled ? nullptr : t.current.get()) {
            UICamera::notify(under, "drop", [dragged](UIEventReceiver* r) { r->OnDrop(dragged); });
        }
    } else if (!cancelled && t.pressed && t.current == t.pressed) {
        // A click needs the same live object at press and release. The null test matters because
        // two empty handles could also compare equal.
        UICamera::notify(t.pressed.get(), "click", [](UIEventReceiver* r) { r->OnClick(); });
    }
    // `t` is local to this function, so the shared pointer must not outlive it.
    s.current = nullptr;
}

void hover(Vector2 pos) {
    DispatchState& s = ds();
    GameObject* now = UICamera::raycast(pos);
    // While the button is held the pressed object keeps the hover.
    auto held = s.touches.find(MOUSE_ID);
    if (held != s.touches.end() && held->second.pressed) {
        now = held->second.pressed.get();
    }
    if (s.hovered.get() == now) {
        return;
    }
    Ref<GameObject> old = s.hovered;
    s.hovered = Ref<GameObject>(now);
    if (old) {
        UICamera::notify(old.get(), "hover", [](UIEventReceiver* r) { r->OnHover(false); });
    }
    // The handler for leaving may have changed the hover or destroyed the object, so it is checked
    // again before OnHover(true).
    if (now && s.hovered.get() == now) {
        UICamera::notify(now, "hover", [](UIEventReceiver* r) { r->OnHover(true); });
    }
}

} // namespace

void UICamera::processInput() {
    TouchInput::advance();
    DispatchState& s = ds();
    for (const auto& e : TouchInput::frameEvents()) {
        using K = TouchInput::Event::Kind;
        switch (e.kind) {
        case K::Down:
            // A second down for an id that is still live is ignored, so it cannot wipe the press
            // in progress.
            if (!s.touches.count(e.id)) {
                press(e.id, e.position, ControlScheme::Touch);
            }
            break;
        case K::Move:
            move(e.id, e.position);
            break;
        case K::Up:
            release(e.id, e.position, false);
            break;
        case K::Cancel:
            release(e.id, {}, true);
            break;
        case K::MouseMove:
            s.scheme = ControlScheme::Mouse;
            move(MOUSE_ID, e.position);
            hover(e.position);
            break;
        case K::MouseDown:
            s.scheme = ControlScheme::Mouse;
            if (e.id == 0 && !s.touches.count(MOUSE_ID)) {
                // Hover goes first, so a button gets OnHover(true) before OnPress(true).
                hover(e.position);
                press(MOUSE_ID, e.position, ControlScheme::Mouse);
            }
            break;
        case K::MouseUp:
            if (e.id == 0) {
                release(MOUSE_ID, e.position, false);
                // Runs after the release has removed the mouse entry, so the hover is free to move
                // from the held object to what lies under the pointer.
                hover(e.position);
            }
            break;
        }
    }
    s.current = nullptr;
}

// Forgets touches, hover and selection without notifying anyone, and restores the default
// thresholds. The camera list stays, since it follows the lifetime of the cameras.
void UICamera::resetState() {
    DispatchState& s = ds();
    s.touches.clear();
    s.hovered.reset();
    s.selected.reset();
    s.current = nullptr;
    s.currentId = 0;
    s.scheme = ControlScheme::Touch;
    touchDragThreshold = 10.0f;
    mouseDragThreshold = 4.0f;
}

void UICamera::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    // Goes through the setter, so an invalid size in the data leaves the present one in place.
    setOrthographicSize(props::getFloat(p, "orthographicSize", m_orthoSize));
    m_mirrored = props::getBool(p, "mirrored", m_mirrored);
    m_depth = props::getFloat(p, "depth", m_depth);
    // -1 converts to all 32 bits set, so without the key the camera receives every layer, whatever
    // its mask was before.
    int mask = props::getInt(p, "eventReceiverMask", -1);
    m_mask = static_cast<uint32_t>(mask);
}

void UICamera::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("orthographicSize", static_cast<double>(m_orthoSize));
    if (m_mirrored) {
        p.set("mirrored", true);
    }
    if (m_depth != 0) {
        p.set("depth", static_cast<double>(m_depth));
    }
    if (m_mask != 0xFFFFFFFFu) {
        // Written as a signed 32-bit value so that it fits the int read on loading: a mask with
        // only the top bit set is stored as -2147483648 and converts back to the same bits.
        p.set("eventReceiverMask", static_cast<int64_t>(static_cast<int32_t>(m_mask)));
    }
}

} // namespace kt::engine::ui
