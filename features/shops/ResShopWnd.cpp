#include "features/shops/ResShopWnd.h"
#include "features/shops/MallShopWnd.h"
#include "ui/text/HtmlUtils.h"
#include "tables/market_shop.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/LeftTip.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "tables/shop_stamina.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

using engine::GameObject;
constexpr int32_t RES_SHOP_TITLE = 4;

} // namespace

int32_t resShopTier(int32_t bought, size_t tiers) {
    if (tiers == 0) {
        return -1;
    }
    return static_cast<int32_t>(std::min(static_cast<size_t>(std::max(bought, 0)), tiers - 1));
}

// Cell.

ResShopCell::ResShopCell() : RefreshedShopCell("resource shop") {}

std::optional<int32_t> ResShopCell::takeEntry(const GridData& data) {
    auto vo = data.as<ResShopVo>();
    m_bought = vo ? vo->p_bought_times : 0;
    return vo ? std::optional<int32_t>(vo->p_goodId) : std::nullopt;
}

std::optional<int32_t> ResShopCell::priceResource() const {
    const auto* row = m_goodId ? Proto::bm_res_mall_goods_proto::Instance().Find(int64_t{*m_goodId}) : nullptr;
    return row ? std::optional<int32_t>(row->need_restype) : std::nullopt;
}

void ResShopCell::updateUI() {
    if (!is_init || !is_havedata || !is_cellsready || !m_goodId) {
        return;
    }
    const auto* row = Proto::bm_res_mall_goods_proto::Instance().Find(int64_t{*m_goodId});
    const int32_t t = row ? resShopTier(m_bought, std::min(row->item_count.size(), row->need_rescount.size())) : -1;
    if (!row || t < 0) {
        LoggerHelper::ErrorF("resource shop: bm_res_mall_goods_proto row {} is missing or has no tiers; its cell "
                             "stays empty",
                             *m_goodId);
        return;
    }
    const auto tier = static_cast<size_t>(t);
    auto item = std::make_shared<ItemVo>();
    if (!item->initDataByProtoId(row->protoId, row->item_count[tier], 0)) {
        LoggerHelper::ErrorF("resource shop: item {} is unknown; an empty item is shown", row->protoId);
        item = std::make_shared<ItemVo>();
    }
    if (m_itemcell) {
        m_itemcell->SetData(item);
    }
    if (m_nameLb) {
        m_nameLb->setText(item->stringOr(ItemAttrKey::ITEM_ATTR_NAME));
        ItemUtil::setEquipQualityCorol(m_nameLb.get(), item->int32Or(ItemAttrKey::ITEM_ATTR_QUALITY));
    }
    widget::setSprite(m_priceSp, shopResIcon(row->need_restype));
    if (m_restip) {
        m_restip->setProtoId(row->need_restype, SHOP_PRICE_TIP_OFFSET, false);
    }
    widget::setText(m_priceLb, UIUtils::getBigNumFormatByType(row->need_restype, row->need_rescount[tier]));
    updatePriceColor();
    updateCanBuy();
}

void ResShopCell::updatePriceColor() {
    const auto* row = m_goodId ? Proto::bm_res_mall_goods_proto::Instance().Find(int64_t{*m_goodId}) : nullptr;
    if (!row || !m_priceLb) {
        return;
    }
    const int32_t t = resShopTier(m_bought, row->need_rescount.size());
    if (t < 0) {
        return;
    }
    m_priceLb->setColor(shopHeld(row->need_restype) < row->need_rescount[static_cast<size_t>(t)]
                            ? ColorDefine::UnFinishConditionColor
                            : ColorDefine::FinishConditionColor);
}

void ResShopCell::updateCanBuy() {
    if (!m_goodId) {
        return;
    }
    // The data's entry, which the update messages change, rather than the copy the grid was given.
    if (const ResShopVo* now = blackMarketManager().data().resGood(*m_goodId)) {
        m_bought = now->p_bought_times;
    }
    widget::show(m_selloutform.get(), !blackMarketManager().getResIsCanBuy(*m_goodId));
}

void ResShopCell::onSelectCell() {
    if (!m_goodId) {
        return;
    }
    if (!blackMarketManager().getResIsCanBuy(*m_goodId)) {
        flyWordManager().showSystemTips(UIUtils::lanStr("BLACKMARKET_LANGUAGE_RES_HADBUY_STR"));
        return;
    }
    popWindowManager().open(BlackBuyWnd::NAME, Args{*m_goodId, int32_t{BuyGoodsKind::RES}});
}

// Window.

ResShopWnd::ResShopWnd() : RefreshedShopWnd({NAME, "resource shop", RES_SHOP_TITLE, "ResCell", true}) {}

int32_t ResShopWnd::refreshesDone() const {
    return blackMarketManager().getResShopRefreshtimes();
}

int32_t ResShopWnd::freeRefreshes() const {
    const auto* common = Proto::bm_res_mall_common_proto::Instance().Find("1");
    if (!common) {
        LoggerHelper::Error("resource shop: bm_res_mall_common_proto has no row 1; no refresh is free");
        return 0;
    }
    return common->free_time;
}

int32_t ResShopWnd::secondsLeft() const {
    return blackMarketManager().getResShopLeftTime();
}

void ResShopWnd::sendRefresh() {
    blackMarketManager().send_bm_res_refresh_c2s();
}

GridDataList ResShopWnd::goods() const {
    GridDataList goods;
    for (const ResShopVo& g : blackMarketManager().getAllResShopData()) {
        goods.emplace_back(std::make_shared<ResShopVo>(g));
    }
    return goods;
}

void ResShopWnd::addCell(GameObject* go) {
    if (!go->GetComponent<ResShopCell>()) {
        go->AddComponent<ResShopCell>()->setCellsObject(m_itemcellGo.get(), gameObject());
    }
}

void ResShopWnd::updateCell(QVBaseCell* cell) {
    if (auto* c = dynamic_cast<ResShopCell*>(cell)) {
        c->updateCanBuy();
    }
}

void ResShopWnd::bindMore(GameObject* root) {
    m_totalleftLb = widget::labelAt(root, "leftform/totalleftLb");
}

// The purchases left today over all entries.
void ResShopWnd::drawMore() {
    const std::string n = HtmlUtils::getWidgetColorText(std::to_string(blackMarketManager().getTodayBoughtLefttimes()),
                                                        "85BB5A");
    widget::setText(m_totalleftLb, HtmlUtils::getWidgetColorText(UIUtils::lanStr("BLACK_RES_TOTAL_LEFT_STR", {n}),
                                                                 "F7B528"));
}

void ResShopWnd::onBoughtTimesChange() {
    drawMore();
}

} // namespace kt
