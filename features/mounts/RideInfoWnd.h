#pragma once
// The mount information window: one mount (owned, another player's or table-only) with its model
// turning on a stage drawn into the window, its name, source, advance level and stars, its three
// base attributes, its skills with their unlock conditions, and its collection bonus. Unless it
// was opened for this mount only, the arrows step through the tavern's shown mounts as table-only
// records. It leads to the advance preview and to the preview with the lord riding.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleListCell.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/InfoModelStage.h"
#include "ui/grid/QVBaseCell.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace kt {

class RideSkillTip;
struct RideSkillCellData;

// One skill row of the information window, placed directly rather than by a grid.
class RideInfoSkillCell : public QVBaseCell {
public:
    static constexpr int32_t TIP_X = -250;
    static constexpr int32_t TIP_Y = 60;

    std::string_view typeName() const override { return "RideInfoSkillCell"; }
    // Takes a RideSkillCellData; anything else is refused (logged) and the row keeps what it showed.
    void SetData(const GridData& data) override;
    GridData GetData() override;
    // The slot, boxed as a number.
    GridDataId GetDataId() override;

    engine::Ref<engine::ui::UISprite> m_iconSp;
    engine::Ref<engine::GameObject> m_luckSp, m_conditionForm;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_conditionLb;
    engine::Ref<RideSkillTip> m_tip;

private:
    std::shared_ptr<RideSkillCellData> m_data;
    bool is_init = false;
};

class RideInfoWnd : public RideWindow, public InfoModelStage {
public:
    static constexpr std::string_view WND = WndNameDefine::RIDE_INFO_WND_NAME;
    static constexpr int32_t STAR_PLACES = 6;
    static constexpr int32_t STAR_WIDTH = 35;
    static constexpr std::array<int32_t, 3> SHOW_ATTRS = {3902, 3904, 3906};

    std::string_view typeName() const override { return "RideInfoWnd"; }

    // [0] the mount, [1] for this mount only (optional); the layout after the window's own is
    // the display stage.
    void setData(const Args& list) override;
    void setData(engine::GameObject* stage, const RideVoPtr& ridedata, bool isonly);
    void _OnDestroy() override;

    void fill();
    void setArrows();
    // Steps to the tavern's neighbour (left: backward); nothing at either end.
    void browse(bool forward);
    void onClose();

    // The text of an attribute value: percent keys as "+" value/10 "%" ("%+" after it in Arabic).
    static std::string attrText(int32_t key, int64_t value);

    RideVoPtr m_data;
    bool m_isonly = false;
    RoleStarRow m_stars;
    std::array<engine::Ref<RideInfoSkillCell>, 5> m_skillcells;

    engine::Ref<engine::GameObject> m_rolenode, m_right, m_roleTexture, m_addlevel, m_leftBtn, m_rightBtn;
    engine::Ref<engine::GameObject> m_attrpos, m_attrGo, m_content;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_fromLb, m_addlevelLb, m_activeLb, m_bonusLb;

private:
    void init() override;
    void prepareStage(engine::GameObject* stage);
    void fillTitle();
    void setModel();
    // The window's stage while the window lives.
    CurrentStage liveStage();
    void fillAttrs();
    void fillSkills();
    void fillBonus();
};

} // namespace kt
