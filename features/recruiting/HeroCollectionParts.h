#pragma once
// What the tavern's album, information and recycling windows build the same way: a shared hero
// cell copied into an entry, the grid of entries whose cells know their window, and a resource
// title bar under a node.
#include "core/OrderedMap.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/widgets/QVIconTab.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Proto {
struct servant_hero_protoItem;
} // namespace Proto

namespace kt {

class NewBarRoleCell;

namespace hero_collection {

// A copy of `tmpl` under the node at `place` below `root`, at scale 1 and the local origin, shown,
// with a hero cell whose taps run `onTap`; none (logged for `owner`) without a template or a place.
NewBarRoleCell* placeHeroCell(engine::GameObject* tmpl, engine::GameObject* root, std::string_view place,
                              std::function<void()> onTap, std::string_view owner);

// A vertical grid of `shape` on `content` whose new cells get a `Cell` (unless they have one)
// that knows `wnd` as `p_parent`.
template <class Cell, class Wnd>
QVGridList* cellGrid(Wnd* wnd, engine::GameObject* content, const GridShape& shape, engine::GameObject* cellTmpl) {
    engine::Ref<Wnd> self(wnd);
    return makeVerticalGrid(content, shape, cellTmpl, [self](engine::GameObject* go) {
        if (!self || !go) {
            return;
        }
        auto* cell = go->GetComponent<Cell>();
        if (!cell) {
            cell = go->AddComponent<Cell>();
        }
        cell->p_parent = self;
    });
}

// A copy of the title bar template under `parent` showing up to two resource types; none when
// either is missing.
engine::GameObject* addTitleBar(engine::GameObject* tmpl, engine::GameObject* parent, int32_t one, int32_t two,
                                int32_t edgeAdd);

// The star tabs of an album under `tags`: tab index i is button "btn_<i+1>" with its label
// showing "BAR_LANGUAGE_COLLECT_TAG_<i+1>", its icon and the album's two tab sprites; `tips` gets
// the tab's new marker under its index. A button the layout lacks is left out.
void addStarTabs(QVIconTab& bar, engine::GameObject* tags, int32_t count,
                 std::map<int32_t, engine::Ref<engine::GameObject>>& tips);

// The collection's bonus header: `ATTR_ROWS` rows for the effect keys 1 to 8, copies of `tmpl`
// under `parent` in two rows of four, each the effect's name and "+" its sum in `adds` (0 when the
// collection grants none). Replaces the rows in `rows`.
inline constexpr int32_t ATTR_ROWS = 8;
void fillBonusRows(engine::GameObject* parent, engine::GameObject* tmpl, const OrderedMap<int32_t, int32_t>& adds,
                   std::vector<engine::Ref<engine::GameObject>>& rows);

// A prototype's collection bonus as its cell and its information window show it: the effect's
// name, "+" and the amount, the amount first where `amountFirst` (the Arabic order). An effect of
// type 0 grants nothing: its name ("No bonus") shows alone, with no amount to add.
std::string bonusText(int32_t type, int32_t value, bool amountFirst);

// The progress bar and its count, collected of total; with no total the bar stays empty rather
// than take a division by zero. In Arabic the caption and the bar under `bottom` move.
void showProgress(engine::GameObject* bottom, engine::ui::UIProgressBar* bar, engine::ui::UILabel* count,
                  int32_t collected, int32_t total);

// An album entry's hero cell: a record of the prototype (id and proto the prototype, level 1, the
// row's name and kind, or `defaultType` without a row), with the name above and the plate below.
void showAlbumEntry(NewBarRoleCell& cell, int32_t protoId, const Proto::servant_hero_protoItem* row,
                    int32_t defaultType);

// The bobbing "new" marker from its resting place `rest`, or hidden.
void showNewMarker(engine::ui::UISprite* newsp, const engine::Vector3& rest, bool on);

// The source marker of a prototype's `fromtype`: VIP or score-table sprites, else hidden.
void showSourceMarker(engine::ui::UISprite* vipsp, int32_t fromtype);

// The shown prototypes (isshow 1) of `type` (2 heroes, 3 mounts) whose star grade is `starFilter`
// (every grade for 0), more stars first, then the larger id.
std::vector<int32_t> albumProtos(int32_t type, int32_t starFilter);

// The entry grid of an album: five columns of 186 by 215, in the view its layout sizes.
GridShape albumGridShape(bool reuse);

// That grid on the album layout's "contentnode/contentview/content" with "BarShowCell" as its
// template, its new cells given a `Cell` that knows `wnd`.
template <class Cell, class Wnd> QVGridList* albumGrid(Wnd* wnd, engine::GameObject* root, bool reuse) {
    QVGridList* grid = cellGrid<Cell>(wnd, root->findChild("contentnode/contentview/content"), albumGridShape(reuse),
                                      root->findChild("BarShowCell"));
    if (grid) {
        grid->changePageDis = 150;
    }
    return grid;
}

// An album entry's widgets: the bonus label, the new and source markers, the background (dragging
// it scrolls `grid`; a click on it runs `onTap`) and the hero cell copied from `heroTmpl` under
// "RolePos", showing its name, whose taps run `onTap` too.
struct AlbumEntryWidgets {
    engine::Ref<engine::ui::UILabel> attrLb;
    engine::Ref<engine::ui::UISprite> newSp, vipSp;
    engine::Ref<engine::GameObject> bg;
    engine::Vector3 newRest;
    NewBarRoleCell* hero = nullptr;
};
AlbumEntryWidgets findAlbumEntry(engine::GameObject* root, engine::GameObject* heroTmpl, QVGridList* grid,
                                 std::function<void()> onTap, std::string_view owner);

// What both albums build and fill the same way: the title bar, the star tabs with their red dots,
// the fixed texts, the bonus header and the progress.
class AlbumFrame {
public:
    static constexpr int32_t TABS = 6;

    // The star grade each tab shows, in tab order (0: every grade).
    static constexpr std::array<int32_t, TABS> STAR_FILTERS = {0, 6, 5, 4, 3, 2};

    // Once, under the window's layout; `onTab` hears the player choose another tab.
    void setUp(engine::GameObject* root, engine::GameObject* buygo, const std::string& titleKey,
               std::function<void(int32_t)> onTab);
    // The red dots of the star tabs holding a prompted prototype (none is hidden here), and the
    // bonus header.
    void fillHeader(engine::GameObject* root, const std::function<bool(int32_t star)>& hasNewOfStar,
                    const OrderedMap<int32_t, int32_t>& adds);
    void fillProgress(engine::GameObject* root, int32_t collected, int32_t total);
    // Shows tab `index` chosen and hides its dot; its star filter, none for an unknown tab.
    std::optional<int32_t> choose(int32_t index);
    // Chooses tab `index` and lists its prototypes of `type` in `grid`; nothing for an unknown tab.
    void showTab(int32_t index, QVGridList* grid, int32_t type);

    engine::GameObject* tipOfTab(int32_t index) const;
    int32_t currentTab() const { return m_currentTab; }
    const std::vector<engine::Ref<engine::GameObject>>& attrRows() const { return m_attrRows; }

    engine::Ref<engine::ui::UIProgressBar> expBar;
    engine::Ref<engine::ui::UILabel> expLb;

private:
    std::map<int32_t, int32_t> m_tabDict;
    std::map<int32_t, engine::Ref<engine::GameObject>> m_tipSp;
    std::vector<engine::Ref<engine::GameObject>> m_attrRows;
    std::unique_ptr<QVIconTab> m_tabbar;
    engine::Connections m_subs;
    int32_t m_currentTab = -1;
};

} // namespace hero_collection
} // namespace kt
