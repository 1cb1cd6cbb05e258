#include "features/quests/Feature.h"

#include "core/FeatureSetup.h"
#include "features/campaign/MineManager.h"
#include "features/guide/GuideServices.h"
#include "features/quests/InternalQuestManager.h"
#include "features/quests/InternalQuestServices.h"
#include "features/quests/InternalQuestSetup.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardSetup.h"

namespace kt::features::quests {
namespace {

// The tutorial asks the quest board, and an achievement's go-to leads to the mine field.
void installQuestHooks() {
    auto& guide = GuideHooks::get();
    guide.hasTask = [](int32_t protoId) { return taskManager().getIshaveTaskByProtoId(protoId); };
    guide.hasListTask = [](int32_t protoId) { return taskManager().getIshaveListTaskByProtoId(protoId); };
    guide.getIsSubmit = [] { return taskManager().getIsSubmit(); };
    guide.send_quest_query_list_c2s = [] { taskManager().send_quest_query_list_c2s(); };
    InternalQuestHooks::get().robMineJoinMap = [] { robMineManager().send_seize_join_map_c2s(); };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<CommonTaskManager>();
    setup.manager<TaskManager>();
    setup.provides([] {
        installInternalQuestServices();
        installQuestBoardServices();
        installQuestHooks();
    });
}

} // namespace kt::features::quests
