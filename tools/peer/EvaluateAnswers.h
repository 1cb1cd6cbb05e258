#pragma once
// The peer's likes and dislikes: the counts given and received and the evaluations received, sent
// with the world initialisation; an evaluation of another player counted against the day's most
// of its kind (refused past it, or of the player itself or of nobody) and answered with its count
// and its success; the player's place in the like ranking as arranged. What the client sent is
// kept.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/evaluation.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerEvaluateWorld {
    // The most evaluations of one kind a day, as the client's like_hate_common_proto row "1".
    int32_t maxTimes = 5;
    int32_t likeTimes = 0;
    int32_t hateTimes = 0;
    int32_t beLike = 0;
    int32_t beHate = 0;
    std::vector<qz_net::like_hate_record> records;
    int32_t likeRank = 0;
    // What the client sent, in order: (role id, type).
    std::vector<std::pair<int64_t, int32_t>> evaluations;
    int32_t rankQueries = 0;
};

class EvaluateAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NO_TIMES_LEFT = 29501;
    static constexpr int32_t NO_SUCH_ROLE = 29502;

    explicit EvaluateAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~EvaluateAnswers();
    EvaluateAnswers(const EvaluateAnswers&) = delete;
    EvaluateAnswers& operator=(const EvaluateAnswers&) = delete;

    void with(const std::function<void(PeerEvaluateWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onEvaluate(const std::vector<uint8_t>& packet);
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerEvaluateWorld m_world;
    int64_t m_roleId = 0;
};

} // namespace kt::peer
