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
    // Filled by guild_quests.
    // --- The guild quests: a quest the player accepted is ready to deliver, a dispatched quest's
    // reward waits; a guild tip type passed on to the open quest window.
    Hook<bool()> taskHaveMyAcceptFin;
    Hook<bool()> taskHaveMyDisFin;
    Hook<void(int32_t type)> taskUpdateTipVisible;
    // The quests open to accept asked for; the quest window opens on the answer.
    Hook<void()> taskOpenWnd;

    // Filled by guild_escort.
    // --- The cargo escort: goods can still be taken, the guild's vans were attacked, a new result.
    Hook<bool()> escortHaveCanEscortGoods;
    Hook<bool()> escortInvadeTip;
    Hook<bool()> escortResultTip;
    Hook<void(int32_t type)> escortUpdateTipVisible;
    // The activity window's business entry: the escort map asked for, the view updated.
    Hook<void()> escortGoCargoMap;

    // Filled by guild_war.
    // --- The guild war: a point can be applied for, a team can be joined, a new own report; the
    // map asked for by the guild window's war button.
    Hook<bool()> warCanApply;
    Hook<bool()> warCanJoin;
    Hook<bool()> warNewReport;
    Hook<void(int32_t type)> warUpdateTipVisible;
    Hook<void()> send_guild_war_query_map_c2s;

    // Filled by guild_boss.
    // --- The guild boss: challenges left; the player's remaining challenges and the way into
    // the boss map, for the activity window's boss entry.
    Hook<bool()> bossCanBeat;
    Hook<int32_t()> bossLeftCount;
    Hook<void()> bossEnterMap;

    // Filled by guild_bounty.
    // --- The bounties: something to reward, to decide or under way.
    Hook<bool()> bountyHaveTips;
    Hook<void(int32_t type)> bountyUpdateTipVisible;
    // The guild's ongoing bounties asked for; their window opens on the answer.
    Hook<void()> bountyOpenWnd;
};

using GuildHooks = Services<GuildServices>;

} // namespace kt
