// The camp windows on their shipped layouts: the join window's first tab by the war's season, the
// ranking asked for only while none is held, the shop marker shown once; the information window's
// paging, its action by the player's camp and the join cooldown.
#include "features/camp/CampManager.h"
#include "features/camp/CampServices.h"
#include "features/camp/CampWindows.h"
#include "features/player/tests/PlayerTestSupport.h"

#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Fixture for both windows. Tests act as the server and the player would: camp state, ranking and
// camp list arrive as received messages, and frames are run by hand, so a check that needs a later
// frame must ask for it.
class CampWindowsTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Capturing has to start before a window is opened, because TearDown searches the captured
        // lines for parts the layouts lack.
        engine::Console::setCapture(true);
        assets->useContentLayouts("Camp", {"CampJoinWnd", "CampInfoWnd"});
        // Only camp 1 has a flag and a colour here, so flag checks have to use its row. The 3600
        // is the hour that the paging test reads back as 01:00:00.
        tables.feed(R"({
          "force_proto": {"1": {"name_key": "F1", "des_key": "D1", "flagId": 20005, "color": 1}, "2": {"name_key": "F2"},
                          "3": {"name_key": "F3"}},
          "color_proto": {"1": {"color": [255, 0, 51]}},
          "league_flag_bottom_proto": {"2": {"icon": "bg2"}},
          "force_common_proto": {"3": {"values": [200]}, "4": {"values": [3600]}}
        })");
        Global::install<CampManager>();
    }
    void TearDown() override {
        // This gives each test a second check: a window that binds a child its layout does not
        // have logs "no child", and that line fails the test even when its own expectations held.
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        // The hooks outlive a test. Without the reset, the season hook set by the first test would
        // still answer in the ones after it.
        CampHooks::reset();
        PlayerTest::TearDown();
    }
    CampManager& camp() { return *Global::get<CampManager>(); }
    // Force 0 stands for a player without a camp. The default join time of 0 is a real value for
    // the cooldown, which the paging test relies on.
    void setCamp(uint8_t force, int32_t joined = 0) {
        qz_net::force_init_s2c m;
        m.force = force;
        m.last_join_timestamp = joined;
        m.force_position = 5;
        receive(m);
    }
    // Builds rows for camps 1 to n with medals counting up from 1200: for n = 2, camp 1 has 1200
    // and camp 2 has 1201. With n = 0 the message is valid but empty, which is how the empty tip
    // is reached.
    static std::shared_ptr<const qz_net::force_rank_s2c> ranking(size_t n) {
        auto r = std::make_shared<qz_net::force_rank_s2c>();
        for (size_t i = 0; i < n; ++i) {
            qz_net::force_rank row;
            row.force = static_cast<uint8_t>(i + 1);
            row.medal = 1200 + static_cast<int32_t>(i);
            row.own_city_count = 3;
            r->rank.push_back(row);
        }
        return r;
    }
    // The ranking row of a camp in the open join window.
    static engine::GameObject* rankRow(CampJoinWnd* wnd, int64_t force) {
        // The grid is asked by camp id, not by position, so the order of the rows does not matter
        // to the tests.
        QVBaseCell* cell = wnd->listPanel()->grid()->GetCellById(GridDataId(force));
        return cell ? cell->gameObject() : nullptr;
    }
    // Each pair is a camp id and its full flag. The window is not opened directly: the received
    // list leads the manager to it, so up to ten frames are run until the manager holds one. If
    // none comes the result is null, which callers must assert on.
    CampInfoWnd* openInfo(int32_t force, std::vector<std::pair<int32_t, int32_t>> camps) {
        qz_net::force_info_s2c m;
        m.force = static_cast<uint8_t>(force);
        for (auto [id, full] : camps) {
            qz_net::force_info i;
            i.force = static_cast<uint8_t>(id);
            i.is_full = static_cast<uint8_t>(full);
            m.list.push_back(i);
        }
        receive(m);
        for (int i = 0; i < 10 && !camp().m_campinfownd; ++i) {
            frame();
        }
        return camp().m_campinfownd.get();
    }
    // A missing root or child counts as not shown. Only the object's own flag is read, so a hidden
    // parent does not change the answer.
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        // The marker text keeps a missing label apart from a label that is there but empty.
        return lb ? lb->text() : "<none>";
    }
};

TEST_F(CampWindowsTest, TheJoinWindowOpensOnTheRankingOnceItArrivesOrOnTheShopsAtTheSeasonsEnd) {
    auto* wnd = dynamic_cast<CampJoinWnd*>(openWnd(WndNameDefine::CAMP_JOIN_WND));
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->currentTab(), -1) << "the ranking is asked for first";
    // An empty ranking still counts as an answer: the tab moves from -1 to 1 and the list shows
    // its tip instead of rows.
    receive(*ranking(0));
    EXPECT_EQ(wnd->currentTab(), 1);
    EXPECT_TRUE(wnd->listPanel()->emptyTip()->activeSelf());
    // The tab shown is not shown again, so the ranking is not refreshed by it.
    wnd->onSelectTab(1);
    EXPECT_EQ(wnd->currentTab(), 1);
    // The first tab is picked on opening, so the window is closed and a frame run before the
    // season hook is changed.
    pw->hide(WndNameDefine::CAMP_JOIN_WND, {});
    frame();

    // A ranking has already been received by now, so landing on tab 0 instead of 1 shows that the
    // season's end decides before the ranking does.
    CampHooks::get().isSeasonBeGoingToEnd = [] { return true; };
    wnd = dynamic_cast<CampJoinWnd*>(openWnd(WndNameDefine::CAMP_JOIN_WND));
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->currentTab(), 0);
    ASSERT_EQ(wnd->shopPanel()->cells().size(), 4u);
    EXPECT_EQ(text(wnd->shopPanel()->cells()[2]->gameObject(), "nameLb"), "Medal Shop");
}

TEST_F(CampWindowsTest, ARankingRowShowsTheCampsFlagAndHidesTheStandingsFromAPlayerWithoutACamp) {
    // Both cases read the row of camp 1. The second player belongs to camp 2, so having any camp
    // reveals the standings of the others too.
    struct Case {
        uint8_t camp;
        const char* medals;
        const char* cities;
    } cases[] = {{0, "Unknown", "Unknown"}, {2, "1200", "3"}};
    for (const Case& c : cases) {
        setCamp(c.camp);
        auto* wnd = dynamic_cast<CampJoinWnd*>(openWnd(WndNameDefine::CAMP_JOIN_WND));
        ASSERT_TRUE(wnd);
        receive(*ranking(2));
        engine::GameObject* first = rankRow(wnd, 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(text(first, "medalLb"), c.medals) << int{c.camp};
        EXPECT_EQ(text(first, "cityLb"), c.cities) << int{c.camp};
        EXPECT_EQ(text(first, "btn/btnLb"), "Join") << "the row's action button says what it does";
        // Flag 20005: background 2, in the colour of camp 1.
        auto* flag = first->findChild("flagbgsp")->GetComponent<engine::ui::UISprite>();
        EXPECT_EQ(flag->spriteName(), "bg2");
        EXPECT_EQ(flag->color(), engine::Color(1.0f, 0.0f, 51.0f / 255.0f, 1.0f));
        // Row 2 is a foreign camp in the first case and the player's own in the second, so both
        // marks are seen on and off, and exactly one is shown each time.
        EXPECT_EQ(shown(rankRow(wnd, 2), "selfsp"), c.camp == 2);
        EXPECT_EQ(shown(rankRow(wnd, 2), "othersp"), c.camp != 2);
        pw->hide(WndNameDefine::CAMP_JOIN_WND, {});
        frame();
    }
}

TEST_F(CampWindowsTest, TheChosenShopBlinksSevenStepsAndEndsWhite) {
    // The second argument names the shop to point out: type 4 is the fourth cell, index 3.
    auto* wnd = dynamic_cast<CampJoinWnd*>(openWnd(WndNameDefine::CAMP_JOIN_WND, Args{0, 4}));
    ASSERT_TRUE(wnd);
    CampShopCell* cell = wnd->shopPanel()->cells()[3].get();
    auto* sprite = cell->gameObject()->findChild("btn")->GetComponent<engine::ui::UISprite>();
    const engine::Color tint(183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f);
    ASSERT_EQ(sprite->color(), tint) << "tinted at once";
    ASSERT_TRUE(cell->isPlayingChooseAction());
    // Each change of colour and when it came, on frames of 50 ms.
    std::vector<bool> tinted{true};
    std::vector<int> at{0};
    // Stopping at 2000 ms turns a blink that never ends into a failed expectation instead of an
    // endless loop. Only changes are recorded, so equal frames in between add nothing.
    for (int ms = 50; ms <= 2000 && cell->isPlayingChooseAction(); ms += 50) {
        frame(50);
        const bool t = sprite->color() == tint;
        if (t != tinted.back()) {
            tinted.push_back(t);
            at.push_back(ms);
        }
    }
    EXPECT_FALSE(cell->isPlayingChooseAction());
    EXPECT_EQ(tinted, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    ASSERT_EQ(at.size(), 8u);
    // Covers the five gaps ending at changes 2 to 6. The gap from at[0] to at[1] is left out
    // because at[0] is merely where sampling began, and the last gap has its own length, checked
    // below.
    for (size_t i = 2; i + 1 < at.size(); ++i) {
        EXPECT_EQ(at[i] - at[i - 1], 100) << "step " << i;
    }
    EXPECT_EQ(at[7] - at[6], 300) << "the last tint stays longer";
    EXPECT_EQ(sprite->color(), engine::Color::white());
}

TEST_F(CampWindowsTest, TheShopMarkerPlaysOnceAndOnlyForAShopThatExists) {
    struct Case {
        int32_t type;
        std::vector<int32_t> marks;
    };
    // Four shops exist, so type 4 marks the last cell and type 7 marks none. Repeating initPanel
    // must leave that cell's count at 1 and 0 respectively.
    const Case cases[] = {{4, {0, 0, 0, 1}}, {7, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        auto* wnd = dynamic_cast<CampJoinWnd*>(openWnd(WndNameDefine::CAMP_JOIN_WND, Args{0, c.type}));
        ASSERT_TRUE(wnd);
        std::vector<int32_t> marks;
        for (const auto& cell : wnd->shopPanel()->cells()) {
            marks.push_back(cell->chooseActions());
        }
        EXPECT_EQ(marks, c.marks) << "shop " << c.type;
        // Showing the shops again marks nothing more.
        wnd->shopPanel()->initPanel(c.type);
        EXPECT_EQ(wnd->shopPanel()->cells()[3]->chooseActions(), c.marks[3]);
        pw->hide(WndNameDefine::CAMP_JOIN_WND, {});
        frame();
    }
}

TEST_F(CampWindowsTest, PagingWrapsAndTheActionFollowsThePlayersCamp) {
    // Camp 1 is open at first and only camp 2 is full. The list is a ring: before 1 comes 3, after
    // 1 comes 2.
    CampInfoWnd* wnd = openInfo(1, {{1, 0}, {2, 1}, {3, 0}});
    ASSERT_TRUE(wnd);
    engine::GameObject* node = wnd->gameObject()->findChild("node");
    // Asking for a neighbour does not move the window; the page call further down still starts
    // from camp 1 and reaches 2.
    EXPECT_EQ(wnd->getNextOrBeforeForceId(false), 3);
    EXPECT_EQ(wnd->getNextOrBeforeForceId(true), 2);
    EXPECT_TRUE(shown(node, "leftrowsp") && shown(node, "rightrowsp"));
    // Without a camp: join, with the full tip only for a full camp.
    EXPECT_EQ(text(node, "actionnode/actionBtn/btnLb"), "Join");
    EXPECT_FALSE(shown(node, "actionnode/actiontip"));
    wnd->page(true);
    EXPECT_EQ(wnd->currentForce(), 2);
    EXPECT_TRUE(shown(node, "actionnode/actiontip"));
    EXPECT_EQ(text(node, "actionnode/actiontip/actiontipLb"), "This camp is full.");
    wnd->page(true);
    wnd->page(true);
    EXPECT_EQ(wnd->currentForce(), 1) << "from the last camp to the first";

    // In camp 1: no action on the own camp, a change elsewhere.
    setCamp(1);
    // The window is already open when the player's camp changes, so it is set up again to draw the
    // action for the new camp.
    wnd->initWnd();
    EXPECT_FALSE(shown(node, "actionnode/actionBtn"));
    EXPECT_FALSE(shown(node, "actionnode/actiontip"));
    // Paging back from camp 1 wraps to camp 3, which is neither the player's own nor full, so the
    // tip is the one about changing.
    wnd->page(false);
    EXPECT_EQ(text(node, "actionnode/actionBtn/btnLb"), "Change Camp");
    EXPECT_EQ(text(node, "actionnode/actiontip/actiontipLb"), "You can change camp once in a while.");
    // The join of time 0 is still cooling down: the line counts it and a change is refused here.
    EXPECT_TRUE(shown(node, "joincdnode"));
    EXPECT_EQ(text(node, "joincdnode/joincdLb"), "Change again in 01:00:00");
    wnd->onClickAction();
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), "You cannot change camp yet."), tips.end());
    // The refusal ends with the flying tip; no dialog may have been opened.
    EXPECT_EQ(Global::use<DialogManager>().commonDialog(), nullptr);
    // openInfo stops waiting as soon as the manager holds a window, so the old one has to be gone
    // before the next list is received.
    pw->hide(WndNameDefine::CAMP_INFO_WND, {});
    frame();

    wnd = openInfo(2, {{2, 0}});
    ASSERT_TRUE(wnd);
    node = wnd->gameObject()->findChild("node");
    EXPECT_FALSE(shown(node, "leftrowsp") || shown(node, "rightrowsp")) << "one camp only";
    // In a ring of one, the next camp is the camp itself.
    EXPECT_EQ(wnd->getNextOrBeforeForceId(true), 2);
}

} // namespace
} // namespace kt
