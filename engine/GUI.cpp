/*
 * Keeps one process-wide colour and draw list behind static calls. The first label of a frame
 * clears the list, so a frame that draws nothing leaves the earlier one readable.
 */
#include "engine/GUI.h"

#include "engine/Engine.h"

namespace kt::engine {

namespace {
struct GuiState {
    Color color = Color::white();
    std::vector<GUIDrawCommand> list;
    uint64_t listFrame = 0;
    bool any = false;
};

GuiState& guiState() {
    static GuiState s;
    return s;
}
} // namespace

Color GUI::color() {
    return guiState().color;
}

void GUI::setColor(Color c) {
    guiState().color = c;
}

void GUI::Label(Rect position, std::string_view text) {
    GuiState& s = guiState();
    const uint64_t frame = Engine::instance().frameCount();
    if (!s.any || s.listFrame != frame) {
        s.list.clear();
        s.listFrame = frame;
        s.any = true;
    }
    // The colour is copied in, so a later setColor does not alter recorded labels.
    s.list.push_back(GUIDrawCommand{GUIDrawCommand::Kind::Label, position, std::string(text), s.color, frame});
}

const std::vector<GUIDrawCommand>& GUI::drawList() {
    return guiState().list;
}

void GUI::reset() {
    guiState() = GuiState{};
}

} // namespace kt::engine
