#pragma once
// What the battle flow asks of the layers above it and of the services a battle scene needs. Each
// owner installs its part at set-up as Services<BattleFlowServices> (and the return calls as
// Services<BattleLeaveServices>). A battle asked for without its tables or its map layout is
// refused with a logged error.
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
class BattleCore;
class BattleCreature;
class BattleTables;
struct MapLayout;

struct BattleFlowServices {
    std::function<bool()> getIsGuiding;
    std::function<bool()> getAutoBattleOpen;
    // The overlay window's object; none before it exists.
    std::function<engine::GameObject*()> loadingWnd;

    // What a battle is built from: the battle tables and the layout of a map (none: no such map).
    std::function<std::shared_ptr<const BattleTables>()> battleTables;
    std::function<std::optional<MapLayout>(int32_t mapId)> mapLayout;

    // The loading overlay: shown for a scene change with the map as its argument, its percentage,
    // its own bar switched on or off, hidden; the scene-transfer overlay between waves.
    std::function<void(int32_t loadingType, int32_t arg)> showLoading;
    std::function<void(int32_t percent)> setLoadingPercent;
    std::function<void(bool shown)> showLoadingBar;
    std::function<void(int32_t loadingType)> hideLoading;
    std::function<void()> showLoadTransfer;
    std::function<void()> hideLoadingTransfer;
    std::function<void()> removeLoadingTransfer;

    // The map scene: loads it, reporting progress (0 to 100), then calls `done`.
    std::function<void(int32_t mapId, std::function<void(int32_t percent)> progress, std::function<void()> done)>
        showScene;
    // The id of the scene shown now (the tutorial's scene trigger names it).
    std::function<int32_t()> currentSceneId;
    // The main interface switched to a mode (4 the battle interface), then `done`.
    std::function<void(int32_t uiType, std::function<void()> done)> changeMainUI;

    // The battle screen.
    std::function<void(bool isBoss, int32_t kind, int32_t maxWave)> initBattleUI;
    std::function<void(int32_t secondsLeft)> setBattleLeftTime;
    std::function<void(int32_t wave)> setBattleWave;
    std::function<void(int32_t wave)> flyBattleWave;
    std::function<void(int32_t teamIndex)> setMultiOffLine;
    std::function<void()> hideAllBattleUIEffect;
    std::function<void()> closeBattleWnd;
    // The skill buttons, as the core asks: a lord's cast began, its cooldown, a chosen skill no
    // longer waits, the buttons off (for good once the lord died), the opening cooldown; and the
    // guild boss's damage counter.
    std::function<void(int32_t skillId)> onCastSkill;
    std::function<void(int32_t skillId, int32_t cdMs)> playSkillCd;
    std::function<void(int32_t skillId)> clearWaitCast;
    std::function<void(bool isForever)> disableSkill;
    std::function<void(int32_t cdMs)> firstplaySkillCd;
    std::function<void(int64_t damage)> addGuildBossDamage;
    // The multi-team loading panel: made under the loading window with the attacking leaders,
    // given the loading percentage or the teams' own (team id, percent), removed.
    std::function<void(const std::vector<BattleFlowData::LoaderInfo>& leaders)> createMultiLoading;
    std::function<void(int32_t percent)> multiLoadingPercent;
    std::function<void(const std::vector<std::pair<int32_t, int32_t>>& percents)> multiLoadingTeams;
    std::function<void()> removeMultiLoading;
    // The three-against-one team instance hears of scene changes.
    std::function<void()> registTeamSceneChanged;

    // Preloading of the battle's resources: what the prepared battle will show queued, the
    // loading started, its combined percentage, its lists cleared; and the purge of base resources
    // nothing holds any more.
    std::function<void(const BattleCore& core)> preloadQueue;
    std::function<void()> preloadStart;
    std::function<int32_t()> preloadPercent;
    std::function<void()> preloadClear;
    std::function<void()> purgeBaseResources;

    // Sounds: a skill sound preloaded, a scene sound played, a unit's looping skill sound started
    // and stopped.
    std::function<void(const std::string& name)> preloadSkillSound;
    std::function<void(const std::string& name)> playSceneSound;
    std::function<void(BattleCreature& creature, const std::string& name)> playLoopSound;
    std::function<void(BattleCreature& creature)> stopLoopSound;

    // The world camera following a unit's model during the entrance, and let go.
    std::function<void(BattleCreature& creature)> cameraFollow;
    std::function<void()> cameraStopFollow;

    // Floating heads: made for a unit, disposed for one, all repositioned, all disposed.
    std::function<void(BattleCreature& creature)> createHead;
    std::function<void(BattleCreature& creature)> disposeHead;
    std::function<void()> updateHeads;
    std::function<void()> disposeAllHeads;

    // The tutorial: an event raised, the guide stopped.
    std::function<void(int32_t event, int32_t value)> guideTrigger;
    std::function<void()> stopGuide;

    // A window of the window framework opened by name with its arguments.
    std::function<void(const std::string& name, const Args& args)> openWindow;

    // The player's role id (0 before the player is known).
    std::function<int64_t()> playerRoleId;
    // The pause window's behaviour added to its layout copy; none when it cannot be made.
    std::function<BaseWnd*(engine::GameObject* layout)> makePauseWnd;
};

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
    // Fields: the last field scene (0 for none), shown; a field shown by id.
    std::function<int32_t()> getLastFieldSceneId;
    std::function<void()> showLastField;
    std::function<void(int32_t fieldId, int32_t arg)> showField;
    // The main city; a call run once the scene has changed.
    std::function<void(int32_t arg)> backToMainCity;
    std::function<void(std::function<void()> fn)> addSceneChangedFunc;
    // The inspection service: the remembered field (0 for none) and its return call.
    std::function<int32_t()> checkOtherFieldId;
    std::function<void()> onPKBack;
    std::function<void(int32_t arg)> arenaOpenWnd;
    std::function<void(bool won)> dungeonBack;
    std::function<void(int32_t arg)> robMineRefreshMap;
    std::function<void()> joinLastTowerScene;
    std::function<void()> joinLastGuildBattleScene;
    std::function<void()> guildChangePosBack;
    std::function<void()> guildBossEnterMap;
    std::function<void(int32_t arg)> escortGoCargoMap;
    std::function<void()> gemJoinLastTowerScene;
    std::function<void()> gemBackFromRob;
    std::function<void(bool won)> areaUnlockBack;
    std::function<void(bool won)> gridUnlockBack;
    std::function<void()> joinLeagueWarCamp;
    // The escort: whether a replay is still to show, and showing it.
    std::function<bool()> escortHasReplay;
    std::function<void()> escortShowNextReply;
    // The stars of an outpost's scene process (0 when unknown), and the instance an outpost fights in.
    std::function<int32_t(int32_t outpostId)> outpostStars;
    std::function<int32_t(int32_t outpostId)> outpostInstanceId;
    // The outpost a server replay of a campaign or tower battle replays (0 when unknown).
    std::function<int32_t(int32_t battleType)> replayOutpostId;
};

} // namespace kt
