#pragma once
// The rules behind the reborn windows, apart from their widgets: what an unpack gives back and how
// its preview shows it, the two sides of a transfer, the cooldown texts, and the transfer card's
// source and target choices. The windows draw what these return; the reborn manager owns the
// requests and the cooldown clock.
#include "world/data/BaseData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class ItemVo;
class RideVo;

namespace reborn {

// What unpacking a hero or mount gives back.
struct UnpackReturns {
    int32_t stones = 0;
    int32_t cards = 0;
    int32_t upgradeCards = 0;
};
UnpackReturns unpackReturns(const World::BaseData& rec);

// The hero part of an unpack preview: the kept record (the hero as it stays) and the fresh one
// (the copies that come back), with the plus sign between them.
struct UnpackHeroShow {
    bool kept = false;
    int32_t keptCount = 0;
    bool plus = false;
    bool fresh = false;
    int32_t freshCount = 0;
    friend bool operator==(const UnpackHeroShow&, const UnpackHeroShow&) = default;
};
// `cards` is the count of copies that come back besides the hero itself.
UnpackHeroShow unpackHeroShow(const World::BaseData& rec, int32_t cards);

struct ItemShow {
    int32_t proto = 0;
    int32_t count = 0;
    friend bool operator==(const ItemShow&, const ItemShow&) = default;
};
// The item part: the first cell always; the second (stones beside upgrade cards) only when both
// come back.
struct UnpackItemShow {
    ItemShow first;
    std::optional<ItemShow> second;
};
UnpackItemShow unpackItemShow(int32_t stones, int32_t upgradeCards);

// A record of `rec`'s id, prototype, icon and frame at advance level `grade`: the fresh one at
// level 1 and never awakened, the kept one at `rec`'s level and awakening.
World::BaseDataPtr unpackPreviewRecord(const World::BaseData& rec, int32_t grade, bool fresh);

// The cooldown label: `key` with the left time as days and "HH:MM:SS".
std::string cooldownText(std::string_view key, int64_t leftSeconds);
// The forced price of what is left of a cooldown: each started hour its share of the full cost.
// 0 when the full cooldown is 0 hours.
int32_t forcedCost(int32_t totalCost, int32_t totalHours, int64_t leftSeconds);

// The hint key of an empty transfer side, by what the other side holds.
std::string_view transferHintKey(const World::BaseData* other);
// A side's comparison: this side's values, and the other side's as the values after (the
// "unknown" text when the other side is empty). Heroes compare level and both point totals.
struct SideValues {
    std::string level;
    std::string attr;
    std::string potential;
};
SideValues heroSideValues(const World::BaseData* rec, int32_t attrPoints, int32_t potentialPoints);
// The mount skill slots a transfer compares, ascending; slot 4 is not carried over.
std::vector<int32_t> transferSkillSlots(const RideVo& ride);
// The level of `slot` on the mount, 0 when it has no such slot or there is no mount.
int32_t rideSkillLevel(const RideVo* ride, int32_t slot);

// Transfer cards.
bool isRideCard(const ItemVo& card);
// The source candidates without those of the chosen target's prototype.
std::vector<World::BaseDataPtr> cardSources(std::vector<World::BaseDataPtr> candidates, const World::BaseData* target);
// A target as the source would become: prototype `proto` at the source's growth.
World::BaseDataPtr cardTargetRecord(int64_t proto, const World::BaseData& source);
// A new source hands its growth to the chosen target.
void carryGrowth(World::BaseData& target, const World::BaseData& source);
// The refusal tip of a card transfer that lacks a side; empty when both are chosen.
std::string_view cardMissingTip(bool ride, bool hasSource, bool hasTarget);

} // namespace reborn
} // namespace kt
