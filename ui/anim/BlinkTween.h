#pragma once
// A hint that fades out again and again: the toolkit's alpha tween on the object fades it from 1
// to 0 after a second, replayed whenever more than DELAY_TIME whole seconds of the device clock
// have passed since the last replay.
#include "core/KetravoBehaviour.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class TweenAlpha;
}

class BlinkTween : public KetravoBehaviour {
public:
    float DURATION_TIME = 2.0f;
    float DELAY_TIME = 3.0f;
    int64_t m_lasttime = 0; // 64 bits, so the difference keeps growing past 2038
    engine::Ref<engine::ui::TweenAlpha> m_tipTween;

    void _Awake() override;
    void Update() override;

    std::string_view typeName() const override { return "BlinkTween"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;
};

} // namespace kt
