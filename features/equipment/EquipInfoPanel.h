#pragma once
// The common body that shows one item of gear (equipment, a gem stone, a treasure, a soul or a
// fragment of one of them) in the equipment detail window and in the item tip window. The left
// side shows the item cell, name, stars, attack type and place, suit button and gem-stone holes;
// the right side shows either the information list or exactly one action panel: strengthening
// (EquipStrengthSide, which also plays the feedback of every enhancement result), the enchant
// stone, the gem-stone holes, the gem-stone level-up, the treasure or the soul panel. The host
// forwards the results of item requests; the panel passes each to the action panel of that kind.
// Every refresh reads the item record again, which the bag changes in place.
#include "engine/ui/UIForward.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "features/equipment/EquipStrengthSide.h"

#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class BaseStar;
class QVGridList;
class NewItemTipsGemStoneStrengthPanel;
class EnchantStonePanel;
class NewItemTipsGemStonePanel;
class NewItemTipsTreasurePanel;
class NewItemTipsSoulPanel;

class EquipInfoPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    // Layout of the information list.
    static constexpr int32_t TITLEHEIGHT = -52;
    static constexpr int32_t BGHEIGHT = 30;
    static constexpr int32_t MINBGHEIGHT = 60;
    static constexpr int32_t INTERVAL = 30;
    // Seconds a result tip waits before it shows (unless another is on screen).
    static constexpr float m_uieffectduratime = 0.6f;

    std::string_view typeName() const override { return "EquipInfoPanel"; }

    // The common item cell and the gem-stone hole cell; refreshes at once when data was given.
    void setItemCellGo(engine::GameObject* itemcellgo, engine::GameObject* gemstonecellgo);
    // Shows a prototype, or an item when one is given; the right side shows the information list
    // (showinfo), the enchant side, the gem-stone hole side or the item's action panel.
    void setData(int32_t protoId, const ItemVoPtr& item, bool showinfo, int32_t sourcetype, bool isEnchant,
                 bool isgemstone, const std::shared_ptr<GemStoneVo>& gemstonedata);
    void resetDepth(int32_t depth);
    // The prototype whose attributes, suit and unlocks are shown (a fragment's target).
    int32_t getFinalTarget(int32_t protoId) const;

    // Results the host passes on.
    void onUpdateEnchantInfo(int32_t stoneProto, int32_t slot, bool isAdd);
    void onEnchantSuccess(int32_t stoneProto, int32_t slot) { onUpdateEnchantInfo(stoneProto, slot, true); }
    void onRemoveEnchantStoneSuc(int32_t stoneProto, int32_t slot) { onUpdateEnchantInfo(stoneProto, slot, false); }
    void onPunchSuccess(int32_t slot, int32_t hole);
    void onPunchFail();
    void onGemStoneInlaySuccess(int32_t slot, int32_t hole);
    void onGemStoneRemoveSuccess(int32_t slot, int32_t hole);
    void onItemBuySuccess(int32_t count);
    void onGemStoneComposeInBagSuccess(int64_t itemid);
    void onGemStoneComposeInEquipSuccess(int32_t slot, int32_t hole);
    void onGemStoneAutoComposeSuccess(int32_t protoId, int32_t count);
    void onEquipEnhanceSuccess(int32_t addlevel) { m_strength.onEquipEnhanceSuccess(addlevel); }
    void onEquipEnhanceFailed() { m_strength.onEquipEnhanceFailed(); }
    void onTreasureEnhanceSuccess(int32_t addlevel) { m_strength.onTreasureEnhanceSuccess(addlevel); }
    void onSoulEnhanceSuccess(int32_t addlevel) { m_strength.onSoulEnhanceSuccess(addlevel); }

    // Kinds of the shown prototype.
    bool getIsTreasue() const;
    bool getIsSoul() const;
    bool getIsGemStone() const;
    bool getIsShowInlay() const;
    bool getIsFragment() const { return m_isfragment; }

    // Taps.
    void onClickRemove();
    void onClickFrom();
    void onClickSuit();

    // The strengthening side.
    EquipStrengthSide& strength() { return m_strength; }
    // The item effect on the cell ("itempos"), or on its second place ("itemeffectpos").
    void playItemEffect(bool second);
    // An item of the bag or a hero is shown, not a prototype or a fragment of one.
    bool showsRealItem() const { return p_selectData && !ispreview && !m_isfragment; }

    ItemVoPtr p_selectData;
    int32_t m_protoId = 0;
    bool ispreview = false;
    bool isshowinfo = true;
    int32_t m_from_type = 5;
    bool m_isEnchant = false;
    bool m_isequipGemStone = false;
    std::shared_ptr<GemStoneVo> m_gemstonedata;
    bool m_isinit = false;
    engine::Ref<engine::GameObject> m_itemcellgo, m_gemstonecellgo;
    int32_t m_posY = 0;
    std::vector<engine::Ref<engine::GameObject>> m_effectcells;

    // Left side.
    engine::Ref<engine::GameObject> m_roletypenode, m_suitform, m_suitBtn, m_suittagsp, m_starnode, m_itempos,
        m_itemeffectpos, m_hunnode;
    engine::Ref<engine::ui::UISprite> m_roletypeSp;
    engine::Ref<engine::ui::UILabel> m_roletypeLb, m_equipposLb, m_nameLb, m_hunTitleLb;
    engine::Ref<BaseStar> m_star;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<QVGridList> m_hungrid;
    // Right side: the information list and its sections.
    engine::Ref<engine::GameObject> m_infonode, m_infocontent, m_attrbg, m_enchantbg, m_suitbg, m_gemstonebg, m_fuwenbg,
        m_levelbg, m_otherbg, m_removeBtn, m_fromBtn;
    engine::Ref<QVGridList> m_infogrid;
    // Right side: the action panels' nodes.
    engine::Ref<engine::GameObject> m_strengthnode, m_enchantnode, m_gemstonenode, m_gemstonelevelupnode,
        m_treasurenode, m_soulnode;
    engine::Ref<NewItemTipsGemStoneStrengthPanel> m_gemstonelevelupPanel;
    engine::Ref<EnchantStonePanel> m_enchantPanel;
    engine::Ref<NewItemTipsGemStonePanel> m_gemstonePanel;
    engine::Ref<NewItemTipsTreasurePanel> m_treasurePanel;
    engine::Ref<NewItemTipsSoulPanel> m_soulPanel;

protected:
    void Update() override;
    void _OnDestroy() override;

private:
    void init();
    void refresh();
    // The gear shows once its cell templates and its item have both come, and again on each.
    void drawWhenReady() override { refresh(); }
    void initLeftInfo();
    void initEquipAttr();
    void initHunInfo();
    void initRightInfo();
    void showRightNode();
    void initInfo();
    void initInfoBtn();
    // Sections of the information list; each returns its content height (0 when hidden).
    int32_t fillAttrSection();
    int32_t fillGemStoneSection();
    int32_t fillEnchantSection();
    int32_t fillLevelSection();
    int32_t fillSuitSection();
    int32_t fillTextSection(engine::GameObject* bg, const std::string& title, const std::string& text);
    void placeSection(engine::GameObject* bg, int32_t contentHeight, bool gemStone);
    // The information panel's own refresh after a composed gem stone landed.
    void onComposeFlyEnd();
    bool hasItem() const { return p_selectData != nullptr; }

    bool m_isfragment = false;
    EquipStrengthSide m_strength{*this};
    engine::Connections m_subs;
};

} // namespace kt
