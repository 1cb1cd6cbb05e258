/*
 * Asks for confirmation before quitting the guild, disbanding it or handing over its leadership.
 * Quitting needs only the button; the other two share GuildPasswordTipWnd, which builds the common
 * layout in initPassword(), reads the password in onClickSure() and passes it to the window's own
 * sendWith(). The requests go through GuildManager, and nothing here closes a window after
 * sending.
 */
#include "features/guild/GuildConfirmWnds.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildPasswordNoticeWnds.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/PlayerText.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

using W = WndNameDefine;

using widget::keyText;

// A template so that the handler gets the window as its own type, which lets the quit window and
// the password windows share it.
template <class Wnd> void onSure(engine::GameObject* root, Wnd* wnd) {
    widget::onClick(widget::childAt(root, "surebtn"), wnd, [](Wnd& w) { w.onClickSure(); });
}

} // namespace

// The texts are fixed, so one build serves every opening.
void GuildQuitTipWnd::show() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_QUIT_TITLE_STR");
    keyText(widget::labelAt(go, "surebtn/btnLb"), "GUILD_LANGUAGE_QUIT_BTN_SURE_STR");
    keyText(widget::labelAt(go, "tipLb"), "GUILD_LANGUAGE_QUIT_TIP_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_QUIT_NAME, CloseSound::Back);
    onSure(go, this);
}

void GuildQuitTipWnd::onClickSure() {
    Global::use<GuildManager>().send_guild_quit_c2s();
}

// Sets m_isinit itself; callers check the flag first, so that the handlers are connected once. The
// tip label is left to the caller, as its text differs per window.
void GuildPasswordTipWnd::initPassword(std::string_view wndName, const char* title, const char* sure) {
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), title);
    keyText(widget::labelAt(go, "surebtn/btnLb"), sure);
    keyText(widget::labelAt(go, "passwordLb"), "GUILD_LANGUAGE_DISBAND_PASSWORD_TIP_STR");
    m_input = UIUtils::componentAt<engine::ui::UIInput>(go, "passwordInput");
    // Without the input field the window is still built, only with no field to mask.
    if (m_input) {
        m_input->setInputType(engine::ui::UIInput::InputType::Password);
    }
    closeOnRelease(widget::childAt(go, "btnClose"), wndName, CloseSound::Back);
    onSure(go, this);
}

void GuildPasswordTipWnd::onClickSure() {
    const std::string password = TypedText::of(m_input.get());
    // Only an empty password is stopped here; whether it is the right one is not checked on this
    // side.
    if (password.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_DISBAND_INPUT_PASSWORD_STR"));
        return;
    }
    sendWith(password);
}

void GuildDisbandTipWnd::show() {
    if (m_isinit) {
        return;
    }
    initPassword(W::GUILD_DISBAND_NAME, "GUILD_LANGUAGE_DISBAND_TITLE_STR", "GUILD_LANGUAGE_DISBAND_BTN_SURE_STR");
    keyText(widget::labelAt(gameObject(), "tipLb"), "GUILD_LANGUAGE_DISBAND_TIP_STR");
}

void GuildDisbandTipWnd::sendWith(const std::string& password) {
    Global::use<GuildManager>().send_guild_disband_c2s(password);
}

// The layout is built once, but the member and the tip are replaced at each opening, so a later
// opening for another member changes both the name shown and the target of the transfer. A null
// member returns first and leaves the earlier one in place.
void GuildTransWnd::setData(GuildMemberInfoVoPtr data) {
    if (!data) {
        LoggerHelper::Error("GuildTransWnd: opened without the member; nothing is shown");
        return;
    }
    if (!m_isinit) {
        initPassword(W::GUILD_TRANSFORM_NAME, "GUILD_LANGUAGE_TRANSFORM_TITLE_STR",
                     "GUILD_LANGUAGE_TRANSFORM_BTN_SURE_STR");
    }
    m_data = std::move(data);
    keyText(widget::labelAt(gameObject(), "tipLb"), "GUILD_LANGUAGE_TRANSFORM_TIP_STR",
            {PlayerText::literal(m_data->p_roleInfo.rolename)});
}

void GuildTransWnd::sendWith(const std::string& password) {
    // m_data is null until setData() has accepted a member; until then a confirmed password sends
    // nothing.
    if (m_data) {
        Global::use<GuildManager>().send_guild_transfer_leader_c2s(m_data->p_roleid, password);
    }
}

} // namespace kt
