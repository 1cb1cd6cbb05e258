/*
 * Draws the windows of the cargo escort: the goods to take, the list of teams, one van's details
 * and the robbery records, plus the record texts. The windows read the escort data owned by
 * GuildEscortManager, and taps on their buttons send requests through it; a cell changes its look
 * when it is redrawn later, not at the tap. Cells are reused for other rows, so a redraw has to
 * set what an earlier row may have left behind. Widgets are wired once behind an m_isinit guard,
 * and filling can then be repeated. registerGuildEscortPanelWindows has to run before the windows
 * can be opened by name.
 */
#include "features/guild_escort/GuildEscortPanels.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
// Shared by the team grid and both record grids, so a change here alters the feel of all three
// lists.
constexpr GridSetup::Dampen DAMPEN{15, 70, 50};

// Gives 0 while there is no MainCharManager, so a money reward then reads +0 instead of failing.
int32_t playerLevel() {
    return Global::get<MainCharManager>() ? Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                          : 0;
}

// A goods' name in its quality's colour on the label; a goods without a row shows nothing.
void showGoodsName(engine::ui::UILabel* label, int32_t goodsId) {
    // The row is looked up on each call because cells keep only the goods id; the text passed
    // along says what is lost when the table has no such row.
    const auto* goods = Proto::findRow<Proto::guild_goods_proto>(int64_t{goodsId}, "its name is not shown");
    if (!goods) {
        // The label is blanked, not left alone: in a reused cell it may still hold the name of the
        // goods shown before.
        widget::setText(label, "");
        return;
    }
    widget::setText(label, std::string(goods->goods_name));
    RoleUtil::setRoleNameByQuality(label, goods->quality);
}

// A player's name as shown by the escort: text, never markup.
void showName(engine::ui::UILabel* label, const std::string& name, int32_t title) {
    widget::setPlayerText(label, name);
    RoleUtil::setRoleNameByTitle(label, title);
}

// An empty name sends nothing. Empty seats in a team have no player to inspect, so callers need
// not check for that first.
void inspectByName(const std::string& name) {
    if (!name.empty()) {
        Global::use<CheckOtherManager>().send_inspect_role_base_c2s(name, 0);
    }
}

// The players of a record as links joined by the "and" text.
std::string roleLinks(const std::vector<qz_net::display_role>& roles, bool spaced) {
    // The joining text goes before each link but the first, so three roles give "A and B and C"
    // with nothing trailing. One role gives its link alone and no roles give an empty string. The
    // player's own records ask for spaces around the joining text; the guild records do without
    // them.
    std::string out;
    for (size_t i = 0; i < roles.size(); ++i) {
        const qz_net::display_role& role = roles[i];
        if (i > 0) {
            const std::string sep = UIUtils::lanStr("GUILD_CAR_LANGUAGE_RECORD_ROB_AND_STR");
            out += spaced ? " " + sep + " " : sep;
        }
        out += escortRoleLink(role);
    }
    return out;
}

// The order of params has to follow the placeholders of the text behind the key. Names are made
// ready by PlayerText before they get here, since the result is parsed as markup.
std::string hinted(const std::string& key, const std::vector<std::string>& params) {
    // The record's text in the hint colour; the links inside keep their own.
    return HtmlUtils::getWidgetColorText(UIUtils::lanStr(key, params), ColorDefine::HINT_BLUE_TEXT_COLOR_STR);
}

} // namespace

// Record texts.

std::unique_ptr<RichTextView> makeRichText(GameObject* root) {
    // Gives null when the node for the text is absent, and setRichText accepts that null, so the
    // row merely stays without text. The caller owns the view and has to call destory() on it
    // before letting it go, as both record cells do.
    GameObject* content = widget::childAt(root, "msg/content");
    if (!content) {
        return nullptr;
    }
    auto view = std::make_unique<RichTextView>(content, widget::childAt(root, "msg/ChatLabel"), nullptr);
    view->setStartPos(0, 0);
    // Lines wrap at the width of the content widget, so the prefab decides where a long record
    // breaks. Without a widget the view keeps its own default width.
    if (auto* w = content->GetComponent<engine::ui::UIWidget>()) {
        view->cellWidth(w->width());
    }
    view->p_minWidth = 100;
    return view;
}

// Parses the marked-up text into a RichLine first, with color as the colour handed to the parser,
// and then gives the whole line to the view.
void setRichText(RichTextView* view, const std::string& text, std::string_view color) {
    if (!view) {
        return;
    }
    RichLine line;
    HtmlUtils::getRichlineContent(text, line, color);
    view->setRichLine(line);
}

std::string escortRoleLink(const qz_net::display_role& role) {
    return PlayerText::roleLink(role.roleid, role.rolename, role.role_title);
}

// Two yes-or-no questions pick one of four texts: was it the player's robbery, and was it won. A
// type other than MY_ROBBERY takes the OTHER_ROB texts and a result other than WIN takes the FAIL
// texts, so an unknown value still yields a sentence. All four get the guild first and the other
// players second.
std::string escortMyRecordText(const qz_net::g_c_role_record& r) {
    const bool mine = r.type == EscortIds::MY_ROBBERY;
    const bool won = r.result == EscortIds::WIN;
    const char* key =
        mine ? (won ? "GUILD_CAR_LANGUAGE_RECORD_MY_ROB_SUCCESS_STR" : "GUILD_CAR_LANGUAGE_RECORD_MY_ROB_FAIL_STR")
             : (won ? "GUILD_CAR_LANGUAGE_RECORD_OTHER_ROB_SUCCESS_STR"
                    : "GUILD_CAR_LANGUAGE_RECORD_OTHER_ROB_FAIL_STR");
    return hinted(key, {PlayerText::inLink(r.guildname), roleLinks(r.others, true)});
}

// Works like escortMyRecordText, but also names the guild's own members. The parameter order is
// not the same for all four texts, so a new text must be matched with the branch that fills it.
std::string escortGuildRecordText(const qz_net::g_c_guild_record& r) {
    const bool mine = r.type == EscortIds::MY_ROBBERY;
    const bool won = r.result == EscortIds::WIN;
    const std::string guild = PlayerText::inLink(r.guildname);
    const std::string others = roleLinks(r.others, false);
    const std::string selfs = roleLinks(r.selfs, false);
    if (mine) {
        return hinted(won ? "GUILD_CAR_LANGUAGE_RECORD_GUILD_MY_ROB_SUCCESS_STR"
                          : "GUILD_CAR_LANGUAGE_RECORD_GUILD_MY_ROB_FAIL_STR",
                      {selfs, guild, others});
    }
    if (won) {
        return hinted("GUILD_CAR_LANGUAGE_RECORD_GUILD_OTHER_ROB_SUCCESS_STR", {selfs, guild, others});
    }
    // This text alone starts with the other side: guild, others, selfs. The other three take
    // selfs, guild, others, so merging the branches would swap the names in the sentence.
    return hinted("GUILD_CAR_LANGUAGE_RECORD_GUILD_OTHER_ROB_FAIL_STR", {guild, others, selfs});
}

// Goods.

void GuildEscortGoodsCell::init() {
    // setGoods calls init on each fill; without the guard, the accept button would be wired again
    // each time.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "acceptBtn/btnLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_ACCEPT_GOODS_BTN_STR"));
    widget::setText(widget::labelAt(go, "acceptedSp/acceptedLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_HAD_ACCEPT_STR"));
    // The server counts the goods taken: the client sends at once.
    widget::onRowClick(widget::childAt(go, "acceptBtn"), this, [](GuildEscortGoodsCell& s) {
        // The id is read at the tap and not when the button is wired, so a cell that was refilled
        // sends the goods it shows now.
        Global::use<GuildEscortManager>().send_g_cargo_recv_c2s(s.m_goodsId);
    });
}

// Data that is not a number is ignored and the cell keeps its goods.
void GuildEscortGoodsCell::SetData(const GridData& data) {
    if (const auto id = data.asNumber()) {
        setGoods(static_cast<int32_t>(*id));
    }
}

GridData GuildEscortGoodsCell::GetData() {
    return GridData(m_goodsId);
}

void GuildEscortGoodsCell::setGoods(int32_t goodsId) {
    init();
    // Stored before the drawing because updateAccept, at the end, asks the manager about m_goodsId
    // and not about the parameter.
    m_goodsId = goodsId;
    GameObject* go = gameObject();
    const auto* goods = Proto::findRow<Proto::guild_goods_proto>(int64_t{goodsId}, "the goods cell stays empty");
    if (!goods) {
        return;
    }
    showGoodsName(widget::labelAt(go, "nameLb"), goodsId);
    widget::setSprite(widget::spriteAt(go, "iconSp"), std::string(goods->icon));
    // The frame is picked with quality plus one, while the name's colour uses the quality as it
    // is: goods of quality 3 pass 4 here and 3 in showGoodsName.
    RoleUtil::setHeroIconBgSp(widget::spriteAt(go, "bgSp"), goods->quality + 1);
    // Types and counts are parallel lists in the table. Taking the shorter length keeps both reads
    // in range: three types with two counts show two rewards.
    const size_t n = std::min(goods->reward_types.size(), goods->reward_counts.size());
    for (size_t i = 0; i < REWARD_SLOTS; ++i) {
        GameObject* slot = widget::childAt(go, fmt::format("reward{}", i + 1));
        // Unused slots are hidden on each fill, since the goods shown before may have had more
        // rewards. Rewards past REWARD_SLOTS are not drawn.
        widget::show(slot, i < n);
        if (i >= n) {
            continue;
        }
        const int32_t type = goods->reward_types[i];
        int64_t amount = goods->reward_counts[i];
        // The table holds money per player level: a count of 100 at level 30 is shown as +3000.
        // Other types are shown as they stand. The amount is 64-bit, so the product does not
        // overflow a 32-bit int.
        if (type == ResourceTypeDefine::MONEY) {
            amount *= playerLevel();
        }
        showResTip(widget::childAt(slot, "iconSp"), type, ITEM_TIP_OFFSET_Y);
        widget::dragsList(widget::childAt(slot, "iconSp"));
        widget::setText(widget::labelAt(slot, "numLb"), "+" + std::to_string(amount));
    }
    updateAccept();
}

// Shows either the button or the "accepted" mark, as the manager answers for this goods. It
// depends on nothing else in the cell, so onAddGoods can call it alone without redrawing the
// rewards.
void GuildEscortGoodsCell::updateAccept() {
    const bool taken = Global::use<GuildEscortManager>().getGoodsIdIsSend(m_goodsId);
    widget::show(widget::childAt(gameObject(), "acceptBtn"), !taken);
    widget::show(widget::childAt(gameObject(), "acceptedSp"), taken);
}

void GuildEscortGoodsWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSWND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSWND_TIP_STR"));
    widget::setText(widget::labelAt(go, "teamBtn/btnLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_CHOOSE_TEAMBTN_STR"));
    // The template stays hidden in the window and serves as the source from which initContent
    // copies its cells.
    widget::show(widget::childAt(go, "GoodsCell"), false);
    widget::onClick(widget::childAt(go, "teamBtn"), this,
                    [](auto&) { Global::use<GuildEscortManager>().send_g_cargo_goto_team_c2s(); });
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDESCORT_GOODS_WND_NAME, CloseSound::Back);
}

// Runs at each opening. The wiring in init happens once and hides the template; the cells are then
// refilled from the table.
void GuildEscortGoodsWnd::setData(GuildEscortData* data) {
    m_data = data;
    init();
    initContent();
}

// Keeps a pool of cells that grows but never shrinks. With three cells and five goods it adds two,
// at CELL_W * 3 and CELL_W * 4; if a later fill had two goods, the last three would be switched
// off and kept.
void GuildEscortGoodsWnd::initContent() {
    GameObject* go = gameObject();
    GameObject* content = widget::childAt(go, "list/content");
    GameObject* tmpl = widget::childAt(go, "GoodsCell");
    if (!content) {
        return;
    }
    std::vector<int32_t> ids;
    Proto::guild_goods_proto::Instance().ListItem([&](const Proto::guild_goods_protoItem& row) {
        // Rows whose id cannot be read as a decimal number are left out, so the cells after them
        // close up without a gap.
        if (const auto id = Proto::decimalRowId<Proto::guild_goods_proto>(row.id)) {
            ids.push_back(*id);
        }
    });
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i >= m_cells.size()) {
            // If the template is absent, a bare object takes its place, so m_cells still holds an
            // entry for this index and the accesses below stay in range.
            GameObject* cell = tmpl ? engine::Instantiate(tmpl, content) : GameObject::Create("goods", content);
            cell->transform()->setLocalPosition({CELL_W * static_cast<float>(i), 0.0f, 0.0f});
            m_cells.emplace_back(cell->GetOrAddComponent<GuildEscortGoodsCell>());
        }
        // A pooled cell may have been switched off by an earlier, shorter fill, so it is switched
        // on again before use.
        m_cells[i]->gameObject()->SetActive(true);
        m_cells[i]->setGoods(ids[i]);
    }
    for (size_t i = ids.size(); i < m_cells.size(); ++i) {
        m_cells[i]->gameObject()->SetActive(false);
    }
}

// Changes the accept mark of one goods and leaves the rest of the window as drawn. The manager's
// data has to include the goods by then, because updateAccept asks the manager.
void GuildEscortGoodsWnd::onAddGoods(int32_t goodsId) {
    for (auto& cell : m_cells) {
        // Switched-off cells in the pool still hold the id of their last goods, so the id alone is
        // not enough to tell a shown cell.
        if (cell && cell->goodsId() == goodsId && cell->gameObject()->activeSelf()) {
            cell->updateAccept();
        }
    }
}

// Teams.

void GuildEscortTeamRoleCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "wait/waitLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_WAIT_TEAM_STR"));
    widget::onRowClick(widget::childAt(go, "actionBtn"), this, [](GuildEscortTeamRoleCell& s) { s.onClickAction(); });
    widget::onRowClick(widget::childAt(go, "member/headSp"), this, [](GuildEscortTeamRoleCell& s) {
        // Works on the team copy taken at the last draw, so the player inspected is the one whose
        // picture is on the cell. An empty seat is filtered out by inspectByName if its name is
        // empty.
        if (s.m_team) {
            inspectByName(s.m_team->getRoleDataByPos(s.m_pos).p_rolename);
        }
    });
}

// Team number and side are all the cell is told; draw fetches the rest from the manager. Both must
// be set before draw, and they are also what a join request sends.
void GuildEscortTeamRoleCell::setData(int32_t teamIndex, int32_t pos) {
    m_index = teamIndex;
    m_pos = pos;
    init();
    draw();
}

// Covers two cases: a free seat in the player's own team, which offers the forced start with its
// price, and any other free seat, which offers joining. The button's caption has to agree with
// what action() returns for the same seat.
void GuildEscortTeamRoleCell::showEmpty(bool ownTeam) {
    GameObject* go = gameObject();
    // Set outright because the frame of a player who has left the seat may still be on the sprite.
    widget::setSprite(widget::spriteAt(go, "bgSp"), "putongkuang");
    widget::show(widget::childAt(go, "member"), false);
    widget::show(widget::childAt(go, "wait"), true);
    widget::show(widget::childAt(go, "actionBtn"), true);
    widget::show(widget::childAt(go, "cost"), ownTeam);
    if (ownTeam) {
        widget::setText(widget::labelAt(go, "actionBtn/btnLb"),
                        UIUtils::lanStr("GUILD_CAR_LANGUAGE_WAIT_TEAM_FORCE_START_BTN_STR"));
        showResTip(widget::childAt(go, "cost/costSp"), ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y);
        widget::dragsList(widget::childAt(go, "cost/costSp"));
        // The price comes from the fixed guild row. Without that row the label reads 0; the client
        // only displays the price and does not send it.
        const auto* row = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the forced start is priced 0");
        widget::setText(widget::labelAt(go, "cost/costLb"), std::to_string(row ? row->send_goods_force_cost : 0));
    } else {
        widget::setText(widget::labelAt(go, "actionBtn/btnLb"),
                        UIUtils::lanStr("GUILD_CAR_LANGUAGE_WAIT_TEAM_JOIN_BTN_STR"));
    }
}

// Three outcomes: no such team, a team with this seat free, or a seated player. It can be repeated
// at any time, because each branch sets the member, wait, cost and button nodes itself.
void GuildEscortTeamRoleCell::draw() {
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    const GuildEscortTeamVo* team = mgr.getTeamDataByIndex(m_index);
    // The team is copied, not pointed to. The manager may change or drop it between draws, and the
    // tap handlers need a team that stays valid and matches the picture.
    m_team = team ? std::optional<GuildEscortTeamVo>(*team) : std::nullopt;
    if (!m_team) {
        showEmpty(false);
        return;
    }
    const int64_t self = mgr.selfRoleId();
    const GuildEscortCarRoleVo& role = m_team->getRoleDataByPos(m_pos);
    // A role id of 0 marks a free seat. Whether it offers a start or a join depends on the player
    // already being in this team.
    if (role.p_roleid == 0) {
        showEmpty(m_team->getIsSelfTeam(self));
        return;
    }
    GameObject* go = gameObject();
    RoleUtil::setRoleIconFrameSp(widget::spriteAt(go, "bgSp"), role.p_frame);
    widget::show(widget::childAt(go, "member"), true);
    widget::show(widget::childAt(go, "wait"), false);
    widget::show(widget::childAt(go, "cost"), false);
    RoleUtil::setRoleIconSp(widget::spriteAt(go, "member/headSp"), role.p_icon);
    showName(widget::labelAt(go, "member/nameLb"), role.p_rolename, role.p_title);
    widget::setText(widget::labelAt(go, "member/headSp/levelBg/levelLb"), std::to_string(role.p_rolelevel));
    if (auto* bg = widget::spriteAt(go, "member/headSp/levelBg")) {
        // The badge is widened for three digits: level 99 keeps 28 and level 100 gets 36.
        bg->setWidth(role.p_rolelevel > 99 ? 36 : 28);
    }
    showGoodsName(widget::labelAt(go, "member/goodsLb"), role.p_goods_id);
    // On a taken seat the button means leaving, so it is shown on the player's own seat and hidden
    // on another player's.
    const bool mine = role.p_roleid == self;
    widget::show(widget::childAt(go, "actionBtn"), mine);
    if (mine) {
        widget::setText(widget::labelAt(go, "actionBtn/btnLb"),
                        UIUtils::lanStr("GUILD_CAR_LANGUAGE_WAIT_TEAM_LEVEL_BTN_STR"));
    }
}

// Repeats the decision of draw on the same team copy, so a tap does what the caption says. A taken
// seat is judged first: the player's own gives LEAVE, another's NONE. If the player sits on the
// left of team 4, its free right seat gives START, while a free seat of team 5 gives JOIN.
GuildEscortTeamRoleCell::Action GuildEscortTeamRoleCell::action() const {
    const int64_t self = Global::use<GuildEscortManager>().selfRoleId();
    if (m_team) {
        const GuildEscortCarRoleVo& role = m_team->getRoleDataByPos(m_pos);
        if (role.p_roleid != 0) {
            return role.p_roleid == self ? Action::LEAVE : Action::NONE;
        }
        if (m_team->getIsSelfTeam(self)) {
            return Action::START;
        }
    }
    // Also reached when the team does not exist yet: a join is then sent with the bare team number
    // and side.
    return Action::JOIN;
}

void GuildEscortTeamRoleCell::onClickAction() {
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    switch (action()) {
    case Action::LEAVE:
        mgr.send_g_cargo_leave_team_c2s();
        break;
    case Action::START:
        mgr.send_g_cargo_start_c2s();
        break;
    case Action::JOIN:
        mgr.send_g_cargo_join_team_c2s(m_index, m_pos);
        break;
    case Action::NONE:
        break;
    }
}

void GuildEscortTeamCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("escort teams: a cell was given something other than a team number; it is left as it was");
        return;
    }
    m_index = static_cast<int32_t>(*id);
    redraw();
}

GridData GuildEscortTeamCell::GetData() {
    return GridData(m_index);
}

// Each side takes its own role cell, added at the first draw and found again later. If one side's
// node is absent, the other is still drawn. Both look the team up by number, so a redraw after a
// change needs no data passed in.
void GuildEscortTeamCell::redraw() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "indexLb"), std::to_string(m_index));
    if (GameObject* left = widget::childAt(go, "left")) {
        left->GetOrAddComponent<GuildEscortTeamRoleCell>()->setData(m_index, EscortIds::LEFT);
    }
    if (GameObject* right = widget::childAt(go, "right")) {
        right->GetOrAddComponent<GuildEscortTeamRoleCell>()->setData(m_index, EscortIds::RIGHT);
    }
}

void GuildEscortTeamWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSWND_TITLE_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDESCORT_TEAM_NAME, CloseSound::Back);
    GameObject* tmpl = widget::childAt(go, "TeamCell");
    widget::show(tmpl, false);
    if (GameObject* content = widget::childAt(go, "list/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        // Cells are placed by their centre: startX 135 is half of the 270 width and startY -125
        // half of the 250 height, which puts the first cell flush with the corner. When the cell
        // size changes, the start values have to change with it.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 270,
                          .cellH = 250,
                          .colNum = 1,
                          .rowNum = 2,
                          .startX = 135,
                          .startY = -125,
                          .riskDis = 0,
                          .totaladd = false,
                          .cellPrefabObj = engine::Ref<GameObject>(tmpl),
                          .dampen = DAMPEN});
        // The grid makes plain copies of the template, so the behaviour is added as each one is
        // created. The check avoids a second component when the template already carries it. The
        // connection is made before init and SetData so that no cell is created without it.
        m_subs += grid->OnCreateCell.connect(*this, [](GameObject* cell) {
            if (cell && !cell->GetComponent<GuildEscortTeamCell>()) {
                cell->AddComponent<GuildEscortTeamCell>();
            }
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
}

void GuildEscortTeamWnd::setData(GuildEscortData* data) {
    m_data = data;
    init();
    // Every team number, whatever teams are open.
    GridDataList all;
    // Team numbers start at 1 and MAX_TEAM_NUM is included. A number with no team behind it shows
    // two free seats, which is how a new team can be begun.
    for (int32_t i = 1; i <= GuildEscortDefine::MAX_TEAM_NUM; ++i) {
        all.emplace_back(i);
    }
    m_rowCount = all.size();
    if (m_grid) {
        m_grid->SetData(all, 0, true, true);
    }
}

// The grid reuses its cells, so a cell's place among the children says nothing about its team; the
// number is compared instead. A team with no cell at the moment needs no work, because its cell
// reads the manager when it is filled.
void GuildEscortTeamWnd::onUpDateOneDataWnd(int32_t index) {
    std::vector<GuildEscortTeamCell*> cells;
    gameObject()->GetComponentsInChildren(cells, true);
    for (GuildEscortTeamCell* c : cells) {
        if (c->index() == index) {
            c->redraw();
        }
    }
}

// Van.

void GuildEscortTeamInfoWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_GOODSWND_TITLE_STR"));
    auto* crewCap = widget::labelAt(go, "crewStrLb");
    auto* guildCap = widget::labelAt(go, "guildStrLb");
    auto* goodsCap = widget::labelAt(go, "goodsStrLb");
    widget::setText(crewCap, UIUtils::lanStr("GUILD_CAR_LANGUAGE_TEAMINFO_OENER_STR"));
    widget::setText(guildCap, UIUtils::lanStr("GUILD_CAR_LANGUAGE_TEAMINFO_OENER_GUILD_STR"));
    widget::setText(goodsCap, UIUtils::lanStr("GUILD_CAR_LANGUAGE_TEAMINFO_GOODS_STR"));
    // The values stand after the widest caption's drawn end, whichever side the captions hang from.
    if (crewCap && guildCap && goodsCap) {
        // The captions' right ends are measured in the window's own space. Ends at 80, 120 and 95
        // give x = 130 for all five values. They are direct children of the window, so that x can
        // be used as their local position; y and z are kept. The captions must have their texts by
        // now, since the measure depends on them.
        const engine::Transform* space = go->transform();
        const float x = std::max({UIUtils::drawnRightIn(crewCap, space), UIUtils::drawnRightIn(guildCap, space),
                                  UIUtils::drawnRightIn(goodsCap, space)}) +
                        10.0f;
        for (const char* path : {"crewLb1", "crewLb2", "guildLb", "goodsLb1", "goodsLb2"}) {
            if (GameObject* v = widget::childAt(go, path)) {
                const engine::Vector3 p = v->transform()->localPosition();
                v->transform()->setLocalPosition({x, p.y, p.z});
            }
        }
    }
    widget::onClick(widget::childAt(go, "actionBtn"), this, [](GuildEscortTeamInfoWnd& s) { s.onClickAction(); });
    for (size_t i = 0; i < 2; ++i) {
        // The size is checked at the tap, not at the wiring: m_crew changes with the van shown,
        // and a van with one player has no second entry.
        widget::onClick(widget::childAt(go, i == 0 ? "crewLb1" : "crewLb2"), this, [i](GuildEscortTeamInfoWnd& s) {
            if (i < s.m_crew.size()) {
                inspectByName(s.m_crew[i].p_rolename);
            }
        });
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDESCORT_TEAM_INFO_NAME, CloseSound::Back);
}

void GuildEscortTeamInfoWnd::setData(const GuildEscortCarVo* car) {
    if (!car) {
        LoggerHelper::Error("escort van window: opened without a van; nothing is shown");
        return;
    }
    init();
    initWnd(*car);
}

// Sorts the van into three cases. The player's own shows the player's rewards, a guild mate's
// shows the "cannot" text, and another guild's shows the estimated loot and the rob button.
void GuildEscortTeamInfoWnd::initWnd(const GuildEscortCarVo& car) {
    GameObject* go = gameObject();
    GuildEscortManager& mgr = Global::use<GuildEscortManager>();
    // Only the id and a copy of the crew are kept. The van itself may leave the map while the
    // window is open, so no pointer to it is stored.
    m_carId = car.p_carId;
    m_crew = car.p_carRole;
    for (size_t i = 0; i < 2; ++i) {
        auto* crew = widget::labelAt(go, i == 0 ? "crewLb1" : "crewLb2");
        auto* goods = widget::labelAt(go, i == 0 ? "goodsLb1" : "goodsLb2");
        // The window has room for two players; with a crew of one the second pair of labels is
        // hidden, not left with the last van's names.
        widget::show(crew, i < m_crew.size());
        widget::show(goods, i < m_crew.size());
        if (i < m_crew.size()) {
            // A crew name is tapped to inspect its player: underlined like a link.
            widget::setText(crew, HtmlUtils::getWidgetUnderLineText(PlayerText::literal(m_crew[i].p_rolename)));
            RoleUtil::setRoleNameByTitle(crew, m_crew[i].p_title);
            showGoodsName(goods, m_crew[i].p_goods_id);
        }
    }
    widget::setPlayerText(widget::labelAt(go, "guildLb"), car.p_guildname);
    const int64_t self = mgr.selfRoleId();
    const bool own = car.getIsSelfCar(self);
    // Being in the van counts as the same guild without comparing guild ids, so the player's own
    // van is never offered for robbing.
    const bool sameGuild = own || car.getIsSameGuild(mgr.myGuildId());
    m_robbable = !sameGuild;
    auto* caption = widget::labelAt(go, "reward/rewardStrLb");
    widget::show(widget::childAt(go, "reward"), own || !sameGuild);
    widget::show(widget::childAt(go, "cannotLb"), sameGuild && !own);
    widget::setText(widget::labelAt(go, "cannotLb"),
                    UIUtils::lanStr("GUILD_CAR_LANGUAGE_TEAMINFO_CANNOT_ROTBOT_TIP_STR"));
    if (own) {
        widget::setText(caption, UIUtils::lanStr("GUILD_CAR_LANGUAGE_TEAMINFO_MYREWARD_STR"));
        // The rewards depend on which goods this player carries, so the player's entry in the crew
        // is looked for first. When it is not found, the table is not asked.
        const auto me =
            std::find_if(m_crew.begin(), m_crew.end(), [self](const auto& r) { return r.p_roleid == self; });
        const auto* goods = me != m_crew.end() ? Proto::findRow<Proto::guild_goods_proto>(
                                                     me->p_goods_id, "the van window shows no rewards of the player's")
                                               : nullptr;
        if (goods) {
            std::vector<std::pair<int32_t, int64_t>> rewards;
            const size_t n = std::min(goods->reward_types.size(), goods->reward_counts.size());
            for (size_t i = 0; i < n; ++i) {
                int64_t amount = goods->reward_counts[i];
                if (goods->reward_types[i] == ResourceTypeDefine::MONEY) {
                    // Money is scaled by the level recorded for the player in this van, not by the
                    // current level as in the goods window: a count of 50 at recorded level 40
                    // gives 2000.
                    amount *= me->p_rolelevel;
                }
                rewards.emplace_back(goods->reward_types[i], amount);
            }
            showSlots(rewards);
        }
    } else if (!sameGuild) {
        widget::setText(caption, UIUtils::lanStr("GUILD_CAR_LANGUAGE_TEAMINFO_ROBOT_STR"));
        // The van works out the estimate from its crew's goods and the rate in the escort
        // settings; showSlots wants a vector, hence the copy.
        const auto estimate = car.getRobReward(escortSettings().robot_goods_rate);
        showSlots({estimate.begin(), estimate.end()});
    }
    // The slots stand right after the caption.
    if (caption) {
        // Done after the caption is set, because its printed width differs between the two texts
        // and between languages. A caption at x -100 that prints 120 wide puts the slots at -100 +
        // 120 + 36 = 56.
        if (GameObject* slots = widget::childAt(go, "reward/slots")) {
            const engine::Vector3 p = slots->transform()->localPosition();
            const float x = caption->gameObject()->transform()->localPosition().x +
                            static_cast<float>(caption->printedWidth()) + 36.0f;
            slots->transform()->setLocalPosition({x, p.y, p.z});
        }
    }
    // The caption follows the same condition as m_robbable, which onClickAction tests; the two
    // must stay in step or the button would do something other than it says.
    widget::setText(
        widget::labelAt(go, "actionBtn/btnLb"),
        UIUtils::lanStr(sameGuild ? "Common_notice_text_0001" : "GUILD_CAR_LANGUAGE_TEAMINFO_ROBOT_BTN_STR"));
}

// Slots are numbered from 1 in the prefab, hence i + 1. Spare slots are hidden, and when there are
// more rewards than slots the first REWARD_SLOTS are shown and a warning is logged.
void GuildEscortTeamInfoWnd::showSlots(const std::vector<std::pair<int32_t, int64_t>>& rewards) {
    GameObject* go = gameObject();
    if (rewards.size() > REWARD_SLOTS) {
        LoggerHelper::WarningF("escort van window: {} rewards, {} shown", rewards.size(), REWARD_SLOTS);
    }
    for (size_t i = 0; i < REWARD_SLOTS; ++i) {
        GameObject* slot = widget::childAt(go, fmt::format("reward/slots/reward{}", i + 1));
        widget::show(slot, i < rewards.size());
        if (i < rewards.size()) {
            showResTip(widget::childAt(slot, "iconSp"), rewards[i].first, ITEM_TIP_OFFSET_Y);
            widget::setText(widget::labelAt(slot, "numLb"), std::to_string(rewards[i].second));
        }
    }
}

// A robbery is asked for by van id and the window stays open here; for a van that cannot be robbed
// the button just closes the window.
void GuildEscortTeamInfoWnd::onClickAction() {
    if (m_robbable) {
        Global::use<GuildEscortManager>().send_g_cargo_rob_c2s(m_carId);
        return;
    }
    Global::use<PopWindowManager>().hide(W::GUILDESCORT_TEAM_INFO_NAME, {});
}

// Records.

void GuildEscortMyRecortCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    m_richText = makeRichText(go);
    widget::setText(widget::labelAt(go, "watchBtn/btnLb"), UIUtils::lanStr("GUILD_CAR_LANGUAGE_RECORD_WATCH_BTN_STR"));
    widget::onRowClick(widget::childAt(go, "watchBtn"), this, [](GuildEscortMyRecortCell& s) { s.onClickWatch(); });
}

// A row of the wrong type is refused before anything is touched. Otherwise the record is copied
// into the cell, so the watch button does not depend on the grid keeping its row data alive.
void GuildEscortMyRecortCell::SetData(const GridData& data) {
    auto r = data.as<qz_net::g_c_role_record>();
    if (!r) {
        LoggerHelper::Error("escort records: a row was given something other than a record; it is left as it was");
        return;
    }
    init();
    m_data = *r;
    auto* icon = widget::spriteAt(gameObject(), "resultSp");
    // Both branches set the icon, since a reused row may still be grey from a lost record.
    if (m_data->result == EscortIds::WIN) {
        UIUtils::setSpNormal(icon);
    } else {
        UIUtils::setSpGray(icon);
    }
    setRichText(m_richText.get(), escortMyRecordText(*m_data), ColorDefine::HINT_BLUE_TEXT_COLOR_STR);
}

// Hands out a fresh copy, so a holder of the result cannot change the cell's record; a cell that
// was never filled gives empty data.
GridData GuildEscortMyRecortCell::GetData() {
    return m_data ? GridData(std::make_shared<qz_net::g_c_role_record>(*m_data)) : GridData();
}

void GuildEscortMyRecortCell::onClickWatch() {
    if (m_data) {
        Global::use<GuildEscortManager>().send_g_cargo_battle_hint_c2s(m_data->record_id);
    }
}

// The view is told to release what it built before its memory goes, and the base class is called
// last. The view is null if the cell was never filled or had no content node.
void GuildEscortMyRecortCell::_OnDestroy() {
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

void GuildEscortGuildRecordCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    m_richText = makeRichText(gameObject());
}

// Follows the same steps as the personal record, without a result icon or a watch button.
void GuildEscortGuildRecordCell::SetData(const GridData& data) {
    auto r = data.as<qz_net::g_c_guild_record>();
    if (!r) {
        LoggerHelper::Error("escort records: a row was given something other than a record; it is left as it was");
        return;
    }
    init();
    m_data = *r;
    setRichText(m_richText.get(), escortGuildRecordText(*m_data), ColorDefine::HINT_BLUE_TEXT_COLOR_STR);
    // A line that wrapped sits a little higher in its row.
    if (GameObject* msg = widget::childAt(gameObject(), "msg")) {
        const auto* area = UIUtils::componentAt<engine::ui::UIWidget>(gameObject(), "msg/content");
        const engine::Vector3 p = msg->transform()->localPosition();
        // Read after the text is set, as the height is that of the new line: 24 gives y 0 and 48
        // gives 14. The 0 is written too, so a row reused for a short line comes back down.
        msg->transform()->setLocalPosition({p.x, area && area->height() > 30 ? 14.0f : 0.0f, p.z});
    }
}

GridData GuildEscortGuildRecordCell::GetData() {
    return m_data ? GridData(std::make_shared<qz_net::g_c_guild_record>(*m_data)) : GridData();
}

// As in the personal record cell, destory() has to come before the reset and the base call after
// it.
void GuildEscortGuildRecordCell::_OnDestroy() {
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

namespace {

// Builds the grid for either record panel; Cell is the behaviour put on each row. Gives null when
// there is no content node, and as the panels keep that null in m_grid, they try again at the next
// setData.
template <class Cell> QVGridList* makeRecordGrid(KetravoBehaviour& owner, engine::Connections& subs, int cellH) {
    GameObject* go = owner.gameObject();
    GameObject* tmpl = widget::childAt(go, "RecordCell");
    widget::show(tmpl, false);
    GameObject* content = widget::childAt(go, "content");
    if (!content) {
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    // Rows are placed by their centre: 400 is half the width of 800, and the start height follows
    // from cellH, so 112 gives -56 and 40 gives -20.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 800,
                      .cellH = cellH,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 400,
                      .startY = -cellH / 2,
                      .riskDis = 0,
                      .totaladd = false,
                      .cellPrefabObj = engine::Ref<GameObject>(tmpl),
                      .dampen = DAMPEN});
    // Connected before the grid is started and filled, so each row gets its Cell before data
    // reaches it. Tying the connection to owner and subs makes it end with the panel.
    subs += grid->OnCreateCell.connect(owner, [](GameObject* cell) {
        if (cell && !cell->GetComponent<Cell>()) {
            cell->AddComponent<Cell>();
        }
    });
    grid->init(nullptr, nullptr);
    return grid;
}

} // namespace

// The grid is built at the first fill and reused later. Row height 112 belongs to the prefab row
// of this panel and differs from the guild panel's 40.
void GuildEscortMyRecortPanel::setData(const std::vector<qz_net::g_c_role_record>& records) {
    if (!m_grid) {
        m_grid = makeRecordGrid<GuildEscortMyRecortCell>(*this, m_subs, 112);
    }
    // Each record is put in a shared pointer because grid data is passed that way. The type has to
    // be the one the cell asks for in SetData, or the row is refused with an error.
    std::vector<std::shared_ptr<qz_net::g_c_role_record>> rows;
    for (const auto& r : records) {
        rows.push_back(std::make_shared<qz_net::g_c_role_record>(r));
    }
    m_rowCount = rows.size();
    if (m_grid) {
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
}

// The rows are copies, so records that arrive later do not show until setData is called again.
void GuildEscortGuildRecordPanel::setData(const std::vector<qz_net::g_c_guild_record>& records) {
    if (!m_grid) {
        m_grid = makeRecordGrid<GuildEscortGuildRecordCell>(*this, m_subs, 40);
    }
    std::vector<std::shared_ptr<qz_net::g_c_guild_record>> rows;
    for (const auto& r : records) {
        rows.push_back(std::make_shared<qz_net::g_c_guild_record>(r));
    }
    m_rowCount = rows.size();
    if (m_grid) {
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
}

GuildEscortRecordWnd::GuildEscortRecordWnd() : m_tabbar(std::make_unique<QVIconTab>()) {}
// Defined here because unique_ptr needs the complete QVIconTab to delete it, and its header is
// included above.
GuildEscortRecordWnd::~GuildEscortRecordWnd() = default;

void GuildEscortRecordWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILDBATTLE_LANGUAGE_DETAIL_TITLE_STR"));
    static constexpr const char* TABS[2][2] = {{"tabs/tab0", "GUILD_CAR_LANGUAGE_RECORD_MY_BTN_STR"},
                                               {"tabs/tab1", "GUILD_CAR_LANGUAGE_RECORD_GUILD_BTN_STR"}};
    // The order of these entries gives the tab indexes: 0 is the player's records and 1 the
    // guild's. onTabChange compares the index with GUILDRECORD, so the order and the constants
    // have to change together.
    for (const auto& t : TABS) {
        GameObject* btnGo = widget::childAt(go, t[0]);
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        widget::setText(lb, UIUtils::lanStr(t[1]));
        if (btn) {
            m_tabbar->addBtn(
                QVIconButton(btn, lb, widget::spriteAt(btnGo, "iconsp"), "2ji_yeqian_di", "jiugongge_touming_di", 2));
        }
    }
    // Connected after the buttons are added, and before setData picks the first tab.
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t i) { onTabChange(i); });
    if (GameObject* mine = widget::childAt(go, "myPanel")) {
        m_mypanel = mine->GetOrAddComponent<GuildEscortMyRecortPanel>();
    }
    if (GameObject* guild = widget::childAt(go, "guildPanel")) {
        m_guildpanel = guild->GetOrAddComponent<GuildEscortGuildRecordPanel>();
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDESCORT_RECORD_NAME, CloseSound::Back);
}

// The data is pointed to and not copied, so it has to outlive the window; the registration below
// passes the manager's own.
void GuildEscortRecordWnd::setData(GuildEscortData* data, int32_t firstTab) {
    if (!data) {
        LoggerHelper::Error("escort records: opened without the escort data; nothing is shown");
        return;
    }
    m_data = data;
    init();
    m_tabbar->SetCrtTabIndex(firstTab);
    // Called directly so that the panel is filled whether or not setting the index raised
    // OnTabChange; if it did, the same drawing is merely done twice.
    onTabChange(firstTab);
    // Opening the window counts as reading the records: the manager sets its invade tip to 0. The
    // early return above leaves the tip alone when nothing was shown.
    Global::use<GuildEscortManager>().setRecordRead();
}

// The record panels have depths of their own and would not move with the window. Base depth 10
// puts them at 12 and 13, above the window and apart from each other.
void GuildEscortRecordWnd::setDepth(int32_t depth) {
    BaseWnd::setDepth(depth);
    if (auto* mine = UIUtils::componentAt<engine::ui::UIPanel>(gameObject(), "myPanel")) {
        mine->setDepth(depth + 2);
    }
    if (auto* guild = UIUtils::componentAt<engine::ui::UIPanel>(gameObject(), "guildPanel")) {
        guild->setDepth(depth + 3);
    }
}

// The one place that decides which panel is visible. It fills the panel being shown from m_data at
// each change, so switching tabs also brings in records that arrived since the last drawing.
void GuildEscortRecordWnd::onTabChange(int32_t index) {
    m_tabbar->OnSetSelected(index);
    const bool guild = index == GUILDRECORD;
    if (m_mypanel) {
        m_mypanel->gameObject()->SetActive(!guild);
    }
    if (m_guildpanel) {
        m_guildpanel->gameObject()->SetActive(guild);
    }
    // Without data the tabs still switch, but there is nothing to fill the panels with.
    if (!m_data) {
        return;
    }
    if (guild && m_guildpanel) {
        m_guildpanel->setData(m_data->p_guildrecords);
    } else if (!guild && m_mypanel) {
        m_mypanel->setData(m_data->p_myrecords);
    }
}

// Registration.

void registerGuildEscortPanelWindows() {
    // For each window the opened callback feeds it at opening, and the member pointer names the
    // manager's reference for it, through which the manager can reach the open window.
    WindowCalls<GuildEscortGoodsWnd> goods;
    goods.opened = [](GuildEscortGoodsWnd& wnd, const Args&) {
        wnd.setData(&Global::use<GuildEscortManager>().data());
    };
    registerWindow<GuildEscortGoodsWnd>(W::GUILDESCORT_GOODS_WND_NAME, WindowLayer::Wnd,
                                        &GuildEscortManager::m_goodswnd, std::move(goods));
    WindowCalls<GuildEscortTeamWnd> team;
    team.opened = [](GuildEscortTeamWnd& wnd, const Args&) { wnd.setData(&Global::use<GuildEscortManager>().data()); };
    registerWindow<GuildEscortTeamWnd>(W::GUILDESCORT_TEAM_NAME, WindowLayer::Wnd, &GuildEscortManager::m_teamwnd,
                                       std::move(team));
    WindowCalls<GuildEscortTeamInfoWnd> info;
    // The van is named by its id: the window draws the van as it is on the map when it opens.
    info.opened = [](GuildEscortTeamInfoWnd& wnd, const Args& a) {
        const GuildEscortCarVo* car = nullptr;
        // The id has to be passed as int64_t; with another type, no argument, or a van that has
        // left the map, car stays null and setData logs an error and draws nothing.
        if (argIs<int64_t>(a, 0)) {
            car = Global::use<GuildEscortManager>().data().getCarById(argAt<int64_t>(a, 0));
        }
        wnd.setData(car);
    };
    registerWindow<GuildEscortTeamInfoWnd>(W::GUILDESCORT_TEAM_INFO_NAME, WindowLayer::Wnd,
                                           &GuildEscortManager::m_teaminfownd, std::move(info));
    WindowCalls<GuildEscortRecordWnd> record;
    record.opened = [](GuildEscortRecordWnd& wnd, const Args&) {
        // The window opens on the player's own records, whichever tab was open last time.
        wnd.setData(&Global::use<GuildEscortManager>().data(), GuildEscortRecordWnd::MYRECORD);
    };
    registerWindow<GuildEscortRecordWnd>(W::GUILDESCORT_RECORD_NAME, WindowLayer::Wnd, &GuildEscortManager::m_recordwnd,
                                         std::move(record));
}

} // namespace kt
