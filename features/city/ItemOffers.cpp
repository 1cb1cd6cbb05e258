/*
 * Builds an offer list in two passes: the held pass splits the candidates into offers and a rest,
 * and the shop pass looks for goods for that rest. Each pass has its own covered flag, so a held
 * item that covers the need does not stop the shop pass from adding goods.
 */
#include "features/city/ItemOffers.h"

#include "core/Global.h"
#include "features/items/ItemManager.h"
#include "tables/RowIds.h"
#include "tables/shop_stamina.h"

#include <algorithm>

namespace kt {

namespace {

bool coveredBy(const ItemCovers& covers, int32_t protoId) {
    return covers && covers(protoId);
}

} // namespace

std::vector<HeldOffer> heldItemOffers(const std::vector<int32_t>& candidates, const ItemCovers& covers,
                                      std::vector<int32_t>* rest) {
    std::vector<HeldOffer> out;
    bool covered = false;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int32_t id = candidates[i];
        // Once covered, the lookup is skipped and later candidates go to the rest even if held.
        // With candidates 1, 2, 3 all held and 2 covering, the offers are 1 and 2 and the rest is
        // 3.
        ItemVoPtr held = covered ? nullptr : Global::use<ItemManager>().getItemDataByProto(id);
        if (held) {
            out.push_back({i, std::move(held)});
            covered = coveredBy(covers, id);
        } else if (rest) {
            rest->push_back(id);
        }
    }
    return out;
}

std::vector<int32_t> shopItemOffers(const std::vector<int32_t>& items, const ItemCovers& covers) {
    std::vector<int32_t> out;
    bool covered = false;
    Proto::slg_mall_proto::Instance().ListItem([&](const Proto::slg_mall_protoItem& r) {
        if (covered || std::find(items.begin(), items.end(), r.protoId) == items.end()) {
            return;
        }
        // A row whose id does not parse is skipped and does not count as covering.
        const auto goodsId = Proto::decimalRowId<Proto::slg_mall_proto>(r.id);
        if (!goodsId) {
            return;
        }
        out.push_back(*goodsId);
        covered = coveredBy(covers, r.protoId);
    });
    return out;
}

std::vector<ItemOffer> itemOffers(const std::vector<int32_t>& candidates, const ItemCovers& covers) {
    std::vector<ItemOffer> out;
    std::vector<int32_t> rest;
    for (HeldOffer& h : heldItemOffers(candidates, covers, &rest)) {
        out.push_back({candidates[h.candidate], std::move(h.item), 0});
    }
    for (int32_t goodsId : shopItemOffers(rest, covers)) {
        out.push_back({0, nullptr, goodsId});
    }
    return out;
}

} // namespace kt
