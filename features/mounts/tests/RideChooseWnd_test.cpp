// The common chooser of heroes and mounts: the one-choice and several-choice rules, the limit
// tip, the empty forms by type, and the callback contract.
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/tests/MountsTestSupport.h"
#include "features/recruiting/NewBarRoleCell.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::heroRecord;

// Each test builds a request record, opens the window with it and reads the outcome from two
// sides: the ids the window holds, and what the callback wrote into `calls` and `handed`.
class RideChooseWndTest : public testing::MountsTest {
protected:
    // The one hero kind is enough, because candidates are told apart by their ids and not by their
    // kind.
    void SetUp() override {
        MountsTest::SetUp();
        useShippedLayouts();
        tables.feed(R"({"servant_hero_proto": {"501": {"star": 5, "herotype": 2}}})");
    }
    // Candidates get the ids 1 up to `candidates`. An id in `had` outside that range is therefore
    // chosen without being listed, which the confirm test uses with 77.
    std::shared_ptr<RideChooseWndData> request(int32_t type, int32_t maxNum, std::vector<int64_t> had,
                                               int candidates = 5) {
        auto d = std::make_shared<RideChooseWndData>();
        d->p_type = type;
        d->p_maxChooseNum = maxNum;
        d->p_hadchooseIds = std::move(had);
        for (int i = 1; i <= candidates; ++i) {
            d->p_alldatas.push_back(heroRecord(i, 501));
        }
        // Keeps the last ids handed over and counts the calls, so a test can tell a confirm that
        // hands over an empty list from no call at all.
        d->p_chooseCall = [this](std::vector<int64_t> ids) {
            ++calls;
            handed = std::move(ids);
        };
        return d;
    }
    // The wait ends at once if a chooser is still open, and the old window would be returned.
    // Tests that open several in a row therefore close each one and run a frame first.
    RideChooseWnd* open(const std::shared_ptr<RideChooseWndData>& d) {
        pw->open(WndNameDefine::RIDE_CHOOSE_WND_NAME, {d});
        for (int i = 0; i < 10 && !ride().m_choosewnd; ++i) {
            frame();
        }
        return ride().m_choosewnd.get();
    }
    // Empties the list as it reads it, so each call returns the tips since the previous one. A
    // second call right after gives an empty vector.
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    // A player's tap on the hero cell of the candidate `id`.
    void pick(RideChooseWnd* w, int64_t id) {
        // Looks the cell up by id, not by position. A failed assertion here leaves this helper
        // alone; the test goes on and fails at its next check.
        auto* cell = dynamic_cast<RideChooseCell*>(w->m_grid->GetCellById(GridDataId(id)));
        ASSERT_TRUE(cell && cell->m_herocell && cell->m_herocell->m_portrait.frame) << id;
        ASSERT_TRUE(tap(cell->m_herocell->m_portrait.frame->gameObject())) << id;
    }
    // Gives false both for a hidden mark and for a candidate without a cell, so a false result
    // does not show that the cell exists.
    static bool marked(RideChooseWnd* w, int64_t id) {
        auto* cell = dynamic_cast<RideChooseCell*>(w->m_grid->GetCellById(GridDataId(id)));
        return cell && cell->m_selectSp && cell->m_selectSp->activeSelf();
    }
    int calls = 0;
    std::vector<int64_t> handed;
};

// Three of three are chosen on opening, so the tap on 4 is refused with a tip. Taking 2 out makes
// room, and 4 then joins at the end: {1, 2, 3} becomes {1, 3} and then {1, 3, 4}.
TEST_F(RideChooseWndTest, SeveralChoicesStopAtTheLimitWithATip) {
    RideChooseWnd* w = open(request(0, 3, {1, 2, 3}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(marked(w, 2));
    pick(w, 4);
    EXPECT_EQ(tips(), std::vector<std::string>{"You cannot choose more."});
    EXPECT_FALSE(w->getIsSelectRideId(4));
    pick(w, 2);
    EXPECT_FALSE(marked(w, 2));
    pick(w, 4);
    EXPECT_TRUE(marked(w, 4));
    click(w->m_sureBtn.get());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handed, (std::vector<int64_t>{1, 3, 4}));
    frame();
    EXPECT_FALSE(ride().m_choosewnd);

    // A limit of 0 takes nothing; type 3 opened full takes nothing more.
    for (auto [type, maxNum, had] :
         {std::tuple{0, 0, std::vector<int64_t>{}}, std::tuple{3, 5, std::vector<int64_t>{1, 2, 3, 4, 5}}}) {
        // Six candidates, so that number 6 exists and is unchosen even when 1 to 5 are taken.
        // `had` is passed by copy because it is compared with the window's choice afterwards.
        RideChooseWnd* again = open(request(type, maxNum, had, 6));
        ASSERT_TRUE(again);
        pick(again, 6);
        EXPECT_EQ(tips().size(), 1u) << type;
        EXPECT_EQ(again->chooseIds(), had);
        pw->hide(WndNameDefine::RIDE_CHOOSE_WND_NAME, {});
        frame();
    }
}

// The requests for these four types carry a limit of 0, yet a tap is accepted: the limit does not
// count for them, unlike for type 0. A new choice replaces the old one, and a second tap on it
// leaves none.
TEST_F(RideChooseWndTest, OneChoiceMovesTheMarkAndConfirmKeepsIdsNotAmongTheCandidates) {
    for (int32_t type : {1, 2, 4, 5}) {
        RideChooseWnd* w = open(request(type, 0, {1}));
        ASSERT_TRUE(w);
        pick(w, 3);
        EXPECT_EQ(w->chooseIds(), std::vector<int64_t>{3}) << type;
        EXPECT_FALSE(marked(w, 1));
        EXPECT_TRUE(marked(w, 3));
        pick(w, 3);
        EXPECT_TRUE(w->chooseIds().empty());
        pw->hide(WndNameDefine::RIDE_CHOOSE_WND_NAME, {});
        frame();
    }
    // Unchanged, an id the list does not show is handed back; the caller's list is untouched.
    auto req = request(0, 5, {77, 2});
    // 77 is not among the candidates 1 to 5, so it has no cell, but confirming must not drop it.
    RideChooseWnd* w = open(req);
    click(w->m_sureBtn.get());
    EXPECT_EQ(handed, (std::vector<int64_t>{77, 2}));
    EXPECT_EQ(req->p_hadchooseIds, (std::vector<int64_t>{77, 2}));
}

// Without candidates, type 0 offers the way to the tavern while types 1 and 5 show a plain notice.
// The rows with two candidates check that neither form stays up over a filled list.
TEST_F(RideChooseWndTest, EmptyFormsByTypeAndClosingCallsNothing) {
    struct Case {
        int32_t type;
        int candidates;
        bool tavernForm, plainNotice;
        const char* title;
    } cases[] = {{0, 0, true, false, "Choose Materials"},
                 {0, 2, false, false, "Choose Materials"},
                 {1, 0, false, true, "Choose a hero first."},
                 {5, 0, false, true, "Choose the Target"},
                 {3, 2, false, false, "Choose a hero first."}};
    for (const Case& c : cases) {
        RideChooseWnd* w = open(request(c.type, 5, {}, c.candidates));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_empty->activeSelf(), c.tavernForm) << c.type << " " << c.candidates;
        // The plain notice is left unchecked for type 0, whose empty form is the other one.
        if (c.type != 0) {
            EXPECT_EQ(w->m_commonEmpty->activeSelf(), c.plainNotice) << c.type;
        }
        EXPECT_EQ(w->m_titleLb->text(), c.title);
        // The close button acts on release and calls no one.
        ASSERT_TRUE(tap(w->m_closeGo.get())) << c.type;
        frame();
        EXPECT_FALSE(ride().m_choosewnd);
    }
    EXPECT_EQ(calls, 0);

    // Anything but a request record is refused with a log line; the window offers nothing.
    pw->open(WndNameDefine::RIDE_CHOOSE_WND_NAME, {int32_t{3}});
    for (int i = 0; i < 10 && !ride().m_choosewnd; ++i) {
        frame();
    }
    ASSERT_TRUE(ride().m_choosewnd);
    // The refused window lists no candidate for the player to tap, and its confirm hands nothing on.
    QVGridList* grid = ride().m_choosewnd->m_grid.get();
    // A refused request may leave the grid missing, without data or with an empty list; each of
    // these means there is nothing to tap.
    EXPECT_TRUE(!grid || !grid->getDatas() || grid->getDatas()->empty());
    click(ride().m_choosewnd->m_sureBtn.get());
    EXPECT_EQ(calls, 0);
    EXPECT_NE(logText().find("RideChooseWnd: opened without its request record"), std::string::npos);
}

} // namespace
} // namespace kt
