/*
 * Offers and claims the registration gift on channels whose platform needs the account system.
 * openGiftWnd() splits on the current account: a visitor gets the binding window, while a
 * registered account sends its claim straight away. In the window, onBind() checks the input,
 * binds the visitor through LoginManager, stores the new account and then reports the registration
 * to the server. Replies come back through the packet to the manager, which keeps the taken flag,
 * refreshes the gift button, closes the window and shows the rewards.
 */
#include "features/login/login/LoginRegistGiftManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/MainUIDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/LoginServices.h"
#include "features/login/account/AccountForm.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/login/LoginRegistWnd.h"
#include "net/NetWorkManager.h"
#include "platform/PlatformManager.h"
#include "protocol/registration_gift.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "ui/fly/ErrorTips.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

LoginRegistGiftPacket::LoginRegistGiftPacket(RegistGiftManagerInterface& mgr) : ManagerPacket(&mgr) {
    auto& net = Global::use<NetWorkManager>();
    // The error reply goes to onErrorTips and not to the handler interface, which has no method
    // for it; the other three replies reach the interface.
    onErrorTips<qz_net::register_gift_error_s2c>(m_mgr, m_subs);
    m_subs += net.on(m_mgr, &M::recv_register_gift_init_s2c);
    m_subs += net.on(m_mgr, &M::recv_register_gift_update_s2c);
    m_subs += net.on(m_mgr, &M::recv_register_gift_reward_s2c);
}

void LoginRegistGiftPacket::send_register_gift_register_c2s() {
    Global::use<NetWorkManager>().SendMsg(qz_net::register_gift_register_c2s(), true, true);
}

void LoginRegistGiftPacket::send_register_gift_reward_c2s() {
    Global::use<NetWorkManager>().SendMsg(qz_net::register_gift_reward_c2s(), true, true);
}

LoginRegistGiftManager::LoginRegistGiftManager() {
    // Returning here leaves m_packet null, and that is what keeps the manager idle: active() is
    // false, both send methods do nothing and no gift reply is subscribed.
    if (!PlatformManager::Instance().curPlatform().NeedAccountSystem) {
        return;
    }
    m_packet = std::make_unique<LoginRegistGiftPacket>(*this);
    // Without a PopWindowManager the window is not registered, but the packet above still sends
    // and receives.
    if (Global::get<PopWindowManager>()) {
        WindowCalls<LoginRegistGiftWnd> calls;
        calls.opened = [](LoginRegistGiftWnd& w, const Args&) {
            w.setMyWndname(std::string(WndNameDefine::LOGIN_REGIST_GIFT));
        };
        registerWindow<LoginRegistGiftWnd>(WndNameDefine::LOGIN_REGIST_GIFT, WindowLayer::Wnd,
                                           &LoginRegistGiftManager::m_wnd, calls);
    }
}

// The visitor state is asked anew at each call, because binding an account changes it while the
// game runs. A visitor gets the window even when the gift is marked as taken; a registered account
// sends the claim only while m_getGift is false.
void LoginRegistGiftManager::openGiftWnd() {
    m_isVisit = Global::use<LoginManager>().curAccountIsVisit();
    if (m_isVisit) {
        Global::use<PopWindowManager>().open(WndNameDefine::LOGIN_REGIST_GIFT, {});
    } else if (!m_getGift) {
        send_reward_to_server();
    }
}

void LoginRegistGiftManager::send_reward_to_server() {
    if (m_packet) {
        m_packet->send_register_gift_reward_c2s();
    }
}

// Called by the window's onBind() once the account centre has accepted the binding and the new
// account is stored.
void LoginRegistGiftManager::send_register_to_server() {
    if (m_packet) {
        m_packet->send_register_gift_register_c2s();
    }
}

void LoginRegistGiftManager::recv_register_gift_init_s2c(const qz_net::register_gift_init_s2c& msg) {
    // Only a gift_tag of 1 counts as taken; with any other value isShowGift() stays true. The
    // button refresh comes after the flag is set, so that whoever asks isShowGift() during the
    // call reads the new state.
    m_getGift = msg.gift_tag == 1;
    Services<LoginHooks>::call("main screen buttons", &LoginHooks::updateBtnVisible,
                               std::string(MainUIDefine::GIFTCODE));
}

void LoginRegistGiftManager::recv_register_gift_update_s2c(const qz_net::register_gift_update_s2c& msg) {
    m_getGift = msg.gift_tag == 1;
    Services<LoginHooks>::call("main screen buttons", &LoginHooks::updateBtnVisible,
                               std::string(MainUIDefine::GIFTCODE));
    // Unlike the init reply, an update can arrive while the player has the window open, so it is
    // closed here; a null m_wnd means there is nothing to hide.
    if (m_wnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::LOGIN_REGIST_GIFT, {});
    }
}

void LoginRegistGiftManager::recv_register_gift_reward_s2c(const qz_net::register_gift_reward_s2c& msg) {
    // The binding window goes first, so that the reward window does not open together with it.
    if (m_wnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::LOGIN_REGIST_GIFT, {});
    }
    openRewardWnd(msg.rewards);
}

// ---- Window ----

void LoginRegistGiftWnd::_Awake() {
    BaseWnd::_Awake();
    UIScreen::Instance().keepDesignedSize(gameObject());
    engine::GameObject* go = gameObject();
    // The form is built over the window's own four input members, so onBind() can read the same
    // fields after this local object is gone.
    const login::AccountForm form{mRegistAccountLabel, mRegistPasswordLabel, mRegistPasswordConfirmLabel,
                                  mRegistMobileLabel};
    form.find(go);
    // The fixed texts besides the form lines, whose captions come with the form.
    static constexpr widget::KeyText TEXTS[] = {
        {"Label", "Login_Regist_Reward_Str"},
        {"btnRegist/Label", "Login_Bind_btn_str"},
    };
    widget::keyTexts(go, TEXTS);
    closeOnRelease(go->findChild("btnClose"), WndNameDefine::LOGIN_REGIST_GIFT, CloseSound::Back);
    if (engine::GameObject* bind = go->findChild("btnRegist")) {
        widget::onClick(bind, this, [](LoginRegistGiftWnd& s) { s.onBind(); });
    }
    // A missing table row leaves the window usable for binding; just the reward slots stay as the
    // layout has them.
    const auto* row = Proto::fixed_rows::REGISTER_GIFT.find("(registration gift)");
    if (!row) {
        return;
    }
    for (int i = 0; i < RES_COUNT; ++i) {
        engine::GameObject* slot = go->findChild("res" + std::to_string(i + 1));
        // A slot is filled when the row has an entry at this index with at least two values: the
        // first picks the icon, the second is the count. With a single entry in rw, res1 is shown
        // and res2 is hidden.
        const bool has = static_cast<size_t>(i) < row->rw.size() && row->rw[i] && row->rw[i]->size() >= 2;
        if (slot) {
            slot->SetActive(has);
        }
        if (!has || !slot) {
            continue;
        }
        const auto& pair = *row->rw[i];
        slot->GetOrAddComponent<engine::ui::UISprite>()->setSpriteName(ResourceTypeDefine::getRespath(pair.at(0)));
        if (engine::GameObject* count = slot->findChild("count")) {
            count->GetOrAddComponent<engine::ui::UILabel>()->setText(std::to_string(pair.at(1)));
        }
        // Counts slots that were really filled; a reward whose slot is absent from the layout is
        // skipped above and not counted.
        ++m_shown;
    }
}

void LoginRegistGiftWnd::onBind() {
    using login::valueOf;
    const std::string name = valueOf(mRegistAccountLabel);
    const std::string password = valueOf(mRegistPasswordLabel);
    const std::string mobile = valueOf(mRegistMobileLabel);
    // checkInput() has already shown the player a tip when it fails, so there is nothing to report
    // here.
    if (!LoginRegistWnd::checkInput(name, password, valueOf(mRegistPasswordConfirmLabel), mobile)) {
        return;
    }
    const AccountData* v = LoginData::Instance().getTmpAccount();
    if (!v) {
        return;
    }
    // A copy, because the pointer leads into LoginData, and keepBoundAccount() clears the
    // temporary account there while the callback still needs the visitor's values.
    const AccountData visitor = *v;
    Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    Global::use<LoginManager>().bindAccount(this, visitor.account, UtilsGame::MD5Encrypt(visitor.password), name,
                                            UtilsGame::MD5Encrypt(password), mobile,
                                            [visitor, name, password](const std::string& uid, LoginError err) {
                                                // The loading cover is lifted before the result is
                                                // looked at, so that failure and success both
                                                // release the screen.
                                                Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
                                                if (err != LoginError::Ok) {
                                                    LoginRegistWnd::procErrorCode(err, LoginType::ACCOUNT_BIND);
                                                    return;
                                                }
                                                // The account is stored before the registration is
                                                // reported. The callback captures no window pointer,
                                                // so it can finish even if the window has been
                                                // closed in the meantime.
                                                LoginRegistWnd::keepBoundAccount(visitor, name, password, uid);
                                                Global::use<LoginRegistGiftManager>().send_register_to_server();
                                            });
}

} // namespace kt
