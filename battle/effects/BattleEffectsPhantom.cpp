/*
 * Repeats hits of the holder after a delay. apply_damage_effect draws the chance and stores marked
 * copies with their release times; onUpdate hands the due ones to new spell objects and drops
 * them. Two virtual methods decide which hits are copied and what depth a copy gets, so the second
 * class reuses all the timing. The PHANTOM mark links the two classes: the first skips marked
 * hits, the second copies nothing else.
 */
#include "battle/effects/BattleEffectsPhantom.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleFlyObject.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleRandom.h"

#include <algorithm>

namespace kt {

using N = BattleNumbers;
using From = BattleDefine::DAMAGE_FROM_TYPE;

BattleEffectDeActivePhanttom::BattleEffectDeActivePhanttom(int32_t type, const std::vector<int32_t>& values,
                                                           BattleBaseController* caster, BattleBaseController& holder)
    : BattleBaseEffect(type, values, caster, holder), m_addpercent(arg(0)), m_calltimes(arg(1)),
      m_firstdelaytime(arg(2)), m_interialtime(arg(3)), m_virtoid(arg(4)), m_virtodelay(arg(5)) {}

bool BattleEffectDeActivePhanttom::copies(const SpellResult& r) const {
    return r.p_damagefromType == From::DIRECT_SELF;
}

int32_t BattleEffectDeActivePhanttom::depthOf(const SpellResult&) const {
    return 1;
}

SpellResult BattleEffectDeActivePhanttom::copySpellResult(const SpellResult& r) const {
    SpellResult copy = r.bareCopy();
    copy.p_damagefromType = From::PHANTOM;
    copy.p_phantomDispatchTimes = depthOf(r);
    return copy;
}

void BattleEffectDeActivePhanttom::apply_damage_effect(SpellResult& r) {
    if (!copies(r)) {
        return;
    }
    BattleCore& core = p_creature->core();
    // One draw settles the whole set: either all copies of this hit are stored or none.
    if (m_addpercent < core.random().uniform(1000, DrawSite::PHANTOM_COPY)) {
        return;
    }
    const int32_t now = core.BattleTime();
    const int32_t count = std::max(m_calltimes, 1);
    for (int32_t k = 0; k < count; ++k) {
        // At time 5000, with a first delay of 300, an interval of 200 and three copies, the
        // release times are 5300, 5500 and 5700.
        const int32_t at = N::wrapAdd(N::wrapAdd(now, m_firstdelaytime), N::wrapMul(k, m_interialtime));
        m_spellresults.push_back(BattleEffectDeActivePhanttomResult{copySpellResult(r), at});
    }
}

void BattleEffectDeActivePhanttom::onUpdate() {
    if (m_spellresults.empty()) {
        return;
    }
    BattleCore& core = p_creature->core();
    const int32_t now = core.BattleTime();
    // Copies wait for several steps: most steps none is due, and nothing is sent or removed.
    if (std::none_of(m_spellresults.begin(), m_spellresults.end(),
                     [now](const BattleEffectDeActivePhanttomResult& copy) { return copy.p_affecttime <= now; })) {
        return;
    }
    for (const BattleEffectDeActivePhanttomResult& copy : m_spellresults) {
        if (copy.p_affecttime <= now) {
            std::vector<SpellResult> one = BattleBaseVitro::takeResultList();
            one.push_back(copy.p_result);
            core.addVitro(std::make_unique<BattleBaseVitro>(core, m_virtodelay, m_virtoid, std::move(one)));
        }
    }
    // The same test with the same `now` as the loop above, so exactly the copies just sent leave
    // the store and none is sent twice.
    std::erase_if(m_spellresults,
                  [now](const BattleEffectDeActivePhanttomResult& copy) { return copy.p_affecttime <= now; });
}

BattleEffectDeActivePhanttomPhanttom::BattleEffectDeActivePhanttomPhanttom(int32_t type,
                                                                           const std::vector<int32_t>& values,
                                                                           BattleBaseController* caster,
                                                                           BattleBaseController& holder)
    : BattleEffectDeActivePhanttom(type, values, caster, holder), m_totalcalltimes(arg(6)) {}

// With a limit of 3, a copy of depth 1 yields one of depth 2, and that one of depth 3, where the
// chain ends. A limit of 1 or less copies nothing, since copies start at depth 1.
bool BattleEffectDeActivePhanttomPhanttom::copies(const SpellResult& r) const {
    return r.p_damagefromType == From::PHANTOM && r.p_phantomDispatchTimes < m_totalcalltimes;
}

int32_t BattleEffectDeActivePhanttomPhanttom::depthOf(const SpellResult& source) const {
    return N::wrapAdd(source.p_phantomDispatchTimes, 1);
}

} // namespace kt
