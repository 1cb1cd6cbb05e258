#pragma once
// The registration gift on channels that use the account centre: a visitor binds the account in
// "LoginRegistGift" and the registration is reported; a registered account claims the gift. The
// server keeps whether the gift is taken. On other channels the manager stays idle (the account
// binding feature answers the gift messages there).
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "ui/windows/BaseWnd.h"

#include <memory>

namespace qz_net {
struct register_gift_init_s2c;
struct register_gift_update_s2c;
struct register_gift_reward_s2c;
} // namespace qz_net

namespace kt {

namespace engine::ui {
class UIInput;
}

class RegistGiftManagerInterface {
public:
    virtual ~RegistGiftManagerInterface() = default;
    virtual void recv_register_gift_init_s2c(const qz_net::register_gift_init_s2c& msg) = 0;
    virtual void recv_register_gift_update_s2c(const qz_net::register_gift_update_s2c& msg) = 0;
    virtual void recv_register_gift_reward_s2c(const qz_net::register_gift_reward_s2c& msg) = 0;
};

// The four replies bound to one handler object, and the two requests.
class LoginRegistGiftPacket : public ManagerPacket<RegistGiftManagerInterface> {
public:
    explicit LoginRegistGiftPacket(RegistGiftManagerInterface& mgr);
    void send_register_gift_register_c2s();
    void send_register_gift_reward_c2s();
};

class LoginRegistGiftWnd;

class LoginRegistGiftManager : public BaseManager<LoginRegistGiftManager>,
                               public engine::Anchored,
                               public RegistGiftManagerInterface {
public:
    LoginRegistGiftManager();

    bool isShowGift() const { return !m_getGift; }
    void openGiftWnd();
    void send_reward_to_server();
    void send_register_to_server();
    void recv_register_gift_init_s2c(const qz_net::register_gift_init_s2c& msg) override;
    void recv_register_gift_update_s2c(const qz_net::register_gift_update_s2c& msg) override;
    void recv_register_gift_reward_s2c(const qz_net::register_gift_reward_s2c& msg) override;
    bool active() const { return m_packet != nullptr; }

    engine::Ref<LoginRegistGiftWnd> m_wnd;

private:
    std::unique_ptr<LoginRegistGiftPacket> m_packet;
    bool m_isVisit = false;
    bool m_getGift = false;
};

class LoginRegistGiftWnd : public BaseWnd {
public:
    static constexpr int RES_COUNT = 2;
    void _Awake() override;
    std::string_view typeName() const override { return "LoginRegistGiftWnd"; }
    void UpdateUI() {}
    void onClean() {}
    void onBind();
    // Reward slots shown (tests).
    int shownRewards() const { return m_shown; }

    engine::Ref<engine::ui::UIInput> mRegistAccountLabel;
    engine::Ref<engine::ui::UIInput> mRegistPasswordLabel;
    engine::Ref<engine::ui::UIInput> mRegistPasswordConfirmLabel;
    engine::Ref<engine::ui::UIInput> mRegistMobileLabel;

private:
    int m_shown = 0;
};

} // namespace kt
