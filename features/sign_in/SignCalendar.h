#pragma once
// The month calendar both sign-in windows show (the hub's activity page and the calendar window),
// each under its own node paths and cell sizes: the weekday heads, the day grid of sign cells and
// the accumulated-sign boxes.
#include "core/util/TimeUtils.h"
#include "engine/Ref.h"
#include "ui/grid/GridSetup.h"

#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
class QVGridList;
class SignAccCell;

// The weekday heads under `folder` ("week/", "top/"), Sunday first.
void setSignWeekLabels(engine::GameObject* root, std::string_view folder);
// The day grid: `setup`'s numbers, each cell a sign cell.
QVGridList* addSignDayGrid(engine::GameObject* content, engine::GameObject* dayCell, GridSetup setup);
// The five boxes under `folder` ("boxes/", "bottom/"), each a box cell.
std::vector<engine::Ref<SignAccCell>> takeSignBoxes(engine::GameObject* root, std::string_view folder);
// The boxes in the table's box order; `where` names the window in the warning for boxes left over.
void fillSignBoxes(const std::vector<engine::Ref<SignAccCell>>& boxes, std::string_view where);
// Today on the server's clock, which picks the calendar's month and its current day.
DateTime signServerDate();

} // namespace kt
