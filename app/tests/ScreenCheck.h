#pragma once
// What a player's finger and eye meet in a window or panel at rest, looked at the one way the tour
// and the walk of every window share: every shown object bound to a tap, press, drag or touch is
// what the interface camera's hit test answers at its centre (the camera hands a touch to that
// object alone); nothing bound or labelled lies past the design screen; no two bound controls'
// colliders overlap unless one holds the other (a tap near their edges would reach the wrong
// one); and no list's view reaches past the screen (its rows there would be hidden however far
// the list is dragged). An object a list's clip hides at rest is left to the list's drag.
#include "battle/flow/ui/JoyStick.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDrop.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatMiniPanel.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/touch/BaseTouchArea.h"
#include "ui/windows/BaseWnd.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// Every active node below `go` (itself first), skipping inactive branches.
template <class F> void eachActiveNode(engine::GameObject* go, const F& visit) {
    if (!go || !go->activeInHierarchy()) {
        return;
    }
    visit(*go);
    for (size_t i = 0; i < go->childCount(); ++i) {
        eachActiveNode(go->child(i), visit);
    }
}

// Every node below `go` that is switched off itself, in the layout's order.
inline void collectInactive(engine::GameObject* go, std::vector<engine::GameObject*>& out) {
    for (size_t i = 0; i < go->childCount(); ++i) {
        engine::GameObject* c = go->child(i);
        if (!c->activeSelf()) {
            out.push_back(c);
        }
        collectInactive(c, out);
    }
}

// Whether the row shows a copy of the node named `name` (the pattern its shown parts are copied
// from, whose copies are looked at in its place).
inline bool copiedIn(engine::GameObject* row, const std::string& name) {
    bool found = false;
    eachActiveNode(row, [&](engine::GameObject& g) { found = found || g.name() == name + "(Clone)"; });
    return found;
}
// Whether a list lies between the row and its part.
inline bool holdsList(const engine::GameObject* row, const engine::GameObject* part) {
    for (const engine::GameObject* g = part->parent(); g && g != row; g = g->parent()) {
        if (g->findComponent<QVGridList>()) {
            return true;
        }
    }
    return false;
}
// The parts of a row it shows only with some data (a badge, a second state, one of several
// alternatives): every node switched off below it, but a list inside it (that list lays its own
// rows) and a pattern the row copies its shown parts from.
// Whether one of the node's siblings answers `pred`.
template <class Pred> bool anySibling(const engine::GameObject& node, const Pred& pred) {
    const engine::GameObject* parent = node.parent();
    for (size_t i = 0; parent && i < parent->childCount(); ++i) {
        if (const engine::GameObject* sibling = parent->child(i); sibling != &node && pred(*sibling)) {
            return true;
        }
    }
    return false;
}
// Whether the part is a spare copy its row made and put away beside copies it shows (stars past a
// hero's count): the row places only the copies it shows.
inline bool spareCopy(const engine::GameObject& part) {
    return part.name().ends_with("(Clone)") && anySibling(part, [&](const engine::GameObject& sibling) {
               return sibling.activeSelf() && sibling.name() == part.name();
           });
}
inline std::vector<engine::GameObject*> hiddenPartsOf(engine::GameObject* row) {
    std::vector<engine::GameObject*> hidden;
    collectInactive(row, hidden);
    std::erase_if(hidden, [&](engine::GameObject* part) {
        return part->findComponent<QVGridList>() || holdsList(row, part) || copiedIn(row, part->name()) ||
               spareCopy(*part);
    });
    return hidden;
}
// Shows a part switched off below `top` while it lives, with what holds it, and puts them back.
class ShownPart {
public:
    ShownPart(engine::GameObject* part, const engine::GameObject* top) {
        for (engine::GameObject* g = part; g && g != top; g = g->parent()) {
            if (!g->activeSelf()) {
                m_switched.emplace_back(g);
            }
        }
        for (auto it = m_switched.rbegin(); it != m_switched.rend(); ++it) {
            (*it)->SetActive(true);
        }
    }
    // What went meanwhile (frames ran while it showed) is left alone.
    ~ShownPart() {
        for (const engine::Ref<engine::GameObject>& g : m_switched) {
            if (g) {
                g->SetActive(false);
            }
        }
    }
    ShownPart(const ShownPart&) = delete;
    ShownPart& operator=(const ShownPart&) = delete;
    // The highest node it switched on (what now shows in the part's place), or none.
    engine::GameObject* top() const { return m_switched.empty() ? nullptr : m_switched.back().get(); }

private:
    std::vector<engine::Ref<engine::GameObject>> m_switched;
};

// Whether a click, press, drag or touch of a player is bound to the object: an event listener's
// handler, a button's click list, or a control that acts on the touch itself.
inline bool boundToTouch(const engine::GameObject& go) {
    namespace eui = engine::ui;
    for (const auto& c : go.components()) {
        const engine::Component* comp = c.get();
        if (const auto* l = dynamic_cast<const eui::UIEventListener*>(comp)) {
            if (l->onClick || l->onPress || l->onDrag || l->onDragStart || l->onDragEnd || l->onDrop) {
                return true;
            }
        } else if (const auto* b = dynamic_cast<const eui::UIButton*>(comp)) {
            if (!b->onClick.empty()) {
                return true;
            }
        } else if (dynamic_cast<const eui::UIToggle*>(comp) || dynamic_cast<const eui::UIInput*>(comp) ||
                   dynamic_cast<const eui::UISlider*>(comp) || dynamic_cast<const eui::UIScrollBar*>(comp) ||
                   dynamic_cast<const eui::UIDragDropItem*>(comp) || dynamic_cast<const eui::UIDragScrollView*>(comp) ||
                   dynamic_cast<const BaseTouchArea*>(comp) || dynamic_cast<const JoyStick*>(comp)) {
            return true;
        }
    }
    return false;
}

// A switched-off control (a greyed button) takes no tap on purpose.
inline bool switchedOff(const engine::GameObject& go) {
    const auto* collider = go.findComponent<engine::ui::BoxCollider>();
    return collider && !collider->enabled();
}

// The object's path below `root`, or its whole path when it lies elsewhere.
inline std::string pathBelow(const engine::GameObject* go, const engine::GameObject* root) {
    std::string out;
    for (const engine::GameObject* g = go; g; g = g->parent()) {
        if (g == root) {
            return out.empty() ? std::string(".") : out;
        }
        out = out.empty() ? g->name() : g->name() + "/" + out;
    }
    return engine::ui::PlayerTap::pathOf(go);
}

inline bool holds(const engine::GameObject* outer, const engine::GameObject* inner) {
    for (const engine::GameObject* g = inner; g; g = g->parent()) {
        if (g == outer) {
            return true;
        }
    }
    return false;
}

// A rectangle of the screen, in pixels.
struct ScreenRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return !(x1 > x0) || !(y1 > y0); }
    ScreenRect cut(const ScreenRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool contains(const ScreenRect& o, float slack) const {
        return o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack && o.y1 <= y1 + slack;
    }
    engine::Vector2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    std::string text() const {
        auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return "(" + n(x0) + ", " + n(y0) + ")-(" + n(x1) + ", " + n(y1) + ")";
    }

    static ScreenRect ofWorld(const engine::ui::Corners& corners) {
        const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
        ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& c : corners) {
            const engine::Vector2 px = cam ? cam->worldToScreenPoint(c) : engine::Vector2{c.x, c.y};
            r.x0 = std::min(r.x0, px.x);
            r.y0 = std::min(r.y0, px.y);
            r.x1 = std::max(r.x1, px.x);
            r.y1 = std::max(r.y1, px.y);
        }
        return r;
    }
    static ScreenRect screen() {
        return {0, 0, static_cast<float>(engine::ui::Screen::width()),
                static_cast<float>(engine::ui::Screen::height())};
    }
};

// The rectangle a label prints its text in: its printed size placed in its rectangle by its
// alignment and its pivot's row, as the label lays its lines out.
inline engine::ui::Corners printedCorners(const engine::ui::UILabel& label) {
    using engine::ui::UILabel;
    const engine::ui::Corners local = label.localCorners();
    const float x0 = local[0].x;
    const float x1 = local[2].x;
    const float y0 = local[0].y;
    const float y1 = local[2].y;
    const engine::Vector2 printed = label.printedSize();
    const float w = std::min(printed.x, x1 - x0);
    const float h = std::min(printed.y, y1 - y0);
    const engine::Vector2 pivot = label.pivotOffset();
    const float column = label.printedColumn();
    const float left = x0 + (x1 - x0 - w) * column;
    const float bottom = y0 + (y1 - y0 - h) * pivot.y;
    const engine::Transform* t = label.gameObject()->transform();
    return {t->TransformPoint({left, bottom, 0}), t->TransformPoint({left, bottom + h, 0}),
            t->TransformPoint({left + w, bottom + h, 0}), t->TransformPoint({left + w, bottom, 0})};
}

// Where a picture or a text shows: a label's printed text (what a label that keeps to a box leaves
// of its box empty shows nothing), any other widget's rectangle.
inline engine::ui::Corners shownCorners(const engine::ui::UIWidget& w) {
    const auto* label = dynamic_cast<const engine::ui::UILabel*>(&w);
    return label && !label->text().empty() ? printedCorners(*label) : w.worldCorners();
}
// Whether the widget shows something: enabled, and for a label, with a text.
inline bool showsSomething(const engine::ui::UIWidget& w) {
    const auto* label = dynamic_cast<const engine::ui::UILabel*>(&w);
    return w.enabled() && (!label || !label->text().empty());
}

// Where the object takes a tap: its collider's box, else its widget's rectangle; none for neither.
inline std::optional<ScreenRect> touchRect(const engine::GameObject& go) {
    if (const auto* box = go.findComponent<engine::ui::BoxCollider>()) {
        const engine::Vector3 c = box->center();
        const engine::Vector3 h = box->size() * 0.5f;
        const engine::Transform* t = go.transform();
        return ScreenRect::ofWorld(
            {t->TransformPoint({c.x - h.x, c.y - h.y, 0}), t->TransformPoint({c.x - h.x, c.y + h.y, 0}),
             t->TransformPoint({c.x + h.x, c.y + h.y, 0}), t->TransformPoint({c.x + h.x, c.y - h.y, 0})});
    }
    if (const auto* w = go.findComponent<engine::ui::UIWidget>()) {
        return ScreenRect::ofWorld(w->worldCorners());
    }
    return std::nullopt;
}

// What the clipping lists above the object leave shown of the screen; none when nothing clips it.
inline std::optional<ScreenRect> clipOf(const engine::GameObject& go) {
    std::optional<ScreenRect> shown;
    for (const engine::GameObject* g = go.parent(); g; g = g->parent()) {
        for (const auto& c : g->components()) {
            const auto* p = dynamic_cast<const engine::ui::UIPanel*>(c.get());
            if (p && p->enabled() && p->hasClipping()) {
                const ScreenRect view = ScreenRect::ofWorld(p->worldCorners());
                shown = shown ? shown->cut(view) : view;
            }
        }
    }
    return shown;
}

// Whether a list has scrolled the object's pixel out of its view: a clipping panel above the object
// leaves the pixel out (the row is reached by scrolling, not by a tap there).
inline bool clippedAway(const engine::GameObject& go, engine::Vector2 px) {
    engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    if (!cam) {
        return false;
    }
    const engine::Vector3 world = cam->screenToWorldPoint(px);
    for (const engine::GameObject* g = &go; g; g = g->parent()) {
        for (const auto& c : g->components()) {
            const auto* p = dynamic_cast<const engine::ui::UIPanel*>(c.get());
            if (p && p->enabled() && p->hasClipping() && !p->isVisible(world)) {
                return true;
            }
        }
    }
    return false;
}

// The node of the clip that leaves the object's pixel out, named below `root`.
inline std::string clipName(const engine::GameObject& go, engine::Vector2 px, const engine::GameObject* root) {
    engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    const engine::Vector3 world = cam ? cam->screenToWorldPoint(px) : engine::Vector3{px.x, px.y, 0};
    for (const engine::GameObject* g = &go; g; g = g->parent()) {
        for (const auto& c : g->components()) {
            const auto* p = dynamic_cast<const engine::ui::UIPanel*>(c.get());
            if (p && p->enabled() && p->hasClipping() && !p->isVisible(world)) {
                return pathBelow(g, root);
            }
        }
    }
    return {};
}

inline bool onScreen(engine::Vector2 px) {
    return px.x >= 0 && px.y >= 0 && px.x <= static_cast<float>(engine::ui::Screen::width()) &&
           px.y <= static_cast<float>(engine::ui::Screen::height());
}

class ScreenCheck {
public:
    // A pixel and a half of slack: what fills the screen ends on its edge, and a collider fitted to
    // a widget may differ from it by rounding.
    static constexpr float SLACK = 1.5f;

    // The bound objects that lie under something on purpose, and why: a tap at their centre lands
    // elsewhere, as it should.
    static bool coveredOnPurpose(const engine::GameObject& go, const engine::GameObject* hit) {
        // A window's background box takes the taps around the window (a tap outside closes some
        // windows): it spreads under the whole window, below every widget of it.
        if (windowBackground(go)) {
            return true;
        }
        // A list's touch widget lies under its own rows: it takes the drags that start between
        // them, and a row there takes its own taps.
        if (listTouchWidget(go)) {
            return hit && holds(go.parent(), hit);
        }
        // A mini chat's background lies under its own lines: a tap on either opens the chat.
        if (go.parent() && go.parent()->findComponent<ChatMiniPanel>() && go.name() == "bgsp") {
            return hit && holds(go.parent(), hit);
        }
        return showOnlyBar(go);
    }
    // Scroll bars that only show where their lines stand: a tap on the mini chat opens the chat,
    // and the announcements scroll by their text.
    static bool showOnlyBar(const engine::GameObject& go) {
        static const std::pair<std::string_view, std::string_view> showOnly[] = {{"MiniChat", "scrollbar"},
                                                                                 {"Panel", "scrollbar"}};
        const std::string_view parent = go.parent() ? std::string_view(go.parent()->name()) : std::string_view();
        return go.findComponent<engine::ui::UIScrollBar>() &&
               std::any_of(std::begin(showOnly), std::end(showOnly),
                           [&](const auto& entry) { return entry.first == parent && entry.second == go.name(); });
    }

    // Looks at the window or panel as it shows now, at rest.
    void look(const std::string& what, engine::GameObject* root) {
        if (!root) {
            return;
        }
        lookAtListViews(what, root);
        std::vector<Bound> bound;
        eachActiveNode(root, [&](engine::GameObject& go) {
            lookAtLabel(what, root, go);
            if (!boundToTouch(go) || switchedOff(go)) {
                return;
            }
            const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(&go);
            const std::string key = what + " " + pathBelow(&go, root);
            if (clippedAway(go, aim.at)) {
                // A list's drag brings it in, and it is looked at then; one that no drag brings
                // in is out of the player's reach.
                hiddenAtRest.try_emplace(key, clipName(go, aim.at, root));
                return;
            }
            boundSeen.insert(key);
            if (!aim.lands && !coveredOnPurpose(go, aim.hit)) {
                unreached.emplace(key, onScreen(aim.at) ? "a tap there lands on " + pathBelow(aim.hit, root)
                                                        : std::string("it lies off the screen"));
            }
            std::optional<ScreenRect> rect = touchRect(go);
            if (!rect) {
                return;
            }
            const std::optional<ScreenRect> clip = clipOf(go);
            const ScreenRect shown = clip ? rect->cut(*clip) : *rect;
            if (shown.empty()) {
                return;
            }
            // A window's background box spreads past the screen on purpose: it takes the taps
            // around the window.
            if (windowBackground(go)) {
                return;
            }
            if (!ScreenRect::screen().contains(shown, SLACK)) {
                offScreen.emplace(key, "its collider spans " + shown.text());
            }
            if (!listTouchWidget(go)) {
                bound.push_back({&go, shown, key});
            }
        });
        lookAtOverlaps(root, bound);
    }

    // Everything the looks found, one line each; empty when nothing.
    std::string faults() const {
        std::string out;
        const std::pair<const char*, const std::map<std::string, std::string>*> kinds[] = {
            {"not what a tap at its centre hits", &unreached},
            {"past the screen", &offScreen},
            {"overlapping another control", &overlaps},
            {"a list's view past the screen", &viewsOffScreen},
            {"a row cut at its list's sides", &rowsCut},
            {"not a row, in a list's view", &foreignInView},
            {"a row's collider that drops the list's drag", &dragsDropped}};
        for (const auto& [kind, faults] : kinds) {
            for (const auto& [where, why] : *faults) {
                out += "\n  " + where + ": " + kind + " (" + why + ")";
            }
        }
        for (const auto& [where, clip] : neverBroughtIn()) {
            out += "\n  " + where + ": hidden by a clip that no drag brought it out of (" + clip + ")";
        }
        return out;
    }
    bool clean() const {
        return unreached.empty() && offScreen.empty() && overlaps.empty() && viewsOffScreen.empty() &&
               rowsCut.empty() && foreignInView.empty() && dragsDropped.empty() && neverBroughtIn().empty();
    }

    // The bound objects a clip hid whenever they were looked at, with the clip's node.
    std::map<std::string, std::string> neverBroughtIn() const {
        std::map<std::string, std::string> out;
        for (const auto& [key, clip] : hiddenAtRest) {
            if (!boundSeen.contains(key)) {
                out.emplace(key, clip);
            }
        }
        return out;
    }

    // The bound objects seen (window and path).
    std::set<std::string> boundSeen;
    // Those a tap at their centre does not reach, with what it lands on instead.
    std::map<std::string, std::string> unreached;
    // Bound or labelled objects that reach past the screen, with where.
    std::map<std::string, std::string> offScreen;
    // Bound controls whose colliders overlap, neither holding the other, with the other.
    std::map<std::string, std::string> overlaps;
    // The lists whose view reaches past the screen, with where.
    std::map<std::string, std::string> viewsOffScreen;
    // The lists whose shown rows reach past the view's sides, with the first such row.
    std::map<std::string, std::string> rowsCut;
    // What lies in a list's view beside its rows.
    std::map<std::string, std::string> foreignInView;
    // The colliders of shown rows that take a touch and pass no drag to their list.
    std::map<std::string, std::string> dragsDropped;
    // The bound objects a clip hid when they were looked at, with the clip's node.
    std::map<std::string, std::string> hiddenAtRest;

private:
    struct Bound {
        const engine::GameObject* go;
        ScreenRect rect;
        std::string key;
    };

    static bool windowBackground(const engine::GameObject& go) {
        const BaseWnd* wnd = go.parent() ? go.parent()->findComponent<BaseWnd>() : nullptr;
        if (!wnd) {
            return false;
        }
        if (wnd->bgCollider.get() == &go) {
            return true;
        }
        // A window's own backdrop: its first child, whose box covers the whole screen beneath the
        // rest of the window (a tap beside the window's panel lands there).
        const std::optional<ScreenRect> box =
            go.findComponent<engine::ui::BoxCollider>() ? touchRect(go) : std::nullopt;
        return go.parent()->child(0) == &go && box && box->contains(ScreenRect::screen(), 0.0f) &&
               ScreenRect::screen().contains(*box, SLACK);
    }
    static bool listTouchWidget(const engine::GameObject& go) {
        return go.name() == "touchwidget" && go.findComponent<QVDragScrollView>() && go.parent();
    }

    // A label that shows a text shows all of it on the screen (what a list's clip hides, its drag
    // brings in).
    void lookAtLabel(const std::string& what, engine::GameObject* root, engine::GameObject& go) {
        const auto* label = go.findComponent<engine::ui::UILabel>();
        if (!label || !label->enabled() || label->text().empty()) {
            return;
        }
        const ScreenRect rect = ScreenRect::ofWorld(printedCorners(*label));
        const std::optional<ScreenRect> clip = clipOf(go);
        const ScreenRect shown = clip ? rect.cut(*clip) : rect;
        if (!shown.empty() && !ScreenRect::screen().contains(shown, SLACK)) {
            offScreen.emplace(what + " " + pathBelow(&go, root),
                              "its text '" + label->text().substr(0, 40) + "' spans " + shown.text());
        }
    }

    // Two bound controls whose boxes overlap, where neither holds the other (a row's background
    // holding its button, a box around the controls on it): a tap near their edges would reach
    // the wrong one.
    void lookAtOverlaps(engine::GameObject* root, const std::vector<Bound>& bound) {
        constexpr float MIN_OVERLAP = 2.0f;
        for (size_t i = 0; i < bound.size(); ++i) {
            for (size_t j = i + 1; j < bound.size(); ++j) {
                const Bound& a = bound[i];
                const Bound& b = bound[j];
                if (holds(a.go, b.go) || holds(b.go, a.go)) {
                    continue;
                }
                const ScreenRect both = a.rect.cut(b.rect);
                if (both.empty() || both.x1 - both.x0 < MIN_OVERLAP || both.y1 - both.y0 < MIN_OVERLAP) {
                    continue;
                }
                if (a.rect.contains(b.rect, SLACK) || b.rect.contains(a.rect, SLACK)) {
                    continue;
                }
                overlaps.emplace(a.key, pathBelow(b.go, root) + " over " + both.text());
            }
        }
    }

    void lookAtListViews(const std::string& what, engine::GameObject* root) {
        std::vector<QVGridList*> grids;
        root->GetComponentsInChildren(grids);
        for (const QVGridList* grid : grids) {
            const engine::GameObject* holder = grid->gameObject()->parent();
            const auto* view = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
            if (!view || !view->enabled() || !view->hasClipping()) {
                continue;
            }
            // A list in a row of another list shows only within that list's view.
            const std::optional<ScreenRect> outer = clipOf(*holder);
            const ScreenRect rect = outer ? ScreenRect::ofWorld(view->worldCorners()).cut(*outer)
                                          : ScreenRect::ofWorld(view->worldCorners());
            if (!rect.empty() && !ScreenRect::screen().contains(rect, SLACK)) {
                viewsOffScreen.emplace(what + " " + pathBelow(holder, root), "it spans " + rect.text());
            }
            if (!rect.empty()) {
                // Across the list its rows keep to the list's own view: an outer list's scrolling
                // brings in what its clip hides, never what lies past the inner view's sides.
                lookAtRows(what, root, *grid, rect, ScreenRect::ofWorld(view->worldCorners()));
                lookAtOwnContent(what, root, *grid, ScreenRect::ofWorld(view->worldCorners()));
                lookAtViewContent(what, root, *grid, rect);
            }
        }
    }

    // The union of what a node shows below it: its pictures and texts. A bare widget draws
    // nothing: it sizes a collider or holds children, and can reach past a row.
    static std::optional<ScreenRect> drawnRect(engine::GameObject* go) {
        std::optional<ScreenRect> out;
        eachActiveNode(go, [&](engine::GameObject& g) {
            for (const auto* w : {static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UILabel>()),
                                  static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UISprite>()),
                                  static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UITexture>())}) {
                if (!w || !showsSomething(*w)) {
                    continue;
                }
                const ScreenRect r = clippedBelow(ScreenRect::ofWorld(shownCorners(*w)), g, go);
                if (r.empty()) {
                    continue;
                }
                out = out ? ScreenRect{std::min(out->x0, r.x0), std::min(out->y0, r.y0), std::max(out->x1, r.x1),
                                       std::max(out->y1, r.y1)}
                          : r;
            }
        });
        return out;
    }

    // Every collider of a shown row passes a drag that starts on it to the list, itself or through
    // a node of the row above it: a collider that takes the touch and drops the drag stops the list
    // under a player's finger.
    void lookAtRowColliders(const std::string& what, engine::GameObject* root, const QVGridList& grid, QVBaseCell& cell,
                            const ScreenRect& shown) {
        engine::GameObject* row = cell.gameObject();
        eachActiveNode(row, [&](engine::GameObject& g) {
            const auto* box = g.findComponent<engine::ui::BoxCollider>();
            if (!box || !box->enabled()) {
                return;
            }
            for (const engine::GameObject* at = &g; at; at = at == row ? nullptr : at->parent()) {
                if (at->findComponent<QVDragScrollView>() || at->findComponent<engine::ui::UIDragScrollView>() ||
                    (at != row && at->findComponent<QVGridList>())) {
                    return;
                }
            }
            const std::optional<ScreenRect> r = touchRect(g);
            if (!r || r->cut(shown).empty()) {
                return;
            }
            dragsDropped.emplace(what + " " + pathBelow(&g, root),
                                 std::string(boundToTouch(g) ? "it takes a tap" : "nothing is bound to it") +
                                     " and drops a drag begun on it, in the list " +
                                     pathBelow(grid.gameObject(), root));
        });
    }

    // What the clips between `part` and `top` (a list in a row, below the row) leave of `r`.
    static ScreenRect clippedBelow(ScreenRect r, const engine::GameObject& part, const engine::GameObject* top) {
        for (const engine::GameObject* g = part.parent(); g && g != top; g = g->parent()) {
            if (const auto* p = g->findComponent<engine::ui::UIPanel>(); p && p->enabled() && p->hasClipping()) {
                r = r.cut(ScreenRect::ofWorld(p->worldCorners()));
            }
        }
        return r;
    }

    // A shown row lies inside its list's view across the list: only the scrolling may take part
    // of it out of view, at the view's ends, and a row the scrolling has left wholly out is not
    // looked at.
    void lookAtRows(const std::string& what, engine::GameObject* root, const QVGridList& grid, const ScreenRect& shown,
                    const ScreenRect& view) {
        const bool vertical = grid.direction == QVGridList::ScrollDirection::VERTICAL;
        for (QVBaseCell* cell : grid.GetAllCells()) {
            const std::optional<ScreenRect> row = drawnRect(cell->gameObject());
            if (!row || row->cut(shown).empty()) {
                continue;
            }
            const bool across = vertical ? row->x0 >= view.x0 - SLACK && row->x1 <= view.x1 + SLACK
                                         : row->y0 >= view.y0 - SLACK && row->y1 <= view.y1 + SLACK;
            lookAtRowColliders(what, root, grid, *cell, shown);
            if (!across) {
                rowsCut.emplace(what + " " + pathBelow(grid.gameObject(), root),
                                "a row spans " + row->text() + " in a view of " + view.text() + ", " +
                                    farthestOut(cell->gameObject(), view, vertical));
            } else {
                lookAtHiddenParts(what, root, grid, *cell, view, vertical);
            }
        }
    }

    // The parts a row shows only with some data (a badge, a second state, one of several
    // alternatives) lie inside the view as well: each inactive part of the shown row is shown in
    // turn, with what holds it, where the list placed the row, and put back as it was.
    void lookAtHiddenParts(const std::string& what, engine::GameObject* root, const QVGridList& grid, QVBaseCell& cell,
                           const ScreenRect& view, bool vertical) {
        engine::GameObject* row = cell.gameObject();
        for (engine::GameObject* part : hiddenPartsOf(row)) {
            const ShownPart shown(part, row);
            const std::optional<ScreenRect> r = drawnRect(part);
            if (r && !r->empty()) {
                const float past =
                    vertical ? std::max(view.x0 - r->x0, r->x1 - view.x1) : std::max(view.y0 - r->y0, r->y1 - view.y1);
                if (past > SLACK) {
                    rowsCut.try_emplace(what + " " + pathBelow(grid.gameObject(), root) + " [" + pathBelow(part, row) +
                                            " shown]",
                                        "shown, it spans " + r->text() + " in a view of " + view.text() + ", " +
                                            std::to_string(static_cast<int>(std::lround(past))) + " px past");
                }
            }
        }
    }

    // What the list's owner lays in its content beside the rows (sections of an information
    // panel, hand-placed cells) keeps to the view across the list as a row does.
    void lookAtOwnContent(const std::string& what, engine::GameObject* root, const QVGridList& grid,
                          const ScreenRect& view) {
        const bool vertical = grid.direction == QVGridList::ScrollDirection::VERTICAL;
        engine::GameObject* content = grid.gameObject();
        for (size_t i = 0; i < content->childCount(); ++i) {
            engine::GameObject* part = content->child(i);
            if (!part->activeInHierarchy() || part->findComponent<QVBaseCell>()) {
                continue;
            }
            eachActiveNode(part, [&](engine::GameObject& g) {
                if (g.findComponent<QVBaseCell>() || g.findComponent<QVGridList>()) {
                    return;
                }
                const engine::ui::UIWidget* w = drawnWidget(g);
                if (!w) {
                    return;
                }
                const ScreenRect r = clippedBelow(ScreenRect::ofWorld(shownCorners(*w)), g, content);
                if (r.empty()) {
                    return;
                }
                const float past =
                    vertical ? std::max(view.x0 - r.x0, r.x1 - view.x1) : std::max(view.y0 - r.y0, r.y1 - view.y1);
                if (past > SLACK) {
                    rowsCut.try_emplace(what + " " + pathBelow(&g, root),
                                        "laid in the list's content, it spans " + r.text() + " in a view of " +
                                            view.text() + ", " + std::to_string(static_cast<int>(std::lround(past))) +
                                            " px past");
                }
            });
        }
    }

    // The picture or text a node draws, if any.
    static const engine::ui::UIWidget* drawnWidget(const engine::GameObject& g) {
        for (const auto* w : {static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UILabel>()),
                              static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UISprite>()),
                              static_cast<const engine::ui::UIWidget*>(g.findComponent<engine::ui::UITexture>())}) {
            if (w && showsSomething(*w)) {
                return w;
            }
        }
        return nullptr;
    }

    // The part of a row that reaches farthest past its view's sides, and how far.
    static std::string farthestOut(engine::GameObject* row, const ScreenRect& view, bool vertical) {
        std::string name;
        float most = 0;
        eachActiveNode(row, [&](engine::GameObject& g) {
            if (g.childCount() > 0 && !drawnRect(&g)) {
                return;
            }
            const engine::ui::UIWidget* w = g.findComponent<engine::ui::UILabel>();
            if (!w) {
                w = g.findComponent<engine::ui::UISprite>();
            }
            if (!w) {
                w = g.findComponent<engine::ui::UITexture>();
            }
            if (!w || !showsSomething(*w)) {
                return;
            }
            const ScreenRect r = clippedBelow(ScreenRect::ofWorld(shownCorners(*w)), g, row);
            if (r.empty()) {
                return;
            }
            const float past =
                vertical ? std::max(view.x0 - r.x0, r.x1 - view.x1) : std::max(view.y0 - r.y0, r.y1 - view.y1);
            if (past > most) {
                most = past;
                name = pathBelow(&g, row);
            }
        });
        return name + " " + std::to_string(static_cast<int>(std::lround(most))) + " px past";
    }

    // A list's view shows the list's rows and nothing else: what else lies in it scrolls over
    // nothing, and the clip cuts it.
    void lookAtViewContent(const std::string& what, engine::GameObject* root, const QVGridList& grid,
                           const ScreenRect& view) {
        engine::GameObject* holder = grid.gameObject()->parent();
        for (size_t i = 0; i < holder->childCount(); ++i) {
            engine::GameObject* other = holder->child(i);
            if (other == grid.gameObject() || listTouchWidget(*other) || !other->activeInHierarchy()) {
                continue;
            }
            const std::optional<ScreenRect> shown = drawnRect(other);
            if (shown && !shown->cut(view).empty()) {
                foreignInView.emplace(what + " " + pathBelow(other, root),
                                      "it lies in the view of the list " + pathBelow(grid.gameObject(), root));
            }
        }
    }
};

} // namespace kt::testing
