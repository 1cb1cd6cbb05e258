/*
 * Sends the event's state at login and answers the ranking and the step claims from one world
 * under `m_mu`. A claim passes a single combined check, is marked as claimed, has its items given
 * through `ItemAnswers`, and is answered last with the updated list. The total of seconds is only
 * read here; it changes through `with`.
 */
#include "tools/peer/PeerShared.h"
#include "tools/peer/SpeedupGiftAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

constinit const PeerFamily SpeedupGiftAnswers::family{
    .name = "speedup_gift",
    .install = [](PeerFamilies& f) { f.make<SpeedupGiftAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

SpeedupGiftAnswers::SpeedupGiftAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peerWorld(world), m_items(items) {
    peer.onRequest(qz_net::speedup_gift_rank_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>&) { return onRank(); });
    peer.onRequest(qz_net::speedup_gift_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onReward(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Clears the login callback under the world's lock, because it holds `this`.
SpeedupGiftAnswers::~SpeedupGiftAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void SpeedupGiftAnswers::with(const std::function<void(PeerSpeedupGiftWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> SpeedupGiftAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::speedup_gift_init_s2c>();
    init->act_tag = m_world.actTag;
    init->left_sec = m_world.leftSec;
    init->total_seconds = m_world.totalSeconds;
    init->already_list = m_world.claimed;
    return {init};
}

SpeedupGiftAnswers::Replies SpeedupGiftAnswers::onRank() {
    std::lock_guard lock(m_mu);
    ++m_world.rankQueries;
    auto reply = std::make_shared<qz_net::speedup_gift_rank_s2c>();
    reply->self_index = m_world.selfIndex;
    reply->rank = m_world.rank;
    return {reply};
}

SpeedupGiftAnswers::Replies SpeedupGiftAnswers::onReward(const std::vector<uint8_t>& packet) {
    qz_net::speedup_gift_reward_c2s rq;
    if (!decodeInto(rq, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Every decoded claim is recorded, including those refused below.
    m_world.claims.push_back(rq.id);
    auto step = m_world.steps.find(rq.id);
    const bool claimed = std::find(m_world.claimed.begin(), m_world.claimed.end(), rq.id) != m_world.claimed.end();
    // The event must be open, the step known and unclaimed, and its seconds reached. Reaching them
    // exactly is enough: a step of 600 opens at a total of 600. The missing-step test has to come
    // before `step->second` is read.
    if (m_world.actTag != 1 || step == m_world.steps.end() || claimed || m_world.totalSeconds < step->second.seconds) {
        return {std::make_shared<qz_net::speedup_gift_error_s2c>(NOT_CLAIMABLE)};
    }
    // Marked before the reply is built, so the list sent back already holds this step and a second
    // claim is refused.
    m_world.claimed.push_back(rq.id);
    Replies out;
    for (const auto& r : step->second.rewards) {
        // Only ids above `LAST_RESOURCE` go to the bag, and only when there is an `ItemAnswers`;
        // the reply lists all the step's rewards either way.
        if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
    auto reply = std::make_shared<qz_net::speedup_gift_reward_success_s2c>();
    reply->already_list = m_world.claimed;
    reply->items = step->second.rewards;
    out.push_back(reply);
    return out;
}

} // namespace kt::peer
