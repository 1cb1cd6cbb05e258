#pragma once
// The slot cells of a hero's kit in the hero window: six equipment slots around the hero, eight
// soul slots on the soul tab and six treasure slots on the treasure tab. Each shows what its slot
// holds or whether something could go in, the red-dot tips for better items or due upgrades and
// the suit effect, and opens the selection window, the equipment detail window or the item tip on
// a press. The three kinds share one drawing; what differs is a kind's own hooks below.
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleWindow.h"
#include "features/hero_window/slots/RoleSlotPanels.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "core/KetravoBehaviour.h"
#include "defs/RoleDefine.h"
#include "engine/Ref.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kt {

class QVSpriteAnimation;

class RoleEquipSlotCell : public RoleSlotCell {
public:
    using RoleEquipType = RoleDefine::RoleEquipType;

    static constexpr const char* NORMALPATH = "putongwuqin_kuang";
    // What the candidate search finds for an empty slot.
    static constexpr int32_t DONNOTHAVEQUIP = 0;
    static constexpr int32_t HAVEBUTEQUIPED = 1;
    static constexpr int32_t HAVEEQUIP = 2;

    bool getTipVisible() const { return is_tipvisible; }
    bool getIsReady() const { return is_init && is_havedata; }

    void updateCellTips();
    void updateSuitEffect() override;
    void ResetAddTween();

    void onEquip();
    void onClickBg();
    void onShowInfo();

    int32_t m_equipslot = 0;
    RoleEquipType m_equiptype = RoleEquipType::NULL_;
    ItemVoPtr m_data;
    int64_t m_lastEquipId = 0;
    bool is_tipvisible = false;
    bool is_init = false;
    bool is_havedata = false;

    engine::Ref<engine::GameObject> m_tipsp, m_specialtipsp, m_upequipsp, m_addSp, m_iconGo, m_bgGo, m_effectGo;
    engine::Ref<engine::ui::UISprite> m_bgSp, m_iconSp, m_enchantSp;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<QVSpriteAnimation> m_effect;

protected:
    enum class State { NOEquip, HasCanEquip, HasEquip };

    // Stores the slot and draws once the children are found.
    void giveSlot(int32_t slot, int32_t equipslot, RoleEquipType equiptype, bool isInit);
    // Finds the children at the kind's paths and binds the presses.
    void findChildren();
    void updateUI(bool isInit);
    // The level label shows the enhance level of the item drawn.
    void showLevel();

    // The kind's own answers.
    virtual World::BaseDataPtr selectedRole() const = 0;
    virtual bool isSelf() const = 0;
    virtual bool isOnlyShow() const = 0;
    virtual std::string_view levelPath() const { return "iconBgSp/levelLb"; }
    virtual std::string_view emptyPicturePath() const { return "iconBgSp/upequipsp"; }
    // The worn and unworn items that could go into the empty slot of this hero.
    virtual ItemList candidates(const World::BaseData& hero) const = 0;
    virtual bool drawsFrame() const { return true; }
    virtual bool setsEmptyPicture() const { return false; }
    virtual bool hasEnchant() const { return false; }
    virtual bool storesTip() const { return true; }
    virtual bool hasSpecialTip() const { return false; }
    virtual void tellNewItem() {}
    virtual void showSuitEffect(bool on);
    virtual int32_t selectKind() const { return static_cast<int32_t>(m_equiptype); }

private:
    int32_t candidateResult(const World::BaseData& hero) const;
    void setState(State s, bool flag);
    void drawItem(bool isInit);
    void setTip(bool on);
    void openSelect();
};

// The six equipment cells of the hero window.
class RoleEquipCell : public RoleEquipSlotCell {
public:
    std::string_view typeName() const override { return "RoleEquipCell"; }

    void setParent(RoleWindow* parent) { p_parent = parent; }
    // isInit false: the slot has just been filled, which adds the wearing sound and effect.
    void setSoltId(int32_t slot, int32_t equipslot, RoleEquipType equiptype, bool isInit);
    // A slot of the cell's own kind.
    void setSoltId(int32_t slot, int32_t equipslot, bool isInit) override;
    void onupdateEquipEnhance() override;
    // No tab relays to the window's own cells: the window refreshes their tips (updateCellTips).
    void onUpdateCellTips() override {}
    void onUpdateEquipEnchant();

    void _Awake() override;

    // The hero window, read through its view (a window without one counts as none).
    engine::Ref<RoleWindow> p_parent;

protected:
    HeroWindowView* parentView() const;
    World::BaseDataPtr selectedRole() const override;
    bool isSelf() const override;
    bool isOnlyShow() const override;
    ItemList candidates(const World::BaseData& hero) const override;
    bool setsEmptyPicture() const override { return true; }
    bool hasEnchant() const override { return true; }
    bool hasSpecialTip() const override { return true; }
    void tellNewItem() override;
};

// The soul and treasure cells read the hero from their panel.
class RolePanelEquipCell : public RoleEquipSlotCell {
public:
    void setSoltId(int32_t slot, int32_t equipslot, bool isInit) override;
    // With a slot and an item: the level label shows the item's level again.
    void onupdateEquipEnhance() override;
    // A full plain redraw.
    void onUpdateCellTips() override;

protected:
    World::BaseDataPtr selectedRole() const override { return p_getRoleData ? p_getRoleData() : nullptr; }
    bool isSelf() const override;
    bool isOnlyShow() const override;
};

// The eight cells of the soul panel.
class RoleSoulEquipCell : public RolePanelEquipCell {
public:
    RoleSoulEquipCell() { m_equiptype = RoleEquipType::SOUL; }
    std::string_view typeName() const override { return "RoleSoulEquipCell"; }

protected:
    std::string_view levelPath() const override { return "levelLb"; }
    std::string_view emptyPicturePath() const override { return {}; }
    ItemList candidates(const World::BaseData& hero) const override;
    bool drawsFrame() const override { return false; }
    bool storesTip() const override { return false; }
    void showSuitEffect(bool on) override;
    int32_t selectKind() const override { return 3; }
};

// The six cells of the treasure panel.
class RoleTreasureEquipCell : public RolePanelEquipCell {
public:
    RoleTreasureEquipCell() { m_equiptype = RoleEquipType::TREASURE; }
    std::string_view typeName() const override { return "RoleTreasureEquipCell"; }

protected:
    ItemList candidates(const World::BaseData& hero) const override;
    void tellNewItem() override;
    void showSuitEffect(bool /*on*/) override {}
    int32_t selectKind() const override { return 2; }
};

} // namespace kt
