// The cost choice window on the layout it ships (content/Prefabs/UI/Gem/GemChooseCostWnd): picks
// up to the limit on the window's own copy, the caller's callback on confirm only, and the empty
// list's way to the tavern.
#include "defs/ItemAttrKey.h"
#include "engine/Console.h"
#include "features/items/BaseItem.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/treasures/GemChooseCostWnd.h"
#include "features/treasures/GemManager.h"
#include "protocol/records.h"
#include "ui/fly/FlyWordManager.h"

#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kt {
namespace gem_choose_cost_wnd_test {
namespace {

// Goes through the same server record path as a real item. The items share proto 801, the one row
// SetUp feeds, and differ in itemid alone.
ItemVoPtr item(int64_t id) {
    qz_net::i rec;
    rec.itemid = id;
    rec.protoid = 801;
    rec.count = 1;
    auto vo = std::make_shared<ItemVo>();
    EXPECT_TRUE(vo->initDataByServer(rec));
    return vo;
}

// Keeps the order of the list, so the comparisons below check the order of the picks as well as
// which items they are.
std::vector<int64_t> ids(const std::vector<ItemVoPtr>& items) {
    std::vector<int64_t> out;
    for (const auto& i : items) {
        out.push_back(i->int64Or(ItemAttrKey::ITEM_ATTR_ID));
    }
    return out;
}

class GemChooseCostWndTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine::Console::setCapture(true);
        tables.feed(R"({"item_proto": {"801": {"type": 9}}})");
        Global::install<GemManager>();
        registerTreasureWindows();
        for (const char* n : {"Gem/GemChooseCostWnd", "Item/itemCell"}) {
            assets->fixtures[std::string("Prefabs/UI/") + n + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/" + n + ".prefab";
        }
    }
    void TearDown() override {
        // A layout part that cannot be found by name is logged and does not stop the window, so
        // each test here also fails on a "no child" line. The scan needs the capture that SetUp
        // switches on.
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        PlayerTest::TearDown();
    }
    // The window appears some frames after the request, so this waits up to ten for the manager to
    // hold it, then runs one more. The result is null if it did not open, so callers assert it
    // first.
    GemChooseCostWnd* open(const std::shared_ptr<GemChooseCostData>& data) {
        Global::use<PopWindowManager>().open(GemChooseCostWnd::WND, Args{data});
        for (int i = 0; i < 10 && !Global::use<GemManager>().m_choosewnd; ++i) {
            frame();
        }
        frame();
        return Global::use<GemManager>().m_choosewnd.get();
    }
    // A cell without a selectSp child also counts as unmarked, so a false result means something
    // only beside a true one from the same layout.
    static bool marked(GemChooseCostWnd& w, size_t k) {
        engine::GameObject* sp = w.m_cells[k]->gameObject()->findChildExact("selectSp");
        return sp && sp->activeSelf();
    }
    bool tipFlown(const std::string& t) const {
        const auto& l = Global::use<FlyWordManager>().m_tipsList;
        return std::find(l.begin(), l.end(), t) != l.end();
    }
};

TEST_F(GemChooseCostWndTest, PicksStopAtTheLimitAndOnlyConfirmHandsThemBack) {
    auto data = std::make_shared<GemChooseCostData>();
    data->p_alldatas = {item(1), item(2), item(3)};
    data->p_hadchooseDatas = {data->p_alldatas[0]};
    // One of the two places is already taken by item 1, which leaves room for a single further
    // pick.
    data->p_maxChooseNum = 2;
    std::vector<std::vector<int64_t>> calls;
    // Stores one entry per call, so a confirm with no picks (one empty list) can be told from no
    // confirm at all (no list).
    data->p_chooseCall = [&](const std::vector<ItemVoPtr>& picks) { calls.push_back(ids(picks)); };
    GemChooseCostWnd* w = open(data);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->m_cells.size(), 3u);
    EXPECT_FALSE(w->gameObject()->findChildExact("empty")->activeSelf());
    EXPECT_TRUE(marked(*w, 0));

    // Item 2 fills the limit of 2. Item 3 is then refused with a tip, and neither the pick list
    // nor its mark changes.
    w->onChoose(data->p_alldatas[1]);
    w->onChoose(data->p_alldatas[2]);
    EXPECT_TRUE(tipFlown("You cannot choose more."));
    EXPECT_EQ(ids(w->m_picked), (std::vector<int64_t>{1, 2}));
    EXPECT_FALSE(marked(*w, 2));
    // Unpicking one makes room for the third; the caller's list stays as it was.
    w->onChoose(data->p_alldatas[0]);
    // Taking out item 1 leaves {2}, and item 3 goes in at the end, hence {2, 3}.
    w->onChoose(data->p_alldatas[2]);
    EXPECT_EQ(ids(w->m_picked), (std::vector<int64_t>{2, 3}));
    EXPECT_FALSE(marked(*w, 0));
    EXPECT_TRUE(marked(*w, 2));
    EXPECT_EQ(ids(data->p_hadchooseDatas), std::vector<int64_t>{1});

    // The close button, tapped as a player taps it, closes without choosing.
    ASSERT_TRUE(tap(w->gameObject()->findChildExact("closeBtn")));
    frame();
    EXPECT_TRUE(calls.empty());
    w = open(data);
    ASSERT_TRUE(w);
    // The same data object is used again. The window starts from the caller's list {1}, so the
    // picks {2, 3} of the closed window are gone.
    EXPECT_EQ(ids(w->m_picked), std::vector<int64_t>{1});
    w->onChoose(data->p_alldatas[0]);
    w->onClickConfirm();
    // Exactly one call, with an empty list: unpicking everything and confirming is a valid answer
    // and has to reach the caller.
    EXPECT_EQ(calls, (std::vector<std::vector<int64_t>>{{}}));
}

TEST_F(GemChooseCostWndTest, WithNoCandidateItShowsTheWayToTheTavern) {
    auto data = std::make_shared<GemChooseCostData>();
    // Neither candidates nor a callback are set, so the confirm below has to close the window
    // without one to call.
    data->p_maxChooseNum = 1;
    GemChooseCostWnd* w = open(data);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->gameObject()->findChildExact("empty")->activeSelf());
    EXPECT_TRUE(w->m_cells.empty());
    w->onClickConfirm();
    EXPECT_FALSE(Global::use<GemManager>().m_choosewnd);
}

TEST_F(GemChooseCostWndTest, CandidatesFillRowsOfSevenAndLaterRowsAreReachedByScrolling) {
    auto data = std::make_shared<GemChooseCostData>();
    // Thirty items in rows of seven make four full rows and two cells in a fifth, so index 29 lies
    // in the last row.
    for (int64_t id = 1; id <= 30; ++id) {
        data->p_alldatas.push_back(item(id));
    }
    data->p_maxChooseNum = 1;
    GemChooseCostWnd* w = open(data);
    ASSERT_TRUE(w && w->m_grid);
    ASSERT_EQ(w->m_cells.size(), 30u);
    const auto pos = [&](size_t k) { return w->m_cells[k]->gameObject()->transform()->localPosition(); };
    // Cell 1 is the right neighbour of cell 0, while cell 7 opens the second row: same x, one cell
    // height lower, with y growing upwards.
    EXPECT_FLOAT_EQ(pos(1).x - pos(0).x, GemChooseCostWnd::CELL_W);
    EXPECT_FLOAT_EQ(pos(7).x, pos(0).x);
    EXPECT_FLOAT_EQ(pos(0).y - pos(7).y, GemChooseCostWnd::CELL_H);
    // The list scrolls to the last of them.
    const float before = w->m_grid->getContainerPos().y;
    w->m_grid->DirectToIndex(29);
    EXPECT_GT(w->m_grid->getContainerPos().y, before);
}

} // namespace
} // namespace gem_choose_cost_wnd_test
} // namespace kt
