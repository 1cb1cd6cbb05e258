// Transformation, cast-triggered and servant effects: the allies a transformation absorbs and what
// it gains, the draws and receivers of the lord's cast buffs, and servants that strike at their
// interval until the wave changes.
#include "battle/core/tests/EffectFamilyTestSupport.h"

#include "battle/effects/BattleEffectsTransform.h"

#include <algorithm>

namespace kt::testing {

namespace {

double changeOf(const std::vector<Attr>& attrs, uint32_t key) {
    for (const Attr& a : attrs) {
        if (a.key == key) {
            return a.value;
        }
    }
    return -1;
}

} // namespace

TEST(BattleTransformEffects, TheLeaderAbsorbsItsLivingAlliesButNotSummons) {
    FamilyFight f;
    ASSERT_TRUE(f.core().createDynamicMonster(monster(106, 6), 1, -1));
    f.steps(30);
    ASSERT_TRUE(f.core().getCreatureById(106));
    f.kill(104);
    int32_t power = 0;
    int32_t forceDefence = 0;
    int32_t magicDefence = 0;
    int64_t hp = 0;
    for (int64_t id : {101, 102, 103}) {
        f.setAttr(id, AttrKeyDefine::ATTR_FORCE_POWER, 100 * id);
        f.setAttr(id, AttrKeyDefine::ATTR_FORCE_DEFENSE, id);
        f.setAttr(id, AttrKeyDefine::ATTR_MAGIC_DEFENSE, 2 * id);
        f.setHp(id, 500 + id);
        power += f.unit(id).getPower();
        forceDefence += static_cast<int32_t>(id);
        magicDefence += static_cast<int32_t>(2 * id);
        hp += 500 + id;
    }
    SkillBuffData d = buffRecord(9012, {{26, {9301, 500, 500, 1000}}});
    auto buff = std::make_shared<BattleBuff>(f.unit(LORD), &f.unit(LORD), d, true);
    auto& avatar = dynamic_cast<BattleEffectAvatar&>(*buff->effects()->front());
    auto attrs = avatar.on_passtive_attrs();
    ASSERT_TRUE(attrs);
    for (int64_t id : {101, 102, 103}) {
        EXPECT_TRUE(f.unit(id).isDead()) << id;
    }
    EXPECT_FALSE(f.unit(106).isDead()) << "a summon is not absorbed";
    EXPECT_FALSE(f.unit(LORD).isDead());
    EXPECT_FALSE(buff->IsCanDeleteBatch);
    EXPECT_TRUE(avatar.isShown());
    EXPECT_EQ(changeOf(*attrs, 1001), power / 2);
    EXPECT_EQ(changeOf(*attrs, 1002), power / 2);
    EXPECT_EQ(changeOf(*attrs, 1003), forceDefence / 2);
    EXPECT_EQ(changeOf(*attrs, 1004), magicDefence / 2);
    EXPECT_EQ(changeOf(*attrs, 1005), static_cast<double>(hp));
    avatar.off_passtive_attrs();
    EXPECT_FALSE(avatar.isShown());
    EXPECT_EQ(BattleEffectAvatar::getModelId(f.core().context().tables(), {9301}), 7);

    // A creature row that does not exist turns nobody into anything and spares the allies.
    FamilyFight g;
    d.m_skilleffectData.m_argsList[0] = {999999, 500, 500, 1000};
    auto none = std::make_shared<BattleBuff>(g.unit(LORD), &g.unit(LORD), d, true);
    EXPECT_FALSE(none->effects()->front()->on_passtive_attrs());
    EXPECT_FALSE(g.unit(101).isDead());

    // The absorbed power is summed and scaled in 32 bits, wrapping.
    FamilyFight h;
    uint32_t sum = 0;
    for (int64_t id : {101, 102, 103, 104}) {
        h.setAttr(id, AttrKeyDefine::ATTR_FORCE_POWER, 1500000000);
        sum += static_cast<uint32_t>(h.unit(id).getPower());
    }
    auto strong = std::make_shared<BattleBuff>(h.unit(LORD), &h.unit(LORD),
                                               buffRecord(9012, {{26, {9301, 500, 500, 1000}}}), true);
    auto gained = strong->effects()->front()->on_passtive_attrs();
    ASSERT_TRUE(gained);
    const auto wrapped = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(sum)) * 500u);
    EXPECT_EQ(changeOf(*gained, 1001), wrapped / 1000);
}

TEST(BattleTransformEffects, CastBuffsDrawOncePerCastAndSkipImmuneEnemies) {
    struct Case {
        const char* what;
        int32_t type;
        std::vector<int32_t> args;
        BattleType battle;
        int64_t holder;
        EffectSet immuneEnemy;
        uint64_t draws;
        std::vector<int64_t> ownTeam;
        std::vector<int64_t> enemyTeam;
    };
    const Case cases[] = {
        {"own team, certain", 44, {1000, 9011}, BattleType::FEILD_1V1, LORD, {}, 1, {9011}, {}},
        {"own team, never: still one draw", 44, {0, 9011}, BattleType::FEILD_1V1, LORD, {}, 1, {}, {}},
        {"enemy team", 63, {1000, 9001}, BattleType::FEILD_1V1, LORD, {}, 1, {}, {9001}},
        {"an enemy immune to stun is skipped",
         63,
         {1000, 9001},
         BattleType::FEILD_1V1,
         LORD,
         {{41, {5}}},
         1,
         {},
         {9001}},
        {"guild boss: the attackers' debuff is dropped undrawn",
         63,
         {1000, 9001},
         BattleType::GUILDBOSS,
         LORD,
         {},
         0,
         {},
         {}},
        {"guild boss: the defenders' works", 63, {1000, 9001}, BattleType::GUILDBOSS, ENEMY_LORD, {}, 1, {}, {9001}},
    };
    for (const Case& c : cases) {
        FamilyFight f(input({heroes(1, 100)}, {monsters(2, 200)}, 13001, c.battle));
        f.buff(c.holder, {{c.type, c.args}});
        if (!c.immuneEnemy.empty()) {
            f.buff(202, c.immuneEnemy);
        }
        for (int64_t id : {101, 102, 201, 202}) {
            f.unit(id).clearReflect();
        }
        const uint64_t before = f.draws();
        BattleCastRules::onSpelledActiveSkill(f.unit(c.holder));
        EXPECT_EQ(f.draws() - before, c.draws) << c.what;
        // The holder's team is read through 101, the enemies through 201 and the immune 202.
        const int64_t own = c.holder == LORD ? 101 : 201;
        const int64_t enemy = c.holder == LORD ? 201 : 101;
        EXPECT_EQ(f.queuedBuffs(own), c.ownTeam) << c.what;
        EXPECT_EQ(f.queuedBuffs(enemy), c.enemyTeam) << c.what;
        if (!c.immuneEnemy.empty()) {
            EXPECT_TRUE(f.queuedBuffs(202).empty()) << c.what;
        }
    }

    // The caster's own cast buff lands at once, for active skills and for a unit that is no leader.
    FamilyFight f;
    f.buff(101, {{20, {9011}}});
    const int32_t before = f.unit(101).buffCount();
    BattleCastRules::onSpelledActiveSkill(f.unit(101));
    EXPECT_EQ(f.unit(101).buffCount(), before + 1);
    EXPECT_TRUE(f.unit(101).buffMgr().getBuffById(9011));
}

TEST(BattleTransformEffects, ServantsStrikeAtTheirIntervalUntilTheWaveChanges) {
    FamilyFight f;
    f.buff(101, {{97, {1000, 3000, 1, 9001}}});
    auto& servants = f.effect<BattleEffectDeActiveKillToBeServant>(101, 97);
    for (int64_t dead : {202, 203}) {
        servants.on_someone_dead(f.unit(dead), &f.unit(101));
    }
    servants.on_someone_dead(f.unit(204), &f.unit(102));
    ASSERT_EQ(servants.servants().size(), 2u) << "only the holder's kills serve";
    ASSERT_TRUE(servants.target());
    // Each servant strikes once its interval has passed since it was taken or last struck; a
    // strike is a certain buff from the holder, which draws once against resistance.
    std::vector<DrawRecord> trace;
    f.core().random().setTrace(&trace);
    const auto strikes = [&] {
        return std::count_if(trace.begin(), trace.end(),
                             [](const DrawRecord& d) { return d.site == DrawSite::ENEMY_BUFF; });
    };
    f.steps(90);
    EXPECT_EQ(strikes(), 0);
    f.steps(20);
    EXPECT_EQ(strikes(), 2);
    f.steps(100);
    EXPECT_EQ(strikes(), 4);
    f.core().random().setTrace(nullptr);
    servants.on_goto_next_wave();
    EXPECT_TRUE(servants.servants().empty());
    EXPECT_FALSE(servants.target());

    // With no enemy left, no target is found and nothing is struck.
    FamilyFight g;
    g.buff(101, {{97, {1000, 0, 1, 9001}}});
    auto& lonely = g.effect<BattleEffectDeActiveKillToBeServant>(101, 97);
    g.killTeam(2);
    lonely.on_someone_dead(g.unit(201), &g.unit(101));
    EXPECT_EQ(lonely.servants().size(), 1u);
    EXPECT_FALSE(lonely.target());
    lonely.onUpdate();
    EXPECT_FALSE(lonely.target());
}

// An effect type's feedback visual stands on its unit until the effect leaves, and the servants'
// marker follows the unit they strike until the wave changes; both from the effect-show table.
TEST(BattleCastDisplay, FeedbackVisualsAndTheServantsMarkerComeAndGoWithTheirEffects) {
    auto tables = tablesWithRows(
        {{"effect_show_proto",
          R"("97": {"caster_fly_name": "", "target_fly_name": "", "caster_effectId": 0, "target_effectId": 77})"}});
    TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}), tables);
    b.startFight();
    // Bewitched (91): the content's row shows effect 1 on the holder.
    BattleBuffPtr bewitch = giveBuff(b, 201, 101, 9901, 91, {});
    ASSERT_EQ(b.display->feedback.size(), 1u);
    const auto [charm, shown] = *b.display->feedback.begin();
    EXPECT_EQ(shown, (std::pair<int64_t, int32_t>{201, 1}));
    EXPECT_FALSE(b.display->ended.count(charm));
    b.unit(201).buffMgr().removeBuff(bewitch, true);
    EXPECT_TRUE(b.display->ended.count(charm));

    giveBuff(b, 101, 101, 9902, 97, {1000, 3000, 1, 1});
    auto* servants = dynamic_cast<BattleEffectDeActiveKillToBeServant*>(b.unit(101).effectList().findEffect(97));
    ASSERT_TRUE(servants);
    servants->on_someone_dead(b.unit(202), &b.unit(101));
    ASSERT_TRUE(servants->target());
    const int64_t marker = b.display->lastHandle;
    EXPECT_EQ(b.display->feedback.at(marker), (std::pair<int64_t, int32_t>{servants->target()->id(), 77}));
    servants->on_goto_next_wave();
    EXPECT_TRUE(b.display->ended.count(marker));
}

} // namespace kt::testing
