/*
 * Fills the account windows and runs the flows behind their buttons: binding, unbinding and
 * switching. A flow is a chain of callbacks: the provider signs in, its answer is checked, the
 * binding record sends the request, and only a success changes the record and redraws the windows.
 * The loading overlay goes up before a wait and has to come down on each way out. Notices and
 * questions share one dialog, which hands its result on as a bool. Windows opened with arguments
 * report those and their template separately and draw nothing until readyToDraw agrees.
 */
#include "features/account_binding/AccountWindows.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/StringUtils.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ChargeDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "engine/WebRequest.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/account_binding/AccountBindManager.h"
#include "features/charging/ChargeManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginData.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "platform/BindAccountInfo.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "platform/Sdks.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/pack_price_title.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using LT = Module::LoadingDefine::LoadingType;

namespace {

// The limit is inclusive: level 40 still goes through the check, level 41 does not.
constexpr int32_t SWITCH_CHECK_MAX_LEVEL = 40;

void tip(const char* key) {
    Global::use<FlyWordManager>().showSystemTips(lan(key));
}

// Showing and hiding name the same loading type, so one call undoes the other. Without a
// LoadingManager the flow goes on with no overlay.
void overlay(bool on) {
    if (!Global::get<LoadingManager>()) {
        return;
    }
    if (on) {
        Global::use<LoadingManager>().ShowLoading(LT::MSG);
    } else {
        Global::use<LoadingManager>().HideLoading(LT::MSG);
    }
}

bool iPhone() {
    return PlatformManager::Instance().curPlatform().channelType == PlatformChannelType::IOS;
}

// A bind through one provider: sign in, bind the identity to the device's account, record it.
enum class Provider { Facebook, Google, GameCenter };

struct ProviderTexts {
    const char* signInFailed;
    const char* success;
    int32_t usedCode;
    const char* used;
};

// Gives the texts of one provider together with the refusal code that means its identity is
// already in use. Only that code gets the "used" text; bindIdentity answers other codes with the
// general one.
ProviderTexts textsOf(Provider p) {
    switch (p) {
    case Provider::Facebook:
        return {"Account_Login_Fb_faild_tips_str", "Account_bind_fb_success_tips_str", BindAccountInfo::Err_Fb_Used,
                "Account_Login_Fb_used_tips_str"};
    case Provider::Google:
        return {"Account_Login_Google_faild_tips_str", "Account_bind_google_success_tips_str",
                BindAccountInfo::Err_Gmail_Used, "Account_Login_Google_used_tips_str"};
    case Provider::GameCenter:
        // Game Center leaves the switch and takes the return below, so the function also ends in a
        // value after the last case.
        break;
    }
    return {"Account_Login_GamgeCenter_faild_tips_str", "Account_bind_gamecenter_success_tips_str",
            BindAccountInfo::Err_GameCenter_Used, "Account_Login_GameCenter_used_tips_str"};
}

// The identity a sign-in gave: (first, second) as the provider's bind request takes them.
void bindIdentity(Provider p, const std::string& a, const std::string& b, std::function<void()> after) {
    const ProviderTexts t = textsOf(p);
    // Everything is captured by value, because the answer can come after this function has
    // returned. The record is looked up again inside for the same reason.
    auto ok = [p, a, b, t, after] {
        overlay(false);
        BindAccountInfo& rec = bindRecord();
        if (p == Provider::Facebook) {
            rec.setFb(a, b);
        } else if (p == Provider::Google) {
            // setGoogle takes the id first, while googleBind takes the mail first, so the pair is
            // turned round here.
            rec.setGoogle(b, a);
        } else {
            rec.setGameCenter(a, b);
        }
        // By now the record holds the new binding, so the step after it can redraw from it.
        tip(t.success);
        if (after) {
            after();
        }
    };
    auto refused = [t](int32_t code) {
        overlay(false);
        accountNotice(code == t.usedCode ? t.used : "Account_Login_faild_tips_str");
    };
    BindAccountInfo& rec = bindRecord();
    if (p == Provider::Facebook) {
        rec.fbBind(a, b, ok, refused);
    } else if (p == Provider::Google) {
        rec.googleBind(a, b, ok, refused);
    } else {
        rec.gameCenterBind(a, b, ok, refused);
    }
}

// First half of a bind: raises the overlay and signs in. A failed sign-in lowers it and shows a
// tip, and after is not run; a good one goes on to bindIdentity with the overlay still up.
void bindWith(Provider p, std::function<void()> after) {
    overlay(true);
    const ProviderTexts t = textsOf(p);
    PlatformBase& channel = PlatformManager::Instance().curPlatform();
    if (p == Provider::Facebook) {
        channel.fb_login([t, after](const std::string& account) {
            std::string id, name;
            // The provider answers with one text. The check splits it into id and name, and a text
            // it cannot use counts as a failed sign-in.
            if (!BindAccountInfo::checkFbAccount(account, id, name)) {
                overlay(false);
                tip(t.signInFailed);
                return;
            }
            bindIdentity(Provider::Facebook, id, name, after);
        });
    } else if (p == Provider::Google) {
        channel.google_login([t, after](const std::string& account) {
            std::string mail, gid;
            if (!BindAccountInfo::checkGoogleAccount(account, mail, gid)) {
                overlay(false);
                tip(t.signInFailed);
                return;
            }
            bindIdentity(Provider::Google, mail, gid, after);
        });
    } else {
        // The flag is shared because the callback may be copied and outlives this call. All copies
        // have to see the same answer, which a captured plain bool would not give.
        auto answered = std::make_shared<bool>(false);
        // The platform's Game Center may answer more than once; the first answer counts.
        PlatformSdks::gameCenter().authenticateLocalPlayer(
            [answered, t, after](bool ok, const std::string& id, const std::string& name) {
                if (*answered) {
                    return;
                }
                *answered = true;
                if (!ok) {
                    overlay(false);
                    tip(t.signInFailed);
                    return;
                }
                bindIdentity(Provider::GameCenter, id, name, after);
            });
    }
}

// Passed as the last step of a bind. It goes through the manager, since that holds the references
// to the open windows.
void refreshAccountWindows() {
    if (Global::get<AccountBindManager>()) {
        Global::use<AccountBindManager>().RefreshUI();
    }
}

} // namespace

void accountNotice(const std::string& key) {
    // The arguments are read by position: an empty callback, true for a single button, then the
    // text. With no callback, closing the dialog has no further effect.
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_TIPS_WND, Args{std::any(), true, lan(key)});
}

void accountQuestion(std::function<void(bool)> answer, const std::string& key1, const std::string& key2) {
    // The callback has to stay a std::function<void(bool)>, the type that setData looks for. False
    // asks for two buttons.
    Args args{std::move(answer), false, lan(key1)};
    // The second text is left out when empty, and the dialog then lays the first one out alone.
    if (!key2.empty()) {
        args.emplace_back(lan(key2));
    }
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_TIPS_WND, args);
}

// Arabic input is run through the conversion before it is compared. Other input must equal the
// word byte for byte, letter case and spaces included.
bool unbindWordMatches(const std::string& typed, const std::string& word) {
    // U+0600..U+06FF: the UTF-8 lead bytes 0xD8..0xDB.
    const bool arabic = std::any_of(typed.begin(), typed.end(), [](char c) {
        // Continuation bytes lie in 0x80..0xBF, so testing single bytes cannot mistake the middle
        // of another character for one of these lead bytes. The cast is needed where char is
        // signed.
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xD8 && b <= 0xDB;
    });
    return (arabic ? StringUtils::getArabicSupportStr(typed) : typed) == word;
}

// The account-switch check.

std::string AccountSwitchCheck::url(const std::string& account, bool iosDevice) {
    // A configured address wins. Without one the default is built, with a host that depends on the
    // kind of device.
    std::string base =
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHECK_ACCOUNT_SWITCH);
    if (base.empty()) {
        base = "https://" + (iosDevice ? iosHost : otherHost) + ":9004/api/channel/checkaccountswitch/do";
    }
    // The account is escaped so that a sign such as & inside it stays part of the value and does
    // not begin another parameter.
    return base + "?account=" + UtilsGame::UrlEscapeQueryValue(account);
}

// Only the string "true" lets the switch through: {"result":"true"} allows it, while
// {"result":true}, a missing field or text that is no JSON object refuses it.
bool AccountSwitchCheck::allows(std::string_view body) {
    auto parsed = engine::parseJson(body);
    if (!parsed || !parsed->isObject()) {
        return false;
    }
    const engine::JsonValue* result = parsed->get("result");
    return result && result->isString() && result->asString() == "true";
}

// Ends in done on each path, and all failures count as a refusal. With no loader done is called
// before this returns, otherwise later, when the answer or the error arrives.
void AccountSwitchCheck::run(std::function<void(bool)> done) {
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("account switch: no web loader; the switch is not allowed");
        done(false);
        return;
    }
    const std::string address = url(LoginData::Instance().getCurAccount().value_or(""), iPhone());
    loader->load(
        address,
        [done, address](const std::shared_ptr<engine::WWW>& www) {
            const auto& bytes = www->bytes();
            // The body is copied before dispose is called for this address, so the decision below
            // does not depend on what the loader still holds.
            const std::string body(bytes.begin(), bytes.end());
            // Fetched again rather than captured, since the loader may be gone by the time the
            // answer comes.
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->dispose(address);
            }
            done(allows(body));
        },
        [done](const std::string& error) {
            LoggerHelper::WarningF("account switch: the check failed ({})", error);
            done(false);
        },
        WAIT_SECONDS);
}

// Notice dialog.

void AccountBindTipsWnd::setData(const Args& list) {
    if (dataHasCome()) {
        // A dialog opened again while showing keeps its first texts and answer.
        dataCame();
        return;
    }
    // Positions in the list: 0 the answer, 1 the one-button flag, 2 and 3 the text lines, 4 the
    // confirm label and 5 the cancel label. Openers may stop early, as what is missing reads as
    // empty.
    if (argIs<std::function<void(bool)>>(list, 0)) {
        m_callback = argAt<std::function<void(bool)>>(list, 0);
    }
    m_oneBtn = argAsBool(list, 1);
    // Takes a std::string or a C string, null included, and turns anything else into an empty
    // text. For the two button labels empty means the default, which initWnd fills in.
    auto text = [&](size_t i) -> std::string {
        if (i >= list.size()) {
            return {};
        }
        if (const auto* s = std::any_cast<std::string>(&list[i])) {
            return *s;
        }
        if (const auto* c = std::any_cast<const char*>(&list[i]); c && *c) {
            return *c;
        }
        return {};
    };
    m_lb1Text = text(2);
    m_lb2Text = text(3);
    m_oklbText = text(4);
    m_cancelLbText = text(5);
    dataCame();
}

void AccountBindTipsWnd::onLoadFin() {
    GameObject* root = gameObject();
    // Both confirm buttons lead to the same handler, as only one of them is shown at a time.
    widget::onClick(widget::childAt(root, "okBtn"), this, &AccountBindTipsWnd::onOk);
    widget::onClick(widget::childAt(root, "midBtn"), this, &AccountBindTipsWnd::onOk);
    widget::onClick(widget::childAt(root, "cancelBtn"), this, &AccountBindTipsWnd::onCancel);
    // The close is a refusal heard as a close.
    widget::onRelease(widget::childAt(root, "closeBtn"), this,
                      [](AccountBindTipsWnd& w) { w.answer(false, CloseSound::Back); });
    templateCame();
}

void AccountBindTipsWnd::initWnd() {
    if (!readyToDraw()) {
        return;
    }
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), lan("Common_notice_text_0007"));
    // One label serves whichever confirm button is shown, the middle one or the left of the pair.
    const std::string ok = m_oklbText.empty() ? lan("Common_notice_text_0001") : m_oklbText;
    widget::show(widget::childAt(root, "okBtn"), !m_oneBtn);
    widget::show(widget::childAt(root, "cancelBtn"), !m_oneBtn);
    widget::show(widget::childAt(root, "midBtn"), m_oneBtn);
    if (m_oneBtn) {
        widget::setText(widget::labelAt(root, "midBtn/label"), ok);
    } else {
        widget::setText(widget::labelAt(root, "okBtn/label"), ok);
        widget::setText(widget::labelAt(root, "cancelBtn/label"),
                        m_cancelLbText.empty() ? lan("Common_notice_text_0002") : m_cancelLbText);
    }
    GameObject* body = widget::childAt(root, "bodyLb");
    // A single line is moved to height -10 with x kept. Two lines stay where the template has them
    // and are joined by a line break.
    if (m_lb2Text.empty()) {
        if (body) {
            engine::Vector3 p = body->transform()->localPosition();
            body->transform()->setLocalPosition(engine::Vector3(p.x, -10, 0));
        }
        widget::setText(widget::labelAt(root, "bodyLb"), m_lb1Text);
    } else {
        widget::setText(widget::labelAt(root, "bodyLb"), m_lb1Text + "\n" + m_lb2Text);
    }
}

void AccountBindTipsWnd::answer(bool ok, CloseSound sound) {
    // Taken before the dialog goes, so that the answer may open a new dialog at once.
    auto cb = m_callback;
    // All notices share this window name. If the callback ran first and opened the next notice,
    // setData would find this dialog's data still there and keep the old texts.
    closeWindow(WndNameDefine::ACCOUNT_TIPS_WND, sound);
    if (cb) {
        cb(ok);
    }
}

// Unbind guard.

std::string AccountUnBindConfirmWnd::word() {
    // The prompt, the input's hint and the comparison all ask here, so the word the player is told
    // to type is the word that is checked.
    return lan("Account_Unbind_confirm_str");
}

void AccountUnBindConfirmWnd::onLoadFin() {
    GameObject* root = gameObject();
    if (GameObject* in = widget::childAt(root, "input")) {
        // The template need not carry an input component: one is added if it is missing, and a
        // label is given to it only when it has none.
        m_input = in->GetOrAddComponent<engine::ui::UIInput>();
        // One line: a typed line break never reaches the comparison.
        if (engine::ui::UILabel* l = widget::labelAt(in, "inputLb")) {
            l->setMultiLine(false);
            if (!m_input->label()) {
                m_input->setLabel(l);
            }
        }
        m_input->setDefaultText(UIUtils::lanStr("Account_Unbind_confirm_input_str", {word()}));
    }
    // Cancelling just closes the window. The stored callback is not run, so nothing gets unbound.
    closeOnRelease(widget::childAt(root, "cancelBtn"), WndNameDefine::ACCOUNT_UNBIND_CONFIRM_WND, CloseSound::None);
    widget::onClick(widget::childAt(root, "okBtn"), this, &AccountUnBindConfirmWnd::onOk);
    is_init = true;
    widget::setText(widget::labelAt(root, "titleLb"), lan("Common_notice_text_0007"));
    widget::setText(widget::labelAt(root, "promptLb"), UIUtils::lanStr("Account_Unbind_confirm_Tips_str", {word()}));
    widget::setText(widget::labelAt(root, "okBtn/label"), lan("Common_notice_text_0001"));
    widget::setText(widget::labelAt(root, "cancelBtn/label"), lan("Common_notice_text_0002"));
}

void AccountUnBindConfirmWnd::onOk() {
    const std::string typed = m_input ? m_input->value() : std::string();
    // An empty input only brings the reminder. A wrong word is cleared away, and in both cases the
    // window stays open for another try.
    if (typed.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("Account_Unbind_confirm_input_str", {word()}));
        return;
    }
    if (!unbindWordMatches(typed, word())) {
        tip("Account_Unbind_confirm_input_error_str");
        if (m_input) {
            m_input->setValue("");
        }
        return;
    }
    // Copied first, because hiding may end this window and its members with it. The callback then
    // runs with the window already out of the way.
    auto cb = m_successCb;
    Global::use<PopWindowManager>().hide(WndNameDefine::ACCOUNT_UNBIND_CONFIRM_WND, {});
    if (cb) {
        cb();
    }
}

// Binding window.

void AccountBindWnd::setSwitch(bool on) {
    // The mode is the window's for its life; a second open only redraws.
    if (!dataHasCome()) {
        isSwitch = on;
    }
    dataCame();
}

void AccountBindWnd::onLoadFin() {
    // Must be known before templateCame, since initUI picks its texts by it.
    isIphone = iPhone();
    GameObject* root = gameObject();
    // This window offers Facebook only, so the template's second button stays hidden.
    widget::show(widget::childAt(root, "secondBtn"), false);
    widget::onClick(widget::childAt(root, "fbBtn"), this, &AccountBindWnd::onClickFb);
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::ACCOUNT_BIND_WND, CloseSound::Back);
    templateCame();
}

void AccountBindWnd::initWnd() {
    if (readyToDraw()) {
        initUI();
    }
}

// Runs again after each change of a binding, so it sets all that depends on the record. In switch
// mode the one button is a login and looks the same whether bound or not. In bind mode its text
// and picture follow the Facebook binding.
void AccountBindWnd::initUI() {
    GameObject* root = gameObject();
    const bool fb = bindRecord().isBindFacebook;
    if (isSwitch) {
        widget::setText(widget::labelAt(root, "titleLb"), lan("Account_Switch_Account_Btn_Str"));
        widget::setText(widget::labelAt(root, "tipsLb"),
                        lan(isIphone ? "Account_IOS_Switch_tips_Str" : "Account_Switch_tips_Str"));
        widget::setText(widget::labelAt(root, "fbBtn/label"), lan("Account_Fb_login_Str"));
        widget::setSprite(widget::spriteAt(root, "fbBtn"), "jiugongge_daanniu_huang");
        return;
    }
    widget::setText(widget::labelAt(root, "titleLb"), lan("Account_Bind_Str"));
    widget::setText(widget::labelAt(root, "tipsLb"),
                    lan(isIphone ? "Account_IOS_Bind_Account_Tips_Str" : "Account_Bind_Account_Tips_Str"));
    widget::setText(widget::labelAt(root, "fbBtn/label"), lan(fb ? "Account_Fb_unbind_Str" : "Account_Fb_bind_Str"));
    widget::setSprite(widget::spriteAt(root, "fbBtn"), fb ? "jiugongge_daanniu_huang" : "jiugongge_daanniu_lan");
}

// One button, four outcomes. In switch mode a bound account goes straight on and an unbound one is
// asked first. In bind mode an unbound Facebook is bound at once, and a bound one is unbound after
// a question.
void AccountBindWnd::onClickFb() {
    const BindAccountInfo& rec = bindRecord();
    if (isSwitch) {
        if (rec.isBind()) {
            switchFbAccount();
        } else {
            accountQuestion(
                [](bool ok) {
                    if (ok) {
                        switchFbAccount();
                    }
                },
                "Account_Switch_unbound_tips1_str", "Account_Switch_tips2_str");
        }
        return;
    }
    if (!rec.isBindFacebook) {
        bindFbAccount();
        return;
    }
    accountQuestion(
        [](bool ok) {
            if (ok) {
                unbindFbAccount();
            }
        },
        "Account_Unbind_tips1_str");
}

void AccountBindWnd::bindFbAccount() {
    // Once the record has changed the refresh redraws this window too, and its button then offers
    // to unbind.
    bindWith(Provider::Facebook, refreshAccountWindows);
}

void AccountBindWnd::unbindFbAccount() {
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_UNBIND_CONFIRM_WND,
                                         Args{std::function<void()>([] { unbindFbAccount_core(); })});
}

// Reached only after the confirmation word was typed. The player has to sign in once more, and to
// the same Facebook account that is bound.
void AccountBindWnd::unbindFbAccount_core() {
    overlay(true);
    PlatformManager::Instance().curPlatform().fb_login([](const std::string& account) {
        overlay(false);
        std::string id, name;
        // The id is compared only after the check has succeeded and filled it. A different account
        // is treated like a failed sign-in, and the binding stays.
        if (!BindAccountInfo::checkFbAccount(account, id, name) || id != bindRecord().fbId) {
            tip("Account_Login_Fb_faild_tips_str");
            return;
        }
        bindRecord().fbUnBind(
            [] {
                // The record is cleared before the redraw, because the windows take their state
                // from it. A refused request leaves the record as it was.
                bindRecord().resetFb();
                refreshAccountWindows();
                tip("Account_Unbind_success_tips_str");
            },
            [](int32_t) { tip("Account_Login_Fb_faild_tips_str"); });
    });
}

// Switching takes four steps: sign in, ask the server about the identity, let the player confirm,
// then log in with it. Nothing stored changes before the last step has succeeded.
void AccountBindWnd::switchFbAccount() {
    overlay(true);
    PlatformManager::Instance().curPlatform().fb_login([](const std::string& account) {
        overlay(false);
        std::string id, name;
        if (!BindAccountInfo::checkFbAccount(account, id, name)) {
            tip("Account_Login_Fb_faild_tips_str");
            return;
        }
        // Signing in to the account that is already bound here would switch to nothing, so it ends
        // in a notice.
        if (id == bindRecord().fbId) {
            accountNotice("Account_Login_Fb_Same_account_tips_str");
            return;
        }
        // The overlay came down with the sign-in answer and goes up again for the server's. Both
        // callbacks below lower it.
        overlay(true);
        bindRecord().checkFbBind(
            id,
            [id](bool canBind) {
                overlay(false);
                // An identity that can still be bound has no game account behind it, so there is
                // nothing to switch to.
                if (canBind) {
                    accountNotice("Account_Login_Fb_not_bind_Tips_str");
                    return;
                }
                // Holds the id by value, as the player may answer long after the sign-in callback
                // has ended.
                auto go = [id](bool ok) {
                    if (ok) {
                        switchFbAccount_Confirm(id);
                    }
                };
                // With no binding on the current account the question carries a second text; a
                // bound account gets the short form.
                if (!bindRecord().isBind()) {
                    accountQuestion(go, "Account_Switch_confirm_tips1_str", "Account_Switch_tips2_str");
                } else {
                    accountQuestion(go, "Account_Switch_tips1_str");
                }
            },
            [] {
                overlay(false);
                accountNotice("Account_Login_faild_tips_str");
            });
    });
}

void AccountBindWnd::switchFbAccount_Confirm(const std::string& fbid) {
    overlay(true);
    bindRecord().fbLogin(
        fbid,
        [](const std::string&) {
            overlay(false);
            // Both the binding record and the platform's account are cleared before the restart is
            // called, so that nothing of the old account is left for the new login.
            bindRecord().reset();
            PlatformManager::Instance().curPlatform().Account.reset();
            // The restarted login signs in afresh with the device's new account.
            PlatformHooks::call("game start", &PlatformServices::restartGame, false);
        },
        [](int32_t code) {
            overlay(false);
            // The identity was checked before the question, but the login can still be refused as
            // not bound, and that case keeps its own text.
            accountNotice(code == BindAccountInfo::Err_Fb_NotBind ? "Account_Login_Fb_not_bind_Tips_str"
                                                                  : "Account_Login_faild_tips_str");
        });
}

// Bind gift window.

void AccountBindGiftWnd::_Awake() {
    // The base class goes first. The window is then filled completely here, and a binding change
    // does not redraw it: a successful bind closes it instead.
    BaseWnd::_Awake();
    isIphone = iPhone();
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "rewardLb"), lan("Login_Regist_Reward_Str"));
    widget::setText(widget::labelAt(root, "bindLb"), lan("Account_Bind_Tips_Str"));
    widget::setText(widget::labelAt(root, "tipsLb"),
                    lan(isIphone ? "Account_IOS_bind_gift_tips_str" : "Account_bind_gift_tips_str"));
    if (isIphone) {
        widget::setSprite(widget::spriteAt(root, "secondBtn/icon"), "game_center_biao");
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::ACCOUNT_BIND_GIFT_WND, CloseSound::Back);
    widget::onClick(widget::childAt(root, "fbBtn"), this, &AccountBindGiftWnd::onClickFb);
    // The second provider depends on the device: Game Center on iOS, Google elsewhere. Picture,
    // label and handler all follow isIphone and have to agree.
    widget::onClick(widget::childAt(root, "secondBtn"), this,
                    isIphone ? &AccountBindGiftWnd::onClickGameCenter : &AccountBindGiftWnd::onClickGoogle);
    // All slots start hidden and only those with a usable reward are shown, so fewer rewards leave
    // no empty frames behind.
    for (int i = 0; i < RES_COUNT; ++i) {
        widget::show(widget::childAt(root, "res" + std::to_string(i)), false);
    }
    m_shown = 0;
    if (const auto* row = Proto::fixed_rows::REGISTER_GIFT.find("the bind gift shows no rewards")) {
        // Rewards beyond the number of slots are not shown.
        const size_t n = std::min<size_t>(row->rw.size(), RES_COUNT);
        for (size_t i = 0; i < n; ++i) {
            const auto& pair = row->rw[i];
            // A reward is a pair of resource type and amount: {3, 500} would show the icon of type
            // 3 and the text 500. A broken entry is logged and its slot stays hidden; later
            // rewards keep their own slots.
            if (!pair || pair->size() < 2) {
                LoggerHelper::ErrorF("register_gift_proto row 1: reward {} is no pair", i);
                continue;
            }
            const std::string slot = "res" + std::to_string(i);
            widget::setSprite(widget::spriteAt(root, slot + "/icon"), ResourceTypeDefine::getRespath(pair->at(0)));
            widget::setText(widget::labelAt(root, slot + "/count"), std::to_string(pair->at(1)));
            widget::show(widget::childAt(root, slot), true);
            // Counts the slots really shown, which can be fewer than n when an entry was skipped.
            ++m_shown;
        }
    }
    initFiexed();
}

void AccountBindGiftWnd::initFiexed() {
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), lan("Account_bind_gift_title_str"));
    widget::setText(widget::labelAt(root, "fbBtn/label"), lan("Account_Fb_bind_Str"));
    widget::setText(widget::labelAt(root, "secondBtn/label"),
                    lan(isIphone ? "Account_GameCenter_bind_Str" : "Account_Google_bind_Str"));
}

namespace {
// Runs only after a successful bind. It closes the gift window and reports the registration to the
// server; the reward comes later, by a message of its own.
void afterGiftBind() {
    Global::use<PopWindowManager>().hide(WndNameDefine::ACCOUNT_BIND_GIFT_WND, {});
    if (Global::get<AccountBindManager>()) {
        Global::use<AccountBindManager>().send_register_to_server();
    }
}
} // namespace

void AccountBindGiftWnd::onClickFb() {
    bindWith(Provider::Facebook, afterGiftBind);
}

void AccountBindGiftWnd::onClickGoogle() {
    bindWith(Provider::Google, afterGiftBind);
}

void AccountBindGiftWnd::onClickGameCenter() {
    bindWith(Provider::GameCenter, afterGiftBind);
}

// Account information windows.

void AccountInfoBase::onLoadFin() {
    isIphone = iPhone();
    GameObject* root = gameObject();
    // Only the caption of this row stays visible, and on iOS it is renamed below.
    for (const char* part : {"googleRow/icon", "googleRow/infoLb", "googleRow/unboundLb"}) {
        widget::show(widget::childAt(root, part), false);
    }
    if (isIphone) {
        widget::setText(widget::labelAt(root, "googleRow/captionLb"), "GameCenter:");
    }
    widget::onClick(widget::childAt(root, "bindBtn"), this, &AccountInfoBase::onClickBind);
    widget::onClick(widget::childAt(root, "switchBtn"), this, &AccountInfoBase::onClickSwitch);
    closeOnRelease(widget::childAt(root, "closeBtn"), wndName(), CloseSound::Back);
    const std::pair<const char*, const char*> fixed[] = {
        {"wndtitleLb", "Account_Info_Title_Str"},
        {"accountStateStrLb", "Account_Status_Str"},
        {"accountSafeLb", "Account_Status_Safe_Str"},
        {"accountDangerLb", "Account_Status_Danger_Str"},
        {"advicestrLb", "Account_Advice_Str"},
        {"adviceLb", "Account_Advice_Tips_Str"},
        {"bindBtn/label", "Account_Bind_Str"},
        {"fbRow/unboundLb", "Account_Unbound_Str"},
        {"googleRow/unboundLb", "Account_Unbound_Str"},
        {"bindtipsLb", "Account_Bind_Tips_Str"},
        {"switchBtn/label", "Account_Switch_Account_Btn_Str"},
    };
    for (const auto& [path, key] : fixed) {
        widget::setText(widget::labelAt(root, path), lan(key));
    }
    // The derived window wires its own parts here, before the first draw.
    build();
    // Set before initWnd, which returns at once without it.
    is_init = true;
    initWnd();
}

// Safe to call again at any time after loading, as the manager's RefreshUI does. Each part is
// shown or hidden on both outcomes, so a change in either direction is drawn correctly.
void AccountInfoBase::initWnd() {
    if (!is_init) {
        return;
    }
    GameObject* root = gameObject();
    drawHeader();
    const BindAccountInfo& rec = bindRecord();
    const bool bound = rec.isBind();
    widget::show(widget::childAt(root, "accountSafeLb"), bound);
    for (const char* part : {"accountDangerLb", "advicestrLb", "adviceLb"}) {
        widget::show(widget::childAt(root, part), !bound);
    }
    widget::show(widget::childAt(root, "fbRow/infoLb"), rec.isBindFacebook);
    widget::show(widget::childAt(root, "fbRow/unboundLb"), !rec.isBindFacebook);
    if (rec.isBindFacebook) {
        // Names come from another service: shown as written, never as markup.
        widget::setPlayerText(widget::labelAt(root, "fbRow/infoLb"), rec.fbName);
    }
    // The hint about the gift shows only while there is a manager, the feature is open and the
    // gift has not been taken.
    widget::show(widget::childAt(root, "bindtipsLb"),
                 Global::get<AccountBindManager>() && Global::use<AccountBindManager>().isShowGift());
}

void AccountInfoBase::onClickBind() {
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_WND, Args{false});
}

void AccountInfoBase::onClickSwitch() {
    // A bound account may switch without further checks, since its binding leads back to it.
    if (bindRecord().isBind()) {
        Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_WND, Args{true});
        return;
    }
    engine::Ref<AccountInfoBase> self(this);
    // The way out for an unbound account that may not switch yet: a notice with one button that
    // leads to binding. Closing it with the close button answers false, and nothing opens.
    auto goBind = [self] {
        Global::use<PopWindowManager>().open(
            WndNameDefine::ACCOUNT_TIPS_WND,
            Args{std::function<void(bool)>([](bool ok) {
                     if (ok) {
                         Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_WND, Args{false});
                     }
                 }),
                 true, lan("Account_Switch_unbound_tips1_str"), std::string(), lan("Account_NewGame_GoToBind_str")});
    };
    if (!switchNeedsCheck()) {
        goBind();
        return;
    }
    // A refusal and a failed request look the same here, and both send the player to binding.
    AccountSwitchCheck::run([goBind](bool allowed) {
        if (allowed) {
            Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_WND, Args{true});
        } else {
            goBind();
        }
    });
}

void AccountInfoBase::gotoBind(bool ok) {
    if (ok) {
        Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_BIND_WND, Args{false});
    }
}

const char* AccountInfoWnd::wndName() const {
    return WndNameDefine::ACCOUNT_INFO_WND.data();
}

// The server is asked only for a player at or below the level limit who has made no first charge.
// A level that cannot be read stays 0 and so counts as low.
bool AccountInfoWnd::switchNeedsCheck() const {
    int64_t level = 0;
    try {
        level = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_LEVEL);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("account window: the player's level is no number: {}", e.what());
    }
    const int32_t firstCharge = Global::get<ChargeManager>() ? Global::use<ChargeManager>().getFirstChargeState() : 0;
    return level <= SWITCH_CHECK_MAX_LEVEL &&
           firstCharge == static_cast<int32_t>(ChargeDefine::FirstChargeState::NOFIRSTCHARGE);
}

void AccountInfoWnd::build() {
    GameObject* root = gameObject();
    widget::onClick(widget::childAt(root, "newGameBtn"), this, &AccountInfoWnd::onClickReturnLogin);
    widget::setText(widget::labelAt(root, "newGameBtn/label"), lan("DIALOG_RETURN_LOGIN"));
}

void AccountInfoWnd::drawHeader() {
    GameObject* root = gameObject();
    const World::BaseDataPtr& me = Global::use<MainCharManager>().getMainCharData();
    // Works on both managers, since each has getAttrValueInt64. An attribute that cannot be read
    // becomes 0, so one bad value does not stop the rest of the header.
    auto attr = [](auto& mgr, int32_t key) -> int64_t {
        try {
            return mgr.getAttrValueInt64(key);
        } catch (const std::exception&) {
            return 0;
        }
    };
    const int32_t title = static_cast<int32_t>(attr(Global::use<MainCharManager>(), AttrKeyDefine::ATTR_SELF_TITLE));
    RoleUtil::setRoleIconSp(widget::spriteAt(root, "iconSp"),
                            static_cast<int32_t>(attr(Global::use<MainCharManager>(), AttrKeyDefine::ATTR_ICON)));
    // Set as player text like the Facebook name, so markup in it is not carried out. Without
    // character data the name is empty.
    widget::setPlayerText(widget::labelAt(root, "nameLb"),
                          me ? me->getValueString(AttrKeyDefine::ATTR_NAME).value_or("") : "");
    RoleUtil::setRoleNameByTitle(widget::labelAt(root, "nameLb"), title);
    // The level shown is the one from MainLordManager, while switchNeedsCheck reads the one from
    // MainCharManager.
    widget::setText(widget::labelAt(root, "levelLb"),
                    "Lv." + std::to_string(attr(Global::use<MainLordManager>(), AttrKeyDefine::ATTR_LEVEL)));
    // A title number without a row shows no title name.
    const auto* titleRow = Proto::findRow<Proto::title_contrast_proto>(title, Proto::mayLack);
    widget::setText(widget::labelAt(root, "titleLb"), titleRow ? std::string(titleRow->name) : std::string());
    // The number is part of the picture's name: title 3 gives 1zjm_huizhang3.
    widget::setSprite(widget::spriteAt(root, "titleSp"), "1zjm_huizhang" + std::to_string(title));
    widget::setText(widget::labelAt(root, "titleLvLb"), std::to_string(title));
}

void AccountInfoWnd::onClickReturnLogin() {
    PlatformHooks::call("game start", &PlatformServices::showRestartGameTips);
}

const char* LoginAccountInfoWnd::wndName() const {
    return WndNameDefine::LOGIN_ACCOUNT_INFO_WND.data();
}

// Prompt before quitting.

void LogoutAccountInfoWnd::onLoadFin() {
    GameObject* root = gameObject();
    widget::onClick(widget::childAt(root, "fbBtn"), this, &LogoutAccountInfoWnd::onClickFB);
    widget::onClick(widget::childAt(root, "googleBtn"), this, &LogoutAccountInfoWnd::onClickGoogle);
    // Cancel and close do the same: the prompt goes away and the game runs on. Only quitBtn leads
    // to the exit.
    closeOnRelease(widget::childAt(root, "cancelBtn"), WndNameDefine::LOGOUT_ACCOUNT_INFO_WND, CloseSound::Back);
    widget::onClick(widget::childAt(root, "quitBtn"), this, &LogoutAccountInfoWnd::onClickQuit);
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::LOGOUT_ACCOUNT_INFO_WND, CloseSound::Back);
    const std::pair<const char*, const char*> fixed[] = {
        {"wndtitleLb", "Common_notice_text_0007"},  {"accountDangerLb", "QUIT_GAME_ACCOUNT_DANGER_TIPS"},
        {"bindtipsLb", "Account_Bind_Tips_Str"},    {"bindtips1Lb", "Account_Bind_Account_Tips_Str"},
        {"fbBtn/label", "Account_Fb_bind_Str"},     {"googleBtn/label", "Account_Google_bind_Str"},
        {"cancelBtn/label", "Common_exit_game_no"}, {"quitBtn/label", "Common_exit_game_yes"},
    };
    for (const auto& [path, key] : fixed) {
        widget::setText(widget::labelAt(root, path), lan(key));
    }
    is_init = true;
    initWnd();
}

void LogoutAccountInfoWnd::initWnd() {
    if (!is_init) {
        return;
    }
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "accountDangerLb"), true);
    widget::setSprite(widget::spriteAt(root, "googleBtn/icon"), "google+_biao");
    widget::show(widget::childAt(root, "bindtipsLb"),
                 Global::get<AccountBindManager>() && Global::use<AccountBindManager>().isShowGift());
    const BindAccountInfo& rec = bindRecord();
    // A provider that is already bound needs no button. After a bind from this window the refresh
    // comes back here and takes the used button away.
    if (rec.isBindFacebook) {
        widget::show(widget::childAt(root, "fbBtn"), false);
    }
    if (rec.isBindGoogle) {
        widget::show(widget::childAt(root, "googleBtn"), false);
    }
}

void LogoutAccountInfoWnd::onClickFB() {
    // The prompt stays open after the bind; the refresh only redraws it.
    bindWith(Provider::Facebook, refreshAccountWindows);
}

void LogoutAccountInfoWnd::onClickGoogle() {
    bindWith(Provider::Google, refreshAccountWindows);
}

void LogoutAccountInfoWnd::onClickQuit() {
    PlatformHooks::call("game start", &PlatformServices::exitGame, true);
}

} // namespace kt
