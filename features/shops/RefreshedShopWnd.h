#pragma once
// The market hall's refreshed shops, the sundry shop and the resource shop: the set of goods the
// server chose, the time left until the set is renewed, and a refresh that is free a number of
// times, then priced by the paid refreshes made. Each shop says where its state and goods are and
// which cell shows a goods entry.
#include "engine/ui/UIForward.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/ShopSupport.h"
#include "features/shops/ShopWidgets.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kt {

// A goods entry of a refreshed shop: its item, its name in its quality's colour, its price in the
// resource it costs (red while the player holds too little, kept current as the holding changes)
// and its sold-out mark; a tap on it or its item buys it.
class RefreshedShopCell : public MarketGoodsCell {
public:
    void setCellsObject(engine::GameObject* cellgo, engine::GameObject* /*parent*/) { placeItem(cellgo, false); }
    GridData GetData() override { return m_grid; }
    GridDataId GetDataId() override;
    void OnCellClick() override { onSelectCell(); }
    // The sold-out mark follows whether the entry may still be bought.
    virtual void updateCanBuy();
    // Opens the buy-goods dialog on the entry, or says it was bought.
    void onSelectCell() override;

    engine::Ref<engine::ui::UILabel> m_nameLb, m_priceLb;
    engine::Ref<engine::ui::UISprite> m_priceSp;
    std::optional<int32_t> m_goodId;

protected:
    struct Kind {
        std::string_view what;      // how log lines name the shop
        std::string_view hadBuyKey; // the tip on a tap of a bought entry
        int32_t buyKind = 0;        // the buy-goods dialog's BuyGoodsKind
        bool (BlackMarketManager::*canBuy)(int32_t goodsId) const = nullptr;
    };
    explicit RefreshedShopCell(Kind kind) : m_kind(kind) {}
    // The id of the goods entry `data` holds, else none; the shop keeps what else it reads of it.
    virtual std::optional<int32_t> takeEntry(const GridData& data) = 0;
    void bind() override;
    void takeData(const GridData& data) override;
    // While the cell is ready, the item `protoId` x `count` (its name in its quality's colour) at
    // `price` in `resType`, then the price's colour and the sold-out mark.
    void showEntry(int32_t protoId, int32_t count, int32_t resType, std::string price);
    bool ready() const { return is_init && readyToDraw() && m_goodId; }

private:
    Kind m_kind;
    GridData m_grid;
};

class RefreshedShopWnd : public MarketShopWnd {
public:
    void setData(engine::GameObject* itemcellgo);
    void refreshWnd();
    void onClickRefresh();
    void Update() override;
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_costform, m_refreshBtn, m_mallcellGo;
    engine::Ref<engine::ui::UISprite> m_priceSp;
    engine::Ref<engine::ui::UILabel> m_priceLb, m_refreshtipLb, m_refreshTimeLb, m_refreshBtnLb, m_freecountLb;
    bool m_iscounttime = false;

protected:
    // What sets one refreshed shop apart: its names, and where its state, goods and cells are.
    struct Kind {
        std::string_view name;     // the window's registered name
        std::string_view what;     // how log lines name the shop
        int32_t title = 0;         // the title bar's row
        std::string_view cellNode; // the goods cell's template under the window
        bool redrawOnSetData = false;
        int32_t (BlackMarketManager::*refreshesDone)() const = nullptr;
        int32_t (BlackMarketManager::*secondsLeft)() const = nullptr;
        void (BlackMarketManager::*sendRefresh)() = nullptr;
        // The free refreshes in the shop's common row "1"; 0 (logged) without the row.
        int32_t (*freeRefreshes)(std::string_view what) = nullptr;
        GridDataList (*goods)() = nullptr;
        // Adds the shop's goods cell to a cell object the grid made.
        void (*addCell)(engine::GameObject* go, engine::GameObject* itemcell, engine::GameObject* wnd) = nullptr;
    };
    explicit RefreshedShopWnd(Kind kind) : m_kind(kind) {}

    // What a shop shows besides the refresh and the goods, at each redraw.
    virtual void bindMore(engine::GameObject*) {}
    virtual void drawMore() {}

    // The pieces of a Kind that differ between shops only by their tables, entries and cells.
    template <const auto& settings> static int32_t freeRefreshesIn(std::string_view what) {
        const auto* common = settings.findF("{}: no refresh is free", what);
        if (!common) {
            return 0;
        }
        return common->free_time;
    }
    template <auto entries> static GridDataList goodsOf() {
        GridDataList goods;
        for (const auto& g : (Global::use<BlackMarketManager>().*entries)()) {
            goods.emplace_back(std::make_shared<std::decay_t<decltype(g)>>(g));
        }
        return goods;
    }
    template <class Cell>
    static void addCellOf(engine::GameObject* go, engine::GameObject* itemcell, engine::GameObject* wnd) {
        if (!go->GetComponent<Cell>()) {
            go->AddComponent<Cell>()->setCellsObject(itemcell, wnd);
        }
    }

    // The goods entry `goodId`'s cell, told that what it may buy changed.
    void refreshCell(int32_t goodId);

    void bind() override;
    void initWnd() override;

private:
    void updateTopRefresh();
    void updateRefreshTime();
    void updateIsPriceEnough();
    void initGoods();
    void onResChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    int32_t refreshesDone() const;
    int32_t freeRefreshes() const;
    int32_t secondsLeft() const;
    Kind m_kind;
    int32_t m_shownLeft = -1;
    hud::AttrWatch<MainCharManager> m_watch;
};

} // namespace kt
