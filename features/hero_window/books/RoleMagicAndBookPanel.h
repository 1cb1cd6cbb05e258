#pragma once
// The lord's magic-and-book tab of the hero window: a sub-tab bar over two pages, the college
// skills the lord has learnt in five grades and the library books read in six races. Each page is a
// vertical list of group cells. Nothing here sends a request; the player's own lord and an
// inspected player's lord are shown alike, from their own records.
#include "core/KetravoBehaviour.h"
#include "defs/PanelNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kt {

class QVGridList;
class QVTab;

// One page: the list of group cells of a grade or race each.
class RoleBookPage : public KetravoBehaviour {
public:
    static constexpr int32_t GRID_START_X = 16;
    static constexpr int32_t GRID_START_Y = -20;
    static constexpr float GRID_HEIGHT = 910.0f;
    static constexpr float GRID_WIDTH = 360.0f;
    static constexpr int32_t GRID_CHANGE_PAGE_DIS = 200;

    // Stores the own-player flag, sets the page up on first use, then fills it.
    void setData(bool isself);

    QVGridList* grid() const { return m_grid.get(); }

    bool isinit = false;
    bool m_isself = true;

protected:
    // The page's names and its group count.
    struct Names {
        const char* grid;
        const char* bigCell;
        const char* itemCell;
        int32_t groups;
    };
    virtual Names names() const = 0;
    // Adds the group cell component to a new group object.
    virtual void addGroupCell(engine::GameObject* go, engine::GameObject* itemTmpl, bool isself) = 0;

private:
    void init();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_bigGo;
    engine::Ref<engine::GameObject> m_cellGo;
};

class RoleMagicPanel : public RoleBookPage {
public:
    std::string_view typeName() const override { return "RoleMagicPanel"; }

protected:
    Names names() const override { return {"magicview/magicgrid", "RoleMagicBigCell", "RoleMagicCell", 5}; }
    void addGroupCell(engine::GameObject* go, engine::GameObject* itemTmpl, bool isself) override;
};

class RoleLibraryPanel : public RoleBookPage {
public:
    std::string_view typeName() const override { return "RoleLibraryPanel"; }

protected:
    Names names() const override { return {"Librview/magicgrid", "LibraryBigCell", "LibraryCell", 6}; }
    void addGroupCell(engine::GameObject* go, engine::GameObject* itemTmpl, bool isself) override;
};

class RoleMagicAndBookPanel : public RoleBasePanel {
public:
    // The hero window's tab frame passes nothing on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{};
    static constexpr std::string_view PANEL = PanelNameDefine::ROLE_MAGIC_PANEL;
    static constexpr const char* TAB_SELECTED_SP = "jiugongge_shangyeqian_dq";
    static constexpr const char* TAB_NORMAL_SP = "jiugongge_shangyeqian_ct";

    RoleMagicAndBookPanel();
    ~RoleMagicAndBookPanel() override;
    std::string_view typeName() const override { return "RoleMagicAndBookPanel"; }

    // Stores the lord's record, sets the panel up on first use and shows sub-tab m_defaultindex.
    void setData(const World::BaseDataPtr& herodata) override;
    // The sub-tab bar's change listener.
    void onSelectMainTab(int32_t index);

    QVTab* tabbar() const { return m_tabbar.get(); }

    std::unique_ptr<QVTab> m_tabbar;
    engine::Ref<RoleMagicPanel> m_magicpanel;
    engine::Ref<RoleLibraryPanel> m_bookpanel;
    bool isinit = false;
    int32_t m_defaultindex = 0;
    int32_t m_currentIndex = 0;

private:
    void init();

    engine::Connections m_subs;
};

} // namespace kt
