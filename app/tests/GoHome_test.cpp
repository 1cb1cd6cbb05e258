// The run driver's tap on a field's home button (ketravo --go-home), on the client as the launcher
// wires it and the package's own content, against the loopback peer: a new account's first battle
// leads to field 2, and the tap goes through the interface camera's touch input to the button, so
// that the field's own handler takes the road to the main city. Nothing is tapped before the road
// waits in the field, and not while something lies over the button.
#include "app/GoHome.h"
#include "battle/flow/BattleManager.h"
#include "core/road/RoadReport.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"
#include "features/campaign/FiledManager.h"
#include "features/guide/GuideManager.h"
#include "features/guide/ScenarioWnds.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int32_t CITY_SCENE = 10002;

class GoHomeTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        world.plotOpen = 1;
        worldAnswers = std::make_unique<peer::WorldAnswers>(*peer, &world);
        techAnswers = std::make_unique<peer::TechAnswers>(*peer, &world);
    }

    FirstScenarioWnd* card() { return Global::use<GuideManager>().showMgr().m_firstScenarioWnd.get(); }
    bool inCity() {
        return Global::use<SceneManager>().SceneId() == CITY_SCENE && !Global::use<SceneManager>().isLoading() &&
               RoadReport::state().where == "in the main city";
    }
    engine::GameObject* homeButton() {
        MainUIWnd* screen = Global::use<UICenterManager>().getMainWnd();
        return screen ? screen->button(HudNode::Left, "backBtn") : nullptr;
    }
    // Frames with the driver's look after each, as the main loop runs them.
    bool driveUntil(const std::function<bool()>& pred, int realMs = 3000) {
        return runUntil(
            [&] {
                goHome.afterFrame();
                return pred();
            },
            realMs);
    }

    app::GoHome goHome;
};

TEST_F(GoHomeTest, TheFieldTheFirstBattleLeadsToIsLeftByATapOnItsHomeButtonOnceNothingCoversIt) {
    useShippedContent();
    boot();
    // Through the battle, to its closing card: the driver taps nothing on the way.
    ASSERT_TRUE(playBattle([&] {
        goHome.afterFrame();
        return card() && card()->step() == 1;
    })) << trace();
    EXPECT_FALSE(goHome.tapped());
    ASSERT_TRUE(tap(card()->gameObject()->findChild("BlackSp")));
    FiledManager& fields = Global::use<FiledManager>();
    ASSERT_TRUE(runUntil([&] { return fields.FieldId() == 2 && !fields.isLoading() && homeButton(); }, 5000))
        << trace();
    ASSERT_TRUE(homeButton()->activeInHierarchy());

    // A widget with a collider over the whole interface takes any tap there: the driver waits.
    engine::GameObject* button = homeButton();
    engine::GameObject* cover = engine::GameObject::Create("Cover", button->parent());
    auto* coverWidget = cover->AddComponent<engine::ui::UIWidget>();
    coverWidget->setDepth(10000);
    coverWidget->setDimensions(100000, 100000);
    cover->transform()->setPosition(button->transform()->position());
    engine::ui::BoxCollider::addWidgetCollider(cover);
    ASSERT_EQ(engine::ui::UICamera::raycast(engine::ui::UICamera::screenPointOf(button)), cover)
        << "the cover must lie over the button for this case";
    EXPECT_FALSE(driveUntil([] { return false; }, 300));
    EXPECT_FALSE(goHome.tapped());
    EXPECT_TRUE(fields.IsInField());
    EXPECT_NE(logText().find("go home: the field's home button is under Cover; waiting"), std::string::npos) << trace();

    // Uncovered, the tap goes home: the field's handler runs the world manager's way to the city.
    engine::Object::DestroyImmediate(cover);
    ASSERT_TRUE(driveUntil([&] { return inCity(); }, 5000)) << trace();
    EXPECT_TRUE(goHome.tapped());
    EXPECT_FALSE(fields.IsInField());
    EXPECT_TRUE(RoadReport::summary().starts_with("in the main city after ")) << RoadReport::summary();
    EXPECT_TRUE(RoadReport::summary().ends_with(" s (first battle played)")) << RoadReport::summary();
}

} // namespace
} // namespace kt
