#pragma once
// What the city asks of the features built after it (the world manager, the city map and its
// unlocking, guilds, charging, activities, the arena, mines, the dungeon, the shop, the resource
// output, alchemy, the internal quests), installed by each owner at set-up as
// Services<CityServices>. Until then a question answers no, zero or none and an action does
// nothing; each logs "not available" once.
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}
class BuildingMapView;

struct CityServices {
    // --- The world manager: whether the city is shown with its buildings, the city scene's object
    // of a camera type (0 the city itself), a scene change waiting to run, and the way back.
    std::function<bool()> isShowBuilding;
    std::function<engine::GameObject*(int32_t cameraType)> getBuilding;
    std::function<bool()> getIsHaveSceneChangedFunc;
    std::function<void(bool)> backToMainCity;

    // --- The city map: attaches the map's behaviour to the "3DUI/BuildPanel" node.
    std::function<BuildingMapView*(engine::GameObject& buildPanel)> attachBuildingMap;
    // --- Area and grid unlocking: whether an outpost of the city's unlock chains is beaten.
    std::function<bool(int32_t outpostId)> getoutpostIdIsBeaten;

    // --- Charging: a card of the type is held, and the charge window.
    std::function<bool(int32_t cardType)> getIshaveCard;
    std::function<void(int32_t, int32_t, int32_t)> onOpenChargeWnd;

    // --- Guilds: membership, help already asked for a queue, the help request.
    std::function<bool()> GetIsHaveGuild;
    std::function<bool(int32_t queueId)> getQueueIsHadApplyHelp;
    std::function<void(int32_t queueId)> send_guild_queue_help_apply_c2s;

    // --- Function tips of building entrances, by the feature that owns the building.
    std::function<bool()> guildTipVisible;
    std::function<bool(int32_t showType)> activityTipVisible;
    std::function<bool()> arenaTipVisible;
    std::function<bool()> robMineTipVisible;
    std::function<bool()> dungeonTipsVisible;
    // The college shop's discount flag (1: on).
    std::function<int32_t()> collegeDiscountTag;
    // The resource building at the location is full.
    std::function<bool(int32_t location, int32_t type)> checkResReachBuildingMaxLimit;
    std::function<bool()> checkCanGainAnyDurgs;

    // --- Internal quests: the name key of the quest at an index (empty when unknown).
    std::function<std::string(int32_t index)> internalQuestNameKey;
    // The achievement guide: whether it runs for a building level-up, the building type it
    // guides to, and ending it.
    std::function<bool()> inBuildingLevelUpGuide;
    std::function<int32_t()> curGuideCondition;
    std::function<void()> ResetAchieveTaskGuide;
};

using CityHooks = Services<CityServices>;

} // namespace kt
