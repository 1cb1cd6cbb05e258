#pragma once
// What the shortfall window asks of the alchemy drugs: their remaining time, the speed-up request
// and the batch-use window. Installed at set-up as Services<CityQueueServices> (the tests put
// their own answers in); until then a question answers 0 and an action does nothing, each
// logging "not available" once.
#include "core/Services.h"
#include "features/items/ItemVo.h"

#include <cstdint>
#include <functional>

namespace kt {

struct CityQueueServices {
    // --- Alchemy: seconds left of a drug's effect, its speed-up with items, and the batch window
    // for one speed-up row with the held item.
    Hook<int64_t(int32_t effectId)> getAlchemyLeftTime;
    Hook<void(int32_t rowId, int32_t count, int32_t effectId, int32_t seconds)> alchemySpeedupC2s;
    Hook<void(int32_t speedupRowId, const ItemVoPtr& item)> openAlchemyBatchUse;
};

using CityQueueHooks = Services<CityQueueServices>;

} // namespace kt
