/*
 * Checks the chat manager without a real window: messages go in through receive or direct calls,
 * and the tests read back the store, the manager's answers and the calls it makes outward. The two
 * recorders turn those calls into lines of text in a vector, so one comparison checks both content
 * and order. Tests that count tips call startFly first and run a frame after each message. The
 * recorders are locals, so a test that attaches them also detaches them before it ends.
 */
#include "features/chat/tests/ChatTestSupport.h"

#include "ui/root/UIManager.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using C = ChatChannelType;

// Keeps a reference, so the vector must outlive the recorder. Tests pass the fixture's seen, which
// also collects the hook records, or a local one shared with the panels.
class RecordingWnd : public IChatWindow {
public:
    explicit RecordingWnd(std::vector<std::string>& out) : seen(out) {}
    void updateTipVisible(int32_t type) override { seen.push_back("wnd tip " + std::to_string(type)); }
    void setPrivateToName(const std::string& name) override { seen.push_back("wnd private " + name); }
    void onRecvChatTimesUpdate() override { seen.push_back("wnd times"); }
    void onTeamChange() override { seen.push_back("wnd team"); }
    std::vector<std::string>& seen;
};

// The manager uses the channel and the line limit to choose what a newly registered panel is
// filled with. Panels sharing a vector show the order in which they were served.
class RecordingPanel : public IChatPanel {
public:
    RecordingPanel(C ch, int32_t max, std::vector<std::string>& out) : ch(ch), max(max), seen(out) {}
    C channel() const override { return ch; }
    int32_t maxShowNum() const override { return max; }
    void addChatInfo(const ChatVoPtr& vo) override { seen.push_back("panel " + vo->content); }
    void updateTips() override { seen.push_back("panel tips"); }
    C ch;
    int32_t max;
    std::vector<std::string>& seen;
};

class ChatManagerTest : public ChatTest {
protected:
    // Called before the first receive, so the tip manager is already started when the message
    // arrives.
    void startFly() {
        Global::install<FlyWordManager>();
        Global::get<FlyWordManager>()->start();
        frame();
    }
    // Finds tips by name prefix under the message layer. An object already waiting for destruction
    // is left out, and with no layer the count is 0.
    int tipsShown() {
        int n = 0;
        engine::GameObject* layer = Global::use<UIManager>().msgLayer.get();
        for (size_t i = 0; layer && i < layer->childCount(); ++i) {
            engine::GameObject* c = layer->child(i);
            n += c && !c->isDestroyPending() && c->name().rfind("SysgoTips", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ChatManagerTest, PaidChannelsCountFreeMessagesAndCost) {
    tables.feed(R"({"x_svr_chat_proto": {"1": {"values": [3]}, "2": {"values": [10]}, "3": {"values": [50]},
                                         "4": {"values": [20]}}})");
    // Counts 5 messages on MAINLAND and 4 on FORCE. Rows 1 and 2 hold the allowances, rows 3 and 4
    // the prices: FORCE has 10 - 4 = 6 left, while MAINLAND's 3 - 5 is answered as 0, not -2.
    store()._initChateTimes(5, 4);
    struct Case {
        C type;
        int32_t free;
        int32_t cost;
    };
    const std::vector<Case> cases = {
        {C::MAINLAND, 0, 50}, // 3 free, 5 counted: none left
        {C::FORCE, 6, 20},
        {C::WORLD, ChatManager::kUnlimited, 0},
        {C::GUILD, ChatManager::kUnlimited, 0},
        {C::TEAM, ChatManager::kUnlimited, 0},
        {C::PRIVATE, ChatManager::kUnlimited, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chat().getChatLeftFreeTimesByType(c.type), c.free) << static_cast<int>(c.type);
        EXPECT_EQ(chat().getChatCostByType(c.type), c.cost) << static_cast<int>(c.type);
    }
    qz_net::chat_times_update_s2c upd;
    // Type 7 reaches FORCE: 10 sent against an allowance of 10 leaves 0, where 6 were left before.
    upd.type = 7;
    upd.times = 10;
    receive(upd);
    upd.type = 2; // not counted
    upd.times = 1;
    receive(upd);
    EXPECT_EQ(chat().getChatLeftFreeTimesByType(C::FORCE), 0);
    EXPECT_EQ(store().getChatTimesByChannelType(2), 0);

    // A missing row or an empty one is a configuration error, answered as no free message.
    tables.clear();
    // Row 2 is present without a value and the other rows are absent, so the checks below cover
    // both cases.
    tables.feed(R"({"x_svr_chat_proto": {"2": {"values": []}}})");
    EXPECT_EQ(chat().getChatLeftFreeTimesByType(C::FORCE), 0);
    EXPECT_EQ(chat().getChatCostByType(C::MAINLAND), 0);
    EXPECT_FALSE(chat().getChatConstValue(Proto::fixed_rows::CHAT_CONST_MAINLAND_FREETIMES));
}

TEST_F(ChatManagerTest, ChannelsFollowTheScene) {
    struct Case {
        const char* what;
        bool war;
        C set;
        C speak; // read back on the same map
    };
    // The rows run in order and lean on each other: a refused set shows only because the channel
    // of the row before is still there. Row two reads back GUILD from row one, row four FORCE from
    // row three.
    const std::vector<Case> cases = {
        {"guild on the normal map", false, C::GUILD, C::GUILD},
        {"mainland on the normal map: ignored", false, C::MAINLAND, C::GUILD},
        {"force on the league-war map", true, C::FORCE, C::FORCE},
        {"guild on the league-war map: ignored", true, C::GUILD, C::FORCE},
    };
    for (const Case& c : cases) {
        inLeagueWar = c.war;
        chat().setCurrentspeakChannel(c.set);
        chat().setCurrrentshowChannel(c.set);
        EXPECT_EQ(chat().currentspeakChannel(), c.speak) << c.what;
        EXPECT_EQ(chat().currrentshowChannel(), c.speak) << c.what;
    }
    // Opening the window with a channel of the other map's set keeps the shown channel.
    inLeagueWar = false;
    chat().setCurrrentshowChannel(C::WORLD);
    // chooseOpenChannel answers without storing its pick: after GUILD is returned, the next two
    // calls still fall back to WORLD. The text "GUILD" is not a channel value and counts like an
    // empty argument list.
    EXPECT_EQ(chat().chooseOpenChannel({C::LEAGUE}), C::WORLD);
    EXPECT_EQ(chat().chooseOpenChannel({C::GUILD}), C::GUILD);
    EXPECT_EQ(chat().chooseOpenChannel({std::string("GUILD")}), C::WORLD);
    EXPECT_EQ(chat().chooseOpenChannel({}), C::WORLD);
    inLeagueWar = true;
    EXPECT_EQ(chat().chooseOpenChannel({C::LEAGUE}), C::LEAGUE);
    // Each map keeps its own shown channel: FORCE, left by the table above, is back although WORLD
    // was set on the normal map since.
    EXPECT_EQ(chat().chooseOpenChannel({C::GUILD}), C::FORCE);
}

TEST_F(ChatManagerTest, TeamChangesTellTheWindowOnlyOnJoiningOrLeaving) {
    RecordingWnd wnd(seen);
    chat().setChatWnd(&wnd);
    chat().setTeamId(4);
    chat().setCurrentspeakChannel(C::TEAM);
    chat().setCurrrentshowChannel(C::TEAM);
    chat().setTeamId(4); // same team: nothing
    chat().setTeamId(5); // straight to another team: nothing more
    EXPECT_EQ(chat().currentspeakChannel(), C::TEAM);
    EXPECT_THAT(seen, ::testing::ElementsAre("wnd team"));
    // Id 0 means no team. Leaving moves both the speaking and the shown channel from TEAM to
    // WORLD.
    chat().setTeamId(0);
    EXPECT_FALSE(chat().teamExist());
    EXPECT_EQ(chat().currentspeakChannel(), C::WORLD);
    EXPECT_EQ(chat().currrentshowChannel(), C::WORLD);
    EXPECT_THAT(seen, ::testing::ElementsAre("wnd team", "wnd team"));
    chat().setChatWnd(nullptr);
}

TEST_F(ChatManagerTest, ReceivedMessagesReachTheStoreAndThePanels) {
    qz_net::chat_info_init_s2c init;
    init.info_list = {chatInfo(C::WORLD, 5, "a"), chatInfo(C::GUILD, 5, "b"), chatInfo(C::WORLD, 6, "c")};
    receive(init);
    EXPECT_FALSE(store().getGuildHadNewGuildChat()); // the login history marks nothing

    std::vector<std::string> out;
    RecordingPanel world(C::WORLD, 2, out), guild(C::GUILD, 3, out);
    chat().registListener(&world); // filled at once with its latest lines
    chat().registListener(&guild);
    // The WORLD panel takes guild lines too and holds 2, so of a, b and c it gets b and c, oldest
    // first. The GUILD panel has room for 3, but only b belongs to it.
    EXPECT_THAT(out, ::testing::ElementsAre("panel b", "panel c", "panel b"));

    out.clear();
    qz_net::chat_s2c push;
    push.info = chatInfo(C::GUILD, 5, "d");
    receive(push);
    EXPECT_THAT(out, ::testing::ElementsAre("panel d", "panel d"));
    EXPECT_TRUE(store().getGuildHadNewGuildChat());

    out.clear();
    RecordingWnd wnd(out);
    chat().setChatWnd(&wnd);
    chat().setGuildHadReadChat();
    EXPECT_FALSE(store().getGuildHadNewGuildChat());
    // The window is told first, then each registered panel once.
    EXPECT_THAT(out, ::testing::ElementsAre("wnd tip 2", "panel tips", "panel tips"));
    chat().unRegistListener(&guild);
    chat().unRegistListener(&world);
    chat().setChatWnd(nullptr);

    chat().setFriendDataHadReadChat(5);
    // This call leaves through ChatHooks, so it lands in the fixture's seen and not in the local
    // vector.
    EXPECT_EQ(seen.back(), "friend tip 1");
}

TEST_F(ChatManagerTest, ADeveloperCommandSuccessShowsNothingOtherRefusalsShow) {
    startFly();
    qz_net::chat_failed_s2c failed;
    failed.err_no = ChatDefine::GM_CMD_SUCC; // a developer command that succeeded
    receive(failed);
    frame();
    EXPECT_EQ(tipsShown(), 0);
    failed.err_no = 10054; // a refusal with a text
    receive(failed);
    frame();
    EXPECT_EQ(tipsShown(), 1);
    EXPECT_TRUE(store().getAllChatData().empty());
}

TEST_F(ChatManagerTest, AnUnknownNameShowsATipAKnownOneReachesTheWindow) {
    startFly();
    RecordingWnd wnd(seen);
    chat().setChatWnd(&wnd);
    qz_net::chat_check_rolename_res_s2c res;
    res.rolename = "Bob";
    // Result 2 ends in a tip, result 1 hands the name to the window.
    res.res = 2;
    receive(res);
    frame();
    EXPECT_EQ(tipsShown(), 1);
    res.res = 1;
    receive(res);
    EXPECT_EQ(seen.back(), "wnd private Bob");
    chat().setChatWnd(nullptr);
}

} // namespace
} // namespace kt::testing
