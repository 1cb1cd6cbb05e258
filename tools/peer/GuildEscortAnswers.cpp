/*
 * Plays the server's side of a cargo escort run against one in-memory world. The constructor binds
 * each client message to a handler, and each handler takes m_mu, checks the world's state, changes
 * the world and returns the pushes in the order the client gets them. A full run goes from goods
 * taken (onRecv) to a team seat (onJoin), a van on its way (onStart), arrival (onOver) and the
 * rewards request, which returns the state to NOGOOD. Robberies and records stand outside that
 * cycle.
 */
#include "tools/peer/GuildEscortAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
// The values travel to the client as they are, in the state push and the map. NOGOOD equals the
// world's starting state of 1. One run walks 1, 2, 3, 4, 5 and back to 1; leaving a team steps
// from 3 back to 2.
enum State : uint8_t { NOGOOD = 1, HADGOOD_NOTEAM = 2, WAITINTTEAM = 3, GOING = 4, FINISH_NOGET = 5 };
constexpr uint8_t WIN = 1;
} // namespace

// Constant-initialised, so the entry can be read during static initialisation in any order. The
// install hook passes the shared world, which is what turns on the login part.
constinit const PeerFamily GuildEscortAnswers::family{
    .name = "guild_escort",
    .install = [](PeerFamilies& f) { f.make<GuildEscortAnswers>(f.peer(), &f.world()); },
};

// Handlers capture this. Those that touch m_world lock m_mu themselves, while map, state and give
// expect it already held: std::mutex is not recursive, so locking again inside them would
// deadlock.
GuildEscortAnswers::GuildEscortAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::g_cargo_query_map_c2s::MSG_ID, [this](const PeerRequest&, const P& packet) {
        qz_net::g_cargo_query_map_c2s m;
        if (!decodeInto(m, packet)) {
            return Replies{};
        }
        // Locked after decoding, so a packet that fails to decode gets no reply and leaves no
        // trace in mapQueries.
        std::lock_guard lock(m_mu);
        m_world.mapQueries.push_back(m.query_type);
        return Replies{map<qz_net::g_cargo_return_map_info_s2c>()};
    });
    // Carries the same content as the query's answer; the message type alone differs, which is why
    // map is a template.
    peer.onRequest(qz_net::g_cargo_refresh_map_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        return Replies{map<qz_net::g_cargo_refresh_map_s2c>()};
    });
    peer.onRequest(qz_net::g_cargo_query_goods_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        auto m = std::make_shared<qz_net::g_cargo_recved_s2c>();
        m->goods_ids = m_world.goodsTaken;
        return Replies{m};
    });
    peer.onRequest(qz_net::g_cargo_recv_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onRecv(packet); });
    peer.onRequest(qz_net::g_cargo_goto_team_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        auto m = std::make_shared<qz_net::g_cargo_teams_info_s2c>();
        m->teams = m_world.teams;
        return Replies{m};
    });
    peer.onRequest(qz_net::g_cargo_join_team_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onJoin(packet); });
    peer.onRequest(qz_net::g_cargo_start_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onStart(); });
    peer.onRequest(qz_net::g_cargo_leave_team_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onLeave(); });
    peer.onRequest(qz_net::g_cargo_client_over_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onOver(); });
    peer.onRequest(qz_net::g_cargo_rewards_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        // Counted before the check, so refused collects show in the count too.
        ++m_world.collects;
        if (m_world.state != FINISH_NOGET) {
            return error(NOT_NOW);
        }
        // The state moves first, which makes a second collect fail the check above and keeps the
        // rewards from being paid twice.
        Replies out{state(NOGOOD)};
        if (auto pay = give(m_world.pendingRewards)) {
            out.push_back(pay);
        }
        // The reply copies pendingRewards before the clear; swapped, the client would be told of
        // an empty list.
        auto m = std::make_shared<qz_net::g_cargo_rewards_s2c>();
        m->rewards = m_world.pendingRewards;
        m_world.pendingRewards.clear();
        out.push_back(m);
        return out;
    });
    peer.onRequest(qz_net::g_cargo_rob_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onRob(packet); });
    peer.onRequest(qz_net::g_cargo_query_self_records_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        auto m = std::make_shared<qz_net::g_cargo_return_self_records_s2c>();
        m->list = m_world.records;
        // The guild's records follow: their arrival opens the record window.
        auto guild = std::make_shared<qz_net::g_cargo_return_guild_records_s2c>();
        guild->list = m_world.guildRecords;
        return Replies{m, guild};
    });
    peer.onRequest(qz_net::g_cargo_battle_hint_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onHint(packet); });
    peer.onRequest(qz_net::g_cargo_leave_scene_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.leaves;
        return Replies{};
    });
    // Without a world there is no login part, so the role id and name are not filled from a login.
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) {
                                {
                                    // The inner scope frees m_mu before initMessages takes it
                                    // again; holding it across the call would deadlock. The role
                                    // is kept because team seats and the player's van are built
                                    // from it.
                                    std::lock_guard own(m_mu);
                                    m_roleId = role.roleid;
                                    m_roleName = role.name;
                                }
                                return initMessages();
                            }});
    }
}

// The login part holds this, so it is replaced with an empty one before the object goes away. The
// world must outlive this object.
GuildEscortAnswers::~GuildEscortAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// Runs fn under m_mu, so fn must not call with or initMessages, nor wait for the answer to a
// request whose handler needs the same lock.
void GuildEscortAnswers::with(const std::function<void(PeerGuildEscortWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> GuildEscortAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::g_cargo_init_s2c>();
    init->recved_times = m_world.recvedTimes;
    init->rob_times = m_world.robTimes;
    auto dots = std::make_shared<qz_net::g_cargo_rmder_statu_init_s2c>();
    dots->res_statu = m_world.resultTip;
    dots->invade_statu = m_world.invadeTip;
    return {init, dots};
}

// Builds the map reply from the current world; the caller holds m_mu. The player's van is not
// stored in cargos but added to the copy here while selfCargo is non-zero, so it vanishes from the
// map once onOver zeroes the id.
template <class M> std::shared_ptr<M> GuildEscortAnswers::map() const {
    const PeerGuildEscortWorld& w = m_world;
    auto m = std::make_shared<M>();
    m->cargos = w.cargos;
    if (w.selfCargo != 0) {
        qz_net::g_cargo own;
        own.id = w.selfCargo;
        own.guildid = w.selfGuildId;
        own.left_sec = w.selfLeftSec;
        qz_net::g_c_role me;
        me.roleid = m_roleId;
        me.rolename = m_roleName;
        me.rolelevel = 1;
        me.goods_id = w.carried;
        own.roles = {me};
        m->cargos.push_back(own);
    }
    m->self_cargo_id = w.selfCargo;
    m->self_left_sec = w.selfLeftSec;
    m->state = w.state;
    return m;
}

// Changes the state and builds its push in one step, so the world and the client agree. Because
// the call has a side effect, its place in a reply list matters.
std::shared_ptr<qz_net::g_cargo_update_state_s2c> GuildEscortAnswers::state(uint8_t s) {
    m_world.state = s;
    auto m = std::make_shared<qz_net::g_cargo_update_state_s2c>();
    m->state = s;
    return m;
}

// Adds up the MONEY rows and pays them into the stock; other rows change nothing here. The push
// carries the new total, not the gain: rows of 200 and 300 on a stock of 5000 send 5500. Null
// means no money was due, and callers must then leave the push out.
qz_net::MessagePtr GuildEscortAnswers::give(const std::vector<qz_net::rw>& rewards) {
    int64_t money = 0;
    for (const auto& r : rewards) {
        if (r.protoid == MONEY) {
            money += r.count;
        }
    }
    if (money == 0) {
        return nullptr;
    }
    m_world.money += money;
    auto m = std::make_shared<qz_net::object_update_s2c>();
    m->attrs = {{ATTR_SELF_COPPER, qz_net::KvValue(m_world.money)}};
    return m;
}

GuildEscortAnswers::Replies GuildEscortAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::g_cargo_error_s2c>();
    e->err_no = code;
    return {e};
}

GuildEscortAnswers::Replies GuildEscortAnswers::onRecv(const std::vector<uint8_t>& packet) {
    qz_net::g_cargo_recv_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildEscortWorld& w = m_world;
    // With the default limit of 3, a count of 2 passes and becomes 3, and the next request is
    // refused. This test comes before the duplicate one, so goods already taken answer NO_GOODS
    // while a run is in progress.
    if (w.recvedTimes >= w.sendGoodsTimes || w.state != NOGOOD) {
        return error(NO_GOODS);
    }
    if (std::find(w.goodsTaken.begin(), w.goodsTaken.end(), m.goods_id) != w.goodsTaken.end()) {
        return error(TAKEN);
    }
    // Stays listed after the run ends, so the same goods cannot be taken twice unless a test
    // empties the list. carried, by contrast, lasts until onOver.
    w.goodsTaken.push_back(m.goods_id);
    w.carried = m.goods_id;
    ++w.recvedTimes;
    auto added = std::make_shared<qz_net::g_cargo_add_recved_s2c>();
    added->goods_id = m.goods_id;
    auto times = std::make_shared<qz_net::g_cargo_update_recved_times_s2c>();
    times->recved_times = w.recvedTimes;
    auto ok = std::make_shared<qz_net::g_cargo_recv_success_s2c>();
    ok->goods_id = m.goods_id;
    return {state(HADGOOD_NOTEAM), added, times, ok};
}

GuildEscortAnswers::Replies GuildEscortAnswers::onJoin(const std::vector<uint8_t>& packet) {
    qz_net::g_cargo_join_team_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildEscortWorld& w = m_world;
    // Goods must be in hand and not yet in a team; team indexes start at 1.
    if (w.state != HADGOOD_NOTEAM || m.index < 1) {
        return error(NOT_NOW);
    }
    qz_net::g_c_role me;
    me.roleid = m_roleId;
    me.rolename = m_roleName;
    me.rolelevel = 1;
    me.goods_id = w.carried;
    auto it = std::find_if(w.teams.begin(), w.teams.end(), [&](const auto& t) { return t.index == m.index; });
    // Remembered now, because adding the team below makes the iterator valid and the later choice
    // between an add and an update push would be lost.
    const bool fresh = it == w.teams.end();
    if (fresh) {
        qz_net::g_c_team t;
        t.index = m.index;
        t.guildid = w.selfGuildId;
        w.teams.push_back(t);
        // push_back may move the vector's storage, so the iterator is taken anew. Direction 2 then
        // fills the right seat and any other value the left.
        it = w.teams.end() - 1;
    }
    (m.direction == 2 ? it->right_role : it->left_role) = me;
    Replies out{state(WAITINTTEAM)};
    if (fresh) {
        auto add = std::make_shared<qz_net::g_cargo_add_team_s2c>();
        add->team = *it;
        out.push_back(add);
    } else {
        auto update = std::make_shared<qz_net::g_cargo_update_team_s2c>();
        update->team = *it;
        out.push_back(update);
    }
    return out;
}

// Turns the player's team into a van. One member is enough to start, and the whole team is
// removed.
GuildEscortAnswers::Replies GuildEscortAnswers::onStart() {
    std::lock_guard lock(m_mu);
    PeerGuildEscortWorld& w = m_world;
    auto it = std::find_if(w.teams.begin(), w.teams.end(), [&](const auto& t) {
        return t.left_role.roleid == m_roleId || t.right_role.roleid == m_roleId;
    });
    if (w.state != WAITINTTEAM || it == w.teams.end()) {
        return error(NOT_NOW);
    }
    auto gone = std::make_shared<qz_net::g_cargo_delete_team_s2c>();
    // The index is copied out before the erase, which invalidates the iterator.
    gone->index = it->index;
    w.teams.erase(it);
    w.selfCargo = w.nextCargoId++;
    // No handler counts this down: it keeps the full time, 600 by default, until onOver sets it to
    // zero.
    w.selfLeftSec = w.sendGoodsTime;
    auto sync = std::make_shared<qz_net::g_cargo_sync_left_sec_s2c>();
    sync->left_sec = w.selfLeftSec;
    // Braced lists evaluate left to right, so state(GOING) has run by the time map reads the
    // state; with map first, the refreshed map would still show WAITINTTEAM.
    return {state(GOING), gone, map<qz_net::g_cargo_refresh_map_s2c>(), sync};
}

GuildEscortAnswers::Replies GuildEscortAnswers::onLeave() {
    std::lock_guard lock(m_mu);
    PeerGuildEscortWorld& w = m_world;
    auto it = std::find_if(w.teams.begin(), w.teams.end(), [&](const auto& t) {
        return t.left_role.roleid == m_roleId || t.right_role.roleid == m_roleId;
    });
    if (w.state != WAITINTTEAM || it == w.teams.end()) {
        return error(NOT_NOW);
    }
    (it->left_role.roleid == m_roleId ? it->left_role : it->right_role) = qz_net::g_c_role{};
    Replies out{state(HADGOOD_NOTEAM)};
    // A role id of 0 marks an empty seat. If role 7 leaves the left seat while the right holds 0,
    // the team is deleted; if the right holds 8, the team stays and an update is sent.
    if (it->left_role.roleid == 0 && it->right_role.roleid == 0) {
        auto gone = std::make_shared<qz_net::g_cargo_delete_team_s2c>();
        gone->index = it->index;
        w.teams.erase(it);
        out.push_back(gone);
    } else {
        auto update = std::make_shared<qz_net::g_cargo_update_team_s2c>();
        update->team = *it;
        out.push_back(update);
    }
    return out;
}

GuildEscortAnswers::Replies GuildEscortAnswers::onOver() {
    std::lock_guard lock(m_mu);
    PeerGuildEscortWorld& w = m_world;
    // Counts every arrival message, refused ones included.
    ++w.overs;
    if (w.state != GOING || w.selfCargo == 0) {
        return error(NO_VAN);
    }
    auto gone = std::make_shared<qz_net::g_cargo_delete_van_s2c>();
    gone->id = w.selfCargo;
    w.selfCargo = 0;
    w.selfLeftSec = 0;
    // Copied, so a test that changes runRewards after arrival does not alter what this run owes.
    // Nothing is paid until the rewards request.
    w.pendingRewards = w.runRewards;
    auto result = std::make_shared<qz_net::g_cargo_result_s2c>();
    result->goods_id = w.carried;
    result->result = WIN;
    result->rewards = w.runRewards;
    // Cleared after the result has taken the goods id.
    w.carried = 0;
    // Kept in the world as well as pushed, so a later login's initMessages reports it again.
    w.resultTip = 1;
    auto dot = std::make_shared<qz_net::g_cargo_res_statu_update_s2c>();
    dot->res_statu = 1;
    return {gone, state(FINISH_NOGET), dot, result};
}

GuildEscortAnswers::Replies GuildEscortAnswers::onRob(const std::vector<uint8_t>& packet) {
    qz_net::g_cargo_rob_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildEscortWorld& w = m_world;
    w.robs.push_back(m.id);
    auto it = std::find_if(w.cargos.begin(), w.cargos.end(), [&](const auto& c) { return c.id == m.id; });
    // Vans of the player's own guild count as no target, so a test's van needs a guildid other
    // than selfGuildId, 0 by default. Being tested first, a bad id answers NO_VAN even when no
    // robberies are left.
    if (it == w.cargos.end() || it->guildid == w.selfGuildId) {
        return error(NO_VAN);
    }
    if (w.robTimes >= w.robGoodsTimes) {
        return error(NO_ROB_LEFT);
    }
    // The van stays in cargos, so it can be robbed again until the count reaches robGoodsTimes.
    ++w.robTimes;
    Replies out;
    // Paid at once, unlike a run's rewards, which wait in pendingRewards.
    if (auto pay = give(w.robRewards)) {
        out.push_back(pay);
    }
    auto times = std::make_shared<qz_net::g_cargo_update_rob_times_s2c>();
    times->rob_times = w.robTimes;
    out.push_back(times);
    auto result = std::make_shared<qz_net::g_cargo_rob_result_s2c>();
    result->other_guildname = it->guildname;
    for (const auto& r : it->roles) {
        qz_net::display_role d;
        d.roleid = r.roleid;
        d.rolename = r.rolename;
        result->others.push_back(d);
    }
    result->result = WIN;
    result->rewards = w.robRewards;
    out.push_back(result);
    return out;
}

GuildEscortAnswers::Replies GuildEscortAnswers::onHint(const std::vector<uint8_t>& packet) {
    qz_net::g_cargo_battle_hint_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.hints.push_back(m.record_id);
    // Looked up by id in recordBattles alone, not in the record lists: a listed record without an
    // entry answers NO_RECORD, while an entry with no battles is still answered.
    const auto it = m_world.recordBattles.find(m.record_id);
    if (it == m_world.recordBattles.end()) {
        return error(NO_RECORD);
    }
    auto hint = std::make_shared<qz_net::g_cargo_battle_hint_s2c>();
    hint->replay_data = it->second;
    hint->replay_type = 2;
    return {hint};
}

} // namespace kt::peer
