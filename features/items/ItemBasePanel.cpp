/*
 * Sorts an item to one of the bag's detail panels and holds what those panels have in common.
 * setData caches the slot and prototype of the selected item next to the item itself, so that a
 * panel can use them without asking the item again.
 */
#include "features/items/ItemBasePanel.h"

#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "tables/RowLookup.h"
#include "tables/equip_attr.h"

namespace kt {

int32_t itemPanelFor(const ItemVo& item) {
    using T = ItemDefine::ItemType;
    using P = ItemPanelIndex;
    const int32_t proto = item.int32Or(ItemAttrKey::ITEM_ATTR_PROTO);
    // A missing type reads as -1, so it is not mistaken for a type numbered 0.
    switch (static_cast<T>(item.int32Or(ItemAttrKey::ITEM_ATTR_TYPE, -1))) {
    case T::EQUIP:
        return P::EQUIP_PANEL;
    case T::EQUIPFRAGMENT:
    case T::ENCHANT_STONE_FRAGMENT: {
        const auto* r = Proto::findRow<Proto::equip_compose_proto>(proto, "the fragment shows as a plain prop");
        if (!r) {
            return P::PROP_PANEL;
        }
        // A compose row with targetId 0 gives the gold fragment panel.
        return r->targetId == 0 ? P::GOLD_FRAGMENT_PANEL : P::FRAGMENT_PANEL;
    }
    case T::TASK:
        return P::TASK_PANEL;
    case T::TREASURE:
        return P::TREASURE_PANEL;
    case T::FASHION_EQUIP:
        return P::FASHION_PANEL;
    case T::SOUL:
        return P::SOUL_PANEL;
    case T::GEMSTONE:
        return P::GEMSTONE_PANEL;
    default:
        return P::PROP_PANEL;
    }
}

void ItemBasePanel::setItemCellGo(engine::GameObject* itemcellgo, engine::GameObject* gemstonecellgo) {
    p_itemcellGo = itemcellgo;
    p_gemstonecellGo = gemstonecellgo;
    p_iscellready = true;
}

// A null item clears the slot and prototype to 0, so nothing of the previous selection stays
// behind.
void ItemBasePanel::setData(const ItemVoPtr& data) {
    p_data = data;
    p_slot = data ? data->int32Or(ItemAttrKey::ITEM_ATTR_SLOT) : 0;
    p_protoId = data ? data->int32Or(ItemAttrKey::ITEM_ATTR_PROTO) : 0;
}

} // namespace kt
