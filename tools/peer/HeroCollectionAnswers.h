#pragma once
// The peer's answers to the tavern's hero recycling: a sale of heroes (920) takes the heroes out of
// the roster of the hero answers and pays stones for each, answered with the player's new stones,
// the deletion of the sold heroes, then the success with the income. A sale that names no hero, the
// lord, or a hero the roster does not hold is refused with the tavern's error and changes nothing.
// It takes the place of the tavern answers for this one request.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class HeroAnswers;

struct PeerHeroCollectionWorld {
    // Stones per hero sold, and the player's stones as the peer holds them.
    int32_t stonesPerHero = 5;
    int64_t stones = 0;
    int32_t refuseErrno = 9201;
    // Every sale received, in order (the ids as sent).
    std::vector<std::vector<int64_t>> sales;
};

class HeroCollectionAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Without hero answers the roster is the lord alone, so every sale is refused.
    explicit HeroCollectionAnswers(GameServerPeer& peer, HeroAnswers* heroes = nullptr);
    HeroCollectionAnswers(const HeroCollectionAnswers&) = delete;
    HeroCollectionAnswers& operator=(const HeroCollectionAnswers&) = delete;

    void with(const std::function<void(PeerHeroCollectionWorld&)>& fn);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onSell(const std::vector<uint8_t>& packet);

    HeroAnswers* m_heroes;
    std::mutex m_mu;
    PeerHeroCollectionWorld m_world;
};

} // namespace kt::peer
