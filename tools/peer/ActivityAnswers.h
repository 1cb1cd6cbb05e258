#pragma once
// The peer's activity hub: the activities open to the player and the reminders (sent with the world
// initialisation, and pushed whole again when a test changes them), the running state of a few
// activities, and the check of a reminder, which clears its state and pushes the change.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`, and push a changed open list with `pushOpenList`.
#include "protocol/acc_charge_activity.h"
#include "protocol/activity_gift.h"
#include "protocol/base_message.h"
#include "protocol/social_page.h"

#include <cstdint>
#include <functional>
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

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerActivityWorld m_world;
};

} // namespace kt::peer
