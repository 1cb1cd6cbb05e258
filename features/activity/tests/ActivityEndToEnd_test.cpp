// The activity hub against the loopback peer: the activity list shows the activities the peer
// announces with the world, in display order, follows a pushed change of the open list, and the
// restricted gift's row checks the waiting reminder with the peer, whose answer clears it.
#include "features/activity/ActivityListWnds.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityTipManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ActivityAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class ActivityEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The activity lists tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        for (const char* p :
             {"ActivityWanderFulWnd", "ActivityChargeWnd", "ActivityCell", "DailyActivity/DailyActivityWnd"}) {
            const std::string rel = std::string("Prefabs/UI/Activity/") + p + ".prefab";
            assets->fixtures[rel] = kt::testing::contentPath(rel);
        }
        tables.feed(R"({"activity_proto": {
            "8":  {"name": "Restricted", "icon": "i8", "show_type": 1, "order": 6},
            "13": {"name": "AccCharge", "icon": "i13", "show_type": 1, "order": 4},
            "15": {"name": "Quests", "icon": "i15", "show_type": 1, "order": 2},
            "25": {"name": "Dice", "icon": "i25", "show_type": 1, "order": 5},
            "33": {"name": "Login", "icon": "i33", "show_type": 1, "order": 1},
            "30": {"name": "Cross", "icon": "i30", "show_type": 1, "order": 0},
            "3":  {"name": "Food", "icon": "i3", "show_type": 3, "order": 1}}})");
        activities = std::make_unique<peer::ActivityAnswers>(*peer, &world);
        activities->with([](peer::PeerActivityWorld& w) {
            // 9 is the restricted gift's reminder kind: open, it lights the gift's row.
            w.openIds = {8, 9, 13, 15, 25, 33, 30, 3};
            qz_net::event_rmder limit;
            limit.type = 9;
            limit.state = 1;
            w.reminders = {limit};
            w.accQuestTag = 1;
            w.accQuestLeftSec = 3600;
            w.loginGiftTag = 1;
            w.loginGiftLeftSec = 600;
            // The accumulated charge is announced open but does not run.
        });
        announcePushConnection();
    }
    void TearDown() override {
        ClientHarness::TearDown();
        activities.reset();
        PopWindowManager::dropInstance();
    }
    std::vector<int64_t> rows(ActivityTotalListWnd& wnd) {
        std::vector<int64_t> out;
        if (const GridDataList* d = wnd.grid() ? wnd.grid()->getDatas() : nullptr) {
            for (const auto& g : *d) {
                out.push_back(g.as<const ActivityRowVo>()->id);
            }
        }
        return out;
    }
    ActivityWonderfulWnd* openWonderful() {
        Global::use<PopWindowManager>().open("ActivityWanderFulWnd", {});
        runUntil([] { return bool(Global::use<ActivityManager>().m_wonderfulwnd); });
        return Global::use<ActivityManager>().m_wonderfulwnd.get();
    }
    void closeWonderful() {
        Global::use<PopWindowManager>().hide("ActivityWanderFulWnd", {});
        runUntil([] { return !Global::use<ActivityManager>().m_wonderfulwnd; });
    }

    std::unique_ptr<peer::ActivityAnswers> activities;
};

TEST_F(ActivityEndToEndTest, TheListShowsTheAnnouncedActivitiesInOrder) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ActivityWonderfulWnd* wnd = openWonderful();
    ASSERT_TRUE(wnd) << trace();
    ASSERT_TRUE(runUntil([&] { return !rows(*wnd).empty(); })) << trace();
    EXPECT_EQ(rows(*wnd), (std::vector<int64_t>{33, 15, 25, 8}))
        << "running and open, by order; the idle charge, the cross-server offer and the daily food stay out";
    ASSERT_TRUE(wnd->grid()->GetCellById(GridDataId(int64_t{8})));
    EXPECT_TRUE(
        wnd->grid()->GetCellById(GridDataId(int64_t{8}))->gameObject()->findChild("chooseBtn/tipSp")->activeSelf())
        << "the restricted gift's reminder waits";
    closeWonderful();

    // The server ends the quests: the next list leaves them out.
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    ASSERT_TRUE(activities->pushOpenList({8, 9, 33, 25}));
    ASSERT_TRUE(runUntil([] { return !Global::use<ActivityTipManager>().getActivityIsOpen(15); })) << trace();
    wnd = openWonderful();
    ASSERT_TRUE(wnd) << trace();
    ASSERT_TRUE(runUntil([&] { return !rows(*wnd).empty(); })) << trace();
    EXPECT_EQ(rows(*wnd), (std::vector<int64_t>{33, 25, 8}));

    // The restricted gift's row: the check goes to the peer, whose answer clears the reminder.
    ASSERT_TRUE(Global::use<ActivityTipManager>().getIsHaveTip(9));
    auto* restricted = dynamic_cast<ActivityTotalCell*>(wnd->grid()->GetCellById(GridDataId(int64_t{8})));
    ASSERT_TRUE(restricted);
    ASSERT_TRUE(tap(restricted->gameObject()->findChild("chooseBtn"))) << trace();
    ASSERT_TRUE(runUntil([] { return !Global::use<ActivityTipManager>().getIsHaveTip(9); })) << trace();
    bool checked = false;
    activities->with([&](peer::PeerActivityWorld& w) { checked = w.checks == std::vector<int32_t>{9}; });
    EXPECT_TRUE(checked);
    EXPECT_FALSE(Global::use<ActivityManager>().getTipsVisibleByType(8)) << "nothing waits any more";
    closeWonderful();
    wnd = openWonderful();
    ASSERT_TRUE(wnd && runUntil([&] { return wnd->grid()->GetCellById(GridDataId(int64_t{8})) != nullptr; }));
    EXPECT_FALSE(
        wnd->grid()->GetCellById(GridDataId(int64_t{8}))->gameObject()->findChild("chooseBtn/tipSp")->activeSelf());
}

} // namespace
} // namespace kt
