// The small campaign windows and cells on the layouts they ship: a level's reward cells in the
// team window, a revealed reward's show, the daily team box counting its wait down to the open
// state without asking the server, a field's entrance with its drops and level gate, the world's
// scene chooser and a field's progress with its boxes.
#include "features/campaign/BoxRewardCells.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/campaign/exchange/ExChangeShowWnd.h"
#include "features/campaign/field/FieldSceneWnds.h"
#include "features/campaign/team/FieldRewardCell.h"
#include "features/campaign/team/TeamInstanceWnd.h"
#include "features/campaign/team/tests/TeamTestSupport.h"
#include "features/campaign/tests/FieldWindowsTestSupport.h"
#include "features/items/BaseItem.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/tests/ShownParts.h"

#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "engine/AudioSource.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/UIModelShow.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

// Box 32 has three rows here but gives two rewards, 9002 x2 and 9003 x4, because row 2 has
// rewardtype 0. Row 4 belongs to box 31 and must stay out of box 32's cells. The refresh time 5 is
// the "5:00" of the locked box's line. A test that feeds another table keeps these rows, so
// changing an item's name or type here reaches several tests.
constexpr const char* CAMPAIGN_SMALL_WNDS_TABLES = R"({
  "item_proto": {"9001": {"name": "Shard", "type": 3, "icon": "shard", "quality": 2},
                 "9002": {"name": "Potion", "type": 2, "icon": "potion", "quality": 1},
                 "9003": {"name": "Ore", "type": 2, "icon": "ore"}, "9004": {"name": "Gem", "type": 4},
                 "9005": {"name": "Wood", "type": 2}},
  "res_type_proto": {"3": {"des": "Money", "icon": "icon_money"}},
  "wild_box_rewards_proto": {"1": {"boxId": 32, "rewardtype": 1, "rewardId": 9002, "rewardcount": 2},
                             "2": {"boxId": 32, "rewardtype": 0, "rewardId": 9003, "rewardcount": 1},
                             "3": {"boxId": 32, "rewardtype": 1, "rewardId": 9003, "rewardcount": 4},
                             "4": {"boxId": 31, "rewardtype": 1, "rewardId": 9004, "rewardcount": 1}},
  "refresh_time_proto": {"6": {"time": 5}}
})";

// The shared ground of these tests: made-up tables, helpers to read a laid window, and the world
// window with its own asset loader. The engine console is captured for the whole test, so a window
// that asks for a child its layout lacks fails the test at the end even when each of its own
// checks passed.
class CampaignSmallWndsTest : public testing::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // Capture has to be on before a window opens, since TearDown judges the layouts from the
        // captured lines.
        engine::Console::setCapture(true);
        tables.feed(CAMPAIGN_SMALL_WNDS_TABLES);
    }
    void TearDown() override {
        // The layouts these windows and cells ship hold every child they ask for.
        for (const auto& e : engine::Console::captured()) {
            // A line counts against the test when it tells of a missing child and also names one
            // of the layouts below. Missing children of other windows, which a test may open in
            // passing, are let through.
            if (e.text.find(": no child") == std::string::npos) {
                continue;
            }
            // The names are matched as parts of the line, so "BoxSuccess" covers both the plain
            // and the titled reveal layout. A layout newly tested here needs its name added, or
            // its missing children go unnoticed.
            for (const char* mine : {"EveryDayBoxWnd", "MutilPlayerJoinWnd", "WorldPanel", "WorldSceneCell",
                                     "ChangjingProgressWnd", "ExChangeShowWnd", "rewardCell", "BoxSuccess"}) {
                EXPECT_EQ(e.text.find(mine), std::string::npos) << e.text;
            }
        }
        // A failed ASSERT leaves the test body before closeWorld runs, so the loader may still be
        // there. After closeWorld the pointer is null and nothing is destroyed twice. It goes
        // before the base fixture takes its own objects down.
        if (m_worldAssets) {
            engine::Object::DestroyImmediate(m_worldAssets);
            m_worldAssets = nullptr;
        }
        TeamTest::TearDown();
    }
    // Call this before the window is opened: it puts the shipped layout file behind the window's
    // name in the fixture's assets.
    void serve(std::string_view wnd, const std::string& folder, const std::string& file) {
        testing::serveLayout(*assets, wnd, folder, file);
    }
    static std::string text(engine::GameObject* root, std::string_view path) { return testing::textAt(root, path); }
    static bool shown(engine::GameObject* root, std::string_view path) { return testing::shownAt(root, path); }
    // A null object reads as the origin instead of crashing, so a check against zero does not by
    // itself show that the object exists.
    static engine::Vector3 at(engine::GameObject* go) {
        return go ? go->transform()->localPosition() : engine::Vector3{};
    }

    // The world window on its shipped layouts with the scene cells the fed tables give laid, once
    // `cells` of them are; none when it does not open. Its asset loader goes with the test.
    FieldWorldWnd* openWorld(size_t cells) {
        // The window's layout, the cell's layout and the asset loader are all in place before the
        // window opens, because its cells are laid over the frames that follow and need them by
        // then.
        serve(WndNameDefine::OUTPOST_WND_NAME, "Field", "WorldPanel");
        auto cellLayout = testing::uiLayout("Field", "WorldSceneCell");
        if (!cellLayout) {
            return nullptr;
        }
        assets->templates[FieldWorldWnd::CELL_ASSET] = *cellLayout;
        m_worldAssets = engine::GameObject::Create("Assets");
        m_worldAssets->AddComponent<AssetManager>();
        openWnd(WndNameDefine::OUTPOST_WND_NAME);
        FieldWorldWnd* w = outposts().m_worldWnd.get();
        // Waits at most ten frames and stops as soon as enough cells are there. A window with too
        // few cells is still returned, so each caller checks the count itself; a window that did
        // not open ends the loop at once and comes back as null.
        for (int i = 0; w && i < 10 && w->p_cells.size() < cells; ++i) {
            frame();
        }
        return w;
    }
    // Closes the world window and takes its asset loader away.
    void closeWorld() {
        // The window is hidden first and gets five frames to close while its loader still exists;
        // only then is the loader destroyed.
        pw->hide(WndNameDefine::OUTPOST_WND_NAME, {});
        frames(5);
        if (m_worldAssets) {
            engine::Object::DestroyImmediate(m_worldAssets);
            m_worldAssets = nullptr;
        }
    }
    // Set by openWorld and owned by this fixture. It is put back to null whenever the object is
    // destroyed, which is what lets closeWorld and TearDown both look at it.
    engine::GameObject* m_worldAssets = nullptr;
};

// ---- reward cells

TEST_F(CampaignSmallWndsTest, ALevelsRewardCellsShowTheirResourceOrItemAndATeamCellShowsTheName) {
    // Both rewards belong to outpost 401, the level the window is opened for. Item 9001 has type 3
    // and so shows the fragment mark; 9002 has type 2 and must not.
    tables.feed(R"({"wild_outpost_rewards_proto": {
        "1": {"outpostId": 401, "rewardId": 9001, "rewardcount": 1, "outposttype": 3},
        "2": {"outpostId": 401, "rewardId": 9002, "rewardcount": 5, "outposttype": 3}}})");
    serve(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME, "MutilPlayerIntance", "MutilPlayerInstanceWnd");
    ASSERT_TRUE(openTeamWnd(401));
    engine::GameObject* grid = mgr().m_wnd->gameObject()->findChildExact("Right/top/rewardGrid");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->childCount(), 2u);
    engine::GameObject* shard = grid->child(0);
    EXPECT_EQ(text(shard, "nameLb"), "Shard");
    EXPECT_EQ(text(shard, "numLb"), "x1");
    EXPECT_TRUE(shown(shard, "nameLb"));
    EXPECT_FALSE(shown(shard, "typeLb"));
    EXPECT_TRUE(shown(shard, "frameSp/equipTypeSp")); // a fragment
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(shard, "iconSp")->spriteName(), "shard");
    EXPECT_FALSE(shown(grid->child(1), "frameSp/equipTypeSp"));

    // Outside a team window: the kind of drop instead of the name; a resource by its own row.
    engine::GameObject* tmpl = mgr().m_wnd->gameObject()->findChildExact("Right/top/rewardCell");
    // The copy hangs beside the grid, not in it, so the grid's two cells stay as they were checked
    // above.
    engine::GameObject* go = engine::Instantiate(tmpl, grid->parent());
    go->SetActive(true);
    auto* cell = go->GetOrAddComponent<FieldRewardCell>();
    // Id 3 is found in res_type_proto, which gives the name Money and its icon, and the count 40
    // becomes "x40". The last argument turns the name off and the drop kind on. The name's text is
    // written all the same, so the checks below look at text and visibility separately.
    cell->setdata(3, 40, 2, false);
    EXPECT_EQ(text(go, "nameLb"), "Money");
    EXPECT_FALSE(shown(go, "nameLb"));
    EXPECT_TRUE(shown(go, "typeLb"));
    EXPECT_EQ(text(go, "typeLb"), "Possible drops");
    EXPECT_EQ(text(go, "numLb"), "x40");
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(go, "iconSp")->spriteName(), "icon_money");
    EXPECT_FALSE(shown(go, "frameSp/equipTypeSp"));
}

// ---- revealed rewards

class RevealTest : public CampaignSmallWndsTest {
protected:
    // Builds one reveal cell straight from the layout's rewardCell, without opening the window
    // around it. Bare objects stand for the item and role cell templates, and both are set before
    // the cell is returned, so they are there when a test calls SetData.
    BoxSuccessCell* cell(bool titled) {
        auto parsed = testing::uiLayout("Field", titled ? "BoxSuccesswithTitleWnd" : "BoxSuccessWnd");
        EXPECT_TRUE(parsed);
        layouts.push_back(*parsed);
        engine::GameObject* go = engine::Instantiate(layouts.back().get()->findChildExact("rewardCell"), nullptr);
        go->SetActive(true);
        BoxSuccessCell* c = titled ? go->AddComponent<BoxSuccessWithTitleCell>() : go->AddComponent<BoxSuccessCell>();
        c->p_itemcellGo = engine::GameObject::Create("itemCellTmpl");
        c->p_roleCellGo = engine::GameObject::Create("roleCellTmpl");
        return c;
    }
    // Holds the parsed layouts for the length of the test, so that the templates the cells were
    // copied from stay loaded while the cells are in use.
    std::vector<engine::AssetRef<engine::GameObject>> layouts;
};

// The frame lengths are milliseconds and add up: 100 starts the effect, 100 + 150 = 250 is still
// too early, and 250 + 100 = 350 ends the show. Plain and rare rewards run through the same times
// and differ in the rareSp mark alone.
TEST_F(RevealTest, ARewardShowsAfterMoreThanAThirdOfASecondAndOnlyARareOneGetsItsEffect) {
    for (bool rare : {false, true}) {
        SCOPED_TRACE(rare ? "rare" : "plain");
        BoxSuccessCell* c = cell(false);
        // The reward is filled and the hero is null, which makes this an item reveal; the hero's
        // place stays hidden to the end.
        c->SetData(BoxSucCellVo{qz_net::rw(9002, 3), nullptr, rare});
        engine::GameObject* root = c->gameObject();
        EXPECT_FALSE(c->isShowEnd());
        EXPECT_FALSE(c->m_itemcell->gameObject()->activeSelf());
        frame(100);
        EXPECT_EQ(c->m_showStep, 1); // the effect and the sound
        EXPECT_TRUE(root->GetComponent<engine::AudioSource>());
        frame(150);
        EXPECT_FALSE(c->isShowEnd()); // 0.25 s
        frame(100);
        EXPECT_TRUE(c->isShowEnd()); // 0.35 s
        EXPECT_TRUE(c->m_itemcell->gameObject()->activeSelf());
        EXPECT_FALSE(shown(root, "heropos"));
        EXPECT_EQ(shown(root, "rareSp"), rare);
    }
}

// The other way round from an item reveal: no reward, but hero data. Five frames of 100 ms make
// half a second, well past the end of the show, so the checks see the final state.
TEST_F(RevealTest, AHeroRewardShowsTheHeroCellAndTheTitledCellShowsItsItem) {
    BoxSuccessCell* c = cell(false);
    auto hero = std::make_shared<World::BaseData>();
    hero->init(AttrKeyDefine::ATTR_COUNT, int32_t{4});
    c->SetData(BoxSucCellVo{std::nullopt, hero, false});
    for (int i = 0; i < 5; ++i) {
        frame(100);
    }
    EXPECT_TRUE(c->isShowEnd());
    EXPECT_TRUE(shown(c->gameObject(), "heropos"));
    EXPECT_FALSE(shown(c->gameObject(), "itempos"));
    ASSERT_TRUE(c->m_rolecell);
    EXPECT_TRUE(c->m_rolecell->gameObject()->activeSelf());

    BoxSuccessCell* t = cell(true);
    // The cast holds because cell(true) added this very type. It is needed because the titled
    // cell's SetData takes the reward itself, where the plain cell's takes a BoxSucCellVo.
    static_cast<BoxSuccessWithTitleCell*>(t)->SetData(qz_net::rw(9002, 1));
    for (int i = 0; i < 5; ++i) {
        frame(100);
    }
    EXPECT_TRUE(t->isShowEnd());
    EXPECT_EQ(t->m_protoid, 9002);
    // An item reward makes no role cell at all, while the hero reward above has one that is
    // switched on.
    EXPECT_FALSE(t->m_rolecell);
}

// ---- star box

// The content's star box on its shipped layouts, with one, its own two and three rewards: a cell
// for each reward showing the item's icon and count without its name, the row laid again from its
// left end and standing so that its cells are centred.
TEST_F(CampaignSmallWndsTest, AStarBoxShowsEachRewardsIconAndCountInARowCentredForItsCount) {
    // The content's own box and item rows are fed over the made-up ones, since this test checks
    // the real title and icons.
    tables.feed(testing::shippedTables({"wild_box_proto", "item_proto", "res_type_proto"}));
    struct Reward {
        int32_t item, count;
        const char* icon;
    };
    // An empty icon means that the expected name is read from the item's row further down, not
    // that the cell shows no picture.
    const std::vector<Reward> rewards = {{4, 50, "res_4"}, {300100, 1, "item_speed_01"}, {300200, 3, ""}};
    // The row's x for one, two and three rewards. With cells 164 apart, three rewards and a row at
    // -164 put the cells at -164, 0 and 164.
    const float rowX[] = {0.0f, -78.0f, -164.0f};
    for (size_t n = 1; n <= rewards.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + " rewards");
        // The content's box 1 holds gold and an alchemy speed-up; a row without a kind is no reward.
        std::string rows = R"({"wild_box_rewards_proto": {"0": {"boxId": 1, "rewardtype": 0, "rewardId": 300400,
                                                                  "rewardcount": 9})";
        // The JSON object is left open here and closed by the "}}" at the feed. The loop adds rows
        // from key 1 on, so two rewards give keys 1 and 2 beside row 0.
        for (size_t i = 0; i < n; ++i) {
            rows += fmt::format(R"(, "{}": {{"boxId": 1, "rewardtype": 1, "rewardId": {}, "rewardcount": {}}})", i + 1,
                                rewards[i].item, rewards[i].count);
        }
        tables.feed(rows + "}}");
        ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_WND, Args{int32_t{1}}));
        BoxRewardWnd* w = outposts().m_boxrewardWnd.get();
        ASSERT_TRUE(w);
        frame();
        EXPECT_EQ(text(w->gameObject(), "bode/titlesp/titleLb"), "Star Chest");
        engine::GameObject* row = w->gameObject()->findChildExact("bode/rewardGrid");
        // The table holds n + 1 rows for box 1; the count of n shows that row 0, with rewardtype
        // 0, made no cell.
        ASSERT_EQ(row->childCount(), n);
        EXPECT_FLOAT_EQ(at(row).x, rowX[n - 1]);
        for (size_t i = 0; i < n; ++i) {
            engine::GameObject* cell = row->child(i);
            EXPECT_FLOAT_EQ(at(cell).x, 164.0f * static_cast<float>(i));
            std::string icon = rewards[i].icon;
            if (icon.empty()) {
                icon = std::string(Proto::findRow<Proto::item_proto>(rewards[i].item)->icon);
            }
            // The path has "(Clone)" in it because the item cell is a copy of a template, and a
            // copy's name carries that ending.
            const auto* sprite = UIUtils::componentAt<engine::ui::UISprite>(cell, "itempos/itemCell(Clone)/item/iconsp");
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->spriteName(), icon);
            EXPECT_TRUE(shown(cell, "itempos/itemCell(Clone)/item/iconsp"));
            EXPECT_EQ(text(cell, "itempos/itemCell(Clone)/countLb"), std::to_string(rewards[i].count));
            EXPECT_TRUE(shown(cell, "itempos/itemCell(Clone)/countLb"));
            EXPECT_FALSE(shown(cell, "itempos/itemCell(Clone)/nameLb"));
        }
        // Each round closes its window and lets it go before the next feed, so the next round's
        // window is laid from the new rows and not left over from this one.
        pw->hide(WndNameDefine::BOX_REWARD_WND, {});
        frames(5);
    }
}

// ---- daily team box

class DailyBoxTest : public CampaignSmallWndsTest {
protected:
    // Outpost 5002 is the level that box 32 waits for: its name appears in the locked line, and
    // the message that it was beaten unlocks the box in the tests below.
    void SetUp() override {
        CampaignSmallWndsTest::SetUp();
        tables.feed(R"({"wild_outpost_proto": {"5002": {"sceneId": 4, "player_type": 2, "name": "Lair"}}})");
        serve(WndNameDefine::EVERYDAY_BOX_REWARD_WND, "Field", "EveryDayBoxWnd");
    }
    EveryDayBoxRewardWnd* open() {
        // Clearing first means that afterwards the list holds just what opening the window asked
        // of the server.
        sent.clear();
        openWnd(WndNameDefine::EVERYDAY_BOX_REWARD_WND, Args{int32_t{32}});
        return mgr().m_boxWnd.get();
    }
    // Plays the server's answer to the box query: the seconds left until the box opens and the
    // gold it costs, where 0 gold leads to the free panel.
    void status(int32_t left, int32_t gold) {
        qz_net::group_outpost_box_status_s2c s;
        s.box_id = 32;
        s.left_sec = left;
        s.need_res = gold;
        receive(s);
    }
    // The one panel shown, by name.
    std::string panel(EveryDayBoxRewardWnd& w) {
        // Joins all shown panels with a plus, so two at once read "timePanel+openPanel" and fail
        // the comparison with a single name. With none shown the result is empty, which one test
        // expects.
        std::string out;
        for (const char* p : {"timePanel", "openPanel", "goldPanel", "lockPanel"}) {
            if (shown(w.gameObject(), std::string("bottom/") + p)) {
                out += (out.empty() ? "" : "+") + std::string(p);
            }
        }
        return out;
    }
};

// No message about outpost 5002 arrives here, so the box stays locked. The window can tell this
// from the client's own data, which is why not even the status query goes out.
TEST_F(DailyBoxTest, ALockedBoxNamesItsLevelAndTheRefreshTimeAndAsksNothing) {
    EveryDayBoxRewardWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(panel(*w), "lockPanel");
    EXPECT_EQ(text(w->gameObject(), "bottom/lockPanel/lockLb"), "Clear Lair to open. Refreshes daily at 5:00.");
    EXPECT_TRUE(sent.empty());
    // Two rewards (a row without a kind is no reward): 160 apart, the grid at -82.
    ASSERT_EQ(w->p_rewardCells.size(), 2u);
    engine::GameObject* grid = w->gameObject()->findChildExact("RewardGrid");
    EXPECT_FLOAT_EQ(grid->GetComponent<engine::ui::UIGrid>()->cellWidth, 160.0f);
    EXPECT_FLOAT_EQ(at(grid).x, -82.0f);
    // The second cell is 9003 with count 4, from row 3. Had the row without a kind been counted,
    // 9003 with count 1 would stand here.
    EXPECT_EQ(w->p_rewardCells[1]->m_protoid, 9003);
    EXPECT_EQ(w->p_rewardCells[1]->m_count, 4);
}

TEST_F(DailyBoxTest, TheWaitCountsDownOnTheClientAndSwitchesToOpenWithoutARequest) {
    // Without this the box is locked, no query is sent, and none of the cases below would get to
    // their panels.
    receive(qz_net::group_outpost_beat_add_s2c(5002));
    struct Case {
        int32_t left, gold;
        // One entry for each second, read before the clock moves on. With 3 seconds left the
        // entries are 3, 2, 1 and then the open panel; the last one repeats to show that the open
        // state holds.
        std::vector<std::string> shown; // the panel (and time) after 0, 1, 2, ... seconds
        std::string cost;
    } cases[] = {
        {0, 0, {"openPanel"}, ""},
        {0, 50, {"goldPanel"}, "50"},
        {3,
         0,
         {"timePanel Opens in 00:00:03", "timePanel Opens in 00:00:02", "timePanel Opens in 00:00:01", "openPanel",
          "openPanel"},
         ""},
        {2, 30, {"timePanel Opens in 00:00:02", "timePanel Opens in 00:00:01", "goldPanel"}, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "s " + std::to_string(c.gold) + " gold");
        EveryDayBoxRewardWnd* w = open();
        ASSERT_TRUE(w);
        // Opening sends exactly one query. The same list is compared again after the countdown, so
        // a request made when the wait ends would show as a second entry.
        EXPECT_EQ(sent, std::vector<std::string>{"group_outpost_query_box_c2s"});
        status(c.left, c.gold);
        for (size_t s = 0; s < c.shown.size(); ++s) {
            std::string now = panel(*w);
            if (now == "timePanel") {
                // The caption names the box, the time line says when it opens: "opens" once.
                EXPECT_EQ(text(w->gameObject(), "bottom/timePanel/captionLb"), "Daily chest");
                const std::string t = text(w->gameObject(), "bottom/timePanel/timeLb");
                // The first eight characters are the colour tag. It is checked here and then
                // stripped, so the expected lines hold plain text.
                EXPECT_EQ(t.substr(0, 8), "[78AACA]");
                now += " " + engine::ui::text::stripMarkup(t);
            }
            EXPECT_EQ(now, c.shown[s]) << "after " << s << " s";
            // Half a second is no tick; the next whole second is.
            clock += 0.5f;
            // This frame is drawn with half a second gone. If it counted as a tick, a wait of 3
            // would read 1 after the first full second instead of 2, and the comparison in the
            // next round would fail.
            frame();
            clock += 0.5f;
            frame();
        }
        if (!c.cost.empty()) {
            EXPECT_EQ(text(w->gameObject(), "bottom/goldPanel/costLb"), c.cost);
        }
        EXPECT_EQ(sent, std::vector<std::string>{"group_outpost_query_box_c2s"}) << "no further request";
        pw->hide(WndNameDefine::EVERYDAY_BOX_REWARD_WND, {});
        frames(5);
    }
}

// The gate sits exactly at the price: 49 gold against a cost of 50 sends nothing, and 50 sends the
// request. The gold is set as int64_t, unlike the title attribute, which the tests below set as
// int32_t.
TEST_F(DailyBoxTest, OpeningForGoldNeedsTheGoldAndTheOpeningAsksForTheNewState) {
    receive(qz_net::group_outpost_beat_add_s2c(5002));
    EveryDayBoxRewardWnd* w = open();
    ASSERT_TRUE(w);
    status(0, 50);
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, int64_t{49});
    // Drops the query that opening the window sent, so that the empty list below speaks of the
    // click alone.
    sent.clear();
    w->onGetRewardUseGold();
    EXPECT_TRUE(sent.empty());
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, int64_t{50});
    w->onGetRewardUseGold();
    EXPECT_EQ(sent, std::vector<std::string>{"group_outpost_open_box_c2s"});
    qz_net::group_outpost_open_box_success_s2c ok;
    ok.box_id = 32;
    receive(ok);
    // The success message makes the client ask for the box's state again. Until that answer comes
    // the window does not know what to show, so no panel is visible.
    EXPECT_EQ(sent, (std::vector<std::string>{"group_outpost_open_box_c2s", "group_outpost_query_box_c2s"}));
    EXPECT_EQ(panel(*w), "");
}

// ---- field entrance

TEST_F(CampaignSmallWndsTest, AFieldsEntranceShowsItsLevelsTheFirstStrongestModelAndItsRandomDropsFourARow) {
    // Scene 7 has outposts 71 to 73. Outpost 74 belongs to scene 8, and its level 90 and model 34
    // must not show up. The rewards' outposttype decides what is a random drop: rows of type 3
    // count, rows 2 and 7 do not.
    tables.feed(R"({
      "out_scene_proto": {"7": {"name": "Marsh", "rolelevel_restrict": 20}},
      "wild_outpost_proto": {
        "71": {"sceneId": 7, "show_level": 12, "model_id": 31, "showitems": [1, 2, 3]},
        "72": {"sceneId": 7, "show_level": 20, "model_id": 32, "showitems": [3, 4, 9]},
        "73": {"sceneId": 7, "show_level": 20, "model_id": 33, "showitems": [5, 6, 7]},
        "74": {"sceneId": 8, "show_level": 90, "model_id": 34, "showitems": [8]}},
      "wild_outpost_rewards_proto": {
        "1": {"outposttype": 3, "rewardId": 9001}, "2": {"outposttype": 2, "rewardId": 9002},
        "3": {"outposttype": 3, "rewardId": 9002}, "4": {"outposttype": 3, "rewardId": 9003},
        "5": {"outposttype": 3, "rewardId": 9004}, "6": {"outposttype": 3, "rewardId": 9005},
        "7": {"outposttype": 1, "rewardId": 9005}, "8": {"outposttype": 3, "rewardId": 9001}}
    })");
    serve(WndNameDefine::MUTILPLAYER_INSTANCE_SHOW_WND_NAME, "MutilPlayerIntance", "MutilPlayerJoinWnd");
    openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_SHOW_WND_NAME, Args{int32_t{7}});
    for (int i = 0; i < 50 && !mgr().m_showWnd; ++i) {
        pw->update();
        frame();
    }
    MutilPlayerJoinWnd* w = mgr().m_showWnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "titleLb"), "Marsh");
    // The range runs from the lowest to the highest show_level of the scene's outposts, 12 and 20.
    EXPECT_EQ(text(root, "levelLb"), "lv12~lv20");
    // Outposts 72 and 73 share the highest level 20; the first of them wins, so the model is 32
    // and not 33.
    EXPECT_EQ(w->m_maxModel, 32);
    // Ids 1..9 once each in order of first appearance; 2 and 7 are no random drops, 9 has no row.
    EXPECT_EQ(w->m_reward, (std::vector<int32_t>{1, 2, 3, 4, 9, 5, 6, 7}));
    // Eight ids are collected. Taking away 2 and 7 for their type and 9 for its missing row leaves
    // 1, 3, 4, 5 and 6, which are five icons.
    ASSERT_EQ(w->p_icons.size(), 5u);
    // Icons stand 114 apart from x = 100, so the fourth is at 100 + 3 * 114 = 442. The fifth
    // starts again at 100, one row of 108 lower: -65 - 108 = -173.
    const engine::Vector3 expected[] = {{100, -65, 0}, {214, -65, 0}, {328, -65, 0}, {442, -65, 0}, {100, -173, 0}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(at(w->p_icons[k].get()), expected[k]) << k;
    }
    EXPECT_EQ(w->p_containerSize, (std::pair<int32_t, int32_t>{556, 372}));

    // One level below the scene's rolelevel_restrict of 20. The click then gives a tip and leaves
    // the window open. The tips are cleared first so that the list holds this click's answer
    // alone.
    setLordLevel(19);
    Global::use<FlyWordManager>().m_tipsList.clear();
    w->onJoinClick();
    EXPECT_EQ(std::vector<std::string>(Global::use<FlyWordManager>().m_tipsList.begin(),
                                       Global::use<FlyWordManager>().m_tipsList.end()),
              std::vector<std::string>{"Reach lord level 20 to join."});
    EXPECT_TRUE(mgr().m_showWnd);
}

// The drops as the entrance ships them: two rows in sight inside the drops' view, which lies on
// the screen clear of the model, the notice and the join button.
TEST_F(CampaignSmallWndsTest, AFieldsEntranceShowsItsDropsInsideTheirViewClearOfTheRest) {
    // Here the window runs on the layouts as shipped, not on one served by name, because the test
    // measures where things really lie on the screen. All five drops are of type 3, so all five
    // become icons.
    useShippedLayouts();
    tables.feed(R"({
      "out_scene_proto": {"7": {"name": "Marsh", "rolelevel_restrict": 20}},
      "wild_outpost_proto": {"71": {"sceneId": 7, "show_level": 12, "model_id": 31, "showitems": [1, 2, 3, 4, 5]}},
      "wild_outpost_rewards_proto": {
        "1": {"outposttype": 3, "rewardId": 9001}, "2": {"outposttype": 3, "rewardId": 9002},
        "3": {"outposttype": 3, "rewardId": 9003}, "4": {"outposttype": 3, "rewardId": 9004},
        "5": {"outposttype": 3, "rewardId": 9005}}
    })");
    openWnd(WndNameDefine::MUTILPLAYER_INSTANCE_SHOW_WND_NAME, Args{int32_t{7}});
    for (int i = 0; i < 50 && !mgr().m_showWnd; ++i) {
        frame();
    }
    MutilPlayerJoinWnd* w = mgr().m_showWnd.get();
    ASSERT_TRUE(w);
    // A few more frames after the window appears, so that the icons and the view have their places
    // before they are measured.
    frames(3);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "joinBtn/btnLb"), "Enter");
    engine::GameObject* view = root->findChildExact("dropView");
    ASSERT_EQ(w->p_icons.size(), 5u);
    std::vector<std::pair<float, float>> centres;
    for (size_t k = 0; k < w->p_icons.size(); ++k) {
        // Returns the names of the parts that stick out of the view, so a failure tells which part
        // it was.
        EXPECT_EQ(testing::partsOutsideView(w->p_icons[k].get(), *view), std::vector<std::string>{}) << k;
        const auto box = testing::drawnBox(w->p_icons[k].get(), *root);
        ASSERT_TRUE(box) << k;
        centres.emplace_back((box->x0 + box->x1) / 2, (box->y0 + box->y1) / 2);
    }
    // Four a row, the fifth starting the second row under the first.
    EXPECT_LT(centres[2].first, centres[3].first);
    EXPECT_EQ(centres[4].first, centres[0].first);
    EXPECT_LT(centres[4].second, centres[0].second);
    const testing::Box shown = testing::boxOf(view->GetComponent<engine::ui::UIPanel>()->worldCorners(), *root);
    // The bounds are a screen of 1136 by 640 around the window's centre. Every box here is
    // measured in the root's space, which is what makes them comparable.
    EXPECT_TRUE((testing::Box{-568, -320, 568, 320}.holds(shown))) << shown.text();
    for (const char* other : {"modelView", "notifyLb", "joinBtn", "dropCaptionLb", "closeBtn"}) {
        const auto box = testing::drawnBox(root->findChildExact(other), *root);
        ASSERT_TRUE(box) << other;
        EXPECT_FALSE(shown.overlaps(*box))
            << "the drops' view reaches " << other << ": " << shown.text() << " and " << box->text();
    }
}

// ---- world chooser and field progress

TEST_F(CampaignSmallWndsTest, TheWorldListsItsScenesOnADiagonalAndALockedOneAnswersWithATip) {
    // Scene 4 has another worldid and gets no cell, which leaves three. A prelevelid of 0 asks for
    // nothing, 101 is already beaten and 1003 is not, so Hill is the locked scene in the middle.
    tables.feed(R"({"out_scene_proto": {
        "1": {"name": "Plain", "worldid": 1, "prelevelid": 0}, "2": {"name": "Hill", "worldid": 1, "prelevelid": 1003},
        "3": {"name": "Coast", "worldid": 1, "prelevelid": 101}, "4": {"name": "Far", "worldid": 2}}})");
    FieldWorldWnd* w = openWorld(3);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->p_cells.size(), 3u);
    // Each cell stands 200 further right and 100 higher than the one before it.
    const engine::Vector3 expected[] = {{0, 0, 0}, {200, 100, 0}, {400, 200, 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(at(w->p_cells[i]->gameObject()), expected[i]);
    }
    EXPECT_EQ(text(w->p_cells[1]->gameObject(), "btn/nameLb"), "Hill");
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(w->p_cells[0]->gameObject(), "btn")->spriteName(), "daanniu2");
    EXPECT_TRUE(w->p_scenes[0].m_isopen);
    EXPECT_FALSE(w->p_scenes[1].m_isopen);
    EXPECT_TRUE(w->p_scenes[2].m_isopen); // 101 is beaten
    Global::use<FlyWordManager>().m_tipsList.clear();
    // A real tap on the locked scene's button. The tip list was emptied just before, so the single
    // line in it is the answer to this tap.
    ASSERT_TRUE(tap(w->p_cells[1]->gameObject()->findChild("btn")));
    EXPECT_EQ(std::vector<std::string>(Global::use<FlyWordManager>().m_tipsList.begin(),
                                       Global::use<FlyWordManager>().m_tipsList.end()),
              std::vector<std::string>{"have not open"});
    closeWorld();
}

// A world of more scenes than the screen holds on its diagonal: the close button takes a tap over
// its whole face whatever the scenes, no scene lies over it, and a player's drag brings the last
// scene into the view, where a tap reaches it.
TEST_F(CampaignSmallWndsTest, TheWorldsLaterScenesAreReachedByADragAndNoneCoversTheCloseButton) {
    // Nine rows, all in world 1. Only the last waits for level 1003, so a tap on it answers with a
    // tip; that shows the tap arrived without taking the player into a field.
    std::string rows;
    constexpr int SCENES = 9;
    for (int i = 1; i <= SCENES; ++i) {
        rows += (i > 1 ? ", " : "") + ("\"" + std::to_string(i) + "\": {\"name\": \"Scene " + std::to_string(i) +
                                       "\", \"worldid\": 1, \"prelevelid\": " + (i == SCENES ? "1003" : "0") + "}");
    }
    tables.feed("{\"out_scene_proto\": {" + rows + "}}");
    FieldWorldWnd* w = openWorld(SCENES);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->p_cells.size(), static_cast<size_t>(SCENES));
    engine::GameObject* root = w->gameObject();
    engine::GameObject* view = root->findChild("view");
    engine::GameObject* close = root->findChild("closeBtn");
    ASSERT_TRUE(view && close);
    // A cell counts as in view when no part of it sticks out, so a scene cut by the edge is still
    // out.
    const auto inView = [view](const FieldWorldCell* cell) {
        return testing::partsOutsideView(cell->gameObject(), *view).empty();
    };
    // Run before and after the dragging, since moving the map could carry a scene over the close
    // button that was clear of it at the start. It checks both that taps land across the button's
    // face and that the view itself ends short of it.
    const auto checkClose = [&](const char* when) {
        EXPECT_EQ(testing::tapsMissingAcross(close), std::vector<std::string>{}) << when;
        const testing::Box shown = testing::boxOf(view->GetComponent<engine::ui::UIPanel>()->worldCorners(), *root);
        EXPECT_FALSE(shown.overlaps(*testing::drawnBox(close, *root))) << when << ": the view reaches the close button";
    };
    checkClose("at the start");
    EXPECT_TRUE(inView(w->p_cells.front().get()))
        << testing::asLines(testing::partsOutsideView(w->p_cells.front()->gameObject(), *view));
    const FieldWorldCell* last = w->p_cells.back().get();
    EXPECT_FALSE(inView(last)) << "the last scene lies past the view until a drag brings it";
    // A finger goes down on a scene's button in sight and drags the map towards the lower left.
    const auto shownButton = [&]() -> engine::GameObject* {
        for (const auto& cell : w->p_cells) {
            engine::GameObject* btn = cell->gameObject()->findChild("btn");
            if (inView(cell.get()) && engine::ui::PlayerTap::aim(btn).lands) {
                return btn;
            }
        }
        return nullptr;
    };
    // At most six drags, ending as soon as the last scene is in. The button is looked up afresh
    // each time because the one dragged before may have left the view.
    for (int drags = 0; drags < 6 && !inView(last); ++drags) {
        engine::GameObject* from = shownButton();
        ASSERT_TRUE(from) << "no scene in sight to drag";
        // The drag has the slope of the scenes' diagonal, 200 to 100, turned round: pulling the
        // map to the lower left brings in the scenes at the upper right.
        ASSERT_TRUE(drag(from, {-400, -200}));
        // Lets the map come to rest before the next look at which scenes are in view.
        frames(60);
    }
    ASSERT_TRUE(inView(last)) << testing::asLines(testing::partsOutsideView(last->gameObject(), *view));
    checkClose("dragged to the last scene");
    Global::use<FlyWordManager>().m_tipsList.clear();
    ASSERT_TRUE(tap(last->gameObject()->findChild("btn")));
    EXPECT_EQ(std::vector<std::string>(Global::use<FlyWordManager>().m_tipsList.begin(),
                                       Global::use<FlyWordManager>().m_tipsList.end()),
              std::vector<std::string>{"have not open"});
    closeWorld();
}

// Box 65 belongs to scene 2 and must not appear. Boxes 62 and 64 share the threshold 20, so their
// order shows how equal ones are placed.
TEST_F(CampaignSmallWndsTest, AFieldsProgressPlacesItsBoxesByThresholdAndMarksCompletionAtAHundred) {
    tables.feed(R"({"wild_box_proto": {
        "61": {"sceneid": 1, "type": 1, "process": 60, "closepath": "c", "openpath": "o", "hadgetpath": "h"},
        "62": {"sceneid": 1, "type": 1, "process": 20, "closepath": "c", "openpath": "o", "hadgetpath": "h"},
        "63": {"sceneid": 1, "type": 1, "process": 100, "closepath": "c", "openpath": "o", "hadgetpath": "h"},
        "64": {"sceneid": 1, "type": 1, "process": 20, "closepath": "c", "openpath": "o", "hadgetpath": "h"},
        "65": {"sceneid": 2, "type": 1, "process": 10}}})");
    serve(WndNameDefine::FIELD_PROGRESS_WND, "Progress", "ChangjingProgressWnd");
    // The two sides of completion: at 99 the finish mark is hidden, at 100 it is shown. The rest
    // must be the same in both rounds.
    for (int32_t progress : {99, 100}) {
        SCOPED_TRACE(progress);
        qz_net::outpost_init_s2c init;
        init.next_outpostid = 102;
        init.outpost_ids = {101};
        init.process = {qz_net::scene_process(1, progress)};
        // The first round ends with box 64 claimed. This fresh state lists 62 alone, so in the
        // second round 64 is claimable again and its white picture can be checked once more.
        init.received_boxids = {62};
        receive(init);
        openWnd(WndNameDefine::FIELD_PROGRESS_WND, Args{int32_t{1}});
        FieldProgressWnd* w = outposts().m_progressWnd.get();
        ASSERT_TRUE(w);
        engine::GameObject* root = w->gameObject();
        ASSERT_EQ(w->m_cells.size(), 4u);
        // Ascending thresholds, table order among equal ones; 590 / 4 = 147 apart.
        std::vector<int32_t> boxes;
        for (size_t i = 0; i < 4; ++i) {
            boxes.push_back(w->m_cells[i]->m_boxId);
            // The spacing is a whole-number division: 590 / 4 is 147 and the remainder is dropped,
            // so the cells stand at 0, 147, 294 and 441.
            EXPECT_FLOAT_EQ(at(w->m_cells[i]->gameObject()).x, 147.0f * static_cast<float>(i));
        }
        EXPECT_EQ(boxes, (std::vector<int32_t>{62, 64, 61, 63}));
        EXPECT_EQ(text(w->m_cells[0]->gameObject(), "numLb"), "Conquered: 20%");
        EXPECT_NEAR(UIUtils::componentAt<engine::ui::UIProgressBar>(root, "progressBar")->value(),
                    static_cast<float>(progress) / 100.0f, 1e-6f);
        EXPECT_EQ(text(root, "progressLb"), "Progress: " + std::to_string(progress) + "%");
        EXPECT_EQ(shown(root, "finishNode"), progress == 100);
        // Claimed: the open picture, tinted black; the next box is claimable in white.
        auto* claimed = UIUtils::componentAt<engine::ui::UISprite>(w->m_cells[0]->gameObject(), "boxSp");
        EXPECT_EQ(claimed->spriteName(), "o");
        EXPECT_EQ(claimed->color().r, 0.0f);
        // Box 64 has threshold 20, which both 99 and 100 reach. The sprite is kept in a variable
        // because the same picture is looked at again after the claim.
        auto* next = UIUtils::componentAt<engine::ui::UISprite>(w->m_cells[1]->gameObject(), "boxSp");
        EXPECT_EQ(next->color().r, 1.0f);
        // Claiming box 64 while the window is open turns only its cell black.
        qz_net::outpost_open_box_success_s2c got;
        got.box_id = 64;
        receive(got);
        EXPECT_EQ(next->color().r, 0.0f);
        // Box 61, at threshold 60, is reached but not claimed. It stays white, which shows that
        // the message changed one cell and not the whole row.
        EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(w->m_cells[2]->gameObject(), "boxSp")->color().r, 1.0f);
        pw->hide(WndNameDefine::FIELD_PROGRESS_WND, {});
        frames(5);
    }
}

// ---- promotion show

TEST_F(CampaignSmallWndsTest, ThePromotionShowFitsTheLordsModelToTheViewAndNamesTheTitles) {
    // A model of 1.6 is brought up to 2.0, a factor of 2.0 / 1.6 = 1.25, and one of 3.5 is brought
    // down to 2.6. Heights from 2.0 to 3.0 in this list stay as they are, so 3.0 is not shrunk
    // although it is above 2.6. A height of 0 also gives 1, not a division by zero.
    struct Case {
        float height, factor;
    } cases[] = {{1.6f, 1.25f}, {3.5f, 2.6f / 3.5f}, {2.4f, 1.0f}, {2.0f, 1.0f}, {3.0f, 1.0f}, {0.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ExChangeShowWnd::heightFit(c.height), c.factor) << c.height;
    }
    tables.feed(R"({"lord_hero_proto": {"3": {"res_id": 0, "title": "Marshal"}},
                    "title_contrast_proto": {"4": {"name": "Knight"}}})");
    // Two titles are in play. The lord's own title number 4 gives Knight in the congratulation,
    // while row 3 of lord_hero_proto, named by the window's argument, gives Marshal on the title
    // plate.
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_TITLE, int32_t{4});
    Global::install<ExChangeManager>();
    serve(WndNameDefine::EXCHANGE_SHOW_WND_NAME, "ExChange", "ExChangeShowWnd");
    // A bare object will do as the camera template here, since no model is built to be filmed.
    engine::GameObject* camera = engine::GameObject::Create("cameraTmpl");
    openWnd(WndNameDefine::EXCHANGE_SHOW_WND_NAME, Args{int32_t{3}, camera});
    ExChangeShowWnd* w = Global::get<ExChangeManager>()->m_showwnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "congratLb"), "You earned the title Knight!");
    EXPECT_EQ(text(root, "titleNode/titleLb"), "Marshal");
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UISprite>(root, "titleNode/badgeSp")->spriteName(), "1zjm_huizhang4");
    // Nothing shows before the model is up.
    EXPECT_FALSE(shown(root, "titleNode"));
    EXPECT_FALSE(shown(root, "sureBtn"));
    // Model 0 has no model_config row: the show goes on without a model and can be confirmed.
    frames(250, 10.0);
    EXPECT_FALSE(w->m_model);
    EXPECT_TRUE(shown(root, "titleNode"));
    EXPECT_TRUE(shown(root, "sureBtn"));
    EXPECT_NE(logText().find("the lord's model 0 could not be built"), std::string::npos);
}

// The counterpart with a model that does load: res_id 1001 has a model_config row, so the show
// builds it and the test can look at where it hangs.
TEST_F(CampaignSmallWndsTest, ThePromotionShowHangsTheBuiltModelUnderTheShippedCameraTemplatesModelPoint) {
    tables.feed(R"({"lord_hero_proto": {"3": {"res_id": 1001, "title": "Marshal"}},
                    "model_config": {"1001": {"prefab": "lord_a", "scale": 1, "rate": 100}},
                    "title_contrast_proto": {"4": {"name": "Knight"}}})");
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_TITLE, int32_t{4});
    // The model cache is a single shared instance. It is reset before it starts so that nothing
    // another test cached is found here, and again at the end so that nothing is left behind.
    ModelCacheManager::resetInstance();
    Global::use<ModelCacheManager>().start();
    // The lord's model loads through the asset manager; its parts come as blanks.
    scheduler->gameObject()->AddComponent<AssetManager>();
    Global::install<ExChangeManager>();
    serve(WndNameDefine::EXCHANGE_SHOW_WND_NAME, "ExChange", "ExChangeShowWnd");
    const std::string path = PathManager::getUIPrefabPath(RotateModel::MODEL_CAMERA_NAME);
    auto parsed = engine::PrefabIO::parse(path, testing::readContent(path));
    ASSERT_TRUE(parsed);
    // The template as the asset manager hands it over; the window films through a copy of it.
    openWnd(WndNameDefine::EXCHANGE_SHOW_WND_NAME, Args{int32_t{3}, parsed->get()});
    ExChangeShowWnd* w = Global::get<ExChangeManager>()->m_showwnd.get();
    ASSERT_TRUE(w);
    // Up to 100 frames of 10 ms, one second in all, and it stops once the show has reached step 4.
    // The step is checked again after the loop because the loop also ends when the time runs out.
    for (int i = 0; i < 100 && w->m_step < 4; ++i) {
        frame(10.0);
    }
    ASSERT_GE(w->m_step, 4);
    // Each of these is followed as a pointer just below, so the test has to stop here if one is
    // missing.
    ASSERT_TRUE(w->m_model && w->m_model->p_ModelNode() && w->m_modelCamera);
    engine::GameObject* point = w->m_model->p_ModelNode()->parent();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->name(), ModelViewCamera::MODEL_POINT_NAME);
    EXPECT_EQ(point->parent(), w->m_modelCamera.get());
    // The order matters: the window closes and gets its frames while the model cache still runs,
    // then the cache is shut down, and only then is the instance reset.
    pw->hide(WndNameDefine::EXCHANGE_SHOW_WND_NAME, {});
    frames(5);
    Global::use<ModelCacheManager>().onQuit();
    ModelCacheManager::resetInstance();
}

} // namespace
} // namespace kt
