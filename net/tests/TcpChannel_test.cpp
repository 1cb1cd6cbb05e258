// The push connection against the loopback game-server peer over 127.0.0.1.
#include "net/tests/NetFixture.h"
#include "protocol/connection.h"
#include "protocol/login_request_info.h"

#include "tools/peer/GameServerPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kt;
using namespace kt::testing;
using QZNetLib::NetWorkState;

namespace {

// Each test gets its own peer on loopback and drives two clocks. Socket threads and the peer work
// in real time, so their results are awaited with runRealTime. Time-outs and reconnect delays run
// on the engine's time, which runVirtual moves on frame by frame.
class TcpChannelTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        roleId = 1234;
        peer = std::make_unique<peer::GameServerPeer>(NetSettings::commandKey());
        ASSERT_TRUE(peer->start());
        net();
    }
    // The client side is cleared while the peer still runs, and the base fixture is torn down
    // last, the reverse of SetUp.
    void TearDown() override {
        net().clear();
        peer->stop();
        NetTest::TearDown();
    }
    QZNetLib::CSocket& sock() { return *net().socket(); }
    // Hands the address straight to the message handler, as if the server had sent it, then waits
    // for both ends: the peer has read the introduction and the client counts as connected. It
    // expects exactly one recorded introduction, so it suits the first connection of a test; later
    // ones call recv_tcp_connect_s2c and wait for two.
    void connectPush() {
        net().recv_tcp_connect_s2c(qz_net::tcp_connect_s2c(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
        ASSERT_TRUE(runRealTime([&] { return peer->tcpConnects().size() == 1 && sock().IsConnected(); }));
    }
    // Runs frames of `frameMs` until `seconds` of virtual time have passed or `stop` holds.
    void runVirtual(double seconds, double frameMs = 250, std::function<bool()> stop = {}) {
        // `stop` is asked before each frame, so a condition met by the last frame is left for the
        // caller to check. With 10 s and 250 ms frames the loop runs at most 40 frames.
        for (double t = 0; t < seconds * 1000; t += frameMs) {
            if (stop && stop()) {
                return;
            }
            frame(frameMs);
            // The short real sleep lets the receive thread and the peer act between frames;
            // without it virtual time would race ahead of the sockets and time-outs would fire
            // before answers could arrive.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    static bool consoleHas(std::string_view text) { return engine::Console::contains(text); }
    std::unique_ptr<peer::GameServerPeer> peer;
};

// A listener whose accept queue is full, so that a further connection attempt is never completed.
struct SilentListener {
    int fd = -1;
    int filler = -1;
    uint16_t port = 0;
    SilentListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so bind picks a free one and tests cannot
        // collide on a fixed number.
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.1", &sa.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(fd, 0);
        // getsockname writes the chosen port back into sa, which then serves both the port field
        // and the filler's connect.
        socklen_t len = sizeof sa;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
        port = ntohs(sa.sin_port);
        // Nothing accepts on this listener, so the filler's connection keeps its place in the
        // queue for the object's whole life. On Linux a backlog of 0 leaves room for just that
        // one.
        filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    }
    ~SilentListener() {
        ::close(filler);
        ::close(fd);
    }
};

TEST_F(TcpChannelTest, TheClientIntroducesItselfAndTheAcceptanceHidesTheConnectOverlay) {
    std::thread::id main = std::this_thread::get_id();
    std::vector<std::pair<NetWorkState, bool>> reports;
    sock().RegistNetWorkStateListener([&](NetWorkState s, const std::string&, uint16_t) {
        // Stores whether the callback ran on the test's own thread, since the connection itself is
        // worked by other threads.
        reports.emplace_back(s, std::this_thread::get_id() == main);
    });
    connectPush();
    auto c = peer->tcpConnects().at(0);
    EXPECT_EQ(c.conn_type, 1u);
    EXPECT_EQ(c.roleid, 1234);
    EXPECT_EQ(c.account, "uid-42");
    EXPECT_EQ(c.key, "");
    EXPECT_TRUE(c.signOk); // the command key in force
    // No push number has arrived yet, so the introduction carries 0; the reconnection in the next
    // test carries 57 instead.
    EXPECT_EQ(c.sn, 0u);
    ASSERT_TRUE(runRealTime([&] { return countEvents("hide:8") == 1; }));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, NetWorkState::NETWORK_STATE_CONNECTED);
    EXPECT_TRUE(reports[0].second); // reported on the main thread
    // The introduction is signed with the command key, which must not leak into the log.
    EXPECT_EQ(logText().find(NetSettings::commandKey()), std::string::npos);
}

TEST_F(TcpChannelTest, PushNumbersAreAcknowledgedAndAReconnectionReportsTheLastOne) {
    connectPush();
    std::vector<std::string> sessions;
    // The cast in the handler holds because 15 is the id under which user_auth_succese_s2c
    // arrives; another id here would make it invalid.
    net().AddHandler(15, QZNetLib::NetMsgHandler([&](const qz_net::base_message& m) {
                         sessions.push_back(static_cast<const qz_net::user_auth_succese_s2c&>(m).session);
                     }));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(peer->push(qz_net::user_auth_succese_s2c("k", "a", "s" + std::to_string(i))));
    }
    // The three pushes above are numbered 1 to 3 by the peer. With false no number is added, so
    // the 57 inside this message is the single fourth acknowledgement.
    ASSERT_TRUE(peer->push(qz_net::tcp_serial_number_s2c(57), false));
    ASSERT_TRUE(runRealTime([&] { return peer->tcpAcks().size() == 4; }));
    EXPECT_EQ(peer->tcpAcks(), (std::vector<uint32_t>{1, 2, 3, 57}));
    EXPECT_EQ(sessions, (std::vector<std::string>{"s0", "s1", "s2"}));
    // The last number is taken over as received, not counted up from 3, and is what the next
    // introduction reports.
    EXPECT_EQ(net().tcpSn(), 57u);

    // An orderly close by the server: the receive thread stops at once instead of spinning, the
    // watchdog drops the connection and a new one follows 3 s later.
    peer->closeTcp(false);
    ASSERT_TRUE(runRealTime([&] { return sock().state() == NetWorkState::NETWORK_STATE_DISCONNECT; }, 2000));
    // The state changes before the thread's last line; wait for the thread itself to end.
    ASSERT_TRUE(runRealTime([&] { return !sock().receiveThreadRunning(); }, 2000));
    EXPECT_TRUE(consoleHas("Receive Thread Exit"));
    runVirtual(10, 250, [&] { return peer->tcpConnects().size() == 2; });
    // The loop above may end by its limit while the introduction is still crossing the socket, so
    // the rest is awaited in real time.
    ASSERT_TRUE(runRealTime([&] { return peer->tcpConnects().size() == 2; }));
    EXPECT_EQ(peer->tcpConnects()[1].sn, 57u);
    EXPECT_EQ(peer->tcpConnections(), 2);
    EXPECT_TRUE(consoleHas("============TCP onDisConnect================="));
}

TEST_F(TcpChannelTest, MessagesQueuedWithinOneCycleLeaveInOneSendInQueueOrder) {
    connectPush();
    ASSERT_TRUE(runRealTime([&] { return countEvents("hide:8") == 1; }));
    // Taken after the overlay was hidden, when the introduction has been read, so that any further
    // receive belongs to the messages below.
    size_t before = peer->tcpReceiveSizes().size();
    sock().SendMsg(qz_net::tcp_serial_number_ack_c2s(1));
    sock().SendMsg(qz_net::tcp_serial_number_ack_c2s(2));
    sock().sendHeartBeat(engine::Time::realtimeSinceStartup());
    // The heartbeat is queued last, so its arrival shows that both acknowledgements before it have
    // arrived too.
    ASSERT_TRUE(runRealTime([&] { return peer->heartbeats() == 1; }));
    auto sizes = peer->tcpReceiveSizes();
    ASSERT_EQ(sizes.size(), before + 1);
    EXPECT_EQ(sizes.back(), 27u); // three 9-byte packets
    EXPECT_EQ(peer->tcpAcks(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(TcpChannelTest, AMessageTooBigForOneBatchIsRefusedAndTheQueueGoesOn) {
    connectPush();
    qz_net::user_request_info_c2s fitsAPacketOnly(std::string(65520, 'a'), "", "", 1); // 65,535 bytes
    // 40,000 and 30,000 characters already make 70,000, more than the 65,535 bytes of the message
    // above, so this one fails at packing and not at the batch limit.
    qz_net::user_request_info_c2s fitsNothing(std::string(40000, 'a'), std::string(30000, 'b'), "", 1);
    EXPECT_FALSE(sock().SendMsg(fitsAPacketOnly));
    EXPECT_FALSE(sock().SendMsg(fitsNothing));
    EXPECT_TRUE(sock().SendMsg(qz_net::tcp_serial_number_ack_c2s(5)));
    ASSERT_TRUE(runRealTime([&] { return !peer->tcpAcks().empty(); }));
    // Just the 5 arrives: the two refused messages left nothing behind in the queue that could
    // block or corrupt the next one.
    EXPECT_EQ(peer->tcpAcks(), (std::vector<uint32_t>{5}));
    std::string log = logText();
    EXPECT_NE(log.find("does not fit one send batch"), std::string::npos);
    EXPECT_NE(log.find("pack is too large!!!lenght="), std::string::npos);
}

TEST_F(TcpChannelTest, APacketSplitIntoSingleBytesIsDispatchedOnceWhole) {
    connectPush();
    peer->setTcpFaults({.splitWrites = true});
    std::vector<std::string> sessions;
    net().AddHandler(15, QZNetLib::NetMsgHandler([&](const qz_net::base_message& m) {
                         sessions.push_back(static_cast<const qz_net::user_auth_succese_s2c&>(m).session);
                     }));
    std::string session(700, 'q');
    ASSERT_TRUE(peer->push(qz_net::user_auth_succese_s2c("k", "a", session), false));
    ASSERT_TRUE(runRealTime([&] { return !sessions.empty(); }));
    // A few more frames give a wrong second dispatch the chance to show up before the count is
    // checked.
    frames(3);
    EXPECT_EQ(sessions, std::vector<std::string>{session});
}

TEST_F(TcpChannelTest, AZeroLengthPacketClosesTheConnectionWithALoggedError) {
    connectPush();
    ASSERT_TRUE(peer->pushRaw({0, 0, 0, 5, 0, 0, 22, 0, 0, 0, 9}));
    ASSERT_TRUE(runRealTime([&] { return sock().state() == NetWorkState::NETWORK_STATE_DISCONNECT; }, 2000));
    EXPECT_NE(logText().find("cannot hold the flag and the id"), std::string::npos);
    EXPECT_TRUE(peer->tcpAcks().empty()); // nothing after the broken packet is trusted
    // A broken packet ends like a close by the server: the channel reconnects by itself within the
    // 10 s allowed.
    runVirtual(10, 250, [&] { return peer->tcpConnects().size() == 2; });
    ASSERT_TRUE(runRealTime([&] { return peer->tcpConnects().size() == 2; }));
}

TEST_F(TcpChannelTest, AServerThatStaysConnectedButStopsAnsweringIsDroppedAfterTheTimeOut) {
    // Long after start-up, so that a heartbeat time of 0 would already look 1,000 s old.
    runVirtual(1000, 5000);
    connectPush();
    double connectedAt = sock().lastHeartBeatTime(); // the connection counts as the last answer
    EXPECT_GT(connectedAt, 999.0);
    peer->setTcpFaults({.stopReading = true});
    // 110 s stays below the 120 s time-out, so the stop condition should not hold here; it would
    // end the loop early on a premature drop.
    runVirtual(110, 250, [&] { return sock().state() != NetWorkState::NETWORK_STATE_CONNECTED; });
    EXPECT_TRUE(sock().IsConnected()); // a fresh connection gets the full time-out
    EXPECT_TRUE(sock().heartBeatWaiting());
    // Another 20 s carries the clock to about 130 s, past the latest drop accepted below.
    runVirtual(20, 250, [&] { return sock().state() != NetWorkState::NETWORK_STATE_CONNECTED; });
    double droppedAfter = engine::Time::realtimeSinceStartup() - connectedAt;
    EXPECT_GT(droppedAfter, 120.0);
    // The 5.5 s above 120 leave room for the interval between checks and for the length of a
    // frame.
    EXPECT_LE(droppedAfter, 125.5);
    EXPECT_TRUE(consoleHas("============TCP Connect HeatBeat Timeout================="));
    // The peer must read again before the retry, or the second introduction would never be
    // recorded. The 4 s below cover the 3 s reconnect delay.
    peer->setTcpFaults({});
    runVirtual(4, 250, [&] { return peer->tcpConnects().size() == 2; });
    ASSERT_TRUE(runRealTime([&] { return peer->tcpConnects().size() == 2; }));
}

TEST_F(TcpChannelTest, AnsweredHeartbeatsKeepTheConnectionAndFollowEachOther) {
    connectPush();
    std::vector<double> sentAt;
    for (int k = 0; k < 5; ++k) {
        double last = sock().lastSendHeartBeatTime();
        // Ends as soon as the send time changes; 30 s is more than the longest gap accepted below,
        // 25.6 s.
        runVirtual(30, 250, [&] { return sock().lastSendHeartBeatTime() != last; });
        ASSERT_NE(sock().lastSendHeartBeatTime(), last);
        sentAt.push_back(sock().lastSendHeartBeatTime());
        // Let the answer come back before virtual time runs on.
        ASSERT_TRUE(runRealTime([&] { return !sock().heartBeatWaiting(); }));
    }
    for (size_t k = 1; k < sentAt.size(); ++k) {
        double gap = sentAt[k] - sentAt[k - 1];
        EXPECT_GT(gap, 20.0);
        EXPECT_LE(gap, 25.6);
    }
    EXPECT_TRUE(sock().IsConnected());
    EXPECT_EQ(peer->tcpConnections(), 1);
    // A forced heartbeat waits for the answer of the previous one.
    int beats = peer->heartbeats();
    peer->setTcpFaults({.noHeartbeatAnswer = true});
    // The first call sends and stays unanswered, so the second must be held back: beats grows by
    // one, not two.
    net().ForceHeartBeat();
    net().ForceHeartBeat();
    ASSERT_TRUE(runRealTime([&] { return peer->heartbeats() == beats + 1; }));
    // The condition is never true, so this simply waits 200 ms of real time for a surplus
    // heartbeat; the result is ignored on purpose.
    runRealTime([] { return false; }, 200);
    EXPECT_EQ(peer->heartbeats(), beats + 1);
}

TEST_F(TcpChannelTest, AnAttemptThatNeverCompletesIsDroppedAndRetried) {
    SilentListener silent;
    net().recv_tcp_connect_s2c(qz_net::tcp_connect_s2c("127.0.0.1", silent.port, 1));
    ASSERT_EQ(sock().state(), NetWorkState::NETWORK_STATE_CONNECTING);
    // Asking for a reconnection during an attempt must only log and leave that attempt alone.
    sock().startReConnect();
    EXPECT_TRUE(consoleHas("startReConnect but statu not closed:NETWORK_STATE_CONNECTING"));
    runVirtual(19, 500);
    EXPECT_EQ(sock().state(), NetWorkState::NETWORK_STATE_CONNECTING);
    double start = engine::Time::realtimeSinceStartup();
    runVirtual(10, 250, [&] { return sock().state() != NetWorkState::NETWORK_STATE_CONNECTING; });
    EXPECT_TRUE(consoleHas("============TCP Connect Timeout================="));
    // 19 s have passed before start is taken, so the attempt is given up at the latest about 25.5
    // s after it began.
    EXPECT_LE(engine::Time::realtimeSinceStartup() - start, 6.5);
    EXPECT_EQ(sock().state(), NetWorkState::NETWORK_STATE_CLOSED);
    // Slightly more than the 3 s reconnect delay, so the retry has begun but cannot have timed out
    // yet.
    runVirtual(3.5, 250);
    EXPECT_EQ(sock().state(), NetWorkState::NETWORK_STATE_CONNECTING); // the retry
}

TEST_F(TcpChannelTest, TheServersDisconnectMessageEndsThePushChannelUntilTheNextAddress) {
    connectPush();
    ASSERT_TRUE(peer->push(qz_net::tcp_server_disconnect_s2c("maintenance"), false));
    ASSERT_TRUE(runRealTime([&] { return sock().state() == NetWorkState::NETWORK_STATE_CLOSED; }));
    // 30 s is ten times the usual reconnect delay, so a channel that still meant to retry would
    // have shown a second connection.
    runVirtual(30, 250);
    EXPECT_EQ(peer->tcpConnections(), 1);
    EXPECT_NE(logText().find("tcp_server_disconnect_s2c reason = maintenance"), std::string::npos);
    // Nothing queued meanwhile survives the release; a new address connects again.
    net().SendNorTcpMsg(qz_net::tcp_serial_number_ack_c2s(8));
    EXPECT_EQ(sock().queuedCount(), 0u);
    net().recv_tcp_connect_s2c(qz_net::tcp_connect_s2c(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    ASSERT_TRUE(runRealTime([&] { return peer->tcpConnects().size() == 2; }));
}

} // namespace
