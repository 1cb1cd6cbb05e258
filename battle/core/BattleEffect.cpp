/*
 * Finds the table row of an effect type, maps state effect types to small keys and back, and
 * supplies the feedback and value-list helpers that effects share. Feedback for either side runs
 * through one function, which shows nothing in an unwatched battle and keeps the display's handle
 * in the effect. Those handles must be given back when the effect leaves, which onRemoveEffect
 * does. The value helpers edit flat lists of alternating keys and values in place.
 */
#include "battle/core/BattleEffect.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleEffectTypes.h"
#include "defs/SpellEffectDefine.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kt {

using SE = SpellEffectDefine;

namespace {

// Each state effect type with its key.
struct StateKey {
    int32_t type;
    int32_t key;
};
// Both lookups scan this one table and take the first match, so a type or key must not appear
// twice. Key 0 has to stay unused, because it is the answer for "not found".
constexpr std::array<StateKey, 9> kStateKeys = {{
    {SE::SPELL_EFFECT_DEACTIVE_BURNED, 2},
    {SE::SPELL_EFFECT_DEACTIVE_POISION, 3},
    {SE::SPELL_EFFECT_DEACTIVE_FROZEN, 4},
    {SE::SPELL_EFFECT_DEACTIVE_STUN, 5},
    {SE::SPELL_EFFECT_DEACTIVE_PARALYSIS, 6},
    {SE::SPELL_EFFECT_DEACTIVE_VAMPIRE, 7},
    {SE::SPELL_EFFECT_DEACTIVE_INJURY, 8},
    {SE::SPELL_EFFECT_DEACTIVE_SHEEP, 9},
    {SE::SPELL_EFFECT_DEACTIVE_KICKDOWN, 10},
}};

} // namespace

const EffectTypeRow* effectTypeRow(int32_t id) {
    // Every effect a buff brings is made through here: the ids of the table, all small, are
    // indexed once, and only an id past them is searched for.
    constexpr int32_t INDEXED = 512;
    // Built on the first call and kept for good. It stores pointers into the rows, so the table
    // must never move or be freed.
    static const std::vector<const EffectTypeRow*> byId = [] {
        std::vector<const EffectTypeRow*> v(INDEXED, nullptr);
        for (const EffectTypeRow& t : effectTypeRows()) {
            if (t.id >= 0 && t.id < INDEXED) {
                v[static_cast<size_t>(t.id)] = &t;
            }
        }
        return v;
    }();
    if (id >= 0 && id < INDEXED) {
        return byId[static_cast<size_t>(id)];
    }
    // The search needs the rows in ascending id order; the index above does not. It stops at the
    // first id not below the wanted one, so asking for 600 where the next row is 610 must still be
    // checked for equality and gives null.
    const std::span<const EffectTypeRow> rows = effectTypeRows();
    auto it =
        std::lower_bound(rows.begin(), rows.end(), id, [](const EffectTypeRow& t, int32_t v) { return t.id < v; });
    return it != rows.end() && it->id == id ? &*it : nullptr;
}

int32_t BattleStateKeys::effectType2Key(int32_t type) {
    for (const StateKey& s : kStateKeys) {
        if (s.type == type) {
            return s.key;
        }
    }
    return 0;
}

int32_t BattleStateKeys::key2effectType(int32_t key) {
    for (const StateKey& s : kStateKeys) {
        if (s.key == key) {
            return s.type;
        }
    }
    return 0;
}

std::string_view BattleBaseEffect::carrierKey() const {
    return p_carrier ? p_carrier->getKey() : std::string_view();
}

void BattleBaseEffect::onRemoveEffect() {
    // With no visual held, the holder's context is not touched at all. Handles are zeroed once
    // disposed, so a second call ends here.
    if (m_targetEffect == 0 && m_casterEffect == 0) {
        return;
    }
    IBattleDisplay& display = p_creature->core().context().display();
    if (m_targetEffect != 0) {
        display.disposeEffectFeedback(m_targetEffect);
        m_targetEffect = 0;
    }
    if (m_casterEffect != 0) {
        display.disposeEffectFeedback(m_casterEffect);
        m_casterEffect = 0;
    }
}

void BattleBaseEffect::onEffectTrigger() {
    // The cast relies on every carrier marked TYPE_SKILL being a BattleDeActiveSkillData.
    if (p_carrier && p_carrier->p_CarrierType == EffectCarrier::CarrierType::TYPE_SKILL) {
        p_creature->deActiveSkillMgr().applyDisplayEffect(static_cast<const BattleDeActiveSkillData&>(*p_carrier),
                                                          true);
    }
}

void BattleBaseEffect::onEffectShowCasterTrigger() {
    showFeedback(true);
}

void BattleBaseEffect::onEffectShowTargetTrigger() {
    showFeedback(false);
}

void BattleBaseEffect::showFeedback(bool onCaster) {
    BattleBaseController* unit = onCaster ? p_caster : p_creature;
    if (!unit) {
        return;
    }
    BattleContext& ctx = unit->core().context();
    if (!ctx.watched()) {
        return;
    }
    const auto* row = ctx.tables().effectShows().Find(static_cast<int64_t>(EffectType));
    if (!row) {
        return;
    }
    // The table's name is only tested for being present; the fly text itself is asked for by
    // effect type, with 0 for the caster's side and 1 for the holder's.
    if (!(onCaster ? row->caster_fly_name : row->target_fly_name).empty()) {
        unit->showFly(BattleFly::BattleFlyType::EFFECT, EffectType, onCaster ? 0 : 1);
    }
    const int32_t effectId = onCaster ? row->caster_effectId : row->target_effectId;
    if (effectId == 0) {
        return;
    }
    // A reference to the side's own handle, so the old visual can be disposed before its handle is
    // overwritten and lost.
    int64_t& held = onCaster ? m_casterEffect : m_targetEffect;
    if (held != 0) {
        ctx.display().disposeEffectFeedback(held);
    }
    held = ctx.display().showEffectFeedback(*unit->p_creature, effectId);
}

std::string BattleBaseEffect::tenths(int64_t v) {
    return fmt::format("{}", static_cast<double>(v) / 10.0);
}

std::string BattleBaseEffect::wholeTenths(int64_t v) {
    return fmt::format("{}", v / 10);
}

void BattleBaseEffect::kv_values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    // Written as i + 1 < size because size() - 1 would wrap on an empty list. Adding {3, 5, 4, 1}
    // to {3, 10} gives {3, 15, 4, 1}.
    for (size_t i = 0; i + 1 < addValues.size(); i += 2) {
        addKV(values, addValues[i], addValues[i + 1]);
    }
}

void BattleBaseEffect::addKV(std::vector<int32_t>& values, int32_t key, int32_t value) {
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        if (values[i] == key) {
            // Added as unsigned so that an overflow wraps instead of being undefined: 2147483647
            // plus 1 becomes -2147483648.
            values[i + 1] = static_cast<int32_t>(static_cast<uint32_t>(values[i + 1]) + static_cast<uint32_t>(value));
            return;
        }
    }
    values.push_back(key);
    values.push_back(value);
}

} // namespace kt
