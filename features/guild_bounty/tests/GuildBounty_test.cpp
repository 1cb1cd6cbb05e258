// Guild bounties: the lists as the server pushes them (what each push changes and what it
// leaves), the red dots, the pending countdown, the table settings, and the bounty window on its
// shipped layout: the reply that opens it, the tabs, the detail blocks and the action rows.
#include "core/PlayerIds.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_bounty/GuildDissuasionManager.h"
#include "features/guild_bounty/GuildDissuasionWnd.h"

#include "defs/AttrKeyDefine.h"
#include "engine/Console.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/player/MainCharManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_bounty_test {

// Each bounty is built for a case. Bounty 11 has one reward for its publisher and three for all,
// so the two reward blocks differ in height. Bounty 12 has five publisher rewards, one more than a
// block shows. Bounty 13 has the five stars that make a refresh ask first. A publish price is
// found through the star: bounty 12 has star 4, and star 4 costs 40.
constexpr const char* BOUNTY_TABLES = R"({
  "guild_bounty_proto": {
    "11": {"type": 1, "totalvalue": 30, "star": 2, "publishrewards": [[4, 10]], "allrewards": [[300044, 1], [4, 2], [6, 3]]},
    "12": {"type": 1, "totalvalue": 50, "star": 4, "publishrewards": [[4, 1], [4, 2], [4, 3], [4, 4], [4, 5]], "allrewards": []},
    "13": {"type": 2, "totalvalue": 5, "star": 5, "publishrewards": [[4, 30]], "allrewards": [[4, 6]]}
  },
  "guild_bounty_type_proto": {"1": {"name": "GUILD_BOUNTY_NAME_1", "targetdes": "GUILD_BOUNTY_TARGET_1"},
                              "2": {"name": "BOUNTY_BUILD", "targetdes": "BOUNTY_BUILD_DES"}},
  "guild_bounty_star_proto": {"2": {"costgold": 20}, "4": {"costgold": 40}, "5": {"costgold": 50}},
  "guild_bounty_common_proto": {"2": {"value": 15}, "3": {"value": 5}, "5": {"value": 3}},
  "guild_pos_proto": {"1": {"name": "Leader", "competence": [1, 2, 3, 6, 10, 11, 12], "order": 1}}
})";

// The player's own role id. A bounty published by it counts as the player's own; the tests use 700
// for another member.
constexpr int64_t SELF = 9001;

// The shared core of the pending, ongoing and can-reward records. The publisher's name is built
// from the id, so 700 gives "Role700".
qz_net::bounty bounty(int64_t id, int32_t proto, int64_t publisher) {
    qz_net::bounty b;
    b.bountyid = id;
    b.protoid = proto;
    b.publisher.roleid = publisher;
    b.publisher.rolename = "Role" + std::to_string(publisher);
    return b;
}
// A publishable slot has no bounty id or publisher, and its index serves as its task id. The index
// is narrowed to eight bits, so values above 255 would wrap.
qz_net::bounty_publish slot(int32_t index, int32_t proto) {
    qz_net::bounty_publish p;
    p.index = static_cast<uint8_t>(index);
    p.protoid = proto;
    return p;
}
// `left` is in seconds and counts from the moment the message is received, so set the clock before
// sending it.
qz_net::bounty_pending pending(int64_t id, int32_t proto, int32_t left) {
    qz_net::bounty_pending p;
    p.data = bounty(id, proto, 700);
    p.left_sec = left;
    return p;
}
// `value` is the progress so far; the total comes from the table. With bounty 11 a value of 7
// reads "(7/30)".
qz_net::bounty_ongoing going(int64_t id, int32_t proto, int32_t value) {
    qz_net::bounty_ongoing g;
    g.data = bounty(id, proto, 700);
    g.value = value;
    return g;
}
// Keeps the order of the list, so comparing the result checks the order of the records as well as
// which ones are there.
template <class List> std::vector<int64_t> ids(const List& list) {
    std::vector<int64_t> out;
    for (const auto& r : list) {
        out.push_back(r->getTaskId());
    }
    return out;
}

// Feeds the tables, installs the manager and drives it through received server messages, so the
// tests exercise the same handlers as a live session and then read the lists back through
// `mgr().data()`.
class GuildBountyTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(BOUNTY_TABLES);
        Global::install<GuildDissuasionManager>();
        // The id goes both to the character data and to `PlayerIds`, so the two agree on who the
        // player is when a bounty is checked for being the player's own.
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, int64_t{SELF});
        PlayerIds::joined(RoleId(int64_t{SELF}));
    }
    GuildDissuasionManager& mgr() { return *Global::get<GuildDissuasionManager>(); }
    // The world start message carries three lists and the ongoing flag, but no ongoing list; that
    // one arrives separately through `ongoing`.
    void init(std::vector<qz_net::bounty_publish> publish, std::vector<qz_net::bounty> canReward,
              std::vector<qz_net::bounty_pending> pend, uint8_t tag) {
        qz_net::guild_bounty_init_s2c m;
        m.publish_list = std::move(publish);
        m.can_reward_list = std::move(canReward);
        m.pending_list = std::move(pend);
        m.ongoing_tag = tag;
        receive(m);
    }
    // The server's answer to the ongoing query. It replaces the whole ongoing list, and in the
    // window tests it is also what opens the window.
    void ongoing(std::vector<qz_net::bounty_ongoing> list) {
        qz_net::guild_bounty_return_ongoing_s2c m;
        m.list = std::move(list);
        receive(m);
    }
};

TEST_F(GuildBountyTest, ThePushesChangeOnlyTheirListAndTheRedDotsFollow) {
    // Sent before the start message on purpose: the check below could not show that the start
    // message leaves this list alone if the list were still empty.
    ongoing({going(50, 11, 7)});
    init({slot(0, 11), slot(1, 13)}, {bounty(61, 11, SELF), bounty(62, 12, 700), bounty(63, 13, 700)},
         {pending(71, 11, 30)}, 2);
    const GuildDissuasionData& d = mgr().data();
    EXPECT_EQ(ids(d.p_ongoing_list), std::vector<int64_t>{50}) << "the world start keeps the ongoing list";
    EXPECT_EQ(ids(d.p_publish_list), (std::vector<int64_t>{0, 1}));
    // An ongoing flag other than 1 lights nothing; the two lists still do.
    EXPECT_FALSE(mgr().getIshaveGoingData());
    EXPECT_TRUE(mgr().getIsHaveTips());

    qz_net::guild_bounty_delete_reward_data_s2c del;
    // The ids are out of list order and 99 is not held, so removal must match by id and skip
    // strangers. From 61, 62, 63 only 62 stays.
    del.bountyids = {63, 99, 61};
    receive(del);
    EXPECT_EQ(ids(d.p_can_reward_list), std::vector<int64_t>{62}) << "only the ids held go";
    qz_net::guild_bounty_delete_publish_data_s2c gone;
    gone.index = 5;
    receive(gone);
    EXPECT_EQ(d.p_publish_list.size(), 2u) << "an unknown slot changes nothing";
    gone.index = 0;
    receive(gone);
    EXPECT_EQ(ids(d.p_publish_list), std::vector<int64_t>{1});
    qz_net::guild_bounty_reward_success_s2c paid;
    paid.bountyid = 62;
    receive(paid);
    EXPECT_EQ(d.p_can_reward_list.size(), 1u) << "a collected bounty leaves only when the server removes it";

    // An update replaces the list, so an empty one clears it. With the last pending bounty gone
    // too, the dots go out although slot 1 is still publishable and bounty 50 is still ongoing:
    // neither of those lists lights a dot by itself.
    qz_net::guild_bounty_can_reward_list_update_s2c none;
    receive(none);
    qz_net::guild_bounty_delete_pending_s2c left;
    left.bountyid = 71;
    receive(left);
    EXPECT_FALSE(mgr().getIsHaveTips());
    qz_net::guild_bounty_ongoing_tag_s2c tag;
    tag.ongoing_tag = 1;
    receive(tag);
    EXPECT_TRUE(mgr().getIsHaveTips());

    // Records answer through the bounty they hold.
    ASSERT_EQ(d.p_ongoing_list.size(), 1u);
    const auto& g = *d.p_ongoing_list[0];
    EXPECT_EQ(g.getTaskName(), "Hunt goblins");
    EXPECT_EQ(g.getTaskTargetDes(), "Beat 30 goblin camps");
    EXPECT_EQ(g.getProgressStr(), "(7/30)");
    EXPECT_EQ(g.getTaskStar(), 2);
    // Slot 0 was removed above, so the first record is now slot 1. A slot has no publisher, hence
    // the null role, and the ownership check has to cope with that.
    const auto& slot1 = *d.p_publish_list[0];
    EXPECT_EQ(slot1.getPublishRole(), nullptr);
    EXPECT_FALSE(slot1.getIsSelfPublish());
    EXPECT_TRUE(GuildBountyVo(bounty(1, 11, SELF)).getIsSelfPublish());
    EXPECT_FALSE(GuildBountyVo(bounty(1, 11, 700)).getIsSelfPublish());
    // A tag outside the four lists answers the can-reward records.
    EXPECT_TRUE(d.getBountyDatasByType(static_cast<GuildDissuasionTag>(7)).empty());
    // The list was emptied earlier, so an empty answer alone would not tell which list the
    // fallback uses. A fresh can-reward record does.
    receive(qz_net::guild_bounty_can_reward_list_update_s2c({bounty(64, 11, 700)}));
    EXPECT_EQ(ids(d.getBountyDatasByType(static_cast<GuildDissuasionTag>(7))), std::vector<int64_t>{64});
}

TEST_F(GuildBountyTest, APendingCountdownStartsWhenReceivedAndStopsAtZero) {
    // The clock is set before the message because the deadline is worked out on receipt: 1,000,000
    // plus 30 seconds. At 1,000,030 nothing is left, and at 1,000,100 the difference is -70, which
    // must read as 0.
    setNow(1'000'000);
    init({}, {}, {pending(71, 11, 30)}, 0);
    const auto& p = mgr().data().p_pending_list;
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->getLeftTime(), 30);
    setNow(1'000'030);
    EXPECT_EQ(p[0]->getLeftTime(), 0);
    setNow(1'000'100);
    EXPECT_EQ(p[0]->getLeftTime(), 0);
    receive(qz_net::guild_bounty_pending_list_update_s2c({pending(71, 11, 30)}));
    EXPECT_EQ(mgr().data().p_pending_list[0]->getLeftTime(), 30) << "a list update restarts the count";
}

TEST_F(GuildBountyTest, PricesAndSettingsComeFromTheTables) {
    EXPECT_EQ(GuildDissuasionManager::getBountyPublishCost(), 15);
    EXPECT_EQ(GuildDissuasionManager::getBountyPublishRefreshTime(), 5);
    EXPECT_EQ(GuildDissuasionManager::getBountyPublishNeedVipLevel(), 3);
    EXPECT_EQ(GuildDissuasionManager::getBountyPublishCostByProtoId(12), 40);
    EXPECT_EQ(GuildDissuasionManager::getBountyPublishCostByProtoId(99), 0) << "an unknown bounty costs 0, logged";
    // A block of n rewards: 80, then 50 more for each further pair of rewards.
    const std::pair<size_t, float> rows[] = {{0, 80}, {1, 80}, {2, 80}, {3, 130}, {4, 130}, {5, 180}};
    // Rewards sit two to a row, and an odd one takes a row of its own: 5 rewards make three rows,
    // 80 + 2 * 50 = 180. An empty block still takes the height of one row.
    for (auto [n, h] : rows) {
        EXPECT_FLOAT_EQ(GuildDissuasionInfoPanel::rewardRows(n), h) << n;
    }
}

// Runs the window on its packaged layouts. Console output is captured from the start, so every
// test here also fails at teardown if the code looked up a child that the layout does not have.
class GuildBountyWndTest : public GuildBountyTest {
protected:
    void SetUp() override {
        GuildBountyTest::SetUp();
        engine::Console::setCapture(true);
        assets->fixtures["Prefabs/UI/GuildDisuasion/GuildDissuasionWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/GuildDisuasion/GuildDissuasionWnd.prefab");
        assets->fixtures["Prefabs/UI/Base/BaseDianZan.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Base/BaseDianZan.prefab");
        registerGuildDissuasionWindows();
    }
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildBountyTest::TearDown();
    }
    // The window opens some frames after the ongoing answer, so this polls for up to 20 frames and
    // then runs one more before a test reads the layout. It returns null if the window did not
    // open, so callers must check. It also leaves bounties 50 and 51 as the ongoing list.
    GuildDissuasionWnd* open() {
        ongoing({going(50, 11, 7), going(51, 12, 1)});
        for (int i = 0; i < 20 && !mgr().m_wnd; ++i) {
            frame();
        }
        frame();
        return mgr().m_wnd.get();
    }
    engine::GameObject* info(GuildDissuasionWnd& w, std::string_view path) {
        return w.gameObject()->findChild(std::string("right/info/") + std::string(path));
    }
    std::string text(GuildDissuasionWnd& w, std::string_view path) {
        auto* go = info(w, path);
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    void click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(tap(go));
    }
};

TEST_F(GuildBountyWndTest, TheOngoingAnswerOpensTheWindowOnItsTabAndSelectsTheFirstBounty) {
    GuildDissuasionWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->selectTab(), 0);
    auto* p = w->panel(GuildDissuasionTag::GOING);
    ASSERT_TRUE(p && p->selected());
    EXPECT_EQ(p->selected()->getTaskId(), 50);
    EXPECT_TRUE(info(*w, "scroll/content/progress")->activeSelf());
    EXPECT_EQ(text(*w, "scroll/content/progress/valueLb"), "(7/30)");
    EXPECT_TRUE(info(*w, "goingrow")->activeSelf());
    EXPECT_FLOAT_EQ(w->infoPanel()->viewHeight(), 460);
    // An ongoing bounty: goal, progress and publisher blocks, then both reward blocks (1 and 3 pairs).
    const float goalH =
        static_cast<float>(info(*w, "scroll/content/goal/valueLb")->GetComponent<engine::ui::UILabel>()->height());
    const float nameH =
        static_cast<float>(info(*w, "scroll/content/publisher/valueLb")->GetComponent<engine::ui::UILabel>()->height());
    const float progH =
        static_cast<float>(info(*w, "scroll/content/progress/valueLb")->GetComponent<engine::ui::UILabel>()->height());
    // The label heights depend on the text and are read from the layout; the rest is fixed. Bounty
    // 11 has one publisher reward (80) and three for all (130), which with three gaps of 16 and
    // the 15 and 20 makes 293 on top of the labels.
    EXPECT_FLOAT_EQ(w->infoPanel()->contentHeight(), goalH + 16 + progH + 16 + nameH + 16 + 80 + 15 + 130 + 20);
    ASSERT_TRUE(w->infoPanel()->evaluateTip());
    EXPECT_EQ(w->infoPanel()->evaluateTip()->roleId(), 700);

    // The same answer while the window is open refills the ongoing tab.
    ongoing({going(52, 13, 2)});
    EXPECT_EQ(p->selected()->getTaskId(), 52);
}

TEST_F(GuildBountyWndTest, EachKindShowsItsActionRowAndTheVerifyRightDecidesTheButtons) {
    init({slot(0, 12), slot(1, 13)}, {bounty(61, 11, SELF), bounty(62, 11, 700)}, {pending(71, 11, 30)}, 0);
    GuildDissuasionWnd* w = open();
    ASSERT_TRUE(w);
    // `buttons` is checked for the pending tab alone; the other rows carry false as a filler.
    struct Case {
        const char* what;
        int32_t position;
        GuildDissuasionTag tab;
        const char* row;
        bool buttons;
        const char* firstTitle;
    };
    const Case cases[] = {
        {"publishable", 6, GuildDissuasionTag::PUBLISH, "publishrow", false, "My reward"},
        {"pending, a member", 6, GuildDissuasionTag::PENDINT, "pendingrow", false, "Poster's reward"},
        {"pending, the leader", 1, GuildDissuasionTag::PENDINT, "pendingrow", true, "Poster's reward"},
        {"own finished bounty", 6, GuildDissuasionTag::CANREWARD, "rewardrow", false, "My reward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The position must be set before the tab is selected, since drawing the detail decides
        // the buttons. The two pending cases follow each other on the same tab, so the selection
        // is forced to redraw it under the new position.
        joinGuild(80, c.position);
        w->onSelectTab(static_cast<int32_t>(c.tab), true);
        for (const char* row : {"goingrow", "publishrow", "pendingrow", "rewardrow"}) {
            EXPECT_EQ(info(*w, row)->activeSelf(), std::string_view(row) == c.row) << row;
        }
        EXPECT_EQ(text(*w, "scroll/content/reward1/titleLb"), c.firstTitle);
        EXPECT_EQ(info(*w, "scroll/content/publisher")->activeSelf(), c.tab != GuildDissuasionTag::PUBLISH);
        if (c.tab == GuildDissuasionTag::PENDINT) {
            EXPECT_EQ(info(*w, "pendingrow/passbtn")->activeSelf(), c.buttons);
            EXPECT_EQ(info(*w, "pendingrow/refusebtn")->activeSelf(), c.buttons);
            EXPECT_NE(text(*w, "pendingrow/timeLb").find("Review ends in "), std::string::npos);
        }
    }
    // A publishable bounty of five rewards shows four; its price is its star's.
    w->onSelectTab(static_cast<int32_t>(GuildDissuasionTag::PUBLISH), true);
    EXPECT_EQ(text(*w, "publishrow/costLb"), "40");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(info(*w, "scroll/content/reward1/reward" + std::to_string(i))->activeSelf()) << i;
    }
    // Own finished bounty: only the publisher's reward; another's: only the members' reward.
    w->onSelectTab(static_cast<int32_t>(GuildDissuasionTag::CANREWARD), true);
    // Bounties 61 and 62 share table row 11, so only the publisher differs. The player's own 61
    // shows the publisher reward, count 10. Bounty 62, from 700, shows the three rewards for all,
    // the first with count 1, so the fourth icon stays hidden.
    EXPECT_FALSE(info(*w, "scroll/content/reward2")->activeSelf());
    EXPECT_EQ(text(*w, "scroll/content/reward1/reward1/countLb"), "10");
    auto* rewards = w->panel(GuildDissuasionTag::CANREWARD);
    rewards->onCellClick(mgr().data().p_can_reward_list[1]);
    EXPECT_EQ(text(*w, "scroll/content/reward1/reward1/countLb"), "1");
    EXPECT_TRUE(info(*w, "scroll/content/reward1/reward3")->activeSelf());
    EXPECT_FALSE(info(*w, "scroll/content/reward1/reward4")->activeSelf());
}

TEST_F(GuildBountyWndTest, TheCellStarFollowsTheCountAndARefreshAsksFirstOnlyForFiveStars) {
    init({slot(0, 12)}, {}, {}, 0);
    GuildDissuasionWnd* w = open();
    ASSERT_TRUE(w);
    w->onSelectTab(static_cast<int32_t>(GuildDissuasionTag::PUBLISH), true);
    // Cells are found by task id, which for a publishable bounty is its slot index, here 0.
    auto* cell = dynamic_cast<GuildDissuasionCell*>(
        w->panel(GuildDissuasionTag::PUBLISH)->grid()->GetCellById(GridDataId(int64_t{0})));
    ASSERT_TRUE(cell);
    const std::pair<int32_t, const char*> stars[] = {
        {1, "xingxing"}, {2, "xingxinglv"}, {3, "rwb_lanxingxing"}, {4, "xingxingzi"}, {5, "xingxing"}};
    // One and five stars share a sprite, so the sprite alone does not identify the count.
    for (auto [count, sprite] : stars) {
        cell->setStarText(count);
        EXPECT_EQ(cell->gameObject()->findChild("cell/starSp")->GetComponent<engine::ui::UISprite>()->spriteName(),
                  sprite)
            << count;
    }
    auto* publish = dynamic_cast<GuildDissuasionPublishPanel*>(w->panel(GuildDissuasionTag::PUBLISH));
    ASSERT_TRUE(publish);
    EXPECT_FALSE(publish->getIshaveNeedTip()) << "four stars at most";
    // Bounty 12 has four stars and stays below the limit; adding bounty 13 with five is what turns
    // the question on. The window is open, so the grid must follow without the tab being selected
    // again.
    receive(qz_net::guild_bounty_publish_list_update_s2c({slot(0, 12), slot(1, 13)}));
    EXPECT_TRUE(publish->getIshaveNeedTip());
    EXPECT_EQ(publish->grid()->getDatas()->size(), 2u) << "the shown list follows the update";
}

TEST_F(GuildBountyWndTest, APendingBountyThatLeavesHandsTheSelectionToItsNeighbour) {
    init({}, {}, {pending(71, 11, 30), pending(72, 12, 30), pending(73, 13, 30)}, 0);
    GuildDissuasionWnd* w = open();
    ASSERT_TRUE(w);
    w->onSelectTab(static_cast<int32_t>(GuildDissuasionTag::PENDINT), true);
    auto* p = w->panel(GuildDissuasionTag::PENDINT);
    // Selects the middle record so that both neighbours exist. Removing 72 from place 1 leaves 71
    // and 73, and place 1 now holds 73.
    p->onCellClick(mgr().data().p_pending_list[1]);
    qz_net::guild_bounty_delete_pending_s2c del;
    del.bountyid = 72;
    receive(del);
    ASSERT_TRUE(p->selected());
    EXPECT_EQ(p->selected()->getTaskId(), 73) << "the record now at the removed one's place";
    // Removing 71 moves 73 from place 1 to place 0, so the selection must be kept by record and
    // not by place.
    del.bountyid = 71;
    receive(del);
    EXPECT_EQ(p->selected()->getTaskId(), 73) << "another's leaving keeps the selection";
    del.bountyid = 73;
    receive(del);
    EXPECT_FALSE(p->selected());
    EXPECT_TRUE(w->gameObject()->findChild("left/pending/emptyLb")->activeSelf());
    EXPECT_FALSE(w->infoPanel()->gameObject()->activeSelf()) << "no detail without a bounty";
}

} // namespace guild_bounty_test
} // namespace kt
