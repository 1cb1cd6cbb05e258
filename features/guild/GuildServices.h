#pragma once
// What the guild asks of its own later features (the guild war, the guild quests, the cargo
// escort, the guild boss, the bounties), installed by each of them at set-up as
// Services<GuildServices>. Until one is built its red dots read off, its tip refreshes go nowhere
// and its entries do nothing; each logs "not available" once.
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

struct GuildServices {
    // --- The guild quests: a quest the player accepted is ready to deliver, a dispatched quest's
    // reward waits; a guild tip type passed on to the open quest window.
    std::function<bool()> taskHaveMyAcceptFin;
    std::function<bool()> taskHaveMyDisFin;
    std::function<void(int32_t type)> taskUpdateTipVisible;
    // The quests open to accept asked for; the quest window opens on the answer.
    std::function<void()> taskOpenWnd;

    // --- The cargo escort: goods can still be taken, the guild's vans were attacked, a new result.
    std::function<bool()> escortHaveCanEscortGoods;
    std::function<bool()> escortInvadeTip;
    std::function<bool()> escortResultTip;
    std::function<void(int32_t type)> escortUpdateTipVisible;
    // The activity window's business entry: the escort map asked for, the view updated.
    std::function<void()> escortGoCargoMap;

    // --- The guild war: a point can be applied for, a team can be joined, a new own report; the
    // map asked for by the guild window's war button.
    std::function<bool()> warCanApply;
    std::function<bool()> warCanJoin;
    std::function<bool()> warNewReport;
    std::function<void(int32_t type)> warUpdateTipVisible;
    std::function<void()> send_guild_war_query_map_c2s;

    // --- The guild boss: challenges left; the player's remaining challenges and the way into
    // the boss map, for the activity window's boss entry.
    std::function<bool()> bossCanBeat;
    std::function<int32_t()> bossLeftCount;
    std::function<void()> bossEnterMap;

    // --- The bounties: something to reward, to decide or under way.
    std::function<bool()> bountyHaveTips;
    std::function<void(int32_t type)> bountyUpdateTipVisible;
    // The guild's ongoing bounties asked for; their window opens on the answer.
    std::function<void()> bountyOpenWnd;
};

using GuildHooks = Services<GuildServices>;

} // namespace kt
