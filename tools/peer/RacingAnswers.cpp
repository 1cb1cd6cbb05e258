/*
 * Answers the racing event's query with the seconds left and announces a running event at login.
 * The constructor hooks the query into the peer as a request handler and, when there is a shared
 * world, the announcement as a login part. Both read one state under m_mu, which tests change
 * through `with`. The query handler captures this, so the object has to live as long as the peer
 * serves requests.
 */
#include "tools/peer/RacingAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <memory>

namespace kt::peer {

constinit const PeerFamily RacingAnswers::family{
    .name = "racing",
    .install = [](PeerFamilies& f) { f.make<RacingAnswers>(f.peer(), &f.world()); },
};

RacingAnswers::RacingAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::racing_query_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.queries;
        auto info = std::make_shared<qz_net::racing_info_s2c>();
        // A stopped event reports 0 whatever leftSec holds: with leftSec 600 and running false the
        // reply says 0.
        info->left_sec = m_world.running ? m_world.leftSec : 0;
        return std::vector<qz_net::MessagePtr>{info};
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

RacingAnswers::~RacingAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void RacingAnswers::with(const std::function<void(PeerRacingWorld&)>& fn) {
    // The mutex is not recursive, so fn must not call `with` or initMessages.
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> RacingAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    // An event that does not run is not announced: the client holds it over until told otherwise.
    if (!m_world.running) {
        return {};
    }
    auto init = std::make_shared<qz_net::racing_init_s2c>();
    init->left_sec = m_world.leftSec;
    init->list = m_world.outposts;
    return {init};
}

} // namespace kt::peer
