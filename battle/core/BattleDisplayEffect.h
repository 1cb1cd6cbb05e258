#pragma once
// The lasting visuals a unit's buffs and passive skills show on it: one shared, counted record per
// display id and display type, whose engine effect is made on first use and ended when the last
// holder gives it back, and a limit on how many ordered records are visible at once. Nothing here
// changes the battle.
#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class BattleBaseController;
class BattleContext;

class BattleDisPlayEffect {
public:
    // `effect` is the display's handle of the engine effect, 0 when there is none.
    BattleDisPlayEffect(BattleContext& ctx, int64_t effect, int32_t displayId, int32_t displaytype);

    void setShowOrder(int32_t order) { p_showorder = order; }
    int32_t getShowOrder() const { return p_showorder; }
    void setDisplayShow(bool isshow);
    bool isShown() const { return m_isshow; }
    void addRefrence() { ++m_refrencecount; }
    // The engine effect ends when the last holder gives the record back.
    void removeRefrence();
    bool getIsNullRefrence() const { return m_refrencecount < 1; }
    int32_t getRefrence() const { return m_refrencecount; }
    void playAction();
    bool getIsLoop() const;

    int64_t p_displayEffect = 0;
    int32_t p_displayEffectId = 0;
    int32_t p_displaytype = 0;
    int32_t p_showorder = 0;

private:
    BattleContext& m_ctx;
    int32_t m_refrencecount = 1;
    bool m_isshow = true;
};

using BattleDisPlayEffectPtr = std::shared_ptr<BattleDisPlayEffect>;

class BattleDisPlayEffectManager {
public:
    explicit BattleDisPlayEffectManager(BattleBaseController& creature) : m_creature(creature) {
        m_displayEffects.reserve(4);
    }

    // The shared record of the id and type (one more reference when it exists), with the new order.
    BattleDisPlayEffectPtr addDisPlayEffect(int32_t displayId, int32_t displaytype, int32_t showorder);
    BattleDisPlayEffectPtr getDisplayEffect(int32_t displayId, int32_t displaytype) const;
    // Gives one reference back; visibility is looked at again only by the next addition.
    void disposeDisplayEffect(const BattleDisPlayEffectPtr& displayeffect);
    // Ordered records beyond the first `m_maxshownum` places are hidden; order 0 is always shown.
    void resetDisplayShow();
    static int32_t ComPareShowOrder(const BattleDisPlayEffect& one, const BattleDisPlayEffect& two);
    const std::vector<BattleDisPlayEffectPtr>& effects() const { return m_displayEffects; }

private:
    BattleBaseController& m_creature;
    std::vector<BattleDisPlayEffectPtr> m_displayEffects;
    int32_t m_maxshownum = 2;
};

} // namespace kt
