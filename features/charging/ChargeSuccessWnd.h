#pragma once
// "ChargeSuccessWnd": what a finished charge brought (the gold, a new VIP level, a card), opened by
// the charge manager on a charge success that added gold. The text is built once, on the first
// result; a second result while the window is open leaves it as shown.
#include "defs/WndNameDefine.h"
#include "protocol/charge_card.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string>
#include <string_view>

namespace kt {

// The result text of a charge success, without the label's colour markup.
std::string chargeSuccessText(const qz_net::charge_success_s2c& msg);

class ChargeSuccessWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::CHARGE_SUCCESS_WND;
    std::string_view typeName() const override { return "ChargeSuccessWnd"; }

    void setData(const qz_net::charge_success_s2c& msg);
    // The open window; none while it is closed.
    static ChargeSuccessWnd* current();

    qz_net::charge_success_s2c m_data;

private:
    void drawWhenReady() override;
    void bind();
};

void registerChargeSuccessWnd();

} // namespace kt
