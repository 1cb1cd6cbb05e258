/*
 * Turns battle events into buffs and attribute changes through three hooks: the start of the
 * battle, a death and the regular step. Each effect reads its numbers from its argument list and
 * acts for its holder, p_creature. The death hooks filter first on who died or who killed; the
 * step hooks work from HP, some of them with a time or value remembered from earlier steps.
 * livingOf is the shared way to reach a team while leaving its dead out.
 */
#include "battle/effects/BattleEffectsTimed.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleNumbers.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "core/util/Vector3Ext.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SpellEffectDefine.h"

namespace kt {

using N = BattleNumbers;
using SE = SpellEffectDefine;

namespace {

// Every member of a team that is not marked dead.
template <class Fn> void livingOf(BattleCore& core, int32_t teamIndex, Fn&& fn) {
    core.teamMembersForeach(
        [&](BattleBaseController& m) {
            // Asked when the walk reaches the unit, not beforehand, so one that died earlier in
            // the same walk is skipped too.
            if (!m.isDead()) {
                fn(m);
            }
        },
        teamIndex);
}

} // namespace

void BattleEffectAddBuff::on_start_battle() {
    giveOwnBuff(*p_creature, arg(0), EffectType);
}

void BattleEffectEnemyAddBuffOnStartBattle::on_start_battle() {
    BattleBaseController& u = *p_creature;
    livingOf(u.core(), u.core().getOpposeTeam(u.p_teamIndex),
             [&](BattleBaseController& m) { queueAddBuff(m, arg(0), &u); });
}

void BattleEffectHpLoseAttackAdd::onUpdate() {
    BattleBaseController& u = *p_creature;
    const int64_t max = hpMaxOf(u);
    // Counts whole steps of lost HP. With a maximum of 10000, 7400 left and arg(0) = 100 it is
    // 2600 * 1000 / (10000 * 100) = 2, so arg(1) = 30 gives an attack of 60. The remainder is
    // dropped, and healing lowers the count again.
    const int64_t step = N::divOrZero(N::wrapMul64(N::wrapSub64(max, u.hp()), 1000), N::wrapMul64(max, arg(0)));
    const auto attack = static_cast<int32_t>(N::wrapMul64(arg(1), step));
    const auto cooldown = static_cast<int32_t>(N::wrapMul64(arg(2), step));
    // Checked every step: the changes are gathered in place, not in a list of their own.
    std::array<Attr, 3> attrs{};
    size_t count = 0;
    // The remembered values start at 0, so a holder at full HP causes no attribute work. Each
    // entry carries the whole new value, not the difference from the last one.
    if (attack != lastAttackMultiple) {
        lastAttackMultiple = attack;
        attrs[count++] = Attr{101, static_cast<double>(attack)};
        attrs[count++] = Attr{102, static_cast<double>(attack)};
    }
    if (cooldown != lastCdMultiple) {
        lastCdMultiple = cooldown;
        attrs[count++] = Attr{106, -static_cast<double>(cooldown)};
    }
    if (count > 0) {
        u.attrsMgr().add_effect_attr(carrierKey(), attrs.data(), count);
        u.attrsMgr().apply_changed(false);
    }
}

void BattleEffectHpLessThanXAddSelfBuffWithCD::onUpdate() {
    BattleBaseController& u = *p_creature;
    const int32_t now = u.core().BattleTime();
    // A lastTime of 0 stands for no buff given yet. Otherwise more than arg(2) ms must have
    // passed: with 5000 and a buff at 12000, a step at 17000 still waits and one at 17001 may act.
    if (lastTime != 0 && N::wrapSub(now, lastTime) <= arg(2)) {
        return;
    }
    if (u.hp() < MathUtil::GetCalFinalValue(hpMaxOf(u), arg(0), 1000)) {
        // Set only when the buff is queued, so steps spent above the HP limit do not push the
        // cooldown back.
        lastTime = now;
        queueAddBuff(u, arg(1), &u);
    }
}

void BattleEffectKillDeadSputter::on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) {
    if (killer != p_creature) {
        return;
    }
    // The dying unit is not marked dead yet, so it takes part.
    livingOf(p_creature->core(), dead.p_teamIndex,
             [&](BattleBaseController& m) { m.addSpellReflectBuffFromEnemy(arg(0), p_creature, 1000, -1); });
}

void BattleEffectSelfDeadAddBuff::on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) {
    // A death without a killer gives nothing, and a killer carrying the effect type tested here
    // silences this effect for both choices of arg(1).
    if (!killer || &dead != p_creature || killer->hasEffectType(SE::SPELL_EFFECT_DEACTIVE_KILL_DEAD_SPUTTER_SPELL)) {
        return;
    }
    if (arg(1) == 1) {
        queueAddBuff(*killer, arg(0), p_creature);
    } else if (arg(1) == 2) {
        livingOf(p_creature->core(), p_creature->p_teamIndex,
                 [&](BattleBaseController& m) { queueAddBuff(m, arg(0), p_creature); });
    }
}

void BattleEffectAnyDeadAddBuff::on_someone_dead(BattleBaseController& dead, BattleBaseController*) {
    BattleBaseController& u = *p_creature;
    const bool sameTeam = dead.p_teamIndex == u.p_teamIndex;
    // Each test throws a death out: the holder's own, an enemy's when arg(0) is 2, an ally's when
    // it is 3, a summon's when arg(1) is 2. With 3 and 2, an enemy outside the summon positions
    // passes, while an enemy summon or an ally does not.
    if (&dead == &u || (arg(0) == 2 && !sameTeam) || (arg(0) == 3 && sameTeam) ||
        (arg(1) == 2 && isSummonPosition(dead.p_position))) {
        return;
    }
    switch (arg(3)) {
    case 1:
        queueAddBuff(u, arg(2), &u);
        break;
    case 2:
        livingOf(u.core(), u.p_teamIndex, [&](BattleBaseController& m) { queueAddBuff(m, arg(2), &u); });
        break;
    case 3:
        livingOf(u.core(), u.core().getOpposeTeam(u.p_teamIndex),
                 [&](BattleBaseController& m) { queueAddBuff(m, arg(2), &u); });
        break;
    default:
        break;
    }
}

void BattleEffectAllHpLoseChangeOtherEffect::onUpdate() {
    int64_t full = 0;
    int64_t lost = 0;
    // Every team's units, read only: the sums do not depend on the order of the walk, and the
    // read-only walk takes no reference per unit.
    p_creature->core().unitsInStepOrder([&](const BattleBaseController& m) {
        if (m.p_position >= 1 && m.p_position <= 5) {
            const int64_t max = hpMaxOf(m);
            full = N::wrapAdd64(full, max);
            lost = N::wrapAdd64(lost, N::wrapSub64(max, m.hp()));
        }
    });
    // With 100000 HP in all, 25000 lost, arg(0) = 100 and arg(1) = 50, this gives 250 per mille,
    // then 2 whole steps, then a rate of 100; multiplying before the second division would give
    // 125. The rate is set afresh in each update, so healing brings it down.
    const int64_t perMille = N::divOrZero(N::wrapMul64(lost, 1000), full);
    p_addTriggerRate = static_cast<int32_t>(N::wrapMul64(N::divOrZero(perMille, int64_t{arg(0)}), arg(1)));
}

const std::vector<int32_t>* BattleEffectAllHpLoseChangeOtherEffect::get_effectother_values() {
    // The list is rebuilt on each call and belongs to this effect, so the returned pointer must
    // not outlive it, and the next call changes what it points to.
    m_other = {p_addTriggerRate};
    return &m_other;
}

void BattleEffectLuanWuEffect::onUpdate() {
    const int32_t now = p_creature->core().BattleTime();
    // -1 means the state was never entered, so the first entry needs no wait. A gap of exactly
    // arg(3) is enough.
    if (m_lastgoinluanwutime != -1 && N::wrapSub(now, m_lastgoinluanwutime) < arg(3)) {
        return;
    }
    refreshEffecttime();
}

void BattleEffectLuanWuEffect::refreshEffecttime() {
    BattleBaseController& u = *p_creature;
    if (hpPerMille(u) > arg(0)) {
        return;
    }
    // Stamped after the HP test, so a failed try does not restart the wait. With arg(3) = 20000,
    // an entry at 5000 and a kill at 9000 that passes the test, the next timed entry moves from
    // 25000 to 29000.
    m_lastgoinluanwutime = u.core().BattleTime();
    queueAddBuff(u, arg(1), &u, arg(2));
    if (BattleEffectPtr wusheng = u.effectList().getEffect(SE::SPELL_EFFECT_DEACTIVE_WUSHENG_EFFECT)) {
        queueAddBuff(u, wusheng->get_value(nullptr, 0), &u, arg(2));
    }
}

void BattleEffectLuanWuEffect::on_someone_dead(BattleBaseController&, BattleBaseController* killer) {
    // A kill skips the cooldown, which onUpdate alone checks, but not the HP limit inside
    // refreshEffecttime.
    if (killer == p_creature && p_creature->hasEffectType(SE::SPELL_EFFECT_DEACTIVE_WUSHENG_EFFECT)) {
        refreshEffecttime();
    }
}

} // namespace kt
