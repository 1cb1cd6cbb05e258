#include "engine/Input.h"

#include "engine/Engine.h"

#include <array>

namespace kt::engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Menu) + 1;
// The frame in which each key reads as down (0: none; frames count from 1).
std::array<uint64_t, kKeys> g_downFrame{};
} // namespace

bool Input::GetKeyDown(KeyCode key) {
    uint64_t frame = g_downFrame[static_cast<size_t>(key)];
    return frame != 0 && frame == Engine::instance().frameCount();
}

void Input::pressKey(KeyCode key) {
    g_downFrame[static_cast<size_t>(key)] = Engine::instance().frameCount() + 1;
}

void Input::reset() {
    g_downFrame.fill(0);
}

} // namespace kt::engine
