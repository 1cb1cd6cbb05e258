#pragma once
// Set-up shared by the tests of the effect families: the content's tables with the effect zoo's
// rows (buffs, effect records, passive skills, a skill and a creature), and a started battle whose
// units get buffs carrying given effect records.
#include "BattleBenchFixtures.h"
#include "BattleTestSupport.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleEffectList.h"
#include "engine/Json.h"

namespace kt::testing {

// The content's tables with the rows of effect_zoo_tables.json merged in, table by table.
inline std::shared_ptr<const BattleTables> zooTables() {
    return benchdata::zooTables();
}

// The first hero and the first monster of a family fight.
inline constexpr int64_t HERO = 101;
inline constexpr int64_t ENEMY = 201;
// The leaders of the two sides of a family fight.
inline constexpr int64_t LORD = 105;
inline constexpr int64_t ENEMY_LORD = 205;

// A started 5-against-5 battle (heroes 101-105, monsters 201-205, leaders at position 5) on the
// zoo's tables.
struct FamilyFight : TestBattle {
    explicit FamilyFight(BattleInput in = input({heroes(1, 100)}, {monsters(2, 200)}))
        : TestBattle(std::move(in), zooTables()) {
        startFight();
    }
    // A lasting buff of the given effects on `holder`, cast by `caster`, at `level`; each has a
    // buff id of its own, so none combines with another.
    BattleBuffPtr buff(int64_t holder, const EffectSet& effects, int64_t caster = 201, int32_t level = 1) {
        auto b = std::make_shared<BattleBuff>(unit(holder), &unit(caster),
                                              buffRecord(m_nextBuffId++, effects, 1, 1, 1000000), true);
        b->p_level = level;
        unit(holder).buffMgr().addBuff(b, &unit(caster));
        return b;
    }
    // The first effect of a type in a unit's list, as its class.
    template <class T> T& effect(int64_t holder, int32_t type) {
        auto* e = dynamic_cast<T*>(unit(holder).effectList().getEffect(type).get());
        if (!e) {
            throw std::logic_error(fmt::format("unit {} has no effect of type {}", holder, type));
        }
        return *e;
    }
    void setAttr(int64_t id, int32_t key, int64_t value) {
        unit(id).p_creature->p_Data->update(key, World::AttrValue(value));
    }
    void setHp(int64_t id, int64_t hp) { setAttr(id, AttrKeyDefine::ATTR_HP, hp); }
    void setAp(int64_t id, int32_t ap) { setAttr(id, AttrKeyDefine::ATTR_AP, ap); }
    // The buff ids of the buff reactions queued on a unit, in order.
    std::vector<int64_t> queuedBuffs(int64_t id) {
        std::vector<int64_t> out;
        for (const SpellReflect& r : unit(id).reflects()) {
            if (r.p_type == SpellReflectType::ADD_BUFF || r.p_type == SpellReflectType::ADD_BUFF_WITH_DURATION) {
                out.push_back(r.p_value);
            }
        }
        return out;
    }
    uint64_t draws() { return core().random().draws(); }

private:
    int32_t m_nextBuffId = 900;
};

} // namespace kt::testing
