#pragma once
// The peer's speed-up gift event: its state (open or not, the time left, the player's total
// speed-up seconds and the steps claimed) sent with the world initialisation; the ranking; and
// claims of a step, which the total must have reached and which may be claimed once: its items go
// to the bag before the answer with the new claimed list. Anything else is refused with the
// family's error.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/sign_in_speedup.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
struct PeerWorld;

struct PeerSpeedupStep {
    int32_t seconds = 0;
    std::vector<qz_net::rw> rewards;
};

struct PeerSpeedupGiftWorld {
    uint8_t actTag = 1;
    int32_t leftSec = 86400;
    int32_t totalSeconds = 0;
    std::vector<int32_t> claimed;
    // The reward steps by id.
    std::map<int32_t, PeerSpeedupStep> steps;
    std::vector<qz_net::msg_rank_info> rank;
    int32_t selfIndex = 0;
    // What the client asked, in order.
    int rankQueries = 0;
    std::vector<int32_t> claims;
};

class SpeedupGiftAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NOT_CLAIMABLE = 34101;

    SpeedupGiftAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~SpeedupGiftAnswers();
    SpeedupGiftAnswers(const SpeedupGiftAnswers&) = delete;
    SpeedupGiftAnswers& operator=(const SpeedupGiftAnswers&) = delete;

    void with(const std::function<void(PeerSpeedupGiftWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onRank();
    Replies onReward(const std::vector<uint8_t>& packet);

    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerSpeedupGiftWorld m_world;
};

} // namespace kt::peer
