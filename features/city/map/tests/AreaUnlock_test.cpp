// Outpost chains, the area and position queries, and the new-area announcement's layout.
#include "features/city/map/AreaUnlockNewAreaOpenWnd.h"
#include "features/city/map/tests/CityMapTestSupport.h"

#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace kt::testing {
namespace {

// Chain 1 -> 2 -> 3 -> 4; 10 and 11 link to each other; 20 leads to an outpost without a row.
// Areas 5 and 6 both open by outpost 2; area 7 by 3.
constexpr const char* AREA_UNLOCK_TABLES = R"({
  "wild_outpost_proto": {"1": {"next_levelid": 2}, "2": {"next_levelid": 3}, "3": {"next_levelid": 4},
                         "4": {"next_levelid": 0}, "10": {"next_levelid": 11}, "11": {"next_levelid": 10},
                         "20": {"next_levelid": 99}},
  "build_area_proto": {"1": {"contiditon_type": 0},
                       "5": {"contiditon_type": 1, "contiditon_params": [2], "building_type": [31]},
                       "6": {"contiditon_type": 1, "contiditon_params": [2]},
                       "7": {"contiditon_type": 1, "contiditon_params": [3]},
                       "8": {"contiditon_type": 1}},
  "build_pos_proto": {"1": {"own_area": 1}, "2": {"own_area": 1, "unlock_outpostid": 3}}
})";

// Replaces the shipped tables with the small ones above. The base set-up feeds the shipped rows,
// so the clearing has to come after it, or those rows would mix with the test's ids.
class AreaUnlockTest : public CityMapFixture {
protected:
    void SetUp() override {
        CityMapFixture::SetUp();
        tables.clear();
        tables.feed(AREA_UNLOCK_TABLES);
    }
    AreaUnlockManager& mgr() { return Global::use<AreaUnlockManager>(); }
};

// Each case asks whether a walk from the outpost along next_levelid meets the last beaten one.
// From 2 the walk goes to 3 and meets it, so 2 counts as beaten; from 4 it goes to 0 and never
// sees 3.
TEST_F(AreaUnlockTest, ChainTestFollowsNextLevelsAndStopsAtBreaksAndLoops) {
    struct Case {
        int32_t outpost;
        int32_t last;
        bool beaten;
    };
    const Case cases[] = {
        {1, 3, true},    {2, 3, true},    {3, 3, true}, {4, 3, false}, // after the last beaten
        {0, 0, true},    {1, 0, false},                                // nothing beaten but 0 itself
        {10, 99, false}, {11, 99, false},                              // a loop ends the walk
        {20, 98, false},                                               // a missing row breaks the chain
        {50, 3, false},                                                // an outpost without a row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AreaUnlockManager::chainReaches(c.outpost, c.last), c.beaten) << c.outpost << " vs " << c.last;
    }
}

// Follows two separate records of progress, one for areas and one for the building grid, through
// their init and update messages.
TEST_F(AreaUnlockTest, MessagesMoveProgressAndTheClickReachesTheNextOutpostOnlyWhenReported) {
    areaProgress(0, 1, 2);
    gridProgress(0, 3);
    EXPECT_TRUE(mgr().getoutpostIdIsBeaten(1));
    EXPECT_TRUE(mgr().getoutpostIdIsCanBeat(2));
    EXPECT_FALSE(mgr().getoutpostIdIsCanBeat(3));
    // Outpost 2 is next to be fought, yet the last click is still 0. It counts as clicked only
    // after the message reports it.
    EXPECT_FALSE(mgr().getoutpostIsClicked(2));
    receive(qz_net::area_unlock_update_last_click_s2c(2));
    EXPECT_TRUE(mgr().getoutpostIsClicked(2));
    EXPECT_TRUE(mgr().getoutpostIsClicked(1)); // the last click lies further on its chain

    // The update carries the last beaten outpost and the next one, so 3 becomes next.
    receive(qz_net::area_unlock_update_s2c(2, 3));
    EXPECT_TRUE(mgr().getoutpostIdIsBeaten(2));
    EXPECT_EQ(mgr().getNextoutpostid(), 3);
    EXPECT_FALSE(mgr().getBuildingOutPostIsAllBeaten());
    // Until here the grid still had 3 as its next outpost, whatever the areas had reached. With 3
    // beaten and 0 as next, nothing is left.
    receive(qz_net::grid_unlock_update_s2c(3, 0));
    EXPECT_TRUE(mgr().getBuildingoutpostIdIsBeaten(3));
    EXPECT_TRUE(mgr().getBuildingOutPostIsAllBeaten());
}

// Areas 5 and 6 share outpost 2, so the two lookups can be told apart: the current area is 6,
// while the search by outpost returns 5.
TEST_F(AreaUnlockTest, AreaQueriesTakeTheLaterRowForTheCurrentAreaAndTheEarlierForAnOutpost) {
    areaProgress(0, 1, 2);
    EXPECT_EQ(mgr().getCurrentArea(), 6);
    EXPECT_EQ(cityarea::getCurrentCanBeatArea(), 6);
    EXPECT_EQ(AreaUnlockManager::getAreaIdByOutpostId(2), 5);
    EXPECT_TRUE(cityarea::getIsCanBeatAtArea(6));
    // Area 5 is unchecked because its outpost 2 may be fought and has not been clicked. Area 7
    // waits for outpost 3, which is not next yet.
    EXPECT_TRUE(cityarea::getIsUnCheckArea(5));
    EXPECT_FALSE(cityarea::getIsUnCheckArea(7));
    EXPECT_FALSE(cityarea::getIsUnCheckArea(8)); // no condition outpost at all
    EXPECT_TRUE(cityarea::getIsHaveLockArea());
    receive(qz_net::area_unlock_update_last_click_s2c(2));
    EXPECT_FALSE(cityarea::getIsUnCheckArea(5));

    // With no next outpost there is no current area, and the answer is 0.
    areaProgress(0, 0, 0);
    EXPECT_EQ(mgr().getCurrentArea(), 0);
}

// Position 1 names no outpost and is open from the start. Position 2 needs outpost 3, so it opens
// only when the grid progress reaches it. Position 42 has no row and must not be taken for one
// without a condition.
TEST_F(AreaUnlockTest, PositionsOpenWithoutAnOutpostOrWhenItIsBeatenAndUnknownOnesStayShut) {
    gridProgress(0, 3);
    EXPECT_TRUE(mgr().getBuildingIsBeatenByLocation(1));
    EXPECT_FALSE(mgr().getBuildingIsBeatenByLocation(2));
    EXPECT_FALSE(mgr().getBuildingIsBeatenByLocation(42));
    gridProgress(3, 0);
    EXPECT_TRUE(mgr().getBuildingIsBeatenByLocation(2));
}

// Nine building types fill three rows, two more than the first. Each extra row adds 140, so both
// backgrounds grow by 280: from 300 to 580 and from 200 to 480.
TEST_F(AreaUnlockTest, NewAreaWindowPutsFourCellsARowAndGrowsItsBackgroundsByTheExtraRows) {
    tables.clear();
    tables.feed(R"({"build_area_proto": {"9": {"contiditon_type": 1, "contiditon_params": [1], "name": "AREA_9",
                    "building_type": [31, 32, 33, 34, 35, 36, 1, 2, 3]}}})");
    engine::GameObject* go = engine::GameObject::Create("AreaUnlockNewAreaOpenWnd");
    go->setBlank(true);
    engine::GameObject* node = go->findChild("Node");
    ASSERT_TRUE(node);
    // The starting heights are set before setData, since the expected growth is counted from them.
    node->findChild("bgtexture")->GetComponent<engine::ui::UITexture>()->setHeight(300);
    node->findChild("contentsp")->GetComponent<engine::ui::UISprite>()->setHeight(200);
    auto* wnd = go->AddComponent<AreaUnlockNewAreaOpenWnd>();
    wnd->setData(9);

    ASSERT_EQ(wnd->cells().size(), 9u);
    const std::pair<float, float> expected[] = {{0, 0},      {133, 0},    {266, 0},    {399, 0}, {0, -140},
                                                {133, -140}, {266, -140}, {399, -140}, {0, -280}};
    // Cells lie 133 apart across and 140 apart downwards. Index 6 is the third cell of the second
    // row, at (266, -140).
    for (size_t i = 0; i < 9; ++i) {
        const engine::Vector3 p = wnd->cells()[i]->gameObject()->transform()->localPosition();
        EXPECT_EQ(p.x, expected[i].first) << i;
        EXPECT_EQ(p.y, expected[i].second) << i;
    }
    // Cells keep the order of the table's list, whose seventh entry is type 1, rather than sorting
    // by type.
    EXPECT_EQ(wnd->cells()[6]->buildType(), 1);
    EXPECT_EQ(wnd->background()->height(), 580);
    EXPECT_EQ(wnd->contentBackground()->height(), 480);
    // Opening it again for the same area does not grow it twice.
    wnd->setData(9);
    EXPECT_EQ(wnd->background()->height(), 580);
    engine::Object::DestroyImmediate(go);
}

} // namespace
} // namespace kt::testing
