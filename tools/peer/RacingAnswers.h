#pragma once
// The peer's racing event: while it runs, the world initialisation carries its seconds left and the
// outposts the player has reached (with their reward tags); the event's query is answered with the
// seconds left.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/ranking_racing.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerRacingWorld {
    bool running = false;
    int32_t leftSec = 0;
    std::vector<qz_net::racing_data> outposts;
    // What the client sent: the number of queries.
    int queries = 0;
};

class RacingAnswers {
public:
    static const PeerFamily family;

    explicit RacingAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~RacingAnswers();
    RacingAnswers(const RacingAnswers&) = delete;
    RacingAnswers& operator=(const RacingAnswers&) = delete;

    void with(const std::function<void(PeerRacingWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerRacingWorld m_world;
};

} // namespace kt::peer
