/*
 * Two hooks that answer whether they kept a dying holder alive: true after restoring HP, false
 * with nothing changed once their uses are spent. The first counts saves on the unit, the second
 * on the effect object itself.
 */
#include "battle/core/BattleEffectsNearDeath.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleNumbers.h"
#include "core/util/Vector3Ext.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BattleDefine.h"

namespace kt {

using N = BattleNumbers;
using A = AttrKeyDefine;

namespace {

constexpr int32_t FLY_KIND_DAMAGE = 1;

} // namespace

bool BattleEffectNearDeath::apply_near_death() {
    BattleBaseController& holder = *p_creature;
    if (holder.near_death_times > 0) {
        return false;
    }
    holder.near_death_times = N::wrapAdd(holder.near_death_times, 1);
    // Straight to full HP: no healing rate applies to this save.
    World::BaseData& bag = *holder.p_creature->p_Data;
    const int64_t max = BattleBag::int64Of(bag, A::ATTR_HPMAX);
    bag.update(A::ATTR_HP, World::AttrValue(max));
    holder.showFly(FLY_KIND_DAMAGE, BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, max, 0);
    holder.p_creature->createEffect(respawnFxId);
    holder.addSpellReflectEffect(SpellReflect{SpellReflectType::ADD_BUFF, arg(0), &holder});
    return true;
}

bool BattleEffectNearDeathAPToHP::apply_near_death() {
    if (m_applytimes >= arg(2)) {
        return false;
    }
    m_applytimes = N::wrapAdd(m_applytimes, 1);
    BattleBaseController& holder = *p_creature;
    const int32_t ap = holder.ap();
    const int64_t max = BattleBag::int64Of(*holder.p_creature->p_Data, A::ATTR_HPMAX);
    // Base and AP shares are added before scaling: with arguments 200 and 10, 50 AP gives 700 per
    // mille of maximum HP.
    int64_t heal = MathUtil::GetCalFinalValue(max, N::wrapAdd(arg(0), N::wrapMul(ap, arg(1))), 1000);
    int32_t spent = ap;
    // With arguments 200 and 10, 100 AP makes 1200 per mille, so the heal is capped and (1000 -
    // 200) / 10 = 80 AP is spent. Below the cap all AP goes.
    if (heal > max) {
        heal = max;
        // Only the AP that full HP needs is spent (none when AP adds nothing).
        spent = N::divOrZero(N::wrapSub(1000, arg(0)), arg(1));
    }
    holder.procHpChange(BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, heal, &holder, false);
    holder.procApChange(-spent);
    return true;
}

} // namespace kt
