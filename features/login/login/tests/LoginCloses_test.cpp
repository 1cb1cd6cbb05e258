// The closes of the account window's panels and of the registration gift window on an account-centre
// channel: a press released on a close button plays the back sound and leaves as its panel says (the
// login window for the login panel, the login panel for the registration and binding panels, the
// gift window hidden); a tap alone closes nothing. The visitor box's texts and buttons.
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
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

class LoginClosesTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The sound manager plays the interface sounds; the test hears what was asked of it, over
        // the wired services, which each boot puts back.
        addSetUp([this] { testing::hearUISounds(services); });
        useChannel(std::make_shared<PlatformBase>());
    }
    LoginRegistWnd* accountWindow() {
        boot();
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd || Global::use<LoginManager>().m_loginWnd; });
        if (!Global::use<LoginManager>().m_loginRegistWnd && Global::use<LoginManager>().m_loginWnd) {
            Global::use<LoginManager>().m_loginWnd->onAccount();
        }
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; });
        return Global::use<LoginManager>().m_loginRegistWnd.get();
    }
    // A tap that is not a released press: what a close must not answer.
    static void tapOnly(engine::GameObject* go) {
        ASSERT_TRUE(go);
        if (auto& click = engine::ui::UIEventListener::get(go)->onClick) {
            click(go);
        }
    }
    static void release(engine::GameObject* go) {
        ASSERT_TRUE(go);
        auto& press = engine::ui::UIEventListener::get(go)->onPress;
        ASSERT_TRUE(press) << go->name() << " does not answer a press";
        press(go, true);
        press(go, false);
    }
    size_t backSounds() const { return static_cast<size_t>(std::count(calls->begin(), calls->end(), "sound back.mp3")); }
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
    const Panel panels[] = {
        {"registration", &LoginRegistWnd::showRegist, w->m_Regist.get(), w->mRegistAccountLabel.get()},
        {"binding", &LoginRegistWnd::showBind, w->m_Bind.get(), w->mBindAccountLabel.get()},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.panel && p.account);
        (w->*p.show)(true);
        p.account->setValue("typed");
        const size_t sounds = backSounds();
        tapOnly(p.panel->findChild("btnClose"));
        EXPECT_TRUE(p.panel->activeSelf()) << "a tap alone closes nothing";
        EXPECT_EQ(p.account->value(), "typed");
        release(p.panel->findChild("btnClose"));
        EXPECT_EQ(backSounds(), sounds + 1);
        EXPECT_EQ(p.account->value(), "");
        EXPECT_FALSE(p.panel->activeSelf());
        EXPECT_TRUE(panelShown(w->m_Login));
        EXPECT_EQ(w->mShowType, LoginRegistWnd::WndType::E_LOGIN);
    }
    // The registration's back stays a tap, without the sound.
    w->showRegist(true);
    w->mRegistAccountLabel->setValue("typed");
    const size_t sounds = backSounds();
    tapOnly(w->m_Regist->findChild("btnBack"));
    EXPECT_EQ(w->mRegistAccountLabel->value(), "");
    EXPECT_TRUE(panelShown(w->m_Login));
    EXPECT_EQ(backSounds(), sounds);
}

TEST_F(LoginClosesTest, TheLoginPanelsCloseAndItsBackdropReturnToTheLoginWindowWithTheBackSound) {
    rememberCurrentAccount();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(panelShown(w->mLoginCloseBtn));
    tapOnly(w->mLoginCloseBtn.get());
    frames(3);
    EXPECT_TRUE(Global::use<LoginManager>().m_loginRegistWnd) << "a tap alone closes nothing";
    const size_t sounds = backSounds();
    release(w->mLoginCloseBtn.get());
    ASSERT_TRUE(runUntil([] { return !Global::use<LoginManager>().m_loginRegistWnd; })) << trace();
    EXPECT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; }));
    EXPECT_EQ(backSounds(), sounds + 1);

    // Back in the account window, a tap on the backdrop leaves the same way.
    Global::use<LoginManager>().m_loginWnd->onAccount();
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; }));
    w = Global::use<LoginManager>().m_loginRegistWnd.get();
    tapOnly(w->bg.get());
    ASSERT_TRUE(runUntil([] { return !Global::use<LoginManager>().m_loginRegistWnd; })) << trace();
    EXPECT_EQ(backSounds(), sounds + 2);
}

TEST_F(LoginClosesTest, TheRegistrationGiftClosesOnAReleaseWithTheBackSound) {
    LoginRegistWnd* account = accountWindow();
    ASSERT_TRUE(account) << trace();
    account->visitJoinGame();
    ASSERT_TRUE(runUntil([this] { return loggedIn(); })) << trace();
    LoginRegistGiftManager& gift = Global::use<LoginRegistGiftManager>();
    gift.openGiftWnd();
    ASSERT_TRUE(runUntil([&] { return gift.m_wnd.get() != nullptr; }));
    engine::GameObject* close = gift.m_wnd->gameObject()->findChild("btnClose");
    tapOnly(close);
    frames(3);
    EXPECT_TRUE(gift.m_wnd) << "a tap alone closes nothing";
    const size_t sounds = backSounds();
    release(close);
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
    for (auto [path, key] : {std::pair{"bgsp/desLb", "Login_Visit_tips"},
                             {"bgsp/Bottom/BtnOk/SureLabel", "Common_notice_text_0001"},
                             {"bgsp/Bottom/BtnCancel/CancelLabel", "Common_notice_text_0002"}}) {
        auto* label = widget::labelAt(go, path);
        ASSERT_TRUE(label) << path;
        EXPECT_EQ(label->text(), key) << path;
    }
    tapOnly(go->findChild("bgsp/Bottom/BtnOk"));
    EXPECT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen(WndNameDefine::LOGIN_VISIT_BOX); }));
    box = openBox();
    ASSERT_TRUE(box);
    tapOnly(box->gameObject()->findChild("bgsp/Bottom/BtnCancel"));
    EXPECT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen(WndNameDefine::LOGIN_VISIT_BOX); }));
    EXPECT_EQ(chosen, (std::vector<std::string>{"ok", "cancel"}));
}

} // namespace
} // namespace kt
