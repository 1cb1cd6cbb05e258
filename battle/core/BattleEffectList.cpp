/*
 * Creates the effects of a carrier's record, keeps a unit's live effects in one ordered list and
 * calls their hooks from it. Entries come in through insert_effect_into and go out through
 * delete_effect; these two keep the type list, the per-type counts, the walker counts, the update
 * list and the version in step with the main list. Reverse walks put up with hooks that change the
 * list, while forward walks throw when that happens. Queries on the unit's list use the types and
 * counts first, so that most need not touch the effects.
 */
#include "battle/core/BattleEffectList.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleBuff.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectTypes.h"
#include "battle/core/BattlePool.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/WalkKeepAlive.h"
#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace kt {

BattleEffectManager::BattleEffectManager(BattleBaseController& owner) : m_owner(owner) {
    // Room for a unit's usual effects from the start, so that the buffs of the fight do not grow
    // the lists one unit at a time.
    m_effectList.reserve(48);
    // Runs parallel to the effect list, one type per entry at the same index, so it gets the same
    // room.
    m_types.reserve(48);
    m_updating.reserve(16);
    m_leftDuringWalk.reserve(4);
}

void BattleEffectManager::givePlaces(BattleEffectPlaces&& places) {
    // The list's storage goes to the pool that get_effects takes from, so the caller must be done
    // with its places.
    battlepool::SpareLists<BattleEffectPlaces>::give(std::move(places));
}

// Factory.

std::optional<BattleEffectPlaces> BattleEffectManager::get_effects(EffectCarrier& carrier,
                                                                   const SkillEffectData& effectData,
                                                                   BattleBaseController* caster,
                                                                   BattleBaseController& target) {
    // A null record gives no list at all, which differs from a record whose list turns out empty.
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
        // A zero type takes no place, but the index still advances, so types and argument lists
        // stay paired: types {30, 0, 31} give two places, with argument lists 0 and 2.
        if (type == 0) {
            continue;
        }
        BattleEffectPtr effect = createEffect(type, effectData.m_argsList[i], caster, target);
        if (effect) {
            // A plain pointer without ownership: the carrier must live as long as anything asks
            // the effect for its carrier.
            effect->p_carrier = &carrier;
        }
        // A type without a class still pushes its null pointer, so whoever reads the places has to
        // test each one.
        list.push_back(std::move(effect));
    }
    return list;
}

BattleEffectPtr BattleEffectManager::createEffect(int32_t effecttype, const std::vector<int32_t>& args,
                                                  BattleBaseController* caster, BattleBaseController& target) {
    const EffectTypeRow* row = effectTypeRow(effecttype);
    if (!row || !row->create) {
        LoggerHelper::Error(fmt::format("Error createEffect EffectType: {}", effecttype), true);
        return nullptr;
    }
    // Only types that can be created are traced, in the order of creation; a refused type has
    // already returned above.
    if (std::vector<int32_t>* trace = target.core().context().effectTrace()) {
        trace->push_back(effecttype);
    }
    return row->create(effecttype, args, caster, target);
}

void BattleEffectManager::effect_values_add(int32_t effecttype, std::vector<int32_t>& values,
                                            const std::vector<int32_t>& addValues) {
    const EffectTypeRow* row = effectTypeRow(effecttype);
    // Three outcomes: an unknown or disallowed type is logged and left unchanged, an allowed type
    // with a merge function changes `values`, and an allowed type without one keeps its old values
    // silently.
    if (!row || !row->addition.allowed) {
        LoggerHelper::Error(fmt::format("Error values_add EffectType: {}", effecttype), true);
    } else if (row->addition.merge) {
        row->addition.merge(values, addValues);
    }
}

std::string BattleEffectManager::getEffectArgDesc(int32_t effectType, const std::vector<int32_t>& args,
                                                  int32_t argIndex) {
    const EffectTypeRow* row = effectTypeRow(effectType);
    return row && row->describe ? row->describe(args, argIndex) : std::string();
}

// Walks.

void BattleEffectManager::apply_effect(const BattleEffectPlaces* addEffects) {
    if (!addEffects) {
        return;
    }
    // Goes over the carrier's own places without the protection of a walk scope, so a hook must
    // not add to or remove from this very list. Inactive effects and empty places are passed by.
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
    // The effects share one result in place order, so a later effect sees what an earlier one
    // changed in it.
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
    // The base works on the list's own walk depth and its store of departed effects. delete_effect
    // reads that depth to decide whether an effect it takes out must be kept alive.
    explicit WalkScope(BattleEffectManager& list) : KeepAliveScope(list.m_walkDepth, list.m_leftDuringWalk) {}
};

// From the last entry down. A hook may add or remove entries: entries added sit above the index
// and are not called; when the list has shrunk below the index, the index drops by two, so the
// entry just below is not visited in this walk. The battle's outcome depends on this exact rule.
template <class Fn> void BattleEffectManager::reverseWalk(BattleBaseEffect::WalkHook hook, Fn&& fn) {
    // The hook may remove its own effect: the scope keeps it alive.
    const WalkScope scope(*this);
    // Signed, so that the loop can end at -1; an unsigned index would wrap to a huge value.
    auto index = static_cast<int64_t>(m_effectList.size()) - 1;
    while (index >= 0) {
        // With five entries, say the hook at index 4 removes entries 4 and 3. Three remain, the
        // index falls to 3, which is past the last index 2, and drops to 1: entry 2 is not called.
        // If the hook removes only itself, index 3 is still valid and nothing is missed.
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
    // The version is compared rather than the size, because one addition and one removal in the
    // same hook would leave the size as it was.
    const uint64_t version = m_version;
    for (size_t i = 0; i < m_effectList.size(); ++i) {
        BattleBaseEffect* e = m_effectList[i].get();
        if (!e->takesPartIn(hook)) {
            continue;
        }
        fn(*e);
        // Checked right after each call, before the next index is read. The scope still holds an
        // effect that removed itself, so its type can be read for the message.
        if (m_version != version) {
            throw BattleSimError(
                fmt::format("effect list changed during {} (effect type {})", hookName, e->EffectType));
        }
    }
}

// Called with 1 on entering and -1 on leaving. An effect's hook flags must therefore not change
// while it is in the list, or the counts drift and a walk could be skipped although an entry takes
// part in it.
void BattleEffectManager::countWalkers(const BattleBaseEffect& e, int32_t by) {
    // Goes through a signed 64-bit value so that -1 can be added to an unsigned count: 3 becomes
    // 2.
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
        // Caught per entry, so one failing effect is logged and the others still get their start
        // call. The other walks let exceptions through to their caller.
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
        // These plain pointers stay valid because the main list owns the effects and delete_effect
        // takes an entry out of both lists together.
        BattleBaseEffect* e = m_updating[i];
        e->onUpdate();
        // Any entry or removal counts as a change, even of an effect that has no update hook.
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
    // No value means that no effect answered with attributes. An effect that answers with an empty
    // list still makes the result a present, empty list.
    if (!add_effect_passtive_attrs_into(addEffects, all)) {
        return std::nullopt;
    }
    return all;
}

bool BattleEffectManager::add_effect_passtive_attrs_into(const BattleEffectPlaces* addEffects, std::vector<Attr>& out) {
    // Cleared before anything else, so a reused buffer loses its old content even when the answer
    // is false. insert_effect_into, by contrast, only appends.
    out.clear();
    if (!addEffects) {
        return false;
    }
    bool any = false;
    for (const BattleEffectPtr& e : *addEffects) {
        // The call also files the effect in the unit's list, so the loop must reach every place
        // and cannot stop at the first true.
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
    // An active effect is refused and nothing is filed. The flag is the only guard against a
    // second entry: the list is not searched, and the flag is not set here.
    if (addEffect->IsActive) {
        return false;
    }
    if (addEffect->EffectType == SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ATTR) {
        // Plain attribute effects never enter the list; their changes go straight to the carrier.
        return addEffect->append_passtive_attrs(out);
    }
    // All the bookkeeping comes before the effect's own attribute hook at the end, so a query made
    // from that hook already finds the effect.
    m_effectList.push_back(addEffect);
    countWalkers(*addEffect, 1);
    m_types.push_back(addEffect->EffectType);
    // Types outside the counted range have no counter and are found by scanning the type list.
    if (counted(addEffect->EffectType)) {
        ++m_typeCounts[static_cast<size_t>(addEffect->EffectType)];
    }
    if (addEffect->takesPartIn(BattleBaseEffect::WALK_UPDATE)) {
        m_updating.push_back(addEffect.get());
    }
    ++m_version;
    return addEffect->append_passtive_attrs(out);
}

// The given places must not be the unit's own list, since each deletion may erase from that list
// while this loop runs.
void BattleEffectManager::remove_effects_passive_attrs(const BattleEffectPlaces& removeEffects) {
    for (const BattleEffectPtr& e : removeEffects) {
        if (e) {
            delete_effect(e);
        }
    }
}

void BattleEffectManager::delete_effect(const BattleEffectPtr& delEffect) {
    // Finds the entry by identity, not by type. The parameter must not refer to an element of the
    // list itself: the erase would shift or destroy it, and it is still used at the end.
    auto it = std::find(m_effectList.begin(), m_effectList.end(), delEffect);
    if (it != m_effectList.end()) {
        // Stored before the erase, as the list may hold the last owner of an effect whose hook is
        // running right now.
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
        // The index is taken while the iterator is valid. The main list is erased last because the
        // walker counts are still read through the iterator.
        const auto at = it - m_effectList.begin();
        // Uses the type as it was filed, not the effect's current one, so the counter that was
        // raised on entry is the one lowered.
        if (counted(m_types[static_cast<size_t>(at)])) {
            --m_typeCounts[static_cast<size_t>(m_types[static_cast<size_t>(at)])];
        }
        m_types.erase(m_types.begin() + at);
        countWalkers(**it, -1);
        m_effectList.erase(it);
        ++m_version;
    }
    // Runs even when the effect was not in the list, as with plain attribute effects, which never
    // enter it. For a listed effect it runs after the removal, so queries made from it no longer
    // count that entry.
    delEffect->off_passtive_attrs();
}

void BattleEffectManager::remove_effects_by_carrier(const EffectCarrier& carrier) {
    // Matches are collected first, since deleting inside the loop would invalidate it; the copies
    // also keep the effects alive until all are removed. Carriers are compared by key, so effects
    // of another carrier object with the same key go too. Plain attribute effects are not in the
    // list and are not reached.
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
    // A zero count settles the question without a scan.
    if (counted(type) && m_typeCounts[static_cast<size_t>(type)] == 0) {
        return nullptr;
    }
    // The position in the type list is also the position in the effect list. With several effects
    // of the type, the one that entered first is returned.
    auto it = std::find(m_types.begin(), m_types.end(), type);
    return it == m_types.end() ? nullptr : m_effectList[static_cast<size_t>(it - m_types.begin())];
}

// The same search as getEffect without sharing ownership: the pointer is good only while something
// else, normally the list, holds the effect.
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
    // The result is a separate list that shares ownership, so the caller may remove effects from
    // the unit while going through it.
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
    // The check spares a walk over the whole list when the unit has no effect of the type; the sum
    // would be 0 either way.
    return hasEffect(type) ? getEffectsAccValue(type, m_effectList, other, arg) : 0;
}

int32_t BattleEffectManager::getEffectsAccValue(int32_t type, const BattleEffectPlaces& list,
                                                const BattleBaseController* other, int64_t arg) {
    // Summed as unsigned so that an overflow wraps instead of being undefined. Negative values
    // still come out right: 30 and -10 add as 30 + 4294967286, which wraps to 20.
    uint32_t sum = 0;
    for (const BattleEffectPtr& e : list) {
        // The active flag is not asked here, so an effect in the list adds its value whether or
        // not it is active.
        if (e && e->EffectType == type) {
            sum += static_cast<uint32_t>(e->get_value(other, arg));
        }
    }
    return static_cast<int32_t>(sum);
}

} // namespace kt
