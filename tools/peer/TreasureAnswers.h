#pragma once
// The peer's treasures: the treasure outpost progress and the fragments held with the rob
// counters, sent with the world initialisation; a fragment's owners listed (and listed again on
// a refresh); a rob refused with the
// family's error when no rob is left, else counted and answered with the new rob count, the
// fragment won (a new entry, or the held one's new count), the rob's result and the fight to
// replay; bought robs counted and acknowledged. A treasure outpost's challenge is answered with the
// live battle it holds (the treasure outposts' battle type), refused with the outposts' error when
// no try is left, and that battle's result with the outpost result, then (for a win) the chain's
// next outpost, and the outpost's record with one more try used; bought tries are counted the same
// way. A compose of a treasure whose fragments are all held takes one of each (a count update, or
// the entry's deletion at the last one), puts the treasure in the bag (with the items' answers)
// and then acknowledges; one with a fragment missing is refused with the family's error. A gem
// stone taken out of a socket of an equipment item in the bag (with the items' answers) leaves the
// socket drilled and empty and goes back to the bag: the socket list and the stone's arrival are
// pushed before the success; a socket that holds no stone is refused with the gem stones' error.
// What the client sent is kept.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/battle_duel.h"
#include "protocol/campaign_outpost.h"
#include "protocol/shared_item_records.h"
#include "protocol/shared_records.h"
#include "protocol/treasure_fragment.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class BattleAnswers;
class ItemAnswers;
class GameServerPeer;
struct PeerWorld;

struct PeerTreasureWorld {
    int32_t nextOutpostId = 0;
    std::vector<qz_net::orecord> records;
    std::vector<qz_net::treasure_chip> chips;
    int32_t robTimes = 0;
    int32_t boughtTimes = 0;
    // The free robs of a day, as the client's settings table says.
    int32_t freeRobs = 3;
    // The owners of each fragment, and whether a rob wins.
    std::map<int32_t, std::vector<qz_net::t_chip_owner>> owners;
    bool robWins = true;
    // The fight a rob is replayed from.
    qz_net::battle_data robBattle;
    // What the client sent, in order.
    std::vector<std::pair<int64_t, int32_t>> robs; // role id, fragment
    std::vector<int32_t> ownerQueries;
    std::vector<int32_t> robPurchases;
    // The fragments each treasure is composed of, and the treasures the client composed.
    std::map<int32_t, std::vector<int32_t>> composeOf;
    std::vector<int32_t> composes;
    // The treasure outposts: the tries of a day of each, the outpost after each, the live battle
    // of a challenge and the rewards of a win; what the client challenged and bought.
    std::map<int32_t, int32_t> totalOf;
    std::map<int32_t, int32_t> nextOf;
    qz_net::battle_data_init_s2c live;
    std::vector<qz_net::rw> outpostRewards;
    std::vector<int32_t> outpostChallenges;
    std::vector<std::pair<int32_t, int32_t>> outpostPurchases; // outpost, times
    // The sockets the client emptied: equipment slot, socket number.
    std::vector<std::pair<int32_t, int32_t>> gemRemovals;
};

class TreasureAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t NO_ROB_LEFT = 11370;
    static constexpr int32_t NOT_AN_OWNER = 11371;
    static constexpr int32_t NO_TRY_LEFT = 11362;
    static constexpr int32_t FRAGMENTS_MISSING = 11372;
    static constexpr uint8_t TREASURE_OUTPOST_BATTLE = 13;
    static constexpr int32_t NO_GEM_IN_SOCKET = 1;

    // With `battle`, the result of a treasure outpost battle is answered here; with `items`, a
    // composed treasure reaches the bag.
    explicit TreasureAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, BattleAnswers* battle = nullptr,
                             ItemAnswers* items = nullptr);
    ~TreasureAnswers();
    TreasureAnswers(const TreasureAnswers&) = delete;
    TreasureAnswers& operator=(const TreasureAnswers&) = delete;

    void with(const std::function<void(PeerTreasureWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onOwners(const std::vector<uint8_t>& packet);
    Replies onRefreshOwners(const std::vector<uint8_t>& packet);
    Replies onRob(const std::vector<uint8_t>& packet);
    Replies onBuyRobs(const std::vector<uint8_t>& packet);
    Replies onCompose(const std::vector<uint8_t>& packet);
    Replies onOutpostChallenge(const std::vector<uint8_t>& packet);
    Replies onOutpostResult(int32_t outpost, bool won);
    Replies onOutpostBuy(const std::vector<uint8_t>& packet);
    Replies onGemRemove(const std::vector<uint8_t>& packet);
    // Under the lock: the outpost's record, made when missing.
    qz_net::orecord& recordOf(int32_t outpost);

    PeerWorld* m_peerWorld;
    BattleAnswers* m_battle;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerTreasureWorld m_world;
};

} // namespace kt::peer
