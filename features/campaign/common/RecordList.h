#pragma once
// The one-column lists of the campaign's record and reward windows (the mine's seizure records,
// the tower's reward preview): one shape, set in one place.
#include "engine/Signal.h"

#include <functional>

namespace kt {

namespace engine {
class GameObject;
} // namespace engine
class QVGridList;

namespace campaign {

// A vertical list on `content` of cells copied from `cellTmpl`, 90 wide and `cellH` high from
// `startX`, in a view of 940 by 400 that pages after a drag of 100 and eases back. `onCell` hears
// each new cell object while `owner` lives; its connection is kept in `subs`. None without
// `content`.
QVGridList* addRecordList(engine::GameObject* content, engine::GameObject* cellTmpl, int cellH, int startX,
                          const engine::Anchored& owner, engine::Connections& subs,
                          std::function<void(engine::GameObject*)> onCell);

} // namespace campaign
} // namespace kt
