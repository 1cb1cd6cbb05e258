#pragma once
// The peer's campaign: the progress and today's records sent with the world initialisation, and,
// after the battle answers' outpost result, (for a win) the scene's progress with the chain moved
// on, then the level's record with one more try used, then the rewards given: experience to the
// lord (levelling up when a level's worth is reached), experience to the heroes of the line-up,
// money to the player and items to the bag. A sweep is answered
// with one reward list per fight after the same pushes. Buying tries, opening a box and the list of
// recorded battles of a level are answered from the same world; the challenge, the result and a
// recorded battle itself are the battle answers'. The exchange ladder's beaten colleges and
// counters come with the world initialisation too, and its challenges, purchases, strategy lists
// and recorded fights are answered here: a college's challenge starts the battle answers' live
// battle as the ladder's, and its result marks a won college beaten, counts the try and gives the
// rewards (pushed before the ladder's result).
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/campaign_outpost.h"
#include "protocol/exchange_ladder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

class HeroAnswers;
class ItemAnswers;
class LineupAnswers;

struct PeerFamily;
class BattleAnswers;
class GameServerPeer;
struct PeerWorld;

struct PeerCampaignWorld {
    // The progress the session starts with (kept current as levels are won).
    qz_net::outpost_init_s2c progress;
    std::vector<qz_net::orecord> records;
    // The normal chain's levels: each level's scene, the next level and the stars a win adds.
    std::map<int32_t, int32_t> sceneOf;
    std::map<int32_t, int32_t> nextOf;
    int32_t starsPerWin = 3;
    std::vector<qz_net::rw> boxRewards;
    std::vector<qz_net::outpost_replay> replays;
    // What one sweep fight gives.
    std::vector<qz_net::rw> sweepRewards;
    // The lord's level and experience as the campaign's rewards change them, the experience of
    // a full level, and the stamina a level-up adds.
    int32_t lordLevel = 1;
    int64_t lordExp = 0;
    int64_t expPerLevel = 100;
    int32_t stamina = 60;
    int32_t staminaPerLevel = 3;
    int64_t money = 5000;
    std::vector<std::pair<int32_t, int32_t>> sweeps; // level, times
    // What the client sent, in order.
    std::vector<std::pair<int32_t, int32_t>> purchases; // level, times
    std::vector<int32_t> openedBoxes;
    // The exchange ladder: beaten colleges, each college's counters, what the client bought.
    std::vector<int32_t> exchangeBeaten;
    std::vector<qz_net::orecord> exchangeRecords;
    std::vector<std::pair<int32_t, int32_t>> exchangePurchases; // college, times
    std::vector<qz_net::outpost_replay> exchangeReplays;
    qz_net::battle_data exchangeReplay;
    // What a won college gives; the colleges challenged and the results reported, in order.
    std::vector<qz_net::rw> exchangeRewards;
    std::vector<int32_t> exchangeChallenges;
    std::vector<uint8_t> exchangeResults;
};

class CampaignAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // With the login's world, the progress comes with the world initialisation while it lives;
    // with the battle answers, the progress follows their outpost results.
    explicit CampaignAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, BattleAnswers* battle = nullptr);
    ~CampaignAnswers();
    CampaignAnswers(const CampaignAnswers&) = delete;
    CampaignAnswers& operator=(const CampaignAnswers&) = delete;

    void with(const std::function<void(PeerCampaignWorld&)>& fn);
    // The bag that item rewards go to; none: they reach only the battle's reward list.
    void giveItemsTo(ItemAnswers* items);
    // The heroes whose experience the rewards raise: those standing in `lineup`'s positions;
    // none: heroes take no experience.
    void giveHeroExpTo(HeroAnswers* heroes, LineupAnswers* lineup);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies afterResult(int32_t level, bool won, const std::vector<qz_net::rw>& rewards);
    Replies onSweep(const std::vector<uint8_t>& packet);
    // Under m_mu: the rewards applied to the world and the pushes that tell the client.
    Replies giveRewards(const std::vector<qz_net::rw>& rewards);
    int64_t lordId();
    Replies onBuyTimes(const std::vector<uint8_t>& packet);
    Replies onOpenBox(const std::vector<uint8_t>& packet);
    Replies onHintList(const std::vector<uint8_t>& packet);
    Replies onExchangeBuyTimes(const std::vector<uint8_t>& packet);
    Replies onExchangeHintList(const std::vector<uint8_t>& packet);
    Replies onExchangeChallenge(const std::vector<uint8_t>& packet);
    Replies onExchangeResult(int32_t collegeId, bool won);
    Replies onExchangeHint(const std::vector<uint8_t>& packet);
    static qz_net::orecord& recordIn(std::vector<qz_net::orecord>& records, int32_t id);
    qz_net::orecord& recordOf(int32_t level) { return recordIn(m_world.records, level); }

    PeerWorld* m_peerWorld;
    BattleAnswers* m_battle;
    ItemAnswers* m_items = nullptr;
    HeroAnswers* m_heroes = nullptr;
    LineupAnswers* m_lineup = nullptr;
    std::mutex m_mu;
    PeerCampaignWorld m_world;
};

} // namespace kt::peer
