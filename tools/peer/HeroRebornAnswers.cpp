/*
 * Answers five requests, which unpack a hero, clear a cooldown or make one of three kinds of
 * transfer, and tells both cooldowns at login. Each handler takes `m_mu`, notes the message id in
 * `answered` and hands the packet to its method, which therefore runs wholly under that lock.
 * Heroes are changed inside a callback given to `m_heroes.with` and mounts through `changeProto`,
 * while cooldowns, error numbers and records sit in `m_world`. Each method returns either a single
 * error or the pushes together with the success reply.
 */
#include "tools/peer/HeroRebornAnswers.h"

#include "protocol/hero_exchange.h"
#include "protocol/hero_roster.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/MountAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {


using HA = HeroAnswers;

// Null when no hero has the id. The pointer goes into `w.heroes`, so use it only inside the `with`
// callback and before anything adds or erases heroes.
qz_net::ho* findHero(PeerHeroWorld& w, int64_t id) {
    auto it = std::find_if(w.heroes.begin(), w.heroes.end(), [id](const qz_net::ho& h) { return h.objectid == id; });
    return it == w.heroes.end() ? nullptr : &*it;
}

// The pointer goes into the hero's own `attrs`, so writing through it changes the roster record;
// null means the hero lacks the attribute.
qz_net::kvobject* kvOf(qz_net::ho& h, uint32_t key) {
    auto it = std::find_if(h.attrs.begin(), h.attrs.end(), [key](const qz_net::kvobject& kv) { return kv.key == key; });
    return it == h.attrs.end() ? nullptr : &*it;
}

// The hero's own attributes under `keys`, each in the value type the record holds it in (the
// client reads a level as a 16-bit value, a prototype as a 32-bit one).
std::shared_ptr<qz_net::hero_update_statu_s2c> pushOf(qz_net::ho& h, std::vector<uint32_t> keys) {
    auto update = std::make_shared<qz_net::hero_update_statu_s2c>();
    update->heroid = h.objectid;
    for (uint32_t key : keys) {
        // A key the hero has no attribute for is left out, so the update may hold fewer entries
        // than `keys`.
        if (const qz_net::kvobject* kv = kvOf(h, key)) {
            update->kvs.push_back(*kv);
        }
    }
    return update;
}

} // namespace

// `constinit` has the entry built at compile time, so code running during static initialisation
// can already read it.
constinit const PeerFamily HeroRebornAnswers::family{
    .name = "heroReborn",
    .install =
        [](PeerFamilies& f) {
            // Heroes are required and bind to a reference; mounts come as a pointer, which the
            // constructor accepts as null.
            f.make<HeroRebornAnswers>(f.peer(), &f.world(), f.get<HeroAnswers>(), f.find<MountAnswers>());
        },
};

HeroRebornAnswers::HeroRebornAnswers(GameServerPeer& peer, PeerWorld* world, HeroAnswers& heroes, MountAnswers* mounts)
    : m_peerWorld(world), m_heroes(heroes), m_mounts(mounts) {
    // The id is recorded before the packet is decoded, so `answered` counts refused requests too.
    // The same holds for the four handlers below.
    peer.onRequest(qz_net::hero_unpack_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::hero_unpack_c2s::MSG_ID);
        return unpack(p);
    });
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
    peer.onRequest(qz_net::hero_transfer_horse_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::hero_transfer_horse_c2s::MSG_ID);
        return transferMountByCard(p);
    });
    peer.onRequest(qz_net::hero_reborn_clearcd_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::hero_reborn_clearcd_c2s::MSG_ID);
        return clear(p);
    });
    // The login part is stored in the shared world under the family's name, so the write needs
    // that world's own mutex, not `m_mu`.
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// The login part captures `this`; replacing it with an empty one keeps a later login from calling
// into a destroyed object.
HeroRebornAnswers::~HeroRebornAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void HeroRebornAnswers::with(const std::function<void(PeerHeroRebornWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Takes `m_mu` itself because it is called from the login and not from a request handler. Calling
// it, or `with`, from code that already holds the mutex would deadlock.
std::vector<qz_net::MessagePtr> HeroRebornAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto m = std::make_shared<qz_net::hero_reborn_init_s2c>();
    m->unpack_cd = m_world.unpackCD;
    m->transfer_cd = m_world.transferCD;
    return {m};
}

// Erases the hero from the shared roster, then records the id and sets the cooldown. An
// undecodable packet and an unknown hero get the same refusal, and neither changes `m_world` any
// further.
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
        // `erase_if` runs on the roster directly; a changed size is the sign that the hero was
        // there.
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

// Type 1 resets the unpack cooldown and every other type the transfer cooldown. The reply echoes
// the type as it was sent.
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

// Shared by all three transfers. It reads `m_world` without locking, as its callers already hold
// `m_mu`.
std::vector<qz_net::MessagePtr> HeroRebornAnswers::refuseTransfer() const {
    auto e = std::make_shared<qz_net::hero_transfer_error_s2c>();
    e->err_no = m_world.transferErrno;
    return {e};
}

std::vector<qz_net::MessagePtr> HeroRebornAnswers::transfer(const std::vector<uint8_t>& packet) {
    qz_net::hero_transfer_c2s m;
    // Without the id check, a hero sent onto itself would swap with itself and be answered as a
    // success.
    if (!decodeInto(m, packet) || m.fromid == m.toid) {
        return refuseTransfer();
    }
    std::vector<qz_net::MessagePtr> out;
    m_heroes.with([&](PeerHeroWorld& w) {
        qz_net::ho* from = findHero(w, m.fromid);
        qz_net::ho* to = findHero(w, m.toid);
        // Leaving the callback with `out` still empty is how a failure reaches the code after it,
        // so nothing may be pushed before both heroes are found.
        if (!from || !to) {
            return;
        }
        for (uint32_t key : {KEY_LEVEL, KEY_ADVANCE}) {
            qz_net::kvobject* a = kvOf(*from, key);
            qz_net::kvobject* b = kvOf(*to, key);
            // Only an attribute that both heroes hold is swapped; otherwise both stay as they are.
            // Swapping the whole value carries its type along: levels 30 and 5 become 5 and 30,
            // each still in the type it was stored in.
            if (a && b) {
                std::swap(a->value, b->value);
            }
        }
        out.push_back(pushOf(*from, {KEY_LEVEL, KEY_ADVANCE}));
        out.push_back(pushOf(*to, {KEY_LEVEL, KEY_ADVANCE}));
    });
    if (out.empty()) {
        return refuseTransfer();
    }
    m_world.transferCD = m_world.transferCooldown;
    auto done = std::make_shared<qz_net::hero_transfer_success_s2c>();
    done->transfer_cd = m_world.transferCooldown;
    out.push_back(done);
    return out;
}

std::vector<qz_net::MessagePtr> HeroRebornAnswers::transferByCard(const std::vector<uint8_t>& packet) {
    qz_net::hero_transfer_hero_c2s m;
    if (!decodeInto(m, packet)) {
        return refuseTransfer();
    }
    std::vector<qz_net::MessagePtr> out;
    m_heroes.with([&](PeerHeroWorld& w) {
        qz_net::ho* hero = findHero(w, m.heroid);
        // A card that names the prototype the hero already has is refused like an unknown hero, so
        // no card is answered as a success without a change.
        if (!hero || HA::attrOf(*hero, KEY_PROTO) == m.target_protoid) {
            return;
        }
        HA::setAttr(*hero, qz_net::kvobject(KEY_PROTO, qz_net::KvValue(m.target_protoid)));
        out.push_back(pushOf(*hero, {KEY_PROTO}));
    });
    if (out.empty()) {
        return refuseTransfer();
    }
    auto done = std::make_shared<qz_net::hero_transfer_hero_success_s2c>();
    done->heroid = m.heroid;
    done->target_protoid = m.target_protoid;
    out.push_back(done);
    return out;
}

std::vector<qz_net::MessagePtr> HeroRebornAnswers::transferMountByCard(const std::vector<uint8_t>& packet) {
    qz_net::hero_transfer_horse_c2s m;
    if (!decodeInto(m, packet) || !m_mounts) {
        return refuseTransfer();
    }
    // An empty result from the mount answers is taken as a refusal; otherwise their messages stay
    // in front and the success reply is added last.
    std::vector<qz_net::MessagePtr> out = m_mounts->changeProto(m.horseid, m.target_protoid);
    if (out.empty()) {
        return refuseTransfer();
    }
    auto done = std::make_shared<qz_net::hero_transfer_horse_success_s2c>();
    done->horseid = m.horseid;
    done->target_protoid = m.target_protoid;
    out.push_back(done);
    return out;
}

} // namespace kt::peer
