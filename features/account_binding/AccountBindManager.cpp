/*
 * Connects the account windows, the server's gift messages and the main screen's gift button. The
 * constructor decides everything: on a platform with NeedAccountSystem it stops early, m_packet
 * stays null and both send methods then do nothing. Otherwise the windows are registered and the
 * packet is made with this manager as the receiver of its messages. Server messages set m_getGift
 * and have the button updated, while clicks only send requests and leave that flag alone.
 */
#include "features/account_binding/AccountBindManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/account_binding/AccountWindows.h"
#include "features/guide/GuideManager.h"
#include "features/mainui/UICenterManager.h"
#include "net/SendRequest.h"
#include "platform/BindAccountInfo.h"
#include "platform/PlatformManager.h"
#include "protocol/registration_gift.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <cctype>

namespace kt {

namespace {

// Without a UICenterManager there is no button to update, and the call is simply dropped.
void refreshGiftButton() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::GIFTCODE));
    }
}

} // namespace

// Looked up afresh on each call, so the result always belongs to the platform that is current now.
// That platform must have a record, as the pointer is followed unchecked.
BindAccountInfo& bindRecord() {
    return *PlatformManager::Instance().curPlatform().bindAccountInfo;
}

bool argAsBool(const Args& list, size_t i) {
    if (i >= list.size()) {
        return false;
    }
    if (const bool* b = std::any_cast<bool>(&list[i])) {
        return *b;
    }
    const std::string* s = std::any_cast<std::string>(&list[i]);
    const char* const* c = std::any_cast<const char*>(&list[i]);
    std::string text = s ? *s : (c && *c ? std::string(*c) : std::string());
    // The character functions are undefined for negative values, and bytes of UTF-8 text can be
    // negative in a plain char, hence unsigned char. " True " is trimmed and lowered to "true" and
    // gives true, while "1" gives false.
    const auto notSpace = [](unsigned char ch) { return !std::isspace(ch); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() turns the reverse iterator into the position just after the last character to keep. A
    // text of blanks was already emptied by the line before.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text == "true";
}

AccountBindManager::AccountBindManager() {
    if (PlatformManager::Instance().curPlatform().NeedAccountSystem) {
        return;
    }
    registerWindows();
    m_packet = std::make_unique<LoginRegistGiftPacket>(*this);
}

void AccountBindManager::registerWindows() {
    // Without the window manager no window is registered, but the constructor still makes the
    // packet, so the gift messages work on.
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    registerWindow<AccountInfoWnd>(WndNameDefine::ACCOUNT_INFO_WND, WindowLayer::Wnd, &AccountBindManager::m_InfoWnd);
    WindowCalls<AccountBindWnd> bind;
    // The first argument picks the mode: true to switch accounts, false or missing to bind.
    bind.opened = [](AccountBindWnd& w, const Args& list) { w.setSwitch(argAsBool(list, 0)); };
    registerWindow<AccountBindWnd>(WndNameDefine::ACCOUNT_BIND_WND, WindowLayer::Wnd, &AccountBindManager::m_BindWnd,
                                   bind);
    WindowCalls<AccountBindTipsWnd> tips;
    tips.opened = [](AccountBindTipsWnd& w, const Args& list) { w.setData(list); };
    // The notice answers whichever account window raised it, the prompt before quitting among them,
    // which stands on the message layer: the notice stands there too, above the window it answers.
    registerWindow<AccountBindTipsWnd>(WndNameDefine::ACCOUNT_TIPS_WND, WindowLayer::Msg,
                                       &AccountBindManager::m_TipsWnd, tips);
    registerWindow<AccountBindGiftWnd>(WndNameDefine::ACCOUNT_BIND_GIFT_WND, WindowLayer::Wnd,
                                       &AccountBindManager::m_GiftWnd);
    WindowCalls<AccountUnBindConfirmWnd> unbind;
    unbind.opened = [](AccountUnBindConfirmWnd& w, const Args& list) {
        // The callback is recognised by its exact type, so an opener has to wrap its lambda in
        // std::function<void()> first.
        if (argIs<std::function<void()>>(list, 0)) {
            w.setCallBack(argAt<std::function<void()>>(list, 0));
        }
    };
    registerWindow<AccountUnBindConfirmWnd>(WndNameDefine::ACCOUNT_UNBIND_CONFIRM_WND, WindowLayer::Wnd,
                                            &AccountBindManager::m_UnbindConfirmWnd, unbind);
    registerWindow<LoginAccountInfoWnd>(WndNameDefine::LOGIN_ACCOUNT_INFO_WND, WindowLayer::Wnd,
                                        &AccountBindManager::m_LoginAccountInfoWnd);
    WindowCalls<LogoutAccountInfoWnd> logout;
    // The window framework hides the tutorial's display while this window shows.
    logout.closed = [](const Args&) {
        if (Global::get<GuideManager>()) {
            Global::use<GuideManager>().ShowCurGuideShow();
        }
    };
    registerWindow<LogoutAccountInfoWnd>(WndNameDefine::LOGOUT_ACCOUNT_INFO_WND, WindowLayer::Msg,
                                         &AccountBindManager::m_LogoutAccoutInfoWnd, logout);
}

bool AccountBindManager::isOpen() {
    return PlatformManager::Instance().curPlatform().NeedBindAccount;
}

void AccountBindManager::openGiftWnd() {
    // A bound player needs no window: the reward is requested at once, unless it was already
    // taken.
    if (bindRecord().isBind()) {
        if (!m_getGift) {
            send_reward_to_server();
        }
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_GIFT_WND, {});
}

void AccountBindManager::send_register_to_server() {
    // Sent through the one request path, as the packet's own would be.
    if (m_packet) {
        sendRequest(qz_net::register_gift_register_c2s());
    }
}

void AccountBindManager::send_reward_to_server() {
    if (m_packet) {
        sendRequest(qz_net::register_gift_reward_c2s());
    }
}

// Called after a binding changed, at any moment. The references are empty for windows that are not
// there, and the info, bind and quit windows skip the redraw themselves until their template has
// loaded.
void AccountBindManager::RefreshUI() {
    if (m_InfoWnd) {
        m_InfoWnd->initWnd();
    }
    if (m_BindWnd) {
        m_BindWnd->initWnd();
    }
    if (m_LoginAccountInfoWnd) {
        m_LoginAccountInfoWnd->initWnd();
    }
    if (m_LogoutAccoutInfoWnd) {
        m_LogoutAccoutInfoWnd->initWnd();
    }
    refreshGiftButton();
}

void AccountBindManager::recv_register_gift_init_s2c(const qz_net::register_gift_init_s2c& msg) {
    // Only the tag 1 means taken; any other value keeps the gift on offer.
    m_getGift = msg.gift_tag == 1;
    refreshGiftButton();
}

void AccountBindManager::recv_register_gift_update_s2c(const qz_net::register_gift_update_s2c& msg) {
    m_getGift = msg.gift_tag == 1;
    refreshGiftButton();
}

// Only shows what was granted. The taken flag is left to the init and update messages.
void AccountBindManager::recv_register_gift_reward_s2c(const qz_net::register_gift_reward_s2c& msg) {
    openRewardWnd(msg.rewards);
}

} // namespace kt
