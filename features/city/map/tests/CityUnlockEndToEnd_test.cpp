// Area and grid unlocking against the peer: the world initialisation brings both chains'
// progress, a cloud click comes back as the last click, and an area challenge that is not the
// next outpost is refused with the family's error. The new area's announcement, on its shipped
// layout, closes on a tap of its close, with the back sound and the tutorial's next step, and
// not on a drag from it; an area of more rows than the screen holds scrolls its last row into
// sight under a player's drag.
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/AreaUnlockNewAreaOpenWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "ui/tests/CloseTaps.h"
#include "ui/windows/UIServices.h"

#include "tools/peer/CityUnlockAnswers.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class CityUnlockEndToEndTest : public testing::CloseTaps<testing::ClientHarness> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        addSetUp([this] { testing::hearUISounds(services); });
        unlock = std::make_unique<peer::CityUnlockAnswers>(*peer, &world);
        unlock->with([](peer::PeerCityUnlockWorld& w) { w.grids.beaten = 1; });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        unlock.reset();
    }
    std::unique_ptr<peer::CityUnlockAnswers> unlock;
};

TEST_F(CityUnlockEndToEndTest, ProgressArrivesWithTheWorldAndAClickComesBackAsTheLastClick) {
    ASSERT_TRUE(bootToWorld()) << trace();
    AreaUnlockManager& m = Global::use<AreaUnlockManager>();
    EXPECT_EQ(m.getNextoutpostid(), 7001);
    EXPECT_EQ(m.getLastBeatenoutpostid(), 0);
    EXPECT_TRUE(m.getBuildingOutPostIsAllBeaten());
    EXPECT_FALSE(m.getoutpostIsClicked(7001));

    m.send_area_unlock_click_c2s(7001);
    ASSERT_TRUE(runUntil([&] { return m.getoutpostIsClicked(7001); })) << trace();

    // Not the next outpost: refused, and the progress stays.
    m.send_area_unlock_challenge_c2s(7002);
    bool refused = false;
    unlock->with([&](peer::PeerCityUnlockWorld& w) { refused = w.challenges == std::vector<int32_t>{7002}; });
    ASSERT_TRUE(runUntil([&] {
        unlock->with([&](peer::PeerCityUnlockWorld& w) { refused = w.challenges == std::vector<int32_t>{7002}; });
        return refused;
    })) << trace();
    EXPECT_EQ(m.getNextoutpostid(), 7001);
    std::vector<qz_net::MessagePtr> none = unlock->settle(true);
    EXPECT_TRUE(none.empty());
}

TEST_F(CityUnlockEndToEndTest, TheNewAreasAnnouncementClosesOnATapWithTheBackSoundAndNotOnADragFromItsClose) {
    useShippedContent();
    ASSERT_TRUE(bootToWorld()) << trace();
    // The shipped second area, which the first outpost opens with two buildings.
    Global::use<PopWindowManager>().open(AreaUnlockManager::NEW_AREA_OPEN_WND, {int32_t{2}});
    AreaUnlockManager& m = Global::use<AreaUnlockManager>();
    ASSERT_TRUE(runUntil([&] { return m.m_areaopenwnd && m.m_areaopenwnd->cells().size() == 2; })) << trace();
    // The tutorial's next step, as the wiring answers it, counted.
    int steps = 0;
    auto& ui = Services<UIServices>::get();
    ui.execuitNextGuide = [&steps, wired = ui.execuitNextGuide] {
        ++steps;
        if (wired) {
            wired();
        }
    };
    expectClosesOnTapOnly(AreaUnlockManager::NEW_AREA_OPEN_WND,
                          m.m_areaopenwnd->gameObject()->findChild("Node/closebtn"), CloseSound::Back);
    EXPECT_EQ(steps, 1) << "the tutorial goes on once, at the tap";
}

TEST_F(CityUnlockEndToEndTest, AnAreaOfMoreRowsThanTheScreenHoldsBringsItsLastRowIntoSightUnderADrag) {
    useShippedContent();
    tables.feed(R"({"build_area_proto": {"2": {"contiditon_type": 1, "contiditon_params": [7001], "name": "AREA_NAME_2",
                    "building_type": [31, 32, 33, 34, 35, 36, 1, 2, 3, 4, 5, 6, 31, 32]}}})");
    ASSERT_TRUE(bootToWorld()) << trace();
    Global::use<PopWindowManager>().open(AreaUnlockManager::NEW_AREA_OPEN_WND, {int32_t{2}});
    AreaUnlockManager& m = Global::use<AreaUnlockManager>();
    ASSERT_TRUE(runUntil([&] { return m.m_areaopenwnd && m.m_areaopenwnd->cells().size() == 14 && settled(); }))
        << trace();
    engine::GameObject* view = m.m_areaopenwnd->gameObject()->findChild("Node/buildingview");
    ASSERT_TRUE(view && view->activeInHierarchy());
    const engine::ui::Corners clip = view->GetComponent<engine::ui::UIPanel>()->worldCorners();
    const auto lastBottom = [&] {
        const engine::GameObject* last = m.m_areaopenwnd->cells().back()->gameObject();
        return last->findChildExact("nameLb")->GetComponent<engine::ui::UIWidget>()->worldCorners()[0].y;
    };
    EXPECT_LT(lastBottom(), clip[0].y) << "the fourth row starts out of sight";
    ASSERT_TRUE(drag(view->findChildExact("touchwidget"), {0, 400}, nullptr, 8, 4));
    runUntil([] { return false; }, 500);
    EXPECT_GE(lastBottom(), clip[0].y) << "the drag brings the last row into sight";
}

} // namespace
} // namespace kt
