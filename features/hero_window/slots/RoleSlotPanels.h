#pragma once
// The treasure and soul tabs of the hero window. Treasures and souls are worn per line-up
// position, not per hero: a hero in the line-up sees the slots of his position, one outside it
// sees empty slots. One button wears every fitting item at once; its result comes back through
// the tab frame as a slot change.
#include "core/KetravoBehaviour.h"
#include "core/Services.h"
#include "defs/EquipDefine.h"
#include "defs/PanelNameDefine.h"
#include "defs/RoleDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace qz_net {
class kvobject;
} // namespace qz_net

namespace kt {

namespace engine::ui {
class UILabel;
}

// One treasure or soul slot as the tabs drive it. What a slot shows and the windows it opens
// belong to the slot cells of the equipment rules, which derive from this and answer every relay
// of the tabs.
class RoleSlotCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "RoleSlotCell"; }

    // Slot 0 is none; `index` counts from 1; with `isInit` cleared a newly shown item is announced.
    virtual void setSoltId(int32_t slot, int32_t index, bool isInit) = 0;
    int32_t getSolt() const { return m_slot; }
    // The item in the slot was levelled: its level is shown again.
    virtual void onupdateEquipEnhance() = 0;
    virtual void onUpdateCellTips() = 0;
    virtual void updateSuitEffect() = 0;

    // The panel's current hero.
    std::function<World::BaseDataPtr()> p_getRoleData;

protected:
    void keepSlot(int32_t slot, int32_t index) {
        m_slot = slot;
        m_index = index;
    }

    int32_t m_slot = 0;
    int32_t m_index = 0;
};

// The slot cells come from the equipment rules, which come after the hero window: until the maker
// is installed a slot is a bare cell that only keeps its slot (logged once).
// Filled by equipment.
struct RoleSlotCellServices {
    Hook<RoleSlotCell*(engine::GameObject* go, RoleDefine::RoleEquipType kind)> attachSlotCell;
};
using RoleSlotCellHooks = Services<RoleSlotCellServices>;

// What the treasure and soul tabs share.
class RoleSlotPanel : public RoleBasePanel {
public:
    // What the hero window's tab frame passes on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::InitWnd, RoleTabResult::UpdateEquipWnd,
                                                RoleTabResult::UpdateEquipEnhance, RoleTabResult::UpdateCellTips};
    using RoleEquipType = RoleDefine::RoleEquipType;

    // Stores the hero, sets the panel up on first use, then fills it.
    void setData(const World::BaseDataPtr& herodata) override;
    void initWnd();
    void updateFieldInfo();
    // Cell (slot mod 10) - 1 shows the slot.
    void updateOneEquip(int32_t slot, bool isInit);
    virtual void updateEquipWnd(const std::vector<int32_t>& slots) = 0;
    void updateEquipEnhance();
    void updateCellTips();
    World::BaseDataPtr getRoleData() const { return p_heroData; }
    // Wears every fitting item on the shown hero.
    void onClickEquip();

    // The hero's line-up position: 5 for the lord, 1 to 4 for a placed hero, 0 when not placed.
    int32_t fieldOfHero() const;
    const std::vector<engine::Ref<RoleSlotCell>>& cells() const { return m_cells; }

    engine::Ref<engine::GameObject> m_equipBtn;
    engine::Ref<engine::ui::UILabel> m_equipBtnLb;
    engine::Ref<engine::GameObject> m_cellGo;
    bool is_init = false;
    bool is_havedata = false;

protected:
    virtual RoleEquipType kind() const = 0;
    virtual int32_t slotCount() const = 0;
    virtual void init() = 0;
    // After a fill: the soul tab shows its suit effects.
    virtual void afterFill() {}
    // One cell on a copy of the template under `parent`.
    RoleSlotCell* makeCell(engine::GameObject* parent);
    void bindButton(const char* labelPath);

    std::vector<engine::Ref<RoleSlotCell>> m_cells;
};

class RoleTreasurePanel : public RoleSlotPanel {
public:
    static constexpr std::string_view PANEL = PanelNameDefine::ROLE_TREASURE_PANEL;
    static constexpr int32_t SLOT_NUM = EquipDefine::TREASURE_VALID_SLOT_NUM;
    static constexpr float CELL_PITCH = 110.0f;
    static constexpr int32_t CELLS_PER_ROW = 4;

    std::string_view typeName() const override { return "RoleTreasurePanel"; }
    // Only a change of a treasure slot redraws: the changed cells announce their item, the rest
    // redraw quietly.
    void updateEquipWnd(const std::vector<int32_t>& slots) override;

    engine::Ref<engine::ui::UILabel> m_titlestrLb;
    engine::Ref<engine::GameObject> m_pos;

protected:
    RoleEquipType kind() const override { return RoleEquipType::TREASURE; }
    int32_t slotCount() const override { return SLOT_NUM; }
    void init() override;
};

class RoleSoulPanel : public RoleSlotPanel {
public:
    static constexpr std::string_view PANEL = PanelNameDefine::ROLE_SOUL_PANEL;
    static constexpr int32_t SLOT_NUM = EquipDefine::SOUL_VALID_SLOT_NUM;

    std::string_view typeName() const override { return "RoleSoulPanel"; }
    // The changed cells redraw; the suit effects of all follow.
    void updateEquipWnd(const std::vector<int32_t>& slots) override;
    void SynSuitEffect();

    engine::Ref<engine::GameObject> m_slotform;

protected:
    RoleEquipType kind() const override { return RoleEquipType::SOUL; }
    int32_t slotCount() const override { return SLOT_NUM; }
    void init() override;
    void afterFill() override { SynSuitEffect(); }
};

// The one-step wear requests of the two tabs; their answers come back to the coordinator
// (RoleManager.h), which redraws the changed slots of the open hero window and its red dots.
void send_treasure_one_key_wear_c2s(int64_t heroid);
void send_soul_one_key_wear_c2s(int64_t heroid);

} // namespace kt
