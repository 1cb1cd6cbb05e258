/*
 * Drives the main login screen. _Awake binds the widgets and tap handlers once and adapts the
 * buttons to the platform, then initUI picks a server and draws the account, server and language.
 * The picked zone lives in curServerVo and is handed to LoginManager whenever a pick is made, so
 * other windows can read it there. A server chosen by the player is remembered together with the
 * account it was chosen for and outranks the account's stored last server. Entering looks the zone
 * up again by id before checking that it is open.
 */
#include "features/login/login/LoginWnd.h"

#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ServerStateDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/LoginServices.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/notices/NoticeManager.h"
#include "platform/ElvaChat.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/StoreChannelManagers.h"
#include "tables/RowLookup.h"
#include "tables/language.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UILabel;

// False also when there is no current account record, so the tap handlers treat a missing record
// like an ordinary account.
bool curIsVisit() {
    const AccountData* d = LoginData::Instance().getCurAccountData();
    return d && d->isvisit;
}

constexpr const char* LANGUAGE_CAPTION = "Common_Lanugage_Value_Str";

// The fixed captions; the language button's label shows the current language's name once the
// language node is shown.
constexpr widget::KeyText LOGIN_WND_TEXTS[] = {
    {"main/infobgsp/chooseserverLb", "Change_Server_Str"},
    {"main/topleft/noticeBtn/btnLb", "Notice_Title_Str"},
    {"main/topleft/accountBtn/btnLb", "ROLEINFO_LANGUAGE_ACCOUNT_STR"},
    {"main/enterBtn/btnLb", "Enter_Game_Str"},
    {"main/topright/noticesp/noticeLb", "Notice_Title_Str"},
    {"main/topright/guoqinode/guoqiBtn/btnLb", LANGUAGE_CAPTION},
    {"main/topright/guoqinode/languagestrLb", LANGUAGE_CAPTION},
};

// The name of the current language as the language table gives it, shaped for right-to-left
// display in Arabic (its digits in the Arabic-Indic forms, as the language list shows it); none
// when the table has no row for it.
std::optional<std::string> currentLanguageName() {
    const auto lan = static_cast<int32_t>(GameLanguageManager::Instance().Lan());
    // A missing row gives no name rather than an empty one, so the caller can leave the button's
    // label as it is.
    const auto* row = Proto::findRow<Proto::mutil_language_setting>(static_cast<int64_t>(lan),
                                                                    "(the login window's language button)");
    if (!row) {
        return std::nullopt;
    }
    // Only Arabic goes through the shaping step; a name in another language is copied unchanged.
    return lan == static_cast<int32_t>(ELanguage::AR) ? ArabicSupport::shape(row->name, false, true)
                                                      : std::string(row->name);
}

} // namespace

// The order matters: the widgets are bound before handlers and platform rules touch them, and
// initUI comes last because it writes to the bound labels and replaces the fixed caption on the
// language button with the language's name.
void LoginWnd::_Awake() {
    BaseWnd::_Awake();
    UIScreen::Instance().keepDesignedSize(gameObject());
    GameObject* go = gameObject();
    m_mainTf = findChild(go, "main");
    btnServer = go->findChild("main/infobgsp");
    labelServer = UIUtils::componentAt<UILabel>(go, "main/infobgsp/servernameLb");
    m_noticeBtn = go->findChild("main/topleft/noticeBtn");
    m_accountBtn = go->findChild("main/topleft/accountBtn");
    m_gmBtn = go->findChild("main/topleft/gmBtn");
    accountBtn = go->findChild("main/accountnode");
    visitLb = UIUtils::componentAt<UILabel>(go, "main/accountnode/VisitLb");
    accountLb = UIUtils::componentAt<UILabel>(go, "main/accountnode/acciuntLb");
    btnLogin = go->findChild("main/enterBtn");
    btnNotice = go->findChild("main/topright/noticesp");
    m_languageform = go->findChild("main/topright/guoqinode");
    m_changelanguageBtn = go->findChild("main/topright/guoqinode/guoqiBtn");
    m_changelanguageBtnLb = UIUtils::componentAt<UILabel>(go, "main/topright/guoqinode/guoqiBtn/btnLb");
    widget::keyTexts(go, LOGIN_WND_TEXTS);

    widget::onClick(btnServer.get(), this, &LoginWnd::onChangeServer);
    widget::onClick(btnLogin.get(), this, &LoginWnd::onEnterGame);
    widget::onClick(accountBtn.get(), this, &LoginWnd::onAccount);
    widget::onClick(btnNotice.get(), this, &LoginWnd::onNotice);
    widget::onClick(m_noticeBtn.get(), this, &LoginWnd::onNotice);
    widget::onClick(m_accountBtn.get(), this, &LoginWnd::onAccountButton);
    widget::onClick(m_gmBtn.get(), this, &LoginWnd::onCustomerService);
    widget::onClick(m_changelanguageBtn.get(), this, &LoginWnd::onLanguage);

    PlatformBase& pf = PlatformManager::Instance().curPlatform();
    // Shown first, so that the platform checks below only have to hide it. With no platform
    // manager, or on the YYB channel, it stays visible.
    if (m_gmBtn) {
        m_gmBtn->SetActive(true);
    }
    if (!pf.NeedAccountSystem && accountBtn) {
        accountBtn->SetActive(false);
    }
    // The YYB channel has its own login rows and skips the support checks of the other branch.
    // Elsewhere those checks run only when a platform manager exists; without one the account and
    // customer service buttons are left alone.
    if (pf.channelType == PlatformChannelType::Android_Dastor_YYB) {
        setUpYybRows();
    } else if (auto* pfm = PlatformBaseManager::Instance().PF()) {
        if (!pfm->supportUC() && m_accountBtn) {
            m_accountBtn->SetActive(false);
        }
        // Either kind of customer service keeps the button: supportCS false with supportCustomCS
        // true leaves it shown, and only both false hides it.
        if (!pfm->supportCS() && !pfm->supportCustomCS() && m_gmBtn) {
            m_gmBtn->SetActive(false);
        }
    }
    initUI();
}

// Puts the screen in one of two states. With a store user signed in, the logout row and nickname
// show and the server and enter buttons are left usable. Otherwise, or when the store manager is
// missing, the two store logins show and the server and enter buttons are hidden. Tap handlers are
// attached only for the row that is shown.
void LoginWnd::setUpYybRows() {
    GameObject* go = gameObject();
    m_yybLogoutNode = go->findChild("main/topright/logoutnode");
    m_yybNameLb = UIUtils::componentAt<UILabel>(go, "main/topright/logoutnode/nameLb");
    m_yybNameSp = UIUtils::componentAt<engine::ui::UISprite>(go, "main/topright/logoutnode/bgSp");
    m_yybLogoutBtn = go->findChild("main/topright/logoutnode/logoutBtn");
    m_yybLoginNode = go->findChild("main/qqlogin");
    m_yybQQbtn = go->findChild("main/qqlogin/qqBtn");
    m_yybWXbtn = go->findChild("main/qqlogin/wxBtn");
    widget::show(m_accountBtn.get(), false);
    PlatformYYBMgr* yyb = PlatformYYBMgr::Instance();
    if (yyb && yyb->isClientLogin()) {
        widget::show(m_yybLoginNode.get(), false);
        widget::show(m_yybLogoutNode.get(), true);
        widget::onClick(m_yybLogoutBtn.get(), this, &LoginWnd::onYybLogout);
        updateNickName(yyb->NickName());
        return;
    }
    // No store user yet: only the QQ and WeChat logins lead on.
    widget::show(m_yybLoginNode.get(), true);
    widget::show(m_yybLogoutNode.get(), false);
    // initUI never shows these two buttons again, so reopening the window does not bring them
    // back; a successful store login goes through the restart hook instead.
    widget::show(btnServer.get(), false);
    widget::show(btnLogin.get(), false);
    widget::onClick(m_yybQQbtn.get(), this, &LoginWnd::onYybQQLogin);
    widget::onClick(m_yybWXbtn.get(), this, &LoginWnd::onYybWXLogin);
}

// The widgets and tap handlers from _Awake are still bound, so a reopened window only needs its
// server, account and language drawn again.
void LoginWnd::reOpenWnd(const Args&) {
    initUI();
}

void LoginWnd::completedOpen() {
    // The hook is optional and is skipped when unset; when set, it runs before the base class
    // completes the opening.
    if (Services<LoginHooks>::get().destroyLoadWnd) {
        Services<LoginHooks>::get().destroyLoadWnd();
    }
    BaseWnd::completedOpen();
}

// Picks the server in order of preference: the player's own choice if made under the current
// account, else the account's last server, else the default. Say account A chose "12": reopening
// under A keeps "12", while switching to B with last_serverid "7" gives "7". With no record, or
// with last_serverid "-1", the default server is used.
void LoginWnd::initUI() {
    LoginData& ld = LoginData::Instance();
    const AccountData* record = ld.getCurAccountData();
    const auto& cur = ld.getCurAccount();
    ServerListManager& sl = Global::use<ServerListManager>();
    if (lastSelectServer && cur == lastAccount) {
        curServerVo = sl.getZoneVoByUniqueServerId(*lastSelectServer);
    } else if (!record || record->last_serverid == "-1") {
        curServerVo = sl.getDefaultServer();
    } else {
        curServerVo = sl.getZoneVoByUniqueServerId(record->last_serverid);
    }
    // Passed on even when the lookup found no zone, so the manager does not go on holding an
    // earlier pick that this window no longer shows.
    Global::use<LoginManager>().setCurServerVo(curServerVo);
    // Exactly one of the two labels is visible: the visitor mark for a visitor, the account name
    // otherwise. Without a record both keep their present state.
    if (record) {
        if (visitLb) {
            visitLb->gameObject()->SetActive(record->isvisit);
            visitLb->setText(UIUtils::lanStr("Login_Visit_cur_server_lb"));
        }
        if (accountLb) {
            accountLb->gameObject()->SetActive(!record->isvisit);
            accountLb->setPlayerText(record->account);
        }
    }
    widget::setText(labelServer.get(), curServerVo ? curServerVo->serverName : std::string());
    if (m_languageform) {
        // Both conditions must hold; if either fails the whole language node is hidden and its
        // labels are not touched.
        const bool show = GameLanguageManager::SupportMutilLan() && GameLanguageManager::isOpen;
        m_languageform->SetActive(show);
        if (show) {
            widget::keyText(widget::labelAt(m_languageform.get(), "languagestrLb"), LANGUAGE_CAPTION);
            // When the language table has no row, the button keeps the text it already has, which
            // at first is the fixed caption set in _Awake.
            if (auto name = currentLanguageName()) {
                widget::setText(m_changelanguageBtnLb.get(), std::move(*name));
            }
        }
    }
}

// Stores the choice along with the current account, because initUI honours it only while that
// account stays current. The zone, the manager and the label are updated at once; an id that
// matches no zone leaves the label empty.
void LoginWnd::updateCurrentServer(const std::string& uniqueServerid) {
    lastSelectServer = uniqueServerid;
    lastAccount = LoginData::Instance().getCurAccount();
    curServerVo = Global::use<ServerListManager>().getZoneVoByUniqueServerId(uniqueServerid);
    Global::use<LoginManager>().setCurServerVo(curServerVo);
    widget::setText(labelServer.get(), curServerVo ? curServerVo->serverName : std::string());
}

// Takes a last server reported for an account, but never over a choice the player already made. It
// is also dropped when there is no current record or the report names another account, so an
// answer for A that arrives after a switch to B changes nothing.
void LoginWnd::resetLastServerFromServer(const std::string& accountStr, const std::string& lastServerId) {
    AccountData* record = LoginData::Instance().getCurAccountData();
    if (lastSelectServer || !record || record->account != accountStr) {
        return;
    }
    curServerVo = Global::use<ServerListManager>().getZoneVoByUniqueServerId(lastServerId);
    Global::use<LoginManager>().setCurServerVo(curServerVo);
    // The change is made on a copy and handed back through addAccountToHistoryData, so the record
    // held by LoginData is not edited through the pointer.
    AccountData copy = *record;
    copy.last_serverid = lastServerId;
    LoginData::Instance().addAccountToHistoryData(copy);
}

// Can be called from outside as well as from setUpYybRows, so it looks for the label itself if it
// is not bound yet, and does nothing if the label does not exist.
void LoginWnd::updateNickName(const std::string& name) {
    if (!m_yybNameLb) {
        m_yybNameLb = UIUtils::componentAt<UILabel>(gameObject(), "main/topright/logoutnode/nameLb");
    }
    if (!m_yybNameLb) {
        return;
    }
    m_yybNameLb->setPlayerText(name);
    // The new text is processed before its width is read, so the background is sized for this name
    // and not the previous one. A printed width of 120 gives a background of 265.
    m_yybNameLb->processText();
    if (m_yybNameSp) {
        m_yybNameSp->setWidth(m_yybNameLb->printedWidth() + 145);
    }
}

namespace {

// Shared path of the QQ and WeChat logins, which differ only in the member function passed in. The
// manager is checked before the loading display goes up, since without a manager no callback would
// come to take it down.
void yybLogin(void (PlatformYYBMgr::*login)(std::function<void(bool)>)) {
    PlatformYYBMgr* yyb = PlatformYYBMgr::Instance();
    if (!yyb) {
        LoggerHelper::Error("login window: the store channel has no manager; no store login");
        return;
    }
    Global::use<LoadingManager>().ShowLoading(LoadingType::CONNECT_SERVER);
    (yyb->*login)([](bool ok) {
        // The loading display is removed for success and failure alike; only success goes on to
        // the restart hook, and a failure leaves the player on the same screen. The callback
        // captures nothing, so it does not need this window to be alive.
        Global::use<LoadingManager>().HideLoading(LoadingType::CONNECT_SERVER);
        if (ok) {
            Services<LoginHooks>::call("restart", &LoginHooks::restartGame, false);
        }
    });
}

} // namespace

void LoginWnd::onYybQQLogin() {
    yybLogin(&PlatformYYBMgr::login_qq);
}

void LoginWnd::onYybWXLogin() {
    yybLogin(&PlatformYYBMgr::login_wx);
}

// Asks first: only the left button has an action here, and nothing is logged out until it is
// tapped.
void LoginWnd::onYybLogout() {
    DialogArgs d;
    d.info = UIUtils::lanStr("Account_Switch_tips2_str");
    d.btnLeftstr = UIUtils::lanStr("Common_notice_text_0001");
    d.btnRightstr = UIUtils::lanStr("Common_notice_text_0002");
    d.btnLeftFunc = [](MessageResult) {
        Global::use<LoadingManager>().ShowLoading(LoadingType::CONNECT_SERVER);
        if (PlatformYYBMgr* yyb = PlatformYYBMgr::Instance()) {
            yyb->logout();
        }
        // The restart follows after a fixed second rather than on a logout result, and also
        // happens when there is no store manager. The delay runs on the persistent behaviour and
        // captures nothing, so it does not depend on this window.
        persistentBehaviour()->DelayCall(1.0f, [] {
            Global::use<LoadingManager>().HideLoading(LoadingType::CONNECT_SERVER);
            Services<LoginHooks>::call("restart", &LoginHooks::restartGame, false);
        });
    };
    Global::use<DialogManager>().ShowTopDialog(d);
}

// Visitors get a tip and cannot change server. Others have the server list loaded before the list
// window opens.
void LoginWnd::onChangeServer() {
    if (curIsVisit()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("Login_Visit_select_server_tips"));
        return;
    }
    Global::use<LoadingManager>().ShowLoading(LoadingType::CONNECT_SERVER);
    // One closure serves as both callbacks of the load, so whichever is called removes the loading
    // display and opens the list.
    auto done = [] {
        Global::use<LoadingManager>().HideLoading(LoadingType::CONNECT_SERVER);
        Global::use<PopWindowManager>().open(WndNameDefine::SERVER_LIST, {});
    };
    Global::use<ServerListManager>().startLoadServer(done, done);
}

void LoginWnd::onEnterGame() {
    // The zone is fetched again by its id because the server list may have been loaded anew since
    // it was picked, and the open check should see the current state. An id no longer in the list
    // gives null, which ends in the log line below.
    if (curServerVo) {
        curServerVo = Global::use<ServerListManager>().getZoneVoByUniqueServerId(curServerVo->uniqueServerid);
    }
    if (!curServerVo) {
        LoggerHelper::Error("login window: the server list holds no server");
        return;
    }
    if (curServerVo->isOpen()) {
        Global::use<LoginManager>().setCurServerVo(curServerVo);
        Global::use<LoginManager>().enterGame(this);
    } else {
        showMaintenanceDialog(*curServerVo);
    }
}

// The text depends on the zone: a non-empty maintained_str is put into the second message, an
// empty one selects the general message.
void LoginWnd::showMaintenanceDialog(const ServerZoneVO& server) {
    DialogArgs d;
    d.info = server.maintained_str.empty() ? UIUtils::lanStr("server_maintained_tips1")
                                           : UIUtils::lanStr("server_maintained_tips2", {server.maintained_str});
    d.btnMidstr = UIUtils::lanStr("Common_notice_text_0001");
    d.showBtnType = DialogShowBtnType::ONE;
    // The dialog does not close itself, so the button's handler has to hide it.
    d.isAutoClose = false;
    d.btnMidFunc = [](MessageResult) {
        Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
        // Both callbacks are empty because nothing waits for the result; the next tap on enter
        // looks the zone up again and so works with the list as it is then.
        Global::use<ServerListManager>().startLoadServer([] {}, [] {});
    };
    Global::use<DialogManager>().ShowCommonDialog(d);
}

void LoginWnd::onAccount() {
    if (curIsVisit()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("Login_Visit_entry_account_tips"));
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::LOGINRegist, {});
}

void LoginWnd::onAccountButton() {
    // With a platform manager the tap either opens its user centre or asks about a restart, and
    // never reaches the account info window; that window is for running without one.
    if (auto* pfm = PlatformBaseManager::Instance().PF()) {
        if (pfm->supportUC()) {
            pfm->showUC();
        } else {
            Services<LoginHooks>::call("restart question", &LoginHooks::showRestartGameTips);
        }
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::LOGIN_ACCOUNT_INFO_WND, {});
}

void LoginWnd::onCustomerService() {
    if (auto* pfm = PlatformBaseManager::Instance().PF()) {
        // The platform's own customer service wins when both kinds are supported. A platform
        // manager supporting neither makes the tap do nothing, while having no manager at all
        // leads to the Elva chat.
        if (pfm->supportCustomCS()) {
            pfm->showCS();
        } else if (pfm->supportCS()) {
            ElvaChatManager::showWnd();
        }
        return;
    }
    ElvaChatManager::showWnd();
}

void LoginWnd::onNotice() {
    Global::use<NoticeManager>().openNoticeWnd();
}

void LoginWnd::onLanguage() {
    Global::use<PopWindowManager>().open(WndNameDefine::LANGUAGE_SETTING_WND_NAME, {});
}

} // namespace kt
