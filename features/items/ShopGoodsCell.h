#pragma once
// A goods of a shop's grid: the item it sells, made from the item template with its name below
// it, its price beside the currency's tip, and a tap that leads to buying. A shop's cell says how
// its goods read and what a tap does. Shops whose goods come in sections list the sections alike.
#include "engine/Ref.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>

namespace kt {

class BaseItem;

namespace engine::ui {
class UILabel;
}

// What the player holds of a resource type, against which a shop's price is coloured.
int64_t shopHeld(int32_t resType);

// The list of a shop's sections, each a titled block of goods cells whose height follows its goods:
// vertical, 219 x 229 steps from (28, -29), coasting like the shops' goods grids.
GridSetup shopSectionsGrid(engine::GameObject* sectionTemplate);

class ShopGoodsCell : public QVBaseCell {
public:
    // Only the first template counts.
    void setItemGo(engine::GameObject* itemgo);
    // A goods id; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_goodsId); }
    GridDataId GetDataId() override { return GridDataId(m_goodsId); }
    virtual void onClickBg() = 0;

    int32_t m_goodsId = 0;
    engine::Ref<engine::GameObject> m_itemgo;
    engine::Ref<BaseItem> m_itemcell;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;

protected:
    // What a shop adds to the cell's first set-up.
    virtual void initGoods() {}
    // Draws the goods once both the goods and the item template are there.
    virtual void drawGoods() = 0;
    // `count` of item `protoId`, its tap left to the cell.
    void drawItem(int32_t protoId, int32_t count);
    // The price and its currency's tip; the price label, for its colour.
    engine::ui::UILabel* drawPrice(int32_t priceType, int64_t price);

private:
    void init();
};

} // namespace kt
