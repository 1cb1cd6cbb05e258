/*
 * Drives the channel of posted requests over a scripted transport: a test sends messages, advances
 * the frames by hand and reads the recorded posts, the interface events and the log. The
 * transport's answer function decides what each post gets, and tests replace it to fail, stay
 * silent or send broken replies. A request leaves the queue when a reply acknowledges its own
 * serial number, so scripted replies read that number from the posted body. Time advances by the
 * frame lengths given, which is why delays can be checked to within a few frames.
 */
#include "net/tests/NetFixture.h"
#include "protocol/connection.h"

#include "core/util/UtilsGame.h"

#include <gtest/gtest.h>

using namespace kt;
using namespace kt::testing;

namespace {

// Gives the channel a sound address before each test, so requests can be posted at once. Tests
// that need another address, or a refused one, set it themselves.
class HttpChannelTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        useScriptedTransport();
        net();
        http->SetHttpServer("10.1.2.3", "8080");
    }
    // A request the server has no reply class for beyond the acknowledgement.
    qz_net::tcp_serial_number_ack_c2s request{1};
};

TEST_F(HttpChannelTest, RequestsArePostedOneAtATimeEachAfterTheEarlierOnesAcknowledgement) {
    // Serial numbers in the order their acknowledgements (id 21) reach the handler.
    std::vector<uint32_t> dispatched;
    net().AddHandler(21, QZNetLib::NetMsgHandler([&](const qz_net::base_message& m) {
                         dispatched.push_back(static_cast<const qz_net::user_request_info_s2c&>(m).sn);
                     }));
    for (int i = 0; i < 3; ++i) {
        net().SendMsg(request, false, true);
    }
    ASSERT_EQ(transport->posts.size(), 1u); // the first leaves at once, in the call
    for (int i = 0; i < 20 && dispatched.size() < 3; ++i) {
        // The count is taken before the frame, so the next post may not leave in the very frame
        // that dispatches the acknowledgement: with none dispatched before, one post is the limit
        // even if the first acknowledgement arrives now.
        size_t before = dispatched.size();
        frame();
        // Never more posts than acknowledged requests plus the one in flight.
        EXPECT_LE(transport->posts.size(), before + 1);
    }
    ASSERT_EQ(transport->posts.size(), 3u);
    EXPECT_EQ(dispatched, (std::vector<uint32_t>{1, 2, 3}));
    for (size_t i = 0; i < 3; ++i) {
        auto packets = parseBatch(transport->posts[i].body);
        // The message comes first, followed by the request information that carries its serial
        // number and sign.
        ASSERT_EQ(packets.size(), 2u);
        EXPECT_EQ(packets[0].id, 23u);
        EXPECT_EQ(requestInfo(transport->posts[i].body)->sn, i + 1);
        EXPECT_EQ(transport->posts[i].url, "https://10.1.2.3:8080/web_cmd");
    }
    EXPECT_TRUE(http->queue().empty());
}

TEST_F(HttpChannelTest, TheIdleHeartbeatIsASignedBatchOfTheRequestInformationAlone) {
    Global::gameState = GameState::GAMING;
    frames(99, 100); // 9.9 s of idle frames
    EXPECT_TRUE(transport->posts.empty());
    frames(2, 100);
    ASSERT_EQ(transport->posts.size(), 1u);
    auto packets = parseBatch(transport->posts[0].body);
    ASSERT_EQ(packets.size(), 1u);
    auto info = requestInfo(transport->posts[0].body);
    ASSERT_TRUE(info);
    // The server information was never set, so both parts are "0"; the last part is the clock in
    // whole seconds at the moment of sending, 10 s after the start.
    EXPECT_EQ(info->key, "0#0#" + std::to_string(kDefaultWallClockMs / 1000 + 10));
    EXPECT_EQ(info->sign, UtilsGame::MD5Encrypt(info->key + "#" + NetSettings::commandKey()));
    EXPECT_EQ(info->account, "uid-42");

    // Only in the game and outside scene loads; the sensitive mode shortens the interval.
    transport->posts.clear();
    net().setNetSensitive();
    // 3.1 s are enough for one heartbeat here, where the normal interval takes 10 s.
    frames(31, 100);
    EXPECT_EQ(transport->posts.size(), 1u);
    Services<NetHooks>::get().isInSceneLoading = [] { return true; };
    frames(100, 100);
    // The state leaves the game before the scene load ends, so no frame meets both conditions and
    // the count stays at one through 20 s.
    Global::gameState = GameState::LOGIN;
    Services<NetHooks>::get().isInSceneLoading = [] { return false; };
    frames(100, 100);
    EXPECT_EQ(transport->posts.size(), 1u);
}

TEST_F(HttpChannelTest, AFailedPostIsPostedAgainWithTheSameBodyThreeSecondsLater) {
    transport->answer = [](const engine::WebJob&) {
        ScriptedTransport::Answer a;
        a.error = "connection refused";
        return a;
    };
    net().SendMsg(request, false, true);
    frames(400, 25); // 10 s
    ASSERT_GE(transport->posts.size(), 3u);
    for (size_t i = 1; i < transport->posts.size(); ++i) {
        // The whole body repeats, serial number and sign included, so the server can tell a retry
        // from a new request.
        EXPECT_EQ(transport->posts[i].body, transport->posts[0].body);
        // 3 s are 120 frames of 25 ms; the 5 frames above that leave room for the frames on which
        // the failure and the due retry are noticed.
        uint64_t gap = transport->posts[i].frame - transport->posts[i - 1].frame;
        EXPECT_GE(gap, 120u) << "3 s of 25 ms frames";
        EXPECT_LE(gap, 125u);
    }
    EXPECT_TRUE(events.empty()); // no dialog for an unlocked request
}

TEST_F(HttpChannelTest, APostWithoutAnswerIsGivenUpAfterTenSecondsOfRealTime) {
    transport->answer = [](const engine::WebJob&) {
        ScriptedTransport::Answer a;
        a.never = true;
        return a;
    };
    net().SendMsg(request, false, true);
    // Half speed separates the two clocks. Giving up takes 10 s of real time, 100 frames; the
    // retry delay of 3 s of game time then takes 6 s, 60 frames. After 160 frames there is still
    // one post, and by 163 the second has gone.
    engine::Time::setTimeScale(0.5); // the time-out counts real time, the retry delay game time
    frames(99, 100);
    EXPECT_EQ(transport->posts.size(), 1u);
    frames(2, 100); // given up at 10 s
    frames(59, 100);
    EXPECT_EQ(transport->posts.size(), 1u); // 3 s of game time are 6 s of real time here
    frames(3, 100);
    EXPECT_EQ(transport->posts.size(), 2u);
}

TEST_F(HttpChannelTest, AReplyWithoutTheAcknowledgementIsTreatedAsAFailedPostAfterAWhile) {
    bool ack = false;
    transport->answer = [&](const engine::WebJob& job) {
        ScriptedTransport::Answer a;
        qz_net::user_request_info_s2c m(requestInfo(job.body)->sn);
        // Without the acknowledgement this is still a well-formed reply, only with no packets, so
        // the post itself succeeds and the request stays unanswered.
        a.body = ack ? replyBody({&m}) : replyBody({});
        return a;
    };
    net().SendMsg(request, false, true);
    frames(95, 100);
    EXPECT_EQ(transport->posts.size(), 1u);
    // The answer function reads this flag by reference, so the next post is acknowledged. That
    // post falls between 9.5 s and 14.5 s, after the wait for the acknowledgement and the retry
    // delay.
    ack = true;
    frames(50, 100);
    EXPECT_EQ(transport->posts.size(), 2u);
    EXPECT_TRUE(http->queue().empty());
    EXPECT_NE(logText().find("answered without its acknowledgement"), std::string::npos);
}

// Packets are delivered as they are read, so those before a fault count even though the reply is
// bad. An unknown id costs only its own packet and reading goes on; a wrong count, a cut packet or
// a zero length ends the reply there.
TEST_F(HttpChannelTest, AMalformedReplyDeliversThePacketsBeforeTheFaultAndIsLogged) {
    std::vector<std::string> reasons;
    net().AddHandler(45, QZNetLib::NetMsgHandler([&](const qz_net::base_message& m) {
                         reasons.push_back(static_cast<const qz_net::tcp_server_disconnect_s2c&>(m).reason);
                     }));
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>(uint32_t sn)> body;
        std::vector<std::string> delivered;
    };
    // Builds a sound reply of two packets, "first" and the acknowledgement, then overwrites the
    // count at its start, high byte first, and appends raw bytes. A count of 3 with no tail thus
    // promises one packet more than there is.
    auto goodThen = [](std::vector<uint8_t> tail, uint16_t count) {
        return [tail, count](uint32_t sn) {
            qz_net::tcp_server_disconnect_s2c first("first");
            qz_net::user_request_info_s2c ack(sn);
            auto b = replyBody({&first, &ack});
            b[0] = static_cast<uint8_t>(count >> 8);
            b[1] = static_cast<uint8_t>(count);
            b.insert(b.end(), tail.begin(), tail.end());
            return b;
        };
    };
    const Case cases[] = {
        {"count beyond the packets", goodThen({}, 3), {"first"}},
        {"packet cut short", goodThen({0, 3, 0, 9, 0}, 3), {"first"}},
        {"zero-length packet", goodThen({0, 3, 0, 0, 0, 4, 0, 3, 0, 0, 45}, 4), {"first"}},
        {"unknown id in the middle",
         goodThen({0, 3, 0, 3, 0, 0x0F, 0xFF, 0, 4, 0, 5, 0, 0, 45, 0, 0}, 4),
         {"first", ""}},
        {"empty body", [](uint32_t) { return std::vector<uint8_t>{}; }, {}},
    };
    for (const Case& c : cases) {
        reasons.clear();
        transport->answer = [&](const engine::WebJob& job) {
            ScriptedTransport::Answer a;
            a.body = c.body(requestInfo(job.body)->sn);
            return a;
        };
        net().SendMsg(request, false, true);
        frames(3);
        EXPECT_EQ(reasons, c.delivered) << c.name;
        // The empty body acknowledges nothing, and a request left in the queue would block the
        // next one. Serial numbers start at 1, so the 0 passed for an empty queue matches no
        // request.
        http->deleteMsg(http->queue().empty() ? 0 : http->queue().front().p_sn);
    }
    EXPECT_NE(logText().find("[ERROR]"), std::string::npos);
}

TEST_F(HttpChannelTest, SerialNumbersWrapFromTheTopOfTheSignedRangeToOne) {
    // Sets the number handed out next. After 2147483647, the largest signed 32-bit value,
    // numbering goes on at 1 and skips 0.
    http->setNextSn(2147483646u);
    EXPECT_EQ(http->genSn(), 2147483646u);
    EXPECT_EQ(http->genSn(), 2147483647u);
    EXPECT_EQ(http->genSn(), 1u);
    EXPECT_EQ(http->genSn(), 2u);
}

TEST_F(HttpChannelTest, ThePostAddressFollowsTheDebugSettingAndTheBestGate) {
    struct Case {
        std::string isDebug;
        bool gates;
        std::string url;
    };
    // Only "1" means debug and gives plain http; empty and "0" give https. With a gate in use the
    // post goes to the gate's own address, and the game server moves into the query.
    const Case cases[] = {
        {"", false, "https://1.2.3.4:99/web_cmd"},
        {"0", false, "https://1.2.3.4:99/web_cmd"},
        {"1", false, "http://1.2.3.4:99/web_cmd"},
        {"0", true, "https://gate.example:8008/relay?host=1.2.3.4&port=99"},
    };
    for (const Case& c : cases) {
        ConfigFileParser::Instance().clear();
        ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", c.isDebug);
        ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHECK_SERVER_GATE", "https://list.example/gates");
        // Drops the gates of the previous case along with its GET, so the GET has to be set after
        // this.
        ServerGateMgr::Instance().reset();
        if (c.gates) {
            ServerGateMgr::Instance().setWebGet([](const std::string&, float, auto onText, auto) {
                onText(R"({"isopen":"1","gates":[{"host":"https://gate.example:8008/relay"}]})");
            });
            ServerGateMgr::Instance().init({});
        } else {
            ServerGateMgr::Instance().setWebGet([](const std::string&, float, auto, auto onError) { onError(""); });
            ServerGateMgr::Instance().init({});
        }
        // The address is worked out here from the settings and gates of the moment, so this has to
        // follow init.
        net().SetHttpServer("1.2.3.4", "99");
        EXPECT_EQ(http->url(), c.url) << c.isDebug << c.gates;
    }
}

TEST_F(HttpChannelTest, AnUnsoundServerAddressIsRefusedAndNothingIsPostedToIt) {
    // A host with port, path and query in it, a host with a user part, port 0, and a port with a
    // path behind it. Each refusal leaves the address empty rather than keeping the sound one set
    // earlier.
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.1:18752/evil?", "99"}, {"user@1.2.3.4", "99"}, {"1.2.3.4", "0"}, {"1.2.3.4", "99/evil"}};
    for (const auto& [host, port] : cases) {
        net().SetHttpServer(host, port);
        EXPECT_EQ(http->url(), "") << host << " " << port;
    }
    EXPECT_NE(logText().find("game server address refused"), std::string::npos);
    const size_t before = transport->posts.size();
    net().SendMsg(&request, false, false);
    frames(3);
    EXPECT_EQ(transport->posts.size(), before);
    net().SetHttpServer("10.1.2.3", "8080"); // a sound address: the retry goes to it
    // 130 frames of 25 ms are 3.25 s, just past the retry delay. The waiting request goes to the
    // new address, so the address is read at each post and not fixed when the message is sent.
    frames(130, 25);
    ASSERT_EQ(transport->posts.size(), before + 1);
    EXPECT_NE(transport->posts.back().url.find("//10.1.2.3:8080/web_cmd"), std::string::npos);
}

TEST_F(HttpChannelTest, RequestsToARefusedAddressFailAsToAnAbsentServer) {
    net().SetHttpServer("user@1.2.3.4", "99");
    // A locking request: the overlay it raised comes down and the reconnect dialog opens, on the
    // poll after the one that queued it.
    net().SendMsg(&request, true, false);
    EXPECT_EQ(events, std::vector<std::string>{"show:1"});
    frame();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(events, (std::vector<std::string>{"show:1", "hide:1", "dialog:NetWork_RECONNECT_TIP_STR"}));
    EXPECT_TRUE(net().isShowError());
    EXPECT_NE(logText().find("the game server address was refused"), std::string::npos);
    // 10 s would hold three retries of an unlocked request; a locking one is not tried again by
    // itself, so the dialog opens once.
    frames(400, 25); // the request waits for the player, as after any failed post
    EXPECT_EQ(countEvents("dialog:NetWork_RECONNECT_TIP_STR"), 1u);
    dialog->onLeft();
    EXPECT_EQ(events.back(), "restart:0");
    EXPECT_TRUE(transport->posts.empty());

    // An unlocked one is tried again every 3 s, failing each time, with no dialog.
    net().clear(); // as the restart does
    events.clear();
    // Forgets the first dialog, so the check below can only see a new one.
    dialog.reset();
    net().SendMsg(&request, false, false);
    frames(400, 25); // 10 s
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(transport->posts.empty());
    size_t failures = 0;
    for (size_t at = logText().find("the game server address was refused"); at != std::string::npos;
         at = logText().find("the game server address was refused", at + 1)) {
        ++failures;
    }
    EXPECT_GE(failures, 4u); // the first and one each 3 s
}

TEST_F(HttpChannelTest, SignsUseTheBuiltInKeyUntilTheSessionAndAreRepeatedWithoutANewKey) {
    // The clock reads 1700000000 in whole seconds, the number that ends each key made below.
    engine::Time::setWallClock(1700000000000, 0);
    http->SetServerInfo("s9", "0");
    net().SendMsg(&request, true, false); // like the log-in: no key made yet
    auto first = requestInfo(transport->posts.back().body);
    EXPECT_EQ(first->key, "");
    EXPECT_EQ(first->sign, "");
    EXPECT_EQ(first->sn, 1u);
    // Lets the acknowledgement arrive, so the next message is posted within its own call and is
    // the last post recorded.
    frames(3);
    net().SendMsg(request, true, true);
    auto second = requestInfo(transport->posts.back().body);
    EXPECT_EQ(second->key, "s9#0#1700000000");
    EXPECT_EQ(second->sign, UtilsGame::MD5Encrypt("s9#0#1700000000#" + NetSettings::commandKey()));
    frames(3);
    http->SetSession("sess-1");
    http->SetServerInfo("s9", "77");
    // The last argument, false, asks for no new key: the previous key and sign go out again
    // although the session and the server information have changed since.
    net().SendMsg(request, true, false);
    auto third = requestInfo(transport->posts.back().body);
    EXPECT_EQ(third->key, second->key);
    EXPECT_EQ(third->sign, second->sign);
    frames(3);
    net().SendMsg(request, true, true);
    // A new key takes up the changed server information, 77, and its sign ends in the session
    // instead of the built-in key.
    auto fourth = requestInfo(transport->posts.back().body);
    EXPECT_EQ(fourth->key, "s9#77#1700000000");
    EXPECT_EQ(fourth->sign, UtilsGame::MD5Encrypt("s9#77#1700000000#sess-1"));
    EXPECT_EQ(logText().find(NetSettings::commandKey()), std::string::npos);
}

TEST_F(HttpChannelTest, ClearingPostsTheDueRequestsOnceMoreAndEmptiesTheQueue) {
    transport->answer = [](const engine::WebJob&) {
        ScriptedTransport::Answer a;
        a.never = true;
        return a;
    };
    net().SendMsg(request, false, true); // in flight
    net().SendMsg(request, false, true); // due
    net().SendMsg(request, false, true); // due
    ASSERT_EQ(transport->posts.size(), 1u);
    // The two waiting requests are posted in order without waiting for the first, which is in
    // flight and not repeated: one post before and two now make three.
    net().clear();
    EXPECT_EQ(transport->posts.size(), 3u);
    EXPECT_EQ(requestInfo(transport->posts[1].body)->sn, 2u);
    EXPECT_EQ(requestInfo(transport->posts[2].body)->sn, 3u);
    EXPECT_TRUE(http->queue().empty());
    EXPECT_FALSE(net().timersRunning());
    EXPECT_EQ(net().socket(), nullptr);
}

} // namespace
