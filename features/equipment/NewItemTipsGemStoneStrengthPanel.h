#pragma once
// Levels a gem stone up to the next stone of its line by spending other stones of the same
// prototype, for a stone in the bag or one set in a hole of an equipment item: the level and the
// first attribute now and after, three cost places filled with the matching stones held, and the
// level-up button; at the top level only a note. A reported compose makes the cost stones fly to
// the stone's icon before the page is drawn again.
#include "engine/ui/UIForward.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace kt {

class BaseItem;

// One cost place: the stone shown there, if any.
struct NewItemTipsGemStoneStrengthCostCellData {
    int32_t p_index = 0;
    ItemVoPtr p_itemdata;
    int32_t p_togemstoneprotoId = 0;
    int32_t p_totalhadnums = 0;
    // The stones one level-up spends besides the one levelled (the table's compose count).
    int32_t p_neednums = 0;

    bool getIsHaveData() const { return p_itemdata != nullptr; }
    // Stones still missing for a level-up; never below 0.
    int32_t getNeedAdditionNums() const { return std::max(p_neednums - p_totalhadnums, 0); }
};

class NewItemTipsGemStoneStrengthCostCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "NewItemTipsGemStoneStrengthCostCell"; }

    void setItemCellGo(engine::GameObject* itemcellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onClickBg();

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::GameObject> m_addSp, m_itempos;
    engine::Ref<BaseItem> m_itemcell;
    bool is_init = false;
    std::shared_ptr<NewItemTipsGemStoneStrengthCostCellData> m_data;

private:
    void drawWhenReady() override;
};

class NewItemTipsGemStoneStrengthPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr int32_t COST_PLACES = 3;
    static constexpr float FLY_TIME = 0.6f;
    static constexpr float FLY_STAGGER = 0.1f;

    std::string_view typeName() const override { return "NewItemTipsGemStoneStrengthPanel"; }

    void setItemCellGo(engine::GameObject* itemcellgo);
    // The stone, and for a stone in a hole that hole (none for a bag stone).
    void setData(const ItemVoPtr& data, const std::shared_ptr<GemStoneVo>& gemstonedata);
    void onGemStoneComposeInBagSuccess(engine::GameObject* flyendform, std::function<void()> playendcall);
    void onGemStoneComposeInEquipSuccess(int32_t equipSlot, int32_t holyindex, engine::GameObject* flyendform,
                                         std::function<void()> playendcall);
    void onGemStoneAutoComposeSuccess(int32_t targetprotoid, int32_t targetcount);
    void onClickLevelUp();
    void OnSlgBuySuccess();

    // The stones one level-up spends besides the one levelled, kept to the three places.
    static int32_t composeCount();

    engine::Ref<engine::GameObject> m_unmaxform, m_topform, m_strengthnodeform, m_oneattrnode, m_cosform, m_levelupBtn,
        m_maxform, m_costitemGo;
    engine::Ref<engine::ui::UILabel> m_levelstrLb, m_levelLb, m_levelnextLb, m_one_attrLb, m_one_attrNowLb,
        m_one_attrnextLb, m_costLb, m_levelupBtnLb, m_bottomtipLb, m_maxLb;
    std::array<engine::Ref<engine::GameObject>, COST_PLACES> m_itemcellposs;
    std::vector<engine::Ref<NewItemTipsGemStoneStrengthCostCell>> m_itemcostcells;
    ItemVoPtr m_itemdata;
    std::shared_ptr<GemStoneVo> m_gemstonedata;
    engine::Ref<engine::GameObject> m_itemcellgo;
    int32_t m_flyfinisnnum = 0;

protected:
    void _OnDestroy() override;

private:
    // The stone shows once the item cell template (from which the panel builds its parts and its
    // cost cells) and the stone have both come.
    void drawWhenReady() override { updateUI(); }
    void init();
    void createCostCells();
    void updateUI();
    void updateLevel();
    void updateCost();
    void playSuccess(engine::GameObject* flyendform, std::function<void()> playendcall);
    void onFlyEnd(const std::function<void()>& playendcall);

    engine::Connection m_slgbuysuccesskey;
};

} // namespace kt
