#pragma once
// What the city map needs of the building manager, the building rules, the construct queues and
// the main screen, installed by the city's set-up (installCityMapServices); the building taps that
// belong to other features go through BuildingEntries.
#include "core/Args.h"
#include "core/Services.h"
#include "engine/Math.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kt::engine {
class Behaviour;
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

struct CityMapServices {
    // Records (building manager).
    Hook<std::optional<CityMapBuilding>(int32_t location)> getBuildDataAtPos;
    Hook<bool(int32_t area)> getIsUnLockAtArea;
    Hook<void(int32_t location)> setChooseBuildingLocation;
    Hook<bool(int32_t type, int32_t location)> getBuildingTipVisibleByBuildingType;
    Hook<void(int32_t outpost)> onChallengeBuildingUnLock;

    // Building rules.
    Hook<std::string(int32_t type)> getBuildingName;
    // The picture of a standing building; the sprite keeps its width when sameScale is true.
    Hook<void(engine::ui::UISprite& sprite, const CityMapBuilding& building, bool sameScale)> setBuildingSp;
    Hook<void(engine::ui::UISprite& sprite, int32_t type, int32_t level, bool sameScale)> setBuildingTypeSp;
    Hook<bool(int32_t type)> getIsCanLevelUp;
    Hook<bool(const CityMapBuilding& building)> getBuildingIsCanImmitilyLevelUp;
    Hook<bool(const CityMapBuilding& building)> getIsArriveMaxLevel;
    Hook<bool(int32_t location)> getIsCanUnLockByOutPost;
    Hook<bool(int32_t location)> getIsCanNotUnLockFixBuildingByOutPost;

    // Construct queues.
    Hook<bool()> getBuildQueueIsHaveFree;
    Hook<std::optional<CityMapQueue>(int32_t location)> getBuildingQueueByLocation;

    // The main screen's city touch area (null without a main screen).
    Hook<engine::Behaviour*()> getBuildTouch;
};

using CityMapHooks = Services<CityMapServices>;

// Answers the map's questions from the city's building store, rules and queues, gives the building
// manager its map and its unlock question, and the main screen the city's touch handler for the
// main-building view (game set-up, after the tutorial's own touch handler is set).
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
