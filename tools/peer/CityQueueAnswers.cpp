/*
 * Answers the city's shop, speed-up and collection requests from one in-memory world that `m_mu`
 * guards. The constructor binds four request ids to handlers, and each handler locks, decodes its
 * packet, notes the id in `answered`, changes the world and returns the replies to send. Both
 * collection requests end in `collect`, and both kinds of resource gain add to the same `purse`.
 * Queue times are not kept here: a time item reaches into the city answers' world through their
 * `with`, while `m_mu` is still held. At login, `initMessages` is called back to report the
 * current outputs.
 */
#include "tools/peer/CityQueueAnswers.h"

#include "protocol/building.h"
#include "protocol/construct_queue.h"
#include "protocol/kvobject.h"
#include "protocol/player_state.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <chrono>

namespace kt::peer {

namespace {

// Collection errors travel in the building family's message; both purchase handlers refuse with
// `construct_queue_error_s2c` instead.
qz_net::MessagePtr resError(int32_t code) {
    auto m = make<qz_net::building_res_error_s2c>();
    m->err_no = code;
    return m;
}

// A nonzero `now` is a fixed clock, so remaining times can be computed from an arranged moment;
// zero means the system clock in whole seconds. The argument belongs to the city answers, so call
// this inside their `with`.
int64_t cityNow(const PeerCityWorld& w) {
    if (w.now != 0) {
        return w.now;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

constinit const PeerFamily CityQueueAnswers::family{
    .name = "cityQueue",
    .install = [](PeerFamilies& f) { f.make<CityQueueAnswers>(f.peer(), &f.world(), f.find<CityAnswers>()); },
};

// The request handlers capture `this`, so the object must stay at its address for as long as the
// peer can call them.
CityQueueAnswers::CityQueueAnswers(GameServerPeer& peer, PeerWorld* world, CityAnswers* city)
    : m_peerWorld(world), m_city(city) {
    using R = PeerRequest;
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::construct_queue_cd_buy_use_c2s::MSG_ID,
                   [this](const R&, const P& p) { return onBuyAndUse(p); });
    peer.onRequest(qz_net::building_res_collect_c2s::MSG_ID, [this](const R&, const P& p) { return onCollect(p); });
    peer.onRequest(qz_net::building_res_collect_one_key_c2s::MSG_ID,
                   [this](const R&, const P&) { return onCollectAll(); });
    peer.onRequest(qz_net::construct_queue_slg_res_buy_use_c2s::MSG_ID,
                   [this](const R&, const P& p) { return onResBuyAndUse(p); });
    // The login calls `messages` with the world's lock held, and `initMessages` then takes `m_mu`.
    // The lock order is therefore world first, `m_mu` second: code that holds `m_mu` must not lock
    // `world->mu`, or the two threads can block each other.
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// The stored callback captures `this`, so an empty part replaces it before the members go away.
// Doing so under the world's lock keeps it from overlapping a login that is using the part.
CityQueueAnswers::~CityQueueAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// `fn` runs under `m_mu`, which is not recursive: calling `with` or `initMessages` from inside it
// would deadlock.
void CityQueueAnswers::with(const std::function<void(PeerCityQueueWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> CityQueueAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = make<qz_net::building_res_collect_init_s2c>();
    init->output_list = m_world.outputs;
    return {init};
}

CityQueueAnswers::Replies CityQueueAnswers::onBuyAndUse(const std::vector<uint8_t>& packet) {
    qz_net::construct_queue_cd_buy_use_c2s m;
    std::lock_guard lock(m_mu);
    // A packet that does not decode gets no reply and leaves no trace in `answered`; a request
    // refused further down is still recorded there.
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::construct_queue_cd_buy_use_c2s::MSG_ID);
    auto good = m_world.goods.find(m.goods_id);
    // A good with no seconds is a resource good and cannot shorten a queue. A negative count would
    // turn the cut into an extension, and without the city answers there is no queue to change, so
    // these cases share one error.
    if (good == m_world.goods.end() || good->second.seconds <= 0 || m.goods_count <= 0 || !m_city) {
        return {errorOf<qz_net::construct_queue_error_s2c>(ERR_NO_GOOD)};
    }
    // Widened before multiplying, because the product can pass 32 bits: 86400 seconds times 30000
    // items is 2,592,000,000, above INT32_MAX.
    const int64_t cut = int64_t{good->second.seconds} * m.goods_count;
    Replies out;
    // The lambda fills `out` by reference, with `m_mu` held throughout. Code running inside the
    // city answers' `with` must therefore not call back into this object.
    m_city->with([&](PeerCityWorld& w) {
        auto q = std::find_if(w.queues.begin(), w.queues.end(), [&](const PeerCityQueue& e) { return e.q.id == m.id; });
        if (q == w.queues.end()) {
            out.push_back(errorOf<qz_net::construct_queue_error_s2c>(CityAnswers::ERR_NO_QUEUE));
            return;
        }
        // The end may move into the past; only the reported time is held at zero. With an end of
        // 1000, a clock of 900 and a cut of 300, the end becomes 700, the client is told 0 seconds
        // left, and the speed-up message still says 300.
        q->end -= cut;
        auto ok = make<qz_net::construct_queue_speedup_success_s2c>();
        ok->id = m.id;
        ok->speedup_second = static_cast<int32_t>(std::min<int64_t>(cut, INT32_MAX));
        auto upd = make<qz_net::construct_queue_update_data_s2c>();
        // The remaining time is written to the message's copy; the stored `q->q` keeps its own
        // value, and `q->end` is what carries the change.
        upd->data = q->q;
        upd->data.target_left_sec = static_cast<int32_t>(std::max<int64_t>(0, q->end - cityNow(w)));
        out = {ok, upd};
    });
    return out;
}

// The caller must hold `m_mu`; this method does not lock. A location listed twice pays once, since
// the second pass finds its output already at zero.
CityQueueAnswers::Replies CityQueueAnswers::collect(const std::vector<int32_t>& locations) {
    auto merge = make<qz_net::building_res_collect_update_s2c>();
    auto success = make<qz_net::building_res_collect_success_s2c>();
    auto attrs = make<qz_net::object_update_s2c>();
    for (int32_t location : locations) {
        auto rec = std::find_if(m_world.outputs.begin(), m_world.outputs.end(),
                                [location](const qz_net::resource_output& r) { return r.location == location; });
        if (rec == m_world.outputs.end() || rec->output <= 0) {
            continue;
        }
        const int32_t amount = rec->output;
        // Zeroed before the record is copied into the merge, so the client receives the emptied
        // state; the collected quantity survives in `amount`.
        rec->output = 0;
        merge->output_list.push_back(*rec);
        auto what = m_world.collects.find(location);
        // A building without a `collects` entry is still emptied and reported, but yields no
        // reward and no purse change.
        if (what == m_world.collects.end()) {
            continue;
        }
        qz_net::rw reward;
        reward.protoid = what->second.first;
        reward.count = amount;
        success->items.push_back(reward);
        const uint32_t key = what->second.second;
        // The purse entry starts at zero if absent. The update carries running totals, not gains:
        // with 100 held, two buildings of the same key giving 30 and 20 add the entries 130 and
        // then 150.
        int64_t& held = m_world.purse[key];
        held += amount;
        attrs->attrs.emplace_back(key, amountOf(key, held));
    }
    if (merge->output_list.empty()) {
        return {resError(ERR_NOTHING_TO_COLLECT)};
    }
    return {merge, success, attrs};
}

CityQueueAnswers::Replies CityQueueAnswers::onCollect(const std::vector<uint8_t>& packet) {
    qz_net::building_res_collect_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::building_res_collect_c2s::MSG_ID);
    return collect({m.location});
}

CityQueueAnswers::Replies CityQueueAnswers::onCollectAll() {
    std::lock_guard lock(m_mu);
    m_world.answered.push_back(qz_net::building_res_collect_one_key_c2s::MSG_ID);
    std::vector<int32_t> all;
    for (const auto& r : m_world.outputs) {
        all.push_back(r.location);
    }
    return collect(all);
}

CityQueueAnswers::Replies CityQueueAnswers::onResBuyAndUse(const std::vector<uint8_t>& packet) {
    qz_net::construct_queue_slg_res_buy_use_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::construct_queue_slg_res_buy_use_c2s::MSG_ID);
    auto good = m_world.goods.find(m.goods_id);
    // A zero `resAttr` marks a good that adds no resource, such as a pure time item.
    if (good == m_world.goods.end() || good->second.resAttr == 0 || m.goods_count <= 0) {
        return {errorOf<qz_net::construct_queue_error_s2c>(ERR_NO_GOOD)};
    }
    const PeerCityGood& g = good->second;
    const int64_t added = g.resAmount * m.goods_count;
    int64_t& held = m_world.purse[g.resAttr];
    held += added;
    // The two replies carry different figures: with 500 held, three goods of 1000 each give a new
    // total of 3500 in the attribute update and 3000 in `res_count`.
    auto attrs = make<qz_net::object_update_s2c>();
    attrs->attrs.emplace_back(g.resAttr, amountOf(g.resAttr, held));
    auto ok = make<qz_net::construct_queue_slg_res_buy_use_ok_s2c>();
    ok->res_type = g.resType;
    ok->res_count = static_cast<int32_t>(std::clamp<int64_t>(added, INT32_MIN, INT32_MAX));
    return {attrs, ok};
}

} // namespace kt::peer
