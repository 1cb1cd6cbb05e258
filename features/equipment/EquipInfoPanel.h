#pragma once
// The common body that shows one item of gear (equipment, a gem stone, a treasure, a soul or a
// fragment of one of them) in the equipment detail window and in the item tip window. The left
// side shows the item cell, name, stars, attack type and place, suit button and gem-stone holes;
// the right side shows either the information list or exactly one action panel: strengthening
// (built here), the enchant stone, the gem-stone holes, the gem-stone level-up, the treasure or
// the soul panel. The host forwards the results of item requests; the panel passes each to the
// action panel of that kind. Every refresh reads the item record again, which the bag changes in
// place.
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/mainui/HudUtil.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
class UIToggle;
} // namespace engine::ui

class BaseItem;
class BaseStar;
class BaseResTips;
class QVGridList;
class NewItemTipsGemStoneStrengthPanel;
class EnchantStonePanel;
class NewItemTipsGemStonePanel;
class NewItemTipsTreasurePanel;
class NewItemTipsSoulPanel;

class EquipInfoPanel : public KetravoBehaviour {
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
    void onEquipEnhanceSuccess(int32_t addlevel);
    void onEquipEnhanceFailed();
    void onTreasureEnhanceSuccess(int32_t addlevel);
    void onSoulEnhanceSuccess(int32_t addlevel);
    // Arms the floating result tip (a later result before it shows replaces it).
    void playEnhanceResuleTip(bool success, int32_t addlevel);

    // Kinds of the shown prototype.
    bool getIsTreasue() const;
    bool getIsSoul() const;
    bool getIsGemStone() const;
    bool getIsShowInlay() const;
    bool getIsFragment() const { return m_isfragment; }

    // Taps.
    void onClickStrength();
    void onClickStrengthTen();
    void onClickRemove();
    void onClickFrom();
    void onClickSuit();
    void onGoldToggleChange();

    // The strengthening side's refresh (also after a success).
    void initStrengthUI();

    ItemVoPtr p_selectData;
    int32_t m_protoId = 0;
    bool ispreview = false;
    bool isshowinfo = true;
    int32_t m_from_type = 5;
    bool m_isEnchant = false;
    bool m_isequipGemStone = false;
    std::shared_ptr<GemStoneVo> m_gemstonedata;
    bool m_isinit = false;
    bool m_ishavedata = false;
    bool m_iscellready = false;
    engine::Ref<engine::GameObject> m_itemcellgo, m_gemstonecellgo;
    int32_t m_posY = 0;
    std::vector<engine::Ref<engine::GameObject>> m_effectcells;

    // Strengthening and the result tip.
    bool m_goldchoose = false;
    bool m_startplay = false;
    bool m_result = false;
    int32_t m_addenhancelevel = 0;
    float m_delaytime = 0.0f;
    int32_t m_playnum = 0;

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
    // Strengthening widgets.
    engine::Ref<engine::GameObject> m_levelrow, m_attrrow1, m_attrrow2, m_strengthBtn, m_strengthTenBtn, m_tenTipSp;
    engine::Ref<engine::ui::UILabel> m_currentmoneyLb, m_currentgoldLb, m_costLb, m_costgoldLb, m_successstrLb,
        m_successLb, m_successaddLb;
    engine::Ref<engine::ui::UIToggle> m_goldToggle;
    engine::Ref<BaseResTips> m_costgoldTip;
    // The floating result tip's template, its line parent and its line template.
    engine::Ref<engine::GameObject> m_tipsnode, m_tiplinetmpl;

protected:
    void Update() override;
    void _OnDestroy() override;

private:
    void init();
    void refresh();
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
    // Strengthening.
    void buildStrength();
    void setpriceLabel();
    void setGoldpriceLabel();
    void updateSuccessAdd();
    void fillAttrRow(engine::GameObject* row, int32_t type, int32_t value, int32_t gain, bool showNext);
    void onCopperChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);
    void onGoldChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);
    void sendEnhance(int32_t times);
    void playItemEffect(bool second);
    void showResultTip();
    // The information panel's own refresh after a composed gem stone landed.
    void onComposeFlyEnd();
    bool hasItem() const { return p_selectData != nullptr; }
    bool showsRealItem() const { return p_selectData && !ispreview && !m_isfragment; }

    bool m_isfragment = false;
    hud::AttrWatch<MainCharManager> m_copperWatch;
    hud::AttrWatch<MainCharManager> m_goldWatch;
    engine::Connections m_subs;
};

} // namespace kt
