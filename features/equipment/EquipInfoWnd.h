#pragma once
// The tabbed window that shows one item of the player's gear and the actions on it: information,
// changing the slot's equipment, sources, enchanting, strengthening (or levelling), gem-stone
// holes and changing an inlaid stone. Each tab's panel loads on first use and stays for the
// window's life; four tabs share one equipment panel. Opened as "EquipInfoWnd" for a worn item
// and as "EquipGemStoneInfoWnd" for a stone in a hole (which may stand over the first); the item
// services hand it the results of item requests, which it passes to the panel that shows them.
#include "defs/WndNameDefine.h"
#include "engine/ui/UIForward.h"
#include "features/equipment/EquipCommon.h"
#include "features/items/EquipResults.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/items/ItemWindow.h"

#include "engine/Ref.h"
#include "engine/Signal.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace kt {

class EquipInfoPanel;
class QVIconTab;

class EquipInfoWnd : public ItemWindow, public EquipResultWindow {
public:
    static constexpr int32_t TAB_COUNT = 7;
    static constexpr std::string_view EQUIP_INFO_WND = WndNameDefine::EQUIP_INFO_WND;
    static constexpr std::string_view GEMSTONE_INFO_WND = WndNameDefine::EQUIP_GEMSTONE_INFO_WND;

    EquipInfoWnd();
    ~EquipInfoWnd() override;
    std::string_view typeName() const override { return "EquipInfoWnd"; }

    void onOpened() override;
    // Refuses a window data of another type (logged).
    void setData(const std::shared_ptr<EquipInfoWndData>& data, engine::GameObject* itemcellgo,
                 engine::GameObject* gemstonecellgo, int32_t wndtype);
    void setDepth(int32_t depth) override;
    void UpdateTips();
    int32_t getIndexByEquipInfoTag(int32_t infotag) const;
    void onSelectMainTab(int32_t index);
    void onItemUpdate(const Args& args);
    void onCloseWnd();
    // The window's own name, which also owns its panel loads.
    std::string ownName() const;

    // The equipment results of the item services, each for the panel of its entry's tab.
#define KT_EQUIP_RESULT_MEMBER(member, params, args, windows, tab) void member params override;
    KT_EQUIP_RESULTS(KT_EQUIP_RESULT_MEMBER)
#undef KT_EQUIP_RESULT_MEMBER

    // The equipment panel once loaded (the same object under INFO, ENCHANT, ENHANCE and GEMSTONE).
    EquipInfoPanel* equipPanel() const;
    // The panel object of a tag once loaded.
    engine::GameObject* panelObject(int32_t tag) const;

    std::shared_ptr<EquipInfoWndData> m_data;
    int32_t m_equipinfowndtype = 1;
    engine::Ref<engine::GameObject> m_itemcellgo, m_gemstonecellgo;
    std::array<int32_t, TAB_COUNT> m_tags{0, 1, 2, 3, 4, 5, 6};
    std::map<int32_t, std::string> m_panelpaths;
    std::map<int32_t, engine::Ref<KetravoBehaviour>> m_panels;
    std::unique_ptr<QVIconTab> m_tabbar;
    int32_t m_currentTab = 0;
    int32_t m_firstTab = 0;
    int32_t m_baseDepth = 701;
    bool is_init = false;
    bool is_first = true;
    engine::Ref<engine::ui::UISprite> m_gemstoneTip, m_gemstonelevelUpTip;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_root, m_closeBtn, m_lefttag, m_infonode;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> m_tabBtns;

protected:
    void _OnDestroy() override;

private:
    void _init();
    void initUIByType();
    void initWnd() override;
    void LoadFinFunc(const std::vector<engine::GameObject*>& objs, const Args& list);
    void resetDepth();
    KetravoBehaviour* panelOf(int32_t tag) const;
    template <class F> void relay(int32_t tag, F&& call) const;

    // The tab column's layout positions of the INFO and CHANGE buttons.
    float m_tabY0 = 0.0f;
    float m_tabY1 = 0.0f;
    engine::Connection m_itemupdatakey;
    engine::Connections m_subs;
};

} // namespace kt
