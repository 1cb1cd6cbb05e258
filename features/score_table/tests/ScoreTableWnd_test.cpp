// The score table's window on its shipped layout: the ring sized by the pool (a pool larger than
// the ring's positions stops at the last one, logged), the price colours against the score, the
// centre prizes in rows of five and the reward window with one rare flag per turn.
#include "features/player/tests/PlayerTestSupport.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/score_table/ScoreTableRecordPanel.h"
#include "features/score_table/ScoreTableRuleWnd.h"
#include "features/score_table/ScoreTableWnd.h"
#include "features/score_table/tests/ScoreTableRecords.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIWidget.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainCharManager.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace kt {
namespace {

// Rare prizes carry item 5001 and the others 5002, the two ids that SetUp feeds into item_proto. A
// prize with another id would have no item row in these tests.
qz_net::score_table_pool shownPrize(int32_t index, bool rare) {
    return testing::poolPrize(index, rare ? 5001 : 5002, rare);
}

// Opens the real windows on the shipped prefabs and drives them from the server side: a test sends
// a message with receive(), opens the window, lets frames pass and reads the cells and labels. The
// managers and tables are set up anew for each test.
class ScoreTableWndTest : public testing::PlayerTest {
protected:
    // The base SetUp comes first, since the layouts, assets and tables used below belong to it.
    // The templates and table rows are in place before a test body opens a window that is built
    // from them.
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        for (const char* name : {"ScoreTable/ScoreTableWnd", "ScoreTable/ScoreTableRuleWnd", "Item/itemCell"}) {
            const std::string path = std::string("Prefabs/UI/") + name + ".prefab";
            std::ifstream in(kt::testing::contentDir() + "/" + path);
            std::stringstream ss;
            ss << in.rdbuf();
            auto parsed = engine::PrefabIO::parse(path, ss.str());
            // A fatal failure in SetUp keeps the test body from running, so a layout that does not
            // parse is reported here with its path and not as a null window later on.
            ASSERT_TRUE(parsed) << path << ": " << parsed.error().message;
            assets->templates[path] = *parsed;
        }
        // One turn costs 10 and ten turns cost 90, less than ten single turns. The scores in the
        // price test (9, 10 and 90) are chosen around these two costs, so a change here must be
        // carried over there.
        tables.feed(R"({"score_cost_proto": {"1": {"times": 1, "cost": 10}, "2": {"times": 10, "cost": 90}},
                        "item_proto": {"5001": {"name": "Ruby", "type": 4}, "5002": {"name": "Opal", "type": 4}}})");
        Global::install<ScoreTableManager>();
        registerScoreTableWindows();
        // Registered by name so that the opening of the reward window is noted; the turning test
        // reads its arguments back from openArgs.
        registerWnd("BoxSuccessWnd");
    }
    // Sends a whole running state with prizes at index 1 to poolSize. The rare list holds those
    // 1-based indexes, not item ids: state(8, {3}) makes the third prize rare. Call it before
    // open() so the window finds the pool when it is built.
    void state(int32_t poolSize, std::vector<int32_t> rare = {}) {
        qz_net::score_table_init_s2c m;
        m.act_tag = 1;
        m.left_sec = 600;
        for (int32_t k = 1; k <= poolSize; ++k) {
            m.pool.push_back(shownPrize(k, std::find(rare.begin(), rare.end(), k) != rare.end()));
        }
        receive(m);
    }
    // The cast gives null when the window did not open or is of another type, so callers assert
    // the result before they use it.
    ScoreTableWnd* open() { return dynamic_cast<ScoreTableWnd*>(openWnd("ScoreTableWnd")); }
    // The score is changed the way a server update changes it, through the main character's
    // attributes, so an open window has to pick it up by itself.
    void setScore(int64_t score) {
        Global::use<MainCharManager>().UpdateBaseData(
            {qz_net::kvobject(AttrKeyDefine::ATTR_SELF_SCORE, qz_net::KvValue(score))});
    }
    // Gives null both for a path that is not in the layout and for an object without a label. The
    // tests read through the result directly, so the path they pass must exist.
    static engine::ui::UILabel* label(ScoreTableWnd* w, std::string_view path) {
        auto* go = w->gameObject()->findChild(path);
        return go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    }
};

TEST_F(ScoreTableWndTest, RingStopsAtTheLayoutsLastPosition) {
    // One prize more than the 12 positions in the layout. The ring must fill the 12, drop the
    // thirteenth and name it in the log.
    state(13);
    ScoreTableWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rewardCells().size(), 12u);
    EXPECT_NE(logText().find("no ring position 13"), std::string::npos);
}

TEST_F(ScoreTableWndTest, PricesTurnToTheWarningColourBelowTheirCost) {
    state(8);
    {
        ScoreTableWnd* w = open();
        ASSERT_TRUE(w);
        // These are the score icons beside the player's own score and beside both prices; each
        // must carry the tip component.
        for (const char* icon :
             {"top/info/scoreSp", "left/center/normal/one/scoreSp", "left/center/normal/ten/scoreSp"}) {
            EXPECT_TRUE(w->gameObject()->findChild(icon)->GetComponent<BaseResTips>())
                << icon << " tells what score is";
        }
    }
    ScoreTableWnd* w = open();
    ASSERT_TRUE(w);
    struct Case {
        int64_t score;
        bool oneShort, tenShort;
    };
    // The border is strict: a score equal to the cost is enough. 9 is short of both prices, 10
    // pays for one turn but not for ten, and 90 pays for both.
    const Case cases[] = {{9, true, true}, {10, false, true}, {90, false, false}};
    for (const Case& c : cases) {
        // The window stays open over all the cases, so each one also proves that the colours
        // follow a change of score, not just the score at opening.
        setScore(c.score);
        auto colour = [](bool shortOf) {
            return shortOf ? ColorDefine::UnFinishConditionColor : ColorDefine::NORMALNUMCOLOR;
        };
        EXPECT_EQ(label(w, "left/center/normal/one/costLb")->color(), colour(c.oneShort)) << c.score;
        EXPECT_EQ(label(w, "left/center/normal/ten/costLb")->color(), colour(c.tenShort)) << c.score;
    }
    // The last case left the score at 90, so the price of ten turns and the player's own score
    // show the same number here although they come from different places.
    EXPECT_EQ(label(w, "left/center/normal/ten/costLb")->text(), "90");
    EXPECT_EQ(label(w, "top/info/selfscoreLb")->text(), "90");
}

TEST_F(ScoreTableWndTest, TenTurnsGatherInRowsOfFiveAndOpenTheRewardsWithTheirRareFlags) {
    state(8, {3});
    ScoreTableWnd* w = open();
    ASSERT_TRUE(w);
    qz_net::score_table_result_s2c r;
    // Ten turns on a pool of 8. Index 3, the rare one, comes up twice, and index 9 has no prize,
    // so ten turns bring only nine cells to the centre; the ninth cell is the second 3.
    r.index_list = {1, 2, 3, 4, 5, 6, 7, 8, 3, 9};
    receive(r);
    ASSERT_TRUE(w->isPlaying());
    EXPECT_TRUE(w->gameObject()->findChild("toppanel")->activeSelf());
    // Run until the ninth prize is in the centre (slot 9 has no prize and shows none).
    for (int i = 0; i < 2000 && w->centreCells().size() < 9; ++i) {
        // One frame of 10 ms. The limit of 2000 frames is 20 s, well above the 13 s or so that ten
        // turns take, so it only ends the loop when the turning hangs.
        frames(1, 10.0);
    }
    ASSERT_EQ(w->centreCells().size(), 9u);
    // Index 7 is the eighth prize: with five to a row it stands in the second row (7 / 5 = 1) and
    // the third column (7 % 5 = 2). Columns are 80 apart and rows 100 downwards, which gives x =
    // 160 and y = -100.
    const auto pos = w->centreCells()[7]->gameObject()->transform()->localPosition();
    EXPECT_FLOAT_EQ(pos.x, 2 * 80);
    EXPECT_FLOAT_EQ(pos.y, -100);
    // Two separate facts are checked: that the cell counts as glowing and that its effect really
    // plays. The ordinary prize beside it must have neither.
    EXPECT_TRUE(w->centreCells()[2]->glowing());
    EXPECT_TRUE(w->centreCells()[2]->glowPlaying()) << "a rare prize's glow plays";
    EXPECT_FALSE(w->centreCells()[1]->glowing());
    EXPECT_FALSE(w->centreCells()[1]->glowPlaying());
    // Only one prize remains after the ninth cell, the one from slot 9 that shows nothing. The
    // turning must still run through it to its end.
    for (int i = 0; i < 2000 && w->isPlaying(); ++i) {
        frames(1, 10.0);
    }
    ASSERT_FALSE(w->isPlaying());
    frames(5);
    // The end of the turning clears the centre and hides the top panel again, which was active
    // while it ran, so the next turning starts from an empty centre.
    EXPECT_TRUE(w->centreCells().empty());
    EXPECT_FALSE(w->gameObject()->findChild("toppanel")->activeSelf());
    ASSERT_EQ(openArgs["BoxSuccessWnd"].size(), 1u);
    const Args& a = openArgs["BoxSuccessWnd"][0];
    ASSERT_EQ(a.size(), 5u);
    // There is one flag per turn and not per cell: the list has ten entries, true at the third and
    // ninth turn, and slot 9 without a prize still takes its place with false. The cast also needs
    // the stored argument to be exactly a std::vector<bool>.
    EXPECT_EQ(std::any_cast<const std::vector<bool>&>(a[4]),
              (std::vector<bool>{false, false, true, false, false, false, false, false, true, false}));
}

TEST_F(ScoreTableWndTest, TimesBoxesStandOnTheBarMostTurnsFirst) {
    // All three boxes point to this row through box_des_type 1. The three names tell the states of
    // a box apart by its picture: not reached, reached and waiting, received.
    tables.feed(R"({"box_show_type": {"1": {"unopenpath": "shut", "openpath": "open", "hadgetpath": "taken"}}})");
    qz_net::score_table_init_s2c m;
    m.act_tag = 1;
    m.turn_times = 25;
    // Ids and turns are deliberately out of step (10, 30, 20 turns for ids 1, 2, 3), so neither
    // the order of ids nor the order of arrival gives the expected rows.
    for (auto [id, turns] : {std::pair{1, 10}, std::pair{2, 30}, std::pair{3, 20}}) {
        qz_net::score_table_times_box b;
        b.id = static_cast<uint8_t>(id);
        b.turn_times = turns;
        b.box_des_type = 1;
        m.boxes.push_back(b);
    }
    m.recved_times_boxes = {1};
    receive(m);
    ScoreTableWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->progressCells().size(), 3u);
    // The row counts from 0 in the order of the cells, most turns first: 30, 20, 10. Of the two
    // reached boxes the 10-turn one is already received, so the row is 1.
    EXPECT_EQ(w->boxRow(), 1) << "the 20-turn box waits";
    struct Case {
        int32_t turns;
        float value;
        bool finished;
        const char* picture;
    };
    // At 25 turns the 30-turn box fills from the next lower one: (25 - 20) / (30 - 20) = 0.5. The
    // two lower boxes are full and finished, and only the picture tells the waiting one from the
    // received one.
    const Case cases[] = {{30, 0.5F, false, "shut"}, {20, 1, true, "open"}, {10, 1, true, "taken"}};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* go = w->progressCells()[i]->gameObject();
        EXPECT_EQ(w->progressCells()[i]->getData()->p_turn_times, cases[i].turns);
        EXPECT_FLOAT_EQ(go->findChild("tiaosp")->GetComponent<engine::ui::UIProgressBar>()->value(), cases[i].value);
        EXPECT_EQ(go->findChild("finish")->activeSelf(), cases[i].finished) << i;
        EXPECT_EQ(go->findChild("boxBtn")->GetComponent<engine::ui::UISprite>()->spriteName(), cases[i].picture) << i;
    }
    EXPECT_NE(w->progressCells()[1]->m_glow.key(), 0) << "the reached box glows";
    // The key of a playing effect is kept across an update to 26 turns. That update redraws the
    // cells but changes no box's state, so the same effect must stay instead of a second one being
    // started.
    const int32_t key = w->progressCells()[1]->m_glow.key();
    receive(qz_net::score_table_turn_times_update_s2c(26));
    EXPECT_EQ(w->progressCells()[1]->m_glow.key(), key) << "a redraw adds no second effect";
    EXPECT_EQ(w->progressCells()[0]->m_glow.key(), 0);
    EXPECT_EQ(w->progressCells()[2]->m_glow.key(), 0) << "a received box does not glow though reached";
    ASSERT_TRUE(w->barGrid()) << "the bar scrolls";

    // A tap opens the box's reward window whatever its state.
    const std::string gift(WndNameDefine::COMMON_REWARD_WITH_GIFT_WND_NAME);
    registerWnd(gift);
    // Cells 0 and 2 are the 30-turn box, not reached yet, and the 10-turn box, already received.
    // The window is hidden after each tap so that the second tap counts as an opening of its own.
    for (size_t i : {size_t{0}, size_t{2}}) {
        click(w->progressCells()[i]->gameObject()->findChild("boxBtn"));
        frames(5);
        pw->hide(gift, {});
        frames(2);
    }
    ASSERT_EQ(openArgs[gift].size(), 2u);
    using D = CommonRewardWithGIftWndDataPtr;
    // The reward id passed on is the box's id and not its row or its turns: cell 0 is box 2 and
    // cell 2 is box 1.
    EXPECT_EQ(std::any_cast<D>(openArgs[gift][0][0])->p_rewardId, 2);
    EXPECT_EQ(std::any_cast<D>(openArgs[gift][1][0])->p_rewardId, 1);
    EXPECT_EQ(std::any_cast<D>(openArgs[gift][1][0])->p_fromtype, 2);

    // Box 3 is the waiting 20-turn box in cell 1. Once it is received its picture changes and its
    // glow goes, without the window being opened again.
    receive(qz_net::score_table_add_recved_times_box_s2c(3));
    EXPECT_EQ(
        w->progressCells()[1]->gameObject()->findChild("boxBtn")->GetComponent<engine::ui::UISprite>()->spriteName(),
        "taken");
    EXPECT_EQ(w->progressCells()[1]->m_glow.key(), 0);
}

// The state from state(8) has a pool but no times boxes. The bar object itself remains in the
// layout, so its ends and background have to be hidden one by one.
TEST_F(ScoreTableWndTest, AnEventWithoutTimesBoxesShowsNoBar) {
    state(8);
    ScoreTableWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->progressCells().empty());
    engine::GameObject* bar = w->gameObject()->findChild("right/scrollview/content/bar");
    ASSERT_TRUE(bar);
    for (const char* piece : {"finishend", "finishstart", "bg"}) {
        EXPECT_FALSE(bar->findChild(piece)->activeSelf()) << piece << " shows on a bar without boxes";
    }
}

// Ids from 20000 to 29999 are hero grades and come first; all others follow. Lines are 26 apart,
// and the second group starts 10 lower still: after a line at -26 the next one stands at -26 - 26
// - 10 = -62.
TEST_F(ScoreTableWndTest, RulesListHeroGradesThenMountGradesAfterAGap) {
    struct Case {
        const char* what;
        const char* rows;
        std::vector<std::pair<int32_t, float>> lines; // key, y
    };
    // Within each group the rows keep the order of the table, so 30002 stays before 10001. The
    // extra 10 applies even without hero rows, which is why a lone mount line stands at -10 and
    // not at 0.
    const Case cases[] = {
        {"mixed",
         R"({"20003": {"value": 30}, "30002": {"value": 20}, "20005": {"value": 50}, "10001": {"value": 10}})",
         {{20003, 0}, {20005, -26}, {30002, -62}, {10001, -88}}},
        {"mounts only", R"({"30002": {"value": 20}})", {{30002, -10}}},
        {"the hero range's ends",
         R"({"19999": {"value": 1}, "20000": {"value": 2}, "29999": {"value": 3}, "30000": {"value": 4}})",
         {{20000, 0}, {29999, -26}, {19999, -62}, {30000, -88}}},
        {"an id that is no number is left out", R"({"x7": {"value": 1}, "20001": {"value": 2}})", {{20001, 0}}},
    };
    for (const Case& c : cases) {
        // The table is fed before the window opens and the window is closed at the end of each
        // pass, so every case gets lines built from its own rows.
        tables.feed(std::string(R"({"score_chart_proto": )") + c.rows + "}");
        auto* w = dynamic_cast<ScoreTableRuleWnd*>(openWnd("ScoreTableRuleWnd"));
        ASSERT_TRUE(w) << c.what;
        std::vector<std::pair<int32_t, float>> lines;
        for (const auto& cell : w->cells()) {
            lines.emplace_back(cell->key(), cell->gameObject()->transform()->localPosition().y);
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        pw->hide("ScoreTableRuleWnd", {});
        frames(5);
    }
    EXPECT_NE(logText().find("score_chart_proto: row id 'x7' is no number; the row is skipped"), std::string::npos);
}

TEST_F(ScoreTableWndTest, TheRulesCloseOnReleaseWithTheBackSound) {
    tables.feed(R"({"score_chart_proto": {"20003": {"value": 30}}})");
    auto* w = dynamic_cast<ScoreTableRuleWnd*>(openWnd("ScoreTableRuleWnd"));
    ASSERT_TRUE(w);
    engine::GameObject* close = w->gameObject()->findChild("btnClose");
    ASSERT_TRUE(close);
    // The press alone must neither sound nor close the window; both belong to the release.
    ASSERT_TRUE(fingerDown(close));
    EXPECT_TRUE(callsLike("sound").empty());
    EXPECT_TRUE(pw->isOpen("ScoreTableRuleWnd"));
    fingerUp();
    EXPECT_EQ(callsLike("sound"), std::vector<std::string>{"sound back.mp3"});
    EXPECT_FALSE(pw->isOpen("ScoreTableRuleWnd"));
}

// The timestamp is what tells these records apart in the tests, since everything else but the name
// is the same in each.
qz_net::score_table_turn_record turnRecord(int32_t time, std::string name = "Ann") {
    qz_net::score_table_turn_record r;
    r.timestamp = time;
    r.server_name = "S1";
    r.role.rolename = std::move(name);
    r.item_protoid = 5001;
    r.item_count = 2;
    return r;
}

// Reduces a record list to its timestamps, in the list's own order, so that the contents and the
// sequence are compared in one step.
std::vector<int32_t> times(const std::vector<ScoreTableTurnRecordPtr>& list) {
    std::vector<int32_t> out;
    for (const auto& r : list) {
        out.push_back(r->p_timestamp);
    }
    return out;
}

TEST_F(ScoreTableWndTest, RecordsShowOldestFirstWithTheNewestThreeInTheSummary) {
    state(8);
    auto records = std::make_shared<qz_net::score_table_bought_records_s2c>();
    records->records = {turnRecord(30), turnRecord(10), turnRecord(20), turnRecord(40)};
    // The pointer is converted to one to const before it goes into Args, because a value held in
    // std::any is found again only under its exact type.
    auto* w = dynamic_cast<ScoreTableWnd*>(
        openWnd("ScoreTableWnd", Args{std::shared_ptr<const qz_net::score_table_bought_records_s2c>(records)}));
    ASSERT_TRUE(w);
    ScoreTableGetRewardRecordPanel* panel = w->recordPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->getIsReady());
    // The records came as 30, 10, 20, 40 and are sorted once at the start; the summary is the last
    // three of the sorted list, so it leaves out 10.
    EXPECT_EQ(times(panel->records()), (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(times(panel->summary()), (std::vector<int32_t>{20, 30, 40}));
    engine::GameObject* root = panel->gameObject();
    auto shown = [&](const char* path) { return root->findChild(path)->activeSelf(); };
    EXPECT_TRUE(shown("simpleform"));
    EXPECT_FALSE(shown("detailform"));
    // Checks that each cell is as high as its own text plus an interval, so that long records push
    // the next ones down. A fatal assertion in here leaves the lambda only, not the test.
    auto heights = [](QVGridList* grid, int32_t interval) {
        ASSERT_TRUE(grid);
        ASSERT_FALSE(grid->GetAllCells().empty());
        for (QVBaseCell* cell : grid->GetAllCells()) {
            auto* w = cell->gameObject()->findChild("MsgContent")->GetComponent<engine::ui::UIWidget>();
            EXPECT_EQ(cell->GetContentHeight(), w->height() + interval);
        }
    };
    heights(panel->smallGrid(), -3);

    // The detail view opens 0.2 s after the tap, while its tweens play.
    click(root->findChild("simpleform/bgSp"));
    // Ten frames of 10 ms make 0.1 s, still before the change of view at 0.2 s; the 15 frames
    // after that bring it to 0.25 s, just past it.
    frames(10, 10.0);
    EXPECT_TRUE(shown("simpleform"));
    frames(15, 10.0);
    EXPECT_FALSE(shown("simpleform"));
    EXPECT_TRUE(shown("detailform"));
    frames(2);
    heights(panel->grid(), 5);

    // New records go to the end as they come, and the panel is back on its summary at once.
    qz_net::score_table_add_bought_records_s2c added;
    // Its time of 5 is older than all the others, which shows that later records are appended and
    // not sorted in: it ends up last, and the summary becomes 30, 40, 5.
    added.add_records = {turnRecord(5)};
    receive(added);
    EXPECT_EQ(times(panel->records()), (std::vector<int32_t>{10, 20, 30, 40, 5}));
    EXPECT_EQ(times(panel->summary()), (std::vector<int32_t>{30, 40, 5}));
    EXPECT_TRUE(shown("simpleform"));
    EXPECT_FALSE(shown("detailform"));
}

TEST_F(ScoreTableWndTest, TheSummaryKeepsEachOfItsThreeRecordsToOneLineInItsView) {
    state(8);
    // Names long enough that a record runs over more than one line of the view's width.
    const std::string longName(60, 'W');
    auto records = std::make_shared<qz_net::score_table_bought_records_s2c>();
    records->records = {turnRecord(10, longName), turnRecord(20, longName), turnRecord(30, longName)};
    auto* w = dynamic_cast<ScoreTableWnd*>(
        openWnd("ScoreTableWnd", Args{std::shared_ptr<const qz_net::score_table_bought_records_s2c>(records)}));
    ASSERT_TRUE(w);
    ScoreTableGetRewardRecordPanel* panel = w->recordPanel();
    ASSERT_TRUE(panel && panel->getIsReady());
    frames(2);
    engine::GameObject* root = panel->gameObject();
    const auto* view = root->findChild("simpleform/contentview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view);
    float bottom = std::numeric_limits<float>::max();
    // lowest() is needed here and not min(), which for a float is the smallest positive number and
    // would hide a view whose corners all lie below zero.
    float top = std::numeric_limits<float>::lowest();
    for (const engine::Vector3& c : view->worldCorners()) {
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    ASSERT_EQ(panel->smallGrid()->GetAllCells().size(), 3u);
    for (QVBaseCell* cell : panel->smallGrid()->GetAllCells()) {
        engine::GameObject* line = cell->gameObject()->findChild("MsgContent");
        const engine::ui::Corners corners = line->GetComponent<engine::ui::UIWidget>()->worldCorners();
        for (const engine::Vector3& c : corners) {
            // Compared in world coordinates, as the view and the lines sit under different
            // parents. The one unit of slack allows for rounding at the edges.
            EXPECT_GE(c.y, bottom - 1) << "a summary line reaches below the summary's view";
            EXPECT_LE(c.y, top + 1) << "a summary line reaches above the summary's view";
        }
        // A player's tap on a line reaches the summary's background, which opens the detail.
        EXPECT_EQ(engine::ui::PlayerTap::aim(line).hit, root->findChild("simpleform/bgSp"));
    }
    // The detail shows the same records whole, over more than one line.
    click(root->findChild("simpleform/bgSp"));
    frames(30, 10.0);
    ASSERT_TRUE(root->findChild("detailform")->activeSelf());
    ASSERT_FALSE(panel->grid()->GetAllCells().empty());
    QVBaseCell* whole = panel->grid()->GetAllCells().front();
    engine::GameObject* line = whole->gameObject()->findChild("MsgContent");
    EXPECT_GT(line->GetComponent<engine::ui::UIWidget>()->height(), 30);
    // A finger on the detail's line, on its first row of text or its last, starts the list's drag.
    const engine::ui::Corners c = line->GetComponent<engine::ui::UIWidget>()->worldCorners();
    const engine::ui::UICamera* camera = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(camera);
    for (const float share : {0.1F, 0.9F}) {
        // Corners 0 and 1 are the two ends of one upright side and corner 2 lies on the opposite
        // side, so the point is halfway across and the given share of the way from corner 0 to
        // corner 1.
        const float y = c[0].y + (c[1].y - c[0].y) * share;
        const engine::Vector2 at = camera->worldToScreenPoint({(c[0].x + c[2].x) / 2, y, 0});
        // Here the line itself must take the touch, the reverse of the summary, where the touch
        // has to pass through to the background.
        EXPECT_EQ(engine::ui::PlayerTap::aim(line, at).hit, line) << "at " << share << " of its height";
    }
}

TEST_F(ScoreTableWndTest, ARecordLineEscapesTheNamesOfOthers) {
    // Both names come from other players or servers and hold square brackets, which the label
    // would read as markup. lineText needs only the record, so no window is opened.
    scoretable::ScoreTableTurnRecordVo vo(turnRecord(1, "[b]Eve"));
    vo.p_server_name = "[S]";
    const std::string line = ScoreTableGetRewardRecordCell::lineText(vo);
    EXPECT_NE(line.find(engine::ui::text::escapeMarkup("[b]Eve")), std::string::npos) << line;
    EXPECT_NE(line.find(engine::ui::text::escapeMarkup("[S]")), std::string::npos) << line;
}

TEST_F(ScoreTableWndTest, RecordsAddedBeforeThePanelIsBuiltAreIgnored) {
    engine::GameObject* go = engine::GameObject::Create("record", wndLayer());
    // The component is added on its own and nothing builds it, so it has no grids yet. Records
    // that arrive in that state must be dropped, not kept for later.
    auto* panel = go->AddComponent<ScoreTableGetRewardRecordPanel>();
    panel->onAddBoughtRecords({turnRecord(3)});
    EXPECT_TRUE(panel->records().empty());
    EXPECT_FALSE(panel->getIsReady());
}

} // namespace
} // namespace kt
