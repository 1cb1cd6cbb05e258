#include "battle/core/BattleEffect.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectsActive.h"
#include "battle/core/BattleEffectsAttack.h"
#include "battle/core/BattleEffectsShield.h"
#include "battle/core/BattleEffectsSuffered.h"
#include "battle/core/BattleEffectsSummon.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

namespace {
// Fly kind of an effect type's own feedback.
constexpr int32_t FLY_KIND_EFFECT = 4;

const std::vector<EffectTypeInfo> kTypes = {
    {1, "SPELL_EFFECT_DEACTIVE_ATTR", "BattleEffectAttrs"},
    {2, "SPELL_EFFECT_DEACTIVE_SUCKHP", "BattleEffectSuckHp"},
    {3, "SPELL_EFFECT_DEACTIVE_DAMAGEADD", "BattleEffectDamageAdd"},
    {4, "SPELL_EFFECT_DEACTIVE_BEDAMAGEADD", "BattleEffectBeDamageAdd"},
    {5, "SPELL_EFFECT_DEACTIVE_SHIELD", "BattleEffectShield"},
    {6, "SPELL_EFFECT_DEACTIVE_SHEEP", "BattleEffectSheep"},
    {7, "SPELL_EFFECT_DEACTIVE_REFLECT", "BattleEffectRefelect"},
    {8, "SPELL_EFFECT_DEACTIVE_BURNED", "BattleEffectBurned"},
    {9, "SPELL_EFFECT_DEACTIVE_POISION", "BattleEffectPoision"},
    {10, "SPELL_EFFECT_DEACTIVE_FROZEN", "BattleEffectFrazen"},
    {11, "SPELL_EFFECT_DEACTIVE_STUN", "BattleEffectStun"},
    {12, "SPELL_EFFECT_DEACTIVE_PARALYSIS", "BattleEffectParalysis"},
    {13, "SPELL_EFFECT_DEACTIVE_DISMAGIC", "BattleEffectDisAttack"},
    {14, "SPELL_EFFECT_DEACTIVE_DISNORMALSKILL", "BattleEffectDisNormalSkill"},
    {16, "SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD", "BattleEffectDamageValueAdd"},
    {17, "SPELL_EFFECT_DEACTIVE_DAMAGEVALUEDEC", "BattleEffectDamageValueDec"},
    {18, "SPELL_EFFECT_DEACTIVE_EFFECT_RESIST", "BattleEffectResistEffects"},
    {19, "SPELL_EFFECT_DEACTIVE_MAGICNUM_ADD", "BattleEffectMagicNumValueAdd"},
    {20, "SPELL_EFFECT_DEACTIVE_MAGIC_CAST_ADDBUFF", "BattleEffectMagicCastAddBuff"},
    {21, "SPELL_EFFECT_DEACTIVE_ABSOLULY_MISS", "BattleEffectAbsolulyMiss"},
    {22, "SPELL_EFFECT_DEACTIVE_BLOCK", "BattleEffectBlock"},
    {23, "SPELL_EFFECT_DEACTIVE_BLOCKADDAP", "BattleEffectBlockAddAp"},
    {24, "SPELL_EFFECT_DEACTIVE_KICKDOWN", "BattleEffectKickDown"},
    {25, "SPELL_EFFECT_DEACTIVE_VAMPIRE", "BattleEffectVampire"},
    {26, "SPELL_EFFECT_DEACTIVE_AVATAR", "BattleEffectAvatar"},
    {28, "SPELL_EFFECT_DEACTIVE_BEDAMAGE_REFLECT_BUFF", "BattleEffectBeDamageReflectBuff"},
    {29, "SPELL_EFFECT_DEACTIVE_ADDBUFF", "BattleEffectAddBuff"},
    {30, "SPELL_EFFECT_DEACTIVE_ATTACK_WITH_BUFF", "BattleEffectAttackWithBuff"},
    {31, "SPELL_EFFECT_DEACTIVE_ADD_CRT", "BattleEffectAddCrt"},
    {32, "SPELL_EFFECT_DEACTIVE_HPLOSE_ATTACKADD", "BattleEffectHpLoseAttackAdd"},
    {33, "SPELL_EFFECT_DEACTIVE_INJURY", "BattleEffectInjury"},
    {34, "SPELL_EFFECT_DEACTIVE_HP", "BattleEffectHp"},
    {35, "SPELL_EFFECT_DEACTIVE_GUARD", "BattleEffectGuard"},
    {36, "SPELL_EFFECT_DEACTIVE_CRT_RECOVER_TEAM_HP", "BattleEffectCrtRecoverTeamHp"},
    {37, "SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_ATTACK", "BattleEffectLordAddBuffAfterAttack"},
    {38, "SPELL_EFFECT_DEACTIVE_BEDAMAGE_ADDSELF_BUFF", "BattleEffectBeDamageAddSelfBuff"},
    {39, "SPELL_EFFECT_DEACTIVE_SUPER_SUCKHP", "BattleEffectSuperSuckHp"},
    {40, "SPELL_EFFECT_DEACTIVE_ATTACK_MAIN_TARGET_ADD_SELF_BUFF", "BattleEffectAttackMainTargetAddSelfBuff"},
    {41, "SPELL_EFFECT_DEACTIVE_IMMUNIZATION", "BattleEffectImmunization"},
    {42, "SPELL_EFFECT_DEACTIVE_ATTACK_MAIN_TARGET_ADD_TEAM_MEMBER_BUFF", nullptr},
    {43, "SPELL_EFFECT_DEACTIVE_MODEL_SCALE", "BattleEffectModelScala"},
    {44, "SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_SPELL", "BattleEffectLordMagicCastAddMemberBuff"},
    {45, "SPELL_EFFECT_DIRECT_HIT", "BattleEffectDirectHit"},
    {46, "SPELL_EFFECT_NEAR_DEATH", "BattleEffectNearDeath"},
    {47, "SPELL_EFFECT_DEACTIVE_BEDAMAGE_REFLECT_BUFF_BY_SUIT", "BattleEffectBeDamageReflectBuffBySuit"},
    {48, "SPELL_EFFECT_DEACTIVE_ADDENEMYBUFF_ON_START_BATTLE", "BattleEffectEnemyAddBuffOnStartBattle"},
    {49, "SPELL_EFFECT_INVINCIBLE", "BattleEffectInvincible"},
    {50, "SPELL_EFFECT_DEACTIVE_SHARED_DAMAGE", "BattleEffectSharedDamage"},
    {51, "SPELL_EFFECT_DEACTIVE_ADD_DAMAGE_AFTER_MISS", "BattleEffectAddDmgAdfterMiss"},
    {52, "SPELL_EFFECT_DEACTIVE_ADD_DAMAGE_AFTER_RESIST", "BattleEffectAddDmgAdfterResist"},
    {53, "SPELL_EFFECT_DEACTIVE_ADDBUFF_AFTER_BECRT", "BattleEffectAddBuffAfterBeCrt"},
    {54, "SPELL_EFFECT_DEACTIVE_ADDBUFF_AFTER_CRT", "BattleEffectAddBuffAfterCrt"},
    {55, "SPELL_EFFECT_DEACTIVE_HPLESSTHANX_BEDMG_DEC", "BattleEffectHpLessThanXBeDmgDec"},
    {56, "SPELL_EFFECT_DEACTIVE_HPLESSTHANX_DMG_ADD", "BattleEffectHpLessThanXDmgAdd"},
    {57, "SPELL_EFFECT_DEACTIVE_HP_RECOVER_RATE", "BattleEffectHpRecoverRate"},
    {58, "SPELL_EFFECT_DEACTIVE_DMG_MORETHANX_CAST_ADD_BUFF", "BattleEffectDmgMoreThanXCastAddBuff"},
    {59, "SPELL_EFFECT_DEACTIVE_BEDMG_ADD_SELF_BUFF_WITH_CD", "BattleEffectBeDamageAddSelfBuffWithCD"},
    {60, "SPELL_EFFECT_DEACTIVE_LINK", "BattleEffectLink"},
    {61, "SPELL_EFFECT_DEACTIVE_BELINKED", "BattleEffectBeLinked"},
    {62, "SPELL_EFFECT_DEACTIVE_HPLESSTHANX_ADDSELFBUFF_WITH_CD", "BattleEffectHpLessThanXAddSelfBuffWithCD"},
    {63, "SPELL_EFFECT_DEACTIVE_LORD_ADD_ENEMY_BUFF_AFTER_SPELL", "BattleEffectLordMagicCastAddEnemyMemberBuff"},
    {64, "SPELL_EFFECT_DEACTIVE_KILL_DEAD_SPUTTER_SPELL", "BattleEffectKillDeadSputter"},
    {65, "SPELL_EFFECT_DEACTIVE_DEAD_BRUST", "BattleEffectSelfDeadAddBuff"},
    {66, "SPELL_EFFECT_DEACTIVE_ATTACK_WITH_ATTR_CHANGE", "BattleEffectAttackWithAttrChange"},
    {67, "SPELL_EFFECT_DEACTIVE_DEAD_ADD_BUFF", "BattleEffectAnyDeadAddBuff"},
    {68, "SPELL_EFFECT_DEACTIVE_ATTACK_HPMORE_ADD_SKILLDAMAGERADE", "BattleEffectAttackHpMoreAddSkillDamageRate"},
    {69, "SPELL_EFFECT_DEACTIVE_ATTACK_APPER_ADD_SKILLDAMAGERADE", "BattleEffectAttackApPerAddSkillDamageRate"},
    {70, "SPELL_EFFECT_DEACTIVE_IMMUNEFFECT", "BattleEffectDeActiveImmunEffect"},
    {71, "SPELL_EFFECT_DEACTIVE_ATTACK_OR_BEDMG_ADD_BUFF_CANBEEFFECT", "BattleEffectAttackOrBeDmgAddBuffCanBeEffect"},
    {72, "SPELL_EFFECT_DEACTIVE_ACCSUCKAP_ADDBUFF", "BattleEffectAccSuckApAddBuff"},
    {73, "SPELL_EFFECT_DEACTIVE_ALLHPLOSE_ADDTRIGGER", "BattleEffectAllHpLoseChangeOtherEffect"},
    {74, "SPELL_EFFECT_DEACTIVE_ATTACK_TRIGGER_OTHER_SKILL_EFFECT", "BattleEffectDeActiveTriggerOtherSkillEffect"},
    {75, "SPELL_EFFECT_DEACTIVE_BLOODTHIRSTY", "BattleEffectBloodthirsty"},
    {76, "SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_RETURN_DMG", "BattleEffectShieldBreakReturnDmg"},
    {77, "SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_CHANGE_ATTR", "BattleEffectShieldBreakChangeAttrEffect"},
    {78, "SPELL_EFFECT_DEACTIVE_ATTACK_ADDBUFF_AND_TRIGGEREFFECT", "BattleEffectAttackAddBuffAndTriggerEffect"},
    {79, "SPELL_EFFECT_DEACTIVE_NEAR_DEATH_APTOHP", "BattleEffectNearDeathAPToHP"},
    {80, "SPELL_EFFECT_DEACTIVE_ATTACK_ROB_SPEED", "BattleEffectAttackRobSpeed"},
    {81, "SPELL_EFFECT_DEACTIVE_HP_LOSE_ADDBUFF_WITH_CD", "BattleEffectHpLoseAddBuffWithCd"},
    {82, "SPELL_EFFECT_DEACTIVE_IMMUNIZATION_DAMAGE", "BattleEffectImmunizationDamage"},
    {83, "SPELL_EFFECT_DEACTIVE_TARGET_HPLESS_ADD_SKILLDAMAGE", "BattleEffectTargetHpLessAddSkillDamage"},
    {84, "SPELL_EFFECT_DEACTIVE_DEATH_INHERIT_ATTR_TO_REVIVE", "BattleEffectDeathInheritAttrToRevive"},
    {85, "SPELL_EFFECT_DEACTIVE_ADD_BUFF_TO_TARGET_BY_HP", "BattleEffectAddBuffToTargetByHp"},
    {86, "SPELL_EFFECT_DEACTIVE_LUANWU_EFFECT", "BattleEffectLuanWuEffect"},
    {87, "SPELL_EFFECT_DEACTIVE_WUSHENG_EFFECT", "BattleEffectWuShengEffect"},
    {88, "SPELL_EFFECT_DEACTIVE_LOSE_DEFENCE", "BattleEffectDeActiveLoseDefence"},
    {89, "SPELL_EFFECT_DEACTIVE_CANNOT_GET_AP", "BattleEffectDeActiveCanNotGetAp"},
    {90, "SPELL_EFFECT_DEACTIVE_DISREGARD_DEFENCE", "BattleEffectDeActiveDisregardDefence"},
    {91, "SPELL_EFFECT_DEACTIVE_BEWITCH", "BattleEffectDeActiveBewitch"},
    {92, "SPELL_EFFECT_DEACTIVE_BEWITCH_TRIGGER", "BattleEffectDeActiveBewitchTrigger"},
    {93, "SPELL_EFFECT_DEACTIVE_BEWITCH_AFFECT", "BattleEffectDeActiveBewitchAffect"},
    {94, "SPELL_EFFECT_DEACTIVE_FINAL_DMG_CHANGE", "BattleEffectDeActiveFinalDmgChange"},
    {95, "SPELL_EFFECT_DEACTIVE_ADD_SKILLDAMAGE_LEVEL", "BattleEffectDeActiveAddSkillDamageLevel"},
    {96, "SPELL_EFFECT_DEACTIVE_DEATH_BLOW_HP", "BattleEffectDeActiveDeathBlowHp"},
    {97, "SPELL_EFFECT_DEACTIVE_KILLTOBESERVANT", "BattleEffectDeActiveKillToBeServant"},
    {98, "SPELL_EFFECT_DEACTIVE_BESERVANT", nullptr},
    {101, "SPELL_EFFECT_ACTIVE_HP", "BattleEffectActiveHP"},
    {102, "SPELL_EFFECT_ACTIVE_CALL", "BattleEffectActiveCall"},
    {103, "SPELL_EFFECT_ACTIVE_DISPEL", "BattleEffectActiveDispel"},
    {104, "SPELL_EFFECT_ACTIVE_CLEAR", "BattleEffectActiveClear"},
    {105, "SPELL_EFFECT_ACTIVE_ANGER", "BattleEffectActiveAnger"},
    {106, "SPELL_EFFECT_ACTIVE_SKILLDMGADD", "BattleEffectActiveSkillDmgAdd"},
    {107, "SPELL_EFFECT_ACTIVE_BURST", "BattleEffectActiveBurst"},
    {108, "SPELL_EFFECT_ACTIVE_SUCKHP", "BattleEffectActiveSuckHp"},
    {109, "SPELL_EFFECT_ACTIVE_DEATH_BLOW", "BattleEffectActiveDeathBlow"},
    {110, "SPELL_EFFECT_ACTIVE_HPLOSE_SKILLDMGADD", "BattleEffectActiveLoseHpSkillDmgAdd"},
    {111, "SPELL_EFFECT_ACTIVE_APVALUE_SKILLDMGADD", "BattleEffectActiveAPSkillDmgAdd"},
    {112, "SPELL_EFFECT_ACTIVE_SUCKAP", "BattleEffectActiveSuckAP"},
    {113, "SPELL_EFFECT_ACTIVE_ADD_BUFF", "BattleEffectActiveAddBuff"},
    {114, "SPELL_EFFECT_ACTIVE_LOSE_HP", "BattleEffectActiveHpLose"},
    {115, "SPELL_EFFECT_ACTIVE_BESUCKEDAP", "BattleEffectActiveBeSuckedAp"},
    {116, "SPELL_EFFECT_ACTIVE_AP", "BattleEffectActiveAp"},
    {117, "SPELL_EFFECT_ADD_CASTER_TEAM_BUFF", "BattleEffectActiveAddCasterTeamBuff"},
    {118, "SPELL_EFFECT_ACTIVE_ADD_BUFF_RAND_DURATION", "BattleEffectActiveAddBuffRandDuration"},
    {120, "SPELL_EFFECT_ACTIVE_ADD_OTHEREFFECT_VALUE", "BattleEffectActiveAddOtherEffectValue"},
    {122, "SPELL_EFFECT_ACTIVE_CLEAR_AP", "BattleEffectActiveClearAp"},
    {123, "SPELL_EFFECT_ACTIVE_CLEAR_USEFUL", "BattleEffectActiveClearUseful"},
    {301, "SPELL_EFFECT_DEACTIVE_PHANTTOM", "BattleEffectDeActivePhanttom"},
    {302, "SPELL_EFFECT_DEACTIVE_PHANTTOM_PHANTTOM", "BattleEffectDeActivePhanttomPhanttom"},
    {303, "SPELL_EFFECT_DEACTIVE_ATTACK_ADD_BUFF", "BattleEffectDeActiveAttackAddBuff"},
    {304, "SPELL_EFFECT_DEACTIVE_ATTACK_WITH_TWO_BUFF", "BattleEffectDeactiveAttackWithTwoBuff"},
    {305, "SPELL_EFFECT_DEACTIVE_DISMAGIC_IMMUNIZATION", "BattleEffectDisAttackImmunization"},
    {306, "SPELL_EFFECT_DEACTIVE_ADD_BUFF_AFTER_MISS_OR_RESIST", "BattleEffectAddTargetBuffAfterMissOrResist"},
};
void setArg(std::vector<int32_t>& v, const std::vector<int32_t>& a, size_t i) {
    if (i < v.size() && i < a.size()) {
        v[i] = a[i];
    }
}

void addFirst(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    addArgPositions(v, a, {0});
}

void addSecond(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    addArgPositions(v, a, {1});
}

void addSecondAndThird(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    addArgPositions(v, a, {1, 2});
}

void setFirst(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
}

void setFirstAddSecond(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
    addArgPositions(v, a, {1});
}

void setFirstAddRest2(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
    addArgPositions(v, a, {1, 2});
}

void setFirstAddRest3(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    setArg(v, a, 0);
    addArgPositions(v, a, {1, 2, 3});
}

void mergeCrt(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    // The critical damage adds only where the effect has one.
    setArg(v, a, 0);
    addArgPositions(v, a, {1});
    if (v.size() > 2) {
        addArgPositions(v, a, {2});
    }
}

// A state's mode is replaced; its second argument only when both lists are a plain pair.
void mergeState(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    const bool pairs = v.size() == 2 && a.size() == 2;
    setArg(v, a, 0);
    if (pairs) {
        v[1] = a[1];
    }
}

void appendAll(std::vector<int32_t>& v, const std::vector<int32_t>& a) {
    v.insert(v.end(), a.begin(), a.end());
}

// A type whose arguments take no addition.
constexpr EffectAdditionInfo::Merge TAKES_NONE = nullptr;

const std::vector<EffectAdditionInfo> kAdditions = {
    {1, &BattleBaseEffect::kv_values_add},
    {2, &addSecond},
    {3, &setFirstAddSecond},
    {4, &setFirstAddSecond},
    {5, &BattleEffectShield::values_add},
    {6, &mergeState},
    {7, &addSecond},
    {8, TAKES_NONE},
    {9, TAKES_NONE},
    {10, TAKES_NONE},
    {11, TAKES_NONE},
    {12, TAKES_NONE},
    {13, TAKES_NONE},
    {14, TAKES_NONE},
    {16, &addFirst},
    {17, &addFirst},
    {18, &BattleBaseEffect::kv_values_add},
    {19, &setFirstAddSecond},
    {20, &setFirst},
    {21, &BattleEffectAbsolulyMiss::values_add},
    {22, &BattleEffectBlock::values_add},
    {23, &BattleEffectBlockAddAp::values_add},
    {24, TAKES_NONE},
    {25, TAKES_NONE},
    {26, &setFirstAddRest3},
    {28, &BattleEffectBeDamageReflectBuff::values_add},
    {29, TAKES_NONE},
    {30, &BattleEffectAttackWithBuff::values_add},
    {31, &mergeCrt},
    {32, &setFirstAddRest2},
    {33, TAKES_NONE},
    {34, &addFirst},
    {35, TAKES_NONE},
    {36, &BattleEffectCrtRecoverTeamHp::values_add},
    {37, &BattleEffectLordAddBuffAfterAttack::values_add},
    {38, &BattleEffectBeDamageAddSelfBuff::values_add},
    {39, &addSecond},
    {40, &BattleEffectAttackMainTargetAddSelfBuff::values_add},
    {41, &appendAll},
    {43, &addFirst},
    {44, &addFirst},
    {45, &addFirst},
    {46, TAKES_NONE},
    {47, TAKES_NONE},
    {48, TAKES_NONE},
    {50, TAKES_NONE},
    {51, TAKES_NONE},
    {52, TAKES_NONE},
    {53, TAKES_NONE},
    {54, TAKES_NONE},
    {55, TAKES_NONE},
    {56, TAKES_NONE},
    {57, &addFirst},
    {58, TAKES_NONE},
    {59, TAKES_NONE},
    {60, TAKES_NONE},
    {61, TAKES_NONE},
    {62, TAKES_NONE},
    {63, &addFirst},
    {101, &BattleEffectActiveHP::values_add},
    {102, &BattleEffectActiveCall::values_add},
    {103, &BattleEffectActiveDispel::values_add},
    {104, TAKES_NONE},
    {105, &BattleEffectActiveAnger::values_add},
    {106, &addSecondAndThird},
    {107, &BattleEffectActiveBurst::values_add},
    {108, &BattleEffectActiveSuckHp::values_add},
    {109, &BattleEffectActiveDeathBlow::values_add},
    {110, &addSecond},
    {111, &addSecond},
    {112, &BattleEffectActiveSuckAP::values_add},
    {113, &BattleEffectActiveAddBuff::values_add},
    {114, &BattleEffectActiveHpLose::values_add},
    {115, &BattleEffectActiveBeSuckedAp::values_add},
    {116, &BattleEffectActiveAp::values_add},
    {117, &BattleEffectActiveAddCasterTeamBuff::values_add},
    {118, TAKES_NONE},
    {123, TAKES_NONE},
    {305, TAKES_NONE},
    {306, &BattleEffectAddTargetBuffAfterMissOrResist::values_add},
};

} // namespace

const std::vector<EffectAdditionInfo>& effectAdditionTable() {
    return kAdditions;
}

const EffectAdditionInfo* effectAdditionInfo(int32_t id) {
    // Asked only while skills are built, once per addition and effect.
    auto it =
        std::find_if(kAdditions.begin(), kAdditions.end(), [id](const EffectAdditionInfo& a) { return a.id == id; });
    return it != kAdditions.end() ? &*it : nullptr;
}

const std::vector<EffectTypeInfo>& effectTypeTable() {
    return kTypes;
}

const EffectTypeInfo* effectTypeInfo(int32_t id) {
    // Every effect a buff brings is made through here: the ids of the table, all small, are
    // indexed once, and only an id past them is searched for.
    constexpr int32_t INDEXED = 512;
    static const std::vector<const EffectTypeInfo*> byId = [] {
        std::vector<const EffectTypeInfo*> v(INDEXED, nullptr);
        for (const EffectTypeInfo& t : kTypes) {
            if (t.id >= 0 && t.id < INDEXED) {
                v[static_cast<size_t>(t.id)] = &t;
            }
        }
        return v;
    }();
    if (id >= 0 && id < INDEXED) {
        return byId[static_cast<size_t>(id)];
    }
    auto it =
        std::lower_bound(kTypes.begin(), kTypes.end(), id, [](const EffectTypeInfo& t, int32_t v) { return t.id < v; });
    return it != kTypes.end() && it->id == id ? &*it : nullptr;
}

std::string_view BattleBaseEffect::carrierKey() const {
    return p_carrier ? p_carrier->getKey() : std::string_view();
}

void BattleBaseEffect::onRemoveEffect() {
    if (m_targetEffect == 0 && m_casterEffect == 0) {
        return;
    }
    IBattleDisplay& display = p_creature->core().context().display();
    if (m_targetEffect != 0) {
        display.disposeEffectFeedback(m_targetEffect);
        m_targetEffect = 0;
    }
    if (m_casterEffect != 0) {
        display.disposeEffectFeedback(m_casterEffect);
        m_casterEffect = 0;
    }
}

void BattleBaseEffect::onEffectTrigger() {
    if (p_carrier && p_carrier->p_CarrierType == EffectCarrier::CarrierType::TYPE_SKILL) {
        p_creature->deActiveSkillMgr().applyDisplayEffect(static_cast<const BattleDeActiveSkillData&>(*p_carrier),
                                                          true);
    }
}

void BattleBaseEffect::onEffectShowCasterTrigger() {
    showFeedback(true);
}

void BattleBaseEffect::onEffectShowTargetTrigger() {
    showFeedback(false);
}

void BattleBaseEffect::showFeedback(bool onCaster) {
    BattleBaseController* unit = onCaster ? p_caster : p_creature;
    if (!unit) {
        return;
    }
    BattleContext& ctx = unit->core().context();
    if (!ctx.watched()) {
        return;
    }
    const auto* row = ctx.tables().effectShows().Find(static_cast<int64_t>(EffectType));
    if (!row) {
        return;
    }
    if (!(onCaster ? row->caster_fly_name : row->target_fly_name).empty()) {
        unit->showFly(FLY_KIND_EFFECT, EffectType, onCaster ? 0 : 1);
    }
    const int32_t effectId = onCaster ? row->caster_effectId : row->target_effectId;
    if (effectId == 0) {
        return;
    }
    int64_t& held = onCaster ? m_casterEffect : m_targetEffect;
    if (held != 0) {
        ctx.display().disposeEffectFeedback(held);
    }
    held = ctx.display().showEffectFeedback(*unit->p_creature, effectId);
}

std::string BattleBaseEffect::tenthsPercent(int32_t perMille) {
    return fmt::format("{}%", static_cast<double>(perMille) / 10.0);
}

std::string BattleBaseEffect::wholePercent(int32_t perMille) {
    return fmt::format("{}%", perMille / 10);
}

void BattleBaseEffect::kv_values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    for (size_t i = 0; i + 1 < addValues.size(); i += 2) {
        addKV(values, addValues[i], addValues[i + 1]);
    }
}

void BattleBaseEffect::addKV(std::vector<int32_t>& values, int32_t key, int32_t value) {
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        if (values[i] == key) {
            values[i + 1] = static_cast<int32_t>(static_cast<uint32_t>(values[i + 1]) + static_cast<uint32_t>(value));
            return;
        }
    }
    values.push_back(key);
    values.push_back(value);
}

} // namespace kt
