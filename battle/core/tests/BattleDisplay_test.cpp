// What the battle shows and never reads back: the shared display effects of buffs and passive
// skills with their visibility limit, and the camera that follows the player's team in dungeons.
#include "BattleTestSupport.h"

#include "battle/core/BattleBuff.h"
#include "battle/core/BattleDisplayEffect.h"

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

} // namespace kt::testing
