/*
 * Backs the technology tests with a fixture whose hooks are lambdas reading its own fields, so a
 * test changes an answer by assigning a field between two calls. Records and resources take the
 * other path: they arrive as server messages through receive, which the managers handle as in
 * play.
 */
#pragma once
// The technology manager on the player state's test set-up, with the city's answers (effects, a
// free research queue, free time, gold prices, the technology building's level) given by the test.
#include "features/player/tests/PlayerTestSupport.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechServices.h"

#include "core/EventCenterManager.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/shared_records.h"
#include "protocol/technology.h"

#include <map>
#include <optional>

namespace kt::testing {

// Status 2 makes a record count as being in the construct queue; 0 is an empty one.
inline qz_net::tech techRec(int32_t id, int32_t level, uint8_t status = 1) {
    return qz_net::tech(id, level, status);
}

class TechTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Global::install<EventCenterManager>();
        Global::install<TechManager>();
        auto& h = TechHooks::get();
        // A pair not in the map gives 0. With effects[{2, 0}] = 150 (per mille), 3600 seconds of
        // research become 3060.
        h.getEffectValue = [this](int32_t id, int32_t arg) {
            auto it = effects.find({id, arg});
            return it == effects.end() ? int64_t{0} : it->second;
        };
        h.getIsHaveFreeQueueByType = [this](int32_t) { return queueFree; };
        h.getIsCanUseFreeSpeedupTime = [this](int32_t) { return freeTimeAllowed; };
        h.getConstructFreeTime = [this] { return freeTime; };
        auto& p = PlayerHooks::get();
        p.getMaxLevelByType = [this](int32_t type) { return type == 2 ? techBuildingLevel : 0; };
        // One gold per second and per unit, so a test reads what was priced.
        p.getTimeCostGold = [this](int64_t s) {
            // Adds up over calls, unlike pricedRes, which keeps the last call alone; an empty list
            // proves that no time was priced.
            pricedTime.push_back(s);
            return s;
        };
        p.getResCostGold = [this](const OrderedMap<int32_t, int64_t>& m) {
            int64_t sum = 0;
            pricedRes.clear();
            m.forEach([&](const int32_t& k, const int64_t& v) {
                pricedRes.emplace_back(k, v);
                sum += v;
            });
            return sum;
        };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must not outlive it.
        TechHooks::reset();
        PlayerTest::TearDown();
    }
    void initTechs(std::vector<qz_net::tech> list) {
        qz_net::tech_init_s2c m;
        m.list = std::move(list);
        receive(m);
    }
    // Keys are attribute ids: a resource type goes through ResourceTypeDefine::getTabType first.
    void setResources(std::vector<qz_net::kvobject> attrs) {
        qz_net::init_role_info_s2c init;
        init.role_attr = qz_net::o(77, std::move(attrs));
        receive(init);
    }
    TechManager& tech() { return *Global::get<TechManager>(); }

    std::map<std::pair<int32_t, int32_t>, int64_t> effects;
    bool queueFree = true;
    bool freeTimeAllowed = true;
    int64_t freeTime = 0;
    int32_t techBuildingLevel = 10;
    std::vector<int64_t> pricedTime;
    std::vector<std::pair<int32_t, int64_t>> pricedRes;
};

} // namespace kt::testing
