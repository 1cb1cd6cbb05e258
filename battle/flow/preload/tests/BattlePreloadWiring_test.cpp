/*
 * Checks the installed preload hooks against a few table rows, and the record made from a battle
 * skill field by field. Each test starts from reset hooks with only the real wiring on top.
 */
#include "battle/core/BattleSkillData.h"
#include "battle/flow/preload/BattlePreloadWiring.h"
#include "core/testing/CoreFixture.h"
#include "tables/tests/FedTables.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

class BattlePreloadWiring : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Reset before installing, so that a hook left by an earlier test cannot answer in place
        // of the wiring.
        PreloadHooks::reset();
        tables.feed(R"({"creature_proto": {"77": {"modelid": 7700}, "78": {"modelid": 7800}},
                        "vitro_display_proto": {"7": {"effect_id": 700}}})");
        installBattlePreloadWiring();
    }
    void TearDown() override {
        PreloadHooks::reset();
        tables.clear();
        CoreTest::TearDown();
    }
    Proto::testing::FedTables tables;
};

TEST_F(BattlePreloadWiring, ModelsOfSkillEffectsAndProjectileEffects) {
    struct Case {
        int32_t type;
        std::vector<int32_t> args;
        int32_t model;
    };
    // For type 6 the first argument is itself the model. For type 26 it is a creature, so 77 gives
    // its modelid 7700, and 99 has no row and gives 0. For type 102 the creature is the second
    // argument, so 78 gives 7800. Type 3 has no model of its own, even though 77 is a known
    // creature.
    for (const Case& c : {Case{6, {5, 6}, 5}, Case{6, {}, 0}, Case{26, {77, 500}, 7700}, Case{26, {99}, 0},
                          Case{102, {1, 78, 3000}, 7800}, Case{3, {77}, 0}}) {
        EXPECT_EQ(PreloadHooks::call("models", &PreloadServices::skillEffectModelId, c.type, c.args), c.model)
            << "type " << c.type;
    }
    EXPECT_EQ(PreloadHooks::call("vitro", &PreloadServices::vitroEffectId, 7), 700);
    // Row 7 gives its effect 700, and the missing row 8 gives 0.
    EXPECT_EQ(PreloadHooks::call("vitro", &PreloadServices::vitroEffectId, 8), 0);
}

TEST_F(BattlePreloadWiring, SkillRecordCarriesWhatPreloadingReads) {
    BattleActiveSkillData skill(3, {}, nullptr);
    skill.m_sing_fx = "11";
    skill.m_hit_fx = "12";
    // Given a value unlike the others so that it would show if it ended up in a field checked
    // below.
    skill.m_cast_fx = "99";
    skill.m_buffid = 40;
    skill.m_skillbuffData.m_displayid = 13;
    skill.m_skillbuffData.m_effectid = 41;
    // Two effects are set, and only the first, type 26, may reach the record.
    skill.m_skillbuffData.m_skilleffectData.m_types = {26, 3, 0, 0};
    skill.m_skillbuffData.m_skilleffectData.m_argsList[0] = {77};
    skill.m_vitro_id = 7;
    skill.m_hit_sound = "hit.mp3";
    const PreloadSkill p = preloadSkillOf(skill);
    EXPECT_EQ(p.m_sing_fx, "11");
    EXPECT_EQ(p.m_hit_fx, "12");
    EXPECT_EQ(p.m_buffid, 40);
    EXPECT_EQ(p.m_buffDisplayId, 13);
    EXPECT_EQ(p.m_buffEffectId, 41);
    EXPECT_TRUE(p.m_buffHasEffectData);
    EXPECT_EQ(p.m_firstEffectType, 26);
    EXPECT_EQ(p.m_firstEffectArgs, std::vector<int32_t>{77});
    EXPECT_EQ(p.m_vitro_id, 7);
    EXPECT_EQ(p.m_hit_sound, "hit.mp3");
    // The test never sets the cast sound, so this is the value a new skill starts with, carried
    // over unchanged.
    EXPECT_EQ(p.m_cast_sound, "0");
    // A buff without effect records has no effect data.
    skill.m_skillbuffData.m_skilleffectData = {};
    EXPECT_FALSE(preloadSkillOf(skill).m_buffHasEffectData);
}

} // namespace
} // namespace kt::testing
