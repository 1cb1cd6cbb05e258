/*
 * Connects the internal quests to other features through three tables of callbacks.
 * InternalQuestHooks lets the quest code reach scenes, windows, fields and guides, while CityHooks
 * and TechHooks let the city and technology code read quest state in the other direction. The
 * lambdas look up their managers when they are called, not when they are installed, so filling the
 * tables starts no manager.
 */
#include "features/quests/InternalQuestSetup.h"

#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityServices.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/guide/GuideManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/PlayerServices.h"
#include "features/quests/InternalQuestManager.h"
#include "features/quests/InternalQuestServices.h"
#include "features/tech/TechServices.h"
#include "features/world_map/WorldManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

namespace kt {

// Running this again simply assigns the same callbacks once more. It sets only the entries named
// below: the achievement entries that the quest window asks for through callOr are not among them.
void installInternalQuestServices() {
    using LoadingType = Module::LoadingDefine::LoadingType;
    auto& h = InternalQuestHooks::get();
    h.sceneId = [] { return Global::use<SceneManager>().SceneId(); };
    h.openWnd = [](std::string_view name, const Args& args) { Global::use<PopWindowManager>().open(name, args); };
    h.hideWnd = [](std::string_view name) { Global::use<PopWindowManager>().hide(name, {}); };
    h.hideAllWithOutUIWnd = [] { Global::use<PopWindowManager>().hideAllWithOutUIWnd(); };
    // The scene-changed callback is registered before the move to the city starts, so even a
    // change that completes at once still reaches it. The callback calls then without testing it,
    // so callers must pass a callable function, not an empty one.
    h.backToMainCityThen = [](std::function<void()> then) {
        Global::use<WorldManager>().addSceneChangedFunc([then = std::move(then)](const Args&) { then(); }, {},
                                                        SceneCallPriority::BACK_WND);
        Global::use<WorldManager>().backToMainCity(true);
    };
    h.showSystemTips = [](const std::string& text) { Global::use<FlyWordManager>().showSystemTips(text); };
    h.checkandFlyTip = [](int32_t id) { return Global::use<FunctionOpenManager>().checkandFlyTip(id); };
    h.getSceneIdByLevel = [](int32_t level) { return OutPostManager::getSceneIdByLevel(level); };
    h.getWorldMapIsOpen = [](int32_t field) { return Global::use<OutPostManager>().getWorldMapIsOpen(field); };
    h.getLevelIsUnlock = [](int32_t level) { return Global::use<OutPostManager>().getLevelIsUnlock(level); };
    h.getNextOutpostIdByDifficultyModel = [](int32_t type) {
        return Global::use<OutPostManager>().getNextOutpostIdByDifficultyModel(type);
    };
    h.fieldId = [] { return Global::use<FiledManager>().FieldId(); };
    h.showField = [](int32_t field, int32_t level) { Global::use<FiledManager>().showField(field, level); };
    h.setViewPortTo = [](int32_t level, std::function<void()> done) {
        return Global::use<FiledManager>().setViewPortTo(level, std::move(done));
    };
    h.showFieldLoading = [] { Global::use<LoadingManager>().ShowLoading(LoadingType::LOAD_FIELD); };
    h.hideFieldLoading = [] { Global::use<LoadingManager>().HideLoading(LoadingType::LOAD_FIELD); };
    h.moveToMaxLevelBuild = [](int32_t type) { Global::use<BuildingManager>().MoveToMaxLevelBuild(type); };
    h.moveToMinLevelBuild = [](int32_t type) { Global::use<BuildingManager>().MoveToMinLevelBuild(type); };
    h.getBuildingTypeByResType = [](int32_t res) { return BuildingUtil::getBuildingTypeByResType(res); };
    h.stopGuide = [] { Global::use<GuideManager>().stopGuide(); };
    // The quest side passes the trigger as a plain integer. The cast checks no range, so the
    // number must be one of TriggerType's values.
    h.triggerGuideEvent = [](int32_t type, const Args& args) {
        Global::use<GuideManager>().TriggerEvent(static_cast<GuideManager::TriggerType>(type), args);
    };
    h.taskQueueMinLeftTime = [] {
        return Global::use<ConstructQueueManager>().getQueueMinLeftTime(ConstructQueueDefine::ConstructType::TASK);
    };

    // What the city and the technology windows ask of the quests.
    auto& city = CityHooks::get();
    // An index with no quest gives an empty string, so the city gets a string in either case and
    // needs no null check.
    city.internalQuestNameKey = [](int32_t index) {
        CommonTaskVoPtr vo = Global::use<CommonTaskManager>().getInternalTaskVo(index);
        return vo ? vo->p_name : std::string();
    };
    // The guide flags are read from the manager on each call, so a caller sees the present state
    // and not the one at installation.
    city.inBuildingLevelUpGuide = [] { return Global::use<CommonTaskManager>().p_inBuildingLevelUpGuide; };
    city.curGuideCondition = [] { return Global::use<CommonTaskManager>().p_curGuideCondition; };
    // Building and technology nodes reset the guide as they are destroyed, also after a
    // restart's clean-up: with no quest manager there is no guide to reset, and making one then
    // would outlive the clean-up.
    const auto resetGuide = [] {
        if (Global::get<CommonTaskManager>()) {
            Global::use<CommonTaskManager>().ResetAchieveTaskGuide();
        }
    };
    city.ResetAchieveTaskGuide = resetGuide;
    auto& tech = TechHooks::get();
    tech.getIsTechLevelUpGuide = [] { return Global::use<CommonTaskManager>().p_intechLevelUpGuide; };
    tech.getCurGuideCondition = [] { return Global::use<CommonTaskManager>().p_curGuideCondition; };
    // The lambda captures nothing, so the city and the technology table can each hold a copy, and
    // both kinds of node share one rule for resetting the guide.
    tech.resetAchieveTaskGuide = resetGuide;
}

} // namespace kt
