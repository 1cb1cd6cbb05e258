// A player's finger that goes down on a row's button and scrolls the list presses nothing: the
// open teams' join buttons, the friend rows' invite buttons and the recorded fights' watch button
// and winner's head, on the layouts the campaign ships. A tap on the same buttons still acts.
#include "core/Global.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/PlayerTap.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/campaign/outposts/StrategyWnd.h"
#include "features/campaign/team/TeamInstancePanels.h"
#include "features/campaign/team/TeamInstanceWnd.h"
#include "features/campaign/team/tests/TeamTestSupport.h"
#include "features/campaign/tests/FieldWindowsTestSupport.h"
#include "protocol/exchange_ladder.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

using engine::GameObject;

// The first row's `control` (counted from 1) that a player's finger lands on where the list is.
GameObject* firstShown(const std::vector<GameObject*>& controls) {
    // Takes the first control in list order that a tap would really reach. Rows scrolled out of
    // view are passed over, and so are null entries, so callers can hand over lists with gaps.
    for (GameObject* go : controls) {
        if (go && engine::ui::PlayerTap::aim(go).lands) {
            return go;
        }
    }
    return nullptr;
}

// The content moves up as the list scrolls on, so a larger value after a drag means the list
// followed the finger.
float heightOf(const GameObject* go) {
    return go->transform()->localPosition().y;
}

// Serves the team windows' own layouts, so rows and buttons stand where a finger would meet them,
// and reads what was asked of the server from `sent` and `lastJoin`.
class TeamRowDragTest : public testing::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        tables.feed(R"({
          "wild_outpost_proto": {
            "401": {"sceneId": 4, "player_type": 2, "per_levelid": 0, "cost": 5, "is_effect": 1, "name": "Ogre"}},
          "wild_outpost_rewards_proto": {
            "1": {"outpostId": 401, "rewardId": 3, "rewardcount": 10, "outposttype": 2},
            "2": {"outpostId": 401, "rewardId": 9001, "rewardcount": 1, "outposttype": 3}},
          "multiply_outpost_reward_add_percent_proto": {"401": {"addpercent": 15}}
        })");
        testing::serveLayout(*assets, WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, "MutilPlayerIntance",
                             "MutilPlayerInstanceWnd");
        testing::serveLayout(*assets, WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME, "MutilPlayerIntance",
                             "MutilPlayerInvWnd");
        // Ten in hand against outpost 401's cost of 5, so the cost is covered when a team is
        // joined.
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_PHYSICAL, 10);
    }
    MutilPlayerInstanceWnd* wnd() { return mgr().m_wnd.get(); }
    // The open teams' join buttons, by place in the list.
    std::vector<GameObject*> joinButtons(int count) {
        // The window counts its widgets from 1, not 0. A place without a widget adds a null, which
        // firstShown skips.
        std::vector<GameObject*> out;
        for (int i = 1; i <= count; ++i) {
            out.push_back(wnd()->getWidgetByIndex(i));
        }
        return out;
    }
    // The row's cell sits on the button's parent. Without a cell or its data the answer is -1,
    // which matches none of the team ids 11 to 16 used here.
    int64_t teamOf(GameObject* join) {
        auto* cell = join ? join->parent()->GetComponent<TeamListCell>() : nullptr;
        return cell && cell->m_data ? cell->m_data->ID : -1;
    }
};

TEST_F(TeamRowDragTest, ScrollingTheOpenTeamsFromAJoinButtonJoinsNoTeamAndATapJoins) {
    ASSERT_TRUE(openTeamWnd(401));
    // More teams than the view holds, each with room.
    qz_net::group_list_s2c list;
    list.outpostid = 401;
    for (int64_t id = 11; id <= 16; ++id) {
        list.groups.push_back(qz_net::group_o(id, "Lead" + std::to_string(id), 2));
    }
    // The list comes in as a server message, and the frames after it let the rows be laid out
    // before a finger looks for them.
    receive(list);
    frames(3);
    GameObject* content = wnd()->gameObject()->findChildExact("Right/bottom/teamlist/ListPanel/Container");
    ASSERT_TRUE(content && content->GetComponent<QVGridList>());
    GameObject* first = firstShown(joinButtons(6));
    ASSERT_TRUE(first);

    // Up the list from the first row's join button: the list follows, and no team is joined.
    sent.clear();
    // `sent` was emptied just before, so what opening the window asked for cannot be taken for a
    // join.
    const float before = heightOf(content);
    // The finger moves 120 up, and the check below asks for more than 40 of it, which leaves room
    // for the part of the drag spent before the list starts to move.
    ASSERT_TRUE(drag(first, {0, 120}));
    // Thirty frames let the list come to rest and give a late press time to show up before `sent`
    // is checked.
    frames(30);
    EXPECT_TRUE(sent.empty()) << sent.front();
    EXPECT_FALSE(lastJoin);
    EXPECT_GT(heightOf(content), before + 40) << "the drag scrolled the list";

    // A tap on a join button in view joins its team.
    GameObject* shown = firstShown(joinButtons(6));
    ASSERT_TRUE(shown);
    // The button was looked up again after the scroll, because the first row may have left the
    // view and a tap there would not land.
    ASSERT_TRUE(tap(shown));
    // Exactly one message: the tap asked once, and nothing from the drag came in late.
    ASSERT_EQ(sent, std::vector<std::string>{"group_join_c2s"});
    ASSERT_TRUE(lastJoin);
    // Compares with the team of the row tapped, which need not be the first team, 11.
    EXPECT_EQ(lastJoin->groupid, teamOf(shown));
}

TEST_F(TeamRowDragTest, ScrollingTheFriendsFromAnInviteButtonInvitesNobodyAndATapInvites) {
    openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME);
    ASSERT_TRUE(mgr().m_invWnd);
    // More friends than the view holds.
    qz_net::group_can_invite_friends_s2c reply;
    // Eight friends with ids 31 to 38, named Pal0 to Pal7.
    reply.friends.resize(8);
    for (size_t i = 0; i < reply.friends.size(); ++i) {
        reply.friends[i].roleid = 31 + static_cast<int64_t>(i);
        reply.friends[i].role.rolename = "Pal" + std::to_string(i);
        reply.friends[i].role.rolelevel = 20;
    }
    receive(reply);
    // The window grows into place before its rows stand where a finger finds them.
    frames(60);
    QVGridList* grid = mgr().m_invWnd->m_grild.get();
    ASSERT_TRUE(grid);
    // Reads the cells afresh at each call, so the same lambda serves before and after the scroll.
    // The pointer it holds is good as long as the window stays open.
    const auto invites = [grid] {
        std::vector<GameObject*> out;
        for (QVBaseCell* cell : grid->GetAllCells()) {
            out.push_back(cell->gameObject()->findChildExact("invBtn"));
        }
        return out;
    };
    GameObject* first = firstShown(invites());
    ASSERT_TRUE(first);
    sent.clear();
    const float before = heightOf(grid->gameObject());
    ASSERT_TRUE(drag(first, {0, 120}));
    frames(30);
    EXPECT_TRUE(sent.empty()) << sent.front();
    // A sent invite hides the row's button, as the last check of this test shows, so a button
    // still active is a second sign that the drag invited nobody.
    EXPECT_TRUE(first->activeSelf()) << "the friend is still to be invited";
    EXPECT_GT(heightOf(grid->gameObject()), before + 40) << "the drag scrolled the list";

    GameObject* shown = firstShown(invites());
    ASSERT_TRUE(shown);
    ASSERT_TRUE(tap(shown));
    EXPECT_EQ(sent, std::vector<std::string>{"group_invite_friend_c2s"});
    EXPECT_FALSE(shown->activeSelf());
}

// Runs on the plain campaign fixture, where requests are read from the log text rather than from a
// list of sent messages.
class StrategyRowDragTest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Exchange 2, the one the fights below are sent for, leads to outpost 6002.
        tables.feed(R"({
          "exchange_proto": {"2": {"outpostid": 6002, "protoid": 12, "scale": 1}},
          "wild_outpost_proto": {"6002": {"cost": 6, "totalcount": 5, "model_id": 12}}
        })");
        Global::install<ExChangeManager>();
    }
    // Searches from an offset into the log, so requests logged before that mark do not count.
    bool logged(const std::string& what, size_t from) const { return logText().find(what, from) != std::string::npos; }
    StrategyWnd* wnd() { return outposts().m_strategyWnd.get(); }
    std::vector<GameObject*> controls(const char* name) {
        std::vector<GameObject*> out;
        // Cells are counted from 0 here, and the first missing one ends the list. Without the
        // window or its grid the list is empty, and the caller's check on firstShown fails instead
        // of a null being used.
        for (int i = 0; wnd() && wnd()->m_strategyGrid; ++i) {
            QVBaseCell* cell = wnd()->m_strategyGrid->GetCellByIndex(i);
            if (!cell) {
                break;
            }
            out.push_back(cell->gameObject()->findChildExact(name));
        }
        return out;
    }
};

TEST_F(StrategyRowDragTest, ScrollingTheRecordedFightsFromAWatchButtonOrAHeadAsksNothingAndATapAsks) {
    qz_net::exchange_hint_list_s2c fights;
    fights.exchangeid = 2;
    // Eight fights, videos 71 to 78, so the last row has index 7.
    for (int64_t video = 71; video <= 78; ++video) {
        qz_net::outpost_replay r;
        r.video_id = video;
        r.role.rolename = "P" + std::to_string(video);
        r.role.rolelevel = 12;
        fights.list.push_back(r);
    }
    receive(fights);
    // Waits up to ten frames for the window, its grid and the eighth row, and stops as soon as
    // they are there. The check after it guards the pointers if they did not come.
    for (int i = 0; i < 10 && !(wnd() && wnd()->m_strategyGrid && wnd()->m_strategyGrid->GetCellByIndex(7)); ++i) {
        frame();
    }
    ASSERT_TRUE(wnd() && wnd()->m_strategyGrid);
    GameObject* content = wnd()->m_strategyGrid->gameObject();
    struct Case {
        const char* control;
        const char* asks; // what the row's button asks of the server, as the log shows it
    };
    const Case cases[] = {{"watchBtn", "exchange_hint_c2s"}, {"head", "inspect_role_base_c2s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // The case before left the list scrolled, so each one goes back to the first page before
        // it measures.
        wnd()->m_strategyGrid->DirectSetPage(1);
        frame();
        GameObject* first = firstShown(controls(c.control));
        ASSERT_TRUE(first);
        // One mark serves both checks. The drag is shown to have logged nothing after it, so a
        // request found later comes from the tap.
        const size_t from = logText().size();
        const float before = heightOf(content);
        ASSERT_TRUE(drag(first, {0, 150}));
        frames(30);
        EXPECT_FALSE(logged(c.asks, from)) << logText().substr(from);
        EXPECT_GT(heightOf(content), before + 40) << "the drag scrolled the list";
        GameObject* shown = firstShown(controls(c.control));
        ASSERT_TRUE(shown);
        ASSERT_TRUE(tap(shown));
        EXPECT_TRUE(logged(c.asks, from)) << logText().substr(from);
    }
}

} // namespace
} // namespace kt
