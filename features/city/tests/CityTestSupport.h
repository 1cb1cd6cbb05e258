/*
 * Gives city tests a fixture with real managers fed by the same message types the server sends.
 * The record makers build message parts, the set helpers wrap them in an init message and pass it
 * to receive, and the managers then answer through the accessors. Selected events that they raise
 * on the way are turned into text and kept in order for comparison. The wall clock stands still at
 * a fixed instant until a test advances it, so remaining times are exact. SetUp must have run
 * before a helper is used, since the helpers rely on the installed managers.
 */
#pragma once
// The city on the player state's test set-up: the city effects, the buildings and the construct
// queues in the registry, the event bus recorded for the city's events, the device clock set, and
// makers of the server's building and queue records.
#include "core/EventCenterManager.h"
#include "engine/Time.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityServices.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/building.h"
#include "protocol/construct_queue.h"
#include "protocol/item.h"
#include "protocol/technology.h"

#include <any>
#include <string>
#include <vector>

namespace kt::testing {

// Buildings are told apart by location, which is also what a queue's extra data refers to in the
// tests; status is 1 unless a test asks for another.
inline qz_net::building_data buildingRec(int32_t location, int32_t type, int32_t level, uint8_t status = 1) {
    qz_net::building_data d;
    d.location = location;
    d.type = type;
    d.level = level;
    d.status = status;
    return d;
}

// Both remaining times get the same value, and the duration stays independent of it: queueRec(5,
// 1, 90) describes a queue with 90 of its 600 seconds left.
inline qz_net::construct_q queueRec(int32_t id, int32_t type, int32_t left, std::vector<int32_t> extra = {},
                                    int32_t duration = 600) {
    qz_net::construct_q q;
    q.id = id;
    q.type = type;
    q.duration = duration;
    q.target_left_sec = left;
    q.exist_left_sec = left;
    q.extra_data = std::move(extra);
    return q;
}

// Key and arg together pick the effect, so 11/14 and 11/0 are different entries.
inline qz_net::kav kavOf(int32_t key, int32_t arg, int64_t value) {
    qz_net::kav k;
    k.key = key;
    k.arg = arg;
    k.value = value;
    return k;
}

class CityTest : public PlayerTest {
protected:
    using E = EventCenterDefine::EventCenterType;
    using CT = ConstructQueueDefine::ConstructType;

    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        // Hooks are static, so whatever an earlier test left in them is dropped before the
        // managers are installed.
        CityHooks::reset();
        // 2026-01-01 00:00:00 UTC.
        engine::Time::setWallClock(int64_t{1767225600} * 1000, 0);
        // The event center comes first because the subscriptions below fetch it from the registry.
        Global::install<EventCenterManager>();
        Global::install<SlgEffectManager>();
        Global::install<BuildingManager>();
        Global::install<ConstructQueueManager>();
        // Only these events leave a trace in the recorded list; an event missing here can be
        // raised without a test noticing, so add it before asserting on it.
        for (E e : {E::START_CREATE_BUILDING, E::CREATE_BUILDING_FINISH, E::START_LEVEL_UP_BUILDING,
                    E::LEVEL_UP_BUILDING_FINISH, E::START_REMOVE_BUILDING, E::REMOVE_BUILDING_FINISH,
                    E::CONSTRUCT_QUEUE_ADD, E::CONSTRUCT_QUEUE_SPEED_UP_SUCCESS, E::CONSTRUCT_QUEUE_DELETE,
                    E::CONSTRUCT_QUEUE_QUIT, E::CONSTRUCT_QUEUE_MAXCOUNT, E::CONSTRUCT_QUEUE_REINIT,
                    E::RES_TOTAL_CAPACITY_CHANGE, E::SLG_MALL_BUY_SUCCESS}) {
            // The handler captures this fixture, so its connection is collected in m_events and
            // must not outlive it.
            m_events += Global::get<EventCenterManager>()->connect(
                e, [this, e](const Args& a) { events.push_back(describe(e, a)); });
        }
    }
    // Recording stops first, so that nothing raised during the rest of the teardown reaches the
    // list. The clock override is global and is lifted so that later tests read real time.
    void TearDown() override {
        m_events.clear();
        CityHooks::reset();
        engine::Time::useSystemWallClock();
        PlayerTest::TearDown();
    }

    // "event <id>: <int args...>", vectors as [a b].
    static std::string describe(E e, const Args& a) {
        std::string s = "event " + std::to_string(static_cast<int32_t>(e)) + ":";
        for (const std::any& v : a) {
            // any_cast matches the exact type, so an int64_t, a bool or an enum argument falls
            // through to the question mark.
            if (const auto* i = std::any_cast<int32_t>(&v)) {
                s += " " + std::to_string(*i);
            } else if (const auto* l = std::any_cast<std::vector<int32_t>>(&v)) {
                s += " [";
                // Arguments 5 and {10, 11} come out as " 5 [10 11]", and an empty vector as " []".
                for (size_t k = 0; k < l->size(); ++k) {
                    s += (k ? " " : "") + std::to_string((*l)[k]);
                }
                s += "]";
            } else {
                s += " ?";
            }
        }
        return s;
    }

    // Moves the clock relative to its current reading, so calls add up: 30 and then 60 leave it 90
    // seconds later. No frame is run here.
    void advanceClock(int32_t seconds) {
        engine::Time::setWallClock(engine::Time::utcNowMs() + int64_t{seconds} * 1000, 0);
    }
    // Sends the init message, which keeps duplicates; merging into the store takes the update
    // message instead.
    void setEffects(const std::vector<qz_net::kav>& effects) {
        qz_net::slg_effects_init_s2c m;
        m.effects = effects;
        receive(m);
    }
    void setBuildings(const std::vector<qz_net::building_data>& list) {
        qz_net::building_init_s2c m;
        m.list = list;
        receive(m);
    }
    void setQueues(const std::vector<qz_net::construct_q>& list) {
        qz_net::construct_queue_init_s2c m;
        m.list = list;
        receive(m);
    }
    // Writes the attribute straight into the character data with init, without a server message.
    void setGold(int32_t gold) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, gold);
    }

    // Each accessor looks the manager up anew and dereferences it, so it needs the installs done
    // in SetUp.
    BuildingManager& buildings() { return *Global::get<BuildingManager>(); }
    ConstructQueueManager& queues() { return *Global::get<ConstructQueueManager>(); }
    SlgEffectManager& effects() { return *Global::get<SlgEffectManager>(); }

    // Grows through the whole test, including events raised while a test is still preparing its
    // state; clear it to look at one step only.
    std::vector<std::string> events;

private:
    // Declared after the list its handlers write to, so it is destroyed before it even if TearDown
    // did not clear it.
    engine::Connections m_events;
};

} // namespace kt::testing
