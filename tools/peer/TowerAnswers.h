#pragma once
// The peer's towers: each tower's next floor, sent with the world initialisation, and a floor's
// challenge answered with the live battle it holds (the tower's battle type).
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/battle_duel.h"
#include "protocol/treasure_outpost_tower.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

class GameServerPeer;
struct PeerWorld;

struct PeerTowerWorld {
    std::vector<qz_net::tower_data> towers;
    qz_net::battle_data_init_s2c live;
    std::vector<int32_t> challenges;
};

class TowerAnswers {
public:
    static constexpr uint8_t PATA_BATTLE = 9;

    explicit TowerAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~TowerAnswers();
    TowerAnswers(const TowerAnswers&) = delete;
    TowerAnswers& operator=(const TowerAnswers&) = delete;

    void with(const std::function<void(PeerTowerWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    std::vector<qz_net::MessagePtr> onChallenge(const std::vector<uint8_t>& packet);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerTowerWorld m_world;
};

} // namespace kt::peer
