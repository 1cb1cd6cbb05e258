// The login road end to end against the loopback peer, through the client harness: the automatic
// login of the test channel to the world initialisation, and the roads that stop on the way.
#include "tools/peer/testing/ClientHarness.h"

#include "core/util/UtilsGame.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "engine/ui/UIInput.h"
#include "features/login/account/PasswordSeal.h"
#include "features/login/login/LoginRegistGiftManager.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"
#include "protocol/registration_gift.h"
#include "protocol/role_entry.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

class LoginRoadTest : public ClientHarness {
protected:
    bool sawRequest(uint32_t id) {
        auto ids = postedIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // An adapter of a channel that uses the account centre and has no automatic login.
    void useAccountCentreChannel() { useChannel(std::make_shared<PlatformBase>()); }
    LoginRegistWnd* accountWindow() {
        runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; }, 1000);
        return Global::use<LoginManager>().m_loginRegistWnd.get();
    }
    void addAccount(const std::string& name, const std::string& password, const std::string& uid) {
        std::lock_guard lock(world.mu);
        world.accounts[name] = {name, UtilsGame::MD5Encrypt(password), uid, false, {}};
    }
};

TEST_F(LoginRoadTest, TheTestChannelLogsInPicksTheDefaultServerAndEntersWithItsRole) {
    ASSERT_TRUE(bootToWorld()) << trace();
    // In order: authentication, joining with the role of the list, the world initialisation.
    auto ids = postedIds();
    auto at = [&](uint32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    ASSERT_TRUE(sawRequest(qz_net::user_auth_c2s::MSG_ID));
    EXPECT_LT(at(qz_net::user_auth_c2s::MSG_ID), at(qz_net::role_join_game_c2s::MSG_ID));
    EXPECT_LT(at(qz_net::role_join_game_c2s::MSG_ID), at(qz_net::init_module_c2s::MSG_ID));
    {
        std::lock_guard lock(world.mu);
        ASSERT_EQ(world.authUids.size(), 1u);
        ASSERT_EQ(world.joinedRoles.size(), 1u);
        EXPECT_EQ(world.joinedRoles[0], world.roles.at(world.authUids[0]).front().roleid);
    }
    LoginData& ld = LoginData::Instance();
    EXPECT_EQ(ld.serverID, "0"); // the test channel's server id
    EXPECT_EQ(ld.roleId, world.joinedRoles[0]);
    EXPECT_EQ(ld.uid, world.authUids[0]);
    ASSERT_TRUE(Global::use<LoginManager>().CurServerVo());
    EXPECT_EQ(Global::use<LoginManager>().CurServerVo()->uniqueServerid, "1");
    // The device account is remembered with the server it entered.
    const AccountData* rec = ld.getCurAccountData();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->last_serverid, "1");
    EXPECT_TRUE(PlatformManager::Instance().curPlatform().bindAccountInfo->isOldDevice);
    // No login screen on the way, the overlays are down, announcements fetched.
    EXPECT_FALSE(wndOpen(WndNameDefine::LOGIN));
    EXPECT_FALSE(wndOpen(WndNameDefine::LOGINBG));
    // The announcement window, a first-entry pop-up, takes the overlay down when its layout arrives.
    EXPECT_TRUE(runUntil([] { return Global::get<LoadingManager>()->getLoading().empty(); }));
    EXPECT_TRUE(runUntil([] { return Global::use<NoticeManager>().getNotices().has_value(); }));
    for (const char* s : {"automatic login to server 1", "authenticated", "role list: 1 roles", "joining with role",
                          "joined; asking for the world initialisation", "first entry: main city"}) {
        EXPECT_TRUE(hasStep(s)) << s;
    }
    // Every request after the authentication is signed with the session.
    for (const auto& rq : peer->requests()) {
        EXPECT_TRUE(rq.signOk);
    }
}

// The advert plays of the day are asked for the role that joined, as the client starts its ad
// service on the join's answer, before the world initialisation fills the player's attributes.
TEST_F(LoginRoadTest, TheAdvertPlaysAreAskedForTheRoleThatJoined) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([this] { return !channels->requestsTo("/google/advert/info").empty(); })) << trace();
    int64_t joined = 0;
    {
        std::lock_guard lock(world.mu);
        ASSERT_EQ(world.joinedRoles.size(), 1u);
        joined = world.joinedRoles[0];
    }
    const std::vector<peer::ChannelRequest> asked = channels->requestsTo("/google/advert/info");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params.count("uid") ? asked[0].params.at("uid") : "<none>", std::to_string(joined));
    const std::string log = logText();
    const size_t join = log.find("joined; asking for the world initialisation");
    const size_t uid = log.find("Ad Uid:" + std::to_string(joined) + "\n");
    EXPECT_NE(uid, std::string::npos) << log;
    EXPECT_LT(join, uid) << "asked on the join's answer";
    EXPECT_EQ(log.find("Ad Uid:0"), std::string::npos);
}

TEST_F(LoginRoadTest, ADefaultServerUnderMaintenanceShowsTheLoginScreenInstead) {
    {
        std::lock_guard lock(world.mu);
        world.servers[0].state = 2;
        world.servers[0].maintained = "back at noon";
    }
    boot();
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; })) << trace();
    EXPECT_TRUE(wndOpen(WndNameDefine::LOGINBG));
    EXPECT_FALSE(sawRequest(qz_net::user_auth_c2s::MSG_ID));
    // Entering from the login window gives the maintenance dialog, no login.
    Global::use<LoginManager>().m_loginWnd->onEnterGame();
    frames(5);
    EXPECT_FALSE(sawRequest(qz_net::user_auth_c2s::MSG_ID));
    EXPECT_NE(logText().find("login: default server 1 is not open"), std::string::npos);
}

TEST_F(LoginRoadTest, RefusedAuthenticationShowsTheErrorAndJoinsNothing) {
    world.authFailReason = 1403;
    boot();
    ASSERT_TRUE(runUntil([this] { return hasStep("authentication refused: 1403"); }));
    frames(10, 50.0);
    EXPECT_FALSE(sawRequest(qz_net::role_join_game_c2s::MSG_ID));
    EXPECT_NE(Global::gameState, GameState::GAMING);
}

TEST_F(LoginRoadTest, WithTheGateClosedTheServersFirstAddressIsProbedAndUsed) {
    // The harness's gate list is closed: the first domain answers the probe.
    ASSERT_TRUE(bootToWorld()) << trace();
    EXPECT_TRUE(hasStep("server reachable at 127.0.0.1"));
    EXPECT_GE(world.probes, 1);
    for (const auto& rq : peer->requests()) {
        EXPECT_EQ(rq.gate, -1);
    }
}

TEST_F(LoginRoadTest, AProbeThatTimesOutFallsBackToTheFullCheckAndStillEnters) {
    world.probesHeld = 1; // the first probe answers only after the client's 10 s on the virtual clock
    ASSERT_TRUE(bootToWorld(6000)) << trace();
    EXPECT_TRUE(hasStep("first address did not answer"));
    EXPECT_GE(world.probes, 2); // the first domain, then every domain
    EXPECT_NE(logText().find("url:http://127.0.0.1:"), std::string::npos);
}

// A server list entry whose domain is not a plain host ("PORT" stands for the peer's own port).
class UnsoundDomainTest : public LoginRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnsoundDomainTest, TheServerIsRefusedAndNothingIsSentToIt) {
    std::string domain = GetParam();
    if (size_t at = domain.find("PORT"); at != std::string::npos) {
        domain.replace(at, 4, std::to_string(peer->httpPort()));
    }
    {
        std::lock_guard lock(world.mu);
        world.servers[0].domains = {domain};
    }
    boot();
    ASSERT_TRUE(runUntil([this] { return hasStep("no default server"); })) << trace();
    frames(20, 50.0);
    EXPECT_NE(logText().find("server list: server 1 refused"), std::string::npos);
    EXPECT_TRUE(Global::use<ServerListManager>().data().allZones().empty());
    EXPECT_EQ(world.probes, 0);
    EXPECT_TRUE(peer->requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Domains, UnsoundDomainTest,
                         ::testing::Values("127.0.0.1/evil", "127.0.0.1?to=evil", "player@127.0.0.1", "127.0.0.1:PORT",
                                           "127.0.0.1:PORT/evil?"));

TEST_F(LoginRoadTest, AnUnreadableServerListIsAskedForAgainABoundedNumberOfTimesThenFails) {
    world.serverListGarbage = 100;
    boot();
    // The game start's retry dialog waits for the player.
    ASSERT_TRUE(runUntil([this] { return wndOpen(WndNameDefine::TOP_DIALOG); })) << trace();
    EXPECT_EQ(world.serverListRequests, 1 + ServerListManager::MAX_PARSE_RETRIES);
    EXPECT_FALSE(sawRequest(qz_net::user_auth_c2s::MSG_ID));
}

TEST_F(LoginRoadTest, AccountCentreLoginWithAWrongPasswordIsRefusedThenTheRightOneEnters) {
    useAccountCentreChannel();
    addAccount("player01", "secret77", "31001");
    boot();
    LoginRegistWnd* w = accountWindow(); // no current account: the account window
    ASSERT_TRUE(w);
    w->mLoginAccountLabel->setValue("player01");
    w->mLoginPasswordLabel->setValue("wrong-one");
    w->onLogin();
    ASSERT_TRUE(runUntil([] { return logText().find("account centre: Login_password_error") != std::string::npos; }));
    EXPECT_FALSE(sawRequest(qz_net::user_auth_c2s::MSG_ID));
    EXPECT_FALSE(LoginData::Instance().findHistoryData("player01"));

    w->mLoginPasswordLabel->setValue("secret77");
    w->onLogin();
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; }));
    const AccountData* rec = LoginData::Instance().findHistoryData("player01");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->uid, "31001");
    // The login window's enter runs the account-centre variant: a fresh sign, server id "0".
    Global::use<LoginManager>().m_loginWnd->onEnterGame();
    ASSERT_TRUE(runUntil([this] { return loggedIn(); }));
    EXPECT_EQ(world.authUids.back(), "31001");
    EXPECT_EQ(LoginData::Instance().serverID, "0");
    // The password never reaches the store in the clear.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginData::savehistorykey).find("secret77"), std::string::npos);
}

// A device key that was lost or replaced leaves the remembered account without its password: the
// enter asks for it on the account window, with the name filled in, and the typed one enters and
// is sealed in place of the one that no longer opened.
TEST_F(LoginRoadTest, ARememberedPasswordSealedUnderALostKeyIsAskedForAgainAndTheTypedOneEnters) {
    useAccountCentreChannel();
    addAccount("player01", "secret77", "31001");
    {
        LoginData& ld = LoginData::Instance();
        AccountData rec;
        rec.account = "player01";
        rec.password = "secret77";
        rec.uid = "31001";
        ld.addAccountToHistoryData(rec);
        ld.setCurAccount("player01");
    }
    const std::string stored = engine::PlayerPrefs::GetString(LoginData::savehistorykey);
    ASSERT_EQ(stored.rfind("player01#", 0), 0u);
    const std::string oldSeal = stored.substr(9, stored.find('#', 9) - 9);
    {
        std::ofstream key(PasswordSeal::keyPath(), std::ios::binary | std::ios::trunc);
        key << std::string(32, 'k');
    }
    PasswordSeal::reset();
    LoginData::reloadForTests();
    ASSERT_TRUE(LoginData::Instance().findHistoryData("player01"));
    ASSERT_EQ(LoginData::Instance().findHistoryData("player01")->password, "");
    // Kept as stored until a login replaces it: the old key may come back.
    EXPECT_NE(engine::PlayerPrefs::GetString(LoginData::savehistorykey).find(oldSeal), std::string::npos);

    boot();
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; }, 1000));
    EXPECT_FALSE(Global::use<LoginManager>().m_loginRegistWnd.get());
    Global::use<LoginManager>().m_loginWnd->onEnterGame();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->mLoginAccountLabel->value(), "player01");
    EXPECT_EQ(w->mLoginPasswordLabel->value(), "");
    EXPECT_EQ(requestsTo("/login/client"), 0);
    EXPECT_FALSE(sawRequest(qz_net::user_auth_c2s::MSG_ID));

    w->mLoginPasswordLabel->setValue("secret77");
    w->onLogin();
    ASSERT_TRUE(runUntil([] {
        const AccountData* rec = LoginData::Instance().findHistoryData("player01");
        return rec && rec->password == "secret77";
    }));
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginData::savehistorykey).find(oldSeal), std::string::npos);
    ASSERT_TRUE(runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; }));
    Global::use<LoginManager>().m_loginWnd->onEnterGame();
    ASSERT_TRUE(runUntil([this] { return loggedIn(); }));
    EXPECT_EQ(world.authUids.back(), "31001");
}

TEST_F(LoginRoadTest, AVisitorAccountIsCreatedKeptAsTheTemporaryAccountAndEnters) {
    useAccountCentreChannel();
    boot();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w);
    w->visitJoinGame();
    ASSERT_TRUE(runUntil([this] { return loggedIn(); }));
    const AccountData* tmp = LoginData::Instance().getTmpAccount();
    ASSERT_TRUE(tmp);
    EXPECT_TRUE(tmp->isvisit);
    EXPECT_EQ(tmp->account.size(), 16u);
    EXPECT_TRUE(LoginData::Instance().getAccountHistoryData().empty());
    EXPECT_EQ(requestsTo("/regist/visit"), 1);
    EXPECT_EQ(requestsTo("/login/client"), 1);
    std::lock_guard lock(world.mu);
    ASSERT_TRUE(world.accounts.count(tmp->account));
    EXPECT_TRUE(world.accounts.at(tmp->account).visitor);
    EXPECT_EQ(world.authUids.back(), tmp->uid);
}

TEST_F(LoginRoadTest, AccountNamesGoToTheLastServerServicesPercentEncoded) {
    auto adapter = std::make_shared<PlatformTest>();
    adapter->Account = "a&last_server_id=9#x";
    useChannel(adapter);
    ASSERT_TRUE(bootToWorld()) << trace();
    std::lock_guard lock(world.mu);
    bool checked = false;
    for (const auto& r : world.requests) {
        if (r.path == "/serverlist/last" || r.path == "/serverlist/select") {
            EXPECT_EQ(r.params.at("account"), "a&last_server_id=9#x");
            if (r.path == "/serverlist/last") {
                EXPECT_FALSE(r.params.count("last_server_id"));
            }
            checked = true;
        }
    }
    EXPECT_TRUE(checked);
}

TEST_F(LoginRoadTest, FailedAnnouncementFetchesAreRetriedTwoSecondsApartAndBounded) {
    world.announcementStatus = 500;
    // The welcome tutorial holds the first-entry pop-ups, the announcement window among them: no
    // window waits for the announcements, so their retries are bounded.
    keepTutorial();
    ASSERT_TRUE(bootToWorld()) << trace();
    const double start = engine::Time::time();
    ASSERT_TRUE(runUntil([] { return !Global::use<NoticeManager>().isRequesting(); }, 3000, 200.0));
    // The first attempt and ten retries, spaced: no tight loop against a failing service.
    EXPECT_EQ(Global::use<NoticeManager>().attempts(), 1 + NoticeManager::MAX_RETRIES);
    EXPECT_EQ(world.announcementRequests, 1 + NoticeManager::MAX_RETRIES);
    EXPECT_GE(engine::Time::time() - start, NoticeManager::MAX_RETRIES * NoticeManager::RETRY_DELAY_SECONDS - 2.0);
    EXPECT_FALSE(Global::use<NoticeManager>().getNotices());
    // The next login's sequence makes one attempt: the count stays spent.
    Global::use<NoticeManager>().startReqNotice();
    ASSERT_TRUE(runUntil([] { return !Global::use<NoticeManager>().isRequesting(); }, 3000, 200.0));
    EXPECT_EQ(world.announcementRequests, 2 + NoticeManager::MAX_RETRIES);
}

TEST_F(LoginRoadTest, AVisitorBindsForTheRegistrationGiftAndThenClaimsIt) {
    useAccountCentreChannel();
    boot();
    LoginRegistWnd* w = accountWindow();
    ASSERT_TRUE(w);
    w->visitJoinGame();
    ASSERT_TRUE(runUntil([this] { return loggedIn(); })) << trace();
    LoginRegistGiftManager& gift = Global::use<LoginRegistGiftManager>();
    ASSERT_TRUE(gift.active());
    EXPECT_TRUE(gift.isShowGift()); // the world initialisation said: not taken
    gift.openGiftWnd();
    ASSERT_TRUE(runUntil([&] { return gift.m_wnd.get() != nullptr; }));
    gift.m_wnd->mRegistAccountLabel->setValue("boundname");
    gift.m_wnd->mRegistPasswordLabel->setValue("newpass1");
    gift.m_wnd->mRegistPasswordConfirmLabel->setValue("newpass1");
    gift.m_wnd->onBind();
    // The server's update closes the window; the visitor is now a remembered account.
    ASSERT_TRUE(runUntil([&] { return gift.m_wnd.get() == nullptr; })) << trace();
    EXPECT_FALSE(LoginData::Instance().getTmpAccount());
    ASSERT_TRUE(LoginData::Instance().findHistoryData("boundname"));
    EXPECT_FALSE(LoginData::Instance().findHistoryData("boundname")->isvisit);
    EXPECT_TRUE(sawRequest(qz_net::register_gift_register_c2s::MSG_ID));
    EXPECT_TRUE(gift.isShowGift());
    // Registered now: the button claims the gift, and the update marks it taken.
    gift.openGiftWnd();
    ASSERT_TRUE(runUntil([&] { return !gift.isShowGift(); }));
    EXPECT_TRUE(sawRequest(qz_net::register_gift_reward_c2s::MSG_ID));
    const size_t sent = postedIds().size();
    gift.openGiftWnd(); // taken: nothing more is sent
    frames(10, 50.0);
    EXPECT_EQ(postedIds().size(), sent);
}

} // namespace
} // namespace kt
