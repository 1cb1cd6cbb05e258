/*
 * Checks how packet bodies become handler calls. receive() decodes a body at once and either
 * queues the message or reports why not; a later frame() empties the queue on the main thread and
 * calls the handlers of each message's id. Tests that go through net() cover this whole path,
 * while those on handler order, removal and lifetime use a NetMsgDispatch of their own. The
 * handlers note their calls in `rec.seen` (the thread test uses its own list), which is compared
 * in full, so a missing, extra or misplaced call fails the test.
 */
#include "net/MessagePump.h"
#include "net/NetMsgDispatch.h"
#include "net/tests/NetFixture.h"
#include "protocol/connection.h"
#include "protocol/login_request_info.h"

#include "tools/peer/GameServerPeer.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

using namespace kt;
using namespace kt::testing;
using QZNetLib::MessagePump;
using QZNetLib::NetMsgHandler;
using QZNetLib::ReceiveResult;

namespace {

// A packet body as the frame hands it on: everything after the length.
std::vector<uint8_t> bodyOf(const qz_net::base_message& m, bool compress = false) {
    // A frame opens with two length bytes. Skipping them leaves the flag byte, the id with its
    // high byte first, and the fields, which is the part receive() takes.
    auto framed = peer::GameServerPeer::frame(m, compress);
    return {framed.begin() + 2, framed.end()};
}

class PumpTest : public NetTest {
protected:
    struct Recorder {
        // One list for all the methods, so that the order of calls across handlers shows. The
        // serial number tells the messages apart.
        std::vector<std::string> seen;
        void onAck(const qz_net::user_request_info_s2c& m) { seen.push_back("ack" + std::to_string(m.sn)); }
        void onOther(const qz_net::user_request_info_s2c& m) { seen.push_back("other" + std::to_string(m.sn)); }
        void onReason(const qz_net::tcp_server_disconnect_s2c& m) { seen.push_back(m.reason); }
    };
    MessagePump& pump() { return net().pump(); }
    Recorder rec;
};

TEST_F(PumpTest, UnknownIdsAndBadPacketsAreLoggedAndDroppedWhileTheNextOneStillDecodes) {
    net().AddHandler(21, &rec, &Recorder::onAck);
    qz_net::user_request_info_s2c ack(7);
    std::vector<uint8_t> requestId = bodyOf(qz_net::user_request_info_c2s("a", "k", "s", 1)); // a request's id
    std::vector<uint8_t> unknown = {0, 0x0F, 0xFF};                                           // no message has 4095
    std::vector<uint8_t> truncated = bodyOf(ack);
    // With one byte gone the id can still be read but the fields are incomplete, so the log can
    // name message 21.
    truncated.pop_back();
    // Flag 1 marks a compressed body. The next two bytes are a usual zlib header, so it is the
    // data behind them that fails to inflate.
    std::vector<uint8_t> badZlib = {1, 0x78, 0x9c, 0xde, 0xad};

    EXPECT_EQ(pump().receive(requestId), ReceiveResult::Dropped);
    EXPECT_EQ(pump().receive(unknown), ReceiveResult::Dropped);
    EXPECT_EQ(pump().receive(truncated), ReceiveResult::Dropped);
    EXPECT_EQ(pump().receive(badZlib), ReceiveResult::Dropped);
    // Two bytes cannot hold the flag and a two-byte id, so this is Malformed, not Dropped: there
    // is no id to look up.
    EXPECT_EQ(pump().receive(std::vector<uint8_t>{0, 0}), ReceiveResult::Malformed);
    EXPECT_EQ(pump().receive(bodyOf(ack)), ReceiveResult::Queued);
    // Only the intact packet was queued; the five failures before it left nothing behind.
    EXPECT_EQ(pump().count(), 1u);
    frame();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ack7"}));
    std::string log = logText();
    EXPECT_NE(log.find(" msgID=19"), std::string::npos);
    EXPECT_NE(log.find(" msgID=4095"), std::string::npos);
    EXPECT_NE(log.find(" msgID=21"), std::string::npos); // the truncated one
    EXPECT_NE(log.find("[EXCEPT]"), std::string::npos);
}

TEST_F(PumpTest, ACompressedPacketIsDispatchedLikeThePlainOne) {
    net().AddHandler(45, &rec, &Recorder::onReason);
    qz_net::tcp_server_disconnect_s2c m(std::string(300, 'z'));
    ASSERT_EQ(pump().receive(bodyOf(m, true)), ReceiveResult::Queued);
    ASSERT_EQ(pump().receive(bodyOf(m, false)), ReceiveResult::Queued);
    frame();
    // Asserted, not just expected: an ASSERT leaves the test, so the indexing below cannot read
    // past the end.
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(rec.seen[0], rec.seen[1]);
}

TEST_F(PumpTest, HandlersRunInRegistrationOrderAndAreRemovedOneRegistrationAtATime) {
    QZNetLib::NetMsgDispatch d; // without the network manager's own handlers
    NetMsgHandler lambda([this](const qz_net::base_message&) { rec.seen.push_back("lambda"); });
    d.AddHandler(21, NetMsgHandler::bind(&rec, &Recorder::onAck));
    d.AddHandler(21, lambda);
    d.AddHandler(21, NetMsgHandler::bind(&rec, &Recorder::onOther));
    // The same binding a second time. Equal registrations are not merged, so onAck runs twice for
    // one message, each time at its own place in the order.
    d.AddHandler(21, NetMsgHandler::bind(&rec, &Recorder::onAck));
    qz_net::user_request_info_s2c ack(1);
    ASSERT_TRUE(d.DispatchEvnet(ack));
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ack1", "lambda", "other1", "ack1"}));

    // The last equal registration goes; another method on the same object is not equal.
    rec.seen.clear();
    // Turns ack, lambda, other, ack into ack, lambda, other. Had the first equal entry gone
    // instead, the next dispatch would begin with "lambda".
    d.RemoveHandler(21, NetMsgHandler::bind(&rec, &Recorder::onAck));
    d.RemoveHandler(21, NetMsgHandler([](const qz_net::base_message&) {})); // equal to nothing
    Recorder other;
    d.RemoveHandler(21, NetMsgHandler::bind(&other, &Recorder::onOther)); // the method on another object
    d.DispatchEvnet(ack);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ack1", "lambda", "other1"}));

    rec.seen.clear();
    // This matches the registration, unlike the fresh handler above. To remove a lambda that was
    // added with AddHandler, the caller has to keep the NetMsgHandler.
    d.RemoveHandler(21, lambda);
    d.RemoveHandler(21, NetMsgHandler::bind(&rec, &Recorder::onOther));
    d.RemoveHandler(21, NetMsgHandler::bind(&rec, &Recorder::onAck));
    // The result tells whether the id still has a handler; with the last one removed it is false.
    EXPECT_FALSE(d.DispatchEvnet(ack));
    EXPECT_TRUE(rec.seen.empty());
    d.RemoveHandler(999, lambda); // no entry: nothing happens
    EXPECT_FALSE(d.DispatchEvnet(qz_net::tcp_server_disconnect_s2c("x")));
    EXPECT_EQ(logText().find("tcp_server_disconnect_s2c"), std::string::npos); // dropped without a line
}

TEST_F(PumpTest, ADispatchCallsTheHandlersItBeganWithAndChangesTakeEffectAfterIt) {
    QZNetLib::NetMsgDispatch d;
    NetMsgHandler later([this](const qz_net::base_message&) { rec.seen.push_back("later"); });
    NetMsgHandler added([this](const qz_net::base_message&) { rec.seen.push_back("added"); });
    bool once = true;
    // The handler changes the list it is being called from. `later` is removed during the first
    // dispatch but still runs in it, and `added` has to wait for the second. Were the live list
    // walked instead, the first dispatch would give "first", "added".
    d.AddHandler(21, NetMsgHandler([&](const qz_net::base_message&) {
                     rec.seen.push_back("first");
                     d.RemoveHandler(21, later);
                     // Adds only on the first call; otherwise each dispatch would register one
                     // more copy of `added`.
                     if (std::exchange(once, false)) {
                         d.AddHandler(21, added);
                     }
                 }));
    d.AddHandler(21, later);
    qz_net::user_request_info_s2c ack(1);
    d.DispatchEvnet(ack);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"first", "later"}));
    rec.seen.clear();
    d.DispatchEvnet(ack);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"first", "added"}));
}

// A window-like owner whose lifetime handles watch.
struct AnchoredListener : engine::Anchored {
    // Not owned. It must be set before the first message arrives, as onAck does not check it.
    std::vector<std::string>* seen = nullptr;
    void onAck(const qz_net::user_request_info_s2c& m) { seen->push_back("window" + std::to_string(m.sn)); }
};

TEST_F(PumpTest, ConnectedHandlersTakeTheirClassesIdAndGoWithTheirConnectionOrOwner) {
    using Ack = qz_net::user_request_info_s2c;
    QZNetLib::NetMsgDispatch d;
    // on() is given no id: it comes from the message class, taken from the method's parameter here
    // and from the template argument below. The Connection returned stands for that one
    // registration.
    engine::Connection method = d.on(&rec, &Recorder::onAck);
    engine::Connection lambda =
        d.on<Ack>(&rec, [this](const Ack& m) { rec.seen.push_back("lambda" + std::to_string(m.sn)); });
    EXPECT_EQ(d.handlerCount(Ack::MSG_ID), 2u);
    d.DispatchEvnet(Ack(4));
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ack4", "lambda4"}));

    // A message of another class under that id reaches neither.
    rec.seen.clear();
    // True although neither handler accepts the message: the result depends on there being
    // handlers for the id, not on one of them taking the message. The class check keeps a
    // base_message from being read as an Ack.
    EXPECT_TRUE(d.DispatchEvnet(qz_net::base_message(Ack::MSG_ID)));
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_NE(logText().find("reached a handler of another message class"), std::string::npos);

    // The same binding removes a connected method; a cut connection removes its handler.
    d.RemoveHandler(Ack::MSG_ID, NetMsgHandler::bind(&rec, &Recorder::onAck));
    EXPECT_FALSE(method.connected());
    lambda.disconnect();
    EXPECT_FALSE(d.DispatchEvnet(Ack(5)));

    // An anchored owner takes its handler with it, also while the connection is kept.
    auto window = std::make_unique<AnchoredListener>();
    window->seen = &rec.seen;
    // The connection is held on purpose, so that the owner's end alone must remove the handler.
    engine::Connection kept = d.on(window.get(), &AnchoredListener::onAck);
    d.DispatchEvnet(Ack(6));
    // From here a handler left in the list would be called on a destroyed object.
    window.reset();
    EXPECT_FALSE(kept.connected());
    EXPECT_FALSE(d.DispatchEvnet(Ack(7)));
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"window6"}));
}

TEST_F(PumpTest, AThrowingHandlerIsLoggedAndEverythingBehindItStillRuns) {
    // Registered first, so it throws ahead of onAck for both messages. "ack1" shows that the next
    // handler of the same message still runs, "ack2" that the next message in the queue does.
    net().AddHandler(21, NetMsgHandler([](const qz_net::base_message&) { throw std::runtime_error("boom"); }));
    net().AddHandler(21, &rec, &Recorder::onAck);
    for (uint32_t sn : {1u, 2u}) {
        pump().receive(bodyOf(qz_net::user_request_info_s2c(sn)));
    }
    frame();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ack1", "ack2"}));
    std::string log = logText();
    EXPECT_NE(log.find("[EXCEPT]"), std::string::npos);
    EXPECT_NE(log.find("boom"), std::string::npos);
}

TEST_F(PumpTest, InStopQueuedMessagesAreTakenAndDropped) {
    net().AddHandler(21, &rec, &Recorder::onAck);
    pump().receive(bodyOf(qz_net::user_request_info_s2c(3)));
    // The message was queued before the stop, so the next frame is what has to discard it.
    Global::gameState = GameState::STOP;
    frame();
    EXPECT_EQ(pump().count(), 0u);
    // Back in a state that dispatches: a message merely held back during the stop would show up
    // now.
    Global::gameState = GameState::GAMING;
    frame();
    EXPECT_TRUE(rec.seen.empty());
}

TEST_F(PumpTest, MessagesQueuedOnOtherThreadsAreHandledOnTheMainThreadInOrder) {
    // Written by the handler and read by the wait below without a lock. That holds only because
    // handlers run inside frame() on this thread, which `offMain` checks.
    std::vector<uint32_t> sns;
    std::thread::id main = std::this_thread::get_id();
    bool offMain = false;
    net().AddHandler(21, NetMsgHandler([&](const qz_net::base_message& m) {
                         offMain |= std::this_thread::get_id() != main;
                         // An unchecked cast: it relies on the pump decoding id 21 as this class.
                         sns.push_back(static_cast<const qz_net::user_request_info_s2c&>(m).sn);
                     }));
    std::thread producer([&] {
        for (uint32_t sn = 1; sn <= 500; ++sn) {
            pump().receive(bodyOf(qz_net::user_request_info_s2c(sn)));
        }
    });
    // Either result of runUntil ends the loop: true means all 500 have arrived, false that the 2 s
    // are over.
    while (sns.size() < 500 && runUntil([&] { return sns.size() >= 500; }, 2000)) {
    }
    // Must come before the first ASSERT, which may leave the test: destroying a thread that is
    // still joinable ends the process.
    producer.join();
    // Takes in what the producer queued after a timed-out wait.
    frame();
    ASSERT_EQ(sns.size(), 500u);
    EXPECT_FALSE(offMain);
    for (uint32_t i = 0; i < 500; ++i) {
        ASSERT_EQ(sns[i], i + 1);
    }
}

} // namespace
