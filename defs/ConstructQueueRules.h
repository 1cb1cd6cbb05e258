#pragma once
// What a running construct queue may do next, decided once for the city's queue records and the
// main screen's copies of them. Each holder counts its own seconds and reaches the city effects and
// the guild its own way, so those come in as calls; a call is made only once the rule needs its
// answer, so a queue refused on its type asks nothing further.
#include "defs/BuildingDefine.h"
#include "defs/ConstructQueueDefine.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"

#include <algorithm>
#include <cstdint>

namespace kt::ConstructQueueRule {

// Building and research queues may be sped up and helped by the guild; quest queues neither.
constexpr bool takesSpeedUps(int32_t type) {
    using CT = ConstructQueueDefine::ConstructType;
    return type == static_cast<int32_t>(CT::BUILD) || type == static_cast<int32_t>(CT::SCENE);
}

// Whether the free speed-up time applies to a queue of this type: the building constants' row "6"
// lists the types it never does (none when the row is missing).
inline bool mayUseFreeTime(int32_t type) {
    const auto* row =
        Proto::fixed_rows::BUILDING_COMMON_VALUE_CANNOT_USE_FREETIME.find("the free time applies to every queue");
    return !row || std::find(row->values.begin(), row->values.end(), type) == row->values.end();
}

// Free finish: the free time applies to the type and covers every second left.
template <class LeftSeconds, class FreeSeconds>
bool canFinishFree(int32_t type, LeftSeconds&& leftSeconds, FreeSeconds&& freeSeconds) {
    return mayUseFreeTime(type) && static_cast<int64_t>(leftSeconds()) <= static_cast<int64_t>(freeSeconds());
}

// Guild help: a queue that takes speed-ups, the player in a guild, no help asked for it yet.
template <class InGuild, class HelpAsked> bool canApplyHelp(int32_t type, InGuild&& inGuild, HelpAsked&& helpAsked) {
    return takesSpeedUps(type) && inGuild() && !helpAsked();
}

} // namespace kt::ConstructQueueRule
