#pragma once
// What the city map shows of the building records, and what it asks of the building manager, the
// building rules and the construct queues; the building taps that belong to other features go
// through BuildingEntries.
#include "core/Args.h"
#include "engine/Math.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kt::engine {
namespace ui {
class UISprite;
}
} // namespace kt::engine

namespace kt {

// What the map shows of the building record at a location.
struct CityMapBuilding {
    int32_t location = 0;
    int32_t type = 0;
    int32_t level = 0;
    // Being built, upgraded or removed.
    bool constructing = false;
    // A construct queue works on it.
    bool inConstructQueue = false;
    // The record itself, handed to the building's windows as their one argument.
    std::any record;
    // Where the tapped building stands on the interface: what its tap collects flies from here.
    engine::Vector3 uiWorldPos;
};

// The countdown of the building queue at a location.
struct CityMapQueue {
    int64_t leftSeconds = 0;
    float percent = 0.0f;
};

// The map's questions, answered by the building store and the building rules at the city's top and
// by the construct queues.
namespace citymap {
// Records (building manager).
std::optional<CityMapBuilding> getBuildDataAtPos(int32_t location);
bool getIsUnLockAtArea(int32_t area);
void setChooseBuildingLocation(int32_t location);
bool getBuildingTipVisibleByBuildingType(int32_t type, int32_t location);
void onChallengeBuildingUnLock(int32_t outpost);

// Building rules.
std::string getBuildingName(int32_t type);
// The picture of a standing building; the sprite keeps its width when sameScale is true.
void setBuildingSp(engine::ui::UISprite& sprite, const CityMapBuilding& building, bool sameScale);
void setBuildingTypeSp(engine::ui::UISprite& sprite, int32_t type, int32_t level, bool sameScale);
bool getIsCanLevelUp(int32_t type);
bool getBuildingIsCanImmitilyLevelUp(const CityMapBuilding& building);
bool getIsArriveMaxLevel(const CityMapBuilding& building);
bool getIsCanUnLockByOutPost(int32_t location);
bool getIsCanNotUnLockFixBuildingByOutPost(int32_t location);

// Construct queues.
bool getBuildQueueIsHaveFree();
std::optional<CityMapQueue> getBuildingQueueByLocation(int32_t location);
} // namespace citymap

// Gives the building manager its map and its unlock question, and the main screen the city's touch
// handler for the main-building view (game set-up, after the tutorial's own touch handler is set).
void installCityMapServices();

// The table rules of the city's positions and areas.
namespace citytables {
// The outpost that opens an area: the first condition value; 0 without one.
int32_t areaOutpost(int32_t area);
// The position's unlock outpost; 0 without a row or without an outpost.
int32_t positionOutpost(int32_t location);
bool hasPosition(int32_t location);
} // namespace citytables

} // namespace kt
