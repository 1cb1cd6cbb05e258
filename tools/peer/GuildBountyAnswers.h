#pragma once
// The peer's guild bounties: the player's publishable slots (publishing one turns it into a
// bounty waiting for an officer's check, under a new id, and takes its price in gold), the
// pending bounties (passed ones go under way, refused ones leave), the bounties under way with
// their progress (answered to the ongoing query), and the finished ones whose rewards the player
// collects one by one or all at once (items go to the bag).
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/guild_bounty.h"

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

struct PeerGuildBountyWorld {
    std::vector<qz_net::bounty_publish> publish;
    std::vector<qz_net::bounty_pending> pending;
    std::vector<qz_net::bounty_ongoing> ongoing;
    std::vector<qz_net::bounty> canReward;
    uint8_t ongoingTag = 0;
    // What collecting a bounty of a prototype gives; what publishing one costs.
    std::map<int32_t, std::vector<qz_net::rw>> rewards;
    std::map<int32_t, int32_t> publishCost;
    // The publishable list a paid refresh deals next, and its price.
    std::vector<qz_net::bounty_publish> nextPublish;
    int32_t refreshCost = 0;
    int32_t gold = 100;
    int32_t pendingSeconds = 3600;
    int64_t nextBountyId = 70001;
    // What the client sent, in order.
    std::vector<int32_t> publishes;
    std::vector<std::pair<int64_t, int32_t>> verifies;
    std::vector<int64_t> collects;
    int queries = 0;
    int refreshes = 0;
    int collectAlls = 0;
};

class GuildBountyAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NO_SUCH_BOUNTY = 29001;
    static constexpr int32_t NO_GOLD = 29002;

    explicit GuildBountyAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~GuildBountyAnswers();
    GuildBountyAnswers(const GuildBountyAnswers&) = delete;
    GuildBountyAnswers& operator=(const GuildBountyAnswers&) = delete;

    void with(const std::function<void(PeerGuildBountyWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onQueryOngoing();
    Replies onPublish(const std::vector<uint8_t>& packet);
    Replies onRefresh();
    Replies onVerify(const std::vector<uint8_t>& packet);
    Replies onCollect(const std::vector<uint8_t>& packet);
    Replies onCollectAll();
    // Takes `price` gold from the player: the gold push, or none when the player has too little.
    bool charge(int32_t price, Replies& out);
    // The bounty's rewards into `given` (items reach the bag through pushes into `out`).
    void give(const qz_net::bounty& b, std::vector<qz_net::rw>& given, Replies& out);
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerGuildBountyWorld m_world;
    qz_net::display_role m_self;
};

} // namespace kt::peer
