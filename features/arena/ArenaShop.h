#pragma once
// The arena's honour shop: one section per kind of goods (sold once, monthly, weekly when any are
// on sale, then the normal goods), each a grid of goods with price and sold mark; the normal
// section shows its next refresh hour and its free, paid or closed refresh; the weekly and monthly
// ones count down to their reset.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/ShopGoodsCell.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class ArenaData;
class BaseItem;

// The kinds of goods, as arena_mall_proto's `type` holds them.
struct ArenaShopType {
    static constexpr int32_t NORMAL = 1;
    static constexpr int32_t WEEK = 2;
    static constexpr int32_t MONTH = 3;
    static constexpr int32_t ONCE = 4;
};

// The refresh block of the normal goods for `count` refreshes used today.
struct ArenaRefreshState {
    enum class Kind { Free, Paid, Max } kind = Kind::Free;
    std::string freeText; // "left/free" while free refreshes are left
    int64_t priceRow = 0; // the times_price_proto row of a paid refresh
};
ArenaRefreshState arenaRefreshState(int32_t count, int32_t freeTimes, int32_t paidTimes, int32_t priceRows);
// The hour of the next refresh as "HH:00:00".
std::string arenaRefreshHourText(int32_t hour);
// The height of a section holding `goods` goods: rows of four, and the title.
int32_t arenaShopSectionHeight(size_t goods);

class ArenaHonourCell : public ShopGoodsCell {
public:
    std::string_view typeName() const override { return "ArenaHonourCell"; }
    void updateIsBought();
    void onClickBg() override;

protected:
    void initGoods() override;
    void drawGoods() override;
};

class ArenaShopBigCell : public QVBaseCell {
public:
    static constexpr int32_t PER_ROW = 4;
    static constexpr float CELL_W = 219;
    static constexpr int32_t CELL_H = 229;
    static constexpr int32_t TITLE_H = 56;

    std::string_view typeName() const override { return "ArenaShopBigCell"; }
    void setItemGo(engine::GameObject* cellgo, engine::GameObject* itemgo);
    // A section kind; other data leaves the section as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_type); }
    GridDataId GetDataId() override { return GridDataId(m_type); }
    int GetContentHeight() override { return m_height; }
    void Update() override;

    void RefreshGoods();
    void RefreshTimes();
    void onBoughtGoods(int32_t goodsId);
    void onClickRefresh();

    int32_t m_type = 0;
    engine::Ref<engine::GameObject> m_cellgo;
    engine::Ref<engine::GameObject> m_itemgo;
    std::vector<engine::Ref<ArenaHonourCell>> m_cells;
    int32_t m_height = TITLE_H;
    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void draw();
    void drawCountdown();
};

class ArenaShopWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ARENA_SHOP_WND_NAME;

    std::string_view typeName() const override { return "ArenaShopWnd"; }
    using NewBaseWnd::setData;
    void setData(engine::GameObject* itemgo, ArenaData& data);
    void initWnd() override;
    void _OnDestroy() override;

    void RefreshGoods();
    void RefreshTimes();
    void onBoughtGoods(int32_t goodsId);
    // The sections in the order shown.
    std::vector<int32_t> sectionTypes() const;
    std::vector<ArenaShopBigCell*> sections() const;

    ArenaData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_itemgo;
    engine::Ref<engine::GameObject> m_bigcellgo;
    engine::Ref<engine::GameObject> m_shopcellgo;

private:
    void build();
    void onHonourChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    hud::AttrWatch<MainCharManager> m_honourWatch;
    engine::Connections m_subs;
};

} // namespace kt
