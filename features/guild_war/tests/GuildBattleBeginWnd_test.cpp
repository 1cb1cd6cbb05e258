// The about-to-begin window on its shipped layout: the countdown's end asks for the battle only
// when it ran, the first war hides the last report, counts never fall below 0, members leave the
// waiting lists, and a league war shows flags and asks nothing.
#include "engine/GameObject.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleBeginWnd.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_begin_wnd_test {
constexpr int64_t T0 = 1800000000;

GuildBattleTeamRoleVo member(int64_t id) {
    GuildBattleTeamRoleVo r;
    r.p_ishaverole = true;
    r.p_role.roleid = id;
    r.p_role.rolename = "R" + std::to_string(id);
    return r;
}

class GuildBattleBeginWndTest : public testing::GuildWarWndTest {
protected:
    void SetUp() override {
        GuildWarWndTest::SetUp();
        setNow(T0);
        tables.feed(R"({"guild_war_point_proto": {"101": {"type": 1}},
                        "guild_war_point_type_proto": {"1": {"max_limit": 5}}})");
        startWar();
    }
    GuildBattleBeginWnd* open(int32_t type, int32_t index, int32_t left) {
        auto d = std::make_shared<GuildBattleToBeginData>();
        d->p_type = type;
        d->p_protoid = 101;
        d->p_next_index = index;
        d->m_war_left_sec = left;
        d->m_curenttime = static_cast<int32_t>(T0);
        d->p_attackroledatas = {member(1), member(2), member(3)};
        d->p_defensekroledatas = {member(4)};
        pw->open(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME, Args{d});
        return waitFor(Global::use<GuildBattleManager>().m_beginwnd);
    }
    void close() {
        pw->hide(WndNameDefine::GUILDBATTLE_BEGIN_WND_NAME, {});
        for (int i = 0; i < 5 && Global::use<GuildBattleManager>().m_beginwnd; ++i) {
            frame();
        }
    }
};

TEST_F(GuildBattleBeginWndTest, TheCountdownsEndAsksForTheBattleOnlyWhenItRan) {
    struct Case {
        int32_t type, index, left;
        int requests;
        bool lastReport;
    } cases[] = {
        {1, 1, 0, 0, false}, // filled with no time left: never counted
        {1, 2, 3, 1, true},  // counted down while open
        {2, 2, 3, 0, true},  // a league war asks nothing
    };
    for (const Case& c : cases) {
        const int before = sends("guild_war_check_ongoing_battle_c2s");
        GuildBattleBeginWnd* w = open(c.type, c.index, c.left);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shown(w->gameObject(), "mid/lastBtn"), c.lastReport) << "the first war has no last report";
        EXPECT_EQ(shown(w->gameObject(), "lefttop/flagnode"), c.type == 2);
        EXPECT_EQ(shown(w->gameObject(), "lefttop/badgesp"), c.type == 1);
        setNow(T0 + 5);
        for (int i = 0; i < 3; ++i) {
            frame();
        }
        EXPECT_FALSE(w->counting());
        EXPECT_EQ(sends("guild_war_check_ongoing_battle_c2s") - before, c.requests) << c.type << " " << c.left;
        close();
        setNow(T0);
    }
}

TEST_F(GuildBattleBeginWndTest, CountsNeverFallBelowZeroAndFightersLeaveTheWaitingLists) {
    GuildBattleBeginWnd* w = open(1, 2, 600);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->flyCount(), 6u) << "a win-streak label per room and side";
    w->deleteDeadRole(2, 5);
    EXPECT_EQ(w->attackNum(), 1);
    EXPECT_EQ(w->defNum(), 0);
    w->deleteDeadRole(4, 1);
    EXPECT_EQ(w->attackNum(), 0);
    w->removeAttackRole({2, 9});
    ASSERT_EQ(w->leftGrid()->getDatas()->size(), 2u);
    EXPECT_EQ((*w->leftGrid()->getDatas())[1].as<GuildBattleTeamRoleVo>()->p_role.roleid, 3);
    w->playWinFly(7, 2, {}, true, 3); // no such room: logged, nothing flown
}

} // namespace guild_battle_begin_wnd_test
} // namespace kt
