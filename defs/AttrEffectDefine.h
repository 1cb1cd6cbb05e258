#pragma once
// Attribute-effect type numbers with which skill effects describe an attribute change, and the
// default per-mille values of three battle attributes. A final type is its flat type plus 1000.
#include "core/lang/TextFamily.h"

#include <cstdint>

namespace kt {

class AttrEffectDefine {
public:
    // No attribute: a hero or mount whose collection grants no bonus names it.
    static constexpr int32_t ATTR_EFFECT_NONE = 0;

    // flat
    static constexpr int32_t ATTR_EFFECT_FORCE_POWER = 1;
    static constexpr int32_t ATTR_EFFECT_MAGIC_POWER = 2;
    static constexpr int32_t ATTR_EFFECT_FORCE_DEFENSE = 3;
    static constexpr int32_t ATTR_EFFECT_MAGIC_DEFENSE = 4;
    static constexpr int32_t ATTR_EFFECT_HPMAX = 5;
    static constexpr int32_t ATTR_EFFECT_FORCE = 6;
    static constexpr int32_t ATTR_EFFECT_MAGIC = 7;
    static constexpr int32_t ATTR_EFFECT_ENDURANCE = 8;
    static constexpr int32_t ATTR_EFFECT_ALL_BASIC_ATTRS = 9;
    static constexpr int32_t ATTR_EFFECT_MAGIC_CD = 10;
    static constexpr int32_t ATTR_EFFECT_ATTACK_CD = 11;
    static constexpr int32_t ATTR_EFFECT_CRITICAL = 12;
    static constexpr int32_t ATTR_EFFECT_FORCE_HIT = 13;
    static constexpr int32_t ATTR_EFFECT_DODGE = 14;
    static constexpr int32_t ATTR_EFFECT_MAGIC_HIT = 15;
    static constexpr int32_t ATTR_EFFECT_RESIST = 16;
    static constexpr int32_t ATTR_EFFECT_CRITICAL_DAMAGE = 17;
    static constexpr int32_t ATTR_EFFECT_INIT_CD = 18;
    static constexpr int32_t ATTR_EFFECT_EXP = 20;
    static constexpr int32_t ATTR_EFFECT_GOLD = 21;
    static constexpr int32_t ATTR_EFFECT_AP = 22;
    static constexpr int32_t ATTR_EFFECT_DECRITICAL = 23;
    static constexpr int32_t ATTR_EFFECT_ATTACK_SPEED = 24;
    static constexpr int32_t ATTR_EFFECT_DECRITICAL_DAMAGE = 27;
    static constexpr int32_t ATTR_EFFECT_ARMOR = 28;
    static constexpr int32_t ATTR_EFFECT_SPIKE = 29;

    // percentage (base 100)
    static constexpr int32_t ATTR_EFFECT_PERSENT_INDEX = 100;
    static constexpr int32_t ATTR_EFFECT_PERCENT_RATE = 1000;
    static constexpr int32_t ATTR_EFFECT_FORCE_POWER_PERSENT = 101;
    static constexpr int32_t ATTR_EFFECT_MAGIC_POWER_PERSENT = 102;
    static constexpr int32_t ATTR_EFFECT_FORCE_DEFENSE_PERSENT = 103;
    static constexpr int32_t ATTR_EFFECT_MAGIC_DEFENSE_PERSENT = 104;
    static constexpr int32_t ATTR_EFFECT_HPMAX_PERSENT = 105;
    static constexpr int32_t ATTR_EFFECT_ATTACK_CD_PERSENT = 106;

    // final (base 1000)
    static constexpr int32_t ATTR_EFFECT_FINNAL_INDEX = 1000;
    static constexpr int32_t ATTR_EFFECT_FINNAL_FORCE_POWER = 1001;
    static constexpr int32_t ATTR_EFFECT_FINNAL_MAGIC_POWER = 1002;
    static constexpr int32_t ATTR_EFFECT_FINNAL_FORCE_DEFENSE = 1003;
    static constexpr int32_t ATTR_EFFECT_FINNAL_MAGIC_DEFENSE = 1004;
    static constexpr int32_t ATTR_EFFECT_FINNAL_HPMAX = 1005;

    // The name of each flat and percentage type, and of no attribute; the final types are never
    // shown by name.
    static const TextFamily TEXTS;

    // defaults (per mille)
    static constexpr int32_t DEFAULT_CRITICAL_DAMAGE = 1500;
    static constexpr int32_t DEFAULT_FORCE_HIT = 1000;
    static constexpr int32_t DEFAULT_MAGIC_HIT = 1000;
};

} // namespace kt
