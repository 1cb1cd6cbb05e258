/*
 * Simulates brewing with one ready time per drug instead of a running timer, so the seconds left
 * are worked out whenever a message needs them. Collecting a finished drug starts its next brew,
 * and speeding up moves its ready time earlier; both answer with the full output list. now,
 * outputs and drug read m_world without locking, so their callers must hold m_mu.
 */
#include "tools/peer/AlchemyAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <chrono>

namespace kt::peer {

namespace {

qz_net::MessagePtr alchemyError(int32_t code) {
    auto m = std::make_shared<qz_net::building_alchemy_error_s2c>();
    m->err_no = code;
    return m;
}

} // namespace

constinit const PeerFamily AlchemyAnswers::family{
    .name = "alchemy",
    .install = [](PeerFamilies& f) { f.make<AlchemyAnswers>(f.peer(), &f.world()); },
};

// Without a world the two requests are still answered, but the login messages are not registered.
// The callbacks keep this, so the object must outlive their use.
AlchemyAnswers::AlchemyAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using R = PeerRequest;
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::building_alchemy_collect_c2s::MSG_ID, [this](const R&, const P& p) { return onCollect(p); });
    peer.onRequest(qz_net::building_alchemy_speedup_c2s::MSG_ID, [this](const R&, const P& p) { return onSpeedUp(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

AlchemyAnswers::~AlchemyAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// fn holds m_mu while it runs and must not call initMessages, which would lock it again.
void AlchemyAnswers::with(const std::function<void(PeerAlchemyWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// A non-zero m_world.now replaces the system clock, so a test can fix the time and move it by
// hand. Both are in whole seconds, and ready times must use the same scale.
int64_t AlchemyAnswers::now() const {
    if (m_world.now != 0) {
        return m_world.now;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<qz_net::alchemy_output> AlchemyAnswers::outputs() const {
    std::vector<qz_net::alchemy_output> out;
    // Read once, so all drugs are measured against the same moment.
    const int64_t t = now();
    for (const auto& d : m_world.drugs) {
        qz_net::alchemy_output o;
        o.effect = d.effect;
        // Clamped in 64 bits before narrowing. A drug ready at 1000 shows 60 at time 940 and 0 at
        // time 1100, never a negative number.
        o.left_sec = static_cast<int32_t>(std::clamp<int64_t>(d.readyAt - t, 0, INT32_MAX));
        out.push_back(o);
    }
    return out;
}

// Returns the first drug with this effect, or null. The pointer leads into m_world.drugs, so it is
// valid only while m_mu is held and the vector is not resized.
PeerDrug* AlchemyAnswers::drug(int32_t effect) {
    auto it = std::find_if(m_world.drugs.begin(), m_world.drugs.end(),
                           [effect](const PeerDrug& d) { return d.effect == effect; });
    return it == m_world.drugs.end() ? nullptr : &*it;
}

std::vector<qz_net::MessagePtr> AlchemyAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto drugs = std::make_shared<qz_net::building_alchemy_collect_init_s2c>();
    drugs->output_list = outputs();
    auto boosts = std::make_shared<qz_net::attr_add_init_s2c>();
    boosts->list = m_world.boosts;
    return {drugs, boosts};
}

AlchemyAnswers::Replies AlchemyAnswers::onCollect(const std::vector<uint8_t>& packet) {
    qz_net::building_alchemy_collect_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Recorded before the checks, so refused requests appear in the list too, but packets that do
    // not decode do not.
    m_world.answered.push_back(qz_net::building_alchemy_collect_c2s::MSG_ID);
    PeerDrug* d = drug(m.effect);
    // A drug whose ready time equals the current second can be collected.
    if (!d || d->readyAt > now()) {
        return {alchemyError(ERR_NOT_READY)};
    }
    // The next brew counts from now, not from the old ready time, so waiting longer earns nothing
    // extra. This comes before outputs() so that the reply shows the new time: at 1000 with 600
    // brew seconds, the drug is listed with 600 left.
    d->readyAt = now() + m_world.brewSeconds;
    auto up = std::make_shared<qz_net::building_alchemy_collect_update_s2c>();
    up->output_list = outputs();
    qz_net::rw item;
    item.protoid = d->itemId;
    item.count = 1;
    up->items = {item};
    return {up};
}

AlchemyAnswers::Replies AlchemyAnswers::onSpeedUp(const std::vector<uint8_t>& packet) {
    qz_net::building_alchemy_speedup_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::building_alchemy_speedup_c2s::MSG_ID);
    PeerDrug* d = drug(m.effect);
    auto offer = m_world.speedupSeconds.find(m.id);
    // An unknown drug, an unknown offer id and a count below 1 all get the same error. Rejecting
    // counts below 1 also keeps a negative count from lengthening the brew.
    if (!d || offer == m_world.speedupSeconds.end() || m.count < 1) {
        return {alchemyError(ERR_NO_OFFER)};
    }
    // Widened first so that the product is computed in 64 bits. An offer of 300 seconds used 3
    // times takes off 900; a ready time of 1500 becomes 600, which at time 1000 is listed as 0
    // left and can be collected.
    d->readyAt -= int64_t{offer->second} * m.count;
    auto up = std::make_shared<qz_net::building_alchemy_collect_update_s2c>();
    up->output_list = outputs();
    return {up};
}

} // namespace kt::peer
