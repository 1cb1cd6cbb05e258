#pragma once
// What the battle flow asks of the layers above it and of the services a battle scene needs. Each
// owner installs its part at set-up as Services<BattleFlowServices> (and the return calls as
// Services<BattleLeaveServices>). A battle asked for without its tables or its map layout is
// refused with a logged error.
//
// Every member has one owner, named above its group: the launcher's battle wiring
// (launcher/BattleWiring.cpp) or a feature's entry (features/<name>). The composition check fails
// on a member that a second owner installs.
#include "battle/flow/BattleFlowData.h"
#include "core/Args.h"
#include "core/Services.h"
#include "protocol/embedded_records.h"
#include "protocol/team_instance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
class BaseWnd;
class BattleBaseController;
class BattleCore;
class BattleCreature;
class BattleTables;
struct MapLayout;

struct BattleFlowServices {
    // Filled by guide.
    // Owner: the guide. Whether a tutorial step runs now.
    Hook<bool()> getIsGuiding;
    // Filled by settings.
    // Owner: the settings. The automatic battle switch, off while a tutorial runs.
    Hook<bool()> getAutoBattleOpen;
    // Filled by login.
    // Owner: the login. The overlay window's object; none before it exists.
    Hook<engine::GameObject*()> loadingWnd;

    // Filled by the core wiring.
    // Owner: the battle wiring.
    // What a battle is built from: the battle tables and the layout of a map (none: no such map).
    Hook<std::shared_ptr<const BattleTables>()> battleTables;
    Hook<std::optional<MapLayout>(int32_t mapId)> mapLayout;

    // Filled by login.
    // Owner: the login.
    // The loading overlay: shown for a scene change with the map as its argument, its percentage,
    // its own bar switched on or off, hidden; the scene-transfer overlay between waves.
    Hook<void(int32_t loadingType, int32_t arg)> showLoading;
    Hook<void(int32_t percent)> setLoadingPercent;
    Hook<void(bool shown)> showLoadingBar;
    Hook<void(int32_t loadingType)> hideLoading;
    Hook<void()> showLoadTransfer;
    Hook<void()> hideLoadingTransfer;
    Hook<void()> removeLoadingTransfer;

    // Filled by the core wiring.
    // Owner: the battle wiring.
    // The map scene: loads it, reporting progress (0 to 100), then calls `done`.
    Hook<void(int32_t mapId, std::function<void(int32_t percent)> progress, std::function<void()> done)> showScene;
    // Owner: the battle wiring. The id of the scene shown now (the tutorial's scene trigger names
    // it).
    Hook<int32_t()> currentSceneId;
    // Filled by mainui.
    // Owner: the main interface.
    // The main interface switched to a mode (4 the battle interface), then `done`.
    Hook<void(int32_t uiType, std::function<void()> done)> changeMainUI;

    // Owner: the main interface. The battle screen.
    Hook<void(bool isBoss, int32_t kind, int32_t maxWave)> initBattleUI;
    Hook<void(int32_t secondsLeft)> setBattleLeftTime;
    Hook<void(int32_t wave)> setBattleWave;
    Hook<void(int32_t wave)> flyBattleWave;
    Hook<void(int32_t teamIndex)> setMultiOffLine;
    Hook<void()> hideAllBattleUIEffect;
    Hook<void()> closeBattleWnd;
    // Owner: the main interface. The skill buttons, as the core asks: a lord's cast began, its
    // cooldown, a chosen skill no longer waits, the buttons off (for good once the lord died), the
    // opening cooldown; and the guild boss's damage counter.
    Hook<void(int32_t skillId)> onCastSkill;
    Hook<void(int32_t skillId, int32_t cdMs)> playSkillCd;
    Hook<void(int32_t skillId)> clearWaitCast;
    Hook<void(bool isForever)> disableSkill;
    Hook<void(int32_t cdMs)> firstplaySkillCd;
    Hook<void(int64_t damage)> addGuildBossDamage;
    // Filled by login.
    // Owner: the login.
    // The multi-team loading panel: made under the loading window with the attacking leaders,
    // given the loading percentage or the teams' own (team id, percent), removed.
    Hook<void(const std::vector<BattleFlowData::LoaderInfo>& leaders)> createMultiLoading;
    Hook<void(int32_t percent)> multiLoadingPercent;
    Hook<void(const std::vector<std::pair<int32_t, int32_t>>& percents)> multiLoadingTeams;
    Hook<void()> removeMultiLoading;
    // Filled by campaign.
    // Owner: the campaign (its team instance manager, as the registry makes it).
    // The three-against-one team instance hears of scene changes.
    Hook<void()> registTeamSceneChanged;

    // Filled by the core wiring.
    // Owner: the battle wiring.
    // Preloading of the battle's resources: what the prepared battle will show queued, the
    // loading started, its combined percentage, its lists cleared; and the purge of base resources
    // nothing holds any more.
    Hook<void(const BattleCore& core)> preloadQueue;
    // What a unit made in the middle of the fight will show, queued and loading at once.
    Hook<void(const BattleBaseController& unit)> preloadUnit;
    Hook<void()> preloadStart;
    Hook<int32_t()> preloadPercent;
    Hook<void()> preloadClear;
    Hook<void()> purgeBaseResources;

    // Owner: the battle wiring. Sounds: a skill sound preloaded, a scene sound played, a unit's
    // looping skill sound started and stopped.
    Hook<void(const std::string& name)> preloadSkillSound;
    Hook<void(const std::string& name)> playSceneSound;
    Hook<void(BattleCreature& creature, const std::string& name)> playLoopSound;
    Hook<void(BattleCreature& creature)> stopLoopSound;

    // Owner: the battle wiring. The world camera following a unit's model during the entrance, and
    // let go.
    Hook<void(BattleCreature& creature)> cameraFollow;
    Hook<void()> cameraStopFollow;

    // Owner: the battle wiring. Floating heads: made for a unit, disposed for one, all repositioned,
    // all disposed.
    Hook<void(BattleCreature& creature)> createHead;
    Hook<void(BattleCreature& creature)> disposeHead;
    Hook<void()> updateHeads;
    Hook<void()> disposeAllHeads;

    // Filled by guide.
    // Owner: the guide. The tutorial: an event raised, the guide stopped.
    Hook<void(int32_t event, int32_t value)> guideTrigger;
    Hook<void()> stopGuide;

    // Filled by the core wiring.
    // Owner: the battle wiring. A window of the window framework opened by name with its arguments.
    Hook<void(const std::string& name, const Args& args)> openWindow;

    // Owner: the battle wiring. The pause window's behaviour added to its layout copy; none when it
    // cannot be made.
    Hook<BaseWnd*(engine::GameObject* layout)> makePauseWnd;
};

using BattleFlowHooks = Services<BattleFlowServices>;

// What the result window is opened with: battle type, result, outpost id, rewards, stars, watch
// type, other role id, guide flag, team damage list and team reward list.
struct FieldResultData {
    int32_t battleType = -1;
    int32_t result = 0;
    int32_t outpostId = 0;
    std::vector<qz_net::rw_add> rewards;
    int32_t stars = 0;
    int32_t watchType = 0;
    int64_t otherRoleId = 0;
    bool guideFlag = false;
    std::vector<qz_net::g_outpost_damage> damageList;
    std::vector<qz_net::g_outpost_reward> rewardList;
};

// The places a battle returns to, and what the result window reads of other features. All belong
// to the features that start battles; each answers its fallback while unset.
struct BattleLeaveServices {
    // Filled by campaign.
    // Fields: the last field scene (0 for none), shown; a field shown by id.
    Hook<int32_t()> getLastFieldSceneId;
    Hook<void()> showLastField;
    Hook<void(int32_t fieldId, int32_t arg)> showField;
    // Filled by world_map.
    // The main city; a call run once the scene has changed.
    Hook<void(int32_t arg)> backToMainCity;
    Hook<void(std::function<void()> fn)> addSceneChangedFunc;
    // Filled by items.
    // The inspection service: the remembered field (0 for none) and its return call.
    Hook<int32_t()> checkOtherFieldId;
    Hook<void()> onPKBack;
    // Filled by arena.
    Hook<void(int32_t arg)> arenaOpenWnd;
    // Filled by dungeon.
    Hook<void(bool won)> dungeonBack;
    // Filled by campaign.
    Hook<void(int32_t arg)> robMineRefreshMap;
    Hook<void()> joinLastTowerScene;
    // Filled by guild_war.
    Hook<void()> joinLastGuildBattleScene;
    // Filled by guild.
    Hook<void()> guildChangePosBack;
    // Filled by guild_boss.
    Hook<void()> guildBossEnterMap;
    // Filled by guild_escort.
    Hook<void(int32_t arg)> escortGoCargoMap;
    // Filled by treasures.
    Hook<void()> gemJoinLastTowerScene;
    Hook<void()> gemBackFromRob;
    // Filled by city.
    Hook<void(bool won)> areaUnlockBack;
    Hook<void(bool won)> gridUnlockBack;
    // Filled by league_war.
    Hook<void()> joinLeagueWarCamp;
    // Filled by guild_escort.
    // The escort: whether a replay is still to show, and showing it.
    Hook<bool()> escortHasReplay;
    Hook<void()> escortShowNextReply;
    // Filled by campaign.
    // The stars of an outpost's scene process (0 when unknown), and the instance an outpost fights in.
    Hook<int32_t(int32_t outpostId)> outpostStars;
    Hook<int32_t(int32_t outpostId)> outpostInstanceId;
    // The outpost a server replay of a campaign or tower battle replays (0 when unknown).
    Hook<int32_t(int32_t battleType)> replayOutpostId;
};

using BattleLeaveHooks = Services<BattleLeaveServices>;

} // namespace kt
