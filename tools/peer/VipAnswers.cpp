/*
 * Keeps one VIP standing in memory and answers the buy and receive requests from it, while a login
 * part sends the same standing at world initialisation. Requests, login and tests all go through
 * one mutex, so each sees a whole change or none of it.
 */
#include "tools/peer/VipAnswers.h"

#include "protocol/vip_turntable.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

// Constant initialisation fills this before any dynamic initialiser runs, so other static objects
// can read it at start-up.
constinit const PeerFamily VipAnswers::family{
    .name = "vip",
    .install = [](PeerFamilies& f) { f.make<VipAnswers>(f.peer(), &f.world()); },
};

// Without a world the requests are still answered, but no login part is set.
VipAnswers::VipAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::vip_buy_gift_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onBuy(p); });
    peer.onRequest(qz_net::vip_receive_exp_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onReceive(); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

VipAnswers::~VipAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        // The empty part replaces the one whose lambda holds this object's pointer, which must not
        // be called once the object is gone.
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// The function runs with the mutex held, and the mutex is not recursive: calling back into this
// object from it would deadlock.
void VipAnswers::with(const std::function<void(PeerVipWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> VipAnswers::initMessages(const PeerRole&) {
    std::lock_guard lock(m_mu);
    return {std::make_shared<qz_net::vip_init_s2c>(m_world.level, m_world.exp, m_world.bought, m_world.waiting)};
}

VipAnswers::Replies VipAnswers::onBuy(const std::vector<uint8_t>& packet) {
    qz_net::vip_buy_gift_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto it = m_world.gifts.find(m.gift_id);
    const bool owned = std::find(m_world.bought.begin(), m_world.bought.end(), m.gift_id) != m_world.bought.end();
    // The test for an unknown gift comes first, since the iterator may be read only when it found
    // one. A level 2 gift is refused to a level 1 player, and also when the request names another
    // level than the gift's own.
    if (it == m_world.gifts.end() || it->second.level != m.vip_level || m_world.level < m.vip_level || owned) {
        auto err = std::make_shared<qz_net::vip_error_s2c>();
        err->err_no = ERR_NOT_SOLD;
        return {err};
    }
    m_world.bought.push_back(m.gift_id);
    auto rewards = std::make_shared<qz_net::vip_gift_rewards_s2c>();
    rewards->rewards = it->second.rewards;
    return {std::make_shared<qz_net::vip_gift_update_s2c>(m.gift_id), rewards};
}

VipAnswers::Replies VipAnswers::onReceive() {
    std::lock_guard lock(m_mu);
    const int32_t added = m_world.waiting;
    m_world.exp += added;
    m_world.waiting = 0;
    // Thresholds are totals, so experience is not used up by a level. With the default table, 50
    // plus 300 waiting makes 350: level 0 passes 100 and 300 and stops at 2, short of 600. The
    // size check ends the climb at level 3.
    while (m_world.level + 1 < static_cast<int32_t>(m_world.thresholds.size()) &&
           m_world.exp >= m_world.thresholds[static_cast<size_t>(m_world.level) + 1]) {
        ++m_world.level;
    }
    auto taken = std::make_shared<qz_net::vip_receive_exp_s2c>();
    taken->rewards = m_world.expRewards;
    taken->add_vip_exp = added;
    return {std::make_shared<qz_net::vip_update_s2c>(m_world.level, m_world.exp),
            std::make_shared<qz_net::vip_can_rec_exp_update_s2c>(0), taken};
}

} // namespace kt::peer
