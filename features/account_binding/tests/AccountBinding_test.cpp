// The account binding manager and its windows on their shipped layouts: the bind gift's state and
// the gift button, the notice dialog's arguments, the unbind word, the binding window's bind,
// unbind and switch flows against the scripted account server, the account-switch check, the
// information windows' switch rule, the bind gift window and the prompt before quitting.
#include "features/account_binding/tests/AccountTestSupport.h"

#include "core/lang/StringUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/mainui/MainUIServices.h"
#include "protocol/charge_card.h"
#include "protocol/registration_gift.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::AccountTest;
using testing::SocialChannel;

// Helpers for reading and driving the account windows by widget path. The window pointers they
// hand around are borrowed from the binding manager, so they are good only while that window is
// open; a test that closes and reopens a window has to fetch the pointer again.
class AccountBindingTest : public AccountTest {
protected:
    static std::string text(BaseWnd* w, const char* path) {
        auto* l = w ? widget::labelAt(w->gameObject(), path) : nullptr;
        return l ? l->text() : "<none>";
    }
    // Reads only the object's own active flag, not that of its parents. A missing window or object
    // counts as hidden, so a false result alone does not prove that the widget exists.
    static bool shown(BaseWnd* w, const char* path) {
        engine::GameObject* go = w ? w->gameObject()->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // Opens the window in switch mode for true and in bind mode for false. The result is null when
    // no window came up, so callers assert it before use.
    AccountBindWnd* openBind(bool switching) {
        openWnd(WndNameDefine::ACCOUNT_BIND_WND, {switching});
        return binding().m_BindWnd.get();
    }
    // Presses the button that stands for the answer. On a one-button notice `ok` makes no
    // difference, because only the middle button can be pressed. The assertion leaves this helper
    // but not the calling test.
    void answerTips(bool ok) {
        ASSERT_TRUE(binding().m_TipsWnd);
        // The visible middle button is looked for first; only when it is hidden does `ok` choose
        // between okBtn and cancelBtn.
        click(binding().m_TipsWnd->gameObject()->findChild(shown(binding().m_TipsWnd.get(), "midBtn") ? "midBtn"
                                                           : ok                                       ? "okBtn"
                                                                                                      : "cancelBtn"));
        // Gives the dialog frames to close and its callback time to open a follow-up window before
        // the test looks at either.
        settle();
    }
};

// Follows the gift tag from the server to the button. Tag 1 alone means taken: 0, 2 and 7 all
// leave the gift button showing. The button then opens the window for an unbound player and sends
// the claim for a bound one.
TEST_F(AccountBindingTest, TheGiftIsTakenOnlyOnTagOneAndTheButtonLeadsToTheWindowOrTheClaim) {
    ASSERT_TRUE(binding().active());
    for (auto [tag, taken] : {std::pair{0, false}, std::pair{2, false}, std::pair{1, true}, std::pair{7, false}}) {
        receive(qz_net::register_gift_update_s2c(static_cast<uint8_t>(tag)));
        EXPECT_EQ(binding().giftTaken(), taken) << tag;
        // The fallback is true, which is the wrong answer for tag 1, so that round also fails if
        // no service answers the call.
        EXPECT_EQ(MainUIHooks::callOr("gift", &MainUIServices::accountBindIsShowGift, true), !taken) << tag;
    }
    // Unbound: the gift window, whether or not the gift was taken.
    MainUIHooks::call("gift", &MainUIServices::accountBindOpenGiftWnd);
    settle();
    EXPECT_TRUE(binding().m_GiftWnd);
    pw->hide(WndNameDefine::ACCOUNT_BIND_GIFT_WND, {});
    settle();
    // Bound: the claim while the gift waits, nothing once taken.
    rec().setFb("f1", "Ann");
    // Puts the gift back to waiting, now with a Facebook binding on record, so the same button has
    // to send the claim.
    receive(qz_net::register_gift_init_s2c(0));
    binding().openGiftWnd();
    EXPECT_EQ(sent("register_gift_reward_c2s"), 1u);
    // With tag 1 the same call must do nothing: the count of sent claims stays at 1 and no gift
    // window appears.
    receive(qz_net::register_gift_init_s2c(1));
    binding().openGiftWnd();
    settle();
    EXPECT_EQ(sent("register_gift_reward_c2s"), 1u);
    EXPECT_FALSE(binding().m_GiftWnd);
    receive(qz_net::register_gift_reward_s2c());
    settle();
    EXPECT_EQ(openArgs["BoxSuccessWnd"].size(), 1u) << "the reward shows with no account window open";

    // The flag changes on the live channel without the manager being made again, so isShowGift has
    // to read it at the time of the call.
    channel->NeedBindAccount = false;
    // Tag 0 makes the gift wait again; without it a taken gift would already explain the hidden
    // button.
    receive(qz_net::register_gift_init_s2c(0));
    EXPECT_FALSE(binding().isShowGift()) << "binding closed on the channel: no gift button";
}

// The choice of channel has to be a subclass and not a line in the test, because SetUp registers
// the windows and the first registrations are the ones kept.
class AccountSystemChannelTest : public AccountBindingTest {
protected:
    bool channelHasAccountSystem() const override { return true; }
};

// With an account system on the channel the manager exists but is not active, and opening the
// information window leaves its slot empty.
TEST_F(AccountSystemChannelTest, AChannelWithItsOwnAccountSystemGetsNoAccountWindows) {
    EXPECT_FALSE(binding().active());
    pw->open(WndNameDefine::ACCOUNT_INFO_WND, {});
    settle();
    EXPECT_FALSE(binding().m_InfoWnd);
}

// Position 0 is the callback, position 1 the one-button flag, and the texts from position 2 on are
// the lines of the body. The callback gets true for the middle button and false for cancel.
TEST_F(AccountBindingTest, TheNoticeDialogReadsItsArgumentsByPositionAndAnswersAfterClosing) {
    struct Case {
        Args args;
        bool oneButton;
    };
    std::vector<std::string> answers;
    std::function<void(bool)> cb = [&](bool ok) { answers.push_back(ok ? "ok" : "cancel"); };
    // The flag may be a bool or a text: "True" counts as true and "yes" as false. A value in
    // position 0 that is no callback is passed over, and the dialog still opens and closes.
    const Case cases[] = {
        {{cb, false, std::string("Line")}, false},
        {{cb, std::string("True"), std::string("Line")}, true},
        {{cb, std::string("yes"), std::string("Line")}, false},
        {{std::string("no callback"), true, std::string("Line")}, true},
    };
    for (const Case& c : cases) {
        openWnd(WndNameDefine::ACCOUNT_TIPS_WND, c.args);
        auto* w = binding().m_TipsWnd.get();
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(w, "midBtn"), c.oneButton);
        EXPECT_EQ(shown(w, "okBtn"), !c.oneButton);
        EXPECT_EQ(text(w, "bodyLb"), "Line");
        // The body is one line in each case, and its height is expected to be the same with one
        // button as with two.
        EXPECT_FLOAT_EQ(w->gameObject()->findChild("bodyLb")->transform()->localPosition().y, -10.0f);
        if (!c.oneButton) {
            EXPECT_EQ(text(w, "okBtn/label"), "OK");
            EXPECT_EQ(text(w, "cancelBtn/label"), "Cancel");
        }
        // Presses cancel on a two-button dialog and the middle button on a one-button dialog,
        // which is why the second case answers "ok" although false is passed.
        answerTips(false);
        EXPECT_FALSE(binding().m_TipsWnd) << "every button closes the dialog";
    }
    // Three answers for four cases: cancel, ok from the middle button, cancel, and nothing from
    // the last case, which has no callback.
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "ok", "cancel"}));

    // A second open while showing keeps the first dialog.
    openWnd(WndNameDefine::ACCOUNT_TIPS_WND, {cb, false, std::string("First"), std::string("Second")});
    // Opened while the first dialog still shows. Neither its text nor its one-button flag may take
    // effect, so the player cannot answer a question other than the one on screen.
    pw->open(WndNameDefine::ACCOUNT_TIPS_WND, {cb, true, std::string("Other")});
    settle();
    // The two texts passed at first are joined with a line break.
    EXPECT_EQ(text(binding().m_TipsWnd.get(), "bodyLb"), "First\nSecond");
    EXPECT_FALSE(shown(binding().m_TipsWnd.get(), "midBtn"));
}

// Tests the comparison on its own first, then the window that uses it.
TEST_F(AccountBindingTest, TheUnbindWordMustMatchExactlyAndArabicIsShapedFirst) {
    const std::string word = "Unbind";
    struct Case {
        std::string typed;
        bool ok;
    };
    // Nothing is trimmed and case is not folded: a space before or after, a change of case, or an
    // empty input each fail.
    for (const Case& c : {Case{"Unbind", true}, Case{" Unbind", false}, Case{"Unbind ", false}, Case{"unbind", false},
                          Case{"UNBIND", false}, Case{"", false}}) {
        EXPECT_EQ(unbindWordMatches(c.typed, word), c.ok) << "'" << c.typed << "'";
    }
    const std::string arabic = "\xd8\xa5\xd9\x84\xd8\xba\xd8\xa7\xd8\xa1"; // the word in Arabic letters
    // The language text is expected in its shaped form while the player types unshaped letters, so
    // unbindWordMatches has to shape the typed text, its first argument, before comparing.
    const std::string shaped = StringUtils::getArabicSupportStr(arabic);
    EXPECT_TRUE(unbindWordMatches(arabic, shaped)) << "typed Arabic matches the shaped language text";
    EXPECT_FALSE(unbindWordMatches(arabic + " ", shaped));

    // In the window: a wrong word empties the input and keeps the window; the right one runs the action.
    int done = 0;
    // The window's argument is the action to run once the word is right; it takes no parameters
    // and is counted here.
    openWnd(WndNameDefine::ACCOUNT_UNBIND_CONFIRM_WND, {std::function<void()>([&] { ++done; })});
    auto* w = binding().m_UnbindConfirmWnd.get();
    ASSERT_TRUE(w);
    // Types the language key itself. It must fail, because the window compares with the text
    // behind the key, "Unbind", and not with the key.
    w->input()->setValue("account_unbind_confirm_str");
    click(w->gameObject()->findChild("okBtn"));
    EXPECT_EQ(w->input()->value(), "");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tips(), std::vector<std::string>{"That does not match. Please type it again."});
    // The failed try emptied the input, so the whole word is typed again.
    w->input()->setValue("Unbind");
    click(w->gameObject()->findChild("okBtn"));
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(binding().m_UnbindConfirmWnd);
}

// Runs a bind and then an unbind on one open window. The same pointer is read before and after the
// bind, so the button has to be redrawn in place and not by opening the window again.
TEST_F(AccountBindingTest, BindingAndUnbindingFacebookRedrawTheWindow) {
    AccountBindWnd* w = openBind(false);
    ASSERT_TRUE(w);
    // The binding window keeps its second button hidden on this channel, although the gift window
    // offers Google there.
    EXPECT_FALSE(shown(w, "secondBtn"));
    EXPECT_EQ(text(w, "fbBtn/label"), "Bind Facebook");
    // The server's answer is set before the sign-in is answered, since that answer is what sets
    // off the bind request.
    web->respondText("https://acc.test/account/fbbind*", R"({"result":"ok"})");
    click(w->gameObject()->findChild("fbBtn"));
    // The click before this is what stores the pending callback. Without it the helper would do
    // nothing and the wait below would run out. The text is the id, then #, then the name:
    // "f1#Ann" records f1.
    SocialChannel::answer(channel->fbPending, "f1#Ann");
    until([&] { return rec().isBindFacebook; });
    EXPECT_EQ(rec().fbId, "f1");
    EXPECT_EQ(text(w, "fbBtn/label"), "Unbind Facebook");
    EXPECT_EQ(widget::spriteAt(w->gameObject(), "fbBtn")->spriteName(), "jiugongge_daanniu_huang");

    // Unbinding after signing in with another identity only says so.
    click(w->gameObject()->findChild("fbBtn"));
    settle();
    answerTips(true);
    auto* confirm = binding().m_UnbindConfirmWnd.get();
    ASSERT_TRUE(confirm);
    confirm->input()->setValue("Unbind");
    click(confirm->gameObject()->findChild("okBtn"));
    settle();
    // Called only to drop the tips shown so far, so the check below sees just what the sign-in
    // causes.
    tips();
    // The device is bound to f1 and the sign-in gives f2, so the unbind stops here: a tip, no
    // request to the account server, and the binding stays on record.
    SocialChannel::answer(channel->fbPending, "f2#Bob");
    settle();
    EXPECT_EQ(tips(), std::vector<std::string>{"Facebook sign-in failed. Please try again."});
    EXPECT_EQ(requestsTo("/account/fbunbind"), 0u);
    EXPECT_TRUE(rec().isBindFacebook);
}

// Runs the whole switch flow once for each way it can end: sign-in, comparison with the bound
// identity, bind check, question to the player, switch login, restart. Each case stops one step
// later or takes another branch, and the expected tip, notice, login count and restart show where
// it ended.
TEST_F(AccountBindingTest, TheSwitchFlowTakesItsBranches) {
    struct Case {
        const char* what;
        std::string boundFb; // the device's Facebook binding ("" none)
        std::string signIn;  // the Facebook sign-in's account text
        std::string check;   // the account server's answer to the bind check ("" not asked)
        bool answer;         // the player's answer to the question
        std::string login;   // the answer to the switch login ("" not asked)
        std::string tip, notice;
        bool restarted;
    };
    // In the bind check's answer, info "0" means that no game account uses the identity and "1"
    // that one does. Only the second leads to the question.
    const std::string free = R"({"result":"ok","info":"0"})";
    const std::string used = R"({"result":"ok","info":"1"})";
    // Traced for "not bound any more": f2 differs from f1, the check says used, the player agrees,
    // and the login then fails with -8. That gives the same notice as a check that found no
    // account. A check that fails with -5 gives the general failure notice.
    const Case cases[] = {
        {"sign-in gives nothing", "f1", "0", "", true, "", "Facebook sign-in failed. Please try again.", "", false},
        {"the bound identity", "f1", "f1#Ann", "", true, "", "", "You are already signed in with this account.", false},
        {"no game account uses it", "f1", "f2#Bob", free, true, "", "",
         "This Facebook account is not bound to any game account.", false},
        {"the check fails", "f1", "f2#Bob", R"({"result":"fail","info":-5})", true, "", "",
         "Sign-in failed. Please try again.", false},
        {"the player declines", "f1", "f2#Bob", used, false, "", "", "", false},
        {"not bound any more", "f1", "f2#Bob", used, true, R"({"result":"fail","info":-8})", "",
         "This Facebook account is not bound to any game account.", false},
        {"switched", "f1", "f2#Bob", used, true, loginRecord("f2"), "", "", true},
    };
    for (const Case& c : cases) {
        // The recorded restarts have to go too, or a restart from one case would count for the
        // next.
        seen.clear();
        // A finished switch clears the record, so each round builds it afresh: all bindings off,
        // then the Facebook one the case asks for.
        rec().reset();
        rec().setFb(c.boundFb, "Ann");
        web->respondText("https://acc.test/account/checkfbbind*", c.check.empty() ? "{}" : c.check);
        web->respondText("https://acc.test/account/fblogin*", c.login.empty() ? "{}" : c.login);
        // The transport keeps its requests over all cases, so the logins are counted as a
        // difference from here.
        const size_t logins = requestsTo("/account/fblogin");
        AccountBindWnd* w = openBind(true);
        ASSERT_TRUE(w) << c.what;
        EXPECT_EQ(text(w, "fbBtn/label"), "Sign in with Facebook");
        click(w->gameObject()->findChild("fbBtn"));
        tips();
        SocialChannel::answer(channel->fbPending, c.signIn);
        // Some cases show no notice at all, such as the failed sign-in. For them the wait simply
        // runs out after 30 frames, and the checks below decide.
        until([&] { return binding().m_TipsWnd.get() != nullptr; }, 30);
        // Taken before the question is answered, so this covers the tips from the sign-in and the
        // bind check.
        std::vector<std::string> shownTips = tips();
        const bool asked = c.check == used;
        if (asked) {
            ASSERT_TRUE(binding().m_TipsWnd) << c.what << ": the question";
            EXPECT_EQ(noticeText(), "Switch to the other account?") << c.what;
            answerTips(c.answer);
            // After the answer either a notice or a restart ends the wait. A player who declines
            // gets neither, so that case uses up its frames.
            until([&] { return binding().m_TipsWnd || !seen.empty(); }, 30);
        }
        EXPECT_EQ(shownTips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip}) << c.what;
        EXPECT_EQ(noticeText(), c.notice) << c.what;
        // Compares the whole record: exactly one restart, and not the "restart kicked" kind.
        EXPECT_EQ(seen == std::vector<std::string>{"restart"}, c.restarted) << c.what;
        EXPECT_EQ(requestsTo("/account/fblogin") - logins, c.login.empty() ? 0u : 1u) << c.what;
        if (c.restarted) {
            EXPECT_FALSE(rec().isBindFacebook) << "the binding record is cleared for the new login";
            EXPECT_FALSE(channel->Account.has_value());
        }
        // Both windows are closed whatever the case left open. A notice still showing would keep
        // its old text when the next case opens one.
        pw->hide(WndNameDefine::ACCOUNT_TIPS_WND, {});
        pw->hide(WndNameDefine::ACCOUNT_BIND_WND, {});
        settle();
    }
}

// With no binding on record the player is asked twice: before the sign-in that progress may be
// lost, and after the bind check whether to leave the current account.
TEST_F(AccountBindingTest, AnUnboundDeviceIsWarnedBeforeTheSignInAndAskedToConfirm) {
    rec().reset();
    AccountBindWnd* w = openBind(true);
    ASSERT_TRUE(w);
    click(w->gameObject()->findChild("fbBtn"));
    settle();
    EXPECT_EQ(noticeText(),
              "Your current account is not bound. If you switch, you may lose its progress.\nSwitch anyway?");
    answerTips(false);
    // The channel stores a callback as soon as a sign-in starts, so an empty one proves that none
    // was started.
    EXPECT_FALSE(channel->fbPending) << "declined: no sign-in";
    // Declining leaves the binding window usable, and the next click asks the same question again.
    click(w->gameObject()->findChild("fbBtn"));
    settle();
    answerTips(true);
    // Set only now because the check is sent after the sign-in answers, which is the next step.
    web->respondText("https://acc.test/account/checkfbbind*", R"({"result":"ok","info":"1"})");
    SocialChannel::answer(channel->fbPending, "f2#Bob");
    until([&] { return binding().m_TipsWnd.get() != nullptr; });
    // This wording is for an unbound device; a bound one is asked "Switch to the other account?"
    // at the same step.
    EXPECT_EQ(noticeText(), "You will leave your current account.\nSwitch anyway?");
}

// The check lets a switch through only on a member "result" holding the text "true". The other
// cases, including a JSON true, a transport error and silence, have to end in a refusal, and the
// callback has to be called in each.
TEST_F(AccountBindingTest, TheSwitchCheckAllowsOnlyTheTextTrue) {
    struct Case {
        const char* what;
        // Sets the transport up for the case and is run just before the check.
        std::function<void()> script;
        bool allowed;
    };
    // The wildcard covers the query that the check adds to the configured address.
    const char* url = "https://check.test/do*";
    const Case cases[] = {
        {"the text true", [&] { web->respondText(url, R"({"result":"true"})"); }, true},
        {"a JSON boolean", [&] { web->respondText(url, R"({"result":true})"); }, false},
        {"another text", [&] { web->respondText(url, R"({"result":"yes"})"); }, false},
        {"no member", [&] { web->respondText(url, R"({"other":"true"})"); }, false},
        {"no JSON", [&] { web->respondText(url, "true"); }, false},
        {"a transport error", [&] { web->fail(url, "refused"); }, false},
        {"no answer in time", [&] { web->hang(url); }, false},
    };
    for (const Case& c : cases) {
        c.script();
        // Left empty until the callback runs, so a callback that never came is told apart from a
        // refusal.
        std::optional<bool> answer;
        AccountSwitchCheck::run([&](bool ok) { answer = ok; });
        // The service that never answers is the slow case: the check has to give up by itself
        // within these 150 frames.
        until([&] { return answer.has_value(); }, 150);
        ASSERT_TRUE(answer.has_value()) << c.what;
        EXPECT_EQ(*answer, c.allowed) << c.what;
    }
    // Takes the test address out of the setting, so that url builds the address from a host, port
    // 9004 and the account. The second argument chooses between the two hosts.
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHECK_ACCOUNT_SWITCH, "");
    // The account is escaped for the query: "a&b c" becomes "a%26b%20c", so the & cannot start
    // another parameter and the space is not sent as it is.
    EXPECT_EQ(AccountSwitchCheck::url("a&b c", true),
              "https://" + AccountSwitchCheck::iosHost + ":9004/api/channel/checkaccountswitch/do?account=a%26b%20c");
    // rfind from position 0 matches only at the start, which makes this a test of the prefix.
    EXPECT_EQ(AccountSwitchCheck::url("x", false).rfind("https://" + AccountSwitchCheck::otherHost + ":9004/", 0), 0u);
}

// For an unbound player the ordinary window asks the switch-check service at level 40 without a
// first charge, and shows a warning instead at level 41 or after a first charge. The login's
// window asks the service whatever the level and charge.
TEST_F(AccountBindingTest, TheInformationWindowsChooseHowAnUnboundAccountMaySwitch) {
    struct Case {
        const char* what;
        std::string_view wnd;
        int32_t level;
        int32_t firstCharge;
        bool checked;
    };
    const Case cases[] = {
        {"level 40, no charge", WndNameDefine::ACCOUNT_INFO_WND, 40, 0, true},
        {"level 41", WndNameDefine::ACCOUNT_INFO_WND, 41, 0, false},
        {"level 1 with a first charge", WndNameDefine::ACCOUNT_INFO_WND, 1, 1, false},
        {"the login's window", WndNameDefine::LOGIN_ACCOUNT_INFO_WND, 41, 1, true},
    };
    web->respondText("https://check.test/do*", R"({"result":"true"})");
    for (const Case& c : cases) {
        setAttr(AttrKeyDefine::ATTR_LEVEL, c.level);
        qz_net::charge_first_state_s2c first;
        first.state = static_cast<uint8_t>(c.firstCharge);
        receive(first);
        // Counted before the window opens, so a check sent by opening it would be noticed as well.
        const size_t checks = requestsTo("check.test");
        openWnd(c.wnd, {});
        // The two windows are of different kinds, so the window is fetched by name and handled
        // through the common base.
        BaseWnd* w = pw->getWndByname(c.wnd);
        ASSERT_TRUE(w) << c.what;
        EXPECT_TRUE(shown(w, "accountDangerLb")) << c.what;
        click(w->gameObject()->findChild("switchBtn"));
        // Either outcome ends the wait: the binding window after a passed check, or the warning.
        until([&] { return binding().m_BindWnd || binding().m_TipsWnd; }, 50);
        EXPECT_EQ(requestsTo("check.test") - checks, c.checked ? 1u : 0u) << c.what;
        if (c.checked) {
            ASSERT_TRUE(binding().m_BindWnd) << c.what;
            EXPECT_TRUE(binding().m_BindWnd->switchMode()) << c.what;
        } else {
            EXPECT_EQ(noticeText(), "Your current account is not bound. If you switch, you may lose its progress.")
                << c.what;
            // The notice's button leads to the binding window in bind mode, so the player is sent
            // to secure the account and not to switch.
            answerTips(true);
            ASSERT_TRUE(binding().m_BindWnd) << c.what << ": the go-bind button";
            EXPECT_FALSE(binding().m_BindWnd->switchMode()) << c.what;
        }
        pw->hide(WndNameDefine::ACCOUNT_BIND_WND, {});
        pw->hide(WndNameDefine::ACCOUNT_TIPS_WND, {});
        pw->hide(c.wnd, {});
        settle();
    }
    // A bound player switches without a check; a bind while the window shows turns it safe.
    openWnd(WndNameDefine::ACCOUNT_INFO_WND, {});
    rec().setFb("f1", "Ann <b>");
    // The record was changed directly and not by a bind, so the open windows are told to redraw
    // here.
    binding().RefreshUI();
    BaseWnd* info = pw->getWndByname(WndNameDefine::ACCOUNT_INFO_WND);
    EXPECT_TRUE(shown(info, "accountSafeLb"));
    // A player's name may contain markup characters; the label has to hold them escaped, so that
    // "<b>" shows as text.
    EXPECT_EQ(text(info, "fbRow/infoLb"), engine::ui::text::escapeMarkup("Ann <b>"));
    const size_t checks = requestsTo("check.test");
    click(info->gameObject()->findChild("switchBtn"));
    settle();
    // Level 41 and the first charge from the last case still stand, so an unbound player would get
    // the warning here. The binding alone opens the switch window, with no request to the service.
    EXPECT_EQ(requestsTo("check.test"), checks);
    ASSERT_TRUE(binding().m_BindWnd);
    EXPECT_TRUE(binding().m_BindWnd->switchMode());
}

// Covers the number of reward slots, a failed and a successful bind from the gift window, and the
// second button, which depends on the platform.
TEST_F(AccountBindingTest, TheBindGiftWindowShowsItsRewardsAndReportsTheBind) {
    // One reward fills one slot; three rewards still fill only two, the most the window shows.
    for (auto [rows, slots] : {std::pair{R"([[4, 100]])", 1}, std::pair{R"([[4, 100], [3, 5], [2, 9]])", 2}}) {
        // The table row is fed before the window opens, because the rewards are counted right
        // after opening.
        tables.feed(std::string(R"({"register_gift_proto": {"1": {"rw": )") + rows + "}}}");
        openWnd(WndNameDefine::ACCOUNT_BIND_GIFT_WND, {});
        ASSERT_TRUE(binding().m_GiftWnd);
        EXPECT_EQ(binding().m_GiftWnd->shownRewards(), slots);
        pw->hide(WndNameDefine::ACCOUNT_BIND_GIFT_WND, {});
        settle();
    }
    openWnd(WndNameDefine::ACCOUNT_BIND_GIFT_WND, {});
    auto* w = binding().m_GiftWnd.get();
    EXPECT_EQ(text(w, "secondBtn/label"), "Bind Google");
    click(w->gameObject()->findChild("fbBtn"));
    // An empty account text is a failed sign-in just as "0" is: a tip, and no bind request.
    SocialChannel::answer(channel->fbPending, "");
    settle();
    EXPECT_EQ(tips(), std::vector<std::string>{"Facebook sign-in failed. Please try again."});
    EXPECT_EQ(requestsTo("/account/fbbind"), 0u);

    web->respondText("https://acc.test/account/fbbind*", R"({"result":"ok"})");
    click(w->gameObject()->findChild("fbBtn"));
    SocialChannel::answer(channel->fbPending, "f1#Ann");
    // A successful bind closes the gift window, so `w` must not be used again until it is fetched
    // anew below.
    until([&] { return !binding().m_GiftWnd; });
    EXPECT_FALSE(binding().m_GiftWnd);
    // The bind is reported to the game server once; the failed try before it must not have sent
    // anything.
    EXPECT_EQ(sent("register_gift_register_c2s"), 1u);
    receive(qz_net::register_gift_init_s2c(0));
    binding().openGiftWnd();
    EXPECT_EQ(sent("register_gift_reward_c2s"), 1u) << "bound now: the button claims the gift";

    // On iOS the second button is Game Center, whose sign-in counts its first answer only.
    rec().reset();
    // Installs another channel and makes the manager again, so `channel` and binding() stand for
    // new objects from here on.
    useSocialChannel(PlatformChannelType::IOS);
    FakeGameCenter* gameCenter = PlatformSdks::fakeGameCenter();
    ASSERT_TRUE(gameCenter);
    // A refusal followed by a success. If the second answer were listened to, the bind would go
    // on; the tip and the missing request below show that it is not.
    gameCenter->answers = {{false, {}, {}}, {true, "gc1", "Cee"}};
    openWnd(WndNameDefine::ACCOUNT_BIND_GIFT_WND, {});
    w = binding().m_GiftWnd.get();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "secondBtn/label"), "Bind Game Center");
    tips();
    click(w->gameObject()->findChild("secondBtn"));
    settle();
    EXPECT_EQ(gameCenter->count("authenticateLocalPlayer"), 1u);
    EXPECT_EQ(tips(), std::vector<std::string>{"Game Center sign-in failed. Please try again."});
    EXPECT_EQ(requestsTo("/account/gcbind"), 0u);

    // Unscripted, the platform's Game Center signs its local player in and the bind goes on.
    gameCenter->answers = FakeGameCenter().answers;
    web->respondText("https://acc.test/account/gcbind*", R"({"result":"ok"})");
    click(w->gameObject()->findChild("secondBtn"));
    until([&] { return !binding().m_GiftWnd; });
    EXPECT_EQ(requestsTo("/account/gcbind"), 1u);
    EXPECT_TRUE(rec().isBindGameCenter);
}

// Binds Google from the quit prompt, first refused by the server and then accepted, and then tries
// the prompt's two ways out.
TEST_F(AccountBindingTest, ThePromptBeforeQuittingBindsOnTheSpotAndQuitsOrGoesOn) {
    // The fallback is the opposite of the expected answer, here and after the bind, so a service
    // that is not there would fail both checks.
    EXPECT_TRUE(Services<GameStartServices>::callOr("bind", &GameStartServices::unboundGooglePlayAccount, false));
    openWnd(WndNameDefine::LOGOUT_ACCOUNT_INFO_WND, {});
    auto* w = binding().m_LogoutAccoutInfoWnd.get();
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w, "fbBtn"));
    EXPECT_TRUE(shown(w, "googleBtn"));

    // Result -10 is the refusal for an identity that another game account holds. It is shown as a
    // notice over the prompt, which stays open for another try.
    web->respondText("https://acc.test/account/googlebind*", R"({"result":"fail","info":-10})");
    click(w->gameObject()->findChild("googleBtn"));
    // Google's text has the mail first and the id after the #, the other way round from Facebook's
    // id and name. So "g1" is what ends up in gid.
    SocialChannel::answer(channel->googlePending, "m@x.com#g1");
    until([&] { return binding().m_TipsWnd.get() != nullptr; });
    EXPECT_EQ(noticeText(), "This Google account is already bound to another game account.");
    answerTips(true);

    web->respondText("https://acc.test/account/googlebind*", R"({"result":"ok"})");
    click(w->gameObject()->findChild("googleBtn"));
    SocialChannel::answer(channel->googlePending, "m@x.com#g1");
    until([&] { return rec().isBindGoogle; });
    EXPECT_EQ(rec().gid, "g1");
    // Only the button of the identity just bound goes away; Facebook can still be bound from the
    // same window.
    EXPECT_FALSE(shown(w, "googleBtn"));
    EXPECT_TRUE(shown(w, "fbBtn"));
    EXPECT_TRUE(binding().m_LogoutAccoutInfoWnd) << "the window stays after a bind";
    EXPECT_FALSE(Services<GameStartServices>::callOr("bind", &GameStartServices::unboundGooglePlayAccount, true));

    click(w->gameObject()->findChild("quitBtn"));
    // The whole record is compared, so this also shows that neither bind caused a restart.
    EXPECT_EQ(seen, std::vector<std::string>{"exit proactive"});
    EXPECT_TRUE(binding().m_LogoutAccoutInfoWnd) << "quitting does not close the window first";
    release(w->gameObject()->findChild("cancelBtn"));
    settle();
    EXPECT_FALSE(binding().m_LogoutAccoutInfoWnd);
}

} // namespace
} // namespace kt
