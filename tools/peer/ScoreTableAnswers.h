#pragma once
// The peer's score table: the event's prizes, turn total, times boxes and sequences (sent with the
// world initialisation), the turn records, and the turns themselves: a turn costs score (refused
// when the score is short), lands on the next slots of a fixed list, adds the turn total and a
// record line per prize, and pushes the new score. A times box is received once its turns are
// made, and only once; the sequence panel answers each sequence's number.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/score_table.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerRole;
struct PeerWorld;

struct PeerScoreTableWorld {
    bool running = true;
    int32_t leftSec = 3600;
    int64_t score = 100;
    int32_t oneCost = 10;
    int32_t tenCost = 90;
    int32_t turnTimes = 0;
    std::vector<qz_net::score_table_pool> pool;
    std::vector<qz_net::score_table_times_box> boxes;
    std::vector<qz_net::score_table_seq_proto> sequences;
    std::vector<qz_net::score_table_turn_record> records;
    std::vector<int32_t> recvedBoxes;
    // Sequence id -> its number.
    std::vector<qz_net::score_table_seq_no> seqNumbers;
    // The slots turns land on, in order, over again from the start.
    std::vector<int32_t> landings{1};
    size_t nextLanding = 0;
    // What the client sent, in order.
    int opens = 0;
    std::vector<int32_t> turns;
    int seqPanels = 0;
};

class ScoreTableAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t SCORE_NOT_ENOUGH = 10070;
    static constexpr int32_t NOT_RUNNING = 35001;
    static constexpr int32_t BAD_TURN_COUNT = 35002;
    static constexpr int32_t BOX_NOT_REACHED = 35003;

    explicit ScoreTableAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~ScoreTableAnswers();
    ScoreTableAnswers(const ScoreTableAnswers&) = delete;
    ScoreTableAnswers& operator=(const ScoreTableAnswers&) = delete;

    void with(const std::function<void(PeerScoreTableWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onOpen();
    Replies onTurn(const std::vector<uint8_t>& packet);
    Replies onTimesBox(const std::vector<uint8_t>& packet);
    Replies onSeqPanel();
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerScoreTableWorld m_world;
    std::string m_roleName;
    int64_t m_roleId = 0;
};

} // namespace kt::peer
