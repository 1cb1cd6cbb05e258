/*
 * Simulates a city's buildings and timed construct queues, answering each request with the
 * messages that bring the client to the new state. Requests that take time go through
 * `startQueue`, which stores an end second; `finish` later removes the queue and raises the
 * building, called either by a clear request or by the poll once that second has passed. No timer
 * runs, so an expired queue stays until one of those arrives. Queue and building are linked only
 * by the location in the queue's `extra_data`. The private helpers expect `m_mu` to be held, while
 * the handlers, `with` and `initMessages` take it themselves.
 */
#include "tools/peer/CityAnswers.h"

#include "protocol/guild_help.h"
#include "protocol/technology.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <chrono>

namespace kt::peer {

namespace {

constexpr int32_t BUILD_QUEUE = 1;
// The only status from which `onUpgrade` accepts a level-up; the two below mark a building whose
// queue is still running.
constexpr uint8_t BUILDING_NORMAL = 1;
constexpr uint8_t BUILDING = 2;
constexpr uint8_t UPGRADING = 3;

qz_net::MessagePtr buildingError(int32_t code) {
    auto m = make<qz_net::building_error_s2c>();
    m->err_no = code;
    return m;
}

qz_net::MessagePtr buildingUpdate(const qz_net::building_data& d) {
    auto m = make<qz_net::building_update_data_s2c>();
    m->data = d;
    return m;
}

// The program's city: a new role owns the two buildings every city starts with.
void cityStartingWorld(PeerFamilies& f) {
    // Replaces the whole building list but leaves queues and effects alone. It looks up the
    // `CityAnswers` object, so the install step must have made it first.
    f.get<CityAnswers>().with([](PeerCityWorld& w) { w.buildings = CityAnswers::starterBuildings(); });
}

} // namespace

// `constinit` guarantees initialisation at compile time, so static initialisers in other source
// files can refer to this entry whatever order they run in.
constinit const PeerFamily CityAnswers::family{
    .name = "city",
    .install = [](PeerFamilies& f) { f.make<CityAnswers>(f.peer(), &f.world()); },
    .startingWorld = &cityStartingWorld,
};

// The handlers capture `this`. The poll handler is registered with this object as its key and the
// login part under the family name; the destructor uses the same two keys to take them back.
CityAnswers::CityAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world), m_peer(peer) {
    using R = PeerRequest;
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::building_upgrade_c2s::MSG_ID, [this](const R&, const P& p) { return onUpgrade(p); });
    peer.onRequest(qz_net::building_construct_c2s::MSG_ID, [this](const R&, const P& p) { return onConstruct(p); });
    peer.onRequest(qz_net::construct_queue_clear_cd_c2s::MSG_ID,
                   [this](const R&, const P& p) { return onClearCd(p, false); });
    peer.onRequest(qz_net::construct_queue_free_clear_c2s::MSG_ID,
                   [this](const R&, const P& p) { return onClearCd(p, true); });
    peer.onRequest(qz_net::construct_queue_speedup_c2s::MSG_ID, [this](const R&, const P& p) { return onSpeedUp(p); });
    peer.onRequest(qz_net::guild_queue_help_apply_c2s::MSG_ID, [this](const R&, const P& p) { return onHelp(p); });
    peer.onPoll(this, [this](const R&) { return onPoll(); });
    if (world) {
        // The login part is changed under the login world's own mutex, not `m_mu`, which guards
        // just the city.
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Clears the poll handler and the login part, whose lambdas would otherwise call into a destroyed
// object.
CityAnswers::~CityAnswers() {
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// `fn` runs under `m_mu`, so calling `with` or `initMessages` from inside it would lock the same
// mutex twice.
void CityAnswers::with(const std::function<void(PeerCityWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> CityAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto buildings = make<qz_net::building_init_s2c>();
    buildings->list = m_world.buildings;
    auto queues = make<qz_net::construct_queue_init_s2c>();
    const int64_t t = now();
    for (const auto& q : m_world.queues) {
        qz_net::construct_q rec = q.q;
        // The stored record keeps the full duration from its start, so the time left is worked out
        // on a copy: with an end of 1060 and a clock of 1025 the client gets 35. An overdue queue
        // shows 0 and is not finished here.
        rec.target_left_sec = static_cast<int32_t>(std::max<int64_t>(0, q.end - t));
        queues->list.push_back(rec);
    }
    auto effects = make<qz_net::slg_effects_init_s2c>();
    effects->effects = m_world.effects;
    return {buildings, queues, effects};
}

// A fixed clock stands still until a test moves it, which makes queue expiry repeatable.
int64_t CityAnswers::now() const {
    if (m_world.now != 0) {
        return m_world.now;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The pointer leads into the vector, so adding or removing a building can invalidate it. The first
// match wins; `onConstruct` keeps locations unique by refusing an occupied one.
qz_net::building_data* CityAnswers::building(int32_t location) {
    auto it = std::find_if(m_world.buildings.begin(), m_world.buildings.end(),
                           [location](const qz_net::building_data& d) { return d.location == location; });
    return it == m_world.buildings.end() ? nullptr : &*it;
}

// Valid only until `queues` changes; both `startQueue` and `finish` change it.
PeerCityQueue* CityAnswers::queue(int32_t id) {
    auto it = std::find_if(m_world.queues.begin(), m_world.queues.end(),
                           [id](const PeerCityQueue& q) { return q.q.id == id; });
    return it == m_world.queues.end() ? nullptr : &*it;
}

void CityAnswers::startQueue(Replies& out, int32_t location, bool construct) {
    PeerCityQueue q;
    q.q.id = m_world.nextQueueId++;
    q.q.type = BUILD_QUEUE;
    q.q.duration = m_world.buildSeconds;
    q.q.target_left_sec = m_world.buildSeconds;
    q.q.exist_left_sec = m_world.buildSeconds;
    // `finish` reads the location back from here to find the building the work belongs to.
    q.q.extra_data = {location};
    // With the default 60 seconds and a clock of 1000, the work is done at 1060. This field alone
    // decides expiry; the seconds in the record are for the client.
    q.end = now() + m_world.buildSeconds;
    q.construct = construct;
    m_world.queues.push_back(q);
    auto add = make<qz_net::construct_queue_add_data_s2c>();
    add->data = q.q;
    out.push_back(add);
}

// `index` must be a valid position in `queues`. The queue behind it moves into its place, which
// callers that loop have to allow for.
void CityAnswers::finish(Replies& out, size_t index) {
    // Copied because the erase below would invalidate a reference, and the id, location and kind
    // are needed afterwards.
    const PeerCityQueue q = m_world.queues[index];
    m_world.queues.erase(m_world.queues.begin() + static_cast<std::ptrdiff_t>(index));
    auto del = make<qz_net::construct_queue_delete_data_s2c>();
    del->id = q.q.id;
    out.push_back(del);
    const int32_t location = q.q.extra_data.empty() ? 0 : q.q.extra_data.front();
    qz_net::building_data* b = building(location);
    if (!b) {
        // With no building at that location, the client still learns that the queue is gone, but
        // gets no success message.
        return;
    }
    // Serves both kinds of work: a construction goes from its placeholder level 0 to 1, a level-up
    // for example from 3 to 4.
    b->level += 1;
    b->status = BUILDING_NORMAL;
    out.push_back(buildingUpdate(*b));
    if (q.construct) {
        auto ok = make<qz_net::building_construct_success_s2c>();
        ok->location = location;
        out.push_back(ok);
    } else {
        auto ok = make<qz_net::building_upgrade_success_s2c>();
        ok->location = location;
        out.push_back(ok);
    }
}

CityAnswers::Replies CityAnswers::onUpgrade(const std::vector<uint8_t>& packet) {
    qz_net::building_upgrade_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Noted once the packet decodes, so requests that end in an error are listed too.
    m_world.answered.push_back(qz_net::building_upgrade_c2s::MSG_ID);
    qz_net::building_data* b = building(m.location);
    // A building already being built or levelled up gets the same error as an empty location,
    // which keeps it to one running queue.
    if (!b || b->status != BUILDING_NORMAL) {
        return {buildingError(ERR_NO_BUILDING)};
    }
    Replies out;
    if (m.is_immediately == 1) {
        // Finishing at once raises the level directly and leaves the status normal, so no queue is
        // made.
        b->level += 1;
        out.push_back(buildingUpdate(*b));
        auto ok = make<qz_net::building_upgrade_success_s2c>();
        ok->location = m.location;
        ok->is_immediately = 1;
        out.push_back(ok);
        return out;
    }
    auto start = make<qz_net::building_start_upgrade_s2c>();
    start->location = m.location;
    out.push_back(start);
    // Changed before the update is built, so the client receives the new status; the level stays
    // the same until `finish`.
    b->status = UPGRADING;
    out.push_back(buildingUpdate(*b));
    startQueue(out, m.location, false);
    return out;
}

CityAnswers::Replies CityAnswers::onConstruct(const std::vector<uint8_t>& packet) {
    qz_net::building_construct_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::building_construct_c2s::MSG_ID);
    // A building still under construction occupies its location too, since its record is stored
    // when the work starts.
    if (building(m.location)) {
        return {buildingError(ERR_NO_BUILDING)};
    }
    qz_net::building_data d;
    d.location = m.location;
    d.type = m.type;
    Replies out;
    auto add = make<qz_net::building_add_data_s2c>();
    if (m.is_immediately == 1) {
        d.level = 1;
        d.status = BUILDING_NORMAL;
        m_world.buildings.push_back(d);
        add->data = d;
        out.push_back(add);
        auto ok = make<qz_net::building_construct_success_s2c>();
        ok->location = m.location;
        ok->is_immediately = 1;
        out.push_back(ok);
        return out;
    }
    auto start = make<qz_net::building_start_construct_s2c>();
    start->location = m.location;
    out.push_back(start);
    // Level 0 is a placeholder: `finish` adds one, which brings the new building to level 1. The
    // record has to be stored now, or `finish` would find nothing at this location.
    d.level = 0;
    d.status = BUILDING;
    m_world.buildings.push_back(d);
    add->data = d;
    out.push_back(add);
    startQueue(out, m.location, true);
    return out;
}

// Two requests share this path. `free` picks the message type to decode and record; both finish
// the queue at once, however much time it has left.
CityAnswers::Replies CityAnswers::onClearCd(const std::vector<uint8_t>& packet, bool free) {
    int32_t id = 0;
    std::lock_guard lock(m_mu);
    if (free) {
        qz_net::construct_queue_free_clear_c2s m;
        if (!decodeInto(m, packet)) {
            return {};
        }
        id = m.id;
        m_world.answered.push_back(qz_net::construct_queue_free_clear_c2s::MSG_ID);
    } else {
        qz_net::construct_queue_clear_cd_c2s m;
        if (!decodeInto(m, packet)) {
            return {};
        }
        id = m.id;
        m_world.answered.push_back(qz_net::construct_queue_clear_cd_c2s::MSG_ID);
    }
    if (!queue(id)) {
        return {errorOf<qz_net::construct_queue_error_s2c>(ERR_NO_QUEUE)};
    }
    Replies out;
    // The free variant has no acknowledgement of its own; the messages from `finish` are its whole
    // answer.
    if (!free) {
        auto ok = make<qz_net::construct_queue_clear_cd_success_s2c>();
        ok->id = id;
        out.push_back(ok);
    }
    for (size_t i = 0; i < m_world.queues.size(); ++i) {
        if (m_world.queues[i].q.id == id) {
            finish(out, i);
            // `finish` has erased the entry, so the indexes have shifted and the loop must stop
            // here.
            break;
        }
    }
    return out;
}

CityAnswers::Replies CityAnswers::onSpeedUp(const std::vector<uint8_t>& packet) {
    qz_net::construct_queue_speedup_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::construct_queue_speedup_c2s::MSG_ID);
    PeerCityQueue* q = queue(m.id);
    // A card count of zero or less is refused, as a negative one would push the end further away.
    if (!q || m.card_count <= 0) {
        return {errorOf<qz_net::construct_queue_error_s2c>(ERR_NO_QUEUE)};
    }
    // Multiplied in 64 bits, because the product of two 32-bit values may not fit in 32. Two items
    // at the default 300 seconds cut 600.
    const int64_t cut = int64_t{m_world.itemSeconds} * m.card_count;
    q->end -= cut;
    auto ok = make<qz_net::construct_queue_speedup_success_s2c>();
    ok->id = m.id;
    ok->speedup_second = static_cast<int32_t>(std::min<int64_t>(cut, INT32_MAX));
    auto upd = make<qz_net::construct_queue_update_data_s2c>();
    upd->data = q->q;
    // A cut of 600 on a queue with 60 seconds left puts its end 540 seconds in the past; the
    // client is told 0. The queue remains in the list, and the next poll finishes it.
    upd->data.target_left_sec = static_cast<int32_t>(std::max<int64_t>(0, q->end - now()));
    return {ok, upd};
}

CityAnswers::Replies CityAnswers::onHelp(const std::vector<uint8_t>& packet) {
    qz_net::guild_queue_help_apply_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::guild_queue_help_apply_c2s::MSG_ID);
    if (!queue(m.queue_id)) {
        auto err = make<qz_net::guild_queue_help_error_s2c>();
        err->err_no = ERR_NO_QUEUE;
        return {err};
    }
    // Asking for help only confirms the application; the queue's end does not move.
    auto ok = make<qz_net::guild_queue_help_add_applied_s2c>();
    ok->queue_id = m.queue_id;
    return {ok};
}

CityAnswers::Replies CityAnswers::onPoll() {
    std::lock_guard lock(m_mu);
    ++m_world.polls;
    Replies out;
    // Read once, so every queue in this poll is measured against the same second.
    const int64_t t = now();
    for (size_t i = 0; i < m_world.queues.size();) {
        if (m_world.queues[i].end <= t) {
            // `i` stays put because the erase moves the next queue into this index; advancing
            // would skip it. A queue whose end equals the current second counts as done.
            finish(out, i);
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<qz_net::building_data> CityAnswers::starterBuildings() {
    std::vector<qz_net::building_data> out;
    for (int32_t location : {1, 2}) {
        qz_net::building_data d;
        d.location = location;
        // Each starting building's type equals its location number.
        d.type = location;
        d.level = 1;
        // The same value as `BUILDING_NORMAL`, so `onUpgrade` accepts these buildings straight
        // away.
        d.status = 1;
        out.push_back(d);
    }
    return out;
}

} // namespace kt::peer
