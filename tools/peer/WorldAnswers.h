#pragma once
// The peer's world entry: the map the role joins, sent with the world initialisation (before its
// end), and the client's "map complete" answer, counted. The technology answers are beside it
// (TechAnswers). The world is read and changed on the peer's HTTP thread; tests read it through
// `mapCompletes`.
#include "protocol/base_message.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

class WorldAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t MAP_ID = 10002;

    // With the login's world, the map joined comes with the world initialisation while it lives.
    explicit WorldAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~WorldAnswers();
    WorldAnswers(const WorldAnswers&) = delete;
    WorldAnswers& operator=(const WorldAnswers&) = delete;

    std::vector<qz_net::MessagePtr> initMessages();
    int mapCompletes() const { return m_mapCompletes.load(); }

private:
    PeerWorld* m_peerWorld;
    std::atomic<int> m_mapCompletes{0};
};

} // namespace kt::peer
