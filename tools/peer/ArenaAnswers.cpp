/*
 * Answers the client's arena requests from one world of ranks, counters, rivals and recordings,
 * guarded by `m_mu`. A challenge spans two requests: `onChallenge` sends the battle and leaves a
 * callback in the battle answers' `nextResult`, and the reported result comes back through it to
 * `onResult`, which counts the challenge and moves the ranks. The constructor registers the
 * handlers and the login part; the destructor withdraws the login part and any waiting callback.
 */
#include "tools/peer/ArenaAnswers.h"

#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
constexpr uint8_t ARENA_WON = 1;
constexpr uint8_t ARENA_LOST = 0;

// The request and the refresh are answered with two message types that share these four fields, so
// the type is a parameter. The caller holds `m_mu`, since the arrays belong to the world.
template <class M> std::shared_ptr<M> rivalsOf(const std::array<std::vector<qz_net::arena_rival>, 4>& r) {
    auto m = std::make_shared<M>();
    m->first_rival = r[0];
    m->second_rival = r[1];
    m->third_rival = r[2];
    m->fourth_rival = r[3];
    return m;
}
} // namespace

constinit const PeerFamily ArenaAnswers::family{
    .name = "arena",
    .install = [](PeerFamilies& f) { f.make<ArenaAnswers>(f.peer(), &f.world(), f.find<BattleAnswers>()); },
};

// The handlers capture `this`, so the object has to stay alive while the peer can still dispatch
// requests to them.
ArenaAnswers::ArenaAnswers(GameServerPeer& peer, PeerWorld* world, BattleAnswers* battle)
    : m_peerWorld(world), m_battle(battle) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::arena_request_rivals_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onRivals(false); });
    peer.onRequest(qz_net::arena_refresh_rivals_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onRivals(true); });
    peer.onRequest(qz_net::arena_challenge_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onChallenge(packet); });
    peer.onRequest(qz_net::arena_buy_times_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onBuy(packet); });
    peer.onRequest(qz_net::arena_records_list_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        auto m = std::make_shared<qz_net::arena_records_list_s2c>();
        m->records = m_world.records;
        return Replies{m};
    });
    peer.onRequest(qz_net::arena_query_top_records_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        auto m = std::make_shared<qz_net::arena_return_top_records_s2c>();
        m->records = m_world.topRecords;
        return Replies{m};
    });
    peer.onRequest(qz_net::arena_record_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onVideo(packet); });
    if (world) {
        std::lock_guard lock(world->mu);
        // Built when a login asks for it, so the message carries the counters of that moment.
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

ArenaAnswers::~ArenaAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
    if (m_battle) {
        // The waiting callback captures this object; left in place, the next battle result would
        // call into a destroyed one.
        m_battle->with([](PeerBattleWorld& w) { w.nextResult = nullptr; });
    }
}

void ArenaAnswers::with(const std::function<void(PeerArenaWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> ArenaAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::arena_init_s2c>();
    init->cur_rank = m_world.curRank;
    init->best_rank = m_world.bestRank;
    init->challenge_times = m_world.challengeTimes;
    init->buy_times = m_world.buyTimes;
    return {init};
}

ArenaAnswers::Replies ArenaAnswers::onRivals(bool refresh) {
    std::lock_guard lock(m_mu);
    if (refresh) {
        ++m_world.refreshes;
        return {rivalsOf<qz_net::arena_rivals_update_s2c>(m_world.rivals)};
    }
    ++m_world.rivalRequests;
    return {rivalsOf<qz_net::arena_rivals_s2c>(m_world.rivals)};
}

ArenaAnswers::Replies ArenaAnswers::onChallenge(const std::vector<uint8_t>& packet) {
    qz_net::arena_challenge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::shared_ptr<qz_net::battle_data_init_s2c> battle;
    {
        std::lock_guard lock(m_mu);
        // Noted before the checks, so a refused challenge is in the list too.
        m_world.challenges.push_back(m.rival_id);
        auto err = [](int32_t code) {
            auto e = std::make_shared<qz_net::arena_error_s2c>();
            e->err_no = code;
            return Replies{e};
        };
        // With 5 free, 2 bought and 6 fought, 5 + 2 - 6 = 1 and the challenge goes ahead; one more
        // fight makes it 0 and it is refused. This test comes first, so an unknown rival is
        // reported only while a challenge is left.
        if (m_world.freeTimes + m_world.buyTimes - m_world.challengeTimes < 1) {
            return err(NO_CHALLENGE_LEFT);
        }
        bool known = false;
        for (const auto& list : m_world.rivals) {
            for (const auto& r : list) {
                known = known || r.roleid == m.rival_id;
            }
        }
        if (!known) {
            return err(NO_SUCH_RIVAL);
        }
        battle = std::make_shared<qz_net::battle_data_init_s2c>(m_world.live);
        battle->battle_type = ARENA_BATTLE;
    }
    if (m_battle) {
        // Taken outside this world's lock: the battle answers call back into it unlocked.
        m_battle->with([this, rival = m.rival_id](PeerBattleWorld& w) {
            // The rival id is captured by value because the request is gone when the result
            // arrives. Assigning replaces a callback still waiting from an earlier challenge.
            w.nextResult = [this, rival](bool won) { return onResult(rival, won); };
        });
    }
    return {battle};
}

// Reached through `nextResult` after the battle answers have released their lock, so the two locks
// do not nest. The reply holds the counters, then the rank notices, then the result.
ArenaAnswers::Replies ArenaAnswers::onResult(int64_t rivalId, bool won) {
    std::lock_guard lock(m_mu);
    // Counted when the result arrives, so a battle that is not reported uses up no challenge.
    ++m_world.challengeTimes;
    auto times = std::make_shared<qz_net::arena_times_update_s2c>();
    times->challenge_times = m_world.challengeTimes;
    times->buy_times = m_world.buyTimes;
    Replies out{times};
    if (won) {
        // A win over a better-ranked rival exchanges the two ranks.
        for (auto& list : m_world.rivals) {
            for (auto& r : list) {
                // Rank 0 means unranked, and a win then takes the rival's rank whatever it is.
                // Otherwise a smaller number is better: at rank 100 a rival at 80 is exchanged,
                // while one at 120 leaves both ranks alone.
                if (r.roleid != rivalId || (m_world.curRank != 0 && r.rank >= m_world.curRank)) {
                    continue;
                }
                const int32_t theirs = r.rank;
                r.rank = m_world.curRank;
                m_world.curRank = theirs;
                auto rank = std::make_shared<qz_net::arena_cur_rank_update_s2c>();
                rank->cur_rank = theirs;
                out.push_back(rank);
                if (m_world.bestRank == 0 || theirs < m_world.bestRank) {
                    auto best = std::make_shared<qz_net::arena_break_best_rank_s2c>();
                    best->ori_best_rank = m_world.bestRank;
                    best->best_rank = theirs;
                    // From a best of 120 to a new 80 the change is 40; a first rank has nothing to
                    // compare with and sends 0. `bestRank` must still hold the old value here.
                    best->rank_changed = m_world.bestRank == 0 ? 0 : m_world.bestRank - theirs;
                    m_world.bestRank = theirs;
                    out.push_back(best);
                }
            }
        }
    }
    auto result = std::make_shared<qz_net::arena_battle_result_s2c>();
    result->result = won ? ARENA_WON : ARENA_LOST;
    result->roleid = static_cast<int32_t>(rivalId);
    if (won) {
        result->rewards = m_world.rewards;
    }
    out.push_back(result);
    return out;
}

ArenaAnswers::Replies ArenaAnswers::onBuy(const std::vector<uint8_t>& packet) {
    qz_net::arena_buy_times_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.purchases.push_back(m.add_times);
    // A negative request is kept in `purchases` as sent but adds 0, so the bought count does not
    // go down.
    m_world.buyTimes += std::max(m.add_times, 0);
    auto times = std::make_shared<qz_net::arena_times_update_s2c>();
    times->challenge_times = m_world.challengeTimes;
    times->buy_times = m_world.buyTimes;
    return {times, std::make_shared<qz_net::arena_buy_times_success_s2c>()};
}

ArenaAnswers::Replies ArenaAnswers::onVideo(const std::vector<uint8_t>& packet) {
    qz_net::arena_record_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.videoRequests.push_back(m.videoid);
    const auto it = m_world.videos.find(m.videoid);
    if (it == m_world.videos.end()) {
        auto e = std::make_shared<qz_net::arena_error_s2c>();
        e->err_no = NO_SUCH_VIDEO;
        return {e};
    }
    auto reply = std::make_shared<qz_net::arena_record_s2c>();
    reply->data = it->second.first;
    reply->winfaction = it->second.second;
    return {reply};
}

} // namespace kt::peer
