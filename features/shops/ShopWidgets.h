#pragma once
// What the market's shop windows build alike: the window with its resource bar, title bar and
// close button, the goods grid's layout, its cells added as they are made, and a goods cell whose
// item is copied from the item template, whose price's colour follows the player's holding and
// whose sold-out mark and tap follow whether it may be bought.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/items/BaseItem.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

class LeftTip;

// The goods grid of the market's shops: three cells a line in a 680 x 430 view, paged rather than
// dragged, coasting alike, scrolled in `dir` over cells of `w` x `h`, the first at (`x`, `y`).
GridSetup shopGoodsGrid(QVGridList::ScrollDirection dir, int w, int h, int x, int y);
// Its vertical form: rows of 234 x 244 cells, the first at (126, `startY`), dragged to the rows
// past the view.
GridSetup shopGoodsRows(int startY);

// A resource type's small icon (empty when the table knows none).
std::string shopResIcon(int32_t resType);
// The icon of a price's resource on `icon`, with the resource's tip beside it.
void showPriceIcon(engine::ui::UISprite* icon, int32_t resType);
// `priceLb` in red while the player holds less than `price` of `resType`, in green otherwise.
void colorShopPrice(engine::ui::UILabel* priceLb, int32_t resType, int64_t price);
// `count` of item `protoId`; an empty item (logged under `what`) when the item is unknown.
ItemVoPtr shopItem(int32_t protoId, int32_t count, std::string_view what);

// A copy of the item template at `pos`, shown, centred and at unit scale; none when either is missing.
BaseItem* placeShopItem(engine::GameObject* itemTemplate, engine::GameObject* pos);
// The same, its tap (in place of the item's own action) calling `tap(cell)` while the cell lives.
template <class Cell, class Tap>
BaseItem* placeTappedItem(engine::GameObject* itemTemplate, engine::GameObject* pos, Cell* cell, Tap tap) {
    BaseItem* item = placeShopItem(itemTemplate, pos);
    if (item) {
        item->is_needAction = false;
        widget::onClick(item, cell, std::move(tap));
    }
    return item;
}
// `item` in a cell's item widget (when there is one), and its name in its quality's colour on `nameLb`.
void showShopItem(BaseItem* itemcell, engine::ui::UILabel* nameLb, const ItemVoPtr& item);

// Each cell object the grid makes is handed to `setUp(go, owner)` while the owner lives; then the
// grid starts.
template <class Owner, class SetUp>
void onNewCells(QVGridList& grid, Owner* owner, engine::Connections& subs, SetUp setUp) {
    const engine::Ref<Owner> self(owner);
    subs += grid.OnCreateCell.connect(*owner, [self, setUp](engine::GameObject* go) {
        if (go && self) {
            setUp(go, *self);
        }
    });
    grid.init(nullptr, nullptr);
}
// Each cell object the grid makes gets one `Cell`, handed to `setUp(cell, owner)` while the owner
// lives; then the grid starts.
template <class Cell, class Owner, class SetUp>
void addCellsOf(QVGridList& grid, Owner* owner, engine::Connections& subs, SetUp setUp) {
    onNewCells(grid, owner, subs, [setUp](engine::GameObject* go, Owner& o) {
        if (!go->GetComponent<Cell>()) {
            setUp(*go->AddComponent<Cell>(), o);
        }
    });
}

// Starts `watch` on an attribute of the registered main character; without one it stays stopped.
void watchMainChar(hud::AttrWatch<MainCharManager>& watch, int32_t key, World::AttrListener listener);

// A shop window of the market: the resource bar and title bar over it, its close button, the item
// template its goods cells copy and its goods grid; a purchase counts on the title bar.
class MarketShopWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void onBuySuccess();

    engine::Ref<engine::GameObject> m_buytitleform, m_closeBtn, m_itemcellGo;
    engine::Ref<LeftTip> m_leftTitle;
    engine::Ref<QVGridList> m_itemgrid;

protected:
    // Takes the item template; the first time finds the widgets (bind), then builds the window
    // (initWnd). True when the window was built by this call.
    bool takeItemTemplate(engine::GameObject* itemcellgo);
    // The goods grid under "grid/content", its cells made from `cellTemplate`, kept as m_itemgrid;
    // none when either node is missing.
    QVGridList* addGoodsGrid(engine::GameObject* cellTemplate, GridSetup setup);
    bool built() const { return templateHasCome(); }
    virtual void bind() = 0;
    virtual void initWnd() {}
    // "buytitleform" with the money, gold and stone bar copied into it, "title" made the title bar
    // of row `titleRow`, and "closeBtn", under `root`.
    void bindHeader(engine::GameObject* root, int32_t titleRow);
    engine::Connections m_subs;

private:
    void drawWhenReady() override { initWnd(); }
};

// A goods cell of a shop window: its widgets found once, its item copied from the window's item
// template (a tap on the item buys like a tap on the cell, unless the item keeps its own), its
// price's colour kept current while the player's holding of the price's resource changes, and its
// sold-out mark.
class MarketGoodsCell : public QVBaseCell, public DrawsWhenReady {
public:
    void SetData(const GridData& data) override;
    virtual void onSelectCell() = 0;
    void _OnDestroy() override;

    // "itemPos"; the "sellout" mark and the "bgBtn" whose tap buys, in a cell that binds them.
    engine::Ref<engine::GameObject> m_itempos, m_selloutform, m_bgBtn;
    engine::Ref<BaseItem> m_itemcell;
    bool is_init = false;

protected:
    void init();
    // Finds the cell's own widgets, after its "itemPos"; called once.
    virtual void bind() = 0;
    // For a cell sold once: finds its "sellout" mark (its text set) and its "bgBtn", whose tap buys.
    void bindSale();
    // Keeps the goods entry `data` holds.
    virtual void takeData(const GridData& data) = 0;
    // The resource the shown entry's price is in, while there is one.
    virtual std::optional<int32_t> priceResource() const = 0;
    virtual void updateUI() = 0;
    // The cell draws once its widgets, its entry and its item are all there.
    void drawWhenReady() override { updateUI(); }
    virtual void updatePriceColor() = 0;
    // Puts the item copied from `cellgo` in place (once, its name shown when `showName`, a tap on it
    // buying when `tapBuys`), then draws.
    void placeItem(engine::GameObject* cellgo, bool showName, bool tapBuys = true);
    // The sold-out mark shown while `sold`.
    void showSold(bool sold);
    // A tap on entry `goodsId`: the `hadBuyKey` tip while it is sold, else the buy-goods dialog as a
    // `buyKind` purchase.
    static void buyOrSaySold(int32_t goodsId, bool sold, std::string_view hadBuyKey, int32_t buyKind);

private:
    void listen(bool on);
    void onPriceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    hud::AttrWatch<MainCharManager> m_watch;
};

} // namespace kt
