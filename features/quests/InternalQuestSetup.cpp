#include "features/quests/InternalQuestSetup.h"

#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityServices.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/guide/GuideManager.h"
#include "features/login/LoadingManager.h"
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

void installInternalQuestServices() {
    using LoadingType = Module::LoadingDefine::LoadingType;
    auto& h = InternalQuestHooks::get();
    h.sceneId = [] { return sceneManager().SceneId(); };
    h.openWnd = [](std::string_view name, const Args& args) { popWindowManager().open(name, args); };
    h.hideWnd = [](std::string_view name) { popWindowManager().hide(name, {}); };
    h.hideAllWithOutUIWnd = [] { popWindowManager().hideAllWithOutUIWnd(); };
    h.backToMainCityThen = [](std::function<void()> then) {
        worldManager().addSceneChangedFunc([then = std::move(then)](const Args&) { then(); }, {},
                                           SceneCallPriority::BACK_WND);
        worldManager().backToMainCity(true);
    };
    h.showSystemTips = [](const std::string& text) { flyWordManager().showSystemTips(text); };
    h.checkandFlyTip = [](int32_t id) { return functionOpenManager().checkandFlyTip(id); };
    h.getSceneIdByLevel = [](int32_t level) { return OutPostManager::getSceneIdByLevel(level); };
    h.getWorldMapIsOpen = [](int32_t field) { return outPostManager().getWorldMapIsOpen(field); };
    h.getLevelIsUnlock = [](int32_t level) { return outPostManager().getLevelIsUnlock(level); };
    h.getNextOutpostIdByDifficultyModel = [](int32_t type) {
        return outPostManager().getNextOutpostIdByDifficultyModel(type);
    };
    h.fieldId = [] { return filedManager().FieldId(); };
    h.showField = [](int32_t field, int32_t level) { filedManager().showField(field, level); };
    h.setViewPortTo = [](int32_t level, std::function<void()> done) {
        return filedManager().setViewPortTo(level, std::move(done));
    };
    h.showFieldLoading = [] { loadingManager().ShowLoading(LoadingType::LOAD_FIELD); };
    h.hideFieldLoading = [] { loadingManager().HideLoading(LoadingType::LOAD_FIELD); };
    h.moveToMaxLevelBuild = [](int32_t type) { buildingManager().MoveToMaxLevelBuild(type); };
    h.moveToMinLevelBuild = [](int32_t type) { buildingManager().MoveToMinLevelBuild(type); };
    h.getBuildingTypeByResType = [](int32_t res) { return BuildingUtil::getBuildingTypeByResType(res); };
    h.stopGuide = [] { guideManager().stopGuide(); };
    h.triggerGuideEvent = [](int32_t type, const Args& args) {
        guideManager().TriggerEvent(static_cast<GuideManager::TriggerType>(type), args);
    };
    h.taskQueueMinLeftTime = [] {
        return constructQueueManager().getQueueMinLeftTime(ConstructQueueDefine::ConstructType::TASK);
    };

    // What the city and the technology windows ask of the quests.
    auto& city = CityHooks::get();
    city.internalQuestNameKey = [](int32_t index) {
        CommonTaskVoPtr vo = commonTaskManager().getInternalTaskVo(index);
        return vo ? vo->p_name : std::string();
    };
    city.inBuildingLevelUpGuide = [] { return commonTaskManager().p_inBuildingLevelUpGuide; };
    city.curGuideCondition = [] { return commonTaskManager().p_curGuideCondition; };
    // Building and technology nodes reset the guide as they are destroyed, also after a
    // restart's clean-up: with no quest manager there is no guide to reset, and making one then
    // would outlive the clean-up.
    const auto resetGuide = [] {
        if (CommonTaskManager::hasInstance()) {
            commonTaskManager().ResetAchieveTaskGuide();
        }
    };
    city.ResetAchieveTaskGuide = resetGuide;
    auto& tech = TechHooks::get();
    tech.getIsTechLevelUpGuide = [] { return commonTaskManager().p_intechLevelUpGuide; };
    tech.getCurGuideCondition = [] { return commonTaskManager().p_curGuideCondition; };
    tech.resetAchieveTaskGuide = resetGuide;
}

} // namespace kt
