/*
 * Finds hero and mount records for the reborn feature by asking the mount manager or the hero and
 * recruiting managers, depending on an id, a flag or the kind of record given.
 */
#include "features/mounts/reborn/HeroRebornQueries.h"

#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mounts/RideManager.h"
#include "features/recruiting/NewBarManager.h"

namespace kt::reborn {

World::BaseDataPtr recordById(int64_t id) {
    // Mounts are asked first, so an id known to both managers gives the mount.
    if (RideVoPtr ride = rideManager().getOneRideData(id)) {
        return ride->p_horseData;
    }
    return heroInfoManager().getHeroDataById(id);
}

std::vector<World::BaseDataPtr> directTransferSources(bool ride) {
    return ride ? rideManager().getAllCanDirectTransferRideBaseData() : newBarManager().GetAllCanDirectTransferData();
}

std::vector<World::BaseDataPtr> transferCandidates(const World::BaseDataPtr& other) {
    // With no record to match, both kinds are offered, mounts before heroes; the empty id list
    // names no hero.
    if (!other) {
        std::vector<World::BaseDataPtr> all = rideManager().getAllCanTransferRideBaseData(nullptr);
        const std::vector<int64_t> none;
        const HeroRecords heroes = newBarManager().GetAllUnBattleHerosExpectOne(&none);
        all.insert(all.end(), heroes.begin(), heroes.end());
        return all;
    }
    if (other->getValueInt32(AttrKeyDefine::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE) {
        return rideManager().getAllCanTransferRideBaseData(other);
    }
    // The hero's own id goes along in the list.
    const std::vector<int64_t> self{other->getValueInt64(AttrKeyDefine::ATTR_ID)};
    return newBarManager().GetAllUnBattleHerosExpectOne(&self);
}

} // namespace kt::reborn
