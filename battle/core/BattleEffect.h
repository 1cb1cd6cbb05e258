#pragma once
// The battle's special rules as objects: every effect belongs to one unit (its holder), was given
// by one unit (its caster) and is carried by a buff or a passive skill. The hooks below are called
// by the holder's effect list at the fixed points of a step, a hit, a death, the battle start and
// the wave change; every hook of the base does nothing, so a type overrides only what it acts on.
#include "battle/core/BattlePool.h"
#include "battle/core/BattleSpell.h"
#include "defs/SpellEffectDefine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kt {

class BattleBaseController;

// What carries effects: a buff or a passive skill. Its key names it wherever effects, attribute
// changes and display effects are filed per carrier.
class EffectCarrier {
public:
    enum class CarrierType : int32_t { TYPE_BUFF = 1, TYPE_SKILL = 2 };

    explicit EffectCarrier(CarrierType type) : p_CarrierType(type) {}
    virtual ~EffectCarrier() = default;
    virtual std::string_view getKey() const { return {}; }

    CarrierType p_CarrierType;
};

class BattleBaseEffect {
public:
    // `values` is the effect record's own argument list (additions merge into it), which outlives
    // the effect because the carrier keeps the record.
    BattleBaseEffect(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                     BattleBaseController& holder)
        : EffectType(type), p_values(&values), p_caster(caster), p_creature(&holder) {}
    virtual ~BattleBaseEffect() = default;
    BattleBaseEffect(const BattleBaseEffect&) = delete;
    BattleBaseEffect& operator=(const BattleBaseEffect&) = delete;

    virtual bool isShowFx() const { return true; }
    virtual void apply_effected() {}
    virtual void apply_bespelled_effect(SpellResult& /*r*/) {}
    virtual void apply_damage_effect(SpellResult& /*r*/) {}
    virtual void suffer_damage_effect(SpellResult& /*r*/) {}
    virtual std::optional<std::vector<Attr>> on_passtive_attrs() { return std::nullopt; }
    // The same changes appended to `out`; false where on_passtive_attrs answers none. Effects that
    // enter with every buff answer here without a list of their own.
    virtual bool append_passtive_attrs(std::vector<Attr>& out) {
        std::optional<std::vector<Attr>> attrs = on_passtive_attrs();
        if (!attrs) {
            return false;
        }
        out.insert(out.end(), attrs->begin(), attrs->end());
        return true;
    }
    virtual void on_start_battle() {}
    virtual void on_someone_dead(BattleBaseController& /*dead*/, BattleBaseController* /*attacker*/) {}
    virtual void off_passtive_attrs() { onRemoveEffect(); }
    virtual void on_goto_next_wave() {}
    virtual void onUpdate() {}
    // The value the effect adds to the sum of its type; `other` is the asking site's other unit.
    virtual int32_t get_value(const BattleBaseController* /*other*/, int64_t /*arg*/) { return 0; }
    virtual void add_be_effect_value(int32_t /*value*/) {}
    virtual const std::vector<int32_t>* get_effectother_values() { return nullptr; }
    virtual int64_t get_sheid_damage_Value() const { return 0; }
    // AP an active skill of the holder drained (heard by the drain-accumulating type).
    virtual void onSuckAp(int32_t /*suckapvalue*/) {}

    // The carrier key, "" without carrier.
    std::string_view carrierKey() const;
    // Disposes the visuals the effect's feedback showed on the holder and the caster.
    void onRemoveEffect();
    // A passive skill's effect shows its skill's trigger display when its rule fires.
    void onEffectTrigger();
    // The effect type's own feedback from the effect-show table: a fly text and a visual over the
    // caster or the holder (a visual replaces the last one of the same side).
    void onEffectShowCasterTrigger();
    void onEffectShowTargetTrigger();

    const std::vector<int32_t>& values() const { return *p_values; }
    // Argument `i` (0-based), 0 where the list is shorter: tables are not trusted to be complete.
    int32_t arg(size_t i) const { return i < p_values->size() ? (*p_values)[i] : 0; }

    // Merges (key, value) pairs into a pair list: an existing key adds, a new key appends. An odd
    // trailing element of the addition has no partner and is ignored.
    static void kv_values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static void addKV(std::vector<int32_t>& values, int32_t key, int32_t value);
    // Tip texts of a number in tenths: "12.5" (in its shortest form) and "12" (whole, truncated),
    // and the same of a per mille as a percentage ("12.5%", "12%").
    static std::string tenths(int64_t v);
    static std::string wholeTenths(int64_t v);
    static std::string tenthsPercent(int64_t perMille) { return tenths(perMille) + "%"; }
    static std::string wholePercent(int64_t perMille) { return wholeTenths(perMille) + "%"; }

    // The hooks the unit's list walks call. A class that does not override one of them does
    // nothing there, so the walk passes it by without holding it; the factory sets this from the
    // class, and an effect made another way takes part in every walk.
    enum WalkHook : uint8_t {
        WALK_UPDATE = 1,
        WALK_NEXT_WAVE = 2,
        WALK_DAMAGE = 4,
        WALK_SUFFER = 8,
        WALK_START_BATTLE = 16,
        WALK_SOMEONE_DEAD = 32,
        // A buff's interval tick (apply_effected), asked of a buff's own effects.
        WALK_APPLY = 64,
        WALK_ALL = 127,
    };
    template <class T> static constexpr uint8_t walkHooksOf();
    bool takesPartIn(WalkHook hook) const { return (p_walkHooks & hook) != 0; }

    int32_t EffectType;
    bool IsActive = false;
    uint8_t p_walkHooks = WALK_ALL;
    const std::vector<int32_t>* p_values;
    BattleBaseController* p_caster;
    BattleBaseController* p_creature;
    EffectCarrier* p_carrier = nullptr;
    // The display's handles of the feedback visuals on the caster and on the holder (0 for none).
    int64_t m_casterEffect = 0;
    int64_t m_targetEffect = 0;

private:
    void showFeedback(bool onCaster);
};

template <class T> constexpr uint8_t BattleBaseEffect::walkHooksOf() {
    using B = BattleBaseEffect;
    // A hook the class does not override still names the base's member.
    uint8_t hooks = 0;
    hooks |= std::is_same_v<decltype(&T::onUpdate), decltype(&B::onUpdate)> ? 0 : WALK_UPDATE;
    hooks |= std::is_same_v<decltype(&T::on_goto_next_wave), decltype(&B::on_goto_next_wave)> ? 0 : WALK_NEXT_WAVE;
    hooks |= std::is_same_v<decltype(&T::apply_damage_effect), decltype(&B::apply_damage_effect)> ? 0 : WALK_DAMAGE;
    hooks |= std::is_same_v<decltype(&T::suffer_damage_effect), decltype(&B::suffer_damage_effect)> ? 0 : WALK_SUFFER;
    hooks |= std::is_same_v<decltype(&T::on_start_battle), decltype(&B::on_start_battle)> ? 0 : WALK_START_BATTLE;
    hooks |= std::is_same_v<decltype(&T::on_someone_dead), decltype(&B::on_someone_dead)> ? 0 : WALK_SOMEONE_DEAD;
    hooks |= std::is_same_v<decltype(&T::apply_effected), decltype(&B::apply_effected)> ? 0 : WALK_APPLY;
    return hooks;
}

using BattleEffectPtr = std::shared_ptr<BattleBaseEffect>;
// A carrier's effects: one place per non-zero type of its record, empty where the type has no
// class.
using BattleEffectPlaces = std::vector<BattleEffectPtr>;

} // namespace kt
