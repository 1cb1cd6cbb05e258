#include "features/shops/MallShopWnd.h"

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
constexpr int32_t MALL_SHOP_TITLE = 3;

} // namespace

MallRefreshOffer mallRefreshOffer(int32_t done, int32_t free) {
    MallRefreshOffer offer;
    if (done < free) {
        offer.freeText = std::to_string(free - done) + "/" + std::to_string(free);
        return offer;
    }
    offer.free = false;
    const auto& prices = Proto::times_price_proto::Instance();
    const auto* row = prices.Find(int64_t{done} - free + 1);
    if (!row) {
        row = prices.Find(int64_t{0});
    }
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

MallShopCell::MallShopCell() : RefreshedShopCell("sundry shop") {}

std::optional<int32_t> MallShopCell::takeEntry(const GridData& data) {
    auto vo = data.as<MallShopVo>();
    return vo ? std::optional<int32_t>(vo->p_goodId) : std::nullopt;
}

std::optional<int32_t> MallShopCell::priceResource() const {
    const auto* row = m_goodId ? Proto::sundry_mall_goods_proto::Instance().Find(int64_t{*m_goodId}) : nullptr;
    return row ? std::optional<int32_t>(row->needres_type) : std::nullopt;
}

void MallShopCell::updateUI() {
    if (!is_init || !is_havedata || !is_cellsready || !m_goodId) {
        return;
    }
    const auto* row = Proto::sundry_mall_goods_proto::Instance().Find(int64_t{*m_goodId});
    if (!row) {
        LoggerHelper::ErrorF("sundry shop: sundry_mall_goods_proto has no row {}; its cell stays empty", *m_goodId);
        return;
    }
    auto item = std::make_shared<ItemVo>();
    if (!item->initDataByProtoId(row->protoId, row->count, 0)) {
        LoggerHelper::ErrorF("sundry shop: item {} is unknown; an empty item is shown", row->protoId);
        item = std::make_shared<ItemVo>();
    }
    if (m_itemcell) {
        m_itemcell->SetData(item);
    }
    if (m_nameLb) {
        m_nameLb->setText(item->stringOr(ItemAttrKey::ITEM_ATTR_NAME));
        ItemUtil::setEquipQualityCorol(m_nameLb.get(), item->int32Or(ItemAttrKey::ITEM_ATTR_QUALITY));
    }
    widget::setSprite(m_priceSp, shopResIcon(row->needres_type));
    if (m_restip) {
        m_restip->setProtoId(row->needres_type, SHOP_PRICE_TIP_OFFSET, false);
    }
    widget::setText(m_priceLb, std::to_string(row->needres_count));
    updatePriceColor();
    updateCanBuy();
}

void MallShopCell::updatePriceColor() {
    const auto* row = m_goodId ? Proto::sundry_mall_goods_proto::Instance().Find(int64_t{*m_goodId}) : nullptr;
    if (!row || !m_priceLb) {
        return;
    }
    m_priceLb->setColor(shopHeld(row->needres_type) < row->needres_count ? ColorDefine::UnFinishConditionColor
                                                                      : ColorDefine::FinishConditionColor);
}

void MallShopCell::updateCanBuy() {
    if (!m_goodId) {
        return;
    }
    widget::show(m_selloutform.get(), !blackMarketManager().getMallIsCanBuy(*m_goodId));
}

void MallShopCell::onSelectCell() {
    if (!m_goodId) {
        return;
    }
    if (!blackMarketManager().getMallIsCanBuy(*m_goodId)) {
        flyWordManager().showSystemTips(UIUtils::lanStr("BLACKMARKET_LANGUAGE_MALL_HADBUY_STR"));
        return;
    }
    popWindowManager().open(BlackBuyWnd::NAME, Args{*m_goodId, int32_t{BuyGoodsKind::SUNDRY}});
}

// Window.

MallShopWnd::MallShopWnd() : RefreshedShopWnd({NAME, "sundry shop", MALL_SHOP_TITLE, "MallCell", false}) {}

int32_t MallShopWnd::refreshesDone() const {
    return blackMarketManager().getMallRefreshtimes();
}

int32_t MallShopWnd::freeRefreshes() const {
    const auto* common = Proto::sundry_mall_common_proto::Instance().Find("1");
    if (!common) {
        LoggerHelper::Error("sundry shop: sundry_mall_common_proto has no row 1; no refresh is free");
        return 0;
    }
    return common->free_time;
}

int32_t MallShopWnd::secondsLeft() const {
    return blackMarketManager().getMallLeftTime();
}

void MallShopWnd::sendRefresh() {
    blackMarketManager().send_bm_sundry_refresh_c2s();
}

GridDataList MallShopWnd::goods() const {
    GridDataList goods;
    for (const MallShopVo& g : blackMarketManager().getAllMallShopData()) {
        goods.emplace_back(std::make_shared<MallShopVo>(g));
    }
    return goods;
}

void MallShopWnd::addCell(GameObject* go) {
    if (!go->GetComponent<MallShopCell>()) {
        go->AddComponent<MallShopCell>()->setCellsObject(m_itemcellGo.get(), gameObject());
    }
}

void MallShopWnd::updateCell(QVBaseCell* cell) {
    if (auto* c = dynamic_cast<MallShopCell*>(cell)) {
        c->updateCanBuy();
    }
}

} // namespace kt
