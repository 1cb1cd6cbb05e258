// The multi-team panel the login's set-up gives the battle flow: made under the loading overlay
// from its layout with the leaders, fed the local and the teams' progress, taken away; a panel
// taken away before its layout came is never made. A leader's name shows as the player wrote it.
#include "battle/flow/BattleFlowServices.h"
#include "core/FeatureSetup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"
#include "features/login/Feature.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/loading/LoadingWnd.h"
#include "features/login/loading/MutilBattleLoadingWnd.h"
#include "ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr const char* MULTI_LOADING_LAYOUT = "Prefabs/UI/MutilPlayerIntance/MutilLoadingPrefab.prefab";

// The login's hooks alone: its managers and start steps are not needed here.
class HooksOnly final : public FeatureSetup {
public:
    void managerField(GlobalField, std::function<void()>) override {}
    void onGameStart(std::function<void(bool)>) override {}
};

class BattleMultiLoadingTest : public testing::WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        assets->defaultFixture.clear();
        BattleFlowHooks::reset();
        HooksOnly setup;
        features::login::registerFeature(setup);
        mgr = Global::install<LoadingManager>();
        overlayTemplate = engine::PrefabIO::blank("Prefabs/UI/Loading/LoadingWnd.prefab");
        mgr->createLoadingLayer(overlayTemplate.get());
        ASSERT_TRUE(mgr->getWnd());
    }
    void TearDown() override {
        BattleFlowHooks::call("panel", &BattleFlowServices::removeMultiLoading);
        BattleFlowHooks::reset();
        mgr.reset();
        for (auto& m : *Global::m_managerList) {
            m->doClean();
        }
        WndTest::TearDown();
    }
    MutilBattleLoadingWnd* panel() {
        return mgr->getWnd()->gameObject()->GetComponentInChildren<MutilBattleLoadingWnd>();
    }
    std::string shown(size_t slot) { return panel()->percentLabel(slot)->text(); }

    std::shared_ptr<LoadingManager> mgr;
    engine::AssetRef<engine::GameObject> overlayTemplate;
};

TEST_F(BattleMultiLoadingTest, ThePanelShowsTheLeadersAndTheirProgressUntilTakenAway) {
    std::vector<BattleFlowData::LoaderInfo> leaders(2);
    leaders[0].name = "Ann";
    leaders[0].level = 31;
    leaders[1].name = "[ff0000]Bo[-]"; // a player-chosen name that holds markup
    BattleFlowHooks::call("panel", &BattleFlowServices::createMultiLoading, leaders);
    ASSERT_EQ(assets->requests.back(), std::vector<std::string>{MULTI_LOADING_LAYOUT});
    EXPECT_EQ(panel(), nullptr); // the layout comes later
    frames(2);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->slot(0)->findChild("LevelLabel")->GetComponent<engine::ui::UILabel>()->text(), "31");
    EXPECT_FALSE(panel()->slot(2)->activeSelf());
    auto* name = panel()->slot(1)->findChild("NameLabel")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(engine::ui::text::stripMarkup(name->text()), "[ff0000]Bo[-]"); // shown as written

    BattleFlowHooks::call("panel", &BattleFlowServices::multiLoadingTeams,
                          std::vector<std::pair<int32_t, int32_t>>{{1, 80}, {2, 60}});
    EXPECT_EQ(shown(0), "80%");
    EXPECT_EQ(shown(1), "60%");
    BattleFlowHooks::call("panel", &BattleFlowServices::multiLoadingPercent, 90);
    EXPECT_EQ(shown(0), "90%");
    // A server's value past the full bar reads as full.
    BattleFlowHooks::call("panel", &BattleFlowServices::multiLoadingTeams,
                          std::vector<std::pair<int32_t, int32_t>>{{1, 255}});
    EXPECT_EQ(shown(0), "100%");

    BattleFlowHooks::call("panel", &BattleFlowServices::removeMultiLoading);
    frames(1);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(BattleMultiLoadingTest, APanelTakenAwayBeforeItsLayoutCameIsNeverMade) {
    BattleFlowHooks::call("panel", &BattleFlowServices::createMultiLoading, std::vector<BattleFlowData::LoaderInfo>(1));
    BattleFlowHooks::call("panel", &BattleFlowServices::removeMultiLoading);
    frames(2);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(assets->releasedObjects.size(), 1u);
    // Progress with no panel is dropped.
    BattleFlowHooks::call("panel", &BattleFlowServices::multiLoadingPercent, 40);
}

} // namespace
} // namespace kt
