/*
 * Serves the rankings from one map of lists: the overview gives the player's place in each list,
 * the list request gives one list in full. Both handlers note what was asked under m_mu, so tests
 * can set the lists and read the requests through `with`. Nothing is sent at login, so the shared
 * world is left unused.
 */
#include "tools/peer/RankAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"

#include <memory>

namespace kt::peer {

constinit const PeerFamily RankAnswers::family{
    .name = "rankings",
    .install = [](PeerFamilies& f) { f.make<RankAnswers>(f.peer(), &f.world()); },
};

RankAnswers::RankAnswers(GameServerPeer& peer, PeerWorld*) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::rank_query_self_indexs_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onOverview(); });
    peer.onRequest(qz_net::rank_infos_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onList(p); });
}

void RankAnswers::with(const std::function<void(PeerRankWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

RankAnswers::Replies RankAnswers::onOverview() {
    std::lock_guard lock(m_mu);
    ++m_world.overviews;
    auto reply = std::make_shared<qz_net::rank_self_indexs_s2c>();
    for (const auto& [type, list] : m_world.lists) {
        qz_net::rank_self_index entry;
        // The type travels as one byte, so only keys from 0 to 255 arrive unchanged.
        entry.type = static_cast<uint8_t>(type);
        entry.index = list.selfIndex;
        reply->indexs.push_back(entry);
    }
    return {reply};
}

RankAnswers::Replies RankAnswers::onList(const std::vector<uint8_t>& packet) {
    qz_net::rank_infos_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Noted before the lookup, so a type that is then refused shows up too.
    m_world.asked.push_back(m.type);
    // find, not operator[], which would add an empty list for an unknown type and make it appear
    // in the next overview.
    auto it = m_world.lists.find(m.type);
    if (it == m_world.lists.end()) {
        auto e = std::make_shared<qz_net::rank_error_s2c>();
        e->err_no = NO_SUCH_RANKING;
        return {e};
    }
    auto reply = std::make_shared<qz_net::rank_infos_s2c>();
    reply->type = m.type;
    reply->infos = it->second.infos;
    reply->self_index = it->second.selfIndex;
    return {reply};
}

} // namespace kt::peer
