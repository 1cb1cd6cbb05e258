/*
 * Changes a hit before it reaches its holder, and handles what follows when a shield breaks. The
 * suffer_damage_effect methods work on the SpellResult in place: shields and blocks lower it,
 * guard and shared damage move it to other units, a link passes on a share and leaves the hit
 * alone. HP losses for other units are queued as reactions, not applied at once. A shield's
 * strength is the duration value of the buff that carries it, set by resetBuffInfo and paid down
 * by hits or harmful buffs. BattleEffectHooks lets a team's shared shields act on one hit in turn.
 */
#include "battle/effects/BattleEffectsShield.h"

#include "battle/core/BattleAttrsManager.h"
#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleRandom.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "defs/BattleDefine.h"
#include "defs/GameValueDefine.h"

#include <cmath>
#include <fmt/format.h>

namespace kt {

namespace {

// The tint of shields that count hits; switching it on and off must use the same number.
constexpr int32_t TINT_HIT_SHIELD = 2;

// Null for a passive skill, which has no buff, and for a buff without a caster, so callers must
// check.
BattleBaseController* carrierCaster(EffectCarrier* carrier) {
    BattleBuff* b = effectCarrierBuff(carrier);
    return b ? b->p_caster : nullptr;
}

} // namespace

// A negative value is a loss. `source` may be null, as it is for damage passed along a link.
void queueHpChange(BattleBaseController& unit, int64_t value, BattleBaseController* source) {
    SpellReflect r;
    r.p_type = SpellReflectType::HP_CHANGE;
    r.p_value = value;
    r.p_unit = source;
    unit.addSpellReflectEffect(r);
}

// `anyone` only gives access to the battle; `teamIndex` chooses the team. `except` is compared by
// id and may be null to leave nobody out.
UnitRefs livingMembers(BattleBaseController& anyone, int32_t teamIndex, const BattleBaseController* except) {
    UnitRefs out;
    anyone.core().teamMembersForeach(
        [&](BattleBaseController& u) {
            if (!u.isDead() && u.p_position != BattleDefine::TEAM_POSITION_CALL_BACK &&
                (!except || u.id() != except->id())) {
                out.push_back(&u);
            }
        },
        teamIndex);
    return out;
}

// Positions missing from either list are skipped, so the list never grows. {1, 200} plus {1, 50}
// at position 1 gives {1, 250}: the kind at position 0 is not added up.
void addArgPositions(std::vector<int32_t>& values, const std::vector<int32_t>& addValues,
                     std::initializer_list<size_t> positions) {
    for (size_t p : positions) {
        if (p < values.size() && p < addValues.size()) {
            values[p] = BattleNumbers::wrapAdd(values[p], addValues[p]);
        }
    }
}

// Shield.

BattleBuff* BattleEffectShield::buff() const {
    return effectCarrierBuff(p_carrier);
}

// Kind 1 holds a share of the base value: 8000 at 250 per mille gives a strength of 2000. Kind 2
// holds a number of hits, arg(1) itself. A buff without a shield effect, or with another kind,
// keeps the duration value it has.
void BattleEffectShield::resetBuffInfo(BattleBuff& buff, int64_t baseValue) {
    const BattleEffectPlaces* effects = buff.effects();
    BattleEffectPtr e =
        effects ? BattleEffectManager::getEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHIELD, *effects) : nullptr;
    if (!e) {
        return;
    }
    if (e->arg(0) == 1) {
        buff.setDurationValue(baseValue * e->arg(1) / 1000);
    } else if (e->arg(0) == 2) {
        buff.setDurationValue(e->arg(1));
    }
}

void BattleEffectShield::onEffect() {
    if (BattleBuff* b = buff()) {
        b->playEffectAction();
    }
}

void BattleEffectShield::onResumeDamage(int64_t damage) {
    BattleBuff* b = buff();
    if (!isSharedShield() || !b) {
        return;
    }
    // resumeDurationValue returns what the shield really paid, and m_shieldvalue adds up all it
    // has absorbed.
    m_shieldvalue += b->resumeDurationValue(damage);
    // Unlike a hit absorbed whole, a payment that uses the strength up exactly counts as a break
    // here.
    if (b->getDecDurationValue() == 0) {
        onResumeDamageEnd();
    }
    onEffect();
}

// The break effects are looked up on the unit that cast the shield, which need not be the one that
// wears it. The first is told the total in m_shieldvalue, the second only that a break happened.
// The shared pointers keep each effect alive while it queues its reactions.
void BattleEffectShield::onResumeDamageEnd() {
    BattleBaseController* caster = carrierCaster(p_carrier);
    if (!caster) {
        return;
    }
    BattleEffectManager& list = caster->effectList();
    if (auto e = std::dynamic_pointer_cast<BattleEffectShieldBreakReturnDmg>(
            list.getEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_RETURN_DMG))) {
        e->onShieldBreak(m_shieldvalue);
    }
    if (auto e = std::dynamic_pointer_cast<BattleEffectShieldBreakChangeAttrEffect>(
            list.getEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHIELD_BREAK_CHANGE_ATTR))) {
        e->onShieldBreak();
    }
}

// Kind 2 pays one charge per hit and wipes the hit whatever its size; once no charge can be paid,
// the hit goes through. Kind 1 pays for plain damage first, then for special damage with what is
// left: a strength of 500 against 400 plain and 300 special takes 400 and 100, lets 200 special
// through and breaks, with 500 added to m_shieldvalue.
void BattleEffectShield::suffer_damage_effect(SpellResult& r) {
    BattleBuff* b = buff();
    if (r.p_damage == 0 || !b) {
        return;
    }
    if (arg(0) == 2) {
        if (b->resumeDurationValue(1) == 1) {
            r.p_damage = 0;
            r.p_specialDamage = 0;
            r.p_buffAdd.reset();
            r.p_specialDamageType = 0;
            r.p_damageType = BattleDefine::HP_EFFECT_TYPE_SHIELD;
            r.p_buffType = SpellBuffedType::NULL_TYPE;
        }
        return;
    }
    if (arg(0) != 1 || b->getDecDurationValue() == 0) {
        return;
    }
    const int64_t took = b->resumeDurationValue(r.p_damage);
    r.p_damage -= took;
    m_shieldvalue += took;
    const int64_t tookSpecial = b->resumeDurationValue(r.p_specialDamage);
    r.p_specialDamage -= tookSpecial;
    m_shieldvalue += tookSpecial;
    // True when the hit was stopped completely, since strength left over means that nothing got
    // through. The buff the hit would have brought is then dropped with it.
    if (b->getDecDurationValue() != 0 || (r.p_damage == 0 && r.p_specialDamage == 0)) {
        // Used up exactly by a hit it absorbed whole: no break now, and no later hit breaks it.
        r.p_buffAdd.reset();
        r.p_buffType = SpellBuffedType::NULL_TYPE;
        r.p_damageType = BattleDefine::HP_EFFECT_TYPE_SHIELD;
    } else {
        onResumeDamageEnd();
    }
    onEffect();
}

// Serves as the moment the shield enters the list; it has no attributes to give. The key is kept
// so that leaving takes off the tint under the same key.
std::optional<std::vector<Attr>> BattleEffectShield::on_passtive_attrs() {
    if (arg(0) == 2) {
        m_displayKey = carrierKey();
        p_creature->core().context().display().materialTint(*p_creature->p_creature, m_displayKey, TINT_HIT_SHIELD,
                                                            true);
    }
    return std::nullopt;
}

void BattleEffectShield::off_passtive_attrs() {
    BattleBaseEffect::off_passtive_attrs();
    // An empty key means that no tint was put on.
    if (!m_displayKey.empty()) {
        p_creature->core().context().display().materialTint(*p_creature->p_creature, m_displayKey, TINT_HIT_SHIELD,
                                                            false);
    }
}

void BattleEffectShield::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {1});
}

// Kind 1 is told as a percentage without its sign, other kinds as the plain number, whichever
// argument is asked for.
std::string BattleEffectShield::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    const int32_t size = args.size() > 1 ? args[1] : 0;
    if (!args.empty() && args[0] == 1) {
        return tenthsPercent(size < 0 ? -size : size);
    }
    return fmt::format("{}", size);
}

// Block.

void BattleEffectBlock::suffer_damage_effect(SpellResult& r) {
    // Hits that cannot be blocked return before the draw, so they use none up.
    if (r.isDeathBlow() || !r.p_skillData || r.p_skillData->m_effect_type != 1) {
        return;
    }
    const int32_t draw = p_creature->core().random().uniform(1000, DrawSite::BLOCK);
    if (arg(0) < draw) {
        return;
    }
    // arg(1) is what the block takes off: at 400 the hit keeps 600 per mille, so 1500 becomes
    // about 900. The scaling runs in single precision, so moving it to double or to integers could
    // change the results for large values.
    const int64_t keep = 1000 - static_cast<int64_t>(arg(1));
    auto reduce = [keep](int64_t v) {
        const float scaled = static_cast<float>(keep * v) / 1000.0f;
        return BattleBaseController::damageFlaot2Int(static_cast<double>(scaled));
    };
    r.p_specialDamage = reduce(r.p_specialDamage);
    r.p_damage = reduce(r.p_damage);
    r.p_damageType = BattleDefine::HP_EFFECT_TYPE_BLOCK;
    // The block's visual: made anew on the holder's model (never taken from the effect pool) at scale
    // 1, as the display shows an effect type's visual on a unit; nobody ends it, it runs out by itself.
    p_creature->core().context().display().showEffectFeedback(*p_creature->p_creature,
                                                              GameValueDefine::EFFECT_ID_BLOCK);
}

// No argument is a kind here, so the chance and the reduction both add up.
void BattleEffectBlock::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0, 1});
}

std::string BattleEffectBlock::getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex) {
    const int32_t v = argIndex >= 0 && static_cast<size_t>(argIndex) < args.size() ? args[argIndex] : 0;
    return wholePercent(v);
}

void BattleEffectBlockAddAp::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    addArgPositions(values, addValues, {0});
}

std::string BattleEffectBlockAddAp::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return tenthsPercent(args.empty() ? 0 : args[0]);
}

// Guard.

void BattleEffectGuard::suffer_damage_effect(SpellResult& r) {
    // The guardian is the unit that cast the guard buff. It takes the hit in the holder's place;
    // when it is dead or missing, the hit stays as it is.
    BattleBaseController* guardian = carrierCaster(p_carrier);
    if (!guardian || guardian->isDead() || r.isDeathBlow()) {
        return;
    }
    // Summed before the two fields are cleared. The sign of the queued change comes from arg(0):
    // -700 with a total of 1000 queues a loss of 700.
    const int64_t total = r.p_damage + r.p_specialDamage;
    r.p_damage = 0;
    r.p_specialDamage = 0;
    r.p_damageType = BattleDefine::HP_EFFECT_TYPE_GUARD;
    queueHpChange(*guardian, static_cast<int64_t>(arg(0)) * total / 1000, r.p_caster);
}

// Shared damage.

void BattleEffectSharedDamage::suffer_damage_effect(SpellResult& r) {
    if (r.p_damage < 1 || r.isDeathBlow()) {
        return;
    }
    const auto others = livingMembers(*p_creature, p_creature->p_teamIndex, p_creature);
    if (others.empty()) {
        return;
    }
    // The holder counts as one part: 1000 plain damage with three other living members leaves 250
    // on the holder and queues -250 on each of the others. Remainders are dropped, so 1003 also
    // gives 250. The loop reads the fields after the division, so the order matters.
    const auto parts = static_cast<int64_t>(others.size()) + 1;
    r.p_damage /= parts;
    r.p_specialDamage /= parts;
    for (BattleBaseController* u : others) {
        queueHpChange(*u, -(r.p_damage + r.p_specialDamage), r.p_caster);
    }
}

// Links.

std::optional<std::vector<Attr>> BattleEffectLink::on_passtive_attrs() {
    // The answer is nullopt in every case: the call only serves to hand out the link's buff.
    if (arg(0) == 0) {
        return std::nullopt;
    }
    const bool isSelf = p_creature->effectList().hasEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_BEWITCH);
    BattleUnitPtr chosen = p_creature->getTargetByType(arg(0), isSelf, true);
    // Without a target of the type asked for, the effect's caster gets the buff instead; with
    // neither, nothing is queued.
    BattleBaseController* unit = chosen ? chosen.get() : p_caster;
    if (unit) {
        queueAddBuff(*unit, arg(1), p_creature);
    }
    return std::nullopt;
}

void BattleEffectBeLinked::suffer_damage_effect(SpellResult& r) {
    // The linking unit is the caster of the buff that carries this effect. The hit on the holder
    // keeps its full size and the share comes on top: arg(0) = -300 with a hit of 1000 passes on
    // -300.
    BattleBaseController* linking = carrierCaster(p_carrier);
    if (!linking || linking->isDead()) {
        return;
    }
    shareDamage(*linking, static_cast<int64_t>(arg(0)) * (r.p_specialDamage + r.p_damage) / 1000);
}

// A linking unit that holds shared damage spreads the loss over its team: -900 with two other
// living members queues -300 on each of the three. A positive value is not split.
void BattleEffectBeLinked::shareDamage(BattleBaseController& caster, int64_t damage) {
    if (caster.effectList().hasEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHARED_DAMAGE) && damage < 0) {
        const auto others = livingMembers(caster, caster.p_teamIndex, &caster);
        damage /= static_cast<int64_t>(others.size()) + 1;
        for (BattleBaseController* u : others) {
            queueHpChange(*u, damage, nullptr);
        }
    }
    queueHpChange(caster, damage, nullptr);
}

// Shield breaks.

void BattleEffectShieldBreakReturnDmg::onShieldBreak(int64_t returndamage) {
    const auto enemies = livingMembers(*p_creature, p_creature->p_enemyTeamIndex, nullptr);
    if (enemies.empty()) {
        return;
    }
    // 1000 over three enemies is 333 each, and the remainder is dropped. The check for an empty
    // list above keeps the divisor from being 0.
    const int64_t share = returndamage / static_cast<int64_t>(enemies.size());
    for (BattleBaseController* u : enemies) {
        queueHpChange(*u, -share, p_creature);
    }
}

// Each break raises the level by one until it reaches arg(3); later breaks change nothing.
void BattleEffectShieldBreakChangeAttrEffect::onShieldBreak() {
    if (m_addlevel >= arg(3)) {
        return;
    }
    ++m_addlevel;
    const int32_t team = arg(0) == 1 ? p_creature->p_enemyTeamIndex : p_creature->p_teamIndex;
    // arg(1) is an attribute-effect key. Reading the present value from the bag needs the matching
    // attribute id, while the reaction below carries the key itself.
    const int32_t attrId = BattleAttrsManager::getAttrKeyByAttrEffectKey(static_cast<uint32_t>(arg(1)));
    p_creature->core().teamMembersForeach(
        [&](BattleBaseController& u) {
            if (u.isDead()) {
                return;
            }
            const int64_t a = BattleBag::int64Of(*u.p_creature->p_Data, attrId);
            if (a < 1) {
                return;
            }
            // The change is for the level reached, not for one step: arg(2) = -50 gives -50, -100
            // and -150 on successive breaks. A loss larger than the attribute is cut to it, so
            // -150 against 120 becomes -120.
            int64_t change = static_cast<int64_t>(BattleNumbers::wrapMul(arg(2), m_addlevel));
            if (change < 0 && std::fabs(static_cast<float>(change)) > static_cast<float>(a)) {
                change = -a;
            }
            SpellReflect r;
            r.p_type = SpellReflectType::ATTR_CHANGE;
            r.p_value = change;
            r.p_number = arg(1);
            r.p_effect = this;
            r.p_unit = p_creature;
            u.addSpellReflectEffect(r);
        },
        team);
}

// Damage immunity.

int32_t BattleEffectImmunizationDamage::get_value(const BattleBaseController* attacker, int64_t) {
    // Filters 1 and 2 ask for an attacker of that class type, 3 takes every class. Without an
    // attacker the answer is 0 even for filter 3.
    if (!attacker) {
        return 0;
    }
    const int32_t filter = arg(1);
    if (filter == 3 || (filter == 1 && attacker->p_classType == 1) || (filter == 2 && attacker->p_classType == 2)) {
        return arg(0);
    }
    return 0;
}

std::string BattleEffectImmunizationDamage::getEffectDesc(const std::vector<int32_t>& args, int32_t) {
    return wholePercent(args.empty() ? 0 : args[0]);
}

// The unit's calls.

namespace {

// The first shield effect of a unit, none without one.
BattleEffectShield* firstShield(const BattleBaseController& u) {
    return dynamic_cast<BattleEffectShield*>(
        u.effectList().findEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHIELD));
}

} // namespace

void BattleEffectHooks::resetShield(BattleBuff& skillBuff, int64_t baseValue) {
    BattleEffectShield::resetBuffInfo(skillBuff, baseValue);
}

void BattleEffectHooks::useSharedShields(BattleBaseController& unit, SpellResult& r) {
    // Gathered first: a shield's use may not change which shields take part in this hit.
    std::vector<BattleEffectPtr> shields;
    unit.core().teamMembersForeachUnheld(
        [&](BattleBaseController& u) {
            if (u.isDead()) {
                return;
            }
            // Most members hold no shield: the look takes no reference.
            if (BattleEffectShield* s = firstShield(u); s && s->isSharedShield()) {
                // This reference keeps the effect alive until its turn, should the use of an
                // earlier shield remove it from its list.
                shields.push_back(u.effectList().getEffect(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_SHIELD));
            }
        },
        unit.p_teamIndex);
    for (const BattleEffectPtr& e : shields) {
        // The shields act one after another on the same result. Against 600 plain damage, kind 1
        // shields of 300 and 500 take 300 each: the first breaks, the second keeps 200, and a
        // third would find no damage left and pay nothing.
        e->suffer_damage_effect(r);
    }
}

bool BattleEffectHooks::shieldStopsHarmfulBuff(BattleBaseController& unit, BattleBaseController* caster,
                                               const std::shared_ptr<const SkillBuffData>& record) {
    bool stopped = false;
    // A shared shield of the team pays the harmful buff's shield cost and stops it.
    unit.core().teamMembersForeach(
        [&](BattleBaseController& u) {
            if (stopped || u.isDead()) {
                return;
            }
            BattleEffectShield* s = firstShield(u);
            if (s && s->isSharedShield() && s->buff() && s->buff()->getDecDurationValue() > 0) {
                // Any strength left is enough to stop the buff, even if it is less than the cost.
                // Setting the flag here lets only one shield pay.
                stopped = true;
                // A temporary buff, built from the record to read its shield cost.
                BattleBuff stoppedBuff(unit, caster, record, true);
                s->onResumeDamage(stoppedBuff.getCostDecDurationValue());
            }
        },
        unit.p_teamIndex);
    if (stopped) {
        return true;
    }
    // Else the unit's own shield, while it has strength left, blocks it without cost.
    BattleEffectShield* own = firstShield(unit);
    return own && own->buff() && own->buff()->getDecDurationValue() > 0;
}

} // namespace kt
