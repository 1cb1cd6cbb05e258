#pragma once
// Control and state effects: while their carrier is in force they hold the unit still, stop its
// skills, tint or replace its model, or protect it against such states. Most of them are the state
// by their presence in the effect list; the unit's rules ask for them by type.
#include "battle/core/BattleEffect.h"
#include "battle/core/BattleEffectTypes.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace kt {

// Types 6, 8, 9, 10, 11, 12, 13, 14, 24, 25, 33, 43, 91, 93, 305: entering and leaving.
// Anchored: an action finish that comes after the effect went does nothing.
class BattleEffectControl : public BattleBaseEffect, public engine::LazyAnchored {
public:
    using BattleBaseEffect::BattleBaseEffect;
    ~BattleEffectControl() override;
    BattleEffectControl(const BattleEffectControl&) = delete;
    BattleEffectControl& operator=(const BattleEffectControl&) = delete;
    std::optional<std::vector<Attr>> on_passtive_attrs() override;
    void off_passtive_attrs() override;
    const std::vector<int32_t>* get_effectother_values() override;
    // Type 6: the model to turn into (the second of two ids only in Arabic).
    static int32_t getModelId(const std::vector<int32_t>& values, bool arabicLanguage);

private:
    void tint(bool shown);
    battlepool::String m_displayKey;
    // Sheep and knock-down: a late model build or action finish does nothing once removed.
    bool m_isDispose = true;
    bool m_avatar = false;
    // The sheep's model as it was put on, so that the same one comes off.
    int32_t m_avatarModel = 0;
    std::vector<int32_t> m_other;
};

// Type 18: pairs (state key, resistance per mille); the first pair matching the asked type.
class BattleEffectResistEffects final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController* other, int64_t type) override;
};

// Type 41: a list of state keys; 1 when the asked type is covered. Entering clears covered buffs.
class BattleEffectImmunization final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    std::optional<std::vector<Attr>> on_passtive_attrs() override;
    int32_t get_value(const BattleBaseController* other, int64_t type) override;
};

// Type 70: a list of effect type ids the holder is untouched by.
class BattleEffectDeActiveImmunEffect final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController* other, int64_t type) override;
};

} // namespace kt
