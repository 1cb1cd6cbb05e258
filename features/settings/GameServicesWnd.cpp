/*
 * Builds the account pop-up once, then on each InitWnd refreshes the sign-in label and moves the
 * panel beside a given world position. The label and the sign-in button both depend on signedIn,
 * which asks the settings hooks each time, so no login state is stored here.
 */
#include "features/settings/GameServicesWnd.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingWndSupport.h"
#include "platform/PlatformManager.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {
namespace {

// Without an answer from the hooks the player counts as signed out, so the button offers to sign
// in.
bool signedIn() {
    return SettingHooks::callOr("game services", &SettingServices::isGoogleLogin, false);
}

} // namespace

void GoogleTip::build() {
    if (m_init) {
        return;
    }
    // Set before the panel is looked up, so the search is made once, even if "posform" is not
    // found.
    m_init = true;
    engine::GameObject* go = gameObject();
    m_posform = go->findChild("posform");
    engine::GameObject* panel = m_posform.get();
    if (!panel) {
        return;
    }
    m_loginLb = widget::labelAt(panel, "loginBtn/btnLb");
    widget::onClick(panel->findChild("loginBtn"), this, [](GoogleTip& w) { w.onClickLogIn(); });
    widget::onClick(panel->findChild("achieveBtn"), this, [](GoogleTip& w) { w.onClickAchieve(); });
    widget::onClick(panel->findChild("rankBtn"), this, [](GoogleTip& w) { w.onClickRank(); });
    setting_ui::setKeyText(widget::labelAt(panel, "achieveBtn/btnLb"), "ACHIEVEMENT_LANGUAGE_WNDTITLE_STR");
    setting_ui::setKeyText(widget::labelAt(panel, "rankBtn/btnLb"), "CITY_MAIN_BUILDING_paihangbang");
}

void GoogleTip::InitWnd(engine::Vector3 worldPos) {
    build();
    updateLogBtnState();
    engine::GameObject* panel = m_posform.get();
    if (!panel) {
        return;
    }
    engine::Transform* t = panel->transform();
    engine::Transform* parent = t->parent();
    // setLocalPosition works in the parent's space, so the world position is converted first. A
    // local result of (10, 5) becomes (140, 25) after the offsets, with z unchanged. Without a
    // parent, world and local space are the same.
    engine::Vector3 local = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    local.x += OFFSET_X;
    local.y += OFFSET_Y;
    t->setLocalPosition(local);
}

void GoogleTip::updateLogBtnState() {
    setting_ui::setKeyText(m_loginLb.get(), signedIn() ? "COMMON_LOG_OUT_BTN_STR" : "COMMON_LOG_IN_BTN_STR");
}

void GoogleTip::onClickLogIn() {
    // The state is asked for at the click, not taken from the label, which may be out of date.
    if (signedIn()) {
        PlatformManager::Instance().curPlatform().logout();
        Global::use<PopWindowManager>().hide(WndNameDefine::GOOGLE_TIP_WND, {});
        return;
    }
    // The callback may run after the window is destroyed, so it holds a Ref and updates the label
    // only if the window still exists.
    engine::Ref<GoogleTip> self(this);
    SettingHooks::call("game services", &SettingServices::autoLoginGoogle, true, [self] {
        if (self) {
            self->updateLogBtnState();
        }
    });
}

void GoogleTip::onClickAchieve() {
    SettingHooks::call("game services", &SettingServices::achievementShow);
}

void GoogleTip::onClickRank() {
    SettingHooks::call("game services", &SettingServices::leaderboardsShow);
}

} // namespace kt
