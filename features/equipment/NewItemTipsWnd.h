#pragma once
// The item tip window ("EquipTipsWnd"): one piece of equipment, a fragment, a gem stone, a
// treasure or a soul in detail, wherever the player taps such an item. Its body is one equipment
// panel; the window adds the title by item type, the close button, a strengthen/enchant tab bar
// for equipment opened from the bag, a hero or the selection, reopening with new arguments, and
// the relay of server results to the panel.
#include "defs/WndNameDefine.h"
#include "engine/ui/UIForward.h"
#include "features/items/EquipResults.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/items/ItemWindow.h"

#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <memory>

namespace kt {

class EquipInfoPanel;
class QVIconTab;

class NewItemTipsWnd : public ItemWindow, public EquipResultWindow {
public:
    static constexpr std::string_view WND_NAME = WndNameDefine::UN_EQUIP_WND_NAME;

    NewItemTipsWnd();
    ~NewItemTipsWnd() override;
    std::string_view typeName() const override { return "NewItemTipsWnd"; }

    void onOpened() override;
    void setData(engine::GameObject* infopanelgo, engine::GameObject* itemcellgo, engine::GameObject* gemstonecellgo,
                 int32_t protoid, const ItemVoPtr& item, bool showinfo, int32_t onlyshow,
                 const std::shared_ptr<GemStoneVo>& gemstone);
    void reOpenWnd(const Args& list) override;
    void setDepth(int32_t depth) override;
    void onSelectTab(int32_t index);
    void onItemUpdate(const Args& args);
    void onCloseWnd();

    // The equipment results of the item services, for the information panel once built.
#define KT_EQUIP_RESULT_MEMBER(member, params, args, windows, tab) void member params override;
    KT_EQUIP_RESULTS(KT_EQUIP_RESULT_MEMBER)
#undef KT_EQUIP_RESULT_MEMBER

    engine::Ref<engine::ui::UILabel> m_titlestrLb;
    engine::Ref<engine::GameObject> m_closeBtnGo, m_infoform, m_itemcellgo, m_infopanelgo, m_gemstonecellgo, m_leftform;
    engine::Ref<EquipInfoPanel> m_infopanel;
    std::unique_ptr<QVIconTab> m_tabbar;
    int32_t m_currentTab = 0;
    int32_t m_protoid = 0;
    ItemVoPtr m_itemshowdata;
    bool m_showinfo = true;
    int32_t m_onlyshow = 5;
    std::shared_ptr<GemStoneVo> m_gemstonedata;
    bool m_isEnchantEquip = false;

protected:
    void _OnDestroy() override;

private:
    void init() override;
    void initTabBar();
    void showItem();
    bool wantsTabs() const;
    template <class F> void relay(F&& call);

    engine::Connection m_itemupdatakey;
    engine::Connections m_subs;
};

} // namespace kt
