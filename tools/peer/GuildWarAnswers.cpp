/*
 * Plays the server side of the guild war: the map of points, a guild's applications for them, the
 * player's team, battle rounds, replays, reports and straight purchases. Handlers registered in
 * the constructor decode a packet, lock `m_mu`, look things up in the in-memory world and return
 * the replies, with an error message for an unknown target. Messages the server starts by itself
 * wait in `m_pending` until the peer's poll collects them. A login fills in the player's identity
 * before the initial state is sent, and `onJoin` later puts that identity into a team.
 */
#include "tools/peer/GuildWarAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
// How a point looks to the player's guild; `onDetails` picks exactly one of these for its answer.
constexpr uint8_t STATE_UNAPPLY = 1;
constexpr uint8_t STATE_OWNGUILD = 2;
constexpr uint8_t STATE_HADAPPLY = 3;
} // namespace

// The compiler guarantees that this is initialised without running code at startup, so its use
// doesn't depend on the order in which source files initialise their globals.
constinit const PeerFamily GuildWarAnswers::family{
    .name = "guild_war",
    .install = [](PeerFamilies& f) { f.make<GuildWarAnswers>(f.peer(), &f.world()); },
};

// Short handlers are written out here and longer ones call a member function. The helpers `mapOf`,
// `knownPoint` and `error` take no lock themselves, so each handler that reads the world through
// them locks first.
GuildWarAnswers::GuildWarAnswers(GameServerPeer& peer, PeerWorld* world) : m_peer(peer), m_peerWorld(world) {
    peer.onRequest(qz_net::guild_war_query_map_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.mapQueries;
        return mapOf<qz_net::guild_war_map_s2c>();
    });
    // Sends the same points as the map query, in the refresh message type, and keeps a separate
    // counter so a test can tell the two requests apart.
    peer.onRequest(qz_net::guild_war_refresh_map_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.refreshes;
        return mapOf<qz_net::guild_war_refresh_map_s2c>();
    });
    peer.onRequest(qz_net::guild_war_point_details_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onDetails(packet); });
    peer.onRequest(qz_net::guild_war_query_applied_c2s::MSG_ID, [this](const PeerRequest&, const P& packet) {
        qz_net::guild_war_query_applied_c2s m;
        if (!decodeInto(m, packet)) {
            // The type is spelled out because the lambda's return type is deduced: every return
            // must give `Replies`, and a bare braced list could not be deduced.
            return Replies{};
        }
        std::lock_guard lock(m_mu);
        // The point is checked against the map first, so a point nobody has applied for gives an
        // empty list while a point that isn't on the map gives an error.
        if (!knownPoint(m.protoid)) {
            return error(NO_POINT);
        }
        auto list = std::make_shared<qz_net::guild_war_applied_guilds_s2c>();
        list->protoid = m.protoid;
        list->guilds = m_world.appliedGuilds[m.protoid];
        return Replies{list};
    });
    peer.onRequest(qz_net::guild_war_apply_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onApply(packet); });
    peer.onRequest(qz_net::guild_war_cancel_apply_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onCancel(packet); });
    peer.onRequest(qz_net::guild_war_self_team_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onSelfTeam(packet); });
    peer.onRequest(qz_net::guild_war_join_team_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onJoin(packet); });
    peer.onRequest(qz_net::guild_war_quit_team_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        // A team id of 0 means the player is in no team, so quitting then is refused.
        if (m_world.teamId == 0) {
            return error(NO_TEAM);
        }
        m_world.teamId = 0;
        // The new team id, 0, goes out before the success message, the same order as in `onJoin`.
        auto team = std::make_shared<qz_net::guild_war_update_teamid_s2c>();
        team->teamid = 0;
        return Replies{team, std::make_shared<qz_net::guild_war_quit_team_success_s2c>()};
    });
    peer.onRequest(qz_net::guild_war_check_ongoing_battle_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onCheckOngoing(packet); });
    peer.onRequest(qz_net::guild_war_battle_overview_c2s::MSG_ID, [this](const PeerRequest&, const P& packet) {
        qz_net::guild_war_battle_overview_c2s m;
        if (!decodeInto(m, packet)) {
            return Replies{};
        }
        std::lock_guard lock(m_mu);
        auto it = m_world.rounds.find(m.protoid);
        // There is no overview until the fighting starts. A round that has ended still has one, so
        // both later stages are answered.
        if (it == m_world.rounds.end() || it->second.stage == PeerGuildWarRound::Stage::AboutToBegin) {
            return error(NO_ROUND);
        }
        return Replies{std::make_shared<qz_net::guild_war_battle_overview_s2c>(it->second.overview)};
    });
    peer.onRequest(qz_net::guild_war_hint_c2s::MSG_ID, [this](const PeerRequest&, const P& packet) {
        qz_net::guild_war_hint_c2s m;
        if (!decodeInto(m, packet)) {
            return Replies{};
        }
        std::lock_guard lock(m_mu);
        // The video id is recorded before the lookup, so a test also sees requests for replays
        // that don't exist.
        m_world.hints.push_back(m.videoid);
        auto it = m_world.replays.find(m.videoid);
        if (it == m_world.replays.end()) {
            return error(NO_ROUND);
        }
        auto hint = std::make_shared<qz_net::guild_war_hint_s2c>();
        hint->replay_data = it->second;
        return Replies{hint};
    });
    peer.onRequest(qz_net::guild_war_query_self_report_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        Replies out;
        // Opening the reports clears the mark for new ones. The tag update is sent only if the
        // mark was set, so a second query in a row returns the reports alone.
        if (m_world.newReportTag != 0) {
            m_world.newReportTag = 0;
            auto tag = std::make_shared<qz_net::guild_war_self_report_new_tag_update_s2c>();
            tag->new_self_report_tag = 0;
            out.push_back(tag);
        }
        auto reports = std::make_shared<qz_net::guild_war_return_self_report_s2c>();
        reports->self_reports = m_world.selfReports;
        out.push_back(reports);
        return out;
    });
    peer.onRequest(qz_net::guild_war_straight_buy_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onStraightBuy(packet); });
    // The poll hands over the queued pushes and empties the queue in one step under the lock, so
    // each push is delivered once. `this` is the key under which the destructor removes the
    // callback.
    peer.onPoll(this, [this](const PeerRequest&) {
        std::lock_guard lock(m_mu);
        Replies out;
        out.swap(m_pending);
        return out;
    });
    if (world) {
        std::lock_guard lock(world->mu);
        // The world keeps this callback, which holds `this`; the destructor swaps it for an empty
        // part.
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) {
                                {
                                    // The inner block releases `m_mu` before `initMessages` locks
                                    // it again. Holding the lock across that call would lock a
                                    // mutex that isn't recursive twice on the same thread.
                                    std::lock_guard lock(m_mu);
                                    m_world.self.roleid = role.roleid;
                                    m_world.self.rolename = role.name;
                                    m_world.self.rolelevel = role.level;
                                    m_world.self.role_title = role.title;
                                    m_world.self.icon = role.icon;
                                    m_world.self.frame = role.frame;
                                }
                                return initMessages();
                            }});
    }
}

// Both callbacks that were registered with `this` are withdrawn, so neither a poll nor a login can
// reach the destroyed object. The peer and the world must therefore outlive it.
GuildWarAnswers::~GuildWarAnswers() {
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// The lock is held while `fn` runs, so `fn` must not call `pushOngoing`, `initMessages` or `with`,
// which take the same lock.
void GuildWarAnswers::with(const std::function<void(PeerGuildWarWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Takes the lock itself, so callers must not hold it. The applications, team id and report tag
// travel in one message and the straight purchases in a second one after it.
std::vector<qz_net::MessagePtr> GuildWarAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::guild_war_init_s2c>();
    init->applied_points = m_world.applied;
    init->war_teamid = m_world.teamId;
    init->new_self_report_tag = static_cast<uint8_t>(m_world.newReportTag);
    auto straights = std::make_shared<qz_net::guild_war_straight_init_s2c>();
    straights->list = m_world.straights;
    return {init, straights};
}

// Only queues the message; the client sees it at the next poll, in the order of the calls. The
// point isn't checked against the map or the rounds, so a test can announce a battle without
// arranging either.
void GuildWarAnswers::pushOngoing(int32_t point) {
    std::lock_guard lock(m_mu);
    auto m = std::make_shared<qz_net::guild_war_battle_ongoing_s2c>();
    m->protoid = point;
    m_pending.push_back(m);
}

// Serves the query and the refresh, whose messages differ in type but both have a `point_list`.
// The caller must hold `m_mu` while the points are copied.
template <class M> GuildWarAnswers::Replies GuildWarAnswers::mapOf() {
    auto m = std::make_shared<M>();
    m->point_list = m_world.points;
    return {m};
}

GuildWarAnswers::Replies GuildWarAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::guild_war_error_s2c>();
    e->err_no = code;
    return {e};
}

// The caller must hold `m_mu`. An empty map knows no point, so a test has to add points before
// applications and purchases can succeed.
bool GuildWarAnswers::knownPoint(int32_t point) const {
    return std::any_of(m_world.points.begin(), m_world.points.end(),
                       [point](const auto& p) { return p.protoid == point; });
}

GuildWarAnswers::Replies GuildWarAnswers::onDetails(const P& packet) {
    qz_net::guild_war_point_details_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildWarWorld& w = m_world;
    // Recorded ahead of the lookup, so queries for unknown points are kept as well.
    w.detailQueries.push_back(m.protoid);
    auto it = std::find_if(w.points.begin(), w.points.end(), [&](const auto& p) { return p.protoid == m.protoid; });
    if (it == w.points.end()) {
        return error(NO_POINT);
    }
    auto d = std::make_shared<qz_net::guild_war_point_details_s2c>();
    d->protoid = m.protoid;
    // A guild id of 0 means the player has no guild. Without that test, a point whose owner id is
    // also 0 would count as the player's own.
    const bool own = w.guildId != 0 && it->own_guildid == w.guildId;
    const bool applied = std::find(w.applied.begin(), w.applied.end(), m.protoid) != w.applied.end();
    // Ownership wins over an application: a point the guild holds and has also applied for is
    // reported as its own (2), not as applied (3).
    d->state = own ? STATE_OWNGUILD : applied ? STATE_HADAPPLY : STATE_UNAPPLY;
    d->own_guildid = it->own_guildid;
    d->own_guildname = it->own_guildname;
    d->apply_left_sec = w.applyLeftSec;
    d->war_left_sec = w.warLeftSec;
    return {d};
}

// The application is recorded even when refused, but `applied` grows only for a point on the map.
// `onDetails` reads that list, so the point shows as applied from the next query on.
GuildWarAnswers::Replies GuildWarAnswers::onApply(const P& packet) {
    qz_net::guild_war_apply_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.applies.push_back(m.protoid);
    if (!knownPoint(m.protoid)) {
        return error(NO_POINT);
    }
    m_world.applied.push_back(m.protoid);
    auto add = std::make_shared<qz_net::guild_war_add_applied_point_s2c>();
    add->point = m.protoid;
    auto ok = std::make_shared<qz_net::guild_war_apply_success_s2c>();
    ok->protoid = m.protoid;
    return {add, ok};
}

// Looks in the guild's applications and not on the map, so a point that exists but wasn't applied
// for gives the same `NO_POINT` error as an unknown one.
GuildWarAnswers::Replies GuildWarAnswers::onCancel(const P& packet) {
    qz_net::guild_war_cancel_apply_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto& a = m_world.applied;
    auto it = std::find(a.begin(), a.end(), m.protoid);
    if (it == a.end()) {
        return error(NO_POINT);
    }
    // Erases the single entry that was found. The replies use the id from the request, as `it` is
    // no longer valid after this.
    a.erase(it);
    auto del = std::make_shared<qz_net::guild_war_delete_applied_point_s2c>();
    del->point = m.protoid;
    auto ok = std::make_shared<qz_net::guild_war_cancel_apply_success_s2c>();
    ok->protoid = m.protoid;
    return {del, ok};
}

// Answers for the point asked about, whether or not the player belongs to its team; the player's
// own team id is kept apart in `m_world.teamId`.
GuildWarAnswers::Replies GuildWarAnswers::onSelfTeam(const P& packet) {
    qz_net::guild_war_self_team_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    if (!knownPoint(m.protoid)) {
        return error(NO_POINT);
    }
    auto team = std::make_shared<qz_net::guild_war_self_team_s2c>();
    team->protoid = m.protoid;
    team->teamid = m_world.teamIds[m.protoid];
    team->members = m_world.teams[m.protoid];
    team->apply_left_sec = m_world.applyLeftSec;
    return {team};
}

GuildWarAnswers::Replies GuildWarAnswers::onJoin(const P& packet) {
    qz_net::guild_war_join_team_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildWarWorld& w = m_world;
    // The client names a team, while teams are stored by point, so the search runs over the values
    // to find the point. If `teamIds` holds 7 → 70 and the request says 70, `point->first` is 7
    // and the members are those of point 7.
    auto point = std::find_if(w.teamIds.begin(), w.teamIds.end(), [&](const auto& t) { return t.second == m.teamid; });
    if (point == w.teamIds.end()) {
        return error(NO_TEAM);
    }
    auto& members = w.teams[point->first];
    // A slot belongs to the first member who took it. The check comes before any change, so a
    // refused join leaves both the player's team id and the member list as they were.
    if (std::any_of(members.begin(), members.end(), [&](const auto& t) { return t.team_index == m.index; })) {
        return error(SLOT_TAKEN);
    }
    w.teamId = m.teamid;
    qz_net::g_war_t_member self;
    // The role is the one stored at login, while the position comes from the world as arranged.
    self.role = w.self;
    self.position = w.position;
    self.team_index = m.index;
    members.push_back(self);
    auto id = std::make_shared<qz_net::guild_war_update_teamid_s2c>();
    id->teamid = m.teamid;
    auto update = std::make_shared<qz_net::guild_war_self_team_update_s2c>();
    update->teamid = m.teamid;
    // Read after the insertion above, so the list sent to the client already includes the player.
    update->members = w.teams[point->first];
    update->apply_left_sec = w.applyLeftSec;
    return {id, update, std::make_shared<qz_net::guild_war_join_team_success_s2c>()};
}

// The answer depends on the round's stage: its start data, the current overview or the final
// result. A point without a round is an error.
GuildWarAnswers::Replies GuildWarAnswers::onCheckOngoing(const P& packet) {
    qz_net::guild_war_check_ongoing_battle_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Kept for every decoded request, including those for points without a round.
    m_world.ongoingChecks.push_back(m.protoid);
    auto it = m_world.rounds.find(m.protoid);
    if (it == m_world.rounds.end()) {
        return error(NO_ROUND);
    }
    const PeerGuildWarRound& round = it->second;
    switch (round.stage) {
    case PeerGuildWarRound::Stage::AboutToBegin:
        return {std::make_shared<qz_net::guild_war_about_to_begin_s2c>(round.begin)};
    case PeerGuildWarRound::Stage::Fighting:
        return {std::make_shared<qz_net::guild_war_battle_overview_s2c>(round.overview)};
    case PeerGuildWarRound::Stage::Ended:
        return {std::make_shared<qz_net::guild_war_battle_end_s2c>(round.end)};
    }
    // The switch returns for each stage it names; this line gives an empty reply for any other
    // value and ends the function with a return on every path.
    return {};
}

GuildWarAnswers::Replies GuildWarAnswers::onStraightBuy(const P& packet) {
    qz_net::guild_war_straight_buy_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerGuildWarWorld& w = m_world;
    // Recorded with the requested count before validation, so refused purchases can be inspected
    // too.
    w.straightBuys.emplace_back(m.protoid, m.add_times);
    // A count below 1 is refused with the same code as an unknown point. This keeps the total from
    // going down through a negative purchase.
    if (!knownPoint(m.protoid) || m.add_times < 1) {
        return error(NO_POINT);
    }
    auto it =
        std::find_if(w.straights.begin(), w.straights.end(), [&](const auto& s) { return s.protoid == m.protoid; });
    // The first purchase for a point creates its entry and is announced as an addition; later ones
    // are announced as updates, so the client can tell a new row from a changed one.
    if (it == w.straights.end()) {
        qz_net::g_war_point_straight s;
        s.protoid = m.protoid;
        s.bought_times = m.add_times;
        w.straights.push_back(s);
        auto add = std::make_shared<qz_net::guild_war_straight_add_s2c>();
        add->data = s;
        return {add};
    }
    // Purchases add up: buying 2 and then 3 leaves 5. The update carries the new total, not the
    // amount just bought.
    it->bought_times += m.add_times;
    auto update = std::make_shared<qz_net::guild_war_straight_update_one_data_s2c>();
    update->data = *it;
    return {update};
}

} // namespace kt::peer
