#include "features/mounts/MountsSetup.h"

#include "defs/RoleUtil.h"
#include "features/items/ItemServices.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideUtil.h"

namespace kt {

void installMountServices() {
    Services<RoleServices>::get().getOneRideData =
        [](int64_t rideId) -> std::optional<std::vector<RoleUtil::RideSkill>> {
        RideVoPtr ride = rideManager().getOneRideData(rideId);
        if (!ride) {
            return std::nullopt;
        }
        std::vector<RoleUtil::RideSkill> skills;
        for (const RideSkillVoPtr& s : ride->p_skills) {
            skills.push_back({s->p_index, s->p_level});
        }
        return skills;
    };
    auto& items = ItemHooks::get();
    items.isRideProto = [](int32_t protoId) { return RideUtil::getIsRideByProtoId(protoId); };
    items.protoRide = [](int32_t protoId, int32_t advance) -> std::any {
        return RideUtil::getProtoRideVo(protoId, advance, 0, 0, 0);
    };
}

} // namespace kt
