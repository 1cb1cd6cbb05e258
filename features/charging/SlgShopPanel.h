#pragma once
// The charge window's gem-shop page: gem stones, building resources and speed-ups from the gem
// shop's table, in three tags; a goods tap opens the buy-goods dialog, which asks the count and
// buys.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/ShopGoodsCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <vector>

namespace kt {

class QVGridList;

// The goods ids of a tag (0 gem stones, 1 resources, 2 speed-ups), by the table's order.
std::vector<int32_t> slgShopGoods(int32_t tag);

class SlgShopCell : public ShopGoodsCell {
public:
    std::string_view typeName() const override { return "SlgShopCell"; }
    void onClickBg() override;

protected:
    void drawGoods() override;
};

class SlgShopPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "SlgShopPanel"; }

    // The tag argument has no effect: the page always opens on the gem stones.
    void setData(engine::GameObject* itemgo, int32_t tag);
    void onSelectTab(int32_t index);
    std::vector<SlgShopCell*> cells() const;

    engine::Ref<engine::GameObject> m_itemcellGo, m_shopcellGo;
    engine::Ref<QVGridList> m_grid;
    int32_t m_currentTab = -1;

private:
    // Every page given opens on the gem stones.
    void drawWhenReady() override { onSelectTab(0); }
    void init();
    engine::Connections m_subs;
};

} // namespace kt
