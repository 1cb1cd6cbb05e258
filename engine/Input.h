#pragma once
// Keys as a frame sees them: a key the host (or a test) presses reads as down during the next
// frame only, the way the engine reports a key that went down in this frame.
#include <cstdint>

namespace kt::engine {

enum class KeyCode { Escape, Menu };

class Input {
public:
    // True during the one frame after the key was pressed.
    static bool GetKeyDown(KeyCode key);
    // The key goes down at the start of the next frame (also when pressed inside a frame).
    static void pressKey(KeyCode key);
    // No key down (engine reset).
    static void reset();
};

} // namespace kt::engine
