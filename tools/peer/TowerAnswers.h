#pragma once
// The peer's towers: each tower's next floor, sent with the world initialisation, a floor's
// challenge answered with the live battle it holds (the tower's battle type), and that battle's
// result answered with the tower result and, for a win, the tower's next floor. A challenge of a
// floor that is no tower's next floor is refused with the family's error.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/battle_duel.h"
#include "protocol/shared_records.h"
#include "protocol/treasure_outpost_tower.h"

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

struct PeerTowerWorld {
    std::vector<qz_net::tower_data> towers;
    qz_net::battle_data_init_s2c live;
    // The floor after each floor; a floor without one is the top (beating it passes the tower).
    std::map<int32_t, int32_t> nextOf;
    // The rewards of a won floor.
    std::vector<qz_net::rw> rewards;
    // What the client sent and was answered, in order.
    std::vector<int32_t> challenges;
    std::vector<uint8_t> results;
};

class TowerAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr uint8_t PATA_BATTLE = 9;
    static constexpr int32_t NOT_THE_NEXT_FLOOR = 19001;

    // With `battle`, the result of a tower battle is answered here rather than as an outpost's.
    explicit TowerAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, BattleAnswers* battle = nullptr);
    ~TowerAnswers();
    TowerAnswers(const TowerAnswers&) = delete;
    TowerAnswers& operator=(const TowerAnswers&) = delete;

    void with(const std::function<void(PeerTowerWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    std::vector<qz_net::MessagePtr> onChallenge(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> onResult(int32_t outpostId, bool won);

    PeerWorld* m_peerWorld;
    BattleAnswers* m_battle;
    std::mutex m_mu;
    PeerTowerWorld m_world;
};

} // namespace kt::peer
