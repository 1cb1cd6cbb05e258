#include "battle/core/BattleEffectList.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectsActive.h"
#include "battle/core/BattleEffectsAttack.h"
#include "battle/core/BattleEffectsControl.h"
#include "battle/core/BattleEffectsDamage.h"
#include "battle/core/BattleEffectsDrain.h"
#include "battle/core/BattleEffectsPhantom.h"
#include "battle/core/BattleEffectsShield.h"
#include "battle/core/BattleEffectsSuffered.h"
#include "battle/core/BattleEffectsSummon.h"
#include "battle/core/BattleEffectsTimed.h"
#include "battle/core/BattleEffectsTransform.h"
#include "battle/core/BattlePool.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/WalkKeepAlive.h"
#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace kt {

namespace {

using Creator = BattleEffectPtr (*)(int32_t, const std::vector<int32_t>&, BattleBaseController*, BattleBaseController&);

template <class T>
BattleEffectPtr make(int32_t type, const std::vector<int32_t>& args, BattleBaseController* caster,
                     BattleBaseController& target) {
    // Effects come and go with the buffs of every cast: their blocks are recycled.
    auto effect = battlepool::makeShared<T>(type, args, caster, target);
    effect->p_walkHooks = BattleBaseEffect::walkHooksOf<T>();
    return effect;
}

// The class of every type id that has one.
Creator creatorOf(int32_t id) {
    switch (id) {
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 24:
    case 25:
    case 33:
    case 43:
    case 91:
    case 93:
    case 305:
        return &make<BattleEffectControl>;
    case 18:
        return &make<BattleEffectResistEffects>;
    case 41:
        return &make<BattleEffectImmunization>;
    case 70:
        return &make<BattleEffectDeActiveImmunEffect>;
    case 5:
        return &make<BattleEffectShield>;
    case 22:
        return &make<BattleEffectBlock>;
    case 23:
        return &make<BattleEffectBlockAddAp>;
    case 35:
        return &make<BattleEffectGuard>;
    case 49:
        return &make<BattleEffectInvincible>;
    case 50:
        return &make<BattleEffectSharedDamage>;
    case 60:
        return &make<BattleEffectLink>;
    case 61:
        return &make<BattleEffectBeLinked>;
    case 76:
        return &make<BattleEffectShieldBreakReturnDmg>;
    case 77:
        return &make<BattleEffectShieldBreakChangeAttrEffect>;
    case 82:
        return &make<BattleEffectImmunizationDamage>;
    // Active skill effects, the summon, attack-triggered buff, damage and attribute effects.
    case 101:
        return &make<BattleEffectActiveHP>;
    case 102:
        return &make<BattleEffectActiveCall>;
    case 103:
        return &make<BattleEffectActiveDispel>;
    case 104:
        return &make<BattleEffectActiveClear>;
    case 105:
        return &make<BattleEffectActiveAnger>;
    case 107:
        return &make<BattleEffectActiveBurst>;
    case 108:
        return &make<BattleEffectActiveSuckHp>;
    case 109:
        return &make<BattleEffectActiveDeathBlow>;
    case 112:
        return &make<BattleEffectActiveSuckAP>;
    case 113:
        return &make<BattleEffectActiveAddBuff>;
    case 114:
        return &make<BattleEffectActiveHpLose>;
    case 115:
        return &make<BattleEffectActiveBeSuckedAp>;
    case 116:
        return &make<BattleEffectActiveAp>;
    case 117:
        return &make<BattleEffectActiveAddCasterTeamBuff>;
    case 118:
        return &make<BattleEffectActiveAddBuffRandDuration>;
    case 120:
        return &make<BattleEffectActiveAddOtherEffectValue>;
    case 122:
        return &make<BattleEffectActiveClearAp>;
    case 123:
        return &make<BattleEffectActiveClearUseful>;
    case 30:
        return &make<BattleEffectAttackWithBuff>;
    case 304:
        return &make<BattleEffectDeactiveAttackWithTwoBuff>;
    case 85:
        return &make<BattleEffectAddBuffToTargetByHp>;
    case 40:
        return &make<BattleEffectAttackMainTargetAddSelfBuff>;
    case 54:
        return &make<BattleEffectAddBuffAfterCrt>;
    case 303:
        return &make<BattleEffectDeActiveAttackAddBuff>;
    case 37:
        return &make<BattleEffectLordAddBuffAfterAttack>;
    case 78:
        return &make<BattleEffectAttackAddBuffAndTriggerEffect>;
    case 74:
        return &make<BattleEffectDeActiveTriggerOtherSkillEffect>;
    case 92:
        return &make<BattleEffectDeActiveBewitchTrigger>;
    case 71:
        return &make<BattleEffectAttackOrBeDmgAddBuffCanBeEffect>;
    case 36:
        return &make<BattleEffectCrtRecoverTeamHp>;
    case 51:
        return &make<BattleEffectAddDmgAdfterMiss>;
    case 52:
        return &make<BattleEffectAddDmgAdfterResist>;
    case 56:
        return &make<BattleEffectHpLessThanXDmgAdd>;
    case 96:
        return &make<BattleEffectDeActiveDeathBlowHp>;
    case 75:
        return &make<BattleEffectBloodthirsty>;
    case 66:
        return &make<BattleEffectAttackWithAttrChange>;
    case 80:
        return &make<BattleEffectAttackRobSpeed>;
    // Damage and rate modifiers, drain and revival, transformation, cast and servant effects,
    // battle-start, death and per-step effects.
    case 1:
        return &make<BattleEffectAttrs>;
    case 3:
    case 4:
        return &make<BattleEffectDamageAdd>;
    case 16:
    case 17:
    case 45:
    case 57:
    case 87:
        return &make<BattleEffectArgValue>;
    case 19:
        return &make<BattleEffectMagicNumValueAdd>;
    case 31:
        return &make<BattleEffectAddCrt>;
    case 34:
    case 88:
    case 89:
    case 90:
        return &make<BattleEffectMarker>;
    case 68:
    case 69:
    case 83:
    case 95:
        return &make<BattleEffectSkillDamageRateMul>;
    case 106:
        return &make<BattleEffectActiveSkillDmgAdd>;
    case 110:
    case 111:
        return &make<BattleEffectActiveSkillDmgRate>;
    case 2:
        return &make<BattleEffectSuckHp>;
    case 7:
        return &make<BattleEffectRefelect>;
    case 39:
        return &make<BattleEffectSuperSuckHp>;
    case 46:
        return &make<BattleEffectNearDeath>;
    case 72:
        return &make<BattleEffectAccSuckApAddBuff>;
    case 79:
        return &make<BattleEffectNearDeathAPToHP>;
    case 84:
        return &make<BattleEffectDeathInheritAttrToRevive>;
    case 20:
        return &make<BattleEffectMagicCastAddBuff>;
    case 26:
        return &make<BattleEffectAvatar>;
    case 44:
    case 63:
        return &make<BattleEffectLordMagicCastAddBuff>;
    case 97:
        return &make<BattleEffectDeActiveKillToBeServant>;
    case 29:
        return &make<BattleEffectAddBuff>;
    case 32:
        return &make<BattleEffectHpLoseAttackAdd>;
    case 48:
        return &make<BattleEffectEnemyAddBuffOnStartBattle>;
    case 62:
        return &make<BattleEffectHpLessThanXAddSelfBuffWithCD>;
    case 64:
        return &make<BattleEffectKillDeadSputter>;
    case 65:
        return &make<BattleEffectSelfDeadAddBuff>;
    case 67:
        return &make<BattleEffectAnyDeadAddBuff>;
    case 73:
        return &make<BattleEffectAllHpLoseChangeOtherEffect>;
    case 86:
        return &make<BattleEffectLuanWuEffect>;
    // Damage-suffered effects.
    case 21:
        return &make<BattleEffectAbsolulyMiss>;
    case 94:
        return &make<BattleEffectDeActiveFinalDmgChange>;
    case 55:
        return &make<BattleEffectHpLessThanXBeDmgDec>;
    case 53:
        return &make<BattleEffectAddBuffAfterBeCrt>;
    case 38:
        return &make<BattleEffectBeDamageAddSelfBuff>;
    case 59:
        return &make<BattleEffectBeDamageAddSelfBuffWithCD>;
    case 306:
        return &make<BattleEffectAddTargetBuffAfterMissOrResist>;
    case 28:
        return &make<BattleEffectBeDamageReflectBuff>;
    case 47:
        return &make<BattleEffectBeDamageReflectBuffBySuit>;
    case 58:
        return &make<BattleEffectDmgMoreThanXCastAddBuff>;
    case 81:
        return &make<BattleEffectHpLoseAddBuffWithCd>;
    // Phantom effects.
    case 301:
        return &make<BattleEffectDeActivePhanttom>;
    case 302:
        return &make<BattleEffectDeActivePhanttomPhanttom>;
    default:
        return nullptr;
    }
}

} // namespace

BattleEffectManager::BattleEffectManager(BattleBaseController& owner) : m_owner(owner) {
    // Room for a unit's usual effects from the start, so that the buffs of the fight do not grow
    // the lists one unit at a time.
    m_effectList.reserve(48);
    m_types.reserve(48);
    m_updating.reserve(16);
    m_leftDuringWalk.reserve(4);
}

void BattleEffectManager::givePlaces(BattleEffectPlaces&& places) {
    battlepool::SpareLists<BattleEffectPlaces>::give(std::move(places));
}

// Factory.

std::optional<BattleEffectPlaces> BattleEffectManager::get_effects(EffectCarrier& carrier,
                                                                   const SkillEffectData& effectData,
                                                                   BattleBaseController* caster,
                                                                   BattleBaseController& target) {
    if (effectData.checkNull()) {
        return std::nullopt;
    }
    BattleEffectPlaces list = battlepool::SpareLists<BattleEffectPlaces>::take();
    // One allocation for the places (none with a spare list), where growing one by one would take one per doubling.
    // Every list has room for the most effects a row has, so that any spare list serves any buff.
    list.reserve(std::max(MOST_EFFECTS_OF_A_ROW,
                          static_cast<size_t>(std::count_if(effectData.m_types.begin(), effectData.m_types.end(),
                                                            [](int32_t t) { return t != 0; }))));
    for (size_t i = 0; i < effectData.m_types.size(); ++i) {
        const int32_t type = effectData.m_types[i];
        if (type == 0) {
            continue;
        }
        BattleEffectPtr effect = createEffect(type, effectData.m_argsList[i], caster, target);
        if (effect) {
            effect->p_carrier = &carrier;
        }
        list.push_back(std::move(effect));
    }
    return list;
}

BattleEffectPtr BattleEffectManager::createEffect(int32_t effecttype, const std::vector<int32_t>& args,
                                                  BattleBaseController* caster, BattleBaseController& target) {
    const EffectTypeInfo* info = effectTypeInfo(effecttype);
    Creator make = info && info->className ? creatorOf(effecttype) : nullptr;
    if (!make) {
        LoggerHelper::Error(fmt::format("Error createEffect EffectType: {}", effecttype), true);
        return nullptr;
    }
    if (std::vector<int32_t>* trace = target.core().context().effectTrace()) {
        trace->push_back(effecttype);
    }
    return make(effecttype, args, caster, target);
}

void BattleEffectManager::effect_values_add(int32_t effecttype, std::vector<int32_t>& values,
                                            const std::vector<int32_t>& addValues) {
    const EffectAdditionInfo* info = effectAdditionInfo(effecttype);
    if (!info) {
        LoggerHelper::Error(fmt::format("Error values_add EffectType: {}", effecttype), true);
    } else if (info->merge) {
        info->merge(values, addValues);
    }
}

std::string BattleEffectManager::getEffectArgDesc(int32_t effectType, const std::vector<int32_t>& args,
                                                  int32_t argIndex) {
    switch (effectType) {
    case 5:
        return BattleEffectShield::getEffectDesc(args, argIndex);
    case 22:
        return BattleEffectBlock::getEffectDesc(args, argIndex);
    case 23:
        return BattleEffectBlockAddAp::getEffectDesc(args, argIndex);
    // Active skill effects, the summon, attack-triggered buff effects.
    case 101:
        return BattleEffectActiveHP::getEffectDesc(args, argIndex);
    case 102:
        return BattleEffectActiveCall::getEffectDesc(args, argIndex);
    case 103:
        return BattleEffectActiveDispel::getEffectDesc(args, argIndex);
    case 105:
        return BattleEffectActiveAnger::getEffectDesc(args, argIndex);
    case 107:
        return BattleEffectActiveBurst::getEffectDesc(args, argIndex);
    case 108:
        return BattleEffectActiveSuckHp::getEffectDesc(args, argIndex);
    case 109:
        return BattleEffectActiveDeathBlow::getEffectDesc(args, argIndex);
    case 112:
        return BattleEffectActiveSuckAP::getEffectDesc(args, argIndex);
    case 113:
        return BattleEffectActiveAddBuff::getEffectDesc(args, argIndex);
    case 117:
        return BattleEffectActiveAddCasterTeamBuff::getEffectDesc(args, argIndex);
    case 30:
        return BattleEffectAttackWithBuff::getEffectDesc(args, argIndex);
    case 40:
        return BattleEffectAttackMainTargetAddSelfBuff::getEffectDesc(args, argIndex);
    case 37:
        return BattleEffectLordAddBuffAfterAttack::getEffectDesc(args, argIndex);
    // Damage-suffered effects.
    case 21:
        return BattleEffectAbsolulyMiss::getEffectDesc(args, argIndex);
    case 38:
        return BattleEffectBeDamageAddSelfBuff::getEffectDesc(args, argIndex);
    case 28:
        return BattleEffectBeDamageReflectBuff::getEffectDesc(args, argIndex);
    default: {
        std::string text;
        BattleEffectModsText::describe(effectType, args, argIndex, text);
        return text;
    }
    }
}

// Walks.

void BattleEffectManager::apply_effect(const BattleEffectPlaces* addEffects) {
    if (!addEffects) {
        return;
    }
    for (const BattleEffectPtr& e : *addEffects) {
        if (e && e->IsActive) {
            e->apply_effected();
        }
    }
}

void BattleEffectManager::apply_beattack_effect(const BattleEffectPlaces* addEffects, SpellResult& r) {
    if (!addEffects) {
        return;
    }
    for (const BattleEffectPtr& e : *addEffects) {
        if (e && e->IsActive) {
            e->apply_bespelled_effect(r);
        }
    }
}

void BattleEffectManager::apply_effected(BattleBuff& buff) {
    apply_effect(buff.effects());
}

void BattleEffectManager::apply_beattack_effect(BattleBuff& buff, SpellResult& r) {
    apply_beattack_effect(buff.effects(), r);
}

// Marks a walk of the list for its whole extent, an exception included.
class BattleEffectManager::WalkScope : public KeepAliveScope<BattleEffectPtr> {
public:
    explicit WalkScope(BattleEffectManager& list) : KeepAliveScope(list.m_walkDepth, list.m_leftDuringWalk) {}
};

// From the last entry down. A hook may add or remove entries: entries added sit above the index
// and are not called; when the list has shrunk below the index, the index drops by two, so the
// entry just below is not visited in this walk. The battle's outcome depends on this exact rule.
template <class Fn> void BattleEffectManager::reverseWalk(BattleBaseEffect::WalkHook hook, Fn&& fn) {
    // The hook may remove its own effect: the scope keeps it alive.
    const WalkScope scope(*this);
    auto index = static_cast<int64_t>(m_effectList.size()) - 1;
    while (index >= 0) {
        if (index > static_cast<int64_t>(m_effectList.size()) - 1) {
            index -= 2;
            continue;
        }
        BattleBaseEffect* e = m_effectList[static_cast<size_t>(index)].get();
        if (e && e->takesPartIn(hook)) {
            fn(*e);
        }
        --index;
    }
}

template <class Fn>
void BattleEffectManager::forwardWalk(BattleBaseEffect::WalkHook hook, const char* hookName, Fn&& fn) {
    const WalkScope scope(*this);
    const uint64_t version = m_version;
    for (size_t i = 0; i < m_effectList.size(); ++i) {
        BattleBaseEffect* e = m_effectList[i].get();
        if (!e->takesPartIn(hook)) {
            continue;
        }
        fn(*e);
        if (m_version != version) {
            throw BattleSimError(
                fmt::format("effect list changed during {} (effect type {})", hookName, e->EffectType));
        }
    }
}

void BattleEffectManager::countWalkers(const BattleBaseEffect& e, int32_t by) {
    const auto add = [by](uint32_t& n) { n = static_cast<uint32_t>(static_cast<int64_t>(n) + by); };
    if (e.takesPartIn(BattleBaseEffect::WALK_DAMAGE)) {
        add(m_damageWalkers);
    }
    if (e.takesPartIn(BattleBaseEffect::WALK_SUFFER)) {
        add(m_sufferWalkers);
    }
    if (e.takesPartIn(BattleBaseEffect::WALK_SOMEONE_DEAD)) {
        add(m_deadWalkers);
    }
}

void BattleEffectManager::apply_damage_effect(SpellResult& r) {
    // A walk in which no entry takes part calls nothing and keeps nothing.
    if (m_damageWalkers == 0) {
        return;
    }
    reverseWalk(BattleBaseEffect::WALK_DAMAGE, [&](BattleBaseEffect& e) { e.apply_damage_effect(r); });
}

void BattleEffectManager::suffer_damage_effect(SpellResult& r) {
    if (m_sufferWalkers == 0) {
        return;
    }
    reverseWalk(BattleBaseEffect::WALK_SUFFER, [&](BattleBaseEffect& e) { e.suffer_damage_effect(r); });
}

void BattleEffectManager::apply_start_battle() {
    reverseWalk(BattleBaseEffect::WALK_START_BATTLE, [&](BattleBaseEffect& e) {
        try {
            e.on_start_battle();
        } catch (const std::exception& ex) {
            LoggerHelper::Error(
                fmt::format("EffectType = {} <on_start_battle> with Exception:{}", e.EffectType, ex.what()));
        }
    });
}

void BattleEffectManager::apply_on_some_dead(BattleBaseController& deader, BattleBaseController* attacker) {
    if (m_deadWalkers == 0) {
        return;
    }
    reverseWalk(BattleBaseEffect::WALK_SOMEONE_DEAD, [&](BattleBaseEffect& e) { e.on_someone_dead(deader, attacker); });
}

void BattleEffectManager::updateWalk() {
    // The forward walk over the entries that take part in it only: the same calls in the same
    // order, refused in the same way when the list changes.
    const WalkScope scope(*this);
    const uint64_t version = m_version;
    for (size_t i = 0; i < m_updating.size(); ++i) {
        BattleBaseEffect* e = m_updating[i];
        e->onUpdate();
        if (m_version != version) {
            throw BattleSimError(fmt::format("effect list changed during onUpdate (effect type {})", e->EffectType));
        }
    }
}

void BattleEffectManager::on_goto_next_wave() {
    forwardWalk(BattleBaseEffect::WALK_NEXT_WAVE, "on_goto_next_wave",
                [](BattleBaseEffect& e) { e.on_goto_next_wave(); });
}

// Entering and leaving.

std::optional<std::vector<Attr>> BattleEffectManager::add_effect_passtive_attrs(const BattleEffectPlaces* addEffects) {
    std::vector<Attr> all;
    if (!add_effect_passtive_attrs_into(addEffects, all)) {
        return std::nullopt;
    }
    return all;
}

bool BattleEffectManager::add_effect_passtive_attrs_into(const BattleEffectPlaces* addEffects, std::vector<Attr>& out) {
    out.clear();
    if (!addEffects) {
        return false;
    }
    bool any = false;
    for (const BattleEffectPtr& e : *addEffects) {
        if (e && insert_effect_into(e, out)) {
            any = true;
        }
    }
    return any;
}

std::optional<std::vector<Attr>> BattleEffectManager::insert_effect(const BattleEffectPtr& addEffect) {
    std::vector<Attr> attrs;
    if (!insert_effect_into(addEffect, attrs)) {
        return std::nullopt;
    }
    return attrs;
}

bool BattleEffectManager::insert_effect_into(const BattleEffectPtr& addEffect, std::vector<Attr>& out) {
    if (addEffect->IsActive) {
        return false;
    }
    if (addEffect->EffectType == SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ATTR) {
        // Plain attribute effects never enter the list; their changes go straight to the carrier.
        return addEffect->append_passtive_attrs(out);
    }
    m_effectList.push_back(addEffect);
    countWalkers(*addEffect, 1);
    m_types.push_back(addEffect->EffectType);
    if (counted(addEffect->EffectType)) {
        ++m_typeCounts[static_cast<size_t>(addEffect->EffectType)];
    }
    if (addEffect->takesPartIn(BattleBaseEffect::WALK_UPDATE)) {
        m_updating.push_back(addEffect.get());
    }
    ++m_version;
    return addEffect->append_passtive_attrs(out);
}

void BattleEffectManager::remove_effects_passive_attrs(const BattleEffectPlaces& removeEffects) {
    for (const BattleEffectPtr& e : removeEffects) {
        if (e) {
            delete_effect(e);
        }
    }
}

void BattleEffectManager::delete_effect(const BattleEffectPtr& delEffect) {
    auto it = std::find(m_effectList.begin(), m_effectList.end(), delEffect);
    if (it != m_effectList.end()) {
        if (m_walkDepth > 0) {
            m_leftDuringWalk.push_back(*it);
        }
        if ((*it)->takesPartIn(BattleBaseEffect::WALK_UPDATE)) {
            // The first of its places, as in the list itself: the order of the rest is kept.
            auto place = std::find(m_updating.begin(), m_updating.end(), it->get());
            if (place != m_updating.end()) {
                m_updating.erase(place);
            }
        }
        const auto at = it - m_effectList.begin();
        if (counted(m_types[static_cast<size_t>(at)])) {
            --m_typeCounts[static_cast<size_t>(m_types[static_cast<size_t>(at)])];
        }
        m_types.erase(m_types.begin() + at);
        countWalkers(**it, -1);
        m_effectList.erase(it);
        ++m_version;
    }
    delEffect->off_passtive_attrs();
}

void BattleEffectManager::remove_effects_by_carrier(const EffectCarrier& carrier) {
    BattleEffectPlaces found;
    for (const BattleEffectPtr& e : m_effectList) {
        if (e->carrierKey() == carrier.getKey()) {
            found.push_back(e);
        }
    }
    remove_effects_passive_attrs(found);
}

std::optional<std::vector<Attr>> BattleEffectManager::add_effect_passtive_attrs(BattleBuff& buff) {
    return add_effect_passtive_attrs(buff.effects());
}

void BattleEffectManager::remove_effects_passive_attrs(BattleBuff& buff) {
    if (const BattleEffectPlaces* list = buff.effects()) {
        remove_effects_passive_attrs(*list);
    }
}

// Queries.

bool BattleEffectManager::hasUncountedEffect(int32_t type) const {
    return std::find(m_types.begin(), m_types.end(), type) != m_types.end();
}

bool BattleEffectManager::hasEffect(int32_t type, const BattleEffectPlaces& list) {
    return getEffect(type, list) != nullptr;
}

BattleEffectPtr BattleEffectManager::getEffect(int32_t type) const {
    if (counted(type) && m_typeCounts[static_cast<size_t>(type)] == 0) {
        return nullptr;
    }
    auto it = std::find(m_types.begin(), m_types.end(), type);
    return it == m_types.end() ? nullptr : m_effectList[static_cast<size_t>(it - m_types.begin())];
}

BattleBaseEffect* BattleEffectManager::findEffect(int32_t type) const {
    if (counted(type) && m_typeCounts[static_cast<size_t>(type)] == 0) {
        return nullptr;
    }
    auto it = std::find(m_types.begin(), m_types.end(), type);
    return it == m_types.end() ? nullptr : m_effectList[static_cast<size_t>(it - m_types.begin())].get();
}

BattleEffectPtr BattleEffectManager::getEffect(int32_t type, const BattleEffectPlaces& list) {
    for (const BattleEffectPtr& e : list) {
        if (e && e->EffectType == type) {
            return e;
        }
    }
    return nullptr;
}

BattleEffectPlaces BattleEffectManager::getAllEffect(int32_t type) const {
    return getAddEffect(type, m_effectList);
}

BattleEffectPlaces BattleEffectManager::getAddEffect(int32_t type, const BattleEffectPlaces& list) {
    BattleEffectPlaces out;
    for (const BattleEffectPtr& e : list) {
        if (e && e->EffectType == type) {
            out.push_back(e);
        }
    }
    return out;
}

int32_t BattleEffectManager::getEffectsAccValue(int32_t type, const BattleBaseController* other, int64_t arg) const {
    return hasEffect(type) ? getEffectsAccValue(type, m_effectList, other, arg) : 0;
}

int32_t BattleEffectManager::getEffectsAccValue(int32_t type, const BattleEffectPlaces& list,
                                                const BattleBaseController* other, int64_t arg) {
    uint32_t sum = 0;
    for (const BattleEffectPtr& e : list) {
        if (e && e->EffectType == type) {
            sum += static_cast<uint32_t>(e->get_value(other, arg));
        }
    }
    return static_cast<int32_t>(sum);
}

} // namespace kt
