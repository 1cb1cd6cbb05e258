#pragma once
// The immediate-mode interface: behaviours draw in OnGUI, and what they drew is kept as a draw
// list that tests (and a debug dump) can read. Each frame's first draw starts a new list.
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

struct GUIDrawCommand {
    enum class Kind { Label };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;
    Color color;
    uint64_t frame = 0;
};

class GUI {
public:
    // The colour later draws use; it stays until changed.
    static Color color();
    static void setColor(Color c);
    static void Label(Rect position, std::string_view text);

    // The commands of the latest frame that drew anything.
    static const std::vector<GUIDrawCommand>& drawList();
    // Back to white and an empty list (tests).
    static void reset();
};

} // namespace kt::engine
