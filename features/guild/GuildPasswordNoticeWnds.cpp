/*
 * Runs two small guild dialogs: one sends a password change, the other shows a notice and may send
 * an edited one. Each wires its widgets once behind m_isinit, so opening it again does not attach
 * the click handlers a second time. The sure buttons read the inputs at the moment of the click,
 * answer an empty field with a tip and otherwise hand the text to GuildManager. The notice dialog
 * works out its rights through readOnly() both when it is filled and when its button is pressed.
 */
#include "features/guild/GuildPasswordNoticeWnds.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <functional>

namespace kt {

namespace {

using W = WndNameDefine;
using D = GuildDefine;

using widget::keyText;

} // namespace

// Password.

void GuildChangePasswordWnd::show() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_CHANGEPASSWORD_TITLE_STR");
    keyText(widget::labelAt(go, "surebtn/btnLb"), "GUILD_LANGUAGE_CHANGEPASSWORD_BTN_SURE_STR");
    keyText(widget::labelAt(go, "tipLb"), "GUILD_LANGUAGE_CHANGEPASSWORD_TIP_STR");
    keyText(widget::labelAt(go, "originLb"), "GUILD_LANGUAGE_CHANGEPASSWORD_ORIGION_PW_STR");
    keyText(widget::labelAt(go, "newLb"), "GUILD_LANGUAGE_CHANGEPASSWORD_NEW_PW_STR");
    m_origin = UIUtils::componentAt<engine::ui::UIInput>(go, "originInput");
    m_new = UIUtils::componentAt<engine::ui::UIInput>(go, "newInput");
    // Passwords are not shown while typed.
    for (auto* input : {m_origin.get(), m_new.get()}) {
        // Either input may be missing from the layout, so each is tested before use here and
        // below.
        if (input) {
            input->setInputType(engine::ui::UIInput::InputType::Password);
        }
    }
    if (m_new) {
        m_new->setDefaultText(UIUtils::lanStr("GUILD_LANGUAGE_CHANGEPASSWORD_DEFAULT_NEW_STR"));
    }
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CHANGEPASSWORD_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "surebtn"), this, std::mem_fn(&GuildChangePasswordWnd::onClickSure));
}

void GuildChangePasswordWnd::onClickSure() {
    // The fields are checked in order and the first empty one ends the click with its own tip, so
    // with both empty the player hears about the current password alone.
    const std::string current = TypedText::of(m_origin.get());
    if (current.empty()) {
        systemTip("GUILD_LANGUAGE_CHANGEPASSWORD_INPUT_ORIGION_TIP_STR");
        return;
    }
    const std::string next = TypedText::of(m_new.get());
    if (next.empty()) {
        systemTip("GUILD_LANGUAGE_CHANGEPASSWORD_INPUT_NEW_TIP_STR");
        return;
    }
    Global::use<GuildManager>().send_guild_modify_pw_c2s(current, next);
}

// Notice.

void GuildExchangenoticeWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_input = UIUtils::componentAt<engine::ui::UIInput>(go, "noticeInput");
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CHANGE_NOTICE_NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "surebtn"), this, std::mem_fn(&GuildExchangenoticeWnd::onClickSure));
}

bool GuildExchangenoticeWnd::readOnly() const {
    // Another guild's notice is locked whatever the player's right; the right is looked up only
    // for the other kinds, since || stops at the first true operand.
    return m_kind == static_cast<int32_t>(D::GuildNoticeFromType::CHECKOTHER) ||
           !Global::use<GuildManager>().getIshaveCompetence(D::GuildOptType::CHANGENOTICE);
}

void GuildExchangenoticeWnd::setData(const std::string& notice, int32_t kind) {
    // This has to come first, because init() finds m_input, which is filled below.
    init();
    m_notice = notice;
    m_kind = kind;
    engine::GameObject* go = gameObject();
    if (m_input) {
        m_input->setValue(notice);
    }
    keyText(widget::labelAt(go, "titleLb"), kind == static_cast<int32_t>(D::GuildNoticeFromType::CHECKOTHER)
                                                ? "GUILD_LANGUAGE_CHANGE_OTHER_NOTICE_TITLE_STR"
                                                : "GUILD_LANGUAGE_CHANGE_NOTICE_TITLE_STR");
    // m_kind must already hold the new kind here, since readOnly() reads the field and not the
    // argument.
    const bool locked = readOnly();
    // The input is locked by switching off its collider, so the text still shows. It is switched
    // both ways on each call, as the window may show a locked notice first and an editable one
    // later.
    if (auto* collider = m_input ? m_input->gameObject()->GetComponent<engine::ui::BoxCollider>() : nullptr) {
        collider->setEnabled(!locked);
    }
    keyText(widget::labelAt(go, "surebtn/btnLb"),
            locked ? "GUILD_LANGUAGE_CHANGE_NOTICE_SURE_BTN_STR" : "GUILD_LANGUAGE_CHANGE_NOTICE_CHANGE_BTN_STR");
}

void GuildExchangenoticeWnd::onClickSure() {
    // In a locked notice the same button just closes the window. The right is asked for again, so
    // a change since setData() decides what this click does, even if the caption is from before.
    if (readOnly()) {
        Global::use<PopWindowManager>().hide(W::GUILD_CHANGE_NOTICE_NAME, {});
        return;
    }
    const std::string notice = TypedText::of(m_input.get());
    if (notice.empty()) {
        systemTip("GUILD_LANGUAGE_CHANGE_NOTICE_EMPTY_TIP_STR");
        return;
    }
    Global::use<GuildManager>().send_guild_modify_notice_c2s(notice);
}

} // namespace kt
