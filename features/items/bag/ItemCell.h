#pragma once
// The cell of the bag window's item grid: one held item with its frame, icon, count or level, the
// worn, fragment and compose marks, the enchant stone, the effect label and the selection frame.
#include "engine/ui/UIForward.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"

#include <functional>
#include <string>

namespace kt {

class ItemWnd;

// What the cell shows of an item, apart from its sprites.
struct ItemCellLook {
    std::string countText;
    bool equipped = false;
    bool fragment = false;
    bool composeHint = false;
    bool effectShown = false;
    std::string effectText;
};

// Worn by a hero (1..100), in a treasure slot (10001..10100) or a soul slot (11001..11100).
bool itemSlotIsWorn(int32_t slot);
ItemCellLook itemCellLook(const ItemVo& item);

class ItemCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ItemCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_itemdata); }
    GridDataId GetDataId() override;
    void OnCellClick() override;
    void onItemUpdate();
    void onUpdateTip();
    void setSelected(bool selected);
    const ItemVoPtr& item() const { return m_itemdata; }

    // The bag window that owns the grid: told of a tap; the cell showing its selected item
    // becomes its highlighted cell.
    engine::Ref<ItemWnd> p_parent;

    engine::Ref<engine::ui::UISprite> m_qualitySp, m_iconSp, m_selectSp, m_equipSp, m_fragSp, m_composeSp, m_enchantSp;
    engine::Ref<engine::GameObject> m_btn, m_effectGo;
    engine::Ref<engine::ui::UILabel> m_countLb, m_effectLb;
    bool is_init = false;

protected:
    void _Awake() override;

private:
    void init();
    void updateUI();

    ItemVoPtr m_itemdata;
};

class BaseItem;

// One piece of a suit: its icon, name, slot, base attributes and a button to its sources.
class ItemSuitCell : public QVBaseCell {
public:
    static constexpr int32_t INTERVAL = 22;

    std::string_view typeName() const override { return "ItemSuitCell"; }

    // The item-cell layout, given by the suit window when the grid makes the cell.
    void setItemGo(engine::GameObject* itemLayout);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_protoId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_protoId}); }
    void onEquip(engine::GameObject* go);

    engine::Ref<engine::GameObject> m_iconform, m_attrform, m_sourceBtn, m_attrItem;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::ui::UILabel> m_sourceLb, m_nameLb, m_slotLb;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    int32_t m_protoId = 0;

protected:
    void _Awake() override;

private:
    void init();
    void updateUI();
    void initAttr();
};

// One resource of a reward: its small icon and the amount.
class RewardResCell : public NewQVBaseCell {
public:
    std::string_view typeName() const override { return "RewardResCell"; }

    void init() override;
    void SetData(const GridData& data) override;
    void initCell() override;

    engine::Ref<engine::ui::UISprite> m_resSp;
    engine::Ref<engine::ui::UILabel> m_numLb;
    std::shared_ptr<RewardResCellVo> m_vo;
};

} // namespace kt
