#pragma once
// The records and candidate lists of the reborn windows, read from the roster and the mount
// store. Each call builds a new list of the live records.
#include "world/data/BaseData.h"

#include <cstdint>
#include <vector>

namespace kt::reborn {

// The mount of that id, else the roster's hero of that id; null when neither has it.
World::BaseDataPtr recordById(int64_t id);
// The transfer card's sources: unridden special six-star mounts for a mount card, special six-star
// heroes outside the line-up for a hero card.
std::vector<World::BaseDataPtr> directTransferSources(bool ride);
// The records a transfer side may take, by what the other side holds: with nothing there, every
// unridden mount and every hero outside the line-up; with a mount, the other unridden mounts of
// its star count; with a hero, the other heroes outside the line-up.
std::vector<World::BaseDataPtr> transferCandidates(const World::BaseDataPtr& other);

} // namespace kt::reborn
