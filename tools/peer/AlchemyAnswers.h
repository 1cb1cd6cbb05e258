#pragma once
// The peer's alchemy and attribute boosts: the drug countdowns and the active boosts sent with the
// world initialisation, collecting a ready drug (its countdown starts again and its item is given)
// and speeding a drug up with items (its countdown shortened by what the items cut). A collect of a
// drug still brewing, or a speed-up of an unknown offer, is refused with the alchemy error. State
// goes before the reply in one answer.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/building.h"
#include "protocol/city_area.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerDrug {
    int32_t effect = 0;
    int32_t itemId = 0;
    int64_t readyAt = 0; // the peer's second at which the drug is ready
};

struct PeerAlchemyWorld {
    std::vector<PeerDrug> drugs;
    std::vector<qz_net::attr_add_data> boosts;
    // Seconds a drug takes to brew, and the seconds one item of each speed-up offer cuts.
    int32_t brewSeconds = 3600;
    std::map<int32_t, int32_t> speedupSeconds;
    // The peer's clock in whole seconds; 0 reads the system clock.
    int64_t now = 0;
    std::vector<uint32_t> answered;
};

class AlchemyAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NOT_READY = 33301;
    static constexpr int32_t ERR_NO_OFFER = 33302;

    explicit AlchemyAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~AlchemyAnswers();
    AlchemyAnswers(const AlchemyAnswers&) = delete;
    AlchemyAnswers& operator=(const AlchemyAnswers&) = delete;

    void with(const std::function<void(PeerAlchemyWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onCollect(const std::vector<uint8_t>& packet);
    Replies onSpeedUp(const std::vector<uint8_t>& packet);
    int64_t now() const;
    std::vector<qz_net::alchemy_output> outputs() const;
    PeerDrug* drug(int32_t effect);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerAlchemyWorld m_world;
};

} // namespace kt::peer
