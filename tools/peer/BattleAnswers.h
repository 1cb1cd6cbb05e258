#pragma once
// The peer's answers to the battle messages: a campaign outpost challenge starts a live battle
// (the battle data it holds; the program's is `outpostBattle`), the battle's result is answered with the outpost result
// (a win when the client reports the attackers as winners), a quit is noted, leaving the instance is answered, and a
// campaign replay (also the developer sweep's list and replays) sends the replay it holds. The server's own battle
// messages are pushed over the push connection on the test's word.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/battle_duel.h"
#include "protocol/campaign_outpost.h"
#include "protocol/shared_records.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
struct PeerWorld;
class GameServerPeer;

struct PeerBattleWorld {
    // The live battle an outpost challenge starts (its battle type as the client runs it).
    qz_net::battle_data_init_s2c live;
    // The replay a campaign replay request (and the developer sweep) sends.
    qz_net::battle_data replay;
    int32_t replayOutpostId = 0;
    std::vector<qz_net::outpost_replay> replayList;
    // The rewards of a won outpost, and whether a loss is the player's first.
    std::vector<qz_net::rw> rewards;
    bool firstLose = false;
    // What the client sent, in order.
    std::vector<int32_t> challenges;
    std::vector<qz_net::battle_result_c2s> results;
    int32_t quits = 0;
    std::vector<int32_t> leaves;
    // Off: leaving the instance gets no answer (the client then waits in its exit state).
    bool answerLeave = true;
    // Off: a battle result gets no answer.
    bool answerResult = true;
    // On: the first attacking team of the live battle is the joined role's when a challenge starts
    // it: its role id the role's, its leader the role's lord (object id role × 10 + 1).
    bool attackersAreTheRole = false;
    // What follows an outpost's result in the same answer (the campaign's progress, records and
    // the rewards given); nothing when unset.
    std::function<std::vector<qz_net::MessagePtr>(int32_t outpostId, bool won, const std::vector<qz_net::rw>& rewards)>
        afterOutpostResult;
    // The answer to the next battle result in place of the outpost result, set by the feature whose
    // challenge started the battle (the tower, the city's unlocking); used once, and dropped by an
    // outpost challenge.
    std::function<std::vector<qz_net::MessagePtr>(bool won)> nextResult;
};

class BattleAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Installs the battle answers on `peer`; with the login's world, the joined role can lead the
    // live battle's attackers.
    explicit BattleAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    // The program's outpost battle: the role's lord and two heroes, whose normal attack is a
    // flying arrow and whose skill a volley of stunning bolts, against two waves of goblins, the
    // second led by their king; the attackers win it in about 22 s of battle time.
    static qz_net::battle_data_init_s2c outpostBattle();

    void with(const std::function<void(PeerBattleWorld&)>& fn);
    // A server battle message pushed to the client now; false without a push connection.
    bool pushBattleEnd(int32_t winfaction);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onChallenge(const std::vector<uint8_t>& packet);
    Replies onResult(const std::vector<uint8_t>& packet);
    Replies onQuit();
    Replies onLeave(const std::vector<uint8_t>& packet);
    Replies onReplay(const std::vector<uint8_t>& packet);
    Replies onReplayList();
    Replies onReplayTest(const std::vector<uint8_t>& packet);

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld = nullptr;
    std::mutex m_mu;
    PeerBattleWorld m_world;
    int32_t m_lastOutpost = 0;
};

// One fighter of a battle the peer sends: a player's (type 11, `creature` 0) or a creature of the
// content's creature table (type 1), with its fighting figures; each attribute in the value type
// its key's kind names, as the server encodes it.
qz_net::hero_bdata battleFighter(int64_t id, uint8_t location, int32_t creature, int64_t hp, int64_t attack);

} // namespace kt::peer
