#pragma once
// The peer's answers to selling: one stack (165) and every unworn piece of equipment of some
// qualities (175). They share the item world of ItemAnswers and take its place for these two
// requests. A sale sends the bag messages (count update, deletion, or one batch deletion), then
// the player's new money in an attribute update, then the success reply; with `bagFirst` off the
// success reply goes first. What a piece returns is set per prototype by the test.
#include "protocol/base_message.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;

class ItemSellAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Installs the two answers on `peer`, over those of `items`.
    ItemSellAnswers(GameServerPeer& peer, ItemAnswers& items);

    // What one piece of a prototype returns: player attribute key -> amount, in this order.
    void setPrice(int32_t protoid, std::vector<std::pair<int32_t, int64_t>> perPiece);
    // The player's amount of an attribute as the peer holds it (0 before any sale).
    int64_t purse(int32_t attrKey);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies sell(const std::vector<uint8_t>& packet);
    Replies batchSell(const std::vector<uint8_t>& packet);

    ItemAnswers& m_items;
    std::mutex m_mu;
    std::map<int32_t, std::vector<std::pair<int32_t, int64_t>>> m_prices;
    // Attribute key -> amount, with the order keys were first paid in.
    std::vector<std::pair<int32_t, int64_t>> m_purse;
};

} // namespace kt::peer
