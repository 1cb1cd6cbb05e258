#pragma once
// The login road from the launcher's hand-over to the first entry into the game: automatic or
// channel login, the account centre, the remembered account and its last server, the chosen
// server and its reachability check, the channel's login variant, and the authentication, role
// list and join exchange. It owns the login windows and opens and closes them by name.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginDefine.h"
#include "features/login/serverlist/ServerListManager.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
struct user_auth_fail_s2c;
struct user_auth_succese_s2c;
struct player_role_list_s2c;
struct block_s2c;
struct role_join_game_failed_s2c;
struct role_join_game_success_s2c;
struct plot_script_battle_data_s2c;
} // namespace qz_net

namespace kt {

class KetravoBehaviour;
class LoginBgAnimationWnd;
class LoginWnd;
class LoginRegistWnd;
class LoginVisitBox;
class LoginManager;

// The two login requests and the handlers of their replies.
class LoginPacket : public ManagerPacket<LoginManager> {
public:
    explicit LoginPacket(LoginManager& mgr);
    void send_user_auth_c2s(const std::string& uid, const std::string& serverId, const std::string& time,
                            const std::string& sign);
    void send_role_join_game_c2s(int64_t roleId);
};

class LoginManager : public BaseManager<LoginManager>, public engine::Anchored {
public:
    static constexpr float REQ_TIME_OUT = 15.0f;
    static constexpr const char* default_serber_id = "0";

    LoginManager();
    ~LoginManager() override;

    // ---- Flow ----
    void autoLogin();
    void openLoginMainWnd();
    void enterGame(KetravoBehaviour* behaviour);
    void closeLoginMainWnd();
    ServerZonePtr CurServerVo() const { return m_curServer; }
    void setCurServerVo(ServerZonePtr server) { m_curServer = std::move(server); }
    bool curAccountIsVisit() const;
    void updateCurrentServer(const std::string& uniqueServerid);
    void resetLastServerFromServer(const std::string& account, const std::string& lastServerId);
    void updateNickname(const std::string& name);
    void selectAccount(const std::string& account);
    void tryOpenLoginWnd();
    void loginFromPlatform(bool hideOverlay, std::function<void()> continuation);
    void loginFromPlatform() { loginFromPlatform(true, nullptr); }
    void loginFormPfCallback(bool success);
    void autoLoginGame();
    void loginFromPlatfromFaild();

    // ---- Account centre ----
    using AccountLoginCallback = std::function<void(const std::string& account,
                                                    const std::optional<std::vector<std::string>>& list, LoginError)>;
    using AccountCallback = std::function<void(const std::string& text, LoginError)>;
    void loginToAccountCenter(KetravoBehaviour* behaviour, const std::string& account, const std::string& digest,
                              AccountLoginCallback callback);
    void registAccount(KetravoBehaviour* behaviour, const std::string& account, const std::string& digest,
                       const std::string& mobile, bool isVisit, AccountCallback callback);
    void bindAccount(KetravoBehaviour* behaviour, const std::string& oldAccount, const std::string& oldDigest,
                     const std::string& account, const std::string& digest, const std::string& mobile,
                     AccountCallback callback);
    void getLastServerFromServer(const std::string& account,
                                 std::function<void(const std::string& account, const std::string& serverId)> onSuccess,
                                 std::function<void(const std::string& account)> onError);
    void sendLastServerToServer(const std::string& account, const std::string& uniqueServerid);
    static std::string getAccountLoginUrl();
    static std::string getAccountRegistUrl();
    static std::string getAccountRegistVisitUrl();
    static std::string getAccountRegistBindUrl();
    static std::string getAccountLastServerUrl();
    static std::string getAccountUpdateLastServerUrl();
    // The answers of the account centre (public for the tests of their mapping).
    static LoginError readLoginAnswer(const std::string& text, std::vector<std::string>& out);
    enum class AccountRequest { Regist, Bind };
    static LoginError readAccountAnswer(const std::string& text, AccountRequest kind, std::string& uid);
    // The last-server service's answer: the account's last server id (a 32-bit decimal, as text);
    // none for "[]" (no server remembered) or an answer that does not give one.
    static std::optional<std::string> readLastServerAnswer(const std::string& text);

    // ---- Channel logins ----
    void googleplay_login();
    void test_login();
    void thirdPartyPf_Login();
    void yyb_login();
    void tormel_login(KetravoBehaviour* behaviour);
    // The sign of a device or store account login: MD5 of uid, time and the login-sign salt.
    static std::string loginSign(const std::string& uid, const std::string& time);

    // ---- Reachability ----
    void checkServerConnectedOneByOne(std::function<void(bool)> callback);
    void checkServerConnected(std::function<void(bool)> callback);
    void checkServerConnected(const std::string& address, const std::string& port,
                              std::function<void(const std::string&, int32_t)> callback);
    void serverDiscountHook(const std::string& address);
    // A game server's answer to the reachability probe: reachable when the answer says the web
    // command refuses a GET, which only the game server says.
    static bool isProbeAnswer(std::string_view text);

    // ---- Login messages ----
    void startLogin(const std::string& uid, const std::string& time, const std::string& sign,
                    const std::string& serverId);
    void joinGame(int64_t roleId);
    void showScenarioBattle(const qz_net::plot_script_battle_data_s2c& msg);
    void showCreateRoleScene();
    void onAuthFailed(const qz_net::user_auth_fail_s2c& msg);
    void onAuthSuccess(const qz_net::user_auth_succese_s2c& msg);
    void onReceivePlayerList(const qz_net::player_role_list_s2c& msg);
    void onBlock(const qz_net::block_s2c& msg);
    void onJoinGameFailed(const qz_net::role_join_game_failed_s2c& msg);
    void onJoinGameSuccess(const qz_net::role_join_game_success_s2c& msg);
    void onPlotScript(const qz_net::plot_script_battle_data_s2c& msg);
    LoginPacket& packet() { return m_packet; }

    // Raised at each step of the road (tests and the main job's log read them).
    engine::Signal<const std::string&> onStep;

    engine::Ref<LoginBgAnimationWnd> m_loginbgWnd;
    engine::Ref<LoginWnd> m_loginWnd;
    engine::Ref<LoginRegistWnd> m_loginRegistWnd;
    engine::Ref<LoginVisitBox> m_loginVisitBoxWnd;

private:
    void step(const std::string& what);
    // A step that leaves the login stuck until the player or a retry gets it going again.
    void stop(const std::string& what);
    void delayCall(float seconds, std::function<void()> fn);
    void channelBookkeeping(AccountData& record, const std::string& uid);
    // The current record (made for the channel account when it has none) after the channel-account
    // bookkeeping; none (and, when asked, the login screen) without one.
    std::optional<AccountData> channelLogin(const char* variant, bool backToScreen,
                                            const std::optional<std::string>& account);
    void startAdapterLogin(std::function<void()> onSuccess, std::function<void()> onFail);
    void probeAll(const std::shared_ptr<std::function<void(bool)>>& callback);

    LoginPacket m_packet;
    ServerZonePtr m_curServer;
    bool mIsWaitingCb = false;
};

} // namespace kt
