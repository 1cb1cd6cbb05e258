/*
 * Carries out the effects a spell or buff triggers directly: HP change, AP gain and drain, buff
 * granting and clearing, death blows and outright kills. Hit-time work enters through
 * apply_bespelled_effect, which reads the hit's SpellResult and in some effects rewrites it, while
 * apply_effected acts on the holder without one. Changes are either made at once through
 * procHpChange, procApChange and procDead, or queued as a SpellReflect on the receiving unit.
 * Arguments are positional: each effect reads its own through arg(i), and values_add decides which
 * positions take part when values are combined. The HP effect also keeps state between calls, an
 * amount that is stored first and rolled for critical later.
 */
#include "battle/effects/BattleEffectsActive.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleTables.h"
#include "battle/effects/BattleEffectsControl.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "battle/effects/BattleEffectsShield.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BattleDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace kt {

using N = BattleNumbers;
using A = AttrKeyDefine;
using D = BattleDefine;
using SE = SpellEffectDefine;

namespace {

// The gain goes through the receiver's reflect queue instead of procApChange, unlike the loss on
// the drained side, which its callers apply at once.
void queueSuckAp(BattleBaseController& receiver, int32_t take) {
    SpellReflect q;
    q.p_type = SpellReflectType::SUCK_AP;
    q.p_value = take;
    receiver.addSpellReflectEffect(q);
}

// The drainer's first accumulating effect hears of every AP drained.
void tellSuckAp(BattleBaseController& drainer, int32_t take) {
    if (BattleEffectPtr e = drainer.effectList().getEffect(SE::SPELL_EFFECT_DEACTIVE_ACCSUCKAP_ADDBUFF)) {
        e->onSuckAp(take);
    }
}

// Magnitude of v. The negation goes through wrapSub64 because plain -v is undefined for the
// smallest 64-bit value.
int64_t sizeOf(int64_t v) {
    return v < 0 ? N::wrapSub64(0, v) : v;
}

} // namespace

// Shared rules.

int64_t EffectRules::scale(int64_t x, int32_t p) {
    // p is measured against a base of 1000, so 250 stands for a quarter of x.
    return MathUtil::GetCalFinalValue(x, p, 1000);
}

// A plain miss, an immunity and an absolute miss all count, so effects that test this do nothing
// on any of the three.
bool EffectRules::isMissedHit(const SpellResult& r) {
    return r.p_damageType == D::HP_EFFECT_TYPE_MISS || r.p_damageType == D::HP_EFFECT_TYPE_IMMU ||
           r.p_damageType == D::HP_EFFECT_TYPE_ABSOLULYMISS;
}

// Sums the holder's immunity effects filtered to this one effect type; a sum of 1 is enough, and
// several immunities change nothing further.
bool EffectRules::isImmuneToEffect(const BattleBaseController& u, int32_t effectType) {
    return u.effectSum(SE::SPELL_EFFECT_DEACTIVE_IMMUNEFFECT, nullptr, effectType) >= 1;
}

// Mode 1 accepts any skill, mode 2 needs skill type 2 and mode 3 needs skill type 1, so mode and
// type are crossed. A result without skill data counts as type 0 and passes only mode 1; an
// unknown mode passes nothing.
bool EffectRules::passesMode(int32_t mode, const SpellResult& r) {
    const int32_t skillType = r.p_skillData ? r.p_skillData->m_skilltype : 0;
    switch (mode) {
    case 1:
        return true;
    case 2:
        return skillType == 2;
    case 3:
        return skillType == 1;
    default:
        return false;
    }
}

// Returns the first "other" value of the holder's effect of this type. Type 0 means no bonus is
// configured, and a missing effect or an empty list also gives 0, so callers can add the result
// unchecked.
int32_t EffectRules::chanceBonus(const BattleBaseController& holder, int32_t effectType) {
    if (effectType == 0) {
        return 0;
    }
    BattleEffectPtr e = holder.effectList().getEffect(effectType);
    const std::vector<int32_t>* other = e ? e->get_effectother_values() : nullptr;
    return other && !other->empty() ? other->front() : 0;
}

// An index outside the list reads as 0, which lets the description methods accept argument lists
// shorter than they expect.
int32_t EffectRules::argOf(const std::vector<int32_t>& args, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < args.size() ? args[static_cast<size_t>(i)] : 0;
}

// 103 Dispel.

void BattleEffectActiveDispel::apply_bespelled_effect(SpellResult&) {
    // The comparison includes equality: with arg(0) at 30, a level 30 holder dies and a level 31
    // holder is untouched.
    if (arg(0) >= attrOf(*p_creature, A::ATTR_LEVEL)) {
        p_creature->procDead(true, false);
    }
}

void BattleEffectActiveDispel::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    // The level limit is replaced by the added one, not summed; if either list is empty the old
    // limit stays.
    if (!values.empty() && !addValues.empty()) {
        values[0] = addValues[0];
    }
}

std::string BattleEffectActiveDispel::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return fmt::format("{}", EffectRules::argOf(args, 0));
}

// 104 and 123 Clear.

void BattleEffectActiveClear::apply_bespelled_effect(SpellResult&) {
    p_creature->buffMgr().removeDebuffs();
}

void BattleEffectActiveClearUseful::apply_bespelled_effect(SpellResult&) {
    p_creature->buffMgr().removeUsefulBuffs();
}

// 105 Anger.

void BattleEffectActiveAnger::apply_effected() {
    // A holder that is its own caster gets nothing. A null caster differs from the holder, so the
    // change still applies then.
    if (p_creature != p_caster) {
        p_creature->procApChange(arg(0));
    }
}

void BattleEffectActiveAnger::apply_bespelled_effect(SpellResult&) {
    apply_effected();
}

void BattleEffectActiveAnger::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

std::string BattleEffectActiveAnger::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return fmt::format("{}", EffectRules::argOf(args, 0));
}

// 107 Burst.

void BattleEffectActiveBurst::apply_bespelled_effect(SpellResult&) {
    if (!p_caster) {
        return;
    }
    // arg(0) chooses the caster's current HP when it is 1 and max HP otherwise. With 20000 max HP
    // and arg(1) at 250, the queued damage is 5000, scaled in 64 bits before it is narrowed.
    const int64_t base = attr64Of(*p_caster, arg(0) == 1 ? A::ATTR_HP : A::ATTR_HPMAX);
    SpellReflect q;
    q.p_type = SpellReflectType::DAMAGE_REFLECT;
    q.p_value = static_cast<int32_t>(EffectRules::scale(base, arg(1)));
    // The caster is both the queue's owner and the unit named in the entry.
    q.p_unit = p_caster;
    p_caster->addSpellReflectEffect(q);
}

// Looks the effect up by type, and the downcast relies on that type constant belonging to this
// class alone. A null buff, a buff without effects or one lacking this effect gives 0.
int32_t BattleEffectActiveBurst::burstOf(const BattleBuff* buff) {
    const BattleEffectPlaces* effects = buff ? buff->effects() : nullptr;
    BattleEffectPtr e = effects ? BattleEffectManager::getEffect(SE::SPELL_EFFECT_ACTIVE_BURST, *effects) : nullptr;
    return e ? static_cast<const BattleEffectActiveBurst&>(*e).caclDamage() : 0;
}

void BattleEffectActiveBurst::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    // Position 0 is left out because it selects which HP is read; adding to it would switch the
    // selector instead of strengthening the effect.
    addArgPositions(values, addValues, {1, 2});
}

std::string BattleEffectActiveBurst::getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex) {
    return tenthsPercent(EffectRules::argOf(args, argIndex));
}

// 108 Suck HP.

void BattleEffectActiveSuckHp::apply_bespelled_effect(SpellResult& r) {
    if (!r.p_target || !r.p_caster || EffectRules::isImmuneToEffect(*r.p_target, EffectType)) {
        return;
    }
    // With arg(0) at 1 only critical hits drain, so p_damageType must be settled before this
    // effect runs.
    if (arg(0) == 1 && r.p_damageType != D::HP_EFFECT_TYPE_CRITICAL) {
        return;
    }
    // The target's HP before this hit is applied.
    const int64_t base = std::min(attr64Of(*r.p_target, A::ATTR_HP), r.p_damage);
    SpellReflect q;
    q.p_type = SpellReflectType::SUCK_HP;
    // Damage beyond the target's remaining HP gives no extra healing: a 1000 damage hit on a
    // target with 300 HP and arg(1) at 500 queues 150, not 500.
    q.p_value = EffectRules::scale(base, arg(1));
    q.p_unit = r.p_caster;
    r.p_caster->addSpellReflectEffect(q);
}

void BattleEffectActiveSuckHp::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {1});
}

std::string BattleEffectActiveSuckHp::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(EffectRules::argOf(args, 1));
}

// 109 Death blow.

void BattleEffectActiveDeathBlow::apply_bespelled_effect(SpellResult& r) {
    if (!r.p_target) {
        return;
    }
    const int64_t hp = attr64Of(*r.p_target, A::ATTR_HP);
    const int64_t max = attr64Of(*r.p_target, A::ATTR_HPMAX);
    // Current HP goes through the same scaling as the threshold, so both sides are treated alike.
    // With 10000 max HP and arg(0) at 200 the threshold is 2000: a target at 3000 HP takes the
    // arg(1) share of its max HP, while one at exactly 2000 takes its whole current HP.
    if (EffectRules::scale(max, arg(0)) < EffectRules::scale(hp, 1000)) {
        r.p_damage = EffectRules::scale(max, arg(1));
    } else {
        r.p_damage = hp;
    }
    // Damage and type computed earlier for this hit are both overwritten, so effects that read
    // them see the death blow from here on.
    r.p_damageType = D::HP_EFFECT_TYPE_DEATHBLOW;
}

void BattleEffectActiveDeathBlow::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0, 1});
}

std::string BattleEffectActiveDeathBlow::getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex) {
    return wholePercent(EffectRules::argOf(args, argIndex));
}

// 112 Suck AP.

void BattleEffectActiveSuckAP::apply_bespelled_effect(SpellResult& r) {
    if (!r.p_target || !r.p_caster || EffectRules::isMissedHit(r)) {
        return;
    }
    BattleBaseController& target = *r.p_target;
    BattleBaseController& caster = *r.p_caster;
    // Must be read before procApChange below lowers the target's AP. A target with 30 AP and
    // arg(1) at 50 yields 30.
    const int32_t take = std::min(target.ap(), arg(1));
    if (arg(0) != 1) {
        // The caster gains the whole amount; the target loses nothing.
        queueSuckAp(caster, arg(1));
        onEffectShowCasterTrigger();
        return;
    }
    // Immunity guards only the target's loss; the notification and the caster's gain below run
    // either way.
    if (!EffectRules::isImmuneToEffect(target, EffectType)) {
        target.procApChange(N::wrapSub(0, take));
        onEffectShowTargetTrigger();
    }
    tellSuckAp(caster, take);
    r.p_selfAddAP = false;
    queueSuckAp(caster, take);
    onEffectShowCasterTrigger();
}

void BattleEffectActiveSuckAP::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {1});
}

std::string BattleEffectActiveSuckAP::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return fmt::format("{}", EffectRules::argOf(args, 1));
}

// 113 Add buff.

void BattleEffectActiveAddBuff::apply_bespelled_effect(SpellResult& r) {
    if (!r.p_target || EffectRules::isMissedHit(r)) {
        return;
    }
    // arg(0) is the landing chance and arg(1) the buff id. The buff is queued only once
    // landsBuffFromEnemy has accepted it.
    if (r.p_target->landsBuffFromEnemy(arg(1), r.p_caster, arg(0), DrawSite::ACTIVE_EFFECT)) {
        queueAddBuff(*r.p_target, arg(1), r.p_caster);
    }
}

void BattleEffectActiveAddBuff::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

std::string BattleEffectActiveAddBuff::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(EffectRules::argOf(args, 0));
}

// 114 HP lose.

void BattleEffectActiveHpLose::apply_effected() {
    if (!p_caster) {
        return;
    }
    bool critical = false;
    const int64_t damage =
        p_creature->caclDamageValueWithCritalAndHujia(*p_caster, *p_creature, critical, true, true, false);
    // The caster's damage against the holder is computed afresh on each call and scaled: 400 with
    // arg(0) at 500 costs 200. Anything below 0 becomes 0.
    const int32_t value = std::max(int32_t{0}, static_cast<int32_t>(EffectRules::scale(damage, arg(0))));
    p_creature->procHpChange(D::HP_EFFECT_TYPE_BUFF_ADD_DAMAGE, value, p_caster, false);
}

void BattleEffectActiveHpLose::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

// 115 Be-sucked AP.

void BattleEffectActiveBeSuckedAp::apply_effected() {
    // Taken before the holder's AP changes, since the same figure is then passed to the caster.
    // Here immunity ends the whole effect, caster's gain included, whereas a missing caster
    // cancels only the gain.
    const int32_t take = std::min(p_creature->ap(), arg(0));
    if (EffectRules::isImmuneToEffect(*p_creature, EffectType)) {
        return;
    }
    p_creature->procApChange(N::wrapSub(0, take));
    if (p_caster) {
        tellSuckAp(*p_caster, take);
        queueSuckAp(*p_caster, take);
    }
    onEffectShowCasterTrigger();
    onEffectShowTargetTrigger();
}

void BattleEffectActiveBeSuckedAp::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

// 116 AP.

void BattleEffectActiveAp::apply_effected() {
    p_creature->procApChange(arg(0));
}

void BattleEffectActiveAp::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

// 117 Caster team buff.

void BattleEffectActiveAddCasterTeamBuff::apply_bespelled_effect(SpellResult& r) {
    // Requiring the first dispatch and the main target gives a cast that hits several units one
    // chance roll, not one per target.
    if (!r.p_caster || EffectRules::isMissedHit(r) || r.p_DispatchTimes != 1 || !r.p_isMainTarget) {
        return;
    }
    if (!EffectRules::passesMode(arg(0), r)) {
        return;
    }
    BattleBaseController& caster = *r.p_caster;
    BattleCore& core = caster.core();
    // Draws run from 1 to 1000, so arg(1) at 300 succeeds on 1 to 300. The checks above come first
    // so that a rejected call uses up no random number.
    if (arg(1) < core.random().uniform(1000, DrawSite::ACTIVE_EFFECT)) {
        return;
    }
    UnitRefs members;
    core.teamMembersForeach(
        [&](BattleBaseController& u) {
            // Candidates are living members at positions up to the leader's, without the caster.
            if (!u.isDead() && u.p_position <= D::TEAM_POSITION_LEADER && &u != &caster) {
                members.push_back(&u);
            }
        },
        caster.p_teamIndex);
    // A negative most-receivers count keeps none, rather than drawing from an empty list.
    const size_t keep = static_cast<size_t>(std::clamp<int64_t>(arg(3), 0, static_cast<int64_t>(members.size())));
    // Surplus members are removed one random pick at a time until arg(3) remain: five candidates
    // and a count of 2 cost three draws. If no more than the count are present, nothing is drawn.
    while (members.size() > keep) {
        const int32_t pick = core.random().uniform(static_cast<int32_t>(members.size()), DrawSite::TEAM_MEMBER_PICK);
        // The draw starts at 1 while the list index starts at 0.
        members.erase(static_cast<size_t>(pick - 1));
    }
    for (BattleBaseController* u : members) {
        queueAddBuff(*u, arg(2), &caster);
    }
}

void BattleEffectActiveAddCasterTeamBuff::values_add(std::vector<int32_t>& values,
                                                     const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {1});
}

std::string BattleEffectActiveAddCasterTeamBuff::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(EffectRules::argOf(args, 1));
}

// 118 Buff with a drawn duration.

int32_t BattleEffectActiveAddBuffRandDuration::drawDuration(const Proto::buff_rand_duration_proto& table,
                                                            int32_t buffId, BattleRandom& random) {
    struct Row {
        int64_t id;
        int32_t weight;
        int32_t time;
    };
    // Every such cast draws: the rows are gathered in storage kept from the last draw.
    thread_local std::vector<Row> rows;
    // The storage outlives the call, so rows of the previous draw would mix with this buff's rows
    // if it were not emptied.
    rows.clear();
    int32_t total = 0;
    table.ListItem([&](const Proto::buff_rand_duration_protoItem& item) {
        if (item.buffid != buffId) {
            return;
        }
        // The table keeps ids as text; they are parsed so that rows sort by number, with 9 before
        // 10. Text that does not start with a number leaves the id at 0.
        int64_t id = 0;
        const std::string_view text = item.id;
        std::from_chars(text.data(), text.data() + text.size(), id);
        rows.push_back(Row{id, item.weight, item.time_s});
        total = N::wrapAdd(total, item.weight);
    });
    // A stable sort by id; an insertion sort needs no buffer, and a buff has a few rows.
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row row = rows[i];
        size_t j = i;
        // The strict comparison keeps rows with equal ids in table order. Order matters because
        // the same draw would pick another row if the rows were arranged differently.
        for (; j > 0 && row.id < rows[j - 1].id; --j) {
            rows[j] = rows[j - 1];
        }
        rows[j] = row;
    }
    // Picks by running weight: with weights 30 and 70 the total is 100, and a draw of 45 passes
    // over the first row (30) and takes the second (100). A buff without rows ends with duration
    // 0.
    const int32_t w = random.uniform(total, DrawSite::RAND_DURATION_WEIGHT);
    int32_t running = 0;
    int32_t duration = 0;
    for (const Row& row : rows) {
        running = N::wrapAdd(running, row.weight);
        // A chosen duration of 0 counts as none: a later row may still give one.
        if (duration == 0 && running >= w) {
            duration = row.time;
        }
    }
    return duration;
}

void BattleEffectActiveAddBuffRandDuration::apply_bespelled_effect(SpellResult& r) {
    if (!r.p_target) {
        return;
    }
    // The second argument is optional. The size check matters because a missing argument would
    // otherwise be looked up as 0.
    if (values().size() > 1 && p_creature->hadEffectWithReflect(arg(1))) {
        return;
    }
    if (EffectRules::isMissedHit(r)) {
        return;
    }
    BattleBaseController& target = *r.p_target;
    // The landing chance is fixed at 1000 here, and the duration is drawn only after the buff has
    // landed, so a refused buff uses no weight draw.
    if (!target.landsBuffFromEnemy(arg(0), r.p_caster, 1000, DrawSite::ACTIVE_EFFECT)) {
        return;
    }
    BattleCore& core = target.core();
    const int32_t duration = drawDuration(core.context().tables().buffRandDurations(), arg(0), core.random());
    SpellReflect q;
    q.p_type = SpellReflectType::ADD_BUFF_WITH_DURATION;
    q.p_value = arg(0);
    q.p_number = duration;
    q.p_unit = r.p_caster;
    target.addSpellReflectEffect(q);
    // The queued entry carries the full duration, while the fly text gets it divided by 1000: 5000
    // is passed as 5, and the remainder is dropped.
    target.showFly(BattleFly::BattleFlyCustomType::BUFF_RAND_DURATION, duration / 1000);
}

// 120 Add another effect's value.

void BattleEffectActiveAddOtherEffectValue::apply_effected() {
    // arg(0) is the type of the effect to change and arg(1) the amount handed to it. Nothing
    // happens if the holder has no such effect.
    if (BattleEffectPtr e = p_creature->effectList().getEffect(arg(0))) {
        e->add_be_effect_value(arg(1));
    }
}

// 122 Clear AP.

void BattleEffectActiveClearAp::apply_effected() {
    if (!EffectRules::isImmuneToEffect(*p_creature, EffectType)) {
        // Removes exactly what the holder has by applying its current AP as a negative change.
        p_creature->procApChange(N::wrapSub(0, attrOf(*p_creature, A::ATTR_AP)));
    }
}

// 101 Active HP.

bool BattleEffectActiveHP::isHolderScaled() const {
    // Mode 4 reads the holder's max HP, mode 6 its current HP and mode 7 the caster's max HP. For
    // these, apply_effected and get_sheid_damage_Value compute the amount on each call and skip
    // the critical roll.
    const int32_t mode = arg(0);
    return mode == 4 || mode == 6 || mode == 7;
}

int64_t BattleEffectActiveHP::normalDamageNow() const {
    // Stands in for the hit's damage in mode 1 when none was supplied. Callers must have checked
    // p_caster, which is dereferenced here.
    return p_creature->caclDamageValueWithOutCritalAndHujia(*p_caster, *p_creature);
}

// Turns mode arg(0) and factor arg(1) into a signed amount, negative for loss and positive for
// recovery. In mode 1, 800 damage with a factor of -1500 gives -1200. p_caster must not be null,
// and d is read by mode 1 alone.
int64_t BattleEffectActiveHP::modeAmount(Use use, int64_t d) const {
    const BattleBaseController& caster = *p_caster;
    const int32_t factor = arg(1);
    const int64_t power = caster.getPower();
    const int32_t fd = attrOf(caster, A::ATTR_FORCE_DEFENSE);
    const int32_t md = attrOf(caster, A::ATTR_MAGIC_DEFENSE);
    switch (arg(0)) {
    case 1:
        return BattleBaseController::damageFlaot2Int(static_cast<double>(d) * factor / 1000.0);
    case 2:
        if (use == Use::SHIELD) {
            return 0;
        }
        // The attribute sum and the result are 32-bit.
        return static_cast<int32_t>(N::wrapMul64(N::wrapAdd(N::wrapAdd(static_cast<int32_t>(power), fd), md), factor) /
                                    1000);
    case 3:
        return use == Use::SHIELD ? 0 : N::wrapMul64(factor, power) / 2000;
    case 4:
        return EffectRules::scale(attr64Of(*p_creature, A::ATTR_HPMAX), factor);
    case 5:
        if (use == Use::SHIELD) {
            // Narrowed to 32 bits before halving, while the other uses divide by 2000 in 64 bits.
            // The two agree as long as the quotient by 1000 fits in 32 bits.
            return static_cast<int32_t>(N::wrapMul64(int64_t{fd} + md, factor) / 1000) / 2;
        }
        return N::wrapMul64(int64_t{fd} + md, factor) / 2000;
    case 6:
        return EffectRules::scale(attr64Of(*p_creature, A::ATTR_HP), factor);
    case 7:
        return EffectRules::scale(attr64Of(caster, A::ATTR_HPMAX), factor);
    default:
        // Other modes yield an amount only when the value is being set, so a hook call that finds
        // nothing stored gets 0.
        return use == Use::SET ? N::wrapMul64(factor, power) / 1000 : 0;
    }
}

int64_t BattleEffectActiveHP::dealBossDamage(int64_t v) const {
    // The cap needs both flags, arg(2) and arg(3), at 1 and a holder that stands in the leader
    // position and is not a player creature.
    const bool capped = arg(2) == 1 && p_creature->p_position == D::TEAM_POSITION_LEADER &&
                        BattleBag::creatureType(*p_creature->p_creature->p_Data) != CreatureDefine::TYPE_PLAYER &&
                        arg(3) == 1;
    if (!capped || !p_caster) {
        return v;
    }
    // The limit comes from the caster's power: 2000 power with arg(4) at 3000 gives 6000.
    const int64_t cap = N::wrapMul(p_caster->getPower(), arg(4)) / 1000;
    if (v >= 1) {
        return std::min(v, cap);
    }
    // Losses are compared by size and the sign is put back, so -9000 under a cap of 6000 becomes
    // -6000. A plain min would keep the larger loss.
    return N::wrapSub64(0, std::min(sizeOf(v), sizeOf(cap)));
}

BattleEffectActiveHP::Rolled BattleEffectActiveHP::rollCritical(int64_t amount) const {
    const BattleBaseController& caster = *p_caster;
    // The holder's critical resistances count only against harm, so healing is rolled on the
    // caster's attributes alone. An amount of 0 is rolled as harm but reported below as recovery.
    const bool harmful = amount < 1;
    const int32_t r = p_creature->core().random().uniform(1000, DrawSite::ACTIVE_HP);
    const int32_t chance =
        N::wrapSub(attrOf(caster, A::ATTR_CRITICAL), harmful ? attrOf(*p_creature, A::ATTR_DECRITICAL) : 0);
    const bool critical = r <= chance;
    int64_t m = 1000;
    if (critical) {
        // The floor of 1000 stops high resistance from making a critical weaker than a normal hit:
        // 1500 against 700 gives 1000, not 800.
        m = std::max(N::wrapSub(attrOf(caster, A::ATTR_CRITICAL_DAMAGE),
                                harmful ? attrOf(*p_creature, A::ATTR_DECRITICAL_DAMAGE) : 0),
                     int32_t{1000});
    }
    const int64_t product = N::wrapMul64(m, amount);
    // Below -999 the division by 1000 leaves at least 1 point of loss. An amount of -200 with a
    // multiplier of 1500 has a product of -300000 and loses 300.
    if (product < -999) {
        return {product / 1000, critical ? D::HP_EFFECT_TYPE_CRITICAL : D::HP_EFFECT_TYPE_NORMAL, true};
    }
    return {product / 1000, critical ? D::HP_EFFECT_TYPE_BUFF_RECOVER_CRITICAL : D::HP_EFFECT_TYPE_BUFF_RECOVER, false};
}

// Splits a loss with the holder's living teammates and returns the holder's share. selfType says
// how that share is applied: 2 queues it, 1 applies it at once, and 0 leaves it to the caller.
// Recovery is never split.
int64_t BattleEffectActiveHP::shareDamage(int64_t damage, int32_t selfType, int32_t hpType) const {
    BattleBaseController& holder = *p_creature;
    if (holder.hasEffectType(SE::SPELL_EFFECT_DEACTIVE_SHARED_DAMAGE) && damage < 0) {
        const UnitRefs mates = livingMembers(holder, holder.p_teamIndex, &holder);
        // The extra one is the holder. With three teammates -1000 becomes -250 each; with two it
        // is -333 each and the remainder is dropped.
        damage /= static_cast<int64_t>(mates.size()) + 1;
        for (BattleBaseController* u : mates) {
            queueHpChange(*u, damage, p_caster);
        }
    }
    if (selfType == 2) {
        queueHpChange(holder, damage, p_caster);
    } else if (selfType == 1) {
        // The size is passed without its sign, so hpType alone tells loss from recovery.
        holder.procHpChange(hpType, sizeOf(damage), p_caster, false);
    }
    return damage;
}

void BattleEffectActiveHP::setHpEffectValue(int64_t damage) {
    // Stores the amount that apply_bespelled_effect later rolls, so it has to run before the hit.
    // Without a caster the earlier amount is kept.
    if (p_caster) {
        m_effectHp = dealBossDamage(modeAmount(Use::SET, damage));
    }
}

void BattleEffectActiveHP::setHpEffectValue(BattleBuff& buff, int64_t damage) {
    const BattleEffectPlaces* effects = buff.effects();
    BattleEffectPtr e = effects ? BattleEffectManager::getEffect(SE::SPELL_EFFECT_ACTIVE_HP, *effects) : nullptr;
    if (e) {
        static_cast<BattleEffectActiveHP&>(*e).setHpEffectValue(damage);
    }
}

void BattleEffectActiveHP::apply_bespelled_effect(SpellResult& r) {
    if (!p_caster) {
        return;
    }
    const Rolled rolled = rollCritical(m_effectHp);
    r.p_damageType = rolled.hpType;
    // selfType 0 is used because the hit result itself carries the holder's share; applying it
    // here too would charge the holder twice.
    r.p_damage = rolled.isLoss ? sizeOf(shareDamage(rolled.amount, 0, rolled.hpType)) : rolled.amount;
}

void BattleEffectActiveHP::apply_effected() {
    if (!p_caster) {
        return;
    }
    if (isHolderScaled()) {
        shareDamage(dealBossDamage(modeAmount(Use::HOOK, 0)), 2, 0);
        return;
    }
    // A stored amount is reused, so later calls repeat the first value and only the critical is
    // rolled again. A result of 0 looks the same as nothing stored and is computed anew next time.
    if (m_effectHp == 0) {
        const int64_t d = arg(0) == 1 ? normalDamageNow() : 0;
        m_effectHp = dealBossDamage(modeAmount(Use::HOOK, d));
    }
    // The hurt action is triggered before the HP change, and only for a loss.
    if (m_effectHp < 0) {
        p_creature->procHurtAction(true);
    }
    const Rolled rolled = rollCritical(m_effectHp);
    shareDamage(rolled.amount, 1, rolled.hpType);
}

// Gives the amount for shield use without storing it or touching HP. Outside the holder-scaled
// modes each call draws a random number, so two calls may differ and an extra call shifts the
// random sequence.
int64_t BattleEffectActiveHP::get_sheid_damage_Value() const {
    if (!p_caster) {
        return 0;
    }
    if (isHolderScaled()) {
        return dealBossDamage(modeAmount(Use::SHIELD, 0));
    }
    const int64_t d = arg(0) == 1 ? normalDamageNow() : 0;
    const int64_t b = dealBossDamage(modeAmount(Use::SHIELD, d));
    const BattleBaseController& caster = *p_caster;
    const int32_t r = p_creature->core().random().uniform(1000, DrawSite::ACTIVE_HP);
    // Both resistances are subtracted whatever the sign of the amount, unlike in rollCritical.
    const int32_t chance = N::wrapSub(attrOf(caster, A::ATTR_CRITICAL), attrOf(*p_creature, A::ATTR_DECRITICAL));
    if (r > chance) {
        return b;
    }
    const int32_t m =
        std::max(N::wrapSub(attrOf(caster, A::ATTR_CRITICAL_DAMAGE), attrOf(*p_creature, A::ATTR_DECRITICAL_DAMAGE)),
                 int32_t{1000});
    return N::wrapMul64(b, m) / 1000;
}

void BattleEffectActiveHP::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    // The mode is replaced, since a sum of two modes would name an unrelated one; only the factor
    // in position 1 goes through addArgPositions.
    if (!values.empty() && !addValues.empty()) {
        values[0] = addValues[0];
    }
    addArgPositions(values, addValues, {1});
}

std::string BattleEffectActiveHP::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    const int32_t v = EffectRules::argOf(args, 1);
    // The sign is dropped for the text, so a factor of -1500 is described as 1500.
    return tenthsPercent(v < 0 ? N::wrapSub(0, v) : v);
}

// The unit's calls.

int32_t BattleEffectHooks::burstOf(const BattleBuff* skillBuff) {
    // Forwards to the effect's own lookup, so callers of the hooks need not know its class; a null
    // buff is accepted and gives 0.
    return BattleEffectActiveBurst::burstOf(skillBuff);
}

void BattleEffectHooks::setActiveHpValue(BattleBuff& skillBuff, int64_t damage) {
    // Unlike burstOf this takes a reference, so a buff must exist; one without an active HP effect
    // is left unchanged.
    BattleEffectActiveHP::setHpEffectValue(skillBuff, damage);
}

} // namespace kt
