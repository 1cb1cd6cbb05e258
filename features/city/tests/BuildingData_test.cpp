// The building store and the manager's record queries: store order decides ties, an existing
// location keeps its record, default buildings stand only in open areas and are never stored, and
// function buildings count as one building at level 1.
#include "features/city/tests/CityTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::buildingRec;

class BuildingDataTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        tables.feed(R"({
            "build_pos_proto": {"1": {"own_area": 1}, "2": {"own_area": 1, "default_build": 5},
                                "3": {"own_area": 2, "default_build": 5}},
            "build_area_proto": {"1": {"contiditon_type": 0}, "2": {"contiditon_type": 1, "contiditon_params": [7001]}},
            "build_fix_proto": {"101": {"pos": 9}},
            "build_proto": {"31": {"max_level": 10}}
        })");
    }
    BuildingData& store() { return buildings().data(); }
};

TEST_F(BuildingDataTest, LevelQueriesFollowStoreOrder) {
    setBuildings({buildingRec(10, 31, 5), buildingRec(11, 31, 5), buildingRec(12, 32, 0), buildingRec(13, 32, 3),
                  buildingRec(14, 32, 2)});
    EXPECT_EQ(store().getMaxLevelBuildDataByType(31)->p_locationId, 10);
    EXPECT_EQ(store().getMinLevelBuildDataByType(32)->p_locationId, 12); // the first, whatever its level
    setBuildings({buildingRec(13, 32, 3), buildingRec(14, 32, 2), buildingRec(12, 32, 0)});
    EXPECT_EQ(store().getMinLevelBuildDataByType(32)->p_locationId, 14); // a level 0 never wins later
    EXPECT_EQ(store().getMaxLevelByType(32), 3);
    EXPECT_EQ(store().getMaxLevelByType(99), 0);
    EXPECT_FALSE(store().getMaxLevelBuildDataByType(99));
    EXPECT_FALSE(store().getMinLevelBuildDataByType(99));
}

TEST_F(BuildingDataTest, AddKeepsAStoredLocationAndUpdatesNeverCreate) {
    setBuildings({buildingRec(10, 31, 4, 1)});
    BaseBuildingVoPtr held = store().getBuildDataAtPos(10);
    qz_net::building_add_data_s2c add;
    add.data = buildingRec(10, 32, 9, 3);
    receive(add);
    EXPECT_EQ(held->p_buildtype, 31);
    EXPECT_EQ(held->p_buildlevel, 4);
    EXPECT_EQ(held->p_buildstatus, 1);

    qz_net::building_update_data_s2c upd;
    upd.data = buildingRec(77, 31, 2);
    receive(upd);
    EXPECT_FALSE(store().getIsHaveBuildAtPos(77));
    upd.data = buildingRec(10, 31, 5, 3);
    receive(upd);
    EXPECT_EQ(held->p_buildlevel, 5); // the same record, seen by whoever holds it
    EXPECT_TRUE(held->getIsUpgrading());
    EXPECT_TRUE(held->getIsInConstructQueue());

    // A re-initialisation drops the record from the store; its holder keeps a valid object.
    setBuildings({});
    EXPECT_FALSE(store().getIsHaveBuildAtPos(10));
    EXPECT_EQ(held->p_buildlevel, 5);
    qz_net::building_delete_data_s2c del;
    del.location = 10;
    receive(del); // an unknown location is ignored
}

TEST_F(BuildingDataTest, DefaultBuildingsStandOnlyInOpenAreasAndAreNeverStored) {
    bool beaten = false;
    CityHooks::get().getoutpostIdIsBeaten = [&](int32_t id) { return id == 7001 && beaten; };
    BaseBuildingVoPtr d = buildings().getBuildDataAtPos(2);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->p_buildtype, 5);
    EXPECT_EQ(d->p_buildlevel, 1);
    EXPECT_EQ(d->p_buildstatus, 1);
    EXPECT_TRUE(buildings().getIsHaveBuildAtPos(2));
    EXPECT_FALSE(store().getIsHaveBuildAtPos(2));
    EXPECT_NE(buildings().getBuildDataAtPos(2), d); // made afresh each time

    EXPECT_FALSE(buildings().getIsHaveBuildAtPos(3));
    EXPECT_FALSE(buildings().getBuildDataAtPos(3));
    beaten = true;
    EXPECT_TRUE(buildings().getIsHaveBuildAtPos(3));
    EXPECT_FALSE(buildings().getIsHaveBuildAtPos(1)); // no default building
}

TEST_F(BuildingDataTest, FunctionBuildingsCountAsOneAtLevelOne) {
    EXPECT_EQ(buildings().getHadBuildingNumsByBuildingType(101), 1);
    EXPECT_EQ(buildings().getMaxLevelByType(101), 1);
    setBuildings({buildingRec(10, 31, 10), buildingRec(11, 31, 12)});
    EXPECT_EQ(buildings().getHadBuildingNumsByBuildingType(31), 2);
    EXPECT_EQ(buildings().getMaxLevelByType(31), 12);
    // The record's own maximum test accepts any level from the maximum up; the rule's is equality.
    EXPECT_TRUE(store().getBuildDataAtPos(11)->getIsArriveMaxLevel());
    EXPECT_FALSE(BuildingUtil::getIsArriveMaxLevel(*store().getBuildDataAtPos(11)));
    EXPECT_TRUE(BuildingUtil::getIsArriveMaxLevel(*store().getBuildDataAtPos(10)));
}

} // namespace
} // namespace kt
