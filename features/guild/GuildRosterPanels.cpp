/*
 * Draws guild member rows and application rows and keeps the two panels that list them up to date.
 * Both panels build their grid once through initList(), which attaches the row type chosen by a
 * flag, and setData() then hands over the records. Later changes work on that grid: a row is
 * removed, a single label is redrawn, or the list is read again from GuildManager. Taps on a row
 * open the action window, inspect the role or answer the application, using the record the row
 * holds at that moment.
 */
#include "features/guild/GuildRosterPanels.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/Services.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/GuildDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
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
using D = GuildDefine;

using widget::keyText;

void inspectRole(const std::string& name) {
    // Without a CheckOtherManager the tap does nothing.
    if (Global::get<CheckOtherManager>()) {
        Global::get<CheckOtherManager>()->send_inspect_role_base_c2s(name, 0);
    }
}

using guild::detail::positionName;

// Both row types draw through this, so their layouts must use the same child names. The name and
// the fight value get their text before the calls that style the name by title and fit the
// background to the fight label.
void drawRole(engine::GameObject* go, const qz_net::display_role& role, int64_t fight) {
    RoleUtil::setRoleIconFrameSp(widget::spriteAt(go, "headnode/frameSp"), role.frame);
    RoleUtil::setRoleIconSp(widget::spriteAt(go, "headnode/headSp"), role.icon);
    auto* name = widget::labelAt(go, "nameLb");
    widget::setPlayerText(name, role.rolename);
    RoleUtil::setRoleNameByTitle(name, role.role_title);
    widget::setText(widget::labelAt(go, "levelLb"), std::to_string(role.rolelevel));
    auto* fightLb = widget::labelAt(go, "fightLb");
    widget::setText(fightLb, std::to_string(fight));
    UIUtils::adjustFightLbBg(fightLb, widget::spriteAt(go, "fightbgsp"));
}

} // namespace

// Shows whole minutes, hours or days, rounded down: 59 seconds gives 0 minutes, 3599 gives 59
// minutes, 3600 gives 1 hour and 90000 gives 1 day. A negative time counts as 0.
std::string guildOfflineText(int32_t seconds) {
    const int32_t t = std::max(0, seconds);
    if (t < 3600) {
        return UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_TIME_MINUTE_STR", {std::to_string(t / 60)});
    }
    if (t < 86400) {
        return UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_TIME_MONTY_STR", {std::to_string(t / 3600)});
    }
    return UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_TIME_DAY_STR", {std::to_string(t / 86400)});
}

// Member row.

void GuildMemberCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    for (const char* icon : {"todaySp", "totalSp"}) {
        if (engine::GameObject* sp = widget::childAt(go, icon)) {
            // A tip component already on the icon is reused, and an icon missing from the layout
            // is skipped.
            sp->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::CONTRIBUTE, ITEM_TIP_OFFSET_Y, true);
            widget::dragsList(sp);
        }
    }
    keyText(widget::labelAt(go, "todaystrLb"), "GUILD_LANGUAGE_GUILDMANAGER_TODAY_CONTRIBUTION_STR");
    keyText(widget::labelAt(go, "totalstrLb"), "GUILD_LANGUAGE_GUILDMANAGER_TOTAL_CONTRIBUTION_STR");
    keyText(widget::labelAt(go, "actionbtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_ACTION_STR");
    keyText(widget::labelAt(go, "online/Label"), "GUILD_LANGUAGE_GUILDMANAGER_ONLINE_STR");
    keyText(widget::labelAt(go, "offline/strLb"), "GUILD_LANGUAGE_GUILDMANAGER_LAST_LOGIN_STR");
    // The handlers are wired once but read m_data at each tap, so a cell that has been given
    // another member acts on the one it shows now.
    widget::onRowClick(widget::childAt(go, "actionbtn"), this, [](GuildMemberCell& s) {
        if (s.m_data) {
            openGuildWindow(W::GUILD_ACTION_WND_NAME, Args{s.m_data});
        }
    });
    widget::onRowClick(widget::childAt(go, "headnode"), this, [](GuildMemberCell& s) {
        if (s.m_data) {
            inspectRole(s.m_data->p_roleInfo.rolename);
        }
    });
}

void GuildMemberCell::SetData(const GridData& data) {
    // The new record is tested before m_data is replaced, so a wrong row leaves the cell with its
    // former member.
    auto vo = data.as<GuildMemberInfoVo>();
    if (!vo) {
        LoggerHelper::Error("GuildMemberCell: a row that is not a member is not shown");
        return;
    }
    init();
    m_data = std::move(vo);
    engine::GameObject* go = gameObject();
    drawRole(go, m_data->p_roleInfo, m_data->p_fightforce);
    widget::setText(widget::labelAt(go, "todayLb"), std::to_string(m_data->p_contribute_today));
    widget::setText(widget::labelAt(go, "totalLb"), std::to_string(m_data->p_contribute_total));
    widget::setText(widget::labelAt(go, "positionLb"), positionName(m_data->p_position));
    // An offline time of 0 stands for a member who is online now. Both nodes are switched every
    // time, because the cell may have shown the other state before.
    const bool online = m_data->p_offline_time == 0;
    widget::show(widget::childAt(go, "online"), online);
    widget::show(widget::childAt(go, "offline"), !online);
    if (!online) {
        widget::setText(widget::labelAt(go, "offline/timeLb"), guildOfflineText(m_data->p_offline_time));
    }
    // The player's own row has no action button, and it is shown again when the cell moves on to
    // another member.
    widget::show(widget::childAt(go, "actionbtn"), !PlayerIds::isSelf(RoleId(m_data->p_roleid)));
}

// Only the kind of change comes in, so the shared record must already hold the new position when
// this is called. Other kinds leave the row as drawn.
void GuildMemberCell::onMemberChange(int32_t type) {
    if (m_data && type == D::GUILD_ATTR_POSITION) {
        widget::setText(widget::labelAt(gameObject(), "positionLb"), positionName(m_data->p_position));
    }
}

// Application row.

void GuildApplyCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "agreebtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_AGREE_STR");
    keyText(widget::labelAt(go, "refusebtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_REFUSE_STR");
    // Neither answer removes the row here; that is the work of
    // GuildApplyPanel::onDeleteApplyData().
    widget::onRowClick(widget::childAt(go, "agreebtn"), this, [](GuildApplyCell& s) {
        if (s.m_data) {
            Global::use<GuildManager>().send_guild_accept_apply_c2s(s.m_data->p_roleid);
        }
    });
    widget::onRowClick(widget::childAt(go, "refusebtn"), this, [](GuildApplyCell& s) {
        if (s.m_data) {
            Global::use<GuildManager>().send_guild_refuse_apply_c2s(s.m_data->p_roleid);
        }
    });
    widget::onRowClick(widget::childAt(go, "headnode"), this, [](GuildApplyCell& s) {
        if (s.m_data) {
            inspectRole(s.m_data->p_roleInfo.rolename);
        }
    });
}

void GuildApplyCell::SetData(const GridData& data) {
    // As in the member row, a wrong record is refused before anything in the cell changes.
    auto vo = data.as<GuildApplyInfoVo>();
    if (!vo) {
        LoggerHelper::Error("GuildApplyCell: a row that is not an application is not shown");
        return;
    }
    init();
    m_data = std::move(vo);
    drawRole(gameObject(), m_data->p_roleInfo, m_data->p_fightforce);
}

// Panels.

void GuildListPanel::initList(const char* cellName, bool members) {
    if (m_isinit) {
        return;
    }
    // Set before the layout is checked, so m_isinit can be true while m_grid is empty. That is why
    // the panel methods test the grid as well as the flag.
    m_isinit = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, cellName);
    if (!content || !tmpl) {
        LoggerHelper::ErrorF("{}: the layout has no list or no row; nothing is listed", typeName());
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 420,
                          .cellH = 119,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 273,
                          .startY = -67,
                          .riskDis = -10,
                          .totaladd = false});
    // The flag is captured by value, since the handler is called after this method has returned.
    grid->OnCreateCell.add([members](engine::GameObject* cellGo) {
        if (!cellGo) {
            return;
        }
        if (members && !cellGo->GetComponent<GuildMemberCell>()) {
            cellGo->AddComponent<GuildMemberCell>();
        } else if (!members && !cellGo->GetComponent<GuildApplyCell>()) {
            cellGo->AddComponent<GuildApplyCell>();
        }
    });
    // Cells created from here on find the handler already in place.
    grid->init();
    m_grid = grid;
}

void GuildMemberPanel::setData(const std::vector<GuildMemberInfoVoPtr>& list) {
    // The first call builds the grid; later ones only replace its data.
    initList("MemberCell", true);
    if (m_grid) {
        m_grid->SetData(GridDataList(list.begin(), list.end()));
    }
}

void GuildMemberPanel::onAddMemberData() {
    // A panel that was never filled ignores the addition. Otherwise the whole list is read again,
    // so the new member must be in GuildManager before this is called.
    if (m_isinit) {
        setData(Global::use<GuildManager>().getGuildMemberInfos());
    }
}

void GuildMemberPanel::onDeleteMemberData(const GuildMemberInfoVoPtr& member) {
    // A removal takes out one row and does not pass the whole list again, unlike an addition.
    if (m_isinit && m_grid && member) {
        m_grid->RemoveCellByData(GridData(member));
    }
}

void GuildMemberPanel::onMemberChange(int64_t roleId, int32_t type) {
    if (!m_isinit || !m_grid) {
        return;
    }
    // The cast gives null both when no cell is found for the role and when the cell is of another
    // type; the change is then not drawn here.
    if (auto* cell = dynamic_cast<GuildMemberCell*>(m_grid->GetCellById(GridDataId(roleId)))) {
        cell->onMemberChange(type);
    }
}

void GuildApplyPanel::setData(const std::vector<GuildApplyInfoVoPtr>& list) {
    initList("ApplyCell", false);
    if (m_grid) {
        m_grid->SetData(GridDataList(list.begin(), list.end()));
    }
}

void GuildApplyPanel::onDeleteApplyData(int64_t roleId) {
    // The grid may have no data list yet, so the pointer is tested before the loop reads through
    // it.
    if (!m_isinit || !m_grid || !m_grid->getDatas()) {
        return;
    }
    // The caller knows only the role id, so the matching record is searched for first; an id not
    // in the list changes nothing.
    for (const GridData& d : *m_grid->getDatas()) {
        if (auto vo = d.as<GuildApplyInfoVo>(); vo && vo->p_roleid == roleId) {
            // d refers into the list that the removal changes, so a copy is passed. Returning
            // straight after keeps the loop from stepping on through the changed list, and means
            // one row at most is removed per call.
            const GridData gone = d;
            m_grid->RemoveCellByData(gone);
            return;
        }
    }
}

} // namespace kt
