#pragma once
// The market hall's refreshed shops, the sundry shop and the resource shop: the set of goods the
// server chose, the time left until the set is renewed, and a refresh that is free a number of
// times, then priced by the paid refreshes made. Each shop says where its state and goods are and
// which cell shows a goods entry.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/shops/ShopSupport.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
} // namespace engine::ui

class BaseItem;
class BaseResTips;
class LeftTip;
class QVGridList;

// What the player holds of a resource type, and the type's small icon (empty when the table knows
// none).
int64_t shopHeld(int32_t resType);
std::string shopResIcon(int32_t resType);

// A goods entry of a refreshed shop: its item, its name in its quality's colour, its price in the
// resource it costs (red while the player holds too little, kept current as the holding changes)
// and its sold-out mark; a tap on it or its item buys it.
class RefreshedShopCell : public QVBaseCell {
public:
    void setCellsObject(engine::GameObject* cellgo, engine::GameObject* parent);
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_grid; }
    GridDataId GetDataId() override;
    void OnCellClick() override { onSelectCell(); }
    virtual void updateCanBuy() = 0;
    virtual void onSelectCell() = 0;
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_itempos, m_selloutform, m_bgBtn;
    engine::Ref<engine::ui::UILabel> m_selloutLb, m_nameLb, m_priceLb;
    engine::Ref<engine::ui::UISprite> m_priceSp;
    engine::Ref<BaseResTips> m_restip;
    engine::Ref<BaseItem> m_itemcell;
    std::optional<int32_t> m_goodId;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellsready = false;

protected:
    // `what` names the shop in log lines.
    explicit RefreshedShopCell(std::string_view what) : m_what(what) {}
    // The id of the goods entry `data` holds, else none; the shop keeps what else it reads of it.
    virtual std::optional<int32_t> takeEntry(const GridData& data) = 0;
    // The resource the shown entry's price is in, while its row is there.
    virtual std::optional<int32_t> priceResource() const = 0;
    virtual void updateUI() = 0;
    virtual void updatePriceColor() = 0;
    void init();

private:
    void listen(bool on);
    void onPriceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    std::string_view m_what;
    GridData m_grid;
    int32_t m_listenKey = 0;
    bool m_listening = false;
};

class RefreshedShopWnd : public BaseWnd {
public:
    void setData(engine::GameObject* itemcellgo);
    void refreshWnd();
    void onBuySuccess();
    void onClickRefresh();
    void Update() override;
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_buytitleform, m_closeBtn, m_costform, m_refreshBtn, m_itemcellGo, m_mallcellGo;
    engine::Ref<engine::ui::UISprite> m_priceSp;
    engine::Ref<BaseResTips> m_pricetip;
    engine::Ref<engine::ui::UILabel> m_priceLb, m_refreshtipLb, m_refreshTimeLb, m_refreshBtnLb, m_freecountLb;
    engine::Ref<LeftTip> m_leftTitle;
    engine::Ref<QVGridList> m_itemgrid;
    bool m_iscounttime = false;
    bool m_isinit = false;
    bool m_ishavedata = false;

protected:
    struct Kind {
        std::string_view name;     // the window's registered name
        std::string_view what;     // how log lines name the shop
        int32_t title = 0;         // the title bar's row
        std::string_view cellNode; // the goods cell's template under the window
        bool redrawOnSetData = false;
    };
    explicit RefreshedShopWnd(Kind kind) : m_kind(kind) {}

    virtual int32_t refreshesDone() const = 0;
    virtual int32_t freeRefreshes() const = 0;
    virtual int32_t secondsLeft() const = 0;
    virtual void sendRefresh() = 0;
    virtual GridDataList goods() const = 0;
    // Adds the shop's goods cell to a cell the grid made, once.
    virtual void addCell(engine::GameObject* go) = 0;
    virtual void updateCell(QVBaseCell* cell) = 0;
    // What a shop shows besides the refresh and the goods, at each redraw.
    virtual void bindMore(engine::GameObject*) {}
    virtual void drawMore() {}

    // The goods entry `goodId`'s cell, told that what it may buy changed.
    void refreshCell(int32_t goodId);

private:
    void bind();
    void initWnd();
    void updateTopRefresh();
    void updateRefreshTime();
    void updateIsPriceEnough();
    void initGoods();
    void onResChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    Kind m_kind;
    bool m_built = false;
    int32_t m_shownLeft = -1;
    int32_t m_listenKey = 0;
    bool m_listening = false;
    engine::Connections m_subs;
};

} // namespace kt
