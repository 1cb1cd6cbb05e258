// The speed-up gift event: the steps' states and the red dot from the total and the claimed list,
// the button while the event is open, the ranking reply that opens the window (or redraws only its
// ranking), claims redrawn in place, the countdown to the over text, and the windows' rows on their
// shipped layouts.
#include "features/speedup_gift/SpeedUpGiftManager.h"
#include "features/speedup_gift/SpeedUpGiftWnds.h"

#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/player/TipSources.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using W = WndNameDefine;

// Start of the test clock, in seconds. Tests move time relative to it, and setNow turns it into
// the milliseconds the wall clock takes.
constexpr int64_t T0 = 2'000'000;

// One ranking entry. The role id is kept apart from the place (place 2 gets id 102), so a mix-up
// of the two would show.
qz_net::msg_rank_info ranked(int32_t index, const char* name, int32_t seconds) {
    qz_net::msg_rank_info r;
    r.index = index;
    r.rank_id = 100 + index;
    r.role.rolename = name;
    r.rank_value = seconds;
    return r;
}

// Runs the manager on a hand-set clock and small tables, and drives it only by server messages
// passed to receive. The windows open from their shipped layouts, so the child paths the tests
// look up are those of the real prefabs.
class SpeedUpGiftTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        for (const char* wnd : {"SpeedUpGiftWnd", "SpeedUpGiftPreviewWnd"}) {
            assets->fixtures[std::string("Prefabs/UI/SpeedUpGift/") + wnd + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/SpeedUpGift/" + wnd + ".prefab";
        }
        // The reward rows copy their item cells from this template, and the tests count those
        // copies and touch their icons.
        assets->fixtures["Prefabs/UI/Item/itemCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Item/itemCell.prefab");
        // Steps of 60 s (one reward), 600 s (six rewards) and 3600 s (two rewards).
        tables.feed(R"({
          "speedup_gift_proto": {
            "1": {"time": 60, "reward": [[300100, 1]]},
            "2": {"time": 600, "reward": [[300100, 1], [4, 2], [4, 3], [4, 4], [4, 5], [4, 6]]},
            "3": {"time": 3600, "reward": [[300100, 2], [4, 10]]}},
          "speedup_gift_rank_proto": {"1": {"rankarea": [1, 1], "rewards": [[4, 100]]},
                                      "2": {"rankarea": [2, 10], "rewards": [[4, 50], [300100, 1]]}}
        })");
        // The clock is set before the manager is installed, so whatever it reads of the time from
        // here on is T0 and not the system's time.
        setNow(T0);
        Global::install<SpeedUpGiftManager>();
        registerSpeedUpGiftWindows();
    }
    // The wall clock belongs to the whole process: left at T0, it would carry over into the tests
    // that run after this one.
    void TearDown() override {
        PlayerTest::TearDown();
        engine::Time::useSystemWallClock();
    }
    static void setNow(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    SpeedUpGiftManager& mgr() { return *Global::get<SpeedUpGiftManager>(); }
    // Sends the event's full state. The default of 500 seconds left keeps the event running in the
    // tests that never move the clock.
    void state(uint8_t tag, int32_t total, std::vector<int32_t> claimed, int32_t left = 500) {
        qz_net::speedup_gift_init_s2c m;
        m.act_tag = tag;
        m.left_sec = left;
        m.total_seconds = total;
        m.already_list = std::move(claimed);
        receive(m);
    }
    // Sends a ranking reply and waits for the window; null if it does not come in time. With the
    // window already open the wait ends at once without a frame, so a caller that needs the new
    // ranking's cells has to wait for them itself.
    SpeedUpGiftWnd* openByRanking(std::vector<qz_net::msg_rank_info> rank, int32_t self) {
        qz_net::speedup_gift_rank_s2c m;
        m.self_index = self;
        m.rank = std::move(rank);
        receive(m);
        runUntil([&] { return bool(mgr().m_wnd); });
        return mgr().m_wnd.get();
    }
    // Runs at most 20 frames and stops as soon as the condition holds. The condition is tested
    // before each frame and once more at the end, so one met by the twentieth frame still counts;
    // it must bear being asked repeatedly.
    template <class Pred> bool runUntil(Pred pred) {
        for (int i = 0; i < 20 && !pred(); ++i) {
            frame();
        }
        return pred();
    }
    // The cell that shows a step, found by the step's id. Cells may come some frames after the
    // window, hence the wait; null if none came, so callers assert on it first.
    SpeedUpContentCell* step(SpeedUpGiftWnd* w, int32_t id) {
        runUntil([&] { return w->stepGrid()->GetCellById(GridDataId(int64_t{id})) != nullptr; });
        return dynamic_cast<SpeedUpContentCell*>(w->stepGrid()->GetCellById(GridDataId(int64_t{id})));
    }
    static std::string text(GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    // Reads the object's own active flag, not its parents': a part counts as shown even inside a
    // hidden parent. A missing object counts as hidden, so an expectation of false does not prove
    // that the path exists.
    static bool shown(GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // Counts the cells switched on, not the rewards given: a row may keep more cells than it
    // shows.
    static size_t shownItems(const SpeedUpRewardRow& row) {
        size_t n = 0;
        for (const auto& c : row.cells()) {
            n += c && c->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SpeedUpGiftTest, StepsAndTheRedDotFollowTheTotalAndTheClaimedList) {
    struct Case {
        const char* what;
        uint8_t tag;
        int32_t total;
        std::vector<int32_t> claimed;
        std::vector<int32_t> status; // steps 1..3
        bool dot;
    };
    // The status is 0 for a step not reached, 1 for one to claim and 2 for one claimed. A total of
    // 700 passes 60 and 600 but not 3600; with step 1 claimed that gives 2, 1, 0, and the single 1
    // lights the dot.
    const Case cases[] = {
        {"nothing reached", 1, 59, {}, {0, 0, 0}, false},
        {"a total equal to a step's time reaches it", 1, 60, {}, {1, 0, 0}, true},
        {"claimed shows claimed, even below its time", 1, 60, {1, 3}, {2, 0, 2}, false},
        {"two reached, one claimed", 1, 700, {1}, {2, 1, 0}, true},
        {"a closed event still counts its steps", 0, 700, {}, {1, 1, 0}, true},
    };
    const std::string key(MainUIDefine::SPEED_UP_GIFT_TIP);
    for (const Case& c : cases) {
        // The cases share one manager, so each message must replace the state before it. The last
        // case shows this: step 1, claimed in the case above it, is open to claim again.
        state(c.tag, c.total, c.claimed);
        std::vector<int32_t> status;
        for (const auto& vo : mgr().data().getSpeedUpCellData()) {
            status.push_back(vo->p_status);
        }
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(mgr().getTipsVisiable(), c.dot) << c.what;
        EXPECT_EQ(TipSources::getTipVisible(key), c.dot) << c.what;
        // The button has a tip key of its own that follows the event's tag and not the dot: in the
        // last case the dot is lit while the button is off.
        EXPECT_EQ(TipSources::getTipVisible(MainUITipKeys::button(key)), c.tag == 1) << c.what;
    }
    const auto steps = mgr().data().getSpeedUpCellData();
    ASSERT_EQ(steps.size(), 3u);
    // The data keeps all six rewards; the limit of five applies only where a row draws them.
    EXPECT_EQ(steps[1]->p_itemlist.size(), 6u);
    EXPECT_EQ(steps[1]->p_time, 600);

    // The last case left a total of 700 with nothing claimed, so the dot would still be lit if the
    // manager answered from steps it had built before this feed.
    tables.feed(R"({"speedup_gift_proto": {}})");
    EXPECT_FALSE(mgr().getTipsVisiable()) << "an empty table lights nothing";
}

TEST_F(SpeedUpGiftTest, TheRankingOpensTheWindowOnceAndThenRedrawsOnlyTheRanking) {
    // No window opens from the event's state alone; the ranking reply below brings it.
    state(1, 700, {1});
    SpeedUpGiftWnd* w = openByRanking({}, 0);
    ASSERT_TRUE(w);
    GameObject* root = w->gameObject();
    EXPECT_TRUE(shown(root, "rank/emptyLb"));
    EXPECT_EQ(text(root, "rank/myRankLb"), "Unranked");
    EXPECT_EQ(text(root, "top/titleLb"), "Speed-Up Event");
    EXPECT_EQ(text(root, "totalLb"),
              "[78AACAFF]Total speed-up: [FFBA00FF]" + ServerDataTimeManager::getDateTimeStr(700) + "[-][-]");
    ASSERT_EQ(w->stepGrid()->getDatas()->size(), 3u);

    // A second reply while open: the same window, a new ranking; the steps are not rebuilt.
    const GridDataList stepsBefore = *w->stepGrid()->getDatas();
    SpeedUpGiftWnd* again = openByRanking({ranked(1, "Ann", 4000), ranked(2, "[ff0000]Ben", 900)}, 2);
    EXPECT_EQ(again, w);
    EXPECT_EQ(*w->stepGrid()->getDatas(), stepsBefore);
    EXPECT_FALSE(shown(root, "rank/emptyLb"));
    EXPECT_EQ(text(root, "rank/myRankLb"), "2");
    // The ranking's cells are read by index below, so both must exist first.
    ASSERT_TRUE(runUntil([&] { return w->rankGrid()->GetAllCells().size() == 2u; }));
    EXPECT_EQ(text(w->rankGrid()->GetAllCells()[0]->gameObject(), "nameLb"), "Ann");
    EXPECT_EQ(text(w->rankGrid()->GetAllCells()[0]->gameObject(), "timeLb"),
              ServerDataTimeManager::getDateTimeStr(4000));
    // Each opening bracket of a name is drawn as "[[]", which the label shows as a plain bracket,
    // so the colour code in the name stays visible text.
    EXPECT_EQ(text(w->rankGrid()->GetAllCells()[1]->gameObject(), "nameLb"), "[[]ff0000]Ben")
        << "another player's name opens no markup";
}

TEST_F(SpeedUpGiftTest, AClaimRedrawsItsStepInPlace) {
    registerWnd(std::string(W::BOX_REWARD_SUCCESS_WND));
    // This state gives one step of each kind: step 1 claimed, step 2 reached at 600, step 3 out of
    // reach at 3600.
    state(1, 700, {1});
    SpeedUpGiftWnd* w = openByRanking({}, 0);
    ASSERT_TRUE(w);
    SpeedUpContentCell* cell = step(w, 2);
    ASSERT_TRUE(cell);
    GameObject* go = cell->gameObject();
    EXPECT_TRUE(shown(go, "getBtn"));
    EXPECT_FALSE(shown(go, "hadget"));
    EXPECT_EQ(shownItems(cell->rewards()), 5u) << "five cells at most";
    EXPECT_EQ(text(go, "titleLb"), "Speed up " + ServerDataTimeManager::getDateTimeStr(600));
    SpeedUpContentCell* far = step(w, 3);
    ASSERT_TRUE(far);
    EXPECT_TRUE(shown(far->gameObject(), "desLb"));
    EXPECT_FALSE(shown(far->gameObject(), "getBtn"));
    EXPECT_EQ(shownItems(far->rewards()), 2u);

    const auto posBefore = w->stepGrid()->getContainerPos();
    qz_net::speedup_gift_reward_success_s2c ok;
    // The answer carries the whole claimed list, not just the new step, so step 1 is named again.
    ok.already_list = {1, 2};
    qz_net::rw r;
    r.protoid = 300100;
    r.count = 1;
    ok.items = {r};
    receive(ok);
    // Steps 1 and 2 are claimed and step 3 needs 3600 against a total of 700, so nothing is left
    // to claim.
    EXPECT_FALSE(mgr().getTipsVisiable());
    // The cell is looked up again by id, because a redraw is free to show the step in another cell
    // object.
    SpeedUpContentCell* after = step(w, 2);
    ASSERT_TRUE(after);
    EXPECT_TRUE(shown(after->gameObject(), "hadget"));
    EXPECT_FALSE(shown(after->gameObject(), "getBtn"));
    EXPECT_EQ(w->stepGrid()->getContainerPos().y, posBefore.y) << "the list does not move";
    ASSERT_TRUE(runUntil([&] { return !openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)].empty(); }));
    EXPECT_EQ(argAt<int32_t>(openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)][0], 0), 8);

    // An answer without items opens no box but still takes the claimed list.
    openArgs.clear();
    ok.already_list = {1, 2, 3};
    ok.items.clear();
    receive(ok);
    // A box that must not open gives no condition to wait for, so a few frames pass to let a
    // wrongly opened one appear.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)].empty());
    // Step 3 counts as claimed though 700 is below its 3600: the server's list decides, not the
    // total.
    EXPECT_TRUE(mgr().data().hasRewarded(3));
}

TEST_F(SpeedUpGiftTest, TheCountdownEndsInTheOverText) {
    // Two seconds left at T0 put the end at T0 + 2. The clock moves only through setNow, and the
    // frame after each move lets the window redraw its countdown.
    state(1, 0, {}, 2);
    SpeedUpGiftWnd* w = openByRanking({}, 0);
    ASSERT_TRUE(w);
    GameObject* root = w->gameObject();
    setNow(T0 + 1);
    frame();
    EXPECT_EQ(text(root, "cdLb"), ServerDataTimeManager::getDateTimeMinShowStr(1)) << "one second left";
    setNow(T0 + 2);
    frame();
    EXPECT_EQ(text(root, "cdLb"), "The event is over.");
    // Three seconds past the end, a plain subtraction would give -3; the time left must stay at 0
    // and the over text must remain.
    setNow(T0 + 5);
    frame();
    EXPECT_EQ(text(root, "cdLb"), "The event is over.");
    EXPECT_EQ(mgr().data().getActivityLeftTime(), 0) << "never below 0";
}

TEST_F(SpeedUpGiftTest, ThePreviewListsTheRankBands) {
    state(1, 0, {});
    SpeedUpGiftWnd* w = openByRanking({}, 0);
    ASSERT_TRUE(w);
    GameObject* btn = w->gameObject()->findChild("previewBtn");
    click(btn);
    ASSERT_TRUE(runUntil([&] { return bool(mgr().m_previewWnd); }));
    SpeedUpGiftPreviewWnd* p = mgr().m_previewWnd.get();
    EXPECT_EQ(text(p->gameObject(), "tipsLb"), "Rank higher in total speed-ups to win better rewards.");
    ASSERT_TRUE(runUntil([&] { return p->m_grid->GetAllCells().size() == 2u; }));
    auto* band = dynamic_cast<SpeedUpPreviewCell*>(p->m_grid->GetAllCells()[1]);
    ASSERT_TRUE(band);
    EXPECT_EQ(text(band->gameObject(), "titleLb"), "Rank 2");
    EXPECT_EQ(shownItems(band->rewards()), 2u);
    // A finger near the lower edge of the first band's reward, just inside it, reaches that
    // reward and not the one of the band below.
    auto* first = dynamic_cast<SpeedUpPreviewCell*>(p->m_grid->GetAllCells()[0]);
    ASSERT_TRUE(first && !first->rewards().cells().empty());
    GameObject* icon = first->rewards().cells()[0]->m_iconGo.get();
    const auto* box = icon->findComponent<engine::ui::BoxCollider>();
    ASSERT_TRUE(box);
    // The point lies 2 units above the collider's lower edge, in the icon's own space: a box 100
    // high centred on 0 gives y = -48. It is then taken to world and to screen coordinates, since
    // a finger touches the screen.
    const engine::Vector3 edge =
        icon->transform()->TransformPoint({box->center().x, box->center().y - box->size().y / 2 + 2, 0});
    engine::ui::PlayerTap finger(3);
    // The touch has to land on this icon; if something else covers the point, begin fails and
    // missed() says why.
    ASSERT_TRUE(finger.begin(icon, engine::ui::UICamera::mainCamera()->worldToScreenPoint(edge))) << finger.missed();
    // A frame between press and release keeps them apart, as with a real finger.
    frame();
    finger.end();
    frame();
    // A recycled band that shows fewer rewards hides the extra cells.
    band->SetData(GridData(mgr().data().getSpeedUpPreviewData()[0]));
    EXPECT_EQ(shownItems(band->rewards()), 1u);

    // Both references in the manager must empty once the windows close; openByRanking, for one,
    // takes a set m_wnd for an open window.
    release(p->gameObject()->findChild("closeBtn"));
    ASSERT_TRUE(runUntil([&] { return !mgr().m_previewWnd; }));
    release(w->gameObject()->findChild("top/closeBtn"));
    ASSERT_TRUE(runUntil([&] { return !mgr().m_wnd; }));
}

} // namespace
} // namespace kt
