/*
 * Fixes the numbers by which battle effects are told apart, as plain 32-bit constants with no
 * behaviour of their own. The range a number falls in carries meaning: 1 to 98 is passive, 101 to
 * 123 is active, and 301 to 306 is a group apart. Code that gets a type number from a table
 * compares it with these constants, or with the marker 100 to tell passive from active. The
 * numbers are shared with the table data, so a constant can be renamed freely but its value can
 * only change together with the tables.
 */
#pragma once
// Type numbers of the battle effects, as the effect tables hold them: passive effects from 1,
// active effects from 101 and a third group from 301. 15, 27, 99, 119 and 121 name no effect.
#include <cstdint>

namespace kt {

// The members are plain int32_t and not an enum, so a number read from a table compares directly
// without a cast. The price is that the compiler accepts a number that names no effect, so a
// lookup by type needs a branch for unknown values.
class SpellEffectDefine {
public:
    // No effect, and the marker below the active effects.
    static constexpr int32_t SPELL_EFFECT_NULL = 0;
    // Names no effect itself: 100 lies between the last passive number, 98, and the first active
    // one, 101. A test for type > 100 takes 101 as active and leaves 98 out, but it also takes 301
    // to 306, so code that wants the active group alone needs an upper bound as well.
    static constexpr int32_t SPELL_EFFECT_TYPE_ACTIVE_INDEX = 100;

    // Passive effects.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTR = 1;
    // The passive partner of SPELL_EFFECT_ACTIVE_SUCKHP, which is 108. The two names differ in one
    // prefix while the numbers lie on opposite sides of the marker 100, so mixing them up changes
    // the group of the effect.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_SUCKHP = 2;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DAMAGEADD = 3;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEDAMAGEADD = 4;
    // 76 and 77 are separate effects for the breaking of a shield; this number does not cover
    // them.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_SHIELD = 5;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_SHEEP = 6;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_REFLECT = 7;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BURNED = 8;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_POISION = 9;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_FROZEN = 10;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_STUN = 11;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_PARALYSIS = 12;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DISMAGIC = 13;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DISNORMALSKILL = 14;
    // Follows 14 directly, since 15 is a gap. Numbers here are written out and not counted up, so
    // a gap must not be closed by shifting the later ones.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD = 16;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DAMAGEVALUEDEC = 17;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_EFFECT_RESIST = 18;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_MAGICNUM_ADD = 19;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_MAGIC_CAST_ADDBUFF = 20;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ABSOLULY_MISS = 21;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BLOCK = 22;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BLOCKADDAP = 23;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_KICKDOWN = 24;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_VAMPIRE = 25;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_AVATAR = 26;
    // Follows 26, with 27 left as a gap. 47 has nearly the same name with BY_SUIT at its end and
    // is a different effect.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEDAMAGE_REFLECT_BUFF = 28;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADDBUFF = 29;
    // Not to be confused with 303 and 304, whose names also join attack and buff but which belong
    // to the third group.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_WITH_BUFF = 30;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADD_CRT = 31;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_HPLOSE_ATTACKADD = 32;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_INJURY = 33;
    // The passive number for HP; the active one is SPELL_EFFECT_ACTIVE_HP, 101.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_HP = 34;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_GUARD = 35;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_CRT_RECOVER_TEAM_HP = 36;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_ATTACK = 37;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEDAMAGE_ADDSELF_BUFF = 38;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_SUPER_SUCKHP = 39;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_MAIN_TARGET_ADD_SELF_BUFF = 40;
    // One of four similar names with different numbers: 41 here, 70 for IMMUNEFFECT, 82 for
    // IMMUNIZATION_DAMAGE and 305 for DISMAGIC_IMMUNIZATION. A check for one of them does not
    // cover the others.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_IMMUNIZATION = 41;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_MAIN_TARGET_ADD_TEAM_MEMBER_BUFF = 42;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_MODEL_SCALE = 43;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_SPELL = 44;
    // The step from 44 to 47 is no gap: 45 and 46 are taken by the names without the common prefix
    // further down.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEDAMAGE_REFLECT_BUFF_BY_SUIT = 47;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADDENEMYBUFF_ON_START_BATTLE = 48;
    // 49 is likewise in use further down, as SPELL_EFFECT_INVINCIBLE.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_SHARED_DAMAGE = 50;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADD_DAMAGE_AFTER_MISS = 51;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADD_DAMAGE_AFTER_RESIST = 52;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADDBUFF_AFTER_BECRT = 53;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADDBUFF_AFTER_CRT = 54;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_HPLESSTHANX_BEDMG_DEC = 55;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_HPLESSTHANX_DMG_ADD = 56;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_HP_RECOVER_RATE = 57;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DMG_MORETHANX_CAST_ADD_BUFF = 58;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEDMG_ADD_SELF_BUFF_WITH_CD = 59;
    // 60 and 61 are two numbers for the two sides of a link, LINK and BELINKED, so code that looks
    // for linked units has to choose which side it means.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_LINK = 60;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BELINKED = 61;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_HPLESSTHANX_ADDSELFBUFF_WITH_CD = 62;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_LORD_ADD_ENEMY_BUFF_AFTER_SPELL = 63;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_KILL_DEAD_SPUTTER_SPELL = 64;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DEAD_BRUST = 65;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_WITH_ATTR_CHANGE = 66;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DEAD_ADD_BUFF = 67;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_HPMORE_ADD_SKILLDAMAGERADE = 68;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_APPER_ADD_SKILLDAMAGERADE = 69;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_IMMUNEFFECT = 70;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_OR_BEDMG_ADD_BUFF_CANBEEFFECT = 71;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ACCSUCKAP_ADDBUFF = 72;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ALLHPLOSE_ADDTRIGGER = 73;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_TRIGGER_OTHER_SKILL_EFFECT = 74;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BLOODTHIRSTY = 75;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_RETURN_DMG = 76;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_CHANGE_ATTR = 77;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_ADDBUFF_AND_TRIGGEREFFECT = 78;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_NEAR_DEATH_APTOHP = 79;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_ROB_SPEED = 80;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_HP_LOSE_ADDBUFF_WITH_CD = 81;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_IMMUNIZATION_DAMAGE = 82;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_TARGET_HPLESS_ADD_SKILLDAMAGE = 83;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DEATH_INHERIT_ATTR_TO_REVIVE = 84;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADD_BUFF_TO_TARGET_BY_HP = 85;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_LUANWU_EFFECT = 86;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_WUSHENG_EFFECT = 87;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_LOSE_DEFENCE = 88;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_CANNOT_GET_AP = 89;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DISREGARD_DEFENCE = 90;
    // 91, 92 and 93 share the word BEWITCH but are three separate types; a switch needs a case for
    // each one it handles.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEWITCH = 91;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEWITCH_TRIGGER = 92;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BEWITCH_AFFECT = 93;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_FINAL_DMG_CHANGE = 94;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADD_SKILLDAMAGE_LEVEL = 95;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DEATH_BLOW_HP = 96;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_KILLTOBESERVANT = 97;
    // The highest passive number. 99 is a gap and 100 is the marker, so the passive range has no
    // free number above this one except 99.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_BESERVANT = 98;

    // Passive effects without the common prefix.
    static constexpr int32_t SPELL_EFFECT_DIRECT_HIT = 45;
    // Two numbers have NEAR_DEATH in their names: this one, 46, and 79, which ends in APTOHP.
    static constexpr int32_t SPELL_EFFECT_NEAR_DEATH = 46;
    // Belongs to the passive range by its value, although the name has no DEACTIVE in it; judge
    // the group by the number and not by the prefix.
    static constexpr int32_t SPELL_EFFECT_INVINCIBLE = 49;

    // Active effects.
    static constexpr int32_t SPELL_EFFECT_ACTIVE_HP = 101;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_CALL = 102;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_DISPEL = 103;
    // 104, 122 and 123 all start with CLEAR and are separate effects.
    static constexpr int32_t SPELL_EFFECT_ACTIVE_CLEAR = 104;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_ANGER = 105;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_SKILLDMGADD = 106;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_BURST = 107;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_SUCKHP = 108;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_DEATH_BLOW = 109;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_HPLOSE_SKILLDMGADD = 110;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_APVALUE_SKILLDMGADD = 111;
    // 112 and 115, SUCKAP and BESUCKEDAP, are separate numbers for the taking side and the losing
    // side.
    static constexpr int32_t SPELL_EFFECT_ACTIVE_SUCKAP = 112;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_ADD_BUFF = 113;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_LOSE_HP = 114;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_BESUCKEDAP = 115;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_AP = 116;
    // Comes after 116 here because 117 stands at the end of this group; 119 after it is a gap.
    static constexpr int32_t SPELL_EFFECT_ACTIVE_ADD_BUFF_RAND_DURATION = 118;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_ADD_OTHEREFFECT_VALUE = 120;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_CLEAR_AP = 122;
    static constexpr int32_t SPELL_EFFECT_ACTIVE_CLEAR_USEFUL = 123;
    // An active effect by its value, 117, even though ACTIVE is not in the name and it stands out
    // of numeric order.
    static constexpr int32_t SPELL_EFFECT_ADD_CASTER_TEAM_BUFF = 117;

    // Third group.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_PHANTTOM = 301;
    // The doubled word is what sets 302 apart from 301; both are types of their own.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_PHANTTOM_PHANTTOM = 302;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_ADD_BUFF = 303;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ATTACK_WITH_TWO_BUFF = 304;
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_DISMAGIC_IMMUNIZATION = 305;
    // The highest number of all. The third group is named DEACTIVE like the passive one, yet its
    // values are above 100, so a test against the marker alone puts 301 to 306 with the active
    // effects.
    static constexpr int32_t SPELL_EFFECT_DEACTIVE_ADD_BUFF_AFTER_MISS_OR_RESIST = 306;
};

} // namespace kt
