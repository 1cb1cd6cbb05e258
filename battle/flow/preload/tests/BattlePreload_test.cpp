// What the preload queues for a battle: a wave the battle has not built yet loads ahead the skills
// the battle builds for its members when their wave comes, and a skill that summons loads ahead
// what its creature shows when it joins the fight.
#include "battle/core/tests/BattleTestSupport.h"

#include "battle/flow/preload/BattlePreload.h"
#include "battle/flow/preload/BattlePreloadWiring.h"
#include "core/preload/PreloadManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Json.h"
#include "engine/testing/SourcePaths.h"

#include <gtest/gtest.h>

#include <set>

namespace kt::testing {
namespace {

// A cached effect that only keeps its id.
class KeptEffect final : public IPreloadEffect {
public:
    explicit KeptEffect(int32_t id) : m_id(id) {}
    int32_t effectId() const override { return m_id; }
    int32_t loadPercent() const override { return 100; }
    void setEffectBaseResourceGC() override {}

private:
    int32_t m_id;
};

class BattlePreload : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        installBattlePreloadWiring();
        PreloadHooks::get().preCacheEffect = [](int32_t id) -> PreloadEffectPtr {
            return std::make_shared<KeptEffect>(id);
        };
    }
    void TearDown() override {
        saved.restore();
        CoreTest::TearDown();
    }
    SavedServices saved;
};

std::set<int32_t> cachedEffects(const PreloadManager& preload) {
    std::set<int32_t> ids;
    for (const PreloadEffectPtr& e : preload.effectLoadList()) {
        ids.insert(e->effectId());
    }
    return ids;
}

// The content's skills 2, 301 and 302 are active, 101 passive; 301 alone winds up with effect 2002.
qz_net::team_bdata skilledHeroes(int32_t index, int64_t base) {
    qz_net::team_bdata t = heroes(index, base);
    for (qz_net::hero_bdata& h : t.members) {
        h.skillids = {2, 101, 301, 302};
    }
    return t;
}

TEST_F(BattlePreload, ALaterWaveLoadsAheadTheSkillsTheBattleBuildsForIt) {
    TestBattle b(input({skilledHeroes(1, 100)}, {monsters(2, 200)}));
    ASSERT_TRUE(b.battle->start());
    // Every team of this battle fights in its first wave: what is queued comes from the skills
    // the battle built.
    PreloadManager built;
    queueBattlePreload(b.core(), built);
    // The same teams as if their wave came later: from their skill lists alone.
    PreloadManager ahead;
    for (const auto* side : {&b.battle->context().data().p_attack, &b.battle->context().data().p_defense}) {
        for (const qz_net::team_bdata& t : *side) {
            preLoadUnInFirstWaveTeamRes(t, b.battle->context().tables(), ahead);
        }
    }
    EXPECT_TRUE(cachedEffects(built).count(2002));
    EXPECT_EQ(cachedEffects(ahead), cachedEffects(built));
}

// A row of a shipped table with some members changed, as a member text for `tablesWithRows`.
std::string shippedRowAs(const std::string& table, const char* row, const char* id, const char* changes) {
    auto rows = engine::parseJson(readText(kt::testing::contentDir() + "/GameData/" + table + ".bytes"));
    auto edits = engine::parseJson(changes);
    EXPECT_TRUE(rows && edits && rows->get(row)) << table << " " << row;
    if (!rows || !edits || !rows->get(row)) {
        return {};
    }
    engine::JsonValue out = *rows->get(row);
    for (const auto& [key, value] : edits->members()) {
        out.set(key, value);
    }
    return fmt::format(R"("{}": {})", id, engine::toJsonText(out));
}

// The content has no summon: a pack call whose second effect brings a wolf (model 3), whose own
// bite (effect 100010) calls the pack again.
std::shared_ptr<const BattleTables> packTables() {
    return tablesWithRows({
        {"skill_proto",
         shippedRowAs("skill_proto", "1", "9701", "{}") + "," + shippedRowAs("skill_proto", "1", "9702", "{}")},
        {"active_skill_proto",
         shippedRowAs("active_skill_proto", "1", "9701", R"({"buffid": 9701, "buff_rate": 1000})") + "," +
             shippedRowAs("active_skill_proto", "1", "9702",
                          R"({"buffid": 9701, "buff_rate": 1000, "hit_fx": "100010"})")},
        {"buff_proto", shippedRowAs("buff_proto", "1", "9701", R"({"effectid": 9701, "displayid": 0})")},
        {"effect_proto", shippedRowAs("effect_proto", "1", "9701", R"({"type_2": 102, "args_2": [2, 9801, 8000]})")},
        {"creature_proto", shippedRowAs("creature_proto", "1001", "9801", R"({"modelid": 3, "skills": [9702]})")},
    });
}

TEST_F(BattlePreload, ASummonLoadsAheadItsModelItsBirthAndEndAndWhatItFightsWith) {
    const auto tables = packTables();
    PreloadManager preload;
    preLoadSkillRes(1, {9701}, {}, *tables, preload);
    // The wolf's bite calls the pack again: the walk ends there, and the wolf is queued once.
    EXPECT_EQ(cachedEffects(preload), (std::set<int32_t>{1, 100006, 100007, 100010}));
    ASSERT_EQ(preload.loadModelList().size(), 1u);
    EXPECT_EQ(preload.loadModelList()[0].p_modeId, 3);

    // Without the summon nothing of a summon loads.
    PreloadManager plain;
    preLoadSkillRes(1, {2}, {}, *tables, plain);
    EXPECT_EQ(cachedEffects(plain), (std::set<int32_t>{1}));
    EXPECT_TRUE(plain.loadModelList().empty());
}

} // namespace
} // namespace kt::testing
