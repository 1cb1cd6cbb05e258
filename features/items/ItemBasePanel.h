#pragma once
// The detail panels on the right of the bag window share one base: the window gives every panel
// the cell templates once, then the selected item, and asks the visible panel to refresh when its
// item may have changed. A panel never calls the window back.
#include "features/items/ItemVo.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"

#include <cstdint>

namespace kt {

// The bag window's nine panels, by index.
struct ItemPanelIndex {
    static constexpr int32_t PROP_PANEL = 0;
    static constexpr int32_t EQUIP_PANEL = 1;
    static constexpr int32_t FRAGMENT_PANEL = 2;
    static constexpr int32_t GOLD_FRAGMENT_PANEL = 3;
    static constexpr int32_t TASK_PANEL = 4;
    static constexpr int32_t TREASURE_PANEL = 5;
    static constexpr int32_t FASHION_PANEL = 6;
    static constexpr int32_t SOUL_PANEL = 7;
    static constexpr int32_t GEMSTONE_PANEL = 8;
    static constexpr int32_t COUNT = 9;
};

// The panel that shows an item, by its type (a fragment by its compose row's target).
int32_t itemPanelFor(const ItemVo& item);

class ItemBasePanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "ItemBasePanel"; }

    // An override stores the templates too (call the base): content is built once both the
    // templates and the data have arrived.
    virtual void setItemCellGo(engine::GameObject* itemcellgo, engine::GameObject* gemstonecellgo);
    // An override calls the base first, then shows the item.
    virtual void setData(const ItemVoPtr& data);
    // Redraws from the stored item; every panel answers it (one with nothing that changes says so).
    virtual void updatePanel() = 0;

    ItemVoPtr p_data;
    int32_t p_slot = 0;
    int32_t p_protoId = 0;
    engine::Ref<engine::GameObject> p_itemcellGo, p_gemstonecellGo;
    bool p_iscellready = false;
};

} // namespace kt
