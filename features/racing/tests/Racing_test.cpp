// The racing event: over until the first state, goals as the server reports them (an update of an
// outpost without a goal changes nothing, a second goal of an outpost answers from the first), the
// red dot and the button, the time left on the device clock, never below 0, and the window's
// music, reward tips and drag-scrolling button.
#include "features/player/testing/WindowParts.h"
#include "features/racing/RacingManager.h"
#include "features/racing/RacingWnd.h"

#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/AudioSource.h"
#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemTipWidgets.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/player/TipSources.h"
#include "features/player/tests/GuideTargetCases.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/racing/Feature.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/UIServices.h"

#include <functional>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Base for the racing tests: a fresh RacingManager and a device clock pinned at 1'000'000 s, so
// the time left changes only when a test moves the clock.
class RacingTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<RacingManager>();
        setNow(1'000'000);
    }
    RacingManager& racing() { return *Global::get<RacingManager>(); }
    // Takes seconds, while the engine's wall clock is set in milliseconds.
    static void setNow(int64_t seconds) { engine::Time::setWallClock(seconds * 1000, 0); }
    // The main screen's racing button has two tip entries: the key wrapped by MainUITipKeys tells
    // whether the button itself shows, the plain key below whether its red dot does.
    static bool button() {
        return TipSources::getTipVisible(MainUITipKeys::button(std::string(MainUIDefine::RACINGBTN)));
    }
    static bool redDot() { return TipSources::getTipVisible(MainUIDefine::RACINGBTN); }
};

// Plays one event from before its first report to its restart. The steps share one manager and
// build on each other, so their order is part of the test.
TEST_F(RacingTest, GoalsAndEventStateFollowTheServer) {
    EXPECT_TRUE(racing().getIsOver());
    EXPECT_FALSE(racing().getTipVisible());
    // An outpost the server has not reported is answered as not yet beaten, not as an error.
    EXPECT_EQ(racing().getRewardType(11), RacingRewardTag::CANNOTGET);
    EXPECT_FALSE(button());

    // One server message and the whole state expected after it: type11 and type12 are the states
    // of outposts 11 and 12, and goals is the number of records held, duplicates included.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool over;
        bool dot;
        int32_t type11;
        int32_t type12;
        size_t goals;
    };
    // In the tags, 3 is not beaten, 2 is waiting to be collected and 1 is collected.
    const Step steps[] = {
        {"init",
         [&] {
             qz_net::racing_init_s2c m;
             m.left_sec = 100;
             m.list = {qz_net::racing_data(11, 3), qz_net::racing_data(12, 1)};
             receive(m);
         },
         false, false, 3, 1, 2},
        {"update of an outpost without a goal",
         [&] {
             // Outpost 99 arrives with a waiting reward, yet neither the red dot nor the goal
             // count may change, which shows that an update does not add a record.
             qz_net::racing_update_s2c m;
             m.data = qz_net::racing_data(99, 2);
             receive(m);
         },
         false, false, 3, 1, 2},
        {"goal beaten",
         [&] {
             // The first waiting reward, so this is the step that lights the red dot.
             qz_net::racing_update_s2c m;
             m.data = qz_net::racing_data(11, 2);
             receive(m);
         },
         false, true, 2, 1, 2},
        {"a second goal of the same outpost",
         [&] {
             // The record count rises from 2 to 3 while outpost 12 still answers 1 from its first
             // record. The red dot is already lit by outpost 11, so this step tells nothing about
             // whether the second record counts for it.
             qz_net::racing_add_s2c m;
             m.data = qz_net::racing_data(12, 2);
             receive(m);
         },
         false, true, 2, 1, 3},
        {"over: the reward still waits", [&] { receive(qz_net::racing_over_s2c{}); }, true, true, 2, 1, 3},
        {"a new init starts again",
         [&] {
             // An init replaces the list instead of adding to it: three records become one,
             // outpost 11 falls back to 3 because it has none, and the red dot goes out with its
             // waiting reward.
             qz_net::racing_init_s2c m;
             m.left_sec = 50;
             m.list = {qz_net::racing_data(12, 3)};
             receive(m);
         },
         false, false, 3, 3, 1},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(racing().getIsOver(), s.over) << s.what;
        // The button follows the event alone, so it disappears at the end even though the red
        // dot's own state stays on.
        EXPECT_EQ(button(), !s.over) << s.what;
        EXPECT_EQ(racing().getTipVisible(), s.dot) << s.what;
        EXPECT_EQ(redDot(), s.dot) << s.what;
        EXPECT_EQ(racing().getRewardType(11), s.type11) << s.what;
        EXPECT_EQ(racing().getRewardType(12), s.type12) << s.what;
        EXPECT_EQ(racing().data().goals().size(), s.goals) << s.what;
    }
}

// Moves the clock without any new message, so the time left has to be worked out from the last
// report when it is asked for.
TEST_F(RacingTest, TimeLeftCountsOnTheDeviceClockAndStopsAtZero) {
    qz_net::racing_init_s2c init;
    init.left_sec = 100;
    receive(init);
    struct Case {
        int64_t later;
        int32_t left;
    };
    // 40 s after a report of 100 leaves 60. At 5000 s the plain difference would be -4900, which
    // must read as 0.
    for (const Case& c : {Case{0, 100}, Case{40, 60}, Case{100, 0}, Case{5000, 0}}) {
        setNow(1'000'000 + c.later);
        EXPECT_EQ(racing().getLeftTime(), c.left) << c.later;
    }
    // The clock stands at 1'005'000 after the last case, so 10 s later 30 has become 20. Counted
    // from the first report it would still be 0.
    qz_net::racing_info_s2c info;
    info.left_sec = 30;
    receive(info);
    setNow(1'005'010);
    EXPECT_EQ(racing().getLeftTime(), 20) << "counted from the newest report";
}

// Adds the shipped window layout and small tables, so the window's child paths are checked against
// the real prefab.
class RacingWndTest : public RacingTest, protected testing::WindowParts {
protected:
    void SetUp() override {
        RacingTest::SetUp();
        useShippedLayouts();
        assets->fixtures["Prefabs/UI/Race/RaceWnd.prefab"] = kt::testing::contentPath("Prefabs/UI/Race/RaceWnd.prefab");
        // Goal 11 fills both reward slots, 12 only one, and 13 to 15 none; those three make the
        // list long enough for the start position. Only 11 has an outpost row, and its head_icon
        // "0" needs no sprite.
        tables.feed(R"({"racing_proto": {"11": {"rewards": [[3, 100], [4, 5]]}, "12": {"rewards": [[3, 50]]},
                                         "13": {"rewards": []}, "14": {"rewards": []}, "15": {"rewards": []}},
                        "wild_outpost_proto": {"11": {"name": "Wolf Den", "show_level": 4, "head_icon": "0"}},
                        "res_type_proto": {"3": {"smallicon": "money_s"}, "4": {"smallicon": "gold_s"}}})");
        registerRacingWindows();
    }
    // Opens the racing window and runs frames until it shows (or a limit).
    void openRacing() {
        pw->open(WndNameDefine::RACING_WND_NAME, {});
        // The window needs some frames to come up. The limit ends the loop if it never does, and
        // the caller's assertion on m_wnd then reports it.
        for (int i = 0; i < 20 && !racing().m_wnd; ++i) {
            frame();
        }
    }
    // The row cell of a goal in the open window, none while it has no row.
    RacingCell* cellOf(int64_t goalId) {
        // Uses the open window directly, so a test has to assert m_wnd before calling this.
        return dynamic_cast<RacingCell*>(racing().m_wnd->grid()->GetCellById(GridDataId(goalId)));
    }
    // Reports a running event whose goals replace those of any earlier call, which lets one test
    // go through several lists.
    void init(std::vector<qz_net::racing_data> goals, int32_t left = 0) {
        qz_net::racing_init_s2c m;
        m.left_sec = left;
        m.list = std::move(goals);
        receive(m);
    }
};

TEST_F(RacingWndTest, ListStartsAtTheFirstGoalWorthALook) {
    // The same ids in the same order as the event table above, because the window's own list is
    // compared with it further down.
    const std::vector<int32_t> all = {11, 12, 13, 14, 15};
    struct Case {
        const char* what;
        std::vector<qz_net::racing_data> goals;
        int32_t index;
    };
    // In the third case only outpost 11 is reported, as collected. Outpost 12 has no record and so
    // counts as unbeaten, which makes index 1 the answer.
    const Case cases[] = {
        {"one collectable at index 4",
         {qz_net::racing_data(11, 1), qz_net::racing_data(12, 3), qz_net::racing_data(13, 1),
          qz_net::racing_data(14, 3), qz_net::racing_data(15, 2)},
         4},
        {"none collectable: the first unbeaten",
         {qz_net::racing_data(11, 1), qz_net::racing_data(12, 1), qz_net::racing_data(13, 3),
          qz_net::racing_data(14, 3), qz_net::racing_data(15, 3)},
         2},
        {"an outpost never listed counts as unbeaten", {qz_net::racing_data(11, 1)}, 1},
        {"all collected",
         {qz_net::racing_data(11, 1), qz_net::racing_data(12, 1), qz_net::racing_data(13, 1),
          qz_net::racing_data(14, 1), qz_net::racing_data(15, 1)},
         0},
    };
    // The choice needs only the manager's states, so it is tested before any window is open.
    for (const Case& c : cases) {
        init(c.goals);
        EXPECT_EQ(RacingWnd::getFirstcangetData(all), c.index) << c.what;
    }
    // The first case again, now through the window. The time left is 86400 + 3600 + 60 + 1 s, so
    // each part of the countdown shows a 1.
    init({qz_net::racing_data(11, 1), qz_net::racing_data(12, 3), qz_net::racing_data(13, 1),
          qz_net::racing_data(14, 3), qz_net::racing_data(15, 2)},
         90061);
    openRacing();
    ASSERT_TRUE(racing().m_wnd);
    RacingWnd& w = *racing().m_wnd;
    EXPECT_EQ(w.goals(), all);
    // The search answers 4 for this list; the window keeps the grid's position, one higher.
    EXPECT_EQ(w.startIndex(), 5) << "positions count from 1";
    EXPECT_EQ(text(w.gameObject(), "timeLb"), "1d 01:01:01");
    EXPECT_EQ(RacingWnd::countdownText(0), "0d 00:00:00");
    // A negative time is shown as no time left, without minus signs in the parts.
    EXPECT_EQ(RacingWnd::countdownText(-5), "0d 00:00:00");
    // A child path that the layout lacks only leaves a line in the console, so the captured lines
    // are searched for it.
    for (const auto& e : engine::Console::captured()) {
        EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
    }
}

// Checks what a row takes from the tables once, then sends the goal through its three states while
// the row stays on screen.
TEST_F(RacingWndTest, RowButtonFollowsTheGoalState) {
    init({qz_net::racing_data(11, 3)});
    openRacing();
    ASSERT_TRUE(racing().m_wnd);
    // One more frame after the window is there, before its rows are looked up.
    frame();
    auto* cell = cellOf(11);
    ASSERT_TRUE(cell);
    engine::GameObject* go = cell->gameObject();
    EXPECT_EQ(text(go, "nameLb"), "Wolf Den Lv.4");
    EXPECT_TRUE(shown(go, "rewards/reward0"));
    EXPECT_TRUE(shown(go, "rewards/reward1"));
    // The second reward of goal 11 is [4, 5], so the label shows the amount 5 and not the type 4.
    EXPECT_EQ(text(go, "rewards/reward1/numLb"), "5");
    struct Case {
        uint8_t tag;
        bool mark, button, effect;
        const char* label;
    };
    // The order matters for the last label: the collected state hides the button without writing
    // its text, so "Claim" is left over from the case before. Run straight after the first case it
    // would read "Go".
    const Case cases[] = {
        {3, false, true, false, "Go"},
        {2, false, true, true, "Claim"},
        {1, true, false, false, "Claim"},
    };
    for (const Case& c : cases) {
        // Goes through the server message instead of calling the cell, so the path from the
        // manager to the open window's row is covered as well. The object fetched above is kept,
        // so the row must change in place.
        qz_net::racing_update_s2c m;
        m.data = qz_net::racing_data(11, c.tag);
        receive(m);
        EXPECT_EQ(shown(go, "hadget"), c.mark) << int(c.tag);
        EXPECT_EQ(shown(go, "goBtn"), c.button) << int(c.tag);
        EXPECT_EQ(shown(go, "goBtn/effectSp"), c.effect) << int(c.tag);
        EXPECT_EQ(shown(go, "goBtn/redSp"), c.effect) << int(c.tag);
        EXPECT_EQ(text(go, "goBtn/btnLb"), c.label) << int(c.tag);
    }
    EXPECT_EQ(racing().m_wnd->getGuideWidget(11), go->findChild("goBtn"));
    // Goal 12 was not in the init, yet it has a row, because the list comes from the event table.
    // Its missing outpost row does not keep its reward from being drawn.
    auto* one = cellOf(12);
    ASSERT_TRUE(one);
    EXPECT_TRUE(shown(one->gameObject(), "rewards/reward0"));
    EXPECT_FALSE(shown(one->gameObject(), "rewards/reward1")) << "one reward: the second slot is hidden";

    // The tutorial reaches a goal's button through the open window, by the goal's id; with the
    // window closed there is none.
    features::racing::installGuideTargets();
    using Area = GuideTargets::AreaType;
    // 99 is a number without a row, and "11x" must not be read as 11.
    testing::expectGuideTargets(Area::RACE_TYPE, {{"11", go->findChild("goBtn")},
                                                  {"12", one->gameObject()->findChild("goBtn")},
                                                  {"99", nullptr},
                                                  {"11x", nullptr},
                                                  {"", nullptr}});
    // Hiding takes some frames, so the test waits until the manager's window reference is empty
    // before it asks for the target again.
    pw->hide(WndNameDefine::RACING_WND_NAME, {});
    for (int i = 0; i < 20 && racing().m_wnd; ++i) {
        frame();
    }
    testing::expectGuideTargets(Area::RACE_TYPE, {{"11", nullptr}});
}

// The interface sounds asked for, with the source each was to play on.
class SoundRecorder {
public:
    // The source is held by a Ref, which turns empty when the source is destroyed; the music test
    // uses this to see it go.
    struct Played {
        std::string sound;
        bool loop;
        engine::Ref<engine::AudioSource> source;
    };
    // Keeps the hook that was set before and puts its own in place. The new hook holds this
    // recorder's address, so the recorder must live as long as its hook is set, and copies are
    // ruled out.
    SoundRecorder() : m_before(Services<UIServices>::get().playUIEffectSound) {
        Services<UIServices>::get().playUIEffectSound = [this](const std::string& sound, bool isLoop,
                                                               engine::AudioSource* source) {
            played.push_back({sound, isLoop, engine::Ref<engine::AudioSource>(source)});
        };
    }
    // Puts the former hook back, so later tests do not call into a recorder that is gone.
    ~SoundRecorder() { Services<UIServices>::get().playUIEffectSound = m_before; }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    std::vector<Played> played;

private:
    Hook<void(const std::string&, bool, engine::AudioSource*)> m_before;
};

TEST_F(RacingWndTest, TheMusicLoopsOnTheWindowsOwnSourceUntilTheWindowGoes) {
    // Made before the window opens, since the music starts as soon as opening is complete.
    SoundRecorder sounds;
    init({qz_net::racing_data(11, 3)});
    openRacing();
    ASSERT_TRUE(racing().m_wnd);
    RacingWnd& w = *racing().m_wnd;
    // Exactly one sound, so opening the window plays nothing besides the music through this hook.
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].sound, "racingbg.WAV");
    EXPECT_TRUE(sounds.played[0].loop);
    ASSERT_TRUE(sounds.played[0].source);
    EXPECT_EQ(sounds.played[0].source.get(), w.music());
    // The source sits on the window's own object, which is what ties its life to the window.
    EXPECT_EQ(w.music()->gameObject(), w.gameObject());
    pw->hide(WndNameDefine::RACING_WND_NAME, {});
    // Waits for both the window and the source, so the two checks below do not depend on which
    // goes first.
    for (int i = 0; i < 20 && (racing().m_wnd || sounds.played[0].source); ++i) {
        frame();
    }
    EXPECT_FALSE(racing().m_wnd);
    EXPECT_FALSE(sounds.played[0].source) << "the source went with the window";
}

TEST_F(RacingWndTest, RewardIconsShowTheirResourceTipsAndDragsOnTheButtonScrollTheList) {
    init({qz_net::racing_data(11, 3)});
    openRacing();
    ASSERT_TRUE(racing().m_wnd);
    frame();
    auto* cell = cellOf(11);
    ASSERT_TRUE(cell);
    engine::GameObject* go = cell->gameObject();
    // Types 3 and 4 are the two rewards of goal 11, in slot order, so a mix-up of the slots would
    // be noticed.
    for (const auto& [slot, type] : {std::pair<const char*, int32_t>{"rewards/reward0/iconSp", 3},
                                     std::pair<const char*, int32_t>{"rewards/reward1/iconSp", 4}}) {
        engine::GameObject* icon = go->findChild(slot);
        ASSERT_TRUE(icon) << slot;
        auto* tip = icon->GetComponent<BaseResTips>();
        ASSERT_TRUE(tip) << slot;
        EXPECT_EQ(tip->m_protoId, type) << slot;
        EXPECT_EQ(tip->m_posydis, 80) << slot;
        EXPECT_TRUE(tip->getIsReady()) << slot;
    }
    // Checks only that the button carries the drag component; no drag is played here.
    auto* drag = go->findChild("goBtn")->GetComponent<QVDragScrollView>();
    ASSERT_TRUE(drag);
}

} // namespace
} // namespace kt
