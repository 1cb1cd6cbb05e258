/*
 * Lists the guild's donation log, one row per donation. A reply reaches setData directly or
 * through reOpenWnd, which unpacks it from the argument list. setData builds the widgets on first
 * use, copies each log entry into a shared record and hands the records to the grid. The cells
 * then draw one record each and give the donor's role id as their data id.
 */
#include "features/guild/GuildConstructionRecordWnd.h"

#include "core/Args.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/items/ItemTipWidgets.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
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

using widget::keyText;

} // namespace

void GuildConstructionRecordCell::SetData(const GridData& data) {
    auto vo = data.as<const GuildDonateVo>();
    // A row of another type leaves the cell as it was, with its former record and texts.
    if (!vo) {
        LoggerHelper::Error("GuildConstructionRecordCell: a row that is not a donation is not shown");
        return;
    }
    // The cell shares ownership of the record, so it stays valid after the window clears its own
    // list for a newer reply.
    m_recordData = std::move(vo);
    engine::GameObject* go = gameObject();
    auto* nameLb = widget::labelAt(go, "nameLb");
    widget::setPlayerText(nameLb, m_recordData->p_rolename);
    RoleUtil::setRoleNameByTitle(nameLb, m_recordData->p_title);
    keyText(widget::labelAt(go, "recordLb"), "GUILD_LANGUAGE_CONSTRUCTION_RECORD_TIP_STR",
            {std::to_string(m_recordData->p_addexp)});
}

void GuildConstructionRecordWnd::reOpenWnd(const Args& list) {
    using P = std::shared_ptr<const qz_net::guild_donate_info_s2c>;
    // The stored type must match exactly, pointer to const included, because std::any_cast by
    // value throws on a mismatch. Other arguments leave the shown list alone.
    if (argIs<P>(list, 0)) {
        setData(std::any_cast<P>(list[0]));
    }
}

GridDataId GuildConstructionRecordCell::GetDataId() {
    // The id belongs to the donor and not to the donation, so two entries by one role give equal
    // ids. A cell without a record answers with an empty id.
    return m_recordData ? GridDataId(int64_t{m_recordData->p_roleid}) : GridDataId{};
}

void GuildConstructionRecordWnd::init() {
    if (m_isinit) {
        return;
    }
    // Set before the layout is checked, so a layout without the list or the row is reported once
    // and m_grid stays empty.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_CONSTRUCTION_TITLE_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_CONSTRUCTION_RECORD_NAME, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, "RecordCell");
    if (!content || !tmpl) {
        LoggerHelper::Error("GuildConstructionRecordWnd: the layout has no list or no row; nothing is listed");
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 460,
                          .cellH = 40,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 248,
                          .startY = -26,
                          .riskDis = -10,
                          .totaladd = false});
    // Registered before grid->init(), so a cell created from there on gets its component. The
    // GetComponent check keeps a row that already carries one from getting a second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<GuildConstructionRecordCell>()) {
            cellGo->AddComponent<GuildConstructionRecordCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

void GuildConstructionRecordWnd::setData(std::shared_ptr<const qz_net::guild_donate_info_s2c> msg) {
    if (!msg) {
        LoggerHelper::Error("GuildConstructionRecordWnd: opened without the record; nothing is shown");
        return;
    }
    init();
    // The old records go first, so a reply with no logs empties the list.
    m_data.clear();
    GridDataList rows;
    for (const auto& log : msg->logs) {
        m_data.push_back(std::make_shared<const GuildDonateVo>(log));
        rows.emplace_back(m_data.back());
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

} // namespace kt
