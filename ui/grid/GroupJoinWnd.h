#pragma once
// The window a player without a group opens to find one: three tabs (the groups to join, the
// creation of a group, the invitations received), each a panel on its own node under
// "contentnode", with a resource bar at the top right. The join and invitation tabs list one
// group a row in a grid of the same shape, so the rows of either fit both layouts.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/GridData.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace kt {

class QVGridList;

// One tab's panel: the window asks it to fill itself each time its tab is shown.
class GroupJoinTabPanel : public KetravoBehaviour {
public:
    virtual void initPanel() {}
};

class GroupJoinWnd : public BaseWnd {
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

    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    std::array<engine::Ref<GroupJoinTabPanel>, TAB_COUNT> m_panels;
    int32_t m_currentTab = -1;
    bool m_isinit = false;
    engine::Connections m_subs;

private:
    engine::GameObject* panelNode(const char* node);
};

} // namespace kt
