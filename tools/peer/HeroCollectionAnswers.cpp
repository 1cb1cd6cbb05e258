/*
 * Handles one request, the sale of heroes, by editing the roster that HeroAnswers owns. The
 * request is decoded, logged and checked for duplicates, then the heroes are checked and removed
 * in one locked step on that roster, and only then are the stones paid. The stone balance and the
 * sales log live here under a mutex of their own, which is taken before the roster's.
 */
#include "tools/peer/HeroCollectionAnswers.h"

#include "protocol/hero_recruit.h"
#include "protocol/hero_roster.h"
#include "protocol/player_state.h"
#include "protocol/shared_records.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"

#include <algorithm>

namespace kt::peer {

namespace {

constexpr uint32_t STONE_KEY = 3011;

} // namespace

constinit const PeerFamily HeroCollectionAnswers::family{
    .name = "heroCollection",
    .install = [](PeerFamilies& f) { f.make<HeroCollectionAnswers>(f.peer(), f.find<HeroAnswers>()); },
};

// The hero answers may be null, in which case `onSell` refuses; otherwise they must outlive this
// object.
HeroCollectionAnswers::HeroCollectionAnswers(GameServerPeer& peer, HeroAnswers* heroes) : m_heroes(heroes) {
    peer.onRequest(qz_net::recruit_sell_hero_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onSell(p); });
}

void HeroCollectionAnswers::with(const std::function<void(PeerHeroCollectionWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

HeroCollectionAnswers::Replies HeroCollectionAnswers::onSell(const std::vector<uint8_t>& packet) {
    qz_net::recruit_sell_hero_c2s m;
    const bool decoded = decodeInto(m, packet);
    std::lock_guard lock(m_mu);
    PeerHeroCollectionWorld& w = m_world;
    auto refuse = [&w] {
        auto e = std::make_shared<qz_net::recruit_error_s2c>();
        e->err_no = w.refuseErrno;
        return Replies{e};
    };
    if (!decoded) {
        return refuse();
    }
    // Logged before the checks, so a refused sale is listed too, but one that does not decode is
    // not.
    w.sales.push_back(m.heroids);
    // The sorted copy serves the duplicate check and the binary searches; the reply keeps the
    // client's order.
    std::vector<int64_t> ids = m.heroids;
    std::sort(ids.begin(), ids.end());
    // Income is counted per id, so a repeated id would be paid twice for one hero.
    if (ids.empty() || !m_heroes || std::adjacent_find(ids.begin(), ids.end()) != ids.end()) {
        return refuse();
    }
    bool sold = false;
    // Checking and removing share one call, so the roster cannot change in between.
    m_heroes->with([&](PeerHeroWorld& heroes) {
        // Every id must be a hero of the roster (the lord is not in this list) before any goes.
        const bool all = std::all_of(ids.begin(), ids.end(), [&heroes](int64_t id) {
            return std::any_of(heroes.heroes.begin(), heroes.heroes.end(),
                               [id](const qz_net::ho& h) { return h.objectid == id; });
        });
        if (!all) {
            return;
        }
        std::erase_if(heroes.heroes,
                      [&ids](const qz_net::ho& h) { return std::binary_search(ids.begin(), ids.end(), h.objectid); });
        sold = true;
    });
    if (!sold) {
        return refuse();
    }
    // Three heroes at the default 5 stones give 15. Widening first keeps the product from
    // overflowing 32 bits.
    const int64_t income = int64_t{w.stonesPerHero} * static_cast<int64_t>(ids.size());
    w.stones += income;
    auto stones = std::make_shared<qz_net::object_update_s2c>();
    stones->attrs.emplace_back(STONE_KEY,
                               qz_net::KvValue(static_cast<int32_t>(std::clamp<int64_t>(w.stones, 0, INT32_MAX))));
    auto gone = std::make_shared<qz_net::hero_delete_s2c>();
    gone->heroids = m.heroids;
    auto done = std::make_shared<qz_net::recruit_sell_success_s2c>();
    qz_net::rw r;
    r.protoid = STONE_RES;
    r.count = static_cast<int32_t>(std::clamp<int64_t>(income, 0, INT32_MAX));
    done->income.push_back(r);
    return {stones, gone, done};
}

} // namespace kt::peer
