#pragma once
// The player's own attributes (resources, currencies, stamina, level, name, icon, title, fight
// force, role id) in one attribute bag that lives as long as the manager, so listeners registered
// before the world initialisation stay attached. The initialisation stores quietly; each update
// message applies its attributes in order, each with its listeners (called also when the value
// did not change). A listener that throws is logged by the bag and the rest of the message is
// still applied.
#include "core/BaseManager.h"
#include "engine/Signal.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <vector>

namespace qz_net {
class kvobject;
struct init_role_info_s2c;
struct object_update_s2c;
struct o;
} // namespace qz_net

namespace kt {

class MainCharManager : public BaseManager<MainCharManager> {
public:
    using AttrValue = World::AttrValue;
    using AttrListener = World::AttrListener;

    MainCharManager();

    // The role id from the record, then each attribute in order; no listener is called. Keys the
    // record leaves out keep their values.
    void initBaseData(const qz_net::o& record);
    // Each attribute in order as a change with its listeners; after each stamina change the
    // adventure building's city tip is refreshed.
    void UpdateBaseData(const std::vector<qz_net::kvobject>& attrs);

    // None when never stored.
    AttrValue getAttrValue(int32_t id) const;
    // 0 when never stored; a value outside the type's range throws World::ConvertError (64-bit
    // attributes are read with the 64-bit getter).
    int32_t getAttrValueInt32(int32_t id) const;
    int64_t getAttrValueInt64(int32_t id) const;
    // A listener registered twice is called twice and needs two removals.
    void registerPropertyFunc(int32_t id, AttrListener listener);
    void unregisterPropertyFunc(int32_t id, const AttrListener& listener);
    const World::BaseDataPtr& getMainCharData() const { return mainCharData; }
    bool getIsSelf(int64_t roleId) const;
    // The stamina cap of the lord's level; 0 (logged) when the level has no row.
    int32_t getMaxPhyValue() const;
    // Stamina at or above the threshold of common_data_proto row "4"; false (logged) without that row.
    bool getIsOverPhyTip() const;

    // The world initialisation and attribute update messages (the world manager's, until it exists).
    void recv_init_role_info_s2c(const qz_net::init_role_info_s2c& msg);
    void recv_object_update_s2c(const qz_net::object_update_s2c& msg);

private:
    World::BaseDataPtr mainCharData;
    engine::Connections m_subs;
};

} // namespace kt
