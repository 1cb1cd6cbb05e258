#pragma once
// What the player can put into one wearing slot of one line-up position: the candidates held
// (bag items first, then items other heroes wear, each with a wear button) and a paged preview
// of every item of the item table that fits the slot. The panel sends the wear request itself;
// the replies close the hosting windows elsewhere.
#include "features/equipment/EquipCommon.h"
#include "features/items/ItemUtil.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <optional>

namespace kt {

namespace engine::ui {
class UILabel;
}
class QVGridList;
class BaseItem;
class EquipInfoChangePanel;

// One candidate: icon, name, level, attribute lines, its present wearer and a wear button.
class EquipSelectCell : public EquipCandidateCell {
public:
    std::string_view typeName() const override { return "EquipSelectCell"; }

    void PlayChooseAction();
    void Update() override;
    // The wear button's action.
    void onEquip();

    engine::Ref<EquipInfoChangePanel> p_parent;
    bool is_playaction = false;
    int32_t m_playindex = 0;
    int64_t m_lasttime = 0;
    int32_t m_duration = 100;

protected:
    void init() override;
    void bindButton() override;
    void updateUI() override;

private:
    void stopAction();

    engine::Ref<engine::GameObject> m_cellBg, m_ownerstr, m_owner;
    engine::Ref<engine::ui::UILabel> m_ownerLb;
};

// The role whose kit a position edits: the hero standing there when the roster knows it, else
// the lord (role type 2).
struct EquipKitRole {
    int64_t roleId = 0;
    int32_t roleType = 2;
};

class EquipInfoChangePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    using RoleEquipType = RoleDefine::RoleEquipType;

    std::string_view typeName() const override { return "EquipInfoChangePanel"; }

    // Where the preview strip stands its first icon: the middle of its first place (the places
    // are 100 wide; the icon 100 across with its selection mark, in a view 104 high).
    static constexpr int PREVIEW_START_X = 50;
    static constexpr int PREVIEW_START_Y = -52;

    // The item cell template: the panel binds its parts on the first one.
    void initCellGo(engine::GameObject* itemcellgo);
    void setData(int32_t slot, int32_t fieldId, RoleEquipType euqiptype);
    bool getIsReady() const { return readyToDraw(); }
    engine::GameObject* getHeroWidgetByIndex(int32_t index) const;
    void onWearEquip(const ItemVoPtr& itemdata);
    void onClickPreCell(const ItemVoPtr& item);

    // The rules the panel draws by (a table-only item per preview entry).
    static EquipKitRole kitRole(int32_t fieldId);
    static ItemList candidates(int32_t fieldId, int32_t place, RoleEquipType kind);
    static ItemList preview(int32_t place, RoleEquipType kind, int32_t roleType);

    int32_t p_selectFieldId = 0;
    int32_t p_selectSlot = 0;
    RoleEquipType p_equiptype = RoleEquipType::EQUIP;
    engine::Ref<engine::GameObject> m_itemcellgo;

    engine::Ref<QVGridList> m_equipgrid, m_pregrid;
    ItemList m_candidates;

private:
    void init();
    void drawWhenReady() override;
    void pageBy(int32_t delta);

    engine::Ref<engine::ui::UILabel> m_tipLb, m_emptyLb, m_previewLb;
    engine::Ref<engine::GameObject> m_contentview;
};

} // namespace kt
