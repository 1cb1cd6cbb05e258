#pragma once
// The peer's answers to hero growth beyond what the hero answers give (points, point reset, point
// purchase and the experience rush are theirs): the star advance. An advance raises the hero's
// advance level by one and spends the duplicates it needs (heroes of the same kind at advance
// level 0, other than the hero); the pushes go before the success reply: the spent heroes, then the
// hero's new attributes. A hero the peer does not know, one at the top level or one without
// enough duplicates is refused with the advance error.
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
class HeroAnswers;

struct PeerHeroGrowthWorld {
    // Duplicates one advance spends.
    int32_t duplicatesPerAdvance = 0;
    // What one advance raises, told in the success reply and pushed with the new level.
    std::vector<qz_net::kvobject> advanceGains;
    int32_t maxAdvance = 25;
    int32_t refusedErrno = 10301;
    // The card slots the advances were sent with, in order.
    std::vector<int32_t> cardSlots;
    std::vector<uint32_t> answered;
};

class HeroGrowthAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Installs the answers on `peer`; the heroes are those of `heroes`' world.
    HeroGrowthAnswers(GameServerPeer& peer, HeroAnswers& heroes);
    HeroGrowthAnswers(const HeroGrowthAnswers&) = delete;
    HeroGrowthAnswers& operator=(const HeroGrowthAnswers&) = delete;

    void with(const std::function<void(PeerHeroGrowthWorld&)>& fn);

private:
    std::vector<qz_net::MessagePtr> advance(const std::vector<uint8_t>& packet);

    HeroAnswers& m_heroes;
    std::mutex m_mu;
    PeerHeroGrowthWorld m_world;
};

} // namespace kt::peer
