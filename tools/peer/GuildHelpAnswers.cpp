/*
 * Answers the guild help panel from an in-memory world: the player's own requests, other members'
 * requests and the contribution earned today. Login messages supply the role that onApply stamps
 * on new requests. Single and bulk help both go through helpOne, which moves a request's count and
 * the day's contribution, and the callers then add the contribution total and a success message.
 * m_mu guards everything, and requests are logged for tests even when refused.
 */
#include "tools/peer/GuildHelpAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

constinit const PeerFamily GuildHelpAnswers::family{
    .name = "guild_help",
    .install = [](PeerFamilies& f) { f.make<GuildHelpAnswers>(f.peer(), &f.world()); },
};

// Handlers capture this and lock m_mu themselves. The login part is set under the shared world's
// own mutex, and just when a world is given.
GuildHelpAnswers::GuildHelpAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::guild_queue_help_query_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onQuery(); });
    peer.onRequest(qz_net::guild_queue_help_apply_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onApply(p); });
    peer.onRequest(qz_net::guild_queue_help_do_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onHelp(p); });
    peer.onRequest(qz_net::guild_queue_help_do_all_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onHelpAll(); });
    // Needs no reply; the count lets a test see that the panel was closed.
    peer.onRequest(qz_net::guild_queue_help_close_panel_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.closes;
        return Replies{};
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Replaces the login part, which holds this, with an empty one, so the world must outlive this
// object.
GuildHelpAnswers::~GuildHelpAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void GuildHelpAnswers::with(const std::function<void(PeerGuildHelpWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Stores the role before building the reply, so a login should come before onApply if new requests
// are to carry the player's id and name.
std::vector<qz_net::MessagePtr> GuildHelpAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    m_roleId = role.roleid;
    m_roleName = role.name;
    auto init = std::make_shared<qz_net::guild_queue_help_init_s2c>();
    init->applied_queue_ids = m_world.applied;
    init->pool_size = m_world.poolSize;
    return {init};
}

GuildHelpAnswers::Replies GuildHelpAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::guild_queue_help_error_s2c>();
    e->err_no = code;
    return {e};
}

GuildHelpAnswers::Replies GuildHelpAnswers::onQuery() {
    std::lock_guard lock(m_mu);
    auto panel = std::make_shared<qz_net::guild_queue_help_panel_s2c>();
    panel->self_list = m_world.own;
    panel->other_list = m_world.others;
    panel->obt_contribute_today = m_world.obtToday;
    return {panel};
}

GuildHelpAnswers::Replies GuildHelpAnswers::onApply(const std::vector<uint8_t>& packet) {
    qz_net::guild_queue_help_apply_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.applies.push_back(m.queue_id);
    // Each queue can be applied for once. The applied list also goes out at login, so the client
    // knows which queues are spent.
    if (std::find(m_world.applied.begin(), m_world.applied.end(), m.queue_id) != m_world.applied.end()) {
        return error(APPLIED_BEFORE);
    }
    m_world.applied.push_back(m.queue_id);
    qz_net::guild_q_help own;
    // The request gets an id of its own, separate from the queue id. The reply names just the
    // queue, so the new row reaches the client with the next panel query.
    own.id = m_world.nextId++;
    own.role.roleid = m_roleId;
    own.role.rolename = m_roleName;
    own.queue_type = 1;
    own.max_count = m_world.ownMaxHelps;
    m_world.own.push_back(own);
    auto done = std::make_shared<qz_net::guild_queue_help_add_applied_s2c>();
    done->queue_id = m.queue_id;
    return {done};
}

// Adds one help to others[index]; the caller holds m_mu and passes a valid index. May erase that
// element, so indexes above it shift down and references into the list no longer hold.
void GuildHelpAnswers::helpOne(size_t index, Replies& out) {
    qz_net::guild_q_help& h = m_world.others[index];
    ++h.cur_count;
    // At 3 of 5 the count becomes 4 and an update goes out; at 4 of 5 it becomes 5 and the request
    // is deleted.
    if (h.cur_count >= h.max_count) {
        auto gone = std::make_shared<qz_net::guild_queue_help_delete_s2c>();
        // The id is read before the erase, after which h refers to a removed element.
        gone->id = h.id;
        out.push_back(gone);
        m_world.others.erase(m_world.others.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        auto up = std::make_shared<qz_net::guild_queue_help_update_s2c>();
        up->data = h;
        out.push_back(up);
    }
    // Capped, not refused: with a limit of 100, 30 per help and 90 earned, the total becomes 100,
    // and further helps still count for the request but add nothing.
    m_world.obtToday = std::min(m_world.dailyLimit, m_world.obtToday + m_world.perHelp);
}

GuildHelpAnswers::Replies GuildHelpAnswers::onHelp(const std::vector<uint8_t>& packet) {
    qz_net::guild_queue_help_do_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.helps.push_back(m.id);
    auto it = std::find_if(m_world.others.begin(), m_world.others.end(),
                           [&](const qz_net::guild_q_help& h) { return h.id == m.id; });
    if (it == m_world.others.end()) {
        return error(NO_SUCH_REQUEST);
    }
    Replies out;
    // The iterator becomes an index because helpOne erases by position; it must not be used after
    // this call.
    helpOne(static_cast<size_t>(it - m_world.others.begin()), out);
    auto obt = std::make_shared<qz_net::guild_queue_help_obt_contribute_update_s2c>();
    obt->obt_contribute_today = m_world.obtToday;
    out.push_back(obt);
    out.push_back(std::make_shared<qz_net::guild_queue_help_do_success_s2c>());
    return out;
}

GuildHelpAnswers::Replies GuildHelpAnswers::onHelpAll() {
    std::lock_guard lock(m_mu);
    ++m_world.helpAlls;
    Replies out;
    // Each request once; those that reach their most leave the list, so walk from the end.
    for (size_t i = m_world.others.size(); i-- > 0;) {
        helpOne(i, out);
    }
    // Sent once with the final total, after the pushes for each request, which run from last to
    // first. An empty list still gets this and the success message.
    auto obt = std::make_shared<qz_net::guild_queue_help_obt_contribute_update_s2c>();
    obt->obt_contribute_today = m_world.obtToday;
    out.push_back(obt);
    out.push_back(std::make_shared<qz_net::guild_queue_help_do_all_success_s2c>());
    return out;
}

} // namespace kt::peer
