// The building nodes: the level-up bar's idle and busy states with their one action, its
// once-a-second countdown, guild help and cancelling, the guide arrow; the info node's level bar
// (with a type whose maximum level is 0); and the detail buttons.
#include "features/city/tests/CityWindowsTestSupport.h"

#include "features/city/windows/BuildingNodes.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;
using testing::queueRec;

// Creates single nodes without their window, gives them stored records and reads which buttons,
// labels and bars they show. Buildings and queues are seeded before a node receives its record. A
// server message then changes the stored record, but the node redraws on a city event for its own
// location or on the next second. Hooks supply the guild, help and guide answers, which a node
// asks for when it draws.
class BuildingNodesTest : public testing::CityWindowsTest {
protected:
    BuildingLevelUpNode* bar(int32_t location) {
        auto* n = node<BuildingLevelUpNode>("BuildinglevelUpBar");
        // The location must already be stored, since the record is looked up here.
        n->SetData(record(location), 1);
        return n;
    }
    // Which of the bar's buttons show, in the order level-up, cancel, speed-up, free, help, notice.
    static std::string buttons(const BuildingLevelUpNode& n) {
        std::string s;
        // Names are joined by one space with none in front, so "cancel help" means exactly these
        // two of the six parts.
        auto add = [&s](const char* name, bool on) {
            if (on) {
                s += (s.empty() ? "" : " ") + std::string(name);
            }
        };
        add("levelup", shown(n.m_levelupBtn.get()));
        add("cancel", shown(n.m_cancelBtn.get()));
        add("speedup", shown(n.m_speedUpBtn.get()));
        add("free", shown(n.m_freeTimeBtn.get()));
        add("help", shown(n.m_helpBtn.get()));
        add("max", shown(n.m_maxLevelLb));
        return s;
    }
};

TEST_F(BuildingNodesTest, TheBarShowsOneActionForItsState) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t left; // -1: no queue
        bool guild;
        bool asked;
        const char* want;
    };
    // The times sit on the limit: 60 seconds left still counts as free and 61 does not. The
    // 60-second case also has a guild, which shows that finishing free goes before asking for
    // help.
    const Case cases[] = {
        {"idle below the maximum", 3, -1, false, false, "levelup"},
        {"idle at the maximum", 10, -1, false, false, "max"},
        {"busy within the free time", 3, 60, true, false, "cancel free"},
        {"busy, in a guild, help not asked", 3, 61, true, false, "cancel help"},
        {"busy, help already asked", 3, 61, true, true, "cancel speedup"},
        {"busy, no guild", 3, 500, false, false, "cancel speedup"},
    };
    for (const Case& c : cases) {
        CityHooks::get().GetIsHaveGuild = [&c] { return c.guild; };
        CityHooks::get().getQueueIsHadApplyHelp = [&c](int32_t) { return c.asked; };
        // Status and queue have to agree: a case with a queue gets status 3, one without gets
        // status 1.
        setBuildings({buildingRec(12, FARM, c.level, c.left < 0 ? 1 : 3)});
        setQueues(c.left < 0 ? std::vector<qz_net::construct_q>{} : std::vector{queueRec(7, 1, c.left, {12})});
        BuildingLevelUpNode* n = bar(12);
        EXPECT_EQ(buttons(*n), c.want) << c.what;
        EXPECT_EQ(shown(n->m_curlevelUpBar), c.left >= 0) << c.what;
        // The bar is destroyed at once so that it does not live on into the next case, whose hooks
        // and queues differ.
        engine::Object::DestroyImmediate(n->gameObject());
    }
}

TEST_F(BuildingNodesTest, TheIdleLabelNamesTheNextLevelAndTheBusyCountdownTicksOncePerSecond) {
    setBuildings({buildingRec(12, FARM, 3)});
    BuildingLevelUpNode* n = bar(12);
    EXPECT_EQ(text(n->m_levelAndNameLb), "Lv.4 Farm");

    // The server starts the upgrade: the record turns busy and the queue arrives.
    setQueues({queueRec(7, 1, 500, {12})});
    qz_net::building_update_data_s2c up;
    up.data = buildingRec(12, FARM, 3, 3);
    receive(up);
    cityDispatch(E::START_LEVEL_UP_BUILDING, {int32_t{12}});
    const std::string first = text(n->m_leftTimeLb);
    EXPECT_EQ(first, ServerDataTimeManager::getHaveDayInfoTime(500));
    // With 500 of 600 seconds left, 100 have passed, so the bar stands at about 0.17.
    EXPECT_FLOAT_EQ(n->m_curlevelUpBar->value(), 100.0f / 600.0f);

    // The two frames add up to 800 milliseconds and the device clock does not move, so the text
    // must stay.
    frame(400.0);
    frame(400.0);
    EXPECT_EQ(text(n->m_leftTimeLb), first) << "frames within one device second do not redraw";
    advanceClock(1);
    frame(16.0);
    EXPECT_EQ(text(n->m_leftTimeLb), ServerDataTimeManager::getHaveDayInfoTime(499));

    // Cancelled: the queue goes, the record turns idle and the bar returns to the level-up entry.
    setQueues({});
    up.data = buildingRec(12, FARM, 3, 1);
    receive(up);
    // The event names the queue type, 1, and the location. By then the stores already hold the
    // idle state that the bar returns to.
    cityDispatch(E::CONSTRUCT_QUEUE_QUIT, {int32_t{1}, int32_t{12}});
    EXPECT_EQ(buttons(*n), "levelup");
    // Five more seconds pass, yet the hidden label keeps its last text, 499: an idle bar no longer
    // counts.
    advanceClock(5);
    frame(16.0);
    EXPECT_EQ(text(n->m_leftTimeLb), ServerDataTimeManager::getHaveDayInfoTime(499)) << "no countdown while idle";
}

TEST_F(BuildingNodesTest, AQueueAddedAfterTheStartAnnouncementTurnsTheBarBusyWithinASecond) {
    setBuildings({buildingRec(12, FARM, 3)});
    BuildingLevelUpNode* n = bar(12);
    // The server's order: the start, the record in its new state, then the queue.
    cityDispatch(E::START_LEVEL_UP_BUILDING, {int32_t{12}});
    qz_net::building_update_data_s2c up;
    up.data = buildingRec(12, FARM, 3, 3);
    receive(up);
    qz_net::construct_queue_add_data_s2c add;
    add.data = queueRec(7, 1, 500, {12});
    receive(add);
    // At the announcement the record was still idle and no queue existed, and the two later
    // messages do not redraw the bar. The next second's check picks up the new state.
    EXPECT_EQ(buttons(*n), "levelup");
    advanceClock(1);
    frame(16.0);
    EXPECT_EQ(buttons(*n), "cancel speedup");
    EXPECT_FALSE(shown(n->m_levelupBtn.get()));
}

TEST_F(BuildingNodesTest, EventsForOtherLocationsOrOtherQueuesChangeNothingAndGuildHelpGivesWayAtOnce) {
    CityHooks::get().GetIsHaveGuild = [] { return true; };
    bool asked = false;
    CityHooks::get().getQueueIsHadApplyHelp = [&asked](int32_t) { return asked; };
    setBuildings({buildingRec(12, FARM, 3, 3)});
    setQueues({queueRec(7, 1, 500, {12})});
    BuildingLevelUpNode* n = bar(12);
    EXPECT_EQ(buttons(*n), "cancel help");

    // The answer changes before the two foreign events. Had either of them redrawn the bar, it
    // would already show the speed-up button.
    asked = true;
    // The location is right but queue type 3 is not the building queue, so the bar ignores it.
    cityDispatch(E::CONSTRUCT_QUEUE_QUIT, {int32_t{3}, int32_t{12}});
    cityDispatch(E::START_LEVEL_UP_BUILDING, {int32_t{13}});
    EXPECT_EQ(buttons(*n), "cancel help");
    // This event names the queue's id, 7, and not a location.
    cityDispatch(E::GUILD_HELP_APPLY_SUCCESS, {int32_t{7}});
    EXPECT_EQ(buttons(*n), "cancel speedup");
}

TEST_F(BuildingNodesTest, TheGuideArrowFollowsTheAchievementGuideAndTheLevelUpButtonOpensTheWindow) {
    // The arrow shows while the guided building type equals the node's own. The hook reads this
    // variable, so a test steers the guide by changing it.
    int32_t guided = FARM;
    int resets = 0;
    auto& h = CityHooks::get();
    h.inBuildingLevelUpGuide = [] { return true; };
    h.curGuideCondition = [&guided] { return guided; };
    h.ResetAchieveTaskGuide = [&resets] { ++resets; };
    setBuildings({buildingRec(12, FARM, 3), buildingRec(13, 32, 1)});
    BuildingLevelUpNode* n = bar(12);
    EXPECT_TRUE(shown(n->m_guideArowGo.get()));
    guided = 32;
    // The node does not watch the hook; it compares the types again when it is told that the guide
    // changed.
    n->onAchieveTaskGuide();
    EXPECT_FALSE(shown(n->m_guideArowGo.get()));

    guided = FARM;
    n->onAchieveTaskGuide();
    testing::PlayerTest::click(n->m_levelupBtn.get());
    // The press hides the arrow although the guide still names the farm.
    EXPECT_FALSE(shown(n->m_guideArowGo.get()));
    // No frame has run since the press, so the window is looked for among the queued ones, not the
    // open ones.
    EXPECT_TRUE(pw->queued("BuildingLevelUpWnd"));

    // Closing the building window ends a running guide.
    engine::Object::DestroyImmediate(n->gameObject());
    EXPECT_EQ(resets, 1);
}

TEST_F(BuildingNodesTest, TheInfoNodeShowsTheLevelAgainstTheMaximumAndStaysFiniteWithoutOne) {
    qz_net::building_data main = buildingRec(12, MAIN, 10);
    // Type 9 has a maximum level of 0. Level 4 divided by it would give no finite number, so the
    // bar must show 0.
    qz_net::building_data odd = buildingRec(13, 9, 4);
    setBuildings({main, odd});
    auto* info = node<BuildingInfoNode>("BuildingInfolNode");
    info->SetData(record(12));
    // Level 10 of 20 fills half of the bar.
    EXPECT_FLOAT_EQ(info->m_levelBar->value(), 0.5f);
    EXPECT_EQ(text(info->m_levelbarLb), "10/20");

    auto* zero = node<BuildingInfoNode>("BuildingInfolNode");
    zero->SetData(record(13));
    EXPECT_FLOAT_EQ(zero->m_levelBar->value(), 0.0f);
    EXPECT_EQ(text(zero->m_levelbarLb), "4/0");

    // A finished level-up redraws from the stored record; another location changes nothing.
    qz_net::building_update_data_s2c up;
    up.data = buildingRec(12, MAIN, 11);
    receive(up);
    // The stored record is already at 11 here. The label keeps 10 because the event names location
    // 13.
    cityDispatch(E::LEVEL_UP_BUILDING_FINISH, {int32_t{13}});
    EXPECT_EQ(text(info->m_levelbarLb), "10/20");
    cityDispatch(E::LEVEL_UP_BUILDING_FINISH, {int32_t{12}});
    EXPECT_EQ(text(info->m_levelbarLb), "11/20");

    auto* left = node<BuildingLeftNode>("BuildingLeftNode");
    left->SetData(record(12));
    EXPECT_EQ(text(left->m_levelLb), "Lv.11");
    EXPECT_EQ(text(left->m_detailBtnLb), "Help");
}

TEST_F(BuildingNodesTest, ATypeWithoutARowIsNotDrawnAndDetailButtonsOpenTheDetailWindow) {
    setBuildings({buildingRec(12, FARM, 3), buildingRec(14, 77, 2)});
    auto* left = node<BuildingLeftNode>("BuildingLeftNode");
    left->SetData(record(12));
    // Type 77 has no table row, so the drawing is skipped and the label keeps the farm's level 3.
    left->SetData(record(14));
    EXPECT_EQ(text(left->m_levelLb), "Lv.3");

    // The node has taken over the new record even without drawing it: the detail window is asked
    // for type 77 at location 14, not for the farm.
    testing::PlayerTest::click(left->m_detailBtn.get());
    const WndStruct* q = pw->queued("BuildingDetailWnd");
    ASSERT_TRUE(q);
    auto detail = argAt<std::shared_ptr<BuildingDetailVo>>(q->parames, 0);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->p_type, 77);
    EXPECT_EQ(detail->p_locationID, 14);
}

} // namespace
} // namespace kt
