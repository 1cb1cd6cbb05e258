#pragma once
// The mount window: the row of the player's mounts at the bottom, the selected mount on the left
// (RideInfoPanel) and its tabs on the right (RideRight: skills, advance, level-up, each loaded on
// first use), with a way to the tavern; an empty view when the player has no mount. The mount
// manager hands it the server's results; the window passes them to the row's cells, the left
// panel and the tab shown, only for the mount they concern.
//
// Opened with no arguments from the main screen, or on a mount's place in display-only mode from
// the tavern's recycling window.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RolePanelFrame.h"
#include "features/mounts/RideWindows.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kt {

class QVIconTab;
class RideCell;
class RideInfoPanel;
class RideWnd;
class RoleBasePanel;

// One tab of the mount window: its panel type, caption key and layout name, the class its loaded
// layout gets, and the results it takes while it is the tab shown (each may be empty).
struct RideTab {
    int32_t type = 0;
    std::string_view label;
    std::string_view panel;
    RolePanelFrame::Maker make;
    void (*levelUp)(RoleBasePanel&, const qz_net::horse_levelup_s2c&) = nullptr;
    void (*upgrade)(RoleBasePanel&, const qz_net::horse_upgrade_s2c&) = nullptr;
    void (*skillUp)(RoleBasePanel&, const qz_net::horse_skill_up_s2c&) = nullptr;
    void (*attr)(RoleBasePanel&, int32_t key, const World::AttrValue& value, const World::AttrValue& old) = nullptr;
};

// The tab frame on the window's right; its panels are kept by their type.
class RideRight : public RolePanelFrame {
public:
    static constexpr int32_t TAB_COUNT = 3;

    // The three tabs in order; tab index i has the button "btn" i + 1.
    static const std::array<RideTab, TAB_COUNT>& tabs();

    RideRight();
    ~RideRight() override;
    std::string_view typeName() const override { return "RideRight"; }

    void init();
    void setData(const World::BaseDataPtr& herodata, RideWnd* parent, int32_t firsttab);
    void onSelectTab(int32_t index);
    void onChooseTabbar(int32_t index);
    void OnChooseTabByType(int32_t type);
    int32_t getTabbarIndexByType(int32_t type) const;
    void initWnd() { showOrhideMiddle(); }
    void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& msg);
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg);
    void OnRideSkillChange(const qz_net::horse_skill_up_s2c& msg);
    void updateAttr(int32_t attrkey, const World::AttrValue& attrvalue, const World::AttrValue& oldvalue);

    // The loaded panel of a type; none before its layout loaded.
    RoleBasePanel* panelOf(int32_t type) const { return panelAt(type); }
    int32_t currentType() const;

    std::unique_ptr<QVIconTab> m_tabbar;
    engine::Ref<RideWnd> p_parent;

protected:
    // A panel layout has loaded: [tab index].
    void LoadFinFunc(const std::vector<engine::GameObject*>& objs, const Args& list) override;
    const Maker* makerOf(std::string_view layout) const override;
    void tellPanel(RoleBasePanel& panel) override;
    std::span<const PanelDepth> panelDepths() const override;

private:
    void showOrhideMiddle();
    const RideTab* currentTab() const;
};

class RideWnd : public RideWindow, public RideWndCalls {
public:
    static constexpr std::string_view WND = WndNameDefine::RIDE_WND_NAME;

    std::string_view typeName() const override { return "RideWnd"; }

    // The checked open arguments: the place of the mount selected first (from 1), the tab type
    // shown first, display only.
    void setData(const Args& list) override;
    void setData(int32_t firstroleindex, int32_t firsttagtype, bool isonlyshow);
    void initWnd() override;
    bool getIsOnlyShow() const { return is_onlyshow; }
    void onCellClick(RideCell* cell, bool isclick);
    void onChooseTabbar(int32_t type) override;

    void updateOnRideAttrChange(int64_t rideId, int32_t attrkey, const World::AttrValue& attrvalue,
                                const World::AttrValue& oldvalue) override;
    void OnRideSkillChange(const qz_net::horse_skill_up_s2c& msg) override;
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg) override;
    void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& msg) override;
    void updateRideInfo(int64_t rideId, const std::vector<qz_net::kvobject>& changeattr) override;
    void updateRideCellState(int64_t rideId) override;
    void onRideDelete(const std::vector<int64_t>& rideIds) override;

    void setDepth(int32_t depth) override;
    void goToTavern();
    void onClose();
    void stepRow(int32_t pages);

    // The cell that shows a mount; none when the row holds no cell for it.
    RideCell* cellOf(int64_t rideId) const;
    int64_t selectedId() const;

    World::BaseDataPtr p_selectRoleData;
    bool is_self = true;
    bool is_onlyshow = false;
    int32_t m_firstroleindex = 1;
    int32_t m_firsttagtype = 1;
    bool is_aotuselectrole = true;
    bool is_init = false;
    bool is_havedata = false;

    engine::Ref<engine::GameObject> m_left, m_rightGo, m_bottom, m_empty, m_hideform, m_cellTmpl;
    engine::Ref<RideInfoPanel> m_infoPanel;
    engine::Ref<RideRight> m_right;
    engine::Ref<engine::ui::UILabel> m_titleLb;

protected:
    void _OnDestroy() override;

private:
    void init() override;
    void initRow();
    void showEmpty(bool empty);
    void flyChangeAttrs(const std::vector<qz_net::kvobject>& attrs);
    void chooseCellAt(int32_t dataIndex);
};

} // namespace kt
