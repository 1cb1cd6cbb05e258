#pragma once
// Levelling a treasure by one level for a resource cost: the level and up to two attributes now
// and after, a mark when the next level unlocks an attribute, the cost against what the player
// holds, the spare treasures of the same kind, and the level-up button, which first offers a
// fitting half-price card. At the top level only a note shows.
#include "features/equipment/NewItemTipsAttrRows.h"
#include "features/items/ItemUtil.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/windows/WndDrawsWhenReady.h"

namespace kt {

namespace engine::ui {
class UILabel;
}
class BaseItem;

class NewItemTipsTreasurePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "NewItemTipsTreasurePanel"; }

    void setItemCellGo(engine::GameObject* itemcellgo);
    void setData(const ItemVoPtr& treasure);
    void onEnhanceSuccess();
    void onLevelUp();

    // The bag treasures of the same prototype at level 0, not worn, other than `treasure`.
    static ItemList spareTreasures(const ItemVo& treasure);
    // The first half-price card that fits the treasure's quality, or none.
    static ItemVoPtr halfPriceCard(const ItemVo& treasure);
    // Whether reaching `nextLevel` unlocks an attribute (every `step` levels; never for step 0).
    static bool unlocksAt(int32_t nextLevel, int32_t step) { return step > 0 && nextLevel % step == 0; }

    ItemVoPtr m_itemdata;
    engine::Ref<engine::GameObject> m_itemcellgo;

    engine::Ref<engine::GameObject> m_topform, m_unlockTipSp, m_cosform, m_bottomform, m_maxform;
    engine::Ref<engine::ui::UILabel> m_levelLb, m_levlenextLb, m_costLb, m_costitemLb;
    // Each attribute's value now and after the next level.
    TipsAttrRows m_attrs;
    engine::Ref<BaseItem> m_costItemcell, m_costitemItemcell;

private:
    void build();
    void drawWhenReady() override;
    void updateLevel();
    void updateCost();
};

} // namespace kt
