#pragma once
// What the market's shop windows build alike: the window with its resource bar, title bar and
// close button, the goods grid's layout and its cells added as they are made, and a goods cell whose
// item is copied from the item template and whose price's colour follows the player's holding.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/BaseItem.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kt {

class LeftTip;

namespace engine::ui {
class UILabel;
} // namespace engine::ui

// The goods grid of the market's shops: three cells a line in a 680 x 430 view, paged rather than
// dragged, coasting alike, scrolled in `dir` over cells of `w` x `h`, the first at (`x`, `y`).
GridSetup shopGoodsGrid(QVGridList::ScrollDirection dir, int w, int h, int x, int y);
// Its vertical form: rows of 234 x 244 cells, the first at (126, `startY`).
GridSetup shopGoodsRows(int startY);

// What the player holds of a resource type, and the type's small icon (empty when the table knows
// none).
int64_t shopHeld(int32_t resType);
std::string shopResIcon(int32_t resType);

// A copy of the item template at `pos`, shown, centred and at unit scale; none when either is missing.
BaseItem* placeShopItem(engine::GameObject* itemTemplate, engine::GameObject* pos);
// The same, its tap (in place of the item's own action) calling `tap(cell)` while the cell lives.
template <class Cell, class Tap>
BaseItem* placeTappedItem(engine::GameObject* itemTemplate, engine::GameObject* pos, Cell* cell, Tap tap) {
    BaseItem* item = placeShopItem(itemTemplate, pos);
    if (item) {
        item->is_needAction = false;
        item->onClick = [self = engine::Ref<Cell>(cell), tap](const ItemVoPtr&) {
            if (Cell* c = self.get()) {
                tap(*c);
            }
        };
    }
    return item;
}
// `item` in a cell's item widget (when there is one), and its name in its quality's colour on `nameLb`.
void showShopItem(BaseItem* itemcell, engine::ui::UILabel* nameLb, const ItemVoPtr& item);

// Each cell object the grid makes gets one `Cell`, handed to `setUp(cell, owner)` while the owner
// lives; then the grid starts.
template <class Cell, class Owner, class SetUp>
void addCellsOf(QVGridList& grid, Owner* owner, engine::Connections& subs, SetUp setUp) {
    const engine::Ref<Owner> self(owner);
    subs += grid.OnCreateCell.connect(*owner, [self, setUp](engine::GameObject* go) {
        if (!go || !self || go->GetComponent<Cell>()) {
            return;
        }
        setUp(*go->AddComponent<Cell>(), *self);
    });
    grid.init(nullptr, nullptr);
}

// Starts `watch` on an attribute of the registered main character; without one it stays stopped.
void watchMainChar(hud::AttrWatch<MainCharManager>& watch, int32_t key, World::AttrListener listener);

// A shop window of the market: the resource bar and title bar over it, its close button, the item
// template its goods cells copy and its goods grid; a purchase counts on the title bar.
class MarketShopWnd : public BaseWnd {
public:
    void onBuySuccess();

    engine::Ref<engine::GameObject> m_buytitleform, m_closeBtn, m_itemcellGo;
    engine::Ref<LeftTip> m_leftTitle;
    engine::Ref<QVGridList> m_itemgrid;
    bool m_isinit = false;
    bool m_ishavedata = false;

protected:
    // Takes the item template; the first time finds the widgets (bind), then builds the window
    // (initWnd). True when the window was built by this call.
    bool takeItemTemplate(engine::GameObject* itemcellgo);
    bool built() const { return m_built; }
    virtual void bind() = 0;
    virtual void initWnd() {}
    // "buytitleform" with the money, gold and stone bar copied into it, "title" made the title bar
    // of row `titleRow`, and "closeBtn", under `root`.
    void bindHeader(engine::GameObject* root, int32_t titleRow);
    engine::Connections m_subs;

private:
    bool m_built = false;
};

// A goods cell of a shop window: its widgets found once, its item copied from the window's item
// template (a tap on the item buys like a tap on the cell), and its price's colour kept current
// while the player's holding of the price's resource changes.
class MarketGoodsCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    virtual void onSelectCell() = 0;
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> m_itempos;
    engine::Ref<BaseItem> m_itemcell;
    // The cell draws once its widgets, its entry and its item are all there.
    bool is_init = false, is_havedata = false, is_cellsready = false;

protected:
    void init();
    // Finds the cell's widgets (m_itempos among them); called once.
    virtual void bind() = 0;
    // Keeps the goods entry `data` holds.
    virtual void takeData(const GridData& data) = 0;
    // The resource the shown entry's price is in, while there is one.
    virtual std::optional<int32_t> priceResource() const = 0;
    virtual void updateUI() = 0;
    virtual void updatePriceColor() = 0;
    // Puts the item copied from `cellgo` in place (once, its name shown when `showName`), then draws.
    void placeItem(engine::GameObject* cellgo, bool showName);

private:
    void listen(bool on);
    void onPriceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    hud::AttrWatch<MainCharManager> m_watch;
};

} // namespace kt
