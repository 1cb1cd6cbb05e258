/*
 * Ties a settings panel to a grid and checks both directions: init shows the grid's settings on
 * the sliders and labels, and moving a slider writes back to the grid. The panel is reached
 * through a single shared instance, which exists even while the panel is hidden. A slider holds a
 * hundredth of the setting, so 15 shows as 0.15 and 0.2 sets 20.
 */
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/grid/GridRegistration.h"
#include "ui/grid/GridSlider.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;

class GridSliderTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        registerGridComponents();
        auto parsed = engine::PrefabIO::parse("GridSlider.prefab", readFixture("GridSlider.prefab"));
        ASSERT_TRUE(parsed) << parsed.error().message;
        tmpl = *parsed;
        panel = engine::Instantiate(tmpl.get(), wndLayer());
        grid = GameObject::Create("content", wndLayer())->AddComponent<QVGridList>();
    }
    // Each setting has a child of its own name holding a "Slider" and a "Label".
    engine::ui::UIProgressBar* slider(const char* name) {
        return panel->findChild(std::string(name) + "/Slider")->findComponent<engine::ui::UIProgressBar>();
    }
    std::string label(const char* name) {
        return panel->findChild(std::string(name) + "/Label")->findComponent<engine::ui::UILabel>()->text();
    }
    engine::AssetRef<GameObject> tmpl;
    GameObject* panel = nullptr;
    QVGridList* grid = nullptr;
};

TEST_F(GridSliderTest, ThePanelShowsTheSettingsAndTunesTheGridOnceItsOwnNotificationsAreUsed) {
    ASSERT_EQ(GridSlider::Instace(), panel->findComponent<GridSlider>());
    EXPECT_FALSE(panel->activeSelf());
    grid->setDampenMove(15, 70, 50);
    // Setting the sliders makes them notify the panel as a user's change would. changeWait must be
    // back at 0 afterwards, or the first real change below would be taken for one of these.
    GridSlider::Instace()->init(grid, 15, 70, 50);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(slider("dampenSpeed")->value(), 0.15f);
    EXPECT_EQ(label("dampenSpeed"), "15");
    EXPECT_EQ(label("momentumAmount"), "50");
    // Its own three notifications changed nothing.
    EXPECT_EQ(GridSlider::Instace()->changeWait, 0);
    EXPECT_FLOAT_EQ(grid->dampenSpeed, 15);
    EXPECT_FLOAT_EQ(grid->maxMomentum, 70);

    slider("dampenSpeed")->setValue(0.2f);
    EXPECT_FLOAT_EQ(grid->dampenSpeed, 20);
    EXPECT_EQ(label("dampenSpeed"), "20");
    slider("maxMomentum")->setValue(0.9f);
    EXPECT_FLOAT_EQ(grid->maxMomentum, 90);

    // Only the grid the panel is bound to can close it; another argument, null here, leaves it
    // open.
    GridSlider::Instace()->uninit(nullptr);
    EXPECT_TRUE(panel->activeSelf());
    GridSlider::Instace()->uninit(grid);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(GridSlider::Instace()->list(), nullptr);
}

} // namespace
} // namespace kt::testing
