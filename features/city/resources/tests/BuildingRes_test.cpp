// The resource output records and their questions, the collection result, and the resource and
// warehouse windows.
#include "engine/ui/UIPanel.h"
#include "features/city/queues/tests/CityQueueTestSupport.h"

#include "defs/ResourceTypeDefine.h"
#include "features/city/resources/BuildingResWnds.h"
#include "protocol/building.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"

#include <gtest/gtest.h>
#include <set>

namespace kt {
namespace {

using testing::buildingRec;
using testing::kavOf;
using testing::outputRec;

class BuildingResTest : public testing::CityQueueTest {
protected:
    void SetUp() override {
        CityQueueTest::SetUp();
        // Farm level 2: 10 grain an hour; rune giant level 1: 5 rune stone an hour; the lumber
        // yard has no level effect. Ten hours of output at most; 1000 grain of storage.
        tables.feed(R"({"building_effect_proto": {"310002": {"effect": [[9, 17, 10]]},
                                                  "350001": {"effect": [[9, 7, 5]]}},
                     "building_effect_show_proto": {"9_17": {"levelupdes": "EFFECT_GRAIN_PER_HOUR"},
                                                    "11_17": {"levelupdes": "EFFECT_GRAIN_LIMIT"}}})");
        setBuildings({buildingRec(10, 31, 2), buildingRec(11, 35, 1), buildingRec(12, 32, 1), buildingRec(13, 6, 1)});
        setEffects({kavOf(11, 17, 1000), kavOf(11, 14, 500)});
        m_sub = Global::use<EventCenterManager>().connect(
            EventCenterDefine::EventCenterType::BUILDING_RES_OUTPOST_CHANGE, [this](const Args&) { ++changes; });
    }
    void TearDown() override {
        m_sub = {};
        CityQueueTest::TearDown();
    }
    void init(std::vector<qz_net::resource_output> list) {
        receive(qz_net::building_res_collect_init_s2c(std::move(list)));
    }
    void merge(std::vector<qz_net::resource_output> list) {
        receive(qz_net::building_res_collect_update_s2c(std::move(list)));
    }
    void setGrain(int64_t amount) {
        Global::use<MainCharManager>().getMainCharData()->init(ResourceTypeDefine::getTabType(17), amount);
    }
    BuildingResManager& res() { return *Global::get<BuildingResManager>(); }
    int changes = 0;

private:
    engine::Connection m_sub;
};

TEST_F(BuildingResTest, LimitsStorageAndCollectableOutput) {
    init({outputRec(10, 5), outputRec(12, 7)});
    merge({});
    EXPECT_EQ(changes, 1); // announced once per merge, even an empty one
    merge({outputRec(11, 50)});
    init({outputRec(10, 5)}); // an init drops what it does not list
    EXPECT_FALSE(res().data().getDataBylocaitonid(11));
    EXPECT_FALSE(res().data().getDataBylocaitonid(12));

    EXPECT_TRUE(res().checkResCanGain(17));
    EXPECT_FALSE(res().checkResCanGain(14));
    EXPECT_FALSE(res().checkResReachBuildingMaxLimit(10, 31)); // 5 of 100
    merge({outputRec(10, 100), outputRec(11, 50), outputRec(12, 1), outputRec(99, 3)});
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(res().checkResReachBuildingMaxLimit(10, 31));
    EXPECT_TRUE(res().checkResReachBuildingMaxLimit(11, 35));
    // Without its level effect the limit is negative: any record counts as at its limit.
    EXPECT_TRUE(res().checkResReachBuildingMaxLimit(12, 32));
    EXPECT_FALSE(res().checkResReachBuildingMaxLimit(99, 31)); // no building there

    // Storage: rune stone is never full; grain at its capacity is.
    setGrain(1000);
    EXPECT_TRUE(res().checkResReachMaxLimit(10, 31));
    EXPECT_FALSE(res().checkResReachMaxLimit(11, 35));
    EXPECT_TRUE(res().getIsHaveReachBuildingMaxLimitAndNotOver()); // the rune giant
    setGrain(999);
    EXPECT_FALSE(res().checkResReachMaxLimit(10, 31));
}

TEST_F(BuildingResTest, ACollectionShowsEachRewardAndFliesItsIcon) {
    auto flown = [] {
        std::set<int32_t> ids;
        for (const auto& vo : Global::use<FlyWordManager>().m_residList) {
            ids.insert(vo.p_itemid);
        }
        Global::use<FlyWordManager>().m_residList.clear();
        Global::use<FlyWordManager>().m_tipsList.clear();
        return ids;
    };
    res().send_building_res_collect_one_key_c2s();
    EXPECT_EQ(res().flyStart().x, 0.0f); // no single collection yet: from position zero
    res().gainRes(10, {3.0f, 4.0f, 0.0f});
    EXPECT_NE(logText().find("resource output request 3325"), std::string::npos);
    qz_net::building_res_collect_success_s2c ok;
    ok.items = {qz_net::rw(17, 40), qz_net::rw(7, 5)};
    receive(ok);
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.front(), "Harvest <17> 40");
    EXPECT_EQ(flown(), (std::set<int32_t>{7, 17}));
    EXPECT_EQ(callsLike("guide.next").size(), 1u);

    // From inside the resource window rune stone shows its text but flies nothing.
    init({outputRec(11, 10)});
    ASSERT_TRUE(openWnd(BuildingResManager::RES_WND, {buildings().getBuildDataAtPos(11)}));
    receive(ok);
    EXPECT_EQ(flown(), (std::set<int32_t>{17}));
}

TEST_F(BuildingResTest, TheResourceWindowShowsItsRowsAndGlowsAtTheLimit) {
    auto texts = [](BuildingResWnd* w) {
        std::vector<std::string> out;
        for (auto* c : cellsOf<BuildingResInfoCell>(w->m_grid.get())) {
            engine::GameObject* go = c->gameObject();
            out.push_back(textAt(go, "hintLb") + " " +
                          (shown(go, "bar") ? textAt(go, "bar/barLb") : textAt(go, "amount/amountLb")));
        }
        return out;
    };
    // No output record yet: no rows and no collect button.
    auto* farm = open<BuildingResWnd>(BuildingResManager::RES_WND, {buildings().getBuildDataAtPos(10)});
    ASSERT_TRUE(farm);
    EXPECT_TRUE(texts(farm).empty());
    EXPECT_FALSE(shown(farm->gameObject(), "gainBtn"));

    merge({outputRec(10, 100, 12)});
    EXPECT_TRUE(shown(farm->gameObject(), "gainBtn"));
    EXPECT_EQ(texts(farm), (std::vector<std::string>{"Grain per hour 10", "Current output 100/100", "Grain storage 1000",
                                                     "Per hour 12"}));
    ASSERT_NE(farm->m_gaineffect, 0);
    EXPECT_FALSE(Global::use<UIParticleEffectManager>().isHide(farm->m_gaineffect));
    merge({outputRec(10, 0, 12)});
    EXPECT_TRUE(Global::use<UIParticleEffectManager>().isHide(farm->m_gaineffect));
    EXPECT_TRUE(shown(farm->gameObject(), "gainBtn"));
    click(farm->m_gainBtn.get());
    EXPECT_NE(logText().find("resource output request 3325"), std::string::npos);
    pw->hide(BuildingResManager::RES_WND, {});
    frames(20);

    // The rune giant has no storage row.
    merge({outputRec(11, 20, 5)});
    auto* giant = open<BuildingResWnd>(BuildingResManager::RES_WND, {buildings().getBuildDataAtPos(11)});
    ASSERT_TRUE(giant);
    EXPECT_EQ(texts(giant).size(), 3u);
    pw->hide(BuildingResManager::RES_WND, {});
    frames(20);

    // Without its level effect the bar stays empty instead of dividing by a negative limit.
    merge({outputRec(12, 7)});
    auto* lumber = open<BuildingResWnd>(BuildingResManager::RES_WND, {buildings().getBuildDataAtPos(12)});
    ASSERT_TRUE(lumber);
    auto cells = cellsOf<BuildingResInfoCell>(lumber->m_grid.get());
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[1]->m_data->p_barValue, 0.0f);
}

TEST_F(BuildingResTest, TheWarehouseListsTheFiveCityResources) {
    auto* w = open<BuildingWarehouseWnd>(BuildingResManager::WAREHOUSE_WND, {buildings().getBuildDataAtPos(13)});
    ASSERT_TRUE(w);
    std::vector<int32_t> types;
    std::vector<std::string> amounts;
    for (auto* c : cellsOf<BuildingWarehouseCell>(w->m_grid.get())) {
        types.push_back(c->m_restype);
        amounts.push_back(textAt(c->gameObject(), "amount/amountLb"));
    }
    EXPECT_EQ(types, (std::vector<int32_t>{17, 14, 15, 16, 18}));
    EXPECT_EQ(amounts, (std::vector<std::string>{"1000", "500", "0", "0", "0"}));
    // The list does not drag: each of its rows shows whole inside its view on the package's layout.
    auto* view = w->gameObject()->findChildExact("contentview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view && view->hasClipping());
    const engine::ui::Corners clip = view->worldCorners();
    for (auto* c : cellsOf<BuildingWarehouseCell>(w->m_grid.get())) {
        const engine::ui::Corners row = c->GetComponent<engine::ui::UIWidget>()->worldCorners();
        EXPECT_GE(row[0].x, clip[0].x - 0.5f) << c->m_restype;
        EXPECT_LE(row[2].x, clip[2].x + 0.5f) << c->m_restype;
        EXPECT_GE(row[0].y, clip[0].y - 0.5f) << c->m_restype;
        EXPECT_LE(row[2].y, clip[2].y + 0.5f) << c->m_restype;
    }
}

} // namespace
} // namespace kt
