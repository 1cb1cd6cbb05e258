/*
 * Sets up the season-end notice when it wakes: button handlers first, then the texts. The close
 * button only dismisses the window, while the confirm button asks LeagueWarManager to leave the
 * camp scene.
 */
#include "features/league_war/reports/LeagueWarSeasonEndWnd.h"

#include "defs/WndNameDefine.h"
#include "features/league_war/LeagueWarManager.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

namespace kt {

namespace {

using widget::keyText;

} // namespace

void LeagueWarSeasonEndWnd::_Awake() {
    BaseWnd::_Awake();
    // A second wake would otherwise attach both button handlers again.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    closeOnRelease(widget::childAt(go, "bode/closeBtn"), WndNameDefine::LEAGUEWAR_SEASONEND_WND, CloseSound::Back);
    widget::onClick(widget::childAt(go, "bode/sureBtn"), this, [](auto&) {
        // The manager is looked up at the tap; without one the tap does nothing.
        if (Global::get<LeagueWarManager>()) {
            Global::use<LeagueWarManager>().leaveCampScene(true);
        }
    });
    keyText(widget::labelAt(go, "bode/titlesp/titleLb"), "LEAGUEWAR_SEASON_END_TITLE_STR");
    keyText(widget::labelAt(go, "bode/sureBtn/btnLb"), "Common_notice_text_0001");
    keyText(widget::labelAt(go, "bode/tipLb"), "LEAGUEWAR_SEASON_END_TIP_STR");
}

} // namespace kt
