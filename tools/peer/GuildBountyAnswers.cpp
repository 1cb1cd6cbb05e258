/*
 * Moves guild bounties through their lists: a published one leaves the publish list for the
 * pending list, a verified one leaves pending and may become ongoing, and a collected one leaves
 * the rewardable list. Each handler works on the one world under `m_mu` and returns the pushes
 * that make the client's lists follow. Publishing and refreshing are paid through `charge`, and
 * both ways of collecting hand out rewards through `give`. The login part sends the starting lists
 * and notes who the player is, which publishing later uses.
 */
#include "tools/peer/GuildBountyAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

constinit const PeerFamily GuildBountyAnswers::family{
    .name = "guild_bounty",
    .install = [](PeerFamilies& f) { f.make<GuildBountyAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

// `items` may be null; rewards are then still listed in the replies, but no items are handed out.
// The handlers and the login part capture `this`, so the object has to outlive their use.
GuildBountyAnswers::GuildBountyAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peerWorld(world), m_items(items) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::guild_bounty_query_ongoing_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onQueryOngoing(); });
    peer.onRequest(qz_net::guild_bounty_publish_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onPublish(p); });
    peer.onRequest(qz_net::guild_bounty_refresh_publish_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onRefresh(); });
    peer.onRequest(qz_net::guild_bounty_verify_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onVerify(p); });
    peer.onRequest(qz_net::guild_bounty_reward_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onCollect(p); });
    peer.onRequest(qz_net::guild_bounty_one_key_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onCollectAll(); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Replaces the login part with an empty one, since the registered one captures `this` and would
// dangle after destruction.
GuildBountyAnswers::~GuildBountyAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void GuildBountyAnswers::with(const std::function<void(PeerGuildBountyWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> GuildBountyAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    // Kept for `onPublish`, which names this role as the publisher; before a login the publisher
    // is a default-made one.
    m_self.roleid = role.roleid;
    m_self.rolename = role.name;
    auto init = std::make_shared<qz_net::guild_bounty_init_s2c>();
    init->publish_list = m_world.publish;
    init->can_reward_list = m_world.canReward;
    init->pending_list = m_world.pending;
    init->ongoing_tag = m_world.ongoingTag;
    return {init};
}

GuildBountyAnswers::Replies GuildBountyAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::guild_bounty_error_s2c>();
    e->err_no = code;
    return {e};
}

// Takes the price from the player's gold and pushes the new amount. When the gold is too little it
// returns false with neither the gold nor `out` touched, so the caller can simply answer an error.
// A price equal to the gold passes and leaves 0; a price of 0 passes too and still pushes the
// unchanged amount. The caller holds `m_mu`.
bool GuildBountyAnswers::charge(int32_t price, Replies& out) {
    if (price > m_world.gold) {
        return false;
    }
    m_world.gold -= price;
    auto gold = std::make_shared<qz_net::object_update_s2c>();
    gold->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(int32_t{m_world.gold}))};
    out.push_back(gold);
    return true;
}

// Looks the rewards up by the bounty's kind (`protoid`), not by its own id; a kind without an
// entry gives nothing. The rewards are appended to `given`, so several bounties can share one
// list. The caller holds `m_mu`.
void GuildBountyAnswers::give(const qz_net::bounty& b, std::vector<qz_net::rw>& given, Replies& out) {
    auto it = m_world.rewards.find(b.protoid);
    if (it == m_world.rewards.end()) {
        return;
    }
    for (const auto& r : it->second) {
        given.push_back(r);
        // Ids up to `LAST_RESOURCE` are only listed in the reply; those above it are items, which
        // go through the item family, and its pushes are passed on to the client.
        if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
}

GuildBountyAnswers::Replies GuildBountyAnswers::onQueryOngoing() {
    std::lock_guard lock(m_mu);
    ++m_world.queries;
    auto reply = std::make_shared<qz_net::guild_bounty_return_ongoing_s2c>();
    reply->list = m_world.ongoing;
    return {reply};
}

GuildBountyAnswers::Replies GuildBountyAnswers::onPublish(const std::vector<uint8_t>& packet) {
    qz_net::guild_bounty_publish_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.publishes.push_back(m.index);
    // The request names a slot by its `index` field, which need not be its place in the vector, as
    // published slots are erased without renumbering the rest.
    auto slot = findIn(m_world.publish, [&](const qz_net::bounty_publish& p) { return p.index == m.index; });
    if (slot == m_world.publish.end()) {
        return error(NO_SUCH_BOUNTY);
    }
    Replies out;
    auto cost = m_world.publishCost.find(slot->protoid);
    // A kind without an entry in the costs is free. The charge comes before any list changes, so a
    // refusal for gold leaves the slot in place and uses up no bounty id.
    if (!charge(cost == m_world.publishCost.end() ? 0 : cost->second, out)) {
        return error(NO_GOLD);
    }
    qz_net::bounty_pending pending;
    pending.data.bountyid = m_world.nextBountyId++;
    pending.data.protoid = slot->protoid;
    // The slot is copied into the pending bounty before the erase below, which invalidates the
    // iterator.
    pending.data.publisher = m_self;
    pending.left_sec = m_world.pendingSeconds;
    m_world.publish.erase(slot);
    m_world.pending.push_back(pending);
    auto gone = std::make_shared<qz_net::guild_bounty_delete_publish_data_s2c>();
    gone->index = m.index;
    // The client gets the gold first, then the slot's removal, the new pending bounty and last the
    // success.
    out.push_back(gone);
    auto added = std::make_shared<qz_net::guild_bounty_add_pending_s2c>();
    added->data = pending;
    out.push_back(added);
    auto done = std::make_shared<qz_net::guild_bounty_publish_success_s2c>();
    done->index = m.index;
    out.push_back(done);
    return out;
}

GuildBountyAnswers::Replies GuildBountyAnswers::onRefresh() {
    std::lock_guard lock(m_mu);
    ++m_world.refreshes;
    Replies out;
    // The list is replaced only once the price is paid; too little gold leaves the old one
    // standing.
    if (!charge(m_world.refreshCost, out)) {
        return error(NO_GOLD);
    }
    // Copied rather than moved, so the arranged list stays and another refresh brings the same one
    // again.
    m_world.publish = m_world.nextPublish;
    auto update = std::make_shared<qz_net::guild_bounty_publish_list_update_s2c>();
    update->publish_list = m_world.publish;
    out.push_back(update);
    return out;
}

GuildBountyAnswers::Replies GuildBountyAnswers::onVerify(const std::vector<uint8_t>& packet) {
    qz_net::guild_bounty_verify_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Recorded before the lookup, so requests for unknown bounties are kept as well.
    m_world.verifies.emplace_back(m.bountyid, m.verify_type);
    auto it = findIn(m_world.pending, [&](const qz_net::bounty_pending& p) { return p.data.bountyid == m.bountyid; });
    if (it == m_world.pending.end()) {
        return error(NO_SUCH_BOUNTY);
    }
    // Type 1 moves the bounty on to the ongoing list; with any other type it is just dropped from
    // pending. The ongoing list is not pushed here: the client gets it by asking, through
    // `onQueryOngoing`.
    if (m.verify_type == 1) {
        qz_net::bounty_ongoing going;
        going.data = it->data;
        m_world.ongoing.push_back(going);
    }
    // Comes after the copy above, as `it` is invalid from here on.
    m_world.pending.erase(it);
    auto gone = std::make_shared<qz_net::guild_bounty_delete_pending_s2c>();
    gone->bountyid = m.bountyid;
    auto done = std::make_shared<qz_net::guild_bounty_verify_success_s2c>();
    done->verify_type = m.verify_type;
    return {gone, done};
}

GuildBountyAnswers::Replies GuildBountyAnswers::onCollect(const std::vector<uint8_t>& packet) {
    qz_net::guild_bounty_reward_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.collects.push_back(m.bountyid);
    auto it = findIn(m_world.canReward, [&](const qz_net::bounty& b) { return b.bountyid == m.bountyid; });
    if (it == m_world.canReward.end()) {
        return error(NO_SUCH_BOUNTY);
    }
    Replies out;
    auto done = std::make_shared<qz_net::guild_bounty_reward_success_s2c>();
    done->bountyid = m.bountyid;
    // Must run before the erase, since it reads the bounty through `it`. It also puts the item
    // pushes into `out` ahead of the success.
    give(*it, done->rewards, out);
    m_world.canReward.erase(it);
    out.push_back(done);
    auto gone = std::make_shared<qz_net::guild_bounty_delete_reward_data_s2c>();
    gone->bountyids = {m.bountyid};
    out.push_back(gone);
    return out;
}

// Collects everything in one go: the rewards of all bounties are joined in a single success
// message and their ids in a single removal. With nothing to collect, both messages are still
// sent, with empty lists, and no error is answered.
GuildBountyAnswers::Replies GuildBountyAnswers::onCollectAll() {
    std::lock_guard lock(m_mu);
    ++m_world.collectAlls;
    Replies out;
    auto done = std::make_shared<qz_net::guild_bounty_one_key_reward_success_s2c>();
    auto gone = std::make_shared<qz_net::guild_bounty_delete_reward_data_s2c>();
    for (const auto& b : m_world.canReward) {
        give(b, done->rewards, out);
        gone->bountyids.push_back(b.bountyid);
    }
    // Cleared after the loop, not during it, because `give` and the loop still read the entries.
    m_world.canReward.clear();
    out.push_back(done);
    out.push_back(gone);
    return out;
}

} // namespace kt::peer
