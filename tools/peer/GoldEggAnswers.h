#pragma once
// The peer's gold egg: the event's state (sent with the world initialisation), the smashes (a
// normal one costs its grade's gold unless it is the free one, counts down to the super egg and
// adds to the smash count; the super egg is free and starts the count again), the ranking, the
// target rewards and the server gifts, which go to the first player to take them.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/gold_egg.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerRole;
struct PeerWorld;

struct PeerGoldEggGrade {
    int32_t smashes = 1;
    int32_t cost = 10;
};

struct PeerGoldEggGift {
    int32_t id = 0;
    uint8_t type = 1;
    std::vector<qz_net::rw> rewards;
    qz_net::display_role from;
};

struct PeerGoldEggWorld {
    bool running = true;
    int32_t leftSec = 3600;
    // The player's gold; below 0, the role's own at the world initialisation.
    int32_t gold = -1;
    // Normal smashes before the super egg, and how many a new round starts with.
    int32_t freeMore = 3;
    int32_t superEvery = 3;
    // Seconds until the free smash (0: the next grade-1 smash is free), and the wait after one.
    int32_t freeAfterSec = 0;
    int32_t freeWait = 600;
    int32_t accCount = 0;
    std::vector<int32_t> recved;
    // Grades 1..3.
    std::map<int32_t, PeerGoldEggGrade> grades{{1, {1, 10}}, {2, {10, 90}}, {3, {50, 400}}};
    // Target reward id -> (target, rewards).
    std::map<int32_t, std::pair<int32_t, std::vector<qz_net::rw>>> targets;
    std::vector<qz_net::rw> normalRewards{qz_net::rw{}};
    std::vector<qz_net::rw> superRewards{qz_net::rw{}};
    std::vector<qz_net::msg_rank_info> rank;
    int32_t selfIndex = 0;
    std::vector<PeerGoldEggGift> gifts;
    // What the client sent, in order.
    int opens = 0;
    std::vector<int32_t> smashes; // grade, 0 for the super egg
    std::vector<int32_t> taken;
};

class GoldEggAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t GOLD_NOT_ENOUGH = 10002;
    static constexpr int32_t NOT_RUNNING = 30001;
    static constexpr int32_t BAD_GRADE = 30002;
    static constexpr int32_t NOT_SUPER = 30003;
    static constexpr int32_t NOT_REACHED = 30004;
    static constexpr int32_t GIFT_GONE = 30005;

    explicit GoldEggAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~GoldEggAnswers();
    GoldEggAnswers(const GoldEggAnswers&) = delete;
    GoldEggAnswers& operator=(const GoldEggAnswers&) = delete;

    void with(const std::function<void(PeerGoldEggWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onOpen();
    Replies onSmash(const std::vector<uint8_t>& packet);
    Replies onSuper();
    Replies onRank();
    Replies onTarget(const std::vector<uint8_t>& packet);
    Replies onGift(const std::vector<uint8_t>& packet);
    qz_net::MessagePtr state() const;
    qz_net::MessagePtr goldUpdate() const;
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerGoldEggWorld m_world;
};

} // namespace kt::peer
