#pragma once
// Levelling a soul by feeding it up to five other souls: the level and experience now, a
// blinking preview of the experience and levels the chosen souls give, the attribute gains of
// those levels, and the level-up request. At the top level only a note shows.
#include "engine/ui/UIForward.h"
#include "features/equipment/NewItemTipsAttrRows.h"
#include "features/items/ItemUtil.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <functional>
#include <memory>

namespace kt {

class QVGridList;

struct NewItemTipsSoulCostCellData {
    int32_t p_index = 0;
    ItemVoPtr p_itemdata;
    bool getIsHaveData() const { return p_itemdata != nullptr; }
};

class NewItemTipsSoulCostCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "NewItemTipsSoulCostCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_index : 0}); }

    std::shared_ptr<NewItemTipsSoulCostCellData> m_data;
    std::function<void()> p_chooseFunc;
    bool is_init = false;
    bool is_havedata = false;

private:
    engine::Ref<engine::GameObject> m_bgSp, m_addSp, m_iconSp;
};

class NewItemTipsSoulPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr int32_t MAX_CHOOSE = 5;

    std::string_view typeName() const override { return "NewItemTipsSoulPanel"; }

    void setData(const ItemVoPtr& soul);
    // Its parts are bound (on its first soul).
    bool isSetUp() const { return templateHasCome(); }
    void onSoulEnhanceSuccess();
    void onChooseCost();
    void onChoose(const ItemList& chosen);
    void onLevelUp();

    // The souls that may be fed to `soul`, in the bag's order.
    static ItemList costCandidates(const ItemVo& soul);

    ItemVoPtr m_itemdata;
    ItemList m_selectcostitemdatas;
    int32_t m_addlevel = 0;
    float m_actiontime = 1.0f;

    engine::Ref<engine::GameObject> m_topform, m_cosform, m_bottomform, m_maxform;
    engine::Ref<engine::ui::UISprite> m_expBar, m_expBaradd;
    engine::Ref<engine::ui::UILabel> m_levelLb, m_levleaddLb, m_expLb;
    // Each attribute's value now, and on `after` what the chosen souls add.
    TipsAttrRows m_attrs;
    engine::Ref<QVGridList> m_grid;

private:
    void init();
    void updateLevel();
    void updateCost();
    void updatePreview();
    void stopBlink();

    void drawWhenReady() override {
        updateLevel();
        updateCost();
    }
};

} // namespace kt
