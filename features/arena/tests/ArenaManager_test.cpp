// The arena's data and manager on the player state's test set-up: the rival groups built from the
// four arrays, the challenges left and the purchase a challenge leads to when none is left, the
// daily reward band, the shop countdowns and counters, the tags, and the rules of the cells.
#include "core/testing/CoreFixture.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaRecordWnds.h"
#include "features/player/TipSources.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <string>
#include <vector>

namespace kt {
namespace arena_manager_test {
namespace {

// The rows are chosen for their edges: bands 1 and 2 overlap from 5 to 10, band 3 has a single
// bound, ranks 21 to 29 lie in no band, and the shop has goods 1 to 3 only.
constexpr const char* ARENA_MANAGER_TABLES = R"({
  "arena_common_proto": {"1": {"freetimes": 5, "buylimit": 10}},
  "arena_day_reward_proto": {"1": {"rankarea": [1, 10], "goldnum": 50, "honornum": 20, "moneynum": 100},
                             "2": {"rankarea": [5, 20], "goldnum": 30, "honornum": 10, "moneynum": 80},
                             "3": {"rankarea": [30]}},
  "arena_mall_proto": {"1": {"type": 1}, "2": {"type": 2}, "3": {"type": 1}}
})";

// The id goes into both the rival and its role, so it does not matter to the tests which of the
// two the client reads.
qz_net::arena_rival managerRival(int64_t id, int32_t rank) {
    qz_net::arena_rival r;
    r.roleid = id;
    r.rank = rank;
    r.role.roleid = id;
    r.role.rolename = "r" + std::to_string(id);
    return r;
}

// Ids count up from the base, so an id tells where a rival came from: 201 is the second entry of
// the array built from 200. The rank equals the id.
std::vector<qz_net::arena_rival> rivals(int64_t base, size_t n) {
    std::vector<qz_net::arena_rival> out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(managerRival(base + static_cast<int64_t>(i), static_cast<int32_t>(base + i)));
    }
    return out;
}

// No peer answers here. A message the client sends leaves an "is not sent" line in the log, and
// the tests take that line as the sign that the send was tried; incoming messages are handed in
// with receive.
class ArenaManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(ARENA_MANAGER_TABLES);
        Global::install<ArenaManager>();
        registerArenaWindows();
    }
    ArenaManager& arena() { return Global::use<ArenaManager>(); }
    ArenaData& data() { return arena().data(); }
    // Searches only the log written after the given offset, so a send from an earlier step of the
    // same test does not count.
    static bool logHasFrom(size_t from, const std::string& s) {
        return testing::CoreTest::logText().find(s, from) != std::string::npos;
    }
    // Runs at most ten frames and does not fail when the condition never holds, so the caller has
    // to check the result afterwards.
    void framesUntil(const std::function<bool()>& pred) {
        for (int i = 0; i < 10 && !pred(); ++i) {
            frame();
        }
    }
};

TEST_F(ArenaManagerTest, RivalGroupsTakeTheJthRivalOfEachArrayUpToTheFirstMissingOne) {
    struct Case {
        std::array<size_t, 4> sizes;
        std::vector<std::vector<int64_t>> groups;
    };
    // Group j takes entry j of each array in turn and ends at the first array too short for it.
    // With sizes 3, 1, 3, 0 the second group is 101 alone: the second array has no 201, so 301 is
    // not taken although it exists. An empty first array therefore gives no groups at all.
    const std::vector<Case> cases{
        {{3, 1, 3, 0}, {{100, 200, 300}, {101}, {102}}},
        {{2, 2, 2, 2}, {{100, 200, 300, 400}, {101, 201, 301, 401}}},
        {{1, 0, 1, 1}, {{100}}},
        {{0, 3, 3, 3}, {}},
    };
    for (const auto& c : cases) {
        qz_net::arena_rivals_s2c m;
        m.first_rival = rivals(100, c.sizes[0]);
        m.second_rival = rivals(200, c.sizes[1]);
        m.third_rival = rivals(300, c.sizes[2]);
        m.fourth_rival = rivals(400, c.sizes[3]);
        // The same data object serves all the cases, so each fill must replace the groups of the
        // one before.
        data().initChallengeList(m);
        std::vector<std::vector<int64_t>> got;
        for (const auto& g : data().m_otherarenadatas) {
            got.emplace_back();
            for (const auto& r : g) {
                got.back().push_back(r.p_roleid);
            }
        }
        EXPECT_EQ(got, c.groups) << c.sizes[0] << c.sizes[1] << c.sizes[2] << c.sizes[3];
        EXPECT_EQ(data().getShowChallengeInfo() != nullptr, !c.groups.empty());
    }
    // The last case left no groups, so both removals run on an empty list and must leave it empty
    // without failing.
    data().removeCurrentInfo();
    data().removeCurrentInfo();
    EXPECT_EQ(data().getShowChallengeInfo(), nullptr);
}

TEST_F(ArenaManagerTest, AChallengeWithNoneLeftOpensThePurchaseAndSendsNothing) {
    registerWnd("FieldBuyLeftCountWnd");
    // Five free challenges, none bought and six used give 5 + 0 - 6 = -1, so the purchase must
    // also open below zero, not just at zero. Later in the test two bought ones give 5 + 2 - 6 =
    // 1.
    data().updatetimes(0, 6);
    EXPECT_EQ(arena().getLeftCount(), -1);
    size_t from = testing::CoreTest::logText().size();
    arena().onChallenge(77);
    framesUntil([&] { return !openArgs["FieldBuyLeftCountWnd"].empty(); });
    ASSERT_EQ(openArgs["FieldBuyLeftCountWnd"].size(), 1u);
    const Args& a = openArgs["FieldBuyLeftCountWnd"][0];
    ASSERT_EQ(a.size(), 4u);
    // The arguments travel as std::any, whose cast needs the exact stored type. Passing another
    // integer type, or a bare lambda in place of the std::function below, would throw here.
    EXPECT_EQ(std::any_cast<int32_t>(a[0]), 0);
    EXPECT_EQ(std::any_cast<int32_t>(a[1]), 2);
    EXPECT_EQ(std::any_cast<int32_t>(a[2]), 7);
    EXPECT_FALSE(logHasFrom(from, "arena_challenge_c2s is not sent"));
    // The dialog's confirmation buys; a count below one buys one.
    from = testing::CoreTest::logText().size();
    std::any_cast<std::function<void(int32_t)>>(a[3])(0);
    EXPECT_TRUE(logHasFrom(from, "arena_buy_times_c2s is not sent"));

    // With one left the challenge goes out.
    data().updatetimes(2, 6);
    // The offset moves forward again, so only the log of the following challenge is searched.
    from = testing::CoreTest::logText().size();
    arena().onChallenge(77);
    EXPECT_TRUE(logHasFrom(from, "arena_challenge_c2s is not sent"));
}

TEST_F(ArenaManagerTest, TheLastBandThatHoldsTheRankGivesTheDailyReward) {
    struct Case {
        int32_t rank, id;
    };
    // Rank 7 lies in bands 1 and 2, and the later one wins. Rank 20 shows that the upper bound is
    // included, 25 falls in a gap, and 30 finds nothing because a band with one bound is passed
    // over.
    for (const auto& c : std::vector<Case>{{7, 2}, {3, 1}, {20, 2}, {0, -1}, {25, -1}, {30, -1}}) {
        EXPECT_EQ(arenaDailyRewardId(c.rank), c.id) << c.rank;
    }
    // Rank 0 gets no special treatment: it gave -1 above only because no band held it, and a band
    // from 0 to 0 now matches.
    tables.feed(R"({"arena_day_reward_proto": {"9": {"rankarea": [0, 0]}}})");
    EXPECT_EQ(arenaDailyRewardId(0), 9);
}

TEST_F(ArenaManagerTest, TheShopKeepsItsCountersAndCountsDownToZero) {
    qz_net::arena_mall_info_s2c info;
    info.goodsid_list = {1, 2, 3, 44};
    info.bought_goodsid_list = {2};
    info.refresh_times = 4;
    info.week_next_re_left_sec = 100;
    info.month_next_re_left_sec = 1000;
    // The 5000 is the time at which the remaining seconds were received. At 5150, 150 seconds have
    // passed: the week's 100 stop at 0 instead of going negative, and the month's 1000 are down to
    // 850.
    data().initHonourShop(info, 5000);
    EXPECT_EQ(data().getWeekRefreshTime(5150), 0);
    EXPECT_EQ(data().getMonthRefreshTime(5150), 850);
    // Goods 2 is of the other type, and 44 has no row in the shop table, so it is left out rather
    // than looked up blindly.
    EXPECT_EQ(data().getGoodsByType(1), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(data().getIsBought(2));
    qz_net::arena_mall_refresh_s2c refresh;
    refresh.goodsid_list = {3};
    // A refresh clears what was bought, so goods 2 can be bought again, but the refresh counter
    // keeps its 4. The bought message afterwards adds a single id.
    receive(refresh);
    EXPECT_EQ(data().p_refreshtimes, 4);
    EXPECT_FALSE(data().getIsBought(2));
    qz_net::arena_mall_add_bought_s2c bought;
    bought.bought_goodsid = 3;
    receive(bought);
    EXPECT_TRUE(data().getIsBought(3));
}

TEST_F(ArenaManagerTest, RankAndTagsFollowTheMessages) {
    qz_net::arena_init_s2c init;
    init.cur_rank = 40;
    init.video_check_tag = 1;
    receive(init);
    // The first message only sets the rank and does not count as a win. The rank update that
    // follows does, even though 50 is worse than 40: the update itself is what counts.
    EXPECT_FALSE(arena().getIsHaveWin());
    EXPECT_TRUE(arena().getTipVisible());
    qz_net::arena_cur_rank_update_s2c worse;
    worse.cur_rank = 50;
    receive(worse);
    EXPECT_TRUE(arena().getIsHaveWin());
    EXPECT_EQ(data().p_cur_rank, 50);

    qz_net::arena_records_list_s2c records;
    qz_net::arena_record r;
    r.videoid = 9;
    r.role.roleid = 5;
    records.records = {r};
    // Receiving the list does two things without any tap: it clears the unchecked-video tag and
    // opens the record window on the rows.
    receive(records);
    EXPECT_FALSE(arena().getIsHaveUnCheckVideo());
    framesUntil([&] { return bool(arena().m_recordWnd); });
    ASSERT_TRUE(arena().m_recordWnd);
    const std::vector<ArenaRecordVo>& list = arena().m_recordWnd->m_data;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].p_roleid, 5);

    // The top tag counts only while the arena is open to the player.
    tables.feed(R"({"funcopen_proto": {"16": {"open_type": 1, "level": 10}}})");
    qz_net::arena_top_check_tag_s2c top;
    top.top_check_tag = 1;
    receive(top);
    // The tag has arrived, but the player is below level 10, so it reads as unset. The video tag
    // was cleared above, which leaves the arena no reason to show its tip.
    EXPECT_FALSE(arena().getIsHaveNewTopcheck());
    EXPECT_FALSE(arena().getTipVisible());
    EXPECT_FALSE(TipSources::getTipVisible("ArenaTitleTip"));
    // Reaching the level is enough: the tag received earlier was kept and no second message is
    // needed.
    setLordLevel(10);
    EXPECT_TRUE(arena().getIsHaveNewTopcheck());
    EXPECT_TRUE(TipSources::getTipVisible("ArenaTitleTip"));

    qz_net::arena_king_name_init_s2c king;
    // A message that carries no name counts as having no top player.
    receive(king);
    EXPECT_FALSE(arena().getIsHaveTopRankNama());
    king.name = "King";
    receive(king);
    EXPECT_EQ(arena().getTopRankName(), "King");
}

TEST_F(ArenaManagerTest, EnteringDirectlyNeedsARivalGroup) {
    size_t from = testing::CoreTest::logText().size();
    // Entering directly relies on rivals already held. With none it neither opens the window nor
    // asks for them; the two frames give a window opened by mistake time to appear.
    arena().openWnd(true);
    frame();
    frame();
    EXPECT_FALSE(arena().m_wnd);
    EXPECT_FALSE(logHasFrom(from, "arena_request_rivals_c2s is not sent"));
    // The ordinary way in sends the request, and the window follows once the answer has been
    // received.
    arena().openWnd(false);
    EXPECT_TRUE(logHasFrom(from, "arena_request_rivals_c2s is not sent"));
    // Rivals with an empty first array still open the window.
    receive(qz_net::arena_rivals_s2c());
    framesUntil([&] { return bool(arena().m_wnd); });
    EXPECT_TRUE(arena().m_wnd);
}

TEST_F(ArenaManagerTest, RecordRowsShowTheRankChangeAndHowLongAgo) {
    struct Rank {
        int32_t before, after;
        bool shown, rose;
        std::string beforeText;
    };
    // A smaller number is a better rank, so 12 to 10 rose and 10 to 12 did not. A rank of 0 before
    // means off the ladder, which makes 0 to 500 a rise although the number grew. An unchanged
    // rank shows nothing.
    const std::vector<Rank> ranks{
        {0, 500, true, true, "Unranked"},
        {10, 10, false, false, ""},
        {10, 12, true, false, "10"},
        {12, 10, true, true, "12"},
    };
    for (const auto& c : ranks) {
        const ArenaRankChange got = arenaRankChange(c.before, c.after);
        EXPECT_EQ(got.shown, c.shown) << c.before << "->" << c.after;
        EXPECT_EQ(got.rose, c.rose) << c.before << "->" << c.after;
        EXPECT_EQ(got.beforeText, c.beforeText) << c.before << "->" << c.after;
        if (c.shown) {
            EXPECT_EQ(got.afterText, std::to_string(c.after));
        }
    }
    using P = std::pair<std::string, int32_t>;
    // Gives a text key and a whole count, rounded down: 3599 seconds are 59 minutes and 86399 are
    // 23 hours. The unit changes exactly at 3600 and 86400.
    EXPECT_EQ(arenaTimeAgo(3599), P("ARENA_LANGUAGE_CHALLENGE_TIME_MINUTE_STR", 59));
    EXPECT_EQ(arenaTimeAgo(3600), P("ARENA_LANGUAGE_CHALLENGE_TIME_MONTY_STR", 1));
    EXPECT_EQ(arenaTimeAgo(86399), P("ARENA_LANGUAGE_CHALLENGE_TIME_MONTY_STR", 23));
    EXPECT_EQ(arenaTimeAgo(86400), P("ARENA_LANGUAGE_CHALLENGE_TIME_DAY_STR", 1));
    EXPECT_EQ(arenaRewardRankText({4, 10}), "4-10\xEF\xBC\x9A");
    EXPECT_EQ(arenaRewardRankText({1, 1}), "Rank 1");
    // A band with one bound gives an empty text, while equal bounds are written as a single rank.
    EXPECT_EQ(arenaRewardRankText({3}), "");
}

} // namespace
} // namespace arena_manager_test
} // namespace kt
