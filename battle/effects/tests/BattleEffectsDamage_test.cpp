// Damage and rate modifiers: the values they answer by scope, level and state, the skill damage
// rate parts a hit takes from them, how the unit's rules read them, and their skill additions and
// tip texts.
#include "battle/core/tests/EffectFamilyTestSupport.h"

#include "battle/core/BattleEffectHooks.h"
#include "battle/core/BattleTipHooks.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "core/lang/LanguageManager.h"
#include "ui/tests/ShippedTexts.h"

namespace kt::testing {

TEST(BattleDamageEffects, ValuesAnswerByScopeLevelAndTheAttackedUnitsState) {
    struct Case {
        const char* what;
        int32_t type;
        std::vector<int32_t> args;
        int32_t level;
        EffectSet enemyStates;
        int64_t isSkill;
        int32_t expected;
    };
    const Case cases[] = {
        {"bonus for skills only, normal attack", 3, {1, 40}, 3, {}, 0, 0},
        {"bonus for skills only, skill, by level", 3, {1, 40}, 3, {}, 1, 120},
        {"bonus for every hit", 4, {0, 40}, 2, {}, 0, 80},
        {"flat damage", 16, {25}, 4, {}, 0, 25},
        {"unmissable chance", 45, {300}, 1, {}, 0, 300},
        {"critical chance capped", 31, {1, 12000}, 1, {{8, {}}}, 0, 9999},
        {"critical needs the mode's state", 31, {3, 500}, 1, {{8, {}}}, 0, 0},
        {"critical with any state", 31, {1, 500}, 1, {{8, {}}}, 0, 500},
        {"critical chance and damage packed", 31, {5, 500, 300}, 1, {{11, {}}}, 0, 3000500},
        {"skill count bonus off the leader", 19, {0, 70}, 1, {}, 1, 0},
    };
    for (const Case& c : cases) {
        FamilyFight f;
        if (!c.enemyStates.empty()) {
            f.buff(ENEMY, c.enemyStates);
        }
        f.buff(HERO, {{c.type, c.args}}, ENEMY, c.level);
        EXPECT_EQ(f.unit(HERO).effectSum(c.type, &f.unit(ENEMY), c.isSkill), c.expected) << c.what;
    }

    FamilyFight f;
    // Carried by a passive skill an effect has no level.
    BattleDeActiveSkillData passive(BeActiveSkillData{}, HERO);
    const std::vector<int32_t> args{0, 40};
    BattleEffectDamageAdd onPassive(3, args, &f.unit(HERO), f.unit(HERO));
    onPassive.p_carrier = &passive;
    EXPECT_EQ(onPassive.get_value(nullptr, 0), 40);
    // Two critical bonuses add up before they are unpacked.
    f.buff(ENEMY, {{8, {}}});
    f.buff(HERO, {{31, {1, 6000}}, {31, {1, 7000}}});
    const int32_t sum = f.unit(HERO).effectSum(31, &f.unit(ENEMY));
    EXPECT_EQ(BattleEffectAddCrt::get_crt(sum), 3000);
    EXPECT_EQ(BattleEffectAddCrt::get_crt_damage(sum), 1);
    // A leader with enough skills gets the skill count bonus and shows its display.
    f.buff(LORD, {{19, {1, 70}}});
    EXPECT_EQ(f.unit(LORD).effectSum(19), f.unit(LORD).skills().empty() ? 0 : 70);
    EXPECT_EQ(f.effect<BattleEffectMagicNumValueAdd>(LORD, 19).isShowFx(), !f.unit(LORD).skills().empty());
    f.buff(HERO, {{19, {0, 70}}});
    EXPECT_FALSE(f.effect<BattleEffectMagicNumValueAdd>(HERO, 19).isShowFx());
}

TEST(BattleDamageEffects, SkillDamageRatePartsComeFromTheCasterAndTheSkillsBuff) {
    struct Case {
        const char* what;
        int32_t type;
        std::vector<int32_t> args;
        int64_t targetHp;
        int32_t targetAp;
        int32_t expected;
    };
    // The enemy's maximum HP is 100.
    const Case cases[] = {
        {"above the HP threshold", 68, {500, 150}, 60, 0, 150}, {"at the HP threshold", 68, {500, 150}, 50, 0, 0},
        {"AP below one step", 69, {50, 10}, 100, 50, 0},        {"AP of one step", 69, {50, 10}, 100, 99, 10},
        {"AP of two steps", 69, {50, 10}, 100, 100, 20},        {"lost HP of six steps", 83, {100, 7}, 35, 0, 42},
        {"lost HP not above one step", 83, {100, 7}, 90, 0, 0}, {"per carrier level", 95, {15}, 100, 0, 45},
    };
    for (const Case& c : cases) {
        FamilyFight f;
        f.setHp(ENEMY, c.targetHp);
        f.setAp(ENEMY, c.targetAp);
        f.buff(HERO, {{c.type, c.args}}, ENEMY, 3);
        EXPECT_EQ(BattleEffectHooks::skillRateParts(f.unit(HERO), f.unit(ENEMY), nullptr).mul, c.expected) << c.what;
    }

    FamilyFight f;
    // One of each multiplier type counts, the first.
    f.buff(HERO, {{95, {10}}, {95, {500}}, {68, {0, 5}}});
    EXPECT_EQ(BattleEffectHooks::skillRateParts(f.unit(HERO), f.unit(ENEMY), nullptr).mul, 15);

    // The skill buff's active effects: its holder's state decides the special damage type, the
    // caster's lost HP and AP the rate.
    f.buff(ENEMY, {{11, {}}, {9, {}}});
    f.setHp(HERO, 600);
    f.setAp(HERO, 100);
    BattleBuff skillBuff(f.unit(ENEMY), &f.unit(HERO),
                         buffRecord(950, {{106, {1, 100, 50}}, {110, {10, 5}}, {111, {10, 5, 30}}}, 2), true);
    skillBuff.p_level = 2;
    const BattleSkillRateParts p = BattleEffectHooks::skillRateParts(f.unit(HERO), f.unit(ENEMY), &skillBuff);
    EXPECT_EQ(p.specialDamageType, BattleDefine::HP_EFFECT_TYPE_POISION) << "poison is tested before stun";
    EXPECT_EQ(p.specialRateAdd, 200);
    EXPECT_EQ(p.rateAdd, 40 * 5 / 10 + 30) << "lost 40 % gives 20, AP 100 gives 50 capped to 30";
    // Active effects never enter a list.
    EXPECT_FALSE(f.unit(ENEMY).effectList().hasEffect(106));
    f.buff(ENEMY, {{106, {8, 100, 50}}});
    EXPECT_FALSE(f.unit(ENEMY).effectList().hasEffect(106));
}

TEST(BattleDamageEffects, TheUnitsRulesReadHealingAttributesApAndDefence) {
    struct Heal {
        int32_t rate;
        int32_t type;
        int64_t expected;
    };
    const Heal heals[] = {
        {-200, BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, 400},
        {-1500, BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, 0},
        {500, BattleDefine::HP_EFFECT_TYPE_BUFF_RECOVER, 750},
        {-1500, BattleDefine::HP_EFFECT_TYPE_BUFF_RELIVE, 500},
    };
    for (const Heal& h : heals) {
        FamilyFight f;
        f.buff(HERO, {{57, {h.rate}}});
        f.setHp(HERO, 100);
        EXPECT_EQ(f.unit(HERO).procHpChange(h.type, 500, nullptr, false), h.expected) << h.rate << " " << h.type;
    }

    FamilyFight f;
    BattleBaseController& u = f.unit(HERO);
    // Attribute pairs are folded into the carrier's changes and never enter the list.
    const auto critical = [&] { return u.p_creature->p_Data->get(AttrKeyDefine::ATTR_CRITICAL).toInt32(); };
    const int32_t before = critical();
    f.buff(HERO, {{1, {12, 150, 7}}});
    EXPECT_FALSE(u.effectList().hasEffect(1));
    EXPECT_EQ(critical(), before + 150);

    // A unit that cannot gain AP still loses it.
    f.buff(HERO, {{89, {}}});
    f.setAp(HERO, 50);
    u.procApChange(25);
    EXPECT_EQ(u.ap(), 50);
    u.procApChange(-20);
    EXPECT_EQ(u.ap(), 30);

    // A target that loses its defence, or a caster that disregards it, is hit without it.
    BattleBaseController& enemy = f.unit(ENEMY);
    f.setAttr(HERO, AttrKeyDefine::ATTR_FORCE_POWER, 300);
    f.setAttr(ENEMY, AttrKeyDefine::ATTR_FORCE_DEFENSE, 100);
    int32_t base = 0;
    int64_t rate = 0;
    const auto damage = [&] { return u.calcNormalDamage(u, enemy, base, rate, 0, 100, 1000, 0, false); };
    const int64_t withDefence = damage();
    auto lose = f.buff(ENEMY, {{88, {}}});
    EXPECT_GT(damage(), withDefence);
    enemy.buffMgr().removeBuff(lose, true);
    EXPECT_EQ(damage(), withDefence);
    f.buff(HERO, {{90, {}}});
    EXPECT_GT(damage(), withDefence);
}

TEST(BattleDamageEffects, AdditionsMergeByTypeAndTipsFormatTheirArgument) {
    struct Merge {
        int32_t type;
        std::vector<int32_t> values;
        std::vector<int32_t> add;
        std::vector<int32_t> expected;
    };
    const Merge merges[] = {
        {31, {1, 100}, {3, 50, 200}, {3, 150}},
        {31, {1, 100, 10}, {3, 50, 200}, {3, 150, 210}},
        {1, {12, 10}, {12, 5, 3, 7}, {12, 15, 3, 7}},
        {2, {1, 150}, {9, 50}, {1, 200}},
        {3, {1, 100}, {0, 20}, {0, 120}},
        {16, {30}, {5}, {35}},
        {20, {9001}, {9002}, {9002}},
        {26, {9301, 500, 500, 1000}, {9302, 10, 20, 30}, {9302, 510, 520, 1030}},
        {32, {100, 50, 50}, {200, 1, 2}, {200, 51, 52}},
        {106, {1, 100, 50}, {5, 10, 20}, {1, 110, 70}},
        {29, {9007}, {1}, {9007}},
        {44, {155, 9006}, {10}, {165, 9006}},
        {43, {1200}, {300}, {1500}},
        {18, {5, 300}, {5, 100, 1, 50}, {5, 400, 1, 50}},
        {41, {2}, {5}, {2, 5}},
        {6, {1001}, {1002, 1003}, {1002}},
        {6, {1001, 2001}, {1002, 2002}, {1002, 2002}},
    };
    for (const Merge& m : merges) {
        std::vector<int32_t> v = m.values;
        BattleEffectManager::effect_values_add(m.type, v, m.add);
        EXPECT_EQ(v, m.expected) << m.type;
    }
    // Attribute names and changes come from the item rules, state and mode texts from the package's
    // language texts.
    const ShippedTexts texts;
    auto& hooks = Services<BattleTipHooks>::get();
    hooks.getAttrOnlyStr = [](int32_t key) { return fmt::format("attr{}", key); };
    hooks.isPercentEffectKey = [](int32_t key) { return key == 7; };
    hooks.getAttrEffectStr = [](int32_t key, int64_t value) { return fmt::format("attr{}={}", key, value); };
    struct Tip {
        int32_t type;
        std::vector<int32_t> args;
        int32_t argIndex;
        std::string expected;
    };
    const Tip tips[] = {
        {2, {0, 150}, -1, "15%"},
        {39, {1, 500, 125}, 2, "50%"},
        {7, {1, 125}, 0, "12.5%"},
        {44, {155, 9006}, 0, "15%"},
        {45, {155}, 0, "15.5%"},
        {16, {-20}, 0, "-20"},
        {19, {3, 70}, 1, "70"},
        {111, {10, -25, 300}, 1, "2.5"},
        {62, {1, 2}, 0, ""},
        {1, {12, -25}, 1, "-25"},                             // neither above 100 nor a percentage key: no plus sign
        {1, {105, 30}, 1, "+3%"},                             // keys above 100 are percentages
        {1, {7, 125}, 1, "+12.5%"},                           // a percentage key of the item rules
        {1, {12, 0}, 1, "+0"},                                // zero takes the plus sign
        {1, {12, -25, 105, 30}, 2, "attr105"},                // an even argument names the attribute
        {1, {12, -25, 105, 30}, -1, "attr12=-25,attr105=30"}, // no argument: every pair
        {1, {12, -25}, 4, "attr12=-25"},                      // outside the list: every pair
        {18, {5, 300, 1, 155}, -1, "Stun resistance 30%,All state resistance 15%"},
        {18, {5, 300, 11, 100}, 0, "Stun resistance 30%,"}, // a state without a text leaves its place empty
        {106, {2, -125, 50}, -1, "Skill damage +12.5% against a burning target"},
    };
    for (const Tip& t : tips) {
        EXPECT_EQ(BattleEffectManager::getEffectArgDesc(t.type, t.args, t.argIndex), t.expected)
            << t.type << " " << t.argIndex;
    }
    Services<BattleTipHooks>::reset();
}

} // namespace kt::testing
