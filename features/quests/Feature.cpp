#include "features/quests/Feature.h"

#include "core/FeatureSetup.h"
#include "features/quests/InternalQuestManager.h"
#include "features/quests/InternalQuestSetup.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardSetup.h"

namespace kt::features::quests {

void registerFeature(FeatureSetup& setup) {
    setup.manager<CommonTaskManager>();
    setup.manager<TaskManager>();
    setup.provides([] {
        installInternalQuestServices();
        installQuestBoardServices();
    });
}

} // namespace kt::features::quests
