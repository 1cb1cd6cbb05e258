/*
 * Puts a control state on a unit when its effect enters, undoes it when the effect leaves, and
 * answers how far a unit resists or is immune to such states. Entering and leaving both switch on
 * EffectType, so what one branch starts (a motionless state, a tint, a replaced model) the
 * matching branch of the other must end. The display key, model id and flags stored on entry are
 * what leaving works from. The resistance and immunity classes are asked through get_value with an
 * effect type; two of them turn it into a state key before searching their list.
 */
#include "battle/effects/BattleEffectsControl.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "defs/SpellEffectDefine.h"

namespace kt {

using SE = SpellEffectDefine;

namespace {

bool serverControl(BattleBaseController& u) {
    return u.core().IsServerControl();
}

} // namespace

// The second id counts only when there are exactly two: {501, 502} gives 502 in Arabic and 501
// otherwise, {501, 502, 503} gives 501 in both, and an empty list gives 0.
int32_t BattleEffectControl::getModelId(const std::vector<int32_t>& values, bool arabicLanguage) {
    if (values.size() == 2 && arabicLanguage) {
        return values[1];
    }
    return values.empty() ? 0 : values[0];
}

// Uses the stored key for both directions, so m_displayKey has to be set before the first
// tint(true).
void BattleEffectControl::tint(bool shown) {
    p_creature->core().context().display().materialTint(*p_creature->p_creature, m_displayKey, EffectType, shown);
}

// Every control buff of every cast makes one of these effects, and only the knock-down's late
// action callback watches it, so its anchor is lazy (battle steps allocate nothing).
BattleEffectControl::~BattleEffectControl() = default;

// Returns nullopt in each case, since these states change no attributes and work through the calls
// made here.
std::optional<std::vector<Attr>> BattleEffectControl::on_passtive_attrs() {
    BattleBaseController& u = *p_creature;
    switch (EffectType) {
    case SE::SPELL_EFFECT_DEACTIVE_STUN:
        // Under server control the skill and the move are not interrupted here, but the motionless
        // state is still entered. Freezing and the sheep interrupt in both cases.
        if (!serverControl(u)) {
            u.interrupt_skill();
            u.interrupt_move();
        }
        u.procStatuMotionLess(EffectType);
        break;
    case SE::SPELL_EFFECT_DEACTIVE_FROZEN:
        u.interrupt_skill();
        u.interrupt_move();
        u.procStatuMotionLess(EffectType);
        m_displayKey = carrierKey();
        tint(true);
        break;
    case SE::SPELL_EFFECT_DEACTIVE_BURNED:
    case SE::SPELL_EFFECT_DEACTIVE_POISION:
    case SE::SPELL_EFFECT_DEACTIVE_PARALYSIS:
        m_displayKey = carrierKey();
        tint(true);
        break;
    case SE::SPELL_EFFECT_DEACTIVE_SHEEP:
        u.interrupt_skill();
        u.interrupt_move();
        u.procStatuMotionLess(EffectType);
        m_isDispose = false;
        // Remembers that the model is on, so leaving takes it off once at most.
        m_avatar = true;
        m_avatarModel = getModelId(values(), u.core().context().settings().arabicLanguage);
        u.core().context().display().modelAvatar(*u.p_creature, m_avatarModel, BattleAvatarKind::SHEEP, true);
        break;
    case SE::SPELL_EFFECT_DEACTIVE_KICKDOWN: {
        // Cleared before the action starts, because the finish callback does nothing while this
        // flag is true, and true is its initial value.
        m_isDispose = false;
        if (!serverControl(u)) {
            u.interrupt_skill();
            u.interrupt_move();
        }
        BattleCreature& c = *u.p_creature;
        if (c.hasAction("crash")) {
            std::weak_ptr<BattleCreature> weak = u.p_creature;
            // The action can finish after the creature or the effect has gone, so both are tested
            // first. The flag covers the remaining case, an effect that has left but still exists
            // as an object.
            c.setAction("crash", [weak, self = engine::Ref<BattleEffectControl>(this)](const std::string&) {
                auto creature = weak.lock();
                if (creature && self && !self->m_isDispose) {
                    creature->setAction("hang");
                }
            });
        } else {
            c.setAction("dizzy");
        }
        u.procStatuMotionLess(EffectType);
        break;
    }
    case SE::SPELL_EFFECT_DEACTIVE_DISMAGIC:       // silence
    case SE::SPELL_EFFECT_DEACTIVE_DISNORMALSKILL: // disarm
        if (!serverControl(u)) {
            u.interrupt_skill();
        }
        break;
    case SE::SPELL_EFFECT_DEACTIVE_BEWITCH:
        // The target is dropped here and again on leaving, so one picked during the state does not
        // outlast it.
        u.interrupt_skill();
        u.updateTarget(nullptr);
        onEffectShowTargetTrigger();
        break;
    default: // 25, 33, 43, 93, 305: the state is their presence
        break;
    }
    return std::nullopt;
}

// Two types return at once, the others run the base exit and then undo what entering did. Types
// that are a state by presence alone need only the base exit.
void BattleEffectControl::off_passtive_attrs() {
    BattleBaseController& u = *p_creature;
    switch (EffectType) {
    case SE::SPELL_EFFECT_DEACTIVE_INJURY: // injury and model scale leave without even the base exit
    case SE::SPELL_EFFECT_DEACTIVE_MODEL_SCALE:
        return;
    default:
        break;
    }
    BattleBaseEffect::off_passtive_attrs();
    switch (EffectType) {
    case SE::SPELL_EFFECT_DEACTIVE_STUN:
        u.procStatuMotionLessFin(EffectType);
        break;
    case SE::SPELL_EFFECT_DEACTIVE_FROZEN:
        u.procStatuMotionLessFin(EffectType);
        tint(false);
        break;
    case SE::SPELL_EFFECT_DEACTIVE_BURNED:
    case SE::SPELL_EFFECT_DEACTIVE_POISION:
    case SE::SPELL_EFFECT_DEACTIVE_PARALYSIS:
        tint(false);
        break;
    case SE::SPELL_EFFECT_DEACTIVE_SHEEP:
        u.procStatuMotionLessFin(EffectType);
        m_isDispose = true;
        if (m_avatar) {
            m_avatar = false;
            u.core().context().display().modelAvatar(*u.p_creature, m_avatarModel, BattleAvatarKind::SHEEP, false);
        }
        break;
    case SE::SPELL_EFFECT_DEACTIVE_KICKDOWN:
        u.procStatuMotionLessFin(EffectType);
        m_isDispose = true;
        break;
    case SE::SPELL_EFFECT_DEACTIVE_BEWITCH:
        u.interrupt_skill();
        u.updateTarget(nullptr);
        break;
    default:
        break;
    }
}

// The result points into this effect and is rewritten by each call, so it must not be kept longer
// than the effect.
const std::vector<int32_t>* BattleEffectControl::get_effectother_values() {
    if (EffectType != SE::SPELL_EFFECT_DEACTIVE_BEWITCH_AFFECT) {
        return nullptr;
    }
    m_other = {arg(0), arg(1)};
    return &m_other;
}

// The first match wins, so order matters: with {1, 200, 4, 500} key 4 gets 200, because the pair
// for key 1 matches everything before it. A specific pair has to stand ahead of the general one. A
// trailing key without a rate is ignored.
int32_t BattleEffectResistEffects::get_value(const BattleBaseController*, int64_t type) {
    const int32_t key = BattleStateKeys::effectType2Key(static_cast<int32_t>(type));
    const std::vector<int32_t>& v = values();
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        if (v[i] == 1 || v[i] == key) {
            return v[i + 1];
        }
    }
    return 0;
}

// Key 1 anywhere in the list clears all debuffs and makes the other keys needless. This happens
// once, on entry; get_value answers for states asked about afterwards.
std::optional<std::vector<Attr>> BattleEffectImmunization::on_passtive_attrs() {
    const std::vector<int32_t>& keys = values();
    BattleBuffManager& buffs = p_creature->buffMgr();
    if (std::find(keys.begin(), keys.end(), 1) != keys.end()) {
        buffs.removeDebuffs();
        return std::nullopt;
    }
    for (int32_t key : keys) {
        // Only keys 2 to 10 are turned into an effect type; others remove nothing.
        if (key >= 2 && key <= 10) {
            buffs.removeBuffByEffectType(BattleStateKeys::key2effectType(key));
        }
    }
    return std::nullopt;
}

int32_t BattleEffectImmunization::get_value(const BattleBaseController*, int64_t type) {
    const int32_t key = BattleStateKeys::effectType2Key(static_cast<int32_t>(type));
    for (int32_t k : values()) {
        if (k == 1 || k == key) {
            return 1;
        }
    }
    return 0;
}

// Compares effect type ids directly, without state keys, so a 1 in this list means type 1 and not
// every state.
int32_t BattleEffectDeActiveImmunEffect::get_value(const BattleBaseController*, int64_t type) {
    for (int32_t t : values()) {
        if (t == type) {
            return 1;
        }
    }
    return 0;
}

} // namespace kt
