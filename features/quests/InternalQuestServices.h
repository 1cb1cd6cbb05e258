#pragma once
// What the internal quests and the achievement go-to ask of the rest of the client: the scene and
// its windows, the feature locks, the campaign's fields and outposts, the city camera, the
// tutorial, and the features built after this one (achievements, the arena, the quest board,
// activities, mines). Installed at set-up as Services<InternalQuestServices>; until a hook is
// installed a question answers no or zero and an action does nothing, logging "not available"
// once.
#include "core/Args.h"
#include "core/Services.h"
#include "defs/AchievementDefine.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// One achievement record as its manager keeps it: read here, never written.
struct AchievementVo {
    static constexpr int32_t UNFINISH = static_cast<int32_t>(AchievementDefine::AchievementState::UNFINISH);
    static constexpr int32_t FINISH = static_cast<int32_t>(AchievementDefine::AchievementState::FINISH);
    int32_t p_protoId = 0;
    int32_t p_state = UNFINISH;
    int32_t p_value = 0;
    bool p_isFeature = false;
};

struct InternalQuestServices {
    // Filled by quests.
    // --- The scene and its windows.
    Hook<int32_t()> sceneId;
    Hook<void(std::string_view name, const Args& args)> openWnd;
    Hook<void(std::string_view name)> hideWnd;
    Hook<void()> hideAllWithOutUIWnd;
    // Registers `then` to run once the main city has been entered, and goes back to it.
    Hook<void(std::function<void()> then)> backToMainCityThen;
    Hook<void(const std::string& text)> showSystemTips;
    // --- Feature locks: true when open; a locked feature shows its own tip.
    Hook<bool(int32_t funcId)> checkandFlyTip;
    // --- The campaign's fields and outposts.
    Hook<int32_t(int32_t level)> getSceneIdByLevel;
    Hook<bool(int32_t field)> getWorldMapIsOpen;
    Hook<bool(int32_t level)> getLevelIsUnlock;
    Hook<int32_t(int32_t playerType)> getNextOutpostIdByDifficultyModel;
    Hook<int32_t()> fieldId;
    Hook<void(int32_t field, int32_t level)> showField;
    // Moves the field's view to the level; false when it cannot (then `done` never runs).
    Hook<bool(int32_t level, std::function<void()> done)> setViewPortTo;
    Hook<void()> showFieldLoading;
    Hook<void()> hideFieldLoading;
    // --- The city camera and rules.
    Hook<void(int32_t buildingType)> moveToMaxLevelBuild;
    Hook<void(int32_t buildingType)> moveToMinLevelBuild;
    Hook<int32_t(int32_t resType)> getBuildingTypeByResType;
    // --- The tutorial.
    Hook<void()> stopGuide;
    Hook<void(int32_t triggerType, const Args& args)> triggerGuideEvent;
    // --- The construct queues: the least time left of the player's quest queues.
    Hook<int32_t()> taskQueueMinLeftTime;
    // Filled by achievements.
    // --- Features built after this one.
    Hook<bool(int32_t showType)> achieveHaveCanGetReward;
    // Every achievement of the show type is finished.
    Hook<bool(int32_t showType)> getIsFinishAchieve;
    // The achievements of a show type in display order, the featured one first.
    Hook<std::vector<AchievementVo>(int32_t showType)> getDisplayAchieveTaskData;
    Hook<void(int32_t protoId, engine::Vector3 startPos)> sendAchieveRewards;
    // Filled by arena.
    Hook<void(bool)> arenaOpenWnd;
    // Filled by quests.
    Hook<void()> questBoardOpenWnd;
    // Filled by social_rewards.
    Hook<void()> gotoFaceBook;
    // Filled by quests.
    Hook<void()> robMineJoinMap;
};

using InternalQuestHooks = Services<InternalQuestServices>;

} // namespace kt
