// The warehouse on the package's own tables and layout, against the loopback peer: a tap on the
// warehouse opens its window, whose rows each show a resource's storage title and amount, and none
// of them the output bar that the resource buildings' rows, laid from the same template, show.
#include "defs/BuildingDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/resources/BuildingResManager.h"
#include "features/city/resources/BuildingResWnds.h"
#include "features/city/tests/CityTestSupport.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kt {
namespace warehouse_shipped_end_to_end_test {

constexpr int64_t T0 = 1767225600;
constexpr int32_t WAREHOUSE = 12; // the warehouse's location
constexpr int32_t WAREHOUSE_TYPE = static_cast<int32_t>(BuildingDefine::BuildingType::CANGKU);

class WarehouseShippedEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        holdClock(T0);
        city = std::make_unique<peer::CityAnswers>(*peer, &world);
        city->with([](peer::PeerCityWorld& w) {
            w.buildings = peer::CityAnswers::starterBuildings();
            w.buildings.push_back(testing::buildingRec(WAREHOUSE, WAREHOUSE_TYPE, 1));
            w.now = T0;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        city.reset();
    }
    bool inCity() {
        return bootToCity({}, [] {
            BuildingMapControl* map = BuildingMapControl::current();
            BaseBuildingObject* b = map ? map->buildingAt(WAREHOUSE) : nullptr;
            return b && b->buildSprite();
        });
    }
    static bool visible(engine::GameObject* row, const char* path) {
        engine::GameObject* go = row->findChild(path);
        return go && go->activeInHierarchy();
    }

    std::unique_ptr<peer::CityAnswers> city;
};

TEST_F(WarehouseShippedEndToEndTest, ItsRowsShowATitleAndAnAmountAndNoBar) {
    ASSERT_TRUE(inCity()) << trace();
    BuildingMapControl* map = BuildingMapControl::current();
    map->onClickBuildingCollider(map->buildingAt(WAREHOUSE)->buildSprite()->gameObject());
    BuildingWarehouseWnd* wnd = nullptr;
    ASSERT_TRUE(runUntil([&] {
        wnd = dynamic_cast<BuildingWarehouseWnd*>(pw->getWndByname(BuildingResManager::WAREHOUSE_WND));
        return wnd && wnd->m_grid && wnd->m_grid->GetCellByIndex(0);
    })) << trace();

    std::vector<BuildingWarehouseCell*> rows;
    for (int i = 0; auto* c = dynamic_cast<BuildingWarehouseCell*>(wnd->m_grid->GetCellByIndex(i)); ++i) {
        rows.push_back(c);
    }
    ASSERT_EQ(rows.size(), 5u) << "one row for each city resource";
    for (BuildingWarehouseCell* row : rows) {
        SCOPED_TRACE("resource " + std::to_string(row->m_restype));
        engine::GameObject* go = row->gameObject();
        EXPECT_TRUE(visible(go, "titleLb"));
        EXPECT_FALSE(row->m_totaltitleLb->text().empty());
        EXPECT_TRUE(visible(go, "amount/amountLb"));
        EXPECT_TRUE(visible(go, "amount/resSp"));
        EXPECT_FALSE(visible(go, "bar")) << "a storage row has no output bar";
        EXPECT_FALSE(visible(go, "hintLb"));
    }
}

} // namespace warehouse_shipped_end_to_end_test
} // namespace kt
