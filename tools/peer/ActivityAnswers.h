#pragma once
// The peer's activity hub: the activities open to the player and the reminders (sent with the world
// initialisation, and pushed whole again when a test changes them), the running state of a few
// activities (the mount charge's among them), and the check of a reminder, which clears its state
// and pushes the change; the accumulated charge's 3-day box, taken once its days are reached, the
// dice board's throw and move, which marks the square reached as received, the accumulated quests'
// rewards and the boss boxes, each taken once its count is reached, and the ten-hero draw's count.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`, and push a changed open list with `pushOpenList`.
#include "protocol/acc_charge_activity.h"
#include "protocol/activity_gift.h"
#include "protocol/base_message.h"
#include "protocol/boss_win_count.h"
#include "protocol/dice.h"
#include "protocol/social_page.h"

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

struct PeerActivityWorld {
    std::vector<int32_t> openIds;
    std::vector<qz_net::event_rmder> reminders;
    // Running activities: the accumulated quests, the accumulated charge and the login gift.
    uint8_t accQuestTag = 0;
    int32_t accQuestLeftSec = 0;
    uint8_t accChargeTag = 0;
    int32_t accChargeDays = 0;
    int32_t accChargeLeftSec = 0;
    uint8_t loginGiftTag = 0;
    int32_t loginGiftLeftSec = 0;
    uint8_t fanPageTag = 0;
    // The mount charge: running, the days charged, seconds left and the VIP experience of a day.
    uint8_t accChargeHorseTag = 0;
    int32_t accChargeHorseDays = 0;
    int32_t accChargeHorseLeftSec = 0;
    int32_t accChargeHorseDayVipExp = 0;
    // The accumulated charge's 3-day box: taken, and what it holds.
    bool accCharge3Taken = false;
    std::vector<qz_net::rw> accCharge3Rewards;
    // The dice board: the squares with dice data, the received squares, the number the next throw
    // shows, the square it leads to (taken on going forward) and each square's rewards.
    std::vector<qz_net::dice_data> diceSquares;
    std::vector<int32_t> diceReceived;
    int32_t diceNextPoint = 1;
    int32_t diceTarget = 0;
    std::vector<qz_net::rw> diceRewards;
    // The accumulated quests: the finished counts of 3, 4 and 5 stars, the taken rewards, and each
    // reward's star level, target and what it gives.
    int32_t accQuestCounts[3] = {0, 0, 0};
    std::vector<int32_t> accQuestTaken;
    struct QuestReward {
        int32_t star = 3;
        int32_t target = 0;
        std::vector<qz_net::rw> rewards;
    };
    std::map<int32_t, QuestReward> accQuestRewards;
    // Beat the boss: running, seconds left, the wins, the counts whose box was taken, and each
    // count's box.
    uint8_t bossTag = 0;
    int32_t bossLeftSec = 0;
    int32_t bossWins = 0;
    std::vector<int32_t> bossTaken;
    std::map<int32_t, std::vector<qz_net::rw>> bossBoxes;
    // The ten-hero draw: running, seconds left, and the luxury draws counted.
    uint8_t drawTag = 0;
    int32_t drawLeftSec = 0;
    int32_t drawTimes = 0;
    // What the client sent, in order.
    std::vector<int32_t> checks;
};

class ActivityAnswers {
public:
    static const PeerFamily family;

    explicit ActivityAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~ActivityAnswers();
    ActivityAnswers(const ActivityAnswers&) = delete;
    ActivityAnswers& operator=(const ActivityAnswers&) = delete;

    void with(const std::function<void(PeerActivityWorld&)>& fn);
    // Sets the open activities and pushes the whole list, as the server does when one opens or ends.
    bool pushOpenList(std::vector<int32_t> ids);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onCheck(const std::vector<uint8_t>& packet);
    Replies onAccCharge3();
    Replies onDiceThrow();
    Replies onDiceForward();
    Replies onAccQuestReward(const std::vector<uint8_t>& packet);
    Replies onBossBox(const std::vector<uint8_t>& packet);

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerActivityWorld m_world;
};

} // namespace kt::peer
