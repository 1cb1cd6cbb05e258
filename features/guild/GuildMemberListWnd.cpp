/*
 * Shows a guild's roster as a read-only list in which a tap on a head asks for that role's
 * details. The window turns the members in the server's message into row objects of its own, sorts
 * them and hands them to a grid, which creates cells and fills each through SetData. A cell may be
 * filled many times with different members, so it wires its tap once and looks up the member when
 * tapped. The layout is prepared on the first opening and reused by later ones.
 */
#include "features/guild/GuildMemberListWnd.h"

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

using guild::detail::maxMembers;

} // namespace

// Fills the cell with one member. A row of another type is logged and the cell keeps its earlier
// member and text, because m_data is replaced only after the test.
void GuildMemberListCell::SetData(const GridData& data) {
    auto vo = data.as<GuildMemberInfoVo>();
    if (!vo) {
        LoggerHelper::Error("GuildMemberListCell: a row that is not a member is not shown");
        return;
    }
    m_data = std::move(vo);
    engine::GameObject* go = gameObject();
    // Without this flag every refill would add another tap handler, and one tap would send several
    // requests. The handler reads m_data when tapped, so it inspects the member shown at that time
    // and not the one the cell was first filled with.
    if (!is_init) {
        is_init = true;
        if (engine::GameObject* head = widget::childAt(go, "headnode")) {
            widget::onRowClick(head, this, [](GuildMemberListCell& s) {
                if (s.m_data && Global::get<CheckOtherManager>()) {
                    Global::get<CheckOtherManager>()->send_inspect_role_base_c2s(s.m_data->p_roleInfo.rolename, 0);
                }
            });
        }
    }
    const auto& role = m_data->p_roleInfo;
    RoleUtil::setRoleIconFrameSp(widget::spriteAt(go, "headnode/frameSp"), role.frame);
    RoleUtil::setRoleIconSp(widget::spriteAt(go, "headnode/headSp"), role.icon);
    auto* name = widget::labelAt(go, "nameLb");
    widget::setPlayerText(name, role.rolename);
    RoleUtil::setRoleNameByTitle(name, role.role_title);
    widget::setText(widget::labelAt(go, "levelLb"), "Lv." + std::to_string(role.rolelevel));
    // The power has to be in the label before its background is adjusted to it.
    auto* fightLb = widget::labelAt(go, "fightLb");
    widget::setText(fightLb, std::to_string(m_data->p_fightforce));
    UIUtils::adjustFightLbBg(fightLb, widget::spriteAt(go, "fightbgsp"));
    // A position may lack a table row. The label is then set to empty text, not skipped, so a
    // reused cell does not keep the position of its former member.
    const auto* pos = Proto::findRow<Proto::guild_pos_proto>(m_data->p_position, Proto::mayLack);
    widget::setText(widget::labelAt(go, "positionLb"), pos ? std::string(pos->name) : std::string());
}

// The flag is set before the layout is examined, so a layout without a list or a row is reported
// once and not at every opening. m_grid then stays empty, and setData still writes the member
// count but lists nobody.
void GuildMemberListWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_MEMBERLIST_TITLE_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_MEMBER_LIST_WND_NAME, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, "MemberCell");
    if (!content || !tmpl) {
        LoggerHelper::Error("GuildMemberListWnd: the layout has no list or no row; no member is listed");
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 220,
                          .cellH = 117,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 277,
                          .startY = -152,
                          .riskDis = -5,
                          .changePageDis = 150});
    // Connected before grid->init(), so that cells created during init get their component as
    // well. The component is looked for first, so a cell object that already has one does not get
    // a second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<GuildMemberListCell>()) {
            cellGo->AddComponent<GuildMemberListCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

// Refills the window on each opening; init returns at once after the first. A null message is
// refused before the previous list is cleared.
void GuildMemberListWnd::setData(std::shared_ptr<const qz_net::guild_members_s2c> msg) {
    if (!msg) {
        LoggerHelper::Error("GuildMemberListWnd: opened without the roster; nothing is shown");
        return;
    }
    init();
    m_members.clear();
    for (const auto& m : msg->members) {
        m_members.push_back(std::make_shared<GuildMemberInfoVo>(m));
    }
    // By the position numbers themselves, then role ids: a strict order whatever the tables say.
    std::stable_sort(m_members.begin(), m_members.end(),
                     [](const GuildMemberInfoVoPtr& a, const GuildMemberInfoVoPtr& b) {
                         // The lowest position number comes first, and within a position the
                         // lowest role id. Members given as (2, 300), (1, 900), (2, 100) end up as
                         // (1, 900), (2, 100), (2, 300).
                         return std::tie(a->p_position, a->p_roleid) < std::tie(b->p_position, b->p_roleid);
                     });
    // The count is that of the rows built, and the limit follows from the level in the message,
    // not from the player's own guild, so both belong to the guild that was listed. Three members
    // with a limit of 30 read (3/30).
    widget::setText(widget::labelAt(gameObject(), "numLb"),
                    "(" + std::to_string(m_members.size()) + "/" + std::to_string(maxMembers(msg->level)) + ")");
    if (m_grid) {
        // The grid's list is built from the same shared row objects, so it has to come after the
        // sort: the order of m_members is the order of the rows.
        m_grid->SetData(GridDataList(m_members.begin(), m_members.end()));
    }
}

} // namespace kt
