/*
 * Shows the player what a finished charge brought. The registration at the end hands the charge
 * message from the window's open arguments to setData, which keeps it and reports the data as come
 * with bind as the set-up step. drawWhenReady then turns the kept message into one coloured text
 * through chargeSuccessText, which joins the message with the charge's table row.
 */
#include "features/charging/ChargeSuccessWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/recruiting/tavern/NewBarWidgets.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

// Null means the charge type has no card line, and the caller then leaves that line out.
const char* cardLine(int32_t type) {
    switch (type) {
    case 13:
        return "CHARGE_LANGUAGE_CHARGE_SUCCESS_PHY_STR";
    case 2:
        return "CHARGE_LANGUAGE_CHARGE_SUCCESS_SUPER_STR";
    case 1:
        return "CHARGE_LANGUAGE_CHARGE_SUCCESS_MONTH_STR";
    default:
        return nullptr;
    }
}

// One static slot serves both the window registration and current(), so the two agree on which
// window is open.
engine::Ref<ChargeSuccessWnd>& successWndSlot() {
    static engine::Ref<ChargeSuccessWnd> wnd;
    return wnd;
}

} // namespace

// Builds the text line by line. For a row with limit 0, getgoldnum 300 and type 2, and a VIP level
// going from 3 to 4, the lines are: start, 300 gold, VIP 4, the type 2 card line, finish.
std::string chargeSuccessText(const qz_net::charge_success_s2c& msg) {
    const auto* row = Proto::findRow<Proto::recharge_proto>(msg.chargeid, Proto::mayLack);
    std::string text = UIUtils::lanStr("CHARGE_LANGUAGE_CHARGE_SUCCESS_START_STR") + "\n";
    // Without a row the gold comes from the server's message, so the player still sees an amount.
    if (!row) {
        text += UIUtils::lanStr("CHARGE_LANGUAGE_CHARGE_SUCCESS_NOLIMIT_STR", {std::to_string(msg.change_gold)});
    } else if (row->limit != 0) {
        // Three numbers go in: gold bought, gold given and their sum, for example 60, 60 and 120.
        // The sum is widened to 64 bits before adding, so two large 32-bit values cannot overflow.
        text += UIUtils::lanStr("CHARGE_LANGUAGE_CHARGE_SUCCESS_LIMIT_STR",
                                {std::to_string(row->getgoldnum), std::to_string(row->givegoldnum),
                                 std::to_string(int64_t{row->getgoldnum} + row->givegoldnum)});
    } else {
        text += UIUtils::lanStr("CHARGE_LANGUAGE_CHARGE_SUCCESS_NOLIMIT_STR", {std::to_string(row->getgoldnum)});
    }
    if (msg.ori_vip_level != msg.new_vip_level) {
        text += "\n" + UIUtils::lanStr("CHARGE_LANGUAGE_CHARGE_SUCCESS_VIP_STR", {std::to_string(msg.new_vip_level)});
    }
    text += "\n";
    // No row means no type to look up, so the card line is skipped there as well.
    if (const char* card = row ? cardLine(row->type) : nullptr) {
        text += UIUtils::lanStr(card) + "\n";
    }
    return text + UIUtils::lanStr("CHARGE_LANGUAGE_CHARGE_SUCCESS_FINISH_STR");
}

void ChargeSuccessWnd::bind() {
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "confirmBtn/label"), UIUtils::lanStr("Common_notice_text_0001"));
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("CHARGE_LANGUAGE_WND_TITLE_STR"));
    closeOnRelease(widget::childAt(root, "confirmBtn"), NAME, CloseSound::None);
}

void ChargeSuccessWnd::setData(const qz_net::charge_success_s2c& msg) {
    // The first success shown stays; a later one is not taken.
    if (dataHasCome()) {
        return;
    }
    // Stored before dataCame, so that a draw following it reads this message and not an empty one.
    m_data = msg;
    dataCame([this] { bind(); });
}

void ChargeSuccessWnd::drawWhenReady() {
    // The colour tag opened in front is closed by "[-]"; chargeSuccessText itself stays free of
    // markup.
    const std::string text = "[" + std::string(ColorDefine::NORMALDESCOLOR) + "]" + chargeSuccessText(m_data) + "[-]";
    widget::setText(widget::labelAt(gameObject(), "contentLb"), text);
}

ChargeSuccessWnd* ChargeSuccessWnd::current() {
    return successWndSlot().get();
}

void registerChargeSuccessWnd() {
    LayoutWindowCalls<ChargeSuccessWnd> calls;
    calls.opened = [](ChargeSuccessWnd& wnd, const std::vector<engine::GameObject*>&, const Args& list) {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing, so an empty list and a wrong type end in the same error line.
        const auto* msg = list.empty() ? nullptr : std::any_cast<qz_net::charge_success_s2c>(&list[0]);
        if (!msg) {
            LoggerHelper::Error("ChargeSuccessWnd: opened without its charge result");
            return;
        }
        wnd.setData(*msg);
    };
    registerWindow<ChargeSuccessWnd, ChargeSuccessWnd>(
        Global::use<PopWindowManager>(), ChargeSuccessWnd::NAME, WindowLayer::Wnd,
        std::function<engine::Ref<ChargeSuccessWnd>*()>([] { return &successWndSlot(); }), std::move(calls));
}

} // namespace kt
