#pragma once
// Shields, guards, links and shared damage: effects that take damage away from a hit, move it to
// another unit or spread it over a team, and the reactions of a shield's caster when it breaks.
#include "battle/core/BattleEffect.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kt {

class BattleBuff;

// Type 5: [0] mode (1 a point shield shared by the team, 2 a hit shield), [1] size. The amount
// left lives in the carrier buff.
class BattleEffectShield final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
    std::optional<std::vector<Attr>> on_passtive_attrs() override;
    void off_passtive_attrs() override;

    static void resetBuffInfo(BattleBuff& buff, int64_t baseValue);
    bool isSharedShield() const { return arg(0) == 1; }
    void onEffect();
    void onResumeDamage(int64_t damage);
    void onResumeDamageEnd();
    int64_t shieldValue() const { return m_shieldvalue; }
    // The carrier buff, none when a passive skill carries the shield.
    BattleBuff* buff() const;

    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);

private:
    battlepool::String m_displayKey;
    int64_t m_shieldvalue = 0;
};

// Type 22: [0] block chance per mille, [1] damage reduction per mille.
class BattleEffectBlock final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 23: [0] extra AP for a blocked hit.
class BattleEffectBlockAddAp final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController*, int64_t) override { return arg(0); }
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Type 35: the carrier buff's caster takes [0] per mille of the hit.
class BattleEffectGuard final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
};

// Type 49: every HP loss of the holder becomes 0 (read by the unit).
class BattleEffectInvincible final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
};

// Type 50: the hit is spread evenly over the holder and its living team mates.
class BattleEffectSharedDamage final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
};

// Type 60: [0] a target type, [1] a buff the chosen unit gets with the holder as its caster.
class BattleEffectLink final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    std::optional<std::vector<Attr>> on_passtive_attrs() override;
};

// Type 61: [0] per mille of each hit passed to the linking unit (the carrier buff's caster).
class BattleEffectBeLinked final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void suffer_damage_effect(SpellResult& r) override;
    static void shareDamage(BattleBaseController& caster, int64_t damage);
};

// Type 76: a broken shield of the holder's casting spreads what it absorbed over the enemies.
class BattleEffectShieldBreakReturnDmg final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onShieldBreak(int64_t returndamage);
};

// Type 77: [0] team (1 the enemies), [1] attribute-effect key, [2] change per level, [3] levels.
class BattleEffectShieldBreakChangeAttrEffect final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    void onShieldBreak();
    int32_t addLevel() const { return m_addlevel; }

private:
    int32_t m_addlevel = 0;
};

// Type 82: [0] immunity chance per mille against attackers of class [1] (1, 2, or 3 for all).
class BattleEffectImmunizationDamage final : public BattleBaseEffect {
public:
    using BattleBaseEffect::BattleBaseEffect;
    int32_t get_value(const BattleBaseController* attacker, int64_t) override;
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
};

// Queues an HP change (signed) on a unit, caused by `source`.
void queueHpChange(BattleBaseController& unit, int64_t value, BattleBaseController* source);
// Units gathered for one effect's turn: a team's seven places fit inside, so damage shared among
// a team costs no allocation; a longer list moves to the heap.
class UnitRefs {
public:
    void push_back(BattleBaseController* u) {
        if (m_more.empty() && m_size < INLINE) {
            m_inline[m_size++] = u;
            return;
        }
        if (m_more.empty()) {
            m_more.assign(m_inline.begin(), m_inline.begin() + static_cast<std::ptrdiff_t>(m_size));
        }
        m_more.push_back(u);
        ++m_size;
    }
    // Drops the unit at `i`, keeping the order of the rest.
    void erase(size_t i) {
        BattleBaseController** all = m_more.empty() ? m_inline.data() : m_more.data();
        std::copy(all + i + 1, all + m_size, all + i);
        --m_size;
        if (!m_more.empty()) {
            m_more.pop_back();
        }
    }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    BattleBaseController* const* begin() const { return m_more.empty() ? m_inline.data() : m_more.data(); }
    BattleBaseController* const* end() const { return begin() + m_size; }

private:
    static constexpr size_t INLINE = 16;
    std::array<BattleBaseController*, INLINE> m_inline{};
    size_t m_size = 0;
    std::vector<BattleBaseController*> m_more;
};

// Living members of a team not at the call-back position, in the core's team walk, except one
// (compared by object id).
UnitRefs livingMembers(BattleBaseController& anyone, int32_t teamIndex, const BattleBaseController* except);

// Merges an addition into the given positions of an argument list, position by position.
void addArgPositions(std::vector<int32_t>& values, const std::vector<int32_t>& addValues,
                     std::initializer_list<size_t> positions);

} // namespace kt
