/*
 * Congratulates the player on a new guild: setData wires the widgets on its first call and writes
 * the guild's name, and the button asks the server to enter the guild building and closes the
 * window.
 */
#include "features/guild/GuildCreateSuccessWnd.h"

#include "core/Services.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/guild/GuildManager.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

using W = WndNameDefine;

void GuildCreateSuccessWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_JOIN_WND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "gobtn/btnLb"), UIUtils::lanStr("GUILD_LANGUAGE_CREATE_SUCCESS_JOIN_BTN_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CREATE_SUCCESS_WND_NAME, CloseSound::Back);
    if (engine::GameObject* go2 = widget::childAt(go, "gobtn")) {
        widget::onClick(go2, this, [](GuildCreateSuccessWnd& s) { s.onClickGo(); });
    }
}

void GuildCreateSuccessWnd::setData(const std::string& guildName) {
    // Comes first on each call but wires the buttons once, so a second guild name just replaces
    // the tip text.
    init();
    widget::setText(widget::labelAt(gameObject(), "tipLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_CREATE_SUCCESS_TIP_STR", {PlayerText::literal(guildName)}));
}

void GuildCreateSuccessWnd::onClickGo() {
    // The request goes out without waiting for an answer, so the window closes even if entering is
    // refused.
    Global::use<GuildManager>().send_guild_enter_building_c2s();
    Global::use<PopWindowManager>().hide(W::GUILD_CREATE_SUCCESS_WND_NAME, {});
}

} // namespace kt
