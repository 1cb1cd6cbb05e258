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

    // What the item icon does besides showing the item, as each list wants it. The icon never
    // shows a count: the held count has a label of its own.
    struct Icon {
        // The icon's own tap and press: the item's tip, so a good can be looked at before it is paid for.
        bool acts;
        bool showsName;
    };

    // Finds the parts under the row, sets the fixed button labels and makes the item icon from
    // its template.
    void bind(engine::GameObject* root, engine::GameObject* itemCellGo, Icon icon);
};

} // namespace kt
