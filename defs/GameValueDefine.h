#pragma once
// Effect and model ids, attribute-point limits, rates and hero-choice kinds. Equal values in
// different groups number different things.
#include "tables/FixedRows.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class GameValueDefine {
public:
    // Effect ids. In battle: a leader's skill cast by the player's side or by a monster, a unit
    // created during the fight born and a timed summon's end, a block, and a respawn.
    static constexpr int32_t EFFECT_ID_SKILL_CAST_PLAYER = 100000;
    static constexpr int32_t EFFECT_ID_MALE_CREATE = 100001;
    static constexpr int32_t EFFECT_ID_MALE_CREATE_FOLLOW = 100002;
    static constexpr int32_t EFFECT_ID_FEMALE_CREATE = 100003;
    static constexpr int32_t EFFECT_ID_FEMALE_CREATE_FOLLOW = 100004;
    static constexpr int32_t EFFECT_ID_SKILL_CAST_MONSTER = 100005;
    static constexpr int32_t EFFECT_ID_SKILL_CALL_MONSTER = 100006;
    static constexpr int32_t EFFECT_ID_DYNAMIC_DISPARE = 100007;
    static constexpr int32_t EFFECT_ID_BLOCK = 100008;
    static constexpr int32_t EFFECT_ID_PATA_CREATURE = 100010;
    static constexpr int32_t EFFECT_ID_GUILD_BATTLESHOW = 100012;
    static constexpr int32_t EFFECT_ID_SUCKAP = 100011;
    static constexpr int32_t EFFECT_ID_RESPAWN = 100013;

    // Model and field ids.
    static constexpr int32_t ITEM_MODEL_GUILDCARD_ID = 100010;
    static constexpr int32_t ROBMINE_FIELD_ID = 100001;
    static constexpr int32_t MODEL_ID_LIBRARY_MODEL = 12801;

    // Action-point attack show.
    static constexpr int32_t HERO_AP_ATTACK_PROTOID = 6018;
    static constexpr int32_t HERO_AP_ATTACK_MODELID = 156;
    static constexpr int32_t HERO_AP_ATTACK_ADVANCEMODELID = 1056;
    static constexpr int32_t HERO_AP_ATTACK_EFFECT_ID = 30104;
    static constexpr int32_t HERO_AP_ATTACK_ADVANCE_EFFECT_ID = 30146;

    // Every effect row and model the client makes by a fixed id, the battle's among them: the one
    // list, so that what ships is checked against it (the attack show's model ids are only
    // compared, never loaded).
    static constexpr std::array EFFECT_IDS = {EFFECT_ID_SKILL_CAST_PLAYER,
                                              EFFECT_ID_MALE_CREATE,
                                              EFFECT_ID_MALE_CREATE_FOLLOW,
                                              EFFECT_ID_FEMALE_CREATE,
                                              EFFECT_ID_FEMALE_CREATE_FOLLOW,
                                              EFFECT_ID_SKILL_CAST_MONSTER,
                                              EFFECT_ID_SKILL_CALL_MONSTER,
                                              EFFECT_ID_DYNAMIC_DISPARE,
                                              EFFECT_ID_BLOCK,
                                              EFFECT_ID_PATA_CREATURE,
                                              EFFECT_ID_GUILD_BATTLESHOW,
                                              EFFECT_ID_SUCKAP,
                                              EFFECT_ID_RESPAWN,
                                              HERO_AP_ATTACK_EFFECT_ID,
                                              HERO_AP_ATTACK_ADVANCE_EFFECT_ID};
    static constexpr std::array MODEL_IDS = {ITEM_MODEL_GUILDCARD_ID, MODEL_ID_LIBRARY_MODEL};

    // Attribute points.
    static constexpr int32_t MAX_ADD_POINT_NUM = 500;
    static constexpr int32_t MAX_ITEM_ADD_POINT_NUM = 500;
    static constexpr int32_t ATTR_POINT_LEVEL_RATE = 2;
    static constexpr int32_t MULTI_USE_NUM = 10;

    // Rates and flags.
    static constexpr int32_t ATTR_EFFECT_PERCENT = 1000;
    static constexpr int32_t COMMON_PROTO_CONST_VALUE = 10000;
    static constexpr int32_t ROLE_FIRST_JOIN_GAME = 1;

    // Row "1" of common_data_proto, the rename card's price, under the two names it has here too:
    // the entry of the fixed-row list itself, so the key is written once.
    static constexpr const Proto::FixedRow<Proto::common_data_proto>& COMMON_DATA_VALUE =
        Proto::fixed_rows::COMMON_BUY_CHANGE_NAME_CARD_VALUE;
    static constexpr const Proto::FixedRow<Proto::common_data_proto>& ADD_POINT_DATA_VALUE =
        Proto::fixed_rows::COMMON_BUY_CHANGE_NAME_CARD_VALUE;

    enum class MULTI_USE_TYPE : int32_t {
        ADD_POINT = 0,
    };

    enum class BUYWND_MAXCOUNT_RESULT : int32_t {
        NORMAL = 0,
        MAX_ADD_POINT_NUM = 1,
        MAX_ADD_SUPER_POINT_NUM = 2,
    };

    enum class CHOOSE_HERO_TYPE : int32_t {
        RIDE_LEVELUP = 0,
        HERO_UNPACK = 1,
        HERO_TRANSFER = 2,
        HERO_EXCHANGE = 3,
        HERO_DIRECT_TRANSFER = 4,
        HERO_DIRECT_TRANSFER_PROTO = 5,
    };
};

} // namespace kt
