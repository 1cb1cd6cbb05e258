#pragma once
// The peer's city unlocking: the area and grid progress of the world initialisation, the cloud
// click (the last click moves to the outpost), and the area and grid challenges, which start the
// outpost's battle when it is the next of its chain and are refused with the family's error
// otherwise. `settle` is the server's side of the battle's end: the result of the outpost, then
// the chain's new progress. With the battle answers given, a started challenge has them answer
// the battle's result with `settle`, so the battle plays to its end as on the server.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/battle_duel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class BattleAnswers;
class GameServerPeer;
struct PeerWorld;

struct PeerUnlockChain {
    // The chain's outposts in order, and how many of them are beaten.
    std::vector<int32_t> outposts;
    size_t beaten = 0;

    int32_t lastBeaten() const { return beaten == 0 || beaten > outposts.size() ? 0 : outposts[beaten - 1]; }
    int32_t next() const { return beaten < outposts.size() ? outposts[beaten] : 0; }
};

struct PeerCityUnlockWorld {
    // The sample city's chains (wild_outpost_proto of the demo content).
    PeerUnlockChain areas{{7001, 7002}, 0};
    PeerUnlockChain grids{{8001}, 0};
    int32_t lastClick = 0;
    // The battle a challenge starts (the program's guard, empty unless a test sets one); its battle
    // type is set per kind, its first attacking team without a role is the challenger's, and its
    // instance is the outpost's (the battle's own when the outpost has none here).
    qz_net::battle_data_init_s2c live;
    std::map<int32_t, int32_t> instanceOf{{7001, 1}, {7002, 1}, {8001, 1}};
    // The challenge waiting for its end: the outpost and whether it is a grid's.
    int32_t pendingOutpost = 0;
    bool pendingGrid = false;
    std::vector<int32_t> clicks;
    std::vector<int32_t> challenges;
};

class CityUnlockAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NOT_NEXT = 33001;
    static constexpr uint8_t BATTLE_AREA = 16;
    static constexpr uint8_t BATTLE_GRID = 17;

    // With the login's world, its start-up messages join the world initialisation while it lives.
    // With the battle answers, a challenge's battle result is answered by `settle`.
    explicit CityUnlockAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, BattleAnswers* battle = nullptr);
    ~CityUnlockAnswers();
    CityUnlockAnswers(const CityUnlockAnswers&) = delete;
    CityUnlockAnswers& operator=(const CityUnlockAnswers&) = delete;

    void with(const std::function<void(PeerCityUnlockWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();
    // The end of the waiting challenge: its result and, on a win, the chain's progress; nothing
    // without one.
    std::vector<qz_net::MessagePtr> settle(bool win);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onClick(const std::vector<uint8_t>& packet);
    Replies onChallenge(const std::vector<uint8_t>& packet, bool grid);
    // The role the session joined with (0 without the login's world).
    int64_t challengerRole();

    PeerWorld* m_peerWorld;
    BattleAnswers* m_battle;
    std::mutex m_mu;
    PeerCityUnlockWorld m_world;
};

} // namespace kt::peer
