#pragma once
// The peer's level gifts: one gift per lord level, each with its rewards, claimed once the role has
// reached its level. The world initialisation carries every gift with the state the role's level
// gives it (claimed, claimable, locked); a claim is checked against the world, marks the gift
// claimed, puts its gold on the role and its items into the bag, and pushes the new state before the
// reply with the rewards.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
struct PeerRole;
struct PeerWorld;

struct PeerLevelGiftWorld {
    struct Gift {
        int32_t level = 0;
        bool claimed = false;
        std::vector<qz_net::rw> rewards;
    };
    // In the order the initialisation lists them.
    std::vector<Gift> gifts;
    // The level of every claim the client sent, in order.
    std::vector<int32_t> claims;
};

class LevelGiftAnswers {
public:
    static const PeerFamily family;

    LevelGiftAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~LevelGiftAnswers();
    LevelGiftAnswers(const LevelGiftAnswers&) = delete;
    LevelGiftAnswers& operator=(const LevelGiftAnswers&) = delete;

    void with(const std::function<void(PeerLevelGiftWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);
    // The gifts of the packaged content's level_pack_proto rows.
    static std::vector<PeerLevelGiftWorld::Gift> packagedGifts();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onClaim(const std::vector<uint8_t>& packet);
    // The gift's state for a role of `roleLevel`, as the level_pack record carries it.
    static uint8_t stateOf(const PeerLevelGiftWorld::Gift& gift, int32_t roleLevel);
    Replies give(const std::vector<qz_net::rw>& rewards);
    int32_t lordLevel();

    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerLevelGiftWorld m_world;
};

} // namespace kt::peer
