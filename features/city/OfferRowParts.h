#pragma once
// The parts of an offer row that the speed-up list and the resource lists share: the item icon
// with its held count, the title and description, the use and batch-use buttons of a held item
// and the buy button of a shop good with its price.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"

namespace kt {

class BaseItem;

struct OfferRowParts {
    engine::Ref<engine::GameObject> itemform, itempos, haditem, unhaditem, useBtn, batchuseBtn, buyBtn;
    engine::Ref<engine::ui::UILabel> nameLb, owncountLb, titleLb, desLb, useBtnLb, batchuseBtnLb, buycostLb, buyBtnLb;
    engine::Ref<engine::ui::UISprite> buycostSp;
    engine::Ref<BaseItem> itemcell;

    // Finds the parts under the row, sets the fixed button labels and makes the item icon from
    // its template (no tap action, no count on the icon; the held count has a label of its own).
    void bind(engine::GameObject* root, engine::GameObject* itemCellGo);
};

} // namespace kt
