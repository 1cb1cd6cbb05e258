#pragma once
// The list of a window of records: one column of rows on the window's "list/content", each row
// made from the window's "recordCellTmpl" (hidden: it is the pattern, not a row), scrolling
// vertically and coasting gently after a drag. The windows differ only in the rows' size and
// first place and in the component a new row gets.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <functional>

namespace kt {

class QVGridList;

struct RecordGridLayout {
    int cellW = 0;
    int cellH = 0;
    int startX = 0;
    int startY = 0;
    int riskDis = 0;
};

// Adds the list to `root`, initialised and empty; `equipRow` is given every row the list makes,
// while `owner` lives. None without the content node or the row pattern.
QVGridList* addRecordGrid(engine::GameObject* root, const RecordGridLayout& layout, engine::Connections& subs,
                          const engine::Anchored& owner, std::function<void(engine::GameObject*)> equipRow);

// The row equipment that gives a row a `Cell` unless it has one.
template <class Cell> void addCellOnce(engine::GameObject* go) {
    if (go && !go->GetComponent<Cell>()) {
        go->AddComponent<Cell>();
    }
}

} // namespace kt
