/*
 * Turns the server's list of free places into rows of positions and sends the one the player taps.
 * setData() keeps the member's role id, filters and sorts the list, builds the layout on first use
 * and hands the rows to the grid. Each cell holds a link back to the window, so a tap travels from
 * GuildAppointCell to Send_Appoint(), which pairs the position with the stored role id. Nothing
 * here closes the window after sending.
 */
#include "features/guild/GuildAppointWnd.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/camp/AppointGrid.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <limits>

namespace kt {

namespace {

using W = WndNameDefine;

} // namespace

// A larger number is a lower rank here, and the comparison is strict: with own = 2, positions 3
// and 4 are kept while 1 and 2 are dropped. The number only filters; the order of the result comes
// from GuildRights::orderOf(). Entries with no places left are kept too.
std::vector<GuildLeftPositionVoPtr> guildPositionsToGive(const std::vector<qz_net::guild_pos_left>& left, int32_t own) {
    std::vector<GuildLeftPositionVoPtr> out;
    for (const auto& p : left) {
        if (p.position > own) {
            out.push_back(std::make_shared<const GuildLeftPositionVo>(p));
        }
    }
    // A position without an order gets the largest int32_t, which puts it after those that have a
    // smaller one.
    auto order = [](const GuildLeftPositionVoPtr& p) {
        return GuildRights::orderOf(p->p_position).value_or(std::numeric_limits<int32_t>::max());
    };
    // Stable, so positions of equal order, such as several without one, stay as the server listed
    // them.
    std::stable_sort(out.begin(), out.end(), [&](const GuildLeftPositionVoPtr& a, const GuildLeftPositionVoPtr& b) {
        return order(a) < order(b);
    });
    return out;
}

// May be called again on the same cell with another row. A row of the wrong type returns before
// m_data is replaced, so the cell keeps its earlier position and labels.
void GuildAppointCell::SetData(const GridData& data) {
    auto vo = data.as<const GuildLeftPositionVo>();
    if (!vo) {
        LoggerHelper::Error("GuildAppointCell: a row that is not a position is not shown");
        return;
    }
    m_data = std::move(vo);
    engine::GameObject* go = gameObject();
    if (!is_init) {
        is_init = true;
        if (engine::GameObject* btn = widget::childAt(go, "appointbtn")) {
            // Connected once per cell and reads m_data at the tap, not at connection, so a cell
            // that was given a new row sends the new position.
            widget::onRowClick(btn, this, [](GuildAppointCell& s) {
                if (s.m_data && s.p_parend) {
                    s.p_parend->Send_Appoint(s.m_data->p_position);
                }
            });
        }
    }
    const auto* row = Proto::findRow<Proto::guild_pos_proto>(m_data->p_position, Proto::mayLack);
    widget::setText(widget::labelAt(go, "appointbtn/btnLb"), row ? std::string(row->name) : std::string());
    widget::setText(widget::labelAt(go, "leftLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_APPOINT_LEFT_STR", {std::to_string(m_data->p_left_count)}));
}

void GuildAppointWnd::init() {
    if (m_isinit) {
        return;
    }
    // Set before the layout is checked, so a layout without a list is logged once. m_grid then
    // stays null, and setData() skips the grid.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_ACTION_TITLE_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_APPOINT_WND_NAME, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, "PositionCell");
    if (!content || !tmpl) {
        LoggerHelper::Error("GuildAppointWnd: the layout has no list or no row; no position is offered");
        return;
    }
    auto* grid = addAppointGrid(content, tmpl);
    engine::Ref<GuildAppointWnd> self(this);
    // Connected before the grid is initialised and filled, so that a cell has its p_parend by the
    // time it can be tapped; without it the tap does nothing.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo) {
            return;
        }
        auto* cell = cellGo->GetComponent<GuildAppointCell>();
        if (!cell) {
            cell = cellGo->AddComponent<GuildAppointCell>();
        }
        cell->p_parend = self;
    });
    grid->init();
    m_grid = grid;
}

void GuildAppointWnd::setData(std::shared_ptr<const qz_net::guild_position_left_s2c> msg) {
    if (!msg) {
        LoggerHelper::Error("GuildAppointWnd: opened without the free places; nothing is offered");
        return;
    }
    // The role id and the list are replaced together, so a tap appoints the member the shown
    // places were asked for. A null message returns above and leaves both as they were.
    m_roleId = msg->roleid;
    m_shown = guildPositionsToGive(msg->left_list, Global::use<GuildManager>().GetMySelfPosition());
    init();
    if (m_grid) {
        m_grid->SetData(GridDataList(m_shown.begin(), m_shown.end()));
    }
}

void GuildAppointWnd::Send_Appoint(int32_t position) {
    GuildManager& mgr = Global::use<GuildManager>();
    // The leadership goes through the transfer confirmation, with the guild password.
    if (position == static_cast<int32_t>(GuildDefine::Position::PRESIDENT) && mgr.IsGuildLeader()) {
        // The member is looked up first because the transfer window refuses a null one; a member
        // no longer found gets a tip instead.
        if (GuildMemberInfoVoPtr member = mgr.getGuildMemberInfo(m_roleId)) {
            openGuildWindow(W::GUILD_TRANSFORM_NAME, Args{member});
        } else {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_NOTIN_TIP_STR"));
        }
        return;
    }
    mgr.send_guild_appoint_c2s(m_roleId, position);
}

} // namespace kt
