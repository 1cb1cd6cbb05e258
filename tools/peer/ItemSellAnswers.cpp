/*
 * Answers the single-stack and batch sale requests by removing pieces from the item world borrowed
 * from ItemAnswers and crediting its own purse at the prices a test has set. Both handlers run
 * inside answerLocked, which decodes the packet, takes the two locks and notes the request id,
 * refused or not, before the sale is tried. They hand the removed pieces to pay, which updates the
 * purse and builds the money message, and ordered then places the success reply after or before
 * the bag messages. Prices and purse are guarded by this class's mutex, the items by the lock of
 * ItemAnswers.
 */
#include "tools/peer/ItemSellAnswers.h"

#include "protocol/PacketStream.h"
#include "protocol/bag_equipment.h"
#include "protocol/college_item_sale.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"

#include <algorithm>
#include <cstdint>

namespace kt::peer {

namespace {

constexpr uint32_t SELL = 165;
constexpr uint32_t BATCH_SELL = 175;
constexpr int32_t SELL_ERR_NO_ITEM = 1;

qz_net::MessagePtr noItemRefusal() {
    return ItemAnswers::refusal(SELL_ERR_NO_ITEM);
}

// The bag messages and the money first (as the world now stands), or the reply first.
std::vector<qz_net::MessagePtr> ordered(bool bagFirst, std::vector<qz_net::MessagePtr> bag, qz_net::MessagePtr reply) {
    return ItemAnswers::inOrder(bagFirst, std::move(bag), {std::move(reply)});
}

} // namespace

// A sale works on the bag that ItemAnswers holds, so installing this family fetches that object
// first. Only a reference is kept, so it must outlive these answers.
constinit const PeerFamily ItemSellAnswers::family{
    .name = "itemSell",
    .install = [](PeerFamilies& f) { f.make<ItemSellAnswers>(f.peer(), f.get<ItemAnswers>()); },
    .inProgram = false,
};

ItemSellAnswers::ItemSellAnswers(GameServerPeer& peer, ItemAnswers& items) : m_items(items) {
    peer.onRequest(SELL, [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return sell(packet); });
    peer.onRequest(BATCH_SELL,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return batchSell(packet); });
}

// Replaces the whole price list of the prototype. A prototype with no list, or an empty one, can
// still be sold, but it adds nothing to the purse and sends no money message.
void ItemSellAnswers::setPrice(int32_t protoid, std::vector<std::pair<int32_t, int64_t>> perPiece) {
    std::lock_guard lock(m_mu);
    m_prices[protoid] = std::move(perPiece);
}

int64_t ItemSellAnswers::purse(int32_t attrKey) {
    std::lock_guard lock(m_mu);
    auto it = std::find_if(m_purse.begin(), m_purse.end(), [&](const auto& e) { return e.first == attrKey; });
    return it == m_purse.end() ? 0 : it->second;
}

namespace {
// The value in the width its key's range gives it.
// Pays `pieces` of a prototype into the purse; the attribute update of the keys paid, or none.
qz_net::MessagePtr pay(const std::map<int32_t, std::vector<std::pair<int32_t, int64_t>>>& prices,
                       std::vector<std::pair<int32_t, int64_t>>& purse,
                       const std::vector<std::pair<int32_t, int32_t>>& sold) {
    // The keys paid in this sale, each once and in the order first paid, so several stacks paying
    // the same key give a single attribute entry.
    std::vector<int32_t> keys;
    for (const auto& [proto, pieces] : sold) {
        auto price = prices.find(proto);
        if (price == prices.end()) {
            continue;
        }
        for (const auto& [key, amount] : price->second) {
            const auto attrKey = key;
            auto at = std::find_if(purse.begin(), purse.end(), [&](const auto& e) { return e.first == attrKey; });
            if (at == purse.end()) {
                purse.emplace_back(key, 0);
                at = purse.end() - 1;
            }
            // At 50 per piece, sold stacks of 3 and 2 add 150 and then 100. The update below
            // carries the purse's new total, not the 250 gained.
            at->second += amount * pieces;
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                keys.push_back(key);
            }
        }
    }
    if (keys.empty()) {
        return nullptr;
    }
    auto update = std::make_shared<qz_net::object_update_s2c>();
    for (int32_t key : keys) {
        auto at = std::find_if(purse.begin(), purse.end(), [&](const auto& e) { return e.first == key; });
        update->attrs.emplace_back(static_cast<uint32_t>(key), amountOf(static_cast<uint32_t>(key), at->second));
    }
    return update;
}
// Decodes the request and answers it under the world's lock, noting its id; an undecodable one is
// refused.
template <class M, class F>
std::vector<qz_net::MessagePtr> answerLocked(ItemAnswers& items, std::mutex& mu, uint32_t id,
                                             const std::vector<uint8_t>& packet, F&& fn) {
    M m;
    const bool decoded = decodeInto(m, packet);
    std::vector<qz_net::MessagePtr> out;
    // The order is this class's mutex, then the item world's lock inside items.with. Code already
    // running under the item world's lock must not call setPrice or purse, or two threads could
    // each wait for the other.
    std::lock_guard lock(mu);
    items.with([&](PeerItemWorld& w) {
        w.answered.push_back(id);
        out = decoded ? fn(m, w) : std::vector<qz_net::MessagePtr>{noItemRefusal()};
    });
    return out;
}
} // namespace

ItemSellAnswers::Replies ItemSellAnswers::sell(const std::vector<uint8_t>& packet) {
    return answerLocked<qz_net::sell_item_c2s>(m_items, m_mu, SELL, packet, [this](const auto& m, PeerItemWorld& w) {
        auto it = std::find_if(w.items.begin(), w.items.end(), [&](const PeerItem& p) { return p.rec.slot == m.slot; });
        if (m.count < 1 || it == w.items.end()) {
            return Replies{noItemRefusal()};
        }
        // Asking for more than the stack holds sells the whole stack: of 10 pieces, asking for 3
        // leaves 7 and sends a count update, while asking for 12 sells 10 and sends a deletion.
        const int32_t pieces = std::min(m.count, it->rec.count);
        // Copied now because the erase below destroys the item, and pay needs the prototype
        // afterwards.
        const int32_t proto = it->rec.protoid;
        Replies bag;
        if (it->rec.count > pieces) {
            it->rec.count -= pieces;
            auto u = std::make_shared<qz_net::update_item_s2c>();
            u->itemid = it->rec.itemid;
            u->attrs.emplace_back(static_cast<uint32_t>(COUNT_KEY), qz_net::KvValue(it->rec.count));
            bag.push_back(u);
        } else {
            auto d = std::make_shared<qz_net::delete_item_s2c>();
            d->itemid = it->rec.itemid;
            w.items.erase(it);
            bag.push_back(d);
        }
        if (auto money = pay(m_prices, m_purse, {{proto, pieces}})) {
            bag.push_back(money);
        }
        auto r = std::make_shared<qz_net::sell_success_s2c>();
        r->slot = m.slot;
        return ordered(w.bagFirst, std::move(bag), r);
    });
}

ItemSellAnswers::Replies ItemSellAnswers::batchSell(const std::vector<uint8_t>& packet) {
    return answerLocked<qz_net::batch_sell_item_c2s>(
        m_items, m_mu, BATCH_SELL, packet, [this](const auto& m, PeerItemWorld& w) {
            // Unworn equipment of the qualities, without an enchant stone.
            auto d = std::make_shared<qz_net::batch_delete_item_s2c>();
            auto r = std::make_shared<qz_net::batch_sell_item_success_s2c>();
            std::vector<std::pair<int32_t, int32_t>> sold;
            for (auto it = w.items.begin(); it != w.items.end();) {
                const bool sells = it->equipslot > 0 && !ItemAnswers::isWorn(it->rec.slot) &&
                                   it->rec.enchant_stone == 0 &&
                                   std::find(m.quality.begin(), m.quality.end(), it->quality) != m.quality.end();
                if (!sells) {
                    ++it;
                    continue;
                }
                // Everything the messages and the payment need is read before the erase, which
                // returns the next item; that is why the loop header doesn't advance the iterator.
                d->itemids.push_back(it->rec.itemid);
                r->slots.push_back(it->rec.slot);
                sold.emplace_back(it->rec.protoid, it->rec.count);
                it = w.items.erase(it);
            }
            // When no item qualifies, the deletion and the success reply still go out with empty
            // lists, and only the money message is left out.
            Replies bag{d};
            if (auto money = pay(m_prices, m_purse, sold)) {
                bag.push_back(money);
            }
            return ordered(w.bagFirst, std::move(bag), r);
        });
}

} // namespace kt::peer
