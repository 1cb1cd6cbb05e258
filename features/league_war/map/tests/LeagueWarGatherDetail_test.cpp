// One gathering in detail on the shipped layouts: what is shown for another league's gathering,
// for the player's own at a big, small and the king city, the slots with their gaps, the slot and
// counter updates, and the purchase window's limits, gold test, add-ten clamp and refusals.
#include "features/league_war/tests/LeagueWarWindowTest.h"
#include "ui/tests/ShownParts.h"

#include "core/PlayerIds.h"
#include "defs/ColorDefine.h"
#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league_war/map/LeagueWarCheckTeamWnd.h"
#include "features/player/MainCharManager.h"
#include "features/player/MessageBox.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/widgets/WidgetRegistration.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace league_war_gather_detail_test {

// Shared ground for the tests below: builders for server messages, a wait for the window they
// open, and checks on what is drawn. Messages go in through receive, and the window is then read
// through the manager's m_checkteamwnd or m_buytimeswnd. Requests to the server are recognised by
// the log line saying that they are not sent.
class LeagueWarGatherDetailTest : public testing::LeagueWarWindowTest {
protected:
    void SetUp() override {
        LeagueWarWindowTest::SetUp();
        closeAtEnd = {WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, WndNameDefine::LEAGUEWAR_BUYTIMES_WND};
        assets->useContentLayouts("LeagueWar", {"LeagueWarCheckSingleTeamWnd", "LeagueWarBuyTimesWnd",
                                                "LeagueSelfBuyNode", "LeagueTeamMemberCell"});
        assets->fixtures["Prefabs/UI/Role/BaseRoleCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Role/BaseRoleCell.prefab");
        // These amounts decide the purchase limits: 100 action at 10 a unit allows ten reserves,
        // 15 energy at 5 a unit allows three. Gold is plentiful here, and a test about its
        // shortage sets its own amount.
        setAttr(AttrKeyDefine::ATTR_SELF_GOLD, 100000);
        setAttr(AttrKeyDefine::ATTR_SELF_ACTION, 100);
        setAttr(AttrKeyDefine::ATTR_SELF_ENERGY, 15);
    }
    static void setAttr(int32_t key, int64_t v) { Global::use<MainCharManager>().getMainCharData()->init(key, v); }
    // The slot goes into the member's index, so gaps in the list are made simply by leaving
    // numbers out.
    static qz_net::l_war_t_member member(uint16_t slot, int64_t role, int32_t position = 5) {
        qz_net::l_war_t_member m;
        m.index = slot;
        m.role.roleid = role;
        m.role.rolename = "R" + std::to_string(role);
        m.force_position = position;
        return m;
    }
    // The player's own gathering, with role 77 in slot 1. In these tests faction 1 attacks and 2
    // defends. The default starter is the player too; passing another role shows what someone who
    // did not start the gathering may do.
    static qz_net::league_war_self_gather_s2c own(int32_t city, uint8_t faction, int64_t starter = 77) {
        qz_net::league_war_self_gather_s2c m;
        m.city = city;
        m.gatherid = 41;
        m.leagueid = 5;
        m.leaguename = "Mine";
        m.force = 1;
        m.faction = faction;
        m.gather_left_sec = 125;
        m.straights = 3;
        m.straight_times = 1;
        m.skill_recovers = 0;
        m.skill_recover_times = 0;
        m.init_roleid = starter;
        m.members = {member(1, 77)};
        return m;
    }
    LeagueWarCheckTeamWnd* waitTeam() {
        // Ends at once if a window is already there, so a test that opens several in turn must
        // wait for the old one to go before it sends the next message. After 30 frames without a
        // window the result is null.
        for (int i = 0; i < 30 && !war().m_checkteamwnd; ++i) {
            frame();
        }
        // One more frame after the window appears, so that the checks do not look at it in the
        // very frame in which it was registered.
        frame();
        return war().m_checkteamwnd.get();
    }
    // Asks for visibility through all parents: an active label under a hidden node is not shown. A
    // path that does not exist also counts as not shown.
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    static void clearTips() { Global::use<FlyWordManager>().m_tipsList.clear(); }
    // The slot list's background, behind the list's view, covers it; the view hangs from its
    // top-left corner and takes the height the window gives it; the list's touch area and its
    // height go with it.
    static void expectBackgroundCoversTheView(const LeagueWarCheckTeamWnd& w) {
        engine::GameObject* go = w.gameObject();
        auto* view = go->findChild("contentview")->GetComponent<engine::ui::UIPanel>();
        auto* bg = go->findChild("contentbg")->GetComponent<engine::ui::UIWidget>();
        auto* touch = go->findChild("contentview/touchwidget")->GetComponent<engine::ui::BoxCollider>();
        // An assertion that fails here ends this helper, not the test that called it.
        ASSERT_TRUE(view && bg && touch && w.grid());
        const engine::ui::Corners clip = view->worldCorners();
        const engine::ui::Corners drawn = bg->worldCorners();
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(drawn[k].x, clip[k].x, 1e-3f) << k;
            EXPECT_NEAR(drawn[k].y, clip[k].y, 1e-3f) << k;
        }
        const engine::ui::Vector4 region = view->baseClipRegion();
        // The region holds its centre in x and y and its size in z and w. For a view of 800 by 400
        // hanging from its top-left corner the centre must be at (400, -200).
        EXPECT_FLOAT_EQ(region.x, region.z / 2) << "the view's left edge at its corner";
        EXPECT_FLOAT_EQ(region.y, -region.w / 2) << "the view's top edge at its corner";
        EXPECT_FLOAT_EQ(touch->center().y, region.y);
        EXPECT_FLOAT_EQ(touch->size().y, region.w);
        EXPECT_FLOAT_EQ(w.grid()->m_height, region.w);
    }
    // The slots as the grid holds them: the slot numbers whose slot is held.
    static std::vector<int32_t> heldSlots(const LeagueWarCheckTeamWnd& w, size_t* total) {
        // Returns the numbers of the held slots in grid order, while total receives the number of
        // rows with the empty ones included. Without a grid or a list the result is empty and
        // total is 0.
        std::vector<int32_t> held;
        const GridDataList* list = w.grid() ? w.grid()->getDatas() : nullptr;
        *total = list ? list->size() : 0;
        if (list) {
            for (const auto& d : *list) {
                auto slot = d.as<LeagueWarCheckTeamRoleCellData>();
                if (slot && slot->p_teamroleData.p_ishaverole) {
                    held.push_back(slot->p_teamroleData.p_index);
                }
            }
        }
        return held;
    }
    LeagueWarBuyTimesWnd* openBuy(const char* tag, int32_t current, int32_t reserve, bool attack = false) {
        // The purchase is always for gathering 41, the id that own uses. The tag selects what is
        // bought, current and reserve are the counters it starts from, and attack leaves out the
        // reserve row.
        auto data = std::make_shared<LeagueWarBuyTimesWndData>(41, tag, current, reserve, attack);
        return dynamic_cast<LeagueWarBuyTimesWnd*>(openWnd(WndNameDefine::LEAGUEWAR_BUYTIMES_WND, Args{data}));
    }
};

TEST_F(LeagueWarGatherDetailTest, AnotherLeaguesGatheringShowsItsOwnerAndSlotsWithGapsButNoCounters) {
    qz_net::league_war_gather_s2c m;
    m.city = 101; // small, 10 slots
    m.gatherid = 51;
    m.leagueid = 9;
    m.leaguename = "Harbor";
    m.force = 1;
    // Slots 3 and 4 are left free to make a gap, and slot 12 lies beyond this city's limit of 10.
    m.members = {member(1, 300), member(2, 301), member(5, 302), member(12, 303)};
    receive(m);
    LeagueWarCheckTeamWnd* w = waitTeam();
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_TRUE(shown(go, "top/titlenode/singlenode"));
    EXPECT_FALSE(shown(go, "top/titlenode/kingnode"));
    EXPECT_EQ(text(go, "top/titlenode/singlenode/leaguenameLb"), "Team of Harbor");
    // The label counts the members of the message, so the one in slot 12 is among the four
    // although the list has no row for it.
    EXPECT_EQ(text(go, "top/titlenode/singlenode/memberLb"), "(4/10)");
    EXPECT_FALSE(shown(go, "top/buyform"));
    EXPECT_FALSE(shown(go, "bottom/timenode"));
    EXPECT_FALSE(shown(go, "bottom/selfbottom"));
    size_t total = 0;
    EXPECT_EQ(heldSlots(*w, &total), (std::vector<int32_t>{1, 2, 5})) << "a member past the limit is not shown";
    // A row for each slot up to the limit, held or not: three held and seven free.
    EXPECT_EQ(total, 10u);
    // The player of the same camp may join a small city's gathering of another league.
    auto first = w->grid()->getDatas()->at(0).as<LeagueWarCheckTeamRoleCellData>();
    EXPECT_TRUE(first->p_iscanjoin);
    expectBackgroundCoversTheView(*w);
    // With no purchase area above it, the list grows from its layout's view into that room.
    ASSERT_TRUE(w->grid()->layoutViewSize());
    EXPECT_FLOAT_EQ(w->grid()->m_width, w->grid()->layoutViewSize()->x);
    EXPECT_FLOAT_EQ(w->grid()->m_height, w->grid()->layoutViewSize()->y + 94.0f);
}

TEST_F(LeagueWarGatherDetailTest, OwnGatheringShowsCountersAndOffersEarlyStartOnlyAtASmallCityWhenAttacking) {
    struct Case {
        int32_t city;
        uint8_t faction;
        int64_t starter;
        bool start;
        bool reserves;
    } cases[] = {
        {101, 1, 77, true, false},   // small city, started by the player
        {101, 1, 300, false, false}, // small city, started by another without the camp right
        {102, 1, 77, false, false},  // big city: no early start
        {101, 2, 77, false, true},   // defending: no countdown, reserves shown
    };
    // Each case differs from the first in city, side or starter, so a failure points to the rule
    // that broke. The countdown is expected exactly where the early start is offered.
    for (const Case& c : cases) {
        receive(own(c.city, c.faction, c.starter));
        LeagueWarCheckTeamWnd* w = waitTeam();
        ASSERT_TRUE(w) << c.city;
        engine::GameObject* go = w->gameObject();
        EXPECT_TRUE(shown(go, "top/buyform")) << c.city;
        expectBackgroundCoversTheView(*w);
        EXPECT_EQ(shown(go, "bottom/selfbottom/startBtn"), c.start) << c.city << " " << c.starter;
        EXPECT_EQ(shown(go, "bottom/timenode"), c.start) << c.city << " " << c.starter;
        ASSERT_TRUE(w->buyNode());
        engine::GameObject* node = w->buyNode()->gameObject();
        EXPECT_EQ(shown(node, "straighttimesnode"), c.reserves);
        // The counters come from own: 3 win streaks against a cap of 22, and no skill recoveries
        // against a cap of 3.
        EXPECT_EQ(text(node, "straightsnode/straightsmaxLb"), "(3/22)");
        EXPECT_EQ(text(node, "skillrecovernode/skillrecovermaxLb"), "(0/3)");
        EXPECT_EQ(w->ownSlot(), 1);
        pw->hide(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, {});
        // Hiding takes some frames. If the old window were still registered, waitTeam would return
        // it for the next case and the checks would read the previous gathering.
        for (int i = 0; i < 30 && war().m_checkteamwnd; ++i) {
            frame();
        }
    }
}

TEST_F(LeagueWarGatherDetailTest, CountdownRedrawsOncePerSecondAndUpdatesReachSlotsAndCounters) {
    receive(own(101, 1));
    LeagueWarCheckTeamWnd* w = waitTeam();
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    const std::string first = text(go, "bottom/timenode/timeLb");
    // Half a second into the same second, so the text drawn for it has to stay as it is.
    engine::Time::setWallClock(T0 * 1000 + 500, 0);
    frame();
    EXPECT_EQ(text(go, "bottom/timenode/timeLb"), first) << "the same second draws nothing new";
    // Two full seconds after the start, so that the text must differ whatever way the remaining
    // time is rounded.
    engine::Time::setWallClock((T0 + 2) * 1000, 0);
    frame();
    EXPECT_NE(text(go, "bottom/timenode/timeLb"), first);

    // A slot update replaces city, gathering and slots; the counters arrive on their own.
    qz_net::league_war_self_gather_update_s2c up;
    up.city = 101;
    up.gatherid = 41;
    // Role 77 keeps slot 1 and role 310 takes slot 3. The whole member list is replaced, so the
    // count falls to what this message holds.
    up.members = {member(1, 77), member(3, 310)};
    receive(up);
    size_t total = 0;
    EXPECT_EQ(heldSlots(*w, &total), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(text(go, "top/titlenode/singlenode/memberLb"), "(2/10)");
    // The streak message carries the counter and then its reserve, so 9 and 4 must reach two
    // different labels.
    receive(qz_net::league_war_update_straight_s2c(9, 4));
    receive(qz_net::league_war_update_skill_recover_s2c(2, 0));
    engine::GameObject* node = w->buyNode()->gameObject();
    EXPECT_EQ(text(node, "straightsnode/straightsmaxLb"), "(9/22)");
    // The reserve's label is written even though an attacking gathering hides its node, so the
    // text is read here without asking whether it is shown.
    EXPECT_EQ(text(node, "straighttimesnode/straighttimesmaxLb"), "4");
    EXPECT_EQ(text(node, "skillrecovernode/skillrecovermaxLb"), "(2/3)");
    // The new value of 9 goes to the purchase area alone; data() still has the 3 from the opening
    // message.
    EXPECT_EQ(w->data()->p_straights, 3) << "the gathering keeps the counters it was opened with";
}

TEST_F(LeagueWarGatherDetailTest, KingCityListsOneLinePerLeagueInsteadOfTheOwner) {
    qz_net::league_war_gather_s2c m;
    m.city = 104;
    m.gatherid = 61;
    m.leaguename = "Crown";
    m.force = 1;
    qz_net::l_king_gather_head a;
    a.leaguename = "A";
    a.cur_member_count = 4;
    a.max_member_count = 10;
    // A copy of the first league with another name, so both lines must read the same count of 4
    // out of 10.
    qz_net::l_king_gather_head b = a;
    b.leaguename = "B";
    m.king_heads = {a, b};
    receive(m);
    LeagueWarCheckTeamWnd* w = waitTeam();
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_FALSE(shown(go, "top/titlenode/singlenode"));
    ASSERT_EQ(w->headCount(), 2u);
    engine::GameObject* king = go->findChild("top/titlenode/kingnode");
    std::vector<float> ys;
    for (size_t i = 0; i < king->childCount(); ++i) {
        engine::GameObject* line = king->child(i);
        // Inactive children are passed over, so that a hidden template for the lines is not taken
        // for a league.
        if (line->activeSelf()) {
            ys.push_back(line->transform()->localPosition().y);
            EXPECT_EQ(text(line, "memberLb"), "(4/10)");
        }
    }
    // The first line stands at 0 and each further one 36 lower; a third would be at -72.
    EXPECT_EQ(ys, (std::vector<float>{0.0f, -36.0f}));
    size_t total = 0;
    heldSlots(*w, &total);
    // The message names no members, so the 30 rows come from the city's limit alone.
    EXPECT_EQ(total, 30u);
    expectBackgroundCoversTheView(*w);
}

// The purchase area of the player's own gathering stands where the window puts it, at a small city
// and at the king city (where it moves up over the leagues' lines): each add button on the screen,
// reached by a tap, above the slot list's view and clear of every league's line.
TEST_F(LeagueWarGatherDetailTest, OwnPurchaseButtonsStandOnTheScreenAboveTheSlotsAndTheLeagues) {
    qz_net::l_king_gather_head head;
    head.leaguename = "Crown";
    head.cur_member_count = 4;
    head.max_member_count = 10;
    const struct Case {
        int32_t city;
        // City 101 has no league lines and shows the area in its normal place; 104 is tried with
        // one league and with three, because the lines grow downwards with their number.
        size_t leagues;
    } cases[] = {{101, 0}, {104, 1}, {104, 3}};
    const char* const adds[] = {"straightsnode/straightsaddBtn", "straighttimesnode/straighttimesaddBtn",
                                "skillrecovernode/skillrecoveraddBtn",
                                "skillrecovertimesnode/skillrecovertimesaddBtn"};
    // A missing object or one without a widget gives corners that are all zero.
    const auto box = [](engine::GameObject* go) {
        const auto* w = go ? go->GetComponent<engine::ui::UIWidget>() : nullptr;
        return w ? w->worldCorners() : engine::ui::Corners{};
    };
    // Corner 0 is bottom left, 1 top left and 2 top right. Two boxes are apart when one lies
    // wholly above, below, left or right of the other, and edges that just touch pass: a bottom at
    // 100 against a top at 100 is no overlap.
    const auto apart = [](const engine::ui::Corners& a, const engine::ui::Corners& b) {
        return a[0].y >= b[1].y || b[0].y >= a[1].y || a[2].x <= b[0].x || b[2].x <= a[0].x;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.city) + " with " + std::to_string(c.leagues) + " leagues");
        auto m = own(c.city, 2); // defending: all four counters show
        m.king_heads.assign(c.leagues, head);
        receive(m);
        LeagueWarCheckTeamWnd* w = waitTeam();
        ASSERT_TRUE(w && w->buyNode());
        const engine::ui::Corners view = w->gameObject()->findChild("contentview")->GetComponent<engine::ui::UIPanel>()->worldCorners();
        std::vector<engine::ui::Corners> lines;
        engine::GameObject* king = w->gameObject()->findChild("top/titlenode/kingnode");
        for (size_t i = 0; king && i < king->childCount(); ++i) {
            for (const char* part : {"leaguenameLb", "memberstrLb", "memberLb"}) {
                if (engine::GameObject* lb = king->child(i)->findChild(part); lb && lb->activeInHierarchy()) {
                    // Labels are gathered singly, three to a league, so a button may stand in the
                    // space between two of them. Three leagues must give nine boxes, and the count
                    // is checked before the boxes are used.
                    lines.push_back(box(lb));
                }
            }
        }
        EXPECT_EQ(lines.size(), 3 * c.leagues);
        for (const char* add : adds) {
            engine::GameObject* btn = w->buyNode()->gameObject()->findChild(add);
            ASSERT_TRUE(btn && btn->activeInHierarchy()) << add;
            // Aims a tap at the button as a player would and reports what it reaches, so a button
            // that is visible but covered by another widget fails here.
            const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(btn);
            EXPECT_TRUE(aim.lands) << add << " at (" << aim.at.x << ", " << aim.at.y << ") reaches "
                                   << engine::ui::PlayerTap::pathOf(aim.hit);
            const engine::ui::Corners b = box(btn);
            // The button's lower edge must not be below the upper edge of the list's view.
            EXPECT_GE(b[0].y, view[1].y) << add << " over the slot list";
            for (const engine::ui::Corners& line : lines) {
                EXPECT_TRUE(apart(b, line)) << add << " over a league's line";
            }
        }
        pw->hide(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, {});
        for (int i = 0; i < 30 && war().m_checkteamwnd; ++i) {
            frame();
        }
    }
}

// At the king city every league's line stands above the slot list, however many leagues gather
// there (the owner and up to five it invited), in the player's own gathering and in another's.
TEST_F(LeagueWarGatherDetailTest, AtTheKingCityEveryLeaguesLineStandsAboveTheSlotList) {
    qz_net::l_king_gather_head head;
    head.leaguename = "Crown";
    head.cur_member_count = 4;
    head.max_member_count = 10;
    const auto bottomOf = [](engine::GameObject* lb) {
        const auto* label = lb ? lb->GetComponent<engine::ui::UIWidget>() : nullptr;
        return label ? label->worldCorners()[0].y : 0.0f;
    };
    // All sizes from one to six leagues are opened for both kinds of gathering, since one has a
    // purchase area that competes for the same room and the other has not.
    for (const bool self : {false, true}) {
        for (size_t leagues = 1; leagues <= 6; ++leagues) {
            SCOPED_TRACE(std::string(self ? "own" : "another's") + " gathering of " + std::to_string(leagues));
            if (self) {
                auto m = own(104, 1);
                m.king_heads.assign(leagues, head);
                receive(m);
            } else {
                qz_net::league_war_gather_s2c m;
                m.city = 104;
                m.gatherid = 52;
                m.leagueid = 9;
                m.leaguename = "Harbor";
                m.king_heads.assign(leagues, head);
                receive(m);
            }
            LeagueWarCheckTeamWnd* w = waitTeam();
            ASSERT_TRUE(w);
            // Checked first, because the loop over the lines would pass without looking at
            // anything if no line had been made.
            ASSERT_EQ(w->headCount(), leagues);
            const engine::ui::Corners view =
                w->gameObject()->findChild("contentview")->GetComponent<engine::ui::UIPanel>()->worldCorners();
            engine::GameObject* king = w->gameObject()->findChild("top/titlenode/kingnode");
            for (size_t i = 0; i < king->childCount(); ++i) {
                for (const char* part : {"leaguenameLb", "memberstrLb", "memberLb"}) {
                    // The lower edge of each label is compared with the upper edge of the view, so
                    // the lowest line is the one that decides.
                    EXPECT_GE(bottomOf(king->child(i)->findChild(part)), view[1].y) << part << " of line " << i;
                }
            }
            expectBackgroundCoversTheView(*w);
            pw->hide(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, {});
            for (int i = 0; i < 30 && war().m_checkteamwnd; ++i) {
                frame();
            }
        }
    }
}

TEST_F(LeagueWarGatherDetailTest, AddButtonsOpenThePurchaseOnlyForThePlayersCurrentGathering) {
    // This message opens the gathering but does not tell the manager which gathering the player is
    // in; that comes in a message of its own further down.
    receive(own(101, 2));
    LeagueWarCheckTeamWnd* w = waitTeam();
    ASSERT_TRUE(w && w->buyNode());
    engine::GameObject* node = w->buyNode()->gameObject();
    clearTips();
    click(node->findChild("straightsnode/straightsaddBtn"));
    frame();
    EXPECT_TRUE(tipQueued("Join a gathering first.")) << "the player's gathering is not this one";
    EXPECT_FALSE(pw->isOpen(WndNameDefine::LEAGUEWAR_BUYTIMES_WND));

    // Now the player's gathering has the same id as the open window, 41, so the next tap is
    // accepted.
    receive(qz_net::league_war_update_gatherid_s2c(41));
    // A different button from the first tap, so that the kind of purchase it opens is checked as
    // well.
    click(node->findChild("skillrecovertimesnode/skillrecovertimesaddBtn"));
    for (int i = 0; i < 10 && !war().m_buytimeswnd; ++i) {
        frame();
    }
    ASSERT_TRUE(war().m_buytimeswnd);
    EXPECT_FALSE(war().m_buytimeswnd->getIsWinTimes()) << "the magic pair opens the magic purchase";
    EXPECT_TRUE(shown(war().m_buytimeswnd->gameObject(), "secondnode")) << "defending shows the reserve row";
}

TEST_F(LeagueWarGatherDetailTest, PurchaseCountsFollowTheLimitAndTheGold) {
    // Win streak: cap 22 for the camp member, 100 gold a unit.
    struct Case {
        int32_t current;
        int64_t gold;
        int32_t start; // add-one presses before the step
        const char* step;
        int32_t count;
        const char* tipKey;
    } cases[] = {
        {2, 300, 0, "addtenbtn", 10, nullptr},                               // ten units past the gold
        {2, 300, 0, "addten+addone", 10, "Not enough gold"},                 // then one more is short
        {18, 100000, 0, "addtenbtn", 4, nullptr},                            // clamped to the limit
        {22, 100000, 0, "addtenbtn", 0, "You cannot buy more win streaks."}, // at the cap
        {22, 100000, 0, "addonebtn", 0, "You cannot buy more win streaks."},
        {2, 50, 0, "addonebtn", 0, "Not enough gold"},
        {2, 100000, 7, "reducetenbtn", 0, nullptr},
        {2, 100000, 0, "reduceonebtn", 0, nullptr},
    };
    for (const Case& c : cases) {
        // Set before the window opens, so that its first drawing and the presses both see this
        // amount.
        setAttr(AttrKeyDefine::ATTR_SELF_GOLD, c.gold);
        LeagueWarBuyTimesWnd* w = openBuy("14", c.current, 0);
        ASSERT_TRUE(w);
        engine::GameObject* row = w->gameObject()->findChild("firstnode/buttonnode");
        for (int i = 0; i < c.start; ++i) {
            click(row->findChild("addonebtn"));
        }
        // Cleared after the preparing presses, so that a tip found below belongs to the step under
        // test.
        clearTips();
        if (std::string_view(c.step) == "addten+addone") {
            click(row->findChild("addtenbtn"));
            click(row->findChild("addonebtn"));
        } else {
            click(row->findChild(c.step));
        }
        frame();
        EXPECT_EQ(w->firstCount(), c.count) << c.current << " " << c.step;
        // The drawn number is compared as well as the stored one, so a count that changes without
        // a redraw is noticed.
        EXPECT_EQ(text(row, "numbgsp/numLb"), std::to_string(c.count));
        if (c.tipKey) {
            EXPECT_TRUE(tipQueued(c.tipKey)) << c.current << " " << c.step;
        }
        pw->hide(WndNameDefine::LEAGUEWAR_BUYTIMES_WND, {});
        for (int i = 0; i < 30 && war().m_buytimeswnd; ++i) {
            frame();
        }
    }
}

TEST_F(LeagueWarGatherDetailTest, ReservesAreLimitedByActionAndEnergyAndAloneNeedARaisedCounter) {
    // Magic reserve: 100 action / 10 gives 10, 15 energy / 5 gives 3, so energy runs out first.
    LeagueWarBuyTimesWnd* w = openBuy("17", 1, 0);
    ASSERT_TRUE(w);
    engine::GameObject* row = w->gameObject()->findChild("secondnode/buttonnode");
    // Asks for ten and gets three, because the smaller of the two limits decides.
    click(row->findChild("addtenbtn"));
    EXPECT_EQ(w->secondCount(), 3);
    EXPECT_EQ(text(w->gameObject(), "pricenode/priceLb"), "240");
    clearTips();
    click(row->findChild("addonebtn"));
    frame();
    EXPECT_TRUE(tipQueued("Not enough energy to store more skill recoveries."));
    // The magic counter starts at 1, so the reserve may be bought without any unit in the first
    // row.
    click(w->gameObject()->findChild("bottom/buyBtn"));
    // No connection takes the request in these tests, so the log line about it is the proof that
    // the window tried to send it.
    EXPECT_EQ(testing::LeagueWarTest::logText().find("league_war_buy_skill_recover_c2s is not sent") !=
                  std::string::npos,
              true)
        << "raised magic uses let the reserve go alone";
    pw->hide(WndNameDefine::LEAGUEWAR_BUYTIMES_WND, {});
    for (int i = 0; i < 30 && war().m_buytimeswnd; ++i) {
        frame();
    }

    struct Refusal {
        const char* tag;
        int32_t current;
        int32_t first, second;
        const char* tipKey;
    } refusals[] = {
        {"15", 3, 0, 1, "Buy win streaks first."},      // the win streak still at its free level
        {"17", 0, 0, 1, "Buy skill recoveries first."}, // no magic use bought yet
        {"14", 3, 0, 0, "Choose how many to buy."},     // nothing chosen
    };
    for (const Refusal& r : refusals) {
        LeagueWarBuyTimesWnd* b = openBuy(r.tag, r.current, 0);
        ASSERT_TRUE(b);
        for (int i = 0; i < r.second; ++i) {
            click(b->gameObject()->findChild("secondnode/buttonnode/addonebtn"));
        }
        clearTips();
        click(b->gameObject()->findChild("bottom/buyBtn"));
        frame();
        EXPECT_TRUE(tipQueued(r.tipKey)) << r.tag;
        pw->hide(WndNameDefine::LEAGUEWAR_BUYTIMES_WND, {});
        for (int i = 0; i < 30 && war().m_buytimeswnd; ++i) {
            frame();
        }
    }
    // The log reaches back over the whole test, and the magic request is already in it from the
    // accepted purchase above. The absence of the streak request is therefore what is checked.
    EXPECT_EQ(testing::LeagueWarTest::logText().find("league_war_buy_straight_c2s is not sent"), std::string::npos)
        << "no refused purchase is sent";
}

TEST_F(LeagueWarGatherDetailTest, AttackingPurchaseShowsOnlyTheFirstRowAndSuccessClosesIt) {
    // The last argument marks the gathering as attacking, which is why the second row must be
    // missing.
    LeagueWarBuyTimesWnd* w = openBuy("14", 3, 0, true);
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->gameObject(), "secondnode"));
    click(w->gameObject()->findChild("firstnode/buttonnode/addonebtn"));
    click(w->gameObject()->findChild("bottom/buyBtn"));
    EXPECT_NE(testing::LeagueWarTest::logText().find("league_war_buy_straight_c2s is not sent"), std::string::npos);
    // The press on buy does not close the window by itself in this test; the server's success
    // message is played in, and the wait then lasts until the manager has let the window go.
    receive(qz_net::league_war_buy_straight_success_s2c{});
    for (int i = 0; i < 30 && war().m_buytimeswnd; ++i) {
        frame();
    }
    EXPECT_FALSE(war().m_buytimeswnd);
}

TEST_F(LeagueWarGatherDetailTest, EachSeatOffersTheOneActionThatFitsInItsStyle) {
    // The seats compare their member with the player's id, so the player has to be role 77 before
    // any window is drawn.
    setAttr(AttrKeyDefine::ATTR_ID, 77);
    PlayerIds::joined(RoleId(77));
    struct Case {
        uint8_t campPosition;
        int32_t seat;
        const char* label;
        bool yellow, enabled;
    } cases[] = {
        {5, 1, "Leave", true, true},   // the player's own seat
        {5, 2, "Join", false, false},  // a member the player may not remove
        {1, 2, "Remove", false, true}, // ... and one the chief may
        {5, 3, "Join", false, true},   // a free seat
    };
    for (const Case& c : cases) {
        // Set before the message arrives, because the camp position decides what the seats offer
        // when they are drawn.
        setCamp(1, c.campPosition);
        auto msg = own(101, 1);
        msg.members = {member(1, 77, 5), member(2, 300, 3)};
        receive(msg);
        LeagueWarCheckTeamWnd* w = waitTeam();
        ASSERT_TRUE(w);
        // The grid finds a row by the seat number, not by its place in the list.
        auto* cell = dynamic_cast<LeagueWarCheckTeamRoleCell*>(w->grid()->GetCellById(GridDataId(int64_t{c.seat})));
        ASSERT_TRUE(cell && cell->getIsReady());
        engine::GameObject* go = cell->gameObject();
        EXPECT_EQ(text(go, "actionBtn/btnLb"), c.label) << c.seat;
        EXPECT_EQ(go->findChild("actionBtn")->GetComponent<engine::ui::UISprite>()->spriteName(),
                  c.yellow ? ColorDefine::YellowBtnSmallPath : ColorDefine::BlueBtnSmallPath)
            << c.seat;
        EXPECT_EQ(go->findChild("actionBtn")->GetComponent<engine::ui::UIButton>()->isEnabled(), c.enabled) << c.seat;
        // The yellow button and the player's own background go together, so one expectation serves
        // for both.
        EXPECT_EQ(shown(go, "selfbg"), c.yellow);
        EXPECT_EQ(shown(go, "otherbg"), !c.yellow);
        pw->hide(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, {});
        for (int i = 0; i < 30 && war().m_checkteamwnd; ++i) {
            frame();
        }
    }
}

TEST_F(LeagueWarGatherDetailTest, AFreeSeatMovesThePlayerAtOnceWithinTheGatheringAndAsksFromAnother) {
    setAttr(AttrKeyDefine::ATTR_ID, 77);
    PlayerIds::joined(RoleId(77));
    auto seat3 = [&] {
        auto msg = own(101, 1);
        // Seat 1 is held by somebody else and the player is not in the list, so seat 3 is free.
        // Whether this counts as the player's gathering is decided by p_gatherid below.
        msg.members = {member(1, 301, 5)};
        receive(msg);
        LeagueWarCheckTeamWnd* w = waitTeam();
        return w ? dynamic_cast<LeagueWarCheckTeamRoleCell*>(w->grid()->GetCellById(GridDataId(int64_t{3}))) : nullptr;
    };
    // Counts the requests in the whole log so far. The results add up over the test: 1 after the
    // first tap, still 1 while the question is open, and 2 after it is answered.
    auto sent = [](const char* name) {
        const std::string log = logText();
        const std::string needle = std::string(name) + " is not sent";
        int n = 0;
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
            ++n;
        }
        return n;
    };
    war().data().p_gatherid = 41; // this gathering
    LeagueWarCheckTeamRoleCell* cell = seat3();
    ASSERT_TRUE(cell);
    cell->onClickAction();
    EXPECT_EQ(sent("league_war_quit_and_join_gather_c2s"), 1);
    EXPECT_FALSE(Global::use<DialogManager>().commonDialog());

    // The same cell and window are used again; the player's own gathering alone has changed, so
    // the different outcome must come from that comparison.
    war().data().p_gatherid = 99; // another gathering, at the big city
    war().data().p_gathercity = 102;
    cell->onClickAction();
    EXPECT_EQ(sent("league_war_quit_and_join_gather_c2s"), 1) << "asks first";
    MessageBox* box = nullptr;
    // The dialog needs some frames to appear, so it is looked for up to ten times.
    for (int i = 0; i < 10 && !(box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog())); ++i) {
        frame();
    }
    ASSERT_TRUE(box && box->data() && box->data()->btnLeftFunc);
    EXPECT_EQ(box->data()->info, "You are already gathering at [FFD800]Redhold[-]. Change to this team?");
    // The callback of the left button is called directly with an empty result, which stands for
    // the player's agreement.
    box->data()->btnLeftFunc({});
    EXPECT_EQ(sent("league_war_quit_and_join_gather_c2s"), 2);
}

// The gathering's league, each member and each league at the king city are shown by the names
// their owners wrote.
TEST_F(LeagueWarGatherDetailTest, LeagueAndMemberNamesShowAsWritten) {
    // The endings L and R keep the league's name and the member's apart, so a label that shows the
    // wrong one of them fails.
    const std::string league = std::string(testing::MARKUP_NAME) + "L";
    qz_net::league_war_gather_s2c m;
    m.city = 101;
    m.gatherid = 51;
    m.leagueid = 9;
    m.leaguename = league;
    m.force = 1;
    m.members = {member(1, 300)};
    m.members[0].role.rolename = std::string(testing::MARKUP_NAME) + "R";
    receive(m);
    LeagueWarCheckTeamWnd* w = waitTeam();
    ASSERT_TRUE(w);
    EXPECT_TRUE(testing::showsLiterally(w->gameObject(), "top/titlenode/singlenode/leaguenameLb", league));
    // Index 0 is the first row, which belongs to slot 1 and so to the one member of the message.
    QVBaseCell* seat = w->grid()->GetCellByIndex(0);
    ASSERT_TRUE(seat);
    EXPECT_TRUE(testing::showsLiterally(seat->gameObject(), "nameLb", m.members[0].role.rolename));
    // Closed and waited for, because waitTeam would otherwise hand back this window instead of the
    // king city's.
    pw->hide(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, {});
    for (int i = 0; i < 30 && war().m_checkteamwnd; ++i) {
        frame();
    }

    qz_net::league_war_gather_s2c king;
    king.city = 104;
    king.gatherid = 61;
    king.force = 1;
    qz_net::l_king_gather_head head;
    head.leaguename = league;
    head.max_member_count = 10;
    king.king_heads = {head};
    receive(king);
    w = waitTeam();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->headCount(), 1u);
    engine::GameObject* kingNode = w->gameObject()->findChild("top/titlenode/kingnode");
    ASSERT_TRUE(kingNode);
    for (size_t i = 0; i < kingNode->childCount(); ++i) {
        // As in the test of the king city's lines, inactive children do not count; the head count
        // above has already shown that one line exists.
        if (kingNode->child(i)->activeSelf()) {
            EXPECT_TRUE(testing::showsLiterally(kingNode->child(i), "leaguenameLb", league));
        }
    }
}

} // namespace league_war_gather_detail_test
} // namespace kt
