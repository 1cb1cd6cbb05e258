#pragma once
// An hourglass that keeps turning: half turns about z by the toolkit's rotation tween, 180 to 360
// first, then 0 to 180, and so on, each after 0.4 s and over 0.6 s.
#include "core/KetravoBehaviour.h"

#include <cstdint>

namespace kt {

class CountDownTween : public KetravoBehaviour {
public:
    int32_t index = 0;

    void _Awake() override;
    std::string_view typeName() const override { return "CountDownTween"; }

private:
    void turn();
};

} // namespace kt
