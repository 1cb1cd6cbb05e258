#pragma once
// The offers of the lists that make up for something with items (time off a queue, a missing
// resource, time off a drug): the held items to use, then the city shop's goods that give the
// items not offered. The need is met by the first offer that covers it; nothing past it is offered
// the same way, so the list ends where the player has enough.
#include "features/items/ItemVo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

// Whether one item (by prototype id) alone covers the need; no test means none ever does.
using ItemCovers = std::function<bool(int32_t protoId)>;

// A held candidate offered for use: its place in the candidates and the bag's item.
struct HeldOffer {
    size_t candidate = 0;
    ItemVoPtr item;
};

// The held candidates, in the candidates' order, up to the first that covers; the others (not
// held, or held past it) are added to `rest` when given.
std::vector<HeldOffer> heldItemOffers(const std::vector<int32_t>& candidates, const ItemCovers& covers,
                                      std::vector<int32_t>* rest = nullptr);
// The shop goods (slg_mall_proto row ids) that give one of `items`, in shop order, up to the first
// whose item covers.
std::vector<int32_t> shopItemOffers(const std::vector<int32_t>& items, const ItemCovers& covers);

// One offer of such a list: a held item (`held`, of prototype `protoId`), or else a shop good
// (`goodsId`).
struct ItemOffer {
    int32_t protoId = 0;
    ItemVoPtr held;
    int32_t goodsId = 0;
};
// The held offers, then the shop goods of the candidates they leave out.
std::vector<ItemOffer> itemOffers(const std::vector<int32_t>& candidates, const ItemCovers& covers);

} // namespace kt
