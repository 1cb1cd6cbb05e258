/*
 * Ties the settings feature together: it registers the feature's windows, answers switch queries
 * from SettingData and exchanges gift-code and renaming messages with the server. Requests pass
 * from the manager to its packet object, which sends them; replies come back to the manager's
 * recv_ methods, which show tips or rewards and update or hide the windows that are open.
 * Construction binds the replies first and registers the windows after that.
 */
#include "features/settings/SettingManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/settings/ChangeNameWnd.h"
#include "features/settings/GiftCodeWnd.h"
#include "features/settings/LanguageSettingWnd.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingWnd.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/role_client_state.h"
#include "protocol/role_stamina.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

// ---------------------------------------------------------------- packet

SettingPacket::SettingPacket(SettingManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The gift-code error reply has no recv_ method in the manager; this helper handles it.
    onErrorTips<qz_net::giftcard_errno_s2c>(m_mgr, m_subs);
    // The replies are bound straight to the manager's methods, while the packet keeps the
    // subscriptions in m_subs.
    m_subs += d->on(m_mgr, &M::recv_giftcard_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_pay_to_rename_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_buy_rename_card_success_s2c);
}

void SettingPacket::send_giftcard_get_c2s(const std::string& code) {
    sendRequest(qz_net::giftcard_get_c2s(code));
}

void SettingPacket::send_pay_to_rename_c2s(const std::string& name) {
    sendRequest(qz_net::pay_to_rename_c2s(name));
}

void SettingPacket::send_buy_rename_card_c2s() {
    sendRequest(qz_net::buy_rename_card_c2s());
}

// ---------------------------------------------------------------- manager

SettingManager::SettingManager() : m_packet(this) {
    registerWindows();
}

void SettingManager::registerWindows() {
    if (!Global::get<PopWindowManager>()) {
        return; // no window framework (tests of the switches alone)
    }
    // Builds an owned string from a name constant. The handlers capture this helper by value,
    // since they run after registerWindows has returned.
    auto named = [](std::string_view name) { return std::string(name); };
    WindowCalls<SettingWnd> setting;
    setting.opened = [named](SettingWnd& w, const Args&) {
        w.setMyWndname(named(WndNameDefine::SETTING_WND_NAME));
        // The manager is looked up when the window opens. The window keeps the pointer, which
        // leads into the manager's own m_data and is valid only as long as that manager lives.
        w.setData(&Global::use<SettingManager>().data());
    };
    // The member pointer names the Ref that stands for this window while it is open; the reply
    // handlers below test such Refs.
    registerWindow<SettingWnd>(WndNameDefine::SETTING_WND_NAME, WindowLayer::Wnd, &SettingManager::m_settingwnd,
                               setting);
    WindowCalls<GiftCodeWnd> gift;
    gift.opened = [named](GiftCodeWnd& w, const Args&) { w.setMyWndname(named(WndNameDefine::GIFT_CODE_WND_NAME)); };
    registerWindow<GiftCodeWnd>(WndNameDefine::GIFT_CODE_WND_NAME, WindowLayer::Wnd, &SettingManager::m_giftcodewnd,
                                gift);
    WindowCalls<LanguageSettingWnd> language;
    language.opened = [named](LanguageSettingWnd& w, const Args& list) {
        w.setMyWndname(named(WndNameDefine::LANGUAGE_SETTING_WND_NAME));
        // Opened without arguments, the window picks the game language: no callback is needed, and
        // -1 marks the running language as current.
        if (list.empty()) {
            w.setData(std::make_shared<LanguageSettingArgs>(LanguageSettingType::GameLanguage, nullptr, -1));
            return;
        }
        // If argAt falls back to nullptr, setData logs an error and leaves the list unfilled.
        w.setData(argAt<std::shared_ptr<LanguageSettingArgs>>(list, 0, nullptr));
    };
    registerWindow<LanguageSettingWnd>(WndNameDefine::LANGUAGE_SETTING_WND_NAME, WindowLayer::Wnd,
                                       &SettingManager::m_languagesettingwnd, language);
    WindowCalls<ChangeNameWnd> rename;
    rename.opened = [named](ChangeNameWnd& w, const Args&) {
        w.setMyWndname(named(WndNameDefine::CHANGE_NAME_WND_NAME));
        // This window takes no arguments; initData fills it once its name is set.
        w.initData();
    };
    registerWindow<ChangeNameWnd>(WndNameDefine::CHANGE_NAME_WND_NAME, WindowLayer::Wnd,
                                  &SettingManager::m_changenamewnd, rename);
    WindowCalls<ChangeNameTipsWnd> card;
    card.opened = [named](ChangeNameTipsWnd& w, const Args&) {
        w.setMyWndname(named(WndNameDefine::CHANGE_NAME_TIP_WND_NAME));
        w.initData();
    };
    registerWindow<ChangeNameTipsWnd>(WndNameDefine::CHANGE_NAME_TIP_WND_NAME, WindowLayer::Wnd,
                                      &SettingManager::m_changenametipwnd, card);
}

// These queries reduce the stored tag to a yes or no for the services that ask, reading it again
// on every call.
bool SettingManager::getEffectSoundOpen() const {
    return m_data.getEffectSoundTag() == SettingOpenTag::OPEN;
}

bool SettingManager::getBgSoundOpen() const {
    return m_data.getBgSoundTag() == SettingOpenTag::OPEN;
}

// Answers from the PhyFill tag, despite the different word in the name.
bool SettingManager::getPhyFullOpen() const {
    return m_data.getPhyFillTag() == SettingOpenTag::OPEN;
}

bool SettingManager::getPhyGetOpen() const {
    return m_data.getPhyGetTag() == SettingOpenTag::OPEN;
}

bool SettingManager::getAutoBattleOpen() const {
    // The last argument is the fallback: when the hook gives no answer, no guide is taken to be
    // running.
    const bool guiding = Services<UIServices>::callOr("tutorial", &UIServices::getIsGuiding, false);
    // A guide only masks the stored choice and does not overwrite it, so the player's setting
    // counts again once the guide ends.
    return !guiding && m_data.getAutoBattleTag() == SettingOpenTag::OPEN;
}

void SettingManager::setAutoBattleTag(SettingOpenTag tag) {
    m_data.setAutoBattleTag(tag);
}

// The send methods pass straight through to the packet, so callers need to know only the manager.
void SettingManager::send_giftcard_get_c2s(const std::string& code) {
    m_packet.send_giftcard_get_c2s(code);
}

void SettingManager::send_pay_to_rename_c2s(const std::string& name) {
    m_packet.send_pay_to_rename_c2s(name);
}

void SettingManager::send_buy_rename_card_c2s() {
    m_packet.send_buy_rename_card_c2s();
}

void SettingManager::recv_giftcard_rewards_s2c(const qz_net::giftcard_rewards_s2c& msg) {
    // The rewards come from the reply itself; FROM_GIFT_CODE tells the reward window their source.
    openRewardWnd(RewardKind::FROM_GIFT_CODE, msg.rewards);
}

void SettingManager::recv_pay_to_rename_success_s2c(const qz_net::pay_to_rename_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHANGE_NAMT_CHANGENANE_SUCCESS_STR"));
    // The player may have closed the window before the reply arrived. The success tip is shown
    // either way, and hiding is asked for only if the window is open.
    if (m_changenamewnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::CHANGE_NAME_WND_NAME, {});
    }
}

void SettingManager::recv_buy_rename_card_success_s2c(const qz_net::buy_rename_card_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHANGE_NAMT_BUYCARD_SUCCESS_STR"));
    // Called whether or not a window of this feature is open, because the lord profile shows a
    // card count of its own.
    SettingHooks::call("lord profile card count", &SettingServices::changeRoleOnChangeCardNum);
    // The rename window and the purchase window are tested separately, as either can be open
    // without the other. The rename window stays open with its count refreshed, while the purchase
    // window is hidden as its work is done.
    if (m_changenamewnd) {
        m_changenamewnd->onChangeCardNum();
    }
    if (m_changenametipwnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::CHANGE_NAME_TIP_WND_NAME, {});
    }
}

} // namespace kt
