#pragma once
// The window a player without a group opens to find one: three tabs (the groups to join, the
// creation of a group, the invitations received), each a panel on its own node under
// "contentnode", with a resource bar at the top right. The join and invitation tabs list one
// group a row in a grid of the same shape, so the rows of either fit both layouts.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/GridData.h"
#include "ui/grid/QVGridList.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class UILabel;
}

namespace kt {

// One tab's panel: the window asks it to fill itself each time its tab is shown.
class GroupJoinTabPanel : public KetravoBehaviour {
public:
    virtual void initPanel() {}
};

class GroupJoinWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr size_t TAB_COUNT = 3;

    // A tab's button in the layout and the key of its caption.
    struct TabDef {
        const char* button;
        const char* key;
    };

    // A list of group rows in a panel: the row template's node and the rows' height and start.
    struct RowList {
        const char* cell;
        int cellH;
        int startY;
    };
    static constexpr RowList JOIN_ROWS{.cell = "JoinCell", .cellH = 136, .startY = -88};
    static constexpr RowList INVITE_ROWS{.cell = "InviteCell", .cellH = 148, .startY = -84};

    // Shows the panel of `index` (filled again) and hides the others; an index out of range is ignored.
    void onSelectTab(int32_t index);
    int32_t currentTab() const { return m_currentTab; }

    // The list `rows` in the panel node `panel` (under its "contentview/content"), one column;
    // `onCreate` dresses each new row. Null when the layout lacks the content or the row template.
    static QVGridList* addRowList(engine::GameObject* panel, const RowList& rows,
                                  std::function<void(engine::GameObject&)> onCreate);

    // Shows `rows` in `grid`, and `emptyTip` while there is none.
    static void showRows(QVGridList* grid, engine::GameObject* emptyTip, GridDataList rows);
    // Shows `emptyTip` once `grid` has no row left.
    static void showTipWhenEmpty(QVGridList* grid, engine::GameObject* emptyTip);
    // Has the row of `groupId` in `grid`, if it is a `Row`, redraw whether the player applied.
    template <class Row> static void redrawApplied(QVGridList* grid, int64_t groupId) {
        if (auto* row = dynamic_cast<Row*>(grid ? grid->GetCellById(GridDataId(groupId)) : nullptr)) {
            row->onAppliedChange();
        }
    }

    // What the apply button of a join row asks of its feature.
    struct ApplyRequests {
        std::function<bool(int64_t)> applied;
        std::function<void(int64_t)> apply;
        std::function<void(int64_t)> cancel;
    };
    // Dresses the apply button "applybtn" of `row`: a tap cancels the application to the group
    // `groupOf` names when there is one, and applies otherwise; nothing while it names none.
    // Returns the button's caption, for `showApplied`.
    static engine::ui::UILabel* addApplyButton(engine::GameObject* row, std::function<std::optional<int64_t>()> groupOf,
                                               ApplyRequests requests);
    // The apply button's caption: the cancel once the player has applied.
    static void showApplied(engine::ui::UILabel* caption, bool applied);

    // The player's applications while the window is open, each group once.
    bool isApplied(int64_t groupId) const;
    const std::vector<int64_t>& appliedIds() const { return m_appliedIds; }

protected:
    // Builds the window once, at its first data.
    void init();
    virtual void build(engine::GameObject* go) = 0;

    // The resource bar cloned into "TopRight"; null when the slot or the bar template is missing.
    engine::GameObject* addTopBar();

    // Puts a `Panel` on the node `node` of "contentnode" as the panel of `tab`, its parent `owner`.
    // A missing node is logged and leaves the tab empty.
    template <class Panel, class Owner> Panel* addPanel(size_t tab, const char* node, Owner* owner) {
        engine::GameObject* go = panelNode(node);
        if (!go) {
            return nullptr;
        }
        auto* panel = go->AddComponent<Panel>();
        panel->p_parent = owner;
        m_panels[tab] = panel;
        return panel;
    }

    // Adds the tab buttons in order and follows the player's choice of tab; a missing button is
    // logged and left out.
    void addTabs(const std::array<TabDef, TAB_COUNT>& tabs);

    GroupJoinTabPanel* panelOf(size_t tab) const { return m_panels[tab].get(); }
    // The panel of `tab` while its tab is the one shown; null otherwise.
    template <class Panel> Panel* shownPanel(size_t tab) const {
        return m_currentTab == static_cast<int32_t>(tab) ? dynamic_cast<Panel*>(panelOf(tab)) : nullptr;
    }

    void setApplied(std::vector<int64_t> ids) { m_appliedIds = std::move(ids); }
    // Lists or unlists the application to `groupId`.
    void markApplied(int64_t groupId, bool applied);

    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    std::array<engine::Ref<GroupJoinTabPanel>, TAB_COUNT> m_panels;
    int32_t m_currentTab = -1;
    engine::Connections m_subs;

private:
    engine::GameObject* panelNode(const char* node);

    std::vector<int64_t> m_appliedIds;
};

// A tab's list of groups, one a row, and its tip "emptytipLb" shown while there is none.
struct GroupRows {
    // Takes the tip of `panel`, captioned `emptyKey`, and adds the list `rows`; `onCreate` dresses
    // each new row. A layout without the list or the row is logged as `owner`'s: no `what` is listed.
    void build(engine::GameObject* panel, const char* emptyKey, const GroupJoinWnd::RowList& rows,
               std::function<void(engine::GameObject&)> onCreate, std::string_view owner, std::string_view what);
    void show(GridDataList rows) const { GroupJoinWnd::showRows(grid.get(), emptyTip.get(), std::move(rows)); }
    void showTipWhenEmpty() const { GroupJoinWnd::showTipWhenEmpty(grid.get(), emptyTip.get()); }

    engine::Ref<engine::GameObject> emptyTip;
    engine::Ref<QVGridList> grid;
};

} // namespace kt
