// Advancing and awakening a mount on the real client stack against the loopback peer: the advance
// tab's button eats the spare copy and the tab shows the next step; the awakening window sends its
// two sacrifices, which leave the store, the mount is awakened and the window closes.
#include "features/login/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/mounts/RideAdvancePanel.h"
#include "features/mounts/RideAwakeWnd.h"
#include "features/mounts/RideManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/recruiting/NewBarManager.h"
#include "protocol/mount.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/MountAnswers.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

using A = AttrKeyDefine;

// The mount window's part in this road: it hands the advance tab the reply.
class AdvanceTabHost : public RideWindow {
public:
    engine::Ref<RideAdvancePanel> panel;
    // The reply arrives at the mount window, so the host passes it on to the tab; with no tab
    // attached it is dropped.
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg) override {
        if (panel) {
            panel->OnRideUpgradeSuccess(msg);
        }
    }
};

// Four mounts of one prototype are just enough for the whole road: 11 is raised, one spare goes
// into the advance and two into the awakening.
class MountAdvanceEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The rows cover prototype 951, the one that all four mounts are made with.
        tables.feed(R"({"servant_hero_proto": {"951": {"star": 5, "herotype": 3}},
                        "horse_upgrade_proto": {"951_1": {"des": "D1"}, "951_2": {"des": "D2"}}})");
        mounts = std::make_unique<peer::MountAnswers>(*peer, &world);
        mounts->with([](peer::PeerMountWorld& w) {
            for (int64_t id : {11, 12, 13, 14}) {
                w.horses.push_back(peer::MountAnswers::horse(id, 951, 1));
            }
        });
        addSetUp([] {
            Global::install<MainCharManager>();
            Global::install<MainLordManager>();
            Global::install<FunctionOpenManager>();
            Global::install<UICenterManager>();
            Global::install<HeroInfoManager>();
            Global::install<NewBarManager>();
            Global::install<RideManager>();
        });
    }
    void TearDown() override {
        // The answers hold on to the peer and the world, so they are released before the base
        // class tears the harness down.
        mounts.reset();
        tables.clear();
        ClientHarness::TearDown();
    }
    // A mount that is not in the store gives -1, so a wait for the value 1 simply goes on instead
    // of reading through null.
    static int32_t attr(int64_t id, int32_t key) {
        RideVoPtr vo = rideManager().getOneRideData(id);
        return vo ? vo->p_horseData->getValueInt32(key) : -1;
    }

    Proto::testing::FedTables tables;
    std::unique_ptr<peer::MountAnswers> mounts;
};

TEST_F(MountAdvanceEndToEndTest, AdvanceEatsTheSpareThenAwakeningTakesTwoMore) {
    ASSERT_TRUE(bootToWorld()) << trace();
    // The store fills from the peer's data some time after the boot, so the test waits for all
    // four mounts before it looks up 11.
    ASSERT_TRUE(runUntil([] { return rideManager().getAllRideBaseData().size() == 4; }, 1000)) << trace();

    engine::GameObject* hostGo = engine::Instantiate(engine::PrefabIO::blank("RideWnd").get(), wndLayer());
    auto* host = hostGo->AddComponent<AdvanceTabHost>();
    // The manager's window slot is pointed at the host, which brings the upgrade reply to the
    // panel by way of the host.
    rideManager().m_wnd = host;
    engine::GameObject* panelGo = engine::Instantiate(engine::PrefabIO::blank("RideAdvancePanel").get(), hostGo);
    auto* panel = panelGo->AddComponent<RideAdvancePanel>();
    host->panel = panel;
    panel->setData(rideManager().getOneRideData(11)->p_horseData);
    frame();
    engine::GameObject* button = panelGo->findChild("node1/Bottom/advancebtn");
    // Goes through the button's listener, so the panel's own click wiring is tested along with the
    // request.
    engine::ui::UIEventListener::get(button)->onClick(button);
    // The highest id of equal spares goes.
    ASSERT_TRUE(runUntil([] { return attr(11, A::ATTR_UPGRADE_LEVEL) == 1; })) << trace();
    // Of the equal spares 12, 13 and 14 the last is eaten, which leaves 12 and 13 for the
    // awakening below.
    ASSERT_TRUE(runUntil([] { return !rideManager().getOneRideData(14); }));
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UILabel>(panelGo, "node1/Top/levelform/attrnowLb")->text(), "+1");

    // The number is written as int32_t because the argument list keeps the exact type of each
    // value.
    pw->open(RideWndNames::AWAKE, {rideManager().getOneRideData(11), int32_t{1}});
    ASSERT_TRUE(runUntil([] { return rideManager().m_awakewnd.get() != nullptr; }));
    // The slot holds a more general window type, so the cast also checks that the awakening window
    // is the one that opened.
    auto* awake = dynamic_cast<RideAwakeWnd*>(rideManager().m_awakewnd.get());
    ASSERT_TRUE(awake);
    for (int64_t id : {12, 13}) {
        // Each call hands the window one sacrifice, as a choice by the player would, without
        // opening the chooser.
        awake->onChooseRide(rideManager().getOneRideData(id)->p_horseData);
    }
    awake->onAwake();
    ASSERT_TRUE(runUntil([] { return attr(11, A::ATTR_WEAK) == 1; })) << trace();
    // The window's closing is awaited apart from the attribute, so the test does not depend on
    // both happening in the same frame.
    ASSERT_TRUE(runUntil([] { return !rideManager().m_awakewnd; }));
    EXPECT_FALSE(rideManager().getOneRideData(12));
    EXPECT_FALSE(rideManager().getOneRideData(13));
    mounts->with([](peer::PeerMountWorld& w) {
        // One message of each kind shows that neither button press was sent twice. The peer's own
        // store agrees: four mounts less one eaten and two sacrificed leaves one.
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::horse_upgrade_c2s::MSG_ID), 1);
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::horse_weak_c2s::MSG_ID), 1);
        ASSERT_EQ(w.horses.size(), 1u);
    });
}

} // namespace
} // namespace kt
