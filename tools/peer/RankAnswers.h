#pragma once
// The peer's rankings: one list per ranking type with the player's own place in it. The player's
// own places are answered from the same lists (0 for a list the player is not on).
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/ranking_racing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerRankList {
    std::vector<qz_net::msg_rank_info> infos;
    int32_t selfIndex = 0;
};

struct PeerRankWorld {
    // By ranking type; the overview lists them in type order.
    std::map<int32_t, PeerRankList> lists;
    // What the client asked for, in order.
    std::vector<int32_t> asked;
    int overviews = 0;
};

class RankAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NO_SUCH_RANKING = 68101;

    explicit RankAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    RankAnswers(const RankAnswers&) = delete;
    RankAnswers& operator=(const RankAnswers&) = delete;

    void with(const std::function<void(PeerRankWorld&)>& fn);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onOverview();
    Replies onList(const std::vector<uint8_t>& packet);

    std::mutex m_mu;
    PeerRankWorld m_world;
};

} // namespace kt::peer
