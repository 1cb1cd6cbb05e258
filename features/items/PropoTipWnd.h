#pragma once
// "PropoTipsWnd": the basic information of one consumable by its prototype (the item info panel
// on the table data, count 0), with one button that uses an attribute-boost item the bag holds or
// else only closes the window.
#include "features/items/ItemWindow.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}

class PropoTipWnd : public ItemWindow {
public:
    std::string_view typeName() const override { return "PropoTipWnd"; }

    void onOpened() override;
    void reOpenWnd(const Args& list) override;
    using ItemWindow::setData;
    void setData(engine::GameObject* iteminfoGo, engine::GameObject* itemcellGo, int32_t protoId);
    bool getIsCanUse() const;
    void onClickSure();

    ItemVoPtr m_itemdata;
    engine::Ref<engine::GameObject> m_iteminfoGo, m_itemcellGo, m_basepanel, m_infoform, m_sureBtn;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_sureLb;
    bool is_init = false;
    bool is_havedata = false;

private:
    void build();
    void initUI();
};

} // namespace kt
