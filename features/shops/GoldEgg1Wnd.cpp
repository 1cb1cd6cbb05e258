/*
 * Lists a rush buy pool in a one-column grid and shows two times, the activity's end and the next
 * pool refresh. setData stores the pool and hands bind to the base, and initWnd then fills the
 * grid and redraws both times. The times and the activity state are read from CrossLimitManager at
 * each update. Reaching 0 on the refresh time also sends the request for a new pool, with
 * m_ishadsend keeping it to one until a positive time is seen again.
 */
#include "features/shops/GoldEgg1Wnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ResourceBars.h"
#include "features/shops/CrossLimit.h"
#include "features/shops/ShopWidgets.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;

void GoldEgg1Wnd::bind() {
    GameObject* root = gameObject();
    m_topTitle = widget::childAt(root, "topTitle");
    // The resource bar needs both the "topTitle" node and the shared bar template. When either is
    // absent the rest of the window is still bound.
    if (m_topTitle && Global::use<PopWindowManager>().p_buytitleTwoGo) {
        GameObject* bar = engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), m_topTitle.get());
        bar->SetActive(true);
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
    }
    m_closeBtn = widget::childAt(root, "closeBtn");
    m_titleLb = widget::labelAt(root, "titleLb");
    m_timeLb = widget::labelAt(root, "timeLb");
    m_rewardBtn = widget::childAt(root, "rewardBtn");
    m_eggSp = UIUtils::componentAt<engine::ui::UISprite>(root, "eggSp");
    m_normalform = widget::childAt(root, "refresh/normal");
    m_normalTimeLb = widget::labelAt(root, "refresh/normal/timeLb");
    m_specialform = widget::childAt(root, "refresh/special");
    m_specialLb = widget::labelAt(root, "refresh/special/numLb");
    // The nodes are numbered from 1 and the vector from 0, so "progress/finish1" lands in
    // m_finishs[0] and "progress/finish7" in m_finishs[6].
    for (int32_t i = 1; i <= PROGRESS_MARKS; ++i) {
        m_finishs.emplace_back(UIUtils::componentAt<engine::ui::UISprite>(root, "progress/finish" + std::to_string(i)));
    }
    m_detailBtn = widget::childAt(root, "detailBtn");
    m_rankBtn = widget::childAt(root, "rankBtn");
    m_eggCountLb = widget::labelAt(root, "eggCountLb");
    m_rankLb = widget::labelAt(root, "rankLb");
    QVGridList* grid = addGrid(widget::childAt(root, "right/content"), widget::childAt(root, "RewardCell"),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 560,
                                .cellH = 152,
                                .colNum = 1,
                                .rowNum = 1,
                                .riskDis = -10,
                                .changePageDis = 150,
                                .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    if (grid) {
        // The set-up reads m_itemcellGo from the window when it runs for a cell, not when it is
        // registered here.
        addCellsOf<CrossLimitRewardCell>(*grid, this, m_subs, [](CrossLimitRewardCell& cell, GoldEgg1Wnd& w) {
            cell.setCellsObject(w.m_itemcellGo.get());
        });
        m_grid = grid;
    }
    // The rush buy's close: the name is the window this logic was made for.
    closeOnRelease(m_closeBtn.get(), CrossLimitWnd::NAME, CloseSound::Back);
    widget::setText(m_titleLb, UIUtils::lanStr("CROSS_LANGUAGE_WND_TITLE_STR"));
}

void GoldEgg1Wnd::setData(std::vector<qz_net::x_svr_rush_buy_pool_data> pool, GameObject* itemcellgo) {
    // Both fields are filled before bind is handed over, so bind and the drawing after it find the
    // new pool and item template whenever they run.
    m_pool = std::move(pool);
    m_itemcellGo = itemcellgo;
    dataCame([this] { bind(); });
}

void GoldEgg1Wnd::initWnd() {
    if (m_grid) {
        GridDataList rows;
        // Each row gets its own shared copy of the entry, so the grid's data does not depend on
        // m_pool staying unchanged.
        for (const CrossLimitPoolVo& v : CrossLimitWnd::sortedPool(m_pool)) {
            rows.emplace_back(std::make_shared<CrossLimitPoolVo>(v));
        }
        m_grid->SetData(rows);
    }
    updateLeftTime();
    updateRefreshTime();
}

void GoldEgg1Wnd::updateLeftTime() {
    const CrossLimitManager& mgr = Global::use<CrossLimitManager>();
    // Outside the activity the time counts as 0, whatever the manager holds, and the label shows
    // that 0 in the usual format.
    const int32_t left = mgr.getIsInActivity() ? mgr.getActivityLeftTime() : 0;
    widget::setText(m_timeLb,
                    UIUtils::lanStr("COMMON_COUNT_TIME_STR", {ServerDataTimeManager::getHaveDayInfoTime(left)}));
    if (left > 0) {
        m_timecount = true;
    }
}

void GoldEgg1Wnd::updateRefreshTime() {
    const CrossLimitManager& mgr = Global::use<CrossLimitManager>();
    const int32_t t = mgr.getIsInActivity() ? mgr.getActivityRefreshLeftTime() : 0;
    // The limit itself belongs to the special block: 10 shows there as the bare number "10", while
    // 11 shows in the normal block as formatted time. Outside the activity t is 0, so the special
    // block shows "0".
    const bool special = t <= SPECIAL_FROM;
    widget::show(m_specialform.get(), special);
    widget::show(m_normalform.get(), !special);
    if (special) {
        widget::setText(m_specialLb, std::to_string(t));
    } else {
        widget::setText(m_normalTimeLb, ServerDataTimeManager::getHaveDayInfoTime(t));
    }
    // A positive time means a countdown is running, which arms the request again for when it ends.
    if (t > 0) {
        m_ishadsend = false;
        return;
    }
    // Once per countdown: the pool arrives with the next one.
    if (mgr.getIsInActivity() && !m_ishadsend) {
        m_ishadsend = true;
        Global::use<CrossLimitManager>().send_x_svr_rush_buy_refresh_pool_c2s();
    }
}

void GoldEgg1Wnd::onRefreshBought() {
    // Before the template has come there is nothing to redraw.
    if (templateHasCome()) {
        initWnd();
    }
}

} // namespace kt
