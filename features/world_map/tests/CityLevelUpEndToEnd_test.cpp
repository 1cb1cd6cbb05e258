// The level-up road against the loopback peer: in the main city a tap on the main building opens
// its window, whose level-up bar opens the level-up window with the conditions of the next level;
// its button sends the level-up, the server's start closes the window, and the construct queue
// runs on the device clock while the bar counts it down; the bar's speed-up opens the speed-up
// window, a time item from the bag finishes the work and the building stands at its new level.
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/CityEvents.h"
#include "features/city/CityQueueSetup.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/map/CityMapRecords.h"
#include "features/city/queues/ConstructSpeedUpWnd.h"
#include "features/city/queues/tests/CityQueueTestSupport.h"
#include "features/city/windows/BuildingLevelUpWnd.h"
#include "features/city/windows/BuildingNodes.h"
#include "features/items/ItemManager.h"
#include "features/settings/SimpleWndManager.h"
#include "tools/peer/CityAnswers.h"
#include "ui/grid/QVGridList.h"
#include "world/camera/CameraManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// The main city's map template as the content ships it.
constexpr const char* CITY_TEMPLATE = "Prefabs/Scenes/Wallmap/WallmapPrefab.prefab";

class CityLevelUpEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows on the layouts the package ships, where a finger meets what a player's does.
        useShippedContent();
        holdClock(1767225600);
        for (const char* name : {"BuildingLevelUpWnd", "BuildingLeftNode", "BuildingInfolNode", "BuildinglevelUpBar"}) {
            const std::string path = std::string("Prefabs/UI/Buildings/") + name + ".prefab";
            auto t = engine::PrefabIO::parse(path, testing::shippedFile(path));
            ASSERT_TRUE(t) << path;
            assets->templates[path] = *t;
        }
        // The costs and effects of the main building and a time item; the city's own tables answer
        // as the package ships them.
        tables.feed(R"({"building_cost_ratio_proto": {"1": {"cost_grain": 1, "cost_wood": 1, "cost_rate": 1}},
            "building_cost_base_proto": {"4": {"time_base": 60, "res_base": 100}},
            "building_effect_proto": {"10004": {"effect": [[14, 0, 3]]}},
            "item_proto": {"501": {"type": 0, "detailtype": 241, "use_param": [[19, 300]], "name": "5 min"}}})");
        city = std::make_unique<peer::CityAnswers>(*peer, &world);
        city->with([](peer::PeerCityWorld& w) {
            w.buildings = {qz_net::building_data(1, 1, 3, 1)};
            w.buildSeconds = 60;
            w.itemSeconds = 300;
            w.now = 1767225600;
        });
        testing::loadCityQueueLayouts(*assets);
    }
    void TearDown() override {
        ClientHarness::TearDown();
        city.reset();
    }
    bool enterCity() {
        return bootToCity(
            [] {
                Global::install<AreaUnlockManager>();
                Global::install<SimpleWndManager>();
                Global::install<ItemManager>();
                installCityMapServices();
                registerCityQueueWindows();
                Global::get<ConstructQueueManager>()->start();
            },
            testing::cityShown);
    }
    // The harness shows the city without its scene documents: the map stands on the content's
    // city template, attached to the building manager as the world's city show would.
    BuildingMapControl* showMap() {
        auto tmpl = engine::PrefabIO::parse(CITY_TEMPLATE, testing::shippedFile(CITY_TEMPLATE));
        if (!tmpl) {
            return nullptr;
        }
        cityTemplate = *tmpl;
        engine::GameObject* scene = engine::Instantiate(cityTemplate.get());
        Global::get<CameraManager>()->setWorldCamera(
            scene->findChild("3DUI/BuildCamera")->GetComponent<engine::Camera>());
        auto* map = scene->findChild("3DUI/BuildPanel")->AddComponent<BuildingMapControl>();
        Global::use<BuildingManager>().p_buildingmapcontrol = map;
        map->init();
        map->preLoadModels(false, 1, 0, nullptr, nullptr);
        map->CreateBuildings(false, false, 1, 0, 0, 0);
        return map;
    }
    void later(int32_t s) {
        moveClockOn(s);
        city->with([s](peer::PeerCityWorld& w) { w.now += s; });
    }

    std::unique_ptr<peer::CityAnswers> city;
    engine::AssetRef<engine::GameObject> cityTemplate;
};

TEST_F(CityLevelUpEndToEndTest, TapLevelUpWindowRequestQueueAndATimeItemFinishesIt) {
    ASSERT_TRUE(enterCity()) << trace();
    BuildingMapControl* map = showMap();
    ASSERT_TRUE(map) << trace();
    BaseBuildingObject* building = map->buildingAt(1);
    ASSERT_TRUE(building && building->buildSprite());

    // The tap opens the main building's window, with the level-up bar bound to the stored record.
    Global::use<BuildingManager>().onClickBuildingCollider(building->buildSprite()->gameObject());
    ASSERT_TRUE(runUntil([this] { return pw->getWndByname("MainTowerWnd") != nullptr; })) << trace();
    auto* tower = dynamic_cast<MainTowerWnd*>(pw->getWndByname("MainTowerWnd"));
    ASSERT_TRUE(tower && tower->m_levelUpNode);
    auto* bar = tower->m_levelUpNode->GetComponent<BuildingLevelUpNode>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->data(), Global::use<BuildingManager>().getBuildDataAtPos(1));

    // The bar's level-up button opens the level-up window with the next level's conditions.
    ASSERT_TRUE(tap(bar->m_levelupBtn.get()));
    ASSERT_TRUE(runUntil([this] { return pw->getWndByname("BuildingLevelUpWnd") != nullptr; })) << trace();
    auto* wnd = dynamic_cast<BuildingLevelUpWnd*>(pw->getWndByname("BuildingLevelUpWnd"));
    ASSERT_TRUE(wnd);
    std::vector<std::string> shown;
    for (QVBaseCell* c : wnd->conditionGrid()->GetAllCells()) {
        auto* row = dynamic_cast<BuildingLevelUpConditionCell*>(c);
        ASSERT_TRUE(row);
        shown.push_back(std::to_string(row->conditionData()->p_condtion_id) + ":" +
                        std::to_string(row->conditionData()->p_need));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"17:100", "14:100"})) << "grain and wood of level 4";

    // The request goes out; the server's start closes the window and the queue runs.
    engine::ui::UIEventListener::get(wnd->m_buildBtn.get())->onClick(wnd->m_buildBtn.get());
    ConstructQueueManager& q = Global::use<ConstructQueueManager>();
    ASSERT_TRUE(runUntil([&] { return q.getBuildingQueueByLocation(1) && !wndOpen("BuildingLevelUpWnd"); })) << trace();
    EXPECT_TRUE(Global::use<BuildingManager>().getBuildDataAtPos(1)->getIsUpgrading());
    // Within a second the building window's bar shows the work and its countdown.
    later(1);
    ASSERT_TRUE(runUntil([&] { return bar->m_cancelBtn->activeSelf(); })) << trace();
    EXPECT_FALSE(bar->m_levelupBtn->activeSelf());
    const std::string before = bar->m_leftTimeLb->text();
    later(19);
    ASSERT_TRUE(runUntil([&] { return bar->m_leftTimeLb->text() != before; })) << trace();
    EXPECT_NEAR(q.getBuildingQueueLeftTime(1), 40, 1);

    // The bar's speed-up opens the speed-up window; the five-minute item from the bag ends the work.
    qz_net::init_onhands_item_s2c bag;
    bag.items = {testing::bagRec(300, 501, 1, 7)};
    QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(bag);
    ASSERT_TRUE(bar->m_speedUpBtn->activeSelf());
    ASSERT_TRUE(tap(bar->m_speedUpBtn.get()));
    ASSERT_TRUE(runUntil([this] { return pw->getWndByname(ConstructSpeedUpWnd::WND) != nullptr; })) << trace();
    auto* speedUp = dynamic_cast<ConstructSpeedUpWnd*>(pw->getWndByname(ConstructSpeedUpWnd::WND));
    ASSERT_TRUE(speedUp);
    ConstructSpeedUpCell* use = nullptr;
    for (QVBaseCell* c : speedUp->m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<ConstructSpeedUpCell*>(c);
        if (cell && cell->m_data && cell->m_data->p_mothod == ConstructSpeedUpMothod::USEITEM) {
            use = cell;
        }
    }
    ASSERT_TRUE(use) << "the held time item is offered";
    ASSERT_TRUE(tap(use->getGuideWidget()));
    ASSERT_TRUE(runUntil([&] { return !q.getBuildingQueueByLocation(1); }, 5000)) << trace();
    EXPECT_EQ(Global::use<BuildingManager>().getBuildDataAtPos(1)->p_buildlevel, 4);
    EXPECT_FALSE(Global::use<BuildingManager>().getBuildDataAtPos(1)->getIsUpgrading());
    EXPECT_TRUE(runUntil([&] { return !q.m_speedupwnd; })) << trace();
    city->with([](peer::PeerCityWorld& w) {
        EXPECT_NE(std::find(w.answered.begin(), w.answered.end(), qz_net::construct_queue_speedup_c2s::MSG_ID),
                  w.answered.end());
    });
}

} // namespace
} // namespace kt
