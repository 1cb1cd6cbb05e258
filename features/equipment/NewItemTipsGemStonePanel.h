#pragma once
// The gem-stone page of one piece of equipment: punching the next hole with drills, the hole
// cells, the attribute totals of the inlaid stones with the bonus for filled holes, and a
// shortcut to buy stones.
#include "features/items/ItemUtil.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}
class QVGridList;
class UIEffect;
class EquipGemStoneCell;
class EquipGemStoneEffectCell;

class NewItemTipsGemStonePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "NewItemTipsGemStonePanel"; }

    void setCellGo(engine::GameObject* gemstonecellgo, engine::GameObject* itemcellgo);
    void setData(const ItemVoPtr& equipment);
    bool getIsReady() const { return readyToDraw(); }

    void onPunchSuccess(int32_t slot, int32_t hole_index);
    void onPunchFail();
    void onGemStoneInlaySuccess(int32_t slot, int32_t hole_index);
    void onGemStoneRemoveSuccess(int32_t slot, int32_t hole_index);
    void onItemBuySuccess(int32_t count);
    void onItemUpdate();
    void onPunch();
    void onBuy();

    void _OnDestroy() override;

    ItemVoPtr m_itemdata;
    engine::Ref<engine::GameObject> m_itemcellgo, m_gemstonecellgo;

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_punchnodeform, m_punchfullnodeform, m_effectnode, m_effectpos, m_effectcellgo,
        m_punchSp;
    engine::Ref<engine::ui::UILabel> m_punchindexLb, m_punchdesLb, m_punchcostLb, m_fulleffecttipLb;
    std::vector<engine::Ref<EquipGemStoneCell>> m_gemstonecells;
    std::vector<engine::Ref<EquipGemStoneEffectCell>> m_effectcells;

private:
    void build();
    void refreshAll();
    void drawWhenReady() override { refreshAll(); }
    void refreshPunch();
    void refreshHoles();
    void refreshEffects();
    void holeResult(int32_t slot, int32_t hole_index, void (EquipGemStoneCell::*fn)());

    // Where the layout places the full-holes text and the buy button, under the room it leaves for
    // two effect lines; more lines move both down and the page grows past its view to hold them.
    float m_fulltipY = 0;
    float m_buyY = 0;
    engine::Ref<engine::GameObject> m_buyBtn;
    engine::Connection m_slgbuysuccesskey;
};

} // namespace kt
