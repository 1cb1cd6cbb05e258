#pragma once
// The peer's guild quests: the dispatch entries offered to the player (dispatching copies of one
// takes its price in gold for each copy, counts them against the entry's maximum and puts the
// copies among the player's dispatched quests; a paid refresh deals new entries), the other
// members' quests open to accept (accepting one makes it the player's, with a time limit), the
// player's accepted quests (a finished one is delivered for the accepter's rewards) and the
// player's dispatched quests (one nobody took can be withdrawn; one delivered by its taker gives
// the dispatcher's rewards, one by one or all at once). Items reach the bag.
//
// Progress is the server's: `progress` and `deliverByTaker` move a quest as other players and the
// game would, and their state pushes ride on the next answer.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/guild_quest.h"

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

// What a quest prototype asks and gives: its goal, the price of a copy, how many copies an entry
// may publish, and the rewards of the member who delivers it and of its dispatcher.
struct PeerQuestProto {
    int32_t goal = 1;
    int32_t price = 10;
    int32_t maxCopies = 3;
    std::vector<qz_net::rw> acceptRewards;
    std::vector<qz_net::rw> disRewards;
};

struct PeerGuildQuestWorld {
    std::vector<qz_net::g_q> canAccept;
    std::vector<qz_net::g_q> accepted;
    std::vector<qz_net::g_q> dispatched;
    std::vector<qz_net::g_dis_q> entries;
    std::map<int32_t, PeerQuestProto> protos;
    // The entries a paid refresh deals next, and its price.
    std::vector<qz_net::g_dis_q> nextEntries;
    int32_t refreshCost = 20;
    int32_t gold = 100;
    int32_t acceptSeconds = 7200;
    int32_t maxAccepted = 3;
    int64_t nextQuestId = 90001;
    // What the client sent, in order.
    std::vector<std::pair<int32_t, int32_t>> dispatches;
    std::vector<int64_t> accepts;
    std::vector<int64_t> abandons;
    std::vector<int64_t> deliveries;
    std::vector<int64_t> claims;
    int listQueries = 0;
    int refreshes = 0;
    int claimAlls = 0;
};

class GuildQuestAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NO_SUCH_QUEST = 14801;
    static constexpr int32_t NO_GOLD = 14802;
    static constexpr int32_t TOO_MANY_COPIES = 14803;
    static constexpr int32_t NOT_FINISHED = 14804;
    static constexpr int32_t TOO_MANY_ACCEPTED = 14805;
    static constexpr int32_t TAKEN = 14806;

    explicit GuildQuestAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~GuildQuestAnswers();
    GuildQuestAnswers(const GuildQuestAnswers&) = delete;
    GuildQuestAnswers& operator=(const GuildQuestAnswers&) = delete;

    void with(const std::function<void(PeerGuildQuestWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

    // The player's accepted quest gains `amount` towards its goal, finished once it reaches it.
    bool progress(int64_t questid, int32_t amount);
    // A member took the player's dispatched quest and delivered it: its reward waits (state 4).
    bool deliverByTaker(int64_t questid, const qz_net::display_role& taker);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onCanAcceptList();
    Replies onRefresh();
    Replies onDispatch(const std::vector<uint8_t>& packet);
    Replies onAccept(const std::vector<uint8_t>& packet);
    Replies onAbandon(const std::vector<uint8_t>& packet);
    Replies onDelivery(const std::vector<uint8_t>& packet);
    Replies onClaim(const std::vector<uint8_t>& packet);
    Replies onClaimAll();
    bool charge(int64_t price, Replies& out);
    // The rewards into `given`; items reach the bag through pushes into `out`.
    void give(const std::vector<qz_net::rw>& rewards, std::vector<qz_net::rw>& given, Replies& out);
    const PeerQuestProto& proto(int32_t protoid) const;
    static Replies error(int32_t code);

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerGuildQuestWorld m_world;
    qz_net::display_role m_self;
};

} // namespace kt::peer
