// The closes of the account window's panels and of the registration gift window on an account-centre
// channel, on the shipped layouts: a press released on a close button plays the back sound and
// leaves as its panel says (the login window for the login panel, the login panel for the
// registration and binding panels, the gift window hidden); a finger held on it closes nothing. The
// visitor box's texts and buttons.
#include "features/login/testing/ClientHarness.h"
#include "features/login/testing/RememberedAccount.h"
#include "tools/peer/testing/HeardSounds.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "features/login/login/LoginRegistGiftManager.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "ui/utils/WidgetAccess.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

class LoginClosesTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        // The sound manager plays the interface sounds; the test hears what was asked of it, over
        // the wired services, which each boot puts back.
        addSetUp([this] { testing::hearUISounds(services); });
        useChannel(std::make_shared<PlatformBase>());
    }
    LoginRegistWnd* accountWindow() {
        boot();
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd || Global::use<LoginManager>().m_loginWnd; });
        if (!Global::use<LoginManager>().m_loginRegistWnd && Global::use<LoginManager>().m_loginWnd) {
            openFromTheLoginWindow();
        }
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; });
        return Global::use<LoginManager>().m_loginRegistWnd.get();
    }
    // The login window's account box opens the account window.
    void openFromTheLoginWindow() {
        LoginWnd* login = Global::use<LoginManager>().m_loginWnd.get();
        ASSERT_TRUE(login);
        ASSERT_TRUE(tap(login->gameObject()->findChild("main/accountnode")));
    }
    // A finger held on a close button closes nothing until it lifts.
    void holdThenLift(engine::GameObject* close, const std::function<bool()>& stillOpen) {
        ASSERT_TRUE(close);
        ASSERT_TRUE(fingerDown(close));
        frames(3);
        EXPECT_TRUE(stillOpen()) << "a finger held on the close closes nothing";
        fingerUp();
    }
    size_t backSounds() const {
        return static_cast<size_t>(std::count(calls->begin(), calls->end(), "sound back.mp3"));
    }
    static bool panelShown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(LoginClosesTest, TheRegistrationAndBindingClosesClearTheirFormAndShowTheLoginPanelOnARelease) {
    rememberCurrentAccount();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w) << trace();
    struct Panel {
        const char* name;
        void (LoginRegistWnd::*show)(bool);
        engine::GameObject* panel;
        engine::ui::UIInput* account;
    };
    // The login panel's register button leads to the registration; a visitor's account shows the
    // binding in its place.
    const Panel panels[] = {
        {"registration", nullptr, w->m_Regist.get(), w->mRegistAccountLabel.get()},
        {"binding", &LoginRegistWnd::showBind, w->m_Bind.get(), w->mBindAccountLabel.get()},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.panel && p.account);
        if (p.show) {
            (w->*p.show)(true);
        } else {
            ASSERT_TRUE(tap(w->mBtnRegist.get()));
        }
        ASSERT_TRUE(p.panel->activeSelf());
        p.account->setValue("typed");
        const size_t sounds = backSounds();
        holdThenLift(p.panel->findChild("btnClose"), [&] { return p.panel->activeSelf(); });
        EXPECT_EQ(backSounds(), sounds + 1);
        EXPECT_EQ(p.account->value(), "");
        EXPECT_FALSE(p.panel->activeSelf());
        EXPECT_TRUE(panelShown(w->m_Login));
        EXPECT_EQ(w->mShowType, LoginRegistWnd::WndType::E_LOGIN);
    }
    // The registration's back is a tap, without the sound.
    ASSERT_TRUE(tap(w->mBtnRegist.get()));
    w->mRegistAccountLabel->setValue("typed");
    const size_t sounds = backSounds();
    ASSERT_TRUE(tap(w->m_Regist->findChild("btnBack")));
    EXPECT_EQ(w->mRegistAccountLabel->value(), "");
    EXPECT_TRUE(panelShown(w->m_Login));
    EXPECT_EQ(backSounds(), sounds);
}

TEST_F(LoginClosesTest, TheLoginPanelsCloseAndItsBackdropReturnToTheLoginWindowWithTheBackSound) {
    rememberCurrentAccount();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(panelShown(w->mLoginCloseBtn));
    const size_t sounds = backSounds();
    holdThenLift(w->mLoginCloseBtn.get(), [] { return bool(Global::use<LoginManager>().m_loginRegistWnd); });
    ASSERT_TRUE(runUntil([] { return !Global::use<LoginManager>().m_loginRegistWnd; })) << trace();
    EXPECT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; }));
    EXPECT_EQ(backSounds(), sounds + 1);

    // Back in the account window, a tap on the backdrop beside the panel leaves the same way.
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    openFromTheLoginWindow();
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; }));
    w = Global::use<LoginManager>().m_loginRegistWnd.get();
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    ASSERT_TRUE(tapThrough(w->bg.get(), {40, 40}));
    ASSERT_TRUE(runUntil([] { return !Global::use<LoginManager>().m_loginRegistWnd; })) << trace();
    EXPECT_EQ(backSounds(), sounds + 2);
}

TEST_F(LoginClosesTest, TheRegistrationGiftClosesOnAReleaseWithTheBackSound) {
    LoginRegistWnd* account = accountWindow();
    ASSERT_TRUE(account) << trace();
    account->visitJoinGame();
    // In the game, once the entry's scene change has closed what it closes.
    ASSERT_TRUE(runUntil([this] { return loggedIn() && settled(); })) << trace();
    LoginRegistGiftManager& gift = Global::use<LoginRegistGiftManager>();
    gift.openGiftWnd();
    ASSERT_TRUE(runUntil([&] { return gift.m_wnd.get() != nullptr; }));
    engine::GameObject* close = gift.m_wnd->gameObject()->findChild("btnClose");
    const size_t sounds = backSounds();

    holdThenLift(close, [&] { return bool(gift.m_wnd); });
    EXPECT_TRUE(runUntil([&] { return gift.m_wnd.get() == nullptr; }));
    EXPECT_EQ(backSounds(), sounds + 1);
}

TEST_F(LoginClosesTest, TheVisitorBoxShowsItsTextsAndRunsTheChosenAction) {
    boot();
    ASSERT_TRUE(runUntil([] {
        return Global::use<LoginManager>().m_loginRegistWnd || Global::use<LoginManager>().m_loginWnd;
    })) << trace();
    std::vector<std::string> chosen;
    auto openBox = [&] {
        Global::use<PopWindowManager>().open(WndNameDefine::LOGIN_VISIT_BOX,
                                             {std::function<void()>([&] { chosen.push_back("ok"); }),
                                              std::function<void()>([&] { chosen.push_back("cancel"); })});
        runUntil([] { return Global::use<PopWindowManager>().getWndByname(WndNameDefine::LOGIN_VISIT_BOX); });
        return Global::use<PopWindowManager>().getWndByname(WndNameDefine::LOGIN_VISIT_BOX);
    };
    BaseWnd* box = openBox();
    ASSERT_TRUE(box) << trace();
    engine::GameObject* go = box->gameObject();
    for (auto [path, key] :
         {std::pair{"bgsp/desLb",
                    "You are playing as a guest. Bind your account to keep your progress. Continue as a guest?"},
          {"bgsp/Bottom/BtnOk/SureLabel", "OK"},
          {"bgsp/Bottom/BtnCancel/CancelLabel", "Cancel"}}) {
        auto* label = widget::labelAt(go, path);
        ASSERT_TRUE(label) << path;
        EXPECT_EQ(label->text(), key) << path;
    }
    ASSERT_TRUE(tap(go->findChild("bgsp/Bottom/BtnOk")));
    EXPECT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen(WndNameDefine::LOGIN_VISIT_BOX); }));
    box = openBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(tap(box->gameObject()->findChild("bgsp/Bottom/BtnCancel")));
    EXPECT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen(WndNameDefine::LOGIN_VISIT_BOX); }));
    EXPECT_EQ(chosen, (std::vector<std::string>{"ok", "cancel"}));
}

} // namespace
} // namespace kt
