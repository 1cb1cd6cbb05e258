#pragma once
// Keys of the attribute bags of the player, the lord, heroes, mounts and battle units. The server
// sends typed attributes whose value type follows from the key's range of 1000; the keys from
// 1000000 up are kept by the client only.
#include "core/lang/TextFamily.h"

#include <array>
#include <cstdint>

namespace kt {

class AttrKeyDefine {
public:
    // kept by the client
    static constexpr int32_t CLIENT_SELF_KEY_INDEX = 1000000;
    static constexpr int32_t ATTR_ID = 1000001;
    static constexpr int32_t ATTR_TEAM_INDEX = 1000002;
    static constexpr int32_t ATTR_LOCATION_INDEX = 1000003;
    static constexpr int32_t ATTR_FIRST_ATTACK_CD = 1000004;

    // 1001..2000
    static constexpr int32_t ATTR_STATE = 1002;
    static constexpr int32_t ATTR_HERO_TYPE = 1004;
    static constexpr int32_t ATTR_CLASSTYPE = 1006;
    static constexpr int32_t ATTR_SELF_TITLE = 1008;
    static constexpr int32_t ATTR_TYPE = 1010;
    static constexpr int32_t ATTR_GENDER = 1012;
    static constexpr int32_t ATTR_RIDE = 1014;
    static constexpr int32_t ATTR_WEAK = 1016;
    static constexpr int32_t ATTR_SUPER_WEAK = 1018;

    // 2001..3000
    static constexpr int32_t ATTR_LEVEL = 2002;

    // 3001..4000, player amounts and sizes
    static constexpr int32_t ATTR_SELF_PACKSIZE = 3001;
    static constexpr int32_t ATTR_SELF_STORAGESIZE = 3003;
    static constexpr int32_t ATTR_SELF_GOLD = 3005;
    static constexpr int32_t ATTR_SELF_CREDIT = 3007;
    static constexpr int32_t ATTR_SELF_PHYSICAL = 3009;
    static constexpr int32_t ATTR_SELF_FUSHI = 3011;
    static constexpr int32_t ATTR_HONOUR = 3013;
    static constexpr int32_t ATTR_SELF_EXPADD = 3015;
    static constexpr int32_t ATTR_SELF_MONEYADD = 3017;
    static constexpr int32_t ATTR_SELF_CONTRIBUTE = 3019;
    static constexpr int32_t ATTR_SELF_HP_PERCEN = 3021;
    static constexpr int32_t ATTR_SELF_LEGEND = 3023;
    static constexpr int32_t ATTR_SELF_SOUL_CHIP = 3025;
    static constexpr int32_t ATTR_SELF_MEDAL = 3027;
    static constexpr int32_t ATTR_SELF_FORCE_MEDAL = 3029;
    static constexpr int32_t ATTR_SELF_ACTION = 3031;
    static constexpr int32_t ATTR_SELF_ENERGY = 3033;
    static constexpr int32_t ATTR_SELF_AURUM = 3035;
    static constexpr int32_t ATTR_SELF_SILVER = 3037;

    // 3001..4000, role display
    static constexpr int32_t ATTR_CLOTH_DISPLAYID = 3006;
    static constexpr int32_t ATTR_DISPLAYID_PART_INDEX = 3008;
    static constexpr int32_t ATTR_ARM_DISPLAYID = 3008;
    static constexpr int32_t ATTR_DISPLAYID_PART_END = 3008;
    static constexpr int32_t ATTR_HAT_DISPLAYID = 3030;
    static constexpr int32_t ATTR_RIDE_PROTOID = 3026;
    static constexpr int32_t ATTR_RIDE_UPGRADE_LEVEL = 3028;
    static constexpr int32_t ATTR_VIPTYPE = 3010;
    static constexpr int32_t ATTR_ATTACKSPEED = 3012;
    static constexpr int32_t ATTR_PROTOID = 3014;
    static constexpr int32_t ATTR_AP = 3016;
    static constexpr int32_t ATTR_ICON = 3020;
    static constexpr int32_t ATTR_UPGRADE_LEVEL = 3022;
    static constexpr int32_t ATTR_ICON_FRAME = 3024;

    // 3001..4000, fighting attributes
    static constexpr int32_t ATTR_FORCE = 3902;
    static constexpr int32_t ATTR_MAGIC = 3904;
    static constexpr int32_t ATTR_ENDURANCE = 3906;
    static constexpr int32_t ATTR_FORCE_POWER = 3908;
    static constexpr int32_t ATTR_FORCE_DEFENSE = 3910;
    static constexpr int32_t ATTR_MAGIC_POWER = 3912;
    static constexpr int32_t ATTR_MAGIC_DEFENSE = 3914;
    static constexpr int32_t ATTR_CRITICAL = 3916;
    static constexpr int32_t ATTR_FORCE_HIT = 3918;
    static constexpr int32_t ATTR_DODGE = 3920;
    static constexpr int32_t ATTR_MAGIC_HIT = 3922;
    static constexpr int32_t ATTR_RESIST = 3924;
    static constexpr int32_t ATTR_MAGIC_CD = 3926;
    static constexpr int32_t ATTR_ATTACK_CD = 3928;
    static constexpr int32_t ATTR_ATTACK_INITCD = 3930;
    static constexpr int32_t ATTR_CRITICAL_DAMAGE = 3932;
    static constexpr int32_t ATTR_FORCE_POWER_PERCENT = 3934;
    static constexpr int32_t ATTR_FORCE_DEFENSE_PERCENT = 3936;
    static constexpr int32_t ATTR_MAGIC_POWER_PERCENT = 3938;
    static constexpr int32_t ATTR_MAGIC_DEFENSE_PERCENT = 3940;
    static constexpr int32_t ATTR_HPMAX_PERCENT = 3942;
    static constexpr int32_t ATTR_DECRITICAL = 3944;
    static constexpr int32_t ATTR_ATTACK_SPEED = 3946;
    static constexpr int32_t ATTR_DECRITICAL_DAMAGE = 3948;
    static constexpr int32_t ATTR_ARMOR = 3950;
    static constexpr int32_t ATTR_SPIKE = 3952;

    // 4001..5000
    static constexpr int32_t ATTR_SELF_EXP = 4001;
    static constexpr int32_t ATTR_SELF_UPEXP = 4003;
    static constexpr int32_t ATTR_SELF_COPPER = 4005;
    static constexpr int32_t ATTR_SELF_WOOD = 4007;
    static constexpr int32_t ATTR_SELF_ROCK = 4009;
    static constexpr int32_t ATTR_SELF_IRON = 4011;
    static constexpr int32_t ATTR_SELF_GRAIN = 4013;
    static constexpr int32_t ATTR_SELF_CRYSTAL = 4015;
    static constexpr int32_t ATTR_SELF_SCORE = 4017;
    static constexpr int32_t ATTR_HP = 4002;
    static constexpr int32_t ATTR_HPMAX = 4004;
    static constexpr int32_t ATTR_FIGHTFORCE = 4006;

    // 5001..6000
    static constexpr int32_t ATTR_NAME = 5002;

    // lists and records
    static constexpr int32_t ATTR_SELF_UPGRADE_CARD_LIST = 8001;
    static constexpr int32_t ATTR_SELF_SPECIAL_EFFECTS = 9001;
    static constexpr int32_t ATTR_SELF_SOUL_SUIT_LEVELS = 9002;
    static constexpr int32_t ATTR_BODY_BUFFERS = 9004;

    // count
    static constexpr int32_t ATTR_COUNT = 100010;

    // The display-id keys of the equipped model parts (weapon, hat).
    static constexpr std::array<int32_t, 2> ATTRS_EQUIP_KEYINT32 = {3008, 3030};
    // Hero attributes whose changes are recorded for the floating change texts, read as 32-bit except 4006 (read as
    // 64-bit and put first).
    static constexpr std::array<int32_t, 17> ATTRS_FLY_RECORD_KEYINT32 = {
        4006, 3902, 3904, 3906, 3908, 3910, 3912, 3914, 3916, 3918, 3920, 3922, 3924, 3926, 3928, 3930, 3932};
    // The same, read as 64-bit.
    static constexpr std::array<int32_t, 1> ATTRS_FLY_RECORD_KEYINT64 = {4004};
    // Attributes kept in tenths of a percent and shown as "+" value / 10 "%".
    // The name of each attribute a window lists by its key: the battle attributes, HP, maximum HP,
    // fighting force, the first attack's cooldown and the action points.
    static const TextFamily TEXTS;
    static constexpr std::array<int32_t, 13> ATTRS_PERCENT_KEYS = {3918, 3934, 3922, 3938, 3916, 3920, 3932,
                                                                   3924, 3942, 3940, 3936, 3944, 3948};
};

} // namespace kt
