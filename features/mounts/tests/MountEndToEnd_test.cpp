// The mounts against the loopback game-server peer: riding moves the ridden flag before the ride
// reply arrives, and selling removes the mounts before the tavern hears of the sale.
#include "features/mounts/tests/MountsTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "tools/peer/MountAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Set to the fixture's seen in SetUp and back to null in TearDown, after the session is torn down.
// The window's callbacks dereference it without a check, so they may run only between those two
// points.
std::vector<std::string>* g_log = nullptr;

// The mount window as the manager tells it; it reads the store when the reply arrives.
class ReadingRideWnd : public RideWindow, public RideWndCalls {
public:
    void updateRideInfo(int64_t horseid, const std::vector<qz_net::kvobject>&) override {
        // The current mount is looked up during the callback, so the logged line shows the state
        // of the store at that moment. If the ridden flag lagged behind the reply, the second ride
        // in the test would log "ride 12 current 11" instead of "ride 12 current 12". 0 stands for
        // no mount being ridden.
        auto current = Global::use<RideManager>().getCurrentRideData();
        g_log->push_back("ride " + std::to_string(horseid) + " current " +
                         std::to_string(current ? current->getValueInt64(A::ATTR_ID) : 0));
    }
    void onRideDelete(const std::vector<int64_t>& ids) override {
        g_log->push_back("deleted " + std::to_string(ids.size()));
    }
    // Not looked at here.
    void OnRideSkillChange(const qz_net::horse_skill_up_s2c&) override {}
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c&) override {}
    void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c&) override {}
    void updateRideCellState(int64_t) override {}
    void updateOnRideAttrChange(int64_t, int32_t, const World::AttrValue&, const World::AttrValue&) override {}
    void onChooseTabbar(int32_t) override {}
};

class MountEndToEndTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(R"({"servant_hero_proto": {"951": {"star": 5, "herotype": 3}}})");
        g_log = &seen;
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::MountAnswers>(*session.peer);
        answers->with([](peer::PeerMountWorld& w) {
            w.horses = {peer::MountAnswers::horse(11, 951, 3), peer::MountAnswers::horse(12, 951, 1)};
        });
        // The start-up messages go straight to the dispatcher instead of over the connection, so
        // mounts 11 and 12 are in the store before the test body sends its first request.
        for (const auto& m : answers->initMessages()) {
            QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*m);
        }
        // The recorder sits on a blank prefab and is put into m_wnd by hand, so the manager's
        // window calls land in the log without the real mount window being loaded.
        engine::GameObject* go = engine::Instantiate(engine::PrefabIO::blank("RideWnd").get(), wndLayer());
        ride().m_wnd = go->AddComponent<ReadingRideWnd>();
    }
    void TearDown() override {
        session.tearDown();
        g_log = nullptr;
        MountsTest::TearDown();
    }
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    bool saw(const std::string& line) { return std::find(seen.begin(), seen.end(), line) != seen.end(); }

    testing::PeerSession session;
    std::unique_ptr<peer::MountAnswers> answers;
};

TEST_F(MountEndToEndTest, RiddenFlagIsSetWhenTheRideReplyArrives) {
    ASSERT_EQ(ride().getAllRideBaseData().size(), 2u);
    ride().send_horse_ride_c2s(11);
    ASSERT_TRUE(runRealTime([&] { return saw("ride 11 current 11"); }));
    ride().send_horse_ride_c2s(12);
    ASSERT_TRUE(runRealTime([&] { return saw("ride 12 current 12"); }));
    // Mount 11 is still owned but must have lost its flag when 12 was ridden.
    EXPECT_EQ(ride().getOneRideData(11)->p_horseData->getValueInt32(A::ATTR_RIDE), 0);

    // Drops the two ride lines, so that seen.front() below is the first thing the sale itself
    // logged.
    seen.clear();
    ride().send_horse_sell_c2s({11});
    // The tip is what the test waits for; by then the mount must already have left the store and
    // the window must have been told.
    ASSERT_TRUE(runRealTime([&] { return !Global::use<FlyWordManager>().m_tipsList.empty(); }));
    EXPECT_FALSE(ride().getOneRideData(11));
    EXPECT_EQ(seen.front(), "deleted 1");
    EXPECT_NE(Global::use<FlyWordManager>().m_tipsList.back().find("<7>8"), std::string::npos);
}

} // namespace
} // namespace kt
