#pragma once
// What the name plates read from the features built after the world map (the mine seizing,
// friends, the tower, the treasure tower, the guild war, the guild boss, the league war, the guild
// and league flags), installed by each owner at set-up. Until then a plate shows its table data
// and the answers are none, zero or false (each logged once as not available).
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}

// A seized mine as its plate shows it.
struct MineHeadRecord {
    int64_t ownerRoleId = 0;
    std::string ownerName;
    int32_t leftSeconds = 0;
};

// A guild war point as its plate shows it.
struct GuildBattlePointRecord {
    int32_t p_is_in_battle = 0;
    int64_t p_own_guild_id = 0;
    std::string p_own_guildname;
    int32_t p_own_guild_badge = 0;
};

// A league war city as its plate shows it.
struct LeagueWarCityHeadData {
    int32_t cityId = 0;
    bool isSelfForce = false;
    int32_t p_own_league_flag = 0;
    int32_t p_force = 0;
};

// One role riding an escort cart.
struct EscortCarRole {
    int32_t p_icon = 0;
    int32_t p_frame = 0;
};

struct HeadServices {
    // Filled by campaign.
    // The mine seizing: the record of a mine, none when nobody holds it.
    Hook<std::optional<MineHeadRecord>(int32_t mineId)> mineRecord;
    // Filled by friends.
    // Friends: the role is on the player's enemy list.
    Hook<bool(int64_t roleId)> isEnemy;
    // Filled by campaign.
    // The tower: the outpost of a floor, and the floor the player stands on.
    Hook<int32_t(int32_t level)> pataOutpostIdByLevel;
    Hook<int32_t()> pataCurrentLevel;
    // Filled by treasures.
    // The treasure tower: its outpost can be fought.
    Hook<bool(int32_t outpostId)> gemOutPostIsOpen;
    // Filled by guild_war.
    // The guild war: a point's record, whether the player's guild applied for it, and the
    // player's guild.
    Hook<std::optional<GuildBattlePointRecord>(int32_t protoId)> guildBattlePoint;
    Hook<bool(int32_t protoId)> guildBattlePointIsApply;
    // Filled by guild.
    Hook<int64_t()> myGuildId;
    // Filled by league_war.
    // The league war: the player's force gathers at the city.
    Hook<bool(int32_t cityId)> selfForceIsGather;
    // Filled by guild_boss.
    // The guild boss being fought now.
    Hook<int32_t()> guildBossCurrentBossId;
    // Filled by league.
    // Flags and badges drawn by their owners: a league flag (background id tinted by the force,
    // emblem id) and a guild badge on its cell.
    Hook<void(engine::GameObject* bg, engine::GameObject* icon, int32_t bgId, int32_t iconId, int32_t force)>
        setLeagueFlag;
    // Filled by guild.
    Hook<void(engine::GameObject* cell, int32_t badge)> setGuildBadge;
};

using HeadHooks = Services<HeadServices>;

} // namespace kt
