// The activity and member action windows on their shipped layouts: the boss entry below and at its
// opening level, the red dots by kind, and the member actions by the player's rights over the
// member (a disabled kick, a hidden appoint with the others stacked up), the friend request that
// only tips for a friend, and the chat with a member who is on no list.
#include "features/guild/tests/GuildTestSupport.h"

#include "defs/WndNameDefine.h"
#include "engine/Console.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "features/chat/ChatServices.h"
#include "features/guild/GuildActionWnd.h"
#include "features/guild/GuildActivityWnd.h"
#include "features/guild/GuildFuncWnd.h"
#include "features/league/LeagueServices.h"
#include "features/player/testing/WindowParts.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_activity_wnd_test {

class GuildActivityWndTest : public testing::GuildTest, protected testing::WindowParts {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        ChatHooks::reset();
        LeagueHooks::reset();
        // The console is captured from the start so that TearDown can search what the whole test
        // logged.
        engine::Console::setCapture(true);
        assets->useContentLayouts("Guild", {"GuildActivityWnd", "GuildActionWnd", "GuildFuncWnd"});
        auto& hooks = GuildHooks::get();
        hooks.bossLeftCount = [] { return 4; };
        hooks.bossEnterMap = [this] { ++bossEntries; };
        hooks.escortGoCargoMap = [this] { ++escortMaps; };
        hooks.bossCanBeat = [this] { return bossDot; };
        // The three escort answers write their names to the list, which shows both the order of
        // asking and where it stopped. The result answer stays false, so only invade and goods can
        // light the dot.
        hooks.escortInvadeTip = [this] {
            asked.push_back("invade");
            return invade;
        };
        hooks.escortResultTip = [this] {
            asked.push_back("result");
            return false;
        };
        hooks.escortHaveCanEscortGoods = [this] {
            asked.push_back("goods");
            return goods;
        };
    }
    void TearDown() override {
        // A message with "no child" fails the test even if its own checks passed, so a widget path
        // that does not match the shipped layout is noticed.
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        ChatHooks::reset();
        LeagueHooks::reset();
        GuildTest::TearDown();
    }
    // Opening takes some frames, so the manager's slot is polled for at most 30 of them, and one
    // more frame runs once it is filled. The result is null if the window never came, which is why
    // each test asserts it before use.
    template <class W> W* openShownWnd(std::string_view name, engine::Ref<W> GuildManager::*slot, Args args = {}) {
        openGuildWindow(name, args);
        for (int i = 0; i < 30 && !(guild().*slot); ++i) {
            frame();
        }
        frame();
        return (guild().*slot).get();
    }
    // The path must exist, as the found object is used without a test.
    static float yOf(engine::GameObject* root, std::string_view path) {
        return root->findChild(path)->transform()->localPosition().y;
    }
    // A failed assertion here leaves only this helper; the test is marked as failed but carries on
    // after the call.
    void click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(tap(go));
    }

    int bossEntries = 0;
    int escortMaps = 0;
    bool bossDot = false;
    bool invade = false;
    bool goods = false;
    std::vector<std::string> asked;
};

TEST_F(GuildActivityWndTest, TheBossEntryFollowsItsOpeningLevelAndTheDotsTheirKind) {
    // The last argument is the guild's level: 1 is below the boss's opening level of 5, while the
    // next test joins with 5.
    joinGuild(70, 6, 1);
    GuildActivityWnd* w = openShownWnd(WndNameDefine::GUILD_ACTIVITY_WND_NAME, &GuildManager::m_activitywnd);
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "boss/desLb"), "Fight the guild bosses together with your guild.");
    EXPECT_TRUE(shown(go, "boss/levelLb"));
    EXPECT_EQ(text(go, "boss/levelLb"), "Opens at guild level 5");
    EXPECT_FALSE(shown(go, "boss/gobtn"));
    // The button is hidden, so the handler is called directly to show that it refuses by itself
    // and does not rely on the button being out of reach.
    w->onClickBoss();
    EXPECT_EQ(bossEntries, 0) << "the boss is not open below its level";
    click(go->findChild("business/gobtn"));
    EXPECT_EQ(escortMaps, 1);

    // The escort's dot asks in its order and stops at the first with news; unrelated kinds change nothing.
    invade = true;
    // Opening the window may already have asked for the dots, so the list is emptied to hold only
    // the next update's questions.
    asked.clear();
    w->updateTipVisible(static_cast<int32_t>(GuildDefine::GuildTipUpdateType::GUILDESCORT_RESULT));
    EXPECT_TRUE(shown(go, "business/gobtn/tipsp"));
    EXPECT_EQ(asked, std::vector<std::string>{"invade"});
    // Both answers change here, but the update that follows is of an unrelated kind. The escort's
    // dot must stay lit and the boss's dark, which proves that neither was worked out again.
    invade = false;
    bossDot = true;
    w->updateTipVisible(static_cast<int32_t>(GuildDefine::GuildTipUpdateType::WELFARE));
    EXPECT_TRUE(shown(go, "business/gobtn/tipsp"));
    EXPECT_FALSE(shown(go, "boss/gobtn/tipsp"));
    // Only the boss's own kind makes the window read the new answer.
    w->updateTipVisible(static_cast<int32_t>(GuildDefine::GuildTipUpdateType::GUILD_CAN_BEAT_BOSS));
    EXPECT_TRUE(shown(go, "boss/gobtn/tipsp"));
}

TEST_F(GuildActivityWndTest, AnOpenBossShowsTheChallengesLeftAndEnters) {
    joinGuild(70, 6, 5);
    GuildActivityWnd* w = openShownWnd(WndNameDefine::GUILD_ACTIVITY_WND_NAME, &GuildManager::m_activitywnd);
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "boss/desLb"), "Challenges left: 4");
    EXPECT_FALSE(shown(go, "boss/levelLb"));
    click(go->findChild("boss/gobtn"));
    EXPECT_EQ(bossEntries, 1);
}

TEST_F(GuildActivityWndTest, TheMemberActionsFollowThePlayersRights) {
    struct Case {
        int32_t own;
        bool kick;
        bool appoint;
        std::vector<float> ys; // friend, chat, kick
    };
    // Second may appoint but not kick; Fourth may kick but not appoint.
    const Case cases[] = {{2, false, true, {19, -71, -161}}, {4, true, false, {57, -33, -123}}};
    // With the appoint button shown, the other three stand at 19, -71 and -161. Without it each
    // moves up by 38, to 57, -33 and -123, and the step of 90 between them is kept.
    for (const Case& c : cases) {
        // Puts the player's position in any failure message, as both cases run through the same
        // checks.
        SCOPED_TRACE(c.own);
        joinGuild(70, c.own);
        auto member = std::make_shared<GuildMemberInfoVo>(testing::guildMember(42, 6));
        GuildActionWnd* w =
            openShownWnd(WndNameDefine::GUILD_ACTION_WND_NAME, &GuildManager::m_actionwnd, Args{member});
        ASSERT_TRUE(w);
        engine::GameObject* go = w->gameObject();
        EXPECT_TRUE(shown(go, "kickbtn")) << "shown, enabled or not";
        EXPECT_EQ(go->findChild("kickbtn")->GetComponent<engine::ui::UIButton>()->isEnabled(), c.kick);
        EXPECT_EQ(shown(go, "appointbtn"), c.appoint);
        EXPECT_EQ((std::vector<float>{yOf(go, "friendbtn"), yOf(go, "chatbtn"), yOf(go, "kickbtn")}), c.ys);
        Global::use<PopWindowManager>().hide(WndNameDefine::GUILD_ACTION_WND_NAME, {});
        // The slot must be empty before the next round; otherwise openShownWnd would find it
        // filled and return the old window without waiting for the new one.
        for (int i = 0; i < 10 && guild().m_actionwnd; ++i) {
            frame();
        }
    }
}

TEST_F(GuildActivityWndTest, AFriendOnlyTipsAndAChatIsOpenedWithTheMember) {
    joinGuild(70, 1);
    std::vector<std::string> requests;
    auto& chat = ChatHooks::get();
    // Only member 42 is a friend, so 42 takes the path that tips and 43 the one that sends a
    // request.
    chat.isFriend = [](int64_t id) { return id == 42; };
    chat.sendAddFriend = [&](int32_t relation, const std::string& name) {
        requests.push_back(std::to_string(relation) + ":" + name);
    };
    // Starts as false, so the true expected at the end can only have come from the chat call.
    bool online = false;
    int64_t chatWith = 0;
    LeagueHooks::get().openMemberChat = [&](int64_t roleId, const std::string&, int32_t, int32_t, int32_t, int32_t,
                                            int64_t, bool on) {
        chatWith = roleId;
        online = on;
    };
    auto friendly = std::make_shared<GuildMemberInfoVo>(testing::guildMember(42, 6));
    GuildActionWnd* w = openShownWnd(WndNameDefine::GUILD_ACTION_WND_NAME, &GuildManager::m_actionwnd, Args{friendly});
    ASSERT_TRUE(w);
    click(w->gameObject()->findChild("friendbtn"));
    EXPECT_TRUE(requests.empty());
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), "You are already friends."), tips.end());

    auto stranger = testing::guildMember(43, 6);
    // The request carries the name and not the id, so the stranger needs a name the check can
    // recognise.
    stranger.role.rolename = "Cy";
    // The open window is given another member without being reopened, and its buttons must then
    // act on the new one.
    w->setData(std::make_shared<GuildMemberInfoVo>(stranger));
    click(w->gameObject()->findChild("friendbtn"));
    // The recorded text joins the relation, 1, and the name; the single entry also shows that the
    // friend before caused no request.
    EXPECT_EQ(requests, std::vector<std::string>{"1:Cy"});
    click(w->gameObject()->findChild("chatbtn"));
    EXPECT_EQ(chatWith, 43);
    EXPECT_TRUE(online) << "no offline time: online";
}

TEST_F(GuildActivityWndTest, TheFunctionWindowsQuestEntryOpensTheQuestsWithTheirDot) {
    joinGuild(70, 6);
    int opened = 0;
    bool finished = true;
    auto& hooks = GuildHooks::get();
    hooks.taskOpenWnd = [&] { ++opened; };
    // Captured by reference, so changing the variable later changes the answer. The other quest
    // answer stays false, leaving the dot to depend on this one alone.
    hooks.taskHaveMyAcceptFin = [&] { return finished; };
    hooks.taskHaveMyDisFin = [] { return false; };
    GuildFuncWnd* w = openShownWnd(WndNameDefine::GUILD_FUNC_NAME, &GuildManager::m_funcwnd);
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "quest/nameLb"), "Bounties");
    EXPECT_TRUE(shown(go, "quest/gobtn/tipsp")) << "an accepted quest waits to be delivered";
    finished = false;
    // The update goes through the manager and not the window, so the passing on to the open window
    // is tested as well.
    guild().updateTipVisible(GuildDefine::GuildTipUpdateType::MYACCEPTFIN);
    EXPECT_FALSE(shown(go, "quest/gobtn/tipsp"));
    // The entry is clicked with its dot out: the dot is only a sign and does not decide whether
    // the quests open.
    click(go->findChild("quest/gobtn"));
    EXPECT_EQ(opened, 1);
}

} // namespace guild_activity_wnd_test
} // namespace kt
