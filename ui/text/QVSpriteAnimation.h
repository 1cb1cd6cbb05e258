#pragma once
// A flip-book animation of a sprite through the atlas pictures whose names start with a prefix,
// in name order: at most one frame advances per engine frame once 1/FPS of scaled time has
// gathered (the rest carries over); without looping it stops on its last frame.
#include "core/KetravoBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UISprite;
}

class QVSpriteAnimation : public KetravoBehaviour {
public:
    int32_t FPS = 10;
    std::string Prefix;
    bool mLoop = true;
    bool mSnap = false;
    engine::Ref<engine::ui::UISprite> mSprite;
    float mDelta = 0.0f;
    int32_t mIndex = 0;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;
    // Called when a play without looping has shown its last frame and stops.
    std::function<void()> onFinished;

    int32_t frames() const { return static_cast<int32_t>(mSpriteNames.size()); }
    int32_t framesPerSecond() const { return FPS; }
    void setFramesPerSecond(int32_t fps) { FPS = fps; }
    bool framesFix() const { return mSnap; }
    void setFramesFix(bool snap) { mSnap = snap; }
    const std::string& namePrefix() const { return Prefix; }
    // A different prefix rebuilds the frame list.
    void setNamePrefix(const std::string& prefix);
    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    bool isPlaying() const { return mActive; }

    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    void ResetToBeginning();
    void RebuildSpriteList();

    void _Start() override;
    void Update() override;

    std::string_view typeName() const override { return "QVSpriteAnimation"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    void show(int32_t index);
};

} // namespace kt
