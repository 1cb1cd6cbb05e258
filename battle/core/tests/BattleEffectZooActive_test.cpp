// A whole battle whose skills and passive skills carry every active, summon and attack-triggered
// effect type: it runs to its end and matches its golden file.
#include "BattleEffectFight.h"

#include "engine/Json.h"

#include <set>

namespace kt::testing {

namespace {

// The content's tables with the rows of a fixture added (table name to rows by id).
std::shared_ptr<const BattleTables> contentWithRows(const std::string& rowsFixture) {
    auto rows = engine::parseJson(fixtureText(rowsFixture));
    EXPECT_TRUE(rows) << rows.error().message;
    std::map<std::string, std::string> texts;
    for (const std::string& name : BattleTables::names()) {
        texts[name] = readText(std::string(KT_SOURCE_DIR) + "/content/GameData/" + name + ".bytes");
    }
    for (const auto& [name, table] : rows->members()) {
        std::string& text = texts[name];
        for (const auto& [id, row] : table.members()) {
            text.insert(text.rfind('}'), fmt::format(",\"{}\": {}", id, engine::toJsonText(row)));
        }
    }
    auto t = BattleTables::fromTexts(texts);
    EXPECT_TRUE(t) << t.error().message;
    return std::make_shared<const BattleTables>(std::move(*t));
}

} // namespace

TEST(BattleEffectZooActive, EveryTypeOfTheseFamiliesInOneBattleMatchesItsGoldenFile) {
    auto tables = contentWithRows("effect_zoo_active_tables.json");
    std::set<int32_t> carried;
    tables->effects().ListItem([&](const Proto::effect_protoItem& e) {
        for (int32_t t : {e.type_1, e.type_2, e.type_3, e.type_4}) {
            carried.insert(t);
        }
    });
    const std::vector<int32_t> types = {101, 102, 103, 104, 105, 107, 108, 109, 112, 113, 114, 115, 116,
                                        117, 118, 120, 122, 123, 30,  304, 85,  40,  54,  303, 37,  78,
                                        74,  92,  71,  36,  51,  52,  56,  96,  75,  66,  80};
    for (int32_t type : types) {
        EXPECT_TRUE(carried.count(type)) << type;
    }
    LogCapture log;
    auto r = runHeadlessBattle(tables, contentLayouts(), fixtureText("effect_zoo_active.json"));
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_NE(r->winFaction, BattleCoreEnums::AttackStatu::FIGHTING);
    EXPECT_LT(r->battleTime, 180000);
    for (int32_t type : types) {
        EXPECT_FALSE(engine::Console::contains(fmt::format("EffectType: {} (", type))) << type;
    }
    expectGolden(*r, "effect_zoo_active.golden");
}

} // namespace kt::testing
