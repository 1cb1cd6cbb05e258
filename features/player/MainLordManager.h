#pragma once
// The lord: the hero of the roster whose hero type is 1. The store shares that hero's bag with
// the roster (lord level, experience, hero id, prototype), so every change the hero messages make
// is seen here. It also handles the lord's level-up message: the level-up window, the unlock
// check, the leaderboard and the platform reports.
//
// Listeners registered here follow the lord: when the roster hands over a new bag (a second hero
// initialisation), every registration moves to it, so a display keeps following the lord level.
#include "core/BaseManager.h"
#include "engine/Signal.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace qz_net {
struct role_levelup_s2c;
} // namespace qz_net

namespace kt {

class MainLordManager : public BaseManager<MainLordManager> {
public:
    using AttrValue = World::AttrValue;
    using AttrListener = World::AttrListener;

    MainLordManager();

    // Makes the roster's bag of the lord hero the store; the listeners registered here move to it.
    void initBaseData(World::BaseDataPtr bag);
    const World::BaseDataPtr& getMainLordData() const { return mainLordData; }
    AttrValue getAttrValue(int32_t id) const;
    int32_t getAttrValueInt32(int32_t id) const;
    int64_t getAttrValueInt64(int32_t id) const;
    void registerPropertyFunc(int32_t id, AttrListener listener);
    void unregisterPropertyFunc(int32_t id, const AttrListener& listener);

    // The level-up message: it does not change the store (the roster's hero update does).
    void recv_role_levelup_s2c(const qz_net::role_levelup_s2c& msg);

    // Raised after the store took a new bag.
    engine::Signal<> onLordDataReplaced{"lord bag replaced"};

private:
    World::BaseDataPtr mainLordData;
    std::vector<std::pair<int32_t, AttrListener>> m_registrations;
    engine::Connections m_subs;
};

} // namespace kt
