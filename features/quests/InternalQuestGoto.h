#pragma once
// The achievement go-to: for each detail kind of achievement, the feature it needs open, whether
// it must first return to the main city, and the action that takes the player to the window,
// field, outpost or building where the achievement is advanced. Every outward call goes through
// InternalQuestHooks.
#include "defs/AchievementDefine.h"

#include <cstdint>
#include <span>

namespace kt {

using AchievementDetailType = AchievementDefine::AchievementDetailType;

// What a go-to leaves set: the level-up guide it starts, if any, and the guide's target.
struct AchieveGotoResult {
    enum class Guide { None, Building, Tech };
    Guide guide = Guide::None;
    int32_t guideCondition = 0;
};

// One row of the go-to table.
struct AchieveGotoRoute {
    enum class Place {
        Anywhere,   // acts where the player is
        CityOrDefer // acts in the main city; elsewhere returns there first
    };
    std::span<const AchievementDetailType> kinds;
    int32_t funcCheck = 0; // the feature that must be open (0: none)
    Place place = Place::Anywhere;
    // The action; `inCity` is false when it runs from the return to the city.
    AchieveGotoResult (*act)(int32_t param, bool inCity) = nullptr;
};

std::span<const AchieveGotoRoute> achieveGotoRoutes();
// The route of a kind; none for the kinds that go nowhere.
const AchieveGotoRoute* findAchieveGotoRoute(int32_t detailType);

// Whether the go-to of the achievement must first return to the main city.
bool achieveGotoNeedsMainCity(int32_t achieveId);
// Runs the go-to of the achievement (its window already hidden by the caller).
AchieveGotoResult runAchieveGoto(int32_t achieveId);

} // namespace kt
