#pragma once
// "LoginRegist": log in to, register with or bind an account of the operator's account centre,
// one panel at a time, and enter as the device's visitor. Its class also holds the shared input
// checks and the mapping of account-centre outcomes to error texts. "LoginVisitBox" is the small
// confirmation box beside it.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/login/account/AccountForm.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginDefine.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <functional>
#include <string>
#include <string_view>

namespace kt {

class QVGridList;

// One line of the drop-down of remembered accounts: a tap on the name puts the account into the
// login panel.
class AccountCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "AccountCell"; }
    void _Awake() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return is_init && m_data != nullptr; }

    engine::Ref<engine::GameObject> m_transform;
    engine::Ref<engine::ui::UILabel> m_name;
    engine::Ref<engine::ui::UISprite> m_sp;
    std::shared_ptr<AccountData> m_data;
    bool is_init = false;

private:
    void fill();
};

class LoginRegistWnd : public BaseWnd {
public:
    enum class WndType { E_LOGIN = 0, E_REGIST = 1, E_BIND = 2 };

    // ---- Input checks and error messages (no window needed) ----
    static bool checkInput(std::string_view account, std::string_view password, std::string_view passwordConfirm,
                           std::string_view mobile);
    // Also refuses "#" and "@": the remembered-account record cannot hold them.
    static bool checkAccount(std::string_view account);
    static bool checkPassword(std::string_view password, std::string_view passwordConfirm, bool isConfirm);
    static bool checkPassword(std::string_view password, bool isConfirm);
    static bool checkPasswordSilent(std::string_view password);
    static bool checkMobile(std::string_view mobile);
    static void procErrorCode(LoginError error, LoginType type);
    // The language key procErrorCode shows.
    static std::string errorKey(LoginError error, LoginType type);
    // A visitor account just bound to `name`: it is remembered under that name, with the visitor's
    // last server, and becomes the current account; the visitor record goes.
    static void keepBoundAccount(const AccountData& visitor, const std::string& name, const std::string& password,
                                 const std::string& uid);

    // ---- Visitor accounts ----
    // 16 upper-case hex digits of the MD5 of the device id and the time.
    static std::string visitorName(const std::string& deviceId, int64_t unixSeconds);
    // 8 to 10 decimal digits from the OS random source; empty when it fails.
    static std::string visitorPassword();

    void _Awake() override;
    std::string_view typeName() const override { return "LoginRegistWnd"; }
    void completedOpen() override {}
    void onClean() {}

    void initUI();
    void showLogin(bool needRefresh);
    void showRegist(bool needRefresh = false);
    void showBind(bool needRefresh = false);
    void changeGridShow();
    void setSelectAccount(const std::string& account);
    void jump_to_login_wnd();
    void visitJoinGame();
    using TmpAccountCallback =
        std::function<void(LoginError, const std::string& uid, const std::string& name, const std::string& password)>;
    void randTmpAccount(TmpAccountCallback success);

    // Controls.
    void onLogin();
    void onRegist();
    void onBind();
    void onQuickPlay();
    void onBackdrop();
    void onGoRegist() { showRegist(); }

    WndType mShowType = WndType::E_LOGIN;
    bool isGridShow = false;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> m_Login;
    engine::Ref<engine::GameObject> m_Regist;
    engine::Ref<engine::GameObject> m_Bind;
    engine::Ref<engine::GameObject> m_listPanel;
    engine::Ref<engine::GameObject> m_listWdg;
    engine::Ref<engine::GameObject> m_cellPrefabObj;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> mBtnLoginDownList;
    engine::Ref<engine::GameObject> mBtnQuickPlay;
    engine::Ref<engine::GameObject> mBtnRegist;
    engine::Ref<engine::GameObject> mBtnLogin;
    engine::Ref<engine::GameObject> mLoginCloseBtn;
    engine::Ref<engine::ui::UIInput> mLoginAccountLabel;
    engine::Ref<engine::ui::UIInput> mLoginPasswordLabel;
    engine::Ref<engine::ui::UIInput> mRegistAccountLabel;
    engine::Ref<engine::ui::UIInput> mRegistPasswordLabel;
    engine::Ref<engine::ui::UIInput> mRegistPasswordConfirmLabel;
    engine::Ref<engine::ui::UIInput> mRegistMobileLabel;
    engine::Ref<engine::ui::UIInput> mBindAccountLabel;
    engine::Ref<engine::ui::UIInput> mBindPasswordLabel;
    engine::Ref<engine::ui::UIInput> mBindPasswordConfirmLabel;
    engine::Ref<engine::ui::UIInput> mBindMobileLabel;

private:
    // Without the Google activities there is no quick play: the registration button stands alone
    // in the middle of the row, wider.
    void layOutWithoutQuickPlay();
    login::AccountForm registForm() {
        return {mRegistAccountLabel, mRegistPasswordLabel, mRegistPasswordConfirmLabel, mRegistMobileLabel};
    }
    login::AccountForm bindForm() {
        return {mBindAccountLabel, mBindPasswordLabel, mBindPasswordConfirmLabel, mBindMobileLabel};
    }
    void registerNew(const std::string& name, const std::string& password, const std::string& mobile,
                     LoginType errorType);
};

class LoginVisitBox : public BaseWnd {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "LoginVisitBox"; }
    void setAction(std::function<void()> ok, std::function<void()> cancel);
    void updateSize() {}
    void onOk();
    void onCancel();

    std::function<void()> okFunc;
    std::function<void()> cancelFunc;
    engine::Ref<engine::GameObject> m_sureBtn;
    engine::Ref<engine::GameObject> m_cancelBtn;
};

} // namespace kt
