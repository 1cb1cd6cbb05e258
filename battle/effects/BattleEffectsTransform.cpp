/*
 * Changes a unit into another creature at its allies' cost, gives buffs after a finished active
 * skill, and lets killed units strike on for their killer. The transformation finds its creature
 * row, adds up what the living allies have, kills them and returns shares of the sums as
 * attributes; taking the effect off removes the model. Casts come in through BattleEffectHooks, go
 * on to BattleCastRules and from there to the onSpell methods. The servant effect gathers kills in
 * on_someone_dead and strikes from onUpdate, both sharing one watched target and one marker on it.
 */
#include "battle/effects/BattleEffectsTransform.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleTables.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "core/log/LoggerHelper.h"
#include "core/util/Vector3Ext.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SpellEffectDefine.h"

#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;
using N = BattleNumbers;
using SE = SpellEffectDefine;

namespace {

const Proto::creature_protoItem* creatureRow(const BattleTables& tables, int32_t id) {
    return tables.creatures().Find(static_cast<int64_t>(id));
}

} // namespace

void BattleEffectMagicCastAddBuff::onSpell() {
    giveOwnBuff(*p_creature, arg(0), EffectType);
}

int32_t BattleEffectAvatar::getModelId(const BattleTables& tables, const std::vector<int32_t>& values) {
    // An empty list is caught before values[0] is read and ends in 0, like an unknown id.
    const auto* row = values.empty() ? nullptr : creatureRow(tables, values[0]);
    return row ? row->modelid : 0;
}

std::optional<std::vector<Attr>> BattleEffectAvatar::on_passtive_attrs() {
    BattleBaseController& u = *p_creature;
    if (BattleBuff* b = effectCarrierBuff(p_carrier)) {
        // Done before the row is looked up, so the carrying buff gets this mark even when the
        // transformation is refused.
        b->IsCanDeleteBatch = false;
    }
    const auto* row = creatureRow(u.core().context().tables(), arg(0));
    if (!row) {
        // Without the creature to become there is nothing to turn into: the allies are spared.
        LoggerHelper::ErrorF("battle: a transformation names creature {}, which has no row", arg(0));
        return std::nullopt;
    }
    setModelAvatar(row->modelid);
    u.setAvatarSkill(row->normalskill);
    int32_t power = 0;
    int32_t forceDefence = 0;
    int32_t magicDefence = 0;
    int64_t hp = 0;
    u.core().teamMembersForeach(
        [&](BattleBaseController& m) {
            // The dead, the holder and units in summon positions are passed over: they add nothing
            // to the sums and are not killed here.
            if (m.isDead() || &m == &u || isSummonPosition(m.p_position)) {
                return;
            }
            // The figures are read before procDead, while the ally is still alive. HP is what the
            // ally has left, not its maximum.
            power = N::wrapAdd(power, m.getPower());
            forceDefence = N::wrapAdd(forceDefence, attrOf(m, A::ATTR_FORCE_DEFENSE));
            magicDefence = N::wrapAdd(magicDefence, attrOf(m, A::ATTR_MAGIC_DEFENSE));
            hp = N::wrapAdd64(hp, m.hp());
            m.procDead(true, false);
        },
        u.p_teamIndex);
    // Shares are taken once from the sums, so rounding losses do not pile up per ally: two allies
    // with a power of 801 each and arg(1) = 500 give 1602 * 500 / 1000 = 801, where halving each
    // first would give 800. Both defences use arg(2).
    power = N::wrapMul(power, arg(1)) / 1000;
    forceDefence = N::wrapMul(forceDefence, arg(2)) / 1000;
    magicDefence = N::wrapMul(magicDefence, arg(2)) / 1000;
    hp = MathUtil::GetCalFinalValue(hp, arg(3), 1000);
    LoggerHelper::Debug(
        fmt::format("AddAttr hp:{}forcedefense:{}magicdefense{}Power{}", hp, forceDefence, magicDefence, power), false);
    // The one power sum goes into both 1001 and 1002.
    return std::vector<Attr>{{1001, static_cast<double>(power)},
                             {1002, static_cast<double>(power)},
                             {1003, static_cast<double>(forceDefence)},
                             {1004, static_cast<double>(magicDefence)},
                             {1005, static_cast<double>(hp)}};
}

void BattleEffectAvatar::setModelAvatar(int32_t modelId) {
    // The display builds the model and shows it once built, unless it was taken back first.
    m_avatar = true;
    // Kept for the way back: off_passtive_attrs has to name the same model when it asks the
    // display to take it away.
    m_modelId = modelId;
    p_creature->core().context().display().modelAvatar(*p_creature->p_creature, modelId, BattleAvatarKind::TRANSFORM,
                                                       true);
}

void BattleEffectAvatar::off_passtive_attrs() {
    BattleBaseEffect::off_passtive_attrs();
    // A refused transformation never set the flag, so the display is not asked for anything.
    // Clearing it makes a repeated call do nothing more here.
    if (m_avatar) {
        m_avatar = false;
        p_creature->core().context().display().modelAvatar(*p_creature->p_creature, m_modelId,
                                                           BattleAvatarKind::TRANSFORM, false);
    }
}

void BattleEffectLordMagicCastAddBuff::onSpell() {
    BattleBaseController& u = *p_creature;
    BattleCore& core = u.core();
    if (EffectType == SE::SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_SPELL) {
        const int32_t draw = core.random().uniform(1000, DrawSite::LORD_TEAM_BUFF);
        // The buff goes out when the draw is at or below arg(0): 300 passes on a draw of 300 and
        // fails on 301.
        if (arg(0) < draw) {
            return;
        }
        core.teamMembersForeach(
            [&](BattleBaseController& m) {
                if (!m.isDead()) {
                    queueAddBuff(m, arg(1), &u);
                }
            },
            u.p_teamIndex);
        return;
    }
    // Looked up before either draw, so a buff without data ends the call with nothing drawn. The
    // own-team branch does not need the data; here the team-wide check and each enemy's landing
    // test read it.
    const SkillBuffData* data = effectBuffData(u, arg(1), EffectType);
    if (!data) {
        return;
    }
    // One draw for the whole team, before any member's immunity is asked.
    if (core.sparesHarmfulBuff(*data, &u, BattleCoreEnums::Faction::ATTACK)) {
        return;
    }
    // The chance is drawn once for the whole enemy team, under its own draw site; each living
    // enemy must then still pass its own landing test.
    const int32_t draw = core.random().uniform(1000, DrawSite::LORD_ENEMY_BUFF);
    if (arg(0) < draw) {
        return;
    }
    core.teamMembersForeach(
        [&](BattleBaseController& m) {
            if (!m.isDead() && m.buffLanding(*data, &u, std::nullopt).lands()) {
                queueAddBuff(m, arg(1), &u);
            }
        },
        core.getOpposeTeam(u.p_teamIndex));
}

void BattleCastRules::onSpelledActiveSkill(BattleBaseController& caster) {
    // Under server control none of the cast effects below runs from here.
    if (caster.core().IsServerControl()) {
        return;
    }
    BattleEffectList& list = caster.effectList();
    // The cast gives null both when there is no such effect and when it is of another class, so
    // one test covers both.
    if (auto* e = dynamic_cast<BattleEffectMagicCastAddBuff*>(
            list.findEffect(SE::SPELL_EFFECT_DEACTIVE_MAGIC_CAST_ADDBUFF))) {
        e->onSpell();
    }
    // The effect above works for any caster; the ones below need a leader.
    if (!caster.p_isLeader) {
        return;
    }
    // The own team's buff comes before the enemy team's. Each type runs one effect at most, the
    // one findEffect returns.
    for (int32_t type : {SE::SPELL_EFFECT_DEACTIVE_LORD_ADD_BUFF_AFTER_SPELL,
                         SE::SPELL_EFFECT_DEACTIVE_LORD_ADD_ENEMY_BUFF_AFTER_SPELL}) {
        if (auto* e = dynamic_cast<BattleEffectLordMagicCastAddBuff*>(list.findEffect(type))) {
            e->onSpell();
        }
    }
}

// Servants.

BattleEffectDeActiveKillToBeServant::BattleEffectDeActiveKillToBeServant(int32_t type,
                                                                         const std::vector<int32_t>& values,
                                                                         BattleBaseController* caster,
                                                                         BattleBaseController& holder)
    : BattleBaseEffect(type, values, caster, holder), m_addpercent(arg(0)), m_attackinterration(arg(1)),
      m_targettype(arg(2)), m_buffid(arg(3)) {}

void BattleEffectDeActiveKillToBeServant::chooseTarget() {
    BattleUnitPtr t = p_creature->getTargetByType(m_targettype, false, true);
    // With every enemy dead the target search answers a dead unit: the servants have no one to
    // strike, and draw nothing for it.
    if (t && t->isDead()) {
        t.reset();
    }
    // An empty pointer clears the watch, so after a search without a result target() is null and
    // the next servant that is due searches again.
    m_servanttarget = t;
    if (t) {
        addEffectToAttackTarget(*t);
    }
}

void BattleEffectDeActiveKillToBeServant::addEffectToAttackTarget(BattleBaseController& target) {
    BattleContext& ctx = p_creature->core().context();
    const auto* row = ctx.tables().effectShows().Find(static_cast<int64_t>(EffectType));
    if (!row) {
        return;
    }
    // The old marker goes first because there is a single handle: overwriting it would leave a
    // marker on the display that could no longer be named. A target_effectId of 0 shows no new
    // one.
    disposeMarker();
    if (row->target_effectId != 0) {
        m_attacktargetEffect = ctx.display().showEffectFeedback(*target.p_creature, row->target_effectId);
    }
}

void BattleEffectDeActiveKillToBeServant::disposeMarker() {
    // Zero is the resting state, so a call without a marker, or a second call, does nothing.
    if (m_attacktargetEffect != 0) {
        p_creature->core().context().display().disposeEffectFeedback(m_attacktargetEffect);
        m_attacktargetEffect = 0;
    }
}

void BattleEffectDeActiveKillToBeServant::forgetTarget() {
    m_servanttarget.reset();
    disposeMarker();
}

void BattleEffectDeActiveKillToBeServant::on_someone_dead(BattleBaseController& dead, BattleBaseController* killer) {
    if (killer != p_creature) {
        return;
    }
    BattleCore& core = p_creature->core();
    // Drawn for each kill by the holder, and won when the draw is at or below m_addpercent. The
    // start time is the moment of death, so the first strike comes a full interval later.
    if (m_addpercent >= core.random().uniform(1000, DrawSite::SERVANT)) {
        m_servant.push_back(BattleBaseControllerServant{&dead, core.BattleTime()});
    }
    const BattleBaseController* t = target();
    // The unit dying now may not be marked dead yet, hence the separate comparison with dead;
    // without it the servants could keep aiming at it until a later strike is due.
    if (t && !t->isDead() && t != &dead) {
        return;
    }
    chooseTarget();
}

void BattleEffectDeActiveKillToBeServant::onUpdate() {
    const int32_t now = p_creature->core().BattleTime();
    for (BattleBaseControllerServant& s : m_servant) {
        // Each servant has its own clock: with an interval of 3000, servants taken at 10000 and
        // 11000 first strike at 13000 and 14000, or in the first step after that.
        if (N::wrapSub(now, s.p_starttime) < m_attackinterration) {
            continue;
        }
        // Set to now, not moved on by one interval, so a late step delays later strikes instead of
        // making them catch up. It is set before a target is known, so a turn without one is spent
        // as well.
        s.p_starttime = now;
        if (const BattleBaseController* t = target(); !t || t->isDead()) {
            chooseTarget();
        }
        // The lock holds the unit for the length of the strike and is empty if the unit is gone or
        // none was found. The holder, not the servant, is passed on as the source.
        if (BattleUnitPtr t = m_servanttarget.lock()) {
            t->addSpellReflectBuffFromEnemy(m_buffid, p_creature, 1000, -1);
        }
    }
}

void BattleEffectDeActiveKillToBeServant::off_passtive_attrs() {
    BattleBaseEffect::off_passtive_attrs();
    // The servant list stays as it is here; on_goto_next_wave is what empties it.
    forgetTarget();
}

void BattleEffectDeActiveKillToBeServant::on_goto_next_wave() {
    forgetTarget();
    // The entries hold plain pointers to killed units, so they are dropped together with the
    // target and do not carry over into the next wave.
    m_servant.clear();
}

void BattleEffectHooks::onSpelledActiveSkill(BattleBaseController& caster) {
    // BattleEffectHooks is declared in the core's headers, so a finished cast can be reported
    // without naming the effect classes here.
    BattleCastRules::onSpelledActiveSkill(caster);
}

} // namespace kt
