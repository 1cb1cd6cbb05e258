/*
 * Adds the joined map to the login's messages and counts the client's map reports. The count is
 * atomic because the peer's thread raises it while tests read it.
 */
#include "tools/peer/WorldAnswers.h"

#include "protocol/player_state.h"
#include "protocol/role_entry.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <mutex>

namespace kt::peer {

constinit const PeerFamily WorldAnswers::family{
    .name = "world",
    .install = [](PeerFamilies& f) { f.make<WorldAnswers>(f.peer(), &f.world()); },
};

WorldAnswers::WorldAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    peer.onRequest(qz_net::map_complete_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>&) {
        ++m_mapCompletes;
        // An empty list: the report is counted and no message goes back.
        return std::vector<qz_net::MessagePtr>{};
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

WorldAnswers::~WorldAnswers() {
    if (m_peerWorld) {
        // The login part calls into this object, so it is emptied under the world's lock before
        // the object goes.
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

std::vector<qz_net::MessagePtr> WorldAnswers::initMessages() {
    return {std::make_shared<qz_net::role_join_map_s2c>(MAP_ID, uint8_t(0))};
}

} // namespace kt::peer
