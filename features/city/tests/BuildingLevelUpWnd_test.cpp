// The level-up window on its layout: the condition rows (a full queue first, pre-buildings,
// resources without the zero ones), their live updates, the add and go buttons, the rows lying
// inside their lists, the build and level-up modes with the request each sends, the effect list at
// the maximum level, and closing when the server reports the start at the window's location.
#include "features/city/tests/CityWindowsTestSupport.h"

#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIPanel.h"
#include "features/city/windows/BuildingLevelUpWnd.h"
#include "features/city/windows/BuildingNodes.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;
using testing::queueRec;
using Cond = BuildingLevelUpConditionCellData::Type;

// Seeds buildings, queues and resources, opens the window on one building's record and compares
// what its rows, labels and buttons show. Later changes reach the open window through server
// messages, dispatched city events, held amounts or the clock. The helpers read the condition grid
// afresh on each call, so a row list taken before a change may no longer match the window after
// it.
class BuildingLevelUpWndTest : public testing::CityWindowsTest {
protected:
    // The record is the window's one argument. The cast gives null when the window did not open or
    // is of another class, so a test asserts the pointer before it touches the grids.
    BuildingLevelUpWnd* open(BaseBuildingVoPtr rec) {
        return dynamic_cast<BuildingLevelUpWnd*>(openWnd("BuildingLevelUpWnd", {std::move(rec)}));
    }
    static std::vector<BuildingLevelUpConditionCell*> rows(BuildingLevelUpWnd* w) {
        return cellsOf<BuildingLevelUpConditionCell>(w->conditionGrid());
    }
    // "kind id need met" per row.
    static std::vector<std::string> describe(BuildingLevelUpWnd* w) {
        std::vector<std::string> out;
        for (auto* c : rows(w)) {
            const auto& d = *c->conditionData();
            // Whether a row is met is asked of the cell and the rest comes from its data, so one
            // string covers both: "3 15 200 short" is a resource row for id 15 that needs 200 and
            // is not covered.
            out.push_back(std::to_string(static_cast<int>(d.p_condtiontype)) + " " + std::to_string(d.p_condtion_id) +
                          " " + std::to_string(d.p_need) + (c->isMet() ? " met" : " short"));
        }
        return out;
    }
};

TEST_F(BuildingLevelUpWndTest, ConditionsListAFullQueueFirstThenPreBuildingsThenTheNonZeroCosts) {
    setBuildings({buildingRec(10, MAIN, 4), buildingRec(11, 32, 2, 3), buildingRec(12, FARM, 3)});
    // Both queues are of type 1. The row must count down the one that ends first, 300 seconds,
    // although it stands second in the list.
    setQueues({queueRec(7, 1, 900, {11}), queueRec(8, 1, 300, {11})});
    // Grain far exceeds its need of 100 and no rock is given, so the list holds one met and one
    // short resource row.
    hold(ResourceTypeDefine::GRAIN, 5000);
    BuildingLevelUpWnd* w = open(record(12));
    ASSERT_TRUE(w);
    // Level 4 of the farm: main building 5, grain 100, rock 200 (wood costs nothing and has no row).
    EXPECT_EQ(describe(w), (std::vector<std::string>{"1 0 0 short", "2 1 5 short", "3 17 100 met", "3 15 200 short"}));
    auto r = rows(w);
    EXPECT_EQ(text(r[0]->m_queuelefttimeLb), ServerDataTimeManager::getHaveDayInfoTime(300));
    // The go button belongs to an unmet pre-building: the main building stands at 4 and 5 is asked
    // for. It disappears once the row is met.
    EXPECT_TRUE(shown(r[1]->m_buildinggoBtn.get()));
    EXPECT_EQ(r[1]->m_buildingconditionLb->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_EQ(text(r[1]->m_buildingconditionLb), "Main Tower: Lv.5");
    EXPECT_FALSE(shown(r[2]->m_resAddBtn.get()));
    EXPECT_TRUE(shown(r[3]->m_resAddBtn.get()));
    EXPECT_EQ(text(w->m_wndtitleLb), "Farm");

    // The queue row ticks once per device second.
    advanceClock(1);
    // The clock step alone redraws nothing; the row notices the new second when a frame runs, and
    // 300 becomes 299.
    frame(16.0);
    EXPECT_EQ(text(rows(w)[0]->m_queuelefttimeLb), ServerDataTimeManager::getHaveDayInfoTime(299));

    // The queues end: the queue row goes; the main building reaches level 5: its row turns met.
    setQueues({});
    qz_net::building_update_data_s2c up;
    up.data = buildingRec(10, MAIN, 5);
    receive(up);
    // The event carries the queue's id, type and locations. It is sent after the queue store and
    // the main building's record have changed, so rows rebuilt on it find no queue and a main
    // building at 5.
    cityDispatch(E::CONSTRUCT_QUEUE_DELETE, {int32_t{7}, int32_t{1}, std::vector<int32_t>{11}});
    EXPECT_EQ(describe(w), (std::vector<std::string>{"2 1 5 met", "3 17 100 met", "3 15 200 short"}));
    // The rows are fetched again because the queue row is gone: index 0 is now the pre-building
    // that was at index 1.
    r = rows(w);
    EXPECT_FALSE(shown(r[0]->m_buildinggoBtn.get()));
    EXPECT_EQ(r[0]->m_buildingconditionLb->color(), ColorDefine::NORMALDESCOLORVEC);
}

TEST_F(BuildingLevelUpWndTest, AMalformedPreBuildingAndALevelWithoutCostsGiveNoRows) {
    // No building of type 32 is stored, so the one well-formed pair, type 32 at level 1, comes out
    // short.
    setBuildings({buildingRec(10, MAIN, 5), buildingRec(12, FARM, 1)});
    BuildingLevelUpWnd* w = open(record(12));
    ASSERT_TRUE(w);
    // Level 2: the pair [1] is not [type, level] and is left out; level 2 has no cost rows.
    EXPECT_EQ(describe(w), std::vector<std::string>{"2 32 1 short"});
    // The bad pair is not dropped silently; the log names the shape a pair must have.
    EXPECT_NE(logText().find("is not [type, level]"), std::string::npos);
}

TEST_F(BuildingLevelUpWndTest, CollectingTheLastMissingResourceClearsItsRowAndFreesTheBuildLabel) {
    setBuildings({buildingRec(10, MAIN, 5), buildingRec(12, FARM, 3)});
    // Grain is held at exactly the need, 100, and must count as met: the bound is inclusive.
    hold(ResourceTypeDefine::GRAIN, 100);
    hold(ResourceTypeDefine::ROCK, 150);
    BuildingLevelUpWnd* w = open(record(12));
    ASSERT_TRUE(w);
    // A single short row, rock with 150 of 200, is enough to give the build label the unfinished
    // colour.
    EXPECT_EQ(w->m_buildBtnLb->color(), ColorDefine::UnFinishConditionColor);
    // No city event is sent here. The row listens to the main character's data for its resource,
    // so the step from 150 to 200 must reach both the row and the button label by itself.
    hold(ResourceTypeDefine::ROCK, 200);
    EXPECT_EQ(describe(w), (std::vector<std::string>{"2 1 5 met", "3 17 100 met", "3 15 200 met"}));
    EXPECT_FALSE(shown(rows(w)[2]->m_resAddBtn.get()));
    EXPECT_EQ(w->m_buildBtnLb->color(), ColorDefine::BTN_LB_COLOR);

    // A closed window's rows stop listening.
    pw->hide("BuildingLevelUpWnd", {});
    // The frames let the hidden window be taken down before the listeners are counted. A row still
    // subscribed would be called for a window that is gone.
    frame(16.0);
    frame(16.0);
    EXPECT_EQ(Global::use<MainCharManager>().getMainCharData()->listenerCount(ResourceTypeDefine::getTabType(15)), 0u);
}

TEST_F(BuildingLevelUpWndTest, AddButtonsOpenTheChargeWindowForGoldAndTheTopUpWithTheWholeNeedOtherwise) {
    int charges = 0;
    CityHooks::get().onOpenChargeWnd = [&charges](int32_t, int32_t, int32_t) { ++charges; };
    // The top-up window is replaced by a recorder: the arguments of each opening are kept in
    // opened under the window's name.
    recordWindow("ResUnenougthWnd");
    setBuildings({buildingRec(10, MAIN, 5), buildingRec(12, FARM, 3)});
    hold(ResourceTypeDefine::ROCK, 150);
    BuildingLevelUpWnd* w = open(record(12));
    ASSERT_TRUE(w);
    auto r = rows(w);
    // There is no queue row, as no queue is set. The rows are the main building, grain and rock,
    // which makes index 2 the rock row used below.
    ASSERT_EQ(r.size(), 3u);
    ASSERT_TRUE(tap(r[2]->m_resAddBtn.get()));
    settle();
    ASSERT_EQ(opened["ResUnenougthWnd"].size(), 1u);
    const Args& a = opened["ResUnenougthWnd"][0];
    EXPECT_EQ(argAt<int32_t>(a, 0, 0), ResourceTypeDefine::ROCK);
    // The window receives the full cost of 200, not the missing 50.
    EXPECT_EQ(argAt<int64_t>(a, 1, 0), 200);

    // The farm costs no gold, so gold data is made by hand and put into the rock row. Reusing that
    // cell also shows that SetData replaces the old subscription instead of adding a second one.
    auto gold = std::make_shared<BuildingLevelUpConditionCellData>();
    gold->p_condtiontype = Cond::RES_COST;
    gold->p_condtion_id = ResourceTypeDefine::GOLD;
    gold->p_need = 50;
    r[2]->SetData(GridData(gold));
    click(r[2]->gameObject()->findChildExact("resform/resAddBtn"));
    EXPECT_EQ(charges, 1);
    // The row listens to gold now, no longer to rock.
    EXPECT_EQ(Global::use<MainCharManager>().getMainCharData()->listenerCount(ResourceTypeDefine::getTabType(15)), 0u);
}

TEST_F(BuildingLevelUpWndTest, EachRowShowsWholeInsideItsListAndTheListsLeaveTheButtonsFree) {
    // This state fills the list with four rows: the queue, the main building, grain and rock. The
    // last ones lie lowest and are the first to fall out of the region if the layout shrinks.
    setBuildings({buildingRec(10, MAIN, 4), buildingRec(11, 32, 2, 3), buildingRec(13, FARM, 3)});
    setQueues({queueRec(7, 1, 900, {11}), queueRec(8, 1, 300, {11})});
    BuildingLevelUpWnd* w = open(record(13));
    ASSERT_TRUE(w);
    ASSERT_EQ(rows(w).size(), 4u);
    ASSERT_EQ(cellsOf<BuildingLevelUpEffectCell>(w->effectGrid()).size(), 1u);
    // What a row shows (icons, texts, its button) lies inside the region its list clips to.
    for (QVGridList* grid : {w->conditionGrid(), w->effectGrid()}) {
        // The clipping panel sits on the grid's parent, not on the grid itself.
        const auto* clip = grid->gameObject()->parent()->GetComponent<engine::ui::UIPanel>();
        ASSERT_TRUE(clip);
        for (QVBaseCell* cell : grid->GetAllCells()) {
            std::vector<engine::ui::UIWidget*> parts;
            cell->gameObject()->GetComponentsInChildren(parts);
            // Without this check a cell with no widgets would pass, since the loop below would
            // have nothing to test.
            ASSERT_FALSE(parts.empty());
            for (const engine::ui::UIWidget* part : parts) {
                EXPECT_TRUE(clip->isVisible(part->transform()->position()))
                    << engine::ui::PlayerTap::pathOf(part->gameObject());
            }
        }
    }
    // The lists take no taps outside their region: the action buttons below them take their own.
    for (engine::GameObject* button : {w->m_buildBtn.get(), w->m_immiteBtn.get()}) {
        // The aim reports what a tap on the button would reach. Getting the button itself means
        // that no list or row takes the tap first.
        EXPECT_EQ(engine::ui::PlayerTap::aim(button).hit, button) << engine::ui::PlayerTap::pathOf(button);
    }
}

TEST_F(BuildingLevelUpWndTest, BuildModeAndLevelUpModeReadAndSendTheirOwnRequest) {
    testing::PeerSession session;
    // The peer is wired and running before any tap, so that the requests find someone to answer
    // them.
    session.wire(scheduler->gameObject());
    ASSERT_TRUE(session.startPeer());
    setBuildings({buildingRec(10, MAIN, 5), buildingRec(12, FARM, 3)});

    // Nothing is stored at location 13. A record made by hand, with just its location and type
    // set, opens the window in build mode.
    auto fresh = std::make_shared<BaseBuildingVo>();
    fresh->p_locationId = 13;
    fresh->p_buildtype = FARM;
    BuildingLevelUpWnd* w = open(fresh);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->m_buildBtnLb), "Build");
    EXPECT_EQ(text(w->m_immiteBtnLb), "Build Now");
    EXPECT_EQ(w->m_buildIconSp->spriteName(), "jianzao_biao");
    std::vector<uint32_t> sent;
    // Runs frames in real time until the peer has seen at least n message ids and no request is in
    // flight. The list is rebuilt from all requests at each poll, so an id is not counted twice,
    // and one request may carry several ids.
    auto answered = [&](size_t n) {
        return testing::PeerSession::runRealTime([this](double) { frame(0.0); },
                                                 [&] {
                                                     sent.clear();
                                                     for (const auto& rq : session.peer->requests()) {
                                                         sent.insert(sent.end(), rq.ids.begin(), rq.ids.end());
                                                     }
                                                     return sent.size() >= n &&
                                                            !Global::get<HttpClientManager>()->inFlight();
                                                 });
    };
    ASSERT_TRUE(tap(w->m_buildBtn.get()));
    ASSERT_TRUE(answered(1));
    // The window is closed before it is opened for location 12, so the second half reads a fresh
    // opening in level-up mode.
    pw->hide("BuildingLevelUpWnd", {});
    settle();

    w = open(record(12));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->m_buildBtnLb), "Upgrade");
    EXPECT_EQ(text(w->m_immiteBtnLb), "Upgrade Now");
    EXPECT_EQ(w->m_buildIconSp->spriteName(), "jz_shengji");
    ASSERT_TRUE(tap(w->m_buildBtn.get()));
    // The count runs from the start of the session: the construct request is the first id and the
    // upgrade is the second.
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(sent,
              (std::vector<uint32_t>{qz_net::building_construct_c2s::MSG_ID, qz_net::building_upgrade_c2s::MSG_ID}));
    session.tearDown();
}

TEST_F(BuildingLevelUpWndTest, AtTheMaximumLevelNothingIsAddedAndTheWindowClosesOnlyForItsOwnLocation) {
    // The farm at 12 stands at its maximum of 10 and has no next level to describe. The one at 13
    // is of the same type, so just the location can tell the two apart when the start is
    // announced.
    setBuildings({buildingRec(10, MAIN, 5), buildingRec(12, FARM, 10), buildingRec(13, FARM, 3)});
    BuildingLevelUpWnd* w = open(record(12));
    ASSERT_TRUE(w);
    EXPECT_TRUE(cellsOf<BuildingLevelUpEffectCell>(w->effectGrid()).empty());

    cityDispatch(E::START_LEVEL_UP_BUILDING, {int32_t{13}});
    frame(16.0);
    EXPECT_TRUE(pw->isOpen("BuildingLevelUpWnd"));
    cityDispatch(E::START_LEVEL_UP_BUILDING, {int32_t{12}});
    frame(16.0);
    // Closing may take more than one frame, so two run before the window is checked.
    frame(16.0);
    EXPECT_FALSE(pw->isOpen("BuildingLevelUpWnd"));

    w = open(record(13));
    ASSERT_TRUE(w);
    auto effects = cellsOf<BuildingLevelUpEffectCell>(w->effectGrid());
    ASSERT_EQ(effects.size(), 1u);
    // The key 9_17 serves twice: whole it gives the text, and its first part, 9, names the icon_9
    // sprite.
    EXPECT_EQ(text(effects[0]->m_effectLb), BuildingUtil::getSlgEffectLevelUpDesStr("9_17", 100));
    EXPECT_EQ(effects[0]->m_tagSp->spriteName(), "icon_9");
}

} // namespace
} // namespace kt
