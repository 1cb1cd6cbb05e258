/*
 * Serves nine activity notices with a single window class, each described by one entry of a static
 * list. An entry brings the texts, the window name, the checks for running and time left, and the
 * action of the go button. Installing registers a window under the entry's name with a slot of its
 * own, and opening it hands the entry to the window. The window keeps a pointer to that entry and
 * calls its functions again for the countdown, so the list must stay unchanged for as long as the
 * program runs.
 */
#include "features/activity_gifts/BonusNoticeWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/NewBarDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/activity_gifts/GiftWndAccess.h"
#include "features/charging/ChargeManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/player/PlayerServices.h"
#include "features/recruiting/NewBarManager.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/BuyresMananger.h"
#include "features/world_map/WorldManager.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "world/scene/SceneManager.h"

#include <map>
#include <string>
#include <utility>

namespace kt {

namespace {

using T = ActivityDefine::ActivityType;
constexpr int32_t BAR_DISCOUNT_VIEW = static_cast<int32_t>(NewBarDefine::NewBarFirstOpenIndex::TEHUI);
constexpr const char* GO_KEY = "ACTIVITY_LANGUAGE_FACEBOOK_BTN_STR";

constexpr int32_t n(T t) {
    return static_cast<int32_t>(t);
}

// Null while the manager doesn't exist. The list's entries test this and the similar helpers
// below, so a missing manager reads as an activity that isn't running, with 0 seconds left.
HeroInfoManager* heroes() {
    return Global::get<HeroInfoManager>() ? &Global::use<HeroInfoManager>() : nullptr;
}
ChargeManager* charge() {
    return Global::get<ChargeManager>() ? &Global::use<ChargeManager>() : nullptr;
}

using gift_wnds::detail::bar;
BlackMarketManager* market() {
    return Global::get<BlackMarketManager>() ? &Global::use<BlackMarketManager>() : nullptr;
}
ScoreTableManager* scores() {
    return Global::get<ScoreTableManager>() ? &Global::use<ScoreTableManager>() : nullptr;
}

void openRoleWnd() {
    Global::use<PopWindowManager>().open(WndNameDefine::ROLE_WND_NAME, Args{2, 1});
}

// Opens the tavern on its discount view. The window belongs to the main city, so from another
// scene the opening is queued and the return to the city started; in the city it happens at once.
void toBarDiscount() {
    // An owned string captured by value, because the scene callback runs after this function has
    // returned.
    const std::string tavern(WndNameDefine::NEWBAR_WND_NAME);
    if (Global::use<SceneManager>().SceneId() != SceneDefine::SCENE_ID_MAINCITY) {
        auto& world = Global::use<WorldManager>();
        // Queued before the return starts, so the callback is already in place however soon the
        // scene changes.
        world.addSceneChangedFunc(
            [tavern](const Args&) { Global::use<PopWindowManager>().open(tavern, Args{BAR_DISCOUNT_VIEW}); }, Args{},
            SceneCallPriority::BACK_WND);
        world.backToMainCity(true);
        return;
    }
    // Must come before open, or the tavern would be hidden together with the rest.
    Global::use<PopWindowManager>().hideAll();
    Global::use<PopWindowManager>().open(tavern, Args{BAR_DISCOUNT_VIEW});
}

// Keeps one slot per name for each window type. Callers hold on to the addresses, which works
// because a map doesn't move its elements when others are added. Asking for a new name creates an
// empty slot.
template <class W> engine::Ref<W>& slotFor(std::string_view name) {
    static std::map<std::string, engine::Ref<W>, std::less<>> slots;
    return slots[std::string(name)];
}

} // namespace

const std::vector<BonusNotice>& bonusNotices() {
    // Built on the first call and never changed after it. Registrations and windows keep pointers
    // to its elements, so adding or removing entries at run time would leave them dangling. The
    // position of an entry is also the index it is installed under.
    static const std::vector<BonusNotice> notices = {
        {n(T::BUYPHYDISCOUNT), WndNameDefine::ACTIVITY_PHY_DISCOUNT_NAME, "ActivityDiscountPhyWnd",
         "DISCOUNT_ACTIVITY_BUY_PHY_STR", true, GO_KEY,
         [] { return ActivityHooks::callOr("stamina discount", &ActivityServices::getIsInPhyAct, false); },
         [] { return Global::use<BuyresMananger>().getPhyActLeftTime(); },
         [] { Services<FlyWordHooks>::call("stamina purchase", &FlyWordHooks::openBuyPhysicalWnd, true); }},
        {n(T::EXPRUSHDISCOUNT), WndNameDefine::ACTIVITY_EXP_RUSH_DISCOUNT_NAME, "ActivityDiscountExpRushWnd",
         "DISCOUNT_ACTIVITY_EXP_RUSH_STR", true, GO_KEY, [] { return heroes() && heroes()->getIsInExpRushAct(); },
         [] { return heroes() ? heroes()->getExpRushActLeftTime() : 0; }, &openRoleWnd},
        {n(T::COLLECTSHOPDISCOUNT), WndNameDefine::ACTIVITY_COLLEGE_DISCOUNT_NAME, "ActivityDiscountCollectWnd",
         "DISCOUNT_ACTIVITY_BUY_COLLECTSHOP_STR", true, GO_KEY,
         [] { return market() && market()->getIsInCollegeDisCountAct(); },
         [] { return market() ? market()->getCollegeDisCountActLefttime() : 0; },
         [] {
             // Everything is hidden first, this notice included, so that the shop is the one
             // window left open.
             Global::use<PopWindowManager>().hideAll();
             Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_UIWND_NAME, Args{0});
         }},
        {n(T::BUY_MONEY), WndNameDefine::ACTIVITY_BUYMONEY_CRIT_NAME, "ActivityBuyMoneyWnd",
         "ACTIVITY_BUY_MONEY_TIP_STR", false, GO_KEY,
         [] { return ActivityHooks::callOr("gold-to-money activity", &ActivityServices::getIsInGTMAct, false); },
         [] { return Global::use<BuyresMananger>().getGTMActLeftTime(); },
         [] { Services<FlyWordHooks>::call("money purchase", &FlyWordHooks::openBuyMoneyWnd, false); }},
        {n(T::VIPEXP_DOUBLE), WndNameDefine::ACTIVITY_DOUBLE_VIP_NAME, "ActivityDoubleVipExpWnd",
         "ACTIVITY_VIP_EXP_DOUBLE_TIP_STR", false, nullptr,
         [] { return charge() && charge()->getIsInDoubleVipExpAct(); },
         [] { return charge() ? charge()->getDoubleVipExpActLeftTime() : 0; }, nullptr},
        {n(T::HEROEXPCRIT), WndNameDefine::ACTIVITY_HERO_EXP_CRIT_NAME, "ActivityHeroExpCritWnd",
         "ACTIVITY_HERO_EXP_RUSH_TIP_STR", false, GO_KEY, [] { return heroes() && heroes()->getIsInExpRushCrtAct(); },
         [] { return heroes() ? heroes()->getExpRushCrtActLeftTime() : 0; }, &openRoleWnd},
        {n(T::BARDISCOUNT), WndNameDefine::ACTIVITY_BAR_DISCOUNT_NAME, "ActivityBarDiscountWnd",
         "ACTIVITY_BAR_DISCOUNT_CONTENT_STR", true, "ACTIVITY_BAR_DISCOUNT_GOBTN_STR",
         [] { return bar() && bar()->getIsInDiscountAct(); },
         [] { return bar() ? bar()->getDiscountActLeftTime() : 0; }, &toBarDiscount},
        {n(T::CHARGE_SEND_GOLD), WndNameDefine::ACTIVITY_CHARGESENDGOLD_WND_NAME, "ActivityChargeSendGoldWnd",
         "ACTIVITY_CHARGE_SEND_GOLD_CONTENT_STR", false, GO_KEY,
         [] { return charge() && charge()->getIsInChargeSendGoldAct(); },
         [] { return charge() ? charge()->getChargeSendGoldActLeftTime() : 0; },
         [] {
             // The manager is looked up again at the click, since the button may be pressed long
             // after the list was built; without one the click does nothing.
             if (charge()) {
                 charge()->onOpenChargeWnd(-1, 0, -1);
             }
         }},
        {n(T::SCORE_TABLE), WndNameDefine::ACTIVITY_SCORE_TABLE_NAME, "ActivityScoreTableTipWnd",
         "ACTIVITY_SCORETABLE_TIP_STR", false, "ACTIVITY_SCORETABLE_GO_STR",
         [] { return scores() && scores()->getIsInActivity(); },
         [] { return scores() ? scores()->getActLeftTime() : 0; },
         [] {
             // As with charging, a missing manager turns the click into nothing instead of a null
             // call.
             if (scores()) {
                 scores()->onOpenScoreTableWnd(nullptr);
             }
         }},
    };
    return notices;
}

void ActivityBonusNoticeWnd::setData(const BonusNotice& notice) {
    // Keeps the address, not a copy, so the notice must outlive the window. It is set before
    // dataCame because both init and draw read it.
    m_notice = &notice;
    dataCame([this] { init(); });
}

void ActivityBonusNoticeWnd::draw() {
    // Only entries with this flag tie their text to the activity; for the others the text's
    // visibility is left as it is. It is decided at each draw, not at the countdown's ticks.
    if (m_notice->textOnlyWhileRunning) {
        widget::show(widget::childAt(gameObject(), "content/textLb"), m_notice->running());
    }
    updateTime();
}

void ActivityBonusNoticeWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(m_notice->type));
    widget::setText(widget::labelAt(go, "countTime/timeTitleLb"),
                    UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "content/textLb"), UIUtils::lanStr(m_notice->textKey));
    m_time.bind(widget::labelAt(go, "countTime/timeLb"));
    // The double VIP experience entry has neither label nor action, so its button is left
    // untouched and gets no handler.
    if (m_notice->goKey) {
        engine::GameObject* btn = widget::childAt(go, "content/goBtn");
        widget::show(btn, true);
        widget::setText(widget::labelAt(go, "content/goBtn/btnLb"), UIUtils::lanStr(m_notice->goKey));
        // Captures a copy of the action instead of the window. The test inside covers an entry
        // that has a label but no action.
        widget::onClick(btn, this, [go = m_notice->go](auto&) {
            if (go) {
                go();
            }
        });
    }
    // Nine windows share this class, so the name to close comes from the entry and not from a
    // class constant.
    closeOnRelease(widget::childAt(go, "closeBtn"), m_notice->name, CloseSound::Back);
}

void ActivityBonusNoticeWnd::updateTime() {
    // The time left is asked for only while the activity runs, otherwise 0 is passed. Some
    // entries, such as the stamina discount, fetch their manager for the time without testing that
    // it exists, and this order keeps them from being called for an activity that is over.
    const bool running = m_notice->running();
    m_time.refresh(running, running ? m_notice->leftTime() : 0);
}

void ActivityBonusNoticeWnd::Update() {
    // Update may run before setData has handed over a notice, and updateTime would then go through
    // a null pointer.
    if (m_notice) {
        if (m_time.due()) {
            updateTime();
        }
    }
}

void installBonusNotice(size_t index) {
    // An index past the end registers nothing, so the element access below stays in range.
    if (index >= bonusNotices().size()) {
        return;
    }
    // The address of the static element is what both lambdas capture; it stays valid after this
    // function returns, when the window manager calls them.
    const BonusNotice* one = &bonusNotices()[index];
    WindowCalls<ActivityBonusNoticeWnd> calls;
    calls.opened = [one](ActivityBonusNoticeWnd& wnd, const Args&) { wnd.setData(*one); };
    // The same class is registered once per entry. Name and slot tell the windows apart, so
    // several notices can exist side by side.
    registerWindow<ActivityBonusNoticeWnd, ActivityBonusNoticeWnd>(
        Global::use<PopWindowManager>(), one->name, WindowLayer::Wnd,
        [one] { return &slotFor<ActivityBonusNoticeWnd>(one->name); }, std::move(calls));
}

namespace {
// Turns an index into a function without parameters: installNotice<0> to installNotice<8> are nine
// separate functions whose addresses can be handed out as installers.
template <size_t I> void installNotice() {
    installBonusNotice(I);
}
template <size_t... I> void installPanels(std::index_sequence<I...>) {
    (installActivityPanel(bonusNotices()[I].name, &installNotice<I>), ...);
}
// The index sequence needs its length at compile time, while the list gets its size only at run
// time, so this number has to be changed together with the list.
constexpr size_t NOTICE_COUNT = 9;
} // namespace

void installBonusNoticePanels() {
    // Checked before any panel is installed, because a shorter list would be read past its end and
    // a longer one would leave entries without a panel. With ten entries against 9, the error is
    // logged and none of them is installed.
    if (bonusNotices().size() != NOTICE_COUNT) {
        LoggerHelper::Error("activity notices: the notice list and its registrations disagree");
        return;
    }
    installPanels(std::make_index_sequence<NOTICE_COUNT>{});
}

// Reads the slot kept for this name and doesn't open a window itself. A name not seen before gets
// an empty slot.
ActivityBonusNoticeWnd* openBonusNotice(std::string_view name) {
    return slotFor<ActivityBonusNoticeWnd>(name).get();
}

} // namespace kt
