#pragma once
// The peer's cross-server rush buy: the event's state (running, seconds left, the goods the player
// bought, seconds to the pool's next refresh), sent with the world initialisation, and the pool of
// goods with the counts left, answered to its query.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/vip_turntable.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerCrossLimitWorld {
    bool running = false;
    int32_t leftSec = 0;
    int32_t refreshLeftSec = 0;
    std::vector<int32_t> bought;
    std::vector<qz_net::x_svr_rush_buy_pool_data> pool;
    // What the client sent: the number of pool queries.
    int queries = 0;
};

class CrossLimitAnswers {
public:
    static const PeerFamily family;

    explicit CrossLimitAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~CrossLimitAnswers();
    CrossLimitAnswers(const CrossLimitAnswers&) = delete;
    CrossLimitAnswers& operator=(const CrossLimitAnswers&) = delete;

    void with(const std::function<void(PeerCrossLimitWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerCrossLimitWorld m_world;
};

} // namespace kt::peer
