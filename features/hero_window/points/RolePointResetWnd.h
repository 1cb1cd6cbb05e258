#pragma once
// "ResetPointWnd": resets a hero's distributed attribute points, potential points or both, for a
// price; and "RoleResInfoWnd": the player's personal resources, as they stood when it opened.
#include "defs/RoleDefine.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleWindow.h"

#include <cstdint>
#include <vector>

namespace kt {

class BaseResTips;

class RolePointResetWnd : public RoleWindow, public PointResetCalls {
public:
    // Point types of points_proto.
    static constexpr int32_t ATTR_POINT = static_cast<int32_t>(RoleDefine::RolePointType::ATTR);
    static constexpr int32_t POTENTIAL_POINT = static_cast<int32_t>(RoleDefine::RolePointType::PROTENT);

    std::string_view typeName() const override { return "RolePointResetWnd"; }

    void setPointResetHero(int64_t heroId) override { setData(heroId); }
    void setData(int64_t roleId);
    void resetcost();
    void onClickSell();

    int64_t m_roleId = 0;
    bool m_attrchoose = false;
    bool m_potentchoose = false;
    engine::Ref<engine::ui::UIToggle> m_attrToggle, m_potentToggle;
    engine::Ref<engine::ui::UISprite> m_costSp;
    engine::Ref<BaseResTips> m_costTip;
    engine::Ref<engine::ui::UILabel> m_costLb;

private:
    void initUI();
    engine::Connections m_subs;

    void drawWhenReady() override { resetcost(); }
};

// The resource rows under "middle/" of the player's profile windows: each caption, the press tip
// on its icon and the amount; the guild contribution row only when asked for.
void fillRoleResources(engine::GameObject* root, bool withContribution);

class RoleResInfoWnd : public RoleWindow {
public:
    std::string_view typeName() const override { return "RoleResInfoWnd"; }
    // Written once: the values are a snapshot of the moment the window opens.
    void _Start() override;
};

} // namespace kt
