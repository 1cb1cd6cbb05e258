/*
 * Runs the account window, whose login, registration and binding panels show one at a time.
 * Registration and binding check their input locally, then LoginManager asks the account centre;
 * on success the account is remembered in LoginData and made current before the login window takes
 * over. initUI() starts on the binding panel when LoginData holds a temporary visitor account,
 * otherwise on login. Replies may arrive after the window has closed, so callbacks update
 * LoginData on their own and test a Ref before touching the window. The drop-down's cells and the
 * visitor box are here too.
 */
#include "features/login/login/LoginRegistWnd.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "defs/LoginDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/LoginServices.h"
#include "features/login/account/AccountForm.h"
#include "features/login/account/PasswordSeal.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/root/UIManager.h"
#include "ui/utils/ScreenCover.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UIInput;

// Lengths are counted in UTF-16 units, not in the bytes of the UTF-8 string: a common Chinese
// character is 3 bytes but counts as 1, and an emoji outside the basic plane counts as 2.
size_t len16(std::string_view s) {
    return engine::text::utf16Length(s);
}

// Returns false in every case, so that a check can show its message and fail in one statement. The
// key is logged even when there is no FlyWordManager to show it.
bool tip(const char* key) {
    LoggerHelper::InfoF("account input: {}", key);
    if (Global::get<FlyWordManager>()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(key));
    }
    return false;
}

using login::valueOf;

// The fixed texts besides the form lines, whose captions come with the form.
constexpr widget::KeyText ACCOUNT_WND_TEXTS[] = {
    {"login_login/btnQuickPlay/Label", "Login_Trial_btn_str"},
    {"login_login/btnRegist/Label", "Login_Regist_btn_str"},
    {"login_login/btnLogin/Label", "Login_Login_btn_str"},
    {"login_regist/Label", "Login_regist_title_str"},
    {"login_regist/btnBack/Label", "Common_notice_text_0006"},
    {"login_regist/btnRegist/Label", "Common_exitvisit_game_no"},
    {"login_bind/Label", "Login_Bind_title_str"},
    {"login_bind/Label_tips", "Login_Bind_title_tips_str"},
    {"login_bind/btnBack/Label", "Common_notice_text_0006"},
    {"login_bind/btnRegist/Label", "Common_exitvisit_game_no"},
};

constexpr widget::KeyText VISIT_BOX_TEXTS[] = {
    {"bgsp/desLb", "Login_Visit_tips"},
    {"bgsp/Bottom/BtnOk/SureLabel", "Common_notice_text_0001"},
    {"bgsp/Bottom/BtnCancel/CancelLabel", "Common_notice_text_0002"},
};

// The registration button's width where it stands alone in the row.
constexpr int REGIST_ALONE_WIDTH = 420;

int32_t now() {
    return TimeUtils::GetTime();
}

// "-1" stands for no known server. visitJoinGame() recognises it and asks for the default server
// again when the player enters.
std::string defaultServerId() {
    auto def = Global::use<ServerListManager>().getDefaultServer();
    return def ? def->uniqueServerid : std::string("-1");
}

} // namespace

// ---- Input checks and error messages ----

bool LoginRegistWnd::checkAccount(std::string_view account) {
    if (account.empty()) {
        return tip("Login_Account_null");
    }
    const size_t n = len16(account);
    // Searching bytes for '#' and '@' is sound in UTF-8, since an ASCII byte cannot occur inside a
    // multi-byte character.
    if (n < LoginDefine::MIN_ACCOUNT_LENGTH || n > LoginDefine::MAX_ACCOUNT_LENGTH ||
        account.find_first_of("#@") != std::string_view::npos) {
        return tip("Login_Account_tips");
    }
    return true;
}

// The length rule without a tip, so that the two checkPassword() overloads can choose their own
// message.
bool LoginRegistWnd::checkPasswordSilent(std::string_view password) {
    const size_t n = len16(password);
    return !password.empty() && n >= LoginDefine::MIN_PASSWORD_LENGTH && n <= LoginDefine::MAX_PASSWORD_LENGTH;
}

bool LoginRegistWnd::checkPassword(std::string_view password, std::string_view passwordConfirm, bool isConfirm) {
    if (password.empty()) {
        return tip("Login_password_null");
    }
    if (!isConfirm) {
        return checkPasswordSilent(password) ? true : tip("Login_Password_tips");
    }
    if (passwordConfirm.empty()) {
        return tip("Login_password_confirm_null");
    }
    // One bad password is enough to reach the next test: if just one of the two has a valid length
    // they differ, and the comparison below rejects them. If they are equal, both lengths fail or
    // pass together, so a true result still means a valid length.
    if (!checkPasswordSilent(password) && !checkPasswordSilent(passwordConfirm)) {
        return tip("Login_Password_tips");
    }
    if (password != passwordConfirm) {
        return tip("Login_password_confirm_tips");
    }
    return true;
}

// Checks a single field by itself; isConfirm merely selects which message an empty field gets.
bool LoginRegistWnd::checkPassword(std::string_view password, bool isConfirm) {
    if (password.empty()) {
        return tip(isConfirm ? "Login_password_confirm_null" : "Login_password_null");
    }
    return checkPasswordSilent(password) ? true : tip("Login_Password_tips");
}

bool LoginRegistWnd::checkMobile(std::string_view mobile) {
    return len16(mobile) == LoginDefine::MOBILE_NUM_LENGTH ? true : tip("Login_mobile_num_tips");
}

bool LoginRegistWnd::checkInput(std::string_view account, std::string_view password, std::string_view passwordConfirm,
                                std::string_view mobile) {
    // The chain stops at the first failure, so the player sees one tip at a time. The mobile
    // number is optional: empty passes, but once something is typed its length must match.
    return checkAccount(account) && checkPassword(password, passwordConfirm, true) &&
           (mobile.empty() || checkMobile(mobile));
}

// An error that names its own cause wins over the action. Whatever the first switch does not list
// is described by what the player was doing: BindError with ACCOUNT_BIND gives
// "Login_account_bind_error".
std::string LoginRegistWnd::errorKey(LoginError error, LoginType type) {
    switch (error) {
    case LoginError::RepeatedAccount:
        return "Login_repeatedAccount";
    case LoginError::InputFormatError:
        return "Login_input_format_error";
    case LoginError::AccountError:
        return "Login_account_error";
    case LoginError::PasswordError:
        return "Login_password_error";
    default:
        break;
    }
    switch (type) {
    case LoginType::ACCOUNT_LOGIN:
        return "Login_account_login_error";
    case LoginType::ACCOUNT_REGIST:
        return "Login_regist_account_error";
    case LoginType::ACCOUNT_BIND:
        return "Login_account_bind_error";
    case LoginType::QUICK_PLAY:
        return "Login_quick_play_error";
    }
    return "Login_server_error";
}

void LoginRegistWnd::procErrorCode(LoginError error, LoginType type) {
    const std::string key = errorKey(error, type);
    LoggerHelper::InfoF("account centre: {}", key);
    if (!Global::get<DialogManager>()) {
        return;
    }
    DialogArgs d;
    d.info = UIUtils::lanStr(key);
    d.showBtnType = DialogShowBtnType::ONE;
    Global::use<DialogManager>().ShowTopDialog(d);
}

// ---- Visitor accounts ----

std::string LoginRegistWnd::visitorName(const std::string& deviceId, int64_t unixSeconds) {
    // The time makes the name differ between visits from one device: device "abc" at second
    // 1700000000 hashes "abc1700000000", and one second later the digest is another.
    return UtilsGame::MD5Encrypt16(deviceId + std::to_string(unixSeconds));
}

std::string LoginRegistWnd::visitorPassword() {
    uint64_t r = 0;
    // An empty string reports that the system gave no random bytes; randTmpAccount() then stops
    // before it asks for an account.
    if (!osRandomBytes(&r, sizeof r)) {
        return {};
    }
    // Uniform over [10,000,000, 1,000,000,000): 8 to 10 digits, as the account centre expects.
    constexpr uint64_t lo = 10000000ULL;
    constexpr uint64_t span = 1000000000ULL - lo;
    // The largest multiple of span that fits in 64 bits. Values from limit upward are drawn again,
    // because keeping them would make the low remainders slightly more likely than the rest.
    constexpr uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    while (r >= limit) {
        if (!osRandomBytes(&r, sizeof r)) {
            return {};
        }
    }
    // The remainder runs from 0 to 989,999,999, so r = 0 gives "10000000" and r = 990,000,005
    // wraps to remainder 5 and gives "10000005".
    return std::to_string(lo + r % span);
}

// ---- AccountCell ----

void AccountCell::_Awake() {
    QVBaseCell::_Awake();
    GameObject* go = gameObject();
    m_transform = go;
    m_name = widget::labelAt(go, "account");
    m_sp = widget::spriteAt(go, "Sprite");
    // Set before fill(), which does nothing until getIsReady() agrees. _Awake() and SetData() both
    // call fill(), so the line gets its text whichever of them runs last.
    is_init = true;
    fill();
}

void AccountCell::SetData(const GridData& data) {
    m_data = data.as<AccountData>();
    if (!m_data) {
        LoggerHelper::Error("account list: a line was given no account");
    }
    fill();
}

GridDataId AccountCell::GetDataId() {
    // The account name identifies the line; a cell without data gives an empty id.
    return m_data ? GridDataId(m_data->account) : GridDataId();
}

void AccountCell::fill() {
    // The one guard before m_data is dereferenced below, so getIsReady() has to cover the data as
    // well as the initialisation.
    if (!getIsReady()) {
        return;
    }
    widget::setPlayerText(m_name, m_data->account);
    if (m_name) {
        // A drag that starts on a name scrolls the list.
        widget::onRowClick(m_name->gameObject(), this, [](AccountCell& s) {
            // The account is read at the moment of the tap, not captured, because SetData() may
            // have given this cell another line since.
            if (s.m_data) {
                Global::use<LoginManager>().selectAccount(s.m_data->account);
            }
        });
    }
}

// ---- Window ----

void LoginRegistWnd::_Awake() {
    BaseWnd::_Awake();
    UIScreen::Instance().keepDesignedSize(gameObject());
    GameObject* go = gameObject();
    bg = go->findChild("bgsp");
    // A tap anywhere beside the panels reaches the backdrop, on a screen of any shape.
    coverScreen(bg.get());
    // A panel missing from the layout leaves its Ref null; the lookups and handlers below test for
    // that, so the remaining panels still work.
    m_Login = go->findChild("login_login");
    m_Regist = go->findChild("login_regist");
    m_Bind = go->findChild("login_bind");
    mLoginAccountLabel = login::accountInput(m_Login.get(), login::ACCOUNT_FIELD);
    mLoginPasswordLabel = login::accountInput(m_Login.get(), login::PASSWORD_FIELD);
    mLoginCloseBtn = m_Login ? m_Login->findChild("btnClose") : nullptr;
    m_listPanel = m_Login ? m_Login->findChild("account/accounthistory") : nullptr;
    m_listWdg = m_Login ? m_Login->findChild("account/accounthistory/Container") : nullptr;
    m_cellPrefabObj = m_Login ? m_Login->findChild("account/accounthistory/Cell") : nullptr;
    // This object is the template from which the grid makes its cells, so it must not show as a
    // line itself.
    if (m_cellPrefabObj) {
        m_cellPrefabObj->SetActive(false);
    }
    if (m_listPanel) {
        m_listPanel->SetActive(false);
    }
    mBtnLoginDownList = m_Login ? m_Login->findChild("account/xiala") : nullptr;
    mBtnQuickPlay = m_Login ? m_Login->findChild("btnQuickPlay") : nullptr;
    mBtnRegist = m_Login ? m_Login->findChild("btnRegist") : nullptr;
    mBtnLogin = m_Login ? m_Login->findChild("btnLogin") : nullptr;
    registForm().find(m_Regist.get());
    bindForm().find(m_Bind.get());
    widget::keyTexts(go, ACCOUNT_WND_TEXTS);
    widget::onClick(bg.get(), this, &LoginRegistWnd::onBackdrop);
    widget::onClick(mBtnLogin.get(), this, &LoginRegistWnd::onLogin);
    widget::onClick(mBtnRegist.get(), this, &LoginRegistWnd::onGoRegist);
    widget::onClick(mBtnQuickPlay.get(), this, &LoginRegistWnd::onQuickPlay);
    // The callbacks capture this Ref and test it on each run, since a bare pointer would dangle
    // once the window is gone.
    engine::Ref<LoginRegistWnd> self(this);
    // No window name is passed, so leaving is up to the callback: here jump_to_login_wnd() hides
    // this window and opens the login window.
    closeOnRelease(mLoginCloseBtn.get(), {}, CloseSound::Back, [self] {
        if (self) {
            self->jump_to_login_wnd();
        }
    });
    widget::onPress(mBtnLoginDownList.get(), this, [](LoginRegistWnd& w, bool pressed) {
        if (pressed) {
            w.changeGridShow();
        }
    });
    // A tap beside the drop-down (on the panel, or a press released on the name input) closes it.
    auto closeList = [self] {
        // changeGridShow() is a toggle, so without this test a tap beside a closed drop-down would
        // open it.
        if (self && self->isGridShow) {
            self->changeGridShow();
        }
    };
    // The panel's own box lies under its background and everything it holds.
    if (m_Login) {
        widget::onClick(m_Login.get(), this, [fn = closeList](auto&) { fn(); });
    }
    if (GameObject* frame = m_Login ? m_Login->findChild("account/Editor") : nullptr) {
        widget::onRelease(frame, this, [fn = closeList](auto&) { fn(); });
    }
    if (m_Regist) {
        widget::onClick(m_Regist->findChild("btnRegist"), this, &LoginRegistWnd::onRegist);
        auto backToLogin = [self] {
            if (self) {
                // Cleared on the way out, so that a name or password typed earlier is not waiting
                // when the panel is opened again.
                self->registForm().clear();
                self->showLogin(true);
            }
        };
        widget::onClick(m_Regist->findChild("btnBack"), this, [fn = backToLogin](auto&) { fn(); });
        // The panel's close leaves for the login panel, the window stays.
        closeOnRelease(m_Regist->findChild("btnClose"), {}, CloseSound::Back, backToLogin);
    }
    if (m_Bind) {
        widget::onClick(m_Bind->findChild("btnRegist"), this, &LoginRegistWnd::onBind);
        // Back means something else here than on the registration panel: the player declines to
        // bind and goes into the game as a visitor. The close button is the one that leads to the
        // login panel.
        widget::onClick(m_Bind->findChild("btnBack"), this, &LoginRegistWnd::visitJoinGame);
        closeOnRelease(m_Bind->findChild("btnClose"), {}, CloseSound::Back, [self] {
            if (self) {
                self->bindForm().clear();
                self->showLogin(true);
            }
        });
    }
    // The fallback is true, so the quick-play button keeps its place when no hook answers.
    if (!Services<LoginHooks>::callOr("quick play", &LoginHooks::getGoogleActivityIsOpen, true)) {
        layOutWithoutQuickPlay();
    }
    // Last, because it switches panels and fills inputs that the lookups above have to find first.
    initUI();
}

void LoginRegistWnd::layOutWithoutQuickPlay() {
    widget::show(mBtnQuickPlay, false);
    GameObject* regist = mBtnRegist.get();
    if (!regist) {
        return;
    }
    const engine::Vector3 at = regist->transform()->localPosition();
    // With its neighbour hidden, the button moves to the middle of the row (x = 0) and keeps its
    // height on the panel.
    regist->transform()->setLocalPosition(engine::Vector3(0, at.y, 0));
    auto* sprite = regist->GetComponent<engine::ui::UISprite>();
    if (!sprite) {
        return;
    }
    sprite->setWidth(REGIST_ALONE_WIDTH);
    // The collider takes the sprite's new size; otherwise the added width would be visible but
    // would not react to taps.
    if (auto* box = regist->GetComponent<engine::ui::BoxCollider>()) {
        box->setSize(engine::Vector3(REGIST_ALONE_WIDTH, static_cast<float>(sprite->height()), 0));
    }
}

void LoginRegistWnd::initUI() {
    LoginData& ld = LoginData::Instance();
    // A temporary visitor account means the player came here to bind it, so the login panel and
    // its list are not prepared.
    if (ld.getTmpAccount()) {
        showBind();
        return;
    }
    // With no remembered account there is nothing to drop down and no account to go back with, so
    // both buttons are hidden. onBackdrop() reads the close button's state and follows the same
    // rule.
    const bool any = !ld.getAccountHistoryData().empty();
    if (mBtnLoginDownList) {
        mBtnLoginDownList->SetActive(any);
    }
    if (mLoginCloseBtn) {
        mLoginCloseBtn->SetActive(any);
    }
    // The test of m_grid keeps a second call from adding another grid to the same container.
    if (any && !m_grid && m_listWdg && m_cellPrefabObj) {
        auto* grid = m_listWdg->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 290,
                          .cellH = 33,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 110,
                          .startY = -20,
                          .riskDis = -10,
                          .totaladd = false,
                          .cellPrefabObj = m_cellPrefabObj});
        // Hooked before init(), so that a cell created during init() also receives its
        // AccountCell.
        grid->OnCreateCell.add([](GameObject* cellGo) { cellGo->GetOrAddComponent<AccountCell>(); });
        grid->init();
        m_grid = grid;
    }
    if (any && ld.getCurAccount()) {
        // The current account may no longer be in the remembered list; the inputs then stay as
        // they are.
        if (const AccountData* d = ld.findHistoryData(*ld.getCurAccount())) {
            if (mLoginAccountLabel) {
                mLoginAccountLabel->setValue(d->account);
            }
            if (mLoginPasswordLabel) {
                mLoginPasswordLabel->setValue(d->password);
            }
        }
    }
    showLogin(true);
}

void LoginRegistWnd::showLogin(bool needRefresh) {
    mShowType = WndType::E_LOGIN;
    // One panel on and the other two off, with mShowType set to match, because onBackdrop()
    // decides by mShowType and not by the panels.
    for (auto [panel, on] : {std::pair{m_Login.get(), true}, {m_Regist.get(), false}, {m_Bind.get(), false}}) {
        if (panel) {
            panel->SetActive(on);
        }
    }
    if (needRefresh && m_grid) {
        // The reference leads to LoginData's own list, so the sort reorders the remembered
        // accounts themselves, by the ordering AccountData defines; accounts that compare equal
        // keep their relative order.
        auto& list = LoginData::Instance().getAccountHistoryData();
        std::stable_sort(list.begin(), list.end());
        // The lines keep copies: the remembered list may change while the drop-down shows.
        GridDataList lines;
        for (const AccountData& d : list) {
            lines.push_back(GridData(std::make_shared<AccountData>(d)));
        }
        m_grid->SetData(std::move(lines));
    }
}

void LoginRegistWnd::showRegist(bool) {
    mShowType = WndType::E_REGIST;
    for (auto [panel, on] : {std::pair{m_Login.get(), false}, {m_Regist.get(), true}, {m_Bind.get(), false}}) {
        if (panel) {
            panel->SetActive(on);
        }
    }
}

void LoginRegistWnd::showBind(bool) {
    mShowType = WndType::E_BIND;
    for (auto [panel, on] : {std::pair{m_Login.get(), false}, {m_Regist.get(), false}, {m_Bind.get(), true}}) {
        if (panel) {
            panel->SetActive(on);
        }
    }
}

void LoginRegistWnd::changeGridShow() {
    // isGridShow is the state that closeList tests, so the panel should be shown or hidden through
    // this method alone; switching it directly would put the two out of step.
    isGridShow = !isGridShow;
    if (m_listPanel) {
        m_listPanel->SetActive(isGridShow);
    }
}

void LoginRegistWnd::setSelectAccount(const std::string& account) {
    if (mLoginAccountLabel) {
        mLoginAccountLabel->setValue(account);
    }
    // A remembered account brings its password along; for an unknown name the password input is
    // left unchanged.
    if (const AccountData* d = LoginData::Instance().findHistoryData(account); d && mLoginPasswordLabel) {
        mLoginPasswordLabel->setValue(d->password);
    }
    // The choice is made from the open drop-down, so the toggle closes it.
    changeGridShow();
}

void LoginRegistWnd::jump_to_login_wnd() {
    Global::use<PopWindowManager>().hide(WndNameDefine::LOGINRegist, {});
    Global::use<PopWindowManager>().open(WndNameDefine::LOGIN, {});
}

void LoginRegistWnd::onBackdrop() {
    // A tap on the backdrop stands in for the close button: it counts on the login panel alone,
    // and only while that button is shown. During registration or binding, a stray tap must not
    // throw away what was typed.
    if (mShowType == WndType::E_LOGIN && mLoginCloseBtn && mLoginCloseBtn->activeSelf()) {
        closeWindow({});
        jump_to_login_wnd();
    }
}

void LoginRegistWnd::onQuickPlay() {
    Global::use<FlyWordManager>().showSystemError(10054);
}

void LoginRegistWnd::onLogin() {
    const std::string name = valueOf(mLoginAccountLabel);
    const std::string password = valueOf(mLoginPasswordLabel);
    Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    engine::Ref<LoginRegistWnd> self(this);
    // The account centre receives the MD5 digest. The typed password goes into the callback,
    // because the remembered record needs it to fill the input next time.
    Global::use<LoginManager>().loginToAccountCenter(
        this, name, UtilsGame::MD5Encrypt(password),
        [self, name, password](const std::string&, const std::optional<std::vector<std::string>>& list,
                               LoginError err) {
            Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
            // An Ok without any entry in the list is reported as a server error, since
            // list->front() further down needs at least one element.
            if (err != LoginError::Ok || !list || list->empty()) {
                procErrorCode(err == LoginError::Ok ? LoginError::ServerError : err, LoginType::ACCOUNT_LOGIN);
                return;
            }
            LoginData& ld = LoginData::Instance();
            // Shared ending for known and new accounts. The record is stored before it becomes the
            // current account, and everything except the window change also happens when the
            // window has been closed.
            auto finish = [self, name](AccountData record) {
                record.lasttime = now();
                LoginData::Instance().addAccountToHistoryData(record);
                LoginData::Instance().setCurAccount(name);
                Global::use<LoginManager>().updateCurrentServer(record.last_serverid);
                if (self) {
                    self->jump_to_login_wnd();
                }
            };
            if (const AccountData* known = ld.findHistoryData(name)) {
                // Works on a copy, because finish() writes to the remembered list that the pointer
                // leads into. The known record keeps its uid and last server; the password and the
                // time are renewed.
                AccountData record = *known;
                record.password = password;
                finish(record);
                return;
            }
            AccountData record;
            record.account = name;
            record.password = password;
            // A provisional value for an account new to this device: if the last-server request
            // fails, the record is finished with it.
            record.last_serverid = defaultServerId();
            record.uid = list->front();
            Global::use<LoginManager>().getLastServerFromServer(
                name,
                [record, finish](const std::string&, const std::string& id) mutable {
                    record.last_serverid = id;
                    finish(record);
                },
                [record, finish](const std::string&) { finish(record); });
        });
}

// Used by onRegist() and, when there is no visitor to bind, by onBind(). errorType changes nothing
// but the wording of a failure message. The input must have been checked by the caller.
void LoginRegistWnd::registerNew(const std::string& name, const std::string& password, const std::string& mobile,
                                 LoginType errorType) {
    Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    engine::Ref<LoginRegistWnd> self(this);
    Global::use<LoginManager>().registAccount(
        this, name, UtilsGame::MD5Encrypt(password), mobile, false,
        [self, name, password, errorType](const std::string& uid, LoginError err) {
            Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
            if (err != LoginError::Ok) {
                procErrorCode(err, errorType);
                return;
            }
            AccountData record;
            record.account = name;
            record.password = password;
            record.last_serverid = defaultServerId();
            record.uid = uid;
            record.lasttime = now();
            // Stored whether or not the window still exists, because the account now exists at the
            // account centre; just the change of window depends on self.
            LoginData::Instance().addAccountToHistoryData(record);
            LoginData::Instance().setCurAccount(name);
            if (self) {
                self->jump_to_login_wnd();
            }
        });
}

void LoginRegistWnd::onRegist() {
    const std::string name = valueOf(mRegistAccountLabel);
    const std::string password = valueOf(mRegistPasswordLabel);
    if (!checkInput(name, password, valueOf(mRegistPasswordConfirmLabel), valueOf(mRegistMobileLabel))) {
        return;
    }
    registerNew(name, password, valueOf(mRegistMobileLabel), LoginType::ACCOUNT_REGIST);
}

void LoginRegistWnd::onBind() {
    const std::string name = valueOf(mBindAccountLabel);
    const std::string password = valueOf(mBindPasswordLabel);
    const std::string mobile = valueOf(mBindMobileLabel);
    if (!checkInput(name, password, valueOf(mBindPasswordConfirmLabel), mobile)) {
        return;
    }
    const AccountData* v = LoginData::Instance().getTmpAccount();
    // Without a temporary visitor account there is nothing to bind, so the same form registers a
    // fresh account and words its errors as quick play.
    if (!v) {
        registerNew(name, password, mobile, LoginType::QUICK_PLAY);
        return;
    }
    // Copied before the request: both the BindError branch and keepBoundAccount() reset the
    // temporary account, which would leave the pointer stale.
    const AccountData visitor = *v;
    Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    engine::Ref<LoginRegistWnd> self(this);
    Global::use<LoginManager>().bindAccount(this, visitor.account, UtilsGame::MD5Encrypt(visitor.password), name,
                                            UtilsGame::MD5Encrypt(password), mobile,
                                            [self, visitor, name, password](const std::string& uid, LoginError err) {
                                                Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
                                                // BindError gives up the visitor account: it is
                                                // dropped and the login panel returns. After any
                                                // other error the temporary account and the panel
                                                // stay as they are, so the player can correct the
                                                // input and try again.
                                                if (err == LoginError::BindError) {
                                                    LoginData::Instance().setTmpAccount(std::nullopt);
                                                    if (self) {
                                                        self->showLogin(true);
                                                    }
                                                    procErrorCode(err, LoginType::ACCOUNT_BIND);
                                                    return;
                                                }
                                                if (err != LoginError::Ok) {
                                                    procErrorCode(err, LoginType::ACCOUNT_BIND);
                                                    return;
                                                }
                                                keepBoundAccount(visitor, name, password, uid);
                                                if (self) {
                                                    self->jump_to_login_wnd();
                                                }
                                            });
}

void LoginRegistWnd::keepBoundAccount(const AccountData& visitor, const std::string& name, const std::string& password,
                                      const std::string& uid) {
    AccountData record;
    record.account = name;
    record.password = password;
    // The new account continues on the visitor's last server, while the uid is the one the account
    // centre returned.
    record.last_serverid = visitor.last_serverid;
    record.uid = uid;
    record.lasttime = now();
    LoginData& ld = LoginData::Instance();
    ld.addAccountToHistoryData(record);
    // Were the temporary account kept, initUI() would show the binding panel again the next time
    // the window opens.
    ld.setTmpAccount(std::nullopt);
    ld.setCurAccount(name);
}

void LoginRegistWnd::visitJoinGame() {
    LoginData& ld = LoginData::Instance();
    if (const AccountData* v = ld.getTmpAccount()) {
        ld.setCurAccount(v->account);
        // For a visitor stored with "-1" the default server is asked for now; any other id is
        // looked up in the server list.
        auto server = v->last_serverid == "-1"
                          ? Global::use<ServerListManager>().getDefaultServer()
                          : Global::use<ServerListManager>().getZoneVoByUniqueServerId(v->last_serverid);
        // The server is chosen before enterGame(), so that the entry starts with this account's
        // server and not with one left from before.
        Global::use<LoginManager>().setCurServerVo(server);
        Global::use<LoginManager>().enterGame(this);
        return;
    }
    engine::Ref<LoginRegistWnd> self(this);
    randTmpAccount(
        [self](LoginError err, const std::string& uid, const std::string& name, const std::string& password) {
            if (err != LoginError::Ok) {
                procErrorCode(err, LoginType::QUICK_PLAY);
                return;
            }
            AccountData record;
            record.account = name;
            record.password = password;
            // Marks the record as a visitor account; the current account is then set to the same
            // name, in the same order as for registered accounts.
            record.isvisit = true;
            record.last_serverid = defaultServerId();
            record.lasttime = now();
            record.uid = uid;
            LoginData& ld = LoginData::Instance();
            ld.setTmpAccount(record);
            ld.setCurAccount(name);
            Global::use<LoginManager>().setCurServerVo(Global::use<ServerListManager>().getDefaultServer());
            Global::use<LoginManager>().enterGame(self.get());
        });
}

void LoginRegistWnd::randTmpAccount(TmpAccountCallback success) {
    const std::string name = visitorName(UtilsGame::DeviceId(), TimeUtils::GetTime());
    const std::string password = visitorPassword();
    // No random bytes means no password, so no request is sent and the loading cover is never
    // raised.
    if (password.empty()) {
        procErrorCode(LoginError::ServerError, LoginType::QUICK_PLAY);
        return;
    }
    Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    // Visitor accounts register like normal ones, but with an empty mobile number and the visit
    // flag set to true.
    Global::use<LoginManager>().registAccount(this, name, UtilsGame::MD5Encrypt(password), "", true,
                                              [success, name, password](const std::string& text, LoginError err) {
                                                  Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
                                                  if (err == LoginError::RepeatedAccount) {
                                                      return;
                                                  }
                                                  // Despite its name, the callback also receives
                                                  // failures, so it has to check err before it uses
                                                  // the other values.
                                                  if (success) {
                                                      success(err, text, name, password);
                                                  }
                                              });
}

// ---- Visitor box ----

void LoginVisitBox::_Awake() {
    // Set ahead of BaseWnd::_Awake(), so that the base class finds the choice already made when it
    // sets the window up.
    needBg = false;
    BaseWnd::_Awake();
    GameObject* go = gameObject();
    widget::keyTexts(go, VISIT_BOX_TEXTS);
    m_sureBtn = go->findChild("bgsp/Bottom/BtnOk");
    m_cancelBtn = go->findChild("bgsp/Bottom/BtnCancel");
    widget::onClick(m_sureBtn.get(), this, &LoginVisitBox::onOk);
    widget::onClick(m_cancelBtn.get(), this, &LoginVisitBox::onCancel);
}

void LoginVisitBox::setAction(std::function<void()> ok, std::function<void()> cancel) {
    // Replaces both actions together; an empty function is allowed, and its button then just
    // closes the box.
    okFunc = std::move(ok);
    cancelFunc = std::move(cancel);
}

void LoginVisitBox::onOk() {
    // The action is copied out first because hiding may destroy the box and its members with it.
    // It runs after the hide, so a window it opens is not covered by this box.
    auto fn = okFunc;
    Global::use<PopWindowManager>().hide(WndNameDefine::LOGIN_VISIT_BOX, {});
    if (fn) {
        fn();
    }
}

void LoginVisitBox::onCancel() {
    // Same order as in onOk(): copy, hide, then run.
    auto fn = cancelFunc;
    Global::use<PopWindowManager>().hide(WndNameDefine::LOGIN_VISIT_BOX, {});
    if (fn) {
        fn();
    }
}

} // namespace kt
