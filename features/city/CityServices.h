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
    // Filled by world_map.
    // --- The world manager: whether the city is shown with its buildings, the city scene's object
    // of a camera type (0 the city itself), a scene change waiting to run, and the way back.
    Hook<bool()> isShowBuilding;
    Hook<engine::GameObject*(int32_t cameraType)> getBuilding;
    Hook<bool()> getIsHaveSceneChangedFunc;
    Hook<void(bool)> backToMainCity;

    // Filled by city.
    // --- The city map: attaches the map's behaviour to the "3DUI/BuildPanel" node.
    Hook<BuildingMapView*(engine::GameObject& buildPanel)> attachBuildingMap;
    // --- Area and grid unlocking: whether an outpost of the city's unlock chains is beaten.
    Hook<bool(int32_t outpostId)> getoutpostIdIsBeaten;

    // Filled by charging.
    // --- Charging: a card of the type is held, and the charge window.
    Hook<bool(int32_t cardType)> getIshaveCard;
    Hook<void(int32_t, int32_t, int32_t)> onOpenChargeWnd;

    // Filled by guild.
    // --- Guilds: membership, help already asked for a queue, the help request.
    Hook<bool()> GetIsHaveGuild;
    // Filled by guild_help.
    Hook<bool(int32_t queueId)> getQueueIsHadApplyHelp;
    Hook<void(int32_t queueId)> send_guild_queue_help_apply_c2s;

    // Filled by guild.
    // --- Function tips of building entrances, by the feature that owns the building.
    Hook<bool()> guildTipVisible;
    // Filled by activity.
    Hook<bool(int32_t showType)> activityTipVisible;
    // Filled by arena.
    Hook<bool()> arenaTipVisible;
    // Filled by campaign.
    Hook<bool()> robMineTipVisible;
    // Filled by dungeon.
    Hook<bool()> dungeonTipsVisible;
    // Filled by shops.
    // The college shop's discount flag (1: on).
    Hook<int32_t()> collegeDiscountTag;
    // Filled by city.
    // The resource building at the location is full.
    Hook<bool(int32_t location, int32_t type)> checkResReachBuildingMaxLimit;
    Hook<bool()> checkCanGainAnyDurgs;

    // Filled by quests.
    // --- Internal quests: the name key of the quest at an index (empty when unknown).
    Hook<std::string(int32_t index)> internalQuestNameKey;
    // The achievement guide: whether it runs for a building level-up, the building type it
    // guides to, and ending it.
    Hook<bool()> inBuildingLevelUpGuide;
    Hook<int32_t()> curGuideCondition;
    Hook<void()> ResetAchieveTaskGuide;
};

using CityHooks = Services<CityServices>;

} // namespace kt
