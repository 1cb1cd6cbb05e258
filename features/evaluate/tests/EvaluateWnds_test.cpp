// The evaluation windows on the layouts the feature ships: the record of evaluations received,
// newest first, with the counts received and the empty text; and the like ranking's explanation
// with the place (or not ranked), the evaluations left, the own reward (or none) and the table of
// rewards by place with its range texts.
#include "features/evaluate/EvaluateManager.h"
#include "features/evaluate/EvaluateWnds.h"
#include "features/player/testing/WindowParts.h"
#include "features/player/tests/PlayerTestSupport.h"

#include "core/config/AppConfig.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace evaluate_wnds_test {

using W = WndNameDefine;

// Builds one record as the server sends it. The time matters beyond sorting: the record window's
// rows carry it as their data id, so give each record of a test its own.
qz_net::like_hate_record evaluation(int32_t type, int64_t id, const std::string& name, int32_t when) {
    qz_net::like_hate_record r;
    r.type = static_cast<uint8_t>(type);
    r.role.roleid = id;
    r.role.rolename = name;
    r.timestamp = when;
    return r;
}

class EvaluateWndsTest : public testing::PlayerTest, protected testing::VisibleParts {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        // Five evaluations a day of each kind. The second and third place ranges overlap from 4 to
        // 10, and the third row holds four rewards, one more than a row shows.
        tables.feed(R"({
          "like_hate_common_proto": {"1": {"value": 5}},
          "like_hate_reward_proto": {"1": {"rankarea": [1, 1], "rewards": [[4, 10], [3, 500]]},
                                     "2": {"rankarea": [2, 10], "rewards": [[4, 5]]},
                                     "3": {"rankarea": [4, 20], "rewards": [[4, 1], [3, 1], [6, 1], [7, 1]]}},
          "explain_proto": {"12": {"des": "How likes are ranked"}}
        })");
        Global::install<EvaluateManager>();
        registerEvaluateWindows();
    }
    void TearDown() override {
        // The language is static and outlives the fixture, so it goes back to English before the
        // next test.
        AppConfig::Language = ELanguage::EN;
        PlayerTest::TearDown();
    }
    EvaluateManager& mgr() { return *Global::get<EvaluateManager>(); }
    // Opens the rules with the place as the window's argument. The pointer is borrowed from the
    // manager and may be null, so callers assert it and fetch it again after the window was
    // hidden.
    EvaluateExplainWnd* openExplain(int32_t rank) {
        openWnd(W::EVALUATE_EXPLAIN_WND_NAME, Args{rank});
        return mgr().m_explainwnd.get();
    }
};

TEST_F(EvaluateWndsTest, TheRecordShowsTheCountsAndTheNewestFirst) {
    qz_net::like_hate_init_s2c init;
    init.be_like = 7;
    init.be_hate = 2;
    // Sent out of time order (100, 300, 200), so neither keeping nor reversing the order received
    // would pass.
    init.records = {evaluation(1, 11, "Old", 100), evaluation(2, 12, "New", 300), evaluation(1, 13, "Mid", 200)};
    receive(init);
    openWnd(W::EVALUATE_RECORD_WND_NAME);
    EvaluateRecordWnd* w = mgr().m_recordwnd.get();
    ASSERT_TRUE(w);
    frames(3);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "likeLb"), "7");
    EXPECT_EQ(text(go, "hateLb"), "2");
    EXPECT_FALSE(shown(go, "emptyLb"));
    EXPECT_EQ(w->rowCount(), 3u);
    // The order is read from the manager's own data: 300, 200, 100.
    const auto& records = mgr().data().p_records;
    EXPECT_EQ(records[0].p_role.rolename, "New");
    EXPECT_EQ(records[2].p_role.rolename, "Old");
    std::vector<EvaluateRecordCell*> cells;
    go->GetComponentsInChildren(cells, true);
    ASSERT_FALSE(cells.empty());
    for (EvaluateRecordCell* c : cells) {
        // The row with id 300 is the record of "New", whose type 2 must give the dislike sprite.
        if (c->GetDataId() == GridDataId(int64_t{300})) {
            EXPECT_EQ(widget::spriteAt(c->gameObject(), "typeSp")->spriteName(), EvaluateDefine::HATE_SP_NAME);
            ASSERT_TRUE(c->richText());
            EXPECT_FALSE(c->richText()->placedLabels().empty());
        }
    }
}

TEST_F(EvaluateWndsTest, ARecordWithoutEvaluationsShowsTheEmptyText) {
    // No counts were received, so the manager still holds its initial, empty record list.
    openWnd(W::EVALUATE_RECORD_WND_NAME);
    ASSERT_TRUE(mgr().m_recordwnd);
    EXPECT_TRUE(shown(mgr().m_recordwnd->gameObject(), "emptyLb"));
}

TEST_F(EvaluateWndsTest, TheRecordLineLinksOnlyThePlayerNamed) {
    EvaluateRecordVo r{1, {}, 0};
    r.p_role.roleid = 8;
    // The name carries pieces of link data and markup with the role ids 2 and 3. Text that broke
    // out of the name would add a link to one of them.
    r.p_role.rolename = R"(X"},"ROLEID":2,"y":{"</a><a href={"TYPE":1,"ROLEID":3}>)";
    RichLine line;
    HtmlUtils::getRichlineContent(evaluateRecordText(r), line, "ffffff");
    std::vector<int64_t> linked;
    // Items without a role id are passed over. The ids go into a list, so a second link to player
    // 8 would fail the test too.
    for (const LineItem& item : line.lineItem()) {
        if (auto id = linkNumber(item.data, ChatUtils::ROLEID)) {
            linked.push_back(*id);
        }
    }
    EXPECT_EQ(linked, (std::vector<int64_t>{8}));
}

TEST_F(EvaluateWndsTest, TheExplanationShowsThePlaceTheLeftCountsAndTheOwnReward) {
    qz_net::like_hate_init_s2c init;
    init.like_times = 7;
    init.hate_times = 1;
    receive(init);
    EvaluateExplainWnd* w = openExplain(1);
    ASSERT_TRUE(w);
    engine::GameObject* c = widget::childAt(w->gameObject(), "scroll/content");
    EXPECT_EQ(text(c, "rankLb"), "1");
    EXPECT_EQ(text(c, "likeLb"), "0") << "seven given of five: none left, never fewer";
    // Five a day less the one given leaves 4.
    EXPECT_EQ(text(c, "hateLb"), "4");
    EXPECT_EQ(text(c, "explainLb"), "How likes are ranked");
    EXPECT_TRUE(shown(c, "myReward"));
    EXPECT_FALSE(shown(c, "noRewardLb"));
    // Place 1 lies only in the first row, whose two rewards fill two slots: the second shows 500
    // and the third stays hidden.
    EXPECT_EQ(text(c, "myReward/reward2/numLb"), "500");
    EXPECT_FALSE(shown(c, "myReward/reward3"));
    // One row per reward row; the fourth reward of a row is not shown.
    ASSERT_EQ(w->rows().size(), 3u);
    EXPECT_EQ(text(w->rows()[0].get(), "rankLb"), "Rank 1");
    EXPECT_EQ(text(w->rows()[1].get(), "rankLb"), "2-10\xEF\xBC\x9A");
    EXPECT_EQ(w->rows()[2]->transform()->localPosition().y, -84.0f);
    EXPECT_TRUE(shown(w->rows()[2].get(), "reward3"));
    // An open window keeps the place it was opened with, so it has to close before it can show
    // another.
    Global::use<PopWindowManager>().hide(W::EVALUATE_EXPLAIN_WND_NAME, {});
    frames(3);

    // Place 0 means unranked. No range holds it, so the text for no reward takes the place of the
    // reward slots.
    w = openExplain(0);
    ASSERT_TRUE(w);
    c = widget::childAt(w->gameObject(), "scroll/content");
    EXPECT_EQ(text(c, "rankLb"), "Unranked");
    EXPECT_TRUE(shown(c, "noRewardLb"));
    EXPECT_FALSE(shown(c, "myReward"));
}

TEST_F(EvaluateWndsTest, RangeTextsByLanguage) {
    // The flag swaps the two ends and moves the colon to the front. A range of a single place
    // reads the same either way.
    EXPECT_EQ(evaluateRankRangeText(4, 10, false), "4-10\xEF\xBC\x9A");
    EXPECT_EQ(evaluateRankRangeText(4, 10, true), ": 10-4");
    EXPECT_EQ(evaluateRankRangeText(3, 3, true), "Rank 3");
}

TEST_F(EvaluateWndsTest, TheExplanationOpensWithTheLikeRankingsPlaceOnlyOnceItCame) {
    // Without a ranking reply there is no place to show, so nothing may open.
    mgr().onOpenEvaluateExplainWnd(nullptr);
    frames(3);
    EXPECT_FALSE(mgr().m_explainwnd);
    auto ranking = std::make_shared<qz_net::rank_infos_s2c>();
    ranking->type = 5;
    ranking->self_index = 4;
    mgr().onOpenEvaluateExplainWnd(ranking);
    // The window comes up some frames after the call, so wait for it, ten frames at most.
    for (int i = 0; i < 10 && !mgr().m_explainwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(mgr().m_explainwnd);
    // The reply's own index is used as the place unchanged, with no shift by one.
    EXPECT_EQ(mgr().m_explainwnd->rank(), 4);
    // The server's own word on the place opens it too; open already, it stays as it was.
    qz_net::like_hate_query_self_rank_s2c pushed;
    // A place other than 4, so that a refresh of the open window would be noticed.
    pushed.rank = 9;
    receive(pushed);
    frames(3);
    EXPECT_EQ(mgr().m_explainwnd->rank(), 4);
}

} // namespace evaluate_wnds_test
} // namespace kt
