// The dungeon's manager and windows on the layouts the dungeon ships: statistics held back outside
// the scene, the day change by where the player is, the main screen's progress, boxes, fate and
// reset, the level window's rival and its model under a player's finger, the fate cards, the soul
// shop's order and prices, the statistics rows and declaration, and the top records newest first.
#include "battle/flow/BattleManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/DunGeonDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/testing/AnimatorStates.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/dungeon/DunGeonChallengeWnd.h"
#include "features/dungeon/DunGeonFateWnd.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/dungeon/DunGeonScene.h"
#include "features/dungeon/DunGeonShopWnd.h"
#include "features/dungeon/DunGeonStatisticsWnd.h"
#include "features/dungeon/DunGeonTopRecordWnd.h"
#include "features/dungeon/DunGeonUIWnd.h"
#include "features/items/ItemServices.h"
#include "features/items/tests/ItemTestSupport.h"
#include "features/player/MessageBox.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/quests/InternalQuestServices.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "world/model/UIModelShow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kt {
namespace dungeon_windows_test {
namespace {

// The box pictures are single letters, so a test can read the state from the sprite name: c is not
// yet reached, o can be claimed, g is claimed. Boxes and shop goods are listed out of their
// display order on purpose. The shop costs 100, 300 and 50 lie on both sides of the 120 chips a
// later test holds.
constexpr const char* DUN_GEON_WINDOWS_TABLES = R"({
  "dungeon_common_proto": {"1": {"value": 20}, "2": {"value": 15}, "7": {"value": 50}},
  "dungeon_fate_proto": {"1": {"type": 1, "percent": 10, "name": "DUNGEON_FATE_NAME_1", "des": "DUNGEON_FATE_DES_1"},
                         "2": {"type": 1, "percent": 20, "name": "DUNGEON_FATE_NAME_2", "des": "DUNGEON_FATE_DES_2"},
                         "3": {"type": 0, "percent": 0, "name": "DUNGEON_FATE_NAME_1", "des": "DUNGEON_FATE_DES_1"}},
  "dungeon_box_proto": {"15": {"unopenpath": "c", "openpath": "o", "hadgetpath": "g"},
                        "5": {"unopenpath": "c", "openpath": "o", "hadgetpath": "g"},
                        "10": {"unopenpath": "c", "openpath": "o", "hadgetpath": "g"}},
  "dungeon_outpost_reward_proto": {"1": {"modelId": 3, "modelscal": 100}, "2": {"modelId": 4, "modelscal": 100}},
  "soul_clip_shop_proto": {"1": {"woods": [600001, 1], "cost": 100, "order": 30},
                           "2": {"woods": [600001, 2], "cost": 300, "order": 10},
                           "3": {"woods": [600001, 3], "cost": 50, "order": 20}}
})";

// Builds a rival message with values that provoke mistakes. The fighting strength of 9000000000
// does not fit in 32 bits, and the declaration starts with a colour tag that must not reach the
// label as it is. Win percentage and enemy tag default to 0.
qz_net::dungeon_rival_info_s2c rival(int32_t index, int64_t id, int32_t win = 0, uint8_t enemy = 0) {
    qz_net::dungeon_rival_info_s2c m;
    m.index = index;
    m.rival_info.role.roleid = id;
    m.rival_info.role.rolename = "Rival" + std::to_string(id);
    m.rival_info.servername = "S1";
    m.rival_info.win_percent = win;
    m.rival_info.fightforce_max = 9000000000LL;
    m.rival_info.declaration = "[ff0000]hi";
    m.rival_info.former_enemy_tag = enemy;
    return m;
}

// Name and attempts follow from the index, so entry 2 is "R2" with 4 attempts and rows can be told
// apart.
qz_net::dungeon_result_data result(int32_t index) {
    qz_net::dungeon_result_data d;
    d.index = index;
    d.role.rolename = "R" + std::to_string(index);
    d.challenge_times = index * 2;
    return d;
}

// Opens the real windows over the shipped layouts and drives them with server messages. Requests
// to the server are recognised by their names in the log, which is why tests note the log's length
// before acting. Windows and dialogs need some frames to appear, so tests step frames before they
// look.
class DunGeonWindowsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(DUN_GEON_WINDOWS_TABLES);
        Global::install<DunGeonManager>();
        // The windows have to be registered and their layouts served before a test opens one.
        registerDunGeonWindows();
        for (const char* wnd : {"DunGeonWnd", "DunGeonFateWnd", "DunGeonLevelWnd", "DunGeonStatisticsWnd",
                                "DunGeonShopWnd", "DunGeonTopRecordWnd"}) {
            serve(wnd);
        }
    }
    // The window's own layout from the dungeon's files, every further one blank.
    void serve(std::string_view wnd) {
        // The first path is the window's own layout. The name after the last slash, less seven
        // characters for ".prefab", is the file name uiLayout expects. The file can be named
        // differently from the window: DunGeonWnd is drawn from the DunGeonUIWnd layout. A failed
        // ASSERT in here ends this helper, not the test that follows.
        const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(wnd);
        ASSERT_FALSE(paths.empty()) << wnd;
        const std::string file = paths[0].substr(paths[0].rfind('/') + 1);
        auto parsed = testing::uiLayout("DunGeon", file.substr(0, file.size() - 7));
        ASSERT_TRUE(parsed) << parsed.error().message;
        assets->templates[paths[0]] = *parsed;
        for (size_t k = 1; k < paths.size(); ++k) {
            // The dungeon's own further layouts (the fate panel) are real too.
            const std::string own = "UI/DunGeon/";
            const size_t at = paths[k].find(own);
            if (at != std::string::npos) {
                const std::string name = paths[k].substr(at + own.size());
                auto further = testing::uiLayout("DunGeon", name.substr(0, name.size() - 7));
                ASSERT_TRUE(further) << further.error().message;
                assets->templates[paths[k]] = *further;
            } else {
                // A blank entry gives the loader something to find for layouts these tests do not
                // look into.
                assets->templates[paths[k]] = engine::PrefabIO::blank(paths[k]);
            }
        }
    }
    void TearDown() override {
        // Tests put lambdas into these shared hooks that refer to their own local variables.
        // Clearing them here keeps a later call from reaching variables that no longer exist.
        ItemHooks::reset();
        PlayerTest::TearDown();
    }
    DunGeonManager& mgr() { return Global::use<DunGeonManager>(); }
    template <class W> W* open(std::string_view name, const Args& args = {}) {
        // Gives null when the window did not open or is of another class, so callers assert on the
        // result first.
        return dynamic_cast<W*>(openWnd(name, args));
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = root ? UIUtils::componentAt<engine::ui::UILabel>(root, path) : nullptr;
        // The marker sets a missing label apart from one that is present with empty text.
        return lb ? lb->text() : std::string("<none>");
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        // Reads the node's own switch alone: a node switched on under a hidden parent still counts
        // as shown, and a missing node counts as not shown.
        return go && go->activeSelf();
    }
    static bool logged(size_t from, const std::string& s) {
        // Searching from a noted length leaves out earlier requests of the same name, so a match
        // belongs to the action just taken.
        return testing::CoreTest::logText().find(s, from) != std::string::npos;
    }
    MessageBox* dialog() {
        // Waits up to ten frames and stops as soon as a dialog exists. Tests that expect no dialog
        // use the same call, and there the full wait gives a late one time to show up.
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
};

// Every node a dungeon window reads is in the layout it ships: a real layout never makes one up.
TEST_F(DunGeonWindowsTest, TheShippedLayoutsHoldEveryNodeTheWindowsRead) {
    // The keys are layout file names and not window names. The files are read directly, without
    // opening a window, so a missing node is reported by its path instead of showing up as an odd
    // window later.
    const std::map<std::string, std::vector<std::string>> paths = {
        {"DunGeonUIWnd",
         {"touch", "top", "progress/bar1/bar", "progress/bar2/reachSp", "progress/bar3/numLb", "progress/bar1/boxSp",
          "progressLb", "canGetTipLb", "fateLb", "finish/finishLb", "resetBtn/resetLb", "buttons/closeBtn",
          "buttons/explainBtn/btnLb", "buttons/achieveBtn/tipSp", "buttons/shopBtn/btnLb", "buttons/statisticBtn/btnLb",
          "buttons/embattleBtn/btnLb", "buttons/topRankBtn"}},
        {"DunGeonFateWnd",
         {"closeBtn", "topRight", "detailBtn/btnLb", "choose/tipLb", "choose/card1", "choose/card3",
          "fate/cost/costIcon", "fate/cost/costLb", "fate/changeBtn/btnLb", "fate/enterBtn/btnLb"}},
        {"DunGeonFatePanel",
         {"roleTexture", "right/typeCaptionLb", "right/typeLb", "right/effectCaptionLb", "right/effectLb",
          "right/desCaptionLb", "right/desLb"}},
        {"DunGeonLevelWnd",
         {"titleLb",
          "closeBtn",
          "titleTagSp",
          "nameLb",
          "enemySp",
          "modelTexture",
          "info/titleLb",
          "info/rolePos",
          "info/highCaptionLb",
          "info/highLb",
          "info/curCaptionLb",
          "info/curLb",
          "info/defendCaptionLb",
          "info/defendLb",
          "info/winCaptionLb",
          "info/winLb",
          "info/refreshBtn",
          "sign/captionLb",
          "sign/signLb",
          "challengeBtn/btnLb"}},
        {"DunGeonStatisticsWnd",
         {"titleLb", "closeBtn", "progressLb", "signInput/signLb", "head/levelLb", "head/serverLb", "head/playerLb",
          "head/timesLb", "emptyLb", "list/content", "rowTmpl/levelLb", "rowTmpl/serverLb", "rowTmpl/playerLb",
          "rowTmpl/timesLb"}},
        {"DunGeonShopWnd",
         {"titleLb", "closeBtn", "soulCaptionLb", "soulIcon", "soulLb", "list/content", "DunGeonShopCell/bg",
          "DunGeonShopCell/itemPos", "DunGeonShopCell/priceIcon", "DunGeonShopCell/priceLb"}},
        {"DunGeonTopRecordWnd",
         {"titleLb", "closeBtn", "emptyLb", "list/content", "recordCellTmpl/dateLb", "recordCellTmpl/info/msgContent",
          "recordCellTmpl/info/logLb", "recordCellTmpl/watchBtn/btnLb"}},
    };
    for (const auto& [file, list] : paths) {
        auto parsed = testing::uiLayout("DunGeon", file);
        ASSERT_TRUE(parsed) << parsed.error().message;
        for (const auto& p : list) {
            // EXPECT and not ASSERT, so one run lists all missing nodes.
            EXPECT_TRUE((*parsed)->findChildExact(p)) << file << " lacks " << p;
        }
    }
}

TEST_F(DunGeonWindowsTest, StatisticsOutsideTheSceneWaitForTheCameraMoveAndGoWithALeave) {
    qz_net::dungeon_statistics_s2c stats;
    stats.list = {result(2)};
    struct Case {
        const char* name;
        bool inScene;
        bool leaveFirst;
        bool opened;
    };
    for (const Case c : {Case{"in the scene", true, false, true}, Case{"outside, then the move", false, false, true},
                         Case{"outside, left before the move", false, true, false}}) {
        // The flag is set directly, so no scene has to be loaded to play either side.
        mgr().p_isInDunGeon = c.inScene;
        receive(stats);
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        EXPECT_EQ(pw->isOpen("DunGeonStatisticsWnd"), c.inScene) << c.name;
        if (!c.inScene) {
            // Outside the scene the message is not dropped: it is kept, with this flag marking
            // that it still has to be shown.
            EXPECT_TRUE(mgr().m_notifyResult) << c.name;
            if (c.leaveFirst) {
                // Leaving gives up the waiting statistics, so the camera move that follows has
                // nothing to open.
                mgr().leaveDunGeonScene(false);
            }
            mgr().p_isInDunGeon = true;
            // Without a scene the move ends at once.
            mgr().playCameraEnterAction();
            for (int i = 0; i < 5; ++i) {
                frame();
            }
        }
        EXPECT_EQ(pw->isOpen("DunGeonStatisticsWnd"), c.opened) << c.name;
        // In all three cases the flag ends cleared, whether the window was shown at once, shown
        // later or given up.
        EXPECT_FALSE(mgr().m_notifyResult) << c.name;
        // Closed and given a frame, so the next case does not find this one's window still open.
        pw->hide("DunGeonStatisticsWnd", {});
        frame();
    }
}

TEST_F(DunGeonWindowsTest, TheEnterAnswerShowsTheScreenOnlyWhileTheLadderIsOpen) {
    // The second round stands for an answer that arrives after the player has left; it must not
    // put the dungeon's screen over another place.
    for (const bool inScene : {true, false}) {
        mgr().p_isInDunGeon = inScene;
        receive(qz_net::dungeon_enter_s2c{});
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        EXPECT_EQ(pw->isOpen("DunGeonWnd"), inScene) << (inScene ? "in the ladder" : "gone home");
        pw->hide("DunGeonWnd", {});
        frame();
    }
}

TEST_F(DunGeonWindowsTest, ADayChangeIsNoticedInTheSceneOrMarkedInADungeonFight) {
    auto& flow = *Global::install<BattleManager>();
    struct Case {
        BattleMgrStatu statu;
        BattleType type;
        bool marked;
    };
    // Two conditions make the mark, a running fight and its being the dungeon's. The first case
    // has the right type without a fight and the second a fight of another type, so neither
    // condition is enough alone.
    for (const Case c : {Case{BattleMgrStatu::NULL_STATU, BattleType::DUNGEON, false},
                         Case{BattleMgrStatu::FIGHTING, BattleType::ARENA, false},
                         Case{BattleMgrStatu::FIGHTING, BattleType::DUNGEON, true}}) {
        mgr().p_ischangeday = false;
        flow.m_statu = c.statu;
        flow.p_battleType = c.type;
        receive(qz_net::dungeon_day_change_s2c{});
        EXPECT_EQ(mgr().p_ischangeday, c.marked) << static_cast<int>(c.type);
    }
    flow.m_statu = BattleMgrStatu::NULL_STATU;
    // The three messages above came while the player was outside the scene, so no notice may have
    // appeared, even after ten more frames.
    EXPECT_FALSE(dialog());
    // Back from the fight the mark goes at once, before the scene has loaded, so the notice waits
    // only when the fight was left another way.
    mgr().onBackFromBattle(true);
    EXPECT_FALSE(mgr().p_ischangeday);
    // In the scene the notice asks to load it again.
    mgr().p_isInDunGeon = true;
    receive(qz_net::dungeon_day_change_s2c{});
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "A new day has begun. The dungeon has been reset.");
    // With a single button the player can acknowledge the new day but not decline it.
    EXPECT_EQ(box->data()->showBtnType, DialogShowBtnType::ONE);
    EXPECT_FALSE(mgr().p_ischangeday);
}

TEST_F(DunGeonWindowsTest, TheScreenShowsProgressBoxesFateAndTheDaysReset) {
    qz_net::dungeon_init_s2c init;
    init.fate = 1;
    // Seven levels beaten lies between the boxes at 5 and 10, so the three bars show a full, a
    // partial and an empty segment at once.
    init.last_beaten_index = 7;
    init.recved_box = {5};
    receive(init);
    auto* wnd = open<DunGeonUIWnd>("DunGeonWnd");
    ASSERT_TRUE(wnd);
    engine::GameObject* root = wnd->gameObject();
    // The 15 comes from the common table; the two level rows of these tables have no part in it.
    EXPECT_EQ(text(root, "progressLb"), "7/15");
    EXPECT_EQ(text(root, "fateLb"), "[78AACA]Fortune[-] [EEC47E]Damage +10%[-]");
    EXPECT_FALSE(shown(root, "finish"));
    ASSERT_EQ(wnd->m_progresscells.size(), 3u);
    std::vector<int32_t> ids;
    for (auto& c : wnd->m_progresscells) {
        ids.push_back(c->getData());
    }
    // The bars take the boxes by ascending id, though the table lists 15 first.
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 10, 15}));
    auto bar = [&](int i) {
        return UIUtils::componentAt<engine::ui::UIProgressBar>(root, "progress/bar" + std::to_string(i) + "/bar")
            ->value();
    };
    auto box = [&](int i) {
        return widget::spriteAt(root, "progress/bar" + std::to_string(i) + "/boxSp")->spriteName();
    };
    EXPECT_FLOAT_EQ(bar(1), 1.0f);
    // Level 7 is two of the five steps from box 5 to box 10, hence 0.4.
    EXPECT_FLOAT_EQ(bar(2), 0.4f);
    EXPECT_FLOAT_EQ(bar(3), 0.0f);
    // Box 5 is in the claimed list. Box 10 is still closed because 7 is below 10.
    EXPECT_EQ(box(1), "g");
    EXPECT_EQ(box(2), "c");
    EXPECT_TRUE(shown(root, "progress/bar1/reachSp"));
    // Level 10 beaten: its box can be claimed, and glows once however often it is drawn.
    qz_net::dungeon_update_last_beaten_index_s2c beaten;
    beaten.last_beaten_index = 10;
    receive(beaten);
    const int32_t glow = wnd->m_progresscells[1]->m_glow.key();
    // A key of 0 means that no glow is held, so any other value shows one was started.
    EXPECT_NE(glow, 0);
    // The same message again redraws the box. An unchanged key proves that the running glow was
    // kept and not started a second time.
    receive(beaten);
    EXPECT_EQ(wnd->m_progresscells[1]->m_glow.key(), glow);
    EXPECT_EQ(box(2), "o");
    EXPECT_EQ(text(root, "progressLb"), "10/15");
    // A claimed box that no bar holds changes nothing; the bar's own loses its glow.
    qz_net::dungeon_add_recved_box_s2c other;
    // 7 is no milestone, so no cell's id matches and the claimable box keeps both its picture and
    // its glow.
    other.box_id = 7;
    receive(other);
    EXPECT_EQ(box(2), "o");
    qz_net::dungeon_add_recved_box_s2c claimed;
    claimed.box_id = 10;
    receive(claimed);
    EXPECT_EQ(box(2), "g");
    EXPECT_EQ(wnd->m_progresscells[1]->m_glow.key(), 0);
    // The framework's depth never moves the screen.
    wnd->setDepth(3);
    const int32_t depth = wnd->getDepth();
    wnd->setDepth(200);
    EXPECT_EQ(wnd->getDepth(), depth);
    EXPECT_NE(depth, 3);
    // A reset used today: the press only tells so.
    mgr().data().updatedungeonResetTimes(1);
    const size_t from = testing::CoreTest::logText().size();
    click(wnd->gameObject()->findChildExact("resetBtn"));
    EXPECT_FALSE(logged(from, "dungeon_reset_dungeon_c2s"));
    // The refusal is a passing tip, so neither the request nor the confirmation dialog may appear.
    EXPECT_FALSE(dialog());
}

// The achievements, built after the dungeon, say whether every achievement of the dungeon's kind
// (2) is finished and whether one of them waits to be claimed.
TEST_F(DunGeonWindowsTest, TheAchievementButtonGoesOnceEveryDungeonAchievementIsFinished) {
    // A local object clears the shared hooks even when a failing ASSERT leaves the test early;
    // they refer to the two flags below.
    struct ResetHooks {
        ~ResetHooks() { InternalQuestHooks::reset(); }
    } resetHooks;
    bool finished = false;
    bool claimable = false;
    auto& q = InternalQuestHooks::get();
    // Answering true for type 2 alone also checks the argument: asked about another kind, the
    // button would never go and the third case would fail.
    q.getIsFinishAchieve = [&](int32_t type) { return type == 2 && finished; };
    q.achieveHaveCanGetReward = [&](int32_t type) { return type == 2 && claimable; };
    auto* wnd = open<DunGeonUIWnd>("DunGeonWnd");
    ASSERT_TRUE(wnd);
    engine::GameObject* root = wnd->gameObject();
    const auto achievement = static_cast<int32_t>(DunGeonDefine::DunGeonUpdateTipType::ACHIEVEMENT);
    struct Case {
        bool finished;
        bool claimable;
        bool button;
        bool dot;
    };
    // The cases run on one window in sequence, so the last one proves that a hidden button comes
    // back.
    for (const Case& c : std::vector<Case>{{false, false, true, false},
                                           {false, true, true, true},
                                           {true, false, false, false},
                                           {false, false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.finished) + " " + std::to_string(c.claimable));
        finished = c.finished;
        claimable = c.claimable;
        wnd->updateTips(achievement);
        EXPECT_EQ(shown(root, "buttons/achieveBtn"), c.button);
        // The dot is not checked while the button is hidden, because it then keeps whatever state
        // it had.
        if (c.button) {
            EXPECT_EQ(shown(root, "buttons/achieveBtn/tipSp"), c.dot);
        }
    }
    finished = true;
    // Everything is finished at this point, so the button would go if the kind were not checked
    // first.
    wnd->updateTips(achievement + 1);
    EXPECT_TRUE(shown(root, "buttons/achieveBtn")) << "another kind of refresh leaves the button";
}

TEST_F(DunGeonWindowsTest, TheResetAsksWithItsCostAndSendsOnConfirmation) {
    qz_net::dungeon_init_s2c init;
    // Fate 3 is the plain one, which shows "No effect". The reset count stays at its default, so
    // the reset is still free to use.
    init.fate = 3;
    receive(init);
    auto* wnd = open<DunGeonUIWnd>("DunGeonWnd");
    ASSERT_TRUE(wnd);
    EXPECT_EQ(text(wnd->gameObject(), "progressLb"), "0/15");
    EXPECT_EQ(text(wnd->gameObject(), "fateLb"), "[78AACA]Fortune[-] [EEC47E]No effect[-]");
    click(wnd->gameObject()->findChildExact("resetBtn"));
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Reset the dungeon for 50 gold?");
    // Noted after the dialog has opened, so the request found below was caused by the confirmation
    // and not by the press on the button.
    const size_t from = testing::CoreTest::logText().size();
    box->onLeft();
    EXPECT_TRUE(logged(from, "dungeon_reset_dungeon_c2s"));
}

TEST_F(DunGeonWindowsTest, TheLevelWindowShowsTheRivalAndARefreshLeavesTheEnemyTag) {
    // The window gets its rival as an argument, as a whole message with the level and the player.
    auto* wnd = open<DunGeonChallengeWnd>("DunGeonLevelWnd", Args{rival(2, 71)});
    ASSERT_TRUE(wnd);
    engine::GameObject* root = wnd->gameObject();
    EXPECT_EQ(text(root, "titleLb"), "Floor 2");
    EXPECT_EQ(text(root, "nameLb"), "[S1] Rival71");
    EXPECT_EQ(text(root, "info/winLb"), "0%");
    // The number is above the 32-bit range, so a narrower type on the way to the label would
    // change its digits.
    EXPECT_EQ(text(root, "info/highLb"), "9000000000");
    // The rival's own text cannot colour the window.
    EXPECT_NE(text(root, "sign/signLb"), "[ff0000]hi");
    EXPECT_FALSE(shown(root, "enemySp"));
    qz_net::dungeon_refresh_rival_info_s2c fresh;
    fresh.index = 2;
    // Same level and player, but now with 55 percent and the enemy tag set. The percentage is
    // redrawn while the tag stays hidden, because a refresh does not touch it.
    fresh.rival_info = rival(2, 71, 55, 1).rival_info;
    receive(fresh);
    EXPECT_EQ(text(root, "info/winLb"), "55%");
    EXPECT_FALSE(shown(root, "enemySp"));
    const size_t from = testing::CoreTest::logText().size();
    click(wnd->gameObject()->findChildExact("challengeBtn"));
    EXPECT_TRUE(logged(from, "dungeon_start_battle_c2s"));
    // A wrong argument opens an empty window, logged.
    pw->hide("DunGeonLevelWnd", {});
    frame();
    const size_t before = testing::CoreTest::logText().size();
    // A bare number in place of the rival: the window is opened all the same and the log tells
    // what was wrong.
    open<DunGeonChallengeWnd>("DunGeonLevelWnd", Args{int32_t{3}});
    EXPECT_TRUE(logged(before, "opened without its rival"));
}

// The level's model takes a player's finger: a quick drag turns it and plays nothing, a tap plays
// its attack.
TEST_F(DunGeonWindowsTest, TheLevelsModelPlaysItsAttackOnATapAndNotOnAQuickDrag) {
    // Level 2 names model 4 in the level rows, so that is the one row the model table needs here.
    tables.feed(R"({"model_config": {"4": {"prefab": "hero_a", "rate2": 100}}})");
    // The model and its camera load through the asset manager; the model's parts come as blanks.
    scheduler->gameObject()->AddComponent<AssetManager>();
    auto* wnd = open<DunGeonChallengeWnd>("DunGeonLevelWnd", Args{rival(2, 71)});
    ASSERT_TRUE(wnd);
    RotateModel* view = UIUtils::componentAt<RotateModel>(wnd->gameObject(), "modelTexture");
    ASSERT_TRUE(view);
    // Loading is spread over frames, so the loop goes on until the model and its node both exist,
    // for at most 100 frames. The ASSERT after it tells a slow load from a wrong result.
    for (int i = 0; i < 100 && !(view->model() && view->model()->p_ModelNode()); ++i) {
        frame();
    }
    ASSERT_TRUE(view->model() && view->model()->p_ModelNode());
    World::BaseModel& model = *view->model();
    // The package's models carry no animations: this one is given its idle and the attack.
    model.p_animator = model.p_ModelNode()->GetOrAddComponent<engine::Animator>();
    // The attack has to exist as a state, or the tap could not be seen to start it.
    testing::giveStates(*model.p_animator, {"idle_01", "attack"});
    frame();

    engine::GameObject* holder = model.p_ModelNode();
    const float yaw = holder->transform()->localEulerAngles().y;
    // A sideways drag is a turn about the vertical axis, so the y angle is the one compared.
    ASSERT_TRUE(drag(view->gameObject(), {40, 0}));
    EXPECT_NE(holder->transform()->localEulerAngles().y, yaw) << "the drag turns the model";
    EXPECT_FALSE(model.isAction("attack")) << "a quick drag is no tap";
    ASSERT_TRUE(tap(view->gameObject()));
    EXPECT_TRUE(model.isAction("attack"));
}

TEST_F(DunGeonWindowsTest, TheFateCardsTurnTheDrawnFateFaceUpAndARedrawWithoutACardPaysGold) {
    // The shape decides, not the size: 1024 by 768 is about 1.33 and 1500 by 1000 is 1.5, both
    // narrow, while 1920 by 1080 is about 1.78 and is not.
    EXPECT_TRUE(dungeonIsNarrowScreen(1024, 768));
    EXPECT_TRUE(dungeonIsNarrowScreen(1500, 1000));
    EXPECT_FALSE(dungeonIsNarrowScreen(1920, 1080));
    qz_net::dungeon_init_s2c init;
    // A drawn fate with none confirmed is the state a player comes back to after leaving before
    // the choice was made.
    init.suspend_fate = 2;
    receive(init);
    auto* wnd = open<DunGeonFateWnd>("DunGeonFateWnd");
    ASSERT_TRUE(wnd);
    // A drawn fate waits: the middle card is face up at once, with its panel.
    EXPECT_EQ(wnd->m_fateId, 2);
    EXPECT_TRUE(shown(wnd->gameObject(), "fate"));
    // 20 is the gold price of a redraw, taken from the first row of the common table.
    EXPECT_EQ(text(wnd->gameObject(), "fate/cost/costLb"), "20");
    ASSERT_EQ(wnd->p_cards.size(), 3u);
    ASSERT_TRUE(wnd->p_cards[1]);
    // When one card is face up the others are switched off.
    EXPECT_FALSE(wnd->p_cards[0]->activeSelf());
    EXPECT_EQ(wnd->p_cards[1]->transform()->localPosition(), engine::Vector3(10.69f, 1.42f, -1.92f));
    EXPECT_EQ(wnd->p_cards[1]->transform()->localScale(), engine::Vector3(1.28f, 1.28f, 1.28f));
    ASSERT_TRUE(wnd->m_dungeonfatePanel);
    engine::GameObject* panel = wnd->m_dungeonfatePanel->gameObject();
    EXPECT_EQ(text(panel, "right/effectLb"), "Damage +20%");
    EXPECT_EQ(text(panel, "right/typeLb"), "Misfortune");
    // The fate's model (none in its row) cannot be built: the panel shows none and keeps none.
    frame();
    frame();
    EXPECT_FALSE(wnd->m_dungeonfatePanel->m_model);
    EXPECT_TRUE(logged(0, "dungeon fate: model 0 could not be built"));
    // The best bonus asks before it is redrawn; the confirmation pays gold with no card in the bag.
    click(wnd->gameObject()->findChildExact("fate/changeBtn"));
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "You already have the best fate. Change anyway?");
    // Registered so that an opening would leave its arguments in openArgs. The list stays empty
    // because the bag holds no card and the redraw goes straight to the server.
    registerWnd("CarduseWnd");
    const size_t from = testing::CoreTest::logText().size();
    box->onLeft();
    EXPECT_TRUE(logged(from, "dungeon_change_fate_c2s"));
    EXPECT_TRUE(openArgs["CarduseWnd"].empty());
    // The server's reset turns the cards face down and shuffles again.
    receive(qz_net::dungeon_suspend_fate_reset_s2c{});
    EXPECT_EQ(wnd->m_fateId, 0);
    EXPECT_FALSE(shown(wnd->gameObject(), "fate"));
    EXPECT_TRUE(wnd->m_isflyingcard);
    EXPECT_TRUE(wnd->p_cards[0]->activeSelf());
    // A card tapped: the drawn fate turns up on that card.
    const size_t tap = testing::CoreTest::logText().size();
    // The tap sends the request and remembers the card. The fate itself comes with the server's
    // answer, so the card turns when that message arrives.
    wnd->onClickCard(2);
    EXPECT_TRUE(logged(tap, "dungeon_divine_c2s"));
    qz_net::dungeon_suspend_fate_s2c drawn;
    drawn.suspend_fate = 1;
    receive(drawn);
    EXPECT_EQ(wnd->m_fateId, 1);
    EXPECT_EQ(mgr().data().getSureSuspendFate(), 1);
    // The third card, the one tapped, shows the fate. The middle card, used when a fate was
    // already waiting, is now hidden.
    EXPECT_TRUE(wnd->p_cards[2]->activeSelf());
    EXPECT_FALSE(wnd->p_cards[1]->activeSelf());
}

TEST_F(DunGeonWindowsTest, TheSoulShopOrdersItsGoodsAndColoursPricesByTheChipsHeld) {
    // The order column decides: 10, 20 and 30 belong to goods 2, 3 and 1.
    EXPECT_EQ(DunGeonShopWnd::goodsIds(), (std::vector<int32_t>{2, 3, 1}));
    // Set before the window opens: 120 chips pay for goods 1 at 100 but not for goods 2 at 300.
    Global::use<MainCharManager>().UpdateBaseData({testing::kv(AttrKeyDefine::ATTR_SELF_SOUL_CHIP, 120)});
    auto* wnd = open<DunGeonShopWnd>("DunGeonShopWnd");
    ASSERT_TRUE(wnd);
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(text(wnd->gameObject(), "soulLb"), "120");
    std::map<int32_t, engine::Color> colours;
    for (DunGeonShopCell* c : wnd->cells()) {
        // Gathered by goods id, so the checks do not depend on the order of the cells.
        colours[c->m_goodsId] = widget::labelAt(c->gameObject(), "priceLb")->color();
    }
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[1], ColorDefine::FinishConditionColor);
    EXPECT_EQ(colours[2], ColorDefine::UnFinishConditionColor);
    // Chips spent: the label follows at once, the prices after the purchase's answer.
    Global::use<MainCharManager>().UpdateBaseData({testing::kv(AttrKeyDefine::ATTR_SELF_SOUL_CHIP, 20)});
    EXPECT_EQ(text(wnd->gameObject(), "soulLb"), "20");
    qz_net::soul_mall_buy_success_s2c bought;
    bought.id = 1;
    receive(bought);
    for (DunGeonShopCell* c : wnd->cells()) {
        if (c->m_goodsId == 1) {
            // With 20 chips left, goods 1 at 100 is out of reach, so its price changes colour once
            // the purchase is answered.
            EXPECT_EQ(widget::labelAt(c->gameObject(), "priceLb")->color(), ColorDefine::UnFinishConditionColor);
        }
    }
}

// The soul count's icon and a goods' price icon show the soul's tip while a finger holds them, over
// the window's background box and the goods' button they lie on.
TEST_F(DunGeonWindowsTest, TheSoulIconsShowTheSoulsTipWhileHeld) {
    std::vector<int32_t> tips;
    int closed = 0;
    // The hooks record calls in place of a real tip window. They refer to local variables, and the
    // fixture's TearDown clears them.
    ItemHooks::get().openItemTip = [&](int32_t protoId, engine::GameObject*, int32_t) { tips.push_back(protoId); };
    ItemHooks::get().closeItemTip = [&] { ++closed; };
    auto* wnd = open<DunGeonShopWnd>("DunGeonShopWnd");
    ASSERT_TRUE(wnd);
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    ASSERT_FALSE(wnd->cells().empty());
    for (engine::GameObject* icon :
         {wnd->gameObject()->findChildExact("soulIcon"), wnd->cells().front()->gameObject()->findChild("priceIcon")}) {
        ASSERT_TRUE(icon);
        // Counted anew for each icon and compared with "greater than", since the tip may be closed
        // more than once per release.
        const int before = closed;
        ASSERT_TRUE(fingerDown(icon));
        fingerUp();
        EXPECT_EQ(tips.back(), ResourceTypeDefine::SOUL) << icon->name();
        EXPECT_GT(closed, before) << icon->name();
    }
    // One tip per icon: holding the price icon must not open a second one through the goods'
    // button beneath it.
    EXPECT_EQ(tips.size(), 2u);
}

TEST_F(DunGeonWindowsTest, StatisticsListLevelsInOrderAndADeclarationOfMarkupOnlyIsNotSent) {
    qz_net::dungeon_statistics_s2c stats;
    // Sent out of order, so the sorted result cannot come from the order of arrival.
    stats.list = {result(3), result(1), result(2)};
    mgr().p_isInDunGeon = true;
    receive(stats);
    // The window appears some frames after the message, so the loop waits until the manager holds
    // it, for up to five frames.
    for (int i = 0; i < 5 && !mgr().m_statisticswnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mgr().m_statisticswnd);
    DunGeonStatisticsWnd& wnd = *mgr().m_statisticswnd;
    std::vector<int32_t> order;
    for (const auto& r : wnd.rows()) {
        order.push_back(r.p_index);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(shown(wnd.gameObject(), "emptyLb"));
    ASSERT_TRUE(wnd.m_input);
    EXPECT_EQ(wnd.m_input->defaultText(), "Write your motto");
    // The hint is the input's default text and not its value; otherwise it could be sent as the
    // player's own words.
    EXPECT_EQ(wnd.m_input->value(), "");
    // Two tags with nothing between them: once the markup is taken out the text is empty and no
    // request may go out.
    wnd.m_input->setValue("[ff0000][-]");
    size_t from = testing::CoreTest::logText().size();
    wnd.onSubmit();
    EXPECT_FALSE(logged(from, "dungeon_modify_declaration_c2s"));
    // Here "strong" is left between the tags, so the request is sent.
    wnd.m_input->setValue("[ff0000]strong[-]");
    from = testing::CoreTest::logText().size();
    wnd.onSubmit();
    EXPECT_TRUE(logged(from, "dungeon_modify_declaration_c2s"));
    qz_net::dungeon_declaration_update_s2c confirmed;
    confirmed.declaration = "strong";
    receive(confirmed);
    // The field takes the text the server confirmed, without the tags that were typed.
    EXPECT_EQ(wnd.m_input->value(), "strong");
    // No entries: the empty text.
    pw->hide("DunGeonStatisticsWnd", {});
    frame();
    // A default message has no entries, so the window must open and show its empty text instead of
    // staying closed.
    receive(qz_net::dungeon_statistics_s2c{});
    for (int i = 0; i < 5 && !mgr().m_statisticswnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mgr().m_statisticswnd);
    EXPECT_TRUE(shown(mgr().m_statisticswnd->gameObject(), "emptyLb"));
    EXPECT_EQ(text(mgr().m_statisticswnd->gameObject(), "emptyLb"), "No one has cleared it yet.");
}

TEST_F(DunGeonWindowsTest, TopRecordsAreListedNewestFirst) {
    qz_net::dungeon_top_records_s2c records;
    // One number serves as both time and video id, so the order can be read from the ids alone.
    for (int32_t t : {100, 300, 200}) {
        qz_net::dungeon_top_record r;
        r.timestamp = t;
        r.videoid = t;
        r.attack_role.rolename = "A";
        r.defense_role.rolename = "D";
        records.records.push_back(r);
    }
    receive(records);
    for (int i = 0; i < 5 && !mgr().m_toprecordwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mgr().m_toprecordwnd);
    std::vector<int64_t> order;
    for (const auto& r : mgr().m_toprecordwnd->rows()) {
        order.push_back(r.p_videoid);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{300, 200, 100}));
    EXPECT_FALSE(shown(mgr().m_toprecordwnd->gameObject(), "emptyLb"));
    const std::string line = dunGeonTopRecordText(mgr().m_toprecordwnd->rows()[0]);
    // Attacker first, then defender, with both names inside links. The tags around A and D show
    // that each link is closed before the next words begin.
    EXPECT_NE(line.find("[u]A[/u][-]</a> beat <a href="), std::string::npos) << line;
    EXPECT_NE(line.find("[u]D[/u][-]</a>."), std::string::npos) << line;

    // The newest fight's watch button, tapped once the list has slid in, asks for that recording.
    DunGeonTopRecordWnd& wnd = *mgr().m_toprecordwnd;
    DunGeonTopRecordCell* newest = nullptr;
    // Two things are awaited: the row exists, and the window has slid from x = 1020 to 0. The tap
    // goes to a place on the screen, so it would miss a button that is still moving.
    for (int i = 0; i < 30 && (!newest || wnd.gameObject()->transform()->localPosition().x != 0); ++i) {
        frame();
        engine::GameObject* content = wnd.gameObject()->findChildExact("list/content");
        for (size_t k = 0; content && k < content->childCount(); ++k) {
            auto* cell = content->child(k)->GetComponent<DunGeonTopRecordCell>();
            // The row is found by its record and not by its place among the children, so the test
            // does not depend on how the grid arranges its cells.
            if (cell && cell->m_data && cell->m_data->p_videoid == 300) {
                newest = cell;
            }
        }
    }
    ASSERT_TRUE(newest);
    const size_t from = testing::CoreTest::logText().size();
    ASSERT_TRUE(tap(newest->gameObject()->findChildExact("watchBtn")));
    EXPECT_TRUE(logged(from, "dungeon_top_record_video_c2s"));
}

TEST_F(DunGeonWindowsTest, TheRivalHeadShowsEnemyGuildAndTheChangesLeft) {
    auto parsed = testing::uiLayout("DunGeon", "DunGeonLevelHead");
    ASSERT_TRUE(parsed) << parsed.error().message;
    struct Case {
        uint8_t enemy;
        std::string guild;
        int32_t left;
    };
    // One case has everything shown and the other everything hidden, so a node that is left as the
    // layout has it fails in one of them.
    for (const Case& c : {Case{1, "Guild", 2}, Case{0, "", 0}}) {
        mgr().data().updateCanChangeRival(c.left);
        qz_net::dungeon_rival_info_s2c data = rival(4, 90, 0, c.enemy);
        data.rival_info.guildname = c.guild;
        DunGeonRivalHead head(nullptr, data);
        // The loaded layout is handed in directly, which stands in for the loader's answer and
        // lets the head be tested without a scene.
        head.onTemplateLoaded(engine::AssetRef<engine::Object>(*parsed));
        engine::GameObject* go = head.m_head.get();
        ASSERT_TRUE(go);
        EXPECT_EQ(text(go, "headtop/NameLb"), "[S1] Rival90");
        EXPECT_EQ(text(go, "footdown/LevelLb"), "Floor 4");
        EXPECT_EQ(shown(go, "headtop/EnemySp"), c.enemy == 1) << int(c.enemy);
        EXPECT_EQ(shown(go, "headtop/GuildNode"), !c.guild.empty()) << c.guild;
        EXPECT_EQ(shown(go, "footdown/ChangeBtn"), c.left > 0) << c.left;
        // The 3 is the daily total from the manager; the first number is what is left of it.
        EXPECT_EQ(text(go, "footdown/ChangeBtn/LeftLb"), "(" + std::to_string(c.left) + "/3)");
        // With no changes left the button is hidden, so there is no dialog to ask for.
        if (c.left > 0) {
            // The dialog names the total first.
            head.onClickChange();
            MessageBox* box = dialog();
            ASSERT_TRUE(box && box->data());
            EXPECT_EQ(box->data()->info,
                      "You can change rivals 3 times a day (" + std::to_string(c.left) + " left). Change?");
            const size_t from = testing::CoreTest::logText().size();
            box->onLeft();
            EXPECT_TRUE(logged(from, "dungeon_change_rival_c2s"));
        }
        // A refresh with the same level redraws the texts on the same head.
        data.rival_info.role.rolename = "Other";
        // Level 4 again: the same head is kept and its name label is written anew, which the old
        // pointer go confirms.
        head.updateData(4, data.rival_info);
        EXPECT_EQ(text(go, "headtop/NameLb"), "[S1] Other");
        head.dispose();
        EXPECT_FALSE(head.m_head);
    }
    // A head disposed before its layout arrives never shows.
    DunGeonRivalHead late(nullptr, rival(1, 5));
    late.dispose();
    late.onTemplateLoaded(engine::AssetRef<engine::Object>(*parsed));
    EXPECT_FALSE(late.m_head);
}

} // namespace
} // namespace dungeon_windows_test
} // namespace kt
