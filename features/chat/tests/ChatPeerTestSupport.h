/*
 * Gives a chat test a peer to exchange messages with over a live connection. SetUp wires the
 * session, starts the peer and then attaches the chat answers to it. A test that needs pushed
 * messages calls connectPush, which logs in and waits; waiting goes through runRealTime, which
 * keeps frames running meanwhile.
 */
#pragma once
// The chat against the loopback game-server peer: the real transport, the push connection opened
// by the log-in, the dispatcher and the chat store, with the peer's chat world (the player "Me",
// Bob as role 9, one refused word) and its voice server.
#include "features/chat/tests/ChatViewTestSupport.h"
#include "features/login/login/LoginData.h"
#include "tools/peer/testing/ClientHarness.h"

#include "protocol/connection.h"
#include "protocol/login_request_info.h"
#include "tools/peer/ChatAnswers.h"

#include <functional>
#include <memory>
#include <string>

namespace kt::testing {

class ChatPeerTest : public ChatViewTest {
protected:
    void SetUp() override {
        ChatViewTest::SetUp();
        LoginData::Instance().serverID = "9";
        session.wire(scheduler->gameObject());
        // The callback puts the voice answers on the peer. A failed start ends SetUp here with
        // answers still null; googletest then skips the test body but still runs TearDown.
        ASSERT_TRUE(session.startPeer([this](peer::GameServerPeer& p) { voiceServer.install(p); }));
        answers = std::make_unique<peer::ChatAnswers>(*session.peer);
        answers->with([](peer::PeerChatWorld& w) {
            w.self.roleid = kSelfId;
            w.self.rolename = "Me";
            w.roles["Bob"].roleid = 9;
            w.roles["Bob"].rolename = "Bob";
            w.refusedWords = {"spam"};
        });
    }
    void TearDown() override {
        // The session goes first, while the base fixture it was wired to is still up.
        session.tearDown();
        ChatViewTest::TearDown();
    }
    bool runRealTime(const std::function<bool()>& pred) {
        return PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    void logIn() {
        // The cast is unchecked, so message 15 must be the auth success. The handler is added
        // before the send, so the reply finds it in place.
        Global::get<NetWorkManager>()->AddHandler(15, QZNetLib::NetMsgHandler([](const qz_net::base_message& m) {
                                                      Global::get<HttpClientManager>()->SetSession(
                                                          static_cast<const qz_net::user_auth_succese_s2c&>(m).session);
                                                  }));
        // Set before the auth is sent, since the announcement comes with the peer's handling of
        // it.
        session.peer->setAnnounceTcpOnAuth(true);
        qz_net::user_auth_c2s auth(
            {qz_net::kvobject(5001, std::string("uid-42")), qz_net::kvobject(5012, std::string("s9"))});
        Global::get<HttpClientManager>()->SetServerInfo("s9", "0");
        Global::get<NetWorkManager>()->SendMsg(&auth, true, false);
    }
    // Here rolename carries the recipient, not the sender; it stays empty for channels without
    // one.
    ChatVo outgoing(ChatChannelType type, const std::string& text, const std::string& to = "") {
        ChatVo vo;
        vo.type = type;
        vo.content = text;
        vo.rolename = to;
        return vo;
    }

    // A failed ASSERT leaves only this method, so the calling test runs on unless it checks for
    // the failure itself.
    void connectPush() {
        logIn();
        ASSERT_TRUE(runRealTime([&] { return !session.peer->tcpConnects().empty() && session.peer->hasTcpClient(); }));
    }

    PeerSession session;
    peer::VoiceAnswers voiceServer;
    std::unique_ptr<peer::ChatAnswers> answers;
};

} // namespace kt::testing
