#include "tools/peer/HeroRebornAnswers.h"

#include "protocol/hero_exchange.h"
#include "protocol/hero_roster.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

HeroRebornAnswers::HeroRebornAnswers(GameServerPeer& peer, PeerWorld* world, HeroAnswers& heroes)
    : m_peerWorld(world), m_heroes(heroes) {
    peer.onRequest(qz_net::hero_unpack_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::hero_unpack_c2s::MSG_ID);
        return unpack(p);
    });
    peer.onRequest(qz_net::hero_reborn_clearcd_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::hero_reborn_clearcd_c2s::MSG_ID);
        return clear(p);
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->rebornInit = [this] { return initMessages(); };
    }
}

HeroRebornAnswers::~HeroRebornAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->rebornInit = nullptr;
    }
}

void HeroRebornAnswers::with(const std::function<void(PeerHeroRebornWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> HeroRebornAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto m = std::make_shared<qz_net::hero_reborn_init_s2c>();
    m->unpack_cd = m_world.unpackCD;
    m->transfer_cd = m_world.transferCD;
    return {m};
}

std::vector<qz_net::MessagePtr> HeroRebornAnswers::unpack(const std::vector<uint8_t>& packet) {
    auto refuse = [this] {
        auto e = std::make_shared<qz_net::hero_unpack_error_s2c>();
        e->err_no = m_world.unpackErrno;
        return std::vector<qz_net::MessagePtr>{e};
    };
    qz_net::hero_unpack_c2s m;
    if (!decodeInto(m, packet)) {
        return refuse();
    }
    bool known = false;
    m_heroes.with([&](PeerHeroWorld& w) {
        const auto before = w.heroes.size();
        std::erase_if(w.heroes, [&](const qz_net::ho& h) { return h.objectid == m.heroid; });
        known = w.heroes.size() != before;
    });
    if (!known) {
        return refuse();
    }
    m_world.unpacked.push_back(m.heroid);
    m_world.unpackCD = m_world.unpackCooldown;
    auto gone = std::make_shared<qz_net::hero_delete_s2c>();
    gone->heroids = {m.heroid};
    auto done = std::make_shared<qz_net::hero_unpack_success_s2c>();
    done->heroid = m.heroid;
    done->unpack_cd = m_world.unpackCooldown;
    done->hero_count = m_world.heroCount;
    done->items = m_world.unpackItems;
    // The success goes first, so the reward still finds the hero in the roster.
    return {done, gone};
}

std::vector<qz_net::MessagePtr> HeroRebornAnswers::clear(const std::vector<uint8_t>& packet) {
    qz_net::hero_reborn_clearcd_c2s m;
    if (!decodeInto(m, packet) || !m_world.clearAllowed) {
        auto e = std::make_shared<qz_net::hero_reborn_clearcd_error_s2c>();
        e->err_no = m_world.clearErrno;
        return {e};
    }
    (m.type == 1 ? m_world.unpackCD : m_world.transferCD) = 0;
    auto ok = std::make_shared<qz_net::hero_reborn_clearcd_success_s2c>();
    ok->type = m.type;
    return {ok};
}

} // namespace kt::peer
