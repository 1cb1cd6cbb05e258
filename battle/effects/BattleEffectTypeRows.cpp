// The effect type table of the effect families: for each type id, its enumeration name, its class
// and how an effect of it is made, how a skill addition merges into its arguments, and the tip
// text of an argument.
#include "battle/core/BattleEffectTypes.h"

#include "battle/core/BattlePool.h"
#include "battle/effects/BattleEffectsActive.h"
#include "battle/effects/BattleEffectsAttack.h"
#include "battle/effects/BattleEffectsControl.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "battle/effects/BattleEffectsDrain.h"
#include "battle/effects/BattleEffectsPhantom.h"
#include "battle/effects/BattleEffectsShield.h"
#include "battle/effects/BattleEffectsSuffered.h"
#include "battle/effects/BattleEffectsSummon.h"
#include "battle/effects/BattleEffectsTimed.h"
#include "battle/effects/BattleEffectsTransform.h"
#include "defs/SpellEffectDefine.h"

#include <array>

namespace kt {

namespace {

// Ties each effect type id to plain function pointers, so an effect can be made, and a skill
// addition merged into its arguments, without a switch over the types. Rows point at an instance
// of make for their class and at one of the small merge functions below, or at a static function
// of the class itself where the merge is its own. The table is built at compile time, and two
// static assertions check its order and the pairing of maker and class name before any code runs.
// Other code reaches it only through effectTypeRows, as a read-only view.
template <class T>
BattleEffectPtr make(int32_t type, const std::vector<int32_t>& args, BattleBaseController* caster,
                     BattleBaseController& target) {
    // Effects come and go with the buffs of every cast: their blocks are recycled.
    auto effect = battlepool::makeShared<T>(type, args, caster, target);
    // The hooks are worked out from T here, where the concrete class is still known; whoever
    // receives the BattleEffectPtr no longer sees it. They are set after the constructor has run,
    // so a constructor in an effect class cannot count on the value given here.
    effect->p_walkHooks = BattleBaseEffect::walkHooksOf<T>();
    // The pointer to T turns into the common BattleEffectPtr here, which is what gives make the
    // same signature for each class and lets a row hold its address.
    return effect;
}

// Merges of an addition shared by several types.

void setArg(std::vector<int32_t>& v, const std::vector<int32_t>& a, size_t i) {
    // Both lists are checked, since either may be the shorter one. An argument the addition leaves
    // out keeps its value, and one the effect doesn't have is not created: {5, 100} with an empty
    // addition stays {5, 100}, and an empty effect list stays empty.
    if (i < v.size() && i < a.size()) {
        // This replaces and does not add, and a zero counts as a value: an addition of {0, 50}
        // turns a first argument of 5 into 0. An addition that means to leave the first argument
        // alone has to repeat it or have no arguments.
        v[i] = a[i];
    }
}

// For types whose size is their first argument. The upgraded skills test shows it on the flat
// damage type: a passive skill with 20 and an addition of 30 gives 50, and a rally buff with 40
// and 60 gives 100.
void addFirst(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    // The braces list positions counted from 0, not amounts: {0} means the first argument. Later
    // arguments in the addition are not merged by this function.
    addArgPositions(v, a, {0});
}

// For types whose first argument says what the effect applies to or how, and whose second is the
// size. The first argument stays as the effect has it, whatever the addition holds there, which is
// the difference from setFirstAddSecond.
void addSecond(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    // Positions are the same in both lists, so an addition has to fill its first place even though
    // it isn't used: {0, 50} raises a second argument of 100 to 150, while {50} has nothing at
    // position 1 to add.
    addArgPositions(v, a, {1});
}

// Raises two sizes in one merge and leaves the first argument untouched. Only the active skill
// damage type uses it; setFirstAddRest2 raises the same two positions but also takes over the
// first argument.
void addSecondAndThird(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    // With arguments {3, 100, 20} and an addition of {9, 50, 5} the result is {3, 150, 25}: the 9
    // is passed over.
    addArgPositions(v, a, {1, 2});
}

// Takes over the first argument and leaves all later ones as they were, even when the addition
// carries more: {7, 2} with {8, 5} becomes {8, 2}. Right only for a type whose first argument
// can't sensibly be summed.
void setFirst(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
}

// Shared by the two damage rate types and the magic number type. The first argument follows the
// addition while the second grows, so {5, 100} with {7, 50} becomes {7, 150}.
void setFirstAddSecond(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
    // Position 0 must stay out of this list. With it, the first argument would be set and then
    // raised by the same value again: 5 set to 7 would end as 14.
    addArgPositions(v, a, {1});
}

// The same rule as setFirstAddSecond with one more size after it: {5, 100, 10} with {7, 50, 3}
// becomes {7, 150, 13}. The type that raises attack as hit points are lost uses it.
void setFirstAddRest2(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
    addArgPositions(v, a, {1, 2});
}

// Used by the avatar type, which has three sizes after its first argument. Any argument from the
// fifth on is left as it is, so a longer argument list for that type needs a merge of its own.
void setFirstAddRest3(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
    // The positions run from 1 to 3, as position 0 was already replaced on the line before: {5,
    // 10, 20, 30} with {6, 1, 2, 3} becomes {6, 11, 22, 33}.
    addArgPositions(v, a, {1, 2, 3});
}

// For the critical hit type, whose argument list comes in two lengths. A pair {5, 100} with {6,
// 50, 20} becomes {6, 150}, and a triple {5, 100, 30} with the same addition becomes {6, 150, 50}.
void mergeCrt(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    // The critical damage adds only where the effect has one.
    setArg(v, a, 0);
    addArgPositions(v, a, {1});
    // The length of the effect's own list decides, not that of the addition. A list of two has no
    // position 2, and the effect must not gain a third argument through an upgrade.
    if (v.size() > 2) {
        addArgPositions(v, a, {2});
    }
}

// A state's mode is replaced; its second argument only when both lists are a plain pair.
void mergeState(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    // Only two lists of exactly two count as a pair. With {4, 30} the addition {6, 50} gives {6,
    // 50}, but with {4, 30, 9} the same addition gives {6, 30, 9}: the first argument changes and
    // the rest stays.
    const bool pairs = v.size() == 2 && a.size() == 2;
    // The first argument is replaced in either case, as long as both lists have one; the pair test
    // governs only the second.
    setArg(v, a, 0);
    if (pairs) {
        // Replaced, not summed: 30 with 50 gives 50. The index needs no check of its own, because
        // the pair test has already shown that both lists hold two values and setArg doesn't
        // change their length.
        v[1] = a[1];
    }
}

// For the immunization type, whose arguments are a list of any length and not fixed places.
// Entries are neither summed nor compared, so duplicates stay: {3, 5} with {5, 8} becomes {3, 5,
// 5, 8}. An empty addition changes nothing.
void appendAll(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    // The two parameters must be different vectors, since a vector may not insert a range of its
    // own elements. The effect's own entries keep their order and come first.
    v.insert(v.end(), a.begin(), a.end());
}

using Addition = EffectTypeRow::Addition;
// An addition naming the type is a data error.
constexpr Addition REFUSED{false, nullptr};
// The type's arguments take no addition: they stay as they are.
constexpr Addition KEPT{true, nullptr};
// Completes the three answers a row can give. The flag tells whether an addition may name the type
// at all, and the pointer how to merge it. REFUSED and KEPT both have a null pointer, so code that
// reads a row has to look at the flag to tell them apart, and a null pointer passed in here would
// mean the same as KEPT.
constexpr Addition merged(EffectTypeRow::Merge merge) {
    return {true, merge};
}

// The id and the enumeration name of a type, both from its owner.
#define KT_TYPE(NAME) SpellEffectDefine::NAME, #NAME

// Several types may share a C++ class, which then gets the type id from make to tell them apart.
// The class name text is therefore not always that of the class made: the sheep, stun and burned
// rows all make BattleEffectControl. Two rows have neither name nor maker, and the zoo test
// expects the factory to log an error for them. That test also creates each other type with no
// arguments and a null caster, so a new class's constructor must cope with both. A new row needs
// its place in id order and one of REFUSED, KEPT or merged.
constexpr std::array kRows = std::to_array<EffectTypeRow>({
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTR), "BattleEffectAttrs", &make<BattleEffectAttrs>,
     merged(&BattleBaseEffect::kv_values_add), &BattleEffectModsText::attributes},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_SUCKHP), "BattleEffectSuckHp", &make<BattleEffectSuckHp>, merged(&addSecond),
     &BattleEffectModsText::secondInTenthsPercent},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DAMAGEADD), "BattleEffectDamageAdd", &make<BattleEffectDamageAdd>,
     merged(&setFirstAddSecond), &BattleEffectModsText::secondInTenthsPercent},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEDAMAGEADD), "BattleEffectBeDamageAdd", &make<BattleEffectDamageAdd>,
     merged(&setFirstAddSecond), &BattleEffectModsText::secondInTenthsPercent},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_SHIELD), "BattleEffectShield", &make<BattleEffectShield>,
     merged(&BattleEffectShield::values_add), &BattleEffectShield::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_SHEEP), "BattleEffectSheep", &make<BattleEffectControl>, merged(&mergeState),
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_REFLECT), "BattleEffectRefelect", &make<BattleEffectRefelect>, merged(&addSecond),
     &BattleEffectModsText::secondInTenthsPercent},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BURNED), "BattleEffectBurned", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_POISION), "BattleEffectPoision", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_FROZEN), "BattleEffectFrazen", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_STUN), "BattleEffectStun", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_PARALYSIS), "BattleEffectParalysis", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DISMAGIC), "BattleEffectDisAttack", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DISNORMALSKILL), "BattleEffectDisNormalSkill", &make<BattleEffectControl>, KEPT,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD), "BattleEffectDamageValueAdd", &make<BattleEffectArgValue>,
     merged(&addFirst), &BattleEffectModsText::first},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DAMAGEVALUEDEC), "BattleEffectDamageValueDec", &make<BattleEffectArgValue>,
     merged(&addFirst), &BattleEffectModsText::first},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_EFFECT_RESIST), "BattleEffectResistEffects", &make<BattleEffectResistEffects>,
     merged(&BattleBaseEffect::kv_values_add), &BattleEffectModsText::resistances},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_MAGICNUM_ADD), "BattleEffectMagicNumValueAdd", &make<BattleEffectMagicNumValueAdd>,
     merged(&setFirstAddSecond), &BattleEffectModsText::named},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_MAGIC_CAST_ADDBUFF), "BattleEffectMagicCastAddBuff",
     &make<BattleEffectMagicCastAddBuff>, merged(&setFirst), &BattleEffectModsText::first},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ABSOLULY_MISS), "BattleEffectAbsolulyMiss", &make<BattleEffectAbsolulyMiss>,
     merged(&BattleEffectAbsolulyMiss::values_add), &BattleEffectAbsolulyMiss::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BLOCK), "BattleEffectBlock", &make<BattleEffectBlock>,
     merged(&BattleEffectBlock::values_add), &BattleEffectBlock::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BLOCKADDAP), "BattleEffectBlockAddAp", &make<BattleEffectBlockAddAp>,
     merged(&BattleEffectBlockAddAp::values_add), &BattleEffectBlockAddAp::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_KICKDOWN), "BattleEffectKickDown", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_VAMPIRE), "BattleEffectVampire", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_AVATAR), "BattleEffectAvatar", &make<BattleEffectAvatar>, merged(&setFirstAddRest3),
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEDAMAGE_REFLECT_BUFF), "BattleEffectBeDamageReflectBuff",
     &make<BattleEffectBeDamageReflectBuff>, merged(&BattleEffectBeDamageReflectBuff::values_add),
     &BattleEffectBeDamageReflectBuff::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADDBUFF), "BattleEffectAddBuff", &make<BattleEffectAddBuff>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_WITH_BUFF), "BattleEffectAttackWithBuff", &make<BattleEffectAttackWithBuff>,
     merged(&BattleEffectAttackWithBuff::values_add), &BattleEffectAttackWithBuff::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADD_CRT), "BattleEffectAddCrt", &make<BattleEffectAddCrt>, merged(&mergeCrt),
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_HPLOSE_ATTACKADD), "BattleEffectHpLoseAttackAdd", &make<BattleEffectHpLoseAttackAdd>,
     merged(&setFirstAddRest2), nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_INJURY), "BattleEffectInjury", &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_HP), "BattleEffectHp", &make<BattleEffectMarker>, merged(&addFirst), nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_GUARD), "BattleEffectGuard", &make<BattleEffectGuard>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_CRT_RECOVER_TEAM_HP), "BattleEffectCrtRecoverTeamHp",
     &make<BattleEffectCrtRecoverTeamHp>, merged(&BattleEffectCrtRecoverTeamHp::values_add), nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_ATTACK), "BattleEffectLordAddBuffAfterAttack",
     &make<BattleEffectLordAddBuffAfterAttack>, merged(&BattleEffectLordAddBuffAfterAttack::values_add),
     &BattleEffectLordAddBuffAfterAttack::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEDAMAGE_ADDSELF_BUFF), "BattleEffectBeDamageAddSelfBuff",
     &make<BattleEffectBeDamageAddSelfBuff>, merged(&BattleEffectBeDamageAddSelfBuff::values_add),
     &BattleEffectBeDamageAddSelfBuff::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_SUPER_SUCKHP), "BattleEffectSuperSuckHp", &make<BattleEffectSuperSuckHp>,
     merged(&addSecond), &BattleEffectModsText::secondInTenthsPercent},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_MAIN_TARGET_ADD_SELF_BUFF), "BattleEffectAttackMainTargetAddSelfBuff",
     &make<BattleEffectAttackMainTargetAddSelfBuff>, merged(&BattleEffectAttackMainTargetAddSelfBuff::values_add),
     &BattleEffectAttackMainTargetAddSelfBuff::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_IMMUNIZATION), "BattleEffectImmunization", &make<BattleEffectImmunization>,
     merged(&appendAll), nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_MAIN_TARGET_ADD_TEAM_MEMBER_BUFF), nullptr, nullptr, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_MODEL_SCALE), "BattleEffectModelScala", &make<BattleEffectControl>,
     merged(&addFirst), nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_SPELL), "BattleEffectLordMagicCastAddMemberBuff",
     &make<BattleEffectLordMagicCastAddBuff>, merged(&addFirst), &BattleEffectModsText::firstInWholePercent},
    {KT_TYPE(SPELL_EFFECT_DIRECT_HIT), "BattleEffectDirectHit", &make<BattleEffectArgValue>, merged(&addFirst),
     &BattleEffectModsText::firstInTenthsPercent},
    {KT_TYPE(SPELL_EFFECT_NEAR_DEATH), "BattleEffectNearDeath", &make<BattleEffectNearDeath>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEDAMAGE_REFLECT_BUFF_BY_SUIT), "BattleEffectBeDamageReflectBuffBySuit",
     &make<BattleEffectBeDamageReflectBuffBySuit>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADDENEMYBUFF_ON_START_BATTLE), "BattleEffectEnemyAddBuffOnStartBattle",
     &make<BattleEffectEnemyAddBuffOnStartBattle>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_INVINCIBLE), "BattleEffectInvincible", &make<BattleEffectInvincible>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_SHARED_DAMAGE), "BattleEffectSharedDamage", &make<BattleEffectSharedDamage>, KEPT,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADD_DAMAGE_AFTER_MISS), "BattleEffectAddDmgAdfterMiss",
     &make<BattleEffectAddDmgAdfterMiss>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADD_DAMAGE_AFTER_RESIST), "BattleEffectAddDmgAdfterResist",
     &make<BattleEffectAddDmgAdfterResist>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADDBUFF_AFTER_BECRT), "BattleEffectAddBuffAfterBeCrt",
     &make<BattleEffectAddBuffAfterBeCrt>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADDBUFF_AFTER_CRT), "BattleEffectAddBuffAfterCrt",
     &make<BattleEffectAddBuffAfterCrt>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_HPLESSTHANX_BEDMG_DEC), "BattleEffectHpLessThanXBeDmgDec",
     &make<BattleEffectHpLessThanXBeDmgDec>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_HPLESSTHANX_DMG_ADD), "BattleEffectHpLessThanXDmgAdd",
     &make<BattleEffectHpLessThanXDmgAdd>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_HP_RECOVER_RATE), "BattleEffectHpRecoverRate", &make<BattleEffectArgValue>,
     merged(&addFirst), nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DMG_MORETHANX_CAST_ADD_BUFF), "BattleEffectDmgMoreThanXCastAddBuff",
     &make<BattleEffectDmgMoreThanXCastAddBuff>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEDMG_ADD_SELF_BUFF_WITH_CD), "BattleEffectBeDamageAddSelfBuffWithCD",
     &make<BattleEffectBeDamageAddSelfBuffWithCD>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_LINK), "BattleEffectLink", &make<BattleEffectLink>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BELINKED), "BattleEffectBeLinked", &make<BattleEffectBeLinked>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_HPLESSTHANX_ADDSELFBUFF_WITH_CD), "BattleEffectHpLessThanXAddSelfBuffWithCD",
     &make<BattleEffectHpLessThanXAddSelfBuffWithCD>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_LORD_ADD_ENEMY_BUFF_AFTER_SPELL), "BattleEffectLordMagicCastAddEnemyMemberBuff",
     &make<BattleEffectLordMagicCastAddBuff>, merged(&addFirst), &BattleEffectModsText::firstInWholePercent},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_KILL_DEAD_SPUTTER_SPELL), "BattleEffectKillDeadSputter",
     &make<BattleEffectKillDeadSputter>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DEAD_BRUST), "BattleEffectSelfDeadAddBuff", &make<BattleEffectSelfDeadAddBuff>,
     REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_WITH_ATTR_CHANGE), "BattleEffectAttackWithAttrChange",
     &make<BattleEffectAttackWithAttrChange>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DEAD_ADD_BUFF), "BattleEffectAnyDeadAddBuff", &make<BattleEffectAnyDeadAddBuff>,
     REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_HPMORE_ADD_SKILLDAMAGERADE), "BattleEffectAttackHpMoreAddSkillDamageRate",
     &make<BattleEffectSkillDamageRateMul>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_APPER_ADD_SKILLDAMAGERADE), "BattleEffectAttackApPerAddSkillDamageRate",
     &make<BattleEffectSkillDamageRateMul>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_IMMUNEFFECT), "BattleEffectDeActiveImmunEffect",
     &make<BattleEffectDeActiveImmunEffect>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_OR_BEDMG_ADD_BUFF_CANBEEFFECT), "BattleEffectAttackOrBeDmgAddBuffCanBeEffect",
     &make<BattleEffectAttackOrBeDmgAddBuffCanBeEffect>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ACCSUCKAP_ADDBUFF), "BattleEffectAccSuckApAddBuff",
     &make<BattleEffectAccSuckApAddBuff>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ALLHPLOSE_ADDTRIGGER), "BattleEffectAllHpLoseChangeOtherEffect",
     &make<BattleEffectAllHpLoseChangeOtherEffect>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_TRIGGER_OTHER_SKILL_EFFECT), "BattleEffectDeActiveTriggerOtherSkillEffect",
     &make<BattleEffectDeActiveTriggerOtherSkillEffect>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BLOODTHIRSTY), "BattleEffectBloodthirsty", &make<BattleEffectBloodthirsty>, REFUSED,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_RETURN_DMG), "BattleEffectShieldBreakReturnDmg",
     &make<BattleEffectShieldBreakReturnDmg>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_CHANGE_ATTR), "BattleEffectShieldBreakChangeAttrEffect",
     &make<BattleEffectShieldBreakChangeAttrEffect>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_ADDBUFF_AND_TRIGGEREFFECT), "BattleEffectAttackAddBuffAndTriggerEffect",
     &make<BattleEffectAttackAddBuffAndTriggerEffect>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_NEAR_DEATH_APTOHP), "BattleEffectNearDeathAPToHP",
     &make<BattleEffectNearDeathAPToHP>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_ROB_SPEED), "BattleEffectAttackRobSpeed", &make<BattleEffectAttackRobSpeed>,
     REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_HP_LOSE_ADDBUFF_WITH_CD), "BattleEffectHpLoseAddBuffWithCd",
     &make<BattleEffectHpLoseAddBuffWithCd>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_IMMUNIZATION_DAMAGE), "BattleEffectImmunizationDamage",
     &make<BattleEffectImmunizationDamage>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_TARGET_HPLESS_ADD_SKILLDAMAGE), "BattleEffectTargetHpLessAddSkillDamage",
     &make<BattleEffectSkillDamageRateMul>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DEATH_INHERIT_ATTR_TO_REVIVE), "BattleEffectDeathInheritAttrToRevive",
     &make<BattleEffectDeathInheritAttrToRevive>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADD_BUFF_TO_TARGET_BY_HP), "BattleEffectAddBuffToTargetByHp",
     &make<BattleEffectAddBuffToTargetByHp>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_LUANWU_EFFECT), "BattleEffectLuanWuEffect", &make<BattleEffectLuanWuEffect>, REFUSED,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_WUSHENG_EFFECT), "BattleEffectWuShengEffect", &make<BattleEffectArgValue>, REFUSED,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_LOSE_DEFENCE), "BattleEffectDeActiveLoseDefence", &make<BattleEffectMarker>, REFUSED,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_CANNOT_GET_AP), "BattleEffectDeActiveCanNotGetAp", &make<BattleEffectMarker>,
     REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DISREGARD_DEFENCE), "BattleEffectDeActiveDisregardDefence",
     &make<BattleEffectMarker>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEWITCH), "BattleEffectDeActiveBewitch", &make<BattleEffectControl>, REFUSED,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEWITCH_TRIGGER), "BattleEffectDeActiveBewitchTrigger",
     &make<BattleEffectDeActiveBewitchTrigger>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BEWITCH_AFFECT), "BattleEffectDeActiveBewitchAffect", &make<BattleEffectControl>,
     REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_FINAL_DMG_CHANGE), "BattleEffectDeActiveFinalDmgChange",
     &make<BattleEffectDeActiveFinalDmgChange>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADD_SKILLDAMAGE_LEVEL), "BattleEffectDeActiveAddSkillDamageLevel",
     &make<BattleEffectSkillDamageRateMul>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DEATH_BLOW_HP), "BattleEffectDeActiveDeathBlowHp",
     &make<BattleEffectDeActiveDeathBlowHp>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_KILLTOBESERVANT), "BattleEffectDeActiveKillToBeServant",
     &make<BattleEffectDeActiveKillToBeServant>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_BESERVANT), nullptr, nullptr, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_HP), "BattleEffectActiveHP", &make<BattleEffectActiveHP>,
     merged(&BattleEffectActiveHP::values_add), &BattleEffectActiveHP::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_CALL), "BattleEffectActiveCall", &make<BattleEffectActiveCall>,
     merged(&BattleEffectActiveCall::values_add), &BattleEffectActiveCall::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_DISPEL), "BattleEffectActiveDispel", &make<BattleEffectActiveDispel>,
     merged(&BattleEffectActiveDispel::values_add), &BattleEffectActiveDispel::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_CLEAR), "BattleEffectActiveClear", &make<BattleEffectActiveClear>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_ANGER), "BattleEffectActiveAnger", &make<BattleEffectActiveAnger>,
     merged(&BattleEffectActiveAnger::values_add), &BattleEffectActiveAnger::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_SKILLDMGADD), "BattleEffectActiveSkillDmgAdd", &make<BattleEffectActiveSkillDmgAdd>,
     merged(&addSecondAndThird), &BattleEffectModsText::stateDamageAdd},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_BURST), "BattleEffectActiveBurst", &make<BattleEffectActiveBurst>,
     merged(&BattleEffectActiveBurst::values_add), &BattleEffectActiveBurst::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_SUCKHP), "BattleEffectActiveSuckHp", &make<BattleEffectActiveSuckHp>,
     merged(&BattleEffectActiveSuckHp::values_add), &BattleEffectActiveSuckHp::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_DEATH_BLOW), "BattleEffectActiveDeathBlow", &make<BattleEffectActiveDeathBlow>,
     merged(&BattleEffectActiveDeathBlow::values_add), &BattleEffectActiveDeathBlow::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_HPLOSE_SKILLDMGADD), "BattleEffectActiveLoseHpSkillDmgAdd",
     &make<BattleEffectActiveSkillDmgRate>, merged(&addSecond), &BattleEffectModsText::namedSizeInTenths},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_APVALUE_SKILLDMGADD), "BattleEffectActiveAPSkillDmgAdd",
     &make<BattleEffectActiveSkillDmgRate>, merged(&addSecond), &BattleEffectModsText::namedSizeInTenths},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_SUCKAP), "BattleEffectActiveSuckAP", &make<BattleEffectActiveSuckAP>,
     merged(&BattleEffectActiveSuckAP::values_add), &BattleEffectActiveSuckAP::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_ADD_BUFF), "BattleEffectActiveAddBuff", &make<BattleEffectActiveAddBuff>,
     merged(&BattleEffectActiveAddBuff::values_add), &BattleEffectActiveAddBuff::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_LOSE_HP), "BattleEffectActiveHpLose", &make<BattleEffectActiveHpLose>,
     merged(&BattleEffectActiveHpLose::values_add), nullptr},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_BESUCKEDAP), "BattleEffectActiveBeSuckedAp", &make<BattleEffectActiveBeSuckedAp>,
     merged(&BattleEffectActiveBeSuckedAp::values_add), nullptr},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_AP), "BattleEffectActiveAp", &make<BattleEffectActiveAp>,
     merged(&BattleEffectActiveAp::values_add), nullptr},
    {KT_TYPE(SPELL_EFFECT_ADD_CASTER_TEAM_BUFF), "BattleEffectActiveAddCasterTeamBuff",
     &make<BattleEffectActiveAddCasterTeamBuff>, merged(&BattleEffectActiveAddCasterTeamBuff::values_add),
     &BattleEffectActiveAddCasterTeamBuff::getEffectDesc},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_ADD_BUFF_RAND_DURATION), "BattleEffectActiveAddBuffRandDuration",
     &make<BattleEffectActiveAddBuffRandDuration>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_ADD_OTHEREFFECT_VALUE), "BattleEffectActiveAddOtherEffectValue",
     &make<BattleEffectActiveAddOtherEffectValue>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_CLEAR_AP), "BattleEffectActiveClearAp", &make<BattleEffectActiveClearAp>, REFUSED,
     nullptr},
    {KT_TYPE(SPELL_EFFECT_ACTIVE_CLEAR_USEFUL), "BattleEffectActiveClearUseful", &make<BattleEffectActiveClearUseful>,
     KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_PHANTTOM), "BattleEffectDeActivePhanttom", &make<BattleEffectDeActivePhanttom>,
     REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_PHANTTOM_PHANTTOM), "BattleEffectDeActivePhanttomPhanttom",
     &make<BattleEffectDeActivePhanttomPhanttom>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_ADD_BUFF), "BattleEffectDeActiveAttackAddBuff",
     &make<BattleEffectDeActiveAttackAddBuff>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ATTACK_WITH_TWO_BUFF), "BattleEffectDeactiveAttackWithTwoBuff",
     &make<BattleEffectDeactiveAttackWithTwoBuff>, REFUSED, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_DISMAGIC_IMMUNIZATION), "BattleEffectDisAttackImmunization",
     &make<BattleEffectControl>, KEPT, nullptr},
    {KT_TYPE(SPELL_EFFECT_DEACTIVE_ADD_BUFF_AFTER_MISS_OR_RESIST), "BattleEffectAddTargetBuffAfterMissOrResist",
     &make<BattleEffectAddTargetBuffAfterMissOrResist>, merged(&BattleEffectAddTargetBuffAfterMissOrResist::values_add),
     nullptr},

});

#undef KT_TYPE

// Runs at compile time over neighbouring rows. If each id is greater than the one before it, the
// whole table is sorted and no id appears twice, so comparing neighbours is enough. Gaps between
// ids are allowed.
constexpr bool inIdOrder() {
    // Starts at 1 because each row is compared with the one before it; the first row has none.
    for (size_t i = 1; i < kRows.size(); ++i) {
        // Equality counts as a failure too, which is what catches a type listed twice: ids 5, 5
        // fail just as 43, 42 do, while 41, 43 pass.
        if (kRows[i - 1].id >= kRows[i].id) {
            return false;
        }
    }
    return true;
}
// A row put in the wrong place stops the build here, so code that walks or searches the table may
// rely on rising ids.
static_assert(inIdOrder(), "the rows stand in id order, each id once");

// Checks that the maker and the class name are both present or both null in each row. It doesn't
// compare the name with the class that make builds, so a mismatch between those two compiles.
constexpr bool madeExactlyWithAClass() {
    for (const EffectTypeRow& row : kRows) {
        // Each side asks whether its pointer is null, and a difference means a half-filled row. A
        // row with both null passes: that is how a type without a class is written.
        if ((row.create == nullptr) != (row.className == nullptr)) {
            return false;
        }
    }
    return true;
}
// Thanks to this check, a null maker and a null class name mean the same thing, and testing either
// one is enough to tell whether a type can be made.
static_assert(madeExactlyWithAClass(), "a type is made exactly where it has a class");

} // namespace

// The only way into the table from outside, as everything above has internal linkage. Rows come in
// rising id order and include the types that have no class, so a caller must test create before
// calling it.
std::span<const EffectTypeRow> effectTypeRows() {
    // The array turns into a span without copying a row. It has static storage, so the view and
    // pointers to its rows stay valid for the whole run, and as it is constant, threads may read
    // it at the same time.
    return kRows;
}

} // namespace kt
