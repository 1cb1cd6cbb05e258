#pragma once
// "StoneShopWnd": stones for money, credit or gold, one cell per currency; each purchase in a
// currency gives a fixed number of stones at a price that follows the purchases made in it.
#include "defs/WndNameDefine.h"
#include "engine/ui/UIForward.h"
#include "features/shops/ShopWidgets.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kt {

class BaseResTips;

// Stones per purchase in a currency (money 3, gold 4, credit otherwise), and the price of the
// purchase after `bought` of them (its times_price_proto row, else row "0"); 0 (logged) without rows.
int32_t stoneBuyCount(int32_t resId);
int32_t stoneBuyCost(int32_t resId, int32_t bought);

// A currency's cell: its stones (the item keeps its own tap), the price of the next purchase in the
// currency, the purchases made, and a buy button that buys at once.
class StoneShopCell : public MarketGoodsCell {
public:
    std::string_view typeName() const override { return "StoneShopCell"; }
    void setCellsObject(engine::GameObject* cellgo) { placeItem(cellgo, false, false); }
    GridData GetData() override { return GridData(m_resId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_resId}); }
    void OnCellClick() override {}
    void onSelectCell() override {}
    void updateOnBuy();

    engine::Ref<engine::GameObject> m_buyBtn;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_pricestrLb, m_priceLb, m_hadbuystrLb, m_hadbuytimeLb, m_buyBtnLb;
    engine::Ref<engine::ui::UISprite> m_resSp;
    int32_t m_resId = 0;

protected:
    void bind() override;
    void takeData(const GridData& data) override;
    // The price is not coloured by the holding.
    std::optional<int32_t> priceResource() const override { return std::nullopt; }
    void updateUI() override;
    void updatePriceColor() override {}
};

class StoneShopWnd : public MarketShopWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::BLACKMARKET_STONESHOP_WND;

    std::string_view typeName() const override { return "StoneShopWnd"; }

    void setData(engine::GameObject* itemcellgo);
    void refreshWnd();
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_stonecellGo;
    engine::Ref<engine::ui::UILabel> m_stonestrLb, m_refreshTimeLb, m_stoneLb;
    engine::Ref<engine::ui::UISprite> m_stoneSp;
    engine::Ref<BaseResTips> m_restip;

protected:
    void bind() override;
    void initWnd() override;

private:
    void onCreditChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    hud::AttrWatch<MainCharManager> m_watch;
};

} // namespace kt
