#pragma once
// Shared set-up of the effect-type tests: a started 5 v 5 fight with helpers that set attributes,
// make effects and buffs, build hits and read what was queued on a unit.
#include "BattleTestSupport.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleEffectList.h"
#include "engine/Application.h"
#include "engine/Console.h"

#include <deque>

namespace kt::testing {

using A = AttrKeyDefine;
using D = BattleDefine;
using World::AttrValue;

// Error lines reach the console (editor platform) and are kept for the test while it lives.
struct LogCapture {
    LogCapture() : platform(engine::Application::platform()) {
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
        engine::Console::setCapture(true);
        engine::Console::clearCaptured();
    }
    ~LogCapture() {
        engine::Console::setCapture(false);
        engine::Application::setPlatform(platform);
    }
    engine::RuntimePlatform platform;
};

// Heroes 101..105 (team 1) against monsters 201..204 and the final boss 205 (team 2).
struct ActiveFight : TestBattle {
    ActiveFight() : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)})) { startFight(); }

    void set32(int64_t id, int32_t key, int32_t v) { unit(id).p_creature->p_Data->update(key, AttrValue(v)); }
    void set64(int64_t id, int32_t key, int64_t v) { unit(id).p_creature->p_Data->update(key, AttrValue(v)); }
    void setAp(int64_t id, int32_t v) { set32(id, A::ATTR_AP, v); }

    BattleEffectPtr effect(int32_t type, std::vector<int32_t> args, int64_t caster, int64_t holder) {
        args_.push_back(std::move(args));
        return BattleEffectManager::createEffect(type, args_.back(), &unit(caster), unit(holder));
    }
    // A lasting buff from 201 with the given effects, added to a unit.
    BattleBuffPtr buff(int64_t holder, int32_t id, const EffectSet& effects, int32_t type = 2, int32_t forceclear = 1) {
        auto b =
            std::make_shared<BattleBuff>(unit(holder), &unit(201), buffRecord(id, effects, type, forceclear), true);
        unit(holder).buffMgr().addBuff(b, &unit(201));
        return b;
    }
    // A hit of an active skill (skill type 2) or a normal attack (1) from `caster` on `target`.
    SpellResult hit(int64_t caster, int64_t target, int64_t damage = 100, int32_t damageType = D::HP_EFFECT_TYPE_NORMAL,
                    int32_t skillType = 2) {
        static BattleActiveSkillData active(2, {}, nullptr);
        static BattleActiveSkillData normal(1, {}, nullptr);
        active.m_skilltype = 2;
        active.m_effect_type = 1;
        normal.m_skilltype = 1;
        normal.m_effect_type = 1;
        SpellResult r(&unit(caster), &unit(target), skillType == 2 ? &active : &normal, true);
        r.p_damage = damage;
        r.p_damageType = damageType;
        return r;
    }
    uint64_t draws() { return core().random().draws(); }

    std::deque<std::vector<int32_t>> args_;
};

inline int64_t queued(BattleBaseController& u, SpellReflectType type) {
    int64_t sum = 0;
    for (const SpellReflect& r : u.reflects()) {
        if (r.p_type == type) {
            sum += r.p_value;
        }
    }
    return sum;
}

inline size_t queuedCount(BattleBaseController& u, SpellReflectType type) {
    size_t n = 0;
    for (const SpellReflect& r : u.reflects()) {
        n += r.p_type == type ? 1 : 0;
    }
    return n;
}

inline constexpr int32_t BURN_BUFF = 1; // harmful, its first effect a burn (state key 2)
inline constexpr int32_t HASTE_BUFF = 7;

} // namespace kt::testing
