#pragma once
// The VIP experience gift: the experience that can be taken now, and the way to the charge
// window's VIP tab where it is taken.
#include "defs/WndNameDefine.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string_view>

namespace kt {

class ActivitySendGoldWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_SENDGOLD_WND_NAME;
    std::string_view typeName() const override { return "ActivitySendGoldWnd"; }

    void setData();
    void updateWnd();
    void onVIPEXPStateChange() { updateWnd(); }

private:
    void drawWhenReady() override;
    void init();
};

void installSendGoldWnd();
ActivitySendGoldWnd* openSendGoldWnd();

} // namespace kt
