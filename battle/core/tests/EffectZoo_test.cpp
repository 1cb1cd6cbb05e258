// The effect zoo: a whole battle whose units carry, through passive skills, skill buffs and the
// buffs effects hand out, at least one effect of every type that has a class, run to its end
// against its golden file.
#include "EffectFamilyTestSupport.h"

#include <set>

namespace kt::testing {

namespace {

// The effect types the two zoos' effect records name.
std::set<int32_t> zooTypes() {
    std::set<int32_t> types;
    for (const char* file : {"effect_zoo_tables.json", "effect_zoo_active_tables.json"}) {
        auto tables = engine::parseJson(fixtureText(file));
        EXPECT_TRUE(tables);
        for (const auto& [name, rows] : tables->members()) {
            if (name != "effect_proto") {
                continue;
            }
            for (const auto& [id, row] : rows.members()) {
                for (const auto& [field, value] : row.members()) {
                    if (field.rfind("type_", 0) == 0 && value.asInt(0) != 0) {
                        types.insert(static_cast<int32_t>(value.asInt(0)));
                    }
                }
            }
        }
    }
    return types;
}

} // namespace

TEST(EffectZoo, CarriesEveryTypeWithAClass) {
    FamilyFight f;
    const std::set<int32_t> carried = zooTypes();
    const std::vector<int32_t> noArgs;
    for (const EffectTypeInfo& t : effectTypeTable()) {
        if (BattleEffectManager::createEffect(t.id, noArgs, nullptr, f.unit(101))) {
            EXPECT_TRUE(carried.count(t.id)) << "the zoo carries no effect of type " << t.id << " (" << t.name << ")";
        }
    }
}

TEST(EffectZoo, TheBattleRunsToItsEndAndMatchesItsGoldenFile) {
    auto r = runHeadlessBattle(zooTables(), contentLayouts(), fixtureText("effect_zoo.json"));
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_NE(r->winFaction, BattleCoreEnums::AttackStatu::FIGHTING);
    expectGolden(*r, "effect_zoo.golden");
}

} // namespace kt::testing
