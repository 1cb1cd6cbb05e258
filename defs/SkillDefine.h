/*
 * Gives names to the integer codes of a skill, so that code can compare a raw table value with a
 * name instead of a bare number. The groups are separate code spaces that reuse the same small
 * numbers: 1 is at once a normal skill, a debuff and a front target. As plain int32_t constants
 * they compare with table values without a cast, but the compiler accepts a constant from the
 * wrong group.
 */
#pragma once
// Skill kinds, cast triggers, target types and target shapes, as the skill tables hold them.
#include <cstdint>

namespace kt {

class SkillDefine {
public:
    // Movement.
    static constexpr int32_t SKILL_MOVE_TYPE_MOVE = 1;

    // Skill kind.
    static constexpr int32_t SKILL_TYPE_NORMAL = 1;
    static constexpr int32_t SKILL_TYPE_SKILL = 2;

    // Passive kind.
    static constexpr int32_t DEACTIVE_SKILL_TYPE_ATTRS = 1;
    static constexpr int32_t DEACTIVE_SKILL_TYPE_BATTLE = 2;
    // Battle and attribute kinds interleave here: 2, 3 and 5 are battle kinds while 4 is an
    // attribute aura, so a test such as >= 2 does not pick out the battle ones.
    static constexpr int32_t DEACTIVE_SKILL_TYPE_BATTLE_AURA = 3;
    static constexpr int32_t DEACTIVE_SKILL_TYPE_ATTRS_AURA = 4;
    static constexpr int32_t DEACTIVE_SKILL_TYPE_BATTLE_AURA_DONNOT_REMOVE = 5;

    // Effect kind.
    static constexpr int32_t SKILL_EFFECT_TYPE_DEBUFF = 1;
    static constexpr int32_t SKILL_EFFECT_TYPE_BUFF = 2;

    // Cast trigger.
    static constexpr int32_t SKILL_CAST_TYPE_CAST = 0;
    // From here the triggers pair up, odd for the deed and even for suffering it: 3 is a miss, 4
    // being missed.
    static constexpr int32_t SKILL_CAST_TYPE_TRIGGERNORMAL = 1;
    static constexpr int32_t SKILL_CAST_TYPE_TRIGGERBEATTACK = 2;
    static constexpr int32_t SKILL_CAST_TYPE_TRIGGERMISS = 3;
    static constexpr int32_t SKILL_CAST_TYPE_TRIGGERBEMISS = 4;
    static constexpr int32_t SKILL_CAST_TYPE_TRIGGERCRITICAL = 5;
    static constexpr int32_t SKILL_CAST_TYPE_TRIGGERBECRITICAL = 6;

    // Target type.
    static constexpr int32_t SKILL_TARGET_TYPE_SELF = 0;
    static constexpr int32_t SKILL_TARGET_TYPE_FRONT = 1;
    static constexpr int32_t SKILL_TARGET_TYPE_BACK = 2;
    static constexpr int32_t SKILL_TARGET_TYPE_CALLFRONT = 3;
    static constexpr int32_t SKILL_TARGET_TYPE_CALLBACK = 4;
    static constexpr int32_t SKILL_TARGET_TYPE_LEADER = 5;
    static constexpr int32_t SKILL_TARGET_TYPE_HPPERCENTMAX = 6;
    // MAX comes before MIN in this pair but after it in the AP and POWER pairs, so parity does not
    // tell them apart: 6 is a MAX, 8 a MIN.
    static constexpr int32_t SKILL_TARGET_TYPE_HPPERCENTMIN = 7;
    static constexpr int32_t SKILL_TARGET_TYPE_APMIN = 8;
    static constexpr int32_t SKILL_TARGET_TYPE_APMAX = 9;
    static constexpr int32_t SKILL_TARGET_TYPE_POWERMIN = 10;
    static constexpr int32_t SKILL_TARGET_TYPE_POWERMAX = 11;
    static constexpr int32_t SKILL_TARGET_TYPE_HPMIN_EXCEPTSELF = 12;
    static constexpr int32_t SKILL_TARGET_TYPE_RANDOM = 13;

    // Target shape.
    static constexpr int32_t SKILL_TARGET_EFFECT_TYPE_ONE = 1;
    // Shares one numbering with the _TYPE_ names around it. The values are single choices, not
    // bits: 6 does not mean 4 and 2 together.
    static constexpr int32_t SKILL_TARGET_EFFECT_SAMEROW = 2;
    static constexpr int32_t SKILL_TARGET_EFFECT_FRONTBACK = 3;
    static constexpr int32_t SKILL_TARGET_EFFECT_TYPE_ALL = 4;
    static constexpr int32_t SKILL_TARGET_EFFECT_TYPE_ALLCALL = 5;
    static constexpr int32_t SKILL_TARGET_EFFECT_TYPE_ALLWITHCALL = 6;

    // Projectile.
    static constexpr int32_t SKILL_VITRO_TYPE_NULL = 0;
    static constexpr int32_t SKILL_VITRO_TYPE_SINGLE = 1;
    static constexpr int32_t SKILL_VITRO_TYPE_MULTIPLE = 2;

    // Scoped, unlike the constants above, so a raw integer needs a static_cast; a zero-initialised
    // value matches neither enumerator.
    enum class SkillReleaseType : int32_t {
        ACTIVE = 1,
        BEACTIVE = 2,
    };
};

} // namespace kt
