#pragma once
// "BuyGoodsWnd": the one confirmation step for buying a single goods entry in the shops of the
// game. It shows the item to be received with its information, the price with its resource's
// icon, red while the player cannot afford it, and a Buy button whose action depends on the shop:
// the shop's request at once, the market's half-price card path, or the shared count window first.
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/mainui/HudUtil.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kt {

class ItemBaseInfoPanel;
class BaseResTips;
class ItemVo;

// The shops that open the dialog, as its second argument names them.
struct BuyGoodsKind {
    static constexpr int32_t SUNDRY = 1;
    static constexpr int32_t ARENA = 2;
    static constexpr int32_t LIMIT = 3;
    static constexpr int32_t SOUL = 4;
    static constexpr int32_t SLG = 5;
    static constexpr int32_t RES = 6;
    static constexpr int32_t LEAGUE_NORMAL = 7;
    static constexpr int32_t LEAGUE_PERSONAL = 8;
    static constexpr int32_t LEAGUE_FORCE = 9;
    static constexpr int32_t LEAGUE_MAINLAND = 10;
};

// What a goods entry of a shop gives and costs.
struct BuyGoodsTerms {
    int32_t protoId = 0;
    int32_t count = 0;
    int32_t priceType = 0;
    int64_t price = 0;
};

// The terms of a goods id in a shop kind (for the resource shop at its `boughtTimes`-th purchase,
// the last step once the steps run out); none for a kind outside 1..10, a goods without its row,
// or league goods without their object.
std::optional<BuyGoodsTerms> buyGoodsTerms(int32_t kind, int32_t goodsId, const std::any& goods, int32_t boughtTimes);

class BlackBuyWnd : public BaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND;
    // The soul-fragment goods sold by count.
    static constexpr int32_t SOUL_CHIP_PROTO = ItemDefine::BROKEN_SOUL;

    std::string_view typeName() const override { return "BlackBuyWnd"; }

    void setData(engine::GameObject* iteminfoGo, engine::GameObject* itemcellgo, int32_t goodsId, int32_t type,
                 std::any paramadata);
    void onClickBuy();
    void _OnDestroy() override;

    // The count callbacks of the count window: close both windows, then buy `count`.
    void callbackBuySoul(int32_t count);
    void callbackBuySlg(int32_t count);
    void callbackBuyLeagueWarNormal(int32_t count);

    engine::Ref<engine::GameObject> m_closeBtn, m_infoform, m_buyBtn;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_buyLb, m_buyBtnLb;
    engine::Ref<engine::ui::UISprite> m_buySp;
    engine::Ref<BaseResTips> m_buyresTip;
    engine::Ref<ItemBaseInfoPanel> m_baseiteminfo;
    engine::Ref<engine::GameObject> m_iteminfoGo, m_itemcellGo;
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_goodsId = 0;
    int32_t m_shoptype = 0;
    int64_t m_price = 0;
    std::shared_ptr<ItemVo> m_itemdata;
    std::any m_paramdata;
    std::optional<BuyGoodsTerms> m_terms;

private:
    void initScript();
    void initBottom();
    void updateIsPriceEnough();
    void onPriceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void openCountWnd(int32_t buyType, std::function<void(int32_t)> buy, Args params);
    int32_t m_listenKey = 0;
    // The price's holding, on the store it was started on.
    hud::AttrWatch<MainCharManager> m_priceWatch;
};

} // namespace kt
