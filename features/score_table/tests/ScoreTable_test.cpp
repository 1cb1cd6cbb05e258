// The score table's state and queries, and what its replies do to the state, the red dot and the
// event bus: the discount steps, the progress bases of the boxes, the ordered lists (copies, the
// stored order kept), and the left time against the device clock.
#include "features/player/tests/PlayerTestSupport.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/score_table/tests/ScoreTableRecords.h"

#include "core/EventCenterManager.h"
#include "defs/MainUIDefine.h"
#include "engine/Time.h"
#include "features/player/TipSources.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using scoretable::ScoreTableData;

// The id is narrowed to 8 bits as in the message, so ids in these tests must stay between 0 and
// 255.
qz_net::score_table_times_box timesBox(int32_t id, int32_t turns) {
    qz_net::score_table_times_box b;
    b.id = static_cast<uint8_t>(id);
    b.turn_times = turns;
    return b;
}

qz_net::score_table_seq_no_box numberBox(int32_t id, int32_t number) {
    return testing::sequenceBox(id, number);
}

// The first list holds the hero and mount ids that complete the sequence, the second its number
// boxes. Either may be empty, and an empty id list counts as complete.
qz_net::score_table_seq_proto sequence(int32_t id, std::vector<int32_t> ids,
                                       std::vector<qz_net::score_table_seq_no_box> boxes = {}) {
    return testing::sequenceOf(id, std::move(ids), std::move(boxes));
}

qz_net::score_table_pool prize(int32_t index, int32_t protoId, bool rare = false) {
    return testing::poolPrize(index, protoId, rare);
}

// Works on the manager without opening a window: messages go in through receive(), and the answers
// are read from the queries, the red dot and the events.
class ScoreTableTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The device clock is fixed, in milliseconds, before any state is received, because the
        // left time is measured from the moment of receipt.
        engine::Time::setWallClock(int64_t{1'700'000'000} * 1000, 0);
        Global::install<EventCenterManager>();
        Global::install<ScoreTableManager>();
        registerScoreTableWindows();
    }
    void TearDown() override {
        // The real clock is put back so that the fixed time does not reach tests that run later in
        // the same process.
        engine::Time::useSystemWallClock();
        PlayerTest::TearDown();
    }
    ScoreTableManager& st() { return *Global::get<ScoreTableManager>(); }
    // The smallest state in which the event runs. Tests add only the fields they are about; the
    // 100 s are what the left time test counts down from.
    qz_net::score_table_init_s2c running() {
        qz_net::score_table_init_s2c m;
        m.act_tag = 1;
        m.left_sec = 100;
        return m;
    }
};

TEST_F(ScoreTableTest, NothingRunsAndNothingIsFoundBeforeTheFirstState) {
    EXPECT_FALSE(st().getIsInActivity());
    EXPECT_EQ(st().getActLeftTime(), 0);
    EXPECT_EQ(st().getScoreTurnPoolProtoData(1), nullptr);
    EXPECT_EQ(st().getScoreTableSeqData(1), nullptr);
    // Discounts are in thousandths of the price, so 1000 means full price and is the answer
    // whenever no discount applies.
    EXPECT_EQ(st().getTenRecruitDisCount(1), 1000);
    EXPECT_FALSE(st().getTipsVisiable());
}

TEST_F(ScoreTableTest, TenDrawDiscountStepsByTheDrawsAlreadyMade) {
    // The row is the number of ten-draws already made plus one: none made reads row 1 (800), one
    // made reads row 2 (900), and two made finds no row and pays the full price.
    tables.feed(R"({"score_act_ten_recruit_discount_proto": {"1": {"discount": 800}, "2": {"discount": 900}}})");
    struct Case {
        const char* what;
        uint8_t actTag;
        std::vector<qz_net::st_act_ten_recruit_times> made;
        int32_t normal, special;
        bool any;
    };
    // A type without a record counts as having made none, so it gets the first row. Only an event
    // flag of exactly 1 counts as running; with 0 or 2 the same records give no discount.
    const Case cases[] = {
        {"first and third ten-draw", 1, {{1, 0}, {2, 2}}, 800, 1000, true},
        {"second ten-draw of both", 1, {{1, 1}, {2, 1}}, 900, 900, true},
        {"no records: the first row", 1, {}, 800, 800, true},
        {"past the last row", 1, {{1, 2}, {2, 5}}, 1000, 1000, false},
        {"event not running", 0, {{1, 0}, {2, 2}}, 1000, 1000, false},
        {"event flag other than 1", 2, {{1, 0}}, 1000, 1000, false},
    };
    for (const Case& c : cases) {
        auto m = running();
        m.act_tag = c.actTag;
        m.act_ten_recruit_times = c.made;
        // Each case sends a whole state, which replaces the one before it, so nothing carries over
        // from case to case.
        receive(m);
        EXPECT_EQ(st().getTenRecruitDisCount(1), c.normal) << c.what;
        EXPECT_EQ(st().getTenRecruitDisCount(2), c.special) << c.what;
        EXPECT_EQ(st().getActTenRecruitIshaveDisCountByType(1), c.normal != 1000) << c.what;
        // One discounted type is enough here: in the first case type 2 pays the full price and the
        // answer is still true.
        EXPECT_EQ(st().getActTenRecruitIshaveDisCount(), c.any) << c.what;
    }
}

TEST_F(ScoreTableTest, TenDrawUpdateChangesAListedTypeOnlyAndAlwaysRaisesItsEvent) {
    tables.feed(R"({"score_act_ten_recruit_discount_proto": {"1": {"discount": 800}, "2": {"discount": 900}}})");
    auto m = running();
    m.act_ten_recruit_times = {{1, 0}};
    receive(m);
    int raised = 0;
    engine::Connection c = Global::get<EventCenterManager>()->connect(
        EventCenterDefine::EventCenterType::SCORE_TABLE_TEN_DRAW_TIMES_CHANGE, [&](const Args&) { ++raised; });
    receive(qz_net::score_table_ten_recruit_times_update_s2c(1, 1));
    EXPECT_EQ(st().getActTenRecruitTimes(1), 1);
    EXPECT_EQ(st().getTenRecruitDisCount(1), 900);
    // Type 2 is not in the stored list, so its update is neither applied nor added: the count
    // stays 0 and the list keeps its one entry. The event is raised all the same, which makes two
    // in total.
    receive(qz_net::score_table_ten_recruit_times_update_s2c(2, 1));
    EXPECT_EQ(st().getActTenRecruitTimes(2), 0);
    EXPECT_EQ(st().data().p_act_ten_recruit_times.size(), 1u);
    EXPECT_EQ(raised, 2);
}

TEST_F(ScoreTableTest, FullStatesRaiseTheirEventsInOrderButTheFirstDoesNot) {
    // The numbers are only marks for which event came, so that one list shows both the count and
    // the order: the activity change before the ten-draw change.
    std::vector<int> raised;
    using E = EventCenterDefine::EventCenterType;
    engine::Connections subs;
    subs += Global::get<EventCenterManager>()->connect(E::SCORE_TABLE_INACTIVITY_CHANGE,
                                                       [&](const Args&) { raised.push_back(62); });
    subs += Global::get<EventCenterManager>()->connect(E::SCORE_TABLE_TEN_DRAW_TIMES_CHANGE,
                                                       [&](const Args&) { raised.push_back(63); });
    // The first state makes the event run without raising anything; only later whole states
    // announce themselves, whether they end the event or start it again.
    receive(running());
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(st().getIsInActivity());
    qz_net::score_table_reinit_s2c re;
    re.act_tag = 0;
    receive(re);
    EXPECT_EQ(raised, (std::vector<int>{62, 63}));
    EXPECT_FALSE(st().getIsInActivity());
    qz_net::score_table_update_s2c up;
    up.act_tag = 1;
    receive(up);
    EXPECT_EQ(raised, (std::vector<int>{62, 63, 62, 63}));
    EXPECT_TRUE(st().getIsInActivity());
}

TEST_F(ScoreTableTest, LeftTimeCountsDownAgainstTheDeviceClockAndStopsAtZero) {
    receive(running());
    struct Case {
        int64_t jump;
        int32_t left;
    };
    // Each jump is taken from the starting time and not from the case before. After the end the
    // result stays at 0, and a clock set back by 50 s gives 100 + 50 = 150, with no upper limit at
    // the original 100.
    const Case cases[] = {{0, 100}, {40, 60}, {100, 0}, {5000, 0}, {-50, 150}};
    for (const Case& c : cases) {
        engine::Time::setWallClock((int64_t{1'700'000'000} + c.jump) * 1000, 0);
        EXPECT_EQ(st().getActLeftTime(), c.left) << c.jump;
    }
}

TEST_F(ScoreTableTest, LastTurnTimesIsTheNextLowerBox) {
    auto m = running();
    // The boxes are sent out of order, so the next lower one has to be found by its turns and not
    // by its neighbour in the list.
    m.boxes = {timesBox(1, 30), timesBox(2, 10), timesBox(3, 60)};
    receive(m);
    // The number asked for need not belong to a box: 61 gives 60 and 5 gives 0. The comparison is
    // strict, so 60 gives 30 and not itself, and the lowest box starts from 0.
    const std::pair<int32_t, int32_t> cases[] = {{60, 30}, {30, 10}, {10, 0}, {5, 0}, {61, 60}};
    for (auto [turns, last] : cases) {
        EXPECT_EQ(st().getLastTurnTimes(turns), last) << turns;
    }
}

TEST_F(ScoreTableTest, LastSequenceBoxNumberIsTheNextLowerBoxOfTheSequence) {
    auto m = running();
    m.seq_proto = {sequence(7, {}, {numberBox(21, 10), numberBox(22, 20), numberBox(20, 5)})};
    receive(m);
    struct Case {
        int32_t seq, box, base;
    };
    // The box is given by id but compared by number: box 22 stands at 20, so its base is 10, the
    // number of box 21. An unknown box or an unknown sequence gives 0.
    const Case cases[] = {{7, 22, 10}, {7, 21, 5}, {7, 20, 0}, {7, 99, 0}, {8, 22, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(st().getLastSeqBoxNums(c.seq, c.box), c.base) << c.seq << "/" << c.box;
    }
    EXPECT_EQ(st().getScoreTableSeqDataByBoxId(22)->p_seq_id, 7);
    EXPECT_EQ(st().getScoreTableSeqDataByBoxId(23), nullptr);
}

TEST_F(ScoreTableTest, OrderedListsAreSortedCopiesAndTheStoredOrderStays) {
    auto m = running();
    m.pool = {prize(3, 303), prize(1, 101, true), prize(2, 202)};
    // Box id 1 is sent twice, with 10 and with 30 turns, to show later which of the two a search
    // by id finds.
    m.boxes = {timesBox(1, 10), timesBox(2, 60), timesBox(1, 30)};
    m.seq_proto = {sequence(9, {}), sequence(4, {}, {numberBox(1, 20), numberBox(2, 5)})};
    receive(m);
    // Pools are sorted upwards by index, boxes downwards by turns, sequences upwards by id and the
    // boxes in them upwards by number. A maintainer who changes one direction changes what the
    // window shows first.
    const auto pools = st().data().getOrderScoreTableRewardPools();
    ASSERT_EQ(pools.size(), 3u);
    EXPECT_EQ(pools[0].p_index, 1);
    EXPECT_TRUE(pools[0].getIsRare());
    EXPECT_EQ(pools[2].p_index, 3);
    const auto boxes = st().data().getOrderTurnTimesBoxData();
    EXPECT_EQ(boxes[0].p_turn_times, 60);
    EXPECT_EQ(boxes[2].p_turn_times, 10);
    const auto seqs = st().getAllScoreTableSeqOrderData();
    EXPECT_EQ(seqs[0].p_seq_id, 4);
    EXPECT_EQ(seqs[0].getOrderBoxData()[0].p_number, 5);
    // A repeated box id is found in the order the server sent, whatever was sorted before.
    EXPECT_EQ(st().getBoxTurnTimesProtoData(1)->p_turn_times, 10);
    // The stored lists must still start as they were sent, with prize 3 and with number 20, after
    // all the sorted copies have been made.
    EXPECT_EQ(st().data().p_pool[0].p_index, 3);
    EXPECT_EQ(st().getScoreTableSeqData(4)->p_boxes[0].p_number, 20);
    EXPECT_EQ(st().getScoreTurnPoolProtoData(2)->p_protoid, 202);
}

// Any of three sources lights the dot: a reached box not yet received, a complete sequence not yet
// received, or a waiting number box. The steps build on one another, so their order matters and
// each one switches only what its text names.
TEST_F(ScoreTableTest, RedDotFollowsReachedBoxesCompleteSequencesAndTheNumberBoxStatus) {
    auto m = running();
    m.turn_times = 5;
    m.boxes = {timesBox(1, 10), timesBox(2, 3)};
    m.recved_times_boxes = {1};
    m.seq_proto = {sequence(4, {100, 200})};
    receive(m);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool dot;
    };
    const Step steps[] = {
        {"box 2 reached, not received", [] {}, true},
        {"box 2 received; box 1 received early but not reached",
         [&] { receive(qz_net::score_table_add_recved_times_box_s2c(2)); }, false},
        {"half the sequence active", [&] { receive(qz_net::score_table_add_act_hero_horse_ids_s2c({100})); }, false},
        {"the sequence complete", [&] { receive(qz_net::score_table_add_act_hero_horse_ids_s2c({200})); }, true},
        {"its reward received", [&] { receive(qz_net::score_table_add_recved_seq_id_s2c(4)); }, false},
        {"a number box waiting", [&] { receive(qz_net::score_table_seq_no_box_status_update_s2c(1)); }, true},
        {"no number box waiting", [&] { receive(qz_net::score_table_seq_no_box_status_update_s2c(0)); }, false},
        {"an empty sequence is complete",
         [&] {
             // Sequence 4 was already received and stays quiet although it is sent again; the dot
             // comes from sequence 5, which has no ids left to activate.
             receive(qz_net::score_table_seq_proto_update_s2c({sequence(4, {100, 200}), sequence(5, {})}));
         },
         true},
        {"the turns pass box 1 once more",
         [&] {
             // Receiving sequence 5 removes the last reason for the dot. The turns then reach box
             // 1, but its reward was marked as received from the start, so the dot stays off.
             receive(qz_net::score_table_add_recved_seq_id_s2c(5));
             receive(qz_net::score_table_turn_times_update_s2c(10));
         },
         false},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(st().getTipsVisiable(), s.dot) << s.what;
        // The main screen asks through TipSources, so that answer must agree with the manager's
        // own after each step.
        EXPECT_EQ(TipSources::getTipVisible(MainUIDefine::SCORE_TABLE_TIP), s.dot) << s.what;
    }
    EXPECT_EQ(st().getSelfTurnTimes(), 10);
}

TEST_F(ScoreTableTest, PartialUpdatesReplaceOnlyTheirOwnList) {
    auto m = running();
    m.turn_times = 4;
    m.pool = {prize(1, 101)};
    m.act_hero_horse_ids = {100};
    receive(m);
    receive(qz_net::score_table_pool_proto_update_s2c({prize(1, 111), prize(2, 222)}));
    receive(qz_net::score_table_times_box_proto_update_s2c({timesBox(3, 4)}));
    EXPECT_EQ(st().getScoreTurnPoolProtoData(1)->p_protoid, 111);
    EXPECT_EQ(st().getScoreTurnPoolProtoData(2)->p_protoid, 222);
    // Box 3 is new and needs 4 turns; it can be received only because the 4 turns of the first
    // state were kept. Likewise id 100 must still be active after the pool and the boxes were
    // replaced.
    EXPECT_TRUE(st().getBoxTurnTimesRewardIsCanRecved(*st().getBoxTurnTimesProtoData(3)));
    EXPECT_TRUE(st().getScoreTableSeqProtoIdIsActive(100));
    EXPECT_EQ(st().getSelfTurnTimes(), 4);
}

} // namespace
} // namespace kt

namespace kt {
namespace {

TEST_F(ScoreTableTest, BoxStretchesFillFromTheNextLowerBox) {
    auto m = running();
    m.turn_times = 20;
    m.boxes = {timesBox(1, 10), timesBox(2, 30), timesBox(3, 60)};
    receive(m);
    struct Case {
        int32_t id;
        float value;
        bool finished;
    };
    // With 20 turns, box 2 covers the stretch from 10 to 30 and is half full: (20 - 10) / (30 -
    // 10) = 0.5. Box 3 starts at 30, which is not reached, so it stays at 0 and does not go
    // negative.
    const Case cases[] = {{1, 1.0F, true}, {2, 0.5F, false}, {3, 0.0F, false}};
    for (const Case& c : cases) {
        const auto p = st().getBoxProgress(*st().getBoxTurnTimesProtoData(c.id));
        EXPECT_FLOAT_EQ(p.value, c.value) << c.id;
        EXPECT_EQ(p.finished, c.finished) << c.id;
    }
}

TEST_F(ScoreTableTest, FirstShowScrollsToTheBoxToReceive) {
    struct Case {
        const char* what;
        int32_t turns;
        std::vector<int32_t> received;
        int32_t row;
    };
    // Rows count from 0 with most turns first, so 30, 20 and 10 turns are rows 0, 1 and 2. With 10
    // and 20 both waiting the answer is row 2. With nothing reached it is 3, the number of boxes
    // and one past the last row.
    const Case cases[] = {
        {"20-turn box waiting", 25, {1}, 1},
        {"nothing reached", 5, {}, 3},
        {"all received", 35, {1, 2, 3}, 1},
        {"two waiting: the lower wins", 25, {}, 2},
    };
    for (const Case& c : cases) {
        auto m = running();
        m.turn_times = c.turns;
        m.boxes = {timesBox(1, 10), timesBox(2, 20), timesBox(3, 30)};
        m.recved_times_boxes = c.received;
        receive(m);
        EXPECT_EQ(st().getFirstShowBoxRow(), c.row) << c.what;
    }
}

} // namespace
} // namespace kt
