#pragma once
// What the technology rules read of the city (its effects store, whether a construct queue is
// free and its free speed-up rule), installed by the technology's set-up as Services<TechServices>.
// Until then an effect reads 0, no research queue is free and no free time is given. The city's
// gold prices and building levels come through the player feature's hooks.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct TechServices {
    // Filled by tech.
    // The value the server pushed for a city effect and its argument (0 when none).
    Hook<int64_t(int32_t effectId, int32_t arg)> getEffectValue;
    // Whether a construct queue of the type is free.
    Hook<bool(int32_t queueType)> getIsHaveFreeQueueByType;
    // Whether queues of the type may take the free speed-up time, and that time in seconds.
    Hook<bool(int32_t queueType)> getIsCanUseFreeSpeedupTime;
    Hook<int64_t()> getConstructFreeTime;

    // Filled by quests.
    // --- The achievement go-to guide of the internal quests: whether it leads the player to level
    // up a technology, the technology it names, and clearing its flags.
    Hook<bool()> getIsTechLevelUpGuide;
    Hook<int32_t()> getCurGuideCondition;
    Hook<void()> resetAchieveTaskGuide;
    // Filled by charging.
    // --- The charging feature's charge window, nothing preselected with -1, -1, -1.
    Hook<void(int32_t, int32_t, int32_t)> onOpenChargeWnd;
};

using TechHooks = Services<TechServices>;

} // namespace kt
