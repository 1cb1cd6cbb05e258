#pragma once
// The peer's lucky wheel: the wheel levels spun (sent with the world initialisation) and the spin,
// granted for the first level above the highest one spun once the lord has reached it. The slot
// hit names the reward, which reaches the player: gold is pushed as the player's attribute, items
// go to the bag.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/vip_turntable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
struct PeerRole;
struct PeerWorld;

struct PeerLuckyWheelWorld {
    std::vector<int32_t> spun;
    // Wheel level -> its six rewards, slot 1 first.
    std::map<int32_t, std::vector<qz_net::rw>> wheels;
    // The slot the next spin hits (1..6).
    uint8_t nextSlot = 1;
    // The lord's level and the player's gold; below 0, the role's own at the world initialisation.
    int32_t lordLevel = -1;
    int32_t gold = -1;
    // What the client sent, in order.
    std::vector<int32_t> requests;
};

class LuckyWheelAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NOT_DUE = 25701;

    explicit LuckyWheelAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~LuckyWheelAnswers();
    LuckyWheelAnswers(const LuckyWheelAnswers&) = delete;
    LuckyWheelAnswers& operator=(const LuckyWheelAnswers&) = delete;

    void with(const std::function<void(PeerLuckyWheelWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onTurn(const std::vector<uint8_t>& packet);
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerLuckyWheelWorld m_world;
};

} // namespace kt::peer
