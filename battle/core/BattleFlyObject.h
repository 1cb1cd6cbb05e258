#pragma once
// A flying or area spell object: it carries the hits of one cast from the moment of the cast to the
// moment they land, lands them once or again and again over its lifetime, and meanwhile shows a
// flying effect, a beam or a model on the ground. Its timing is part of the battle; its look is
// derived from the battle time and from where the units stand, and never feeds back.
#include "battle/core/BattlePool.h"
#include "battle/core/BattleSpell.h"
#include "engine/Math.h"
#include "tables/wheel_vip_chat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kt {

class BattleBaseController;
class BattleCore;

class BattleBaseVitro {
public:
    // What a row's `vitro_type` makes of the object.
    static constexpr int32_t VITRO_TYPE_STILL = 1;
    static constexpr int32_t VITRO_TYPE_FLY = 2;
    static constexpr int32_t VITRO_TYPE_BEAM = 3;
    static constexpr int32_t SHOW_EFFECT = 1;
    static constexpr int32_t SHOW_MODEL = 2;

    // Starts the object at the current battle time; `affectTime` is the skill's travel time for a
    // target at the caster's attack distance. `results` needs at least one entry: without one the
    // object is finished at once and lands nothing.
    BattleBaseVitro(BattleCore& core, int32_t affectTime, int32_t vitroId, std::vector<SpellResult> results);
    ~BattleBaseVitro();
    BattleBaseVitro(const BattleBaseVitro&) = delete;
    // Every cast that flies makes one: the object and its list of hits come from the battle's pool.
    static void* operator new(size_t bytes) { return battlepool::allocate(bytes); }
    static void operator delete(void* p, size_t bytes) noexcept { battlepool::deallocate(p, bytes); }
    // A list of hits to carry, from the spare lists of the objects gone.
    static std::vector<SpellResult> takeResultList() {
        return battlepool::SpareLists<std::vector<SpellResult>>::take();
    }
    static void giveResultList(std::vector<SpellResult>&& list) {
        battlepool::SpareLists<std::vector<SpellResult>>::give(std::move(list));
    }
    BattleBaseVitro& operator=(const BattleBaseVitro&) = delete;

    // One fighting step.
    void onUpdate(int32_t FrameTime);
    // Stops the display: `isimmidilaty` destroys the shown effect now instead of letting it end.
    void dispose(bool isimmidilaty);
    // The travel time by distance: `affectTime` scaled by the distance to the main target over the
    // caster's attack distance (unscaled for objects that do not fly, 0 without an attack distance).
    int32_t caclAffectTimeByDis(int32_t affectTime) const;

    bool IsDispose() const { return m_isDispose; }
    int32_t vitroId() const { return m_vitrolId; }
    int32_t startTimePoint() const { return m_startTimePoint; }
    int32_t affectTimePoint() const { return m_affectTimePoint; }
    int32_t destroyTimePoint() const { return m_DestoryTimePoint; }
    int32_t lastAffectTimePoint() const { return m_lastAffectTimePoint; }
    bool isEffecting() const { return m_isEffecting; }
    const std::vector<SpellResult>& results() const { return p_spellResults; }

private:
    void onDispatchResult(bool isFirst);
    void updateAffecting();
    void addEffect();
    void addDisPlayCreature();
    void updateEffectMove();
    engine::Vector3 getFlyTargetPosition() const;
    // The unit the display stands by: the caster for `relative_type` 1, else the main target.
    BattleBaseController* relativeUnit() const;

    BattleCore& m_core;
    bool m_isDispose = false;
    bool m_displayDisposed = false;
    std::vector<SpellResult> p_spellResults;
    BattleBaseController* m_mainTarget = nullptr;
    int32_t m_vitrolId = 0;
    int32_t m_startTimePoint = 0;
    int32_t m_affectTimePoint = 0;
    int32_t m_DestoryTimePoint = 0;
    int32_t m_affectInterval = 0;
    int32_t m_lastAffectTimePoint = 0;
    bool m_isEffecting = false;
    Proto::vitro_display_protoItem m_configItem;
    bool m_ishaveeffect = false;
    float m_distance = 0.0f;
    int64_t m_displayEffect = 0;
    bool m_ishavecreature = false;
    int64_t m_displayModel = 0;
    engine::Vector3 m_startPoint;
    engine::Vector3 m_targetPoint;
    engine::Vector3 m_lastMainTargetPosition;
    bool m_boolStartMove = false;
};

} // namespace kt
