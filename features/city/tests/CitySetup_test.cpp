// What the city installs below it: the main screen's copies of the running queues with their
// names, the free-finish request, the effect reads, and the player's gold price of time.
#include "features/city/tests/CityTestSupport.h"

#include "features/city/CitySetup.h"
#include "features/mainui/MainUIServices.h"
#include "features/settings/SimpleWndManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;
using testing::kavOf;
using testing::queueRec;

// Wires the city's services into the main screen and player hooks over a small set of tables, so a
// test can call the hooks as those features do. The mall row, 60 for a price of 2, is what the
// gold check rests on.
class CitySetupTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        installCityServices();
        tables.feed(R"({"build_proto": {"31": {"namekey": "BUILDING_NAME_31"}},
                        "item_proto": {"9001": {"type": 0, "detailtype": 241}},
                        "slg_mall_proto": {"1": {"protoId": 9001, "res_type": 19, "res_count": 60, "price_count": 2}}})");
    }
    // The hook tables are static and would outlive the fixture, so they are emptied here before
    // the base tears down what the installed functions read.
    void TearDown() override {
        MainUIHooks::reset();
        SimpleWndHooks::reset();
        CityTest::TearDown();
    }
};

TEST_F(CitySetupTest, TheMainScreenSeesTheQueuesAsTheyStandNow) {
    setBuildings({buildingRec(10, 31, 4)});
    setEffects({kavOf(18, 1, 1)});
    setQueues({queueRec(5, 1, 90, {10})});
    // The record arrived with 90 seconds left, so 30 seconds later the view must say 60 without a
    // new message.
    advanceClock(30);
    const auto views = MainUIHooks::call("queues", &MainUIServices::getAllQueue);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].p_id, 5);
    EXPECT_EQ(views[0].p_lefttime, 60);
    EXPECT_EQ(views[0].p_extra_data, std::vector<int32_t>{10});
    // Building 10 stands at level 4, and the name gives the level being built, 4 + 1 = 5.
    EXPECT_EQ(MainUIHooks::call("name", &MainUIServices::getConstructName, views[0]), "Lv.5 Farm");
    EXPECT_TRUE(MainUIHooks::call("free", &MainUIServices::getIsHaveFreeQueueByType, 1));
    EXPECT_EQ(MainUIHooks::call("effect", &MainUIServices::getEffectValue, 18, 1), 1);
    // At 2 gold per 60 seconds, 120 seconds cost 120 / 60 * 2 = 4.
    EXPECT_EQ(PlayerHooks::call("gold", &PlayerServices::getTimeCostGold, 120), 4);
    EXPECT_EQ(PlayerHooks::call("level", &PlayerServices::getMaxLevelByType, 31), 4);
}

} // namespace
} // namespace kt
