// The tower's windows: the overlay's floor, cost and three lowest resource rewards or its finished
// state, the floor box's reward row and its earned or not-yet bottom (tower or treasure), and the
// reward preview's choice of floors.
#include "features/campaign/tower/PataManager.h"
#include "features/campaign/tower/TowerServices.h"
#include "features/campaign/tower/TowerWindows.h"
#include "features/campaign/tower/tests/TowerTestSupport.h"

#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "protocol/treasure_outpost_tower.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/windows/WindowRegistration.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Opens the tower's windows by name on a small set of tables and compares their nodes, labels and
// sprites with what the content and progress call for. A test sends the progress first, then opens
// the window, then looks up its nodes by path. Outposts of the treasure chain are answered through
// TowerHooks, which a test fills with its own functions. Cases run in loops, and each one closes
// the window left by the one before.
class TowerWindowsTest : public testing::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Four floors (the top one lists nothing), a treasure outpost, a floor of scene 0 and a
        // difficult level in the tower's scene.
        tables.feed(R"({
          "wild_outpost_proto": {
            "1001": {"sceneId": 801, "player_type": 4, "per_levelid": 0, "next_levelid": 1002, "cost": 6, "showitems": [1, 2, 3]},
            "1002": {"sceneId": 801, "player_type": 4, "per_levelid": 1001, "next_levelid": 1003, "cost": 8, "showitems": [4, 99, 6, 5]},
            "1003": {"sceneId": 801, "player_type": 4, "per_levelid": 1002, "next_levelid": 1004, "cost": 9, "showitems": [7]},
            "1004": {"sceneId": 801, "player_type": 4, "per_levelid": 1003, "next_levelid": 0, "cost": 9},
            "6001": {"sceneId": 801, "player_type": 6, "showitems": [1]},
            "2001": {"sceneId": 0, "player_type": 4, "showitems": [1]},
            "3001": {"sceneId": 801, "player_type": 5, "showitems": [1]}},
          "wild_outpost_rewards_proto": {
            "1": {"outpostId": 1001, "outposttype": 1, "rewardId": 4, "rewardcount": 40},
            "2": {"outpostId": 1001, "outposttype": 1, "rewardId": 3, "rewardcount": 30},
            "3": {"outpostId": 1001, "outposttype": 1, "rewardId": 2, "rewardcount": 20},
            "4": {"outpostId": 1001, "outposttype": 1, "rewardId": 1, "rewardcount": 10},
            "5": {"outpostId": 1002, "outposttype": 1, "rewardId": 1001, "rewardcount": 1},
            "6": {"outpostId": 1002, "outposttype": 1, "rewardId": 0, "rewardcount": 5},
            "7": {"outpostId": 1003, "outposttype": 1, "rewardId": 3, "rewardcount": 70}}
        })");
        // The base SetUp has installed the manager by now. No tower scene is joined in these
        // tests, so the tower has to be selected by hand.
        tower().setCurrentTowerSceneId(TOWER);
    }
    // The base resets TowerHooks, so functions set by one test do not reach the next.
    void TearDown() override { TowerTest::TearDown(); }
    // Hides a window of that name left by an earlier case and runs three frames before opening it
    // again with the new arguments. The result is null when the opened window is not a W, so
    // callers assert it before use.
    template <class W> W* open(std::string_view name, const Args& args = {}) {
        pw->hide(name, {});
        for (int i = 0; i < 3; ++i) {
            frame();
        }
        return dynamic_cast<W*>(openWnd(name, args));
    }
    static engine::GameObject* node(BaseWnd* w, std::string_view path) { return w->gameObject()->findChild(path); }
    // The path must name an existing child; a child without a label gives an empty string.
    static std::string text(BaseWnd* w, std::string_view path) {
        auto* lb = node(w, path)->GetComponent<engine::ui::UILabel>();
        return lb ? lb->text() : "";
    }
};

TEST_F(TowerWindowsTest, TheOverlayShowsTheCurrentFloorsCostAndItsThreeLowestResourceRewardsOrItsFinishedState) {
    struct Case {
        int32_t cur;
        bool finished;
        std::string cost;
        // Paired with amounts by index; the size is also the number of reward slots that should be
        // visible.
        std::vector<int32_t> rewardTypes;
        std::vector<int32_t> amounts;
    };
    // The rows of 1001 are fed as types 4, 3, 2, 1, so the expected order shows that the window
    // sorts by type. Type 4 with its 40 is the one dropped.
    const std::vector<Case> cases = {
        {1001, false, "6", {1, 2, 3}, {10, 20, 30}}, // four resource rewards: the three lowest types
        {1003, false, "9", {3}, {70}},
        {0, true, "", {}, {}},
    };
    const char* slots[] = {"rewardonesp", "rewardtwosp", "rewardthreesp"};
    for (const auto& c : cases) {
        progress(c.cur);
        auto* w = open<PataUIWnd>("PataUIWnd");
        ASSERT_TRUE(w) << c.cur;
        EXPECT_EQ(node(w, "leftbottom/hadfinishedLb")->activeSelf(), c.finished) << c.cur;
        EXPECT_EQ(node(w, "leftbottom/rewardnode")->activeSelf(), !c.finished) << c.cur;
        EXPECT_FALSE(node(w, "rightbottom/packBtn")->activeSelf());
        if (c.finished) {
            // Every floor passed: the strategies asked for are the top floor's.
            click(node(w, "righttop/strategybtn"));
            EXPECT_NE(logText().find("send_outpost_hint_list_c2s:1004"), std::string::npos);
            continue;
        }
        EXPECT_EQ(text(w, "leftbottom/rewardnode/costsp/costLb"), c.cost);
        // The cost is paid in PHYSICAL, so its icon is that resource's.
        EXPECT_EQ(node(w, "leftbottom/rewardnode/costsp")->GetComponent<engine::ui::UISprite>()->spriteName(),
                  ResourceTypeDefine::getRespath(ResourceTypeDefine::PHYSICAL));
        // Walks the three fixed slots, not the rewards, so that unused ones are checked as hidden:
        // for 1003 slot 0 shows 70 while slots 1 and 2 are off.
        for (size_t k = 0; k < 3; ++k) {
            const std::string slot = std::string("leftbottom/rewardnode/") + slots[k];
            const bool shown = k < c.rewardTypes.size();
            EXPECT_EQ(node(w, slot)->activeSelf(), shown) << c.cur << " slot " << k;
            if (shown) {
                EXPECT_EQ(node(w, slot)->GetComponent<engine::ui::UISprite>()->spriteName(),
                          ResourceTypeDefine::getRespath(c.rewardTypes[k]));
                // The label holds the amount wrapped in colour markup, so the plain number would
                // not match.
                EXPECT_EQ(text(w, slot + "/rewardLb"),
                          HtmlUtils::getWidgetColorText(std::to_string(c.amounts[k]), "ffeec8"));
            }
        }
        EXPECT_EQ(text(w, "leftbottom/rewardnode/rewardstrLb"), "Rewards:");
    }
}

TEST_F(TowerWindowsTest, TheOverlayStaysJustUnderTheMainInterfaceWhateverDepthItIsGiven) {
    progress(1001);
    auto* w = open<PataUIWnd>("PataUIWnd");
    ASSERT_TRUE(w);
    auto* own = w->gameObject()->GetComponent<engine::ui::UIPanel>();
    engine::GameObject* mainLayer = windowLayer(WindowLayer::MainUI);
    auto* mainPanel = mainLayer ? mainLayer->GetComponent<engine::ui::UIPanel>() : nullptr;
    w->setDepth(3);
    ASSERT_TRUE(own);
    // The depth of 3 asked for is ignored: the panel sits one below the main layer's panel, or at
    // 499 when there is no such layer or panel.
    EXPECT_EQ(own->depth(), mainPanel ? mainPanel->depth() - 1 : 499);
}

TEST_F(TowerWindowsTest, TheFloorBoxListsItsValidRewardsAtTheirOffsetAndSaysWhetherTheyAreEarned) {
    struct Case {
        int32_t outpost;
        size_t rewards;
        float x;
        bool earned;
        std::string notYet;
    };
    // Only the treasure outpost 6001 depends on these two hooks: not yet beaten, and floor 5 for
    // its text.
    TowerHooks::get().getOutPostIsChallenged = [](int32_t) { return false; };
    TowerHooks::get().getTreasureLevelByOutpostId = [](int32_t) { return 5; };
    progress(1002);
    // showitems holds ids of reward rows, whichever outpost the row names: 1002 lists row 4, which
    // belongs to 1001. Of its four entries 4, 99, 6 and 5, rows 4 and 5 remain. The grid's x
    // follows the count, 0 for one, -82 for two and -120 for three. With 1002 as the floor to
    // fight, only 1001 is earned.
    const std::vector<Case> cases = {
        {1001, 3, -120.0f, true, ""},
        {1002, 2, -82.0f, false, "Reach floor 2 to claim"}, // a missing row and a zero reward skipped
        {1003, 1, 0.0f, false, "Reach floor 3 to claim"},
        {6001, 1, 0.0f, false, "Reach floor 5 to claim"}, // the treasure chain's own texts
    };
    for (const auto& c : cases) {
        auto* w = open<PataBoxWnd>("PataBoxWnd", Args{c.outpost});
        ASSERT_TRUE(w) << c.outpost;
        EXPECT_EQ(w->p_rewards.size(), c.rewards) << c.outpost;
        engine::GameObject* grid = node(w, "bode/rewardGrid");
        EXPECT_FLOAT_EQ(grid->transform()->localPosition().x, c.x) << c.outpost;
        // The cell width is checked just for two rewards, the count that has a width of its own.
        if (c.rewards == 2) {
            EXPECT_FLOAT_EQ(grid->GetComponent<engine::ui::UIGrid>()->cellWidth, 160.0f);
        }
        EXPECT_EQ(node(w, "bode/unopenLb")->activeSelf(), !c.earned) << c.outpost;
        if (c.earned) {
            EXPECT_TRUE(node(w, "bode/hadgetLb")->activeSelf()) << c.outpost;
        } else {
            EXPECT_EQ(text(w, "bode/unopenLb"), c.notYet);
        }
    }
    // The treasure manager's record decides for its outposts, not the tower's.
    TowerHooks::get().getOutPostIsChallenged = [](int32_t id) { return id == 6001; };
    // The tower's progress is unchanged since the loop; the new hook alone turns 6001 from not yet
    // to earned.
    auto* w = open<PataBoxWnd>("PataBoxWnd", Args{6001});
    ASSERT_TRUE(w);
    EXPECT_FALSE(node(w, "bode/unopenLb")->activeSelf());
    EXPECT_TRUE(node(w, "bode/hadgetLb")->activeSelf());
}

TEST_F(TowerWindowsTest, TheRewardPreviewListsTheFloorsWithListedRewardsOfTheGivenSceneAndKind) {
    struct Case {
        Args args;
        std::vector<int32_t> outposts;
    };
    // Floor 1004 lists nothing and is left out. Kind 5 gives the player_type 4 floors, so 3001
    // does not appear even then.
    const std::vector<Case> cases = {
        {Args{4, TOWER}, {1001, 1002, 1003}},
        {Args{5, TOWER}, {1001, 1002, 1003}}, // any kind but the treasure chain lists tower floors
        {Args{6, TOWER}, {6001}},
        {Args{4}, {2001}}, // no scene given: scene 0
    };
    for (const auto& c : cases) {
        // The window opens under the name PataRewardWnd, which differs from its class name.
        auto* w = open<PataRewardPreWnd>("PataRewardWnd", c.args);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->p_outposts, c.outposts);
        ASSERT_TRUE(w->m_grid);
        ASSERT_TRUE(w->m_grid->getDatas());
        // The grid must hold one entry for each listed outpost.
        EXPECT_EQ(w->m_grid->getDatas()->size(), c.outposts.size());
    }
}

} // namespace
} // namespace kt
