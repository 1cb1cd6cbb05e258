#pragma once
// The main screen's touch area has one handler per mode: the city view's camera rail, the main
// building view's taps, the world map's area taps, a field's and the camp map's. The feature that
// owns a mode registers its handler at set-up; the main screen adds it to the touch area when it
// enters the mode and destroys it when it leaves. A mode that no feature answers gets no handler
// and is reported as unanswered.
#include <cstdint>
#include <functional>
#include <source_location>
#include <vector>

namespace kt {

namespace engine {
class Behaviour;
class GameObject;
} // namespace engine

class MainUITouches {
public:
    // Adds the mode's handler to the touch area and answers it.
    using Maker = std::function<engine::Behaviour*(engine::GameObject& touchArea)>;

    // Replaces an earlier answer of the mode; a mode has one owner (the ServiceCatalog notes who
    // registers it, from the caller's line, and names a second owner).
    static void add(int32_t mode, Maker make, std::source_location where = std::source_location::current());
    static void remove(int32_t mode);
    static bool has(int32_t mode);
    // The mode's handler on `touchArea`; none when no feature answers the mode (reported once as
    // unanswered) or when its maker fails (logged).
    static engine::Behaviour* addTo(int32_t mode, engine::GameObject& touchArea);
    // Every mode for which the main screen asks for a handler.
    static const std::vector<int32_t>& modes();
    // Every registration dropped (tests).
    static void clear();
};

// The handlers as they stand now; the returned call puts exactly those back.
std::function<void()> saveMainUITouches();

} // namespace kt
