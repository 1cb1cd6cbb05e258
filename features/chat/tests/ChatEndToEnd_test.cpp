// Chat against the loopback game-server peer: the real transport, the push connection opened by
// the log-in, the dispatcher and the chat store.
#include "features/chat/tests/ChatTestSupport.h"
#include "features/login/LoginData.h"
#include "features/player/tests/PeerSession.h"

#include "protocol/connection.h"
#include "protocol/login_request_info.h"
#include "tools/peer/ChatAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using C = ChatChannelType;

class ChatEndToEndTest : public testing::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        LoginData::Instance().serverID = "9";
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::ChatAnswers>(*session.peer);
        answers->with([](peer::PeerChatWorld& w) {
            w.self.roleid = testing::kSelfId;
            w.self.rolename = "Me";
            w.roles["Bob"].roleid = 9;
            w.roles["Bob"].rolename = "Bob";
            w.refusedWords = {"spam"};
        });
    }
    void TearDown() override {
        session.tearDown();
        ChatTest::TearDown();
    }
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    void logIn() {
        Global::netWorkMgr->AddHandler(15, QZNetLib::NetMsgHandler([](const qz_net::base_message& m) {
                                           Global::httpClietnMgr->SetSession(
                                               static_cast<const qz_net::user_auth_succese_s2c&>(m).session);
                                       }));
        session.peer->setAnnounceTcpOnAuth(true);
        qz_net::user_auth_c2s auth(
            {qz_net::kvobject(5001, std::string("uid-42")), qz_net::kvobject(5012, std::string("s9"))});
        Global::httpClietnMgr->SetServerInfo("s9", "0");
        Global::netWorkMgr->SendMsg(&auth, true, false);
    }
    ChatVo outgoing(C type, const std::string& text, const std::string& to = "") {
        ChatVo vo;
        vo.type = type;
        vo.content = text;
        vo.rolename = to;
        return vo;
    }

    testing::PeerSession session;
    std::unique_ptr<peer::ChatAnswers> answers;
};

TEST_F(ChatEndToEndTest, WorldAndPrivateMessagesComeBackOverThePushConnection) {
    logIn();
    ASSERT_TRUE(runRealTime([&] { return !session.peer->tcpConnects().empty() && session.peer->hasTcpClient(); }));

    chat().send_chat_c2s(outgoing(C::WORLD, "hello world"));
    EXPECT_TRUE(store().getAllChatData().empty()); // nothing is added on sending
    ASSERT_TRUE(runRealTime([&] { return !store().getChatData(C::WORLD)->empty(); }));
    const ChatVoPtr echo = store().getChatData(C::WORLD)->back();
    EXPECT_EQ(echo->content, "hello world");
    EXPECT_TRUE(echo->isSelf);
    // It came as a push: the client acknowledges it.
    EXPECT_TRUE(runRealTime([&] { return !session.peer->tcpAcks().empty(); }));

    chat().send_chat_c2s(outgoing(C::PRIVATE, "psst", "Bob"));
    ASSERT_TRUE(runRealTime([&] { return store().getChatDataByRoleId(9).size() == 1; }));
    EXPECT_TRUE(store().getChatDataByRoleId(9)[0]->isSelf); // the echo names Bob, flagged as own
    EXPECT_FALSE(store().getFriendDataHadNewChat(9));

    std::vector<qz_net::chat_c2s> got;
    int32_t pushed = 0;
    answers->with([&](peer::PeerChatWorld& w) {
        got = w.received;
        pushed = w.pushedEchoes;
    });
    EXPECT_EQ(pushed, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].serverid, 9);
    EXPECT_EQ(got[1].rolename, "Bob");
}

TEST_F(ChatEndToEndTest, RefusalsNeverReachTheStoreAndNameChecksAnswer) {
    answers->with([](peer::PeerChatWorld& w) { w.echoOverPush = false; });
    chat().send_chat_c2s(outgoing(C::WORLD, "buy spam"));
    chat().send_chat_c2s(outgoing(C::PRIVATE, "hi", "Nobody"));
    chat().send_chat_c2s(outgoing(C::GUILD, "fine"));
    ASSERT_TRUE(runRealTime([&] { return !store().getChatData(C::GUILD)->empty(); }));
    EXPECT_EQ(store().getAllChatData().size(), 1u);

    struct RecordingName : IChatWindow {
        std::string name;
        void updateTipVisible(int32_t) override {}
        void setPrivateToName(const std::string& n) override { name = n; }
        void onRecvChatTimesUpdate() override {}
        void onTeamChange() override {}
    } wnd;
    chat().setChatWnd(&wnd);
    chat().send_chat_check_rolename_c2s("Bob");
    ASSERT_TRUE(runRealTime([&] { return wnd.name == "Bob"; }));
    chat().setChatWnd(nullptr);

    // A server id that is no number keeps the message back.
    LoginData::Instance().serverID = "s1";
    chat().send_chat_c2s(outgoing(C::WORLD, "lost"));
    frame();
    size_t sent = 0;
    answers->with([&](peer::PeerChatWorld& w) { sent = w.received.size(); });
    EXPECT_EQ(sent, 3u);
}

} // namespace
} // namespace kt
