#include "features/quests/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "features/campaign/MineManager.h"
#include "features/city/map/BuildingEntries.h"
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

void registerFeature(FeatureSetup& setup) {
    setup.manager<CommonTaskManager>();
    setup.manager<TaskManager>();
    setup.provides([] {
        installInternalQuestServices();
        installQuestBoardServices();
        installQuestHooks();
    });
    setup.provides([] { addQuestBoardEntry(); });
}

} // namespace kt::features::quests
