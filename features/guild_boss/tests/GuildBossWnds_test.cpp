// The boss window, the damage ranking and the sweep results on the layouts the guild boss ships:
// the boss's level and health bonus, its rewards and the challenge (locked, too little stamina,
// just enough); every ranked player with the rewards of the place; the sweep's entries played one
// after another, shown all at once on a tap, and closed on a tap after the end.
#include "engine/Camera.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_boss/GuildBossInfoWnd.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_boss/GuildBossRankWnds.h"
#include "features/guild_boss/GuildBossSwapWnd.h"
#include "features/guild_boss/GuildBossTouch.h"
#include "features/guild_boss/GuildBossUIWnd.h"
#include "features/player/testing/WindowParts.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/BaseItem.h"
#include "features/player/MainCharManager.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_boss_wnds_test {

using W = WndNameDefine;

// Fixture for the boss window, the damage ranking and, through a derived class, the sweep results.
// Tests write into the manager's data, open a window by name and read its parts. The stamina
// purchase is replaced by a counter, and sent messages and played sounds are counted from the
// recorded calls.
class GuildBossWndsTest : public testing::GuildTest, protected testing::VisibleParts {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        useShippedLayouts();
        // Boss 101 costs 5 stamina and has two rewards for a hit and two for the kill; 102 and 103
        // have none. The damage rewards cover places 1 and 2 only, with three rewards and one
        // reward, so the tests can see a full row, a partly filled one and an empty one.
        tables.feed(R"({
          "guild_boss_proto": {
            "101": {"order": 1, "monsterId": 1001, "phy_cost": 5, "attact_rewards": [3, 4],
                    "attact_reward_counts": [100, 2], "beaten_rewards": [3, 40001], "beaten_reward_counts": [500, 1]},
            "102": {"order": 2, "monsterId": 1001, "phy_cost": 5},
            "103": {"order": 3, "monsterId": 1001, "phy_cost": 5}
          },
          "creature_proto": {"1001": {"name": "Ogre", "modelid": 3001}},
          "guild_common_proto": {"1": {"addhurtpercent": 5, "addphpercent": 7}},
          "guild_boss_damage_reward_proto": {"1": {"reward": [3, 4, 6], "reward_count": [9, 8, 7]},
                                             "2": {"reward": [3], "reward_count": [5]}}
        })");
        Global::install<GuildBossManager>();
        registerGuildBossWindows();
        // The hook captures this fixture and lives in a shared service. TearDown() has to clear
        // it, or a later call would reach a fixture that no longer exists.
        Services<FlyWordHooks>::get().openBuyPhysicalWnd = [this](bool) { ++staminaAsked; };
    }
    void TearDown() override {
        Services<FlyWordHooks>::get().openBuyPhysicalWnd = nullptr;
        GuildTest::TearDown();
    }
    GuildBossData& data() { return Global::use<GuildBossManager>().getBossData(); }
    // Writes the attribute straight into the main character's data, so a test can set the exact
    // stamina without a server message.
    static void setStamina(int32_t v) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_PHYSICAL, v);
    }
    // Counts the recorded calls that equal "sound " plus the file name exactly. A sound that was
    // not played gives 0.
    size_t soundsOf(const std::string& file) const {
        size_t n = 0;
        for (const auto& c : *calls) {
            n += c == "sound " + file ? 1 : 0;
        }
        return n;
    }
    // The id is passed as an int32_t argument. The returned pointer is the manager's own and is
    // null when the window did not open.
    GuildBossInfoWnd* openInfo(int32_t id) {
        openWnd(W::GUILDBOSS_INFO_WND_NAME, Args{id});
        return Global::use<GuildBossManager>().m_infownd.get();
    }
    int staminaAsked = 0;
};

// ---------------------------------------------------------------- boss window

TEST_F(GuildBossWndsTest, TheBossWindowShowsLevelBonusCostRewardsAndTheHighestDamage) {
    struct Case {
        int32_t level;
        const char* hp;
    };
    for (const Case& c : {Case{1, "+100%"}, Case{3, "+110%"}}) {
        // The data is set before openInfo(), because the window takes the level and the highest
        // damage from the manager when it opens.
        data().p_cur_protoid = 101;
        data().p_boss_level = c.level;
        data().p_today_damage = 4321;
        GuildBossInfoWnd* w = openInfo(101);
        ASSERT_TRUE(w);
        engine::GameObject* go = w->gameObject();
        EXPECT_EQ(text(go, "hpLb"), c.hp) << "level " << c.level;
        EXPECT_EQ(text(go, "titleLb"), "Ogre");
        EXPECT_EQ(text(go, "topTipLb"), "Each boss level adds 7% health.");
        EXPECT_EQ(text(go, "costLb"), "5");
        EXPECT_EQ(text(go, "highLb"), "4321");
        // Two hit rewards of three places; two kill rewards side by side.
        EXPECT_TRUE(shown(go, "right/content/top2"));
        EXPECT_FALSE(shown(go, "right/content/top3"));
        // Rewards and their counts are paired by position: the first of attact_rewards goes with
        // the first of attact_reward_counts, which is 100.
        EXPECT_EQ(text(go, "right/content/top1/countLb"), "100");
        ASSERT_EQ(w->killRewardCells().size(), 2u);
        // The second kill reward stands 140 units along the row, so the two do not cover each
        // other.
        EXPECT_EQ(w->killRewardCells()[1]->transform()->localPosition().x, 140.0f);
        EXPECT_TRUE(w->killRewardCells()[1]->GetComponent<BaseItem>());
        // The window has to be gone before the next case opens it, so that the new level is drawn
        // by a fresh opening. The three frames let the closing finish.
        Global::use<PopWindowManager>().hide(W::GUILDBOSS_INFO_WND_NAME, {});
        frames(3);
    }
}

TEST_F(GuildBossWndsTest, ALockedBossCannotBeChallengedAndTooLittleStaminaOpensThePurchase) {
    // Boss 101 is the current one, so 102, which comes after it in order, is still locked.
    data().p_cur_protoid = 101;
    GuildBossInfoWnd* locked = openInfo(102);
    ASSERT_TRUE(locked);
    engine::GameObject* btn = widget::childAt(locked->gameObject(), "challengeBtn");
    // With its collider off the button cannot be hit, so the lock does not rest on the label
    // alone.
    EXPECT_FALSE(btn->GetComponent<engine::ui::BoxCollider>()->enabled());
    EXPECT_EQ(text(locked->gameObject(), "challengeBtn/btnLb"), "Locked");
    Global::use<PopWindowManager>().hide(W::GUILDBOSS_INFO_WND_NAME, {});
    frames(3);

    GuildBossInfoWnd* w = openInfo(101);
    ASSERT_TRUE(w);
    btn = widget::childAt(w->gameObject(), "challengeBtn");
    EXPECT_TRUE(btn->GetComponent<engine::ui::BoxCollider>()->enabled());
    EXPECT_EQ(text(w->gameObject(), "challengeBtn/btnLb"), "Fight");
    // One below the cost of 5: the click opens the purchase and sends no challenge.
    setStamina(4);
    click(btn);
    EXPECT_EQ(staminaAsked, 1);
    EXPECT_EQ(sendsOf("guild_boss_challenge_c2s"), 0u);
    setStamina(5);
    click(btn);
    // The counter still at 1 shows that the second click did not open the purchase again.
    EXPECT_EQ(staminaAsked, 1);
    EXPECT_EQ(sendsOf("guild_boss_challenge_c2s"), 1u) << "exactly the cost is enough";
    // The sweeps ask nothing of the stamina.
    setStamina(0);
    // Even at 0 stamina both buttons send their request, one message each, and the purchase stays
    // closed.
    click(widget::childAt(w->gameObject(), "sweepOneBtn"));
    click(widget::childAt(w->gameObject(), "sweepFiveBtn"));
    EXPECT_EQ(sendsOf("guild_boss_sweep_c2s"), 2u);
    EXPECT_EQ(staminaAsked, 1);
}

TEST_F(GuildBossWndsTest, ATapOnABossOpensItsWindowAndATapElsewhereNothing) {
    data().p_cur_protoid = 101;
    // The touch area belongs to the main window, so that window has to be open before a tap on the
    // scene can be tried.
    openWnd(W::GUILDBOSS_UIWND_NAME);
    ASSERT_TRUE(Global::use<GuildBossManager>().m_uiwnd);
    auto* touch = widget::childAt(Global::use<GuildBossManager>().m_uiwnd->gameObject(), "TouchArea")
                      ->GetComponent<GuildBossTouch>();
    ASSERT_TRUE(touch) << "the main window carries the scene's touch area";
    // A boss whose model stands in the scene (its character object is what a touch hits).
    auto boss = std::make_unique<GuildBossEntity>();
    boss->initData(101);
    boss->p_bossModel = World::BaseModel::create(3001, 0, World::BaseModel::ModelType::NORMAL, 1.0f, 0, 0);
    engine::GameObject* body = engine::GameObject::Create("body", wndLayer());
    // The body is registered as the model's object. That link is how a touched object leads back
    // to boss 101.
    boss->p_bossModel->setModelNode(body);
    // The manager owns the boss from here on, and the local pointer is empty after the move. The
    // last line of the test therefore reaches it through m_bosses.
    Global::use<GuildBossManager>().m_bosses.push_back(std::move(boss));

    // An object that belongs to no boss, so the tap must leave the boss window closed.
    touch->onClickCollider(engine::GameObject::Create("ground", wndLayer()));
    frames(3);
    EXPECT_FALSE(Global::use<GuildBossManager>().m_infownd);
    touch->onClickCollider(body);
    frames(3);
    ASSERT_TRUE(Global::use<GuildBossManager>().m_infownd);
    EXPECT_EQ(Global::use<GuildBossManager>().m_infownd->bossId(), 101);
    // Lets go of the model before the teardown starts, while the objects it was given still exist.
    Global::use<GuildBossManager>().m_bosses.back()->p_bossModel.reset();
}

TEST_F(GuildBossWndsTest, TheCameraTurnsToABossKeepingItsHeight) {
    openWnd(W::GUILDBOSS_UIWND_NAME);
    ASSERT_TRUE(Global::use<GuildBossManager>().m_uiwnd);
    frames(3);
    engine::GameObject* camGo = engine::GameObject::Create("WorldCamera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    // At height 10 and tilted 45 degrees, the view goes 10 forward while it drops 10. From z = -10
    // it therefore meets the ground at z = 0.
    camGo->transform()->setPosition({0.0f, 10.0f, -10.0f});
    camGo->transform()->setEulerAngles({45.0f, 0.0f, 0.0f});
    Global::install<CameraManager>();
    Global::get<CameraManager>()->setWorldCamera(camera);
    // Looking down at 45 degrees the view's middle meets the ground at the origin.
    GuildBossEntity boss;
    boss.initData(101);
    boss.p_bossModel = World::BaseModel::create(3001, 0, World::BaseModel::ModelType::NORMAL, 1.0f, 0, 0);
    engine::GameObject* holder = engine::GameObject::Create("holder", wndLayer());
    // The boss stands at height 2 on purpose, to show that its height does not enter the result.
    holder->transform()->setPosition({10.0f, 2.0f, 5.0f});
    boss.p_bossModel->setNode(holder);
    // The camera moves by the ground distance from the view's middle to the boss, 10 in x and 5 in
    // z. From (0, 10, -10) it comes to (10, 10, -5). Aiming at the boss's height of 2 would give z
    // = -3 instead.
    Global::use<GuildBossManager>().viewPortTo(&boss);
    const engine::Vector3 p = camGo->transform()->position();
    EXPECT_NEAR(p.x, 10.0f, 1e-3f);
    EXPECT_NEAR(p.y, 10.0f, 1e-3f);
    EXPECT_NEAR(p.z, -5.0f, 1e-3f);
    boss.p_bossModel.reset();
    // The camera manager is shared, so it drops the test's camera and its slot is emptied.
    // Otherwise the next test would find a manager it did not install.
    Global::get<CameraManager>()->setWorldCamera(nullptr);
    Global::slot<CameraManager>() = nullptr;
}

// ---------------------------------------------------------------- damage ranking

qz_net::g_boss_d_rank ranked(int64_t id, const std::string& name, int64_t damage) {
    // Builds a ranked player. The level is fixed at 20, which is where "Lv.20" in the row comes
    // from.
    qz_net::g_boss_d_rank r;
    r.role.roleid = id;
    r.role.rolename = name;
    r.role.rolelevel = 20;
    r.damage = damage;
    return r;
}

TEST_F(GuildBossWndsTest, TheDamageRankingListsEveryPlayerWithThePlacesRewards) {
    qz_net::guild_boss_refresh_map_s2c map;
    // The order of the entries is the place: A is first and E is fifth. The own damage of 30 and
    // index 3 agree with player C, but the window takes them from their own fields.
    map.rank = {ranked(1, "A", 50), ranked(2, "B", 40), ranked(3, "C", 30), ranked(4, "D", 20), ranked(5, "E", 10)};
    map.self_damage = 30;
    map.index = 3;
    data().takeMapData(map, 0);
    openWnd(W::GUILDBOSS_DAMAGE_RANK_WND_NAME);
    GuildBossDamageRankWnd* w = Global::use<GuildBossManager>().m_damagerankwnd.get();
    ASSERT_TRUE(w);
    // The cells need a few frames to be made and filled before they can be searched.
    frames(5);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "myDamageLb"), "30");
    EXPECT_EQ(text(go, "myRankLb"), "3");
    EXPECT_FALSE(shown(go, "emptyLb"));
    std::vector<GuildBossDamegeRankCell*> cells;
    // Inactive cells are included, so the id check below decides which ones really hold a row.
    go->GetComponentsInChildren(cells, true);
    std::map<int64_t, GuildBossDamegeRankCell*> byPlace;
    for (auto* c : cells) {
        const GridDataId id = c->GetDataId();
        if (const auto* place = std::get_if<int64_t>(&id)) {
            byPlace[*place] = c;
        }
    }
    // rowCount() counts the list's data, while the cells found above may be fewer because the list
    // need not have one for a row out of view.
    EXPECT_EQ(w->rowCount(), 5u) << "all five, not the main window's three";
    // Place 4 is read with at() further down, so at least four cells are needed to go on.
    ASSERT_GE(byPlace.size(), 4u) << "the cells in view";
    GuildBossDamegeRankCell* first = byPlace.at(1);
    EXPECT_TRUE(shown(first->gameObject(), "rankSp"));
    EXPECT_EQ(text(first->gameObject(), "nameLb"), "A");
    EXPECT_EQ(text(first->gameObject(), "levelLb"), "Lv.20");
    EXPECT_EQ(text(first->gameObject(), "damageLb"), "50");
    ASSERT_TRUE(first->roleCell());
    // Three rewards for two places: two shown.
    ASSERT_EQ(first->itemCells().size(), 2u);
    EXPECT_TRUE(first->itemCells()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(first->itemCells()[1]->gameObject()->activeSelf());
    // The second reward lies at x = -120, so the rewards of a row run to the left.
    EXPECT_EQ(first->itemCells()[1]->gameObject()->transform()->localPosition().x, -120.0f);
    GuildBossDamegeRankCell* second = byPlace.at(2);
    EXPECT_TRUE(second->itemCells()[0]->gameObject()->activeSelf());
    // A row keeps both of its reward cells and hides the ones it does not need. Place 2 has a
    // single reward, so the second cell exists but is inactive.
    EXPECT_FALSE(second->itemCells()[1]->gameObject()->activeSelf());
    GuildBossDamegeRankCell* fourth = byPlace.at(4);
    EXPECT_FALSE(shown(fourth->gameObject(), "rankSp"));
    EXPECT_EQ(text(fourth->gameObject(), "rankLb"), "4");
    EXPECT_FALSE(fourth->itemCells()[0]->gameObject()->activeSelf()) << "no reward row for place 4";
}

TEST_F(GuildBossWndsTest, AnEmptyDamageRankingShowsTheEmptyTextAndTheUnrankedPlace) {
    // No map data has been taken, so both the list and the own index are still empty when the
    // window opens.
    openWnd(W::GUILDBOSS_DAMAGE_RANK_WND_NAME);
    GuildBossDamageRankWnd* w = Global::use<GuildBossManager>().m_damagerankwnd.get();
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->gameObject(), "emptyLb"));
    EXPECT_EQ(text(w->gameObject(), "myRankLb"), "Unranked");
}

TEST_F(GuildBossWndsTest, AnOpenDamageRankingRedrawsFromTheManagerThatHoldsTheDataNow) {
    qz_net::guild_boss_refresh_map_s2c map;
    map.rank = {ranked(1, "A", 50), ranked(2, "B", 40)};
    map.self_damage = 40;
    map.index = 2;
    data().takeMapData(map, 0);
    openWnd(W::GUILDBOSS_DAMAGE_RANK_WND_NAME);
    GuildBossDamageRankWnd* w = Global::use<GuildBossManager>().m_damagerankwnd.get();
    ASSERT_TRUE(w);
    // Two rows from the first manager, so the single row at the end can only come from the second
    // one.
    EXPECT_EQ(w->rowCount(), 2u);

    // A new manager (a new game start) replaces the one whose data the window showed.
    Global::install(std::make_shared<GuildBossManager>());
    map.rank = {ranked(3, "C", 7)};
    map.self_damage = 7;
    map.index = 1;
    // data() looks the manager up on each call, so this fills the new one although the line is the
    // same as before.
    data().takeMapData(map, 0);
    // The redraw has to look the manager up again. A window that kept a reference to the first
    // data would still show 40, place 2 and two rows.
    w->initWnd();
    EXPECT_EQ(text(w->gameObject(), "myDamageLb"), "7");
    EXPECT_EQ(text(w->gameObject(), "myRankLb"), "1");
    EXPECT_EQ(w->rowCount(), 1u);
}

// ---------------------------------------------------------------- sweep results

class GuildBossSwapTest : public GuildBossWndsTest {
protected:
    // Makes one sweep result per number in the list, with that many rewards of 10 each. The damage
    // starts at 100 and grows by one per fight, so {2, 0, 1} gives 100, 101 and 102 and every
    // result can be told apart. An empty list gives a message without results.
    GuildBossSwapWnd* open(const std::vector<size_t>& rewardsPerFight) {
        qz_net::guild_boss_sweep_success_s2c msg;
        msg.id = 101;
        int64_t damage = 100;
        for (size_t n : rewardsPerFight) {
            qz_net::g_b_sweep_result r;
            r.damage = damage++;
            for (size_t i = 0; i < n; ++i) {
                r.rewards.push_back(qz_net::rw(3, 10));
            }
            msg.results.push_back(r);
        }
        openWnd(W::GUILDBOSS_SWAP_WND_NAME, Args{msg});
        return Global::use<GuildBossManager>().m_swapwnd.get();
    }
    // Turns the cells into their indexes, in the order they were added: 0 and up for fights and -1
    // for the closing entry. A cell without data becomes -2, which matches no expected order.
    static std::vector<int32_t> order(GuildBossSwapWnd* w) {
        std::vector<int32_t> out;
        for (const auto& c : w->p_cells) {
            out.push_back(c->m_data ? c->m_data->index : -2);
        }
        return out;
    }
    void playOut(GuildBossSwapWnd* w) {
        // Runs until the window reports its end, but at most 500 frames, so a sequence that gets
        // stuck fails the checks that follow instead of hanging the test.
        for (int i = 0; i < 500 && !w->m_isfinish; ++i) {
            frame(20);
        }
    }
    // Runs frames until the list has stopped moving.
    void settle(GuildBossSwapWnd* w) {
        // Waits for both kinds of movement, the list's own scrolling and the coasting after a
        // drag. The limit of 200 frames and the check for a missing grid keep the loop from
        // running on.
        for (int i = 0; i < 200 && w->m_grid && (w->m_grid->isTweening() || w->m_grid->isCoasting()); ++i) {
            frame(20);
        }
        // A few more frames, so that positions are read after the last movement has been applied.
        frames(3, 20);
    }
    static engine::GameObject* listOf(GuildBossSwapWnd* w) { return widget::childAt(w->gameObject(), "list"); }
};

TEST_F(GuildBossSwapTest, FiveResultsComeInOrderThenTheClosingEntryWithItsSound) {
    GuildBossSwapWnd* w = open({2, 0, 1, 1, 3});
    ASSERT_TRUE(w);
    // Only the first fight is there right after opening; the others are added while frames run.
    EXPECT_EQ(order(w), (std::vector<int32_t>{0}));
    EXPECT_TRUE(shown(w->gameObject(), "blockArea"));
    GuildBossSwapCell* first = w->p_cells[0].get();
    EXPECT_EQ(text(first->gameObject(), "reward/titleLb"), "Battle 1");
    EXPECT_EQ(text(first->gameObject(), "reward/damageLb"), "Damage: 100");
    EXPECT_FALSE(shown(first->gameObject(), "reward/bgSp")) << "the background pops in after a moment";
    playOut(w);
    // The closing entry comes last and has index -1, so five fights make six cells.
    EXPECT_EQ(order(w), (std::vector<int32_t>{0, 1, 2, 3, 4, -1}));
    EXPECT_EQ(soundsOf("powerup.mp3"), 1u);
    // The blocking area covers the window only while the entries play.
    EXPECT_FALSE(shown(w->gameObject(), "blockArea"));
    ASSERT_EQ(w->p_cells[0]->p_items.size(), 2u);
    // The second reward of a fight stands at x = 160, next to the first.
    EXPECT_EQ(w->p_cells[0]->p_items[1]->transform()->localPosition().x, 160.0f);
    // The fight without rewards still showed its background before the next came.
    EXPECT_TRUE(shown(w->p_cells[1]->gameObject(), "reward/bgSp"));
    EXPECT_TRUE(w->p_cells[1]->p_items.empty());
    // The closing entry is the same kind of cell as a fight's, with the finish part shown in place
    // of the reward part.
    EXPECT_TRUE(shown(w->p_cells[5]->gameObject(), "finish"));
    EXPECT_FALSE(shown(w->p_cells[5]->gameObject(), "reward"));
    EXPECT_EQ(w->p_cells[5]->GetContentHeight(), 250);
    // Five results and the closing entry outgrow the view: the list follows the last.
    settle(w);
    // An empty result means that no part of the closing entry is cut off by the list's view.
    EXPECT_EQ(testing::partsOutsideView(w->p_cells[5]->gameObject(), *listOf(w)), std::vector<std::string>{});
    // More frames after the end must not add a second closing entry.
    frames(50, 20);
    EXPECT_EQ(w->p_cells.size(), 6u);
}

// The list rests on the closing entry once all have come; a player's drag down the list brings the
// first result back into the view, whole, and lets the last go below it.
TEST_F(GuildBossSwapTest, AFiveSweepsFirstResultIsDraggedBackIntoTheView) {
    // Five fights with three rewards each make the list higher than its view, so the first result
    // is pushed out at the top.
    GuildBossSwapWnd* w = open({3, 3, 3, 3, 3});
    ASSERT_TRUE(w && w->m_grid);
    playOut(w);
    ASSERT_TRUE(w->m_isfinish);
    settle(w);
    engine::GameObject* first = w->p_cells[0]->gameObject();
    engine::GameObject* closing = w->p_cells[5]->gameObject();
    EXPECT_EQ(testing::partsOutsideView(closing, *listOf(w)), std::vector<std::string>{});
    EXPECT_FALSE(testing::partsOutsideView(first, *listOf(w)).empty()) << "the first result lies above the view";

    // Dragging down by 1200 pulls the content down with the finger, far enough to reach the first
    // result again.
    ASSERT_TRUE(drag(w->m_grid->touchcontainer(), {0, -1200}));
    // The list can go on moving after the finger lifts, so the positions are compared only once it
    // rests.
    settle(w);
    EXPECT_EQ(testing::partsOutsideView(first, *listOf(w)), std::vector<std::string>{});
    EXPECT_FALSE(testing::partsOutsideView(closing, *listOf(w)).empty());
    ASSERT_EQ(w->p_cells[0]->p_items.size(), 3u);
    // The tap has to land on the icon itself, so this also fails if something lies over the last
    // of the three rewards.
    EXPECT_TRUE(tap(w->p_cells[0]->p_items[2]->findChild("item/iconsp"))) << "its last reward takes a finger";
}

TEST_F(GuildBossSwapTest, NoResultsIsFinishedAtOnce) {
    GuildBossSwapWnd* w = open({});
    ASSERT_TRUE(w);
    // No frame is run after opening: with nothing to play, the closing entry and its sound come
    // during the opening itself.
    EXPECT_TRUE(w->m_isfinish);
    EXPECT_EQ(order(w), (std::vector<int32_t>{-1}));
    EXPECT_EQ(soundsOf("powerup.mp3"), 1u);
}

TEST_F(GuildBossSwapTest, TheQuickAreaShowsTheRestWithoutSoundAndThenCloses) {
    GuildBossSwapWnd* w = open({1, 1, 1, 1, 1});
    ASSERT_TRUE(w);
    // Stops in the middle of the sequence, with three of five results shown, so there is something
    // left for the quick tap to add.
    for (int i = 0; i < 500 && w->p_cells.size() < 3; ++i) {
        frame(20);
    }
    ASSERT_EQ(w->p_cells.size(), 3u);
    click(widget::childAt(w->gameObject(), "quickArea"));
    EXPECT_TRUE(w->m_quick);
    // Checked before the next frame, so the two remaining fights and the closing entry must have
    // been added by the tap itself.
    EXPECT_EQ(order(w), (std::vector<int32_t>{0, 1, 2, 3, 4, -1}));
    // The cells still animating end without adding more.
    frames(100, 20);
    // A cell that ends its animation normally brings in the next entry. After the quick tap it
    // must not, or entries would appear twice.
    EXPECT_EQ(w->p_cells.size(), 6u);
    EXPECT_EQ(w->p_cells[4]->p_items.size(), 1u) << "a quickly added result still plays its rewards";
    // The closing sound belongs to a sequence that plays to its end. In the quick case it stays
    // silent, even after the animations are over.
    EXPECT_EQ(soundsOf("powerup.mp3"), 0u);
    // The same area has a second meaning once everything is shown: this tap closes the window, and
    // the manager's pointer is empty a few frames later.
    click(widget::childAt(w->gameObject(), "quickArea"));
    frames(3);
    EXPECT_FALSE(Global::use<GuildBossManager>().m_swapwnd);
}

} // namespace guild_boss_wnds_test
} // namespace kt
