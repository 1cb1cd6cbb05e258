#include "features/guild/GuildMangerWnd.h"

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
using Tab = GuildDefine::GuildManagerWndTab;

using widget::keyText;

void inspect(const std::string& name) {
    if (Global::get<CheckOtherManager>()) {
        Global::get<CheckOtherManager>()->send_inspect_role_base_c2s(name, 0);
    }
}

using guild::detail::positionName;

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
            sp->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::CONTRIBUTE, ITEM_TIP_OFFSET_Y, true);
            widget::dragsList(sp);
        }
    }
    keyText(widget::labelAt(go, "todaystrLb"), "GUILD_LANGUAGE_GUILDMANAGER_TODAY_CONTRIBUTION_STR");
    keyText(widget::labelAt(go, "totalstrLb"), "GUILD_LANGUAGE_GUILDMANAGER_TOTAL_CONTRIBUTION_STR");
    keyText(widget::labelAt(go, "actionbtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_ACTION_STR");
    keyText(widget::labelAt(go, "online/Label"), "GUILD_LANGUAGE_GUILDMANAGER_ONLINE_STR");
    keyText(widget::labelAt(go, "offline/strLb"), "GUILD_LANGUAGE_GUILDMANAGER_LAST_LOGIN_STR");
    widget::onRowClick(widget::childAt(go, "actionbtn"), this, [](GuildMemberCell& s) {
        if (s.m_data) {
            openGuildWindow(W::GUILD_ACTION_WND_NAME, Args{s.m_data});
        }
    });
    widget::onRowClick(widget::childAt(go, "headnode"), this, [](GuildMemberCell& s) {
        if (s.m_data) {
            inspect(s.m_data->p_roleInfo.rolename);
        }
    });
}

void GuildMemberCell::SetData(const GridData& data) {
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
    const bool online = m_data->p_offline_time == 0;
    widget::show(widget::childAt(go, "online"), online);
    widget::show(widget::childAt(go, "offline"), !online);
    if (!online) {
        widget::setText(widget::labelAt(go, "offline/timeLb"), guildOfflineText(m_data->p_offline_time));
    }
    widget::show(widget::childAt(go, "actionbtn"), !PlayerIds::isSelf(RoleId(m_data->p_roleid)));
}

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
            inspect(s.m_data->p_roleInfo.rolename);
        }
    });
}

void GuildApplyCell::SetData(const GridData& data) {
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
                          .width = 450.0f,
                          .height = 273.0f,
                          .totaladd = false});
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
    grid->init();
    m_grid = grid;
}

void GuildMemberPanel::setData(const std::vector<GuildMemberInfoVoPtr>& list) {
    initList("MemberCell", true);
    if (m_grid) {
        m_grid->SetData(GridDataList(list.begin(), list.end()));
    }
}

void GuildMemberPanel::onAddMemberData() {
    if (m_isinit) {
        setData(Global::use<GuildManager>().getGuildMemberInfos());
    }
}

void GuildMemberPanel::onDeleteMemberData(const GuildMemberInfoVoPtr& member) {
    if (m_isinit && m_grid && member) {
        m_grid->RemoveCellByData(GridData(member));
    }
}

void GuildMemberPanel::onMemberChange(int64_t roleId, int32_t type) {
    if (!m_isinit || !m_grid) {
        return;
    }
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
    if (!m_isinit || !m_grid || !m_grid->getDatas()) {
        return;
    }
    for (const GridData& d : *m_grid->getDatas()) {
        if (auto vo = d.as<GuildApplyInfoVo>(); vo && vo->p_roleid == roleId) {
            const GridData gone = d;
            m_grid->RemoveCellByData(gone);
            return;
        }
    }
}

// Window.

void GuildMangerWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    if (engine::GameObject* flag = widget::childAt(go, "left/flagSp")) {
        m_flagcell = flag->GetOrAddComponent<GuildFalgCell>();
    }
    if (engine::GameObject* members = widget::childAt(go, "right/member")) {
        m_memberPanel = members->AddComponent<GuildMemberPanel>();
    }
    if (engine::GameObject* applies = widget::childAt(go, "right/apply")) {
        m_applyPanel = applies->AddComponent<GuildApplyPanel>();
    }
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_GUILDMANAGER_TITLE_STR");
    keyText(widget::labelAt(go, "right/memberbtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_MEMBER_STR");
    keyText(widget::labelAt(go, "right/applybtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_APPLY_STR");
    keyText(widget::labelAt(go, "left/changebtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_CHANGE_STR");
    keyText(widget::labelAt(go, "left/levelstrLb"), "GUILD_LANGUAGE_GUILDMANAGER_LEVEL_STR");
    keyText(widget::labelAt(go, "bottom/logbtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_LOG_STR");
    keyText(widget::labelAt(go, "left/rankbtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_RANK_STR");
    keyText(widget::labelAt(go, "bottom/posbtn/btnLb"), "GUILD_LANGUAGE_CHANGE_INPROVE_STR");
    keyText(widget::labelAt(go, "bottom/passwordbtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_PASSWORD_STR");
    const std::string leader = UIUtils::lanStr("GUILD_LANGUAGE_GUILD_LEADER_STR");
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    auto* caption = widget::labelAt(go, "left/leaderstrLb");
    widget::setText(caption, GameLanguageManager::Instance().isArabic() ? colon + leader : leader + colon);
    if (auto* name = widget::labelAt(go, "left/leaderLb"); name && caption) {
        const engine::Vector3 at = caption->transform()->localPosition();
        name->transform()->setLocalPosition({at.x + static_cast<float>(caption->width()) + 2, at.y, 0});
    }
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_MANAGER_WND_NAME);
    widget::onClick(widget::childAt(go, "right/memberbtn"), this,
                    [](GuildMangerWnd& s) { s.onSelectTab(static_cast<int32_t>(Tab::Member)); });
    widget::onClick(widget::childAt(go, "right/applybtn"), this,
                    [](GuildMangerWnd& s) { s.onSelectTab(static_cast<int32_t>(Tab::Apply)); });
    widget::onClick(widget::childAt(go, "left/leaderLb"), this, [](GuildMangerWnd& s) {
        if (s.m_data) {
            inspect(s.m_data->p_leadername);
        }
    });
    widget::onClick(widget::childAt(go, "left/changebtn"), this, [](auto&) {
        GuildManager& mgr = Global::use<GuildManager>();
        if (mgr.getIshaveCompetence(D::GuildOptType::CHANGEBADGE)) {
            mgr.send_guild_query_own_pay_badge_c2s();
        } else {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_FLAG_LIMIT_TIP_STR"));
        }
    });
    widget::onClick(widget::childAt(go, "left/rankbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_rank_c2s(); });
    widget::onClick(widget::childAt(go, "bottom/logbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_log_c2s(); });
    widget::onClick(widget::childAt(go, "bottom/posbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_promote_info_c2s(); });
    widget::onClick(widget::childAt(go, "bottom/quitbtn"), this, [](auto&) {
        openGuildWindow(Global::use<GuildManager>().IsGuildLeader() ? W::GUILD_DISBAND_NAME : W::GUILD_QUIT_NAME, {});
    });
    widget::onClick(widget::childAt(go, "bottom/passwordbtn"), this,
                    [](auto&) { openGuildWindow(W::GUILD_CHANGEPASSWORD_NAME, {}); });
    updateTipVisible(static_cast<int32_t>(D::GuildTipUpdateType::APPLY));
}

void GuildMangerWnd::setData(GuildData* data, int32_t chooseIndex) {
    if (!data) {
        LoggerHelper::Error("GuildMangerWnd: opened without the guild; nothing is shown");
        return;
    }
    m_data = data;
    init();
    m_ishavedata = true;
    initWnd(chooseIndex);
}

void GuildMangerWnd::initWnd(int32_t chooseIndex) {
    engine::GameObject* go = gameObject();
    widget::setPlayerText(widget::labelAt(go, "left/nameLb"), m_data->p_guildname);
    if (m_flagcell) {
        m_flagcell->setBadgeId(m_data->p_badge, false);
    }
    widget::setText(widget::labelAt(go, "left/levelLb"), std::to_string(m_data->p_guild_level));
    drawLeader();
    drawExp();
    widget::show(widget::childAt(go, "left/changebtn"),
                 Global::use<GuildManager>().getIshaveCompetence(D::GuildOptType::CHANGEBADGE));
    drawCount();
    const bool leader = m_data->p_position == static_cast<int32_t>(D::Position::PRESIDENT);
    widget::show(widget::childAt(go, "bottom/passwordbtn"), leader);
    keyText(widget::labelAt(go, "bottom/quitbtn/btnLb"),
            leader ? "GUILD_LANGUAGE_GUILDMANAGER_BTN_DISBAND_STR" : "GUILD_LANGUAGE_GUILDMANAGER_BTN_QUIT_STR");
    onSelectTab(chooseIndex);
}

void GuildMangerWnd::drawLeader() {
    auto* name = widget::labelAt(gameObject(), "left/leaderLb");
    widget::setPlayerText(name, m_data->p_leadername);
    if (m_data->p_leadertitle != 0) {
        RoleUtil::setRoleNameByTitle(name, m_data->p_leadertitle);
    }
}

void GuildMangerWnd::drawExp() {
    if (m_data->p_guild_level == 0) {
        return;
    }
    const auto* row =
        Proto::findRow<Proto::guild_level_proto>(int64_t{m_data->p_guild_level}, "the experience is not shown");
    if (!row) {
        return;
    }
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "left/expLb"),
                    std::to_string(m_data->p_guild_exp) + "/" + std::to_string(row->exp));
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "left/expbar")) {
        // The top level needs no more: its bar stays full.
        bar->setValue(row->exp > 0 ? static_cast<float>(m_data->p_guild_exp) / static_cast<float>(row->exp) : 1.0f);
    }
}

void GuildMangerWnd::drawCount() {
    const auto* row =
        Proto::findRow<Proto::guild_level_proto>(int64_t{m_data->p_guild_level}, "the member limit reads 0");
    widget::setText(widget::labelAt(gameObject(), "right/numLb"),
                    "(" + std::to_string(m_data->p_member_count) + "/" + std::to_string(row ? row->maxnum : 0) + ")");
}

void GuildMangerWnd::onSelectTab(int32_t index) {
    if (!m_ishavedata) {
        return;
    }
    if (index == static_cast<int32_t>(Tab::Apply) &&
        !Global::use<GuildManager>().getIshaveCompetence(D::GuildOptType::ADDMEMBER)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_GUILDMANAGER_CANNOTAPPIONT_STR"));
        return;
    }
    m_currentTab = index;
    engine::GameObject* go = gameObject();
    const char* buttons[2] = {"right/memberbtn", "right/applybtn"};
    for (int32_t i = 0; i < 2; ++i) {
        engine::GameObject* btn = widget::childAt(go, buttons[i]);
        widget::setSprite(widget::spriteAt(btn, "Sprite"),
                          i == index ? "jiugongge_shangyeqian_dq" : "jiugongge_shangyeqian_ct");
        if (auto* lb = widget::labelAt(btn, "btnLb")) {
            lb->setColor(i == index ? ColorDefine::TopTabSelectColor : ColorDefine::TopTabNormalColor);
        }
    }
    const bool members = index == static_cast<int32_t>(Tab::Member);
    widget::show(widget::childAt(go, "right/member"), members);
    widget::show(widget::childAt(go, "right/apply"), !members);
    if (members && m_memberPanel) {
        m_memberPanel->setData(m_data->getGuildMemberInfos());
    } else if (!members && m_applyPanel) {
        m_applyPanel->setData(m_data->getGuildApplyInfos());
    }
}

void GuildMangerWnd::onAttrChange(int32_t key) {
    if (!m_ishavedata) {
        return;
    }
    switch (key) {
    case D::GUILD_ATTR_LEVEL:
        widget::setText(widget::labelAt(gameObject(), "left/levelLb"), std::to_string(m_data->p_guild_level));
        return;
    case D::GUILD_ATTR_EXP:
        drawExp();
        return;
    case D::GUILD_ATTR_BADGE:
        if (m_flagcell) {
            m_flagcell->setBadgeId(m_data->p_badge, false);
        }
        return;
    case D::GUILD_ATTR_MEMBERCOUNT:
        drawCount();
        return;
    case D::GUILD_ATTR_LEADER_TITLE:
    case D::GUILD_ATTR_LEADERNAME:
        drawLeader();
        return;
    case D::GUILD_ATTR_NAME:
        widget::setPlayerText(widget::labelAt(gameObject(), "left/nameLb"), m_data->p_guildname);
        return;
    default:
        return;
    }
}

void GuildMangerWnd::onAddMemberData() {
    if (m_memberPanel) {
        m_memberPanel->onAddMemberData();
    }
}

void GuildMangerWnd::onDeleteMemberData(const GuildMemberInfoVoPtr& member) {
    if (m_memberPanel) {
        m_memberPanel->onDeleteMemberData(member);
    }
}

void GuildMangerWnd::onMemberChange(int64_t roleId, int32_t type) {
    if (m_memberPanel) {
        m_memberPanel->onMemberChange(roleId, type);
    }
}

void GuildMangerWnd::onDeleteApplyData(int64_t roleId) {
    if (m_applyPanel) {
        m_applyPanel->onDeleteApplyData(roleId);
    }
}

void GuildMangerWnd::updateTipVisible(int32_t type) {
    if (m_isinit && type == static_cast<int32_t>(D::GuildTipUpdateType::APPLY)) {
        widget::show(widget::childAt(gameObject(), "right/applybtn/tipsp"),
                     Global::use<GuildManager>().getIshaveApply());
    }
}

} // namespace kt
