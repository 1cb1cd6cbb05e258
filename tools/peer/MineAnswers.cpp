/*
 * Simulates the mine map for one player: the requests capture, rob and harvest entries of a shared
 * mine list, and login sends the counters. Capture and rob draw on a daily allowance that
 * purchases extend; harvest costs none. Handlers that need the player's identity read the joined
 * role from the login world first and only then lock m_mu, which guards everything else. Requests
 * with an id or a count are recorded before the rules are checked, so tests also see the refused
 * ones.
 */
#include "tools/peer/MineAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace kt::peer {

namespace {
constexpr uint8_t ATTACKED = 1;
constexpr uint8_t MINE_WON = 1;
// These two values go into replay_type and tell the battle of a rob just fought from a replay
// asked for through the hint request.
constexpr uint8_t MINE_SERVER_CHALLENGE = 1;
constexpr uint8_t SERVER_REPLAY = 0;
} // namespace

constinit const PeerFamily MineAnswers::family{
    .name = "mine",
    .install = [](PeerFamilies& f) { f.make<MineAnswers>(f.peer(), &f.world()); },
};

MineAnswers::MineAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::seize_join_map_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onJoin(); });
    peer.onRequest(qz_net::seize_refresh_map_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onRefresh(); });
    peer.onRequest(qz_net::seize_capture_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onCapture(packet); });
    peer.onRequest(qz_net::seize_rob_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onRob(packet); });
    peer.onRequest(qz_net::seize_harvest_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onHarvest(packet); });
    peer.onRequest(qz_net::seize_buy_times_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onBuyTimes(packet); });
    peer.onRequest(qz_net::seize_query_record_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onRecords(); });
    peer.onRequest(qz_net::seize_hint_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onHint(packet); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// The login part calls back into this object, so it is emptied before the members go.
MineAnswers::~MineAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void MineAnswers::with(const std::function<void(PeerMineWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// The counters are themselves the login message, so times used or bought since then appear in the
// next login without further copying.
std::vector<qz_net::MessagePtr> MineAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    return {std::make_shared<qz_net::seize_init_s2c>(m_world.counters)};
}

MineAnswers::Replies MineAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::seize_error_s2c>();
    e->err_no = code;
    return {e};
}

// Read before this world's lock is taken: the login world's lock is taken first elsewhere.
int64_t MineAnswers::joinedRole() {
    if (!m_peerWorld) {
        return 0;
    }
    // The last entry is the role that joined most recently. With no login world or no joined role
    // the id is 0.
    std::lock_guard lock(m_peerWorld->mu);
    return m_peerWorld->joinedRoles.empty() ? 0 : m_peerWorld->joinedRoles.back();
}

// An id set by a test in self wins; only 0 is replaced by the joined role's. The caller holds m_mu
// and passes the id in, because fetching it here would take the two locks in the wrong order.
qz_net::display_role MineAnswers::selfRole(int64_t joined) const {
    qz_net::display_role r = m_world.self;
    if (r.roleid == 0) {
        r.roleid = joined;
    }
    return r;
}

// With 5 times a day, 2 bought and 3 used, 4 are left. Callers hold m_mu and refuse at 0 or below,
// since a test may set the counters so that the result is negative.
int32_t MineAnswers::timesLeft() const {
    const auto& c = m_world.counters;
    return m_world.timesPerDay + c.bought_times - c.used_times;
}

// Counts one use and reports the new total, not the step. It is called only once a capture or rob
// has passed its checks, so a refused request costs nothing. The caller holds m_mu.
MineAnswers::Replies MineAnswers::usedOne() {
    auto used = std::make_shared<qz_net::seize_update_used_times_s2c>();
    used->used_times = ++m_world.counters.used_times;
    return {used};
}

MineAnswers::Replies MineAnswers::onJoin() {
    std::lock_guard lock(m_mu);
    auto m = std::make_shared<qz_net::seize_map_info_s2c>();
    m->mine_list = m_world.mines;
    return {m};
}

MineAnswers::Replies MineAnswers::onRefresh() {
    std::lock_guard lock(m_mu);
    ++m_world.refreshes;
    auto m = std::make_shared<qz_net::seize_refresh_map_info_s2c>();
    m->mine_list = m_world.mines;
    return {m};
}

// The allowance is checked before the mine, so a player with no times left gets NO_TIMES_LEFT even
// for a mine that is already held.
MineAnswers::Replies MineAnswers::onCapture(const std::vector<uint8_t>& packet) {
    qz_net::seize_capture_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    const int64_t joined = joinedRole();
    std::lock_guard lock(m_mu);
    m_world.captures.push_back(m.id);
    if (timesLeft() <= 0) {
        return error(NO_TIMES_LEFT);
    }
    // The list contains the held mines, so an id found in it is taken, whoever the owner is, and
    // an id not found is free to capture.
    const bool held = std::any_of(m_world.mines.begin(), m_world.mines.end(),
                                  [&](const qz_net::s_mine& mine) { return mine.id == m.id; });
    if (held) {
        return error(MINE_HELD);
    }
    qz_net::s_mine mine;
    mine.id = m.id;
    mine.owner = selfRole(joined);
    // Nothing in this class counts left_sec down. The harvest compares the stored value, so a test
    // sets it to 0 to make the mine ready.
    mine.left_sec = m_world.productionSeconds;
    m_world.mines.push_back(mine);
    auto done = std::make_shared<qz_net::seize_capture_success_s2c>();
    done->id = m.id;
    auto added = std::make_shared<qz_net::seize_add_mine_s2c>();
    added->mine = mine;
    Replies out{done, added};
    for (auto& r : usedOne()) {
        out.push_back(std::move(r));
    }
    return out;
}

// A rob always succeeds once it passes the checks. The mine stays in the list with its owner and
// remaining time unchanged; the player gets the fixed robRewards, and one time is used.
MineAnswers::Replies MineAnswers::onRob(const std::vector<uint8_t>& packet) {
    qz_net::seize_rob_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    const int64_t joined = joinedRole();
    std::lock_guard lock(m_mu);
    m_world.robs.push_back(m.id);
    if (timesLeft() <= 0) {
        return error(NO_TIMES_LEFT);
    }
    // Id and owner must both match, so a request naming a former owner is refused. Robbing the
    // player's own mine is refused with the same code.
    auto it = std::find_if(m_world.mines.begin(), m_world.mines.end(), [&](const qz_net::s_mine& mine) {
        return mine.id == m.id && mine.owner.roleid == m.owner_roleid;
    });
    if (it == m_world.mines.end() || m.owner_roleid == selfRole(joined).roleid) {
        return error(NOT_THE_OWNER);
    }
    qz_net::s_m_record record;
    // Ids follow the list's size: with two records held, the new one gets id 3.
    record.recordid = static_cast<int64_t>(m_world.records.size()) + 1;
    record.type = ATTACKED;
    record.other = it->owner;
    record.result = MINE_WON;
    // Counts are added up whatever the reward is, so rewards of 300 and 20 add 320 to the record.
    for (const auto& r : m_world.robRewards) {
        record.res_count += r.count;
    }
    // Inserted at the front, so the record list is sent with the newest fight first.
    m_world.records.insert(m_world.records.begin(), record);
    auto replay = std::make_shared<qz_net::seize_hint_s2c>();
    replay->replay_data = {m_world.replay};
    replay->replay_type = MINE_SERVER_CHALLENGE;
    auto won = std::make_shared<qz_net::seize_rob_success_s2c>();
    won->id = m.id;
    won->rewards = m_world.robRewards;
    Replies out{replay, won};
    for (auto& r : usedOne()) {
        out.push_back(std::move(r));
    }
    return out;
}

MineAnswers::Replies MineAnswers::onHarvest(const std::vector<uint8_t>& packet) {
    qz_net::seize_harvest_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    const int64_t joined = joinedRole();
    std::lock_guard lock(m_mu);
    m_world.harvests.push_back(m.id);
    const int64_t self = selfRole(joined).roleid;
    // Ownership is tested before readiness: someone else's mine gives NOT_THE_OWNER even when its
    // time has run out.
    auto it = std::find_if(m_world.mines.begin(), m_world.mines.end(),
                           [&](const qz_net::s_mine& mine) { return mine.id == m.id && mine.owner.roleid == self; });
    if (it == m_world.mines.end()) {
        return error(NOT_THE_OWNER);
    }
    if (it->left_sec > 0) {
        return error(NOT_READY);
    }
    // The mine leaves the list, which makes it free for another capture. The iterator is invalid
    // from here on, so the reply takes the id from the request.
    m_world.mines.erase(it);
    auto rewards = std::make_shared<qz_net::seize_rewards_s2c>();
    rewards->rewards = m_world.harvestRewards;
    auto freed = std::make_shared<qz_net::seize_delete_mine_s2c>();
    freed->id = m.id;
    return {rewards, freed};
}

MineAnswers::Replies MineAnswers::onBuyTimes(const std::vector<uint8_t>& packet) {
    qz_net::seize_buy_times_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.purchases.push_back(m.times);
    // A count the bought total cannot hold is refused like an empty one.
    if (m.times <= 0 || m.times > INT32_MAX - m_world.counters.bought_times) {
        return error(NO_TIMES_LEFT);
    }
    m_world.counters.bought_times += m.times;
    auto bought = std::make_shared<qz_net::seize_update_buy_times_s2c>();
    // The client is sent the new total, after the success message, and timesLeft counts the
    // purchase from the next request on.
    bought->bought_times = m_world.counters.bought_times;
    return {std::make_shared<qz_net::seize_buy_times_success_s2c>(), bought};
}

MineAnswers::Replies MineAnswers::onRecords() {
    std::lock_guard lock(m_mu);
    auto list = std::make_shared<qz_net::seize_record_list_s2c>();
    list->records = m_world.records;
    return {list};
}

// The packet is decoded only to reject a malformed one, which gets no reply. The same stored
// battle is sent whichever record was asked for.
MineAnswers::Replies MineAnswers::onHint(const std::vector<uint8_t>& packet) {
    qz_net::seize_hint_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto replay = std::make_shared<qz_net::seize_hint_s2c>();
    replay->replay_data = {m_world.replay};
    replay->replay_type = SERVER_REPLAY;
    return {replay};
}

} // namespace kt::peer
