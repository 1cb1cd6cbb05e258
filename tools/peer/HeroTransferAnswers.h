#pragma once
// The peer's answers to the hero transfers. A transfer between two heroes swaps their level and
// advance level, pushes both heroes' new values and starts the transfer cooldown; a transfer card
// turns one hero into another prototype, pushed before the success reply. Heroes the peer does
// not know, the lord, or a transfer of a hero onto itself are refused with the transfer error.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

class GameServerPeer;
class HeroAnswers;

struct PeerHeroTransferWorld {
    // The cooldown a successful transfer starts, in seconds.
    int32_t transferCd = 3600;
    int32_t refusedErrno = 10501;
    std::vector<uint32_t> answered;
};

class HeroTransferAnswers {
public:
    // Installs the answers on `peer`; the heroes are those of `heroes`' world.
    HeroTransferAnswers(GameServerPeer& peer, HeroAnswers& heroes);
    HeroTransferAnswers(const HeroTransferAnswers&) = delete;
    HeroTransferAnswers& operator=(const HeroTransferAnswers&) = delete;

    void with(const std::function<void(PeerHeroTransferWorld&)>& fn);

private:
    std::vector<qz_net::MessagePtr> transfer(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> transferByCard(const std::vector<uint8_t>& packet);
    std::vector<qz_net::MessagePtr> refuse() const;

    HeroAnswers& m_heroes;
    std::mutex m_mu;
    PeerHeroTransferWorld m_world;
};

} // namespace kt::peer
