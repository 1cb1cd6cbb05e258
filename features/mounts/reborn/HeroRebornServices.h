#pragma once
// What the reborn windows ask of the reborn manager, which owns the requests and the cooldown
// clock: installed by it at set-up. The windows read records and candidates themselves
// (HeroRebornQueries.h); everything that goes to the server goes through here.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct HeroRebornServices {
    std::function<void(int64_t heroId)> heroUnpack;
    std::function<void(int64_t fromId, int64_t toId)> heroTransfer;
    std::function<void(int64_t heroId, int32_t targetProtoId)> sendTransferHero;
    std::function<void(int64_t horseId, int32_t targetProtoId)> sendTransferHorse;
    // The seconds left of each cooldown; 0 once it has run out.
    std::function<int32_t()> unpackCDLeftTime;
    std::function<int32_t()> transferCDLeftTime;
};

using HeroRebornHooks = Services<HeroRebornServices>;

} // namespace kt
