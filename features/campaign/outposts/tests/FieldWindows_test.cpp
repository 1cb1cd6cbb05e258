// The campaign's result, buy-count, sweep-results and level-up windows on their own layouts:
// what they compute (experience sums, stars, tiered prices and maxima, sweep gains), how their
// shows run, and that each layout holds what its window finds.
#include "features/campaign/tests/FieldWindowsTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "battle/flow/BattleManager.h"
#include "core/PlayerIds.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIProgressBar.h"
#include "features/campaign/CampaignServices.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/outposts/FieldSwapResultWnd.h"
#include "features/campaign/outposts/RoleLevelUpWnd.h"
#include "features/chat/ChatServices.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/BaseItem.h"
#include "features/items/testing/ItemEntry.h"
#include "features/login/loading/LoadingManager.h"
#include "features/world_map/WorldManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace kt {
namespace {

using A = AttrKeyDefine;
// Ids for plain items, as against the currency and experience ids 1, 2, 3 and 9 used in the reward
// rows below. ITEM_B is ITEM_A + 1, so a helper that hands out ITEM_A + k reaches it at k = 1.
constexpr int32_t ITEM_A = 40001;
constexpr int32_t ITEM_B = 40002;

// Builds one reward row. The percent is a signed whole number: -20 makes the reward's cell read
// "-20%", and the default 0 leaves the cell without a bonus label.
qz_net::rw_add added(int32_t proto, int32_t count, int32_t percent = 0) {
    qz_net::rw_add r;
    r.reward = qz_net::rw(proto, count);
    r.add_percent = percent;
    return r;
}

// ---------------------------------------------------------------- layouts

TEST(CampaignLayoutsTest, EachLayoutHoldsWhatItsWindowFinds) {
    using testing::FieldWindowsTest;
    // One layout to check: the folder and file it is loaded from, and the node paths to look up
    // below its root, with a slash between parent and child.
    struct Case {
        const char* folder;
        const char* file;
        std::vector<std::string> paths;
    };
    // Renaming or moving a node in a layout breaks the lookup by path, so a path changed in a
    // window has to change here too. Numbered runs are sampled by some of their members, such as
    // marker1 and marker6 or res1 and res3, so a gap in the middle of a run would not show here.
    const std::vector<Case> cases{
        {"Field",
         "FieldResultWnd",
         {"win/effectAnchor",
          "win/teamEffectPlace",
          "win/lineSp",
          "lose/modelView",
          "lose/teamModelPlace",
          "lose/tipLb",
          "lose/btns/levelUpBtn/btnLb",
          "lose/btns/riseBtn/btnLb",
          "lose/btns/advanceBtn/btnLb",
          "roleGrid",
          "rewardGrid/content",
          "roleCellTmpl/icon",
          "roleCellTmpl/iconFrame",
          "roleCellTmpl/levelLb",
          "roleCellTmpl/expLb",
          "roleCellTmpl/addLb",
          "roleCellTmpl/levelUpSp",
          "roleCellTmpl/expBar",
          "rewardCellTmpl/itemAnchor",
          "rewardCellTmpl/addLb",
          "bottom/sureBtn/btnLb",
          "bottom/teamSurePlace",
          "bottom/againBtn/btnLb",
          "evaluate/tipLb",
          "team/titleLb",
          "team/damageRows",
          "team/rewardGrid/content",
          "team/damageTmpl/head",
          "team/leftBtn",
          "team/rightBtn",
          "team/damageTmpl/nameLb",
          "team/damageTmpl/bar",
          "team/damageTmpl/barLb",
          "team/damageTmpl/evaluate",
          "team/damageTmpl/rewards/content",
          "team/damageRewardTmpl/itemAnchor",
          "team/rewardTmpl/itemAnchor",
          "team/rewardTmpl/nameLb"}},
        {"Field",
         "BuyCountWnd",
         {"bg", "titleLb", "desLb", "hadBuyLb", "count/countLb", "count/reduceOneBtn", "count/reduceTenBtn",
          "count/addOneBtn", "count/addTenBtn", "price/captionLb", "price/iconSp", "price/priceLb", "buyBtn/btnLb",
          "closeBtn", "bottomTipLb"}},
        {"Field",
         "FieldSwapResultWnd",
         {"list/content", "tapArea", "blockArea", "closeBtn", "cellTmpl/reward/titleLb", "cellTmpl/reward/expIcon",
          "cellTmpl/reward/expLb", "cellTmpl/reward/goldLb", "cellTmpl/reward/panel/bg",
          "cellTmpl/reward/panel/itemAnchor", "cellTmpl/reward/panel/noRewardLb", "cellTmpl/finish/successLb"}},
        {"Field",
         "RoleLevelUp",
         {"anim", "tapArea", "levelBlock/levelLb", "levelBlock/phy/captionLb", "levelBlock/phy/beforeLb",
          "levelBlock/phy/nowLb", "levelBlock/max/captionLb", "levelBlock/max/beforeLb", "levelBlock/max/nowLb"}},
        {"MainUI",
         "FieldUI",
         {"outpostPointer", "specialPointer/tagSp", "specialPointer/arrow", "progress/bar", "progress/bar/fg",
          "progress/markers/marker1", "progress/markers/marker6", "progress/boxes/box1/boxSp",
          "progress/boxes/box1/numLb", "progress/boxes/box6/starSp", "progress/flyStar", "progress/tip/tipLb", "chat",
          "res/res1", "res/res3"}},
    };
    // Folder, file and paths go in together, so the lookup has what it needs to name the layout a
    // path belongs to.
    for (const auto& c : cases) {
        FieldWindowsTest::expectPaths(c.folder, c.file, c.paths);
    }
}

// ---------------------------------------------------------------- battle result

class FieldResultWndTest : public testing::FieldWindowsTest {
protected:
    // The same id goes into the lord's ATTR_ID and into the key of the saved state from before the
    // battle. The two must agree, or the window has no earlier level to compare the lord with.
    static constexpr int64_t LORD = 7001;
    // Sets the lord as he stands after the battle: level 4, with a 50 permille experience bonus.
    // Tests that need another state change these attributes after this runs and before they open
    // the window.
    void SetUp() override {
        FieldWindowsTest::SetUp();
        serve(WndNameDefine::FIELD_RESULT_WND, "Field", "FieldResultWnd");
        auto lord = Global::use<MainLordManager>().getMainLordData();
        lord->init(A::ATTR_ID, World::AttrValue(LORD));
        lord->init(A::ATTR_LEVEL, World::AttrValue(int16_t{4}));
        lord->init(A::ATTR_SELF_EXP, World::AttrValue(int64_t{60}));
        lord->init(A::ATTR_SELF_UPEXP, World::AttrValue(int64_t{200}));
        lord->init(A::ATTR_SELF_EXPADD, World::AttrValue(50));
        // The lord's state before the battle, also at level 4. Left alone, the row therefore
        // reports 0 levels gained; a test that raises ATTR_LEVEL to 5 gets 5 - 4 = 1.
        data().p_allbeforeInfo = {{LORD, LordExpInfo{LORD, 4, 10, 200}}};
    }
    // Opens the window with the battle data as its one argument, then reads the pointer back from
    // the outposts service. The service keeps the ownership, so the result is a borrowed pointer,
    // null if no window came up; callers assert it before use.
    FieldResultWnd* open(const FieldResultData& d) {
        openWnd(WndNameDefine::FIELD_RESULT_WND, Args{d});
        return outposts().m_resultWnd.get();
    }
    // The window's team result once every reward has come in; none when it has none.
    FieldResultTeam* settledTeamResult(FieldResultWnd& w) {
        // The window holds a team result for team battles, here type 2. The wait is bounded at 200
        // frames of 50 ms, ten seconds of game time, so a show that stalls ends in a failed check
        // and not in a hang.
        FieldResultTeam* team = w.m_teamresult.get();
        for (int i = 0; team && i < 200 && !team->getIsItemRewardEnd(); ++i) {
            frame(50);
        }
        return team;
    }
    // Data for a won battle: result 1 is a win, while the loss tests below use 2. The type picks
    // the form of the show: the default 0 gives the lord's row and the reward list, 2 gives the
    // team result.
    static FieldResultData win(std::vector<qz_net::rw_add> rewards, int32_t type = 0) {
        FieldResultData d;
        d.battleType = type;
        d.result = 1;
        d.outpostId = 101;
        d.stars = 3;
        d.rewards = std::move(rewards);
        return d;
    }
};

// The mapping has an answer for counts outside its own effects too: 0, 4 and 6 all come out as the
// three-star effect, so a caller need not check the range first.
TEST_F(FieldResultWndTest, StarsPickTheirEffectAndEveryOtherCountShowsThree) {
    for (auto [stars, fx] : std::vector<std::pair<int32_t, std::string>>{{1, "huodexingxing_1xing_FX"},
                                                                         {2, "huodexingxing_2xing_FX"},
                                                                         {3, "huodexingxing_3xing_FX"},
                                                                         {4, "huodexingxing_3xing_FX"},
                                                                         {5, "huodexingxing_5xing_FX"},
                                                                         {0, "huodexingxing_3xing_FX"},
                                                                         {6, "huodexingxing_3xing_FX"}}) {
        EXPECT_EQ(FieldResultWnd::starEffect(stars), fx) << stars;
    }
}

// With true the sum takes ids 1 and 9, 120 + 30 = 150; with false it takes ids 1 and 2, 120 + 40 =
// 160. The item row counts in neither.
TEST_F(FieldResultWndTest, ExperienceSumsTheRowsOfTheRoleWithItsBonus) {
    const std::vector<qz_net::rw_add> rewards{added(1, 120), added(9, 30), added(2, 40), added(ITEM_A, 1)};
    EXPECT_EQ(FieldResultWnd::gainedExp(rewards, true), 150);
    EXPECT_EQ(FieldResultWnd::gainedExp(rewards, false), 160);
    // The bonus is in permille and the shown sum drops its fraction: 150 with 50 permille is 157.5
    // and shows 157, and 7 with 150 permille is 8.05 and shows 8. The label turns permille into
    // percent, so 50 reads "EXP+5%", and a bonus of 0 gives an empty label.
    struct Case {
        int64_t gained;
        int32_t permille;
        int64_t shown;
        std::string bonus;
    };
    for (const auto& c : std::vector<Case>{{150, 50, 157, "EXP+5%"}, {160, 0, 160, ""}, {7, 150, 8, "EXP+15%"}}) {
        EXPECT_EQ(FieldResultRoleCell::shownExp(c.gained, c.permille), c.shown) << c.gained;
        EXPECT_EQ(FieldResultRoleCell::bonusText(c.permille), c.bonus) << c.permille;
    }
    // Unlike the role row's bonus above, a reward cell's bonus is already in percent and may be
    // negative. The sign is written for gains as well, and 0 gives an empty text.
    EXPECT_EQ(FiledResultCell::bonusText(-20), "-20%");
    EXPECT_EQ(FiledResultCell::bonusText(15), "+15%");
    EXPECT_EQ(FiledResultCell::bonusText(0), "");
}

// Of the five rows, ids 1, 9 and 2 are experience and get no reward cell. That leaves two cells,
// the item and the row of id 3 with its -20%.
TEST_F(FieldResultWndTest, AWinShowsTheLordsRowThenTheRewardsOtherThanExperience) {
    FieldResultWnd* w = open(win({added(1, 120), added(9, 30), added(2, 40), added(ITEM_A, 2), added(3, 50, -20)}));
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(shown(root, "win"));
    EXPECT_FALSE(shown(root, "lose"));
    // The bottom bar is still hidden right after opening; it comes in later in the show, which the
    // check of p_bottomShown further down confirms.
    EXPECT_FALSE(shown(root, "bottom"));
    // Reward cells are added as frames pass, so the test runs until the second is there. The limit
    // of 200 frames keeps a stalled show from looping for ever, and the size checks after it then
    // fail.
    for (int i = 0; i < 200 && w->p_rewardCells.size() < 2; ++i) {
        frame(50);
    }
    // Fatal checks on the sizes stand before the cells are indexed, since reading an element of a
    // shorter vector would be undefined behaviour.
    ASSERT_EQ(w->p_roleCells.size(), 1u);
    // The lord's sum of 120 + 30 = 150 with his 50 permille is 157.5, shown as 157. The row of id
    // 2 does not enter it.
    EXPECT_EQ(w->p_roleCells[0]->addExpValue, 157);
    EXPECT_EQ(w->p_roleCells[0]->addlevel, 0);
    EXPECT_EQ(text(w->p_roleCells[0]->gameObject(), "addLb"), "EXP+5%");
    ASSERT_EQ(w->p_rewardCells.size(), 2u);
    EXPECT_EQ(w->p_rewardCells[0]->m_data.reward.protoid, ITEM_A);
    EXPECT_FALSE(shown(w->p_rewardCells[0]->gameObject(), "addLb"));
    EXPECT_EQ(text(w->p_rewardCells[1]->gameObject(), "addLb"), "-20%");
    EXPECT_TRUE(w->p_bottomShown);
    EXPECT_TRUE(shown(root, "win/lineSp"));
    // Another second of frames must not add a cell: the two seen above are the final count and not
    // a moment in a longer run.
    frames(20, 50);
    EXPECT_EQ(w->p_rewardCells.size(), 2u);
}

TEST_F(FieldResultWndTest, ALordLevelUpOpensTheLevelUpWindowAndTheRowsGoOn) {
    // The saved state from the fixture still says level 4, so this makes one level gained. It has
    // to happen before open(), as the window compares the two levels during its show.
    Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_LEVEL, World::AttrValue(int16_t{5}));
    // This attribute is the stamina handed to the level-up window, where it comes back as
    // p_stamina 42.
    Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_SELF_PHYSICAL, World::AttrValue(42));
    FieldResultWnd* w = open(win({added(1, 300), added(ITEM_A, 1)}));
    ASSERT_TRUE(w);
    // The level-up window opens partway through the show, not together with the result window, so
    // frames are run until the service holds it.
    for (int i = 0; i < 200 && !outposts().m_roleLevelUpWnd; ++i) {
        frame(50);
    }
    ASSERT_TRUE(outposts().m_roleLevelUpWnd);
    EXPECT_EQ(outposts().m_roleLevelUpWnd->p_levels, 1);
    EXPECT_EQ(outposts().m_roleLevelUpWnd->p_stamina, 42);
    EXPECT_EQ(text(w->p_roleCells[0]->gameObject(), "levelLb"), "5");
    // The level-up window is left open here. The reward cell must still arrive within 2.5 seconds,
    // which shows that the result's rows do not wait for it to be closed.
    for (int i = 0; i < 50 && w->p_rewardCells.empty(); ++i) {
        frame(50);
    }
    EXPECT_EQ(w->p_rewardCells.size(), 1u);
}

TEST_F(FieldResultWndTest, AReplayedWinShowsOnlyTheBottomBar) {
    // The replay type is set before the window opens, so the whole show runs as a replay. The data
    // is an ordinary win with experience and an item, which would otherwise give a lord's row and
    // a reward cell.
    Global::get<BattleManager>()->p_replayType = ReplayType::SINGLE_REPLAY;
    FieldResultWnd* w = open(win({added(1, 120), added(ITEM_A, 1)}));
    ASSERT_TRUE(w);
    // Two seconds of frames give rows and cells time to turn up, so the empty lists below mean
    // they are left out and not merely late.
    frames(40, 50);
    EXPECT_TRUE(w->p_bottomShown);
    EXPECT_TRUE(w->p_roleCells.empty());
    EXPECT_TRUE(w->p_rewardCells.empty());
    // The battle manager is reached through a global, so the value is put back once the checks are
    // done.
    Global::get<BattleManager>()->p_replayType = ReplayType::NULL_TYPE;
}

// Result 2 shows the lose part for all three types. Type 0 brings in the buttons to the ways of
// getting stronger; types 8 and 19 leave them out, yet their bottom bar still comes.
TEST_F(FieldResultWndTest, ALossOffersTheWaysToGetStrongerExceptForTheTypesWithout) {
    for (auto [type, offered] : std::vector<std::pair<int32_t, bool>>{{0, true}, {8, false}, {19, false}}) {
        FieldResultData d;
        d.battleType = type;
        d.result = 2;
        FieldResultWnd* w = open(d);
        ASSERT_TRUE(w) << type;
        EXPECT_TRUE(shown(w->gameObject(), "lose")) << type;
        // The count is for this round alone, because the recorded calls are cleared at the end of
        // each round. Without that the second loss would count 2.
        EXPECT_EQ(soundsOf("lose.mp3"), 1u) << type;
        frames(25, 50);
        EXPECT_EQ(shown(w->gameObject(), "lose/btns"), offered) << type;
        EXPECT_EQ(w->m_isshoweffect, offered) << type;
        EXPECT_TRUE(w->p_bottomShown) << type;
        // The window is hidden and given a few frames to go down, so the next round opens a new
        // one for its own type.
        pw->hide(WndNameDefine::FIELD_RESULT_WND, {});
        frames(3);
        calls->clear();
    }
}

TEST_F(FieldResultWndTest, TheWaysToGetStrongerOpenTheirWindowOnceTheBuildingBehindHasLoaded) {
    using T = MainCityCameraType;
    using LT = Module::LoadingDefine::LoadingType;
    // A button's handler, the city building that belongs to it and the window it leads to. The
    // handler is a member pointer, so one loop can drive both buttons.
    struct Case {
        void (FieldResultWnd::*click)();
        T building;
        const char* wnd;
    };
    // The click handlers and this test must work on the same world manager, so it is installed as
    // the global one and then used through this reference.
    auto& world = *Global::install<WorldManager>();
    for (const auto& c : std::vector<Case>{{&FieldResultWnd::onClickLevelUp, T::Guild, "BarWnd"},
                                           {&FieldResultWnd::onClickAdvance, T::School, "CollegeWnd"}}) {
        // Registers the target window by name so that it can be opened here; openArgs then gains
        // one entry for each time it opens.
        registerWnd(c.wnd);
        world.initWorldBuilding();
        FieldResultData d;
        d.result = 2;
        FieldResultWnd* w = open(d);
        ASSERT_TRUE(w) << c.wnd;
        // Tells whether a scene-change overlay is still up by looking for a job of that type in
        // the loading manager's list. Jobs of other types are ignored.
        auto overlayUp = [] {
            const auto& jobs = Global::use<LoadingManager>().getLoading();
            return std::any_of(jobs.begin(), jobs.end(),
                               [](const auto& job) { return job.p_type == LT::CHANGE_SCENE; });
        };
        // After the scene change, under its overlay: a building whose scene has no map row cannot
        // load, so the window opens without it and the overlay still comes down.
        (w->*c.click)();
        // The click does not open the target at once. It leaves a function with the world manager,
        // to be run when the scene has changed, and this checks that the function is there before
        // it is called.
        ASSERT_TRUE(world.getIsHaveSceneChangedFunc()) << c.wnd;
        // The test plays the part of the scene change itself: it puts up the overlay and then runs
        // the waiting function. The overlay must be up first, or the later check that it came down
        // would prove nothing.
        Global::use<LoadingManager>().ShowLoading(LT::CHANGE_SCENE);
        EXPECT_TRUE(world.callSceneChangedFunc()) << c.wnd;
        frames(3);
        EXPECT_EQ(openArgs[c.wnd].size(), 1u) << c.wnd;
        EXPECT_FALSE(world.getBuilding(c.building)->isLoaded) << c.wnd;
        EXPECT_FALSE(overlayUp()) << "the overlay stayed up: " << c.wnd;
        // The target is closed again so that the second click has to open it afresh. openArgs is
        // not cleared, which is why the count checked after that click is 2.
        pw->hide(c.wnd, {});
        frames(3);
        // Its building loaded, the window opens over it and the overlay comes down.
        world.getBuilding(c.building)->isLoaded = true;
        (w->*c.click)();
        // The second pass needs its own overlay, since the first one was taken down above, and its
        // own click, since that is what leaves the function to call.
        Global::use<LoadingManager>().ShowLoading(LT::CHANGE_SCENE);
        EXPECT_TRUE(world.callSceneChangedFunc()) << c.wnd;
        frames(3);
        EXPECT_EQ(openArgs[c.wnd].size(), 2u) << c.wnd;
        EXPECT_FALSE(overlayUp()) << c.wnd;
        pw->hide(WndNameDefine::FIELD_RESULT_WND, {});
        frames(3);
    }
}

// Form 0 means that nothing is offered. The table shows that all three inputs matter: a loss gives
// 0 where the same watch and type give 2 for a win, watch type 3 gives 1 or 0 depending on the
// battle type, and watch type 1 gives 0.
TEST_F(FieldResultWndTest, TheLikeOrHateFormFollowsWatchTypeAndBattleType) {
    struct Case {
        int32_t result, watch, type, form;
    };
    for (const auto& c : std::vector<Case>{
             {1, 3, 0, 1}, {1, 3, 13, 1}, {1, 3, 4, 0}, {1, 2, 8, 2}, {1, 2, 7, 2}, {2, 2, 8, 0}, {1, 1, 0, 0}}) {
        FieldResultData d;
        d.result = c.result;
        d.watchType = c.watch;
        d.battleType = c.type;
        EXPECT_EQ(FieldResultWnd::evaluateType(d), c.form) << c.watch << "/" << c.type;
    }
    // Watching another player's campaign win: the like form for the attacker, once the bar shows.
    std::vector<std::pair<int64_t, int32_t>> buttons;
    // Stands in for the chat feature's set-up of the buttons and records the role and form it is
    // given. The count starts at 0, as checked in here.
    ChatHooks::get().setEvaluateData = [&](engine::GameObject*, int64_t role, int32_t type, int32_t count, bool, bool) {
        EXPECT_EQ(count, 0);
        buttons.emplace_back(role, type);
    };
    FieldResultData d = win({});
    d.watchType = 3;
    d.otherRoleId = 9009;
    FieldResultWnd* w = open(d);
    ASSERT_TRUE(w);
    // The form does not come with the opening but during the show, so 1.5 seconds are run before
    // it is looked for.
    frames(30, 50);
    EXPECT_TRUE(shown(w->gameObject(), "evaluate"));
    EXPECT_EQ(text(w->gameObject(), "evaluate/tipLb"), "Like");
    // Comparing the whole list also checks the number of calls: the buttons are set up exactly
    // once, for role 9009 and with form 1.
    EXPECT_EQ(buttons, (std::vector<std::pair<int64_t, int32_t>>{{9009, 1}}));
    // The hook refers to the local list of this test, so it must be gone before that list is, or a
    // later call would write to a dead object.
    ChatHooks::reset();
}

// A team member's name in the damage ranking and on their reward shows as they wrote it.
TEST_F(FieldResultWndTest, ATeamMatesNameShowsAsWritten) {
    // The player is role 11, so role 12 below is another member and not the player.
    Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_ID, World::AttrValue(int64_t{11}));
    PlayerIds::joined(RoleId(int64_t{11}));
    FieldResultData d = win({}, 2);
    qz_net::display_role pal;
    pal.roleid = 12;
    // The name starts with markup that a label could take as formatting. The checks below want it
    // on the label letter by letter, both in the damage row and on the reward.
    pal.rolename = std::string(testing::MARKUP_NAME) + "P";
    qz_net::g_outpost_damage g;
    g.role = pal;
    // Shares are in permille, so this member did the whole damage.
    g.permillage = 1000;
    d.damageList = {g};
    qz_net::g_outpost_reward theirs;
    theirs.role = pal;
    theirs.rewards = {qz_net::rw(3, 10)};
    d.rewardList = {theirs};
    FieldResultWnd* w = open(d);
    ASSERT_TRUE(w);
    FieldResultTeam* team = settledTeamResult(*w);
    ASSERT_TRUE(team);
    ASSERT_EQ(team->m_damagecells.size(), 1u);
    EXPECT_TRUE(testing::showsLiterally(team->m_damagecells[0]->gameObject(), "nameLb", pal.rolename));
    // The list is copied and checked for being non-empty before back() is called, which has no
    // meaning on an empty vector.
    const auto cells = team->rewardCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_TRUE(testing::showsLiterally(cells.back()->gameObject(), "nameLb", pal.rolename));
}

// Type 2 replaces the lord's row and the single reward list with the team result: a row for each
// member's damage and a paged grid for the rewards.
TEST_F(FieldResultWndTest, ATeamResultRanksTheMembersAndListsTheirRewards) {
    Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_ID, World::AttrValue(int64_t{11}));
    PlayerIds::joined(RoleId(int64_t{11}));
    FieldResultData d = win({}, 2);
    const auto member = [](int64_t id, const char* name) {
        qz_net::display_role r;
        r.roleid = id;
        r.rolename = name;
        return r;
    };
    // Shares come in permille and in falling order, and the rows keep the order of this list: 600
    // becomes row 0 and ends as "60.0%". Role 11 is the player.
    for (auto [id, share] : std::vector<std::pair<int64_t, int32_t>>{{11, 600}, {12, 300}, {13, 100}}) {
        qz_net::g_outpost_damage g;
        g.role = member(id, id == 11 ? "me" : "pal");
        g.permillage = share;
        d.damageList.push_back(g);
    }
    // The player's two rewards and the other member's one make three rows in all, and so three
    // cells and three pages in the grid.
    qz_net::g_outpost_reward mine;
    mine.role = member(11, "me");
    mine.rewards = {qz_net::rw(3, 10), qz_net::rw(ITEM_A, 1)};
    qz_net::g_outpost_reward theirs;
    theirs.role = member(12, "pal");
    theirs.rewards = {qz_net::rw(3, 10)};
    d.rewardList = {mine, theirs};
    FieldResultWnd* w = open(d);
    ASSERT_TRUE(w);
    FieldResultTeam* team = settledTeamResult(*w);
    ASSERT_TRUE(team);
    frames(60, 50); // the bars count up
    ASSERT_EQ(team->m_damagecells.size(), 3u);
    const std::vector<std::string> ends{"60.0%", "30.0%", "10.0%"};
    for (size_t j = 0; j < 3; ++j) {
        engine::GameObject* row = team->m_damagecells[j]->gameObject();
        // Rows are placed downwards 85 apart: row 0 at 0, row 1 at -85, row 2 at -170. The
        // template's height and this step have to fit each other.
        EXPECT_EQ(row->transform()->localPosition().y, -85.0f * static_cast<float>(j));
        EXPECT_EQ(text(row, "barLb"), ends[j]);
        // Row 0 is the player's own, and it has no like button; the two other members' rows have
        // one.
        EXPECT_EQ(shown(row, "evaluate"), j != 0) << j;
    }
    // Each row's head shows its member.
    for (size_t j = 0; j < 3; ++j) {
        BaseRoleCell* head = team->m_damagecells[j]->m_head.get();
        ASSERT_TRUE(head) << j;
        EXPECT_EQ(head->GetDataId(), GridDataId{d.damageList[j].role.roleid}) << j;
        // The head cell can show a name of its own. It is switched off here, and the row's nameLb
        // carries the name.
        EXPECT_FALSE(head->p_isshowName);
    }
    // The rewards are the grid's cells, one page each, turned by the page buttons.
    const auto cells = team->rewardCells();
    // One cell for each reward row, the player's before the other member's. The first cell's label
    // carries a percentage in place of a name, so a label on this grid is not always a player's
    // name.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(text(cells[0]->gameObject(), "nameLb"), "+200%");
    EXPECT_EQ(text(cells[1]->gameObject(), "nameLb"), "me");
    EXPECT_EQ(text(cells[2]->gameObject(), "nameLb"), "pal");
    EXPECT_TRUE(shown(team->gameObject(), "leftBtn"));
    ASSERT_TRUE(team->m_grid);
    // The starting page is read and not assumed to be 0; the checks after it go by the difference.
    const int first = team->m_grid->CrtPage();
    click(team->gameObject()->findChildExact("rightBtn"));
    // Half a second lets the grid finish turning the page before the page number is read, and the
    // same holds for the way back.
    frames(10, 50);
    EXPECT_EQ(team->m_grid->CrtPage(), first + 1);
    click(team->gameObject()->findChildExact("leftBtn"));
    frames(10, 50);
    EXPECT_EQ(team->m_grid->CrtPage(), first);
    // The team form has no lord's row, even though the fixture's lord has a saved state to show.
    EXPECT_TRUE(w->p_roleCells.empty());
}

// With damage but no reward list there is nothing to page through, so both buttons stay hidden.
TEST_F(FieldResultWndTest, ATeamResultWithoutMemberRewardsHidesThePageButtons) {
    FieldResultData d = win({}, 2);
    qz_net::g_outpost_damage g;
    g.role.roleid = 12;
    g.permillage = 1000;
    d.damageList = {g};
    FieldResultWnd* w = open(d);
    ASSERT_TRUE(w);
    FieldResultTeam* team = w->m_teamresult.get();
    ASSERT_TRUE(team);
    // This holds straight after opening, with no frames run for it: an empty list counts as
    // finished. The same flag ends the wait in settledTeamResult, which would otherwise run to its
    // limit.
    EXPECT_TRUE(team->getIsItemRewardEnd());
    EXPECT_FALSE(shown(team->gameObject(), "leftBtn"));
    EXPECT_FALSE(shown(team->gameObject(), "rightBtn"));
    frames(60, 50);
    EXPECT_TRUE(team->rewardCells().empty());
    EXPECT_EQ(w->m_step, -1);
}

// ---------------------------------------------------------------- the result on the screen

// The result window with every layout it loads as shipped (the item, head and like cells too) and
// the item tips of the items feature, as a player's finger meets them.
class FieldResultOnScreenTest : public FieldResultWndTest {
protected:
    // The base set-up serves the layout first; its templates are then cleared and the shipped
    // layouts put in their place, so the order of these calls matters. The item tables must be in
    // before a window opens, as the cells and tips take names and icons from them.
    void SetUp() override {
        FieldResultWndTest::SetUp();
        assets->templates.clear();
        useShippedLayouts();
        testing::installItemEntry();
        // Builds one JSON table by hand with nine items, ITEM_A to ITEM_A + 8, named "Item 0" to
        // "Item 8". A comma goes before every row but the first, and the two braces added at the
        // feed close the table and the document. The number in the name is what the tip checks go
        // by.
        std::string items = R"({"item_proto": {)";
        for (int32_t k = 0; k < 9; ++k) {
            items += (k ? ", " : "") + std::string("\"") + std::to_string(ITEM_A + k) + R"(": {"name": "Item )" +
                     std::to_string(k) + R"(", "type": 2, "icon": "icon_item"})";
        }
        tables.feed(items + "}}");
    }
    // FieldResultWndTest has no TearDown of its own, so calling the one of its base directly
    // leaves nothing out.
    void TearDown() override {
        FieldWindowsTest::TearDown();
        // Last: the item cells close their tips as their windows go down.
        testing::resetItemEntry();
    }
    // What the node draws, seen from the window (whose origin is the screen's centre).
    static testing::Box drawn(engine::GameObject* go, engine::GameObject* wnd) {
        // A node that draws nothing is reported as a failure but does not end the test: an empty
        // box is returned so that the optional is not read without a value. The message also copes
        // with a null node, as findChildExact may not find its name.
        const auto box = testing::drawnBox(go, *wnd);
        EXPECT_TRUE(box) << (go ? go->name() : std::string("<none>")) << " draws nothing";
        return box.value_or(testing::Box{});
    }
    // Left, bottom, right and top of a screen of 1136 by 640, with the origin in the middle, which
    // is also the window's origin.
    static constexpr testing::Box SCREEN{-568, -320, 568, 320};
    // Finds the item inside a reward cell, at whatever depth it sits. A null cell gives null, so
    // callers can check both in one assertion.
    static BaseItem* itemOf(engine::GameObject* cell) {
        return cell ? cell->GetComponentInChildren<BaseItem>() : nullptr;
    }
};

TEST_F(FieldResultOnScreenTest, ManyRewardsRunAlongTheirListOnTheScreenClearOfTheButtonsAndAHeldOneShowsItsTip) {
    std::vector<qz_net::rw_add> rewards{added(1, 120)};
    // Nine item rows with counts 1 to 9, one for each item the fixture knows. The fifth also has a
    // bonus label, so that label is part of what is measured. The experience row before them gets
    // no cell, which is why nine cells are awaited and not ten.
    for (int32_t k = 0; k < 9; ++k) {
        rewards.push_back(added(ITEM_A + k, k + 1, k == 4 ? -20 : 0));
    }
    FieldResultWnd* w = open(win(rewards));
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    for (int i = 0; i < 400 && w->p_rewardCells.size() < 9; ++i) {
        frame(50);
    }
    ASSERT_EQ(w->p_rewardCells.size(), 9u);
    ASSERT_TRUE(w->m_rewardGrid);
    // The list scrolls while rewards come in. Measuring before its tween and its coasting are over
    // would take positions in the middle of a move, so both must have ended.
    for (int i = 0; i < 100 && (w->m_rewardGrid->isTweening() || w->m_rewardGrid->isCoasting()); ++i) {
        frame(50);
    }
    engine::GameObject* list = root->findChildExact("rewardGrid");
    // The panel's corners are the edges of the list's visible area. They are turned into the
    // window's coordinates so that they can be compared with SCREEN and with the button boxes.
    const testing::Box view = testing::boxOf(list->GetComponent<engine::ui::UIPanel>()->worldCorners(), *root);
    EXPECT_TRUE(SCREEN.holds(view)) << view.text();
    // The list follows the rewards as they come: the last is in sight, wholly inside the view.
    EXPECT_TRUE(w->m_rewardGrid->getCellIsInView(8));
    EXPECT_FALSE(w->m_rewardGrid->getCellIsInView(0)) << "nine rewards do not all fit: the first scrolled away";
    std::vector<float> centres;
    for (int k = 0; k < 9; ++k) {
        engine::GameObject* cell = w->p_rewardCells[static_cast<size_t>(k)]->gameObject();
        const testing::Box b = drawn(cell, root);
        // The centre is noted before the visibility check, so the order of all nine cells is
        // tested, including those that have scrolled away.
        centres.push_back((b.x0 + b.x1) / 2);
        // A cell outside the view is clipped, so its parts may lie beyond the list or over a
        // button's place without being seen. The two checks below are for cells in sight.
        if (!w->m_rewardGrid->getCellIsInView(k)) {
            continue;
        }
        EXPECT_EQ(testing::partsOutsideView(cell, *list), std::vector<std::string>{}) << "reward " << k;
        for (const char* button : {"bottom/sureBtn", "bottom/againBtn"}) {
            EXPECT_FALSE(b.overlaps(drawn(root->findChildExact(button), root))) << "reward " << k << " over " << button;
        }
    }
    // Sorting alone would accept equal neighbours. Together with the next check it means that the
    // centres strictly grow from left to right.
    EXPECT_TRUE(std::is_sorted(centres.begin(), centres.end()));
    EXPECT_EQ(std::adjacent_find(centres.begin(), centres.end()), centres.end()) << "two rewards at one place";

    // A finger held on the last reward's icon shows that item's tip; lifting it takes the tip down.
    BaseItem* last = itemOf(w->p_rewardCells[8]->gameObject());
    // Both the item and its icon node are needed for the touch, so a missing one ends the test
    // here and not in a null access.
    ASSERT_TRUE(last && last->m_iconGo);
    ASSERT_TRUE(fingerDown(last->m_iconGo.get()));
    EXPECT_EQ(testing::openItemTipName(), "Item 8");
    fingerUp();
    EXPECT_EQ(testing::openItemTipName(), std::nullopt);
}

TEST_F(FieldResultOnScreenTest, TheTeamsRowsKeepTheirRandomRewardsInTheirOwnPlacesAndAHeldOneShowsItsTip) {
    Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_ID, World::AttrValue(int64_t{11}));
    PlayerIds::joined(RoleId(int64_t{11}));
    FieldResultData d = win({}, 2);
    // Each of the three members gets the same four random rewards, ITEM_A to ITEM_A + 3, so every
    // row has a reward list of its own to lay out.
    for (auto [id, share] : std::vector<std::pair<int64_t, int32_t>>{{11, 600}, {12, 300}, {13, 100}}) {
        qz_net::g_outpost_damage g;
        g.role.roleid = id;
        g.role.rolename = "Ann";
        g.permillage = share;
        for (int32_t k = 0; k < 4; ++k) {
            g.random_rewards.emplace_back(ITEM_A + k, 1);
        }
        d.damageList.push_back(g);
    }
    qz_net::g_outpost_reward theirs;
    theirs.role.roleid = 12;
    theirs.role.rolename = "Ann";
    theirs.rewards = {qz_net::rw(ITEM_A + 5, 1), qz_net::rw(3, 10)};
    d.rewardList = {theirs};
    FieldResultWnd* w = open(d);
    ASSERT_TRUE(w);
    FieldResultTeam* team = settledTeamResult(*w);
    ASSERT_TRUE(team);
    frames(30, 50);
    engine::GameObject* root = w->gameObject();
    ASSERT_EQ(team->m_damagecells.size(), 3u);
    // The order in this list matters: the two page buttons go in first and are used again by index
    // 0 and 1 at the end, and the like buttons of rows 1 and 2 follow them.
    std::vector<testing::Box> controls;
    for (const char* button : {"leftBtn", "rightBtn"}) {
        controls.push_back(drawn(team->gameObject()->findChildExact(button), root));
    }
    std::vector<testing::Box> views;
    for (size_t j = 0; j < 3; ++j) {
        FieldResultTeamDamageCell* row = team->m_damagecells[j].get();
        engine::GameObject* list = row->gameObject()->findChildExact("rewards");
        ASSERT_TRUE(list && row->m_rewardGrid) << j;
        ASSERT_EQ(row->m_rewards.size(), 4u) << j;
        const testing::Box view = testing::boxOf(list->GetComponent<engine::ui::UIPanel>()->worldCorners(), *root);
        EXPECT_TRUE(SCREEN.holds(view)) << j << " " << view.text();
        // A row is compared with those before it, and its own view is added afterwards, so each
        // pair is checked once and no view is compared with itself. Row 2, for example, is held
        // against rows 0 and 1.
        for (const testing::Box& other : views) {
            EXPECT_FALSE(view.overlaps(other)) << "row " << j << "'s rewards reach into another row's";
        }
        views.push_back(view);
        // Row 0 belongs to the player and has no like button on show, so there is nothing to
        // measure there.
        if (j != 0) {
            controls.push_back(drawn(row->gameObject()->findChildExact("evaluate"), root));
        }
        std::vector<float> centres;
        for (size_t k = 0; k < row->m_rewards.size(); ++k) {
            engine::GameObject* cell = row->m_rewards[k].get();
            const testing::Box b = drawn(cell, root);
            centres.push_back((b.x0 + b.x1) / 2);
            // As in the single list, the centre is kept for every reward, while the check against
            // the view's edges is made for those in sight.
            if (!row->m_rewardGrid->getCellIsInView(static_cast<int>(k))) {
                continue;
            }
            EXPECT_EQ(testing::partsOutsideView(cell, *list), std::vector<std::string>{}) << j << "/" << k;
        }
        EXPECT_EQ(std::adjacent_find(centres.begin(), centres.end()), centres.end()) << "two rewards at one place";
        // These lists rest at their start, with the first reward in sight, unlike the window's
        // main reward list, which follows to the last one.
        EXPECT_TRUE(row->m_rewardGrid->getCellIsInView(0)) << j;
    }
    // No reward list reaches a like button or a page button.
    for (const testing::Box& view : views) {
        // Each of the three views is held against all four controls, twelve pairs in all. This
        // waits until after the loop over the rows because the last like button is added there.
        for (const testing::Box& control : controls) {
            EXPECT_FALSE(view.overlaps(control)) << view.text() << " over " << control.text();
        }
    }
    // The members' rewards, one a page, inside their view and clear of the page buttons.
    engine::GameObject* grid = team->gameObject()->findChildExact("rewardGrid");
    const auto cells = team->rewardCells();
    // One member with two rewards gives two cells, so the grid has two pages; cell 0 is on the
    // page it opens with.
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_TRUE(team->m_grid->getCellIsInView(0));
    EXPECT_EQ(testing::partsOutsideView(cells[0]->gameObject(), *grid), std::vector<std::string>{});
    // From here to the end of the test this box hides the fixture's shown() helper of the same
    // name, so the helper cannot be called below this line.
    const testing::Box shown = testing::boxOf(grid->GetComponent<engine::ui::UIPanel>()->worldCorners(), *root);
    EXPECT_TRUE(SCREEN.holds(shown)) << shown.text();
    // Just the first two controls are looked at, the page buttons; the like buttons behind them
    // belong to the damage rows.
    for (size_t b = 0; b < 2; ++b) {
        EXPECT_FALSE(shown.overlaps(controls[b])) << "the rewards' view under a page button";
        EXPECT_TRUE(SCREEN.holds(controls[b])) << controls[b].text();
    }

    // A finger on a row's reward icon shows its tip; lifting it takes the tip down.
    BaseItem* item = itemOf(team->m_damagecells[1]->m_rewards[1].get());
    ASSERT_TRUE(item && item->m_iconGo);
    ASSERT_TRUE(fingerDown(item->m_iconGo.get()));
    EXPECT_EQ(testing::openItemTipName(), "Item 1");
    fingerUp();
    EXPECT_EQ(testing::openItemTipName(), std::nullopt);
    // And on a member's reward in the paged grid.
    item = itemOf(cells[0]->gameObject());
    ASSERT_TRUE(item && item->m_iconGo);
    ASSERT_TRUE(fingerDown(item->m_iconGo.get()));
    EXPECT_EQ(testing::openItemTipName(), "Item 5");
    fingerUp();
    EXPECT_EQ(testing::openItemTipName(), std::nullopt);
}

// ---------------------------------------------------------------- buy count

class BuyCountWndTest : public testing::FieldWindowsTest {
protected:
    // The second number of a price is the amount. In the count_price column the rows 1 to 5 cost
    // 10, 20, 30, 40 and 45, 145 together, and row "0" asks 50 for every purchase after them. The
    // guild row gives kind 12 its cap: 5 - 2 = 3.
    void SetUp() override {
        FieldWindowsTest::SetUp();
        serve(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, "Field", "BuyCountWnd");
        // Five numbered rows and row "0"; the exchange column is cheap and flat, the guild column too.
        tables.feed(R"({"times_price_proto": {
            "0": {"count_price": [4, 50], "exchange_count_price": [4, 2], "buy_g_w_straight_price": [4, 10],
                  "robmine_count_price": [4, 0]},
            "1": {"count_price": [4, 10], "exchange_count_price": [4, 1], "buy_g_w_straight_price": [4, 10],
                  "robmine_count_price": [4, 0]},
            "2": {"count_price": [4, 20], "exchange_count_price": [4, 1], "buy_g_w_straight_price": [4, 10],
                  "robmine_count_price": [4, 0]},
            "3": {"count_price": [4, 30], "exchange_count_price": [4, 1], "buy_g_w_straight_price": [4, 10],
                  "robmine_count_price": [4, 0]},
            "4": {"count_price": [4, 40], "exchange_count_price": [4, 1], "buy_g_w_straight_price": [4, 10],
                  "robmine_count_price": [4, 0]},
            "5": {"count_price": [4, 45], "exchange_count_price": [4, 1], "buy_g_w_straight_price": [4, 10],
                  "robmine_count_price": [4, 0]}},
          "guild_common_proto": {"1": {"maxtimes": 5, "guildbattle_winlimit": 2}},
          "points_common_proto": {"1": {"buypoint_cost_type": 4, "buypoint_cost": 10}}})");
    }
    // The gold is set before the dialog is opened or refilled, because the maximum is worked out
    // from it. Calls within one test share one dialog: the first opens it, and later ones give it
    // new data while it is up.
    FiledBuyLeftCountWnd* open(int32_t bought, int32_t kind, Args params = {}, int64_t gold = 1000) {
        Global::use<MainCharManager>().getMainCharData()->init(A::ATTR_SELF_GOLD, World::AttrValue(gold));
        // The callback writes into the fixture, which outlives the test body, so it can be called
        // for as long as the dialog is there.
        auto buy = std::function<void(int32_t)>([this](int32_t n) { bought_.push_back(n); });
        // The dialog open already takes the new data, as its opener gives it again.
        if (FiledBuyLeftCountWnd* w = outposts().m_buyWnd.get()) {
            w->setData(bought, 1, kind, buy, params);
            return w;
        }
        Args args{bought, int32_t{1}, kind, buy};
        // The extra parameters travel as one nested argument, and it is left out when there are
        // none, so plain kinds open with four arguments and the others with five.
        if (!params.empty()) {
            args.emplace_back(params);
        }
        openWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, args);
        // The window finishes its opening (its own collider goes in) before a finger meets it.
        frame();
        return outposts().m_buyWnd.get();
    }
    // The counts handed over by the buy button, in order. The list is not cleared between calls of
    // open(), so a test that presses twice reads the newest from the end.
    std::vector<int32_t> bought_;
};

// A purchase is priced by its number, which follows the ones already made. With 4 bought, three
// more are numbers 5, 6 and 7: row 5 costs 45 and the other two take row 0, 45 + 2 * 50 = 145.
// Kind 3 uses the exchange column in the same way: 1 + 2 * 2 = 5.
TEST_F(BuyCountWndTest, PricesRunThroughTheNumberedRowsAndThenRowZero) {
    struct Case {
        int32_t kind, bought, times;
        int64_t price;
    };
    for (const auto& c : std::vector<Case>{{1, 4, 3, 45 + 2 * 50},
                                           {1, 0, 2, 30},
                                           {1, 5, 2, 100},
                                           {1, 9, 1, 50},
                                           {3, 0, 3, 3},
                                           {3, 4, 3, 1 + 2 * 2}}) {
        FiledBuyLeftCountWnd* w = open(c.bought, c.kind);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->getMoneyByTimes(c.times), c.price) << c.kind << " " << c.bought << "+" << c.times;
    }
}

// The maximum is found by paying row after row until the gold no longer covers the next. With 35
// gold, 10 + 20 leave 5, too little for 30, so it is 2. With 1000, the five rows take 145 and the
// remaining 855 pay 17 more at 50, so it is 22.
TEST_F(BuyCountWndTest, TheMaximumIsWhatTheGoldPaysRowByRowAndKindTwelveStopsAtItsCap) {
    struct Case {
        int32_t kind, bought;
        int64_t gold;
        int32_t max;
    };
    for (const auto& c : std::vector<Case>{{1, 0, 35, 2},        // two tiers paid, the third not
                                           {1, 0, 1000, 5 + 17}, // every row, then (1000 − 145) / 50
                                           {1, 5, 120, 2},       // beyond the rows: gold ÷ row 0
                                           {1, 4, 44, 0},        // the next row alone is too dear
                                           {3, 0, 10, 5 + 2},    // the exchange column
                                           {12, 3, 1000, 0},     // allowance used up (bought ≥ 5 − 2)
                                           {12, 1, 1000, 2},     // capped at 3 − 1
                                           {9, 5, 1000, 0}}) {   // a price of 0 buys nothing
        FiledBuyLeftCountWnd* w = open(c.bought, c.kind, {}, c.gold);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->getMaxBuyCount(), c.max) << c.kind << " " << c.bought << " " << c.gold;
    }
    // Flat prices of 0 (soul and attribute-boost goods) buy nothing either.
    for (int32_t kind : {14, 15}) {
        FiledBuyLeftCountWnd* w = open(0, kind, Args{int32_t{0}});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->getMaxBuyCount(), 0) << kind;
        EXPECT_EQ(w->getMoneyByTimes(3), 0) << kind;
    }
    // For kind 16 the day's limit bounds the maximum as well: 3 allowed less 2 bought today leaves
    // 1. The count bought today comes from the goods, while the one given to open() is 0.
    BuyCountGoods goods;
    goods.p_cost_res = {qz_net::rw(4, 10)};
    goods.p_day_limit = 3;
    goods.p_today_bought = 2;
    FiledBuyLeftCountWnd* league = open(0, 16, Args{int32_t{10}, goods});
    ASSERT_TRUE(league);
    EXPECT_EQ(league->getMaxBuyCount(), 1);
}

// With nothing to pay with, the maximum is 0, and pressing for one more becomes the request for
// the missing resource. The hook notes which resource was asked for.
TEST_F(BuyCountWndTest, LeagueGoodsBeyondWhatTheirResourcePaysOpenTheWayToThatResource) {
    std::vector<int32_t> ways;
    CampaignHooks::get().onBuyResByType = [&](int32_t res) { ways.push_back(res); };
    // Priced in wood, stone and gold: each opens the way to its own resource, none of which the
    // player holds.
    for (int32_t res : {ResourceTypeDefine::WOOD, ResourceTypeDefine::FUSHI, ResourceTypeDefine::GOLD}) {
        BuyCountGoods goods;
        goods.p_cost_res = {qz_net::rw(res, 10)};
        // The flat price in the parameters goes with the cost in the goods; the resource that is
        // asked for is the one named in the goods.
        FiledBuyLeftCountWnd* w = open(0, 16, Args{int32_t{10}, goods}, 0);
        ASSERT_TRUE(w) << res;
        w->onAddOne();
    }
    EXPECT_EQ(ways,
              (std::vector<int32_t>{ResourceTypeDefine::WOOD, ResourceTypeDefine::FUSHI, ResourceTypeDefine::GOLD}));
    // Limited goods at their day's limit say so instead.
    BuyCountGoods limited;
    limited.p_cost_res = {qz_net::rw(ResourceTypeDefine::WOOD, 10)};
    limited.p_day_limit = 1;
    limited.p_today_bought = 1;
    FiledBuyLeftCountWnd* w = open(0, 16, Args{int32_t{10}, limited}, 0);
    ASSERT_TRUE(w);
    w->onAddOne();
    // The player has no wood here either, yet the list of ways stays at three. The day's limit is
    // therefore decided before the missing resource, since getting more wood would not help.
    EXPECT_EQ(ways.size(), 3u);
    EXPECT_EQ(tips().back(), "No more left to buy.");
}

TEST_F(BuyCountWndTest, StepsStayWithinOneAndTheMaximumAndBuyHandsTheCount) {
    FiledBuyLeftCountWnd* w = open(0, 1, {}, 1000); // maximum 22
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "count/countLb"), "1");
    EXPECT_EQ(text(root, "price/priceLb"), "10");
    // Looks the label up anew at each call, through root. It keeps working after the second open()
    // below because the dialog already up is refilled in place and root stays its root.
    const auto priceColour = [&] { return UIUtils::componentAt<engine::ui::UILabel>(root, "price/priceLb")->color(); };
    EXPECT_EQ(priceColour(), ColorDefine::FinishConditionColor);
    EXPECT_EQ(text(root, "desLb"), "Choose how many to buy.");
    // The count is written straight into the field to reach a state in one step. Taking ten from 4
    // would give -6 and stops at 1, and taking one from 1 leaves 1.
    w->m_buycount = 4;
    w->onReduceTen();
    EXPECT_EQ(w->m_buycount, 1);
    w->onReduceOne();
    EXPECT_EQ(w->m_buycount, 1);
    // Adding ten to 17 would give 27 and stops at the maximum of 22. One more press changes
    // nothing and shows the tip instead.
    w->m_buycount = 17;
    w->onAddTen();
    EXPECT_EQ(w->m_buycount, 22);
    w->onAddOne();
    EXPECT_EQ(w->m_buycount, 22);
    EXPECT_EQ(tips().back(), "You cannot buy more.");
    EXPECT_EQ(text(root, "count/countLb"), "22");
    click(root->findChildExact("buyBtn"));
    // The whole list is compared, so the press has handed over the count exactly once.
    EXPECT_EQ(bought_, std::vector<int32_t>{22});

    // A maximum of 0 still shows 1, and buy hands 1.
    w = open(4, 1, {}, 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(priceColour(), ColorDefine::UnFinishConditionColor);
    w->onAddTen();
    EXPECT_EQ(w->m_buycount, 1);
    click(w->gameObject()->findChildExact("buyBtn"));
    EXPECT_EQ(bought_.back(), 1);
}

TEST_F(BuyCountWndTest, HeroPointsAtTheirCapNameTheCap) {
    // Kind 10 gets the hero's id as its extra parameter; it must arrive unchanged at the question
    // put to the heroes feature below.
    FiledBuyLeftCountWnd* w = open(0, 10, Args{int64_t{55}}, 1000);
    ASSERT_TRUE(w);
    // Replaces the question whether a hero may buy points. It answers 0 just for hero 55 and type
    // 1 and 9 otherwise, with result set to 1 in both cases, so the checks depend on the dialog
    // asking about the right hero. It is set after the opening because it lives in the dialog's
    // own context.
    w->p_ctx.heroCanBuyPoint = [](int64_t hero, int32_t type, int32_t& result) {
        result = 1;
        return hero == 55 && type == 1 ? 0 : 9;
    };
    EXPECT_EQ(w->getMaxBuyCount(), 0);
    w->onAddOne();
    EXPECT_EQ(tips().back(), "An attribute holds at most 500 normal points.");
    EXPECT_EQ(text(w->gameObject(), "desLb"), "Buy points to raise your heroes.");
}

// ---------------------------------------------------------------- sweep results

class SweepResultsTest : public testing::FieldWindowsTest {
protected:
    void SetUp() override {
        FieldWindowsTest::SetUp();
        serve(WndNameDefine::FIELD_SWAP_WND, "Field", "FieldSwapResultWnd");
    }
    // Each sweep becomes one argument of its own, so the number of arguments is the number of
    // entries, and an empty list opens the window with no arguments at all.
    FieldSwapResultWnd* open(const std::vector<std::vector<qz_net::rw>>& sweeps) {
        Args args;
        for (const auto& s : sweeps) {
            qz_net::oreward o;
            o.outpost_id = 101;
            o.rewards = s;
            args.emplace_back(o);
        }
        openWnd(WndNameDefine::FIELD_SWAP_WND, args);
        return outposts().m_swapWnd.get();
    }
    // Runs until the window says it has finished, at most 400 frames of 20 ms, eight seconds. It
    // does not check the outcome itself; callers see a stalled show from the number of cells.
    void playOut(FieldSwapResultWnd* w) {
        for (int i = 0; i < 400 && !w->m_isfinish; ++i) {
            frame(20);
        }
    }
};

// Ids 1 and 9 take the lord's rate and id 2 the heroes', both in permille with the fraction
// dropped: 7 at 150 is 8.05, so 8, and 40 at 100 is 44. In the last case 10 and 20 give 20, not
// 30: lord and hero experience are not added together.
TEST_F(SweepResultsTest, ExperienceCarriesItsBonusAndGoldIsShownAsIs) {
    struct Case {
        std::vector<qz_net::rw> rows;
        int32_t lordRate, heroRate;
        int64_t exp, gold;
    };
    for (const auto& c : std::vector<Case>{{{qz_net::rw(1, 100)}, 250, 0, 125, 0},
                                           {{qz_net::rw(9, 7)}, 150, 0, 8, 0},
                                           {{qz_net::rw(2, 40), qz_net::rw(3, 60)}, 500, 100, 44, 60},
                                           {{qz_net::rw(1, 10), qz_net::rw(2, 20)}, 0, 0, 20, 0}}) {
        const auto g = FieldSwapResultCell::gainsOf(c.rows, c.lordRate, c.heroRate);
        EXPECT_EQ(g.exp, c.exp);
        EXPECT_EQ(g.gold, c.gold);
    }
}

TEST_F(SweepResultsTest, EntriesComeOneAfterAnotherThenTheClosingEntryWithItsSound) {
    FieldSwapResultWnd* w =
        open({{qz_net::rw(ITEM_A, 1), qz_net::rw(3, 5), qz_net::rw(ITEM_B, 2)}, {qz_net::rw(3, 5)}});
    ASSERT_TRUE(w);
    // The first entry is there at once; the others wait for the one before them to end.
    EXPECT_EQ(w->p_cells.size(), 1u);
    EXPECT_TRUE(shown(w->gameObject(), "blockArea"));
    playOut(w);
    ASSERT_EQ(w->p_cells.size(), 3u);
    FieldSwapResultCell* first = w->p_cells[0].get();
    EXPECT_EQ(text(first->gameObject(), "reward/titleLb"), "Battle 1");
    // Of the first sweep's three rows, the one of id 3 goes to the gold label, so two item cells
    // are left, placed 100 apart. The second sweep has gold alone, and gold does not keep the note
    // about no rewards away.
    ASSERT_EQ(first->p_items.size(), 2u);
    EXPECT_EQ(first->p_items[0]->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(first->p_items[1]->transform()->localPosition().x, 100.0f);
    EXPECT_FALSE(shown(first->gameObject(), "reward/panel/noRewardLb"));
    FieldSwapResultCell* second = w->p_cells[1].get();
    EXPECT_TRUE(second->p_items.empty());
    EXPECT_TRUE(shown(second->gameObject(), "reward/panel/noRewardLb"));
    // An index of -1 marks the closing entry. It comes on top of the sweeps, so two sweeps make
    // three cells.
    EXPECT_EQ(w->p_cells[2]->m_data.index, -1);
    EXPECT_TRUE(shown(w->p_cells[2]->gameObject(), "finish"));
    EXPECT_EQ(text(w->p_cells[2]->gameObject(), "finish/successLb"), "Sweep complete");
    EXPECT_EQ(soundsOf("powerup.mp3"), 1u);
    // The blocking area was up while the entries played and must be gone now, or it would go on
    // lying over the window.
    EXPECT_FALSE(shown(w->gameObject(), "blockArea"));
    // The list stacks the entries by their own heights and ends on the closing entry, which the
    // 460-high view would not show unscrolled.
    ASSERT_TRUE(w->m_grid);
    const auto y = [&](size_t k) { return w->p_cells[k]->gameObject()->transform()->localPosition().y; };
    // Both sweeps take 180 although one has items and the other none. The closing entry therefore
    // begins 360 below the first.
    EXPECT_FLOAT_EQ(y(0) - y(1), 180.0f);
    EXPECT_FLOAT_EQ(y(1) - y(2), 180.0f);
    EXPECT_TRUE(w->m_grid->getCellIsInView(2));
    EXPECT_GT(w->m_grid->getContainerPos().y, 0.0f);
    frames(30, 50);
    EXPECT_EQ(w->p_cells.size(), 3u);
}

TEST_F(SweepResultsTest, ATapShowsEverythingAtOnceWithoutTheSoundAndASecondTapCloses) {
    FieldSwapResultWnd* w = open({{qz_net::rw(ITEM_A, 1)}, {qz_net::rw(ITEM_A, 1)}, {qz_net::rw(ITEM_A, 1)}});
    ASSERT_TRUE(w);
    // After 60 ms the first entry is still playing, so the tap arrives in the middle of the show.
    // The check that there is one cell makes sure of that.
    frames(3, 20);
    ASSERT_EQ(w->p_cells.size(), 1u);
    click(w->gameObject()->findChildExact("tapArea"));
    EXPECT_TRUE(w->m_quick);
    EXPECT_TRUE(w->m_isfinish);
    // The three sweeps and the closing entry are all there straight after the tap, with no frame
    // run in between.
    ASSERT_EQ(w->p_cells.size(), 4u);
    EXPECT_EQ(w->p_cells[3]->m_data.index, -1);
    // The entries still playing end without adding more.
    frames(100, 20);
    EXPECT_EQ(w->p_cells.size(), 4u);
    EXPECT_EQ(soundsOf("powerup.mp3"), 0u);
    // The first tap has finished the show, so the same area now closes the window. From here on w
    // may no longer be used; the service's pointer is looked at instead.
    click(w->gameObject()->findChildExact("tapArea"));
    frames(3);
    EXPECT_FALSE(outposts().m_swapWnd);
}

TEST_F(SweepResultsTest, AnEntryShownAgainDoesNotMoveTheListTwice) {
    FieldSwapResultWnd* w = open({{qz_net::rw(3, 1)}, {qz_net::rw(3, 1)}, {qz_net::rw(3, 1)}});
    ASSERT_TRUE(w);
    // Stops as soon as the second entry has come, with the third still to follow, so an extra step
    // of the list would show as a third cell.
    for (int i = 0; i < 100 && w->p_cells.size() < 2; ++i) {
        frame(20);
    }
    ASSERT_EQ(w->p_cells.size(), 2u);
    // The first entry gets its data again and plays again: its second end is no news.
    FieldSwapResultCell* first = w->p_cells[0].get();
    first->SetData(first->m_data);
    // The end of entry 0 is reported by hand. The window must tell by the index that it has
    // already moved on from that entry; otherwise the third would come early and be counted here.
    w->onEntryEnd(0);
    EXPECT_EQ(w->p_cells.size(), 2u);
    playOut(w);
    // Three sweeps and one closing entry, with the sound played once: the repeated end has neither
    // added an entry nor set off a second finish.
    ASSERT_EQ(w->p_cells.size(), 4u);
    EXPECT_EQ(w->p_cells[3]->m_data.index, -1);
    EXPECT_EQ(soundsOf("powerup.mp3"), 1u);
}

// With no sweep to wait for, the closing entry, the finished flag and the sound all come during
// the opening, before any further frame is asked for.
TEST_F(SweepResultsTest, AnEmptyListGoesStraightToTheClosingEntry) {
    FieldSwapResultWnd* w = open({});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->p_cells.size(), 1u);
    EXPECT_EQ(w->p_cells[0]->m_data.index, -1);
    EXPECT_TRUE(w->m_isfinish);
    EXPECT_EQ(soundsOf("powerup.mp3"), 1u);
}

// ---------------------------------------------------------------- level-up

class RoleLevelUpWndTest : public testing::FieldWindowsTest {
protected:
    // The table has the caps for levels 3 and 5, which the first test reads as before and now.
    // Level 4 has no row; the second test starts from it but looks at no numbers. Each level
    // gained adds 3 stamina.
    void SetUp() override {
        FieldWindowsTest::SetUp();
        serve(WndNameDefine::ROLE_LEVEL_UP_WND, "Field", "RoleLevelUp");
        tables.feed(R"({"level_proto": {"3": {"max_phy": 70}, "5": {"max_phy": 90}},
                        "levelattr_growup_proto": {"1": {"addphy": 3}}})");
        Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_LEVEL, World::AttrValue(int16_t{5}));
    }
};

TEST_F(RoleLevelUpWndTest, TheNumbersShowStaminaAndCapBeforeAndNow) {
    // The arguments are the levels gained and the stamina now. Two levels up to 5 means the lord
    // was at 3, so the cap goes from 70 to 90. The stamina before is worked back from the gain: 50
    // - 2 * 3 = 44.
    openWnd(WndNameDefine::ROLE_LEVEL_UP_WND, Args{int32_t{2}, int32_t{50}});
    RoleLevelUpWnd* w = outposts().m_roleLevelUpWnd.get();
    ASSERT_TRUE(w);
    EXPECT_EQ(soundsOf("levelup.mp3"), 1u);
    // The sound starts with the opening, but the numbers stay hidden at first; a second of frames
    // is run before they are read.
    EXPECT_FALSE(shown(w->gameObject(), "levelBlock"));
    frames(20, 50);
    ASSERT_TRUE(w->p_numbersShown);
    engine::GameObject* root = w->gameObject();
    using Four = std::tuple<std::string, std::string, std::string, std::string>;
    EXPECT_EQ(text(root, "levelBlock/levelLb"), "5");
    EXPECT_EQ(Four(text(root, "levelBlock/phy/beforeLb"), text(root, "levelBlock/phy/nowLb"),
                   text(root, "levelBlock/max/beforeLb"), text(root, "levelBlock/max/nowLb")),
              Four("44", "50", "70", "90"));
}

TEST_F(RoleLevelUpWndTest, OutsideABattleATapClosesOnlyAfterHalfASecond) {
    openWnd(WndNameDefine::ROLE_LEVEL_UP_WND, Args{int32_t{1}, int32_t{50}});
    RoleLevelUpWnd* w = outposts().m_roleLevelUpWnd.get();
    ASSERT_TRUE(w);
    // The first tap comes after about 300 ms, still within the half second, and must leave the
    // window open. After another 400 ms the limit is passed and the same tap closes it.
    frames(3, 100);
    click(w->gameObject()->findChildExact("tapArea"));
    frames(2);
    ASSERT_TRUE(outposts().m_roleLevelUpWnd);
    frames(4, 100);
    // The window is fetched anew from the service for the second tap, after the assertion above
    // has made sure that it is still there.
    click(outposts().m_roleLevelUpWnd->gameObject()->findChildExact("tapArea"));
    frames(2);
    EXPECT_FALSE(outposts().m_roleLevelUpWnd);
}

} // namespace
} // namespace kt
