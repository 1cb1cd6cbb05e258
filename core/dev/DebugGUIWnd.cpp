/*
 * Counts Update calls and, once more than f_UpdateInterval seconds of real time have passed, turns
 * the count into the rate that OnGUI keeps drawing until the next measurement.
 */
#include "core/dev/DebugGUIWnd.h"

#include "engine/ComponentRegistry.h"
#include "engine/GUI.h"
#include "engine/Time.h"

#include <fmt/format.h>

namespace kt {

void DebugGUIWnd::registerType() {
    if (!engine::ComponentRegistry::has("DebugGUIWnd")) {
        engine::ComponentRegistry::registerType<DebugGUIWnd>("DebugGUIWnd");
    }
}

void DebugGUIWnd::_Start() {
    i_Frames = 0;
    f_LastInterval = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void DebugGUIWnd::Update() {
    ++i_Frames;
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time really elapsed, not the nominal interval: 31 frames in 0.52 s give
        // 59.62.
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

void DebugGUIWnd::OnGUI() {
    engine::GUI::setColor(engine::Color::red());
    engine::GUI::Label(engine::Rect{0, 200, 200, 200}, fmt::format("FPS:{:.2f}", f_Fps));
}

} // namespace kt
