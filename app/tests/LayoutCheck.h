#pragma once
// The rules of the layout check (LayoutCheck.cpp), looked at over one state of a page (a window,
// or the panel a tab of it shows): the rows its lists lay, the controls it shows, the texts it
// prints, on the screen it stands on. Each fault names the page, the node and what lies there;
// the same fault seen in several states is one line that names the states.
//
// Geometry is in screen pixels as the interface camera shows it, except along a list, where a
// row's place is measured in the list's own holder, so that a mirrored interface keeps a list's
// start at its start.
#include "app/tests/LayoutExemptions.h"
#include "app/tests/ScreenCheck.h"
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/items/BaseItem.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/touch/BaseTouchArea.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/BaseWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// What a fault breaks. The order is the report's.
enum class LayoutFault {
    ListView,          // a list's view is not where the list shows it, or its holder clips nothing
    ViewSize,          // a list's view shows another size than its layout gives it
    ListEnd,           // a list's end never comes into its view
    RowOutside,        // a row's drawn part lies where its view never shows it
    RowOverRow,        // a row of a list, or an entry its owner lays in it, lies over another
    ForeignInView,     // something that is not the list's content lies in its view
    TouchArea,         // a list's touch area covers a control outside the list, or the outside of its window
    NoCollider,        // a node the code binds has no enabled collider of its own
    FaceUnreached,     // a tap on part of a control's face reaches something else
    DrawsNothing,      // a control takes taps where it draws no picture
    ShowsNothing,      // a picture or a note the page shows, with nothing in it
    SmallTouch,        // a touch area far smaller than the picture it turns
    DeadControl,       // a button takes taps and nothing is bound to it
    Overlap,           // two controls that show together overlap
    PictureOver,       // a picture lies over a control it does not belong to
    CellMarksMeet,     // two small pictures of one cell lie on one spot
    DrawnOver,         // a higher panel draws over a lower panel's text or control
    TextOver,          // a text lies over a control it does not belong to
    TextOnPicture,     // a text lies over a picture that is not its ground
    ValueAfterCaption, // a value lies on its caption or far past it
    CaptionOut,        // a button's caption runs out of its button
    TextOutOfBox,      // a text runs past its window's or its panel's box
    TextShrunk,        // a text shrunk past reading, or cut, to keep to its box
    OffScreen,         // a control or a row's part lies past the screen
    OutsideClose,      // a tap outside a window that closes on one does not close it
};

struct LayoutFaultKind {
    LayoutFault kind;
    const char* name;
};
inline constexpr LayoutFaultKind LAYOUT_FAULT_KINDS[] = {
    {LayoutFault::ListView, "a list's view not where the list shows it"},
    {LayoutFault::ViewSize, "a view not the size its layout gives it"},
    {LayoutFault::ListEnd, "a list's end out of reach"},
    {LayoutFault::RowOutside, "a row's part where its view never shows it"},
    {LayoutFault::RowOverRow, "a row over another row of its list"},
    {LayoutFault::ForeignInView, "not the list's content, in its view"},
    {LayoutFault::TouchArea, "a list's touch area over what is not the list"},
    {LayoutFault::NoCollider, "bound with no enabled collider of its own"},
    {LayoutFault::FaceUnreached, "a tap on its face reaches something else"},
    {LayoutFault::DrawsNothing, "takes taps where it draws no picture"},
    {LayoutFault::ShowsNothing, "shown with nothing in it"},
    {LayoutFault::SmallTouch, "a touch area far smaller than the picture it turns"},
    {LayoutFault::DeadControl, "a button with nothing bound to it"},
    {LayoutFault::Overlap, "overlapping another control"},
    {LayoutFault::PictureOver, "a picture over a control it does not belong to"},
    {LayoutFault::CellMarksMeet, "two marks of one cell on one spot"},
    {LayoutFault::DrawnOver, "drawn over by a higher panel"},
    {LayoutFault::TextOver, "a text over a control it does not belong to"},
    {LayoutFault::TextOnPicture, "a text over a picture that is not its ground"},
    {LayoutFault::ValueAfterCaption, "a value not right after its caption"},
    {LayoutFault::CaptionOut, "a caption out of its button"},
    {LayoutFault::TextOutOfBox, "a text past its window's or panel's box"},
    {LayoutFault::TextShrunk, "a text shrunk or cut to keep to its box"},
    {LayoutFault::OffScreen, "past the screen"},
    {LayoutFault::OutsideClose, "a tap outside the window does not close it"},
};
inline const char* layoutFaultName(LayoutFault kind) {
    for (const LayoutFaultKind& k : LAYOUT_FAULT_KINDS) {
        if (k.kind == kind) {
            return k.name;
        }
    }
    return "?";
}

// One state of a page: on which screen and in which language it is looked at, which page of its
// window (the tab that shows it), how many rows the list being laid holds (none: as the world
// fills the page), what else (the list dragged to its end), and which inactive part of its rows
// shows.
struct LayoutState {
    std::string screen;
    std::string tab;
    int count = -1;
    std::string variant;
    std::string part;

    std::string label() const {
        std::string out;
        for (const std::string* s : {&tab, &screen, &variant}) {
            if (!s->empty()) {
                out += (out.empty() ? "" : ", ") + *s;
            }
        }
        return out;
    }
};

// The faults seen, each once with the states it was seen in: a fault is its kind, its window, its
// node and what lies there; the numbers that change from state to state (how far, where on the
// screen) are kept as the note of the state where they were largest.
class LayoutFaults {
public:
    // A fault the table of exemptions lifts at its node is no fault a player meets.
    void add(LayoutFault kind, const std::string& window, const std::string& node, const std::string& what,
             const LayoutState& state, const std::string& note = {}, float magnitude = 0) {
        if (lifted({.what = kind, .window = window, .node = node, .account = what})) {
            return;
        }
        Seen& seen = m_faults[{kind, window, node, what}];
        seen.states[{state.label(), state.part}].insert(state.count);
        if (seen.note.empty() || magnitude > seen.magnitude) {
            seen.note = note;
            seen.magnitude = magnitude;
        }
    }
    bool empty() const { return m_faults.empty(); }
    size_t size() const { return m_faults.size(); }
    size_t count(LayoutFault kind) const {
        return static_cast<size_t>(std::count_if(m_faults.begin(), m_faults.end(),
                                                 [&](const auto& f) { return std::get<0>(f.first) == kind; }));
    }

    // One line per fault, in the order of the kinds, then of the windows and nodes.
    std::string report() const {
        std::string out;
        for (const LayoutFaultKind& k : LAYOUT_FAULT_KINDS) {
            for (const auto& [key, seen] : m_faults) {
                const auto& [kind, window, node, what] = key;
                if (kind == k.kind) {
                    out += "\n  " + window + " " + node + ": " + k.name + " (" + what +
                           (seen.note.empty() ? "" : "; " + seen.note) + ") [" + statesText(seen.states) + "]";
                }
            }
        }
        return out;
    }
    // How many faults of each kind, one line.
    std::string tally() const {
        std::string out;
        for (const LayoutFaultKind& k : LAYOUT_FAULT_KINDS) {
            if (const size_t n = count(k.kind)) {
                out += (out.empty() ? "" : "; ") + std::to_string(n) + " " + k.name;
            }
        }
        return out.empty() ? std::string("none") : out;
    }

private:
    using Key = std::tuple<LayoutFault, std::string, std::string, std::string>;
    // By state label and shown part, the counts it was seen at (-1: as the world fills the page).
    using States = std::map<std::pair<std::string, std::string>, std::set<int>>;
    struct Seen {
        States states;
        std::string note;
        float magnitude = 0;
    };

    static std::string countsText(const std::set<int>& counts) {
        std::string out;
        std::vector<int> shown(counts.begin(), counts.end());
        if (!shown.empty() && shown.front() < 0) {
            shown.erase(shown.begin());
            out = "as the world fills it";
        }
        std::string laid;
        for (size_t i = 0; i < shown.size();) {
            size_t j = i;
            while (j + 1 < shown.size() && shown[j + 1] == shown[j] + 1) {
                ++j;
            }
            laid +=
                (laid.empty() ? "" : ", ") + std::to_string(shown[i]) + (j > i ? "-" + std::to_string(shown[j]) : "");
            i = j + 1;
        }
        if (!laid.empty()) {
            out += (out.empty() ? "" : "; ") + std::string(shown.size() > 1 ? "counts " : "count ") + laid;
        }
        return out;
    }
    // The states, by label; the states with a hidden part shown only where the fault shows without
    // them nowhere (a fault of the row as laid is the row's, whatever else shows).
    static std::string statesText(const States& states) {
        const bool plain =
            std::any_of(states.begin(), states.end(), [](const auto& s) { return s.first.second.empty(); });
        std::map<std::string, std::set<int>> byLabel;
        std::map<std::string, std::set<std::string>> parts;
        for (const auto& [key, counts] : states) {
            const auto& [label, part] = key;
            if (plain && !part.empty()) {
                continue;
            }
            byLabel[label].insert(counts.begin(), counts.end());
            if (!part.empty()) {
                parts[label].insert(part);
            }
        }
        std::string out;
        for (const auto& [label, counts] : byLabel) {
            std::string shown;
            const auto& ps = parts[label];
            size_t n = 0;
            for (const std::string& part : ps) {
                if (n++ < 3) {
                    shown += (shown.empty() ? "" : ", ") + part;
                }
            }
            if (ps.size() > 3) {
                shown += " and " + std::to_string(ps.size() - 3) + " more";
            }
            std::string detail = label;
            if (!shown.empty()) {
                detail += (detail.empty() ? "" : ", ") + shown + " shown";
            }
            out += (out.empty() ? "" : "; ") + countsText(counts) + (detail.empty() ? "" : " (" + detail + ")");
        }
        return out;
    }

    std::map<Key, Seen> m_faults;
};

namespace layout {

// Screen pixels to one unit of the interface.
inline float unitPixels() {
    const engine::ui::UIRoot* ui = engine::ui::UIRoot::first();
    return static_cast<float>(engine::ui::Screen::height()) / static_cast<float>(ui ? ui->activeHeight() : 640);
}

inline ScreenRect unite(const std::optional<ScreenRect>& a, const ScreenRect& b) {
    return a ? ScreenRect{std::min(a->x0, b.x0), std::min(a->y0, b.y0), std::max(a->x1, b.x1), std::max(a->y1, b.y1)}
             : b;
}
inline float area(const ScreenRect& r) {
    return r.empty() ? 0.0f : (r.x1 - r.x0) * (r.y1 - r.y0);
}
inline std::string px(float v) {
    return std::to_string(static_cast<int>(std::lround(v)));
}
// The box the corners span in a node's own frame, as left, bottom, right and top.
struct LocalBox {
    float x0, y0, x1, y1;
};
inline LocalBox localBox(const engine::Transform& frame, const engine::ui::Corners& corners) {
    LocalBox b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : corners) {
        const engine::Vector3 p = frame.InverseTransformPoint(c);
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

// Whether two shown rectangles share more than a sliver: a pixel or two is the rounding of
// rectangles laid edge to edge.
inline bool overlapping(const ScreenRect& a, const ScreenRect& b) {
    constexpr float MIN_OVERLAP = 2.0f;
    const ScreenRect both = a.cut(b);
    return !both.empty() && both.x1 - both.x0 >= MIN_OVERLAP && both.y1 - both.y0 >= MIN_OVERLAP;
}

using testing::printedCorners;

// Where a label's text shows: its printed text, or, for a label not written yet that keeps its
// text to a box, the box the widest text the code can write there fills.
inline engine::ui::Corners textCorners(const engine::ui::UILabel& label) {
    return label.text().empty() ? label.worldCorners() : printedCorners(label);
}

// How many characters of a text show (its markup and blanks aside).
inline size_t shownCharacters(const engine::ui::UILabel& label, std::string_view text) {
    const std::string plain = label.supportEncoding() ? engine::ui::text::stripMarkup(text) : std::string(text);
    return static_cast<size_t>(std::count_if(plain.begin(), plain.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != ' ' && c != '\n' && c != '\t' && c != '\r';
    }));
}

// The first characters of a text, cut between characters.
inline std::string sampleOf(const std::string& text) {
    constexpr size_t MOST = 24;
    size_t n = std::min(text.size(), MOST);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    std::string out = text.substr(0, n);
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

// What a node draws itself, if anything: a picture with a name, a texture with a picture, a text
// with characters; none for a bare widget (it sizes a collider or holds children), a switched-off
// or transparent one.
// `queue` is where the last fill pass drew it among everything the interface draws (later draws
// over earlier), none when that pass did not draw it.
struct Drawn {
    ScreenRect rect;
    bool text = false;
    bool picture = false;
    std::string sample;
    std::optional<int> queue;
    // The panel that drew it.
    const engine::ui::UIPanel* panel = nullptr;
    // A box its code has not written a text in yet.
    bool blank = false;
    // The lines a text is printed on.
    int lines = 1;
};
inline std::optional<int> queueOf(const engine::ui::UIWidget& w) {
    const engine::ui::UIDrawCall* call = w.drawCall();
    return call ? std::optional<int>(call->renderQueue) : std::nullopt;
}
inline const engine::ui::UIPanel* panelOf(const engine::ui::UIWidget& w) {
    const engine::ui::UIDrawCall* call = w.drawCall();
    return call ? call->panel : nullptr;
}
inline std::optional<Drawn> drawnBy(const engine::GameObject& g) {
    using namespace engine::ui;
    if (const auto* label = g.findComponent<UILabel>(); label && label->enabled() && label->finalAlpha() > 0.01f) {
        if (!label->text().empty()) {
            return Drawn{ScreenRect::ofWorld(textCorners(*label)), true, false, sampleOf(label->text()),
                         queueOf(*label), panelOf(*label), false, std::max(1, label->lineCount())};
        }
        // A label its code has not written yet that keeps its text to a box: the widest text the
        // code can write there fills the box.
        if (label->overflowMethod() != UILabel::Overflow::ResizeFreely && label->width() > 0 && label->height() > 0) {
            return Drawn{ScreenRect::ofWorld(textCorners(*label)), true, false, "(its box, no text yet)",
                         queueOf(*label), panelOf(*label), true};
        }
    }
    if (const auto* sprite = g.findComponent<UISprite>()) {
        // A filled picture with nothing filled (a bar at its start, a cooldown's mask at rest)
        // draws nothing.
        const bool unfilled = sprite->type() == UISprite::Type::Filled && sprite->fillAmount() <= 0.0f;
        if (sprite->enabled() && !sprite->spriteName().empty() && sprite->finalAlpha() > 0.01f && sprite->width() > 0 &&
            sprite->height() > 0 && !unfilled) {
            return Drawn{ScreenRect::ofWorld(sprite->worldCorners()), false, true, {}, queueOf(*sprite), panelOf(*sprite)};
        }
    }
    if (const auto* texture = g.findComponent<UITexture>()) {
        if (texture->enabled() && !texture->pictureName().empty() && texture->finalAlpha() > 0.01f &&
            texture->width() > 0 && texture->height() > 0) {
            return Drawn{ScreenRect::ofWorld(texture->worldCorners()), false, true, {}, queueOf(*texture),
                         panelOf(*texture)};
        }
    }
    return std::nullopt;
}
// Whether `a` is drawn after `b` (over it where they meet); false where either was not drawn.
inline bool drawnAfter(const Drawn& a, const Drawn& b) {
    return a.queue && b.queue && *a.queue > *b.queue;
}

inline const engine::ui::BoxCollider* enabledCollider(const engine::GameObject& g) {
    const auto* box = g.findComponent<engine::ui::BoxCollider>();
    return box && box->enabled() ? box : nullptr;
}

// What binds a node to a player's touch, in words.
inline std::string bindingOf(const engine::GameObject& go) {
    namespace eui = engine::ui;
    std::string out;
    const auto add = [&](const char* what) { out += (out.empty() ? "" : ", ") + std::string(what); };
    for (const auto& c : go.components()) {
        const engine::Component* comp = c.get();
        if (const auto* l = dynamic_cast<const eui::UIEventListener*>(comp)) {
            if (l->onClick) {
                add("a tap");
            }
            if (l->onPress) {
                add("a press");
            }
            if (l->onDrag || l->onDragStart || l->onDragEnd || l->onDrop) {
                add("a drag");
            }
        } else if (const auto* b = dynamic_cast<const eui::UIButton*>(comp); b && !b->onClick.empty()) {
            add("a button's tap");
        } else if (dynamic_cast<const eui::UIInput*>(comp)) {
            add("text input");
        } else if (dynamic_cast<const eui::UIToggle*>(comp)) {
            add("a toggle");
        }
    }
    return out.empty() ? std::string("a touch") : out;
}

} // namespace layout

// A panel laid inside another panel draws after it only with a greater depth: a text on a panel
// of a lesser depth than the panel that holds it is drawn under that panel's own pictures, which
// lie over it where they meet (a strip of lines laid into a screen under the strip's background).
inline void lookAtPanelsUnderTheirHolders(LayoutFaults& faults, const std::string& window, engine::GameObject* root,
                                          const LayoutState& state) {
    const auto panelOf = [](const engine::GameObject* g) -> const engine::GameObject* {
        for (; g; g = g->parent()) {
            if (const auto* p = g->findComponent<engine::ui::UIPanel>(); p && p->enabled()) {
                return g;
            }
        }
        return nullptr;
    };
    std::vector<std::pair<engine::GameObject*, layout::Drawn>> drawn;
    eachActiveNode(root, [&](engine::GameObject& g) {
        if (std::optional<layout::Drawn> d = layout::drawnBy(g)) {
            if (const std::optional<ScreenRect> clip = clipOf(g)) {
                d->rect = d->rect.cut(*clip);
            }
            if (!d->rect.empty()) {
                drawn.emplace_back(&g, *d);
            }
        }
    });
    for (const auto& [text, t] : drawn) {
        const engine::GameObject* own = t.text ? panelOf(text) : nullptr;
        const engine::GameObject* holder = own ? panelOf(own->parent()) : nullptr;
        if (!holder || holder->findComponent<engine::ui::UIPanel>()->depth() <=
                           own->findComponent<engine::ui::UIPanel>()->depth()) {
            continue;
        }
        for (const auto& [picture, p] : drawn) {
            if (p.picture && panelOf(picture) == holder && layout::overlapping(t.rect, p.rect)) {
                const ScreenRect both = t.rect.cut(p.rect);
                faults.add(LayoutFault::TextOver, window, pathBelow(text, root),
                           "drawn under " + pathBelow(picture, root) + ", on the panel that holds its own", state,
                           "'" + t.sample + "', " + layout::px(both.x1 - both.x0) + " x " +
                               layout::px(both.y1 - both.y0) + " px",
                           layout::area(both));
            }
        }
    }
}

// Whether the node lies under a side its page has faded out: shown, it would show nothing, and the
// page shows it only once the side is back.
inline bool underFadedSide(const engine::GameObject& part) {
    for (const engine::GameObject* g = part.parent(); g; g = g->parent()) {
        if (!g->activeInHierarchy()) {
            continue;
        }
        if (const auto* r = g->findComponent<engine::ui::UIRect>()) {
            return r->finalAlpha() < 0.01f;
        }
    }
    return false;
}

// A row template beside the view of a list its panel has not set up yet (a panel of a tab not
// opened): the list copies it once it is set up, and nobody shows the template itself.
inline bool rowTemplateBesideView(const engine::GameObject& part) {
    return part.name().ends_with("Cell") && anySibling(part, [](const engine::GameObject& sibling) {
               const auto* panel = sibling.findComponent<engine::ui::UIPanel>();
               return panel && panel->hasClipping() && sibling.childCount() > 0;
           });
}

// Each part a page shows only in some state (a form its buttons open, a badge, a second side),
// shown in turn with what holds it while `look` runs with the part and the highest node switched
// on for it. A list's rows and templates are the list's (its template lies in its holder or beside
// it), the patterns the page copies its shown parts from are looked at in their copies, and a part
// that shows nothing is skipped.
// `look` may run frames: what goes meanwhile is skipped.
template <class Look>
void eachPagePart(engine::GameObject* root, const Look& look,
                  const std::function<bool(const engine::GameObject*)>& leave = {}) {
    constexpr size_t MOST_PARTS = 80;
    const engine::Ref<engine::GameObject> page(root);
    std::vector<QVGridList*> found;
    root->GetComponentsInChildren(found, true);
    const std::vector<engine::Ref<QVGridList>> lists(found.begin(), found.end());
    std::vector<engine::GameObject*> inactive;
    collectInactive(root, inactive);
    const std::vector<engine::Ref<engine::GameObject>> hidden(inactive.begin(), inactive.end());
    size_t shown = 0;
    for (const engine::Ref<engine::GameObject>& ref : hidden) {
        engine::GameObject* part = ref.get();
        if (!page || !part) {
            continue;
        }
        std::vector<const QVGridList*> grids;
        for (const engine::Ref<QVGridList>& g : lists) {
            if (g) {
                grids.push_back(g.get());
            }
        }
        // A part that holds a list's view is a panel with a list, shown with its list.
        const bool holdsView = std::any_of(grids.begin(), grids.end(), [&](const QVGridList* g) {
            return g->gameObject()->parent() && holds(part, g->gameObject()->parent());
        });
        const bool listOwn = !holdsView && std::any_of(grids.begin(), grids.end(), [&](const QVGridList* g) {
            const engine::GameObject* holder = g->gameObject()->parent();
            return holds(g->gameObject(), part) || (g->cellPrefabObj && holds(g->cellPrefabObj.get(), part)) ||
                   (holder && (part->parent() == holder || part->parent() == holder->parent()));
        });
        // A row of a list (a spare one its list put away included) is the list's to look at.
        const bool listRow = std::any_of(grids.begin(), grids.end(), [&](const QVGridList* g) {
            return g->gameObject() != part && holds(g->gameObject(), part);
        });
        if (listOwn || listRow || copiedIn(root, part->name()) ||
            lifted({.what = LayoutStep::ShowPart, .window = {}, .a = part}) || (leave && leave(part)) ||
            shown >= MOST_PARTS) {
            continue;
        }
        const ShownPart on(part, root);
        bool shows = false;
        eachActiveNode(
            part, [&](engine::GameObject& g) { shows = shows || layout::drawnBy(g) || layout::enabledCollider(g); });
        if (shows) {
            look(part, on.top() ? on.top() : part);
            ++shown;
        }
    }
}

// What a page shows in the view of a list that holds no row, beside the list: its empty form (a
// hint, a way to get rows), which its owner puts away once rows come.
inline std::vector<engine::GameObject*> emptyFormOf(engine::GameObject* root, const QVGridList& grid) {
    std::vector<engine::GameObject*> out;
    const engine::GameObject* holder = grid.gameObject()->parent();
    const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
    if (!panel || !panel->hasClipping() || (grid.getDatas() && !grid.getDatas()->empty())) {
        return out;
    }
    const ScreenRect view = ScreenRect::ofWorld(panel->worldCorners());
    eachActiveNode(root, [&](engine::GameObject& g) {
        if (holds(holder, &g) || holds(&g, holder)) {
            return;
        }
        const std::optional<layout::Drawn> d = layout::drawnBy(g);
        if (d && layout::overlapping(d->rect, view) && !d->rect.contains(view, ScreenCheck::SLACK)) {
            out.push_back(&g);
        }
    });
    return out;
}

// A list's view has one size, the one its layout gives it, or in another state of its page the
// size of the frame its layout lays for that state: a view the code sizes to another shows what its
// layout file does not say. Empty where the two agree (or the list is not set up).
inline std::string viewSizeFault(const QVGridList& grid) {
    const std::optional<engine::Vector2> given = grid.layoutViewSize();
    if (!grid.isInit() || !grid.gameObject()->activeInHierarchy() || !given) {
        return {};
    }
    const auto shows = [&](engine::Vector2 size) {
        return std::abs(size.x - grid.m_width) <= 1.0f && std::abs(size.y - grid.m_height) <= 1.0f;
    };
    if (shows(*given) || std::any_of(grid.layoutFrameSizes().begin(), grid.layoutFrameSizes().end(), shows)) {
        return {};
    }
    return "its layout gives it " + layout::px(given->x) + " x " + layout::px(given->y) + ", it shows " +
           layout::px(grid.m_width) + " x " + layout::px(grid.m_height);
}

// A list as a state of its page lays it: its grid and the rows it shows (its data cells), with the
// content's length along the list where it is not the grid's own.
struct LaidList {
    QVGridList* grid = nullptr;
    std::vector<engine::GameObject*> rows;
    std::optional<float> contentLength;
};

// How far a list's end lies from its start: its content's length less its view's, less the
// margin the grid keeps at its end.
inline float listEnd(const QVGridList& grid, std::optional<float> contentLength) {
    const bool vertical = grid.direction == QVGridList::ScrollDirection::VERTICAL;
    const engine::ui::UIWidget* content = grid.container();
    const float length =
        contentLength.value_or(content ? static_cast<float>(vertical ? content->height() : content->width()) : 0.0f);
    // The grid keeps its margin past the end of a list that runs down, and within the end of one
    // that runs sideways (it stops at its width less the content's, less the margin); a list whose
    // content, less the margin, fits its view does not move.
    const auto margin = static_cast<float>(grid.m_riskdis);
    const float past = length - (vertical ? grid.m_height : grid.m_width) - margin;
    if (past <= 0.0f) {
        return 0.0f;
    }
    return vertical ? past : std::max(0.0f, past + 2.0f * margin);
}
// How far the content stands moved from its start towards its end.
inline float listMoved(const QVGridList& grid) {
    const engine::Vector3 at = grid.getContainerPos();
    return grid.direction == QVGridList::ScrollDirection::VERTICAL ? at.y : -at.x;
}

// One look at one state of a page: every rule over what it shows now.
class LayoutLook {
public:
    LayoutLook(LayoutFaults& faults, std::string window, engine::GameObject* root, const BaseWnd* wnd,
               LayoutState state)
        : m_faults(faults), m_window(std::move(window)), m_root(root), m_wnd(wnd), m_state(std::move(state)) {}

    // `laid` names the lists whose rows the check laid itself (the page's other lists show their
    // data cells); `shownParts` the inactive parts of rows the check shows, with their rows: what
    // a shown part meets in its own row is one of the row's alternatives, not a state of it.
    //
    // The hit test, the dearest rule, is asked only where the state changed something: over the
    // views of the laid lists and around the shown parts (elsewhere the page's state as opened
    // answers); where neither is given, everywhere.
    // `swaps` names parts shown for the look with the node they stand in: where such a part
    // stands on the very place of one of its siblings, it is the sibling's alternative (a second
    // state of one control), not a control beside it.
    // `switchedOn` names, for a part shown for the look, the highest node switched on with it:
    // what else that node holds shows as the page left it when it put the node away, not as the
    // page shows it, so what meets in it is no fault of this state unless it is the part's own (the
    // state where the page shows the node judges the rest).
    // A part of the page (not of a row) the check shows in a state where the page had put it away:
    // where it lies over a list's view, it is what the page shows there in the list's stead (its
    // empty form, a panel of another tab), so what it meets of that list is no fault of this state.
    // `part` is the part itself, `top` the highest node shown with it.
    LayoutLook& pagePart(engine::GameObject* part, engine::GameObject* top) {
        m_pagePart = top;
        m_layer = nullptr;
        for (engine::GameObject* g = part; g && top; g = g->parent()) {
            if (g->findComponent<engine::ui::UIPanel>()) {
                m_layer = g;
                break;
            }
            if (g == top) {
                break;
            }
        }
        return *this;
    }

    // `node` is carried through its clip by a tween of its page on purpose (a ticker's text): the
    // clip is not its box, and lookAtCarriedText judges where its tween takes it.
    LayoutLook& carried(const engine::GameObject* node) {
        m_carried.push_back(node);
        return *this;
    }

    void run(const std::vector<LaidList>& laid = {},
             const std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& shownParts = {},
             const std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& swaps = {},
             const std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& switchedOn = {}) {
        m_shownParts = shownParts;
        m_swaps = swaps;
        m_switchedOn = switchedOn;
        // What draws over what is the order of the fill pass: the state as it stands now, as the
        // next frame draws it.
        engine::ui::UISystem::fill();
        gather(laid);
        // A part that brings a ground of the screen's size (a tap on it puts the part away) covers
        // what lies under it on purpose while it shows, as a layer of its own does.
        if (m_pagePart && !m_layer) {
            const ScreenRect screen = ScreenRect::screen();
            const float w = 0.9f * static_cast<float>(DESIGN_WIDTH) * layout::unitPixels();
            const float h = 0.9f * static_cast<float>(DESIGN_HEIGHT) * layout::unitPixels();
            eachActiveNode(m_pagePart, [&](engine::GameObject& g) {
                const std::optional<ScreenRect> t = layout::enabledCollider(g) ? touchRect(g) : std::nullopt;
                if (!m_layer && t && !t->cut(screen).empty() && t->x1 - t->x0 >= w && t->y1 - t->y0 >= h) {
                    m_layer = m_pagePart;
                }
            });
        }
        if (m_pagePart) {
            eachActiveNode(m_pagePart, [&](engine::GameObject& g) {
                if (const std::optional<layout::Drawn> d = layout::drawnBy(g)) {
                    m_pagePartBox = layout::unite(m_pagePartBox, d->rect);
                }
            });
        }
        gatherLayerGrounds();
        for (const View& v : m_views) {
            if (std::any_of(laid.begin(), laid.end(), [&](const LaidList& l) { return l.grid == v.list.grid; })) {
                m_focus.push_back(v.rect);
            }
        }
        for (const auto& [part, row] : shownParts) {
            eachActiveNode(part, [&](engine::GameObject& g) {
                if (const std::optional<layout::Drawn> d = layout::drawnBy(g)) {
                    m_focus.push_back(d->rect);
                }
                if (const std::optional<ScreenRect> t = layout::enabledCollider(g) ? touchRect(g) : std::nullopt) {
                    m_focus.push_back(*t);
                }
            });
        }
        m_everywhere = laid.empty() && shownParts.empty();
        lookAtLists();
        lookAtControls();
        lookAtTexts();
        lookAtScreen();
        lookAtEmptyShows();
    }

    // The window's own box: the union of what it draws and where its controls that show something
    // take taps, but its backdrops and boxes that cover the screen; none when it shows nothing.
    static std::optional<ScreenRect> windowBox(engine::GameObject* root, const BaseWnd* wnd) {
        std::optional<ScreenRect> box;
        const ScreenRect screen = ScreenRect::screen();
        eachActiveNode(root, [&](engine::GameObject& g) {
            if (wnd && wnd->bgCollider.get() == &g) {
                return;
            }
            const std::optional<ScreenRect> clip = clipOf(g);
            std::vector<ScreenRect> parts;
            if (const std::optional<layout::Drawn> d = layout::drawnBy(g)) {
                parts.push_back(d->rect);
            }
            // A list's touch area takes what lies in its view, wherever the view reaches; a
            // collider that shows nothing is no part of what the player sees of the window.
            bool shows = false;
            eachActiveNode(&g, [&](engine::GameObject& part) { shows = shows || layout::drawnBy(part); });
            if (shows && layout::enabledCollider(g) && !touchWidget(g)) {
                if (const std::optional<ScreenRect> t = touchRect(g)) {
                    parts.push_back(*t);
                }
            }
            for (const ScreenRect& r : parts) {
                const ScreenRect shown = clip ? r.cut(*clip) : r;
                if (!shown.empty() && !shown.contains(screen, ScreenCheck::SLACK)) {
                    box = layout::unite(box, shown.cut(screen));
                }
            }
        });
        return box;
    }

    // ---- what the table of exemptions asks of a look ----

    const BaseWnd* wnd() const { return m_wnd; }
    static bool coversScreen(const ScreenRect& r) { return r.contains(ScreenRect::screen(), 0.0f); }
    static bool touchWidget(const engine::GameObject& g) {
        return g.findComponent<QVDragScrollView>() != nullptr && g.name() == "touchwidget";
    }
    // A bare touch area that turns a model: a press and a drag bound to it, no picture or text of
    // its own.
    static bool turnsModel(const engine::GameObject& g) {
        const auto* l = g.findComponent<engine::ui::UIEventListener>();
        return l && l->onPress && l->onDrag && !g.findComponent<engine::ui::UISprite>() &&
               !g.findComponent<engine::ui::UILabel>();
    }
    // Whether one of the two lies on the layer of its own that the shown part brings and the other
    // does not, where the layer's ground covers what lies under it: a part of the layer beside its
    // ground meets what shows beside the layer.
    bool onOwnLayer(const engine::GameObject& a, const ScreenRect& ra, const engine::GameObject& b,
                    const ScreenRect& rb) const {
        if (!m_layer || holds(m_layer, &a) == holds(m_layer, &b)) {
            return false;
        }
        const ScreenRect both = ra.cut(rb);
        return std::any_of(m_layerGrounds.begin(), m_layerGrounds.end(),
                           [&](const ScreenRect& g) { return g.contains(both, ScreenCheck::SLACK); });
    }
    // Whether one of the two lies in the part of the page shown for the look and the other in the
    // view of a list that part lies over.
    bool inListsStead(const engine::GameObject& a, const engine::GameObject& b) const {
        if (!m_pagePart || !m_pagePartBox) {
            return false;
        }
        for (const View& v : m_views) {
            if (layout::overlapping(*m_pagePartBox, v.rect) && !holds(m_pagePart, v.holder) &&
                !holds(v.holder, m_pagePart) &&
                ((holds(m_pagePart, &a) && holds(v.holder, &b)) || (holds(m_pagePart, &b) && holds(v.holder, &a)))) {
                return true;
            }
        }
        return false;
    }
    // Whether both lie in a node switched on for a shown part, not both in the part itself.
    bool switchedOnTogether(const engine::GameObject& a, const engine::GameObject& b) const {
        return std::any_of(m_switchedOn.begin(), m_switchedOn.end(), [&](const auto& on) {
            const auto& [top, part] = on;
            return top != part && holds(top, &a) && holds(top, &b) && !(holds(part, &a) && holds(part, &b));
        });
    }
    // Whether the two are a shown part of a row and another node of that row.
    bool rowAlternatives(const engine::GameObject& a, const engine::GameObject& b) const {
        return std::any_of(m_shownParts.begin(), m_shownParts.end(), [&](const auto& shown) {
            const auto& [part, row] = shown;
            return (holds(part, &a) && holds(row, &b) && !holds(part, &b)) ||
                   (holds(part, &b) && holds(row, &a) && !holds(part, &a));
        });
    }
    // Whether one of the two is a part shown for the look that stands on the other's place, among
    // the same siblings: the two are one control's two states.
    bool swappedPair(const engine::GameObject& a, const ScreenRect& ra, const engine::GameObject& b,
                     const ScreenRect& rb) const {
        constexpr float SAME_PLACE = 0.8f;
        const float both = layout::area(ra.cut(rb));
        const float either = layout::area(ra) + layout::area(rb) - both;
        if (either <= 0 || both / either < SAME_PLACE) {
            return false;
        }
        return std::any_of(m_swaps.begin(), m_swaps.end(), [&](const auto& swap) {
            const auto& [part, at] = swap;
            return (holds(part, &a) && holds(at, &b) && !holds(part, &b)) ||
                   (holds(part, &b) && holds(at, &a) && !holds(part, &a));
        });
    }
    // Whether the node lies in a part shown for the look.
    bool shownForTheLook(const engine::GameObject& g) const {
        return std::any_of(m_shownParts.begin(), m_shownParts.end(),
                           [&](const auto& p) { return holds(p.first, &g); });
    }

private:
    struct Node {
        engine::GameObject* go;
        std::optional<ScreenRect> clip;
        std::optional<layout::Drawn> drawn; // as its clips leave it
    };
    struct Control {
        engine::GameObject* go;
        ScreenRect rect; // where it takes taps, as its clips leave it
        bool bound;
    };
    struct View {
        LaidList list;
        engine::GameObject* holder;
        ScreenRect rect; // the view as the clips above it leave it
    };

    void add(LayoutFault kind, const engine::GameObject* node, const std::string& what, const std::string& note = {},
             float magnitude = 0) {
        m_faults.add(kind, m_window, pathBelow(node, m_root), what, m_state, note, magnitude);
    }
    static std::string sizeText(const ScreenRect& r) {
        return layout::px(r.x1 - r.x0) + " x " + layout::px(r.y1 - r.y0) + " px";
    }

    // Whether the table of exemptions lifts the rule for the node, seen at `at`.
    bool liftedFor(LayoutFault rule, const engine::GameObject& g, const ScreenRect& at) const {
        const auto key = std::make_tuple(static_cast<int>(rule), &g, std::lround(at.x0), std::lround(at.y0),
                                         std::lround(at.x1), std::lround(at.y1));
        if (const auto it = m_liftedCache.find(key); it != m_liftedCache.end()) {
            return it->second;
        }
        const bool out = lifted({.what = rule, .window = m_window, .look = this, .a = &g, .ra = at});
        m_liftedCache.emplace(key, out);
        return out;
    }
    // Whether it lifts the rule for the node `a` meeting `b`.
    bool liftedPair(LayoutFault rule, const engine::GameObject& a, const ScreenRect& ra, const engine::GameObject& b,
                    const ScreenRect& rb) const {
        return lifted({.what = rule, .window = m_window, .look = this, .a = &a, .ra = ra, .b = &b, .rb = rb});
    }

    void gather(const std::vector<LaidList>& laid) {
        // Every collider the hit test may answer, wherever it lies, with where it takes taps.
        for (const engine::ui::BoxCollider* box : engine::ui::BoxCollider::all()) {
            if (!box->isActive()) {
                continue;
            }
            engine::GameObject* g = box->gameObject();
            if (const std::optional<ScreenRect> r = touchRect(*g)) {
                const std::optional<ScreenRect> clip = clipOf(*g);
                const ScreenRect shown = clip ? r->cut(*clip) : *r;
                if (!shown.empty()) {
                    m_colliders.emplace_back(g, shown);
                }
            }
        }
        std::vector<QVGridList*> grids;
        m_root->GetComponentsInChildren(grids);
        for (QVGridList* grid : grids) {
            engine::GameObject* holder = grid->gameObject()->parent();
            const auto* panel = holder ? holder->findComponent<engine::ui::UIPanel>() : nullptr;
            if (!grid->isInit() || grid->onlyGrid || !panel || !panel->enabled() || !panel->hasClipping()) {
                continue;
            }
            const auto it = std::find_if(laid.begin(), laid.end(), [&](const LaidList& l) { return l.grid == grid; });
            LaidList list = it != laid.end() ? *it : LaidList{grid, {}, std::nullopt};
            if (it == laid.end()) {
                for (QVBaseCell* cell : grid->GetAllCells()) {
                    list.rows.push_back(cell->gameObject());
                }
            }
            const std::optional<ScreenRect> outer = clipOf(*holder);
            const ScreenRect rect = ScreenRect::ofWorld(panel->worldCorners());
            m_views.push_back({list, holder, outer ? rect.cut(*outer) : rect});
            m_rowSet.insert(list.rows.begin(), list.rows.end());
        }
        eachActiveNode(m_root, [&](engine::GameObject& g) {
            const std::optional<ScreenRect> clip = clipOf(g);
            std::optional<layout::Drawn> drawn = layout::drawnBy(g);
            if (drawn && clip) {
                drawn->rect = drawn->rect.cut(*clip);
            }
            if (drawn && drawn->rect.empty()) {
                drawn.reset();
            }
            m_nodes.push_back({&g, clip, drawn});
            const bool bound = boundToTouch(g);
            const auto* box = layout::enabledCollider(g);
            if (bound && !box && !switchedOff(g) && !liftedFor(LayoutFault::NoCollider, g, {})) {
                add(LayoutFault::NoCollider, &g, "bound to " + layout::bindingOf(g) + ", no collider on the node");
            }
            if (!box) {
                return;
            }
            const std::optional<ScreenRect> r = touchRect(g);
            if (!r) {
                return;
            }
            const ScreenRect shown = clip ? r->cut(*clip) : *r;
            if (shown.empty()) {
                return;
            }
            if (bound || g.findComponent<engine::ui::UIButton>()) {
                m_controls.push_back({&g, shown, bound});
                m_controlNodes.insert(&g);
            } else if (drawn || anyDrawnBelow(g)) {
                // Nothing binds it, and it still takes the taps that land on it.
                m_idleColliders.push_back({&g, shown, false});
            }
        });
    }

    // The grounds of the shown part's own layer: its pictures that lie under another of its controls
    // or texts (a form's background, a list's frame), and a box of the screen's size that takes the
    // taps around it.
    void gatherLayerGrounds() {
        m_layerGrounds.clear();
        if (!m_layer) {
            return;
        }
        const float w = 0.9f * static_cast<float>(DESIGN_WIDTH) * layout::unitPixels();
        const float h = 0.9f * static_cast<float>(DESIGN_HEIGHT) * layout::unitPixels();
        std::vector<std::pair<const engine::GameObject*, ScreenRect>> onLayer;
        eachActiveNode(m_layer, [&](engine::GameObject& g) {
            const std::optional<layout::Drawn> d = layout::drawnBy(g);
            if (d && d->text) {
                onLayer.emplace_back(&g, d->rect);
            } else if (const std::optional<ScreenRect> t =
                           layout::enabledCollider(g) ? touchRect(g) : std::nullopt) {
                if (t->x1 - t->x0 >= w && t->y1 - t->y0 >= h) {
                    m_layerGrounds.push_back(*t);
                } else {
                    onLayer.emplace_back(&g, *t);
                }
            }
        });
        eachActiveNode(m_layer, [&](engine::GameObject& g) {
            const std::optional<layout::Drawn> d = layout::drawnBy(g);
            if (d && d->picture && std::any_of(onLayer.begin(), onLayer.end(), [&](const auto& other) {
                    return !holds(&g, other.first) && !holds(other.first, &g) &&
                           d->rect.contains(other.second, ScreenCheck::SLACK);
                })) {
                m_layerGrounds.push_back(d->rect);
            }
        });
    }

    // ---- lists ----

    void lookAtLists() {
        for (const View& view : m_views) {
            lookAtRows(view);
            lookAtViewContent(view);
            lookAtTouchArea(view);
        }
        lookAtClips();
    }

    // What a clip that is no list's view holds (rows laid by code in a clipped box, a scroll
    // view's content) lies inside it, but along the axes a scroll view moves: a part the clip cuts
    // and nothing moves in is never seen whole.
    void lookAtClips() {
        eachActiveNode(m_root, [&](engine::GameObject& g) {
            const auto* panel = g.findComponent<engine::ui::UIPanel>();
            if (!panel || !panel->enabled() || !panel->hasClipping() || g.findComponent<QVGridList>() ||
                std::any_of(m_views.begin(), m_views.end(), [&](const View& v) { return v.holder == &g; })) {
                return;
            }
            const auto* scroll = g.findComponent<engine::ui::UIScrollView>();
            const bool alongX = scroll && scroll->canMoveHorizontally();
            const bool alongY = scroll && scroll->canMoveVertically();
            const engine::ui::Vector4 clip = panel->finalClipRegion();
            const float cx0 = clip.x - clip.z / 2;
            const float cx1 = clip.x + clip.z / 2;
            const float cy0 = clip.y - clip.w / 2;
            const float cy1 = clip.y + clip.w / 2;
            const engine::Transform* t = g.transform();
            eachActiveNode(&g, [&](engine::GameObject& part) {
                if (&part == &g || clipBetween(part, g) ||
                    std::find(m_carried.begin(), m_carried.end(), &part) != m_carried.end()) {
                    return;
                }
                const auto* w = part.findComponent<engine::ui::UIWidget>();
                const std::optional<layout::Drawn> d = layout::drawnBy(part);
                // A box not written yet waits where its code brings its text in.
                if (!d || !w || d->blank) {
                    return;
                }
                const auto* label = part.findComponent<engine::ui::UILabel>();
                const engine::ui::Corners corners = d->text && label ? layout::textCorners(*label) : w->worldCorners();
                const auto [x0, y0, x1, y1] = layout::localBox(*t, corners);
                float most = ScreenCheck::SLACK;
                std::string where;
                const auto past = [&](float by, const char* side) {
                    if (by > most) {
                        most = by;
                        where = side;
                    }
                };
                if (!alongX) {
                    past(cx0 - x0, "left side");
                    past(x1 - cx1, "right side");
                }
                if (!alongY) {
                    past(y1 - cy1, "top");
                    past(cy0 - y0, "bottom");
                }
                if (!where.empty()) {
                    add(LayoutFault::RowOutside, &part,
                        std::string(d->text ? "its text" : "its picture") + " past the " + where + " of the clip of " +
                            pathBelow(&g, m_root) +
                            (scroll ? ", which scrolls only the other way" : ", which nothing scrolls"),
                        layout::px(most) + " px past", most);
                }
            });
        });
    }
    // Whether another clip, a list or a scroll view lies between the node and the clipping `top`.
    static bool clipBetween(const engine::GameObject& g, const engine::GameObject& top) {
        for (const engine::GameObject* up = g.parent(); up && up != &top; up = up->parent()) {
            const auto* p = up->findComponent<engine::ui::UIPanel>();
            if ((p && p->enabled() && p->hasClipping()) || up->findComponent<QVGridList>() ||
                up->findComponent<engine::ui::UIScrollView>()) {
                return true;
            }
        }
        return false;
    }

    // Every drawn part and collider of every row, and what the list's owner lays in its content
    // beside the rows, lies inside the view across the list, and along it no farther out than the
    // list can be moved: a row cut at the list's start is never seen whole. A list no finger moves
    // shows only what its view holds.
    void lookAtRows(const View& view) {
        const QVGridList& grid = *view.list.grid;
        const bool vertical = grid.direction == QVGridList::ScrollDirection::VERTICAL;
        const auto* panel = view.holder->findComponent<engine::ui::UIPanel>();
        const engine::ui::Vector4 clip = panel->finalClipRegion();
        const float vx0 = clip.x - clip.z / 2;
        const float vx1 = clip.x + clip.z / 2;
        const float vy0 = clip.y - clip.w / 2;
        const float vy1 = clip.y + clip.w / 2;
        const float moved = listMoved(grid);
        const float back = grid.canDrag ? std::max(0.0f, moved) : 0.0f;
        const float on = grid.canDrag ? std::max(0.0f, listEnd(grid, view.list.contentLength) - moved) : 0.0f;
        engine::GameObject* content = grid.gameObject();
        const engine::Transform* holderT = view.holder->transform();
        const std::string listPath = pathBelow(content, m_root);
        float stuckPast = 0;
        const auto lookAtPart = [&](engine::GameObject& g, const engine::GameObject* row) {
            std::vector<std::pair<engine::ui::Corners, const char*>> parts;
            const std::optional<layout::Drawn> drawn = layout::drawnBy(g);
            if (const auto* label = g.findComponent<engine::ui::UILabel>(); label && drawn && drawn->text) {
                if (!drawn->blank) {
                    parts.emplace_back(layout::textCorners(*label), "its text");
                }
            } else if (drawn) {
                parts.emplace_back(g.findComponent<engine::ui::UIWidget>()->worldCorners(), "its picture");
            }
            if (const auto* box = layout::enabledCollider(g)) {
                const engine::Vector3 c = box->center();
                const engine::Vector3 h = box->size() * 0.5f;
                const engine::Transform* t = g.transform();
                parts.emplace_back(engine::ui::Corners{t->TransformPoint({c.x - h.x, c.y - h.y, 0}),
                                                       t->TransformPoint({c.x - h.x, c.y + h.y, 0}),
                                                       t->TransformPoint({c.x + h.x, c.y + h.y, 0}),
                                                       t->TransformPoint({c.x + h.x, c.y - h.y, 0})},
                                   "its collider");
            }
            for (const auto& [corners, what] : parts) {
                const auto [x0, y0, x1, y1] = layout::localBox(*holderT, corners);
                if (!(x1 > x0) || !(y1 > y0)) {
                    continue;
                }
                std::string where;
                float most = ScreenCheck::SLACK;
                const auto past = [&](float by, const char* side) {
                    if (by > most) {
                        most = by;
                        where = side;
                    }
                };
                // Along the list: its start, then its end, where the list moves no farther.
                const float startBy = vertical ? y1 - vy1 - back : vx0 - x0 - back;
                const float endBy = vertical ? vy0 - y0 - on : x1 - vx1 - on;
                if (vertical) {
                    past(vx0 - x0, "left side");
                    past(vx1 < x1 ? x1 - vx1 : 0, "right side");
                    past(startBy, "start (its top)");
                } else {
                    past(vy0 - y0, "bottom");
                    past(y1 - vy1, "top");
                    past(startBy, "start");
                }
                if (grid.canDrag) {
                    past(endBy, vertical ? "end (its bottom)" : "end");
                } else if (endBy > ScreenCheck::SLACK) {
                    stuckPast = std::max(stuckPast, endBy);
                }
                if (!where.empty()) {
                    const std::string node =
                        row ? listPath + "/" + row->name() + (row == &g ? "" : "/" + pathBelow(&g, row))
                            : pathBelow(&g, m_root);
                    m_faults.add(LayoutFault::RowOutside, m_window, node,
                                 std::string(what) + " past the view's " + where +
                                     (row ? "" : ", laid in the list's content by its owner"),
                                 m_state, layout::px(most) + " px past", most);
                }
            }
        };
        std::set<const engine::GameObject*> rows(view.list.rows.begin(), view.list.rows.end());
        for (engine::GameObject* row : view.list.rows) {
            eachActiveNode(row, [&](engine::GameObject& g) {
                if (!insideInnerList(g, row)) {
                    lookAtPart(g, row);
                }
            });
        }
        for (size_t i = 0; i < content->childCount(); ++i) {
            engine::GameObject* part = content->child(i);
            if (rows.contains(part) || part->findComponent<QVBaseCell>()) {
                continue;
            }
            eachActiveNode(part, [&](engine::GameObject& g) {
                if (!insideInnerList(g, content)) {
                    lookAtPart(g, nullptr);
                }
            });
        }
        if (stuckPast > 0) {
            m_faults.add(LayoutFault::ListEnd, m_window, listPath,
                         "it takes no drag, and its rows run past the end of its view", m_state,
                         layout::px(stuckPast) + " px past", stuckPast);
        }
    }
    // Whether a list or scroll view between `top` and the node holds it (its rows are that list's
    // to look at).
    static bool insideInnerList(const engine::GameObject& g, const engine::GameObject* top) {
        for (const engine::GameObject* up = &g; up && up != top; up = up->parent()) {
            if (up->findComponent<QVGridList>() || up->findComponent<engine::ui::UIScrollView>()) {
                return true;
            }
        }
        return false;
    }

    // Nothing that is not the list's content lies in its view: no text, no control, no picture but
    // a backdrop that holds the whole view, and no other list's view.
    void lookAtViewContent(const View& view) {
        if (view.rect.empty()) {
            return;
        }
        const std::string listPath = pathBelow(view.list.grid->gameObject(), m_root);
        for (const View& other : m_views) {
            if (&other == &view || other.rect.empty() || holds(view.list.grid->gameObject(), other.holder) ||
                holds(other.list.grid->gameObject(), view.holder) || !layout::overlapping(view.rect, other.rect) ||
                liftedPair(LayoutFault::ForeignInView, *other.holder, other.rect, *view.holder, view.rect)) {
                continue;
            }
            // Each pair once.
            if (&other < &view) {
                continue;
            }
            const ScreenRect both = view.rect.cut(other.rect);
            add(LayoutFault::ForeignInView, other.holder, "the view of another list lies over the view of " + listPath,
                sizeText(both), layout::area(both));
        }
        // A list that holds no row shows its empty form in its view (a hint, a way to get some):
        // there is nothing in the view for it to cover.
        const bool empty = view.list.rows.empty();
        for (const Node& n : m_nodes) {
            engine::GameObject& g = *n.go;
            if (empty || !n.drawn || holds(view.holder, &g) || holds(&g, view.holder) || insideOtherList(g)) {
                continue;
            }
            const ScreenRect& shown = n.drawn->rect;
            if (!layout::overlapping(shown, view.rect) ||
                liftedPair(LayoutFault::ForeignInView, g, shown, *view.holder, view.rect) ||
                liftedFor(LayoutFault::ForeignInView, g, shown)) {
                continue;
            }
            // A picture under the whole view is what the list is laid on.
            if (n.drawn->picture && shown.contains(view.rect, ScreenCheck::SLACK)) {
                continue;
            }
            const ScreenRect both = shown.cut(view.rect);
            add(LayoutFault::ForeignInView, &g,
                std::string(n.drawn->text ? "its text" : "its picture") + " lies over the view of " + listPath,
                (n.drawn->text ? "'" + n.drawn->sample + "', " : std::string()) + sizeText(both), layout::area(both));
        }
        for (const Control& c : m_controls) {
            if (holds(view.holder, c.go) || holds(c.go, view.holder) || insideOtherList(*c.go) ||
                layout::drawnBy(*c.go) || !layout::overlapping(c.rect, view.rect) ||
                liftedPair(LayoutFault::ForeignInView, *c.go, c.rect, *view.holder, view.rect) ||
                liftedFor(LayoutFault::ForeignInView, *c.go, c.rect)) {
                continue;
            }
            const ScreenRect both = c.rect.cut(view.rect);
            add(LayoutFault::ForeignInView, c.go, "its collider lies over the view of " + listPath, sizeText(both),
                layout::area(both));
        }
    }
    // Whether the node lies in a list's holder (a list's view is compared as a whole).
    bool insideOtherList(const engine::GameObject& g) const {
        return std::any_of(m_views.begin(), m_views.end(), [&](const View& v) { return holds(v.holder, &g); });
    }

    // A list's touch area takes the drags that start in its view: it covers no control outside the
    // list, and, in a window that closes on a tap outside, none of the outside.
    void lookAtTouchArea(const View& view) {
        engine::GameObject* touch = view.list.grid->touchcontainer();
        if (!touch || !touch->activeInHierarchy() || !layout::enabledCollider(*touch)) {
            return;
        }
        const std::optional<ScreenRect> rect = touchRect(*touch);
        const std::optional<ScreenRect> clip = clipOf(*touch);
        if (!rect) {
            return;
        }
        const ScreenRect shown = clip ? rect->cut(*clip) : *rect;
        if (shown.empty()) {
            return;
        }
        for (const Control& c : m_controls) {
            if (c.go == touch || holds(view.holder, c.go) || holds(c.go, view.holder) ||
                !layout::overlapping(shown, c.rect) || liftedFor(LayoutFault::TouchArea, *c.go, c.rect) ||
                liftedPair(LayoutFault::TouchArea, *c.go, c.rect, *view.holder, view.rect)) {
                continue;
            }
            const ScreenRect both = shown.cut(c.rect);
            add(LayoutFault::TouchArea, touch, "covers " + pathBelow(c.go, m_root), sizeText(both), layout::area(both));
        }
        if (m_wnd && m_wnd->getIsNeedClickClose()) {
            const std::optional<ScreenRect> box = windowBox(m_root, m_wnd);
            if (box && !box->contains(shown, ScreenCheck::SLACK)) {
                add(LayoutFault::TouchArea, touch,
                    "reaches past the window's box, where a tap outside closes the window",
                    "it spans " + shown.text() + ", the box " + box->text());
            }
        }
    }

    // ---- controls ----

    void lookAtControls() {
        for (const Control& c : m_controls) {
            if (!c.bound) {
                if (!liftedFor(LayoutFault::DeadControl, *c.go, c.rect)) {
                    add(LayoutFault::DeadControl, c.go, "it takes a tap and does nothing", "at " + c.rect.text());
                }
                continue;
            }
            lookAtFace(c);
            lookAtPicture(c);
            lookAtTurningArea(c);
        }
        lookAtOverlaps();
        // The first queue each control's pictures are drawn at.
        for (const Node& n : m_nodes) {
            if (!n.drawn || !n.drawn->queue) {
                continue;
            }
            for (const engine::GameObject* g = n.go; g && g != m_root->parent(); g = g->parent()) {
                if (m_controlNodes.contains(g) && n.drawn->picture) {
                    const auto [it, added] = m_faceQueue.try_emplace(g, *n.drawn->queue);
                    it->second = std::min(it->second, *n.drawn->queue);
                }
            }
            if (n.drawn->text && m_controlNodes.contains(n.go)) {
                m_textFaces.insert(n.go);
            }
        }
        lookAtPicturesOver();
        lookAtCellMarks();
        lookAtHigherPanels();
        lookAtCaptions();
    }

    // Whether the node lies in a list's holder other than the one that holds `other` (what lies in
    // a list's view is the list rules' to judge against what is not).
    bool inOtherListThan(const engine::GameObject& g, const engine::GameObject& other) const {
        return std::any_of(m_views.begin(), m_views.end(),
                           [&](const View& v) { return holds(v.holder, &g) && !holds(v.holder, &other); });
    }
    // The control that holds the node, if one does.
    const engine::GameObject* controlHolding(const engine::GameObject* g) const {
        for (; g && g != m_root; g = g->parent()) {
            if (m_controlNodes.contains(g)) {
                return g;
            }
        }
        return nullptr;
    }

    // A control that turns a model by a drag takes the drag over the model it shows: a touch area
    // far smaller than its own picture leaves most of the model dead to a finger.
    void lookAtTurningArea(const Control& c) {
        const auto* l = c.go->findComponent<engine::ui::UIEventListener>();
        const std::optional<ScreenRect> touch = touchRect(*c.go);
        if (!l || !l->onDrag || !l->onPress || !touch || liftedFor(LayoutFault::SmallTouch, *c.go, c.rect)) {
            return;
        }
        // The picture the drag turns: the node's own texture (a model's render target shows only
        // once the model is there), else its own picture.
        std::optional<ScreenRect> picture;
        if (const auto* texture = c.go->findComponent<engine::ui::UITexture>(); texture && texture->enabled()) {
            picture = ScreenRect::ofWorld(texture->worldCorners());
        } else if (const std::optional<layout::Drawn> own = layout::drawnBy(*c.go); own && own->picture) {
            picture = own->rect;
        }
        constexpr float FAR_SMALLER = 4.0f;
        if (picture && layout::area(*picture) > FAR_SMALLER * layout::area(*touch)) {
            add(LayoutFault::SmallTouch, c.go, "takes the finger on " + sizeText(*touch) + " of its picture",
                "the picture " + sizeText(*picture));
        }
    }

    // No picture lies over a control it does not belong to: one that holds it, one it holds (its
    // ground), or a badge set on it beside it. A picture of another control meets this one as
    // that control (the overlap rule judges the two).
    void lookAtPicturesOver() {
        for (const Control& c : m_controls) {
            if (!c.bound || liftedFor(LayoutFault::PictureOver, *c.go, c.rect)) {
                continue;
            }
            // The control's face as drawn: its own picture, else the pictures it holds.
            const auto faceAt = m_faceQueue.find(c.go);
            const std::optional<int> face =
                faceAt == m_faceQueue.end() ? std::nullopt : std::optional<int>(faceAt->second);
            for (const Node& n : m_nodes) {
                if (!n.drawn || !n.drawn->picture) {
                    continue;
                }
                const ScreenRect& p = n.drawn->rect;
                if (!beyondSliver(p, c.rect) || !meetMuch(p, c.rect) || holds(c.go, n.go) || holds(n.go, c.go) ||
                    p.contains(c.rect, ScreenCheck::SLACK) || (face && n.drawn->queue && *n.drawn->queue < *face)) {
                    continue;
                }
                // A badge set on the control beside it, or a mark the cell of either sets on it.
                const engine::GameObject* pictureCell = cellOf(n.go);
                const engine::GameObject* controlCell = cellOf(c.go);
                const bool badge = insideRect(c.rect, p.centre()) &&
                                   (n.go->parent() == c.go->parent() || (pictureCell && holds(pictureCell, c.go)) ||
                                    (controlCell && holds(controlCell, n.go)));
                if (badge || controlHolding(n.go) || inOtherListThan(*n.go, *c.go) || inOtherListThan(*c.go, *n.go) ||
                    liftedFor(LayoutFault::PictureOver, *n.go, p) ||
                    liftedPair(LayoutFault::PictureOver, *n.go, p, *c.go, c.rect)) {
                    continue;
                }
                const ScreenRect both = p.cut(c.rect);
                add(LayoutFault::PictureOver, n.go, "lies over " + pathBelow(c.go, m_root), sizeText(both),
                    layout::area(both));
            }
        }
    }
    // Whether two rectangles share more than a sliver a picture's edge may carry: a few units
    // each way.
    static bool beyondSliver(const ScreenRect& a, const ScreenRect& b) {
        const ScreenRect both = a.cut(b);
        const float sliver = GLYPH_SIDE * layout::unitPixels();
        return !both.empty() && both.x1 - both.x0 > sliver && both.y1 - both.y0 > sliver;
    }
    // The cell that holds the node: a list's row, a cell or an item cell, the nearest.
    const engine::GameObject* cellOf(const engine::GameObject* g) const {
        if (!g || g == m_root) {
            return nullptr;
        }
        if (const auto it = m_cellCache.find(g); it != m_cellCache.end()) {
            return it->second;
        }
        const engine::GameObject* out = m_rowSet.contains(g) || g->findComponent<QVBaseCell>() ||
                                                g->findComponent<BaseItem>()
                                            ? g
                                            : cellOf(g->parent());
        m_cellCache.emplace(g, out);
        return out;
    }
    // Whether the two meet over a good part of the smaller: a quarter of it.
    static bool meetMuch(const ScreenRect& a, const ScreenRect& b) {
        constexpr float MUCH = 0.25f;
        return layout::area(a.cut(b)) >= MUCH * std::min(layout::area(a), layout::area(b));
    }
    static bool anyDrawnBelow(engine::GameObject& g) {
        bool any = false;
        eachActiveNode(&g, [&](engine::GameObject& part) { any = any || layout::drawnBy(part); });
        return any;
    }
    static bool insideRect(const ScreenRect& r, engine::Vector2 at) {
        return at.x >= r.x0 && at.x <= r.x1 && at.y >= r.y0 && at.y <= r.y1;
    }

    // The cells the state shows: the rows of its lists and every cell and item cell of the page.
    std::vector<const engine::GameObject*> cells() const {
        std::set<const engine::GameObject*> out;
        for (const View& v : m_views) {
            out.insert(v.list.rows.begin(), v.list.rows.end());
        }
        for (const Node& n : m_nodes) {
            if (n.go->findComponent<QVBaseCell>() || n.go->findComponent<BaseItem>()) {
                out.insert(n.go);
            }
        }
        return {out.begin(), out.end()};
    }

    // The small pictures of one cell (its marks: a badge, a plate, a dot, far smaller than the
    // cell's largest picture) lie apart: two on one spot hide each other.
    void lookAtCellMarks() {
        constexpr float MARK_SHARE = 0.25f;
        constexpr float ONE_SPOT = 0.5f;
        constexpr float SAME_PLACE = 0.8f;
        constexpr float FRAME_FILL = 0.6f;
        for (const engine::GameObject* cell : cells()) {
            std::vector<const Node*> pictures;
            float largest = 0;
            for (const Node& n : m_nodes) {
                if (n.drawn && n.drawn->picture && cellOf(n.go) == cell && !insideInnerList(*n.go, cell)) {
                    pictures.push_back(&n);
                    largest = std::max(largest, layout::area(n.drawn->rect));
                }
            }
            std::erase_if(pictures, [&](const Node* n) { return layout::area(n->drawn->rect) > MARK_SHARE * largest; });
            for (size_t i = 0; i < pictures.size(); ++i) {
                for (size_t j = i + 1; j < pictures.size(); ++j) {
                    const Node& a = *pictures[i];
                    const Node& b = *pictures[j];
                    const ScreenRect both = a.drawn->rect.cut(b.drawn->rect);
                    const float smaller = std::min(layout::area(a.drawn->rect), layout::area(b.drawn->rect));
                    const float larger = std::max(layout::area(a.drawn->rect), layout::area(b.drawn->rect));
                    // A picture and its frame cover one place together (a frame holds its
                    // picture whole about one centre, a narrow border round it); a small picture
                    // set whole on a larger one has that one for its ground.
                    const bool centred =
                        std::abs(a.drawn->rect.centre().x - b.drawn->rect.centre().x) <= ScreenCheck::SLACK &&
                        std::abs(a.drawn->rect.centre().y - b.drawn->rect.centre().y) <= ScreenCheck::SLACK;
                    const bool framed = layout::area(both) >= SAME_PLACE * larger ||
                                        (centred && layout::area(both) >= FRAME_FILL * larger &&
                                         (a.drawn->rect.contains(b.drawn->rect, ScreenCheck::SLACK) ||
                                          b.drawn->rect.contains(a.drawn->rect, ScreenCheck::SLACK)));
                    const bool onGround = (a.drawn->rect.contains(b.drawn->rect, ScreenCheck::SLACK) ||
                                           b.drawn->rect.contains(a.drawn->rect, ScreenCheck::SLACK)) &&
                                          smaller < 0.5f * larger;
                    if (both.empty() || layout::area(both) < ONE_SPOT * smaller || framed || onGround ||
                        holds(a.go, b.go) || holds(b.go, a.go) ||
                        liftedPair(LayoutFault::CellMarksMeet, *a.go, a.drawn->rect, *b.go, b.drawn->rect)) {
                        continue;
                    }
                    add(LayoutFault::CellMarksMeet, a.go, "lies on " + pathBelow(b.go, m_root),
                        "in " + pathBelow(cell, m_root) + ", " + sizeText(both), layout::area(both));
                }
            }
        }
    }

    // A higher panel draws every widget of its own over every widget of a lower one: a picture of
    // it over a lower panel's text or control hides it.
    void lookAtHigherPanels() {
        struct Seen {
            const Node* node;
            size_t rank;
        };
        std::vector<Seen> pictures;
        std::vector<std::tuple<const engine::GameObject*, ScreenRect, const engine::ui::UIPanel*>> below;
        // Where a panel stands in the fill pass's order; none for one it did not draw.
        std::map<const engine::ui::UIPanel*, std::optional<size_t>> ranks;
        const auto& order = engine::ui::UIPanel::list();
        const auto rankOfPanel = [&](const engine::ui::UIPanel* panel) {
            const auto [it, added] = ranks.try_emplace(panel);
            if (added) {
                const auto at = std::find(order.begin(), order.end(), panel);
                it->second = at == order.end() ? std::nullopt
                                               : std::optional<size_t>(static_cast<size_t>(at - order.begin()));
            }
            return it->second;
        };
        // A control stands where its face is drawn.
        std::map<const engine::GameObject*, const engine::ui::UIPanel*> facePanel;
        for (const Node& n : m_nodes) {
            if (n.drawn && n.drawn->panel) {
                for (const engine::GameObject* g = n.go; g && g != m_root->parent(); g = g->parent()) {
                    if (m_controlNodes.contains(g)) {
                        facePanel.try_emplace(g, n.drawn->panel);
                    }
                }
            }
        }
        for (const Node& n : m_nodes) {
            if (!n.drawn) {
                continue;
            }
            if (n.drawn->picture && n.drawn->panel) {
                if (const std::optional<size_t> r = rankOfPanel(n.drawn->panel)) {
                    pictures.push_back({&n, *r});
                }
            }
            if (n.drawn->text && n.drawn->panel) {
                below.emplace_back(n.go, n.drawn->rect, n.drawn->panel);
            }
        }
        for (const Control& c : m_controls) {
            if (const auto it = facePanel.find(c.go); c.bound && it != facePanel.end()) {
                below.emplace_back(c.go, c.rect, it->second);
            }
        }
        for (const auto& [g, rect, panel] : below) {
            const std::optional<size_t> rank = rankOfPanel(panel);
            if (!rank || liftedFor(LayoutFault::DrawnOver, *g, rect)) {
                continue;
            }
            for (const Seen& p : pictures) {
                const ScreenRect& pr = p.node->drawn->rect;
                if (p.rank <= *rank || !layout::overlapping(pr, rect) || holds(p.node->go, g) || holds(g, p.node->go) ||
                    inOtherListThan(*p.node->go, *g) || liftedFor(LayoutFault::DrawnOver, *p.node->go, pr) ||
                    liftedPair(LayoutFault::DrawnOver, *p.node->go, pr, *g, rect)) {
                    continue;
                }
                const ScreenRect both = pr.cut(rect);
                add(LayoutFault::DrawnOver, g,
                    "lies under " + pathBelow(p.node->go, m_root) + ", which a higher panel draws",
                    sizeText(both), layout::area(both));
            }
        }
    }

    // A tap anywhere on the control's face reaches it (or what it holds): its corners and edges a
    // few pixels in, and its centre. Where a list's clip or the screen's edge cuts it, the list's
    // drag or the screen rule answers.
    void lookAtFace(const Control& c) {
        if (liftedFor(LayoutFault::FaceUnreached, *c.go, c.rect) ||
            (!m_everywhere && std::none_of(m_focus.begin(), m_focus.end(),
                                           [&](const ScreenRect& f) { return layout::overlapping(f, c.rect); }))) {
            return;
        }
        const ScreenRect& r = c.rect;
        const float inX = std::min(4.0f, (r.x1 - r.x0) / 4);
        const float inY = std::min(4.0f, (r.y1 - r.y0) / 4);
        const float mx = (r.x0 + r.x1) / 2;
        const float my = (r.y0 + r.y1) / 2;
        const std::pair<engine::Vector2, const char*> points[] = {{{r.x0 + inX, r.y1 - inY}, "top left"},
                                                                  {{mx, r.y1 - inY}, "top"},
                                                                  {{r.x1 - inX, r.y1 - inY}, "top right"},
                                                                  {{r.x0 + inX, my}, "left"},
                                                                  {{mx, my}, "centre"},
                                                                  {{r.x1 - inX, my}, "right"},
                                                                  {{r.x0 + inX, r.y0 + inY}, "bottom left"},
                                                                  {{mx, r.y0 + inY}, "bottom"},
                                                                  {{r.x1 - inX, r.y0 + inY}, "bottom right"}};
        // A point no other collider reaches lands where the centre lands (a box over the whole
        // screen covers the centre as it covers the rest, and the touch area of the control's own
        // list lies under its rows): the hit test is asked at the centre, at the points other
        // colliders reach, and inside each collider that reaches into the face between them.
        std::vector<ScreenRect> crowders;
        for (const auto& [g, rect] : m_colliders) {
            if (g != c.go && layout::overlapping(rect, r) && !coversScreen(rect) &&
                (!holds(c.go, g) || !boundToTouch(*g)) && !(touchWidget(*g) && g->parent() && holds(g->parent(), c.go))) {
                crowders.push_back(rect.cut(r));
            }
        }
        const auto inside = [](const ScreenRect& box, engine::Vector2 at) {
            return at.x >= box.x0 && at.x <= box.x1 && at.y >= box.y0 && at.y <= box.y1;
        };
        std::vector<std::pair<engine::Vector2, std::string>> asked;
        for (const auto& [at, where] : points) {
            if (std::string_view(where) == "centre" ||
                std::any_of(crowders.begin(), crowders.end(), [&](const ScreenRect& o) { return inside(o, at); })) {
                asked.emplace_back(at, where);
            }
        }
        for (const ScreenRect& o : crowders) {
            if (std::none_of(std::begin(points), std::end(points), [&](const auto& p) { return inside(o, p.first); })) {
                asked.emplace_back(o.centre(),
                                   "inside at (" + layout::px(o.centre().x) + ", " + layout::px(o.centre().y) + ")");
            }
        }
        std::map<std::string, std::string> missedBy;
        for (const auto& [at, where] : asked) {
            if (!onScreen(at)) {
                continue;
            }
            const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(c.go, at);
            // What the control holds takes a tap on its face for it only where something is bound to
            // it: a collider nothing binds keeps the tap from the control.
            if (aim.lands || (aim.hit && holds(c.go, aim.hit) && boundToTouch(*aim.hit)) ||
                (aim.hit && liftedPair(LayoutFault::FaceUnreached, *c.go, r, *aim.hit,
                                       touchRect(*aim.hit).value_or(ScreenRect{})))) {
                continue;
            }
            std::string& w = missedBy[aim.hit ? pathBelow(aim.hit, m_root) : std::string("nothing")];
            w += (w.empty() ? "" : ", ") + where;
        }
        for (const auto& [hit, where] : missedBy) {
            add(LayoutFault::FaceUnreached, c.go, "a tap there lands on " + hit, "at its " + where);
        }
    }

    // A control shows a picture where it takes taps, its own or one laid under it for it: a bare
    // caption, or nothing, is not found by a player's eye. A backdrop far larger than the control
    // does not show it.
    void lookAtPicture(const Control& c) {
        if (liftedFor(LayoutFault::DrawsNothing, *c.go, c.rect)) {
            return;
        }
        const float face = layout::area(c.rect);
        // A tab is a face of its own, which shows whether it is the chosen one: an icon on it is no
        // picture of the tab.
        const bool tab = c.go->findComponent<TabButton>() != nullptr;
        std::optional<ScreenRect> pictures;
        bool caption = false;
        for (const Node& n : m_nodes) {
            if (!n.drawn) {
                continue;
            }
            const ScreenRect over = n.drawn->rect.cut(c.rect);
            if (over.empty()) {
                continue;
            }
            const bool own = holds(c.go, n.go) && (!tab || n.go == c.go || layout::area(over) >= face / 2);
            if (n.drawn->text) {
                caption = caption || holds(c.go, n.go);
                continue;
            }
            if (own || (layout::area(over) >= face / 2 && layout::area(n.drawn->rect) <= face * 3)) {
                pictures = layout::unite(pictures, over);
            }
        }
        // What shows the control reaches over at least a quarter of where it takes taps.
        if (pictures && layout::area(*pictures) >= face / 4) {
            return;
        }
        add(LayoutFault::DrawsNothing, c.go,
            std::string(caption ? "only its caption shows" : "nothing shows") + " where it takes taps",
            "at " + c.rect.text());
    }

    // No two controls that show together overlap, one inside the other included, unless one holds
    // the other.
    void lookAtOverlaps() {
        std::vector<const Control*> shown;
        for (const Control& c : m_controls) {
            if (!liftedFor(LayoutFault::Overlap, *c.go, c.rect)) {
                shown.push_back(&c);
            }
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Control& a = *shown[i];
                const Control& b = *shown[j];
                if (holds(a.go, b.go) || holds(b.go, a.go) || !layout::overlapping(a.rect, b.rect) ||
                    liftedPair(LayoutFault::Overlap, *a.go, a.rect, *b.go, b.rect)) {
                    continue;
                }
                const ScreenRect both = a.rect.cut(b.rect);
                const bool inside =
                    a.rect.contains(b.rect, ScreenCheck::SLACK) || b.rect.contains(a.rect, ScreenCheck::SLACK);
                add(LayoutFault::Overlap, a.go,
                    std::string(inside ? "holds, not as its child, " : "overlaps ") + pathBelow(b.go, m_root),
                    sizeText(both), layout::area(both));
            }
        }
        // A collider nothing binds takes the taps that land on it as a control does: laid over
        // part of a control, it keeps them from it. Under the whole control it is the ground the
        // control stands on, and the hit test on the control's face tells which one a tap reaches.
        for (const Control& idle : m_idleColliders) {
            if (liftedFor(LayoutFault::Overlap, *idle.go, idle.rect)) {
                continue;
            }
            for (const Control* c : shown) {
                if (!c->bound || !layout::overlapping(idle.rect, c->rect) || holds(c->go, idle.go) ||
                    holds(idle.go, c->go) || idle.rect.contains(c->rect, ScreenCheck::SLACK) ||
                    liftedPair(LayoutFault::Overlap, *idle.go, idle.rect, *c->go, c->rect)) {
                    continue;
                }
                const ScreenRect both = idle.rect.cut(c->rect);
                const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(c->go, both.centre());
                if (!aim.hit || !holds(idle.go, aim.hit)) {
                    continue;
                }
                add(LayoutFault::Overlap, idle.go,
                    "takes the taps on part of " + pathBelow(c->go, m_root) + ", and nothing is bound to it",
                    sizeText(both), layout::area(both));
            }
        }
    }

    // A button's caption (a text it holds, not a badge's) prints inside its button.
    void lookAtCaptions() {
        for (const Control& c : m_controls) {
            if (!c.go->findComponent<engine::ui::UIButton>()) {
                continue;
            }
            ScreenRect face = c.rect;
            if (const std::optional<layout::Drawn> own = layout::drawnBy(*c.go); own && own->picture) {
                face = layout::unite(face, own->rect);
            }
            eachActiveNode(c.go, [&](engine::GameObject& g) {
                const auto* label = g.findComponent<engine::ui::UILabel>();
                if (!label || !label->enabled() || drawnOrControlBetween(c.go, g)) {
                    return;
                }
                // A caption its window has not written yet stands where the layout puts its box.
                const std::optional<layout::Drawn> d = layout::drawnBy(g);
                const ScreenRect r = d && d->text ? d->rect : ScreenRect::ofWorld(label->worldCorners());
                if (!face.contains(r, ScreenCheck::SLACK)) {
                    const float out = std::max({face.x0 - r.x0, r.x1 - face.x1, face.y0 - r.y0, r.y1 - face.y1});
                    add(LayoutFault::CaptionOut, &g, "runs out of " + pathBelow(c.go, m_root),
                        (d && d->text ? "'" + d->sample + "', " : std::string("its box, with no text yet, ")) +
                            layout::px(out) + " px out",
                        out);
                }
            });
        }
    }
    // Whether a picture or another control lies between the button and the node (the node is a
    // badge's, or that control's).
    static bool drawnOrControlBetween(const engine::GameObject* button, const engine::GameObject& g) {
        for (const engine::GameObject* up = g.parent(); up && up != button; up = up->parent()) {
            if (layout::enabledCollider(*up)) {
                return true;
            }
            if (const std::optional<layout::Drawn> d = layout::drawnBy(*up); d && d->picture) {
                return true;
            }
        }
        return false;
    }

    // ---- texts ----

    // The screen the layouts are drawn for, in the interface's units.
    static constexpr int DESIGN_WIDTH = 1136;
    static constexpr int DESIGN_HEIGHT = 640;
    // The blank a glyph's box may carry at its side, in the interface's units.
    static constexpr float GLYPH_SIDE = 3.0f;
    // The widest gap that still reads a value as its caption's, in the interface's units.
    static constexpr float VALUE_GAP = 30.0f;
    // The least share of the design screen a window's frame covers.
    static constexpr float FRAME_SHARE = 0.15f;
    // How far a text's line may stand above or below its box, as a share of its height: a line's
    // box carries the blank above and below its glyphs.
    static constexpr float LINE_BLANK = 0.35f;

    // No text lies over a control it does not belong to: one that holds it, or one it is printed
    // on (a control that holds the whole text, beside it in the layout). No two texts overlap.
    void lookAtTexts() {
        std::vector<const Node*> texts;
        for (const Node& n : m_nodes) {
            if (n.drawn && n.drawn->text) {
                texts.push_back(&n);
            }
        }
        // A text that keeps to its box stays readable and whole: shrunk by no more than a quarter
        // of its size, none of it cut where the box ends, unless it is a preview cut on purpose on
        // a control a tap on which shows it whole.
        for (const Node* n : texts) {
            const auto* label = n->go->findComponent<engine::ui::UILabel>();
            if (!label || label->text().empty()) {
                continue;
            }
            const int size = label->fontSize();
            const int shown = label->finalFontSize();
            if (label->overflowMethod() == engine::ui::UILabel::Overflow::ShrinkContent && shown * 4 < size * 3) {
                add(LayoutFault::TextShrunk, n->go, "its text shrunk past reading to keep to its box",
                    "'" + n->drawn->sample + "' at " + std::to_string(shown) + " of its " + std::to_string(size) +
                        " units",
                    static_cast<float>(size - shown));
            } else if (layout::shownCharacters(*label, label->processedText()) <
                           layout::shownCharacters(*label, label->text()) &&
                       !previewOnTap(*n->go, *label)) {
                add(LayoutFault::TextShrunk, n->go, "its text cut where its box ends",
                    "'" + n->drawn->sample + "', " + std::to_string(label->lineCount()) + " lines shown");
            }
        }
        for (const Node* n : texts) {
            const ScreenRect& shown = n->drawn->rect;
            for (const Control& c : m_controls) {
                // A control whose face is its own text (a link in a line) meets another text as a
                // text: the rule for two texts judges them.
                if (holds(c.go, n->go) || !layout::overlapping(shown, c.rect) || m_textFaces.contains(c.go) ||
                    liftedFor(LayoutFault::TextOver, *c.go, c.rect) ||
                    liftedPair(LayoutFault::TextOver, *c.go, c.rect, *n->go, shown)) {
                    continue;
                }
                // A text printed whole on a control of its own group (a count on its item's icon,
                // a name on its row's background) is that control's.
                if (c.rect.contains(shown, ScreenCheck::SLACK) && nearKin(c.go, n->go)) {
                    continue;
                }
                // An item cell's own texts (its count on its icon's corner) are the cell's, wherever
                // the window that shows the cell prints them.
                if (const engine::GameObject* cell = itemCellOf(c.go); cell && cell == itemCellOf(n->go)) {
                    continue;
                }
                const ScreenRect both = shown.cut(c.rect);
                add(LayoutFault::TextOver, n->go, "lies over " + pathBelow(c.go, m_root),
                    "'" + n->drawn->sample + "', " + sizeText(both), layout::area(both));
            }
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const Node& a = *texts[i];
                const Node& b = *texts[j];
                // A box not written yet meets another text only once both show their texts: what
                // each writes is judged where it shows it.
                if (holds(a.go, b.go) || holds(b.go, a.go) || a.drawn->blank || b.drawn->blank ||
                    !layout::overlapping(a.drawn->rect, b.drawn->rect) ||
                    liftedPair(LayoutFault::TextOver, *a.go, a.drawn->rect, *b.go, b.drawn->rect)) {
                    continue;
                }
                // Two texts given one box, of which the page shows one at a time.
                const auto* la = a.go->findComponent<engine::ui::UILabel>();
                const auto* lb = b.go->findComponent<engine::ui::UILabel>();
                if (la && lb &&
                    liftedPair(LayoutFault::TextOver, *a.go, ScreenRect::ofWorld(la->worldCorners()), *b.go,
                               ScreenRect::ofWorld(lb->worldCorners()))) {
                    continue;
                }
                const ScreenRect both = a.drawn->rect.cut(b.drawn->rect);
                // Two texts one after the other on a line may meet by a glyph's blank side (a wide
                // bracket's half), which shows nothing of one over the other.
                if (both.x1 - both.x0 <= GLYPH_SIDE * layout::unitPixels()) {
                    continue;
                }
                add(LayoutFault::TextOver, a.go, "lies over the text " + pathBelow(b.go, m_root),
                    "'" + a.drawn->sample + "' and '" + b.drawn->sample + "', " + sizeText(both), layout::area(both));
            }
        }
        lookAtTextsOnPictures(texts);
        lookAtBoxes(texts);
        lookAtValuesAfterCaptions(texts);
    }

    // No text lies over a picture that is not its ground: a ground holds the whole text and is
    // drawn under it (a plate, a button, a frame). A picture the text only partly covers, one it
    // covers whole, or one drawn over it, shows the two one on the other. A text running out of the
    // frame of its window or panel is that box's fault (below); a caption running out of its own
    // button, the caption rule's.
    void lookAtTextsOnPictures(const std::vector<const Node*>& texts) {
        for (const Node* t : texts) {
            const ScreenRect& tr = t->drawn->rect;
            const std::optional<ScreenRect> frame = frameOf(*t);
            const engine::GameObject* ownControl = controlHolding(t->go);
            // The text's grounds: the pictures that hold it whole, drawn under it, but an icon.
            std::vector<const layout::Drawn*> grounds;
            for (const Node& p : m_nodes) {
                if (p.drawn && p.drawn->picture && groundOf(p.drawn->rect, *t->drawn, *p.drawn)) {
                    grounds.push_back(&*p.drawn);
                }
            }
            for (const Node& p : m_nodes) {
                if (!p.drawn || !p.drawn->picture) {
                    continue;
                }
                const ScreenRect& pr = p.drawn->rect;
                // Printed on a ground that is drawn over the picture, the text meets that ground,
                // not the picture (the two pictures' rules judge them).
                // A picture drawn under the text inside one of its grounds (a bar's fill in its
                // frame) is part of that ground.
                const bool onGroundOver = std::any_of(grounds.begin(), grounds.end(), [&](const layout::Drawn* g) {
                    return layout::drawnAfter(*g, *p.drawn) ||
                           (g->rect.contains(pr, ScreenCheck::SLACK) && layout::drawnAfter(*t->drawn, *p.drawn) &&
                            !iconBeside(pr, *t->drawn));
                });
                // A picture over the whole text drawn after it lies over the whole place (a glow, a
                // selection): it is not set on the text.
                const bool overlay = pr.contains(tr, ScreenCheck::SLACK) && layout::drawnAfter(*p.drawn, *t->drawn);
                if (!beyondSliver(pr, tr) || !meetMuch(pr, tr) || holds(p.go, t->go) || holds(t->go, p.go) ||
                    onGroundOver || overlay || groundOf(pr, *t->drawn, *p.drawn) ||
                    (frame && pr.contains(*frame, 0.5f) && frame->contains(pr, 0.5f)) ||
                    (ownControl && p.go == ownControl) || printedOnBar(*t->drawn, *p.go, *p.drawn) ||
                    inOtherListThan(*p.go, *t->go) || inOtherListThan(*t->go, *p.go) ||
                    liftedFor(LayoutFault::TextOnPicture, *p.go, pr) ||
                    liftedPair(LayoutFault::TextOnPicture, *t->go, tr, *p.go, pr)) {
                    continue;
                }
                const ScreenRect both = pr.cut(tr);
                const char* how = pr.contains(tr, ScreenCheck::SLACK)   ? "hides the picture "
                                  : tr.contains(pr, ScreenCheck::SLACK) ? "covers the picture "
                                                                        : "lies partly over the picture ";
                add(LayoutFault::TextOnPicture, t->go, how + pathBelow(p.go, m_root),
                    "'" + t->drawn->sample + "', " + sizeText(both), layout::area(both));
            }
        }
    }

    // Whether the picture is a ground of the text: it holds the text whole and is drawn under it,
    // and it is not an icon the text hides. An icon is a square picture of a thing; a text set on
    // its middle over a third of it hides the thing (a count in an icon's corner is the icon's).
    static bool groundOf(const ScreenRect& picture, const layout::Drawn& text, const layout::Drawn& drawn) {
        if (!picture.contains(text.rect, ScreenCheck::SLACK) || layout::drawnAfter(drawn, text)) {
            return false;
        }
        constexpr float HIDES = 1.0f / 3.0f;
        const float w = picture.x1 - picture.x0;
        const float h = picture.y1 - picture.y0;
        const engine::Vector2 pc = picture.centre();
        const engine::Vector2 tc = text.rect.centre();
        const bool onItsMiddle = std::abs(pc.x - tc.x) <= 0.2f * w && std::abs(pc.y - tc.y) <= 0.2f * h;
        return !(iconBeside(picture, text) && onItsMiddle && layout::area(text.rect) > HIDES * layout::area(picture));
    }
    // Whether the picture is a part of a bar: a progress bar's or a slider's own picture, its
    // fill, frame or thumb under it, the frame it is laid in, or a picture that fills along its
    // length. A scroll bar is its list's, and a radial fill is a mask over an icon, not a bar.
    static bool barPart(const engine::GameObject& picture) {
        namespace eui = engine::ui;
        const auto isBar = [](const engine::GameObject& g) {
            const auto* bar = g.findComponent<eui::UIProgressBar>();
            return bar && !dynamic_cast<const eui::UIScrollBar*>(bar);
        };
        for (const engine::GameObject* g = &picture; g; g = g->parent()) {
            if (isBar(*g)) {
                return true;
            }
        }
        for (size_t i = 0; i < picture.childCount(); ++i) {
            if (isBar(*picture.child(i))) {
                return true;
            }
        }
        const auto* s = picture.findComponent<eui::UISprite>();
        return s && s->type() == eui::UISprite::Type::Filled &&
               (s->fillDirection() == eui::UISprite::FillDirection::Horizontal ||
                s->fillDirection() == eui::UISprite::FillDirection::Vertical);
    }
    // Whether the text is printed on the bar the picture is a part of: a time or an amount drawn
    // over the bar, its line running along it. A bar is often thinner than the line printed on it,
    // so the text need only keep to the bar's length and stand across its middle; a text running
    // past the bar's end lies on what is beside it.
    static bool printedOnBar(const layout::Drawn& text, const engine::GameObject& picture,
                             const layout::Drawn& drawn) {
        // Drawn over the text it is no ground; a box not written yet is drawn where its text will be.
        if (layout::drawnAfter(drawn, text) || !barPart(picture)) {
            return false;
        }
        const ScreenRect& b = drawn.rect;
        const ScreenRect& t = text.rect;
        const engine::Vector2 tc = t.centre();
        const float slack = ScreenCheck::SLACK;
        if (b.x1 - b.x0 >= b.y1 - b.y0) {
            return tc.y >= b.y0 && tc.y <= b.y1 && t.x0 >= b.x0 - slack && t.x1 <= b.x1 + slack;
        }
        return tc.x >= b.x0 && tc.x <= b.x1 && t.y0 >= b.y0 - slack && t.y1 <= b.y1 + slack;
    }
    // Whether the picture is an icon beside the text's line: square, and about a line high (a
    // square plate far taller than the line is a ground; a bar's fill is no square). A text that
    // wraps is measured by one of its lines: a note wrapped inside an empty frame lies on it.
    static bool iconBeside(const ScreenRect& picture, const layout::Drawn& text) {
        constexpr float SQUARE = 1.25f;
        constexpr float ICON_LINES = 2.5f;
        const float w = picture.x1 - picture.x0;
        const float h = picture.y1 - picture.y0;
        const float line = (text.rect.y1 - text.rect.y0) / static_cast<float>(std::max(1, text.lines));
        return w <= SQUARE * h && h <= SQUARE * w && h <= ICON_LINES * line;
    }

    // A loaded panel's root: a node named as a panel its window loads into itself.
    static bool panelRoot(const engine::GameObject& g) {
        std::string_view name = g.name();
        if (name.ends_with("(Clone)")) {
            name.remove_suffix(std::string_view("(Clone)").size());
        }
        return Global::get<PathManager>() && Global::use<PathManager>().getWndPanelPrefabPath(name).has_value();
    }
    // The boxes a text keeps to, innermost first: the panel it is loaded in, the frame it is
    // printed on (the largest picture of the page under its place that does not cover the screen),
    // and the window's own box where the window is smaller than the screen. A text in a list's
    // view keeps to its view (the list rules judge it).
    struct Box {
        ScreenRect rect;
        std::string what;
        // A frame under a text is judged across: a line may stand on its top or bottom edge.
        bool across = false;
    };
    std::optional<ScreenRect> frameOf(const Node& t) const {
        const auto* w = t.go->findComponent<engine::ui::UIWidget>();
        if (!w) {
            return std::nullopt;
        }
        const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
        const engine::Vector3 place = t.go->transform()->position();
        const engine::Vector2 at = cam ? cam->worldToScreenPoint(place) : engine::Vector2{place.x, place.y};
        // A frame holds a window's worth of the screen it is drawn for: a plate or a band under a
        // text is a picture the text lies on.
        const float least = FRAME_SHARE * static_cast<float>(DESIGN_WIDTH * DESIGN_HEIGHT) * layout::unitPixels() *
                            layout::unitPixels();
        std::optional<ScreenRect> frame;
        for (const Node& p : m_nodes) {
            if (!p.drawn || !p.drawn->picture || coversScreen(p.drawn->rect) || !insideRect(p.drawn->rect, at) ||
                layout::area(p.drawn->rect) < least || cameraView(*p.go) ||
                layout::drawnAfter(*p.drawn, *t.drawn) || insideOtherList(*p.go) ||
                (frame && layout::area(*frame) >= layout::area(p.drawn->rect))) {
                continue;
            }
            frame = p.drawn->rect;
        }
        return frame;
    }
    // Whether the node shows what a camera draws (models on a clear ground): it frames nothing, the
    // page's own pictures under it are the texts' frames.
    static bool cameraView(const engine::GameObject& g) {
        const auto* texture = g.findComponent<engine::ui::UITexture>();
        return texture && dynamic_cast<const engine::ui::RenderTexture*>(texture->mainTexture().get());
    }
    std::vector<Box> boxesOf(const Node& t) const {
        std::vector<Box> out;
        for (const engine::GameObject* g = t.go->parent(); g && g != m_root->parent(); g = g->parent()) {
            const auto* w = g->findComponent<engine::ui::UIWidget>();
            if (w && w->width() > 0 && w->height() > 0 && panelRoot(*g)) {
                out.push_back({ScreenRect::ofWorld(w->worldCorners()), "its panel " + pathBelow(g, m_root)});
                break;
            }
        }
        if (const std::optional<ScreenRect> frame = frameOf(t)) {
            out.push_back({*frame, "the frame it is printed on", true});
        }
        // A window as large as the screen it is drawn for is laid on the screen (the screen rule
        // judges it).
        if (const auto* w = m_root->findComponent<engine::ui::UIWidget>();
            w && w->width() > 0 && w->height() > 0 && (w->width() < DESIGN_WIDTH || w->height() < DESIGN_HEIGHT)) {
            out.push_back({ScreenRect::ofWorld(w->worldCorners()), "its window's box"});
        }
        return out;
    }
    void lookAtBoxes(const std::vector<const Node*>& texts) {
        for (const Node* t : texts) {
            if (insideOtherList(*t->go) || liftedFor(LayoutFault::TextOutOfBox, *t->go, t->drawn->rect)) {
                continue;
            }
            const ScreenRect& r = t->drawn->rect;
            const float blank = LINE_BLANK * (r.y1 - r.y0);
            const float slack = GLYPH_SIDE * layout::unitPixels();
            for (const Box& box : boxesOf(*t)) {
                const float left = box.rect.x0 - r.x0;
                const float right = r.x1 - box.rect.x1;
                const float down = !box.across && box.rect.y0 - r.y0 > blank ? box.rect.y0 - r.y0 : 0.0f;
                const float up = !box.across && r.y1 - box.rect.y1 > blank ? r.y1 - box.rect.y1 : 0.0f;
                if (std::max({left, right, down, up}) <= slack) {
                    continue;
                }
                const float most = std::max({left, right, down, up});
                std::string sides;
                for (const auto& [by, side] : {std::pair{left, "left"}, {right, "right"}, {up, "top"}, {down, "bottom"}}) {
                    if (by > slack) {
                        sides += (sides.empty() ? "" : ", ") + layout::px(by) + " px past its " + side;
                    }
                }
                add(LayoutFault::TextOutOfBox, t->go, "runs past " + box.what,
                    "'" + t->drawn->sample + "', " + sides, most);
                break;
            }
        }
    }

    // A value written after its caption starts right after the caption's text: on the caption
    // it hides it, far past it (more than the caption's own width, and more than a line's widest
    // gap) the two no longer read as one line. A caption and its value are
    // siblings named as the layouts name them (the value's name with "str", "Str" or "Caption"
    // before its "Lb"; an icon between them named with "Sp"). Values laid in a column after a
    // column of captions keep to the column: the column stands right after its widest caption.
    void lookAtValuesAfterCaptions(const std::vector<const Node*>& texts) {
        const float most = VALUE_GAP * layout::unitPixels();
        const float on = -GLYPH_SIDE * layout::unitPixels();
        std::map<std::string, const Node*> byPath;
        for (const Node* t : texts) {
            byPath[pathBelow(t->go, m_root)] = t;
        }
        struct Pair {
            const Node* caption;
            const Node* value;
            float gap;
            // Farther than this the value no longer reads as its caption's: past the widest gap
            // a line keeps, and past a caption's own width or its box's (where a value laid from
            // the wrong edge of its caption lands).
            float far;
        };
        std::vector<Pair> pairs;
        for (const Node* c : texts) {
            const std::string& name = c->go->name();
            std::string base;
            for (std::string_view mark : {"strLb", "StrLb", "CaptionLb", "strlb"}) {
                if (name.size() > mark.size() && name.ends_with(mark)) {
                    base = name.substr(0, name.size() - mark.size());
                }
            }
            if (base.empty() || !c->go->parent()) {
                continue;
            }
            const std::string at = c->go->parent() == m_root ? "" : pathBelow(c->go->parent(), m_root) + "/";
            const Node* value = nullptr;
            for (const std::string& v : {base + "Lb", base + "ValueLb", base + "lb"}) {
                if (const auto it = byPath.find(at + v); it != byPath.end() && it->second != c) {
                    value = it->second;
                }
            }
            if (!value) {
                continue;
            }
            const ScreenRect& cr = c->drawn->rect;
            const ScreenRect& vr = value->drawn->rect;
            // On one line, the value after the caption as the interface reads.
            const float shared = std::min(cr.y1, vr.y1) - std::max(cr.y0, vr.y0);
            if (shared < 0.5f * std::min(cr.y1 - cr.y0, vr.y1 - vr.y0)) {
                continue;
            }
            const engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
            const bool mirrored = cam && cam->mirrored();
            float gap = mirrored ? cr.x0 - vr.x1 : vr.x0 - cr.x1;
            // An icon between the two (a price's coin) is part of the value.
            for (const std::string& icon : {base + "Sp", base + "sp"}) {
                const auto it = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const Node& n) {
                    return n.drawn && n.drawn->picture && n.go->parent() == c->go->parent() && n.go->name() == icon;
                });
                // Only where it stands between the two: an icon before the caption is the caption's.
                const auto between = [&](const ScreenRect& ir) {
                    const float at = ir.centre().x;
                    return mirrored ? at < cr.x0 && at > vr.x1 : at > cr.x1 && at < vr.x0;
                };
                if (it != m_nodes.end() && between(it->drawn->rect)) {
                    const ScreenRect& ir = it->drawn->rect;
                    const float before = mirrored ? cr.x0 - ir.x1 : ir.x0 - cr.x1;
                    const float after = mirrored ? ir.x0 - vr.x1 : vr.x0 - ir.x1;
                    gap = std::max(before, after) > most ? std::max(before, after) : std::min(before, after);
                }
            }
            // A caption given a box of its own (a column of names) is read to its box's end: the
            // value after the box stands where the column puts it, whatever length the name has.
            float width = cr.x1 - cr.x0;
            if (const auto* label = c->go->findComponent<engine::ui::UILabel>();
                label && label->overflowMethod() != engine::ui::UILabel::Overflow::ResizeFreely && label->width() > 0) {
                const ScreenRect box = ScreenRect::ofWorld(label->worldCorners());
                width = std::max(width, box.x1 - box.x0);
            }
            pairs.push_back({c, value, gap, std::max(most, width)});
        }
        // A column: values of one parent starting at one edge.
        std::vector<bool> judged(pairs.size(), false);
        for (size_t i = 0; i < pairs.size(); ++i) {
            if (judged[i]) {
                continue;
            }
            std::vector<size_t> column{i};
            for (size_t j = i + 1; j < pairs.size(); ++j) {
                const ScreenRect& a = pairs[i].value->drawn->rect;
                const ScreenRect& b = pairs[j].value->drawn->rect;
                if (!judged[j] && pairs[j].value->go->parent() == pairs[i].value->go->parent() &&
                    (std::abs(a.x0 - b.x0) <= ScreenCheck::SLACK || std::abs(a.x1 - b.x1) <= ScreenCheck::SLACK)) {
                    column.push_back(j);
                }
            }
            size_t nearest = i;
            for (size_t k : column) {
                judged[k] = true;
                if (pairs[k].gap < pairs[nearest].gap) {
                    nearest = k;
                }
                if (pairs[k].gap < on) {
                    add(LayoutFault::ValueAfterCaption, pairs[k].value->go,
                        "lies on its caption " + pathBelow(pairs[k].caption->go, m_root),
                        "'" + pairs[k].value->drawn->sample + "', " + layout::px(-pairs[k].gap) + " px on it",
                        -pairs[k].gap);
                }
            }
            if (pairs[nearest].gap > pairs[nearest].far) {
                add(LayoutFault::ValueAfterCaption, pairs[nearest].value->go,
                    "stands far past its caption " + pathBelow(pairs[nearest].caption->go, m_root),
                    "'" + pairs[nearest].value->drawn->sample + "', " + layout::px(pairs[nearest].gap) + " px after it",
                    pairs[nearest].gap);
            }
        }
    }

    // Whether the label is a preview cut on purpose (it keeps to its box by cutting its text) on a
    // control bound to a tap, the label's own node or what holds it in its group.
    bool previewOnTap(const engine::GameObject& g, const engine::ui::UILabel& label) const {
        if (label.overflowMethod() != engine::ui::UILabel::Overflow::ClampContent) {
            return false;
        }
        const engine::GameObject* up = &g;
        for (int level = 0; level < 2 && up; ++level, up = up->parent()) {
            if (std::any_of(m_controls.begin(), m_controls.end(),
                            [&](const Control& c) { return c.go == up && c.bound; })) {
                return true;
            }
        }
        return false;
    }

    // The item cell that holds the node, if one does.
    static const engine::GameObject* itemCellOf(const engine::GameObject* g) {
        for (; g; g = g->parent()) {
            if (g->findComponent<BaseItem>()) {
                return g;
            }
        }
        return nullptr;
    }

    // Whether the node lies within two levels above the control (in its own group: beside it, or
    // beside what holds it).
    static bool nearKin(const engine::GameObject* control, const engine::GameObject* node) {
        const engine::GameObject* up = control->parent();
        for (int level = 0; level < 2 && up; ++level, up = up->parent()) {
            if (holds(up, node)) {
                return true;
            }
        }
        return false;
    }

    // ---- the screen ----

    // Every control and every drawn part lies on the screen, as its clips leave it; a picture that
    // spans the screen from edge to edge is a backdrop.
    void lookAtScreen() {
        const ScreenRect screen = ScreenRect::screen();
        const auto offScreen = [&](const engine::GameObject& g, const ScreenRect& r, const std::string& what) {
            if (r.empty() || screen.contains(r, ScreenCheck::SLACK) || liftedFor(LayoutFault::OffScreen, g, r)) {
                return;
            }
            const float shown = layout::area(r.cut(screen)) / std::max(1.0f, layout::area(r));
            add(LayoutFault::OffScreen, &g, what + " reaches past the screen",
                "it spans " + r.text() + ", " + std::to_string(static_cast<int>(std::lround(shown * 100))) +
                    " % of it on the screen",
                1.0f - shown);
        };
        for (const Node& n : m_nodes) {
            engine::GameObject& g = *n.go;
            if (n.drawn) {
                const ScreenRect& r = n.drawn->rect;
                const bool band =
                    n.drawn->picture && ((r.x0 <= 0 && r.x1 >= screen.x1) || (r.y0 <= 0 && r.y1 >= screen.y1));
                if (!band) {
                    offScreen(g, r, n.drawn->text ? "its text" : "its picture");
                }
            }
        }
        for (const Control& c : m_controls) {
            offScreen(*c.go, c.rect, "its collider");
        }
    }

    // ---- what shows nothing ----

    // Whether the node is shown for the look rather than by its page: what fills it is the code
    // the check does not run there.
    bool filledElsewhere(const engine::GameObject* g) const {
        const auto in = [&](const auto& pairs) {
            return std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return holds(p.first, g); });
        };
        return in(m_shownParts) || in(m_switchedOn) || (m_pagePart && holds(m_pagePart, g));
    }

    // A texture the page shows has a picture: one given none shows a hole where its picture
    // belongs. And a list that holds no row tells the player so: a note laid over its empty view
    // that prints no text tells nothing.
    void lookAtEmptyShows() {
        const auto visible = [](const engine::ui::UIWidget& w) {
            return w.enabled() && w.finalAlpha() > 0.01f && w.width() > 0 && w.height() > 0;
        };
        for (const Node& n : m_nodes) {
            const auto* texture = n.go->findComponent<engine::ui::UITexture>();
            if (!texture || !visible(*texture) || texture->mainTexture() || !texture->pictureName().empty() ||
                filledElsewhere(n.go)) {
                continue;
            }
            const ScreenRect r = ScreenRect::ofWorld(texture->worldCorners());
            if (const ScreenRect shown = n.clip ? r.cut(*n.clip) : r; !shown.empty()) {
                add(LayoutFault::ShowsNothing, n.go, "a texture with no picture", "at " + shown.text());
            }
        }
        for (const View& v : m_views) {
            if (!v.list.rows.empty() || v.rect.empty()) {
                continue;
            }
            // A list whose window is never opened without rows has no empty state a player meets.
            if (lifted({.what = LayoutFault::ShowsNothing,
                        .window = m_window,
                        .node = pathBelow(v.list.grid->gameObject(), m_root)})) {
                continue;
            }
            // The list's note stands beside its view, in the group that holds the view.
            const engine::GameObject* group = v.holder->parent() ? v.holder->parent()->parent() : nullptr;
            // A label that sizes itself to its text stands as a point where it prints nothing.
            const auto inView = [&](const ScreenRect& r) {
                const engine::Vector2 at = r.centre();
                return at.x > v.rect.x0 && at.x < v.rect.x1 && at.y > v.rect.y0 && at.y < v.rect.y1;
            };
            for (const Node& n : m_nodes) {
                const auto* label = n.go->findComponent<engine::ui::UILabel>();
                if (!label || !label->enabled() || label->finalAlpha() <= 0.01f || !label->text().empty() ||
                    !group || !holds(group, n.go) || holds(n.go, v.holder) || insideOtherList(*n.go) ||
                    filledElsewhere(n.go) || !inView(ScreenRect::ofWorld(label->worldCorners()))) {
                    continue;
                }
                add(LayoutFault::ShowsNothing, n.go,
                    "a note with no text over the empty view of " + pathBelow(v.list.grid->gameObject(), m_root));
            }
        }
    }

    LayoutFaults& m_faults;
    std::string m_window;
    engine::GameObject* m_root;
    const BaseWnd* m_wnd;
    LayoutState m_state;
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> m_shownParts;
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> m_switchedOn;
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> m_swaps;
    engine::GameObject* m_pagePart = nullptr;
    std::vector<const engine::GameObject*> m_carried;
    // The shown part's own layer (its panel), if it is on one.
    engine::GameObject* m_layer = nullptr;
    std::vector<ScreenRect> m_layerGrounds;
    std::optional<ScreenRect> m_pagePartBox;
    std::vector<Node> m_nodes;
    std::vector<Control> m_controls;
    std::set<const engine::GameObject*> m_controlNodes;
    // What the table of exemptions answered for a node, by rule and where the rule saw it.
    mutable std::map<std::tuple<int, const engine::GameObject*, long, long, long, long>, bool> m_liftedCache;
    // The cell of each node asked for, and the first queue a control's own pictures are drawn at.
    mutable std::map<const engine::GameObject*, const engine::GameObject*> m_cellCache;
    std::map<const engine::GameObject*, int> m_faceQueue;
    // The controls whose face is a text of their own.
    std::set<const engine::GameObject*> m_textFaces;
    // The rows of the lists the state shows.
    std::set<const engine::GameObject*> m_rowSet;
    // The colliders nothing binds that show something: they take the taps that land on them.
    std::vector<Control> m_idleColliders;
    std::vector<View> m_views;
    std::vector<std::pair<const engine::GameObject*, ScreenRect>> m_colliders;
    // Where the state changed what the hit test answers, unless everywhere.
    std::vector<ScreenRect> m_focus;
    bool m_everywhere = true;
};

} // namespace kt::testing
