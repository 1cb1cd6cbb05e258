#pragma once
// The frame-rate overlay: measures frames per second every half second of real time and draws
// "FPS:" with two decimals in red on the immediate-mode interface. Nothing attaches it in code;
// it shows where a scene places it.
#include "core/KetravoBehaviour.h"

#include <cstdint>

namespace kt {

class DebugGUIWnd : public KetravoBehaviour {
public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0.0f;
    int32_t i_Frames = 0;
    float f_Fps = 0.0f;

    void _Start() override;
    void Update() override;
    void OnGUI() override;

    std::string_view typeName() const override { return "DebugGUIWnd"; }
    // Lets scenes and prefabs name the overlay.
    static void registerType();
};

} // namespace kt
