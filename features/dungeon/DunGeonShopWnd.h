#pragma once
// The soul shop: the goods of soul_clip_shop_proto ordered by their `order`, each priced in soul
// chips and coloured by whether the player holds enough, and the player's chips, which follow the
// attribute as it changes. A goods opens the shared buy window.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/ShopGoodsCell.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;

class DunGeonShopCell : public ShopGoodsCell {
public:
    std::string_view typeName() const override { return "DunGeonShopCell"; }
    void onBuySuccess();
    void onClickBg() override;

protected:
    void drawGoods() override;

private:
    void colourPrice();
};

class DunGeonShopWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::DUNGEON_SHOP_WND_NAME;

    std::string_view typeName() const override { return "DunGeonShopWnd"; }
    using NewBaseWnd::setData;
    void setData(engine::GameObject* itemgo);
    void initWnd() override;
    void _OnDestroy() override;
    void onBuySuccess();
    void soulChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    // The goods ids in the order shown.
    static std::vector<int32_t> goodsIds();
    std::vector<DunGeonShopCell*> cells() const;

    engine::Ref<engine::GameObject> m_shopcellgo;
    engine::Ref<engine::GameObject> m_itemgo;

private:
    void build();
    hud::AttrWatch<MainCharManager> m_soulWatch;
    engine::Connections m_subs;
};

} // namespace kt
