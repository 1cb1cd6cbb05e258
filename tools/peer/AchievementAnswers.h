#pragma once
// The peer's achievements: the player's open achievements and the ones mirrored to the store's
// game service, sent with the world initialisation; progress the peer makes (an achievement
// reaching its goal is pushed on the client's next poll); and claims: a reached achievement's
// items go to the bag, the reward answer follows, then the achievement leaves the list or its
// successor takes its place. A claim of an achievement that is not reached is refused with the
// family's error.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/achievement.h"
#include "protocol/base_message.h"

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

struct PeerAchievementWorld {
    std::vector<qz_net::ac> achieves;
    // The rewards of an achievement, as item or resource id and count.
    std::map<int32_t, std::vector<qz_net::rw>> rewards;
    // The achievement that follows a claimed one (none: the claimed one just goes).
    std::map<int32_t, qz_net::ac> successors;
    // The achievements the server mirrors to the store's game service.
    std::vector<int32_t> googleIds;
    // What the client claimed, in order.
    std::vector<int32_t> claims;
};

class AchievementAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NOT_REACHED = 13001;

    AchievementAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~AchievementAnswers();
    AchievementAnswers(const AchievementAnswers&) = delete;
    AchievementAnswers& operator=(const AchievementAnswers&) = delete;

    void with(const std::function<void(PeerAchievementWorld&)>& fn);
    // The achievement reaches its goal (state 1, the value given); the client hears of it at its
    // next poll. An achievement the player does not have is ignored.
    void complete(int32_t protoid, int32_t value);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onReward(const std::vector<uint8_t>& packet);
    Replies onPoll();

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerAchievementWorld m_world;
    std::vector<qz_net::ac> m_progress; // reached, not yet pushed
};

} // namespace kt::peer
