// From the main city against the loopback peer: the rob times arrive with the world, the mine
// building asks for the mine field, which is shown with its overlay, an empty mine tapped on the
// field opens its window, which captures it, the peer's replies make it the player's own mine with
// one rob time used, and after a return to the city the building asks again and the field opens on
// the player's mine.
#include "battle/flow/BattleManager.h"
#include "defs/GameValueDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/mines/MineManager.h"
#include "features/campaign/mines/MineWindows.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapRecords.h"
#include "features/world_map/WorldMapServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/MineAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr int32_t MINE_FIELD = GameValueDefine::ROBMINE_FIELD_ID;
constexpr int32_t UNCLAIMED_MINE = 5001;
constexpr int32_t RIVAL_MINE = 5002;
constexpr int32_t MINE_BUILDING = RobMineManager::MINE_BUILDING_TYPE;

class MineEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The field's scenes, the mine windows' layouts and the mines' models load from the package.
        useShippedContent();
        tables.feed(R"({
          "out_scene_proto": {"100001": {"fieldtype": 3, "mapid": 12009, "rolelevel_restrict": 1, "name": "Mines"}},
          "wild_treasure_entity": {"5001": {"fieldid": 100001, "t_type": 1}, "5002": {"fieldid": 100001, "t_type": 1}},
          "map_cloud_proto": {"5001": {"posx": 0, "posz": 0, "scax": 1}, "5002": {"posx": 4, "posz": 2, "scax": 1}},
          "wild_treasure_proto": {"1": {"modelid": 1, "name": "Iron", "res_type": 7, "sigle_time": 60, "total_time": 3600, "total_res": 60, "star": 2}}
        })");
        mines = std::make_unique<peer::MineAnswers>(*peer, &world);
        mines->with([](peer::PeerMineWorld& w) {
            w.counters.used_times = 1;
            qz_net::s_mine held;
            held.id = RIVAL_MINE;
            held.owner.roleid = 900;
            held.owner.rolename = "Rival";
            held.left_sec = 600;
            w.mines = {held};
        });
    }
    void TearDown() override {
        WorldMapHooks::reset();
        ClientHarness::TearDown();
        mines.reset();
    }
    bool enterCity() {
        return bootToCity(
            [] {
                Global::install<BattleManager>();
                Global::install<FiledManager>();
                Global::install<OutPostManager>();
                Global::install<RobMineManager>();
                installCampaignServices();
            },
            testing::cityShown);
    }

    std::unique_ptr<peer::MineAnswers> mines;
};

TEST_F(MineEndToEndTest, TheMineFieldIsShownWithItsMinesAndAnEmptyMineIsSeized) {
    ASSERT_TRUE(enterCity()) << trace();
    RobMineManager& mgr = Global::use<RobMineManager>();
    EXPECT_EQ(mgr.getLeftTimes(), 4);
    EXPECT_FALSE(mgr.getMineDataIsInit());

    // The city's mine building asks for the list; the player holds no mine, so none is focused.
    ASSERT_TRUE(BuildingEntries::has(MINE_BUILDING));
    CityMapBuilding mineBuilding;
    mineBuilding.type = MINE_BUILDING;
    EXPECT_TRUE(BuildingEntries::run(MINE_BUILDING, mineBuilding));
    ASSERT_TRUE(runUntil([&] {
        return Global::use<FiledManager>().FieldId() == MINE_FIELD && !Global::use<FiledManager>().isLoading() &&
               mgr.m_uiwnd;
    })) << trace();
    EXPECT_TRUE(mgr.getMineDataIsInit());
    EXPECT_EQ(Global::use<FiledManager>().targetLevelId(), 0);
    ASSERT_TRUE(mgr.getMineDataByProtoId(RIVAL_MINE));
    EXPECT_EQ(mgr.getMineDataByProtoId(RIVAL_MINE)->p_owner.rolename, "Rival");
    EXPECT_FALSE(mgr.getMineDataByProtoId(UNCLAIMED_MINE));

    // Both mines lie in view and have their models. A tap on the empty mine's model, through the
    // touch area of the field's overlay, opens that mine's window; its action captures it.
    const FieldVoPtr mine = Global::use<FiledManager>().getTreasureDataByLevelID(UNCLAIMED_MINE);
    ASSERT_TRUE(mine && mine->p_model && mine->p_model->p_Node()) << trace();
    auto* touch = dynamic_cast<FieldTouch*>(mgr.m_uiwnd->m_touch.get());
    ASSERT_TRUE(touch);
    ASSERT_TRUE(tapShown(touch->gameObject(), touch->worldCamera(), mine->p_model->p_Node()));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_infownd); })) << trace();
    EXPECT_EQ(mgr.m_infownd->m_protoId, UNCLAIMED_MINE);
    EXPECT_EQ(mgr.m_infownd->m_action.kind, MineAction::Kind::Capture);
    auto* action = mgr.m_infownd->gameObject()->findChild("node/actionBtn");
    ASSERT_TRUE(action);
    ASSERT_TRUE(tap(action));
    ASSERT_TRUE(runUntil([&] { return mgr.getIsSelfMine(UNCLAIMED_MINE) && mgr.getLeftTimes() == 3; })) << trace();
    std::vector<int32_t> captures;
    mines->with([&](peer::PeerMineWorld& w) { captures = w.captures; });
    EXPECT_EQ(captures, std::vector<int32_t>{UNCLAIMED_MINE});

    // The overlay's close goes back to the city, which lets the list go; the building then asks
    // again, and the field comes back focused on the player's own mine.
    auto* close = mgr.m_uiwnd->gameObject()->findChild("closebgsp/btnClose");
    ASSERT_TRUE(close);
    ASSERT_TRUE(tap(close));
    ASSERT_TRUE(runUntil([&] {
        return !mgr.getMineDataIsInit() && Global::use<FiledManager>().FieldId() == 0 && testing::cityShown();
    })) << trace();
    EXPECT_TRUE(BuildingEntries::run(MINE_BUILDING, mineBuilding));
    ASSERT_TRUE(runUntil([&] {
        return Global::use<FiledManager>().FieldId() == MINE_FIELD && !Global::use<FiledManager>().isLoading() &&
               mgr.m_uiwnd;
    })) << trace();
    EXPECT_EQ(Global::use<FiledManager>().targetLevelId(), UNCLAIMED_MINE);
    EXPECT_TRUE(mgr.getIsSelfMine(UNCLAIMED_MINE));
}

} // namespace
} // namespace kt
