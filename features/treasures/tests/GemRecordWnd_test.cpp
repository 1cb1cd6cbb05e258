// The rob record window on the layout it ships (content/Prefabs/UI/Gem/GemRecordWnd): records
// newest first, a revenge that can be taken shown in place of the replay, an update that changes
// only the buttons, and a robber's name kept from opening markup of its own.
#include "engine/Console.h"
#include "engine/ui/PlayerTap.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/treasures/GemManager.h"
#include "features/treasures/GemRecordWnd.h"
#include "protocol/treasure_fragment.h"
#include "ui/tests/ShownParts.h"

#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace gem_record_wnd_test {
namespace {

// Drives the rob record window through server messages and reads back what its rows show. The
// fixture installs GemManager and registers the treasure windows first; open() then feeds a record
// list through receive() and runs frames until the manager holds the window. Tests read either the
// cells' data or the objects under the window by path, and taps and drags are judged by the
// requests sent. Ids are derived from the record id, so record 2 has role 102 and video 9002.
qz_net::t_chip_rob_data robRecord(int32_t id, int32_t time, uint8_t revenge, const std::string& robber = "Rob") {
    qz_net::t_chip_rob_data r;
    r.recordid = id;
    r.rob_role.roleid = 100 + id;
    r.rob_role.rolename = robber;
    r.chip_protoid = 801;
    r.timestamp = time;
    r.can_revenge = revenge;
    r.rob_result = 1;
    r.videoid = 9000 + id;
    return r;
}

class GemRecordWndTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Capture starts before a window can open, so that TearDown can search what was logged
        // while its parts were bound.
        engine::Console::setCapture(true);
        // Item 801 is the chip_protoid that robRecord gives every record.
        tables.feed(R"({"item_proto": {"801": {"type": 9, "quality": 2}}})");
        Global::install<GemManager>();
        registerTreasureWindows();
        assets->fixtures["Prefabs/UI/Gem/GemRecordWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Gem/GemRecordWnd.prefab");
    }
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        PlayerTest::TearDown();
    }
    // Waits at most ten frames and returns null if the window has not appeared by then, so callers
    // assert the pointer before using it.
    GemRecordWnd* open(std::vector<qz_net::t_chip_rob_data> records) {
        qz_net::treasure_chip_return_records_s2c m;
        m.records = std::move(records);
        receive(m);
        for (int i = 0; i < 10 && !Global::use<GemManager>().m_gemrecordwnd; ++i) {
            frame();
        }
        return Global::use<GemManager>().m_gemrecordwnd.get();
    }
    // Active in the hierarchy, so a part under a hidden parent counts as not shown; a null root or
    // an unknown path gives false too.
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    // Follows the order of m_cells, not positions on screen, and skips empty slots and cells
    // switched off.
    static std::vector<int32_t> order(GemRecordWnd& w) {
        std::vector<int32_t> out;
        for (const auto& c : w.m_cells) {
            if (c && c->gameObject()->activeSelf()) {
                out.push_back(c->m_vo->p_recordid);
            }
        }
        return out;
    }
};

TEST_F(GemRecordWndTest, RecordsShowNewestFirstAndAnUpdateChangesOnlyTheButtons) {
    // Times 100, 300 and 200 for ids 1, 2 and 3 sort newest first to 2, 3, 1, which is neither the
    // order sent nor the ids reversed.
    GemRecordWnd* w = open({robRecord(1, 100, 0), robRecord(2, 300, 1), robRecord(3, 200, 0)});
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_FALSE(shown(root, "emptyLb"));
    EXPECT_EQ(order(*w), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_TRUE(shown(root, "list/content/row_0/revengeBtn"));
    EXPECT_FALSE(shown(root, "list/content/row_0/watchBtn"));
    EXPECT_TRUE(shown(root, "list/content/row_1/watchBtn"));

    qz_net::treasure_chip_record_update_s2c up;
    up.record = robRecord(2, 300, 0);
    // The update carries video 1, yet the cell must keep 9002 (9000 + 2) from the list: only the
    // revenge state is taken over.
    up.record.videoid = 1;
    receive(up);
    EXPECT_FALSE(shown(root, "list/content/row_0/revengeBtn"));
    EXPECT_TRUE(shown(root, "list/content/row_0/watchBtn"));
    EXPECT_EQ(w->m_cells[0]->m_vo->p_videoid, 9002);
}

TEST_F(GemRecordWndTest, WithNoRecordOnlyTheEmptyTextShows) {
    GemRecordWnd* w = open({});
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->gameObject(), "emptyLb"));
    EXPECT_TRUE(order(*w).empty());
}

TEST_F(GemRecordWndTest, ARobbersNameCannotCloseTheLinkOrOpenMarkup) {
    // The name tries to end the link, start another and set a colour. find and rfind agree when a
    // tag occurs no more than once, so a second one from the name would part them.
    const std::string text = GemFragmentRecordCell::recordText(
        GemCilpRobRecordVo(robRecord(1, 100, 0, "x</a><a href={\"ROLEID\":1}>[ff0000]")));
    // One link only, and the name's own markup does not reach the text as markup.
    EXPECT_EQ(text.find("</a>"), text.rfind("</a>"));
    EXPECT_EQ(text.find("<a href="), text.rfind("<a href="));
}

TEST_F(GemRecordWndTest, ManyRecordsStackInTheListAndTheOldestIsReachedByScrolling) {
    std::vector<qz_net::t_chip_rob_data> records;
    for (int32_t id = 1; id <= 8; ++id) {
        // Times rise with the ids, 100 to 800, so record 1 is the oldest and belongs in the last
        // cell, index 7.
        records.push_back(robRecord(id, 100 * id, 0));
    }
    GemRecordWnd* w = open(records);
    ASSERT_TRUE(w && w->m_grid);
    ASSERT_EQ(w->m_cells.size(), 8u);
    // Local y falls from one row to the next, so the upper row minus the lower one gives a
    // positive cell height.
    const auto y = [&](size_t k) { return w->m_cells[k]->gameObject()->transform()->localPosition().y; };
    EXPECT_FLOAT_EQ(y(0) - y(1), GemRecordWnd::CELL_H);
    EXPECT_EQ(w->m_cells[7]->m_vo->p_recordid, 1);
    // The list scrolls to the last of them.
    const float before = w->m_grid->getContainerPos().y;
    w->m_grid->DirectToIndex(7);
    EXPECT_GT(w->m_grid->getContainerPos().y, before);
}

TEST_F(GemRecordWndTest, ARecordsRowLiesInsideTheViewAndItsButtonsTakeTheTapAndPassTheDrag) {
    // Every other record can be revenged: its row shows the revenge button, the others the replay.
    std::vector<qz_net::t_chip_rob_data> records;
    for (int32_t id = 1; id <= 8; ++id) {
        // Odd ids can be revenged. Newest first, row 0 is record 8 with the replay and row 1 is
        // record 7 with the revenge.
        records.push_back(robRecord(id, 100 * id, id % 2));
    }
    GemRecordWnd* w = open(records);
    ASSERT_TRUE(w && w->m_grid);
    frames(2);
    EXPECT_EQ(testing::rowsPastTheirPlaces(*w->m_grid), std::vector<std::string>{});
    // The first shown button of that name that a tap reaches.
    const auto reachable = [&](const char* name) -> engine::GameObject* {
        for (const auto& cell : w->m_cells) {
            engine::GameObject* btn = cell ? cell->gameObject()->findChildExact(name) : nullptr;
            if (btn && btn->activeInHierarchy() && engine::ui::PlayerTap::aim(btn).lands) {
                return btn;
            }
        }
        return nullptr;
    };
    struct Case {
        const char* button;
        const char* request;
    };
    for (const Case& k :
         {Case{"revengeBtn", "treasure_chip_revenge_c2s"}, Case{"watchBtn", "treasure_chip_hint_c2s"}}) {
        SCOPED_TRACE(k.button);
        // Taken before the drag, so each case compares against its own starting count.
        const int sent = testing::CoreTest::sends(k.request);
        // A drag up from the button brings later records up and acts not.
        engine::GameObject* btn = reachable(k.button);
        ASSERT_TRUE(btn);
        const float before = w->m_grid->getContainerPos().y;
        ASSERT_TRUE(drag(btn, {0.0f, 100.0f}));
        EXPECT_GT(w->m_grid->getContainerPos().y, before + 30.0f) << "the list did not follow the finger";
        // Gives the list time to come to rest. The button is then looked up again, as the dragged
        // one may have left the view.
        frames(90);
        EXPECT_EQ(testing::CoreTest::sends(k.request), sent);
        // A tap on it where the list came to rest acts.
        btn = reachable(k.button);
        ASSERT_TRUE(btn);
        ASSERT_TRUE(tap(btn));
        EXPECT_EQ(testing::CoreTest::sends(k.request), sent + 1);
        // Back to the top, so that the next button's drag has later records to bring up.
        w->m_grid->DirectToIndex(0);
        frames(30);
    }
}

} // namespace
} // namespace gem_record_wnd_test
} // namespace kt
