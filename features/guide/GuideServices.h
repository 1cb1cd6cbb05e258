#pragma once
// What the tutorial asks of features built after it, installed by each owner at set-up as
// Services<GuideServices>: the main interface, the battle flow, the facts the step conditions
// test, the scene points its steps point at and the city's camera moves. Until a hook is
// installed a question answers no (no such hero, quest or building, level 0) and an action does
// nothing, logged once, so a condition that needs it fails and a step that needs it stops.
#include "core/Services.h"
#include "engine/Math.h"
#include "engine/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}

struct GuideServices {
    // Filled by guide.
    // ---- the main interface (its coordinator and the main window)
    // The main window exists and is not displayed; a step then waits.
    Hook<bool()> isMainWndHidden;

    // ---- the battle flow
    // The battle in progress is a scripted one; it is fighting (not being set up or left).
    Hook<bool()> isScenarioBattle;
    Hook<bool()> isInbattle;
    // Leaves the battle as finished, the normal way.
    Hook<void()> leaveBattleFinished;
    // The world camera's view as a grey picture at interface size; none when there is no camera
    // (the tutorial's own set-up fills it from the world's capture).
    Hook<engine::ui::TexturePtr()> captureGrayScene;

    // Filled by heroes.
    // ---- the heroes, the line-up and the lord's skills
    Hook<bool(int64_t heroId, int32_t skillId)> IsLearnSkill;
    // Filled by guide.
    Hook<int32_t(int32_t skillId, int32_t mode)> getSlotBySkillID;
    // Filled by heroes.
    Hook<int32_t()> followerNum;
    // Filled by guide.
    Hook<int32_t()> getFieldFollowerNum;
    // Filled by heroes.
    Hook<int32_t(int32_t protoId)> heroCountByProto;
    // The hero at position n (from 1) in the hero window's order; none when there is none.
    Hook<std::optional<int64_t>(int32_t n)> getHeroIdByShowOrder;
    Hook<int32_t(int64_t heroId)> heroLevel;
    // Filled by guide.
    Hook<int64_t(int32_t fieldId)> getHeroIdByfieldId;
    // Filled by heroes.
    Hook<int32_t(int32_t pointType)> getLeftPointByType;

    // Filled by campaign.
    // ---- the campaign, team instances, the tower, exchanges, the arena and the dungeon
    Hook<bool(int32_t levelId)> getLevelIsOpen;
    Hook<int32_t()> firstKillNum;
    Hook<bool(int32_t boxId)> fieldBoxCanGet;
    Hook<bool(int32_t levelId)> mulLevelIsPass;
    Hook<bool(int32_t boxId)> mulBoxCanGet;
    Hook<bool(int32_t levelId)> exchangeFinished;
    Hook<bool(int32_t levelId)> pataLevelIsPass;
    // Filled by arena.
    Hook<bool()> isBeatArena;
    // Filled by dungeon.
    Hook<bool()> dungeonIsChecked;
    // Filled by arena.
    // The arena's window, opened once the rivals arrived.
    Hook<void(bool direct)> arenaOpenWnd;

    // Filled by quests.
    // ---- quests, the library, mail, events and offers, the lord's profile
    Hook<bool(int32_t protoId)> hasTask;
    Hook<bool(int32_t protoId)> hasListTask;
    Hook<bool()> getIsSubmit;
    // Filled by lord.
    Hook<bool(int32_t bookId)> isBookRead;
    // Filled by mail.
    Hook<bool(int32_t detailType)> hasMailOfDetailType;
    // Filled by racing.
    Hook<int32_t(int32_t outpostId)> raceRewardType;
    Hook<bool()> isInRacing;
    // Filled by offers.
    Hook<bool(int32_t day)> newGiftReceived;
    Hook<bool(int32_t day)> newGiftCanReceive;
    // Filled by lord.
    Hook<bool()> isFirstChangeName;

    // Filled by city.
    // ---- the city: buildings, queues, technology, area unlocks
    Hook<int32_t(int32_t buildingType)> buildingCountByType;
    Hook<bool(int32_t queueType)> hasFreeConstruct;
    // Filled by tech.
    // The player's level of a technology; none without a record.
    Hook<std::optional<int32_t>(int32_t techId)> techLevel;
    // Filled by city.
    Hook<bool(int32_t resType)> resCanGain;
    Hook<bool()> alchemyCanGain;
    Hook<bool(int32_t outpostId)> areaOutpostIsBeaten;
    Hook<bool(int32_t outpostId)> buildingOutpostIsBeaten;
    Hook<bool(int32_t outpostId)> areaIsChecked;
    // The city building map is shown, and its state (2: an outpost is being attacked).
    Hook<bool()> getIsInMapBuildingScene;
    Hook<int32_t()> mapBuildingState;
    // Camera moves of the city map, with their end call (true: ended normally).
    Hook<void(int32_t areaId, std::function<void(bool)> end)> MoveToMapBeforeArea;
    Hook<void(int32_t locationId, std::function<void(bool)> end)> MoveToMapLocation;
    Hook<void(int32_t locationId)> onChooseBuildAtPos;
    // Filled by hero_window.
    // The hero window presses the go-to-line-up button of the hero cell at an index.
    Hook<void(int32_t index)> onChooseHeroGoBtn;

    // Filled by guide.
    // ---- the 3D scene
    // A world point as a point of the interface root's world (through the world camera to the
    // screen and back through the interface camera at depth 0); none without cameras.
    Hook<std::optional<engine::Vector3>(engine::Vector3 world)> sceneToUIWorld;
    // A rotating model view shows a model (no idle or start action, no dragging).
    Hook<void(engine::GameObject* view, int32_t modelId)> showPortraitModel;
    // Filled by world_map.
    // The root of the city scene (its "CameraPos" node holds the camera stations); none outside it.
    Hook<engine::GameObject*()> cityThingRoot;

    // Filled by quests.
    // ---- what a tap on a city building starts
    Hook<void()> send_quest_query_list_c2s;
    // Filled by rankings.
    Hook<void()> send_rank_query_self_indexs_c2s;
    // Filled by guild.
    Hook<bool()> GetIsHaveGuild;
    Hook<void()> send_guild_enter_building_c2s;
    // Filled by campaign.
    Hook<bool()> getMineDataIsInit;
    Hook<void()> send_seize_join_map_c2s;
    // Filled by dungeon.
    Hook<bool()> getDungeonIsHadCheck;
    Hook<void()> send_dungeon_check_status_c2s;
    Hook<void()> onGoToDunGeon;
    // Filled by treasures.
    Hook<void(int32_t id)> gemOnGoToOutpost;
    // Filled by campaign.
    Hook<void()> openWorldscene;
    Hook<void(int32_t fieldId, int32_t level)> showField;
};

using GuideHooks = Services<GuideServices>;

} // namespace kt
