#include "launcher/WorldMapWiring.h"

#include "features/tech/TechManager.h"
#include "features/tech/TechSetup.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/WorldMapSetup.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"

namespace kt {

void wireWorldMap() {
    GameHook::setFiller<TechManager>();
    GameHook::setFiller<WorldManager>();
    installTechServices();
    installWorldMapServices();
    WorldMapHooks::get().restartGame = [](bool kickedOut) {
        if (GameStart* gs = GameStart::Instance()) {
            gs->restartGame(kickedOut);
        }
    };
}

} // namespace kt
