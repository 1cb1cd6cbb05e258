/*
 * Sets the fillers for the technology, world map, campaign and quest managers, then runs each
 * feature's own service installer, and last gives the world map its restart. The order of the
 * installers matters, because a later one may fill hooks that belong to an earlier one.
 */
#include "launcher/WorldMapWiring.h"

#include "features/campaign/CampaignSetup.h"
#include "features/campaign/ExChangeManager.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/MineManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/PataManager.h"
#include "features/campaign/TeamInstanceManager.h"
#include "features/quests/InternalQuestManager.h"
#include "features/quests/InternalQuestSetup.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestBoardSetup.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechSetup.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/WorldMapSetup.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"

namespace kt {

void wireWorldMap() {
    GameHook::setFiller<TechManager>();
    GameHook::setFiller<WorldManager>();
    GameHook::setFiller<HeadManager>();
    GameHook::setFiller<OutPostManager>();
    GameHook::setFiller<FiledManager>();
    GameHook::setFiller<PataManager>();
    // No included header bears the name of this class, nor of RobMineManager, CommonTaskManager or
    // TaskManager below, so look for them by class name.
    GameHook::setFiller<MutilPlayerInstanceManager>();
    GameHook::setFiller<RobMineManager>();
    GameHook::setFiller<ExChangeManager>();
    GameHook::setFiller<CommonTaskManager>();
    GameHook::setFiller<TaskManager>();
    installTechServices();
    installWorldMapServices();
    // After the world map's own: the campaign fills the world map's field questions.
    installCampaignServices();
    installInternalQuestServices();
    installQuestBoardServices();
    // Assigned after the installers, so this function is the one that stays in the hook. The
    // kickedOut flag passes through unchanged, and without a GameStart instance the call does
    // nothing.
    WorldMapHooks::get().restartGame = [](bool kickedOut) {
        if (GameStart* gs = GameStart::Instance()) {
            gs->restartGame(kickedOut);
        }
    };
}

} // namespace kt
