/*
 * Draws the management window of the player's own guild and turns its buttons into guild requests
 * or further windows. setData stores the guild and the wanted tab, then waits: init wires the
 * widgets and drawWhenReady fills them once both can be done. After that the manager pushes single
 * changes in, and each redraws just its own part from the shared GuildData, which must already
 * hold the new value. The two tab panels draw their own rows; this window chooses which one shows
 * and passes roster and application changes on to them.
 */
#include "features/guild/GuildMangerWnd.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/Services.h"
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
#include "features/league/LeagueUtil.h"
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

// Asks for a role's details by name, not by id. Without a CheckOtherManager the tap does nothing.
void inspect(const std::string& name) {
    if (Global::get<CheckOtherManager>()) {
        Global::get<CheckOtherManager>()->send_inspect_role_base_c2s(name, 0);
    }
}

} // namespace

// Looks up the widgets and sets whatever does not depend on the guild. A child the layout lacks is
// skipped and its reference stays empty, which is why later code tests m_flagcell and the panels.
// The panels are attached with AddComponent, not GetOrAddComponent, so this is meant to run once
// for each window object.
void GuildMangerWnd::init() {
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
    // The caption gets its text before the leader's name is placed behind it, since the placing
    // depends on how wide the caption is.
    auto* caption = widget::labelAt(go, "left/leaderstrLb");
    widget::setText(caption, LeagueUtil::leaderCaption());
    UIUtils::placeAfter(caption, widget::labelAt(go, "left/leaderLb"), 2.0f);
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_MANAGER_WND_NAME, CloseSound::Back);
    // Both tab buttons go through onSelectTab, the same path as the opening, so the check on the
    // right to the applications covers every way in.
    widget::onClick(widget::childAt(go, "right/memberbtn"), this,
                    [](GuildMangerWnd& s) { s.onSelectTab(static_cast<int32_t>(Tab::Member)); });
    widget::onClick(widget::childAt(go, "right/applybtn"), this,
                    [](GuildMangerWnd& s) { s.onSelectTab(static_cast<int32_t>(Tab::Apply)); });
    // The name is read at the tap, so a change of leader is followed without wiring the label
    // again. The test covers a tap before any guild has been set.
    widget::onClick(widget::childAt(go, "left/leaderLb"), this, [](GuildMangerWnd& s) {
        if (s.m_data) {
            inspect(s.m_data->p_leadername);
        }
    });
    // The right is asked again at the tap although initWnd hides the button from those without it,
    // because the position may have changed since the window was drawn.
    widget::onClick(widget::childAt(go, "left/changebtn"), this, [](auto&) {
        GuildManager& mgr = Global::use<GuildManager>();
        if (mgr.getIshaveCompetence(D::GuildOptType::CHANGEBADGE)) {
            mgr.send_guild_query_own_pay_badge_c2s();
        } else {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_FLAG_LIMIT_TIP_STR"));
        }
    });
    // The ranking, log and promotion buttons only send a query and open nothing themselves, so a
    // tap has no visible effect until a reply is handled.
    widget::onClick(widget::childAt(go, "left/rankbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_rank_c2s(); });
    widget::onClick(widget::childAt(go, "bottom/logbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_log_c2s(); });
    widget::onClick(widget::childAt(go, "bottom/posbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_query_promote_info_c2s(); });
    // Leadership is decided at the tap and not when the window was drawn, so after a transfer the
    // button opens the dialog that fits the player's present position.
    widget::onClick(widget::childAt(go, "bottom/quitbtn"), this, [](auto&) {
        openGuildWindow(Global::use<GuildManager>().IsGuildLeader() ? W::GUILD_DISBAND_NAME : W::GUILD_QUIT_NAME, {});
    });
    widget::onClick(widget::childAt(go, "bottom/passwordbtn"), this,
                    [](auto&) { openGuildWindow(W::GUILD_CHANGEPASSWORD_NAME, {}); });
}

// Keeps a plain pointer, so the guild data must outlive the window. Both fields are stored before
// dataCame is called, because the drawing reads them and may follow at once. A null guild is
// turned away before anything is overwritten, leaving an earlier guild in place.
void GuildMangerWnd::setData(GuildData* data, int32_t chooseIndex) {
    if (!data) {
        LoggerHelper::Error("GuildMangerWnd: opened without the guild; nothing is shown");
        return;
    }
    m_data = data;
    m_chooseIndex = chooseIndex;
    dataCame([this] { init(); });
}

void GuildMangerWnd::drawWhenReady() {
    updateTipVisible(static_cast<int32_t>(D::GuildTipUpdateType::APPLY));
    initWnd(m_chooseIndex);
}

// Draws everything that depends on the guild and relies on setData having stored m_data, which it
// does not test. The tab comes last, as it fills a panel from the same data.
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
    // The same comparison as GuildManager::IsGuildLeader. The president sees the password button
    // and a disband caption; everybody else sees no password button and a quit caption.
    const bool leader = m_data->p_position == static_cast<int32_t>(D::Position::PRESIDENT);
    widget::show(widget::childAt(go, "bottom/passwordbtn"), leader);
    keyText(widget::labelAt(go, "bottom/quitbtn/btnLb"),
            leader ? "GUILD_LANGUAGE_GUILDMANAGER_BTN_DISBAND_STR" : "GUILD_LANGUAGE_GUILDMANAGER_BTN_QUIT_STR");
    onSelectTab(chooseIndex);
}

// The name goes in first and the title's styling is applied to it afterwards. Title 0 means none
// and leaves the name as plain player text.
void GuildMangerWnd::drawLeader() {
    auto* name = widget::labelAt(gameObject(), "left/leaderLb");
    widget::setPlayerText(name, m_data->p_leadername);
    if (m_data->p_leadertitle != 0) {
        RoleUtil::setRoleNameByTitle(name, m_data->p_leadertitle);
    }
}

// Level 0 has no experience to show, so the label and the bar are left as they are; a level
// without a table row does the same. With 300 points at a level that needs 1200, the label reads
// 300/1200 and the bar stands at 0.25.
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

// Unlike the experience, the count is drawn even without a table row: 12 members read (12/50)
// where the row allows 50, and (12/0) where there is no row.
void GuildMangerWnd::drawCount() {
    const auto* row =
        Proto::findRow<Proto::guild_level_proto>(int64_t{m_data->p_guild_level}, "the member limit reads 0");
    widget::setText(widget::labelAt(gameObject(), "right/numLb"),
                    "(" + std::to_string(m_data->p_member_count) + "/" + std::to_string(row ? row->maxnum : 0) + ")");
}

// Taps can arrive before the guild data, hence the first test. The right is checked before
// m_currentTab changes, so a refused switch to the applications leaves the current tab, the button
// colours and the panels untouched and only shows a tip.
void GuildMangerWnd::onSelectTab(int32_t index) {
    if (!dataHasCome()) {
        return;
    }
    if (index == static_cast<int32_t>(Tab::Apply) &&
        !Global::use<GuildManager>().getIshaveCompetence(D::GuildOptType::ADDMEMBER)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_GUILDMANAGER_CANNOTAPPIONT_STR"));
        return;
    }
    m_currentTab = index;
    engine::GameObject* go = gameObject();
    // The order must match the Tab values, because a button's place in this array is compared with
    // the tab index: index 0 highlights the member button and index 1 the application button.
    const char* buttons[2] = {"right/memberbtn", "right/applybtn"};
    for (int32_t i = 0; i < 2; ++i) {
        engine::GameObject* btn = widget::childAt(go, buttons[i]);
        widget::setSprite(widget::spriteAt(btn, "Sprite"),
                          i == index ? "jiugongge_shangyeqian_dq" : "jiugongge_shangyeqian_ct");
        if (auto* lb = widget::labelAt(btn, "btnLb")) {
            lb->setColor(i == index ? ColorDefine::TopTabSelectColor : ColorDefine::TopTabNormalColor);
        }
    }
    // Any index other than Member shows the applications, so callers should pass one of the two
    // Tab values. The shown panel is refilled on each switch and thus picks up changes made while
    // it was hidden.
    const bool members = index == static_cast<int32_t>(Tab::Member);
    widget::show(widget::childAt(go, "right/member"), members);
    widget::show(widget::childAt(go, "right/apply"), !members);
    if (members && m_memberPanel) {
        m_memberPanel->setData(m_data->getGuildMemberInfos());
    } else if (!members && m_applyPanel) {
        m_applyPanel->setData(m_data->getGuildApplyInfos());
    }
}

// The key only says what changed; the value is read from m_data, so the data has to be updated
// before this is called. Keys without a case here are ignored.
void GuildMangerWnd::onAttrChange(int32_t key) {
    if (!dataHasCome()) {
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
    // Title and name share one redraw, since the title decides how the name is styled.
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

// This and the three handlers below only pass the change on. The panels do not exist before init
// has run, so an early change is dropped here, and the panel gets the full list when its tab is
// selected.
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

// Needs only the window's template and not the guild data, as the answer comes from the manager.
// That is why it waits on templateHasCome where the other updates wait on dataHasCome. Tip types
// other than APPLY have no dot in this window.
void GuildMangerWnd::updateTipVisible(int32_t type) {
    if (templateHasCome() && type == static_cast<int32_t>(D::GuildTipUpdateType::APPLY)) {
        widget::show(widget::childAt(gameObject(), "right/applybtn/tipsp"),
                     Global::use<GuildManager>().getIshaveApply());
    }
}

} // namespace kt
