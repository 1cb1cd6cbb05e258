/*
 * Checks two components that work on a UISprite. QVSpriteAnimation collects the atlas sprites
 * whose names carry its prefix, sorts them and steps the sprite through them as frame time
 * gathers; QVWordSprite mirrors its object in Arabic. Times passed to frame and frames are in
 * milliseconds, and the first frame is needed before playback because it builds the list.
 */
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/QVWordSprite.h"

#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::ui::UIAtlas;
using engine::ui::UISprite;

class QVSpriteAnimationTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        atlas = std::make_shared<UIAtlas>("Fx");
        // Atlas order is not name order: the frames are sorted by name.
        atlas->addSprite({"glow_3", 30, 30});
        atlas->addSprite({"glow_1", 10, 10});
        atlas->addSprite({"other", 5, 5});
        atlas->addSprite({"glow_2", 20, 20});
        // Registered before the sprite is given the name "Fx", since the sprite refers to its
        // atlas by name only.
        UIAtlas::registerAtlas(atlas);
        engine::GameObject* go = child(layer, "Anim");
        sprite = go->AddComponent<UISprite>();
        sprite->setAtlasName("Fx");
        sprite->setSpriteName("glow_1");
        anim = go->AddComponent<QVSpriteAnimation>();
        anim->Prefix = "glow_";
    }

    std::shared_ptr<UIAtlas> atlas;
    UISprite* sprite = nullptr;
    QVSpriteAnimation* anim = nullptr;
};

TEST_F(QVSpriteAnimationTest, ThreeFramesWithoutLoopingStopOnTheLast) {
    anim->setLoop(false);
    int finished = 0;
    anim->onFinished = [&] { ++finished; };
    frame(1); // Start builds the frame list
    ASSERT_EQ(anim->mSpriteNames, (std::vector<std::string>{"glow_1", "glow_2", "glow_3"}));
    frames(9, 10); // 0.091 s gathered: not yet past 0.1
    EXPECT_EQ(sprite->spriteName(), "glow_1");
    frame(10);
    // A step comes when the gathered time passes 0.1 s. Counted from the start, 0.101 s shows
    // glow_2, 0.201 s shows glow_3 and 0.301 s ends the run, leaving the last frame in place.
    EXPECT_EQ(sprite->spriteName(), "glow_2");
    frames(10, 10);
    EXPECT_EQ(sprite->spriteName(), "glow_3");
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(finished, 0);
    frames(10, 10);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(sprite->spriteName(), "glow_3");
    // Told once when it stops, not again while it stays stopped.
    EXPECT_EQ(finished, 1);
    frames(20, 10);
    EXPECT_EQ(finished, 1);
    // Never more than one frame per engine frame, however long it was.
    anim->ResetToBeginning();
    EXPECT_EQ(sprite->spriteName(), "glow_1");
    frame(1000);
    EXPECT_EQ(sprite->spriteName(), "glow_2");
}

TEST_F(QVSpriteAnimationTest, LoopingWrapsAndSnappingTakesEachFramesSize) {
    anim->setFramesFix(true);
    int finished = 0;
    anim->onFinished = [&] { ++finished; };
    frame(1);
    // Three rounds of 110 ms after the first 1 ms make 331 ms, hence three steps: glow_2, glow_3
    // and back to glow_1. The next round reaches 441 ms and brings the fourth.
    for (int i = 0; i < 3; ++i) {
        frames(11, 10);
    }
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(sprite->spriteName(), "glow_1");
    EXPECT_EQ(sprite->width(), 10);
    frames(11, 10);
    EXPECT_EQ(sprite->spriteName(), "glow_2");
    EXPECT_EQ(sprite->width(), 20);
    EXPECT_EQ(finished, 0); // a loop never ends

    anim->Pause();
    frames(30, 10);
    EXPECT_EQ(sprite->spriteName(), "glow_2");
    // A rate of zero must hold the frame even while playing, and must not be used as a divisor.
    anim->setFramesPerSecond(0);
    anim->Play();
    frames(30, 10);
    EXPECT_EQ(sprite->spriteName(), "glow_2");
}

TEST_F(QVSpriteAnimationTest, OnlyADifferentPrefixRebuildsTheList) {
    frame(1);
    atlas->addSprite({"glow_4", 40, 40});
    // Setting the same prefix keeps the old list, so glow_4 goes unnoticed. Changing to another
    // prefix and back builds the list anew from the atlas, and it is counted.
    anim->setNamePrefix("glow_");
    EXPECT_EQ(anim->frames(), 3);
    anim->setNamePrefix("");
    EXPECT_EQ(anim->frames(), 5);
    anim->setNamePrefix("glow_");
    EXPECT_EQ(anim->frames(), 4);
}

TEST_F(QVSpriteAnimationTest, WithoutAnAtlasThereAreNoFrames) {
    engine::GameObject* go = child(layer, "Bare");
    go->AddComponent<UISprite>()->setSpriteName("x");
    auto* bare = go->AddComponent<QVSpriteAnimation>();
    frames(20, 10);
    EXPECT_EQ(bare->frames(), 0);
    // Resetting with an empty list has no first frame to show and must leave the sprite's name
    // alone.
    bare->ResetToBeginning();
    EXPECT_EQ(go->findComponent<UISprite>()->spriteName(), "x");
}

TEST_F(QVSpriteAnimationTest, LetteringIsTurnedBackOnlyInArabic) {
    engine::GameObject* en = child(layer, "En");
    en->AddComponent<UISprite>();
    en->AddComponent<QVWordSprite>();
    EXPECT_EQ(en->transform()->localScale(), engine::Vector3(1, 1, 1));

    // The language is read when the component is added, so it is set before the second object is
    // built.
    AppConfig::Language = ELanguage::AR;
    engine::GameObject* ar = child(layer, "Ar");
    ar->transform()->setLocalScale({2, 3, 1});
    ar->AddComponent<UISprite>();
    ar->AddComponent<QVWordSprite>();
    // Only the sign of x changes; the layout's own scale of 2 is kept as -2.
    EXPECT_EQ(ar->transform()->localScale(), engine::Vector3(-2, 3, 1));

    engine::GameObject* plain = child(layer, "NoSprite");
    plain->AddComponent<QVWordSprite>();
    // The language is still Arabic here, so the missing sprite is what keeps the scale as it was.
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3(1, 1, 1));
}

} // namespace
} // namespace kt
