/*
 * Keeps one process-wide table from building type to the callback that answers a tap on it. Owners
 * register and withdraw callbacks, and a tap is looked up, copied out and run, with a missing or
 * throwing callback turned into false. A snapshot of the table can be taken and later merged back
 * without displacing newer answers.
 */
#include "features/city/map/BuildingEntries.h"

#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"

#include <exception>
#include <map>
#include <string>

namespace kt {
namespace {

// Built on first use, so a registration made during static initialisation still finds a
// constructed map.
std::map<int32_t, BuildingEntries::Entry>& entries() {
    static std::map<int32_t, BuildingEntries::Entry> e;
    return e;
}

constexpr int32_t code(BuildingDefine::BuildingType type) {
    return static_cast<int32_t>(type);
}

} // namespace

void BuildingEntries::add(int32_t type, Entry entry, std::source_location where) {
    ServiceCatalog::noteKey("city building type " + std::to_string(type), where);
    entries()[type] = std::move(entry);
}

void BuildingEntries::remove(int32_t type) {
    entries().erase(type);
}

// An entry holding an empty function counts as unanswered, the same test run() makes.
bool BuildingEntries::has(int32_t type) {
    const auto it = entries().find(type);
    return it != entries().end() && it->second;
}

bool BuildingEntries::run(int32_t type, const CityMapBuilding& building) {
    const auto it = entries().find(type);
    if (it == entries().end() || !it->second) {
        ServiceCatalog::reportUnanswered("city building type " + std::to_string(type));
        return false;
    }
    // A copy: the answer may change the registrations (a scene change that tears features down).
    const Entry entry = it->second;
    // An exception stops here, so one failing owner cannot break the tap handling of the caller.
    try {
        return entry(building);
    } catch (const std::exception& ex) {
        LoggerHelper::ErrorF("city building {}: its tap failed ({})", type, ex.what());
    }
    return false;
}

const std::vector<int32_t>& BuildingEntries::passedOn() {
    // Resource buildings, the alchemy house, and the feature buildings of the city's tap table.
    using BT = BuildingDefine::BuildingType;
    static const std::vector<int32_t> types = {
        code(BT::NONGCHANG),  code(BT::MUCAICHANG),     code(BT::CAISHICHANG),  code(BT::MIYINKUANG),
        code(BT::FUSHIJUREN), code(BT::MOFASHUIJINGTA), code(BT::LIANJINSHI),   code(BT::GONGHUI),
        code(BT::MAOXIAN),    code(BT::JINGJICHANG),    code(BT::ZIYUANMIJING), code(BT::RENWU),
        code(BT::DILAO),      code(BT::SHENYUAN),       code(BT::PAIHANGBANG),  code(BT::LEAGUE)};
    return types;
}

void BuildingEntries::clear() {
    entries().clear();
}

// The lambda owns a copy of the table, so a later clear() does not touch it. With types 5 and 7
// saved and 7 registered anew since, the call restores only 5. It writes to the map directly, so
// no second owner is noted.
std::function<void()> saveBuildingEntries() {
    return [saved = entries()] {
        for (const auto& [type, entry] : saved) {
            if (!BuildingEntries::has(type)) {
                entries()[type] = entry;
            }
        }
    };
}

} // namespace kt
