// The effect zoo: a whole battle whose units carry, through passive skills, skill buffs and the
// buffs effects hand out, at least one effect of every type that has a class, run to its end
// against its golden file.
#include "BattleEffectFight.h"
#include "EffectFamilyTestSupport.h"

#include "battle/core/BattleEffectTypes.h"
#include "battle/core/BattleRandom.h"

#include <set>

namespace kt::testing {

namespace {

// The zoo battle run step by step, noting the types of the effects its factory made and where it
// drew.
struct ZooRun {
    ZooRun() {
        auto in = readBattleInput(fixtureText("effect_zoo.json"), *zooTables());
        EXPECT_TRUE(in) << in.error().message;
        const MapLayout* layout = contentLayouts().find(in->mapId);
        EXPECT_TRUE(layout);
        battle = std::make_unique<HeadlessBattle>(zooTables(), *layout, std::move(*in));
        battle->context().random().setTrace(&draws);
        battle->context().setEffectTrace(&made);
        started = static_cast<bool>(battle->start());
        note();
        while (started && !battle->ended() && battle->stepCount() < HeadlessBattle::MAX_STEPS) {
            battle->step();
            note();
        }
    }
    void note() {
        carried.insert(made.begin(), made.end());
        made.clear();
        for (const DrawRecord& d : draws) {
            sites.insert(d.site);
        }
        draws.clear();
    }

    std::unique_ptr<HeadlessBattle> battle;
    std::vector<DrawRecord> draws;
    std::vector<int32_t> made;
    std::set<int32_t> carried;
    std::set<DrawSite> sites;
    bool started = false;
};

const ZooRun& zooRun() {
    static const ZooRun run;
    return run;
}

} // namespace

TEST(EffectZoo, CarriesEveryTypeWithAClass) {
    FamilyFight f;
    const ZooRun& run = zooRun();
    const std::vector<int32_t> noArgs;
    for (const EffectTypeRow& t : effectTypeRows()) {
        LogCapture log;
        if (BattleEffectManager::createEffect(t.id, noArgs, nullptr, f.unit(101))) {
            EXPECT_TRUE(run.carried.count(t.id))
                << "the zoo battle makes no effect of type " << t.id << " (" << t.name << ")";
        } else {
            // The only ids without a class take the factory's error path.
            EXPECT_TRUE(t.id == 42 || t.id == 98) << t.id;
            EXPECT_TRUE(engine::Console::contains(fmt::format("Error createEffect EffectType: {}", t.id))) << t.id;
        }
    }
}

TEST(EffectZoo, TheBattleReachesTheEffectsDrawSites) {
    const ZooRun& run = zooRun();
    for (DrawSite site :
         {DrawSite::BUFF, DrawSite::DODGE, DrawSite::CRITICAL, DrawSite::SUFFERED_EFFECT, DrawSite::PHANTOM_COPY,
          DrawSite::SUPER_SUCK_HP, DrawSite::ACTIVE_HP, DrawSite::ACTIVE_EFFECT, DrawSite::ATTACK_EFFECT}) {
        EXPECT_TRUE(run.sites.count(site)) << "no draw at site " << static_cast<int>(site);
    }
}

TEST(EffectZoo, TheBattleRunsToItsEndAndMatchesItsGoldenFile) {
    const ZooRun& run = zooRun();
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.battle->ended());
    const HeadlessResult r = run.battle->result();
    EXPECT_NE(r.winFaction, BattleCoreEnums::AttackStatu::FIGHTING);
    EXPECT_LT(r.battleTime, 180000);
    expectGolden(r, "effect_zoo.golden");
    // The same battle through the runner of the tools gives the same result.
    auto again = runHeadlessBattle(zooTables(), contentLayouts(), fixtureText("effect_zoo.json"));
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(again->digest, r.digest);
    EXPECT_EQ(again->steps, r.steps);
}

} // namespace kt::testing
