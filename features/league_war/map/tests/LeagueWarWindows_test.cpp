// The war windows on their shipped layouts: the city window's tabs that wait for their replies,
// its information panel by state (gathering, calling, the season's end) with its reward blocks,
// the call cooldown, the sign-up panel's defending team and join labels, the reward rules, and the
// gathering window with its gathering rows and the camp's letter board.
#include "features/league_war/tests/LeagueWarTestSupport.h"

#include "defs/ColorDefine.h"
#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/league_war/map/LeagueWarCityWnd.h"
#include "features/league_war/map/LeagueWarGatherWnd.h"
#include "features/player/MessageBox.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/tests/ShownParts.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/widgets/WidgetRegistration.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace league_war_windows_test {

using testing::LeagueWarTest;
using S = LeagueDefine::LeagueWarCityState;

// Base of the tests' clock, in seconds. setWallClock is given milliseconds here, which is why each
// use multiplies by 1000.
constexpr int64_t T0 = 1800000000;

// Shared ground for the window tests: content layouts, a clock set by hand, a captured console,
// and helpers that open windows by delivering the server's messages and then read labels and
// active flags by path. Helpers that open or close a window run frames with a limit, so a window
// that does not come up ends in a null pointer and not in an endless loop.
class LeagueWarWindowsTest : public LeagueWarTest {
protected:
    void SetUp() override {
        LeagueWarTest::SetUp();
        registerWidgetComponents(); // the layouts carry the interface's own animation
        // Capturing has to start before a window opens: TearDown searches the captured lines for
        // parts that a window failed to find while binding.
        engine::Console::setCapture(true);
        engine::Time::setWallClock(T0 * 1000, 0);
        assets->useContentLayouts("LeagueWar", {"LeagueWarCityWnd", "LeagueWarCityRewardRuleWnd", "LeagueWarGatherWnd",
                                                "LeagueMessagePanel"});
        // The two cell prefabs are mapped to the content files one by one, since they lie in the
        // League and Item directories and are not among the layouts named above.
        assets->fixtures["Prefabs/UI/League/LeagueFlagCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/League/LeagueFlagCell.prefab");
        assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
    }
    // The order matters. The windows close first, while the base fixture still stands, because
    // closing runs frames. The console is read after that, so messages logged during closing count
    // too. The system clock comes back before the base fixture is taken down.
    void TearDown() override {
        // The windows go with the test, so that the next one opens its own.
        for (std::string_view name : {WndNameDefine::LEAGUEWAR_CITY_WND, WndNameDefine::LEAGUEWAR_CITYREWARDRULE_WND,
                                      WndNameDefine::LEAGUEWAR_GATHER_WND}) {
            closeWnd(name);
        }
        // This check applies to every test of the fixture: a layout path that does not resolve
        // fails the test even when its own expectations never touch that part.
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        engine::Time::useSystemWallClock();
        LeagueWarTest::TearDown();
    }
    // Moves the clock to an offset from T0 without running a frame. at(29) stands 29 seconds after
    // the start, whatever was set before.
    void at(int64_t seconds) { engine::Time::setWallClock((T0 + seconds) * 1000, 0); }
    // Details of a city as the server sends them. The own_ fields describe the city's owner and
    // not the player: the panel shows own_leaguename in its owner labels. A starter of 0 leaves
    // the gathering without a starting role.
    static qz_net::league_war_city_details_s2c details(int32_t city, S state, int64_t starter = 0) {
        qz_net::league_war_city_details_s2c d;
        d.city = city;
        d.state = static_cast<uint8_t>(state);
        d.own_leagueid = 9;
        d.own_leaguename = "Harbor";
        d.own_league_fightforce = 4321;
        d.own_league_flag = 10001;
        d.own_force = 2;
        d.gatherid = 31;
        d.init_roleid = starter;
        d.protect_cd = 120;
        return d;
    }
    // Delivers the details and runs up to 30 frames until the feature holds its window. The result
    // is null if none came, so callers assert on it. With a city window already open the loop ends
    // at once and that same window is returned, which is why tests that need a fresh one call
    // closeWnd in between.
    LeagueWarCityWnd* openCity(const qz_net::league_war_city_details_s2c& d) {
        receive(d);
        for (int i = 0; i < 30 && !war().m_leaguewarcitywnd; ++i) {
            frame();
        }
        // One more frame after the window is there, before a caller looks at its panels.
        frame();
        return war().m_leaguewarcitywnd.get();
    }
    // Closes the window and waits until it is gone, so that the next opening makes a new one.
    void closeWnd(std::string_view name) {
        pw->hide(name, {});
        for (int i = 0; i < 30 && pw->isOpen(name); ++i) {
            frame();
        }
        frame();
    }
    // False for an object that is missing as well as for one that is inactive. An expectation that
    // something is shown therefore also proves that its path exists.
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    // Looks for the whole text among the queued tips, so the wording and the number of seconds
    // have to match exactly.
    static bool tipQueued(const std::string& t) {
        const auto& q = Global::use<FlyWordManager>().m_tipsList;
        return std::find(q.begin(), q.end(), t) != q.end();
    }
    // A team for the sign-up list. The league's name is made from its id, so league 5 becomes
    // "L5", and the 4 members are what a member label such as "(4/20)" counts.
    static qz_net::l_war_team team(int32_t gather, int32_t faction, int32_t league, uint8_t force) {
        qz_net::l_war_team t;
        t.gatherid = gather;
        t.faction = static_cast<uint8_t>(faction);
        t.leagueid = league;
        t.leaguename = "L" + std::to_string(league);
        t.league_flag = 10001;
        t.member_count = 4;
        t.force = force;
        return t;
    }
};

TEST_F(LeagueWarWindowsTest, ATabWithoutItsDataWaitsForTheReplyAndOnlyTheShownTabKeepsData) {
    auto report = std::make_shared<const qz_net::league_war_report_s2c>();
    // The arguments are the city, the tab index and that tab's data. As the report comes along,
    // the window can open on tab 2 at once with nothing to wait for.
    BaseWnd* opened = openWnd(WndNameDefine::LEAGUEWAR_CITY_WND, Args{101, 2, report});
    auto* wnd = dynamic_cast<LeagueWarCityWnd*>(opened);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->currentTab(), 2);
    EXPECT_TRUE(wnd->holdsReport());
    EXPECT_EQ(text(wnd->gameObject(), "node/titleLb"), "Stonebridge");

    // The information tab is asked for; the report stays shown until the details arrive.
    click(wnd->gameObject()->findChild("node/lefttag/btn1"));
    EXPECT_EQ(wnd->currentTab(), 2);
    EXPECT_FALSE(wnd->holdsDetails());
    receive(details(101, S::UNGATHER));
    EXPECT_EQ(wnd->currentTab(), 0);
    EXPECT_TRUE(wnd->holdsDetails());
    EXPECT_FALSE(wnd->holdsReport()) << "only the shown tab's data is kept";
    EXPECT_EQ(war().lastCityId(), 101);

    // The sign-up tab always asks afresh, even while it shows.
    auto list = std::make_shared<qz_net::league_war_gather_list_s2c>();
    list->city = 101;
    // Handing the list to the window also switches it to the sign-up tab; no click comes before
    // it.
    wnd->onReceiveWarGatherList(list);
    EXPECT_EQ(wnd->currentTab(), 1);
    // Choosing the tab that is already shown drops the held list but leaves the index at 1, so the
    // panel stays in place while the new list is on its way.
    wnd->onChooseTab(1);
    EXPECT_FALSE(wnd->holdsGatherList());
    EXPECT_EQ(wnd->currentTab(), 1);

    // A details update while another tab shows changes nothing.
    qz_net::league_war_city_details_update_s2c up;
    // The update names the window's own city, so the shown tab is what keeps it from having an
    // effect, not a different city id.
    up.city = 101;
    receive(up);
    EXPECT_FALSE(wnd->holdsDetails());
}

TEST_F(LeagueWarWindowsTest, TheInformationPanelShowsWhatTheStateAllows) {
    // One city in one state, with the expected visibility of four parts: the gathering controls,
    // the text that gathering is not possible, the join button and the mark of a running
    // gathering.
    struct Case {
        int32_t city;
        S state;
        bool gather, cannot, join, hadgather;
    };
    // In the first three rows the state leaves room for a new gathering, and the city decides
    // between the controls and the refusal: 103 and 102 share the state UNGATHER but differ in the
    // result. DEFENCE and HADGATHER both offer joining, and the mark comes with HADGATHER alone.
    const Case cases[] = {
        {103, S::UNGATHER, false, true, false, false}, // a big city of another camp
        {102, S::UNGATHER, true, false, false, false}, // the camp's own big city
        {101, S::BELONG_OTHERLEAGUE, true, false, false, false}, {101, S::DEFENCE, false, false, true, false},
        {101, S::HADGATHER, false, false, true, true},
    };
    for (const Case& c : cases) {
        LeagueWarCityWnd* wnd = openCity(details(c.city, c.state));
        ASSERT_TRUE(wnd);
        LeagueWarCityInfoPanel* info = wnd->infoPanel();
        ASSERT_TRUE(info && info->getIsReady());
        engine::GameObject* p = info->gameObject();
        EXPECT_EQ(shown(p, "bottom/gathernode"), c.gather) << c.city << " " << int(c.state);
        EXPECT_EQ(shown(p, "bottom/cannotgatherLb"), c.cannot) << c.city << " " << int(c.state);
        EXPECT_EQ(shown(p, "bottom/joinBtn"), c.join) << c.city << " " << int(c.state);
        EXPECT_EQ(shown(p, "left/hadgathersp"), c.hadgather) << c.city << " " << int(c.state);
        EXPECT_FALSE(shown(p, "left/inviteBtn"));
        // Of the states in the table, a running gathering is the one that hides the protection
        // block, even though the details carry a protect_cd of 120 in every case.
        EXPECT_EQ(shown(p, "bottom/protectnode"), c.state != S::HADGATHER);
        // Without this the next openCity would find the old window still held and return it, and a
        // case could pass on what the previous one left behind.
        closeWnd(WndNameDefine::LEAGUEWAR_CITY_WND);
    }
}

TEST_F(LeagueWarWindowsTest, GatheringAtACityOfAnotherLeagueAsksWhetherToHelpInstead) {
    LeagueWarCityWnd* wnd = openCity(details(101, S::BELONG_OTHERLEAGUE));
    ASSERT_TRUE(wnd);
    engine::GameObject* p = wnd->infoPanel()->gameObject();
    EXPECT_EQ(text(p, "bottom/gathernode/costLb"), "x1");
    // The cost is still written as "x1"; the missing item shows in the colour alone, and the
    // button below can still be clicked.
    EXPECT_EQ(wnd->infoPanel()->costLb()->color(), ColorDefine::UnFinishConditionColor) << "no gathering item";
    click(p->findChild("bottom/gathernode/gatherBtn"));
    MessageBox* box = nullptr;
    // The assignment inside the condition is intended: each pass looks again at the common dialog,
    // and the loop ends as soon as it is a MessageBox. After 10 frames without one, box stays null
    // and the assertion below stops the test.
    for (int i = 0; i < 10 && !(box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog())); ++i) {
        frame();
    }
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info,
              "Another league of your camp is already gathering here. Start your own gathering or help them?");
    // The help choice switches the window to its sign-up tab, which it asks for afresh.
    ASSERT_TRUE(box->data()->btnRightFunc);
    // The handler is called directly in place of a click on the box's right button. It only starts
    // the request, so the window stays on tab 0 and holds no list until the reply arrives.
    box->data()->btnRightFunc({});
    EXPECT_EQ(wnd->currentTab(), 0) << "the sign-up tab waits for its list";
    EXPECT_FALSE(wnd->holdsGatherList());
}

TEST_F(LeagueWarWindowsTest, RewardBlocksMoveDownForAFourthRewardAndTheBigCityNote) {
    LeagueWarCityWnd* small = openCity(details(101, S::UNGATHER));
    ASSERT_TRUE(small);
    LeagueWarCityInfoPanel* info = small->infoPanel();
    EXPECT_EQ(info->conquerRewards().size(), 3u);
    ASSERT_EQ(info->dailyRewards().size(), 2u);
    EXPECT_EQ(info->dailyRewards()[0]->rewardLb()->text(), "2 per 1 min");
    // The daily rewards come in a fixed order, resource 21 before 22, and each entry's icon
    // carries the id that its tip is opened for.
    EXPECT_EQ(info->dailyRewards()[0]->resTip()->m_protoId, 21);
    EXPECT_EQ(info->dailyRewards()[1]->resTip()->m_protoId, 22);
    EXPECT_EQ(info->dailyRewards()[1]->gameObject()->transform()->localPosition().y, -46.0f);
    // Kept as the yardstick for the big city below. The number is copied out because the small
    // city's window is closed before the comparison.
    const float smallY = info->dailyBlock()->transform()->localPosition().y;
    EXPECT_FALSE(shown(info->gameObject(), "right/contentview/content/joinconditionLb"));
    closeWnd(WndNameDefine::LEAGUEWAR_CITY_WND);

    LeagueWarCityWnd* big = openCity(details(102, S::UNGATHER));
    ASSERT_TRUE(big);
    info = big->infoPanel();
    EXPECT_EQ(info->conquerRewards().size(), 4u);
    // Three rewards fill the first row, so the fourth starts a second one at y -120. Heights grow
    // upwards, and a lower place has the smaller y.
    EXPECT_EQ(info->conquerRewards()[3]->gameObject()->transform()->localPosition().y, -120.0f);
    EXPECT_TRUE(shown(info->gameObject(), "right/contentview/content/joinconditionLb"));
    // The note stands under the second row of rewards and the daily block under the note's lines
    // (two of them here), none over another.
    EXPECT_LE(info->dailyBlock()->transform()->localPosition().y, smallY - 120.0f - 30.0f);
    engine::GameObject* content = info->gameObject()->findChild("right/contentview/content");
    ASSERT_TRUE(content);
    // All three boxes are measured against the same content object, which makes their edges
    // comparable. y0 is the lower edge and y1 the upper one, so a part lies below another when its
    // y1 is no greater than the other's y0.
    const auto note = testing::drawnBox(content->findChild("joinconditionLb"), *content);
    const auto rewards = testing::drawnBox(content->findChild("conquernode/rewardnode"), *content);
    const auto daily = testing::drawnBox(info->dailyBlock(), *content);
    ASSERT_TRUE(note && rewards && daily);
    // A height above 30 shows that the note runs over more than one line. The overlap checks that
    // follow would prove less with a note of a single line.
    EXPECT_GT(note->y1 - note->y0, 30.0f) << "the note wraps: " << note->text();
    EXPECT_LE(note->y1, rewards->y0) << "the note " << note->text() << ", the rewards " << rewards->text();
    EXPECT_LE(daily->y1, note->y0) << "the daily block " << daily->text() << ", the note " << note->text();
}

TEST_F(LeagueWarWindowsTest, EachKindOfCallWaitsThirtySecondsAfterItsLastOne) {
    using Call = LeagueDefine::LeagueWarCallType;
    // The last argument, 77, is the role that started the gathering, and it is what lets the
    // player call here.
    LeagueWarCityWnd* wnd = openCity(details(101, S::HADGATHER, 77));
    ASSERT_TRUE(wnd);
    LeagueWarCityInfoPanel* info = wnd->infoPanel();
    // The starter may call without the league's right.
    joinLeague(5, 3);
    // The league was joined after the panel had been drawn, so the panel has to be told to work
    // out its buttons anew.
    info->onReceiveCityDetailsUpdate();
    EXPECT_TRUE(shown(info->gameObject(), "bottom/callBtn"));

    const int32_t force = static_cast<int32_t>(Call::Force);
    const int32_t league = static_cast<int32_t>(Call::League);
    struct Step {
        int64_t at;
        int32_t kind;
        bool sent;
        const char* tip;
    };
    // Each kind keeps its own time. The force call at 0 blocks the next one until 30, so at 29 one
    // second is left, while the league call goes out at 29. The refused try at 29 does not restart
    // the wait, or the call at 30 would fail. The league call of 29 is free again at 59, so at 45
    // there are 14 seconds left.
    const Step steps[] = {
        {0, force, true, nullptr},
        {29, force, false, "Wait 1 s before inviting again."},
        {29, league, true, nullptr},
        {30, force, true, nullptr},
        {45, league, false, "Wait 14 s before inviting again."},
    };
    for (const Step& s : steps) {
        at(s.at);
        EXPECT_EQ(info->onSendCall(s.kind), s.sent) << "at " << s.at << " kind " << s.kind;
        // Only the refused steps name a tip; for a call that goes out no tip is checked.
        if (s.tip) {
            EXPECT_TRUE(tipQueued(s.tip)) << s.tip;
        }
    }
}

// The call list's background closes it from anywhere on the screen, also on one wider than the
// design: from the strips beside the design's width and from over the window's other controls.
TEST_F(LeagueWarWindowsTest, OnAWideScreenATapAnywhereBesideTheCallListClosesIt) {
    // Made before the window opens and kept to the end of the test, so the opening and every tap
    // happen on the widened screen.
    const testing::WideScreen wide(rootGo);
    LeagueWarCityWnd* wnd = openCity(details(101, S::HADGATHER, 77));
    ASSERT_TRUE(wnd);
    LeagueWarCityInfoPanel* info = wnd->infoPanel();
    joinLeague(5, 3);
    info->onReceiveCityDetailsUpdate();
    engine::GameObject* panel = info->gameObject();
    engine::GameObject* callBtn = panel->findChild("bottom/callBtn");
    engine::GameObject* list = panel->findChild("bottom/callnode");
    engine::GameObject* bg = panel->findChild("bottom/callnode/callbg");
    ASSERT_TRUE(callBtn && list && bg);
    int closedBeside = 0;
    // Each point starts with a tap on the call button, because the round before left the list
    // closed. The check that the list is active proves that it really opened again.
    for (engine::Vector2 at : testing::screenPoints()) {
        ASSERT_TRUE(tap(callBtn));
        ASSERT_TRUE(list->activeSelf());
        // Aiming only tells what a tap at this point would hit. It is asked first because a tap on
        // one of the list's entries would send a call and not test the background.
        engine::GameObject* hit = engine::ui::PlayerTap::aim(bg, at).hit;
        if (hit && hit != bg && hit->parent() == list) {
            // With the list open this call closes it again. Skipping it would make the next
            // round's tap on the call button close the list and fail its assertion.
            info->onClickCall(); // one of the list's own two entries lies there
            continue;
        }
        ASSERT_TRUE(testing::tapAt(bg, at, [this] { frame(); }));
        EXPECT_FALSE(list->activeSelf()) << at.x << ", " << at.y;
        ++closedBeside;
    }
    // Guards the loop itself: if most points were skipped as entries, the expectations inside
    // would hardly ever run and the test would still pass.
    EXPECT_GT(closedBeside, 40) << "the list's entries take only the points they lie on";
}

TEST_F(LeagueWarWindowsTest, TheSeasonsEndTintsTheButtonsBlackButLeavesThemWorking) {
    // The message arrives before the window exists, so the panel has to take the season's state
    // from what the feature remembers when it opens.
    receive(qz_net::league_war_season_is_be_going_to_end_update_s2c(uint8_t{1}));
    LeagueWarCityWnd* wnd = openCity(details(101, S::UNGATHER));
    ASSERT_TRUE(wnd);
    auto* btn =
        wnd->infoPanel()->gameObject()->findChild("bottom/gathernode/gatherBtn")->GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->defaultColor(), engine::Color(0, 0, 0, 1));
    // The tint changes the look alone: the click handler is still attached, and the button still
    // reacts.
    EXPECT_TRUE(engine::ui::UIEventListener::get(btn->gameObject())->onClick);
}

TEST_F(LeagueWarWindowsTest, TheSignUpPanelShowsTheDefenderApartAndLabelsJoiningByTheRules) {
    // Builds a gathering list for a city. The result is not const so that it can be filled; it is
    // turned into a pointer to const where it goes into the window's arguments.
    auto listOf = [](int32_t city, std::vector<qz_net::l_war_team> teams) {
        auto l = std::make_shared<qz_net::league_war_gather_list_s2c>();
        l->city = city;
        l->teams = std::move(teams);
        return l;
    };
    // Team 2 is on side 2, the defending side, so it leaves the grid for the block of its own, and
    // teams 1 and 3 remain. Both of these belong to camp 1, but only team 1 is of league 5.
    BaseWnd* opened = openWnd(WndNameDefine::LEAGUEWAR_CITY_WND,
                              Args{102, 1,
                                   std::shared_ptr<const qz_net::league_war_gather_list_s2c>(
                                       listOf(102, {team(1, 1, 5, 1), team(2, 2, 9, 2), team(3, 1, 8, 1)}))});
    auto* wnd = dynamic_cast<LeagueWarCityWnd*>(opened);
    ASSERT_TRUE(wnd);
    frame();
    LeagueWarCitySignUpPanel* panel = wnd->signUpPanel();
    ASSERT_TRUE(panel && panel->defendData());
    EXPECT_EQ(panel->defendData()->p_gatherid, 2);
    engine::GameObject* defend = panel->gameObject()->findChild("defendnode");
    EXPECT_EQ(text(defend, "memberLb"), "(4/20)");
    EXPECT_EQ(text(defend, "actionBtn/btnLb"), "View") << "another camp";
    ASSERT_TRUE(panel->grid() && panel->grid()->getDatas());
    ASSERT_EQ(panel->grid()->getDatas()->size(), 2u);
    // The grid finds its cells by gathering id, and the id is spelled as a 64-bit integer to match
    // the key type of the rows.
    auto* own = dynamic_cast<LeagueWarCitySignUpCell*>(panel->grid()->GetCellById(GridDataId(int64_t{1})));
    auto* camp = dynamic_cast<LeagueWarCitySignUpCell*>(panel->grid()->GetCellById(GridDataId(int64_t{3})));
    ASSERT_TRUE(own && camp);
    EXPECT_EQ(text(own->gameObject(), "actionBtn/btnLb"), "Join");
    // Being of the same camp is not enough at city 102: the team of league 8 can be looked at,
    // while the one of league 5 can be joined.
    EXPECT_EQ(text(camp->gameObject(), "actionBtn/btnLb"), "View") << "a big city";

    // The next list has no defender: its button goes.
    wnd->onReceiveWarGatherList(listOf(102, {team(4, 1, 8, 1)}));
    EXPECT_EQ(panel->defendData(), nullptr);
    // The block's object is the same one as before, so this shows that the panel clears what the
    // earlier defender had switched on.
    EXPECT_FALSE(shown(defend, "actionBtn"));

    // At the king city, teams of another camp show no button; a team of the camp may be joined.
    wnd->onChooseTab(1);
    auto king = listOf(104, {team(5, 1, 8, 1), team(6, 1, 9, 2)});
    // The rules are checked on the row data alone, without a window: the city given to the
    // constructor decides together with the team's camp.
    std::vector<LeagueWarCitySignUpTeamVo> vos;
    for (const auto& t : king->teams) {
        vos.emplace_back(t, 104);
    }
    EXPECT_TRUE(vos[0].getIsCanShowAction());
    EXPECT_TRUE(vos[0].getIsCanJoin());
    EXPECT_FALSE(vos[1].getIsCanShowAction());
    // The counterpart to the king city: a team with the same side, league and camp does show its
    // button at city 101, so the city makes the difference and not the camp alone.
    EXPECT_TRUE(LeagueWarCitySignUpTeamVo(team(7, 1, 9, 2), 101).getIsCanShowAction());
}

TEST_F(LeagueWarWindowsTest, TheRewardRulesShowTheSecondValueFirstAndTheDefenceRewardInSilver) {
    auto* wnd = dynamic_cast<LeagueWarCityRewardRuleWnd*>(openWnd(WndNameDefine::LEAGUEWAR_CITYREWARDRULE_WND));
    ASSERT_TRUE(wnd);
    struct Row {
        const char* v0;
        const char* v1;
        const char* v2;
        int32_t third;
    };
    // The texts expected in the three columns of each row, then the resource of the third column.
    // The first two columns have the same icons in every row, 22 and then 21, while the third goes
    // from 25 in the first two rows to 26 in the last two.
    const Row rows[4] = {
        {"12", "40", "700", 25}, {"6", "20", "300", 25}, {"9", "30", "500", 26}, {"3", "10", "200", 26}};
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(wnd->valueLb(r, 0)->text(), rows[r].v0) << "row " << r;
        EXPECT_EQ(wnd->valueLb(r, 1)->text(), rows[r].v1) << "row " << r;
        EXPECT_EQ(wnd->valueLb(r, 2)->text(), rows[r].v2) << "row " << r;
        EXPECT_EQ(wnd->resIcon(r, 0)->m_protoId, 22);
        EXPECT_EQ(wnd->resIcon(r, 1)->m_protoId, 21);
        EXPECT_EQ(wnd->resIcon(r, 2)->m_protoId, rows[r].third);
    }
    // The close button is driven by a release here. The feature lets go of its window within the
    // next frame, which the last check relies on.
    release(wnd->gameObject()->findChild("closeBtn"));
    frame();
    EXPECT_FALSE(war().m_rewardrulewnd);
}

// Leagues name themselves: the city window shows an owner's and a team's name as written.
TEST_F(LeagueWarWindowsTest, TheCityWindowShowsLeagueNamesAsWritten) {
    // The letter at the end tells the names apart: O for the owner, and later A and D for the two
    // teams. A label filled from the wrong league would then be noticed.
    const std::string owner = std::string(testing::MARKUP_NAME) + "O";
    auto d = details(101, S::BELONG_OTHERLEAGUE);
    d.own_leaguename = owner;
    LeagueWarCityWnd* wnd = openCity(d);
    ASSERT_TRUE(wnd && wnd->infoPanel() && wnd->infoPanel()->getIsReady());
    engine::GameObject* info = wnd->infoPanel()->gameObject();
    EXPECT_TRUE(testing::showsLiterally(info, "left/ownernameLb", owner));
    EXPECT_TRUE(testing::showsLiterally(info, "right/contentview/content/ownerLb", owner));
    closeWnd(WndNameDefine::LEAGUEWAR_CITY_WND);

    // Takes the team by value and returns the changed copy, so it can wrap a fresh team() inside
    // the list below.
    auto named = [](qz_net::l_war_team t, std::string_view mark) {
        t.leaguename = std::string(testing::MARKUP_NAME) + std::string(mark);
        return t;
    };
    auto list = std::make_shared<qz_net::league_war_gather_list_s2c>();
    list->city = 102;
    list->teams = {named(team(1, 1, 5, 1), "A"), named(team(2, 2, 9, 2), "D")};
    auto* signUp = dynamic_cast<LeagueWarCityWnd*>(
        openWnd(WndNameDefine::LEAGUEWAR_CITY_WND,
                Args{102, 1, std::shared_ptr<const qz_net::league_war_gather_list_s2c>(list)}));
    ASSERT_TRUE(signUp);
    frame();
    LeagueWarCitySignUpPanel* panel = signUp->signUpPanel();
    ASSERT_TRUE(panel && panel->grid());
    // The second team defends and appears in the block of its own, the first in the grid. The two
    // are filled by different code paths, so both are checked.
    EXPECT_TRUE(testing::showsLiterally(panel->gameObject(), "defendnode/nameLb", list->teams[1].leaguename));
    auto* cell = panel->grid()->GetCellById(GridDataId(int64_t{1}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(testing::showsLiterally(cell->gameObject(), "nameLb", list->teams[0].leaguename));
}

// Adds what the gathering window needs: rows of the player's gatherings, an opener that delivers
// them, and a reader for the order of the grid.
class LeagueWarGatherWindowTest : public LeagueWarWindowsTest {
protected:
    // One gathering between league 5 of camp 1 and league 9 of camp 2. The faction is the player's
    // side, 1 for attack and 2 for defence, and it decides which list the row lands in. Type 1 is
    // a camp gathering and type 2 a league gathering. The 300 seconds left are shown as
    // "00:05:00".
    static qz_net::l_gather_data row(int32_t gather, int32_t type, int32_t faction, int32_t city = 101) {
        qz_net::l_gather_data d;
        d.gatherid = gather;
        d.city = city;
        d.type = static_cast<uint8_t>(type);
        d.attack.id = 5;
        d.attack.name = "Lanterns";
        d.attack.force = 1;
        d.defense.id = 9;
        d.defense.name = "Harbor";
        d.defense.force = 2;
        d.self_faction = static_cast<uint8_t>(faction);
        d.gather_left_sec = 300;
        return d;
    }
    // Works like openCity: the list message opens the window, and null comes back if it has not
    // appeared after 30 frames. An empty list opens it as well.
    LeagueWarGatherWnd* openGather(std::vector<qz_net::l_gather_data> rows) {
        qz_net::league_war_self_gather_list_s2c m;
        m.gather_data_list = std::move(rows);
        receive(m);
        for (int i = 0; i < 30 && !war().m_gatherwnd; ++i) {
            frame();
        }
        frame();
        return war().m_gatherwnd.get();
    }
    // Reads the ids from the grid's data and not from its cells, so the order is complete even for
    // rows that have no cell at the moment. A missing grid or missing data gives an empty list.
    static std::vector<int64_t> shownIds(QVGridList* grid) {
        std::vector<int64_t> ids;
        if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
            for (const auto& d : *data) {
                ids.push_back(d.as<LeagueWarGatherVo>()->p_gatherid);
            }
        }
        return ids;
    }
};

TEST_F(LeagueWarGatherWindowTest, TheWindowWaitsForTheBoardAndListsTheGatheringsBySide) {
    // Sent before the list, so the window already knows at its first sorting that gathering 40 is
    // the player's own.
    receive(qz_net::league_war_update_gatherid_s2c(40));
    LeagueWarGatherWnd* wnd =
        openGather({row(30, 2, 1), row(40, 2, 1), row(20, 1, 1), row(50, 2, 2, 104), row(10, 2, 1)});
    ASSERT_TRUE(wnd);
    // The index -1 means that no tab is chosen yet. The gatherings have arrived, but the window
    // does not fall back to their tab by itself; the click below does that.
    EXPECT_EQ(wnd->currentTab(), -1) << "the board tab waits for the board";
    EXPECT_EQ(wnd->boardPanel(), nullptr);
    EXPECT_TRUE(shown(wnd->gameObject(), "node/toppanel/lefttag/btn2/tipsp")) << "the player gathers";

    click(wnd->gameObject()->findChild("node/toppanel/lefttag/btn2"));
    EXPECT_EQ(wnd->currentTab(), 1);
    LeagueWarGatherPanel* panel = wnd->gatherPanel();
    ASSERT_TRUE(panel && panel->getIsReady());
    // The player's own gathering first, then camp before league gatherings, then by id.
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{40, 20, 10, 30}));
    EXPECT_TRUE(panel->attackTip()->activeSelf());
    EXPECT_FALSE(panel->defenceTip()->activeSelf());
    auto* own = dynamic_cast<LeagueWarGatherCell*>(panel->grid()->GetCellById(GridDataId(int64_t{40})));
    ASSERT_TRUE(own);
    EXPECT_TRUE(shown(own->gameObject(), "campbgSp2"));
    EXPECT_FALSE(shown(own->gameObject(), "leaguebgSp"));
    EXPECT_EQ(text(own->gameObject(), "middlenode/timenode/timeParBg/timeLb"), "00:05:00");
    EXPECT_EQ(text(own->gameObject(), "attacknode/attacknumLb"), "(0/10)");

    // The defence side: no countdown and no attacker's flag; the attacker's button shows the detail.
    click(panel->gameObject()->findChild("tag/defenceBtn"));
    EXPECT_EQ(shownIds(panel->grid()), std::vector<int64_t>{50});
    auto* defend = dynamic_cast<LeagueWarGatherCell*>(panel->grid()->GetCellById(GridDataId(int64_t{50})));
    ASSERT_TRUE(defend);
    EXPECT_FALSE(shown(defend->gameObject(), "middlenode/timenode"));
    EXPECT_EQ(text(defend->gameObject(), "attacknode/attacknameLb"), "Enemy");
    EXPECT_EQ(text(defend->gameObject(), "attacknode/attackactionBtn/btnLb"), "Details");
    EXPECT_TRUE(shown(defend->gameObject(), "defencenode/defenceactionBtn"));

    // A list update keeps the defence side.
    qz_net::league_war_self_gather_list_s2c again;
    // Row 60 is of type 1 and so comes before 50 despite its higher id. Neither is the player's
    // own gathering, which is still 40.
    again.gather_data_list = {row(50, 2, 2, 104), row(60, 1, 2, 104)};
    receive(again);
    EXPECT_EQ(panel->currentTab(), 1);
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int64_t>{60, 50}));

    // Leaving the gathering takes the dot away.
    receive(qz_net::league_war_update_gatherid_s2c(0));
    // The id 0 stands for no gathering. The dot follows this message alone; no new list is needed.
    EXPECT_FALSE(shown(wnd->gameObject(), "node/toppanel/lefttag/btn2/tipsp"));
}

TEST_F(LeagueWarGatherWindowTest, AGatheringBarIsFullOnceItsTimeHasPassedAndNeverNaN) {
    struct Case {
        int32_t total;
        int32_t left;
        float fill;
    };
    // The fill is the part of the time that has passed, (total - left) / total: with 600 and 300
    // it is 0.5. With 700 left of 600 it would fall below zero and is held at 0. A total of 0
    // would divide zero by zero, and the bar counts as full.
    const Case cases[] = {{600, 600, 0.0f}, {600, 300, 0.5f}, {600, 0, 1.0f}, {0, 0, 1.0f}, {600, 700, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(LeagueWarGatherCell::timeFill(c.total, c.left), c.fill) << c.total << "/" << c.left;
    }
}

TEST_F(LeagueWarGatherWindowTest, TheBoardListsOldestFirstAndPostsOnlyWithTheRightToLeaveMessages) {
    // A letter with its id, time and author. The content carries colour markup, and the positions
    // are the author's, not the player's.
    auto board = [](int32_t id, int32_t ts, int64_t role) {
        qz_net::force_board b;
        b.id = id;
        b.timestamp = ts;
        b.role.roleid = role;
        b.role.rolename = "R" + std::to_string(role);
        b.content = "hello [ff0000]x[-]";
        b.mainland_position = 13;
        b.force_position = 5;
        return b;
    };
    // An empty list is enough to open the window; the board sent next is what brings up its first
    // tab.
    LeagueWarGatherWnd* wnd = openGather({});
    ASSERT_TRUE(wnd);
    auto msg = std::make_shared<qz_net::force_letter_board_message_s2c>();
    msg->boards = {board(1, 300, 12), board(2, 100, 77), board(3, 200, 12)};
    receive(*msg);
    // The panel may exist before it is ready, so the wait covers both. The short-circuit keeps
    // getIsReady from being called on a null panel.
    for (int i = 0; i < 10 && !(wnd->boardPanel() && wnd->boardPanel()->getIsReady()); ++i) {
        frame();
    }
    LeagueWarMessagePanel* panel = wnd->boardPanel();
    ASSERT_TRUE(panel && panel->getIsReady());
    EXPECT_EQ(wnd->currentTab(), 0);
    ASSERT_EQ(panel->datas().size(), 3u);
    // Sorted by time and not by id: the times 100, 200 and 300 belong to the letters 2, 3 and 1.
    EXPECT_EQ(panel->datas()[0]->p_id, 2);
    EXPECT_EQ(panel->datas()[2]->p_id, 1);
    EXPECT_FALSE(panel->emptyLb()->activeSelf());
    EXPECT_FALSE(panel->bottom()->activeSelf()) << "camp position 5 may not post";
    EXPECT_EQ(panel->costLb()->text(), "25");
    EXPECT_EQ(panel->datas()[0]->key.size(), 32u) << "a translation key of its own";

    // The translation mark: running while a translation is asked for, still once it is shown.
    auto rec = panel->datas()[0];
    // The board's grid is keyed by the record's own text key and not by the letter's id.
    auto* cell = dynamic_cast<LeagueWarMessageCell*>(panel->grid()->GetCellById(GridDataId(rec->key)));
    ASSERT_TRUE(cell);
    auto* mark = cell->gameObject()->findChild("Left/msgbgsp/transSp");
    EXPECT_FALSE(mark->activeSelf());
    rec->p_transStatu = TranslatStatu::TRANSLATING;
    cell->updateTranslatStatu();
    EXPECT_TRUE(mark->activeSelf());
    auto* anim = mark->GetComponent<QVSpriteAnimation>();
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->isPlaying());
    // The state is back to none, but the translation is on show, so the mark stays visible while
    // its animation stops.
    rec->p_transStatu = TranslatStatu::NULL_;
    rec->p_isShowTranslated = true;
    cell->updateTranslatStatu();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_FALSE(anim->isPlaying());

    // An older message pushed later still goes to the end; a second board changes nothing.
    receive(qz_net::force_letter_add_board_message_s2c(board(4, 50, 12)));
    // Letter 4 has time 50 and is older than all the others, yet it lands at index 3: sorting
    // happens when the board is set, and pushed letters are appended.
    ASSERT_EQ(panel->datas().size(), 4u);
    EXPECT_EQ(panel->datas()[3]->p_id, 4);
    panel->setData({board(9, 1, 12)});
    EXPECT_EQ(panel->datas().size(), 4u);

    // Posting: markup alone is nothing; text goes out and the input empties at once.
    setCamp(1, 3);
    panel->input()->setValue("[ff0000][-]");
    panel->onClickSend();
    EXPECT_TRUE(tipQueued("Type a message first."));
    // A refused message stays in the input, so the player can go on editing it.
    EXPECT_EQ(panel->input()->value(), "[ff0000][-]");
    // Once the markup is taken away "to the walls" remains, so this one counts as text and is
    // sent.
    panel->input()->setValue("[b]to the walls[/b]");
    panel->onClickSend();
    EXPECT_EQ(panel->input()->value(), "");
}

TEST_F(LeagueWarGatherWindowTest, AnEmptyBoardShowsTheEmptyTextAndThePostingBarByRight) {
    struct Case {
        uint8_t force;
        uint8_t position;
        bool bar;
    };
    // Positions 1 and 3 of a camp may post, 5 and 9 may not. Camp 0 means that the player has
    // none, and then position 3 does not help either.
    const Case cases[] = {{1, 3, true}, {1, 1, true}, {1, 5, false}, {0, 3, false}, {1, 9, false}};
    for (const Case& c : cases) {
        // The camp is set before the window opens, so the panel decides about its posting bar with
        // the right values the first time it is shown.
        setCamp(c.force, c.position);
        LeagueWarGatherWnd* wnd = openGather({});
        ASSERT_TRUE(wnd);
        // A board without letters still counts as the board's arrival: the tab opens and shows its
        // empty text instead of waiting on.
        receive(qz_net::force_letter_board_message_s2c{});
        for (int i = 0; i < 10 && !(wnd->boardPanel() && wnd->boardPanel()->getIsReady()); ++i) {
            frame();
        }
        LeagueWarMessagePanel* panel = wnd->boardPanel();
        ASSERT_TRUE(panel && panel->getIsReady());
        EXPECT_TRUE(panel->emptyLb()->activeSelf());
        EXPECT_EQ(panel->bottom()->activeSelf(), c.bar) << "camp " << int(c.force) << " position " << int(c.position);
        // Closed in each round, so that the next case builds its panel anew for its own camp and
        // position.
        closeWnd(WndNameDefine::LEAGUEWAR_GATHER_WND);
    }
}

TEST_F(LeagueWarGatherWindowTest, AGatheringShowsBothLeaguesNamesAsWritten) {
    qz_net::l_gather_data d = row(30, 2, 1);
    d.attack.name = std::string(testing::MARKUP_NAME) + "A";
    d.defense.name = std::string(testing::MARKUP_NAME) + "D";
    // The row is copied into the list, so d keeps its names for the comparison at the end.
    LeagueWarGatherWnd* wnd = openGather({d});
    ASSERT_TRUE(wnd);
    // No board was sent, so no tab is open yet; the click brings up the gatherings, whose data is
    // already there.
    click(wnd->gameObject()->findChild("node/toppanel/lefttag/btn2"));
    LeagueWarGatherPanel* panel = wnd->gatherPanel();
    ASSERT_TRUE(panel && panel->getIsReady());
    auto* cell = panel->grid()->GetCellById(GridDataId(int64_t{30}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(testing::showsLiterally(cell->gameObject(), "attacknode/attacknameLb", d.attack.name));
    EXPECT_TRUE(testing::showsLiterally(cell->gameObject(), "defencenode/defencenameLb", d.defense.name));
}

} // namespace league_war_windows_test
} // namespace kt
