/*
 * Builds and registers four small windows that share one registration helper and otherwise work
 * apart. The meal, fans page and store page windows start from setData, which hands init to the
 * ready mixin; the download gift sets itself up in onLoadFin. Taps send a request or open a page,
 * and no window waits for a reply: the meal window, for one, changes through onFoodTypeChange and
 * onFoodEatSuccess. An address taken from the page table or the configuration has to pass
 * UtilsGame::linkAllowed before it is opened.
 */
#include "features/activity_gifts/DailyGiftWnds.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/ActivityDefine.h"
#include "engine/Files.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/GiftRules.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "features/activity_gifts/GiftWndAccess.h"
#include "net/SendRequest.h"
#include "protocol/activity.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "tables/shop_stamina.h"
#include "tables/social_share.h"
#include "ui/effects/UIEffect.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kt {

namespace {

// The meal window reads its times from this fixed row, while the rest of the game knows the
// activity by its type. Should either number change alone, the build stops here.
static_assert(Proto::fixed_rows::ACTIVITY_MEAL.id() == static_cast<int32_t>(ActivityDefine::ActivityType::FOOD),
              "the meal window's activity row is its activity type");

using gift_wnds::detail::slotOf;

// Registers window type W under W::NAME, with the slot that belongs to that type. W must therefore
// have a NAME, and whoever looks for the open window must ask slotOf with the same type.
template <class W> void install(std::function<void(W&)> opened) {
    WindowCalls<W> calls;
    // An empty function leaves calls.opened unset. Wrapping it regardless would make the opening
    // call an empty std::function, which throws std::bad_function_call.
    if (opened) {
        calls.opened = [opened = std::move(opened)](W& wnd, const Args&) { opened(wnd); };
    }
    registerWindow<W, W>(
        Global::use<PopWindowManager>(), W::NAME, WindowLayer::Wnd, [] { return &slotOf<W>(); }, std::move(calls));
}

} // namespace

// --- Meals.

void ActivityFoodWnd::setData() {
    dataCame([this] { init(); });
}

void ActivityFoodWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_FOOD_SHOP_WND_TITLE_STR"));
    auto* everyday = widget::labelAt(go, "everydayLb");
    widget::setText(everyday, UIUtils::lanStr("ACTIVITY_LANGUAGE_FOOD_EVERYDAY_STR"));
    widget::setText(widget::labelAt(go, "recoverLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_FOOD_RECOVER_STR"));
    widget::setText(widget::labelAt(go, "eatPart/eatBtn/btnLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_FOOD_EAT_BTN_STR"));
    auto* times = widget::labelAt(go, "timeLb");
    // The everyday label must have its text by now, because the times are placed after it with a
    // gap of 4. Afterwards x and y are kept and only z is put back to 0.
    if (everyday && times) {
        UIUtils::placeAfter(everyday, times, 4.0f);
        const engine::Vector3 tp = times->transform()->localPosition();
        times->transform()->setLocalPosition({tp.x, tp.y, 0.0f});
    }
    // The tap only sends the request. The effect for a finished meal belongs to onFoodEatSuccess,
    // and the eat part is shown or hidden by updateWnd.
    widget::onClick(widget::childAt(go, "eatPart/eatBtn"), this,
                    [](auto&) { Global::use<ActivityManager>().send_snack_eat_c2s(); });
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);

    const auto* row = Proto::fixed_rows::ACTIVITY_MEAL.find("no meal time is shown");
    std::vector<std::string> spans;
    if (row) {
        // Takes the first number of each of the first three entries as a meal's start and pairs it
        // with the one duration the row has for all meals. Entries that are missing, null or empty
        // are passed over; a fourth entry is not read.
        for (size_t i = 0; i < 3; ++i) {
            if (i < row->time.size() && row->time[i] && row->time[i]->size() >= 1) {
                spans.push_back(gifts::mealSpan(row->time[i]->list[0], row->duration));
            }
        }
    }
    // The text needs all three spans. If the second entry is empty, spans holds two, the label
    // keeps what it had and the error is logged. A row that was not found skips this error, as
    // find() above was given a message of its own.
    if (spans.size() == 3) {
        widget::setText(times, UIUtils::lanStr("ACTIVITY_LANGUAGE_FOOD_TIME_STR", spans));
    } else if (row) {
        LoggerHelper::Error("ActivityFoodShopWnd: activity_proto row 3 does not give three meal times; none shown");
    }
    // The tip names the stamina of the first meal only, and 0 when its row is not found.
    const auto* stamina = Proto::fixed_rows::STAMINA_MEAL_1.find("the tip shows 0");
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("ACTIVITY_FOOD_LANGUAGE_GETPYH_TIP",
                                                                  {std::to_string(stamina ? stamina->physical : 0)}));
}

void ActivityFoodWnd::updateWnd() {
    // Any food type other than 0 shows the eat part; 0 hides it, and the button with it.
    widget::show(widget::childAt(gameObject(), "eatPart"), Global::use<ActivityManager>().getEatFoodType() != 0);
}

void ActivityFoodWnd::onFoodTypeChange() {
    // A change that comes before the template is dropped here, since drawWhenReady runs updateWnd,
    // which reads the current type anyway.
    if (templateHasCome()) {
        updateWnd();
    }
}

void ActivityFoodWnd::onFoodEatSuccess() {
    // The effect is optional: without the background node or its UIEffect the meal still counts
    // and nothing plays.
    if (engine::GameObject* bg = widget::childAt(gameObject(), "bgSp")) {
        if (auto* fx = bg->GetComponent<UIEffect>()) {
            fx->play();
        }
    }
}

// --- The download gift.

void DownLoadGiftWnd::onLoadFin() {
    // Everything here is fixed text and wiring, so this window needs neither setData nor the ready
    // mixin.
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("Common_notice_text_0007"));
    widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    widget::setText(widget::labelAt(go, "tipLb1"), UIUtils::lanStr("FIRST_DOWN_LOAD_TIP_STR"));
    widget::setText(widget::labelAt(go, "tipLb2"), UIUtils::lanStr("FIRST_DOWN_LOAD_REWARD_TIP_STR"));
    widget::onClick(widget::childAt(go, "getBtn"), this, [](auto& s) { s.onGetReward(); });
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
}

// Claims the gift by setting one option to true on the server. The window neither closes nor
// changes its button here.
void DownLoadGiftWnd::onGetReward() {
    sendRequest(
        qz_net::set_option_c2s({qz_net::kvobject(ActivityManager::DOWNLOAD_GIFT_OPTION, qz_net::KvValue(true))}));
}

// --- The fans pages.

void ActivityFacepageCell::SetData(const GridData& data) {
    engine::GameObject* go = gameObject();
    // The cell can be given data more than once, so the button's text and click handler are set
    // only the first time.
    if (!is_init) {
        is_init = true;
        widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_FACEBOOK_BTN_STR"));
        widget::onRowClick(widget::childAt(go, "goBtn"), this, [](auto& s) { s.onGotoFacePage(); });
    }
    // The id is stored before the row is looked up, so GetData, GetDataId and the tap answer for
    // this page even when its row is missing.
    m_facepageId = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    const auto* row = Proto::findRow<Proto::facepage_proto>(int64_t{m_facepageId}, "the page shows empty");
    if (!row) {
        return;
    }
    widget::setSprite(widget::spriteAt(go, "iconSp"), row->icon.str());
    widget::setText(widget::labelAt(go, "desLb"), UIUtils::lanStr(row->des.str()));
}

// Two page ids have their own way in ActivityManager and do not use the address in the table.
// Every other id takes its address from its row.
void ActivityFacepageCell::onGotoFacePage() {
    auto& mgr = Global::use<ActivityManager>();
    if (m_facepageId == static_cast<int32_t>(ActivityDefine::ActivityFacePageType::FACEBOOK)) {
        mgr.gotoFaceBook();
        return;
    }
    if (m_facepageId == static_cast<int32_t>(ActivityDefine::ActivityFacePageType::APPS)) {
        mgr.gotoApps();
        return;
    }
    // A missing row gives an empty address, which goes through the same test as any other. A
    // refused address is logged in redacted form, along with the hosts that are allowed.
    const auto* row = Proto::findRow<Proto::facepage_proto>(m_facepageId, Proto::mayLack);
    const std::string url = row ? row->webpath.str() : std::string();
    if (!UtilsGame::linkAllowed(url)) {
        LoggerHelper::ErrorF("FacePageWnd: page {} links outside the package's web hosts ({}); not opened: {}",
                             m_facepageId, UtilsGame::allowedLinkHosts(), engine::redactUrl(url));
        return;
    }
    mgr.gotoAppsByWebPath(url);
}

void ActivityFacepagePanel::setData() {
    dataCame([this] { init(); });
}

void ActivityFacepagePanel::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* row = widget::childAt(go, "facepageCell");
    if (auto* content = widget::childAt(go, "contentwg/content"); content && row) {
        auto* grid = addGrid(content, row,
                             {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = 700,
                              .cellH = 107,
                              .colNum = 1,
                              .rowNum = 1,
                              .startX = 478,
                              .startY = -60,
                              .riskDis = -8,
                              .totaladd = true,
                              .dampen = GridSetup::Dampen{15, 70, 50}});
        if (grid) {
            // The handler is added before init() so that it is in place for every cell the grid
            // makes. It tests for the component first, so an object that already has the cell does
            // not get a second one.
            grid->OnCreateCell.add([](engine::GameObject* cell) {
                if (!cell->GetComponent<ActivityFacepageCell>()) {
                    cell->AddComponent<ActivityFacepageCell>();
                }
            });
            grid->init();
            // m_grid is set only when both template nodes and the grid exist; initWnd relies on
            // that and gives no data otherwise.
            m_grid = grid;
        }
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::None);
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("ACTIVITY_FACEPAGE_TITLE_STR"));
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_FANSPAGE_WND_TITLE_STR"));
}

// Collects the pages from the table, sorts them by their order column and hands the grid only the
// ids. Rows (3, order 2), (1, order 1), (2, order 2) reach the grid as 1, 3, 2.
void ActivityFacepagePanel::initWnd() {
    std::vector<std::pair<int32_t, int32_t>> pages; // id, order
    Proto::facepage_proto::Instance().ListItem([&](const Proto::facepage_protoItem& row) {
        // A row whose id does not parse as a number gets no cell.
        if (auto id = Proto::decimalRowId<Proto::facepage_proto>(row.id)) {
            pages.emplace_back(static_cast<int32_t>(*id), row.order);
        }
    });
    // Pages of the same order keep their file order.
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<int32_t> ids;
    for (const auto& p : pages) {
        ids.push_back(p.first);
    }
    if (m_grid) {
        m_grid->SetData(toGridData(ids), 0, true, true);
    }
}

// --- The store page favour.

void ActivityGooglePanel::setData() {
    firstDataCame([this] { init(); });
}

void ActivityGooglePanel::init() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_GOOGLE_TITLE_STR"));
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_GOOGLE_WND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "contentLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_GOOGLE_CONTENT_STR"));
    widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("ACTIVITY_LANGUAGE_GOOGLE_GO_BTN_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::None);
    widget::onClick(widget::childAt(go, "goBtn"), this, [](auto& s) { s.onGoGoogle(); });
}

void ActivityGooglePanel::onGoGoogle() {
    // Without a market service the store app itself opens; a configured one must be a web
    // address of the package's hosts.
    const std::string market =
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, "CONFIG_OF_MARKET_URL");
    // An empty setting passes this test on purpose; only an address that is set and not allowed
    // ends the tap here, with neither a visit nor a report.
    if (!market.empty() && !UtilsGame::linkAllowed(market)) {
        // The favour rewards a visit to the store page: with no page opened there is nothing to report.
        LoggerHelper::Error("ActivityGoogleWnd: the store page is not a web address; not opened and not reported: " +
                            engine::redactUrl(market));
        return;
    }
    // The favour is reported once a store page did open, which a market-link service may say
    // only later.
    UtilsGame::openMarket([](bool opened) {
        if (!opened) {
            LoggerHelper::Warning("ActivityGoogleWnd: no store page opened; the favour is not reported");
            return;
        }
        // The answer may come after the window has closed, so the lambda captures nothing of the
        // window and looks the manager up at that moment. If there is no manager by then, no
        // report is sent.
        if (const auto activities = Global::get<ActivityManager>()) {
            activities->send_socially_google_favor_c2s();
        }
    });
}

void installFoodWnd() {
    install<ActivityFoodWnd>([](ActivityFoodWnd& w) { w.setData(); });
}
// No opening call is given: onLoadFin does the whole set-up.
void installDownLoadGiftWnd() {
    install<DownLoadGiftWnd>({});
}
void installFacePageWnd() {
    install<ActivityFacepagePanel>([](ActivityFacepagePanel& w) { w.setData(); });
}
void installGoogleWnd() {
    install<ActivityGooglePanel>([](ActivityGooglePanel& w) { w.setData(); });
}
// Null when no meal window is in the slot; callers have to test for that.
ActivityFoodWnd* openFoodWnd() {
    return slotOf<ActivityFoodWnd>().get();
}

} // namespace kt
