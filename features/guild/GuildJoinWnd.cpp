/*
 * Shows the guilds that can be joined, the creation of a guild and the received invitations in
 * three tabs, and sends the player's searches, applications and answers through GuildManager.
 * setData stores the server's list and passes init to dataCame; drawWhenReady later selects the
 * first tab. The join and invitation panels build their rows once and refill them in initPanel.
 * Both kinds of row share the drawing of GuildRowCell and add their own buttons in initExtra.
 * Server answers enter through the window's on... methods, which hand them to the panel of the
 * matching tab when it is the one shown.
 */
#include "features/guild/GuildJoinWnd.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildCreatePanel.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/league/LeagueUtil.h"
#include "features/mainui/ResourceBars.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kt {

namespace {

using D = GuildDefine;
using W = WndNameDefine;

using widget::keyText;

using guild::detail::maxMembers;

} // namespace

// Rows.

void GuildRowCell::initRow() {
    // SetData calls this for every record, but the widgets are looked up and wired only the first
    // time.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    // Invitation rows leave both rank widgets null; drawRow touches them only under the same test.
    if (isJoinRow()) {
        m_rankLb = widget::labelAt(go, "rankLb");
        m_ranksp = widget::spriteAt(go, "ranksp");
    }
    if (engine::GameObject* flag = widget::childAt(go, "flagSp")) {
        m_flagcell = flag->GetOrAddComponent<GuildFalgCell>();
    }
    widget::setText(widget::labelAt(go, "leaderstrLb"),
                    LeagueUtil::leaderCaption(colonFirstInArabic() ? LeagueUtil::ArabicColon::First
                                                                   : LeagueUtil::ArabicColon::Last));
    // Wires a tap on one part of the row and skips a part the row does not have. The handler reads
    // m_data when tapped, not when wired, so a cell that has been given another guild acts on that
    // guild.
    auto tapOf = [&](const char* path, std::function<void(const GuildinfoVo&)> fn) {
        engine::GameObject* part = widget::childAt(go, path);
        if (!part) {
            return;
        }
        widget::onRowClick(part, this, [fn](GuildRowCell& c) {
            if (c.m_data) {
                fn(*c.m_data);
            }
        });
    };
    tapOf("numsp", [](const GuildinfoVo& g) { Global::use<GuildManager>().send_guild_query_members_c2s(g.p_guildid); });
    tapOf("leaderLb", [](const GuildinfoVo& g) {
        if (Global::get<CheckOtherManager>()) {
            Global::get<CheckOtherManager>()->send_inspect_role_base_c2s(g.p_leadername, 0);
        }
    });
    tapOf("noticebtn", [](const GuildinfoVo& g) {
        openGuildWindow(W::GUILD_CHANGE_NOTICE_NAME,
                        Args{g.p_notice, static_cast<int32_t>(D::GuildNoticeFromType::CHECKOTHER)});
    });
    initExtra();
}

// A record of another type leaves the cell with the guild it had. On the first call initRow, and
// with it initExtra, runs while m_data is still empty, so whatever is wired there must test m_data
// and not read the guild straight away.
void GuildRowCell::SetData(const GridData& data) {
    auto vo = data.as<GuildinfoVo>();
    if (!vo) {
        LoggerHelper::ErrorF("{}: a row that is not a guild record is not shown", typeName());
        return;
    }
    initRow();
    m_data = std::move(vo);
    drawRow();
}

// Gives an empty id until the first record is set; afterwards the guild's id identifies the row,
// whatever its place in the list.
GridDataId GuildRowCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_guildid}) : GridDataId{};
}

void GuildRowCell::drawRow() {
    const GuildinfoVo& d = *m_data;
    engine::GameObject* go = gameObject();
    if (isJoinRow()) {
        // The rank follows the place in the grid, so search results rank among themselves.
        const int32_t place = index + 1;
        const auto& medals = RankDefine::RANKTOPRANKPATH;
        // Places count from 1 and the pictures from 0. With three pictures, index 2 is place 3 and
        // takes element 2, while index 3 is place 4 and shows the number instead.
        const bool medal = place >= 1 && place <= static_cast<int32_t>(medals.size());
        // Both widgets are set on each draw, because the same cell may have shown the other kind
        // for its last record.
        widget::show(m_ranksp, medal);
        widget::show(m_rankLb, !medal);
        if (medal) {
            widget::setSprite(m_ranksp, std::string(medals[static_cast<size_t>(place - 1)]));
        } else {
            widget::setText(m_rankLb, std::to_string(place));
        }
        RoleUtil::setRoleGuildKingTag(widget::spriteAt(go, "kingtagSp"), d.p_king_guild_tag);
        keyText(widget::labelAt(go, "kingtagSp/tagLb"), "CHAT_LANGUAGE_CHANEL_NAME_4");
    }
    if (m_flagcell) {
        m_flagcell->setBadgeId(d.p_badge, true);
    }
    widget::setPlayerText(widget::labelAt(go, "nameLb"), d.p_guildname);
    widget::setText(widget::labelAt(go, "levelLb"), "Lv." + std::to_string(d.p_guild_level));
    auto* leaderLb = widget::labelAt(go, "leaderLb");
    widget::setText(leaderLb, HtmlUtils::getWidgetUnderLineText(PlayerText::literal(d.p_leadername)));
    RoleUtil::setRoleNameByTitle(leaderLb, d.p_leader_title);
    auto* fightLb = widget::labelAt(go, "fightLb");
    widget::setText(fightLb, std::to_string(d.p_total_fightforce));
    UIUtils::adjustFightLbBg(fightLb, widget::spriteAt(go, "fightbgsp"));
    widget::setPlayerText(widget::labelAt(go, "noticebtn/noticeLb"), d.p_notice);
    // The upper limit follows from the guild's level and is not part of the record: 12 members at
    // a level that allows 30 read "(12/30)".
    widget::setText(widget::labelAt(go, "numLb"),
                    "(" + std::to_string(d.p_member_count) + "/" + std::to_string(maxMembers(d.p_guild_level)) + ")");
    drawExtra();
}

// The button gets functions instead of a guild id, since the row has no record yet when this runs
// and may show another guild later. The id function holds the cell through a Ref and gives no id
// once the cell is gone or while it is empty.
void GuildJoinCell::initExtra() {
    engine::Ref<GuildJoinCell> self(this);
    m_applyLb = GroupJoinWnd::addApplyButton(
        gameObject(),
        [self]() -> std::optional<int64_t> {
            if (!self || !self->m_data) {
                return std::nullopt;
            }
            return self->m_data->p_guildid;
        },
        {.applied = [](int64_t id) { return Global::use<GuildManager>().getGuildIsApply(id); },
         .apply = [](int64_t id) { Global::use<GuildManager>().send_guild_apply_c2s(id); },
         .cancel = [](int64_t id) { Global::use<GuildManager>().send_guild_cancel_apply_c2s(id); }});
    // The apply button takes the row's tap; a drag on it scrolls the list as the row's other parts do.
    widget::dragsList(widget::childAt(gameObject(), "applybtn"));
}

// Takes the new state from the manager and not from the caller, so the manager must already know
// it when this runs.
void GuildJoinCell::onAppliedChange() {
    if (m_data) {
        GroupJoinWnd::showApplied(m_applyLb.get(), Global::use<GuildManager>().getGuildIsApply(m_data->p_guildid));
    }
}

void GuildInviteCell::initExtra() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "agreebtn/btnLb"), "GUILD_ACCEPT_INVENT_BTN_STR");
    keyText(widget::labelAt(go, "refusebtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_REFUSE_STR");
    widget::onRowClick(widget::childAt(go, "agreebtn"), this, [](GuildInviteCell& c) {
        if (c.m_data) {
            // Read once, so that both messages name the same guild whatever the first send does to
            // the row. Accepting also takes the invitation off the list, with the acceptance sent
            // first.
            const int64_t id = c.m_data->p_guildid;
            Global::use<GuildManager>().send_guild_accept_invite_c2s(id);
            Global::use<GuildManager>().send_guild_be_invited_guildids_delete_c2s(id);
        }
    });
    widget::onRowClick(widget::childAt(go, "refusebtn"), this, [](GuildInviteCell& c) {
        if (c.m_data) {
            // Refusing has no message of its own here; it is the deletion of the invitation.
            Global::use<GuildManager>().send_guild_be_invited_guildids_delete_c2s(c.m_data->p_guildid);
        }
    });
}

// Guild list.

std::string GuildJoinPanel::searchText(const std::string& typed) {
    return TypedText::of(typed);
}

void GuildJoinPanel::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_input = UIUtils::componentAt<engine::ui::UIInput>(go, "searchnode/ChatInput");
    if (m_input) {
        m_input->setDefaultText(UIUtils::lanStr("GUILD_LANGUAGE_JOIN_SEARCH_INPUT_STR"));
    }
    widget::onClick(widget::childAt(go, "searchnode/searchbtn"), this, [](GuildJoinPanel& p) { p.onClicksearchbtn(); });
    m_rows.build(
        go, "GUILD_LANGUAGE_JOIN_EMPTY_STR", GroupJoinWnd::JOIN_ROWS,
        [](engine::GameObject& cellGo) {
            // The test keeps a cell object that already has the component from getting a second
            // one, which would wire and draw the same widgets twice.
            if (!cellGo.GetComponent<GuildJoinCell>()) {
                cellGo.AddComponent<GuildJoinCell>();
            }
        },
        typeName(), "guild");
}

// init comes first because the rows must be built before they are filled. A null list leaves the
// grid as it is, whereas an empty one is passed on and drawn as empty.
void GuildJoinPanel::initPanel() {
    init();
    const auto* list = Global::use<GuildManager>().getGuildListData();
    if (!list) {
        return;
    }
    show(*list);
}

void GuildJoinPanel::show(const std::vector<GuildinfoVoPtr>& guilds) {
    m_rows.show(toGridData(guilds));
}

void GuildJoinPanel::onClicksearchbtn() {
    // A missing input box counts as empty text, so the player gets the tip and nothing is sent.
    // The test is made on the result of searchText, not on the raw input.
    const std::string text = searchText(m_input ? m_input->value() : std::string());
    if (text.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        return;
    }
    Global::use<GuildManager>().send_guild_serach_guild_c2s(text);
}

// A result that comes before the panel is built is dropped, not kept: the first initPanel draws
// the manager's full list anyway.
void GuildJoinPanel::onSearchGuild(const std::vector<qz_net::gbase_info>& guilds) {
    if (!m_isinit || !m_rows.grid) {
        return;
    }
    // The window's own list and the empty tip stay as they are; the tab shown again restores it.
    m_rows.grid->SetData(toGridData(makeGuildInfoList(guilds)));
}

void GuildJoinPanel::onAppliedChange(int64_t guildId) {
    GroupJoinWnd::redrawApplied<GuildJoinCell>(m_rows.grid.get(), guildId);
}

// Invitations.

void GuildInvitePanel::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_rows.build(
        go, "GUILD_LANGUAGE_JOIN_EMPTY_STR", GroupJoinWnd::INVITE_ROWS,
        [](engine::GameObject& cellGo) {
            if (!cellGo.GetComponent<GuildInviteCell>()) {
                cellGo.AddComponent<GuildInviteCell>();
            }
        },
        typeName(), "invitation");
}

// Refills the rows from the manager on every call, so a deletion that came while this panel could
// not take it needs no catching up here.
void GuildInvitePanel::initPanel() {
    init();
    m_rows.show(toGridData(Global::use<GuildManager>().getGuildInviteListData()));
}

void GuildInvitePanel::onDeleteInviteSuccess(const std::vector<int64_t>& ids) {
    if (!m_isinit || !m_rows.grid) {
        return;
    }
    // The items as the grid shows them before anything is taken out.
    const GridDataList* shown = m_rows.grid->getDatas();
    // A copy, because RemoveCellByData changes the grid's own list, and walking that list during
    // removal could skip items or use a dead iterator.
    const GridDataList before = shown ? *shown : GridDataList{};
    for (const GridData& item : before) {
        auto vo = item.as<GuildinfoVo>();
        // Ids that the grid does not show match nothing. With guilds 5, 7 and 9 shown and ids 5, 9
        // and 12 deleted, only 7 stays.
        if (vo && std::find(ids.begin(), ids.end(), vo->p_guildid) != ids.end()) {
            m_rows.grid->RemoveCellByData(item);
        }
    }
    // Left until after the loop, when it is settled whether a row remains.
    m_rows.showTipWhenEmpty();
}

// Window.

void GuildJoinWnd::build(engine::GameObject* go) {
    if (engine::GameObject* bar = addTopBar()) {
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
    }
    // Each panel is filed under its Tab number, the same number by which shownPanel and panelOf
    // reach it later. A panel and its users must therefore keep to one Tab value.
    addPanel<GuildJoinPanel>(static_cast<size_t>(Tab::GuildJoinList), "Join", this);
    if (auto* create = addPanel<GuildCreatePanel>(static_cast<size_t>(Tab::GuildCreate), "Create", this)) {
        // Passes on what setData stored, so setData has to come before the build.
        create->p_flagCellGo = m_flagCellGo;
    }
    addPanel<GuildInvitePanel>(static_cast<size_t>(Tab::GuildInviteList), "invite", this);
    addTabs({{{"top/joinbtn", "GUILD_LANGUAGE_JOIN_WND_JOIN_BTN_STR"},
              {"top/createbtn", "GUILD_LANGUAGE_JOIN_WND_CREATE_BTN_STR"},
              {"top/invitebtn", "GUILD_LANGUAGE_JOIN_WND_INVITE_BTN_STR"}}});
    m_inviteTip = widget::childAt(go, "top/invitebtn/tipsp");
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_APPLY_WND_NAME, CloseSound::Back);
    keyText(widget::labelAt(go, "titlesp/titlelb"), "GUILD_LANGUAGE_JOIN_WND_TITLE_STR");
}

// Without data nothing is stored and init is not requested. Otherwise the badge object, the
// numbered list and the applied ids are all stored before dataCame, because the function given to
// it may build and draw from them.
void GuildJoinWnd::setData(std::shared_ptr<const qz_net::guild_list_s2c> data, engine::GameObject* flagCellGo) {
    if (!data) {
        LoggerHelper::Error("GuildJoinWnd: opened without the guild list; nothing is shown");
        return;
    }
    m_flagCellGo = flagCellGo;
    m_guildList = makeGuildInfoList(data->guilds);
    setApplied(data->applied_guildids);
    dataCame([this] { init(); });
}

void GuildJoinWnd::drawWhenReady() {
    updateTips();
    m_tabbar->SetCrtTabIndex(static_cast<int32_t>(Tab::GuildJoinList));
}

// Search results matter only to the join tab; when another tab is shown they are dropped.
void GuildJoinWnd::onSearchGuild(const std::vector<qz_net::gbase_info>& guilds) {
    if (auto* panel = shownPanel<GuildJoinPanel>(static_cast<size_t>(Tab::GuildJoinList))) {
        panel->onSearchGuild(guilds);
    }
}

void GuildJoinWnd::onAppliedChange(int64_t guildId, bool applied) {
    // Done whichever tab is shown, so the mark is not lost when there is no join panel to redraw.
    // It also comes before the redraw, which should find the new state.
    markApplied(guildId, applied);
    if (auto* panel = shownPanel<GuildJoinPanel>(static_cast<size_t>(Tab::GuildJoinList))) {
        panel->onAppliedChange(guildId);
    }
}

void GuildJoinWnd::onDeleteInviteSuccess(const std::vector<int64_t>& ids) {
    if (auto* panel = shownPanel<GuildInvitePanel>(static_cast<size_t>(Tab::GuildInviteList))) {
        panel->onDeleteInviteSuccess(ids);
    }
}

// Before the template has come, build has not yet found the dot, so the call is ignored;
// drawWhenReady calls updateTips once things are ready. Types other than the invitation one have
// no dot in this window.
void GuildJoinWnd::updateTipVisible(int32_t type) {
    if (!templateHasCome() || type != static_cast<int32_t>(D::GuildTipUpdateType::GUILD_INVITE)) {
        return;
    }
    widget::show(m_inviteTip.get(), Global::use<GuildManager>().getIshaveInvite());
}

// The scrolling views are panels with depths of their own, so each is raised along with the
// window. For depth 10 the window's panel gets 11, the join list 12, the invitations 13 and the
// badge view 14. A missing panel is skipped and the others keep their numbers. The base call runs
// first, so the values set here are the ones that last.
void GuildJoinWnd::setDepth(int32_t depth) {
    BaseWnd::setDepth(depth);
    engine::GameObject* go = gameObject();
    auto panelAt = [go](const char* path) { return UIUtils::componentAt<engine::ui::UIPanel>(go, path); };
    if (auto* own = go->GetComponent<engine::ui::UIPanel>()) {
        own->setDepth(depth + 1);
    }
    if (auto* p = panelAt("contentnode/Join/contentview")) {
        p->setDepth(depth + 2);
    }
    if (auto* p = panelAt("contentnode/invite/contentview")) {
        p->setDepth(depth + 3);
    }
    if (auto* p = panelAt("contentnode/Create/badgeview")) {
        p->setDepth(depth + 4);
    }
}

// Null when the tab has no panel or one of another type, so callers must test the result; the two
// getters below behave alike.
GuildJoinPanel* GuildJoinWnd::joinPanel() const {
    return dynamic_cast<GuildJoinPanel*>(panelOf(static_cast<size_t>(Tab::GuildJoinList)));
}
GuildCreatePanel* GuildJoinWnd::createPanel() const {
    return dynamic_cast<GuildCreatePanel*>(panelOf(static_cast<size_t>(Tab::GuildCreate)));
}
GuildInvitePanel* GuildJoinWnd::invitePanel() const {
    return dynamic_cast<GuildInvitePanel*>(panelOf(static_cast<size_t>(Tab::GuildInviteList)));
}

} // namespace kt
