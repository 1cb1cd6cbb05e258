#pragma once
// The advance tab of the mount window. A mount advances one step by eating a spare copy of itself
// (same prototype, not ridden, never advanced or awakened), up to its star count; the sixth step
// unlocks the fourth skill slot. The first view shows the next step, its effect and the material;
// a second view lists every step. Display-only shows the steps without the material or actions.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/mounts/RideOtherAdvancePanel.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace qz_net {
struct horse_upgrade_s2c;
} // namespace qz_net

namespace kt {

class QVGridList;
class BaseRideSkillCell;

// Shows the fourth skill of a mount's prototype on a skill block ("skillbgsp" with its icon) with a
// press tip; false, and nothing shown, when the prototype has no fourth skill.
bool showFourthSkill(engine::GameObject* skillform, int32_t protoId);

// A step of the advance tab's list: as the hero window's row, with the skill the sixth step
// unlocks shown below its effect.
class RideAdvanceCell : public RideOtherAdvanceCell {
public:
    std::string_view typeName() const override { return "RideAdvanceCell"; }

protected:
    int drawBelowEffect(const RideAdcanceData& d) override;
};

class RideAdvancePanel : public RoleBasePanel {
public:
    static constexpr std::string_view PANEL = "RideAdvancePanel";

    std::string_view typeName() const override { return "RideAdvancePanel"; }
    // Finds the children on first use, then refreshes; a missing record changes nothing (logged).
    void setData(const World::BaseDataPtr& herodata) override;
    // The mount window passes on the advance reply for the shown mount while this tab is current.
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg);

    void onGoAdvance();
    void onPreview();
    void showStepList(bool on);
    QVGridList* grid() const { return m_grid.get(); }

    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void initWnd();

    engine::Ref<engine::GameObject> m_node1, m_node2, m_top, m_cosform, m_bottom, m_maxform, m_skillform;
    engine::Ref<engine::ui::UILabel> m_nowLb, m_afterLb, m_effectStrLb, m_effectLb, m_costLb;
    engine::Ref<engine::ui::UISprite> m_costBgSp, m_costIconSp;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
