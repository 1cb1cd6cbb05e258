/*
 * Keeps a unit's display effects as reference-counted records, so that requests for the same
 * display id and type share one effect on screen. Adding a display finds or creates its record,
 * then sorts the list by show order and decides which records are visible. Disposing gives one
 * reference back, and the last one ends the effect and drops the record. An effect handle of 0
 * means there is nothing on screen, and calls to the display are skipped for it.
 */
#include "battle/core/BattleDisplayEffect.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattlePool.h"
#include "battle/core/BattleSink.h"

#include <algorithm>
#include <cmath>

namespace kt {

BattleDisPlayEffect::BattleDisPlayEffect(BattleContext& ctx, int64_t effect, int32_t displayId, int32_t displaytype)
    : p_displayEffect(effect), p_displayEffectId(displayId), p_displaytype(displaytype), m_ctx(ctx) {}

// The flag is stored even without an effect handle, and the display is called only when the value
// changes.
void BattleDisPlayEffect::setDisplayShow(bool isshow) {
    if (m_isshow == isshow) {
        return;
    }
    m_isshow = isshow;
    if (p_displayEffect != 0) {
        m_ctx.display().setDisplayEffectShown(p_displayEffect, isshow);
    }
}

// Clearing the handle after ending the effect turns later show, action and loop calls on this
// record into no-ops, which matters because holders may still keep a pointer to it.
void BattleDisPlayEffect::removeRefrence() {
    --m_refrencecount;
    if (m_refrencecount == 0 && p_displayEffect != 0) {
        m_ctx.display().endDisplayEffect(p_displayEffect);
        p_displayEffect = 0;
    }
}

void BattleDisPlayEffect::playAction() {
    if (p_displayEffect != 0) {
        m_ctx.display().playDisplayEffectAction(p_displayEffect);
    }
}

bool BattleDisPlayEffect::getIsLoop() const {
    return p_displayEffect != 0 && m_ctx.display().displayEffectLoops(p_displayEffect);
}

BattleDisPlayEffectPtr BattleDisPlayEffectManager::addDisPlayEffect(int32_t displayId, int32_t displaytype,
                                                                    int32_t showorder) {
    BattleDisPlayEffectPtr record = getDisplayEffect(displayId, displaytype);
    if (record) {
        record->addRefrence();
    } else {
        BattleContext& ctx = m_creature.core().context();
        BattleDisplayLook look;
        look.displayId = displayId;
        look.displayType = displaytype;
        if (displaytype != 0) {
            // A world effect at the middle of the team, facing the unit's way of moving.
            look.position = m_creature.core().getCenterPos(m_creature.p_teamIndex, 3, 4);
            const Vector3Ext& dir = m_creature.p_movedir;
            // Yaw in degrees, measured from the z axis towards x: a direction of (0, 0, 1) gives 0
            // and (1, 0, 0) gives 90.
            const float yaw = std::atan2(static_cast<float>(dir.x), static_cast<float>(dir.z)) * 57.29578f;
            look.euler = engine::Vector3{0.0f, yaw, 0.0f};
        }
        const int64_t effect = ctx.display().createDisplayEffect(*m_creature.p_creature, look);
        record = battlepool::makeShared<BattleDisPlayEffect>(ctx, effect, displayId, displaytype);
        m_displayEffects.push_back(record);
    }
    // A shared record takes the show order of the latest request, so the list has to be sorted
    // again even when no record was added.
    record->setShowOrder(showorder);
    resetDisplayShow();
    return record;
}

BattleDisPlayEffectPtr BattleDisPlayEffectManager::getDisplayEffect(int32_t displayId, int32_t displaytype) const {
    for (const BattleDisPlayEffectPtr& e : m_displayEffects) {
        if (e->p_displayEffectId == displayId && e->p_displaytype == displaytype) {
            return e;
        }
    }
    return nullptr;
}

// Every successful addDisPlayEffect should be paired with one call here; a null pointer is
// accepted and ignored.
void BattleDisPlayEffectManager::disposeDisplayEffect(const BattleDisPlayEffectPtr& displayeffect) {
    if (!displayeffect) {
        return;
    }
    displayeffect->removeRefrence();
    if (displayeffect->getRefrence() <= 0) {
        // The record itself leaves: a record given back too often must not take a live one of the
        // same id and type with it.
        auto it = std::find(m_displayEffects.begin(), m_displayEffects.end(), displayeffect);
        if (it != m_displayEffects.end()) {
            m_displayEffects.erase(it);
        }
    }
}

void BattleDisPlayEffectManager::resetDisplayShow() {
    // Stable, as the order among equal show orders is what is shown; an insertion sort over the
    // few records of a unit, since a stable sort's merge buffer would cost an allocation per buff.
    for (size_t i = 1; i < m_displayEffects.size(); ++i) {
        for (size_t j = i; j > 0 && ComPareShowOrder(*m_displayEffects[j], *m_displayEffects[j - 1]) < 0; --j) {
            std::swap(m_displayEffects[j], m_displayEffects[j - 1]);
        }
    }
    for (size_t i = 0; i < m_displayEffects.size(); ++i) {
        BattleDisPlayEffect& e = *m_displayEffects[i];
        // Records of order 0 are always shown but still take up places in the count. With a limit
        // of 2 and orders 0, 3 and 5, the first two are shown and the 5, at index 2, is hidden.
        e.setDisplayShow(e.getShowOrder() == 0 || static_cast<int32_t>(i) < m_maxshownum);
    }
}

int32_t BattleDisPlayEffectManager::ComPareShowOrder(const BattleDisPlayEffect& one, const BattleDisPlayEffect& two) {
    if (one.getShowOrder() < two.getShowOrder()) {
        return -1;
    }
    return one.getShowOrder() == two.getShowOrder() ? 0 : 1;
}

} // namespace kt
