// The chat window on its shipped layout: tabs and their refusals, the 20-message list, the input
// line's rules per channel, and the private-target panel.
#include "features/chat/ChatWnd.h"
#include "features/chat/CheckRoleWnd.h"
#include "features/chat/NewChatCell.h"
#include "features/chat/tests/ChatViewTestSupport.h"
#include "protocol/inspection.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using C = ChatChannelType;

class ChatWndTest : public testing::ChatViewTest {
protected:
    void SetUp() override {
        ChatViewTest::SetUp();
        cellGo = layout("Chat/NewChatCell");
        cellGo->SetActive(false);
        wndGo = layout("Chat/NewChatWnd");
        ASSERT_TRUE(cellGo && wndGo);
        wnd = wndGo->AddComponent<ChatWnd>();
    }
    void open(C channel) {
        wnd->setData(&store(), channel, inLeagueWar, cellGo, nullptr);
        frame(16);
        // The window slides in from the side; the player's finger meets it where it comes to rest.
        engine::Transform* t = wndGo->transform();
        for (int i = 0; i < 200; ++i) {
            const engine::Vector3 was = t->position();
            frame();
            if (t->position() == was) {
                break;
            }
        }
    }
    std::vector<ChatVoPtr> shown() const {
        std::vector<ChatVoPtr> out;
        QVGridList* g = wnd->grid();
        for (int i = 0; g && i < g->getCellsNum(); ++i) {
            if (auto* cell = dynamic_cast<NewChatCell*>(g->GetCellByIndex(i))) {
                out.push_back(cell->message());
            }
        }
        return out;
    }
    void type(const std::string& text) { wnd->chatInput()->input()->setValue(text); }

    engine::GameObject* cellGo = nullptr;
    engine::GameObject* wndGo = nullptr;
    ChatWnd* wnd = nullptr;
};

TEST_F(ChatWndTest, OpeningOnGuildWithoutAGuildIsRefusedOnce) {
    inGuild = false;
    open(C::GUILD);
    EXPECT_EQ(tips(), std::vector<std::string>{"Join a guild first."});
    EXPECT_EQ(wnd->currentTab(), -1);
    EXPECT_EQ(wnd->tabBar().Crtindex(), -1); // no tab is chosen
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(chat().currrentshowChannel(), C::GUILD);
    // The normal set of tabs: WORLD, GUILD, PRIVATE and TEAM.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(wnd->tabBar().getBtn(i)->gameObject()->activeSelf(), i < 4) << i;
    }
}

TEST_F(ChatWndTest, TheListHoldsTheLastTwentyMessages) {
    for (int i = 0; i < 22; ++i) {
        chat().addChat(testing::chatVo(C::WORLD, 5, "m" + std::to_string(i)), false);
    }
    open(C::WORLD);
    ASSERT_EQ(shown().size(), 20u);
    EXPECT_EQ(shown().front()->content, "m2");
    chat().addChat(testing::chatVo(C::WORLD, 5, "new"), false);
    ASSERT_EQ(shown().size(), 20u); // the oldest made room
    EXPECT_EQ(shown().front()->content, "m3");
    EXPECT_EQ(shown().back()->content, "new");
}

TEST_F(ChatWndTest, TheWorldPageTakesNeitherGuildMessagesNorTeamBroadcasts) {
    open(C::WORLD);
    chat().addChat(testing::chatVo(C::GUILD, 5, "guild"), false);
    auto teamNotice = testing::chatVo(C::TEAM, 5, "team notice");
    teamNotice->issystem = true;
    chat().addChat(teamNotice, false);
    chat().addChat(testing::chatVo(C::TEAM, 5, "team talk"), false);
    chat().addChat(testing::chatVo(C::WORLD, 6, "world"), false);
    std::vector<std::string> texts;
    for (const auto& vo : shown()) {
        texts.push_back(vo->content);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"team talk", "world"}));
}

TEST_F(ChatWndTest, PaidChannelsShowFreeMessagesThenTheCost) {
    inLeagueWar = true;
    tables.feed(R"({"x_svr_chat_proto": {"1": {"values": [3]}, "2": {"values": [10]}, "3": {"values": [50]},
                                         "4": {"values": [20]}}})");
    store()._initChateTimes(0, 0);
    open(C::MAINLAND);
    ChatInput* in = wnd->chatInput();
    const int32_t free = chat().getChatLeftFreeTimesByType(C::MAINLAND);
    ASSERT_GT(free, 0);
    EXPECT_FALSE(in->sendIcon()->activeSelf());
    EXPECT_TRUE(in->freeTimesNode()->activeSelf());
    EXPECT_FALSE(in->costNode()->activeSelf());
    EXPECT_EQ(in->freeTimesLabel()->text(), "Free messages: " + std::to_string(free));
    // League-war tabs only, on the league-war map.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(wnd->tabBar().getBtn(i)->gameObject()->activeSelf(), i >= 4) << i;
    }

    store()._initChateTimes(1000, 1000);
    wnd->onRecvChatTimesUpdate();
    EXPECT_FALSE(in->freeTimesNode()->activeSelf());
    EXPECT_TRUE(in->costNode()->activeSelf());
    EXPECT_EQ(in->costLabel()->text(), std::to_string(chat().getChatCostByType(C::MAINLAND)));
}

TEST_F(ChatWndTest, APrivateMessageNeedsATarget) {
    open(C::PRIVATE);
    ChatInput* in = wnd->chatInput();
    EXPECT_FALSE(in->inputTakesTouches());
    engine::GameObject* send = wndGo->findChild("input/sendBtn");
    type("[ff0000][-]");
    click(send); // only markup: empty
    type("hello");
    click(send);
    EXPECT_EQ(tips(),
              (std::vector<std::string>{"Type a message first.", "Choose a player to send your private message to."}));
    EXPECT_EQ(in->input()->value(), "hello"); // a refused text stays

    // Without a target the line's background takes the tap and asks for one.
    ASSERT_FALSE(wnd->choosePrivatePanel()->gameObject()->activeSelf());
    click(wndGo->findChild("input/inputBg"));
    ChatChoosePrivatePanel* panel = wnd->choosePrivatePanel();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->hintShown());
    // The name field lies on the panel's background and takes the player's tap over it.
    click(panel->gameObject()->findChild("inputField"));
    EXPECT_FALSE(panel->hintShown());
    click(panel->gameObject()->findChild("sureBtn")); // an empty name
    EXPECT_EQ(tips(), std::vector<std::string>{"Enter the player's name"});

    // The server found the name: it becomes the target, and a name's markup stays text.
    wnd->setPrivateToName("B[ff0000]ob");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(in->inputTakesTouches());
    EXPECT_EQ(store().rolename, "B[ff0000]ob");
    EXPECT_EQ(engine::ui::text::stripMarkup(in->privateLabel()->text()), "You whisper to B[ff0000]ob");

    // Another speak channel forgets the target.
    click(wnd->tabBar().getBtn(wnd->getIndexByType(C::WORLD))->gameObject());
    EXPECT_EQ(wnd->currentTab(), wnd->getIndexByType(C::WORLD));
    EXPECT_TRUE(store().rolename.empty());
    EXPECT_EQ(in->privateLabel()->text(), "");
}

TEST_F(ChatWndTest, TheTeamInputShowsOnlyWithATeam) {
    open(C::TEAM);
    EXPECT_FALSE(wnd->chatInput()->inputVisible());
    chat().setTeamId(3);
    EXPECT_TRUE(wnd->chatInput()->inputVisible());
}

TEST_F(ChatWndTest, ARefusedTabKeepsThePreviousChannel) {
    open(C::WORLD);
    inGuild = false;
    wnd->tabBar().SetCrtTabIndex(wnd->getIndexByType(C::GUILD));
    EXPECT_EQ(tips(), std::vector<std::string>{"Join a guild first."});
    EXPECT_EQ(wnd->currentTab(), 0);
    EXPECT_EQ(wnd->tabBar().Crtindex(), 0);
    EXPECT_EQ(chat().currentspeakChannel(), C::WORLD);
}

TEST_F(ChatWndTest, TheGuildTabMarksUnreadGuildChat) {
    open(C::WORLD);
    chat().addChat(testing::chatVo(C::GUILD, 5, "news"), false);
    chat().updateTipVisible(static_cast<int32_t>(ChatDefine::ChatTipUpdateType::NEW_GUILD));
    EXPECT_TRUE(wnd->guildTipShown());
    wnd->onSelectTab(wnd->getIndexByType(C::GUILD));
    EXPECT_FALSE(wnd->guildTipShown());
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(ChatWndTest, ClosingStopsListeningToTheStore) {
    open(C::WORLD);
    wnd->toDestory();
    EXPECT_EQ(chat().chatWnd(), nullptr);
    EXPECT_EQ(wnd->data(), nullptr);
}

// Both windows open by name: the chat window from a mini panel with its channel, the inspection
// window with an inspection reply, as the item feature's inspection opens it.
TEST_F(ChatWndTest, TheWindowsOpenByName) {
    installChatWindows();
    auto* chatWnd = dynamic_cast<ChatWnd*>(openWnd("ChatWnd", {C::PRIVATE}));
    ASSERT_TRUE(chatWnd);
    EXPECT_EQ(chat().chatWnd(), chatWnd);
    EXPECT_EQ(chat().currrentshowChannel(), C::PRIVATE);
    pw->hide("ChatWnd", {});
    frame();
    EXPECT_EQ(chat().chatWnd(), nullptr);

    auto reply = std::make_shared<qz_net::inspect_role_base_s2c>();
    reply->d_role.roleid = 9;
    reply->d_role.rolename = "Bob";
    pw->open("CheckRoleWnd", {std::shared_ptr<const qz_net::inspect_role_base_s2c>(reply)});
    for (int i = 0; i < 10 && !openCheckRoleWnd(); ++i) {
        frame();
    }
    ASSERT_TRUE(openCheckRoleWnd());
    EXPECT_TRUE(pw->isOpen("CheckRoleWnd"));
}

} // namespace
} // namespace kt
