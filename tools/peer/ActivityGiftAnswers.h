#pragma once
// The peer's gift and fund activities: the growth fund (bought or not, the levels taken, a reward
// per level), the login gift (taken once while it runs), the open gift (a series of steps opened
// for gold), the accumulated gold spending (grades taken once reached) and the meals. Each claim is
// checked against the world, changes it and pushes the change: gold and stamina reach the role,
// items the bag, and the taken state the client.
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
class ItemAnswers;
struct PeerRole;
struct PeerWorld;

struct PeerGiftWorld {
    // The growth fund: bought, the levels taken and each level's rewards.
    uint8_t growthTag = 0;
    std::vector<int32_t> growthTaken;
    std::map<int32_t, std::vector<qz_net::rw>> growthRewards;
    // The login gift.
    uint8_t loginGiftTag = 0;
    int32_t loginGiftLeftSec = 0;
    bool loginGiftTaken = false;
    std::vector<qz_net::rw> loginGiftRewards;
    // The open gift: the steps opened, and each step's gold cost and rewards, in order.
    uint8_t openGiftTag = 0;
    int32_t openGiftLeftSec = 0;
    int32_t openGiftCount = 0;
    struct Step {
        int32_t cost = 0;
        std::vector<qz_net::rw> rewards;
    };
    std::vector<Step> openGiftSteps;
    // The accumulated gold spending: the gold spent, the grades taken, each grade's gold and rewards.
    uint8_t accCostTag = 0;
    int32_t accCostLeftSec = 0;
    int32_t accCostGold = 0;
    std::vector<uint8_t> accCostTaken;
    std::map<int32_t, std::pair<int32_t, std::vector<qz_net::rw>>> accCostGrades;
    // The meals: the one that can be eaten now (0 none) and the stamina a meal gives.
    uint8_t foodType = 0;
    int32_t foodStamina = 0;
    // The download gift (player option 105): taken, and the gold it gives.
    bool downloadGiftTaken = true;
    int32_t downloadGiftGold = 500;
};

class ActivityGiftAnswers {
public:
    static const PeerFamily family;

    ActivityGiftAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~ActivityGiftAnswers();
    ActivityGiftAnswers(const ActivityGiftAnswers&) = delete;
    ActivityGiftAnswers& operator=(const ActivityGiftAnswers&) = delete;

    void with(const std::function<void(PeerGiftWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onGrowthReward(const std::vector<uint8_t>& packet);
    Replies onLoginGift();
    Replies onOpenGift();
    Replies onAccCostReward(const std::vector<uint8_t>& packet);
    Replies onEat();
    Replies onSetOption(const std::vector<uint8_t>& packet);
    // The rewards reach the role's gold and stamina and the bag; the pushes that tell the client.
    Replies give(const std::vector<qz_net::rw>& rewards);
    // Changes the joined role's gold (none when it has too little and `onlyIfEnough`); the new
    // amount, or -1 when refused or without a role.
    int32_t changeGold(int32_t delta, bool onlyIfEnough);
    int32_t changeStamina(int32_t delta);
    int32_t lordLevel();

    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerGiftWorld m_world;
};

} // namespace kt::peer
