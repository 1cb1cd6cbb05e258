// Chat against the loopback game-server peer: the real transport, the push connection opened by
// the log-in, the dispatcher and the chat store.
#include "engine/ui/UIInput.h"
#include "features/chat/BroadCastManager.h"
#include "features/chat/ChatWnd.h"
#include "features/chat/VoiceChatInput.h"
#include "features/chat/tests/ChatPeerTestSupport.h"
#include "features/login/LoginData.h"
#include "tools/peer/testing/ClientHarness.h"

#include "core/config/ConfigFileParser.h"
#include "core/web/WWWLoader.h"
#include "platform/VoiceDevice.h"

#include "protocol/connection.h"
#include "protocol/login_request_info.h"
#include "tools/peer/ChatAnswers.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kt {
namespace {

using C = ChatChannelType;

class ChatEndToEndTest : public testing::ChatPeerTest {};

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

TEST_F(ChatEndToEndTest, AnArabicRecipientIsFoundAndTheMessageGoesAsTyped) {
    // "Salim" and "hello" in Arabic letters; shaping would turn them into presentation forms.
    const std::string name = "\u0633\u0644\u064A\u0645";
    const std::string text = "\u0645\u0631\u062D\u0628\u0627";
    answers->with([&](peer::PeerChatWorld& w) {
        w.roles[name].roleid = 12;
        w.roles[name].rolename = name;
        w.echoOverPush = false;
    });
    engine::GameObject* cellGo = layout("Chat/NewChatCell");
    engine::GameObject* wndGo = layout("Chat/NewChatWnd");
    ASSERT_TRUE(cellGo && wndGo);
    cellGo->SetActive(false);
    auto* wnd = wndGo->AddComponent<ChatWnd>();
    wnd->setData(&store(), C::PRIVATE, false, cellGo, nullptr);
    frame(16);
    wnd->chatInput()->onClickInputBg();
    ChatChoosePrivatePanel* panel = wnd->choosePrivatePanel();
    ASSERT_TRUE(panel && panel->gameObject()->activeSelf());
    panel->input()->setValue(name);
    panel->onClickSure();
    ASSERT_TRUE(runRealTime([&] { return !store().rolename.empty(); }));
    EXPECT_EQ(store().rolename, name);
    EXPECT_TRUE(tips().empty()); // no "not there"

    wnd->chatInput()->input()->setValue("[ff0000]" + text + "[-]");
    wnd->chatInput()->onSubmit();
    std::vector<qz_net::chat_c2s> got;
    ASSERT_TRUE(runRealTime([&] {
        answers->with([&](peer::PeerChatWorld& w) { got = w.received; });
        return !got.empty();
    }));
    EXPECT_EQ(got[0].rolename, name);
    EXPECT_EQ(got[0].msginfo, text);
}

TEST_F(ChatEndToEndTest, ABroadcastRowOfTheContentArrivesInTheWorldChannel) {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/content/GameData/broadcast_proto.bytes");
    std::stringstream rows;
    rows << in.rdbuf();
    tables.feed(R"({"broadcast_proto": )" + rows.str() + "}");
    Global::install<BroadCastManager>();
    connectPush();

    qz_net::system_broadcast_s2c b;
    b.id = 1;
    qz_net::rkv who;
    who.type = 1;
    who.detail = {qz_net::kvobject(4101, int64_t{9}), qz_net::kvobject(5101, std::string("Bob"))};
    qz_net::rkv what;
    what.type = 2;
    what.detail = {qz_net::kvobject(5101, std::string("a dragon"))};
    b.param = {who, what};
    ASSERT_TRUE(answers->broadcast(b));
    ASSERT_TRUE(runRealTime([&] { return !store().getChatData(C::WORLD)->empty(); }));
    const ChatVoPtr vo = store().getChatData(C::WORLD)->back();
    EXPECT_TRUE(vo->issystem);
    EXPECT_EQ(engine::ui::text::stripMarkup(vo->content), "Bob has recruited a dragon!");
}

TEST_F(ChatEndToEndTest, AVoiceMessageIsUploadedSentAndFetchedBack) {
    ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHAT_VOICE_URL",
                                          peer::VoiceAnswers::uploadSetting(session.peer->baseUrl()));
    StandInVoiceDevice* device = nullptr;
    StandInVoiceDevice::install([&](StandInVoiceDevice& d) { device = &d; });
    auto* voice = scheduler->gameObject()->AddComponent<VoiceChatInput>();
    ASSERT_TRUE(device);
    connectPush();

    const std::vector<uint8_t> mp3 = {0x49, 0x44, 0x33, 4, 5, 6, 7};
    voice->start(C::WORLD);
    frame(2500);
    voice->stop();
    device->finish("spoken words", mp3);
    ASSERT_TRUE(runRealTime([&] { return !store().getChatData(C::WORLD)->empty(); }));
    const ChatVoPtr echo = store().getChatData(C::WORLD)->back();
    EXPECT_EQ(echo->isVoice, 1);
    EXPECT_EQ(echo->content, "spoken words");
    EXPECT_EQ(echo->voiceUrl.rfind(session.peer->baseUrl() + "/voice/", 0), 0u) << echo->voiceUrl;
    std::vector<peer::VoiceUpload> ups;
    voiceServer.with([&](peer::PeerVoiceWorld& w) { ups = w.uploads; });
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].server, "9");
    EXPECT_EQ(ups[0].roleid, std::to_string(testing::kSelfId));
    // A reader is refused this address (not https), but the voice server serves it.
    EXPECT_FALSE(isAcceptedVoiceUrl(echo->voiceUrl));
    std::vector<uint8_t> fetched;
    WWWLoader::Instance()->load(
        echo->voiceUrl, [&](const std::shared_ptr<engine::WWW>& www) { fetched = www->bytes(); },
        [](const std::string&) {}, 10.0f);
    ASSERT_TRUE(runRealTime([&] { return !fetched.empty(); }));
    EXPECT_EQ(fetched, mp3);
    VoiceDevice::setFactory(nullptr);
}

} // namespace
} // namespace kt
