#pragma once
// "Login": the main login screen over the login background: the server to enter (tap to choose
// another), the current account or a visitor mark, the enter button, announcements, account,
// customer service and language buttons.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/login/serverlist/ServerListManager.h"
#include "ui/windows/BaseWnd.h"

#include <optional>
#include <string>

namespace kt {

class LoginWnd : public BaseWnd {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "LoginWnd"; }
    void reOpenWnd(const Args& list) override;
    void completedOpen() override;

    void initUI();
    void updateCurrentServer(const std::string& uniqueServerid);
    void resetLastServerFromServer(const std::string& accountStr, const std::string& lastServerId);
    void updateNickName(const std::string& name);
    void onClean() {}

    // Tap handlers.
    void onChangeServer();
    void onEnterGame();
    void onAccount();
    void onAccountButton();
    void onCustomerService();
    void onNotice();
    void onLanguage();
    // Store edition (YYB) rows.
    void onYybQQLogin();
    void onYybWXLogin();
    void onYybLogout();
    // The dialog a server closed for entry gives.
    void showMaintenanceDialog(const ServerZoneVO& server);

    engine::Ref<engine::GameObject> m_mainTf;
    engine::Ref<engine::GameObject> btnServer;
    engine::Ref<engine::ui::UILabel> labelServer;
    engine::Ref<engine::GameObject> accountBtn;
    engine::Ref<engine::ui::UILabel> visitLb;
    engine::Ref<engine::ui::UILabel> accountLb;
    engine::Ref<engine::GameObject> btnLogin;
    engine::Ref<engine::GameObject> btnNotice;
    engine::Ref<engine::GameObject> m_noticeBtn;
    engine::Ref<engine::GameObject> m_accountBtn;
    engine::Ref<engine::GameObject> m_gmBtn;
    engine::Ref<engine::GameObject> m_languageform;
    engine::Ref<engine::GameObject> m_changelanguageBtn;
    engine::Ref<engine::ui::UILabel> m_changelanguageBtnLb;
    engine::Ref<engine::GameObject> m_yybLogoutNode;
    engine::Ref<engine::GameObject> m_yybLoginNode;
    engine::Ref<engine::ui::UILabel> m_yybNameLb;
    engine::Ref<engine::ui::UISprite> m_yybNameSp;
    engine::Ref<engine::GameObject> m_yybLogoutBtn;
    engine::Ref<engine::GameObject> m_yybQQbtn;
    engine::Ref<engine::GameObject> m_yybWXbtn;
    ServerZonePtr curServerVo;
    std::optional<std::string> lastSelectServer;
    std::optional<std::string> lastAccount;

private:
    void setUpYybRows();
};

} // namespace kt
