#pragma once
// What the queue and resource windows ask of features that are built beside or after them: the
// alchemy drugs (their remaining time, the speed-up request and the batch-use window) and the
// building nodes of the building windows (level-up bar, left node, info node). Installed by
// their owners at set-up as Services<CityQueueServices>; until then a question answers 0 and an
// action does nothing, each logging "not available" once.
#include "core/Services.h"
#include "features/city/BuildingData.h"
#include "features/items/ItemVo.h"

#include <cstdint>
#include <functional>

namespace kt {

namespace engine {
class GameObject;
}

struct CityQueueServices {
    // --- Alchemy: seconds left of a drug's effect, its speed-up with items, and the batch window
    // for one speed-up row with the held item.
    std::function<int64_t(int32_t effectId)> getAlchemyLeftTime;
    std::function<void(int32_t rowId, int32_t count, int32_t effectId, int32_t seconds)> alchemySpeedupC2s;
    std::function<void(int32_t speedupRowId, const ItemVoPtr& item)> openAlchemyBatchUse;

    // --- Building nodes: binds a node copied from its template to the building record. The
    // level-up node is shown in its resource-building display type.
    enum class BuildingNode : int32_t { LevelUp = 0, Left = 1, Info = 2 };
    std::function<void(BuildingNode kind, engine::GameObject& node, const BaseBuildingVoPtr& building)>
        attachBuildingNode;
};

using CityQueueHooks = Services<CityQueueServices>;

} // namespace kt
