// The outpost challenge window on its own layout: the multiple sweep's count, the controls each
// kind of outpost shows, what a challenge or a sweep asks for first, the resource preview and the
// drop entries with their placing.
#include "features/campaign/tests/FieldWindowsTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "defs/AttrKeyDefine.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "features/campaign/outposts/TreasureOutpostServices.h"
#include "features/campaign/tower/TowerServices.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/grid/QVGridList.h"

#include "engine/Console.h"

#include <gtest/gtest.h>

namespace kt {
namespace {
constexpr int32_t CAMPAIGN = 5101; // no purchase, 12 tries
constexpr int32_t BUYABLE = 5102;  // purchases, 3 tries, task goods
constexpr int32_t SINGLE = 5103;   // one drop
constexpr int32_t NIGHTMARE = 5109;
constexpr int32_t TREASURE = 5106;
constexpr int32_t AREA = 5107;

class FieldRewardWndTest : public testing::FieldWindowsTest {
protected:
    void SetUp() override {
        FieldWindowsTest::SetUp();
        // The tests read the windows on the hooks' fallbacks, or on their own stand-ins, not on
        // the wiring an earlier end-to-end test of the program left in place.
        TowerHooks::reset();
        TreasureOutpostHooks::reset();
        serve(WndNameDefine::FIELD_REWARD, "Field", "FieldRewardWnd");
        tables.feed(R"({
          "wild_outpost_proto": {
            "5101": {"player_type": 1, "cost": 6, "totalcount": 12, "can_buy_times": 0, "name": "Ford", "battlelevel": 4200, "model_id": 11},
            "5102": {"player_type": 1, "cost": 6, "totalcount": 3, "can_buy_times": 1, "taskgoodsId": 40009},
            "5103": {"player_type": 1, "cost": 6, "totalcount": 3},
            "5109": {"player_type": 9, "cost": 6, "totalcount": 5, "can_buy_times": 0},
            "5106": {"player_type": 6, "cost": 6},
            "5107": {"player_type": 7, "cost": 6}},
          "wild_outpost_rewards_proto": {
            "1": {"outpostId": 5101, "outposttype": 1, "rewardId": 3, "rewardcount": 10},
            "2": {"outpostId": 5101, "outposttype": 2, "rewardId": 3, "rewardcount": 20},
            "3": {"outpostId": 5101, "outposttype": 2, "rewardId": 1, "rewardcount": 5},
            "4": {"outpostId": 5101, "outposttype": 4, "rewardId": 2, "rewardcount": 7},
            "5": {"outpostId": 5101, "outposttype": 3, "rewardId": 40001, "rewardcount": 2},
            "6": {"outpostId": 5101, "outposttype": 1, "rewardId": 40002, "rewardcount": 1},
            "7": {"outpostId": 5101, "outposttype": 3, "rewardId": 40003, "rewardcount": 1},
            "8": {"outpostId": 5102, "outposttype": 3, "rewardId": 40001, "rewardcount": 1},
            "9": {"outpostId": 5102, "outposttype": 3, "rewardId": 40002, "rewardcount": 1},
            "10": {"outpostId": 5102, "outposttype": 3, "rewardId": 40003, "rewardcount": 1},
            "11": {"outpostId": 5106, "outposttype": 1, "rewardId": 40002, "rewardcount": 1},
            "12": {"outpostId": 5106, "outposttype": 3, "rewardId": 40001, "rewardcount": 1},
            "13": {"outpostId": 5106, "outposttype": 3, "rewardId": 40003, "rewardcount": 1},
            "14": {"outpostId": 5106, "outposttype": 1, "rewardId": 3, "rewardcount": 9},
            "15": {"outpostId": 5103, "outposttype": 3, "rewardId": 40001, "rewardcount": 1}}
        })");
        Services<FlyWordHooks>::get().openBuyPhysicalWnd = [this](bool isAuto) { staminaPrompts.push_back(isAuto); };
    }
    void TearDown() override {
        Services<FlyWordHooks>::reset();
        TowerHooks::reset();
        TreasureOutpostHooks::reset();
        FieldWindowsTest::TearDown();
    }
    FieldRewardWnd* open(int32_t level) {
        if (outposts().m_rewardWnd) {
            pw->hide(WndNameDefine::FIELD_REWARD, {});
            for (int i = 0; i < 10 && outposts().m_rewardWnd; ++i) {
                frame();
            }
        }
        openWnd(WndNameDefine::FIELD_REWARD, Args{level});
        return outposts().m_rewardWnd.get();
    }
    void setStamina(int32_t v) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_PHYSICAL, v);
    }
    void used(int32_t level, int32_t times) {
        qz_net::outpost_today_record_s2c m;
        m.records = {testing::record(level, times, 0)};
        receive(m);
    }
    bool sent(const std::string& request, size_t from) const {
        return logText().find(request + " is not sent", from) != std::string::npos;
    }
    std::vector<bool> staminaPrompts;
};

TEST(FieldRewardSweepCount, TheMultipleSweepRunsAsManyFightsAsTriesAndStaminaAllow) {
    struct Case {
        int32_t left;
        int64_t stamina;
        int32_t cost;
        int32_t n;
    };
    for (const auto& c : std::vector<Case>{{12, 50, 6, 8},   // the stamina pays for 8
                                           {5, 50, 6, 5},    // the tries run out first
                                           {150, 0, 0, 100}, // a free level stops at the cap
                                           {150, 9000, 1, 100},
                                           {3, 5, 6, 0}, // stamina for none
                                           {0, 50, 6, 0},
                                           {-2, 50, 6, 0}}) { // more used than held: no sweep
        EXPECT_EQ(FieldRewardWnd::swapCount(c.left, c.stamina, c.cost), c.n)
            << c.left << " left, " << c.stamina << " stamina, cost " << c.cost;
    }
}

TEST_F(FieldRewardWndTest, TheLayoutHoldsWhatTheWindowFindsAndACampaignLevelFillsIt) {
    setStamina(50);
    const size_t logBefore = logText().size();
    FieldRewardWnd* w = open(CAMPAIGN);
    ASSERT_TRUE(w);
    EXPECT_FALSE(engine::Console::contains("FieldRewardWnd.prefab: no child")) << logText().substr(logBefore);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "titleLb"), "Ford");
    EXPECT_EQ(text(root, "fightLb"), "4200");
    EXPECT_EQ(text(root, "countArea/costLb"), "6");
    EXPECT_EQ(text(root, "countArea/normal/leftLb"), "12");
    EXPECT_EQ(text(root, "sweepMoreBtn/btnLb"), "Sweep x8");
    // No purchase on a campaign level: no buy button, no multiple sweep, the one sweep moved left.
    EXPECT_FALSE(shown(root, "countArea/buyBtn"));
    EXPECT_FALSE(shown(root, "sweepMoreBtn"));
    EXPECT_EQ(root->findChild("sweepOnceBtn")->transform()->localPosition().x, 30.0f);
    // The stamina follows the player.
    Global::use<MainCharManager>().getMainCharData()->update(AttrKeyDefine::ATTR_SELF_PHYSICAL, World::AttrValue(13));
    EXPECT_EQ(text(root, "sweepMoreBtn/btnLb"), "Sweep x2");

    // A nightmare level without purchases keeps its multiple sweep and shows the day's wins.
    w = open(NIGHTMARE);
    root = w->gameObject();
    EXPECT_TRUE(shown(root, "sweepMoreBtn"));
    EXPECT_FALSE(shown(root, "countArea/buyBtn"));
    EXPECT_TRUE(shown(root, "countArea/nightmare"));
    EXPECT_FALSE(shown(root, "countArea/normal"));
    EXPECT_EQ(text(root, "countArea/nightmare/valueLb"), "(0/3)");

    // An area's outpost shows neither counts nor sweeps; its label counts 10.
    w = open(AREA);
    root = w->gameObject();
    EXPECT_FALSE(shown(root, "countArea"));
    EXPECT_FALSE(shown(root, "sweepOnceBtn"));
    EXPECT_FALSE(shown(root, "sweepMoreBtn"));
    EXPECT_EQ(text(root->findChild("sweepMoreBtn"), "btnLb"), "Sweep x10");
}

TEST_F(FieldRewardWndTest, ChallengesAndSweepsAskForWhatIsShortFirst) {
    // An area's challenge is sent whatever the stamina.
    setStamina(0);
    FieldRewardWnd* w = open(AREA);
    size_t from = logText().size();
    w->onChallenge();
    EXPECT_TRUE(sent("area_unlock_challenge_c2s", from));
    EXPECT_TRUE(staminaPrompts.empty());

    // A campaign level: stamina first, then tries, then the purchase or the tip.
    w = open(BUYABLE);
    w->onChallenge();
    EXPECT_EQ(staminaPrompts, std::vector<bool>{false});
    setStamina(50);
    from = logText().size();
    w->onChallenge();
    EXPECT_TRUE(sent("outpost_challenge_c2s", from));
    used(BUYABLE, 3);
    w->onChallenge();
    for (int i = 0; i < 5 && !outposts().m_buyWnd; ++i) {
        frame();
    }
    ASSERT_TRUE(outposts().m_buyWnd);
    EXPECT_EQ(outposts().m_buyWnd->p_kind, 2);
    pw->hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
    for (int i = 0; i < 60 && outposts().m_buyWnd; ++i) {
        frame();
    }

    // The multiple sweep with nothing to run: tries left but no stamina asks for stamina, no
    // tries left opens the purchase.
    staminaPrompts.clear();
    used(BUYABLE, 0);
    setStamina(5);
    w = open(BUYABLE);
    w->onSwapMore();
    EXPECT_EQ(staminaPrompts, std::vector<bool>{false});
    used(BUYABLE, 3);
    setStamina(50);
    w->onSwapMore();
    for (int i = 0; i < 5 && !outposts().m_buyWnd; ++i) {
        frame();
    }
    ASSERT_TRUE(outposts().m_buyWnd);
    EXPECT_EQ(outposts().m_buyWnd->p_kind, 1);
    EXPECT_EQ(staminaPrompts.size(), 1u);
    pw->hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
    for (int i = 0; i < 60 && outposts().m_buyWnd; ++i) {
        frame();
    }

    // With tries and stamina the sweep runs; a treasure outpost's goes to the treasure outposts.
    used(BUYABLE, 1);
    from = logText().size();
    w->onSwapMore();
    EXPECT_TRUE(sent("outpost_sweep_c2s", from));
    std::vector<std::pair<int32_t, int32_t>> treasureSweeps;
    TreasureOutpostHooks::get().getLeftCount = [](int32_t) { return 4; };
    TreasureOutpostHooks::get().sendSweep = [&](int32_t id, int32_t n) { treasureSweeps.emplace_back(id, n); };
    w = open(TREASURE);
    w->onSwapMore();
    w->onSwapOnce();
    EXPECT_EQ(treasureSweeps, (std::vector<std::pair<int32_t, int32_t>>{{TREASURE, 4}, {TREASURE, 1}}));
}

TEST_F(FieldRewardWndTest, TheResourcePreviewDropsTheFirstClearOnceBeaten) {
    const auto before = FieldRewardWnd::getResReward(CAMPAIGN, 1);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(std::make_tuple(before[0].restype, before[0].resvalue, before[0].first), std::make_tuple(1, 5, false));
    EXPECT_EQ(std::make_tuple(before[1].restype, before[1].resvalue, before[1].first), std::make_tuple(3, 30, true));
    FieldRewardWnd* w = open(CAMPAIGN);
    EXPECT_TRUE(shown(w->gameObject(), "res/moneySlot"));
    EXPECT_FALSE(shown(w->gameObject(), "res/firstSlot"));
    EXPECT_EQ(text(w->gameObject(), "res/moneySlot/numLb"), "30[ff0000]First clear[-]");
    EXPECT_EQ(w->m_topRewardId, (std::vector<int32_t>{1, 3}));

    // Beaten: the first clear's share goes and the reward kept for beaten levels comes.
    testing::CampaignTest::initProgress({CAMPAIGN});
    const auto after = FieldRewardWnd::getResReward(CAMPAIGN, 1);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(std::make_tuple(after[1].restype, after[1].resvalue), std::make_tuple(2, 7));
    EXPECT_EQ(std::make_tuple(after[2].restype, after[2].resvalue, after[2].first), std::make_tuple(3, 20, false));
    w = open(CAMPAIGN);
    EXPECT_EQ(text(w->gameObject(), "res/firstSlot/numLb"), "20");
}

TEST_F(FieldRewardWndTest, DropEntriesByKindOfOutpostAndWhereTheyGo) {
    using Entry = std::pair<int32_t, int32_t>; // item, kind
    auto entries = [](int32_t level, int32_t type) {
        std::vector<Entry> out;
        for (const auto& e : FieldRewardWnd::getRewardEntries(level, type)) {
            out.emplace_back(e.p_protoId, e.p_rewardtype);
        }
        return out;
    };
    // A campaign level never lists its first-clear items; a treasure outpost does until challenged.
    EXPECT_EQ(entries(CAMPAIGN, 1), (std::vector<Entry>{{40001, 2}, {40003, 2}}));
    EXPECT_EQ(entries(TREASURE, 6), (std::vector<Entry>{{40002, 1}, {40001, 0}, {40003, 0}}));
    TowerHooks::get().getOutPostIsChallenged = [](int32_t id) { return id == TREASURE; };
    EXPECT_EQ(entries(TREASURE, 6), (std::vector<Entry>{{40001, 0}, {40003, 0}}));
    EXPECT_EQ(entries(BUYABLE, 1), (std::vector<Entry>{{40001, 2}, {40002, 2}, {40003, 2}, {40009, 5}}));
    TowerHooks::reset();

    struct Case {
        int32_t level;
        size_t inRow;
        bool grid;
        float x;
    };
    for (const auto& c :
         std::vector<Case>{{CAMPAIGN, 2, false, 252.0f}, {TREASURE, 3, false, 184.0f}, {BUYABLE, 0, true, 0.0f}}) {
        FieldRewardWnd* w = open(c.level);
        engine::GameObject* row = w->gameObject()->findChildExact(FieldRewardWnd::ROW_PATH);
        EXPECT_EQ(shown(w->gameObject(), "rewardGrid"), c.grid) << c.level;
        EXPECT_EQ(shown(w->gameObject(), FieldRewardWnd::ROW_PATH), !c.grid) << c.level;
        ASSERT_TRUE(w->m_rowGrid && w->m_grid);
        EXPECT_EQ(w->m_rowGrid->GetAllCells().size(), c.inRow) << c.level;
        EXPECT_EQ(w->m_grid->GetAllCells().size(), c.grid ? 4u : 0u) << c.level;
        if (!c.grid) {
            EXPECT_EQ(row->transform()->localPosition().x, c.x) << c.level;
            auto* cell = dynamic_cast<FieldRewardGridCell*>(w->m_rowGrid->GetCellByIndex(0));
            ASSERT_TRUE(cell);
            EXPECT_EQ(text(cell->gameObject(), "kindLb"),
                      c.level == TREASURE ? "First-clear reward" : "Possible drops");
        }
    }
    EXPECT_EQ(FieldRewardGridCell::kindKey(0), "");
    EXPECT_EQ(FieldRewardGridCell::kindKey(5), "FIELD_REWARD_DROP_TYPE_5");
}

// The drops as the window ships them: a few stand apart in their row, under the right column, and
// many scroll along their list; each list's view lies on the window's background above the
// buttons, and what it shows of a drop lies inside it.
TEST_F(FieldRewardWndTest, TheDropsStandApartInsideTheirViewAboveTheButtons) {
    assets->templates.clear();
    useShippedLayouts();
    tables.feed(R"({
      "item_proto": {"40001": {"name": "Axe", "type": 2}, "40002": {"name": "Bow", "type": 2},
                     "40003": {"name": "Cap", "type": 2}, "40009": {"name": "Map", "type": 2}}
    })");
    setStamina(50);
    for (int32_t level : {SINGLE, CAMPAIGN, TREASURE, BUYABLE}) {
        FieldRewardWnd* w = open(level);
        ASSERT_TRUE(w) << level;
        frames(5);
        engine::GameObject* root = w->gameObject();
        const bool scrolls = w->m_entries.size() >= FieldRewardWnd::GRID_FROM;
        QVGridList* grid = scrolls ? w->m_grid.get() : w->m_rowGrid.get();
        engine::GameObject* list = root->findChildExact(scrolls ? "rewardGrid" : FieldRewardWnd::ROW_PATH);
        ASSERT_TRUE(grid && list) << level;
        const auto cells = grid->GetAllCells();
        ASSERT_EQ(cells.size(), w->m_entries.size()) << level;
        const testing::Box bg = *testing::drawnBox(root->findChildExact("bg"), *root);
        // What lies on the background above the buttons: the scrolling list's whole view (its drag
        // reaches across it), the still row's drops.
        std::vector<testing::Box> placed;
        if (scrolls) {
            placed.push_back(testing::boxOf(list->GetComponent<engine::ui::UIPanel>()->worldCorners(), *root));
        }
        std::vector<float> centres;
        for (size_t k = 0; k < cells.size(); ++k) {
            const auto box = testing::drawnBox(cells[k]->gameObject(), *root);
            ASSERT_TRUE(box) << level << "/" << k;
            centres.push_back((box->x0 + box->x1) / 2);
            // The still row shows every drop whole; the scrolling list at least its first.
            if (!scrolls || k == 0) {
                EXPECT_EQ(testing::partsOutsideView(cells[k]->gameObject(), *list), std::vector<std::string>{})
                    << level << "/" << k;
            }
            if (!scrolls) {
                placed.push_back(*box);
            }
        }
        for (const testing::Box& b : placed) {
            EXPECT_TRUE(bg.holds(b)) << level << ": " << b.text() << " past the background " << bg.text();
            for (const char* button : {"challengeBtn", "strategyBtn", "sweepOnceBtn", "sweepMoreBtn"}) {
                const auto under = testing::drawnBox(root->findChildExact(button), *root);
                EXPECT_FALSE(under && under->overlaps(b)) << level << ": " << b.text() << " over " << button;
            }
        }
        ASSERT_FALSE(centres.empty()) << level;
        EXPECT_TRUE(std::is_sorted(centres.begin(), centres.end())) << level;
        EXPECT_EQ(std::adjacent_find(centres.begin(), centres.end()), centres.end()) << level << ": two at one place";
        if (!scrolls) {
            // The row's places centre on the column of the reward title above them.
            const float middle = (centres.front() + centres.back()) / 2;
            EXPECT_NEAR(middle, root->findChildExact("rewardTitleLb")->transform()->localPosition().x, 12.0f) << level;
        }
    }
}

} // namespace
} // namespace kt
