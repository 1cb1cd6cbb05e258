#pragma once
// "BoxPreviewWnd": what a box can yield, one icon cell per reward with its count, best quality
// first. It only shows; opening it again with another box while it shows replaces the list.
#include "features/items/ItemWindow.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}

class ItemBoxPreviewWnd : public ItemWindow {
public:
    std::string_view typeName() const override { return "ItemBoxPreviewWnd"; }

    void onOpened() override;
    void reOpenWnd(const Args& list) override;
    using ItemWindow::setData;
    void setData(int32_t protoId, engine::GameObject* itemcellgo);

    // Higher quality first, then the smaller prototype, then the larger count (-1: a first).
    static int32_t ComPareSort(const ItemVo& a, const ItemVo& b);
    // The rewards of a box in their shown order.
    static ItemList rewardsOf(int32_t protoId);

    int32_t m_protoId = 0;
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_tipLb;
    engine::Ref<engine::GameObject> m_content;
    ItemList m_rewards;
    bool is_init = false;
    bool is_havedata = false;

private:
    void build();
    void fill();
};

} // namespace kt
