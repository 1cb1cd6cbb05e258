#pragma once
// The unit's effect list: every effect of its buffs and passive skills except active-skill effects
// and plain attribute effects, in the order they entered. It calls their hooks at the unit's hook
// points, answers questions by effect type, and hands the attribute changes of entering effects to
// the carrier. Its static part is the factory that turns an effect record into effect objects.
#include "battle/core/BattleEffect.h"
#include "battle/core/BattleSpell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class BattleBaseController;
class BattleBuff;
struct SkillEffectData;

class BattleEffectManager {
public:
    // The most effects one effect row makes.
    static constexpr size_t MOST_EFFECTS_OF_A_ROW = 4;

    explicit BattleEffectManager(BattleBaseController& owner);

    // Factory. The effects of one record for one carrier: null when all four types are 0, else one
    // place per non-zero type in record order, empty where the factory made nothing.
    static std::optional<BattleEffectPlaces> get_effects(EffectCarrier& carrier, const SkillEffectData& effectData,
                                                         BattleBaseController* caster, BattleBaseController& target);
    // The effect of the type's class; none (logged) for an id without a class.
    static BattleEffectPtr createEffect(int32_t effecttype, const std::vector<int32_t>& args,
                                        BattleBaseController* caster, BattleBaseController& target);
    // Gives a carrier's place list that is no longer needed back for the next carrier (emptied).
    static void givePlaces(BattleEffectPlaces&& places);
    // Merges a skill addition into an effect's arguments by the type's rule.
    static void effect_values_add(int32_t effecttype, std::vector<int32_t>& values,
                                  const std::vector<int32_t>& addValues);
    // The skill-tip text of one argument; "" for types without a description.
    static std::string getEffectArgDesc(int32_t effectType, const std::vector<int32_t>& args, int32_t argIndex);

    // Forward walks of a carrier's list (active effects only).
    static void apply_effect(const BattleEffectPlaces* addEffects);
    static void apply_beattack_effect(const BattleEffectPlaces* addEffects, SpellResult& r);
    void apply_effected(BattleBuff& buff);
    void apply_beattack_effect(BattleBuff& buff, SpellResult& r);

    // Re-checked reverse walks of the unit's list.
    void apply_damage_effect(SpellResult& r);
    void suffer_damage_effect(SpellResult& r);
    // Each effect's failure is logged and the walk goes on.
    void apply_start_battle();
    void apply_on_some_dead(BattleBaseController& deader, BattleBaseController* attacker);

    // Forward walks of the unit's list; a list changed by a hook raises BattleSimError.
    void onUpdate() {
        // Most units hold no effect that acts every step: the empty walk is skipped (it would
        // leave the list as it is).
        if (m_updating.empty() && (m_walkDepth > 0 || m_leftDuringWalk.empty())) {
            return;
        }
        updateWalk();
    }
    void on_goto_next_wave();

    // Entering and leaving. Entering answers the attribute changes the effects bring, none when
    // no effect brought any.
    std::optional<std::vector<Attr>> add_effect_passtive_attrs(const BattleEffectPlaces* addEffects);
    std::optional<std::vector<Attr>> insert_effect(const BattleEffectPtr& addEffect);
    // The same into `out` (emptied first, or appended to): false when no effect brought changes.
    bool add_effect_passtive_attrs_into(const BattleEffectPlaces* addEffects, std::vector<Attr>& out);
    bool insert_effect_into(const BattleEffectPtr& addEffect, std::vector<Attr>& out);
    void remove_effects_passive_attrs(const BattleEffectPlaces& removeEffects);
    void delete_effect(const BattleEffectPtr& delEffect);
    void remove_effects_by_carrier(const EffectCarrier& carrier);
    std::optional<std::vector<Attr>> add_effect_passtive_attrs(BattleBuff& buff);
    void remove_effects_passive_attrs(BattleBuff& buff);

    // Queries.
    // Inline: the rules ask by type many times per hit and per step, and mostly hear no.
    bool hasEffect(int32_t type) const {
        if (counted(type)) {
            return m_typeCounts[static_cast<size_t>(type)] != 0;
        }
        return hasUncountedEffect(type);
    }
    bool hasEffectType(int32_t type) const { return hasEffect(type); }
    static bool hasEffect(int32_t type, const BattleEffectPlaces& list);
    BattleEffectPtr getEffect(int32_t type) const;
    // The same without a reference of its own, for a look that keeps nothing.
    BattleBaseEffect* findEffect(int32_t type) const;
    static BattleEffectPtr getEffect(int32_t type, const BattleEffectPlaces& list);
    BattleEffectPlaces getAllEffect(int32_t type) const;
    static BattleEffectPlaces getAddEffect(int32_t type, const BattleEffectPlaces& list);
    // The sum of the values the unit's effects of one type give, for an optional other unit and an
    // optional number (an effect type, a skill kind); 0 without effects.
    int32_t getEffectsAccValue(int32_t type, const BattleBaseController* other = nullptr, int64_t arg = 0) const;
    static int32_t getEffectsAccValue(int32_t type, const BattleEffectPlaces& list,
                                      const BattleBaseController* other = nullptr, int64_t arg = 0);
    int32_t getLoseEffectAddLevel() const { return m_losedefenceaddlevel; }
    void addLoseEffectAddLevel() { ++m_losedefenceaddlevel; }

    const std::vector<BattleEffectPtr>& effects() const { return m_effectList; }
    // Visits the effects of a type in list order, for a caller that changes no list on the way.
    template <class F> void forEachEffect(int32_t type, F&& f) const {
        for (const BattleEffectPtr& e : m_effectList) {
            if (e && e->EffectType == type) {
                f(*e);
            }
        }
    }
    BattleBaseController& owner() { return m_owner; }

private:
    class WalkScope;
    void updateWalk();
    template <class Fn> void reverseWalk(BattleBaseEffect::WalkHook hook, Fn&& fn);
    template <class Fn> void forwardWalk(BattleBaseEffect::WalkHook hook, const char* hookName, Fn&& fn);

    BattleBaseController& m_owner;
    std::vector<BattleEffectPtr> m_effectList;
    // The type of each entry of the list, in its order: queries by type scan these packed numbers
    // instead of visiting every effect.
    std::vector<int32_t> m_types;
    // The entries that take part in the step's walk, in the list's order: most effects do not,
    // and the walk runs for every unit on every step.
    std::vector<BattleBaseEffect*> m_updating;
    int32_t m_losedefenceaddlevel = 0;
    // Grows with every change of the list; a forward walk that sees it move raises.
    uint64_t m_version = 0;
    // While a walk runs, an effect that leaves the list is kept alive here until the outermost
    // walk ends, so a hook that removes its own effect finishes on a live object. The walks then
    // need no reference of their own per entry, which costs two atomic counts per visit.
    std::vector<BattleEffectPtr> m_leftDuringWalk;
    int32_t m_walkDepth = 0;
    // How many entries take part in the walks of a hit and of a death: most units hold none
    // that does, and such a walk would visit every entry to call nothing.
    uint32_t m_damageWalkers = 0;
    uint32_t m_sufferWalkers = 0;
    uint32_t m_deadWalkers = 0;
    void countWalkers(const BattleBaseEffect& e, int32_t by);
    // How many entries of each type below TYPE_SLOTS the list holds: most questions by type find
    // none, and answer so without a scan. Other types are scanned for. Last, so that the fields
    // every step reads stay near the start of the list and of the unit that holds it.
    static constexpr int32_t TYPE_SLOTS = 512;
    std::array<uint32_t, TYPE_SLOTS> m_typeCounts{};
    static bool counted(int32_t type) { return type >= 0 && type < TYPE_SLOTS; }
    bool hasUncountedEffect(int32_t type) const;
};

// The name the unit's rules use for it.
using BattleEffectList = BattleEffectManager;

} // namespace kt
