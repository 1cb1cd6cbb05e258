#pragma once
// "GiftCodeWnd": the player types a gift code and redeems it. The code goes out exactly as typed
// (no trimming, no change of case). The window stays open after either reply, so another code can
// follow; the reward result and the error text come from the settings manager.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

namespace kt {

namespace engine::ui {
class UIInput;
}

class GiftCodeWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GiftCodeWnd"; }

    void onLoadFin() override;
    void initWnd() {}
    void onGetReward();
    void onCloseWnd();

    engine::Ref<engine::ui::UIInput> m_input;

private:
    bool is_init = false;
};

} // namespace kt
