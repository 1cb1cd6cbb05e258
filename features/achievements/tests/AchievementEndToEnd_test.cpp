// Achievements against the loopback peer through the client harness: the open achievements come
// with the world, the peer completes one and the poll brings it, the window's button claims it,
// the reward's items reach the bag and the reward window opens, and the claimed achievement
// leaves the list (or its successor takes its place, for the quest board's).
#include "engine/ui/UIEventListener.h"
#include "features/achievements/AchievementManager.h"
#include "features/achievements/AchievementWnd.h"
#include "features/achievements/tests/AchievementTestSupport.h"
#include "features/items/ItemManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "tools/peer/AchievementAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// 1001 of the main screen's group, 1002 of the quest board's.
constexpr int32_t MAIN_ACHIEVEMENT = 1001;
constexpr int32_t BOARD_ACHIEVEMENT = 1002;
constexpr int32_t ITEM = 300044;

using testing::ac;

class AchievementEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        items = std::make_unique<peer::ItemAnswers>(*peer);
        achievements = std::make_unique<peer::AchievementAnswers>(*peer, &world, items.get());
        achievements->with([](peer::PeerAchievementWorld& w) {
            w.achieves = {ac(MAIN_ACHIEVEMENT, 0, 2), ac(BOARD_ACHIEVEMENT, 1, 1)};
            qz_net::rw r;
            r.protoid = ITEM;
            r.count = 2;
            w.rewards[MAIN_ACHIEVEMENT] = {r};
            w.rewards[BOARD_ACHIEVEMENT] = {r};
            w.successors[BOARD_ACHIEVEMENT] = ac(1003, 0, 0);
        });
        // The packaged two and the quest board achievement that follows the second.
        tables.feed(R"({"achieve_proto": {
            "1001": {"des": "Reach lord level 5", "show_type": 1, "type": 2, "name_type": 1, "goal_value": 5,
                     "rewards": [[4, 50]], "show_index": 1},
            "1002": {"des": "Beat the Goblin Camp", "show_type": 3, "type": 8, "name_type": 2, "goal_value": 1,
                     "rewards": [[31, 1]], "show_index": 2, "show_feature": 1},
            "1003": {"des": "Beat the Wolf Den", "show_type": 3, "type": 8, "name_type": 2, "goal_value": 1,
                     "rewards": [[31, 1]], "show_index": 3, "show_feature": 1}}})");
        watchOpens("BoxSuccessWnd");
    }
    void TearDown() override {
        ClientHarness::TearDown();
        achievements.reset();
        items.reset();
        PopWindowManager::dropInstance();
    }
    std::vector<int32_t> claims() {
        std::vector<int32_t> out;
        achievements->with([&](peer::PeerAchievementWorld& w) { out = w.claims; });
        return out;
    }
    static AchievementVoPtr stored(int32_t id) {
        for (const auto& v : Global::use<AchievementManager>().GetAchieveData().entries()) {
            if (v->p_protoId == id) {
                return v;
            }
        }
        return nullptr;
    }
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::AchievementAnswers> achievements;
};

TEST_F(AchievementEndToEndTest, AnAchievementIsCompletedAndItsRewardClaimed) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return stored(MAIN_ACHIEVEMENT) != nullptr; })) << trace();
    AchievementManager& mgr = Global::use<AchievementManager>();
    EXPECT_FALSE(mgr.getTipVisible(1));

    // The peer completes it; the poll brings the change.
    achievements->complete(MAIN_ACHIEVEMENT, 5);
    ASSERT_TRUE(runUntil([] { return stored(MAIN_ACHIEVEMENT)->p_state == 1; })) << trace();
    EXPECT_EQ(stored(MAIN_ACHIEVEMENT)->p_value, 5);
    EXPECT_TRUE(mgr.getTipVisible(1));

    pw->open("AchievementWnd", {1});
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_wnd); })) << trace();
    AchievementWnd* wnd = mgr.m_wnd.get();
    ASSERT_TRUE(runUntil([&] { return wnd->grid()->GetCellById(GridDataId(int64_t{MAIN_ACHIEVEMENT})) != nullptr; }))
        << trace();
    auto* cell = dynamic_cast<AchievementCell*>(wnd->grid()->GetCellById(GridDataId(int64_t{MAIN_ACHIEVEMENT})));
    ASSERT_TRUE(cell);
    // The tutorial points at the same button by the achievement's id.
    EXPECT_EQ(GuideTargets::find(GuideTargets::AreaType::ACHIEVE, std::to_string(MAIN_ACHIEVEMENT)),
              cell->gameObject()->findChild("goBtn"));
    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    engine::GameObject* btn = cell->gameObject()->findChild("goBtn");
    ASSERT_TRUE(tap(btn));

    ASSERT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 2; })) << trace();
    ASSERT_TRUE(runUntil([&] { return !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_EQ(argAt<int32_t>(opensOf("BoxSuccessWnd")[0], 0), 8);
    ASSERT_TRUE(runUntil([] { return stored(MAIN_ACHIEVEMENT) == nullptr; })) << trace();
    EXPECT_TRUE(mgr.getIsFinishAchieve(1)) << "the main screen's button goes with the last one";
    ASSERT_TRUE(mgr.m_wnd);
    EXPECT_EQ(wnd->grid()->getDatas()->size(), 0u);
    EXPECT_EQ(claims(), std::vector<int32_t>{MAIN_ACHIEVEMENT});
}

TEST_F(AchievementEndToEndTest, AQuestBoardAchievementIsClaimedAndReplacedByItsSuccessor) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return stored(BOARD_ACHIEVEMENT) != nullptr; })) << trace();
    AchievementManager& mgr = Global::use<AchievementManager>();
    ASSERT_TRUE(mgr.getIsHavecangetReward(3));
    const AchievementVoPtr feature = mgr.getFeatureAchieveTask(3);
    ASSERT_TRUE(feature);
    EXPECT_EQ(feature->p_protoId, BOARD_ACHIEVEMENT);

    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    // The quest board claims through its own collect-or-go.
    ASSERT_TRUE(InternalQuestHooks::get().sendAchieveRewards);
    InternalQuestHooks::get().sendAchieveRewards(BOARD_ACHIEVEMENT, engine::Vector3{});
    ASSERT_TRUE(runUntil([] { return stored(1003) != nullptr; })) << trace();
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(ITEM), before + 2);
    EXPECT_FALSE(stored(BOARD_ACHIEVEMENT));
    EXPECT_TRUE(opensOf("BoxSuccessWnd").empty()) << "the quest board's rewards fly to the bag instead";
    EXPECT_FALSE(mgr.getIsHavecangetReward(3));
    ASSERT_TRUE(mgr.getFeatureAchieveTask(3));
    EXPECT_EQ(mgr.getFeatureAchieveTask(3)->p_protoId, 1003) << "the successor is the board's feature now";

    // A claim the peer refuses changes nothing.
    InternalQuestHooks::get().sendAchieveRewards(1003, engine::Vector3{});
    ASSERT_TRUE(runUntil([&] { return claims().size() == 2u; })) << trace();
    runUntil([] { return false; }, 200);
    EXPECT_TRUE(stored(1003));
    EXPECT_EQ(Global::use<ItemManager>().getItemNumByProto(ITEM), before + 2);
}

// The main screen's achievement strip takes a tap anywhere on its button, also on the end beside
// the one-key collect button, which shows when a building's store is full.
TEST_F(AchievementEndToEndTest, TheMainScreensStripClaimsFromAnywhereOnItsButton) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return stored(BOARD_ACHIEVEMENT) != nullptr; })) << trace();
    MainUIWnd* hud = Global::use<UICenterManager>().getMainWnd();
    ASSERT_TRUE(hud);
    hud->UpdateAchieveFeatureTask();
    engine::GameObject* strip = hud->nodeOf(HudNode::BottomStrip);
    engine::GameObject* handle = strip->findChild("BuildingTaskNodeGo/handleBtn");
    engine::GameObject* collect = strip->findChild("OneKeyClooect/collectBtn");
    ASSERT_TRUE(handle && collect);
    ASSERT_TRUE(runUntil([&] { return handle->activeInHierarchy(); })) << trace();
    widget::show(collect, true);
    const auto points = testing::facePoints(handle);
    ASSERT_EQ(points.size(), 5u);
    for (engine::Vector2 at : points) {
        EXPECT_EQ(engine::ui::PlayerTap::aim(handle, at).hit, handle) << at.x << ", " << at.y;
    }
    // The top corner nearest the collect button claims the finished achievement.
    ASSERT_TRUE(tapThrough(handle, points[2]));
    ASSERT_TRUE(runUntil([&] { return claims() == std::vector<int32_t>{BOARD_ACHIEVEMENT}; })) << trace();
}

} // namespace
} // namespace kt
