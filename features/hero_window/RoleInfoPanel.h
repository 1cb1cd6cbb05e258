#pragma once
// The left half of the hero window: the selected record's model, its name coloured by quality,
// the advance level, the lord's title badge, up to six stars, the attack type, the fight value and
// the one-key equip button. The record is shared with its store or the window, never owned.
#include "core/KetravoBehaviour.h"
#include "defs/RoleDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "world/data/BaseData.h"

#include "features/hero_window/RoleListCell.h"

#include <cstdint>
#include <string_view>

namespace kt {

class RoleWnd;
class RotateModel;

class RoleInfoPanel : public KetravoBehaviour {
public:
    static constexpr int32_t START_WIDTH = 31;
    static constexpr int32_t FIGHT_ROW_WIDTH = 170;

    std::string_view typeName() const override { return "RoleInfoPanel"; }
    void _Awake() override;

    void setRoleId(const World::BaseDataPtr& record);
    void playWin();
    void onFightValueChange();
    void HideMySelfUI();
    void setEquipType(RoleDefine::RoleEquipType kind) { m_equiptype = kind; }
    void onEquipAll();

    // Read back (tests).
    RotateModel* modelView() const { return m_rotateModel.get(); }

    World::BaseDataPtr m_roleData;
    engine::Ref<RoleWnd> p_parent;
    RoleDefine::RoleEquipType m_equiptype = RoleDefine::RoleEquipType::EQUIP;
    bool is_init = false;
    bool is_havedata = false;
    RoleStarRow m_starsps;

    engine::Ref<engine::ui::UILabel> m_nameLb, m_addlevelLb, m_typeLb, m_fightLb, m_equipBtnLb;
    engine::Ref<engine::ui::UISprite> m_tagbgSp, m_titleSp, m_typeSp, m_fightSp;
    // The tag after the name: the advance level's plate or the lord's title badge.
    engine::Ref<engine::ui::UIWidget> m_tagnode;
    engine::Ref<engine::GameObject> m_equipBtn;
    engine::Ref<RotateModel> m_rotateModel;

private:
    void build();
    void updateRoleInfo();
    void setStarPos(int32_t n);
    void updateIsRide();
    void updateFieldBtnStr();
    void layTitleLine();
    void updateFightValue();
    bool isSelf() const;
};

} // namespace kt
