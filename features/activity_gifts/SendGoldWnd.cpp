/*
 * Shows how much experience can be taken and leads to the charge window; nothing is claimed here.
 * init() sets the lasting texts and the handlers, drawWhenReady() adds the text with the fixed
 * amount, and updateWnd() draws the one row that changes. Both managers are tested before use, so
 * without them the row is hidden or the button does nothing.
 */
#include "features/activity_gifts/SendGoldWnd.h"

#include "core/Global.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/NewChargeWnd.h"
#include "features/items/ItemTipWidgets.h"
#include "features/vip/VIPManager.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <string>

namespace kt {

namespace {

// The experience the fixed text names, and the least amount the row shows.
constexpr int32_t TEXT_EXP = 10;

// Registration hands out the address of this slot, so the Ref has to stay in one place for the
// whole run; the function-local static gives that.
engine::Ref<ActivitySendGoldWnd>& sendGoldSlot() {
    static engine::Ref<ActivitySendGoldWnd> wnd;
    return wnd;
}

} // namespace

void ActivitySendGoldWnd::setData() {
    dataCame([this] { init(); });
}

void ActivitySendGoldWnd::drawWhenReady() {
    widget::setText(widget::labelAt(gameObject(), "sendgold/tipLb"),
                    UIUtils::lanStr("VIP_LANGUAGE_ACTIVITY_VIPEXP_ADD_STR", {std::to_string(TEXT_EXP)}));
    updateWnd();
}

void ActivitySendGoldWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    if (auto* sp = widget::childAt(go, "sendgold/price/priceSp")) {
        // Takes the tip component already on the sprite if there is one, so a second is not added.
        sp->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_SEND_GOLD_WND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "sendgold/price/priceStrLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_SEND_GOLD_ADD_STR"));
    widget::setText(widget::labelAt(go, "sendgold/getBtn/btnLb"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_SEND_GOLD_GO_GET_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "sendgold/getBtn"), this, [](auto&) {
        if (Global::get<ChargeManager>()) {
            Global::use<ChargeManager>().onOpenChargeWnd(-1, NewChargeWnd::VIP_TAB_INDEX, -1);
        }
    });
}

// Also reached through onVIPEXPStateChange(), which may come before the layout does; the widgets
// are then left alone, and drawWhenReady() calls this again later.
void ActivitySendGoldWnd::updateWnd() {
    if (!templateHasCome()) {
        return;
    }
    const int32_t exp = Global::get<VIPManager>() ? Global::use<VIPManager>().getVipCanGetExp() : 0;
    engine::GameObject* row = widget::childAt(gameObject(), "sendgold/price");
    // The amount must be above the fixed one: 10 hides the row, 11 shows it with that number. A
    // missing manager counts as 0 and hides it too.
    widget::show(row, exp > TEXT_EXP);
    if (exp > TEXT_EXP) {
        widget::setText(widget::labelAt(row, "priceLb"), std::to_string(exp));
    }
}

void installSendGoldWnd() {
    WindowCalls<ActivitySendGoldWnd> calls;
    calls.opened = [](ActivitySendGoldWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivitySendGoldWnd, ActivitySendGoldWnd>(
        Global::use<PopWindowManager>(), ActivitySendGoldWnd::NAME, WindowLayer::Wnd, [] { return &sendGoldSlot(); },
        std::move(calls));
}

ActivitySendGoldWnd* openSendGoldWnd() {
    return sendGoldSlot().get();
}

} // namespace kt
