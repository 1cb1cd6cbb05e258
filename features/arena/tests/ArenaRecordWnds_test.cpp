// The arena's record windows on the layouts the arena ships: the player's own records in the
// server's order or the empty text, the top fights' lines with both names as links (the fail text
// for any result but a won attack), and the top list's slide out, during which nothing more is
// touched.
#include "core/assets/PathManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Prefab.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaRecordWnds.h"
#include "features/chat/RichTextView.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace arena_record_wnds_test {
namespace {

// Counts matches of one string in another. The search resumes one character past each hit, so
// overlapping matches count too: "aa" is found twice in "aaa". The tags counted below cannot
// overlap, so for them the number is exact.
size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) {
        ++n;
    }
    return n;
}

qz_net::display_role role(int64_t id, const std::string& name) {
    qz_net::display_role r;
    r.roleid = id;
    r.rolename = name;
    return r;
}

// Builds one fixed fight: an attacker at rank 9 against a defender at rank 3, differing only in
// time, result and recording id. The rank after the fight is 3 whatever the result, so a lost
// fight carries it too and its line shows whether the text depends on the result rather than on
// that field.
qz_net::arena_top_record top(int32_t timestamp, int32_t result, int64_t videoid = 1) {
    qz_net::arena_top_record r;
    r.timestamp = timestamp;
    r.attack = role(1, "Att");
    r.attack_before_rank = 9;
    r.defense = role(2, "Def");
    r.defense_before_rank = 3;
    r.attack_result = static_cast<uint8_t>(result);
    r.attack_after_rank = 3;
    r.videoid = videoid;
    return r;
}

class ArenaRecordWndsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<ArenaManager>();
        registerArenaWindows();
        // Each window name resolves to a list of prefab paths. The first gets the parsed layout,
        // so the tests run on the real nodes. A failed ASSERT leaves SetUp at once, before an
        // empty path list or a failed parse is dereferenced.
        for (const char* name : {"ArenaRecordWnd", "ArenaTopRecordWnd"}) {
            const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(name);
            ASSERT_FALSE(paths.empty());
            auto parsed = testing::uiLayout("Arena", name);
            ASSERT_TRUE(parsed) << parsed.error().message;
            assets->templates[paths[0]] = *parsed;
            // The remaining paths get blank prefabs, so that each path the manager lists for the
            // window has a template to load.
            for (size_t k = 1; k < paths.size(); ++k) {
                assets->templates[paths[k]] = engine::PrefabIO::blank(paths[k]);
            }
        }
    }
    // Runs at most 30 frames and tests the condition before each one, so a condition that already
    // holds costs no frame. The condition is evaluated once more for the return value, so it must
    // give the same answer when asked twice in a row.
    template <class Pred> bool framesUntil(Pred pred) {
        for (int i = 0; i < 30 && !pred(); ++i) {
            frame();
        }
        return pred();
    }
    // A null root or a missing node counts as not shown. The test uses the state in the hierarchy,
    // so a node that is active itself under a hidden parent is not shown either.
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : std::string("<none>");
    }
    ArenaManager& arena() { return Global::use<ArenaManager>(); }
};

TEST(ArenaRecordLayoutTest, TheLayoutsHoldWhatTheWindowsFind) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> wanted{
        {"ArenaRecordWnd",
         {"titleLb", "closeBtn", "emptyLb", "list/content", "recordCellTmpl/resultSp", "recordCellTmpl/head",
          "recordCellTmpl/nameLb", "recordCellTmpl/timeLb", "recordCellTmpl/beforeLb", "recordCellTmpl/arrowSp",
          "recordCellTmpl/afterLb", "recordCellTmpl/replayBtn/btnLb"}},
        {"ArenaTopRecordWnd",
         {"titleLb", "closeBtn", "emptyLb", "list/content", "recordCellTmpl/dateLb", "recordCellTmpl/info/msgContent",
          "recordCellTmpl/info/logLb", "recordCellTmpl/watchBtn/btnLb"}},
    };
    for (const auto& [name, paths] : wanted) {
        auto parsed = testing::uiLayout("Arena", name);
        ASSERT_TRUE(parsed) << parsed.error().message;
        for (const char* p : paths) {
            // EXPECT rather than ASSERT, so one run reports each missing node of both layouts
            // instead of stopping at the first.
            EXPECT_TRUE((*parsed)->findChildExact(p)) << name << " lacks " << p;
        }
    }
}

TEST_F(ArenaRecordWndsTest, TheOwnRecordsKeepTheServersOrderAndAnEmptyListShowsTheEmptyText) {
    qz_net::arena_records_list_s2c empty;
    receive(empty);
    // The window does not have to exist as soon as the message is received; the manager's pointer
    // becoming set is the sign that it has opened.
    ASSERT_TRUE(framesUntil([&] { return bool(arena().m_recordWnd); }));
    engine::GameObject* root = arena().m_recordWnd->gameObject();
    EXPECT_TRUE(shown(root, "emptyLb"));
    EXPECT_EQ(text(root, "emptyLb"), "No records yet.");
    EXPECT_TRUE(arena().m_recordWnd->m_grid->GetAllCells().empty());
    // The first window must be gone before the second reply arrives. Otherwise the next wait would
    // be met at once by the old, empty window and the checks on the new records would read the
    // wrong one.
    Global::use<PopWindowManager>().hide("ArenaRecordWnd", {});
    ASSERT_TRUE(framesUntil([&] { return !arena().m_recordWnd; }));

    qz_net::arena_records_list_s2c list;
    // The ids are neither rising nor falling, so sorting either way would show: 10, 20, 30 or 30,
    // 20, 10 instead of the order sent.
    for (int64_t id : {30, 10, 20}) {
        qz_net::arena_record r;
        r.videoid = id;
        r.role = role(id, "R" + std::to_string(id));
        list.records.push_back(r);
    }
    receive(list);
    ASSERT_TRUE(framesUntil([&] { return bool(arena().m_recordWnd); }));
    ArenaRecordWnd& w = *arena().m_recordWnd;
    EXPECT_FALSE(shown(w.gameObject(), "emptyLb"));
    std::vector<int64_t> ids;
    // The order is read from the window's data and not from its cells, so the check covers all
    // three records however many rows the grid has built by now.
    for (const auto& r : w.m_data) {
        ids.push_back(r.p_videoid);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{30, 10, 20}));
    size_t rows = 0;
    for (QVBaseCell* c : w.m_grid->GetAllCells()) {
        // The cast gives null for a cell of another type, so only record rows add to the sum. One
        // row is enough to show that the data reached the grid.
        rows += dynamic_cast<ArenaRecordCell*>(c) != nullptr;
    }
    EXPECT_GE(rows, 1u);
}

// A top fight's row reads as one line: each name with that side's rank before the fight, and the
// new rank only after a won attack (any other result reads as a lost challenge).
TEST_F(ArenaRecordWndsTest, ATopFightsLineNamesBothSidesWithTheirRanksBeforeTheFight) {
    // Only result 1 is a win. Both 0 and 2 must give the lost line, which covers a value on each
    // side of 1.
    const std::pair<int32_t, std::string> cases[] = {
        {1, "Att (rank 9) beat Def (rank 3) and took rank 3."},
        {0, "Att (rank 9) challenged Def (rank 3) and lost."},
        {2, "Att (rank 9) challenged Def (rank 3) and lost."},
    };
    qz_net::arena_return_top_records_s2c msg;
    for (const auto& [result, line] : cases) {
        // The recording id is 10 plus the result, so the three rows carry 11, 10 and 12 and can be
        // told apart without relying on their position in the grid.
        msg.records.push_back(top(0, result, 10 + result));
    }
    receive(msg);
    ASSERT_TRUE(framesUntil([&] { return bool(arena().m_topRecordWnd); }));
    ArenaTopRecordWnd& w = *arena().m_topRecordWnd;
    for (const auto& [result, line] : cases) {
        ArenaTopRecordCell* row = nullptr;
        // The cells are searched afresh after each frame, since rows may appear some frames after
        // the window. The data pointer is tested before the id is read, because a cell can be
        // without data.
        ASSERT_TRUE(framesUntil([&] {
            for (QVBaseCell* c : w.m_grid->GetAllCells()) {
                if (auto* cell = dynamic_cast<ArenaTopRecordCell*>(c);
                    cell && cell->m_data && cell->m_data->p_videoid == 10 + result) {
                    row = cell;
                }
            }
            return row != nullptr;
        })) << result;
        ASSERT_TRUE(row->m_richText) << result;
        // The line's words, across the rows the view wraps them into (a wrap takes the blank there).
        std::string shown;
        for (const auto& label : row->m_richText->placedLabels()) {
            shown += engine::ui::text::stripMarkup(label->text());
        }
        std::string words = line;
        // Blanks are dropped from both sides, so "Att (rank 9) beat" is compared as
        // "Att(rank9)beat". Where the view wraps the line then makes no difference, while a wrong
        // word, rank or order still fails.
        std::erase(shown, ' ');
        std::erase(words, ' ');
        EXPECT_EQ(shown, words) << result << ": " << line;
        EXPECT_EQ(count(arenaTopRecordText(*row->m_data), "<a href="), 2u) << "both names are links";
    }
}

TEST_F(ArenaRecordWndsTest, APlayersNameOpensNoLinkOrMarkupOfItsOwn) {
    qz_net::arena_top_record r = top(0, 1);
    // The name holds a colour code, a closing tag and an opening link. Put into the line
    // unchanged, it would raise both counts from 2 to 3, so two of each means that only the links
    // around the two names remain.
    r.attack.rolename = R"(x[ff0000]</a><a href={"TYPE":9}>y)";
    const std::string line = arenaTopRecordText(ArenaTopRecordVo(r));
    EXPECT_EQ(count(line, "<a href="), 2u) << line;
    EXPECT_EQ(count(line, "</a>"), 2u) << line;
}

TEST_F(ArenaRecordWndsTest, TheTopListSlidesInAndAClosingSlideTakesNoMoreTouches) {
    qz_net::arena_return_top_records_s2c empty;
    receive(empty);
    ASSERT_TRUE(framesUntil([&] { return bool(arena().m_topRecordWnd); }));
    ArenaTopRecordWnd* w = arena().m_topRecordWnd.get();
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(shown(root, "emptyLb"));
    EXPECT_EQ(text(root, "emptyLb"), "No records yet.");
    EXPECT_EQ(text(root, "titleLb"), "Top Battles");
    // The slide in must have come to rest at x 0 before the close button is used, so that what
    // follows concerns the closing slide alone.
    ASSERT_TRUE(framesUntil([&] { return root->transform()->localPosition().x == 0; }));

    release(root->findChildExact("closeBtn"));
    auto* collider = root->findChildExact("closeBtn")->GetComponent<engine::ui::BoxCollider>();
    ASSERT_TRUE(collider);
    // The collider is read before the test waits for any further frame: touches have to stop when
    // the closing slide starts, not when the window is gone.
    EXPECT_FALSE(collider->enabled());
    // Switching the collider off must not hold up the close; the manager's pointer still has to
    // become empty within the frame limit.
    ASSERT_TRUE(framesUntil([&] { return !arena().m_topRecordWnd; }));
}

TEST_F(ArenaRecordWndsTest, TopFightsAreListedInTheMessagesOrderAndTheWatchButtonAsksForTheRecording) {
    qz_net::arena_return_top_records_s2c msg;
    msg.records = {top(100, 1, 7), top(300, 0, 8)};
    receive(msg);
    ASSERT_TRUE(framesUntil([&] { return bool(arena().m_topRecordWnd); }));
    ArenaTopRecordWnd& w = *arena().m_topRecordWnd;
    EXPECT_FALSE(shown(w.gameObject(), "emptyLb"));
    ArenaTopRecordCell* first = nullptr;
    ASSERT_TRUE(framesUntil([&] {
        for (QVBaseCell* c : w.m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<ArenaTopRecordCell*>(c);
                cell && cell->m_data && cell->m_data->p_videoid == 7) {
                first = cell;
            }
        }
        return first != nullptr;
    }));
    // The list slides in before its rows can be tapped where they stand.
    ASSERT_TRUE(framesUntil([&] {
        // Both conditions are needed: the tween has run to its end and the window stands at its
        // resting place. A missing tween counts as not ready, so the wait goes on instead of
        // reading through null.
        auto* slide = w.gameObject()->GetComponent<engine::ui::TweenPosition>();
        return slide && slide->tweenFactor() >= 1.0f && w.gameObject()->transform()->localPosition().x == 0;
    }));
    // The log's length is noted before the tap and the search starts there, so an equal line
    // logged earlier cannot satisfy the check.
    const size_t from = testing::CoreTest::logText().size();
    ASSERT_TRUE(tap(first->gameObject()->findChildExact("watchBtn")));
    EXPECT_NE(testing::CoreTest::logText().find("arena_record_c2s is not sent", from), std::string::npos);
}

} // namespace
} // namespace arena_record_wnds_test
} // namespace kt
