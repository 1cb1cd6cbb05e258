#pragma once
// What the player state, the feature gate and the shared popups ask of subsystems built after
// them (the battle flow, the city buildings, the world map, the activity hub, achievements, the
// publisher channel and the tutorial), installed by each owner at set-up as
// Services<PlayerServices>. Until then a question answers no (no battle scene, level 0, no store
// service) and an action does nothing, logged once.
#include "core/OrderedMap.h"
#include "core/Services.h"
#include "defs/GuideDefine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

using GuideTriggerType = Module::GuideDefine::GuideTriggerType;

// Priorities of a callback waiting for the next scene change (one waits at a time: an equal or
// higher priority replaces it).
enum class SceneCallPriority : int32_t { BACK_WND = 0, CLICK_WND = 1, GUIDE_HIGH = 2 };

struct PlayerServices {
    // Filled by player.
    // The battle flow: a battle scene is being set up, fought, shown or left.
    Hook<bool()> isInbattleScene;

    // Filled by world_map.
    // The world map and city scenes: a callback after the next scene change; the way back to the
    // main city (with a change of the main interface's mode).
    Hook<void(std::function<void()> fn, SceneCallPriority priority)> addSceneChangedFunc;
    Hook<void(bool changeUI)> backToMainCity;

    // Filled by city.
    // The city buildings.
    Hook<int32_t(int32_t buildingType)> getMaxLevelByType;
    Hook<void(const std::vector<int32_t>& functionIds)> OnNewFuncOpenIds;
    Hook<void(int32_t buildingType)> MoveToMaxLevelBuild;
    Hook<void(int32_t buildingType, int32_t location)> updateBuildingTipVisibleByBuildingType;
    // Gold prices: of a time in seconds, and of resource amounts by type.
    Hook<int64_t(int64_t seconds)> getTimeCostGold;
    Hook<int64_t(const OrderedMap<int32_t, int64_t>& amounts)> getResCostGold;

    // Filled by activity.
    // The activity hub: whether the store service is offered, its red dots, and the store-page favour.
    Hook<bool()> getGoogleActivityIsOpen;
    Hook<void(int32_t tipType)> updateTipVisible;
    Hook<void()> send_socially_google_favor_c2s;

    // Filled by achievements.
    // Achievements: the lord level as a leaderboard score.
    Hook<void(int32_t level)> updateLeaderboards;

    // Filled by guide.
    // The tutorial: a trigger with its text parameter.
    Hook<void(GuideTriggerType type, const std::string& param)> TriggerEvent;
};

using PlayerHooks = Services<PlayerServices>;

} // namespace kt
