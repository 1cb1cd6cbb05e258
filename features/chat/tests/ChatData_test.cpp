/*
 * Feeds chat messages into the store and checks where each one ends up: in a channel's history, a
 * private conversation, the list of all messages, or the filtered views for the team, the mini
 * panel and the world page. Messages enter through addData, and its second argument separates
 * login history from live messages, which decides whether an unread mark appears. Many checks
 * compare the very pointers that were added, so they prove identity and order, not just equal
 * text. The team views also depend on the team id set on chat(), and the guild mark on the
 * fixture's inGuild.
 */
#include "features/chat/ChatUtils.h"
#include "features/chat/tests/ChatTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using C = ChatChannelType;

class ChatDataTest : public ChatTest {
protected:
    // The content is a running number, "1" for the first message, so no two messages of a test
    // read alike. The returned pointer is the one handed to the store, which lets a test look for
    // exactly this message later.
    ChatVoPtr add(C type, int64_t roleid, bool isinit = false) {
        auto vo = chatVo(type, roleid, std::to_string(++n));
        store().addData(vo, isinit);
        return vo;
    }
    static std::vector<std::string> texts(const ChatList& l) {
        std::vector<std::string> out;
        for (const auto& v : l) {
            out.push_back(v->content);
        }
        return out;
    }
    int n = 0;
};

TEST_F(ChatDataTest, HistoriesKeepTheirLimits) {
    struct Case {
        const char* what;
        C type;
        int messages;
        size_t channelKept;
        // Only compared for PRIVATE; for other channels the test expects an empty conversation
        // whatever stands here.
        size_t conversationKept;
    };
    // Each history is filled to its limit or past it. The two private limits are separate: 22
    // messages leave 20 in the channel but 21 in the conversation.
    const std::vector<Case> cases = {
        {"world at the limit", C::WORLD, 20, 20, 0},
        {"world past it", C::WORLD, 21, 20, 0},
        {"private: the channel keeps 20", C::PRIVATE, 21, 20, 21},
        {"private: the conversation keeps 21", C::PRIVATE, 22, 20, 21},
        {"a league-war channel, made on its first message", C::FORCE, 25, 20, 0},
    };
    int64_t partner = 100;
    for (const Case& c : cases) {
        store().clearAllData(); // conversations stay: each case talks to a new partner
        // Raised before use, so the five cases talk to partners 101 to 105.
        ++partner;
        for (int i = 0; i < c.messages; ++i) {
            add(c.type, partner);
        }
        EXPECT_EQ(store().getChatData(c.type)->size(), c.channelKept) << c.what;
        // Only one channel is filled per case, so both sizes must agree. A private message dropped
        // from its channel leaves this list too, even while its conversation still holds it.
        EXPECT_EQ(store().getAllChatData().size(), c.channelKept) << c.what;
        EXPECT_EQ(store().getChatDataByRoleId(partner).size(), c.type == C::PRIVATE ? c.conversationKept : 0) << c.what;
        // The newest is always last.
        EXPECT_EQ(store().getChatData(c.type)->back(), store().lastVo()) << c.what;
    }
}

TEST_F(ChatDataTest, TheOldestOfAChannelLeavesTheAllListOthersStay) {
    // The guild message goes in first, making it the oldest of all. With 21 world messages after
    // it, 22 are added; the world limit of 20 pushes out its own oldest, not the guild's, and 21
    // remain.
    auto guild = add(C::GUILD, 5);
    auto first = add(C::WORLD, 5);
    for (int i = 0; i < 20; ++i) {
        add(C::WORLD, 5);
    }
    const auto& all = store().getAllChatData();
    EXPECT_EQ(std::count(all.begin(), all.end(), first), 0);
    EXPECT_EQ(all.front(), guild);
    EXPECT_EQ(all.size(), 21u);
}

TEST_F(ChatDataTest, ASystemMessageGoesToFourHistoriesAndOnceToTheAllList) {
    auto sys = add(C::SYSTEM, 0);
    EXPECT_EQ(sys->rolename, "System");
    for (C t : {C::WORLD, C::PRIVATE, C::GUILD}) {
        // The same object sits in each of these histories, so a change to it would show in all of
        // them.
        EXPECT_THAT(*store().getChatData(t), ::testing::ElementsAre(sys)) << static_cast<int>(t);
    }
    // The system channel has a list, but the message is not filed there.
    EXPECT_TRUE(store().getChatData(C::SYSTEM)->empty());
    EXPECT_EQ(store().getAllChatData().size(), 1u);
    // A system line in PRIVATE is no conversation.
    EXPECT_TRUE(store().getChatDataByRoleId(0).empty());
}

TEST_F(ChatDataTest, OwnershipAndUnreadMarks) {
    // The sender's echo names the recipient; the direction flag makes it the player's own.
    auto info = chatInfo(C::PRIVATE, 9);
    info.privateflag = 1;
    // Ownership is settled when the message is built from its info, before the store sees it.
    auto echo = std::make_shared<ChatVo>(info);
    EXPECT_TRUE(echo->isSelf);
    store().addData(echo, false);
    EXPECT_EQ(store().getChatDataByRoleId(9).size(), 1u);
    EXPECT_FALSE(store().getFriendDataHadNewChat(9));
    // The player's own message still sends the notice for the partner, though it sets no unread
    // mark.
    EXPECT_THAT(seen, ::testing::ElementsAre("friend chat 9"));

    add(C::PRIVATE, 9, true); // login history: no mark, no notice
    EXPECT_FALSE(store().getFriendDataHadNewChat(9));
    add(C::PRIVATE, 9);
    EXPECT_TRUE(store().getFriendDataHadNewChat(9));
    store().setFriendDataHadReadChat(9);
    store().setFriendDataHadReadChat(1234); // unknown partner: nothing
    EXPECT_FALSE(store().getFriendDataHadNewChat(9));
    EXPECT_FALSE(store().getFriendDataHadNewChat(1234));

    // Neither the player's own line nor one from login history may set the guild mark, so both go
    // in before the live message that does.
    add(C::GUILD, kSelfId);
    add(C::GUILD, 5, true);
    EXPECT_FALSE(store().getGuildHadNewGuildChat());
    add(C::GUILD, 5);
    EXPECT_TRUE(store().getGuildHadNewGuildChat());
    EXPECT_TRUE(chat().getGuildHadNewChat());
    // Nothing in the store changes here: chat() answers from the guild membership as well as the
    // mark.
    inGuild = false;
    EXPECT_FALSE(chat().getGuildHadNewChat());
}

TEST_F(ChatDataTest, TeamViewsFollowTheCurrentTeam) {
    auto mine = chatVo(C::TEAM, 5);
    mine->p_teamId = 3;
    auto other = chatVo(C::TEAM, 6);
    other->p_teamId = 4;
    // Written by the player but carrying team 4, this line separates the two views below: the
    // channel list of team 3 shows it, the panel does not.
    auto own = chatVo(C::TEAM, kSelfId);
    own->p_teamId = 4;
    auto broadcast = chatVo(C::TEAM, 0);
    broadcast->issystem = true;
    // Added before a team is chosen. The lines of team 3 still appear once the id is set, so what
    // a view shows is not fixed when a message is added.
    for (const auto& v : {mine, other, own, broadcast}) {
        store().addData(v, false);
    }
    // Without a team: only the broadcasts; the panel shows nothing.
    EXPECT_THAT(*store().getChatData(C::TEAM), ::testing::ElementsAre(broadcast));
    EXPECT_TRUE(store().getLastMainUIData(C::TEAM, 3).empty());
    EXPECT_TRUE(other->getTeamChatIsNeedShow());

    chat().setTeamId(3);
    // Choosing a team swaps the contents: the broadcast, the only line shown before, drops out.
    EXPECT_THAT(*store().getChatData(C::TEAM), ::testing::ElementsAre(mine, own));
    EXPECT_TRUE(mine->getTeamChatIsNeedShow());
    EXPECT_FALSE(other->getTeamChatIsNeedShow());
    EXPECT_TRUE(own->getTeamChatIsNeedShow());
    // The panel takes every line of the team, beyond its count.
    for (int i = 0; i < 4; ++i) {
        auto v = chatVo(C::TEAM, 5);
        v->p_teamId = 3;
        store().addData(v, false);
    }
    // The first message of team 3 and the four new ones make five, although only 2 were asked for.
    EXPECT_EQ(store().getLastMainUIData(C::TEAM, 2).size(), 5u);
}

TEST_F(ChatDataTest, MiniPanelAndWorldPageFilters) {
    auto w1 = add(C::WORLD, 5);
    add(C::FORCE, 5);
    auto g = add(C::GUILD, 5);
    auto gb = chatVo(C::GUILD, 0);
    gb->issystem = true;
    store().addData(gb, false);
    auto w2 = add(C::WORLD, 5);

    struct Case {
        C type;
        int max;
        ChatList expected;
    };
    // The limit counts back from the newest, but the result stays oldest first: with a limit of 2
    // the world view loses w1 and keeps g before w2. The guild view does include its broadcast.
    const std::vector<Case> cases = {
        {C::WORLD, 3, {w1, g, w2}}, // not the league-war channel nor the guild broadcast
        {C::WORLD, 2, {g, w2}},
        {C::GUILD, 5, {g, gb}},
        {C::LEAGUE, 5, {}}, // never had a message
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store().getLastMainUIData(c.type, c.max), c.expected) << static_cast<int>(c.type) << " " << c.max;
    }
    EXPECT_EQ(store().getAllShowInWorldChatData(), (ChatList{w1, g, w2}));

    store().clearDataByChanel(C::GUILD);
    EXPECT_FALSE(store().getGuildHadNewGuildChat());
    // Five messages were added; the guild line and the guild broadcast go, leaving w1, the FORCE
    // line and w2.
    EXPECT_EQ(store().getAllChatData().size(), 3u);
    EXPECT_TRUE(store().getChatData(C::GUILD)->empty());
}

TEST_F(ChatDataTest, ClearingKeepsConversationsAndTheAddedSignalFires) {
    std::vector<ChatVoPtr> heard;
    auto c = store().onAdded.connect([&](const ChatVoPtr& v) { heard.push_back(v); });
    auto p = add(C::PRIVATE, 9);
    store().addData(nullptr, false); // ignored
    EXPECT_THAT(heard, ::testing::ElementsAre(p));
    store().clearAllData();
    EXPECT_TRUE(store().getAllChatData().empty());
    // The unread mark is cleared although the conversation it belongs to survives.
    EXPECT_FALSE(store().getFriendDataHadNewChat(9));
    EXPECT_EQ(store().getChatDataByRoleId(9).size(), 1u);
    EXPECT_EQ(ChatUtils::addBracket("World"), "【World】");
}

} // namespace
} // namespace kt::testing
