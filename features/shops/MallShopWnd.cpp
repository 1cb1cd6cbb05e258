/*
 * Supplies what sets the sundry shop apart from the shared refreshed shop: its table lookups, its
 * manager calls and the rule that prices a refresh. The constructors pass these down as a Kind,
 * and the base classes drive the rest. mallRefreshOffer stands outside the classes and is what
 * RefreshedShopWnd asks for the offer to show.
 */
#include "features/shops/MallShopWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/BlackMarketDefine.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BlackMarketManager.h"
#include "tables/RowLookup.h"
#include "tables/TimesPrice.h"
#include "tables/pack_price_title.h"
#include "tables/shop_stamina.h"

#include <string>

namespace kt {

namespace {

constexpr int32_t MALL_SHOP_TITLE = static_cast<int32_t>(BlackMarketDefine::MARKET_LEFT_TYPE::MALL_SHOP);

} // namespace

// With 3 free refreshes, done 1 gives the text "2/3", done 3 is the first paid refresh and done 5
// the third.
MallRefreshOffer mallRefreshOffer(int32_t done, int32_t free) {
    MallRefreshOffer offer;
    if (done < free) {
        offer.freeText = std::to_string(free - done) + "/" + std::to_string(free);
        return offer;
    }
    offer.free = false;
    // Paid refreshes count from 1, so done equal to free asks for row 1. The sum is made in 64
    // bits so that it cannot overflow.
    const auto* row = Proto::timesPriceRow(int64_t{done} - free + 1);
    // Entry 0 is the resource and entry 1 the amount, so a shorter list is unusable. The offer
    // then stays a paid one with resource 0 and price 0.
    if (!row || row->mallrefresh_price.size() < 2) {
        LoggerHelper::ErrorF("sundry shop: times_price_proto has no refresh price for paid refresh {} nor in row 0",
                             int64_t{done} - free + 1);
        return offer;
    }
    offer.resType = row->mallrefresh_price[0];
    offer.price = row->mallrefresh_price[1];
    return offer;
}

// Cell.

MallShopCell::MallShopCell()
    : RefreshedShopCell({"sundry shop", "BLACKMARKET_LANGUAGE_MALL_HADBUY_STR", BuyGoodsKind::SUNDRY,
                         &BlackMarketManager::getMallIsCanBuy}) {}

// Data of another kind gives none, which takeData logs and treats as an empty cell.
std::optional<int32_t> MallShopCell::takeEntry(const GridData& data) {
    auto vo = data.as<MallShopVo>();
    return vo ? std::optional<int32_t>(vo->p_goodId) : std::nullopt;
}

std::optional<int32_t> MallShopCell::priceResource() const {
    const auto* row = m_goodId ? Proto::findRow<Proto::sundry_mall_goods_proto>(*m_goodId, Proto::mayLack) : nullptr;
    return row ? std::optional<int32_t>(row->needres_type) : std::nullopt;
}

void MallShopCell::updateUI() {
    if (!ready()) {
        return;
    }
    // ready() has made sure that m_goodId holds a value, so it can be read directly here.
    const auto* row = Proto::findRow<Proto::sundry_mall_goods_proto>(int64_t{*m_goodId}, "its cell stays empty");
    if (!row) {
        return;
    }
    showEntry(row->protoId, row->count, row->needres_type, std::to_string(row->needres_count));
}

// Finds the row by itself because it also has to work apart from updateUI, when only the holding
// has changed.
void MallShopCell::updatePriceColor() {
    if (const auto* row =
            m_goodId ? Proto::findRow<Proto::sundry_mall_goods_proto>(*m_goodId, Proto::mayLack) : nullptr) {
        colorShopPrice(m_priceLb.get(), row->needres_type, row->needres_count);
    }
}

// Window.

MallShopWnd::MallShopWnd()
    : RefreshedShopWnd({NAME, "sundry shop", MALL_SHOP_TITLE, "MallCell", false,
                        &BlackMarketManager::getMallRefreshtimes, &BlackMarketManager::getMallLeftTime,
                        &BlackMarketManager::send_bm_sundry_refresh_c2s,
                        freeRefreshesIn<Proto::fixed_rows::SUNDRY_SHOP_SETTINGS>,
                        goodsOf<&BlackMarketManager::getAllMallShopData>, addCellOf<MallShopCell>}) {}

} // namespace kt
