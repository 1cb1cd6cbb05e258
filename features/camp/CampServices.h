#pragma once
// What the camps ask of the league war, which is built after them: whether the war's season is
// about to end (the camp window then opens on its shops), the entry to the war map after a camp
// is joined, and the mainland's position and requests. Installed by the league war's set-up as
// Services<CampServices>; the camp
// window's shops and the league ranking are the league's, installed by the league's set-up; the
// resource purchase is the shops', installed by theirs.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct CampServices {
    // Filled by league_war.
    Hook<bool()> isSeasonBeGoingToEnd;
    // The war map, focused on a city (-1: the camp's own big city).
    Hook<void(int32_t focusCityId)> joinCampScene;
    // Filled by league.
    // Asks for the list of a camp shop (CampDefine::CampShopType), which opens its window.
    Hook<void(int32_t shopType)> openShop;
    // Asks for the league ranking, whose reply opens its window (an empty seat's tap).
    Hook<void()> queryLeagueRank;
    // Filled by league_war.
    // The player's position on the mainland (0: none), which the mainland keeps.
    Hook<int32_t()> mainlandPosition;
    // The mainland's requests, which the mainland sends: its position list (the position window's
    // second tab) and the places left that the king may give a member.
    Hook<void()> send_mainland_position_list_c2s;
    Hook<void(int64_t roleid)> send_mainland_query_position_left_c2s;
    // Filled by shops.
    // The way to get more of a resource (the donation window's add buttons); the shops own it.
    Hook<void(int32_t restype)> buyResByType;
};

using CampHooks = Services<CampServices>;

} // namespace kt
