/*
 * Takes the player from start-up to a joined role. autoLogin and openLoginMainWnd decide how an
 * account is obtained, enterGame picks a server and finds an address for it, and the login of the
 * channel in use then prepares the account record and ends in startLogin. From there the server's
 * messages drive the flow: authentication, role list, join, and the hooks that open the game. The
 * steps share m_curServer and the current account in LoginData, and much of the work continues in
 * callbacks, so state read before a request may have changed when its answer arrives.
 */
#include "features/login/login/LoginManager.h"

#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/PlayerIds.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "defs/LoginDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "features/login/LoginServices.h"
#include "features/login/LoginWeb.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginBgAnimationWnd.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWindows.h"
#include "features/login/login/LoginWnd.h"
#include "features/login/notices/NoticeManager.h"
#include "net/HttpClientManager.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "net/ServerAddress.h"
#include "net/ServerGateMgr.h"
#include "platform/ADManager.h"
#include "platform/AnalyticsEvents.h"
#include "platform/Notifications.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/StoreChannelManagers.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"
#include "protocol/role_client_state.h"
#include "protocol/role_entry.h"
#include "protocol/role_stamina.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <ctime>

namespace kt {
namespace {

using LT = LoadingType;

PlatformBase& adapter() {
    return PlatformManager::Instance().curPlatform();
}

// Gives nullptr as the fallback when no behaviour can be had, so callers have to allow for that.
KetravoBehaviour* gameStartBehaviour() {
    return Services<UIFactories>::callOr("game start", &UIFactories::gameStart, nullptr);
}

void openWnd(std::string_view name, const Args& args = {}) {
    if (name == WndNameDefine::LOGINBG) {
        // Reported before the window manager is looked for, so the report is made even when the
        // window cannot be opened.
        RoadReport::reached("at the login screen", true);
    }
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(name, args);
    } else {
        LoggerHelper::WarningF("login: no window manager to open {}", name);
    }
}

bool isWndOpen(std::string_view name) {
    // Without a window manager no window counts as open.
    return Global::get<PopWindowManager>() && Global::use<PopWindowManager>().isOpen(name);
}

int32_t nowSeconds() {
    return TimeUtils::GetTime();
}

} // namespace

std::string noticeServerId() {
    auto server = Global::use<LoginManager>().CurServerVo();
    // "0" stands for no server chosen yet.
    return server ? server->serverID : std::string("0");
}

// The packet's constructor already subscribes this manager's handlers with NetWorkManager, so that
// must be available before a LoginManager is built.
LoginManager::LoginManager() : m_packet(*this) {
    registerLoginWindows(*this);
}

LoginManager::~LoginManager() = default;

// Progress goes to three places: the log, RoadReport and the onStep listeners. It only reports and
// changes no login state.
void LoginManager::step(const std::string& what) {
    LoggerHelper::InfoF("login: {}", what);
    RoadReport::reached("at the login (" + what + ")");
    onStep.emit(what);
}

// Like step(), but RoadReport records it as a halt. It does not end anything itself: the caller
// still has to hide overlays, return or arrange a retry.
void LoginManager::stop(const std::string& what) {
    LoggerHelper::InfoF("login: {}", what);
    RoadReport::stopped("the login", what);
    onStep.emit(what);
}

// Without a behaviour to run on, `fn` is dropped and a warning logged, so the retries built on
// this method depend on the game-start behaviour being there.
void LoginManager::delayCall(float seconds, std::function<void()> fn) {
    if (KetravoBehaviour* gs = gameStartBehaviour()) {
        gs->DelayCall(seconds, engine::whileAlive(this, std::move(fn)));
    } else {
        LoggerHelper::Warning("login: no game-start behaviour for a delayed call");
    }
}

// ---- Flow ----

void LoginManager::autoLogin() {
    // The cases are tried in order: a publisher channel first, then the conditions that call for
    // the login screen, then an account the adapter already has, and only last a channel login.
    PlatformBase& pf = adapter();
    if (auto* pfm = PlatformBaseManager::Instance().PF()) {
        step("publisher channel login");
        Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
        // Set before login() is called, because loginFormPfCallback ignores a result while the
        // flag is false, even one delivered from inside login().
        mIsWaitingCb = true;
        pfm->login(engine::whileAlive(this, [this](bool ok) { loginFormPfCallback(ok); }));
        return;
    }
    // One of the three is enough for the login screen: the platform uses the account system,
    // automatic login is off, or the device is already marked as old.
    if (pf.NeedAccountSystem || !pf.AutoLogin || pf.bindAccountInfo->isOldDevice) {
        step("login screen");
        openWnd(WndNameDefine::LOGINBG);
        return;
    }
    if (pf.Account && !pf.Account->empty()) {
        Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
        autoLoginGame();
        return;
    }
    step("channel login");
    Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
    PlatformManager::Instance().login(engine::whileAlive(this,
                                                         [this] {
                                                             Global::use<LoadingManager>().HideLoading(
                                                                 LT::CONNECT_SERVER);
                                                             // The overlay has just been hidden, hence false. The
                                                             // continuation makes the login go on into the game
                                                             // instead of opening the login window.
                                                             loginFromPlatform(false, [this] { autoLoginGame(); });
                                                         }),
                                      engine::whileAlive(this, [this] {
                                          // autoLoginFaild: tried again every second.
                                          Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
                                          stop("channel login failed; trying again");
                                          delayCall(1.0f, [this] { autoLogin(); });
                                      }));
}

void LoginManager::loginFormPfCallback(bool success) {
    // Only the first result after a login() call counts: it clears the flag, and a repeated
    // callback ends here. A retry through autoLogin sets the flag again.
    if (!mIsWaitingCb) {
        return;
    }
    mIsWaitingCb = false;
    Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
    if (success) {
        if (auto* pfm = PlatformBaseManager::Instance().PF()) {
            // The account is copied to the adapter because openLoginMainWnd, loginFromPlatform and
            // thirdPartyPf_Login read it from there.
            adapter().Account = pfm->Account();
        }
        openWnd(WndNameDefine::LOGINBG);
    } else {
        // autoLogin shows the overlay again when the retry starts.
        delayCall(1.0f, [this] { autoLogin(); });
    }
}

void LoginManager::autoLoginGame() {
    auto def = Global::use<ServerListManager>().getDefaultServer();
    // `def` may be null, so it is tested before isOpen(). It serves only for this decision:
    // enterGame chooses for itself and takes the default server only when m_curServer is not set.
    if (!adapter().bindAccountInfo->isOldDevice && def && def->isOpen()) {
        step("automatic login to server " + def->uniqueServerid);
        enterGame(gameStartBehaviour());
    } else {
        step(def ? "default server " + def->uniqueServerid + " is not open: login screen" : "no default server");
        openWnd(WndNameDefine::LOGINBG);
    }
}

// Shows the connection overlay and leaves hiding it to the callbacks: loginFromPlatform does so
// when called with true, and loginFromPlatfromFaild does so first thing.
void LoginManager::startAdapterLogin(std::function<void()> onSuccess, std::function<void()> onFail) {
    Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
    PlatformManager::Instance().login(engine::whileAlive(this, std::move(onSuccess)),
                                      engine::whileAlive(this, std::move(onFail)));
}

void LoginManager::openLoginMainWnd() {
    PlatformBase& pf = adapter();
    const bool hasAccount = pf.Account && !pf.Account->empty();
    // This channel is handled before NeedAccountSystem is looked at. Without an account it opens
    // the login window and starts no adapter login, since yyb_login checks the store's own login
    // later.
    if (pf.channelType == PlatformChannelType::Android_Dastor_YYB) {
        if (hasAccount) {
            loginFromPlatform(false, nullptr);
        } else {
            openWnd(WndNameDefine::LOGIN);
        }
        return;
    }
    if (!pf.NeedAccountSystem) {
        if (hasAccount) {
            loginFromPlatform(false, nullptr);
        } else {
            // A success comes back with the overlay still showing, hence true. A failure opens the
            // retry dialog.
            startAdapterLogin([this] { loginFromPlatform(true, nullptr); }, [this] { loginFromPlatfromFaild(); });
        }
        return;
    }
    const auto& cur = LoginData::Instance().getCurAccount();
    // A device with no current account starts at registration, one that has used an account at the
    // login window.
    openWnd(!cur || cur->empty() ? WndNameDefine::LOGINRegist : WndNameDefine::LOGIN);
}

// Builds or finds the account's record, asks the server which game server was used last, and
// stores the record once that answer or its failure arrives. `hideOverlay` is true for callers
// that come through startAdapterLogin. Without a continuation the login window opens at the end.
void LoginManager::loginFromPlatform(bool hideOverlay, std::function<void()> continuation) {
    if (hideOverlay) {
        Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
    }
    const std::string account = adapter().Account.value_or("");
    LoginData& ld = LoginData::Instance();
    AccountData record;
    if (const AccountData* known = ld.findHistoryData(account)) {
        // Copied, because addAccountToHistoryData erases the old list entry and the answer may
        // come after the list has changed.
        record = *known;
    } else {
        // A first login on this device uses the account name as uid too. Without a default server
        // last_serverid keeps its initial "-1".
        record.account = account;
        record.uid = account;
        if (auto def = Global::use<ServerListManager>().getDefaultServer()) {
            record.last_serverid = def->uniqueServerid;
        } else {
            LoggerHelper::Error("error newServer == null");
        }
    }
    ld.setCurAccount(account);
    // Shows the server known on this device at once; finish() shows it again, corrected if the
    // answer names another.
    updateCurrentServer(record.last_serverid);
    // Both callbacks end here. With "12" known locally, an answer of "15" stores "15", while a
    // failure passes nullopt and keeps "12". The lambda is mutable because it changes its own copy
    // of the record.
    auto finish = [this, record, continuation](std::optional<std::string> lastServer) mutable {
        if (lastServer) {
            record.last_serverid = *lastServer;
        }
        record.lasttime = nowSeconds();
        LoginData::Instance().addAccountToHistoryData(record);
        updateCurrentServer(record.last_serverid);
        if (continuation) {
            continuation();
        } else {
            openWnd(WndNameDefine::LOGIN);
        }
    };
    getLastServerFromServer(
        account, [finish](const std::string&, const std::string& id) mutable { finish(id); },
        [finish](const std::string&) mutable { finish(std::nullopt); });
}

void LoginManager::loginFromPlatfromFaild() {
    Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
    DialogArgs d;
    d.info = UIUtils::lanStr("Account_Login_to_account_tips_str");
    d.btnLeftstr = UIUtils::lanStr("ServerListReqErrorExit");
    d.btnRightstr = UIUtils::lanStr("ServerListReqRetry");
    d.btnLeftFunc = [](MessageResult) { Services<LoginHooks>::call("exit", &LoginHooks::exitGame, false); };
    // Shared by the right button and by closing the dialog, so closing it means trying again; only
    // the left button leaves the game.
    auto retry = engine::whileAlive(this, [this] {
        // Shown before the delay so that the wait is covered too. A further failure comes back to
        // this method and asks again.
        Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
        delayCall(3.0f, [this] {
            startAdapterLogin([this] { loginFromPlatform(true, nullptr); }, [this] { loginFromPlatfromFaild(); });
        });
    });
    d.btnRightFunc = [retry](MessageResult) mutable { retry(); };
    d.closeFunc = [retry](MessageResult) mutable { retry(); };
    if (Global::get<DialogManager>()) {
        Global::use<DialogManager>().ShowTopDialog(d);
    }
}

// Settles the server, looks for an address and then starts the login that belongs to the channel.
// The order matters: the check hands the address to NetWorkManager, and the login that follows
// sends its messages through it.
void LoginManager::enterGame(KetravoBehaviour* behaviour) {
    Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
    // A server the player chose is kept. The default may be missing as well, in which case the
    // check calls back at once with false.
    if (!m_curServer) {
        m_curServer = Global::use<ServerListManager>().getDefaultServer();
    }
    step("checking server " + (m_curServer ? m_curServer->uniqueServerid : std::string("none")));
    engine::Ref<KetravoBehaviour> beh(behaviour);
    // The result is not used: the channel login follows on either answer.
    checkServerConnectedOneByOne(engine::whileAlive(this, [this, beh](bool) {
        Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
        adapter().join_game();
        NotificationManager::Instance().trySendToken();
        // Channels not listed use the publisher's login when a publisher manager is present, else
        // the account centre. The behaviour is needed only for the latter.
        switch (adapter().channelType) {
        case PlatformChannelType::IOS:
        case PlatformChannelType::Android_GooglePlay:
            googleplay_login();
            break;
        case PlatformChannelType::Test:
            test_login();
            break;
        case PlatformChannelType::Android_Dastor_YYB:
            yyb_login();
            break;
        default:
            if (PlatformBaseManager::Instance().PF()) {
                thirdPartyPf_Login();
            } else {
                tormel_login(beh.get());
            }
            break;
        }
    }));
}

void LoginManager::closeLoginMainWnd() {
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    // The background belongs to the login window and is hidden along with it. The separate test at
    // the end covers a background that is still open by itself.
    if (isWndOpen(WndNameDefine::LOGIN)) {
        Global::use<PopWindowManager>().hide(WndNameDefine::LOGINBG, {});
        Global::use<PopWindowManager>().hide(WndNameDefine::LOGIN, {});
    }
    if (isWndOpen(WndNameDefine::LOGINRegist)) {
        Global::use<PopWindowManager>().hide(WndNameDefine::LOGINRegist, {});
    }
    // The background alone (the automatic login never opens the login window over it).
    if (isWndOpen(WndNameDefine::LOGINBG)) {
        Global::use<PopWindowManager>().hide(WndNameDefine::LOGINBG, {});
    }
}

bool LoginManager::curAccountIsVisit() const {
    const AccountData* d = LoginData::Instance().getCurAccountData();
    // No current record counts as not a visitor.
    return d && d->isvisit;
}

void LoginManager::updateCurrentServer(const std::string& uniqueServerid) {
    // With no login window to update, the call does nothing; the calls below treat a missing
    // window the same way. loginFromPlatform relies on this, as it can run before that window is
    // open.
    if (m_loginWnd) {
        m_loginWnd->updateCurrentServer(uniqueServerid);
    }
}

void LoginManager::resetLastServerFromServer(const std::string& account, const std::string& lastServerId) {
    if (m_loginWnd) {
        m_loginWnd->resetLastServerFromServer(account, lastServerId);
    }
}

void LoginManager::updateNickname(const std::string& name) {
    if (m_loginWnd) {
        m_loginWnd->updateNickName(name);
    }
}

void LoginManager::selectAccount(const std::string& account) {
    if (m_loginRegistWnd) {
        m_loginRegistWnd->setSelectAccount(account);
    }
}

void LoginManager::tryOpenLoginWnd() {
    // Spares a second open of a window that is already showing.
    if (!isWndOpen(WndNameDefine::LOGIN)) {
        openWnd(WndNameDefine::LOGIN);
    }
}

// ---- Channel logins ----

std::string LoginManager::loginSign(const std::string& uid, const std::string& time) {
    // The three parts are joined without separators, so uid "42" and time "1000" give the digest
    // of "421000" followed by the salt. The time sent with the login must be exactly the string
    // signed here.
    return UtilsGame::MD5Encrypt(uid + time + NetSettings::loginSignSalt());
}

// Records a login under way. `record` is changed in place because the caller goes on to sign and
// send the very lasttime and server id that are stored here.
void LoginManager::channelBookkeeping(AccountData& record, const std::string& uid) {
    record.lasttime = nowSeconds();
    // Without a chosen server the record keeps the one it had.
    record.last_serverid = m_curServer ? m_curServer->uniqueServerid : record.last_serverid;
    record.uid = uid;
    const AccountData copy = record;
    LoginData& ld = LoginData::Instance();
    ld.addAccountToHistoryData(copy);
    sendLastServerToServer(copy.account, copy.last_serverid);
    ld.uid = uid;
    // Comes after the record was added, so getCurAccountData finds it as soon as the name is
    // current.
    ld.setCurAccount(copy.account);
}

namespace {
// The current account record. A channel account that is not the current one (the channel logged
// in by itself) gets its record made as a platform login makes it; with neither, a logged refusal:
// the login needs an account.
AccountData* currentRecord(const char* variant, const std::optional<std::string>& account) {
    LoginData& ld = LoginData::Instance();
    // Comparing the optional values makes a missing current account count as different. With none
    // current and channel account "u1", a record for "u1" is made if the history has none, and
    // "u1" becomes current.
    if (account && !account->empty() && ld.getCurAccount() != account) {
        if (!ld.findHistoryData(*account)) {
            AccountData record;
            record.account = *account;
            record.uid = *account;
            if (auto def = Global::use<ServerListManager>().getDefaultServer()) {
                record.last_serverid = def->uniqueServerid;
            }
            ld.addAccountToHistoryData(record);
        }
        ld.setCurAccount(*account);
    }
    // Points into LoginData and is valid only until the accounts change, so callers copy what they
    // need before they store anything.
    AccountData* d = ld.getCurAccountData();
    if (!d) {
        LoggerHelper::ErrorF("login: {} has no current account; staying on the login screen", variant);
    }
    return d;
}
} // namespace

// The part shared by the channel logins: finds the record, stamps and stores it, and returns a
// copy for startLogin. nullopt means there is no account and the caller must send nothing.
// `backToScreen` decides whether that case also opens the login background.
std::optional<AccountData> LoginManager::channelLogin(const char* variant, bool backToScreen,
                                                      const std::optional<std::string>& account) {
    AccountData* d = currentRecord(variant, account);
    if (!d) {
        if (backToScreen) {
            openWnd(WndNameDefine::LOGINBG);
        }
        return std::nullopt;
    }
    // Copied first, because the bookkeeping replaces the list entry that `d` may point to.
    AccountData record = *d;
    // A record that never got a uid logs in under its account name.
    channelBookkeeping(record, record.uid.empty() ? record.account : record.uid);
    return record;
}

void LoginManager::googleplay_login() {
    if (auto r = channelLogin("googleplay_login", true, adapter().Account)) {
        // The time just stamped by channelLogin is turned to text once, and the same text is both
        // signed and sent.
        const std::string time = std::to_string(r->lasttime);
        // A debug login goes to default_serber_id, any other to the server in the record.
        startLogin(r->uid, time, loginSign(r->uid, time), login::isDebug() ? default_serber_id : r->last_serverid);
    }
}

void LoginManager::test_login() {
    if (auto r = channelLogin("test_login", true, adapter().Account)) {
        const std::string time = std::to_string(r->lasttime);
        // Signed as in googleplay_login, but the server is default_serber_id in either mode.
        startLogin(r->uid, time, loginSign(r->uid, time), default_serber_id);
    }
}

void LoginManager::thirdPartyPf_Login() {
    auto* pfm = PlatformBaseManager::Instance().PF();
    // Checked before channelLogin so that nothing is stored when no publisher manager can supply
    // the time and signature.
    if (!pfm) {
        return;
    }
    if (auto r = channelLogin("thirdPartyPf_Login", false, adapter().Account)) {
        // Time and signature come from the publisher as a pair. They are not derived from the
        // record's lasttime, which is only for this device.
        startLogin(r->uid, pfm->LoginTime(), pfm->LoginSign(), login::isDebug() ? default_serber_id : r->last_serverid);
    }
}

void LoginManager::yyb_login() {
    PlatformYYBMgr* yyb = PlatformYYBMgr::Instance();
    // Without a store login there is no time or signature to send, so the store's dialog is opened
    // and this attempt ends.
    if (!yyb || !yyb->isClientLogin()) {
        if (yyb) {
            yyb->reLoginDialog();
        } else {
            LoggerHelper::Error("login: the store channel's manager is missing");
        }
        return;
    }
    // The store's SDK user is the channel account: the store edition's adapter has none of its own.
    if (auto r = channelLogin("yyb_login", false, yyb->Account())) {
        startLogin(r->uid, yyb->LoginTime(), yyb->LoginSign(), login::isDebug() ? default_serber_id : r->last_serverid);
    }
}

void LoginManager::tormel_login(KetravoBehaviour* behaviour) {
    // No channel account is passed, so only the account already current in LoginData can be used
    // and no record is made here.
    AccountData* d = currentRecord("tormel_login", std::nullopt);
    // A remembered account whose password was dropped is asked for it rather than refused.
    if (!d || d->password.empty()) {
        openWnd(WndNameDefine::LOGINRegist);
        return;
    }
    // Name and digest are taken now because `d` may no longer be valid when the answer arrives.
    const std::string name = d->account;
    const std::string digest = UtilsGame::MD5Encrypt(d->password);
    Global::use<LoadingManager>().ShowLoading(LT::MSG);
    step("account centre login");
    loginToAccountCenter(
        behaviour, name, digest,
        engine::whileAlive(this, [this, name](const std::string&, const std::optional<std::vector<std::string>>& list,
                                              LoginError err) {
            Global::use<LoadingManager>().HideLoading(LT::MSG);
            // The answer must hold at least three entries: they are passed to startLogin as uid,
            // time and signature.
            if (err != LoginError::Ok || !list || list->size() < 3) {
                stop("account centre login refused");
                // An Ok with a missing or short list has no error of its own, so it is shown as
                // ServerError.
                LoginRegistWnd::procErrorCode(err == LoginError::Ok ? LoginError::ServerError : err,
                                              LoginType::ACCOUNT_LOGIN);
                return;
            }
            LoginData& ld = LoginData::Instance();
            // Looked up again because the accounts may have changed while the request was out.
            AccountData* cur = ld.getCurAccountData();
            if (!cur) {
                LoggerHelper::Error("login: the account centre's account is no longer current");
                return;
            }
            AccountData record = *cur;
            record.lasttime = nowSeconds();
            record.uid = (*list)[0];
            if (m_curServer) {
                record.last_serverid = m_curServer->uniqueServerid;
            }
            sendLastServerToServer(name, record.last_serverid);
            // A visitor's record goes to the single guest slot, any other to the history. Either
            // way it is stored before setCurAccount below.
            if (record.isvisit) {
                ld.setTmpAccount(record);
            } else {
                ld.addAccountToHistoryData(record);
            }
            ld.uid = (*list)[0];
            ld.setCurAccount(name);
            startLogin((*list)[0], (*list)[1], (*list)[2], default_serber_id);
        }));
}

// ---- Reachability ----

void LoginManager::checkServerConnected(const std::string& address, const std::string& port,
                                        std::function<void(const std::string&, int32_t)> callback) {
    // Each path through this method calls back exactly once, which the counting of probes further
    // down depends on. ServerDomain::timeout stands for any kind of failure, here a missing
    // address or port.
    if (address.empty() || port.empty()) {
        callback(address, ServerDomain::timeout);
        return;
    }
    Expected<std::string> built = ServerAddress::serverUrl(!login::isDebug(), address, port, "/web_cmd");
    if (!built) {
        LoggerHelper::ErrorF("login: server address refused: {}", built.error().message);
        callback(address, ServerDomain::timeout);
        return;
    }
    const std::string url = std::move(*built);
    // Microseconds become milliseconds: a start at 5000 and an answer at 5120 report 120.
    const int64_t start = engine::Time::realtimeMicros() / 1000;
    login::webGet(
        url, 10.0f,
        [address, start, callback](const std::string& text) {
            // A reply alone is not enough. Some other page served at this address is reported as a
            // timeout.
            if (isProbeAnswer(text)) {
                callback(address, static_cast<int32_t>(engine::Time::realtimeMicros() / 1000 - start));
            } else {
                callback(address, ServerDomain::timeout);
            }
        },
        [url, address, callback](const std::string& error) {
            // The URL is passed through redactUrl before it goes to the log.
            LoggerHelper::WarningF("url:{} error:{}", engine::redactUrl(url), error);
            callback(address, ServerDomain::timeout);
        });
}

// The probe is a GET, and the answer looked for is the server's refusal of that method. Getting
// the refusal shows that the expected service is answering.
bool LoginManager::isProbeAnswer(std::string_view text) {
    return text.find("request_get_method_not_open") != std::string_view::npos;
}

// The quick check: the gate is asked first, then only the first address is probed, and only if
// that fails are all of them probed. The first success sets the address in NetWorkManager and
// calls back.
void LoginManager::checkServerConnectedOneByOne(std::function<void(bool)> callback) {
    if (!m_curServer) {
        callback(false);
        return;
    }
    // The callbacks keep this server, so choosing another during the probe does not mix one
    // server's times with the other's addresses.
    ServerZonePtr server = m_curServer;
    const auto list = server->getDomainList();
    // A server without a domain list is reached through its single serverDomain.
    const std::string first = list.empty() ? server->serverDomain : list.front();
    const std::string port = server->serverPort;
    ServerGateMgr::Instance().checkServerConnectedOneByOne(engine::whileAlive(this, [this, server, first, port,
                                                                                     callback](bool gateOpen) {
        if (gateOpen) {
            step("gate open: " + first);
            Global::use<NetWorkManager>().SetHttpServer(first, port);
            callback(true);
            return;
        }
        checkServerConnected(
            first, port, engine::whileAlive(this, [this, server, port, callback](const std::string& addr, int32_t ms) {
                // Failures carry the timeout value itself, so only a smaller time is an answer.
                if (ms < ServerDomain::timeout) {
                    server->setDomainConnectTime(addr, ms);
                    step("server reachable at " + addr);
                    Global::use<NetWorkManager>().SetHttpServer(addr, port);
                    callback(true);
                    return;
                }
                step("first address did not answer: probing every address");
                // This overload starts again from m_curServer and asks the gate again before it
                // probes the list.
                checkServerConnected(callback);
            }));
    }));
}

// Probes the whole domain list at once and waits for the last result before choosing, so the
// choice is made with a time recorded for each address.
void LoginManager::checkServerConnected(std::function<void(bool)> callback) {
    if (!m_curServer) {
        callback(false);
        return;
    }
    ServerZonePtr server = m_curServer;
    const auto list = server->getDomainList();
    const std::string first = list.empty() ? server->serverDomain : list.front();
    const std::string port = server->serverPort;
    ServerGateMgr::Instance().checkServerConnected(engine::whileAlive(this, [this, server, list, first, port,
                                                                             callback](bool gateOpen) {
        if (gateOpen) {
            Global::use<NetWorkManager>().SetHttpServer(first, port);
            callback(true);
            return;
        }
        // With no list there is nothing to compare, so getBestDomain is used without a probe.
        if (list.empty()) {
            Global::use<NetWorkManager>().SetHttpServer(server->getBestDomain(), port);
            callback(true);
            return;
        }
        // Set to the full count before the first probe starts, because a probe with an empty
        // address or port answers at once and must not look like the last one. Three addresses
        // count 3, 2, 1, 0, and the callback runs at 0.
        auto left = std::make_shared<size_t>(list.size());
        for (const auto& addr : list) {
            checkServerConnected(
                addr, port, engine::whileAlive(this, [server, port, left, callback](const std::string& a, int32_t ms) {
                    // Timeouts are recorded as well, so getBestDomain knows which addresses did
                    // not answer.
                    server->setDomainConnectTime(a, ms);
                    if (--*left == 0) {
                        Global::use<NetWorkManager>().SetHttpServer(server->getBestDomain(), port);
                        // True here means that the probing is done, even if no address answered.
                        callback(true);
                    }
                }));
        }
    }));
}

void LoginManager::serverDiscountHook(const std::string& address) {
    // Before a server is chosen there is nothing to mark.
    if (m_curServer) {
        m_curServer->setDomainDisconnect(address);
    }
}

// ---- Login messages ----

LoginPacket::LoginPacket(LoginManager& mgr) : ManagerPacket(&mgr) {
    // on() gets no message id: the parameter type of each handler tells which message it receives.
    // The subscriptions are collected in m_subs.
    auto* net = &Global::use<NetWorkManager>();
    m_subs += net->on(&mgr, &LoginManager::onAuthFailed);
    m_subs += net->on(&mgr, &LoginManager::onAuthSuccess);
    m_subs += net->on(&mgr, &LoginManager::onReceivePlayerList);
    m_subs += net->on(&mgr, &LoginManager::onBlock);
    m_subs += net->on(&mgr, &LoginManager::onJoinGameFailed);
    m_subs += net->on(&mgr, &LoginManager::onJoinGameSuccess);
    m_subs += net->on(&mgr, &LoginManager::onPlotScript);
}

void LoginPacket::send_user_auth_c2s(const std::string& uid, const std::string& serverId, const std::string& time,
                                     const std::string& sign) {
    auto& cfg = ConfigFileParser::Instance();
    // The login data is sent as key and value pairs, with each value as text, including the
    // language, which is sent as its number.
    const std::pair<uint32_t, std::string> attrs[] = {
        {LoginDefine::OPENID, uid},
        {LoginDefine::SERVERID, serverId},
        {LoginDefine::MAC, UtilsGame::DeviceId()},
        {LoginDefine::LOGINTIME, time},
        {LoginDefine::SIGNATURE, sign},
        {LoginDefine::LAN, std::to_string(static_cast<int32_t>(GameLanguageManager::Instance().Lan()))},
        {LoginDefine::PLATFORMNAME, cfg.getValue("SETTING", "CONFIG_OF_PLATFORM_NAME")},
        {LoginDefine::CHANNELNAME, cfg.getValue("SETTING", "CONFIG_OF_CHANNEL_NAME")},
    };
    std::vector<qz_net::kvobject> elems;
    for (const auto& [k, v] : attrs) {
        elems.emplace_back(k, qz_net::KvValue(std::string(v)));
    }
    AppsFlyerUtilsExt::log_once("app_connect_server");
    // Kept for joinGame, which passes it to HttpClientManager again together with the chosen role.
    LoginData::Instance().serverID = serverId;
    if (Global::get<HttpClientManager>()) {
        // Before the first join of this run roleId is still its initial 0; joinGame sets the pair
        // again with the real role.
        Global::get<HttpClientManager>()->SetServerInfo(serverId, std::to_string(LoginData::Instance().roleId));
    }
    Global::use<NetWorkManager>().SendMsg(qz_net::user_auth_c2s(std::move(elems)), true, false);
}

void LoginPacket::send_role_join_game_c2s(int64_t roleId) {
    Global::use<NetWorkManager>().SendMsg(qz_net::role_join_game_c2s(roleId, UtilsGame::DeviceId()), true, true);
}

// The channel logins meet here. `uid`, `time` and `sign` belong together and must be passed on
// unchanged, since the signature was made for them.
void LoginManager::startLogin(const std::string& uid, const std::string& time, const std::string& sign,
                              const std::string& serverId) {
    Global::use<NoticeManager>().startReqNotice();
    step("authenticating user " + uid + " on server " + serverId);
    m_packet.send_user_auth_c2s(uid, serverId, time, sign);
    DeviceUtils::uploadDeviceInfo(uid);
}

// Shows the reason and starts no retry. There is no overlay to hide: enterGame took down the
// connection overlay before the login, and tormel_login its own before calling startLogin.
void LoginManager::onAuthFailed(const qz_net::user_auth_fail_s2c& msg) {
    stop("authentication refused: " + std::to_string(msg.reasonid));
    Global::use<FlyWordManager>().showSystemError(msg.reasonid);
}

void LoginManager::onAuthSuccess(const qz_net::user_auth_succese_s2c& msg) {
    step("authenticated");
    if (Global::get<HttpClientManager>()) {
        // The session is only handed on. Nothing is requested here, since the flow continues when
        // the role list arrives.
        Global::get<HttpClientManager>()->SetSession(msg.session);
    }
}

void LoginManager::onReceivePlayerList(const qz_net::player_role_list_s2c& msg) {
    step("role list: " + std::to_string(msg.roles.size()) + " roles");
    if (!msg.roles.empty()) {
        // The first role in the list is joined without asking the player.
        joinGame(msg.roles.front().roleid);
        return;
    }
    // An account without a role makes one first; the creation then joins with it.
    showCreateRoleScene();
}

void LoginManager::onBlock(const qz_net::block_s2c&) {
    // Shows the tip and leaves the login state as it is.
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("USER_CHEAT_TIP"));
}

void LoginManager::joinGame(int64_t roleId) {
    // This overlay stays up past the request; onJoinGameFailed takes it down when the join is
    // refused.
    Global::use<LoadingManager>().ShowLoading(LT::JOIN_GAME);
    LoginData& ld = LoginData::Instance();
    // Must be set before the request goes out, because onJoinGameSuccess takes the joined role
    // from here and not from the message.
    ld.roleId = roleId;
    if (Global::get<HttpClientManager>()) {
        Global::get<HttpClientManager>()->SetServerInfo(ld.serverID, std::to_string(roleId));
    }
    step("joining with role " + std::to_string(roleId));
    m_packet.send_role_join_game_c2s(roleId);
    if (adapter().AutoLogin) {
        // The old-device mark is what autoLogin and autoLoginGame test to open the login screen
        // instead of entering the game directly.
        adapter().bindAccountInfo->setOldDevice();
    }
}

void LoginManager::onJoinGameFailed(const qz_net::role_join_game_failed_s2c& msg) {
    stop("join refused: " + std::to_string(msg.err_no));
    Global::use<LoadingManager>().HideLoading(LT::JOIN_GAME);
    Global::use<FlyWordManager>().showSystemError(msg.err_no);
}

void LoginManager::onJoinGameSuccess(const qz_net::role_join_game_success_s2c&) {
    step("joined; asking for the world initialisation");
    // The role that joined is the player's from now on; the player's attributes hold it only once
    // the world initialisation that follows has arrived.
    PlayerIds::joined(RoleId(LoginData::Instance().roleId));
    // Advertising starts only after a successful join, and only where a manager exists.
    if (ADManager* ad = ADManager::instance()) {
        ad->init();
    }
    Services<LoginHooks>::call("world initialisation", &LoginHooks::sendInitModule);
}

void LoginManager::onPlotScript(const qz_net::plot_script_battle_data_s2c& msg) {
    // The scene is chosen and opened before the first-entry hook is called.
    showScenarioBattle(msg);
    Services<LoginHooks>::call("first entry", &LoginHooks::onFirstJoinGame);
}

void LoginManager::showScenarioBattle(const qz_net::plot_script_battle_data_s2c& msg) {
    // Only the value 1 opens the scenario; any other leads to the main city.
    if (msg.is_open != 1) {
        step("first entry: main city");
        Services<LoginHooks>::call("main city", &LoginHooks::showMainCity, true);
        return;
    }
    step("first entry: opening scenario");
    AppsFlyerUtilsExt::log_start_scenario();
    Services<LoginHooks>::call("opening scenario", &LoginHooks::createScenarioBattle, msg);
}

void LoginManager::showCreateRoleScene() {
    // The scene itself belongs to the hook, so this class does not depend on it directly.
    Services<LoginHooks>::call("role creation", &LoginHooks::showCreateRoleScene);
}

} // namespace kt
