#pragma once
// The skill tab of a mount: one row per skill slot (1 to 5) with the skill's icon, name and level,
// and for the player's own mount the level-up cost and button, or for a locked slot its unlock
// condition and a button that leads to where it is unlocked. Another player's mount, or one shown
// for display only, shows icons, names, levels and lock states only. BaseRideSkillCell is the small
// skill icon with a press tip that other mount windows place on a copy of the row layout.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"
#include "features/mounts/RideVo.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Proto {
struct skill_protoItem;
} // namespace Proto

namespace qz_net {
struct horse_skill_up_s2c;
struct horse_upgrade_s2c;
} // namespace qz_net

namespace kt {

class QVGridList;
class RideSkillTip;

// What the mount windows' skill rows share.
namespace ride_skill {
// The skill's table row; none for skill 0 (the kind has none for the slot), and none (logged)
// for a skill the table lacks.
const Proto::skill_protoItem* skillRow(int32_t skillId);
// The skill's icon on the sprite; a skill without a row (logged) leaves the sprite as it was.
void showSkillIcon(engine::ui::UISprite* icon, int32_t skillId);
// The press tip on the icon node, added once.
RideSkillTip* tipOn(engine::GameObject* icon);
// The unlock condition of a locked slot 2 to 5; empty for any other slot.
std::string lockedCondition(int32_t slot);
// The mount's skills in list order, one per slot 1 to 5: an entry for another slot, or a second
// one for a slot, would show a row no rule covers, so it is logged (naming `owner`) and left out.
std::vector<RideSkillVoPtr> listedSkills(const RideVo& ride, std::string_view owner);
} // namespace ride_skill

struct RideSkillCellData {
    RideSkillVoPtr p_skillVo;
    RideVoPtr p_rideVo;
};

class BaseRideSkillCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "BaseRideSkillCell"; }
    static constexpr int32_t TIP_X = -250;
    static constexpr int32_t TIP_Y = 60;

    // The skill's icon and its press tip, shown at the given offset from the press.
    void setRideSkillData(int32_t skillId, int32_t level, int32_t tipX = TIP_X, int32_t tipY = TIP_Y);

    int32_t m_skillId = 0;
    int32_t m_skillLevel = 0;
    bool is_init = false;
    bool is_havedata = false;

private:
    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UISprite> m_iconSp;
    engine::Ref<RideSkillTip> m_tip;
};

class RideSkillCell : public QVBaseCell {
public:
    static constexpr std::string_view EFFECT = "jinenganniu_FX_empty";

    std::string_view typeName() const override { return "RideSkillCell"; }
    // Takes a RideSkillCellData; anything else is refused (logged) and the cell keeps what it showed.
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    // The slot number, by which the panel finds a slot's row.
    GridDataId GetDataId() override;

    // The lock marks, then the level, cost and action part, from the slot's current record.
    void updateLockAndLevel();
    // The cost colour against the player's current stone balance.
    void updateCostColor();
    void playSuccessEffect();
    void onClickAction();

    const std::shared_ptr<RideSkillCellData>& data() const { return m_data; }

    bool p_isself = true;
    bool p_isonlyshow = false;
    int32_t m_effectFxKey = 0;

private:
    void init();
    void redraw();
    void updateLevelPart();
    bool isUnlocked() const;
    int32_t slot() const;
    int32_t level() const;
    int32_t skillId() const;
    int32_t nextCost() const;

    std::shared_ptr<RideSkillCellData> m_data;
    bool is_init = false;
    bool is_havedata = false;

    engine::Ref<engine::ui::UISprite> m_bgSp, m_iconSp;
    engine::Ref<engine::GameObject> m_luckSp, m_actionBtn, m_costForm, m_maxForm, m_conditionForm;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_levelLb, m_btnLb, m_costLb, m_maxLb, m_conditionLb;
    engine::Ref<RideSkillTip> m_tip;
};

class RideSkillPanel : public RoleBasePanel {
public:
    // The hero window's tab frame passes nothing on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{};
    static constexpr std::string_view PANEL = "RideSkillPanel";

    std::string_view typeName() const override { return "RideSkillPanel"; }
    // Finds the children on first use, then rebuilds the rows from the current mount data.
    void setData(const World::BaseDataPtr& herodata) override;

    void OnRideSkillChange(const qz_net::horse_skill_up_s2c& msg);
    void OnRideAdvanceChange(const qz_net::horse_upgrade_s2c& msg);
    void OnRideAwakeChange();
    void OnRideSuperAwakeChange();

    // The row of a slot; none while the slot is not listed.
    RideSkillCell* cellOfSlot(int32_t slot) const;
    QVGridList* grid() const { return m_grid.get(); }

    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void updateGridList();
    // The shown mount: the player's own from the mount store, or the inspected player's first one.
    RideVoPtr shownRide() const;
    void onAwakeKindChange(int32_t slot, int32_t attrKey);
    void flySuccessText();

    engine::Ref<engine::ui::UILabel> m_toptipLb;
    engine::Ref<engine::GameObject> m_attrPosNode, m_attrLbNode, m_cellTmpl;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
