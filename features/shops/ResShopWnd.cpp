/*
 * Shows goods sold in tiers, where the number of purchases already made picks the quantity and the
 * price. A cell takes the goods id and that number from its grid data, finds the goods row by the
 * id and draws the tier resShopTier picks. The number changes later in the data BlackMarketManager
 * holds, so updateCanBuy copies it from there again. The window hands its title, refresh calls,
 * goods source and cell type to RefreshedShopWnd and adds a label with the purchases left.
 */
#include "features/shops/ResShopWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/BlackMarketDefine.h"
#include "engine/ui/UILabel.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BlackMarketManager.h"
#include "tables/RowLookup.h"
#include "tables/market_shop.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <algorithm>
#include <string>

namespace kt {

namespace {

using engine::GameObject;
constexpr int32_t RES_SHOP_TITLE = static_cast<int32_t>(BlackMarketDefine::MARKET_LEFT_TYPE::RES_SHOP);

} // namespace

// A negative count is raised to 0 before the cast to size_t, which would otherwise turn it into a
// huge index. With 3 tiers, 1 purchase gives index 1 and 5 purchases give min(5, 2) = 2.
int32_t resShopTier(int32_t bought, size_t tiers) {
    if (tiers == 0) {
        return -1;
    }
    return static_cast<int32_t>(std::min(static_cast<size_t>(std::max(bought, 0)), tiers - 1));
}

// Cell.

ResShopCell::ResShopCell()
    : RefreshedShopCell({"resource shop", "BLACKMARKET_LANGUAGE_RES_HADBUY_STR", BuyGoodsKind::RES,
                         &BlackMarketManager::getResIsCanBuy}) {}

std::optional<int32_t> ResShopCell::takeEntry(const GridData& data) {
    auto vo = data.as<ResShopVo>();
    // Data without a ResShopVo resets the count too, so the cell does not keep the tier of an
    // earlier entry.
    m_bought = vo ? vo->p_bought_times : 0;
    return vo ? std::optional<int32_t>(vo->p_goodId) : std::nullopt;
}

std::optional<int32_t> ResShopCell::priceResource() const {
    const auto* row = m_goodId ? Proto::findRow<Proto::bm_res_mall_goods_proto>(*m_goodId, Proto::mayLack) : nullptr;
    return row ? std::optional<int32_t>(row->need_restype) : std::nullopt;
}

void ResShopCell::updateUI() {
    if (!ready()) {
        return;
    }
    const auto* row = Proto::findRow<Proto::bm_res_mall_goods_proto>(*m_goodId, "the resource shop's cell stays empty");
    // The shorter list sets the number of tiers, so that one index fits both: with 4 quantities
    // and 3 prices the last index is 2.
    const int32_t t = row ? resShopTier(m_bought, std::min(row->item_count.size(), row->need_rescount.size())) : -1;
    if (!row || t < 0) {
        if (row) {
            LoggerHelper::ErrorF("resource shop: bm_res_mall_goods_proto row {} has no tiers; its cell stays empty",
                                 *m_goodId);
        }
        return;
    }
    const auto tier = static_cast<size_t>(t);
    showEntry(row->protoId, row->item_count[tier], row->need_restype,
              UIUtils::getBigNumFormatByType(row->need_restype, row->need_rescount[tier]));
}

void ResShopCell::updatePriceColor() {
    const auto* row = m_goodId ? Proto::findRow<Proto::bm_res_mall_goods_proto>(*m_goodId, Proto::mayLack) : nullptr;
    const int32_t t = row && m_priceLb ? resShopTier(m_bought, row->need_rescount.size()) : -1;
    if (t >= 0) {
        colorShopPrice(m_priceLb.get(), row->need_restype, row->need_rescount[static_cast<size_t>(t)]);
    }
}

void ResShopCell::updateCanBuy() {
    if (!m_goodId) {
        return;
    }
    // The data's entry, which the update messages change, rather than the copy the grid was given.
    if (const ResShopVo* now = Global::use<BlackMarketManager>().data().resGood(*m_goodId)) {
        // Copied before the base class step, so that what follows works with the new tier. An
        // entry the manager does not find keeps the last known count.
        m_bought = now->p_bought_times;
    }
    RefreshedShopCell::updateCanBuy();
}

// Window.

ResShopWnd::ResShopWnd()
    : RefreshedShopWnd({NAME, "resource shop", RES_SHOP_TITLE, "ResCell", true,
                        &BlackMarketManager::getResShopRefreshtimes, &BlackMarketManager::getResShopLeftTime,
                        &BlackMarketManager::send_bm_res_refresh_c2s,
                        freeRefreshesIn<Proto::fixed_rows::BLACK_MARKET_SETTINGS>,
                        goodsOf<&BlackMarketManager::getAllResShopData>, addCellOf<ResShopCell>}) {}

void ResShopWnd::bindMore(GameObject* root) {
    m_totalleftLb = widget::labelAt(root, "leftform/totalleftLb");
}

// The purchases left today over all entries.
void ResShopWnd::drawMore() {
    // The number is coloured first and then put into the caption, so it keeps its own colour
    // inside the caption's.
    const std::string n = HtmlUtils::getWidgetColorText(
        std::to_string(Global::use<BlackMarketManager>().getTodayBoughtLefttimes()), "85BB5A");
    widget::setText(m_totalleftLb,
                    HtmlUtils::getWidgetColorText(UIUtils::lanStr("BLACK_RES_TOTAL_LEFT_STR", {n}), "F7B528"));
}

void ResShopWnd::onBoughtTimesChange() {
    drawMore();
}

} // namespace kt
