#pragma once
// The peer's answers to the equipment requests that the item answers do not cover: wearing a
// treasure or a soul, levelling a treasure or a soul, punching a gem-stone hole and setting a
// stone into one. They read and change the bag of the item answers; the bag messages go before
// the success reply in one answer. A request about an item the bag does not hold is refused with
// the family's error message.
#include "protocol/base_message.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;

struct PeerEquipWorld {
    // The next punch fails (3474) instead of opening a hole.
    bool punchFails = false;
    // Every request id answered, in order.
    std::vector<uint32_t> answered;
};

class EquipAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NO_ITEM = 1;

    EquipAnswers(GameServerPeer& peer, ItemAnswers& items);

    void with(const std::function<void(PeerEquipWorld&)>& fn);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies answer(uint32_t id, const std::vector<uint8_t>& packet);

    ItemAnswers& m_items;
    std::mutex m_mu;
    PeerEquipWorld m_world;
};

} // namespace kt::peer
