#pragma once
// Wobbles about the z axis. ClockTween, a ringing clock: 0 to -r, then swings between +r and -r,
// and back to 0 (eased); RockTween, a rocking button: linear swings from +r to -r and back, the
// last one to 0. After each round both pause for m_delaytime whole seconds of the device clock.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"

#include <cstdint>

namespace kt {

class SwingTween : public KetravoBehaviour {
public:
    int32_t m_index = 0;
    int32_t m_times = 5;
    int32_t m_delaytime = 2;
    int64_t m_delaylasttime = 0; // 64 bits, so the difference keeps growing past 2038
    bool m_isdelay = false;
    float m_rolation = 5.0f;
    float m_movetime = 0.0f;
    engine::Vector3 m_rolationvec;

    void Update() override;

    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

protected:
    explicit SwingTween(int32_t times) : m_times(times) {}
    // One frame of swinging (not pausing), m_movetime already advanced.
    virtual void swing() = 0;
    void setAngle(float z);
    void beginPause();
    void nextSwing();
};

class ClockTween : public SwingTween {
public:
    ClockTween() : SwingTween(5) {}
    std::string_view typeName() const override { return "ClockTween"; }

protected:
    void swing() override;
};

class RockTween : public SwingTween {
public:
    RockTween() : SwingTween(6) {}
    std::string_view typeName() const override { return "RockTween"; }

protected:
    void swing() override;
};

} // namespace kt
