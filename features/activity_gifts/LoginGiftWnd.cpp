/*
 * Builds a window that offers a reward to take and keeps it up to date. The opening call stores
 * the item template and hands init() to dataCame; init() fills the fixed texts, the reward cells
 * and the click handlers, and binds the time label. What changes afterwards is read from
 * ActivityManager: the taken state when OnGetRewardChange() is called, the time left on the due
 * ticks of Update(). The claim button only sends a request and changes nothing in the window
 * itself.
 */
#include "features/activity_gifts/LoginGiftWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "tables/FixedRows.h"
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

constexpr int32_t LOGIN_GIFT_TYPE = static_cast<int32_t>(ActivityDefine::ActivityType::CHRISTMAS_LOGIN);
constexpr float ITEM_STEP = 122.f;

engine::Ref<ActivityLoginGiftWnd>& loginGiftSlot() {
    static engine::Ref<ActivityLoginGiftWnd> wnd;
    return wnd;
}

} // namespace

// The template is stored before dataCame gets init(), because init() reads m_itemGo for its cells
// and may be run at once.
void ActivityLoginGiftWnd::setData(engine::GameObject* itemTemplate) {
    m_itemGo = itemTemplate;
    dataCame([this] { init(); });
}

void ActivityLoginGiftWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    engine::GameObject* items = widget::childAt(go, "itemPos");
    if (const auto* row = Proto::fixed_rows::ACTIVITYLOGINGIFTPROTO.find("the gift shows empty")) {
        int32_t i = 0;
        for (const auto& pair : row->rewards) {
            if (!pair || pair->size() < 2) {
                LoggerHelper::Error("ActivityLoginRewardWnd: a gift of login_gift_proto is not an [id, count] pair");
                continue;
            }
            activity_widgets::showItem(
                activity_widgets::addItemCell(m_itemGo.get(), items, ITEM_STEP * static_cast<float>(i)), pair->list[0],
                pair->list[1], NAME);
            // The index moves on only for a pair that was shown, so a bad one leaves no gap: with
            // the second of three pairs broken, the cells stand at 0 and 122.
            ++i;
        }
    }
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(LOGIN_GIFT_TYPE));
    widget::setText(widget::labelAt(go, "timeTitleLb"), UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "giftTitleLb"), UIUtils::lanStr("ACTIVITY_LOGINGIFT_TITLE_STR"));
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("ACTIVITY_LOGINGIFT_TIP_STR"));
    widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    widget::setText(widget::labelAt(go, "hadGet/hadGetLb"), UIUtils::lanStr("FRIEND_LANGUAGE_REWARD_HAD_GET_STR"));
    m_time.bind(widget::labelAt(go, "timeLb"));
    widget::onClick(widget::childAt(go, "getBtn"), this,
                    [](auto&) { Global::use<ActivityManager>().send_login_gift_recv_c2s(); });
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
}

// A call that comes before the layout does nothing; drawWhenReady() reads the same state later.
void ActivityLoginGiftWnd::OnGetRewardChange() {
    if (templateHasCome()) {
        updateGetState();
    }
}

// Button and mark are both set on each call from one flag, so the two are not shown together.
void ActivityLoginGiftWnd::updateGetState() {
    const bool taken = Global::use<ActivityManager>().getLoginGiftIsHadGet();
    widget::show(widget::childAt(gameObject(), "getBtn"), !taken);
    widget::show(widget::childAt(gameObject(), "hadGet"), taken);
}

void ActivityLoginGiftWnd::updateTime() {
    m_time.refresh(Global::use<ActivityManager>().getIsInLoginGiftAct(),
                   Global::use<ActivityManager>().getLoginGiftLeftTime());
}

void ActivityLoginGiftWnd::Update() {
    if (m_time.due()) {
        updateTime();
    }
}

void installLoginGiftWnd() {
    LayoutWindowCalls<ActivityLoginGiftWnd> calls;
    calls.opened = [](ActivityLoginGiftWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The cell template is the second object of the list; a shorter list gives a null template
        // instead of a read past the end.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<ActivityLoginGiftWnd, ActivityLoginGiftWnd>(
        Global::use<PopWindowManager>(), ActivityLoginGiftWnd::NAME, WindowLayer::Wnd, [] { return &loginGiftSlot(); },
        std::move(calls));
}

ActivityLoginGiftWnd* openLoginGiftWnd() {
    return loginGiftSlot().get();
}

} // namespace kt
