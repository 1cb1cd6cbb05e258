#pragma once
// The account binding feature on channels without an account system of their own: the seven
// account windows, the bind gift's state kept by the server (the registration-gift messages), the
// main screen's gift button and the redraw of the open account windows after a binding changed.
// On channels with an account system the login's registration gift answers those messages and
// this manager registers nothing.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/login/login/LoginRegistGiftManager.h"

#include <functional>
#include <memory>
#include <string>

namespace kt {

class AccountInfoWnd;
class AccountBindWnd;
class AccountBindTipsWnd;
class AccountBindGiftWnd;
class AccountUnBindConfirmWnd;
class LoginAccountInfoWnd;
class LogoutAccountInfoWnd;
class BindAccountInfo;

// The text form of an argument read as a boolean the way the account windows take it: a bool as
// it is, "true"/"false" in any letter case with spaces around; anything else false.
bool argAsBool(const Args& list, size_t i);

class AccountBindManager : public BaseManager<AccountBindManager>,
                           public engine::Anchored,
                           public RegistGiftManagerInterface {
public:
    AccountBindManager();

    static bool isOpen();
    bool isShowGift() const { return isOpen() && !m_getGift; }
    void openGiftWnd();
    void send_register_to_server();
    void send_reward_to_server();
    void RefreshUI();
    bool giftTaken() const { return m_getGift; }
    bool active() const { return m_packet != nullptr; }

    void recv_register_gift_init_s2c(const qz_net::register_gift_init_s2c& msg) override;
    void recv_register_gift_update_s2c(const qz_net::register_gift_update_s2c& msg) override;
    void recv_register_gift_reward_s2c(const qz_net::register_gift_reward_s2c& msg) override;

    engine::Ref<AccountInfoWnd> m_InfoWnd;
    engine::Ref<AccountBindWnd> m_BindWnd;
    engine::Ref<AccountBindTipsWnd> m_TipsWnd;
    engine::Ref<AccountBindGiftWnd> m_GiftWnd;
    engine::Ref<AccountUnBindConfirmWnd> m_UnbindConfirmWnd;
    engine::Ref<LoginAccountInfoWnd> m_LoginAccountInfoWnd;
    engine::Ref<LogoutAccountInfoWnd> m_LogoutAccoutInfoWnd;

private:
    void registerWindows();

    std::unique_ptr<LoginRegistGiftPacket> m_packet;
    bool m_getGift = false;
};

// The current channel adapter's binding record.
BindAccountInfo& bindRecord();

} // namespace kt
