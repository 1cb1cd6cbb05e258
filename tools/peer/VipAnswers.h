#pragma once
// The peer's VIP standing: level, experience, the gifts bought and the experience waiting, sent
// with the world initialisation. A gift is sold at its level to a player who has reached it, once;
// taking the waiting experience adds it and raises the level past each threshold reached. Both
// push the changed standing before their reply.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/records.h"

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

struct PeerVipWorld {
    int32_t level = 0;
    int32_t exp = 0;
    std::vector<int32_t> bought;
    int32_t waiting = 0;
    // Experience at which each level is reached, from level 0.
    std::vector<int32_t> thresholds{0, 100, 300, 600};
    struct Gift {
        int32_t level = 0;
        std::vector<qz_net::rw> rewards;
    };
    std::map<int32_t, Gift> gifts;
    // The rewards of taking the waiting experience.
    std::vector<qz_net::rw> expRewards;
};

class VipAnswers {
public:
    static const PeerFamily family;
    static constexpr int32_t ERR_NOT_SOLD = 4851;

    explicit VipAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~VipAnswers();
    VipAnswers(const VipAnswers&) = delete;
    VipAnswers& operator=(const VipAnswers&) = delete;

    void with(const std::function<void(PeerVipWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onBuy(const std::vector<uint8_t>& packet);
    Replies onReceive();

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerVipWorld m_world;
};

} // namespace kt::peer
