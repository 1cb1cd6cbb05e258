#pragma once
// The city building taps that belong to another feature (collecting a resource building's output,
// the alchemy drugs, the guild hall, the campaign, the arena, mines, quests, the dungeon, the
// treasures, the ranks, the camps): each owner registers the building types it answers at set-up.
// A tap on a type that no owner answers is reported as unanswered and does nothing.
#include "features/city/map/CityMapRecords.h"

#include <cstdint>
#include <functional>
#include <source_location>
#include <vector>

namespace kt {

class BuildingEntries {
public:
    // True when the owner took the tap; false lets the city open the type's own window, where it
    // has one.
    using Entry = std::function<bool(const CityMapBuilding& building)>;

    // Replaces an earlier answer of the type; a type has one owner (the ServiceCatalog notes who
    // registers it, from the caller's line, and names a second owner).
    static void add(int32_t type, Entry entry, std::source_location where = std::source_location::current());
    static void remove(int32_t type);
    static bool has(int32_t type);
    // Runs the type's answer; false, reported once as unanswered, when there is none. An answer
    // that throws is logged and counts as not taken.
    static bool run(int32_t type, const CityMapBuilding& building);
    // Every building type whose tap the city passes on to its owner.
    static const std::vector<int32_t>& passedOn();
    // Every registration dropped (tests).
    static void clear();
};

// The building entries as they stand now, to be put back later: the returned call registers again
// every saved building type that has no answer by then, and leaves alone the types answered
// meanwhile.
std::function<void()> saveBuildingEntries();

} // namespace kt
