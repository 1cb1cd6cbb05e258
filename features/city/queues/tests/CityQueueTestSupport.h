#pragma once
// The queue and resource windows on their shipped layouts, loaded strictly: the city's test set-up with the item
// manager, the resource output manager and the four queue windows registered; a shop and a few
// time and resource items in the tables; bag and output records made in the test.
#include "features/city/tests/CityTestSupport.h"

#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "features/city/CityEvents.h"
#include "features/city/CityQueueSetup.h"
#include "features/city/resources/BuildingResManager.h"
#include "features/items/ItemManager.h"
#include "features/items/tests/ItemTestSupport.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/item.h"
#include "ui/grid/QVGridList.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

// The item tests' record maker, under the name the queue tests and the world map's call it by.
inline qz_net::i bagRec(int64_t id, int32_t proto, int32_t count = 1, int32_t slot = 0) {
    return itemRec(id, proto, count, slot);
}

inline qz_net::resource_output outputRec(int32_t location, int32_t output, int32_t hourly = 0) {
    qz_net::resource_output r;
    r.location = location;
    r.output = output;
    r.hour_total_output = hourly;
    return r;
}

// Time items (use_param [19, seconds]): 501 any queue 300 s, 502 any 3600 s, 503 any 28800 s,
// 511 building queues 3600 s, 521 research queues 600 s, 599 without its seconds. Grain items
// (use_param [17, amount]): 601 adds 1000, 602 adds 100. The shop sells 503 (good 1), 502 (good 2),
// 601 (good 3) and 602 (good 4).
inline const char* CITY_QUEUE_TABLES = R"({
    "item_proto": {
        "4": {"type": 9, "detailtype": 0, "name": "Gold"},
        "17": {"type": 9, "detailtype": 0, "name": "Grain"},
        "501": {"type": 0, "detailtype": 241, "use_param": [[19, 300]], "name": "5 min", "simple_des": "cut 5 min"},
        "502": {"type": 0, "detailtype": 241, "use_param": [[19, 3600]], "name": "1 h", "simple_des": "cut 1 h"},
        "503": {"type": 0, "detailtype": 241, "use_param": [[19, 28800]], "name": "8 h", "simple_des": "cut 8 h"},
        "511": {"type": 0, "detailtype": 242, "use_param": [[19, 3600]], "name": "build 1 h"},
        "521": {"type": 0, "detailtype": 243, "use_param": [[19, 600]], "name": "tech 10 min"},
        "599": {"type": 0, "detailtype": 241, "use_param": [[19]], "name": "broken"},
        "601": {"type": 0, "detailtype": 1, "use_param": [[17, 1000]], "name": "grain 1000"},
        "602": {"type": 0, "detailtype": 1, "use_param": [[17, 100]], "name": "grain 100"}
    },
    "slg_mall_proto": {
        "1": {"protoId": 503, "price_type": 4, "price_count": 400, "res_type": 19, "res_count": 28800},
        "2": {"protoId": 502, "price_type": 4, "price_count": 60, "res_type": 19, "res_count": 3600},
        "3": {"protoId": 601, "price_type": 4, "price_count": 20, "res_type": 17, "res_count": 1000},
        "4": {"protoId": 602, "price_type": 4, "price_count": 5, "res_type": 17, "res_count": 100}
    },
    "build_com_proto": {"5": {"values": [10]}, "6": {"values": [2]}}
})";

// The shipped layouts of the queue and resource windows and the item cell, as the window
// framework loads them.
inline void loadCityQueueLayouts(FakeAssets& assets) {
    for (const char* name :
         {"Buildings/Construct/ConstructSpeedUpWnd", "Buildings/Construct/ConstructQueueBar",
          "Buildings/Construct/ConstructMultiUseWnd", "Buildings/Construct/ResunenougthWnd",
          "Buildings/Construct/ResUseAddWnd", "Buildings/Construct/Rescell", "Buildings/ResBuilding/BuildingResWnd",
          "Buildings/ResBuilding/BuildingWarehouseWnd", "Item/itemCell"}) {
        const std::string path = std::string("Prefabs/UI/") + name + ".prefab";
        std::ifstream in(kt::testing::contentDir() + "/" + path);
        std::stringstream ss;
        ss << in.rdbuf();
        auto parsed = engine::PrefabIO::parse(path, ss.str());
        ASSERT_TRUE(parsed) << path << ": " << parsed.error().message;
        assets.templates[path] = *parsed;
    }
}

class CityQueueTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        useShippedLayouts();
        Global::install<ItemManager>();
        Global::install<BuildingResManager>();
        registerCityQueueWindows();
        tables.feed(CITY_QUEUE_TABLES);
        loadCityQueueLayouts(*assets);
    }

    void addToBag(std::vector<qz_net::i> recs) {
        qz_net::init_onhands_item_s2c m;
        m.items = std::move(recs);
        receive(m);
    }
    ConstructQueueVoPtr queue(int32_t id) {
        for (const auto& q : queues().getAllQueue()) {
            if (q->p_id == id) {
                return q;
            }
        }
        return nullptr;
    }
    template <class W> W* open(std::string_view name, const Args& args = {}) {
        return dynamic_cast<W*>(openWnd(name, args));
    }
    static engine::GameObject* at(const BaseWnd* w, std::string_view path) {
        return w ? w->gameObject()->findChild(path) : nullptr;
    }
    static std::string textAt(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return l ? l->text() : std::string("<no label " + std::string(path) + ">");
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // The grid's cells in use, in data order.
    template <class C> static std::vector<C*> cellsOf(QVGridList* grid) {
        std::vector<C*> out;
        if (!grid) {
            return out;
        }
        for (QVBaseCell* c : grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<C*>(c)) {
                out.push_back(cell);
            }
        }
        std::sort(out.begin(), out.end(), [](C* a, C* b) { return a->index < b->index; });
        return out;
    }
};

} // namespace kt::testing
