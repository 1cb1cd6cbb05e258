#pragma once
// The reward window, "BoxSuccessWnd": the rewards a source gave, the source's kind deciding what
// the window tells when it closes (RewardWndSources). Every feature that shows what the player got
// opens it here, never by its name.
#include "core/Args.h"
#include "defs/RewardGetDefine.h"

#include <memory>
#include <vector>

namespace qz_net {
struct rw;
}

namespace kt {

namespace World {
class BaseData;
}

using RewardKind = RewardGetDefine::RewardGetType;

// What some sources show beside their item rewards.
struct RewardWndExtras {
    // The source's own details (the box opened, the experience added), handed to its answer.
    Args typeparams;
    // Heroes shown before the items.
    std::vector<std::shared_ptr<World::BaseData>> heroes;
    // Per shown cell, heroes first: a rare one is marked.
    std::vector<bool> rare;
};

// Rewards of the common source, with no details.
void openRewardWnd(const std::vector<qz_net::rw>& rewards);
void openRewardWnd(RewardKind kind, const std::vector<qz_net::rw>& rewards, RewardWndExtras extras = {});

} // namespace kt
