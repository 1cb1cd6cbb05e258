#pragma once
// What the world layer needs from the layers above it, installed at set-up (kt::Services): the
// name plates of creatures, the tutorial, the main interface and the loading overlay at scene
// changes, the server's hour and the city's wall-map flag, the features that leave their scenes,
// and the facts about the installed application that the launcher reads at start-up. The
// effects of models are filled by the world's own effect manager, and the loaded map as the map
// touch areas read it by the world's scene manager (World::installWorldWiring).
#include "core/Services.h"
#include "defs/SceneDefine.h"
#include "world/model/IBaseEffect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kt {
class AssetManager;
class KetravoBehaviour;
class ModelCacheManager;
class SoundManager;
} // namespace kt

namespace kt::World {

class BaseModel;
class GOBaseCreature;

// A creature's name plate (hp and anger bars): the world-map code makes them.
class BaseCreatureHead {
public:
    virtual ~BaseCreatureHead() = default;
    // Moves the plate to the screen point of the creature's billboard node.
    virtual void updatePos() = 0;
};

using MapType = SceneDefine::SceneMapType;

struct WorldServices {
    // Filled by the core wiring.
    // An effect by id on a model (the model's own and its equipment's), and on its mount; none
    // when the effect cannot be made. `cached` says whether the effect may come from the pool.
    Hook<IBaseEffectPtr(int32_t effectId, BaseModel* model, bool cached)> createEffectByModel;
    Hook<IBaseEffectPtr(int32_t effectId, BaseModel* model, bool cached)> createRideEffectByModel;
    // The installed package's version code, read once at start-up (0 when it cannot be read).
    Hook<int32_t()> androidVersionCode;

    // Filled by world_map.
    // Name plates: made for a creature (listening to its bag), given back, and all moved after the
    // camera moved.
    Hook<std::shared_ptr<BaseCreatureHead>(GOBaseCreature* creature)> createCreatureHead;
    Hook<void(const std::shared_ptr<BaseCreatureHead>& head)> disposeHead;
    Hook<void()> updateHeads;

    // Filled by guide.
    // Scene changes: the tutorial stops unless its step may go on across scenes; the main
    // interface hears that the scene was cleared; the loading overlay shows a percentage.
    Hook<void()> onBeforeChangeScene;
    // Filled by mainui.
    Hook<void()> onSceneClear;
    // Filled by login.
    Hook<void(int32_t percent)> setLoadingPercent;
    // Filled by mainui.
    // The main interface hears that the camera moved, and that it was pulled to a target (true)
    // or came back (false); nothing while no interface listens.
    Hook<void()> onSceneMove;
    Hook<void(bool isPull)> onCameraPull;
    // Filled by campaign.
    // The player stands in a campaign field, or in the league war's camp scene (camera pulls there
    // keep the interface informed).
    Hook<bool()> isInField;
    // Filled by league.
    Hook<bool()> isInLeagueWarScene;
    // Filled by login.
    // The server's current hour, 0-23 (UTC), which picks the main city's day or night; and
    // whether the city shows its wall map.
    Hook<int32_t()> serverHour;
    // Filled by world_map.
    Hook<bool()> isShowBuilding;
    // Filled by the core wiring.
    // The loaded map, for the map touch areas: whether a scene load runs, and the map's layout
    // name (its map_proto `prefabName`, else the scene's name followed by "Prefab").
    Hook<bool()> isSceneLoading;
    Hook<std::string()> mapLayoutName;

    // Filled by city.
    // The features that own a kind of map, told to leave it before the next map loads.
    Hook<void()> leaveMainCityBuildings;
    // Filled by campaign.
    Hook<void(MapType newMapType)> fieldSceneLeave;
    // Filled by guild_escort.
    Hook<void(MapType newMapType)> guildEscortSceneLeave;
    // Filled by campaign.
    Hook<void(bool isActive)> leaveTowerScene;
    // Filled by guild_war.
    Hook<void(bool isActive)> leaveGuildBattleScene;
    Hook<void(bool isActive)> leaveGuildBattleInBattleScene;
    // Filled by guild_boss.
    Hook<void(bool isActive)> leaveGuildBossScene;
    // Filled by treasures.
    Hook<void(bool isActive, bool isfromui)> gemLeaveTowerScene;
    // Filled by dungeon.
    Hook<void(bool isActive)> leaveDunGeonScene;
    // Filled by league_war.
    Hook<void(bool isActive)> leaveCampScene;
};

using WorldHooks = Services<WorldServices>;

// The version code, 0 while no launcher installed it. Actions apply their play speed only above 26.
int32_t androidVersionCode();
// The behaviour alive for the whole run (the game-start behaviour once the launcher runs), on which
// the world's delayed calls and frame-stepped routines run. Never none: until the launcher's is
// there (and in tests) a lasting behaviour of the interface's own stands in, so the world counts on
// it; a caller that finds none all the same logs an error and answers its waiter at once.
KetravoBehaviour* gameStartBehaviour();

// The registry's managers when set, else the session's own (the singletons).
AssetManager* assetManager();
SoundManager* soundManager();
} // namespace kt::World
