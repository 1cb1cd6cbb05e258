/*
 * Plays the server's side of achievements from the state in m_world. The constructor hooks the
 * object into the peer and the world; from then on login sends the lists, `complete` marks an
 * entry and queues it in m_progress, a poll drains that queue, and a claim pays out and replaces
 * or removes the entry. m_mu guards both m_world and m_progress.
 */
#include "tools/peer/AchievementAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {

// Set by `complete` and demanded by onReward before it pays.
constexpr int32_t REACHED = 1;

} // namespace

// constinit guarantees initialisation at compile time, so the family does not depend on the order
// in which sources initialise their statics.
constinit const PeerFamily AchievementAnswers::family{
    .name = "achievements",
    .install = [](PeerFamilies& f) { f.make<AchievementAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

AchievementAnswers::AchievementAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peer(peer), m_peerWorld(world), m_items(items) {
    peer.onRequest(qz_net::achieve_rewards_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onReward(p); });
    // `this` is the key of the poll handler; the destructor passes the same key to withdraw it.
    peer.onPoll(this, [this](const PeerRequest&) { return onPoll(); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Uses both the peer and the world, so they must outlive this object.
AchievementAnswers::~AchievementAnswers() {
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// Runs fn with m_mu held. The mutex is not recursive, so fn must not call `complete` or
// initMessages, and should not keep the reference after it returns.
void AchievementAnswers::with(const std::function<void(PeerAchievementWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> AchievementAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::achieve_init_s2c>();
    // Copied, so later changes to the world do not alter a message already built.
    init->achieves = m_world.achieves;
    auto google = std::make_shared<qz_net::achieve_google_init_s2c>();
    google->google_protoids = m_world.googleIds;
    return {init, google};
}

void AchievementAnswers::complete(int32_t protoid, int32_t value) {
    std::lock_guard lock(m_mu);
    auto it = std::find_if(m_world.achieves.begin(), m_world.achieves.end(),
                           [protoid](const qz_net::ac& a) { return a.protoid == protoid; });
    if (it == m_world.achieves.end()) {
        return;
    }
    it->state = REACHED;
    it->value = value;
    // Queues a copy of the entry as it is now. Completing one achievement twice before a poll,
    // with values 10 and 12, sends both entries in that order.
    m_progress.push_back(*it);
}

AchievementAnswers::Replies AchievementAnswers::onPoll() {
    std::lock_guard lock(m_mu);
    if (m_progress.empty()) {
        return {};
    }
    auto update = std::make_shared<qz_net::achieve_update_s2c>();
    update->achieves = std::move(m_progress);
    // A moved-from vector has unspecified contents; clearing it ensures the next poll does not
    // send anything twice.
    m_progress.clear();
    return {update};
}

AchievementAnswers::Replies AchievementAnswers::onReward(const std::vector<uint8_t>& packet) {
    qz_net::achieve_rewards_c2s rq;
    if (!decodeInto(rq, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Recorded before the check below, so refused claims are listed too.
    m_world.claims.push_back(rq.protoid);
    auto it = std::find_if(m_world.achieves.begin(), m_world.achieves.end(),
                           [&](const qz_net::ac& a) { return a.protoid == rq.protoid; });
    if (it == m_world.achieves.end() || it->state != REACHED) {
        return {std::make_shared<qz_net::achieve_error_s2c>(NOT_REACHED)};
    }
    Replies out;
    auto reply = std::make_shared<qz_net::achieve_rewards_s2c>();
    reply->protoid = rq.protoid;
    if (auto r = m_world.rewards.find(rq.protoid); r != m_world.rewards.end()) {
        reply->rewards = r->second;
        for (const auto& reward : r->second) {
            // Ids up to and including LAST_RESOURCE still appear in the reward answer but put
            // nothing in the bag; nor does any reward when there is no ItemAnswers.
            if (reward.protoid > LAST_RESOURCE && m_items) {
                // Called with m_mu held, so `give` must not come back into this object.
                for (auto& push : m_items->give(reward.protoid, reward.count)) {
                    out.push_back(std::move(push));
                }
            }
        }
    }
    out.push_back(reply);
    // The successor overwrites the claimed entry in place and so keeps its position in the list;
    // ori_protoid tells the client which entry it replaces.
    if (auto next = m_world.successors.find(rq.protoid); next != m_world.successors.end()) {
        *it = next->second;
        auto add = std::make_shared<qz_net::achieve_add_s2c>();
        add->achieves = {next->second};
        add->ori_protoid = rq.protoid;
        out.push_back(add);
    } else {
        // Invalidates `it`, so the message below takes its id from the request.
        m_world.achieves.erase(it);
        auto del = std::make_shared<qz_net::achieve_delete_s2c>();
        del->protoid = rq.protoid;
        out.push_back(del);
    }
    return out;
}

} // namespace kt::peer
