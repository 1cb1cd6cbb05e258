#pragma once
// The enumerations the battle core, its units and the battle flow share. The kind of battle and
// the way it is run are the flow's, passed to the core unchanged.
#include <cstdint>

namespace kt {

// The kind of battle (there is no 5).
enum class BattleType : int32_t {
    NULL_TYPE = -1,
    FEILD_1V1 = 0,
    EXCHANGE_1V1 = 1,
    ONLINE3V1 = 2,
    PKOTHER = 3,
    ARENA = 4,
    SCENARIO = 6,
    GUILD_SCROT = 7,
    ROBMINE = 8,
    PATA = 9,
    GUILDBATTLE_SINGLE = 10,
    GUILDCHANGE_POS = 11,
    GUILDBOSS = 12,
    TREASURE_OUTPOST = 13,
    TREASURE_ROB = 14,
    DUNGEON = 15,
    AREAOPEN = 16,
    GRID_UNLOCK_OUTPOST = 17,
    FEILD_3WAVE = 18,
    LEAGUE_WAR = 19,
    REAL_OUTPOST = 20,
};

// How a battle is run: live, or replayed.
enum class ReplayType : int32_t {
    NULL_TYPE = 0,
    SINGLE_REPLAY = 1,
    SERVER_CHALLENGE = 2,
    SERVER_REPLAY = 3,
};

// Whether a value names a battle type (and how many seconds its fight may last: 0 for none).
bool isBattleType(int32_t value);
int32_t battleTimeLimitSec(BattleType type);

// The core's enumerations, nested in BattleCore through this base so that the teams and the units
// can name them before the core is declared.
struct BattleCoreEnums {
    enum class BattleStatu : int32_t {
        PREPARE = 0,
        PLAYSHOW = 1,
        BATTLE = 2,
        BATTLE_PAUSE = 3,
        GAME_PAUSE = 4,
        MOVE_WAVE = 5,
        END = 6,
    };
    // An outcome equals the winning side's faction value.
    enum class AttackStatu : int32_t { FIGHTING = 0, FACTION_ATTACK = 1, FACTION_DEFENCE = 2 };
    enum class Faction : int32_t { NULL_FACTION = 0, ATTACK = 1, DEFENCE = 2 };
    // Team 1 against team 2, or teams 1 to 3 against team 4.
    enum class CombatType : int32_t { TYPE_1v1 = 0, TYPE_3v1 = 1 };
    enum class BattleActionType : int32_t { MOVETOBATTLE = 1, MOVETONEXWAVE = 2, SHOWTRANSFER = 3 };
};

// The layout of a battle of the type: teams 1 to 3 against team 4 for a team instance, else 1 against 2.
BattleCoreEnums::CombatType combatTypeOf(BattleType type);

} // namespace kt
