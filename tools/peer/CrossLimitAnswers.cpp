/*
 * Answers the rush buy's pool query and supplies its opening message from one state guarded by
 * m_mu. The constructor registers both, the login part only when a PeerWorld is given, and the
 * destructor withdraws the login part.
 */
#include "tools/peer/CrossLimitAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <memory>

namespace kt::peer {

// The name is also the login part's key, so the constructor and destructor reach the same entry.
constinit const PeerFamily CrossLimitAnswers::family{
    .name = "cross_limit",
    .install = [](PeerFamilies& f) { f.make<CrossLimitAnswers>(f.peer(), &f.world()); },
};

CrossLimitAnswers::CrossLimitAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::x_svr_rush_buy_query_pool_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.queries;
        auto pool = std::make_shared<qz_net::x_svr_rush_buy_return_pool_s2c>();
        pool->pool = m_world.pool;
        return std::vector<qz_net::MessagePtr>{pool};
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

CrossLimitAnswers::~CrossLimitAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        // An empty part replaces the one whose callback holds `this`, which would dangle after
        // destruction.
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// Runs fn under m_mu, which is not recursive, so fn must not call initMessages or `with` again.
void CrossLimitAnswers::with(const std::function<void(PeerCrossLimitWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> CrossLimitAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::x_svr_rush_buy_init_s2c>();
    init->act_tag = m_world.running ? 1 : 0;
    init->left_sec = m_world.leftSec;
    init->bought_list = m_world.bought;
    init->refresh_left_sec = m_world.refreshLeftSec;
    return {init};
}

} // namespace kt::peer
