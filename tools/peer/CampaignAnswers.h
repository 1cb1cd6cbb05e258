#pragma once
// The peer's campaign: the progress and today's records sent with the world initialisation, an
// outpost challenge answered with the live battle it holds, and the battle's result answered with
// the outpost result, then (for a win) the scene's progress with the chain moved on, then the
// level's record with one more try used. Buying tries, opening a box and the recorded battles of a
// level are answered from the same world.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/battle_duel.h"
#include "protocol/campaign_outpost.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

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
    // The live battle a challenge starts (its battle type as the client runs it).
    qz_net::battle_data_init_s2c live;
    std::vector<qz_net::rw> rewards;
    std::vector<qz_net::outpost_replay> replays;
    qz_net::battle_data replay;
    // What the client sent, in order.
    std::vector<int32_t> challenges;
    std::vector<qz_net::battle_result_c2s> results;
    std::vector<std::pair<int32_t, int32_t>> purchases; // level, times
    std::vector<int32_t> openedBoxes;
};

class CampaignAnswers {
public:
    // With the login's world, the progress comes with the world initialisation while it lives.
    explicit CampaignAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~CampaignAnswers();
    CampaignAnswers(const CampaignAnswers&) = delete;
    CampaignAnswers& operator=(const CampaignAnswers&) = delete;

    void with(const std::function<void(PeerCampaignWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onChallenge(const std::vector<uint8_t>& packet);
    Replies onResult(const std::vector<uint8_t>& packet);
    Replies onBuyTimes(const std::vector<uint8_t>& packet);
    Replies onOpenBox(const std::vector<uint8_t>& packet);
    Replies onHintList(const std::vector<uint8_t>& packet);
    Replies onHint(const std::vector<uint8_t>& packet);
    qz_net::orecord& recordOf(int32_t level);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerCampaignWorld m_world;
    int32_t m_lastOutpost = 0;
};

} // namespace kt::peer
