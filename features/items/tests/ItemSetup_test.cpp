// What the item feature's set-up takes from the layers below it: the battle flow's line-up (who
// stands at a position, whose kit a position's change panel edits) and the scene manager (in-city
// items and sources act in the main city only).
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemPanelSetup.h"
#include "features/items/TaskObtainWnd.h"
#include "features/items/tests/ItemTestSupport.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "defs/SceneDefine.h"
#include "protocol/line_up.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

class ItemSetupTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        installItemLayerServices();
    }
    void TearDown() override {
        ItemPanelHooks::reset();
        ItemSourceHooks::reset();
        LineupHooks::reset();
        ItemTest::TearDown();
    }
};

TEST_F(ItemSetupTest, APositionAnswersTheHeroTheLineUpPlacedThere) {
    Global::install<EmBattleManager>();
    // The line-up reads the lord through its own hooks, which the launcher connects to the player.
    LineupHooks::get().lordId = [] { return int64_t{900}; };
    qz_net::field_init_s2c init;
    init.fields = {lineupField(2, 42), lineupField(3, 43)};
    Global::get<EmBattleManager>()->recv_field_init_s2c(init);
    struct Case {
        int32_t index;
        int64_t hero;
    };
    for (const Case& c : {Case{2, 42}, Case{3, 43}, Case{1, 0}, Case{5, 900}}) {
        EXPECT_EQ(ItemHooks::callOr("line-up", &ItemServices::getFieldHeroIdByIndex, int64_t{-1}, c.index), c.hero)
            << c.index;
    }
    EXPECT_EQ(ItemHooks::callOr("line-up", &ItemServices::getHeroIndex, -1, 43), 3);
    EXPECT_TRUE(ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, 900));
    EXPECT_FALSE(ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, true, 7));
}

TEST_F(ItemSetupTest, WithoutALineUpManagerNoPositionHoldsAHero) {
    EXPECT_EQ(ItemHooks::callOr("line-up", &ItemServices::getFieldHeroIdByIndex, int64_t{-1}, 2), 0);
    EXPECT_EQ(logText().find("unanswered:"), std::string::npos);
}

TEST_F(ItemSetupTest, ThePanelsAndTheSourcesReadTheSceneOfTheSceneManager) {
    Global::install<SceneManager>();
    Global::use<SceneManager>().showSceneNoTable(SceneDefine::SCENE_ID_LOGIN, "Scenes/LoginScene", "", nullptr,
                                                 nullptr);
    EXPECT_EQ(ItemPanelHooks::callOr("current scene", &ItemPanelServices::currentSceneId, -1),
              SceneDefine::SCENE_ID_LOGIN);
    EXPECT_EQ(ItemSourceHooks::callOr("current scene", &ItemSourceServices::currentSceneId, -1),
              SceneDefine::SCENE_ID_LOGIN);
    for (int i = 0; i < 40; ++i) {
        frame();
    }
}

} // namespace
} // namespace kt::testing
