#pragma once
// Battle positions, action points, hit kinds, scene point names and the target orders of the
// positions. The search orders are walked first to last.
#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class BattleDefine {
public:
    // Scene point names (format texts, {0:D} the decimal index).
    static constexpr std::string_view BORN_POS = "MapPoints/BornPoint{0:D}";
    static constexpr std::string_view AVATAR_CAMERA_POS = "MapPoints/AvatarCamera{0:D}";
    static constexpr std::string_view TEAM_POS_STR = "TeamPoints/Team{0:D}";
    static constexpr std::string_view MUTIL_TEAM_CAMERA_STR = "MapPoints/CameraP{0:D}";
    static constexpr std::string_view TEAM_MEMBER_POS_STR = "P{0:D}";

    // Ranges and action points.
    static constexpr int32_t ATTACK_RANGE_FRONT_MM = 3000;
    static constexpr int32_t MAX_AP = 100;
    static constexpr int32_t SKILLUSE_AP_DEC = 100;
    static constexpr int32_t FRONT_DAMAGE_AP_ADD = 25;
    static constexpr int32_t BACK_DAMAGE_AP_ADD = 25;
    static constexpr int32_t FIRST_ATTACK_TIME_RATE = 500;
    static constexpr int32_t MIN_DAMAGE = 10;

    // Unit states.
    static constexpr int32_t CREATURE_STATE_DEAD = 0;
    static constexpr int32_t CREATURE_STATE_GAME = 1;

    // Team positions.
    static constexpr int32_t TEAM_POSITION_FRONT_1 = 1;
    static constexpr int32_t TEAM_POSITION_FRONT_2 = 2;
    static constexpr int32_t TEAM_POSITION_BACK_1 = 3;
    static constexpr int32_t TEAM_POSITION_BACK_2 = 4;
    static constexpr int32_t TEAM_POSITION_LEADER = 5;
    static constexpr int32_t TEAM_POSITION_CALL_FRONT = 6;
    static constexpr int32_t TEAM_POSITION_CALL_BACK = 7;
    static constexpr int32_t TEAM_POSITION_ALL_NUM = 7;

    // Result sprites.
    static constexpr std::string_view BATTLE_WIN_SP_NAME = "win_biao";
    static constexpr std::string_view BATTLE_LOSE_SP_NAME = "lost_biao";

    // Nightmare instances.
    static constexpr int32_t BATTLE_NIGHT_MARE_SKILL_CANUSETIMES = 2;

    // Hit kinds: the kind of hit-point change a spell result carries.
    static constexpr int32_t HP_EFFECT_TYPE_NULL = 0;
    static constexpr int32_t HP_EFFECT_TYPE_NORMAL = 1;
    static constexpr int32_t HP_EFFECT_TYPE_MISS = 2;
    static constexpr int32_t HP_EFFECT_TYPE_CRITICAL = 3;
    static constexpr int32_t HP_EFFECT_TYPE_IMMU = 4;
    static constexpr int32_t HP_EFFECT_TYPE_REFLECT = 5;
    static constexpr int32_t HP_EFFECT_TYPE_SHIELD = 6;
    static constexpr int32_t HP_EFFECT_TYPE_BURNED = 7;
    static constexpr int32_t HP_EFFECT_TYPE_POISION = 8;
    static constexpr int32_t HP_EFFECT_TYPE_FROZEN = 9;
    static constexpr int32_t HP_EFFECT_TYPE_STUN = 10;
    static constexpr int32_t HP_EFFECT_TYPE_PARALYSIS = 11;
    static constexpr int32_t HP_EFFECT_TYPE_ABSOLULYMISS = 12;
    static constexpr int32_t HP_EFFECT_TYPE_BLOCK = 13;
    static constexpr int32_t HP_EFFECT_TYPE_DEATHBLOW = 14;
    static constexpr int32_t HP_EFFECT_TYPE_VAMPIRE = 15;
    static constexpr int32_t HP_EFFECT_TYPE_INJURY = 16;
    static constexpr int32_t HP_EFFECT_TYPE_GUARD = 17;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_IMMU = 18;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_REFLECT = 19;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_STUN_IMMU = 20;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_FROZEN_IMMU = 21;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_POISION_IMMU = 22;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_PARALYSIS_IMMU = 23;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_BURNED_IMMU = 24;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_INJURY_IMMU = 25;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_KICKDOWN_IMMU = 26;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_SHEEP_IMMU = 27;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_VAMPIRE_IMMU = 28;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_SUCKHP = 101;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_RECOVER = 102;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_RECOVER_CRITICAL = 103;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_ADD_DAMAGE = 104;
    static constexpr int32_t HP_EFFECT_TYPE_CRITICAL_WITHOUT_NO = 105;
    static constexpr int32_t HP_EFFECT_TYPE_DIRECT_HIT = 106;
    static constexpr int32_t HP_EFFECT_TYPE_BUFF_RELIVE = 107;

    // Positions whose units are of the front type (position 5 is the leader type, every other position the back type).
    static constexpr std::array<int32_t, 3> TEAM_POSITION_FRONTS = {2, 1, 6};
    // The back positions.
    static constexpr std::array<int32_t, 3> TEAM_POSITION_BACKS = {3, 4, 7};
    // The targets of a same-rank hit on a unit in position 1, 2 or 6.
    static constexpr std::array<int32_t, 3> BATTLE_TARGET_FRONTS = {2, 1, 6};
    // The targets of a same-rank hit on a unit in position 3 or 4.
    static constexpr std::array<int32_t, 2> BATTLE_TARGET_BACKS = {3, 4};
    // The targets of a same-row hit on position 1 or 3.
    static constexpr std::array<int32_t, 2> BATTLE_TARGET_SAMEROW_1_3 = {1, 3};
    // The targets of a same-row hit on position 2 or 4.
    static constexpr std::array<int32_t, 2> BATTLE_TARGET_SAMEROW_2_4 = {2, 4};
    // The summoned units.
    static constexpr std::array<int32_t, 2> BATTLE_TARGET_CALLS = {6, 7};
    // Every position.
    static constexpr std::array<int32_t, 7> BATTLE_TARGET_ALL = {3, 4, 6, 1, 2, 5, 7};
    // Front-first search order for an attacker in any position but 2 and 4; also the order in which the battle core
    // ranks locations.
    static constexpr std::array<int32_t, 6> BATTLE_TARGET_ORDERS_POS_1_3 = {6, 1, 2, 3, 4, 5};
    // Front-first search order for an attacker in position 2 or 4.
    static constexpr std::array<int32_t, 6> BATTLE_TARGET_ORDERS_POS_2_4 = {6, 2, 1, 4, 3, 5};
    // Back-first search order for an attacker in any position but 2 and 4.
    static constexpr std::array<int32_t, 6> BATTLE_TARGET_BACKORDERS_POS_1_3 = {3, 4, 6, 1, 2, 5};
    // Back-first search order for an attacker in position 2 or 4.
    static constexpr std::array<int32_t, 6> BATTLE_TARGET_BACKORDERS_POS_2_4 = {4, 3, 6, 2, 1, 5};

    enum class BattleIsFinish : int32_t {
        FINISH = 1,
        UNFINISH = 0,
    };

    enum class BattleLevelType : int32_t {
        NORMAL = 1,
        CLICKLEARNSKILL = 2,
        CLICKEHANCE = 3,
        CLICKLEVELUP = 4,
    };

    enum class BattleReplayType : int32_t {
        NORMAL_BATTLE = 1,
        REPLAY = 2,
    };

    enum class AP_TYPE : int32_t {
        AP_TYPE_NULL = 0,
        AP_TYPE_FRONTADD = 1,
        AP_TYPE_BACKADD = 2,
        AP_TYPE_SKILLUSE = 3,
    };

    enum class DAMAGE_FROM_TYPE : int32_t {
        DIRECT_SELF = 1,
        PHANTOM = 2,
    };

    enum class TEAM_POS_TYPE : int32_t {
        FRONT = 1,
        BACK = 2,
        LEADER = 3,
    };
};

} // namespace kt
