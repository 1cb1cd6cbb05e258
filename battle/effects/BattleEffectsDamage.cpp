/*
 * Works out the numbers that effects add to damage, critical chance and skill rates, and writes
 * the tip texts for their arguments. A bonus whose condition fails comes back as zero, so results
 * can be summed without asking whether they applied. skillRateParts is where the skill bonuses
 * meet: it reads active effects from the skill's buff and passive ones from the caster's effect
 * list, and returns them as separate parts. The carrier helpers link an effect to its buff, whose
 * level scales several bonuses, and the state table links a mode to an effect type and a damage
 * type.
 */
#include "battle/effects/BattleEffectsDamage.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattlePool.h"
#include "battle/core/BattleTipHooks.h"
#include "battle/effects/BattleEffectsActive.h"
#include "battle/effects/BattleEffectsShield.h"
#include "core/Global.h"
#include "core/lang/LanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fmt/format.h>

namespace kt {

using N = BattleNumbers;

namespace {

// Each row holds a mode, the effect type that shows the state and the damage type reported for it.
// Mode 1 means any state and has no row. Row order is a priority: under mode 1 a unit both burned
// and poisoned counts as burned.
const std::array<BattleStateMode, 7> kStateModes = {{
    {2, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_BURNED, BattleDefine::HP_EFFECT_TYPE_BURNED},
    {3, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_POISION, BattleDefine::HP_EFFECT_TYPE_POISION},
    {4, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_FROZEN, BattleDefine::HP_EFFECT_TYPE_FROZEN},
    {5, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_STUN, BattleDefine::HP_EFFECT_TYPE_STUN},
    {6, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_PARALYSIS, BattleDefine::HP_EFFECT_TYPE_PARALYSIS},
    {7, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_VAMPIRE, BattleDefine::HP_EFFECT_TYPE_VAMPIRE},
    {8, SpellEffectDefine::SPELL_EFFECT_DEACTIVE_INJURY, BattleDefine::HP_EFFECT_TYPE_INJURY},
}};

// Gives null both when the list has no effect of the type and when the one found is of another
// class, so callers test the result.
template <class T> T* firstOf(const BattleEffectPlaces& list, int32_t type) {
    return dynamic_cast<T*>(BattleEffectManager::getEffect(type, list).get());
}

} // namespace

// The carrier kind is checked before the static cast, which would be invalid for a carrier that is
// not a buff. Constness is dropped, so callers get a buff they can change.
BattleBuff* effectCarrierBuff(const EffectCarrier* carrier) {
    if (carrier && carrier->p_CarrierType == EffectCarrier::CarrierType::TYPE_BUFF) {
        return const_cast<BattleBuff*>(static_cast<const BattleBuff*>(carrier));
    }
    return nullptr;
}

// A carrier that is not a buff counts as level 1, which leaves a bonus multiplied by the level
// unchanged.
int32_t effectCarrierLevel(const EffectCarrier* carrier) {
    const BattleBuff* b = effectCarrierBuff(carrier);
    return b ? b->getLevel() : 1;
}

// A missing row is recognised by a record whose id is 0, not by a null record: the pointer is
// dereferenced before the test. The effect type serves only the log message.
const SkillBuffData* effectBuffData(const BattleBaseController& holder, int32_t buffId, int32_t effectType) {
    const SkillBuffData& record = *holder.core().context().buffRecord(buffId);
    if (record.m_buffId == 0) {
        LoggerHelper::ErrorF("battle: effect type {} names buff {}, which has no row", effectType, buffId);
        return nullptr;
    }
    return &record;
}

// The holder is passed as both the unit and the caster of the buff. An id without a row is logged
// by effectBuffData and adds nothing.
void giveOwnBuff(BattleBaseController& holder, int32_t buffId, int32_t effectType) {
    if (effectBuffData(holder, buffId, effectType)) {
        const std::shared_ptr<const SkillBuffData>& record = holder.core().context().buffRecord(buffId);
        holder.buffMgr().addBuff(battlepool::makeShared<BattleBuff>(holder, &holder, record, true), &holder);
    }
}

bool isSummonPosition(int32_t position) {
    return position == BattleDefine::TEAM_POSITION_CALL_FRONT || position == BattleDefine::TEAM_POSITION_CALL_BACK;
}

// Returns the first row that fits both the mode and the unit. For a unit that is only burned,
// modes 1 and 2 give the burn row and mode 4 gives null. The pointer leads into the constant
// table, so it stays valid after the call.
const BattleStateMode* BattleStateMode::heldBy(int32_t mode, const BattleBaseController& unit) {
    for (const BattleStateMode& row : kStateModes) {
        if ((mode == 1 || mode == row.mode) && unit.hasEffectType(row.effectType)) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<std::vector<Attr>> BattleEffectAttrs::on_passtive_attrs() {
    std::vector<Attr> attrs;
    append_passtive_attrs(attrs);
    return attrs;
}

// Appends to whatever the vector already holds, without clearing it, and returns true even for an
// empty list. {1, 50, 2, 30} adds two entries.
bool BattleEffectAttrs::append_passtive_attrs(std::vector<Attr>& out) {
    const std::vector<int32_t>& v = values();
    // A trailing key without its value has no change to make.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        out.push_back(Attr{static_cast<uint32_t>(v[i]), static_cast<double>(v[i + 1])});
    }
    return true;
}

// A nonzero first argument limits the bonus to skills; zero lets it count for other hits as well.
// With a buff as carrier the bonus grows by level: 50 at level 3 gives 150.
int32_t BattleEffectDamageAdd::get_value(const BattleBaseController*, int64_t isSkill) {
    if (isSkill == 0 && arg(0) != 0) {
        return 0;
    }
    return effectCarrierBuff(p_carrier) ? N::wrapMul(arg(1), effectCarrierLevel(p_carrier)) : arg(1);
}

bool BattleEffectMagicNumValueAdd::isShowFx() const {
    // Only a leader has a skill list.
    return p_creature->p_isLeader && static_cast<int64_t>(p_creature->getControllerSkills().size()) >= arg(0);
}

int32_t BattleEffectAddCrt::get_value(const BattleBaseController* attacked, int64_t) {
    const int32_t mode = arg(0);
    if (!attacked || mode < 1 || mode > 8 || !BattleStateMode::heldBy(mode, *attacked)) {
        return 0;
    }
    // Two numbers are packed into one result: the chance in the lower four decimal digits and the
    // third argument above them. {2, 300, 150} gives 300 + 150 * 10000 = 1500300. The cap at 9999
    // keeps a large chance from spilling into the upper part.
    const int32_t chance = std::min(arg(1), int32_t{9999});
    return values().size() >= 3 ? N::wrapAdd(chance, N::wrapMul(arg(2), 10000)) : chance;
}

// The level rule ignores the target, while the other three give 0 without one. Their thresholds
// are strict, so a value exactly equal to the first argument earns nothing.
int32_t BattleEffectSkillDamageRateMul::getSkillDamageRateMulAdd(const BattleBaseController* target) const {
    switch (EffectType) {
    case SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ADD_SKILLDAMAGE_LEVEL:
        return N::wrapMul(effectCarrierLevel(p_carrier), arg(0));
    case SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ATTACK_HPMORE_ADD_SKILLDAMAGERADE:
        return target && hpPerMille(*target) > arg(0) ? arg(1) : 0;
    case SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ATTACK_APPER_ADD_SKILLDAMAGERADE: {
        const int32_t ap = target ? target->ap() : 0;
        // Pays the second argument once for each full multiple of the first: 250 points with
        // arguments 100 and 30 give 2 * 30 = 60.
        return ap > arg(0) ? N::wrapMul(N::divOrZero(ap, arg(0)), arg(1)) : 0;
    }
    case SpellEffectDefine::SPELL_EFFECT_DEACTIVE_TARGET_HPLESS_ADD_SKILLDAMAGE: {
        const int64_t lost = target ? lostHpPerMille(*target) : 0;
        // Same stepping over lost HP in per mille: 350 lost with arguments 100 and 20 gives 3 * 20
        // = 60.
        return lost > arg(0) ? N::wrapMul(static_cast<int32_t>(N::divOrZero(lost, int64_t{arg(0)})), arg(1)) : 0;
    }
    default:
        return 0;
    }
}

// Looks for the state on the unit holding the effect and reports the matching damage type through
// the parameter, which is zeroed first so that no earlier value survives a miss. Arguments {3,
// 100, 20} at level 4 on a poisoned unit give 100 + 20 * 4 = 180 with the poison damage type.
int32_t BattleEffectActiveSkillDmgAdd::getSkillDamageRateAdd(int32_t& damageType) const {
    damageType = 0;
    const BattleStateMode* row = BattleStateMode::heldBy(arg(0), *p_creature);
    if (!row) {
        return 0;
    }
    damageType = row->damageType;
    return N::wrapAdd(arg(1), N::wrapMul(arg(2), effectCarrierLevel(p_carrier)));
}

int32_t BattleEffectActiveSkillDmgRate::getSkillDamageRateAdd() const {
    if (!p_caster) {
        return 0;
    }
    if (EffectType == SpellEffectDefine::SPELL_EFFECT_ACTIVE_HPLOSE_SKILLDMGADD) {
        const int64_t lostPercent =
            N::divOrZero(N::wrapMul64(N::wrapSub64(hpMaxOf(*p_caster), p_caster->hp()), 100), hpMaxOf(*p_caster));
        // Multiplies before dividing, so partial steps count: 35 percent lost with a first
        // argument of 10 and a second of 20 gives 35 * 20 / 10 = 70, where dividing first would
        // give 60.
        return static_cast<int32_t>(N::divOrZero(N::wrapMul64(lostPercent, arg(1)), int64_t{arg(0)}));
    }
    // Only this branch is capped, by the third argument: 250 points with {100, 30, 50} come to 75
    // and are cut to 50.
    return std::min(N::divOrZero(N::wrapMul(p_caster->ap(), arg(1)), arg(0)), arg(2));
}

// Looks up one effect per type, so a type contributes once at most to its sum. Without a skill
// buff, or with one that has no effect list, only the passive part is filled.
BattleSkillRateParts BattleEffectHooks::skillRateParts(const BattleBaseController& caster,
                                                       const BattleBaseController& target,
                                                       const BattleBuff* skillBuff) {
    BattleSkillRateParts p;
    if (const BattleEffectPlaces* effects = skillBuff ? skillBuff->effects() : nullptr) {
        if (auto* e =
                firstOf<BattleEffectActiveSkillDmgAdd>(*effects, SpellEffectDefine::SPELL_EFFECT_ACTIVE_SKILLDMGADD)) {
            // Kept apart from rateAdd because it comes with its own damage type, which the same
            // call fills in.
            p.specialRateAdd = e->getSkillDamageRateAdd(p.specialDamageType);
        }
        for (int32_t type : {SpellEffectDefine::SPELL_EFFECT_ACTIVE_HPLOSE_SKILLDMGADD,
                             SpellEffectDefine::SPELL_EFFECT_ACTIVE_APVALUE_SKILLDMGADD}) {
            if (auto* e = firstOf<BattleEffectActiveSkillDmgRate>(*effects, type)) {
                p.rateAdd = N::wrapAdd(p.rateAdd, e->getSkillDamageRateAdd());
            }
        }
    }
    for (int32_t type : {SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ADD_SKILLDAMAGE_LEVEL,
                         SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ATTACK_HPMORE_ADD_SKILLDAMAGERADE,
                         SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ATTACK_APPER_ADD_SKILLDAMAGERADE,
                         SpellEffectDefine::SPELL_EFFECT_DEACTIVE_TARGET_HPLESS_ADD_SKILLDAMAGE}) {
        // The passive effect belongs to the caster; the target is handed over only for the
        // conditions on its HP and points.
        if (auto* e = dynamic_cast<BattleEffectSkillDamageRateMul*>(caster.effectList().findEffect(type))) {
            p.mul = N::wrapAdd(p.mul, e->getSkillDamageRateMulAdd(&target));
        }
    }
    return p;
}

// Tip texts.

namespace {

// A resistance's state key (1 every state, then burn, poison, freeze, stun, paralysis, vampirism,
// injury, sheep and knock-down), each text given the resistance in whole percent.
const TextFamily RESIST_TEXTS{"BATTLE_DEBUFF_EFFECT_RESIST_", 1, 10, 1};
// A skill damage bonus's state mode (1 any state, then burn, poison, freeze, stun, paralysis,
// vampirism and injury), each text given the bonus in percent.
const TextFamily STATE_DAMAGE_TEXTS{"BATTLE_DEBUFF_EFFECT_ADD_", 1, 8, 1};

// An attribute list's tip: a key's name, a value signed (a percentage for keys above 100 and the
// item rules' percentage keys), or, for no argument of the list, every pair as the item texts write it.
std::string attrsText(const std::vector<int32_t>& args, int32_t argIndex) {
    if (argIndex >= 0 && static_cast<size_t>(argIndex) < args.size()) {
        const int32_t value = args[static_cast<size_t>(argIndex)];
        if (argIndex % 2 == 0) {
            return Services<BattleTipHooks>::call("attribute name", &BattleTipHooks::getAttrOnlyStr, value);
        }
        // An odd index is at least 1, so the key in front of the value exists.
        const int32_t key = args[static_cast<size_t>(argIndex) - 1];
        // Only the plus has to be added, as a negative number prints its own minus.
        const char* sign = value >= 0 ? "+" : "";
        if (key > 100 || Services<BattleTipHooks>::call("percentage key", &BattleTipHooks::isPercentEffectKey, key)) {
            return sign + BattleBaseEffect::tenthsPercent(value);
        }
        return fmt::format("{}{}", sign, value);
    }
    std::string out;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (!out.empty()) {
            out += ",";
        }
        out += Services<BattleTipHooks>::call("attribute text", &BattleTipHooks::getAttrEffectStr, args[i],
                                              int64_t{args[i + 1]});
    }
    return out;
}

} // namespace

std::string BattleEffectModsText::attributes(const std::vector<int32_t>& args, int32_t argIndex) {
    return attrsText(args, argIndex);
}

std::string BattleEffectModsText::resistances(const std::vector<int32_t>& args, int32_t) {
    // One resistance text per (state, rate) pair.
    std::string out;
    // A trailing state without its rate gets no text: {2, 100, 5} yields one entry.
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (!out.empty()) {
            out += ",";
        }
        out += Global::use<LanguageManager>().getLanStr(RESIST_TEXTS.key(args[i]),
                                                        {BattleBaseEffect::wholeTenths(args[i + 1])});
    }
    return out;
}

// The requested index is ignored here, so the tip shows the second argument whichever one was
// asked for.
std::string BattleEffectModsText::secondInTenthsPercent(const std::vector<int32_t>& args, int32_t) {
    return BattleBaseEffect::tenthsPercent(EffectRules::argOf(args, 1));
}

std::string BattleEffectModsText::first(const std::vector<int32_t>& args, int32_t) {
    return fmt::format("{}", EffectRules::argOf(args, 0));
}

// Unlike first, this follows the requested index, so one text can show several arguments of the
// same effect.
std::string BattleEffectModsText::named(const std::vector<int32_t>& args, int32_t argIndex) {
    return fmt::format("{}", EffectRules::argOf(args, argIndex));
}

std::string BattleEffectModsText::firstInWholePercent(const std::vector<int32_t>& args, int32_t) {
    return BattleBaseEffect::wholePercent(EffectRules::argOf(args, 0));
}

std::string BattleEffectModsText::firstInTenthsPercent(const std::vector<int32_t>& args, int32_t) {
    return BattleBaseEffect::tenthsPercent(EffectRules::argOf(args, 0));
}

// The first argument picks the sentence and the second fills in its size without a sign. The value
// is widened to 64 bits before abs, because the magnitude of the smallest 32-bit number does not
// fit in 32 bits.
std::string BattleEffectModsText::stateDamageAdd(const std::vector<int32_t>& args, int32_t) {
    return Global::use<LanguageManager>().getLanStr(
        STATE_DAMAGE_TEXTS.key(EffectRules::argOf(args, 0)),
        {BattleBaseEffect::tenths(std::abs(int64_t{EffectRules::argOf(args, 1)}))});
}

// Shows the size only, so -50 and 50 read the same and the surrounding text has to say whether it
// is a gain or a loss.
std::string BattleEffectModsText::namedSizeInTenths(const std::vector<int32_t>& args, int32_t argIndex) {
    return BattleBaseEffect::tenths(std::abs(int64_t{EffectRules::argOf(args, argIndex)}));
}

} // namespace kt
