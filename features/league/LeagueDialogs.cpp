/*
 * Runs five small league dialogs on one shared pattern. The base build() writes the texts given by
 * texts(), wires the sure and close buttons and leaves further controls to buildExtra(). A press
 * on sure reads the typed fields where the dialog has them, answers an empty one with a system
 * tip, and otherwise sends one request through LeagueManager. The transfer dialog also needs
 * setData(), because its request carries a role id that the player doesn't type.
 */
#include "features/league/LeagueDialogs.h"

#include "engine/ui/UIInput.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueUtil.h"
#include "features/league/LeagueWndSupport.h"
#include "tables/FixedRows.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/TypedText.h"
#include "ui/windows/CloseButton.h"

namespace kt {

using namespace leaguewnd;

namespace {
// Callers return right after this, so an empty field ends in a tip and no request is sent.
void refuse(const char* key) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(key));
}
// Password fields never show what is typed.
void mask(engine::ui::UIInput* input) {
    // The check is made here so that callers can pass the result of input() straight in.
    if (input) {
        input->setInputType(engine::ui::UIInput::InputType::Password);
    }
}
} // namespace

engine::ui::UIInput* LeagueDialogWnd::input(std::string_view path) const {
    return UIUtils::componentAt<engine::ui::UIInput>(gameObject(), path);
}

void LeagueDialogWnd::build() {
    // A second call returns at once. LeagueTransferTipWnd::setData() relies on this, since it
    // calls build() each time.
    if (templateHasCome()) {
        return;
    }
    engine::GameObject* go = gameObject();
    const Texts t = texts();
    keyText(widget::labelAt(go, "titleLb"), t.title);
    keyText(widget::labelAt(go, "sureBtn/btnLb"), t.sure);
    // The tip is null for the rename dialog, whose "tipLb" is then left as the layout has it.
    if (t.tip) {
        keyText(widget::labelAt(go, "tipLb"), t.tip);
    }
    // onClickSure() is virtual, so this one handler reaches the request of whichever dialog is
    // open.
    widget::onClick(widget::childAt(go, "sureBtn"), this, [](LeagueDialogWnd& w) { w.onClickSure(); });
    closeOnRelease(widget::childAt(go, "btnClose"), name(), CloseSound::Back);
    // The hook runs before templateCame(), so the extra controls are ready once the template
    // counts as come.
    buildExtra();
    templateCame();
}

// Rename.
std::string_view LeagueChangeNameWnd::name() const {
    return WndNameDefine::LEAGUE_CHANGENAME_WND;
}
void LeagueChangeNameWnd::buildExtra() {
    if (auto* in = input("nameInput")) {
        in->setDefaultText(UIUtils::lanStr("LEAGUE_CHANGE_NAME_INPUT_STR"));
    }
    // The price is read from the league constants and is only displayed: the request in
    // onClickSure() carries the name alone.
    widget::setText(widget::labelAt(gameObject(), "costLb"),
                    std::to_string(LeagueUtil::getConstValue(Proto::fixed_rows::LEAGUE_CONST_VALUE_CHANGENAME_COST)));
}
void LeagueChangeNameWnd::onClickSure() {
    const std::string value = TypedText::of(input("nameInput"));
    if (value.empty()) {
        refuse("LEAGUE_CHANGE_NAME_EMPTY_TIP_STR");
        return;
    }
    Global::use<LeagueManager>().send_league_modify_leaguename_c2s(value);
}

// Password.
std::string_view LeagueChangePasswordWnd::name() const {
    return WndNameDefine::LEAGUE_CHANGEPASSWORD_WND;
}
void LeagueChangePasswordWnd::buildExtra() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "oldLb"), "GUILD_LANGUAGE_CHANGEPASSWORD_ORIGION_PW_STR");
    keyText(widget::labelAt(go, "newLb"), "GUILD_LANGUAGE_CHANGEPASSWORD_NEW_PW_STR");
    mask(input("oldInput"));
    mask(input("newInput"));
    if (auto* in = input("newInput")) {
        in->setDefaultText(UIUtils::lanStr("GUILD_LANGUAGE_CHANGEPASSWORD_DEFAULT_NEW_STR"));
    }
}
void LeagueChangePasswordWnd::onClickSure() {
    const std::string old = TypedText::of(input("oldInput"));
    // The fields are checked in order, so with both empty the player sees the tip for the old
    // password only.
    if (old.empty()) {
        refuse("GUILD_LANGUAGE_CHANGEPASSWORD_INPUT_ORIGION_TIP_STR");
        return;
    }
    const std::string fresh = TypedText::of(input("newInput"));
    if (fresh.empty()) {
        refuse("GUILD_LANGUAGE_CHANGEPASSWORD_INPUT_NEW_TIP_STR");
        return;
    }
    Global::use<LeagueManager>().send_league_modify_pw_c2s(old, fresh);
}

// Disband.
std::string_view LeagueDisbandTipWnd::name() const {
    return WndNameDefine::LEAGUE_DISBAND_WND;
}
void LeagueDisbandTipWnd::buildExtra() {
    keyText(widget::labelAt(gameObject(), "pwLb"), "LEAGUE_DISBAND_PASSWORD_TIP_STR");
    mask(input("pwInput"));
}
void LeagueDisbandTipWnd::onClickSure() {
    const std::string pw = TypedText::of(input("pwInput"));
    if (pw.empty()) {
        refuse("LEAGUE_DISBAND_INPUT_PASSWORD_STR");
        return;
    }
    Global::use<LeagueManager>().send_league_disband_c2s(pw);
}

// Quit.
std::string_view LeagueQuitTipWnd::name() const {
    return WndNameDefine::LEAGUE_QUITTIP_WND;
}
void LeagueQuitTipWnd::onClickSure() {
    Global::use<LeagueManager>().send_league_quit_c2s();
}

// Transfer.
std::string_view LeagueTransferTipWnd::name() const {
    return WndNameDefine::LEAGUE_TRANSFERTIP_WND;
}
void LeagueTransferTipWnd::buildExtra() {
    keyText(widget::labelAt(gameObject(), "pwLb"), "LEAGUE_DISBAND_PASSWORD_TIP_STR");
    mask(input("pwInput"));
}
void LeagueTransferTipWnd::setData(int64_t roleId) {
    // The id is stored before dataCame(), because onClickSure() takes dataHasCome() as the sign
    // that m_roleId is set.
    m_roleId = roleId;
    build();
    dataCame();
}
void LeagueTransferTipWnd::onClickSure() {
    // Until setData() has run, m_roleId is still its initial 0 and must not be sent as the new
    // leader.
    if (!dataHasCome()) {
        return;
    }
    const std::string pw = TypedText::of(input("pwInput"));
    if (pw.empty()) {
        refuse("LEAGUE_DISBAND_INPUT_PASSWORD_STR");
        return;
    }
    Global::use<LeagueManager>().send_league_transfer_leader_c2s(m_roleId, pw);
}

} // namespace kt
