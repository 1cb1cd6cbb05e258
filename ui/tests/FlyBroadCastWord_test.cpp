// The broadcast line: timing, one line for texts in a row, waiting during battles and the cap.
#include "ui/tests/FlyTestSupport.h"

#include "engine/ui/Tweens.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;

class FlyBroadCastWordTest : public FlyTest {
protected:
    void SetUp() override {
        FlyTest::SetUp();
        // A window 600 wide and a font of 10 units a letter.
        useFixture(PathManager::getUIPrefabPath("BroadCastTips"), "BroadCastTips600.prefab");
        Services<FlyWordHooks>::get().isInbattleScene = [this] { return inBattle; };
        fly = &startedFly();
        line = fly->p_broadcastword.get();
    }
    static std::string letters(int n) { return std::string(static_cast<size_t>(n), 'a'); }
    engine::ui::UILabel* shownLabel() {
        FlyBroadCastLabel* l = line->line();
        return l ? l->m_broadcastLb.get() : nullptr;
    }

    bool inBattle = false;
    FlyWordManager* fly = nullptr;
    FlyBroadCastWord* line = nullptr;
};

TEST_F(FlyBroadCastWordTest, ATextScrollsAt100UnitsASecondThroughTheWindow) {
    line->showBroadCastTips(letters(30) + "<a href={\"id\":3}>" + letters(10) + "</a>");
    ASSERT_TRUE(line->getIsBroadCastIng());
    engine::ui::UILabel* label = shownLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), letters(40));
    EXPECT_EQ(label->width(), 400);
    // The centred window runs from -300 to 300: the text starts 6 past its right edge and ends
    // with its own right edge 6 inside the left one, at once in view and out of it.
    EXPECT_EQ(label->transform()->localPosition(), engine::Vector3(306, 3, 0));
    auto* tween = label->gameObject()->findComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(tween);
    EXPECT_FLOAT_EQ(tween->duration, 10.0f);
    EXPECT_EQ(tween->to, engine::Vector3(-694, 3, 0));
    GameObject* lineGo = line->line()->gameObject();
    EXPECT_EQ(lineGo->parent(), msgLayer());
    EXPECT_EQ(lineGo->transform()->localPosition(), engine::Vector3(0, 640 / 2 - 160, 0));

    frames(999, 10);
    EXPECT_TRUE(line->getIsBroadCastIng());
    frame(10);
    EXPECT_FALSE(line->getIsBroadCastIng()) << "nothing waits: the line goes after 10 s";
    frame();
    EXPECT_TRUE(childrenNamed(msgLayer(), "BroadCastTips").empty());
}

TEST_F(FlyBroadCastWordTest, TheNextTextStartsOnTheSameLineWhenTheFirstHasLeft) {
    line->showBroadCastTips(letters(40));
    line->showBroadCastTips("second");
    engine::Ref<FlyBroadCastLabel> first(line->line());
    EXPECT_EQ(line->waiting(), 1u);
    frames(999, 10);
    EXPECT_EQ(shownLabel()->text(), letters(40));
    frame(10);
    EXPECT_EQ(line->line(), first.get());
    EXPECT_EQ(shownLabel()->text(), "second");
    EXPECT_EQ(line->waiting(), 0u);

    // A third text arriving while the second scrolls follows it when it has gone (6.6 s).
    line->showBroadCastTips("third");
    frames(659, 10);
    EXPECT_EQ(shownLabel()->text(), "second");
    frame(10);
    EXPECT_EQ(shownLabel()->text(), "third");
    EXPECT_EQ(line->line(), first.get());
}

TEST_F(FlyBroadCastWordTest, TextsWaitDuringABattleAndScrollWhenTheSceneChangeEnds) {
    inBattle = true;
    line->showBroadCastTips("during the battle");
    line->showBroadCastTips("");
    EXPECT_FALSE(line->getIsBroadCastIng());
    EXPECT_EQ(line->waiting(), 1u);
    inBattle = false;
    fly->addOnChangeSceneFin();
    ASSERT_TRUE(line->getIsBroadCastIng());
    EXPECT_EQ(shownLabel()->text(), "during the battle");

    fly->clearOnChangeScene();
    EXPECT_FALSE(line->getIsBroadCastIng());
}

TEST_F(FlyBroadCastWordTest, AtMost500TextsWait) {
    inBattle = true;
    for (int i = 0; i < 501; ++i) {
        line->showBroadCastTips("news " + std::to_string(i));
    }
    EXPECT_EQ(line->waiting(), FlyBroadCastWord::MAX_SAVE_NUMS);
}

// The shipped banner: its background lies on the message layer's panel, its line on the banner's
// own clipping view laid into that layer.
using ShippedBroadCastLineTest = FlyTest;

TEST_F(ShippedBroadCastLineTest, TheLineDrawsOverTheBannersBackground) {
    FlyBroadCastWord* line = startedFly().p_broadcastword.get();
    line->showBroadCastTips("A castle fell tonight");
    frames(100, 10);
    GameObject* banner = line->line()->gameObject();
    const auto* bg = banner->findChild("bg")->GetComponent<engine::ui::UISprite>();
    const engine::ui::UILabel* text = line->line()->m_broadcastLb.get();
    ASSERT_TRUE(bg && text);
    ASSERT_TRUE(bg->drawCall() && text->drawCall()) << "both are drawn while the line scrolls";
    EXPECT_GT(text->drawCall()->renderQueue, bg->drawCall()->renderQueue) << "the background hides the line";
}

} // namespace
} // namespace kt::testing
