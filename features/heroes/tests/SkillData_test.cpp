// Skill records and the skill manager on small tables: replacement by additions, additions merged
// into effect arguments by the battle's rules, description tags, the active record's row and buff,
// and the skill sets the messages keep.
#include "battle/core/BattleTables.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/SkillData.h"
#include "features/heroes/SkillManager.h"
#include "features/heroes/tests/HeroTestSupport.h"

#include "protocol/hero_roster.h"
#include "protocol/skill.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using skills::ActiveSkillData;
using skills::BaseSkillData;
using skills::BeActiveSkillData;

// Effect type 5 (a shield) takes additions at argument 1 and describes itself by argument 1.
constexpr const char* SKILL_TABLES = R"({
  "skill_proto": {
    "100": {"name": "Guard", "type": 2, "effect_desc": "Shield <xgcs1> then <other> and <xgcs1>"},
    "101": {"name": "Guard+", "type": 2},
    "102": {"name": "Guard II", "type": 2},
    "200": {"name": "Slash", "type": 1,
            "effect_desc": "<shjcz>|<shxs>|<bfjl>|<sfcxsj>|<jsjg>|<bfcxsj>|<bfrl>|<bfcfjg>|<xgcs1_2>|<nope>|<xgcs1_x>"},
    "201": {"name": "Slash II", "type": 1},
    "300": {"name": "Jab", "type": 1, "effect_desc": "jab"},
    "400": {"name": "Broken", "type": 1}
  },
  "passive_skill_proto": {
    "100": {"effecttype": 2, "effectid": 50, "displaytype": 1},
    "101": {"effecttype": 3, "effectid": 51, "displaytype": 7},
    "102": {"effecttype": 5, "effectid": 51, "displaytype": 9}
  },
  "effect_proto": {"50": {"type_1": 5, "args_1": [0, 100]}, "51": {"type_1": 22, "args_1": [1, 1]},
                   "60": {"type_1": 5, "args_1": [0, 10]}},
  "buff_proto": {"70": {"duration_time": 1500, "duration_value": 3, "interval": 2000, "effectid": 60}},
  "active_skill_proto": {
    "200": {"base_damage": 10, "damage_rate": 150, "buffid": 70, "buff_rate": 155, "cast_time": 1500,
            "damage_interval": 2000, "trigger_rate": 5, "sing_fx": "12"},
    "201": {"base_damage": 99, "buffid": 70},
    "300": {"base_damage": 1}
  },
  "skilladd_proto": {
    "1": {"skillid": 100, "effect_add1": [0, 20]},
    "2": {"skillid": 100, "replace_index": 1, "replace_skillid": 101},
    "3": {"skillid": 100, "replace_index": 3, "replace_skillid": 102},
    "4": {"skillid": 100, "replace_index": 3, "replace_skillid": 101},
    "5": {"skillid": 999, "replace_index": 9, "replace_skillid": 101, "effect_add1": [0, 500]},
    "6": {"skillid": 100, "effect_add2": [5, 5]},
    "10": {"skillid": 200, "trigger_add": 1, "basedamage_add": 5, "damagerate_add": 10, "buffrate_add": 20,
           "buffdurationtime_add": 500, "buffdurationvalue_add": 1, "buffinterval_dec": 5000, "effect_add1": [0, 7]},
    "11": {"skillid": 200, "replace_index": 2, "replace_skillid": 201},
    "12": {"skillid": 300, "buffrate_add": 30, "buffdurationtime_add": 100},
    "13": {"skillid": 200, "replace_index": 2, "replace_skillid": 0}
  },
  "skill_school_proto": {"200": {"level": 2, "order": 5}, "201": {"level": 2, "order": 1},
                         "300": {"level": 3, "order": 1}}
})";

class SkillTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        tables.feed(SKILL_TABLES);
    }
    // The factory returns the base type, and the cast checks that it chose the passive class; the
    // rows used here have type 2 in skill_proto.
    static std::shared_ptr<BeActiveSkillData> passive(int32_t id, std::vector<int32_t> adds) {
        auto r = std::dynamic_pointer_cast<BeActiveSkillData>(BaseSkillData::createSkillData(id, adds));
        EXPECT_TRUE(r);
        return r;
    }
    // The same check for rows of type 1, which must come back as the active class.
    static std::shared_ptr<ActiveSkillData> active(int32_t id, std::vector<int32_t> adds) {
        auto r = std::dynamic_pointer_cast<ActiveSkillData>(BaseSkillData::createSkillData(id, adds));
        EXPECT_TRUE(r);
        return r;
    }
};

// Effect places are numbered 1 to 4. Asking for the type of place 0 or 5 gives 0, and asking for
// its arguments gives a null pointer, so a caller can probe a place without checking the range
// first.
TEST_F(SkillTest, EffectAndBuffRecordsAnswerTheBattlesContracts) {
    SkillEffectData fresh;
    EXPECT_TRUE(fresh.checkNull());
    EXPECT_TRUE(fresh.checkType(0));
    EXPECT_EQ(fresh.type(0), 0);
    EXPECT_EQ(fresh.type(5), 0);
    EXPECT_FALSE(skills::effectArgs(fresh, 0));
    EXPECT_FALSE(skills::effectArgs(fresh, 5));
    // Buff id 0 means no buff: the result is an empty record whose effect is null, not an error.
    const SkillBuffData none = SkillBuffData::initSkillBuffData(BattleTables::fromLoaded(), 0);
    EXPECT_EQ(none.m_buffId, 0);
    EXPECT_TRUE(none.m_skilleffectData.checkNull());
    const SkillBuffData buff = SkillBuffData::initSkillBuffData(BattleTables::fromLoaded(), 70);
    EXPECT_FALSE(buff.m_skilleffectData.checkNull());
    EXPECT_TRUE(buff.m_skilleffectData.checkType(0)); // places 2 to 4 are empty
    // The trailing space belongs to the format, and an active skill's text ends with this same
    // piece.
    EXPECT_EQ(buff.ToString(), "BuffId70 m_duration_value3 ");
}

// A replacement changes what the skill shows, its name and display type, while its id, deactive
// type and effect arguments stay those of skill 100. The highest replace_index wins, and on a tie
// the addition listed first.
TEST_F(SkillTest, APassiveSkillIsReplacedByTheHighestIndexAndKeepsItsOwnEffect) {
    struct Case {
        const char* name;
        std::vector<int32_t> adds;
        const char* shown;
        std::vector<int32_t> args1;
        int32_t display;
    };
    // Addition 1 adds 20 to argument 1, so 100 becomes 120, and 140 when it is listed twice.
    // Addition 5 names skill 999, so neither its index 9 nor its 500 touches skill 100. Addition 6
    // has values for place 2, which holds no effect, and they are dropped.
    const std::vector<Case> cases = {
        {"no additions", {}, "Guard", {0, 100}, 1},
        {"an addition merged by the shield's rule", {1}, "Guard", {0, 120}, 1},
        {"twice", {1, 1}, "Guard", {0, 140}, 1},
        {"index 3 over 1", {2, 3}, "Guard II", {0, 100}, 9},
        {"equal indexes: the first", {3, 4}, "Guard II", {0, 100}, 9},
        {"equal indexes, the other first", {4, 3}, "Guard+", {0, 100}, 7},
        {"another skill's addition", {5}, "Guard", {0, 100}, 1},
        {"values for an empty place", {6}, "Guard", {0, 100}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = passive(100, c.adds);
        EXPECT_EQ(r->m_skillId, 100);
        EXPECT_EQ(r->m_skillname, c.shown);
        EXPECT_EQ(*skills::effectArgs(r->p_skilleffectData, 1), c.args1);
        // An empty place inside the range gives an empty list, unlike a place outside it, which
        // gives null.
        EXPECT_TRUE(skills::effectArgs(r->p_skilleffectData, 2)->empty());
        EXPECT_EQ(r->p_deactiveType, 2); // always the own id's
        EXPECT_EQ(r->p_displayType, c.display);
    }
    auto r = passive(100, {});
    // Every occurrence of a tag takes its text at its turn; an unknown tag goes.
    EXPECT_EQ(r->m_skillEffectDesc, "Shield 100 then  and 100");
    // Addition id 0 is accepted but not stored, so the call returns true and the list stays empty.
    ASSERT_TRUE(r->addSkillAdd(100, 0));
    EXPECT_TRUE(r->m_skilladdtion.empty());
    // The first argument, 555, is not this record's id, yet addition 1 is merged: its own row
    // names skill 100. The description is rebuilt with the new value as well.
    ASSERT_TRUE(r->addSkillAdd(555, 1));
    EXPECT_EQ(*skills::effectArgs(r->p_skilleffectData, 1), (std::vector<int32_t>{0, 120}));
    EXPECT_EQ(r->m_skillEffectDesc, "Shield 120 then  and 120");
}

TEST_F(SkillTest, AnActiveSkillTakesItsRowBuffAndAdditions) {
    auto r = active(200, {});
    EXPECT_EQ(r->m_skill_releasetype, 1);
    EXPECT_EQ(r->m_base_damage, 10);
    EXPECT_EQ(r->m_damage_rate, 150);
    EXPECT_EQ(r->m_trigger_rate, 5);
    EXPECT_EQ(r->m_sing_fx, "12");
    EXPECT_EQ(r->m_skillbuffData.m_duration_time, 1500);
    // Rates print as whole percents: the buff rate is in tenths and is cut, not rounded, so 155
    // gives 15%, while the damage rate of 150 prints as it is. Times are in milliseconds and print
    // as seconds, 1500 as 1.5. The unknown tag leaves nothing between its bars, and a suffix that
    // is no number still gives the effect's 10.
    EXPECT_EQ(r->m_skillEffectDesc, "10|150%|15%|1.5|2|1.5|3|2|10||10");

    struct Case {
        const char* name;
        int32_t skill;
        std::vector<int32_t> adds;
        const char* shown;
        int32_t base;
        int32_t buffRate;
        int32_t duration;
        int32_t interval;
        std::vector<int32_t> args1;
    };
    // Addition 10 twice: base 10 + 5 + 5 = 20, buff rate 155 + 20 + 20 = 195, duration 1500 + 500
    // + 500 = 2500, argument 10 + 7 + 7 = 24. The interval, 2000 less 5000, stops at 0. With
    // addition 11 the numbers start from row 201, so base is 99 + 5 = 104 and the buff rate 0 + 20
    // = 20, though addition 10 names skill 200.
    const std::vector<Case> cases = {
        {"an addition twice applies twice", 200, {10, 10}, "Slash", 20, 195, 2500, 0, {0, 24}},
        {"replaced, the own additions still apply", 200, {11, 10}, "Slash II", 104, 20, 2000, 0, {0, 17}},
        {"a replacement to id 0 keeps the skill", 200, {13}, "Slash", 10, 155, 1500, 2000, {0, 10}},
        {"no buff: only the buff rate", 300, {12}, "Jab", 1, 30, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = active(c.skill, c.adds);
        // The id stays the one asked for even when the shown name and numbers come from skill 201.
        EXPECT_EQ(a->m_skillId, c.skill);
        EXPECT_EQ(a->m_skillname, c.shown);
        EXPECT_EQ(a->m_base_damage, c.base);
        EXPECT_EQ(a->m_buff_rate, c.buffRate);
        EXPECT_EQ(a->m_skillbuffData.m_duration_time, c.duration);
        EXPECT_EQ(a->m_skillbuffData.m_interval, c.interval);
        EXPECT_EQ(*skills::effectArgs(a->m_skillbuffData.m_skilleffectData, 1), c.args1);
    }
    auto jab = active(300, {});
    // Without a buff the effect places are all empty, and an empty place counts as type 0.
    EXPECT_TRUE(jab->isHasEffect(0));
    EXPECT_FALSE(jab->isHasEffect(5));

    // Another form: its row over the record, the buff kept where the form has none.
    ASSERT_TRUE(r->replaceSkillAvatar(300));
    // The buff id follows the new row, which has none, but the buff record loaded for 70 stays and
    // still answers for effect type 5.
    EXPECT_EQ(r->m_buffid, 0);
    EXPECT_TRUE(r->isHasEffect(5));
    EXPECT_EQ(r->m_skillEffectDesc, "jab");
    EXPECT_EQ(r->m_skillId, 200);
    // Base damage and damage rate come from row 300, where a missing rate reads as 0; the id 200
    // and buff 70 are the record's own.
    EXPECT_EQ(r->ToString(), "SkillId:200m_base_damage:1m_damage_rate0BuffId70 m_duration_value3 ");

    // A skill of type 1 without its active row is a content error, reported; the texts are kept.
    auto broken = active(400, {});
    EXPECT_EQ(broken->m_skillname, "Broken");
    EXPECT_NE(logText().find("active_skill_proto: no row 400"), std::string::npos);
}

// The steps build on each other: each message changes the sets left by the one before, so the
// expected sizes depend on the order.
TEST_F(SkillTest, TheSkillManagerKeepsEachHerosSetFromTheMessages) {
    Global::install<HeroInfoManager>();
    Global::install<SkillManager>();
    SkillManager& sm = *Global::get<SkillManager>();
    // The roster comes first, since the lord's skill queries below need to know that hero 1 is the
    // lord.
    qz_net::hero_init_s2c roster;
    roster.heros = {heroRec({1, 1, 0}), heroRec({2, 2, 101})};
    receive(roster);

    auto set = [](int64_t hero, int32_t main, std::vector<int32_t> ids) {
        qz_net::hero_skill hs;
        hs.heroid = hero;
        hs.main_skillid = main;
        for (int32_t id : ids) {
            qz_net::magic_skill m;
            m.skillid = id;
            hs.skills.push_back(m);
        }
        return hs;
    };
    qz_net::skill_init_s2c init;
    init.hero_skills = {set(1, 200, {200, 201, 300, 100}), set(2, 100, {100}), set(2, 1, {}), set(3, 1, {})};
    receive(init);
    // Hero 2 comes twice: its first set stays, and hero 3 after it is still filed.
    EXPECT_EQ(sm.getNormalSkillId(2), 100);
    // Hero 3 is not in the roster, so a set does not need a known hero.
    EXPECT_EQ(sm.getNormalSkillId(3), 1);
    EXPECT_EQ(sm.getAngerSkillId(1), 200);
    // A hero without a set answers 0.
    EXPECT_EQ(sm.getAngerSkillId(9), 0);

    // The lord's active skills of a school level, by the school order.
    std::vector<int32_t> ids;
    for (const auto& s : sm.getLordRoleActiveSkillByLevel(2)) {
        ids.push_back(s->m_skillId);
    }
    // Both skills are of school level 2; 201 has order 1 and 200 has order 5, so the message's
    // order is reversed.
    EXPECT_EQ(ids, (std::vector<int32_t>{201, 200}));
    EXPECT_TRUE(sm.getIshaveLordRoleActiveSkill(3));
    EXPECT_FALSE(sm.getIshaveLordRoleActiveSkill(4));
    // Skill 100 is the fourth in the lord's set but passive, so it is not counted.
    EXPECT_EQ(sm.getAllLordRoleActiveSkill().size(), 3u);

    // A skill the hero lacks: a fresh record each call with the flag, none without.
    auto a = sm.getHeroSkillData(2, 300, true);
    ASSERT_TRUE(a);
    // The first record is still held here, so the second cannot reuse its address and the
    // comparison is sound.
    EXPECT_NE(a, sm.getHeroSkillData(2, 300, true));
    EXPECT_FALSE(sm.getHeroSkillData(2, 300, false));
    // Asking with the flag builds a record without filing it, so the hero still has not learned
    // the skill.
    EXPECT_FALSE(sm.IsLearnSkill(2, 300));

    // A passive skill replaced by an addition is found by the server's id.
    qz_net::skill_add_skilladd_s2c add;
    add.heroid = 2;
    add.skillid = 100;
    add.skilladdid = 3;
    receive(add);
    // Addition 3 makes the skill show as 102, but the lookup key remains 100.
    auto guard = sm.getHeroSkillData(2, 100, false);
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->m_skillname, "Guard II");
    add.skilladdid = 0;
    receive(add);
    // Only addition 3 is in the list, as the message with id 0 added nothing.
    EXPECT_EQ(std::dynamic_pointer_cast<BeActiveSkillData>(guard)->m_skilladdtion.size(), 1u);

    // The anger skill swapped in place; an unknown original changes nothing.
    qz_net::skill_update_ap_skill_s2c ap;
    ap.heroid = 1;
    ap.ori_ap_skillid = 200;
    ap.ap_skillid = 300;
    receive(ap);
    EXPECT_EQ(sm.getAngerSkillId(1), 300);
    ap.ori_ap_skillid = 777;
    ap.ap_skillid = 100;
    receive(ap);
    // A swap keeps the length of the list, and the refused one does not append 100 either.
    EXPECT_EQ(sm.skillSet(1)->p_SkillIds.size(), 4u);

    // This message carries only a skill id and no hero; it goes to the lord's set. That set was
    // sent with 201 in it, and the list still grows from 4 to 5.
    receive(qz_net::skill_add_s2c(int32_t{201}));
    EXPECT_EQ(sm.skillSet(1)->p_SkillIds.size(), 5u);
    EXPECT_TRUE(sm.getLordSkillData(201, false));

    qz_net::skill_update_s2c update;
    // Hero 5 is in neither the roster nor the first skill message.
    update.hero_skill = set(5, 300, {300});
    receive(update); // a hero without a set gets one
    EXPECT_EQ(sm.getNormalSkillId(5), 300);
}

} // namespace
} // namespace kt::testing
