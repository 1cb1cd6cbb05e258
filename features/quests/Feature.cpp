#include "features/quests/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "features/campaign/mines/MineManager.h"
#include "features/city/map/BuildingEntries.h"
#include "features/guide/GuideServices.h"
#include "features/player/GuideTargetFinders.h"
#include "features/quests/InternalQuestManager.h"
#include "features/quests/InternalQuestServices.h"
#include "features/quests/InternalQuestSetup.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardSetup.h"
#include "features/quests/QuestBoardWnd.h"

namespace kt::features::quests {
namespace {

// The tutorial asks the quest board, and an achievement's go-to leads to the mine field.
void installQuestHooks() {
    auto& guide = GuideHooks::get();
    guide.hasTask = [](int32_t protoId) { return Global::use<TaskManager>().getIshaveTaskByProtoId(protoId); };
    guide.hasListTask = [](int32_t protoId) { return Global::use<TaskManager>().getIshaveListTaskByProtoId(protoId); };
    guide.getIsSubmit = [] { return Global::use<TaskManager>().getIsSubmit(); };
    guide.send_quest_query_list_c2s = [] { Global::use<TaskManager>().send_quest_query_list_c2s(); };
    InternalQuestHooks::get().robMineJoinMap = [] { Global::use<RobMineManager>().send_seize_join_map_c2s(); };
}

// A tap on the quest building asks for the quest board's list, whose answer opens the board.
void addQuestBoardEntry() {
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::RENWU), [](const CityMapBuilding&) {
        Global::use<TaskManager>().send_quest_query_list_c2s();
        return true;
    });
}

} // namespace

// The tutorial's targets on the quest board: the cell of a quest prototype, and the reward part of
// the quest shown (the step's parameter names no index there).
void installGuideTargets() {
    using Area = GuideTargets::AreaType;
    static engine::Connections targets;
    targets = {};
    targets +=
        GuideTargets::add(Area::TASK_WND_CELL,
                          guide_targets::inWindow<TaskWnd>(WndNameDefine::TASK_WND_NAME, [](TaskWnd& w, int32_t proto) {
                              return w.getWidgetByIndex(proto);
                          }));
    targets += GuideTargets::add(Area::TASK_WND_RIGHT, [](const std::string&) -> engine::GameObject* {
        auto* w = guide_targets::openWindow<TaskWnd>(WndNameDefine::TASK_WND_NAME);
        return w ? w->getRewardWidgetByIndex() : nullptr;
    });
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<CommonTaskManager>();
    setup.manager<TaskManager>();
    setup.provides([] {
        installInternalQuestServices();
        installQuestBoardServices();
        installQuestHooks();
    });
    setup.provides([] { addQuestBoardEntry(); });
    setup.provides(installGuideTargets);
}

} // namespace kt::features::quests
