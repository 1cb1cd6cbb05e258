// Chat against the loopback game-server peer: the real transport, the push connection opened by
// the log-in, the dispatcher and the chat store.
#include "engine/ui/UIInput.h"
#include "features/chat/BroadCastManager.h"
#include "features/chat/ChatWnd.h"
#include "features/chat/NewChatCell.h"
#include "features/chat/VoiceChatInput.h"
#include "features/chat/tests/ChatPeerTestSupport.h"
#include "features/login/login/LoginData.h"
#include "tools/peer/testing/ClientHarness.h"

#include "core/config/ConfigFileParser.h"
#include "core/sound/SoundManager.h"
#include "core/web/WWWLoader.h"
#include "engine/AudioSource.h"
#include "engine/Files.h"
#include "engine/ui/UIEventListener.h"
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

// Replies travel over a transport and are not there when a send returns, so the tests wait with
// runRealTime until a condition holds in the store or the peer. The peer's records are copied out
// inside a with() callback and checked after it.
class ChatEndToEndTest : public testing::ChatPeerTest {};

TEST_F(ChatEndToEndTest, WorldAndPrivateMessagesComeBackOverThePushConnection) {
    logIn();
    // The echoes below come over the push connection, so it must be open before anything is sent.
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
    // The message is addressed by name, but the conversation is found under role id 9.
    ASSERT_TRUE(runRealTime([&] { return store().getChatDataByRoleId(9).size() == 1; }));
    EXPECT_TRUE(store().getChatDataByRoleId(9)[0]->isSelf); // the echo names Bob, flagged as own
    EXPECT_FALSE(store().getFriendDataHadNewChat(9));

    std::vector<qz_net::chat_c2s> got;
    int32_t pushed = 0;
    answers->with([&](peer::PeerChatWorld& w) {
        got = w.received;
        pushed = w.pushedEchoes;
    });
    // Both echoes were pushed, so the store was not filled from a direct reply to the send.
    EXPECT_EQ(pushed, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].serverid, 9);
    EXPECT_EQ(got[1].rolename, "Bob");
}

TEST_F(ChatEndToEndTest, RefusalsNeverReachTheStoreAndNameChecksAnswer) {
    // This test opens no push connection, so the echoes must reach the client without one.
    answers->with([](peer::PeerChatWorld& w) { w.echoOverPush = false; });
    chat().send_chat_c2s(outgoing(C::WORLD, "buy spam"));
    chat().send_chat_c2s(outgoing(C::PRIVATE, "hi", "Nobody"));
    // The accepted message goes last. The test waits for it and then counts a single message,
    // which shows that neither of the two sent before it was stored.
    chat().send_chat_c2s(outgoing(C::GUILD, "fine"));
    ASSERT_TRUE(runRealTime([&] { return !store().getChatData(C::GUILD)->empty(); }));
    EXPECT_EQ(store().getAllChatData().size(), 1u);

    // Records just the name handed over by the check; the other callbacks do nothing.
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
    // The window is a local of this test, so chat() must not hold its address after the test ends.
    chat().setChatWnd(nullptr);

    // A server id that is no number keeps the message back.
    LoginData::Instance().serverID = "s1";
    chat().send_chat_c2s(outgoing(C::WORLD, "lost"));
    frame();
    size_t sent = 0;
    answers->with([&](peer::PeerChatWorld& w) { sent = w.received.size(); });
    // The two refused messages count here, since the peer received them before turning them down.
    // With the guild message that makes three; the fourth never left the client.
    EXPECT_EQ(sent, 3u);
}

TEST_F(ChatEndToEndTest, AnArabicRecipientIsFoundAndTheMessageGoesAsTyped) {
    // "Salim" and "hello" in Arabic letters; shaping would turn them into presentation forms.
    const std::string name = "\u0633\u0644\u064A\u0645";
    const std::string text = "\u0645\u0631\u062D\u0628\u0627";
    // The role is registered under the unshaped letters, so a lookup with shaped text would not
    // find it.
    answers->with([&](peer::PeerChatWorld& w) {
        w.roles[name].roleid = 12;
        w.roles[name].rolename = name;
        w.echoOverPush = false;
    });
    engine::GameObject* cellGo = layout("Chat/NewChatCell");
    engine::GameObject* wndGo = layout("Chat/NewChatWnd");
    ASSERT_TRUE(cellGo && wndGo);
    // The cell is handed to the window from outside, and is switched off first so that it does not
    // show by itself.
    cellGo->SetActive(false);
    auto* wnd = wndGo->AddComponent<ChatWnd>();
    wnd->setData(&store(), C::PRIVATE, false, cellGo, nullptr);
    frame(16);
    // No recipient has been chosen yet, so a tap on the input of a private chat brings up the
    // panel that asks for one.
    wnd->chatInput()->onClickInputBg();
    ChatChoosePrivatePanel* panel = wnd->choosePrivatePanel();
    ASSERT_TRUE(panel && panel->gameObject()->activeSelf());
    panel->input()->setValue(name);
    panel->onClickSure();
    // The name is set only once the peer has confirmed it, so it has to be waited for.
    ASSERT_TRUE(runRealTime([&] { return !store().rolename.empty(); }));
    EXPECT_EQ(store().rolename, name);
    EXPECT_TRUE(tips().empty()); // no "not there"

    // The colour tags must not reach the peer: the message below is expected to hold the bare
    // word, in the letters as typed.
    wnd->chatInput()->input()->setValue("[ff0000]" + text + "[-]");
    wnd->chatInput()->onSubmit();
    std::vector<qz_net::chat_c2s> got;
    ASSERT_TRUE(runRealTime([&] {
        // Copied afresh on each poll, so got holds the message when the wait ends.
        answers->with([&](peer::PeerChatWorld& w) { got = w.received; });
        return !got.empty();
    }));
    EXPECT_EQ(got[0].rolename, name);
    EXPECT_EQ(got[0].msginfo, text);
}

TEST_F(ChatEndToEndTest, ABroadcastRowOfTheContentArrivesInTheWorldChannel) {
    std::ifstream in(kt::testing::contentDir() + "/GameData/broadcast_proto.bytes");
    std::stringstream rows;
    rows << in.rdbuf();
    // The file's text becomes the value of the "broadcast_proto" key, so it has to be a JSON value
    // by itself.
    tables.feed(R"({"broadcast_proto": )" + rows.str() + "}");
    Global::install<BroadCastManager>();
    // The broadcast is pushed by the peer and not asked for by the client, so the connection must
    // be there first.
    connectPush();

    qz_net::system_broadcast_s2c b;
    b.id = 1;
    qz_net::rkv who;
    who.type = 1;
    who.detail = {qz_net::kvobject(4101, int64_t{9}), qz_net::kvobject(5101, std::string("Bob"))};
    qz_net::rkv what;
    what.type = 2;
    what.detail = {qz_net::kvobject(5101, std::string("a dragon"))};
    // The order matters: the first parameter supplies "Bob" and the second "a dragon", which gives
    // the sentence checked below.
    b.param = {who, what};
    ASSERT_TRUE(answers->broadcast(b));
    ASSERT_TRUE(runRealTime([&] { return !store().getChatData(C::WORLD)->empty(); }));
    const ChatVoPtr vo = store().getChatData(C::WORLD)->back();
    EXPECT_TRUE(vo->issystem);
    // Compared without markup, so the check covers the wording and not the styling of the row.
    EXPECT_EQ(engine::ui::text::stripMarkup(vo->content), "Bob has recruited a dragon!");
}

// On the package's own configuration: a recording goes to the peer's voice service, the message
// carrying its address goes out, and another player's cell, tapped, fetches and plays it.
TEST_F(ChatEndToEndTest, AVoiceMessageGoesThroughThePackagesVoiceServiceAndAnotherPlayersCellPlaysIt) {
    StandInVoiceDevice* device = nullptr;
    // Must come before the voice component is added: the callback stores the device when it is
    // created, and adding the component is what creates it.
    StandInVoiceDevice::install([&](StandInVoiceDevice& d) { device = &d; });
    auto* voice = scheduler->gameObject()->AddComponent<VoiceChatInput>();
    ASSERT_TRUE(device);
    connectPush();

    // A recording the headless engine can time: a wave header saying it lasts a second.
    const std::vector<uint8_t> mp3 = {'R', 'I', 'F', 'F', 0x0C, 0x04, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
                                      ' ', 16,  0,   0,   0,    1,    0,   1,   0,   0xE8, 0x03, 0,    0,   0xE8, 0x03,
                                      0,   0,   1,   0,   8,    0,    'd', 'a', 't', 'a',  0xE8, 0x03, 0,   0};
    voice->start(C::WORLD);
    frame(2500);
    voice->stop();
    device->finish("spoken words", mp3);
    ASSERT_TRUE(runRealTime([&] { return !store().getChatData(C::WORLD)->empty(); })) << logText();
    const ChatVoPtr echo = store().getChatData(C::WORLD)->back();
    EXPECT_EQ(echo->isVoice, 1);
    EXPECT_EQ(echo->content, "spoken words");
    // rfind with position 0 matches only at the start, so this checks that the address begins with
    // the peer's own voice path.
    EXPECT_EQ(echo->voiceUrl.rfind(session.peer->baseUrl() + "/voice/", 0), 0u) << echo->voiceUrl;
    std::vector<peer::VoiceUpload> ups;
    voiceServer.with([&](peer::PeerVoiceWorld& w) { ups = w.uploads; });
    // The one recording must be uploaded once, under the server and role of the player who spoke.
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].server, "9");
    EXPECT_EQ(ups[0].roleid, std::to_string(testing::kSelfId));

    // The server hands the message on to another player, whose client shows it in a cell.
    qz_net::chat_s2c relayed;
    relayed.info.type = static_cast<uint8_t>(C::WORLD);
    // With Bob as the sender the message is not the player's own, which is checked once it has
    // arrived.
    answers->with([&](peer::PeerChatWorld& w) { relayed.info.role = w.roles["Bob"]; });
    relayed.info.msginfo = echo->content;
    relayed.info.voiceflag = 1;
    // The address comes from the echo, so the cell fetches the very recording uploaded above.
    relayed.info.voiceurl = echo->voiceUrl;
    relayed.info.timestamp = 1700000001;
    ASSERT_TRUE(session.peer->push(relayed));
    // The player's own echo is the first of the two; the relayed message is the newest, so back()
    // returns it.
    ASSERT_TRUE(runRealTime([&] { return store().getChatData(C::WORLD)->size() == 2; }));
    const ChatVoPtr received = store().getChatData(C::WORLD)->back();
    ASSERT_FALSE(received->isSelf);

    engine::GameObject* root = engine::GameObject::Find("UIRoot");
    ASSERT_TRUE(root);
    engine::GameObject* audio = engine::GameObject::Create("Audio", root);
    // The audio sources are in place before the sound manager is initialised, and the chat
    // recording is expected to play through its chat source.
    for (const char* n : {"SceneSoundSource", "EffectSoundSource", "ChatSoundSource"}) {
        engine::GameObject::Create(n, audio)->AddComponent<engine::AudioSource>();
    }
    Global::install<SoundManager>();
    Global::use<SoundManager>().init();
    engine::GameObject* cellGo = layout("Chat/NewChatCell");
    ASSERT_TRUE(cellGo);
    auto* cell = cellGo->AddComponent<NewChatCell>();
    cell->setCellGo(nullptr);
    cell->SetData(GridData(received));
    engine::GameObject* bubble = cellGo->findChild("bubble");
    ASSERT_TRUE(bubble && bubble->GetComponent<engine::ui::UIEventListener>());
    // Calls the listener directly in place of a real tap; the check before it makes sure that the
    // filled cell has one on its bubble.
    bubble->GetComponent<engine::ui::UIEventListener>()->OnClick();
    // Playback cannot start at once, because the recording has to be fetched from the voice
    // service first.
    ASSERT_TRUE(runRealTime([&] { return Global::use<SoundManager>().isChatPlaying(); })) << logText();
    EXPECT_TRUE(Global::use<SoundManager>().chatSource()->isPlaying());
    ASSERT_EQ(Global::use<SoundManager>().voices().saved().size(), 1u);
    // Closes the round trip: the saved file must hold the same bytes the device delivered. If the
    // file cannot be read, the empty fallback makes the comparison fail.
    EXPECT_EQ(
        engine::readWholeFile(Global::use<SoundManager>().voices().saved()[0], 1 << 20).valueOr(std::vector<uint8_t>{}),
        mp3);
    // The installed callback refers to the local device pointer, so it must not stay registered
    // after this test.
    VoiceDevice::setFactory(nullptr);
}

} // namespace
} // namespace kt
