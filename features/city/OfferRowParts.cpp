/*
 * Looks up an offer row's widgets by fixed child paths, writes the three button captions and puts
 * an item icon into the row's slot. It has to run before other code uses the parts; a null root
 * leaves them as they were.
 */
#include "features/city/OfferRowParts.h"

#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/utils/UIUtils.h"

namespace kt {

void OfferRowParts::bind(engine::GameObject* root, engine::GameObject* itemCellGo, Icon icon) {
    if (!root) {
        return;
    }
    itemform = root->findChild("item");
    itempos = root->findChild("item/itempos");
    nameLb = widget::labelAt(root, "item/nameLb");
    owncountLb = widget::labelAt(root, "item/owncountLb");
    titleLb = widget::labelAt(root, "titleLb");
    desLb = widget::labelAt(root, "desLb");
    haditem = root->findChild("haditem");
    useBtn = root->findChild("haditem/useBtn");
    useBtnLb = widget::labelAt(root, "haditem/useBtn/btnLb");
    batchuseBtn = root->findChild("haditem/batchuseBtn");
    batchuseBtnLb = widget::labelAt(root, "haditem/batchuseBtn/btnLb");
    unhaditem = root->findChild("unhaditem");
    buyBtn = root->findChild("unhaditem/buyBtn");
    buycostSp = UIUtils::componentAt<engine::ui::UISprite>(root, "unhaditem/buyBtn/costsp");
    buycostLb = widget::labelAt(root, "unhaditem/buyBtn/costLb");
    buyBtnLb = widget::labelAt(root, "unhaditem/buyBtn/btnLb");
    // The row's own name label is hidden whatever the icon settings say; showsName goes to the
    // icon alone.
    widget::show(nameLb ? nameLb->gameObject() : nullptr, false);
    widget::setText(useBtnLb.get(), lan("ITEM_LANGUAGE_USE_STR"));
    widget::setText(batchuseBtnLb.get(), lan("BUILDING_FREE_SPEED_UP_BATCH_STR"));
    widget::setText(buyBtnLb.get(), lan("RES_BUY_IMMITILY_STR"));
    // Without the slot or the template itemcell is not set, so its users must allow for null. Each
    // successful call adds another icon, so bind once per row.
    if (itempos && itemCellGo) {
        auto* cell = engine::Instantiate(itemCellGo, itempos.get())->AddComponent<BaseItem>();
        cell->is_needAction = icon.acts;
        cell->is_needShowCount = false;
        cell->is_needShowName = icon.showsName;
        itemcell = cell;
    }
}

} // namespace kt
