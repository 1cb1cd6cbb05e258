/*
 * Follows requests through the network manager, from SendMsg to their acknowledgement or to the
 * reconnect dialog. Each request sent gets a record, and whether a locking one is still recorded
 * decides about overlay and dialog. Tests script the reply to the posts, run frames and then
 * compare `events`, the records and the number of posts. Exact event lists matter here, because
 * the order of hiding, showing and asking is part of what is checked.
 */
#include "net/tests/NetFixture.h"
#include "core/road/RoadReport.h"
#include "protocol/connection.h"

#include <gtest/gtest.h>

using namespace kt;
using namespace kt::testing;

namespace {

// Builds the body with the client's own writer and drops the two length bytes, as the pump
// expects.
std::vector<uint8_t> peerlessAck(uint32_t sn) {
    auto framed = QZNetLib::NetMsgWriter().MakeStream(qz_net::user_request_info_s2c(sn));
    return {framed->begin() + 2, framed->end()};
}

class NetManagerTest : public NetTest {
protected:
    // The base set-up creates `http`, so it has to run first. The manager is created here so that
    // each test starts with one already in place.
    void SetUp() override {
        NetTest::SetUp();
        useScriptedTransport();
        net();
        http->SetHttpServer("10.1.2.3", "8080");
    }
    void failEveryPost() {
        // Status 502 reaches the channel as the error "HTTP 502". Only posts started from now on
        // fail.
        transport->answer = [](const engine::WebJob&) {
            ScriptedTransport::Answer a;
            a.status = 502;
            return a;
        };
    }
    qz_net::tcp_serial_number_ack_c2s request{1};
    // How the fixture's hooks write down LoadingType 1.
    const std::string MSG_SHOW = "show:1", MSG_HIDE = "hide:1";
};

TEST_F(NetManagerTest, TheOverlayStaysUntilEveryLockingRequestIsAcknowledged) {
    net().SendMsg(request, true, true);
    net().SendMsg(request, true, true);
    net().SendMsg(request, false, true);
    EXPECT_EQ(countEvents(MSG_SHOW), 2u); // one overlay per type, asked for by each locking request
    EXPECT_EQ(net().records().size(), 3u);
    std::vector<size_t> recordsAtHide;
    // Replaces the fixture's hook to sample the number of records at each hide. The requests leave
    // 2, 1 and 0 records as they are released; a first sample of 2 would mean that the overlay
    // went while a locking request still waited.
    Services<NetHooks>::get().hideLoading = [&](LoadingType) { recordsAtHide.push_back(net().records().size()); };
    runUntil([&] { return net().records().empty(); }, 5000);
    // Not hidden while the second locking request waits; hidden from its release on.
    ASSERT_FALSE(recordsAtHide.empty());
    EXPECT_EQ(recordsAtHide.front(), 1u);
}

TEST_F(NetManagerTest, AFailedPostWhileALockingRequestWaitsBringsUpTheReconnectDialog) {
    failEveryPost();
    // The failing head does not lock. The dialog appears all the same, because what counts is a
    // locking request anywhere among those waiting.
    net().SendMsg(request, false, true); // unlocked head
    net().SendMsg(request, true, true);  // locking one behind it
    frames(3);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(net().isShowError());
    EXPECT_EQ(dialog->text, "NetWork_RECONNECT_TIP_STR");
    EXPECT_EQ(dialog->rightText, "NetWork_RECONNECT_CONTINUE");
    EXPECT_EQ(dialog->leftText, "DIALOG_RETURN_LOGIN");
    EXPECT_EQ(events.back(), "dialog:NetWork_RECONNECT_TIP_STR");
    // The overlay goes before the dialog comes, so it does not cover the dialog.
    EXPECT_EQ(events[events.size() - 2], MSG_HIDE);
    size_t posts = transport->posts.size();
    // 10 s of virtual time, well beyond the 3 s retry delay.
    frames(400, 25); // nothing is posted while the dialog waits
    EXPECT_EQ(transport->posts.size(), posts);

    // Continue: the overlay again, the route marked down, the servers checked, the head retried.
    ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", "1");
    ServerGateMgr::Instance().init({}); // gates off: the server's own address is marked down
    events.clear();
    // Has to precede onRight, or the retry would fail again and bring back the dialog.
    transport->answer = ScriptedTransport().answer;
    dialog->onRight();
    // Compared without running a frame: all three steps happen inside onRight.
    EXPECT_EQ(events, (std::vector<std::string>{MSG_SHOW, "discount:10.1.2.3", "check"}));
    EXPECT_FALSE(net().isShowError());
    frames(130, 25);
    EXPECT_GT(transport->posts.size(), posts);
    runUntil([&] { return net().records().empty(); }, 2000, 25);
    EXPECT_TRUE(net().records().empty());
    EXPECT_EQ(events.back(), MSG_HIDE);
}

TEST_F(NetManagerTest, ReturnToLoginRestartsAndARefusedDialogRetries) {
    failEveryPost();
    net().SendMsg(request, true, true);
    frames(3);
    ASSERT_TRUE(dialog);
    dialog->onLeft();
    EXPECT_EQ(events.back(), "restart:0");
    EXPECT_FALSE(net().isShowError());

    // A top dialog already open: the overlay again and a retry 3 s later.
    dialog.reset();
    events.clear();
    refuseDialog = true;
    http->reTrySend();
    // Counted after reTrySend, so a post made within that call is not taken for the retry.
    size_t posts = transport->posts.size();
    // 130 frames of 25 ms are 3.25 s: enough for one 3 s delay and too short for two, hence
    // exactly one more post.
    frames(130, 25);
    EXPECT_EQ(transport->posts.size(), posts + 1);
    frames(3);
    EXPECT_NE(std::find(events.begin(), events.end(), MSG_SHOW), events.end());
    EXPECT_FALSE(net().isShowError());
}

// On the way in the dialog is where the run stops, with the failed post as the reason; in the game
// a recovered request reaches no new milestone, so no stop is left behind there.
TEST_F(NetManagerTest, TheRunsReportNamesTheReconnectDialogOnlyBeforeTheGame) {
    for (GameState state : {GameState::LOGIN, GameState::GAMING}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Without this the stop left by the LOGIN round would still be there in the GAMING round.
        RoadReport::reset();
        Global::gameState = state;
        failEveryPost();
        // Makes the check below prove that this round opened a dialog of its own.
        dialog.reset();
        net().SendMsg(request, true, true);
        frames(3);
        ASSERT_TRUE(dialog);
        const std::string stop = RoadReport::state().stop.value_or("");
        if (state == GameState::GAMING) {
            EXPECT_EQ(stop, "");
        } else {
            EXPECT_NE(stop.find("the reconnect dialog waits for the player"), std::string::npos) << stop;
            EXPECT_NE(stop.find("(post to "), std::string::npos) << stop;
        }
        // Ends the round by acknowledging the request, which also clears the error state so that
        // the next round can open the dialog. The number is read from the record because it
        // differs from round to round.
        net().unlockMsg(net().records().front().p_sn);
        ASSERT_TRUE(net().records().empty());
    }
    RoadReport::reset();
}

TEST_F(NetManagerTest, TheAcknowledgementHidesTheDialogOnceNoLockingRequestIsLeft) {
    failEveryPost();
    net().SendMsg(request, true, true);
    frames(3);
    ASSERT_TRUE(net().isShowError());
    events.clear();
    // 1 is the number of the first request a fresh channel sends. The acknowledgement also takes
    // the failed request out of the queue, so it is not posted again.
    net().unlockMsg(1);
    EXPECT_EQ(events, (std::vector<std::string>{"hideWindow:top_dialog", MSG_HIDE}));
    EXPECT_FALSE(net().isShowError());
    EXPECT_TRUE(http->queue().empty());
}

TEST_F(NetManagerTest, NothingIsSentOrDispatchedInStop) {
    Global::gameState = GameState::STOP;
    net().SendMsg(request, true, true);
    EXPECT_TRUE(transport->posts.empty());
    EXPECT_TRUE(net().records().empty());
    // genSn itself moves the counter, so it can be asked only once, after everything else has run.
    EXPECT_EQ(http->genSn(), 1u); // the counter did not move
    EXPECT_FALSE(net().ReceiveMsg(std::make_shared<qz_net::user_request_info_s2c>(1)));
}

TEST_F(NetManagerTest, ARequestTooBigForAPacketIsRefusedBeforeItIsNumbered) {
    // Besides the text the body holds five bytes, among them the flag and the id: 65538, more than
    // the 65535 a two-byte length can express. The two length bytes make it 65540.
    qz_net::tcp_server_disconnect_s2c huge(std::string(65533, 'x')); // frames to 65,540 bytes
    net().SendMsg(huge, true, true);
    EXPECT_TRUE(transport->posts.empty());
    EXPECT_TRUE(net().records().empty());
    EXPECT_TRUE(events.empty()); // no overlay that nothing would ever hide
    EXPECT_EQ(http->genSn(), 1u);
    std::string log = logText();
    EXPECT_NE(log.find("pack is too large!!!lenght=65538"), std::string::npos);
    EXPECT_NE(log.find("not sent"), std::string::npos);
}

TEST_F(NetManagerTest, OnlyAConnectMessageOfKindOneWithAPlainAddressStartsThePushConnection) {
    // Each entry breaks a single rule and is fine otherwise: the kind, the form of the address, or
    // the port. A failure thus points at the rule that was lost.
    const qz_net::tcp_connect_s2c ignored[] = {
        {"127.0.0.1", 4000, 2}, {"127.0.0.1", 4000, 0}, {"localhost", 4000, 1}, {"127.0.0.1:80", 4000, 1},
        {"127.0.0.1", 0, 1},    {"", 4000, 1},          {"1.2.3.4/x", 4000, 1},
    };
    for (const auto& m : ignored) {
        net().recv_tcp_connect_s2c(m);
        EXPECT_EQ(net().socket()->state(), QZNetLib::NetWorkState::NETWORK_STATE_CLOSED) << m.server_ip;
    }
}

TEST_F(NetManagerTest, TheJobsRunWhilePausedAndStopOnClear) {
    EXPECT_TRUE(net().timersRunning());
    std::vector<uint32_t> seen;
    net().AddHandler(21, QZNetLib::NetMsgHandler([&](const qz_net::base_message& m) {
                         seen.push_back(static_cast<const qz_net::user_request_info_s2c&>(m).sn);
                     }));
    // The pause must not hold up the network: the frame below still delivers the message.
    scheduler->pauseGame();
    auto ack = peerlessAck(9);
    net().pump().receive(ack);
    frame();
    EXPECT_EQ(seen, (std::vector<uint32_t>{9}));
    net().clear();
    EXPECT_FALSE(net().timersRunning());
    // The pump still takes the body after clear(), but no later frame hands it to the handler, so
    // the count stays at 1.
    net().pump().receive(ack);
    frames(3);
    EXPECT_EQ(seen.size(), 1u);
}

} // namespace
