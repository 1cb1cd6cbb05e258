/*
 * Drives an audio source frame by frame with clips of a stated length, and checks when it plays,
 * where it stands and when it stops. Position is counted from the frames' real time, so each test
 * gets exact positions by choosing how many 100 ms frames to run.
 */
#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace kt::engine;

namespace {

class AudioSourceTest : public kt::testing::EngineTest {
protected:
    // The three bytes are no real sound: the length is the one passed in. The asset store owns the
    // clip, so the returned pointer is valid only until the clip is unloaded.
    AudioClip* makeClip(float seconds) {
        return AssetStore::adopt(
            std::make_unique<AudioClip>("Sound/UIEffect/click.mp3", std::vector<uint8_t>{1, 2, 3}, seconds));
    }
    AudioSource* makeSource() { return GameObject::Create("Src")->AddComponent<AudioSource>(); }
};

TEST_F(AudioSourceTest, APlayedClipEndsAfterItsLengthOnTheRealClock) {
    AudioSource* src = makeSource();
    src->setClip(makeClip(1.0f));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Time::setTimeScale(0.0); // sound does not follow the game's time scale
    // 9 x 100 ms = 0.9 s, just short of the end; the tenth frame reaches 1.0 s and stops the
    // source.
    frames(9, 100.0);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.9, 1e-9);
    frame(100.0);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->playCount(), 1);

    src->setLoop(true);
    src->Play();
    // 25 x 100 ms = 2.5 s: two whole rounds of the clip and 0.5 s into the third.
    frames(25, 100.0);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5, 1e-9);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnpauseGoesOn) {
    AudioSource* src = makeSource();
    src->setClip(makeClip(1.0f));
    src->UnPause(); // nothing paused: nothing starts
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    frames(4, 100.0);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    // Five seconds of pause add nothing to the 0.4 s played. After UnPause, five frames lead to
    // 0.9 s and the sixth ends the clip.
    frames(50, 100.0);
    EXPECT_NEAR(src->time(), 0.4, 1e-9);
    src->UnPause();
    frames(5, 100.0);
    EXPECT_TRUE(src->isPlaying());
    frame(100.0);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveOrDisabledSourceDoesNotPlayAndDisablingStopsIt) {
    AudioSource* src = makeSource();
    src->setClip(makeClip(5.0f));
    src->setEnabled(false);
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    src->setEnabled(true);
    src->gameObject()->SetActive(false);
    // Play is refused, not put off: switching the object on again starts nothing until Play is
    // called anew.
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    src->gameObject()->SetActive(true);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());

    AudioSource* none = makeSource(); // no clip: nothing to play
    none->Play();
    EXPECT_FALSE(none->isPlaying());
}

TEST_F(AudioSourceTest, TheSourceKeepsItsClipLoadedAndPrefabsCanNameIt) {
    AudioSource* src = makeSource();
    AudioClip* clip = makeClip(1.0f);
    src->setClip(clip);
    // The test holds only a plain pointer, so the source's own reference is what keeps the clip
    // loaded.
    AssetStore::UnloadUnusedAssets();
    ASSERT_EQ(src->clip(), clip);
    src->setClip(nullptr);
    // Nothing holds the clip now, so `clip` must not be used after this call.
    AssetStore::UnloadUnusedAssets();
    EXPECT_EQ(src->clip(), nullptr);

    AudioSource::registerType();
    EXPECT_TRUE(ComponentRegistry::has("AudioSource"));
    EXPECT_TRUE(GameObject::isAutoAddable(typeid(AudioSource)));
    src->setVolume(3.0f);
    // Volume is capped at 1.
    EXPECT_EQ(src->volume(), 1.0f);
}

} // namespace
