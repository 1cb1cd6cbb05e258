#pragma once
// The few widget steps the team windows and panels repeat: write a label, give a grid its cells.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <functional>
#include <string>
#include <string_view>

namespace kt::team_ui {

inline engine::ui::UILabel* labelOf(engine::GameObject* go) {
    if (!go) {
        return nullptr;
    }
    auto* lb = go->GetComponent<engine::ui::UILabel>();
    return lb ? lb : go->AddComponent<engine::ui::UILabel>();
}
inline void write(engine::GameObject* go, const std::string& text) {
    widget::setText(labelOf(go), text);
}
// A player's text (a name), shown as written.
inline void writePlayerText(engine::GameObject* go, std::string_view written) {
    widget::setPlayerText(labelOf(go), written);
}

// Every cell object the grid makes gets a `Cell`; then the grid is set up.
template <class Cell> void giveCells(QVGridList& grid, const engine::Anchored& owner, engine::Connections& subs) {
    subs += grid.OnCreateCell.connect(owner, [](engine::GameObject* go) {
        if (go && !go->GetComponent<Cell>()) {
            go->AddComponent<Cell>();
        }
    });
    grid.init(nullptr, nullptr);
}

} // namespace kt::team_ui
