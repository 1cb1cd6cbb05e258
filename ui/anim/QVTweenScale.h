#pragma once
// A scale sequence through key scales: each segment moves linearly from the previous key scale
// (the scale at the start for the first) to its own over its time; at the end the component
// switches itself off and calls the end callback, leaving the last scale set.
#include "engine/Behaviour.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

class QVTweenScale : public engine::Behaviour {
public:
    std::vector<engine::Vector3> tweens;
    std::vector<float> tweenTimes;
    double mStartTime = 0;
    engine::Vector3 mBackScale = engine::Vector3::one();
    engine::Vector3 from = engine::Vector3::one();
    std::function<void()> mendCall;
    int32_t mLenth = 0;

    engine::Vector3 value() const;
    void setValue(engine::Vector3 s);
    // Restarts the sequence and sets the end callback.
    void start(std::function<void()> endcall);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    std::string_view typeName() const override { return "QVTweenScale"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    int32_t segments() const {
        return static_cast<int32_t>(tweens.size() < tweenTimes.size() ? tweens.size() : tweenTimes.size());
    }
};

} // namespace kt
