/*
 * Answers the two hero transfer requests: the swap of level and advance level between two heroes,
 * and the card that changes one hero's prototype. A handler locks `m_mu`, records the message id
 * and calls its method, which edits the heroes inside `m_heroes.with` and collects the pushes in
 * `out`. An `out` that is still empty afterwards means that nothing was changed and the request is
 * refused; otherwise the success reply is added behind the pushes.
 */
#include "tools/peer/HeroTransferAnswers.h"

#include "protocol/hero_exchange.h"
#include "protocol/hero_roster.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/PeerDecode.h"

#include <algorithm>

namespace kt::peer {

namespace {

constexpr uint32_t KEY_LEVEL = 2002;
constexpr uint32_t KEY_PROTO = 3014;
constexpr uint32_t KEY_ADVANCE = 3022;

using HA = HeroAnswers;

// Gives a pointer into `w.heroes`, or null for an unknown id. It stays good only while the roster
// neither grows nor shrinks.
qz_net::ho* findHero(PeerHeroWorld& w, int64_t id) {
    auto it = std::find_if(w.heroes.begin(), w.heroes.end(), [id](const qz_net::ho& h) { return h.objectid == id; });
    return it == w.heroes.end() ? nullptr : &*it;
}

std::shared_ptr<qz_net::hero_update_statu_s2c> pushOf(const qz_net::ho& h, std::vector<uint32_t> keys) {
    auto update = std::make_shared<qz_net::hero_update_statu_s2c>();
    update->heroid = h.objectid;
    // Each key yields one entry, read back through `attrOf` after the change, so the push shows
    // what the roster now holds.
    for (uint32_t key : keys) {
        update->kvs.push_back(qz_net::kvobject(key, qz_net::KvValue(static_cast<int32_t>(HA::attrOf(h, key)))));
    }
    return update;
}

} // namespace

// Both handlers capture `this` and record the id before decoding, so refused requests show up in
// `answered` as well.
HeroTransferAnswers::HeroTransferAnswers(GameServerPeer& peer, HeroAnswers& heroes) : m_heroes(heroes) {
    peer.onRequest(qz_net::hero_transfer_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::hero_transfer_c2s::MSG_ID);
        return transfer(p);
    });
    peer.onRequest(qz_net::hero_transfer_hero_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::hero_transfer_hero_c2s::MSG_ID);
        return transferByCard(p);
    });
}

void HeroTransferAnswers::with(const std::function<void(PeerHeroTransferWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Takes no lock, since it is called with `m_mu` held and the mutex is not recursive.
std::vector<qz_net::MessagePtr> HeroTransferAnswers::refuse() const {
    auto e = std::make_shared<qz_net::hero_transfer_error_s2c>();
    e->err_no = m_world.refusedErrno;
    return {e};
}

std::vector<qz_net::MessagePtr> HeroTransferAnswers::transfer(const std::vector<uint8_t>& packet) {
    qz_net::hero_transfer_c2s m;
    // The two ids must differ, or the swap would leave the hero unchanged and still report
    // success.
    if (!decodeInto(m, packet) || m.fromid == m.toid) {
        return refuse();
    }
    std::vector<qz_net::MessagePtr> out;
    m_heroes.with([&](PeerHeroWorld& w) {
        qz_net::ho* from = findHero(w, m.fromid);
        qz_net::ho* to = findHero(w, m.toid);
        if (!from || !to) {
            return;
        }
        for (uint32_t key : {KEY_LEVEL, KEY_ADVANCE}) {
            // Both values are read before either is written. With levels 40 and 12, writing first
            // would lose the 40 and leave both heroes at 12.
            const auto a = static_cast<int32_t>(HA::attrOf(*from, key));
            const auto b = static_cast<int32_t>(HA::attrOf(*to, key));
            HA::setAttr(*from, qz_net::kvobject(key, qz_net::KvValue(b)));
            HA::setAttr(*to, qz_net::kvobject(key, qz_net::KvValue(a)));
        }
        out.push_back(pushOf(*from, {KEY_LEVEL, KEY_ADVANCE}));
        out.push_back(pushOf(*to, {KEY_LEVEL, KEY_ADVANCE}));
    });
    if (out.empty()) {
        return refuse();
    }
    auto done = std::make_shared<qz_net::hero_transfer_success_s2c>();
    done->transfer_cd = m_world.transferCd;
    out.push_back(done);
    return out;
}

std::vector<qz_net::MessagePtr> HeroTransferAnswers::transferByCard(const std::vector<uint8_t>& packet) {
    qz_net::hero_transfer_hero_c2s m;
    if (!decodeInto(m, packet)) {
        return refuse();
    }
    std::vector<qz_net::MessagePtr> out;
    m_heroes.with([&](PeerHeroWorld& w) {
        qz_net::ho* hero = findHero(w, m.heroid);
        // The hero must exist and have another prototype than the card's target; in both failing
        // cases `out` stays empty and the refusal follows.
        if (!hero || HA::attrOf(*hero, KEY_PROTO) == m.target_protoid) {
            return;
        }
        HA::setAttr(*hero, qz_net::kvobject(KEY_PROTO, qz_net::KvValue(m.target_protoid)));
        out.push_back(pushOf(*hero, {KEY_PROTO}));
    });
    if (out.empty()) {
        return refuse();
    }
    auto done = std::make_shared<qz_net::hero_transfer_hero_success_s2c>();
    done->heroid = m.heroid;
    done->target_protoid = m.target_protoid;
    out.push_back(done);
    return out;
}

} // namespace kt::peer
