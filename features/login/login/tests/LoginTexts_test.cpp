// The fixed texts of the login screens on an account-centre channel, on their shipped layouts: the
// account window's captions, buttons and hints on each of its panels, its row without quick play
// where the Google activities are closed, the login window's language button, and the
// registration gift's binding form.
#include "features/login/testing/ClientHarness.h"
#include "features/login/testing/RememberedAccount.h"

#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/login/LoginRegistGiftManager.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "platform/PlatformBaseManager.h"
#include "tables/language.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

// One expected caption: a path below the root handed to expectTexts, and the exact string its
// label must hold. It stays a plain aggregate so the tests can write their lists as nested braces.
struct Shown {
    const char* path;
    const char* text; // as the player reads it
};

// The captions and hints of a form's lines below `panel`.
void expectForm(engine::GameObject* panel, std::initializer_list<const char*> lines) {
    // One line of a form. The caption is the label at the node itself, while the hint and the
    // masking belong to the input at its "Editor" child.
    struct Line {
        const char* node;
        const char* caption;
        const char* hint;
        bool masked;
    };
    // One table serves every form, so a field must read the same on each panel. The caller picks
    // rows by node name: the login panel uses two of them, the registration and binding panels all
    // four.
    static const Line all[] = {
        {"account", "Account", "Enter your account name", false},
        {"password", "Password", "Enter your password", true},
        {"password_confirm", "Confirm", "Enter your password again", true},
        {"mobile", "Mobile", "Mobile number (optional)", false},
    };
    // A failed ASSERT in this void helper leaves only the helper. The failure is recorded, but the
    // calling test carries on with its next statement.
    ASSERT_TRUE(panel);
    for (const char* node : lines) {
        // The same node names recur on several panels, so the trace names the panel as well as the
        // node.
        SCOPED_TRACE(std::string(panel->name()) + "/" + node);
        // The result is dereferenced without comparing it to the end, so callers may pass only
        // node names that are in the table. The string_view makes this a comparison of characters;
        // two const char* would compare addresses.
        const Line& l = *std::find_if(std::begin(all), std::end(all),
                                      [&](const Line& x) { return x.node == std::string_view(node); });
        auto* caption = widget::labelAt(panel, node);
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), l.caption);
        auto* input = UIUtils::componentAt<engine::ui::UIInput>(panel, std::string(node) + "/Editor");
        ASSERT_TRUE(input);
        EXPECT_EQ(input->defaultText(), l.hint);
        // Comparing the two booleans checks both directions: a password line typed in the clear
        // fails, and so does an account line that is masked.
        EXPECT_EQ(input->inputType() == engine::ui::UIInput::InputType::Password, l.masked);
    }
}

void expectTexts(engine::GameObject* root, std::initializer_list<Shown> texts) {
    for (const Shown& t : texts) {
        auto* label = widget::labelAt(root, t.path);
        // A missing label ends this call, so later entries of the list go unchecked. A wrong text
        // only records a failure and the loop goes on.
        ASSERT_TRUE(label) << t.path;
        EXPECT_EQ(label->text(), t.text) << t.path;
    }
}

class LoginTextsTest : public ClientHarness {
protected:
    // This channel has no automatic login, so boot() stops at a login screen instead of going on
    // to the world. The channel has to be set before a test calls boot().
    void SetUp() override {
        ClientHarness::SetUp();
        useChannel(std::make_shared<PlatformBase>()); // the account centre's channel
    }
    // The language manager is a shared instance that outlives the fixture. Without the reset, the
    // test that switches to Arabic would leave that language to the tests after it.
    void TearDown() override {
        GameLanguageManager::resetForTests();
        ClientHarness::TearDown();
    }
    // The outcome of the wait is dropped: if the window never opens, the result is null, so each
    // test asserts the pointer before using it.
    LoginWnd* loginWindow() {
        runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; });
        return Global::use<LoginManager>().m_loginWnd.get();
    }
    LoginRegistWnd* accountWindow() {
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; });
        return Global::use<LoginManager>().m_loginRegistWnd.get();
    }
    // A null reference counts as not shown. A test that expects a hidden widget must therefore
    // assert first that the widget exists, or a missing one would pass.
    static bool shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

// All three panels are read from the one window as it opened, with no button pressed to switch
// between them.
TEST_F(LoginTextsTest, TheAccountWindowALoginWithoutAnAccountOpensHasEveryCaptionButtonAndHint) {
    boot();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w) << trace();
    engine::GameObject* go = w->gameObject();
    expectTexts(go, {
                        {"login_login/btnQuickPlay/Label", "Quick Play"},
                        {"login_login/btnRegist/Label", "Register"},
                        {"login_login/btnLogin/Label", "Log In"},
                        {"login_regist/Label", "Create an Account"},
                        {"login_bind/Label", "Bind Your Account"},
                        {"login_bind/Label_tips",
                         "Give your guest account a name and password of your own to keep your progress."},
                    });
    // The registration and binding panels end in the same two buttons: back, and register.
    for (std::string panel : {"login_regist", "login_bind"}) {
        SCOPED_TRACE(panel);
        auto* back = widget::labelAt(go, panel + "/btnBack/Label");
        auto* regist = widget::labelAt(go, panel + "/btnRegist/Label");
        ASSERT_TRUE(back && regist);
        EXPECT_EQ(back->text(), "Back");
        EXPECT_EQ(regist->text(), "Register");
    }
    expectForm(w->m_Login.get(), {"account", "password"});
    expectForm(w->m_Regist.get(), {"account", "password", "password_confirm", "mobile"});
    expectForm(w->m_Bind.get(), {"account", "password", "password_confirm", "mobile"});
    // The Google activities are open without a publisher channel: quick play stays in the row.
    EXPECT_TRUE(shown(w->mBtnQuickPlay));
    ASSERT_TRUE(w->mBtnRegist);
    EXPECT_EQ(w->mBtnRegist->GetComponent<engine::ui::UISprite>()->width(), 180); // the layout's own
    // This also catches texts the lists above do not name: one such line anywhere in the log fails
    // the test.
    EXPECT_EQ(logText().find("has no label for the text"), std::string::npos) << logText();
}

// The remembered account makes boot() stop at the login window, not the account window. That
// leaves room to bring in the publisher channel before onAccount() opens the account window whose
// row is checked.
TEST_F(LoginTextsTest, WhereTheGoogleActivitiesAreClosedTheRegistrationButtonTakesQuickPlaysPlace) {
    rememberCurrentAccount();
    boot();
    LoginWnd* login = loginWindow();
    ASSERT_TRUE(login) << trace();
    // A publisher channel whose SDK has no Google services comes in.
    PlatformManager::Instance().curPlatform().channelType = PlatformChannelType::Android_Tovik;
    PlatformBaseManager::Instance().initPF(engine::GameObject::Create("PublisherBridge"));
    ASSERT_TRUE(PlatformBaseManager::Instance().PF());
    // The precondition of the whole test: with Google supported, quick play would stay in the row,
    // as in the test above.
    ASSERT_FALSE(PlatformBaseManager::Instance().PF()->supportGoogle());
    login->onAccount();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w) << trace();
    // Asserted before the visibility checks, since shown() would also answer false for a quick
    // play button that is missing.
    ASSERT_TRUE(w->mBtnQuickPlay && w->mBtnRegist && w->mBtnLogin);
    EXPECT_FALSE(shown(w->mBtnQuickPlay));
    EXPECT_TRUE(shown(w->mBtnLogin));
    const engine::Vector3 at = w->mBtnRegist->transform()->localPosition();
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_EQ(at.y, -170.0f); // its own height in the row
    EXPECT_EQ(at.z, 0.0f);
    auto* sprite = w->mBtnRegist->GetComponent<engine::ui::UISprite>();
    // Widened from the 180 that the previous test finds when quick play is present.
    EXPECT_EQ(sprite->width(), 420);
    // The collider has to follow the sprite, or the touch area would not match the wider button.
    // Its height is compared with the sprite's own, so a change of height in the layout does not
    // break the test.
    const engine::Vector3 box = w->mBtnRegist->GetComponent<engine::ui::BoxCollider>()->size();
    EXPECT_EQ(box.x, 420.0f);
    EXPECT_EQ(box.y, static_cast<float>(sprite->height()));
    EXPECT_EQ(box.z, 0.0f);
}

TEST_F(LoginTextsTest, TheLoginWindowsLanguageButtonShowsTheCurrentLanguagesName) {
    rememberCurrentAccount();
    boot();
    LoginWnd* w = loginWindow();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(shown(w->m_languageform));
    // This root is read again after each reopen below, so the test relies on the window keeping
    // the same object when it is opened a second time.
    engine::GameObject* go = w->gameObject();
    expectTexts(go, {
                        {"main/infobgsp/chooseserverLb", "Change Server"},
                        {"main/topleft/noticeBtn/btnLb", "Announcements"},
                        {"main/topleft/accountBtn/btnLb", "Account"},
                        {"main/enterBtn/btnLb", "Enter Game"},
                        {"main/topright/noticesp/noticeLb", "Announcements"},
                        {"main/topright/guoqinode/languagestrLb", "Language"},
                        {"main/topright/guoqinode/guoqiBtn/btnLb", "English"},
                    });

    // In Arabic the name is shaped for right-to-left display; a reopen shows it.
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    Global::use<PopWindowManager>().open(WndNameDefine::LOGIN, {});
    frames(2);
    // Row 2 is the Arabic entry, and the same row is given another name further down.
    const auto* arabic = Proto::mutil_language_setting::Instance().Find(int64_t{2});
    ASSERT_TRUE(arabic);
    const std::string name = widget::labelAt(go, "main/topright/guoqinode/guoqiBtn/btnLb")->text();
    EXPECT_EQ(name, ArabicSupport::shape(arabic->name));
    // Guards the check above: if shaping returned its input unchanged, that check would pass with
    // a raw name on the button.
    EXPECT_NE(name, std::string(arabic->name));

    // Its digits take the Arabic-Indic forms (a name of its own: the shipped one has none).
    tables.feed(R"({"mutil_language_setting": {"2": {"name": "\u0639\u0631\u0628\u064A 2", "isopen": 1}}})");
    tables.overlay();
    // The changed row has to be in place before this call, because the button takes its name when
    // the window opens.
    Global::use<PopWindowManager>().open(WndNameDefine::LOGIN, {});
    frames(2);
    const std::string numbered = widget::labelAt(go, "main/topright/guoqinode/guoqiBtn/btnLb")->text();
    // The fed name ends in an ASCII 2, which must come out as U+0662, the Arabic-Indic two.
    // Looking for the digit alone keeps the check independent of how the letters are shaped and
    // ordered. In UTF-8 the byte '2' never occurs inside a longer character, so the second search
    // finds only a real ASCII digit.
    EXPECT_NE(numbered.find("\u0662"), std::string::npos) << numbered;
    EXPECT_EQ(numbered.find('2'), std::string::npos) << numbered;
}

TEST_F(LoginTextsTest, TheLoginWindowsCaptionsAndTheVisitorsTextsShipInEnglish) {
    rememberCurrentAccount();
    boot();
    LoginWnd* w = loginWindow();
    ASSERT_TRUE(w) << trace();
    expectTexts(w->gameObject(), {
                                     {"main/infobgsp/chooseserverLb", "Change Server"},
                                     {"main/topleft/noticeBtn/btnLb", "Announcements"},
                                     {"main/topleft/accountBtn/btnLb", "Account"},
                                     {"main/enterBtn/btnLb", "Enter Game"},
                                     {"main/topright/noticesp/noticeLb", "Announcements"},
                                 });
    // The visitor's mark, tips and confirmation.
    for (const char* key : {"Login_Visit_cur_server_lb", "Login_Visit_select_server_tips",
                            "Login_Visit_entry_account_tips", "Login_Visit_tips"}) {
        const std::string word = UIUtils::lanStr(key);
        // Only presence is checked here, not the wording: an empty text fails, and so does one
        // that merely repeats its key.
        EXPECT_FALSE(word.empty()) << key;
        EXPECT_NE(word, key);
    }
}

TEST_F(LoginTextsTest, TheRegistrationGiftsBindingFormHasItsCaptionsAndHints) {
    boot();
    LoginRegistWnd* account = accountWindow();
    ASSERT_TRUE(account) << trace();
    account->visitJoinGame();
    ASSERT_TRUE(runUntil([this] { return loggedIn(); })) << trace();
    LoginRegistGiftManager& gift = Global::use<LoginRegistGiftManager>();
    // For a visitor this opens the binding form. Once the account is registered the same call
    // claims the gift, so the form has to be read before any binding.
    gift.openGiftWnd();
    ASSERT_TRUE(runUntil([&] { return gift.m_wnd.get() != nullptr; }));
    engine::GameObject* go = gift.m_wnd->gameObject();
    expectTexts(go, {{"Label", "Bind your account to claim this reward"}, {"btnRegist/Label", "Bind"}});
    // The form's lines lie directly below the gift window's root, so the root itself is passed as
    // the panel.
    expectForm(go, {"account", "password", "password_confirm", "mobile"});
    EXPECT_EQ(logText().find("has no label for the text"), std::string::npos) << logText();
}

} // namespace
} // namespace kt
