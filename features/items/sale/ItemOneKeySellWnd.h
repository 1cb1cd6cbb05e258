#pragma once
// "OneKeySellWnd": sells all unworn equipment of the ticked qualities (white, green, blue,
// purple) in one request, after a dialog that shows the client's count of pieces and what they
// return. The server decides what it sells; the window stays open.
#include "engine/ui/UIForward.h"
#include "features/items/ItemWindow.h"

#include "engine/Signal.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kt {

// What a one-key sale of the qualities would sell, by the client's reckoning of its bag.
struct OneKeySellReckoning {
    std::vector<uint8_t> qualities;                  // chosen, in the order white, green, blue, purple
    std::vector<std::pair<uint8_t, int32_t>> pieces; // per chosen quality, in that order
    std::vector<std::pair<int32_t, int64_t>> totals; // resource type -> amount, in first-seen order
    std::string piecesText() const;
    std::string returnText() const;
};

class ItemOneKeySellWnd : public ItemWindow {
public:
    std::string_view typeName() const override { return "ItemOneKeySellWnd"; }

    void onOpened() override;
    void onClickSell();
    void onCloseWnd(bool pressed);

    static OneKeySellReckoning reckon(bool white, bool green, bool blue, bool purple);

    engine::Ref<engine::ui::UILabel> m_titleLb, m_tipLb, m_sellBtnLb;
    engine::Ref<engine::ui::UIToggle> m_whiteToggle, m_greenToggle, m_blueToggle, m_purpuseToggle;
    bool m_whitechoose = false;
    bool m_greenchoose = false;
    bool m_bluechoose = false;
    bool m_purposechoose = false;

private:
    engine::Connections m_subs;
};

} // namespace kt
