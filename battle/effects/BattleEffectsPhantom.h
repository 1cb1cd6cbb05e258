#pragma once
// Phantom effects: a hit of the holder may come again. A copy is kept and, after a delay, handed to
// a flying or area spell object that delivers it to the same target like any hit. One kind copies
// the holder's own hits, the other copies such copies again, up to a depth.
#include "battle/core/BattleEffect.h"

#include <vector>

namespace kt {

// Type 301: [0] chance per mille, [1] copies per hit (at least one), [2] ms to the first copy,
// [3] ms between copies, [4] the spell object's row, [5] the spell object's affect time.
class BattleEffectDeActivePhanttom : public BattleBaseEffect {
public:
    // A copy waiting for its release time.
    struct BattleEffectDeActivePhanttomResult {
        SpellResult p_result;
        int32_t p_affecttime = 0;
    };

    BattleEffectDeActivePhanttom(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                 BattleBaseController& holder);
    void apply_damage_effect(SpellResult& r) override;
    void onUpdate() override;
    SpellResult copySpellResult(const SpellResult& r) const;
    using Results =
        std::vector<BattleEffectDeActivePhanttomResult, battlepool::Allocator<BattleEffectDeActivePhanttomResult>>;
    const Results& pending() const { return m_spellresults; }

protected:
    // Whether the hit is one this kind copies.
    virtual bool copies(const SpellResult& r) const;
    virtual int32_t depthOf(const SpellResult& source) const;

    int32_t m_addpercent;
    int32_t m_calltimes;
    int32_t m_firstdelaytime;
    int32_t m_interialtime;
    int32_t m_virtoid;
    int32_t m_virtodelay;
    Results m_spellresults;
};

// Type 302: as 301 with [6] the depth at which a chain of copies ends; copies only copies.
class BattleEffectDeActivePhanttomPhanttom final : public BattleEffectDeActivePhanttom {
public:
    BattleEffectDeActivePhanttomPhanttom(int32_t type, const std::vector<int32_t>& values, BattleBaseController* caster,
                                         BattleBaseController& holder);

protected:
    bool copies(const SpellResult& r) const override;
    int32_t depthOf(const SpellResult& source) const override;

private:
    int32_t m_totalcalltimes;
};

} // namespace kt
