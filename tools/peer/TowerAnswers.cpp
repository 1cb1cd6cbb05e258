#include "tools/peer/TowerAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerWorld.h"

#include <memory>

namespace kt::peer {

TowerAnswers::TowerAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    peer.onRequest(qz_net::tower_challenge_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onChallenge(packet); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->towerInit = [this] { return initMessages(); };
    }
}

TowerAnswers::~TowerAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->towerInit = nullptr;
    }
}

void TowerAnswers::with(const std::function<void(PeerTowerWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> TowerAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::tower_init_s2c>();
    init->towers = m_world.towers;
    return {init};
}

std::vector<qz_net::MessagePtr> TowerAnswers::onChallenge(const std::vector<uint8_t>& packet) {
    qz_net::tower_challenge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.challenges.push_back(m.outpostid);
    auto battle = std::make_shared<qz_net::battle_data_init_s2c>(m_world.live);
    battle->battle_type = PATA_BATTLE;
    return {battle};
}

} // namespace kt::peer
