/*
 * Talks to the game server peer from outside, as raw bytes, to pin down its wire behaviour. One
 * half posts batches to `/web_cmd` and reads the packet ids of the reply; the other opens a plain
 * TCP socket and checks the pushes. Each batch ends with a request information packet holding a
 * serial number, a key and its sign, and the peer records what it accepted, so the tests compare
 * both the answers and the records. Further tests cover a port already in use and the handlers for
 * polls.
 */
#include "tools/peer/GameServerPeer.h"

#include "protocol/NetMsgReader.h"
#include "protocol/connection.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"
#include "tools/peer/tests/PeerTestKeys.h"

#include "core/util/UtilsGame.h"
#include "engine/testing/EngineFixture.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kt;
using kt::peer::GameServerPeer;

namespace {

using peer_test::CMD_KEY;

std::string batch(const std::vector<std::vector<uint8_t>>& packets) {
    auto b = GameServerPeer::body(packets);
    return std::string(b.begin(), b.end());
}

// The sign is the MD5 of `key#cmdKey`, so passing another `cmdKey` gives a wrong sign with an
// intact layout. An empty key goes with an empty sign, as before the log-in.
std::vector<uint8_t> info(uint32_t sn, const std::string& key, const std::string& cmdKey) {
    std::string sign = key.empty() ? "" : UtilsGame::MD5Encrypt(key + "#" + cmdKey);
    return GameServerPeer::frame(qz_net::user_request_info_c2s("uid", key, sign, sn));
}

// The ids of a reply body's packets.
std::vector<uint32_t> replyIds(const std::string& body) {
    std::vector<uint32_t> ids;
    // After two leading bytes each packet has a two-byte number, a two-byte length and then its
    // body, whose second and third bytes are the id, high byte first. With length 3 at `pos` 2 the
    // id is at 7 and 8 and the next packet starts at 9. The `pos + 7` bound keeps the id's bytes
    // inside the body.
    size_t pos = 2;
    while (pos + 7 <= body.size()) {
        size_t len = (static_cast<uint8_t>(body[pos + 2]) << 8) | static_cast<uint8_t>(body[pos + 3]);
        ids.push_back((static_cast<uint8_t>(body[pos + 5]) << 8) | static_cast<uint8_t>(body[pos + 6]));
        pos += 4 + len;
    }
    return ids;
}

class PeerTest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(peer.start());
    }
    void TearDown() override {
        peer.stop();
        EngineTest::TearDown();
    }
    GameServerPeer peer{CMD_KEY};
};

TEST_F(PeerTest, BatchesAreCheckedForLayoutAndSignAndAnsweredWithTheirAcknowledgement) {
    httplib::Client client(GameServerPeer::HOST, peer.httpPort());
    auto post = [&](const std::string& body) { return client.Post("/web_cmd", body, "application/octet-stream"); };

    auto auth = GameServerPeer::frame(qz_net::user_auth_c2s());
    auto r = post(batch({auth, info(1, "", "")}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(replyIds(r->body), (std::vector<uint32_t>{15, 21})); // log-in answer, then the acknowledgement

    // Signed with the session once it was issued; the built-in key stays accepted.
    auto ack = GameServerPeer::frame(qz_net::tcp_serial_number_ack_c2s(1));
    // The session exists only after the log-in batch above was answered, so this post can't come
    // earlier.
    ASSERT_TRUE(post(batch({ack, info(2, "s1#0#1700000000", peer.session())})));
    ASSERT_TRUE(post(batch({ack, info(3, "s1#0#1700000000", CMD_KEY)})));
    ASSERT_TRUE(post(batch({ack, info(4, "s1#0#1700000000", "wrong")})));
    ASSERT_TRUE(post(batch({info(5, "bad-key", CMD_KEY)})));
    auto seen = peer.requests();
    // Five posts, five records: a wrong sign or a malformed key is noted in the record, and the
    // batch is still kept.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[0].signOk);
    // Only the log-in request is listed; the request information that closes the batch is not.
    EXPECT_EQ(seen[0].ids, (std::vector<uint32_t>{4}));
    EXPECT_TRUE(seen[1].signOk);
    EXPECT_TRUE(seen[2].signOk);
    EXPECT_FALSE(seen[3].signOk);
    EXPECT_TRUE(seen[4].ids.empty()); // a heartbeat
    EXPECT_FALSE(seen[4].keyFormatOk);

    // Layout faults are refused and not recorded.
    std::string wrongIndex = batch({info(7, "", "")});
    // Byte 3 is the low byte of the first packet's number, after the two leading bytes, so the
    // packet claims to be 2 where 1 is due.
    wrongIndex[3] = 2;
    // The last entry gives its length explicitly; built from the literal alone, the string would
    // end at the zero and be empty. Its one byte is less than the two a batch begins with.
    const std::string bad[] = {
        batch({info(6, "", ""), ack}), // request information not last
        batch({ack}),                  // none at all
        wrongIndex,                    // the first packet numbered 2
        std::string("\x00", 1),
    };
    for (const std::string& b : bad) {
        auto res = post(b);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
    }
    EXPECT_EQ(peer.requests().size(), 5u);

    // Each call sets one fault for the posts after it: first a reply without packets, then a bare
    // 503.
    peer.setHttpFaults({.noAck = true});
    auto noAck = post(batch({ack, info(8, "", "")}));
    EXPECT_TRUE(replyIds(noAck->body).empty());
    peer.setHttpFaults({.status = 503});
    EXPECT_EQ(post(batch({info(9, "", "")}))->status, 503);
}

TEST_F(PeerTest, ThePushSideAnswersIntroductionsAndHeartbeatsAndNumbersItsPushes) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(peer.tcpPort());
    inet_pton(AF_INET, GameServerPeer::HOST, &sa.sin_addr);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
    std::vector<uint32_t> ids;
    // The reader puts the packets together from the stream and hands over each body without its
    // length, so the id is at bytes 1 and 2.
    QZNetLib::NetMsgReader reader([&](std::span<const uint8_t> body) { ids.push_back((body[1] << 8) | body[2]); });
    // Collects until `n` ids have come in total, not `n` new ones. It gives up after 200 polls of
    // 10 ms, about two seconds, or when the connection ends, and leaves the count for the caller
    // to check.
    auto readUntil = [&](size_t n) {
        std::vector<uint8_t> buf(4096);
        for (int i = 0; i < 200 && ids.size() < n; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                ssize_t got = ::recv(fd, buf.data(), buf.size(), 0);
                if (got <= 0) {
                    return;
                }
                reader.Read(buf.data(), static_cast<int32_t>(got), 0);
            }
        }
    };
    auto send = [&](const qz_net::base_message& m) {
        auto p = GameServerPeer::frame(m);
        // `MSG_NOSIGNAL` turns a write to a closed connection into a failed check; without it the
        // signal would end the whole test program.
        ASSERT_EQ(::send(fd, p.data(), p.size(), MSG_NOSIGNAL), static_cast<ssize_t>(p.size()));
    };
    send(qz_net::tcp_connect_c2s(1, 77, "uid", "", CMD_KEY, 0));
    send(qz_net::heart_beat_c2s(1000));
    readUntil(2);
    EXPECT_EQ(ids, (std::vector<uint32_t>{43, 47}));
    ASSERT_EQ(peer.tcpConnects().size(), 1u);
    EXPECT_TRUE(peer.tcpConnects()[0].signOk);
    EXPECT_EQ(peer.tcpConnects()[0].roleid, 77);

    // The peer works on its own threads, so the push waits up to a second for it to know the
    // connection.
    for (int i = 0; i < 200 && !peer.hasTcpClient(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(peer.push(qz_net::tcp_connect_success_s2c(1)));
    readUntil(4);
    // The single push adds two packets, 22 and 43, and gets serial number 1.
    EXPECT_EQ(ids, (std::vector<uint32_t>{43, 47, 22, 43}));
    EXPECT_EQ(peer.lastPushSn(), 1u);

    peer.setTcpFaults({.noHeartbeatAnswer = true});
    send(qz_net::heart_beat_c2s(2000));
    send(qz_net::tcp_serial_number_ack_c2s(1));
    // The acknowledgement was sent after the heartbeat on the same connection, so once it shows up
    // the peer has had both.
    for (int i = 0; i < 200 && peer.tcpAcks().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asks for a fifth packet that must not come, so this line uses its full two seconds when the
    // test passes.
    readUntil(5);
    EXPECT_EQ(ids.size(), 4u); // the heartbeat went unanswered
    EXPECT_EQ(peer.heartbeats(), 2);
    EXPECT_EQ(peer.tcpAcks(), (std::vector<uint32_t>{1}));
    ::close(fd);
}

} // namespace

namespace {

// The poll for news is a batch of the request information alone: only such a batch is answered
// by the poll handler, before the acknowledgement.
// A peer left running keeps its port: a second one there is refused, saying why, instead of
// taking part of the first one's connections.
TEST_F(PeerTest, ASecondPeerOnTheSamePortIsRefused) {
    GameServerPeer second{CMD_KEY};
    EXPECT_FALSE(second.start(peer.httpPort()));
    // The refusal must name the port and the likely cause, so the exact text is compared.
    EXPECT_EQ(
        second.startError(),
        fmt::format("cannot listen on 127.0.0.1:{}: the port is in use (by a peer left running?)", peer.httpPort()));
    httplib::Client client(GameServerPeer::HOST, peer.httpPort());
    // Several posts, since a shared port could still hand a single one to the right peer by
    // chance.
    for (uint32_t sn = 1; sn <= 4; ++sn) {
        ASSERT_TRUE(client.Post("/web_cmd", batch({info(sn, "", "")}), "application/octet-stream"));
    }
    EXPECT_EQ(peer.requests().size(), 4u); // every connection reached the first peer
    second.stop();
}

TEST_F(PeerTest, OnlyABatchWithoutRequestsIsAnsweredAsAPoll) {
    int polls = 0;
    peer.onPoll([&polls](const kt::peer::PeerRequest&) -> std::vector<qz_net::MessagePtr> {
        ++polls;
        return {std::make_shared<qz_net::heart_beat_s2c>()};
    });
    httplib::Client client(GameServerPeer::HOST, peer.httpPort());
    auto post = [&](const std::string& body) { return client.Post("/web_cmd", body, "application/octet-stream"); };
    auto r = post(batch({info(1, "", "")}));
    ASSERT_TRUE(r);
    // The handler's heartbeat comes first and the acknowledgement, 21, closes the reply.
    EXPECT_EQ(replyIds(r->body), (std::vector<uint32_t>{qz_net::heart_beat_s2c::MSG_ID, 21}));
    auto ack = GameServerPeer::frame(qz_net::tcp_serial_number_ack_c2s(1));
    // A single other packet, even a mere acknowledgement, makes the batch something else than a
    // poll: the handler is not called and `polls` stays at 1.
    r = post(batch({ack, info(2, "", "")}));
    ASSERT_TRUE(r);
    EXPECT_EQ(replyIds(r->body), (std::vector<uint32_t>{21}));
    EXPECT_EQ(polls, 1);
}

// Several answer families finish their own work on the poll: each owner's handler answers, in
// the order set, and one owner taking its handler away leaves the others.
TEST_F(PeerTest, EveryOwnersPollHandlerAnswersUntilItIsTakenAway) {
    // Each counter has two uses: it counts the calls of its handler, and its address is the owner
    // under which the handler is set and removed.
    int city = 0, tech = 0;
    // The handlers keep a reference to the counter, which must therefore outlive every poll.
    auto answer = [](int& n) {
        return [&n](const kt::peer::PeerRequest&) -> std::vector<qz_net::MessagePtr> {
            ++n;
            return {std::make_shared<qz_net::heart_beat_s2c>()};
        };
    };
    peer.onPoll(&city, answer(city));
    peer.onPoll(&tech, answer(tech));
    httplib::Client client(GameServerPeer::HOST, peer.httpPort());
    auto poll = [&](int sn) { return client.Post("/web_cmd", batch({info(sn, "", "")}), "application/octet-stream"); };
    auto r = poll(1);
    ASSERT_TRUE(r);
    const uint32_t beat = qz_net::heart_beat_s2c::MSG_ID;
    EXPECT_EQ(replyIds(r->body), (std::vector<uint32_t>{beat, beat, 21}));
    // A null handler under the same owner removes that owner's entry only. The second poll then
    // answers one heartbeat, which leaves `city` at 1 and `tech` at 2.
    peer.onPoll(&city, nullptr);
    r = poll(2);
    ASSERT_TRUE(r);
    EXPECT_EQ(replyIds(r->body), (std::vector<uint32_t>{beat, 21}));
    EXPECT_EQ(city, 1);
    EXPECT_EQ(tech, 2);
}

} // namespace
