#pragma once
// What the tavern's recycling window asks of the mounts, a feature built after it: the mounts the
// player may sell (never the ridden one, in the mounts' sell order), one mount's record by id, a
// mount's place (from 1) among all the player's mounts in the mounts' common order, and the sale
// request. Installed by the mounts at set-up; until then there is nothing to sell, no record, place
// 0 and no request, logged once.
//
// `RecordBag` lets the role rules read a hero's or a mount's record.
#include "core/Services.h"
#include "defs/RoleUtil.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

// Filled by mounts.
struct HeroRecycleServices {
    Hook<std::vector<World::BaseDataPtr>()> getAllCansellRide;
    Hook<World::BaseDataPtr(int64_t rideId)> getOneRideData;
    Hook<int32_t(int64_t rideId)> getRideShowIndex;
    Hook<void(const std::vector<int64_t>& rideIds)> sendHorseSell;
};

using HeroRecycleHooks = Services<HeroRecycleServices>;

class RecordBag final : public IAttrBag {
public:
    explicit RecordBag(const World::BaseData& data) : m_data(data) {}
    int32_t getValueInt32(int32_t key) const override { return m_data.getValueInt32(key); }
    int64_t getValueInt64(int32_t key) const override { return m_data.getValueInt64(key); }
    std::optional<std::string> getValueString(int32_t key) const override { return m_data.getValueString(key); }

private:
    const World::BaseData& m_data;
};

} // namespace kt
