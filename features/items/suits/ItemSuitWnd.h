#pragma once
// The suit window: every piece of the suit an equipment or a soul belongs to, one cell per piece.
#include "features/items/ItemWindow.h"

#include "engine/Signal.h"

#include <cstdint>
#include <vector>

namespace kt {

// A soul's suit from the soul table, any other item's from the equipment suit table; every
// piece in table order, the item's own included. Empty (logged) when the item has no suit row.
std::vector<int32_t> suitWndPieces(int32_t protoId);

class ItemSuitWnd : public ItemWindow {
public:
    std::string_view typeName() const override { return "ItemSuitWnd"; }

    void onOpened() override;
    // The slot does not change what is shown.
    void setData(int32_t equipprotoId, int32_t slotId, engine::GameObject* itemcellLayout);
    void reOpenWnd(const Args& args) override;

    int32_t m_equipprotoId = 0;
    engine::Ref<engine::GameObject> m_cellGo, m_itemcellGo;

private:
    void setUp();
    void initCells();
    engine::Connections m_subs;
};

} // namespace kt
