#pragma once
// The peer's answer to strengthening a piece of equipment (932), taking the place of the plain
// one of ItemAnswers and sharing its bag: the player pays copper per level (refused with the
// money error when short), the piece gains the levels, and a worn piece raises one attribute of
// its wearer. The reply batch follows the order the client reads in: the copper, the item, the
// wearer's attribute, then the success (933) or the failure (934). A missing piece is refused
// with the strengthening error (931).
#include "protocol/base_message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;

struct PeerEquipStrengthWorld {
    // The player's copper (attribute 4005) as the peer holds it.
    int64_t copper = 0;
    // Copper one level costs.
    int64_t pricePerLevel = 0;
    // The wearer's attribute each level of a worn piece raises, and by how much.
    int32_t gainKey = 3908;
    int32_t gainPerLevel = 0;
    // The lord's id, the wearer of slots 1..6.
    int64_t lordId = 0;
    // (hero id, attribute key) -> value as the peer holds it; only listed attributes are raised.
    std::map<std::pair<int64_t, int32_t>, int32_t> heroAttrs;
    // Strengthening requests answered, as (slot, use gold, times).
    std::vector<std::vector<int32_t>> requests;
};

class EquipStrengthAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NO_PIECE = 1;
    static constexpr int32_t ERR_NO_MONEY = 10032;

    // Installs the answer on `peer`, over the one of `items`.
    EquipStrengthAnswers(GameServerPeer& peer, ItemAnswers& items);

    void with(const std::function<void(PeerEquipStrengthWorld&)>& fn);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies enhance(const std::vector<uint8_t>& packet);

    ItemAnswers& m_items;
    std::mutex m_mu;
    PeerEquipStrengthWorld m_world;
};

} // namespace kt::peer
