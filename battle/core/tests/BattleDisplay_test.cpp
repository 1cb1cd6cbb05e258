// What the battle shows and never reads back: the shared display effects of buffs and passive
// skills with their visibility limit, the camera that follows the player's team in dungeons, and
// the units' actions with their pace and whether they wait for the shown action they follow.
#include "BattleTestSupport.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleDisplayEffect.h"
#include "battle/core/BattleTables.h"

#include <algorithm>
#include <filesystem>

namespace kt::testing {
namespace {

using Show = TestDisplay::Show;
constexpr BattleShowStart NOW = BattleShowStart::AT_ONCE;
constexpr BattleShowStart AFTER = BattleShowStart::AFTER_SHOWN;

// The 5-against-5 battle with every unit but `active` stunned, so that only what a test starts
// acts; what the stuns showed is forgotten.
struct QuietFight : TestBattle {
    explicit QuietFight(int64_t active) : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)})) {
        startFight();
        for (int64_t id : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205}) {
            if (id != active) {
                giveBuff(*this, id, id, 990, 11, {});
            }
        }
        display->shows.clear();
    }
    void set(int64_t id, int32_t key, int32_t v) { unit(id).p_creature->p_Data->update(key, World::AttrValue(v)); }
};

} // namespace
} // namespace kt::testing

namespace kt::testing {

namespace {

struct DisplayFight : TestBattle {
    explicit DisplayFight(BattleType type = BattleType::FEILD_1V1)
        : TestBattle(input({heroes(1, 100)}, {monsters(2, 200)}, 13001, type)) {
        startFight();
    }
    BattleDisPlayEffectManager& mgr(int64_t id = 101) { return unit(id).displayMgr(); }
    bool shown(const BattleDisPlayEffectPtr& e) {
        auto it = display->displayShown.find(e->p_displayEffect);
        return it == display->displayShown.end() ? true : it->second;
    }
    BattleBuffPtr buff(int64_t holder, int32_t id, int32_t displayId, int32_t combine = 5) {
        SkillBuffData d;
        d.m_buffId = id;
        d.m_type = 1;
        d.m_combintype = combine;
        d.m_duration_type = 1;
        d.m_duration_time = 1000000;
        d.m_interval = 1000000;
        d.m_displayid = displayId;
        d.m_skilleffectData.m_types[0] = 305;
        d.m_skilleffectData.m_argsList[0] = {};
        auto b = std::make_shared<BattleBuff>(unit(holder), &unit(201), d, true);
        unit(holder).buffMgr().addBuff(b, &unit(201));
        return b;
    }
};

} // namespace

TEST(BattleDisplayEffects, RecordsAreSharedPerIdAndTypeAndEndWithTheirLastHolder) {
    DisplayFight f;
    auto a = f.mgr().addDisPlayEffect(50, 0, 0);
    auto b = f.mgr().addDisPlayEffect(50, 0, 0);
    auto world = f.mgr().addDisPlayEffect(50, 1, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->getRefrence(), 2);
    EXPECT_NE(a, world);
    EXPECT_NE(a->p_displayEffect, world->p_displayEffect);
    EXPECT_EQ(f.display->displayLooks.at(world->p_displayEffect).position, f.core().getCenterPos(1, 3, 4));
    const int64_t engine = a->p_displayEffect;
    f.mgr().disposeDisplayEffect(a);
    EXPECT_FALSE(f.display->ended.count(engine));
    EXPECT_EQ(f.mgr().getDisplayEffect(50, 0), a);
    f.mgr().disposeDisplayEffect(b);
    EXPECT_TRUE(f.display->ended.count(engine));
    EXPECT_EQ(f.mgr().getDisplayEffect(50, 0), nullptr);
    EXPECT_EQ(f.mgr().getDisplayEffect(50, 1), world);
    // A record given back once too often leaves nothing behind and takes no live record with it.
    auto fresh = f.mgr().addDisPlayEffect(50, 0, 0);
    f.mgr().disposeDisplayEffect(a);
    EXPECT_EQ(f.mgr().getDisplayEffect(50, 0), fresh);
}

TEST(BattleDisplayEffects, OnlyTheFirstTwoPlacesShowOrderedRecords) {
    DisplayFight f;
    auto zero = f.mgr().addDisPlayEffect(60, 0, 0);
    auto five = f.mgr().addDisPlayEffect(61, 0, 5);
    auto three = f.mgr().addDisPlayEffect(62, 0, 3);
    ASSERT_EQ(f.mgr().effects().size(), 3u);
    EXPECT_EQ(f.mgr().effects()[0], zero);
    EXPECT_EQ(f.mgr().effects()[1], three);
    EXPECT_EQ(f.mgr().effects()[2], five);
    EXPECT_TRUE(f.shown(zero));
    EXPECT_TRUE(f.shown(three));
    EXPECT_FALSE(f.shown(five));
    // A second record of order 0 takes a place: order 3 goes out of sight as well.
    auto zero2 = f.mgr().addDisPlayEffect(63, 0, 0);
    EXPECT_FALSE(f.shown(three));
    EXPECT_TRUE(f.shown(zero2));
    // Giving one back changes nothing until the next addition.
    f.mgr().disposeDisplayEffect(zero2);
    EXPECT_FALSE(f.shown(three));
    f.mgr().addDisPlayEffect(60, 0, 0);
    EXPECT_TRUE(f.shown(three));
    EXPECT_FALSE(f.shown(five));
}

TEST(BattleDisplayEffects, BuffsHoldTheirDisplayAndAReplacedBuffHandsOverOnlyLoopingOnes) {
    for (bool loops : {true, false}) {
        DisplayFight f;
        f.display->displayLoops = loops;
        // Combine type 1 replaces a buff of the same id.
        f.buff(102, 940, 70, 1);
        auto first = f.mgr(102).getDisplayEffect(70, 0);
        ASSERT_TRUE(first) << loops;
        const int64_t engine = first->p_displayEffect;
        auto second = f.buff(102, 940, 70, 1);
        auto now = f.mgr(102).getDisplayEffect(70, 0);
        ASSERT_TRUE(now) << loops;
        EXPECT_EQ(now->getRefrence(), 1) << loops;
        // Looping effects stay on screen without a restart; others end and the new buff makes its own.
        EXPECT_EQ(now->p_displayEffect == engine, loops);
        EXPECT_EQ(f.display->ended.count(engine) == 1, !loops);
        f.unit(102).buffMgr().removeBuff(second, true);
        EXPECT_EQ(f.mgr(102).getDisplayEffect(70, 0), nullptr) << loops;
    }
}

TEST(BattleCamera, DungeonsFollowTheLivingLeaderOfThePlayersTeam) {
    DisplayFight dungeon(BattleType::DUNGEON);
    ASSERT_FALSE(dungeon.display->follows.empty());
    EXPECT_EQ(dungeon.display->follows.back(), 105);
    dungeon.kill(105);
    EXPECT_EQ(dungeon.display->follows.back(), 104);
    dungeon.killTeam(1);
    EXPECT_EQ(dungeon.display->follows.back(), 0);

    DisplayFight field;
    field.kill(105);
    EXPECT_TRUE(field.display->follows.empty());
}

// A cast shows on the display what only the display plays: its special move towards the point
// its row gives, its sound, and a cast effect that ends with the interrupted cast.
TEST(BattleCastDisplay, ACastPlaysItsSpecialMoveAndSoundAndEndsItsEffectWhenInterrupted) {
    using Edits = std::vector<std::pair<std::string, std::string>>;
    const std::pair<std::string, std::string> sound{"\"sing_sound\": \"0\",\n  \"cast_action\": 1",
                                                    "\"sing_sound\": \"s_sing\",\n  \"cast_action\": 1"};
    struct Case {
        Edits edits;
        int32_t specialId;
    };
    // Arrow Rain (row 2) with the content's slide (row 2 of the special moves: half a metre short
    // of the target), and with a wind-up action of -1, a leap past the enemy leader's place.
    const std::vector<Case> cases = {
        {{sound,
          {"\"sing_special_action\": 0,\n  \"sing_time\": 600", "\"sing_special_action\": 2,\n  \"sing_time\": 600"}},
         2},
        {{sound, {"\"sing_action\": 1", "\"sing_action\": -1"}}, 1},
    };
    for (const Case& c : cases) {
        TestBattle b(input({heroes(1, 100)}, {monsters(2, 200)}),
                     tablesWithRows({}, {{"active_skill_proto", c.edits}}));
        b.startFight();
        BattleBaseController& caster = b.unit(101);
        const engine::Vector3 here = caster.p_creature->getLocation();
        caster.procCastFromServer(2);
        ASSERT_TRUE(caster.isChanting()) << c.specialId;
        ASSERT_EQ(b.display->specials.size(), 1u) << c.specialId;
        const auto& move = b.display->specials.front();
        EXPECT_EQ(move.unit, 101);
        EXPECT_EQ(move.id, c.specialId);
        engine::Vector3 want;
        if (c.specialId == 2) {
            const engine::Vector3 target = b.unit(205).p_creature->getLocation();
            want = target + (target - here).normalized() * -0.5f;
        } else {
            const engine::Vector3 leader = *b.core().getTeamMemberWorldPos(2, 5);
            want = here + (leader - here) * 1.5f;
        }
        EXPECT_NEAR(move.at.x, want.x, 1e-3) << c.specialId;
        EXPECT_NEAR(move.at.z, want.z, 1e-3) << c.specialId;
        EXPECT_EQ(b.display->sounds, (std::vector<std::pair<int64_t, std::string>>{{101, "s_sing"}}));
        const int64_t glow = b.display->lastHandle;
        caster.interrupt_skill();
        EXPECT_EQ(b.display->castEnded, (std::map<int64_t, bool>{{glow, true}}));
        EXPECT_EQ(b.display->soundsStopped, std::vector<int64_t>{101});
    }
}

// The battle's own table set carries the tables of what it shows; one missing from a content
// folder refuses the set, naming the file.
TEST(BattleCastDisplay, TheBattlesTablesCarryTheEffectShowsAndSpecialMovesAndNeedThem) {
    EXPECT_TRUE(contentTables()->effectShows().Find(int64_t{91}));
    EXPECT_TRUE(contentTables()->specialActions().Find(int64_t{2}));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kt_battle_tables_without_shows";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "GameData");
    for (const std::string& name : BattleTables::names()) {
        if (name != "effect_show_proto") {
            std::filesystem::copy_file(kt::testing::contentDir() + "/GameData/" + name + ".bytes",
                                       dir / "GameData" / (name + ".bytes"));
        }
    }
    auto t = BattleTables::load(dir.string());
    ASSERT_FALSE(t);
    EXPECT_NE(t.error().message.find("effect_show_proto"), std::string::npos) << t.error().message;
    std::filesystem::remove_all(dir);
}

// A cast's animations take the caster's attack speed: the wind-up gains half of it, the cast's
// finish all of it, the channel none. The action that follows an ended one (the idle after the
// finish) is asked at the next step and waits for the shown one; the others replace it at once.
TEST(BattleActionDisplay, ACastsAnimationsTakeTheAttackSpeedAndItsIdleWaitsForTheShownFinish) {
    QuietFight f(101);
    BattleBaseController& u = f.unit(101);
    // Slow, and attacking only when told.
    f.set(101, AttrKeyDefine::ATTR_ATTACK_SPEED, -500);
    f.set(101, AttrKeyDefine::ATTR_ATTACK_CD, 1000000);
    ASSERT_EQ(u.getAttackSpeedX1k(500), 1250);
    ASSERT_EQ(u.getAttackSpeedX1k(1000), 1500);
    u.m_moveToTargetTag = false;
    // Arrow Rain: the wind-up "skill_01", the channel "cast_01", then "castfin_01".
    u.setSkillSetId(2);
    u.procCastSetSkill();
    ASSERT_TRUE(u.isChanting());
    for (int i = 0; i < 400 && u.statu() != BattleStatu::STATU_IDLE; ++i) {
        f.steps(1);
    }
    ASSERT_EQ(u.statu(), BattleStatu::STATU_IDLE);
    ASSERT_EQ(f.display->showsOf(101).size(), 3u);
    f.steps(1);
    EXPECT_EQ(f.display->showsOf(101), (std::vector<Show>{{101, "skill_01", 1000.0f / 1250.0f, NOW},
                                                          {101, "cast_01", 1.0f, NOW},
                                                          {101, "castfin_01", 1000.0f / 1500.0f, NOW},
                                                          {101, "idle_01", 1.0f, AFTER}}));

    // A normal attack's animation is a wind-up too.
    f.display->shows.clear();
    u.setSkillSetId(1);
    u.procCastSetSkill();
    f.steps(1);
    EXPECT_EQ(f.display->showsOf(101),
              (std::vector<Show>{{101, "attack", 1000.0f / 1250.0f, NOW}, {101, "idle_01", 1.0f, AFTER}}));
}

// The reactions of a unit: a hurt and its idle, a knock-down's crash and its hang, the standing
// up when it ends, and death with the fade that waits for the shown "dead"; a unit whose time ran
// out fades at once.
TEST(BattleActionDisplay, HurtKnockDownAndDeathAreFollowedByWhatWaitsForTheirShowing) {
    QuietFight f(102);
    f.display->modelActions = {"crash"};
    BattleBaseController& u = f.unit(102);
    // Standing, and never attacking.
    u.m_moveToTargetTag = false;
    f.set(102, AttrKeyDefine::ATTR_FIRST_ATTACK_CD, 1000000);
    ASSERT_EQ(u.statu(), BattleStatu::STATU_IDLE);
    u.procHurtAction(false);
    f.steps(1);
    BattleBuffPtr down = giveBuff(f, 102, 201, 991, 24, {});
    f.steps(1);
    u.buffMgr().removeBuff(down, true);
    f.steps(1);
    u.procDead(true, false);
    f.steps(1);
    EXPECT_EQ(f.display->showsOf(102), (std::vector<Show>{{102, "hurt_01", 1.0f, NOW},
                                                          {102, "idle_01", 1.0f, AFTER},
                                                          {102, "crash", 1.0f, NOW},
                                                          {102, "hang", 1.0f, AFTER},
                                                          {102, "standup", 1.0f, NOW},
                                                          {102, "idle_01", 1.0f, AFTER},
                                                          {102, "dead", 1.0f, NOW},
                                                          {102, TestDisplay::FADE, 2.0f, AFTER}}));

    // A unit whose time ran out fades at once, with no "dead" (its stun, gone with it, idles it first).
    f.display->shows.clear();
    f.unit(103).procDead(true, true);
    const std::vector<Show> ended = f.display->showsOf(103);
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.back(), (Show{103, TestDisplay::FADE, 2.0f, NOW}));
    EXPECT_TRUE(std::none_of(ended.begin(), ended.end(), [](const Show& s) { return s.action == "dead"; }));
}

} // namespace kt::testing
