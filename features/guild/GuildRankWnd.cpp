/*
 * Shows a ranking of guilds and the rank of the player's own. setData() stores the reply's rank
 * and row objects, runs the one-time init() that finds the widgets and builds the grid, then
 * writes the rank and passes on the rows. The grid's create handler attaches a GuildRankCell to
 * each new cell.
 */
#include "features/guild/GuildRankWnd.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;

} // namespace

void GuildRankWnd::init() {
    if (m_isinit) {
        return;
    }
    // Set before the layout is checked, so a layout without a list is logged once and not tried
    // again.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_RANK_TITLE_STR"));
    auto* rankCaption = widget::labelAt(go, "rankstrLb");
    widget::setText(rankCaption, UIUtils::lanStr("GUILD_LANGUAGE_RANK_RANK_STR"));
    // The caption gets its text first, because the rank label is placed in relation to it.
    widget::placeAfter(rankCaption, widget::labelAt(go, "rankLb"), 6.0f);
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_RANK_WND_NAME, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, "RankCell");
    if (!content || !tmpl) {
        LoggerHelper::Error("GuildRankWnd: the layout has no list or no row; no guild is listed");
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 420,
                          .cellH = 137,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 455,
                          .startY = -81,
                          .riskDis = -10,
                          .totaladd = false});
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        // A cell that already carries the component does not get a second one.
        if (cellGo && !cellGo->GetComponent<GuildRankCell>()) {
            cellGo->AddComponent<GuildRankCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

void GuildRankWnd::setData(std::shared_ptr<const qz_net::guild_rank_s2c> msg) {
    // Nothing has been stored yet, so a window that already shows a ranking keeps it.
    if (!msg) {
        LoggerHelper::Error("GuildRankWnd: opened without the ranking; nothing is shown");
        return;
    }
    m_rank = msg->guild_index;
    m_data = makeGuildInfoList(msg->guilds);
    // init() can end without a grid; the rank is still written below and only the list is skipped.
    init();
    widget::setText(widget::labelAt(gameObject(), "rankLb"), std::to_string(m_rank));
    if (m_grid) {
        // The rows keep the order of m_data; nothing is sorted here.
        m_grid->SetData(GridDataList(m_data.begin(), m_data.end()));
    }
}

} // namespace kt
