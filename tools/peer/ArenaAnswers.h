#pragma once
// The peer's arena: the player's rank and counters sent with the world initialisation; rivals
// proposed from four arrays (a request and a refresh answer the same arrays); a challenge answered
// with the live battle it holds (the arena's battle type), refused with the family's error when no
// challenge is left; that battle's result answered with the counters, the new rank (a win over a
// better-ranked rival takes the rival's rank) and, for a better best rank, its notice, then the
// arena result; bought challenges counted and acknowledged; the player's own records and the top
// fights listed as held, and a recording asked for answered with its fight, or the family's error
// when it is not held. What the client sent is kept.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/arena.h"
#include "protocol/base_message.h"
#include "protocol/battle_duel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class BattleAnswers;
class GameServerPeer;
struct PeerWorld;

struct PeerArenaWorld {
    int32_t curRank = 0;
    int32_t bestRank = 0;
    int32_t challengeTimes = 0;
    int32_t buyTimes = 0;
    // The free challenges of a day, as the client's settings table says.
    int32_t freeTimes = 5;
    // The four rival arrays the server proposes.
    std::array<std::vector<qz_net::arena_rival>, 4> rivals;
    // The live battle a challenge starts.
    qz_net::battle_data_init_s2c live;
    std::vector<qz_net::rw> rewards;
    // The player's own recorded fights and the fights at the top of the ladder, in the order sent.
    std::vector<qz_net::arena_record> records;
    std::vector<qz_net::arena_top_record> topRecords;
    // The recordings held, by video id: the fight and its winning side.
    std::map<int64_t, std::pair<qz_net::battle_data, int32_t>> videos;
    // What the client sent, in order.
    std::vector<int64_t> challenges;
    std::vector<int32_t> purchases;
    int32_t rivalRequests = 0;
    int32_t refreshes = 0;
    std::vector<int64_t> videoRequests;
};

class ArenaAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr uint8_t ARENA_BATTLE = 4;
    static constexpr int32_t NO_CHALLENGE_LEFT = 12301;
    static constexpr int32_t NO_SUCH_RIVAL = 12302;
    static constexpr int32_t NO_SUCH_VIDEO = 12303;

    // With `battle`, the result of an arena battle is answered here rather than as an outpost's.
    explicit ArenaAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, BattleAnswers* battle = nullptr);
    ~ArenaAnswers();
    ArenaAnswers(const ArenaAnswers&) = delete;
    ArenaAnswers& operator=(const ArenaAnswers&) = delete;

    void with(const std::function<void(PeerArenaWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onRivals(bool refresh);
    Replies onChallenge(const std::vector<uint8_t>& packet);
    Replies onResult(int64_t rivalId, bool won);
    Replies onBuy(const std::vector<uint8_t>& packet);
    Replies onVideo(const std::vector<uint8_t>& packet);

    PeerWorld* m_peerWorld;
    BattleAnswers* m_battle;
    std::mutex m_mu;
    PeerArenaWorld m_world;
};

} // namespace kt::peer
