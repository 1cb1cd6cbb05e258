// Skills fight as the hero upgraded them: the additions a unit brings raise its skills' damage, buff
// chance and buff time, merge into the arguments of the effects its buffs and passive skills carry,
// and replace a skill by a stronger one, on the rows the benchmark battle with additions fights on.
#include "BattleBenchFixtures.h"
#include "BattleTestSupport.h"

#include "defs/SpellEffectDefine.h"

namespace kt::testing {
namespace {

using A = AttrKeyDefine;

qz_net::hero_bdata upgraded(int64_t id, int32_t location, std::vector<int32_t> skills, std::vector<int32_t> adds) {
    qz_net::hero_bdata h = hero(id, location);
    h.skillids = std::move(skills);
    h.skill_adds = std::move(adds);
    return h;
}

// Hero 101 fights with the plain skills. 102 bought Arrow Rain's upgrade, a stronger normal attack
// and an upgrade of a skill it lacks; 103 the upgrade and two replacements of Arrow Rain, the
// higher of which wins; 104 the upgrade twice and the shipped one. The lord's friendly cast and its
// passive skill are upgraded; monster 201 carries the same passive skill plain.
struct UpgradedFight : TestBattle {
    UpgradedFight() : TestBattle(makeInput(), benchdata::zooTables()) { startFight(); }
    static BattleInput makeInput() {
        qz_net::team_bdata defence = monsters(2, 200);
        defence.members[0].skillids = {9201};
        return input({team(1, 1,
                           {upgraded(101, 1, {2}, {}), upgraded(102, 2, {2}, {9401, 9402, 9407}),
                            upgraded(103, 3, {2}, {9401, 9403, 9404}), upgraded(104, 4, {2}, {9401, 9401, 1}),
                            upgraded(105, 5, {9102, 9201}, {9406, 9405})})},
                     {defence});
    }
    // A hit whose damage is its rate of an attack of 100 plus its flat damage: sure to hit, no
    // defence, armour or level between the two.
    static void set(BattleBaseController& u, int32_t key, int32_t v) {
        u.p_creature->p_Data->update(key, World::AttrValue(v));
    }
    SpellResult hit(int64_t casterId, int32_t skillId, int64_t targetId) {
        BattleBaseController& c = unit(casterId);
        BattleBaseController& t = unit(targetId);
        set(c, A::ATTR_FORCE_HIT, 1000);
        set(c, A::ATTR_FORCE_POWER, 100);
        set(c, A::ATTR_CRITICAL, 0);
        set(t, A::ATTR_DODGE, 0);
        set(t, A::ATTR_FORCE_DEFENSE, 0);
        auto skill = c.getSkill(skillId);
        EXPECT_TRUE(skill) << casterId << " has no skill " << skillId;
        return skill ? c.caclSpellResult(c, t, *skill, true) : SpellResult{};
    }
};

TEST(BattleUpgradedSkills, AdditionsRaiseTheDamageAndTheBuffAndAStrongerSkillReplacesTheOwn) {
    UpgradedFight f;
    struct Case {
        const char* name;
        int64_t caster;
        int32_t skill;
        int64_t damage;
        // The buff the hit lands for sure (its chance raised to 1000 per mille or more), 0 for none.
        int32_t buffId;
        int32_t buffTime;
        int32_t buffInterval;
    };
    const std::vector<Case> cases = {
        {"plain", 101, 2, 100 * 150 / 100 + 10, 0, 0, 0},
        {"upgraded; another skill's addition changes nothing", 102, 2, 100 * 200 / 100 + 50, 1, 5000, 600},
        {"the normal attack's own upgrade", 102, 1, 100 * 130 / 100, 0, 0, 0},
        {"plain normal attack", 101, 1, 100, 0, 0, 0},
        {"replaced by Stunning Volley, the own upgrade over it", 103, 2, 100 * 170 / 100 + 50, 3, 3500, 0},
        {"the upgrade twice and the shipped one", 104, 2, 100 * 260 / 100 + 90, 1, 7000, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpellResult r = f.hit(c.caster, c.skill, 201);
        EXPECT_EQ(r.p_damage, c.damage);
        if (c.buffId != 0) {
            ASSERT_TRUE(r.p_buffAdd);
            EXPECT_EQ(r.p_buffAdd->p_buffid, c.buffId);
            EXPECT_EQ(r.p_buffAdd->p_durationTime, c.buffTime);
            EXPECT_EQ(r.p_buffAdd->p_interval, c.buffInterval);
        }
    }
    int plainLanded = 0;
    for (int i = 0; i < 40; ++i) {
        plainLanded += f.hit(101, 2, 202).p_buffAdd ? 1 : 0;
        EXPECT_TRUE(f.hit(102, 2, 202).p_buffAdd);
    }
    EXPECT_LT(plainLanded, 40) << "the plain skill's buff chance is 500 per mille";
    EXPECT_GT(plainLanded, 0);

    // The replaced skill keeps its own id, so the server's casts and use counts still find it;
    // the trigger rate takes the upgrade too.
    const auto replaced = f.unit(103).getSkill(2);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->m_cast_sound, "skill_volley");
    EXPECT_EQ(f.unit(102).getSkill(2)->m_trigger_rate, 7);
    EXPECT_EQ(f.unit(101).getSkill(2)->m_trigger_rate, 0);
}

TEST(BattleUpgradedSkills, AdditionsMergeIntoTheEffectArgumentsOfBuffsAndPassiveSkills) {
    UpgradedFight f;
    // The lord's passive skill adds 20 flat damage to its hits, raised by 30; the monster's is plain.
    EXPECT_EQ(f.unit(105).effectSum(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD), 50);
    EXPECT_EQ(f.unit(201).effectSum(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD), 20);
    // The lord's rally lands for sure (600 per mille raised by 400), for longer, and adds 40 + 60.
    BattleBaseController& ally = f.unit(101);
    EXPECT_EQ(ally.effectSum(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD), 0);
    const SpellResult r = f.hit(105, 9102, 101);
    ASSERT_TRUE(r.p_buffAdd);
    EXPECT_EQ(r.p_buffAdd->p_durationTime, 4500);
    ally.buffMgr().addBuff(r.p_buffAdd, &f.unit(105));
    EXPECT_EQ(ally.effectSum(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_DAMAGEVALUEADD), 100);
}

} // namespace
} // namespace kt::testing

namespace kt::testing {
namespace {

// A skill record's text on the shipped rows: its id, base damage and damage rate as the additions
// left them, then its buff's id and strength; the buff's effect record adds no text of its own.
TEST(BattleUpgradedSkills, ASkillRecordTellsItsIdDamageAndBuff) {
    struct Case {
        int32_t skill;
        std::vector<int32_t> adds;
        const char* text;
    };
    const Case cases[] = {
        {1, {}, "SkillId:1m_base_damage:0m_damage_rate100BuffId0 m_duration_value0 "},
        {301, {}, "SkillId:301m_base_damage:20m_damage_rate120BuffId302 m_duration_value0 "},
        {2, {1}, "SkillId:2m_base_damage:10m_damage_rate160BuffId1 m_duration_value0 "},
    };
    for (const Case& c : cases) {
        BattleActiveSkillData skill;
        ASSERT_TRUE(skill.initDataByServer(*contentTables(), c.skill, c.adds)) << c.skill;
        EXPECT_EQ(skill.ToString(), c.text);
    }
}

} // namespace
} // namespace kt::testing
