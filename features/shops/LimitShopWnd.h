#pragma once
// "LimitShopWnd": a limit merchant of the campaign field. The goods its scene sells, each once, at a
// current price beside the full one; a tap opens the buy-goods dialog. Closing returns the field
// camera from the merchant.
#include "defs/WndNameDefine.h"
#include "engine/ui/UIForward.h"
#include "features/shops/ShopWidgets.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

// The goods a merchant's scene sells, in table order.
std::vector<int32_t> limitMerchantGoods(int32_t sceneId);

class LimitShopCell : public MarketGoodsCell {
public:
    std::string_view typeName() const override { return "LimitShopCell"; }
    void setCellsObject(engine::GameObject* cellgo) { placeItem(cellgo, true); }
    GridData GetData() override { return GridData(m_goods_Id); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_goods_Id}); }
    void updateSellout();
    void onSelectCell() override;

    engine::Ref<engine::ui::UILabel> m_origionpriceLb, m_nowpriceLb;
    engine::Ref<engine::ui::UISprite> m_origionpriceSp, m_nowpriceSp;
    int32_t m_goods_Id = 0;

protected:
    void bind() override;
    void takeData(const GridData& data) override;
    std::optional<int32_t> priceResource() const override;
    void updateUI() override;
    void updatePriceColor() override;
};

class LimitShopWnd : public MarketShopWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::BLACKMARKET_LIMIT_WND;

    std::string_view typeName() const override { return "LimitShopWnd"; }

    void setData(int32_t sceneid, engine::GameObject* itemcellgo);
    void onBuySuccess(int32_t goodsId);

    engine::Ref<engine::GameObject> m_limitcellGo;
    engine::Ref<engine::ui::UILabel> m_toptipLb;
    int32_t m_ownsceneId = 0;

protected:
    void bind() override;
};

} // namespace kt
