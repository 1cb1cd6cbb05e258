// The score table's sequence window on its shipped layout: sequences listed by id and opened at
// the one most worth a look, a row's heroes (four at most), reward and claim state, its number
// boxes' stretches and glow, and the go button by where the window was asked for.
#include "features/player/tests/PlayerTestSupport.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/score_table/ScoreTableSeqWnd.h"
#include "features/score_table/tests/ScoreTableRecords.h"

#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/items/BaseItem.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using W = WndNameDefine;

// The shared builder sets only the id and the number. The sequence id ties the box to its owner,
// and box_des_type 1 picks the picture row that SetUp feeds.
qz_net::score_table_seq_no_box box(int32_t id, int32_t seq, int32_t number) {
    auto b = testing::sequenceBox(id, number);
    b.seq_id = seq;
    b.box_des_type = 1;
    return b;
}

// Adds what a row needs to be drawn: a name key, one reward of the fed item 5001, and the highest
// box number that may be claimed while the sequence is incomplete. With the default of 0, an
// incomplete sequence offers no box above 0.
qz_net::score_table_seq_proto shownSequence(int32_t id, std::vector<int32_t> ids,
                                            std::vector<qz_net::score_table_seq_no_box> boxes = {},
                                            uint16_t offered = 0) {
    auto s = testing::sequenceOf(id, std::move(ids), std::move(boxes));
    s.seq_word_key = "SEQ_" + std::to_string(id);
    s.offer_no_number = offered;
    s.seq_rewards = {qz_net::rw(5001, 1)};
    return s;
}

// A test first calls state, which delivers the event as the server would, and then open, which
// asks for the window and answers its request for numbers. Both can be repeated within one test,
// each state message replacing the sequences and received lists of the one before.
class ScoreTableSeqWndTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        // Heroes 11 to 16 cover every id that the tests put in a sequence.
        tables.feed(R"({"box_show_type": {"1": {"unopenpath": "shut", "openpath": "open", "hadgetpath": "taken"}},
                        "servant_hero_proto": {"11": {"name": "A", "herotype": 1}, "12": {"name": "B", "herotype": 1},
                                               "13": {"name": "C", "herotype": 1}, "14": {"name": "D", "herotype": 1},
                                               "15": {"name": "E", "herotype": 1}, "16": {"name": "F", "herotype": 1}},
                        "item_proto": {"5001": {"name": "Ruby", "type": 4}}})");
        Global::install<ScoreTableManager>();
        registerScoreTableWindows();
        // Needed by the test that taps a number box, which expects this window to open.
        registerWnd(std::string(W::COMMON_BOX_REWARD_WND_NAME));
    }
    void state(std::vector<qz_net::score_table_seq_proto> seqs, std::vector<int32_t> active,
               std::vector<int32_t> recvedSeqs = {}, std::vector<int32_t> recvedBoxes = {}) {
        qz_net::score_table_init_s2c m;
        m.act_tag = 1;
        // Time is left on the event, so it counts as running while the tests look at the window.
        m.left_sec = 600;
        m.seq_proto = std::move(seqs);
        m.act_hero_horse_ids = std::move(active);
        m.recved_seq_ids = std::move(recvedSeqs);
        m.recved_seq_boxes = std::move(recvedBoxes);
        receive(m);
    }
    ScoreTableSeqWnd* open(std::vector<qz_net::score_table_seq_no> numbers, int32_t from = 1) {
        // The request has to come before the reply, as it would from a real server. The window may
        // take some frames to appear, so up to ten are run. If it still has not come the result is
        // null, which is why callers assert it before use.
        Global::use<ScoreTableManager>().onOpenScoreTableSeqWnd(from);
        receive(qz_net::score_table_seq_number_s2c(std::move(numbers)));
        for (int i = 0; i < 10 && !Global::use<ScoreTableManager>().m_scoretableseqwnd; ++i) {
            frame();
        }
        return Global::use<ScoreTableManager>().m_scoretableseqwnd.get();
    }
    // The list's own row of a sequence, as the list shows it; none when the list made no row for it.
    static ScoreTableSeqCell* row(ScoreTableSeqWnd* w, const ScoreTableSeqCellVoPtr& data) {
        // Rows are found by sequence id, widened to the 64-bit id the grid uses. The result is
        // null when there is no grid, no data, no row for that id, or a cell of another type.
        QVGridList* grid = w->grid();
        return grid && data ? dynamic_cast<ScoreTableSeqCell*>(
                                  grid->GetCellById(GridDataId(int64_t{data->p_protodata.p_seq_id})))
                            : nullptr;
    }
    // A path that is not in the layout counts as not shown. Only the object's own active flag is
    // read, not those of its parents.
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root->findChild(path);
        return go && go->activeSelf();
    }
};

TEST_F(ScoreTableSeqWndTest, SequencesAreListedByIdEachWithItsNumberFromTheReply) {
    // The sequences are sent as 3, 1, 2 to show that the list does the sorting. The reply leaves
    // out sequence 1, which must then be listed with the number 0.
    state({shownSequence(3, {11}), shownSequence(1, {12}), shownSequence(2, {13})}, {});
    ScoreTableSeqWnd* w = open({qz_net::score_table_seq_no(2, 7), qz_net::score_table_seq_no(3, 4)});
    ASSERT_TRUE(w);
    std::vector<std::pair<int32_t, int32_t>> listed;
    for (const auto& d : w->datas()) {
        listed.emplace_back(d->p_protodata.p_seq_id, d->p_number);
    }
    EXPECT_EQ(listed, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 7}, {3, 4}}));
    // The window was opened with the default origin of 1, the score table, so its go button offers
    // the way to the tavern.
    EXPECT_EQ(w->gameObject()->findChild("top/goBtn/btnLb")->GetComponent<engine::ui::UILabel>()->text(),
              UIUtils::lanStr("BUY_LANGUAGE_SHONE_GO_BAR_STR"));
}

TEST_F(ScoreTableSeqWndTest, TheListOpensAtTheSequenceMostWorthALook) {
    struct Case {
        const char* what;
        std::vector<qz_net::score_table_seq_proto> seqs;
        std::vector<int32_t> active, recvedSeqs;
        std::vector<qz_net::score_table_seq_no> numbers;
        // This is a position in the sorted list, counted from 0, and not a sequence id.
        int32_t first;
    };
    // A sequence is complete when all its heroes are in active. In the second case sequence 1 is
    // complete and received, while sequence 2 is incomplete but offers its 5 box, so index 1 wins.
    // In the third, sequence 2 is complete and its reward unclaimed, which beats the box offered
    // by sequence 1. In the last, 1 and 3 are both complete and received and 2 is incomplete, and
    // the earlier of the two, index 0, is chosen.
    const Case cases[] = {
        {"nothing to do: the first", {shownSequence(1, {11}), shownSequence(2, {12})}, {}, {}, {}, 0},
        {"an open box before a complete, received one",
         {shownSequence(1, {11}), shownSequence(2, {12}, {box(21, 2, 5)}, 5)},
         {11},
         {1},
         {},
         1},
        {"a reward to claim comes first",
         {shownSequence(1, {11}, {box(11, 1, 5)}, 5), shownSequence(2, {12})},
         {12},
         {},
         {},
         1},
        {"a complete sequence before a received one",
         {shownSequence(1, {11}), shownSequence(2, {12}), shownSequence(3, {13})},
         {11, 13},
         {1, 3},
         {},
         0},
    };
    for (const Case& c : cases) {
        state(c.seqs, c.active, c.recvedSeqs);
        ScoreTableSeqWnd* w = open(c.numbers);
        ASSERT_TRUE(w) << c.what;
        // The choice is asked of the static function with the window's own sorted data, so the
        // result does not depend on how far the grid has scrolled.
        EXPECT_EQ(ScoreTableSeqWnd::getFirstIndex(w->datas()), c.first) << c.what;
        // The window must be gone before the next case. The wait in open ends as soon as the
        // manager holds a window, so one left over would be returned in place of a new one.
        pw->hide(W::SCORETABLESEQ_WND_NAME, {});
        frames(3);
    }
}

TEST_F(ScoreTableSeqWndTest, ARowShowsAtMostFourHeroesAndItsClaimState) {
    // Heroes 11 to 15 are obtained and 16 is not. Sequence 1 thus has five of its six, sequence 2
    // has both and is already received, and sequence 3 has none.
    state({shownSequence(1, {11, 12, 13, 14, 15, 16}), shownSequence(2, {11, 12}), shownSequence(3, {16})},
          {11, 12, 13, 14, 15}, {2});
    ScoreTableSeqWnd* w = open({});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->datas().size(), 3u);
    ScoreTableSeqCell* cell = row(w, w->datas()[0]);
    ASSERT_TRUE(cell);
    // The row's children are read below only once it has been set up.
    ASSERT_TRUE(cell->getIsReady());
    // Six heroes are listed, but the row makes just four cells.
    ASSERT_EQ(cell->roleCells().size(), 4u);
    for (const auto& role : cell->roleCells()) {
        EXPECT_TRUE(role->gameObject()->activeSelf());
    }
    engine::GameObject* root = cell->gameObject();
    EXPECT_TRUE(shown(root, "conditionLb")) << "five of six obtained is not complete";
    EXPECT_TRUE(shown(root, "seq/getBtn"));
    // The claim stays visible while the sequence is incomplete, but is disabled and its label
    // greyed.
    EXPECT_FALSE(root->findChild("seq/getBtn")->GetComponent<engine::ui::UIButton>()->isEnabled());
    EXPECT_EQ(root->findChild("seq/getBtn/btnLb")->GetComponent<engine::ui::UILabel>()->color(), ColorDefine::GREY);

    // The same row reused for the received sequence 2, then for the incomplete sequence 3.
    cell->SetData(GridData(w->datas()[1]));
    // Sequence 2 has two heroes, so the cells at 0 and 1 stay on, and those left from the longer
    // sequence are hidden, not removed.
    EXPECT_TRUE(cell->roleCells()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(cell->roleCells()[2]->gameObject()->activeSelf());
    // Once received, the mark takes the place of both the claim button and the condition text.
    EXPECT_TRUE(shown(root, "seq/hadget"));
    EXPECT_FALSE(shown(root, "seq/getBtn"));
    EXPECT_FALSE(shown(root, "conditionLb"));
    // Going from a received sequence back to an incomplete one must undo what the received state
    // hid.
    cell->SetData(GridData(w->datas()[2]));
    EXPECT_FALSE(shown(root, "seq/hadget"));
    EXPECT_TRUE(shown(root, "seq/getBtn")) << "the claim shows again, disabled";
    EXPECT_FALSE(root->findChild("seq/getBtn")->GetComponent<engine::ui::UIButton>()->isEnabled());
}

TEST_F(ScoreTableSeqWndTest, NumberBoxesFillFromTheNextLowerBoxAndGlowOnlyWhenTheyMayBeClaimed) {
    // Sequence 1 is incomplete and offers boxes up to 20: the 10 box may be claimed, the 50 box is
    // reached but not claimable; the 100 box is out of reach.
    state({shownSequence(1, {11, 12}, {box(3, 1, 100), box(1, 1, 10), box(2, 1, 50)}, 20)}, {11});
    // With 60 collected, the 10 and 50 boxes are reached and the 100 box is not.
    ScoreTableSeqWnd* w = open({qz_net::score_table_seq_no(1, 60)});
    ASSERT_TRUE(w);
    ScoreTableSeqCell* cell = row(w, w->datas()[0]);
    ASSERT_TRUE(cell);
    const auto& boxes = cell->boxCells();
    // The row holds five box cells though the sequence has three boxes; only the first three carry
    // data for this test.
    ASSERT_EQ(boxes.size(), 5u);
    struct Case {
        int32_t number;
        float value;
        bool finished, glow;
    };
    // The boxes were sent as 100, 10, 50 and are expected in ascending order. Each bar covers the
    // stretch from the box below it: for the 100 box that is 50 to 100, and 60 collected gives (60
    // - 50) / (100 - 50) = 0.2. The 50 box is full yet does not glow, since 50 is above the
    // offered 20.
    const Case cases[] = {{10, 1.0f, true, true}, {50, 1.0f, true, false}, {100, 0.2f, false, false}};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* go = boxes[i]->gameObject();
        EXPECT_EQ(boxes[i]->getData()->p_number, cases[i].number);
        EXPECT_FLOAT_EQ(go->findChild("tiaosp")->GetComponent<engine::ui::UIProgressBar>()->value(), cases[i].value)
            << i;
        EXPECT_EQ(go->findChild("finish")->activeSelf(), cases[i].finished) << i;
        // A key other than 0 means that a glow is attached to the box.
        EXPECT_EQ(boxes[i]->m_glow.key() != 0, cases[i].glow) << i;
    }
    // The server's answer to the 10 box's claim: the box is received, then its rewards come.
    receive(qz_net::score_table_add_recved_seq_number_box_s2c(1));
    qz_net::score_table_recv_seq_number_box_success_s2c claimed;
    claimed.box_id = 1;
    receive(claimed);
    // The row gets a frame to take up the new state before its glow is read.
    frame();
    EXPECT_EQ(boxes[0]->m_glow.key(), 0) << "a received box glows no more";

    // A tap opens the number-box window, whose own rules decide the claim.
    click(boxes[1]->gameObject()->findChild("boxBtn"));
    // The tapped box is the 50 one, reached but not claimable, so the tap must open the window
    // even when there is nothing to claim.
    EXPECT_TRUE(pw->isOpen(W::COMMON_BOX_REWARD_WND_NAME));
}

TEST_F(ScoreTableSeqWndTest, FromTheTavernTheGoButtonLeadsToTheScoreTable) {
    state({shownSequence(1, {11})}, {});
    // The 2 says that the window was asked for from the tavern, which changes both the button's
    // label and where it leads.
    ScoreTableSeqWnd* w = open({}, 2);
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject()->findChild("top/goBtn");
    EXPECT_EQ(go->findChild("btnLb")->GetComponent<engine::ui::UILabel>()->text(),
              UIUtils::lanStr("SCORE_TABLE_GO_TO_TURN_STR"));
    click(go);
    // The score table's window is open straight after the click, while the sequence window is
    // given some frames to close and leave the manager's reference empty.
    EXPECT_TRUE(pw->isOpen(W::SCORETABLEWND_WND_NAME));
    frames(5);
    EXPECT_FALSE(Global::use<ScoreTableManager>().m_scoretableseqwnd);
}

} // namespace
} // namespace kt
