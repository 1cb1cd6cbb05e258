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
    // --- The scene and its windows.
    std::function<int32_t()> sceneId;
    std::function<void(std::string_view name, const Args& args)> openWnd;
    std::function<void(std::string_view name)> hideWnd;
    std::function<void()> hideAllWithOutUIWnd;
    // Registers `then` to run once the main city has been entered, and goes back to it.
    std::function<void(std::function<void()> then)> backToMainCityThen;
    std::function<void(const std::string& text)> showSystemTips;
    // --- Feature locks: true when open; a locked feature shows its own tip.
    std::function<bool(int32_t funcId)> checkandFlyTip;
    // --- The campaign's fields and outposts.
    std::function<int32_t(int32_t level)> getSceneIdByLevel;
    std::function<bool(int32_t field)> getWorldMapIsOpen;
    std::function<bool(int32_t level)> getLevelIsUnlock;
    std::function<int32_t(int32_t playerType)> getNextOutpostIdByDifficultyModel;
    std::function<int32_t()> fieldId;
    std::function<void(int32_t field, int32_t level)> showField;
    // Moves the field's view to the level; false when it cannot (then `done` never runs).
    std::function<bool(int32_t level, std::function<void()> done)> setViewPortTo;
    std::function<void()> showFieldLoading;
    std::function<void()> hideFieldLoading;
    // --- The city camera and rules.
    std::function<void(int32_t buildingType)> moveToMaxLevelBuild;
    std::function<void(int32_t buildingType)> moveToMinLevelBuild;
    std::function<int32_t(int32_t resType)> getBuildingTypeByResType;
    // --- The tutorial.
    std::function<void()> stopGuide;
    std::function<void(int32_t triggerType, const Args& args)> triggerGuideEvent;
    // --- The construct queues: the least time left of the player's quest queues.
    std::function<int32_t()> taskQueueMinLeftTime;
    // --- Features built after this one.
    std::function<bool(int32_t showType)> achieveHaveCanGetReward;
    // Every achievement of the show type is finished.
    std::function<bool(int32_t showType)> getIsFinishAchieve;
    // The achievements of a show type in display order, the featured one first.
    std::function<std::vector<AchievementVo>(int32_t showType)> getDisplayAchieveTaskData;
    std::function<void(int32_t protoId, engine::Vector3 startPos)> sendAchieveRewards;
    std::function<void(bool)> arenaOpenWnd;
    std::function<void()> questBoardOpenWnd;
    std::function<void()> gotoFaceBook;
    std::function<void()> robMineJoinMap;
};

using InternalQuestHooks = Services<InternalQuestServices>;

} // namespace kt
