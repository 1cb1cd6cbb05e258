#pragma once
// The peer's answers for the city's queue and resource windows: buying a time item from the city
// shop and using it on a queue, collecting the output of one resource building or of all, and
// buying a resource good and using it at once; and the start-up message of the buildings' output.
// The queues themselves are the city answers' (a purchase shortens them there).
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class CityAnswers;
class GameServerPeer;
struct PeerWorld;

// One good of the city shop (a slg_mall_proto row): the seconds its item takes off a queue, or
// the resource it adds (its type, the attribute key that holds it and the amount).
struct PeerCityGood {
    int32_t seconds = 0;
    int32_t resType = 0;
    uint32_t resAttr = 0;
    int64_t resAmount = 0;
};

struct PeerCityQueueWorld {
    std::vector<qz_net::resource_output> outputs;
    // Location -> the resource type its building collects and the attribute key that holds it.
    std::map<int32_t, std::pair<int32_t, uint32_t>> collects;
    std::map<int32_t, PeerCityGood> goods;
    // The role's amounts by attribute key, as the peer last sent them.
    std::map<uint32_t, int64_t> purse;
    std::vector<uint32_t> answered;
};

class CityQueueAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NO_GOOD = 32101;
    static constexpr int32_t ERR_NOTHING_TO_COLLECT = 32102;

    // With the login's world, the output start-up message joins the world initialisation while
    // it lives; with the city answers, shop time items shorten their queues.
    CityQueueAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, CityAnswers* city = nullptr);
    ~CityQueueAnswers();
    CityQueueAnswers(const CityQueueAnswers&) = delete;
    CityQueueAnswers& operator=(const CityQueueAnswers&) = delete;

    void with(const std::function<void(PeerCityQueueWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onBuyAndUse(const std::vector<uint8_t>& packet);
    Replies onCollect(const std::vector<uint8_t>& packet);
    Replies onCollectAll();
    Replies onResBuyAndUse(const std::vector<uint8_t>& packet);
    // Empties the outputs of the locations; the merge, the rewards and the attribute update.
    Replies collect(const std::vector<int32_t>& locations);

    PeerWorld* m_peerWorld;
    CityAnswers* m_city;
    std::mutex m_mu;
    PeerCityQueueWorld m_world;
};

} // namespace kt::peer
