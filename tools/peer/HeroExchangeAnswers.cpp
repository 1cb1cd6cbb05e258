/*
 * Serves the hero exchange by taking heroes out of the roster that HeroAnswers owns and putting a
 * new one in. The cooldown, the next hero id and the log of exchanges are kept here under a
 * separate mutex, held for the whole request and taken before the roster's. Cheap checks on the
 * request come first, then one locked step on the roster both tests and changes it, and the
 * cooldown starts only after that step succeeds. The login message reports the same stored
 * cooldown.
 */
#include "tools/peer/HeroExchangeAnswers.h"

#include "protocol/hero_exchange.h"
#include "protocol/hero_roster.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
constexpr uint32_t KEY_HERO_TYPE = 1004;
constexpr uint32_t KEY_PROTOID = 3014;
} // namespace

constinit const PeerFamily HeroExchangeAnswers::family{
    .name = "heroExchange",
    .install = [](PeerFamilies& f) { f.make<HeroExchangeAnswers>(f.peer(), &f.world(), f.get<HeroAnswers>()); },
};

// Only a reference to the hero answers is kept, so they must outlive this object.
HeroExchangeAnswers::HeroExchangeAnswers(GameServerPeer& peer, PeerWorld* world, HeroAnswers& heroes)
    : m_peerWorld(world), m_heroes(heroes) {
    peer.onRequest(qz_net::hero_exchange_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        return exchange(p);
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Empties the login part so the world no longer calls into this object.
HeroExchangeAnswers::~HeroExchangeAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void HeroExchangeAnswers::with(const std::function<void(PeerHeroExchangeWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Sends the cooldown as stored. No clock runs it down here: it changes only through an exchange or
// `with`, so a test that wants a second exchange sets it back to zero.
std::vector<qz_net::MessagePtr> HeroExchangeAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto m = std::make_shared<qz_net::hero_exchange_init_s2c>();
    m->exchange_cd = m_world.exchangeCD;
    m->attr_left_sec = m_world.attrLeftSec;
    m->attr_refresh_times = m_world.attrRefreshTimes;
    m->attr_exchange_list = m_world.attrList;
    return {m};
}

// The caller holds the mutex; locking it again here would deadlock.
std::vector<qz_net::MessagePtr> HeroExchangeAnswers::exchange(const std::vector<uint8_t>& packet) {
    auto refuse = [this] {
        auto e = std::make_shared<qz_net::hero_exchange_error_s2c>();
        e->err_no = m_world.exchangeErrno;
        return std::vector<qz_net::MessagePtr>{e};
    };
    qz_net::hero_exchange_c2s m;
    if (!decodeInto(m, packet) || m_world.exchangeCD > 0 || m.heroids.size() != GIVEN) {
        return refuse();
    }
    // Sorted for the duplicate check and the searches below, while the client's order is kept for
    // the log and the reply.
    std::vector<int64_t> ids = m.heroids;
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) {
        return refuse();
    }
    bool known = false;
    qz_net::ho received;
    m_heroes.with([&](PeerHeroWorld& w) {
        // Counts roster heroes whose id was named. As the five ids are distinct, a count of five
        // means each was found; with four found, nothing is removed.
        const auto held = std::count_if(w.heroes.begin(), w.heroes.end(), [&](const qz_net::ho& h) {
            return std::binary_search(ids.begin(), ids.end(), h.objectid);
        });
        known = static_cast<size_t>(held) == GIVEN;
        if (!known) {
            return;
        }
        std::erase_if(w.heroes,
                      [&](const qz_net::ho& h) { return std::binary_search(ids.begin(), ids.end(), h.objectid); });
        // Taken only once the exchange is certain, so a refusal uses up no id: the first hero gets
        // 90001 by default, the next 90002.
        received.objectid = m_world.nextHeroId++;
        // A fresh hero: kind 2 (1004), level 1 (2002), the wanted prototype (3014).
        received.attrs = {qz_net::kvobject(KEY_HERO_TYPE, qz_net::KvValue(uint8_t{2})),
                          qz_net::kvobject(KEY_LEVEL, qz_net::KvValue(int16_t{1})),
                          qz_net::kvobject(KEY_PROTOID, qz_net::KvValue(int32_t{m.hero_protoid}))};
        // Stored in the roster as well as sent, so the next login lists the hero and requests
        // naming it are known.
        w.heroes.push_back(received);
    });
    if (!known) {
        return refuse();
    }
    // Only exchanges that went through are logged, unlike a request that was refused.
    m_world.exchanged.push_back(m.heroids);
    m_world.exchangeCD = m_world.exchangeCooldown;
    auto gone = std::make_shared<qz_net::hero_delete_s2c>();
    gone->heroids = m.heroids;
    auto added = std::make_shared<qz_net::hero_add_s2c>();
    added->heros = {received};
    auto done = std::make_shared<qz_net::hero_exchange_success_s2c>();
    done->protoid = m.hero_protoid;
    done->exchange_cd = m_world.exchangeCooldown;
    return {gone, added, done};
}

} // namespace kt::peer
