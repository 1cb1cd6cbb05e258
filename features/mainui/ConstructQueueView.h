#pragma once
// One running construction queue as the city's queue store hands it to the main screen, and the
// three rules its action button decides by. The queue store (built later) fills the record from
// its messages; the rules read the city effects and the guild's help records through
// MainUIServices.
#include "defs/ConstructQueueDefine.h"

#include <cstdint>
#include <vector>

namespace kt {

struct ConstructQueueView {
    static constexpr int32_t BUILD = static_cast<int32_t>(ConstructQueueDefine::ConstructType::BUILD);
    static constexpr int32_t TASK = static_cast<int32_t>(ConstructQueueDefine::ConstructType::TASK);
    static constexpr int32_t SCENE = static_cast<int32_t>(ConstructQueueDefine::ConstructType::SCENE);

    int32_t p_id = 0;
    int32_t p_type = 0;
    // Whole seconds.
    int32_t p_duration = 0;
    // The remaining seconds as received, and the server time they were received at.
    int32_t p_lefttime = 0;
    int64_t p_receivetime = 0;
    std::vector<int32_t> p_extra_data;

    // The remaining seconds at server time `now`, never below 0.
    int32_t getLeftTime(int64_t now) const;
    // Done share of the queue, 0..1; a queue without a duration reads as done.
    float progress(int64_t now) const;
};

namespace ConstructQueueRules {
// Free finish: the type is not excluded by the building constants' row "6" and the free speed-up
// time covers what is left.
bool getIsCanFree(const ConstructQueueView& q, int64_t now);
// Guild help: a building or research queue, the player in a guild, no help asked for it yet.
bool getIsCanApplyHelp(const ConstructQueueView& q);
} // namespace ConstructQueueRules

} // namespace kt
