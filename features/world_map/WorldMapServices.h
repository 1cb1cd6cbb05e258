#pragma once
// What entering the game and changing scenes ask of other features, installed at set-up as
// Services<WorldMapServices>: the city's buildings (the city's building manager, filled by the
// world map's own set-up), and, from features later in the build order, the campaign's fields, the first-entry pop-ups,
// local prices, the server-gift tip and the game start's restart. Until installed a question answers no and an action
// does nothing (logged once); a step the city show waits for goes on at once.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct WorldMapServices {
    // Filled by world_map.
    // The city's building manager: the building models preloaded (progress 0-100, then done);
    // the buildings created on the shown city; whether the building map is in its OUTPOST state.
    Hook<void(bool isfirstJoin, std::function<void()> fin, std::function<void(int32_t)> process)> preLoadModels;
    Hook<void(bool isfirstJoin, bool hasSceneCall)> CreateMainCityBuildings;
    Hook<bool()> getIsInOutPostBuildingMap;

    // Filled by campaign.
    // The campaign: a field scene shown with a level in focus (0 for none); whether a level is
    // beaten.
    Hook<void(int32_t fieldId, int32_t level)> showField;
    Hook<bool(int32_t levelId)> getLevelIsOpen;

    // Filled by offers.
    // The first-entry pop-ups of the monthly activity; the store's local prices; the server gift's
    // tip held back during a scene change.
    Hook<void()> monthActivityFirstJoin;
    // Filled by charging.
    Hook<void()> initLocalItemPrice;
    // Filled by gold_egg.
    Hook<void()> serverGiftOnChangeSceneFin;

    // Filled by world_map.
    // The game start's restart (false: not kicked out, so the server is told).
    Hook<void(bool kickedOut)> restartGame;
};

using WorldMapHooks = Services<WorldMapServices>;

} // namespace kt
