#pragma once
// The peer's answers to the hero exchange: five heroes of the roster given for one new hero of the
// wanted prototype, then the exchange cooldown. A request that does not name five distinct heroes
// of the roster, or comes while the cooldown runs, is refused with `exchangeErrno`. The world start
// tells the cooldown and the attribute exchange list.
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
struct PeerWorld;

struct PeerHeroExchangeWorld {
    int32_t exchangeCD = 0;
    // The cooldown an exchange starts.
    int32_t exchangeCooldown = 86400;
    int32_t attrLeftSec = 3600;
    int32_t attrRefreshTimes = 0;
    std::vector<qz_net::attr_exchange> attrList;
    int32_t exchangeErrno = 32541;
    // The id the next received hero gets.
    int64_t nextHeroId = 90001;
    std::vector<std::vector<int64_t>> exchanged;
};

class HeroExchangeAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr size_t GIVEN = 5;

    HeroExchangeAnswers(GameServerPeer& peer, PeerWorld* world, HeroAnswers& heroes);
    ~HeroExchangeAnswers();
    HeroExchangeAnswers(const HeroExchangeAnswers&) = delete;
    HeroExchangeAnswers& operator=(const HeroExchangeAnswers&) = delete;

    void with(const std::function<void(PeerHeroExchangeWorld&)>& fn);

private:
    std::vector<qz_net::MessagePtr> initMessages();
    std::vector<qz_net::MessagePtr> exchange(const std::vector<uint8_t>& packet);

    PeerWorld* m_peerWorld;
    HeroAnswers& m_heroes;
    std::mutex m_mu;
    PeerHeroExchangeWorld m_world;
};

} // namespace kt::peer
