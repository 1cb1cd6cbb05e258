/*
 * A small set of counters behind one mutex is turned into messages at login, on an evaluation and
 * on a rank query. The constructor registers the two request handlers and, when a peer world is
 * given, a login part that the destructor takes back. That login part also stores the role id
 * which `onEvaluate` compares against, so until a login has run a player's own id is not
 * recognised.
 */
#include "tools/peer/EvaluateAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <memory>

namespace kt::peer {

namespace {
constexpr int32_t LIKE = 1;
} // namespace

constinit const PeerFamily EvaluateAnswers::family{
    .name = "evaluate",
    .install = [](PeerFamilies& f) { f.make<EvaluateAnswers>(f.peer(), &f.world()); },
};

EvaluateAnswers::EvaluateAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::like_hate_do_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onEvaluate(packet); });
    peer.onRequest(qz_net::like_hate_query_self_rank_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.rankQueries;
        return Replies{std::make_shared<qz_net::like_hate_query_self_rank_s2c>(m_world.likeRank)};
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) {
                                {
                                    // The inner scope releases the mutex before `initMessages`
                                    // locks it again; `std::mutex` is not recursive, so holding it
                                    // across the call would deadlock.
                                    std::lock_guard own(m_mu);
                                    m_roleId = role.roleid;
                                }
                                return initMessages();
                            }});
    }
}

EvaluateAnswers::~EvaluateAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        // Replaces the callback that captured `this`, so a later login does not reach a destroyed
        // object.
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void EvaluateAnswers::with(const std::function<void(PeerEvaluateWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> EvaluateAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::like_hate_init_s2c>();
    init->like_times = m_world.likeTimes;
    init->hate_times = m_world.hateTimes;
    init->be_like = m_world.beLike;
    init->be_hate = m_world.beHate;
    init->records = m_world.records;
    return {init};
}

EvaluateAnswers::Replies EvaluateAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::like_hate_error_s2c>();
    e->err_no = code;
    return {e};
}

EvaluateAnswers::Replies EvaluateAnswers::onEvaluate(const std::vector<uint8_t>& packet) {
    qz_net::like_hate_do_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    PeerEvaluateWorld& w = m_world;
    // Everything other than 1 is counted as a dislike: a type of 7 becomes 2 here, while the
    // record and the success keep the 7.
    const int32_t type = m.type == LIKE ? LIKE : 2;
    // Recorded ahead of the checks, so refused evaluations appear in the list too.
    w.evaluations.emplace_back(m.roleid, m.type);
    if (m.roleid == 0 || m.roleid == m_roleId) {
        return error(NO_SUCH_ROLE);
    }
    // A reference to the counter of the chosen kind, so likes and dislikes have separate limits.
    // With a limit of 5, the fifth like finds 4 and passes, the sixth finds 5 and is refused.
    int32_t& given = type == LIKE ? w.likeTimes : w.hateTimes;
    if (given >= w.maxTimes) {
        return error(NO_TIMES_LEFT);
    }
    ++given;
    auto times = std::make_shared<qz_net::like_hate_add_times_s2c>();
    times->type = static_cast<uint8_t>(type);
    auto ok = std::make_shared<qz_net::like_hate_do_success_s2c>();
    ok->roleid = m.roleid;
    ok->type = m.type;
    return {times, ok};
}

} // namespace kt::peer
