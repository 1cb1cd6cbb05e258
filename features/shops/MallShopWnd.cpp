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
constexpr engine::Color REFRESH_SHORT{240 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1};
constexpr engine::Color REFRESH_ENOUGH{26 / 255.0f, 221 / 255.0f, 21 / 255.0f, 1};
constexpr int32_t TIP_OFFSET = 80;
constexpr int32_t MALL_SHOP_TITLE = 3;

int64_t held(int32_t resType) {
    return Global::mainCharMgr ? mainCharManager().getAttrValueInt64(ResourceTypeDefine::getTabType(resType)) : 0;
}

std::string smallIcon(int32_t resType) {
    const auto* res = Proto::res_type_proto::Instance().Find(int64_t{resType});
    return res ? res->smallicon : std::string();
}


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

void MallShopCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* root = gameObject();
    m_itempos = widget::childAt(root, "itemPos");
    m_selloutform = widget::childAt(root, "sellout");
    m_selloutLb = widget::labelAt(root, "sellout/Label");
    m_bgBtn = widget::childAt(root, "bgBtn");
    m_nameLb = widget::labelAt(root, "nameLb");
    m_priceSp = widget::spriteAt(root, "priceSp");
    m_priceLb = widget::labelAt(root, "priceLb");
    if (m_priceSp) {
        m_restip = m_priceSp->gameObject()->GetOrAddComponent<BaseResTips>();
    }
    widget::onClick(m_bgBtn.get(), this, [](MallShopCell& c) { c.onSelectCell(); });
    widget::setText(m_selloutLb, UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_SELLOUT_STR"));
}

void MallShopCell::setCellsObject(GameObject* cellgo, GameObject*) {
    init();
    if (m_itempos && cellgo && !m_itemcell) {
        GameObject* go = engine::Instantiate(cellgo, m_itempos.get());
        go->SetActive(true);
        go->transform()->setLocalPosition(engine::Vector3::zero());
        go->transform()->setLocalScale(engine::Vector3::one());
        auto* item = go->GetOrAddComponent<BaseItem>();
        item->is_needAction = false;
        const engine::Ref<MallShopCell> self(this);
        item->onClick = [self](const ItemVoPtr&) {
            if (self) {
                self->onSelectCell();
            }
        };
        m_itemcell = item;
    }
    is_cellsready = true;
    updateUI();
}

void MallShopCell::listen(bool on) {
    if (!Global::mainCharMgr) {
        return;
    }
    if (m_listening) {
        mainCharManager().unregisterPropertyFunc(m_listenKey, World::AttrListener::of(this, &MallShopCell::onPriceChange));
        m_listening = false;
    }
    if (!on || !m_goodId) {
        return;
    }
    const auto* row = Proto::sundry_mall_goods_proto::Instance().Find(int64_t{*m_goodId});
    if (!row) {
        return;
    }
    m_listenKey = ResourceTypeDefine::getTabType(row->needres_type);
    mainCharManager().registerPropertyFunc(m_listenKey, World::AttrListener::of(this, &MallShopCell::onPriceChange));
    m_listening = true;
}

void MallShopCell::onPriceChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updatePriceColor();
}

void MallShopCell::SetData(const GridData& data) {
    listen(false);
    auto vo = data.as<MallShopVo>();
    m_grid = vo ? data : GridData();
    m_goodId = vo ? std::optional<int32_t>(vo->p_goodId) : std::nullopt;
    if (!vo) {
        LoggerHelper::Error("sundry shop: a cell was given something other than a goods entry; it shows none");
    }
    listen(true);
    is_havedata = true;
    init();
    updateUI();
}

GridDataId MallShopCell::GetDataId() {
    return m_goodId ? GridDataId(int64_t{*m_goodId}) : GridDataId();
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
    widget::setSprite(m_priceSp, smallIcon(row->needres_type));
    if (m_restip) {
        m_restip->setProtoId(row->needres_type, TIP_OFFSET, false);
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
    m_priceLb->setColor(held(row->needres_type) < row->needres_count ? ColorDefine::UnFinishConditionColor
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

void MallShopCell::_OnDestroy() {
    listen(false);
    QVBaseCell::_OnDestroy();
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
