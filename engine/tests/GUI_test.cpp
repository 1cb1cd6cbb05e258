/*
 * Checks that GUI::drawList() holds what the latest drawing frame produced. Drawer issues its
 * labels from OnGUI, which frame() triggers, and the test then reads the list that came out of it.
 */
#include "engine/GUI.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace kt::engine;

namespace {

class Drawer : public Behaviour {
public:
    int labels = 1;
    void OnGUI() override {
        GUI::setColor(Color::red());
        for (int i = 0; i < labels; ++i) {
            GUI::Label(Rect{0, 200, 200, 200}, "FPS:0.00");
        }
    }
};

class GUITest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The draw list is reached through static calls and so outlives a single test; the reset
        // keeps earlier labels out of the counts.
        GUI::reset();
    }
};

TEST_F(GUITest, EachFrameStartsANewDrawList) {
    Drawer* d = GameObject::Create("Debug")->AddComponent<Drawer>();
    d->labels = 2;
    frame();
    ASSERT_EQ(GUI::drawList().size(), 2u);
    const GUIDrawCommand& c = GUI::drawList()[0];
    EXPECT_EQ(c.text, "FPS:0.00");
    EXPECT_EQ(c.color, Color::red());
    EXPECT_EQ(c.rect.y, 200.0f);
    EXPECT_EQ(c.rect.width, 200.0f);
    d->labels = 1;
    frame();
    EXPECT_EQ(GUI::drawList().size(), 1u);
    // An inactive object gets no OnGUI call.
    d->gameObject()->SetActive(false);
    frame();
    EXPECT_EQ(GUI::drawList().size(), 1u); // nothing drew: the latest list stays readable
}

} // namespace
