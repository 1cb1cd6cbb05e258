#pragma once
// The peer's city: its answers to building, levelling up, finishing at once, the queue speed-ups
// (gold, free time, time items), asking the guild's help with a queue, and the client's poll for
// news, which finishes every queue whose time is out; and the city's start-up messages (buildings,
// construct queues, city effects). State goes before the success reply in one answer: a level-up
// answers its start, the record in its new state and the new queue; a finished queue answers its
// deletion, the record at its new level and the success.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/building.h"
#include "protocol/construct_queue.h"
#include "protocol/item.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerCityQueue {
    qz_net::construct_q q;
    int64_t end = 0;        // the peer's second at which the work is done
    bool construct = false; // a new building, else a level-up
};

struct PeerCityWorld {
    std::vector<qz_net::building_data> buildings;
    std::vector<PeerCityQueue> queues;
    std::vector<qz_net::kav> effects;
    // Seconds a construction or level-up takes, and one time item takes off.
    int32_t buildSeconds = 60;
    int32_t itemSeconds = 300;
    // The peer's clock in whole seconds; 0 reads the system clock.
    int64_t now = 0;
    int32_t nextQueueId = 101;
    std::vector<uint32_t> answered;
    int polls = 0;
};

class CityAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NO_BUILDING = 32001;
    static constexpr int32_t ERR_NO_QUEUE = 32002;

    // With the login's world, its start-up messages join the world initialisation while it lives.
    explicit CityAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~CityAnswers();
    CityAnswers(const CityAnswers&) = delete;
    CityAnswers& operator=(const CityAnswers&) = delete;

    void with(const std::function<void(PeerCityWorld&)>& fn);
    // The buildings of a new role's city: the two its first places hold by default, at level 1.
    static std::vector<qz_net::building_data> starterBuildings();
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onUpgrade(const std::vector<uint8_t>& packet);
    Replies onConstruct(const std::vector<uint8_t>& packet);
    Replies onClearCd(const std::vector<uint8_t>& packet, bool free);
    Replies onSpeedUp(const std::vector<uint8_t>& packet);
    Replies onHelp(const std::vector<uint8_t>& packet);
    Replies onPoll();
    int64_t now() const;
    qz_net::building_data* building(int32_t location);
    PeerCityQueue* queue(int32_t id);
    void startQueue(Replies& out, int32_t location, bool construct);
    void finish(Replies& out, size_t index);

    PeerWorld* m_peerWorld;
    GameServerPeer& m_peer;
    std::mutex m_mu;
    PeerCityWorld m_world;
};

} // namespace kt::peer
