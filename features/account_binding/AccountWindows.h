#pragma once
// The account windows: the notice dialog every binding flow answers through, the unbind guard
// with its confirmation word, the binding window (bind, unbind and switch with Facebook), the
// bind gift window, the two account information windows and the prompt shown before quitting an
// unbound account.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <functional>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UIInput;
}

// A one-button notice of a language key, and a question of one or two keys.
void accountNotice(const std::string& key);
void accountQuestion(std::function<void(bool)> answer, const std::string& key1, const std::string& key2 = {});

// Whether the typed text is the confirmation word: Arabic letters are shaped first (as the
// language texts are), then the texts must match exactly, letter case and spaces included.
bool unbindWordMatches(const std::string& typed, const std::string& word);

// The account-switch check: the address (configured, else the channel server's default for the
// device) with the encoded account, and what an answer allows.
struct AccountSwitchCheck {
    static inline std::string iosHost = "channel-ios.ketravo.invalid";
    static inline std::string otherHost = "channel.ketravo.invalid";
    static constexpr float WAIT_SECONDS = 10.0f;
    static std::string url(const std::string& account, bool iosDevice);
    // Allowed only when the body is a JSON object whose "result" is the text "true".
    static bool allows(std::string_view body);
    // Runs the check for the current login account; `done` gets false on any failure.
    static void run(std::function<void(bool)> done);
};

class AccountBindTipsWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "AccountBindTipsWnd"; }
    void setData(const Args& list);
    void onLoadFin() override;
    void reOpenWnd(const Args&) override { initWnd(); }
    void initWnd();
    void onOk() { answer(true); }
    void onCancel() { answer(false); }

private:
    void drawWhenReady() override { initWnd(); }
    void answer(bool ok, CloseSound sound = CloseSound::None);

    std::function<void(bool)> m_callback;
    std::string m_lb1Text, m_lb2Text, m_oklbText, m_cancelLbText;
    bool m_oneBtn = false;
};

class AccountUnBindConfirmWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "AccountUnBindConfirmWnd"; }
    void onLoadFin() override;
    void setCallBack(std::function<void()> cb) { m_successCb = std::move(cb); }
    void onOk();
    engine::ui::UIInput* input() const { return m_input.get(); }

private:
    static std::string word();

    bool is_init = false;
    engine::Ref<engine::ui::UIInput> m_input;
    std::function<void()> m_successCb;
};

class AccountBindWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "AccountBindWnd"; }
    void onLoadFin() override;
    void reOpenWnd(const Args&) override { initWnd(); }
    void initWnd();
    void setSwitch(bool isSwitch);
    void initUI();
    void onClickFb();
    bool switchMode() const { return isSwitch; }

    // The flows: each keeps what it needs in its callbacks, so it ends well after the window has gone.
    static void bindFbAccount();
    static void unbindFbAccount();
    static void unbindFbAccount_core();
    static void switchFbAccount();
    static void switchFbAccount_Confirm(const std::string& fbid);

private:
    void drawWhenReady() override { initUI(); }
    bool isSwitch = false;
    bool isIphone = false;
};

class AccountBindGiftWnd : public BaseWnd {
public:
    static constexpr int RES_COUNT = 2;
    std::string_view typeName() const override { return "AccountBindGiftWnd"; }
    void _Awake() override;
    void initFiexed();
    void onClickFb();
    void onClickGoogle();
    void onClickGameCenter();
    int shownRewards() const { return m_shown; }

private:
    bool isIphone = false;
    int m_shown = 0;
};

// What the two information windows share: the binding state and the bind and switch buttons.
class AccountInfoBase : public BaseWnd {
public:
    void onLoadFin() override;
    void reOpenWnd(const Args&) override { initWnd(); }
    void initWnd();
    void onClickBind();
    void onClickSwitch();
    void gotoBind(bool ok);

protected:
    virtual const char* wndName() const = 0;
    // Whether an unbound account must pass the account-switch check before switching.
    virtual bool switchNeedsCheck() const = 0;
    virtual void drawHeader() {}
    virtual void build() {}

    bool is_init = false;
    bool isIphone = false;
};

class AccountInfoWnd : public AccountInfoBase {
public:
    std::string_view typeName() const override { return "AccountInfoWnd"; }
    void onClickReturnLogin();

protected:
    const char* wndName() const override;
    bool switchNeedsCheck() const override;
    void drawHeader() override;
    void build() override;
};

class LoginAccountInfoWnd : public AccountInfoBase {
public:
    std::string_view typeName() const override { return "LoginAccountInfoWnd"; }

protected:
    const char* wndName() const override;
    bool switchNeedsCheck() const override { return true; }
};

class LogoutAccountInfoWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "LogoutAccountInfoWnd"; }
    void onLoadFin() override;
    void reOpenWnd(const Args&) override { initWnd(); }
    void initWnd();
    void onClickFB();
    void onClickGoogle();
    void onClickQuit();

private:
    bool is_init = false;
};

} // namespace kt
