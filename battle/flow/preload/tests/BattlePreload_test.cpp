// What the preload queues for a battle: a wave the battle has not built yet loads ahead the skills
// the battle builds for its members when their wave comes.
#include "battle/core/tests/BattleTestSupport.h"

#include "battle/flow/preload/BattlePreload.h"
#include "battle/flow/preload/BattlePreloadWiring.h"
#include "core/preload/PreloadManager.h"
#include "core/testing/CoreFixture.h"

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

} // namespace
} // namespace kt::testing
