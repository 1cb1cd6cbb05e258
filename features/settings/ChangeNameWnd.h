#pragma once
// Renaming the lord with a rename card. "ChangeNameWnd" shows the current name, an input for the
// new one and the number of cards, and sends the rename; without a card it offers the purchase
// window "ChangeNameTipWnd" instead, which buys one card for a fixed price. The client applies no
// rule of its own to the name beyond its not being empty: the server decides the rest.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>

namespace kt {

class ChangeNameWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "ChangeNameWnd"; }

    // Builds the widgets on the first call, then shows the card count.
    void initData();
    void initWnd() { onChangeCardNum(); }
    void onChangeCardNum();
    int32_t getChangeNameCardNum() const;
    void onClickSure();
    void onCloseWnd();

    engine::Ref<engine::ui::UILabel> m_curnameLb;
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UILabel> m_numLb;

private:
    void build();

    bool m_isinit = false;
};

class ChangeNameTipsWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "ChangeNameTipsWnd"; }

    // Builds the widgets on the first call, then shows the price.
    void initData();
    void onClickSure();
    void onClickCancle();
    void onCloseWnd();

    engine::Ref<engine::ui::UILabel> m_costLb;

private:
    void build();

    bool m_isinit = false;
};

// The rename card's price: row "1" of the shared constants; 0 (logged) without it.
int32_t changeNameCardPrice();

} // namespace kt
