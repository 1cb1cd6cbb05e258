// The real transport (web requests over libcurl, the push socket) against the loopback
// game-server peer over 127.0.0.1.
#include "net/tests/NetFixture.h"
#include "protocol/connection.h"
#include "protocol/login_request_info.h"

#include "core/web/WWWLoader.h"
#include "tools/peer/GameServerPeer.h"

#include <gtest/gtest.h>

using namespace kt;
using namespace kt::testing;

namespace {

// Each test gets its own peer, and SetUp adds the real web loader so that posts go over HTTP
// instead of to a script. The debug setting has to be in place before the address is set: it
// closes the gates and makes the address plain http, which is what the peer's own address is
// compared with.
class EndToEndTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        startObject->AddComponent<WWWLoader>();
        // The peer is given the client's command key, so it can check signs made before a session
        // exists.
        peer = std::make_unique<peer::GameServerPeer>(NetSettings::commandKey());
        ASSERT_TRUE(peer->start());
        ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", "1");
        ServerGateMgr::Instance().init({}); // debug: gates off
        net().SetHttpServer(peer::GameServerPeer::HOST, std::to_string(peer->httpPort()));
        // Takes the session out of the log-in reply; from then on commandKey() returns the session
        // and later signs use it. The cast relies on id 15 arriving as this reply class.
        net().AddHandler(15, QZNetLib::NetMsgHandler([this](const qz_net::base_message& m) {
                             http->SetSession(static_cast<const qz_net::user_auth_succese_s2c&>(m).session);
                         }));
    }
    // The manager is cleared while the peer still runs, since answers may still be on their way;
    // only then is the peer stopped.
    void TearDown() override {
        net().clear();
        peer->stop();
        NetTest::TearDown();
    }
    void logIn() {
        qz_net::user_auth_c2s auth(
            {qz_net::kvobject(5001, std::string("uid-42")), qz_net::kvobject(5012, std::string("s9"))});
        http->SetServerInfo("s9", "0");
        net().SendMsg(&auth, true, false);
    }
    // True once the manager holds no more records, so every request sent so far is finished; the
    // limit is in real time.
    bool settled(int realMs = 8000) {
        return runUntil([&] { return net().records().empty(); }, realMs, 20);
    }
    qz_net::tcp_serial_number_ack_c2s request{1};
    std::unique_ptr<peer::GameServerPeer> peer;
};

TEST_F(EndToEndTest, LogInTakesTheSessionOpensThePushConnectionAndSignsWithIt) {
    peer->setAnnounceTcpOnAuth(true);
    logIn();
    ASSERT_TRUE(settled());
    EXPECT_EQ(http->url(), peer->webCmdUrl());
    EXPECT_EQ(http->commandKey(), peer->session());
    // The push connection is separate from the posted requests, so settled() does not cover it and
    // it needs a wait of its own.
    ASSERT_TRUE(runRealTime([&] { return !peer->tcpConnects().empty() && countEvents("hide:8") == 1; }));
    EXPECT_EQ(peer->tcpConnects()[0].sign, peer->session());
    EXPECT_TRUE(peer->tcpConnects()[0].signOk);

    net().SendMsg(request, true, true);
    ASSERT_TRUE(settled());
    auto rq = peer->requests();
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[0].ids, (std::vector<uint32_t>{4}));
    // The log-in was sent with false as its last argument, so no key was made; the request sent
    // with true below carries one, and serial number 2 after the log-in's 1.
    EXPECT_EQ(rq[0].key, "");
    EXPECT_TRUE(rq[0].signOk);
    EXPECT_EQ(rq[1].ids, (std::vector<uint32_t>{23}));
    EXPECT_TRUE(rq[1].signOk);
    EXPECT_TRUE(rq[1].keyFormatOk);
    EXPECT_EQ(rq[1].sn, 2u);
    EXPECT_EQ(countEvents("show:1"), 2u);
    EXPECT_EQ(events.back(), "hide:1");

    // Pushes come back on the socket and are acknowledged.
    ASSERT_TRUE(peer->push(qz_net::tcp_connect_success_s2c(1)));
    // Exactly one acknowledgement must have arrived, carrying the number 1 that was pushed.
    ASSERT_TRUE(runRealTime([&] { return peer->tcpAcks() == std::vector<uint32_t>{1}; }));
    std::string log = logText();
    EXPECT_EQ(log.find(peer->session()), std::string::npos);
    EXPECT_EQ(log.find(NetSettings::commandKey()), std::string::npos);
}

TEST_F(EndToEndTest, EveryFaultOfThePostedChannelEndsInARetryThatGetsThrough) {
    struct Case {
        const char* name;
        peer::GameServerPeer::HttpFaults faults;
    };
    const Case cases[] = {
        {"HTTP 500", {.status = 500}},
        {"dropped connection", {.dropConnection = true}},
        {"garbage bytes", {.garbage = true}},
        {"half packet", {.halfPacket = true}},
        {"no acknowledgement", {.noAck = true}},
        {"slow reply", {.delayMs = 300}},
        {"compressed replies, acknowledgement first", {.ackFirst = true, .compress = true}},
    };
    for (const Case& c : cases) {
        peer->clearRecords();
        peer->setHttpFaults(c.faults);
        net().SendMsg(request, false, true);
        // The fault stays on until the peer has seen the request, so at least one post meets it
        // before it is lifted.
        ASSERT_TRUE(runUntil([&] { return !peer->requests().empty(); }, 5000, 20)) << c.name;
        // The condition never holds, so this simply runs frames for 50 ms.
        runRealTime([] { return false; }, 50);
        peer->setHttpFaults({});
        ASSERT_TRUE(settled(10000)) << c.name;
        auto rq = peer->requests();
        ASSERT_FALSE(rq.empty()) << c.name;
        for (const auto& r : rq) {
            // A retry posts the same body again and so keeps its serial number; a new number would
            // make it a second request.
            EXPECT_EQ(r.sn, rq.front().sn) << c.name << ": the same request each time";
        }
        EXPECT_TRUE(http->queue().empty()) << c.name;
    }
    for (const auto& e : events) {
        EXPECT_EQ(e.rfind("dialog", 0), std::string::npos) << "unlocked requests never bring up the dialog";
    }
}

TEST_F(EndToEndTest, RequestsGoThroughTheFastestGateAndMoveOnWhenItIsMarkedDown) {
    // Drops the IS_DEBUG setting of SetUp, with which init would close the gates and fetch
    // nothing.
    ConfigFileParser::Instance().clear();
    ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHECK_SERVER_GATE", peer->baseUrl() + "/getgatev2");
    // The peer's gates are plain http on this machine, accepted outside developer mode too.
    bool listed = false;
    ServerGateMgr::Instance().init([&] { listed = true; });
    ASSERT_TRUE(runRealTime([&] { return listed; }));
    ASSERT_TRUE(ServerGateMgr::Instance().isOpen());
    // Gate 1 answers 300 ms late and gate 2 at once, so the probes must put gate 2 first.
    peer->setProbeAnswer(1, "ok", 300);
    peer->setProbeAnswer(2, "ok", 0);
    std::optional<bool> probed;
    ServerGateMgr::Instance().checkServerConnected([&](bool r) { probed = r; });
    ASSERT_TRUE(runRealTime([&] { return probed.has_value(); }));
    EXPECT_EQ(peer->probes(1), 1);
    EXPECT_EQ(peer->probes(2), 1);
    EXPECT_EQ(ServerGateMgr::Instance().getBestDomain(), peer->gateUrl(2));

    // The gate is chosen when the address is set, so the address is set again here and once more
    // after gate 2 is marked down.
    net().SetHttpServer(peer::GameServerPeer::HOST, std::to_string(peer->httpPort()));
    EXPECT_EQ(http->url(), peer->gateUrl(2) + "?host=127.0.0.1&port=" + std::to_string(peer->httpPort()));
    net().SendMsg(request, true, true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(peer->requests().back().gate, 2);

    ServerGateMgr::Instance().serverDiscountHook();
    net().SetHttpServer(peer::GameServerPeer::HOST, std::to_string(peer->httpPort()));
    net().SendMsg(request, true, true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(peer->requests().back().gate, 1);
}

TEST_F(EndToEndTest, ClearingAtARestartStillSendsTheDueRequestsOnce) {
    // The slow reply keeps the first request in flight, and the second has to wait behind it
    // because requests go out one at a time.
    peer->setHttpFaults({.delayMs = 400});
    net().SendMsg(request, false, true); // in flight
    net().SendMsg(request, false, true); // due: the exit request of a restart
    runRealTime([] { return false; }, 50);
    Global::gameState = GameState::STOP;
    net().clear();
    ASSERT_TRUE(runRealTime([&] { return peer->requests().size() == 2; }, 3000));
    std::vector<uint32_t> sns;
    for (const auto& r : peer->requests()) {
        sns.push_back(r.sn);
    }
    // The two posts overlap and may reach the peer in either order, so only the set of numbers is
    // compared: 1 and 2, neither of them twice.
    std::sort(sns.begin(), sns.end());
    EXPECT_EQ(sns, (std::vector<uint32_t>{1, 2}));
}

} // namespace
