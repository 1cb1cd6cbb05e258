/*
 * Builds and fills the member, application, invitation and log panels, with their rows. An
 * initPanel call stores the data and passes init to dataCame, so the child objects are looked up
 * before anything is drawn; the drawing sits in drawWhenReady, draw or onSelectTab. Clicks leave
 * as requests to LeagueManager or open a window, and the lists change when an onReceive or
 * onDelete method brings the news. Member order has one path: the header reports a column and
 * direction, and the panel sorts and refills its grid.
 */
#include "features/league/LeagueManagerPanels.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/lang/StringUtils.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueServices.h"
#include "features/league/LeagueUtil.h"
#include "features/league/LeagueWndSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/data/BaseData.h"

#include <algorithm>
#include <charconv>

namespace kt {

using namespace leaguewnd;
using D = LeagueDefine;

namespace {

// A number of a server text; none when the text is no whole number.
template <class T> std::optional<T> parseNumber(const std::string& s) {
    T v{};
    // from_chars accepts no leading blanks and no plus sign, and it stops at the first character
    // that does not fit. The test of end below therefore matters: "12" gives 12, while "12a"
    // parses 12, stops before the a and is turned down. A value too large for T sets ec.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

} // namespace

// Ordering.

LeagueMemberList orderMembers(const LeagueMemberList& members, int32_t key, bool normal) {
    // Sorting works on a copy, so the caller's list keeps its order. The elements are shared
    // pointers, so both lists still refer to the same member objects.
    LeagueMemberList out = members;
    using Cmp = int32_t (*)(const LeagueMemberInfoVo&, const LeagueMemberInfoVo&);
    Cmp cmp = nullptr;
    // The keys are the header's columns counted from 1, in the order of COLUMNS. A column that is
    // moved there has to be moved here as well.
    switch (key) {
    case 1:
        cmp = &LeagueManager::ComPareMemberByLevel;
        break;
    case 2:
        cmp = &LeagueManager::ComPareMemberByPosition;
        break;
    case 3:
        cmp = &LeagueManager::ComPareMemberByFight;
        break;
    case 4:
        cmp = &LeagueManager::ComPareMemberByBattleTime;
        break;
    case 5:
        cmp = &LeagueManager::ComPareMemberByOffLine;
        break;
    default:
        // An unknown key returns the members in the order they came, and normal is ignored.
        return out;
    }
    // Both pointers are dereferenced without a test, so the list must hold no null member.
    std::sort(out.begin(), out.end(), [cmp](const LeagueMemberPtr& a, const LeagueMemberPtr& b) {
        const int32_t c = cmp(*a, *b);
        if (c != 0) {
            return c < 0;
        }
        // std::sort does not keep equal elements in order, so ties are settled by role id. Members
        // 7 and 9 with equal values come out as 7, 9 each time instead of changing places between
        // refreshes.
        return a->p_roleid < b->p_roleid;
    });
    if (!normal) {
        // Reverses the finished list, ties included: the tied members 7 and 9 now come out as 9,
        // 7. Negating the comparison alone would have left them as 7, 9.
        std::reverse(out.begin(), out.end());
    }
    return out;
}

// Header.

namespace {
// Child object names of the heading cells. The position in this array fixes the column's key,
// which is the index plus 1, and COLUMN_KEYS must stay in step with it.
constexpr const char* COLUMNS[5] = {"level", "position", "fight", "contribution", "offlinetime"};
constexpr const char* COLUMN_KEYS[5] = {"Common_Level_Str", "CAMP_POSITION_STR", "Common_Fight_Value_Str",
                                        "LEAGUE_MEMBER_CONTRIBUTE_TITLE_STR", "LEAGUE_MEMBER_OFFLINE_TITLE_STR"};
} // namespace

void LeagueNewTitleMemberCell::init() {
    // Init can run again when the panel is redrawn. Without this guard each run would register the
    // click handlers once more, and one tap would then switch the direction several times.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    for (int32_t i = 0; i < 5; ++i) {
        engine::GameObject* col = widget::childAt(go, COLUMNS[i]);
        keyText(widget::labelAt(col, "strLb"), COLUMN_KEYS[i]);
        m_rowsps[i] = widget::spriteAt(col, "rowsp");
        // Keys start at 1 and the arrays at 0, so "fight" at index 2 reports key 3, the key
        // orderMembers sorts by fight.
        const int32_t key = i + 1;
        widget::onClick(col, this, [key](LeagueNewTitleMemberCell& c) { c.onChooseIndex(key); });
    }
}

// Sets the starting column and direction before anything is drawn. Since updateUI also reports the
// choice, this call is what first fills the list, so p_chooseAction has to be assigned before it.
void LeagueNewTitleMemberCell::Init(int32_t firstchoose, bool isnormalorder) {
    m_chooseindex = firstchoose;
    m_isnormarorder = isnormalorder;
    init();
    updateUI();
}

// Tapping the chosen column turns its direction round; tapping another starts that one in normal
// order. From column 3 in normal order, a tap on 3 gives 3 reversed, and a tap on 5 then gives 5
// in normal order.
void LeagueNewTitleMemberCell::onChooseIndex(int32_t index) {
    if (index == m_chooseindex) {
        m_isnormarorder = !m_isnormarorder;
    } else {
        m_chooseindex = index;
        m_isnormarorder = true;
    }
    updateUI();
}

engine::ui::UISprite* LeagueNewTitleMemberCell::arrow(int32_t key) const {
    // Turns the key back into an array index. A key outside 1 to 5 gives null instead of reading
    // past the array.
    return key >= 1 && key <= 5 ? m_rowsps[key - 1].get() : nullptr;
}

// Does two jobs: it redraws the arrows and then tells the listener. Calling it for looks alone
// would still make the panel sort and refill its grid.
void LeagueNewTitleMemberCell::updateUI() {
    for (int32_t i = 0; i < 5; ++i) {
        engine::ui::UISprite* sp = m_rowsps[i].get();
        if (!sp) {
            continue;
        }
        const bool chosen = i + 1 == m_chooseindex;
        widget::show(sp, chosen);
        if (chosen) {
            // One sprite serves both directions, turned by -90 degrees for normal order and by 90
            // for reversed.
            sp->transform()->setLocalEulerAngles({0.0f, 0.0f, m_isnormarorder ? -90.0f : 90.0f});
        }
    }
    // Comes after the arrows, and also runs when arrow sprites are missing, so sorting does not
    // depend on the artwork.
    if (p_chooseAction) {
        p_chooseAction(m_chooseindex, m_isnormarorder);
    }
}

// Member row.

void LeagueNewMemberCell::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "onlineLb"), "GUILD_LANGUAGE_GUILDMANAGER_ONLINE_STR");
    if (engine::GameObject* bg = widget::childAt(go, "bgsp_un")) {
        // The row has two click targets: the background leads to the member actions, and the name
        // below to the player's details.
        widget::onRowClick(bg, this, [](LeagueNewMemberCell& c) { c.onClickBg(); });
    }
    if (engine::GameObject* name = widget::childAt(go, "rolenameLb")) {
        widget::onRowClick(name, this, [](LeagueNewMemberCell& c) { c.onClickName(); });
    }
}

// A row object may be given new data many times, but its labels and clicks are set up on the first
// call only. templateCame follows init, so the row does not count as ready before its clicks are
// in place.
void LeagueNewMemberCell::SetData(const GridData& data) {
    m_data = data.as<LeagueMemberInfoVo>();
    if (!templateHasCome()) {
        init();
        templateCame();
    }
    dataCame();
}

void LeagueNewMemberCell::drawWhenReady() {
    if (m_data) {
        updateUI();
    }
}

void LeagueNewMemberCell::updateUI() {
    engine::GameObject* go = gameObject();
    auto* name = widget::labelAt(go, "rolenameLb");
    // Another player's name is shown as typed, never read as markup.
    widget::setPlayerText(name, m_data->p_role.rolename);
    RoleUtil::setRoleNameByTitle(name, m_data->p_role.role_title);
    widget::setText(widget::labelAt(go, "levelLb"), std::to_string(m_data->p_role.rolelevel));
    widget::setText(widget::labelAt(go, "positionLb"), positionName(m_data->p_position));
    // The contribution column shows p_battle_times, in keeping with key 4, which sorts by
    // ComPareMemberByBattleTime.
    widget::setText(widget::labelAt(go, "contributeLb"), std::to_string(m_data->p_battle_times));
    widget::setText(widget::labelAt(go, "fightLb"), std::to_string(m_data->p_fightforce));
    const bool online = m_data->getIsOnline();
    // Both labels are switched on every draw, since a reused row may have shown a member in the
    // other state. The offline text is worked out only for a member who is away.
    widget::show(widget::childAt(go, "onlineLb"), online);
    widget::show(widget::childAt(go, "unonlineLb"), !online);
    if (!online) {
        widget::setText(widget::labelAt(go, "unonlineLb"),
                        ServerDataTimeManager::getofflineTime(m_data->p_offline_time));
    }
}

// Does not look at m_iscanaction, so rows of another league can still be inspected.
void LeagueNewMemberCell::onClickName() {
    if (m_data) {
        Global::use<CheckOtherManager>().send_inspect_role(m_data->p_role.roleid, 0);
    }
}

void LeagueNewMemberCell::onClickBg() {
    // m_iscanaction is fixed when the row is created, from the canAct function given to
    // addLeagueMemberList.
    if (!m_iscanaction || !m_data) {
        return;
    }
    // The player's own row opens no action window, though a tap on its name still inspects.
    if (PlayerIds::isSelf(RoleId(m_data->p_roleid))) {
        return;
    }
    widget::playSound(SoundDefine::CLICKSOUND);
    // The window receives the same shared member object as this row, not a copy.
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_ACTION_WND, Args{m_data});
}

// Member panel.

void LeagueManagerMemberPanel::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* big = p_memberbigcellGo.get();
    engine::GameObject* titleTmpl = widget::childAt(big, "LeagueMembertitleCell");
    engine::GameObject* rowTmpl = widget::childAt(big, "LeagueMemberCell");
    if (!titleTmpl || !rowTmpl) {
        LoggerHelper::Error("LeagueManagerMemberPanel: no member header or row template; no member is listed");
        // Leaves m_membertitle and m_grid unset. drawWhenReady and the methods that change the
        // list test them before use.
        return;
    }
    // The functions passed below are kept by the header and the grid, so they hold a Ref and test
    // it on each call instead of relying on a bare this.
    engine::Ref<LeagueManagerMemberPanel> self(this);
    // The member action window acts on the own league; another league's rows only inspect.
    const auto list = addLeagueMemberList(
        titleTmpl, widget::childAt(go, "titlepos"), rowTmpl, widget::childAt(go, "contentview/content"),
        {.cellW = 500, .startX = 277, .startY = -32},
        [self](int32_t index, bool normal) {
            if (self) {
                self->onChooseAction(index, normal);
            }
        },
        [self] { return self && self->p_isself; });
    m_membertitle = list.header;
    if (list.grid) {
        m_grid = list.grid;
    }
    m_disbandBtn = widget::childAt(go, "disbandBtn");
    // Sends nothing by itself; the request is left to the window that opens. The quit button works
    // the same way.
    widget::onClick(m_disbandBtn.get(), this, [](LeagueManagerMemberPanel&) {
        Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_DISBAND_WND, {});
    });
    widget::onClick(widget::childAt(go, "quitBtn"), this, [](LeagueManagerMemberPanel&) {
        Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_QUITTIP_WND, {});
    });
    keyText(widget::labelAt(go, "disbandBtn/disbandBtnLb"), "LEAGUE_DISBAND_LEAGUE_STR");
    keyText(widget::labelAt(go, "quitBtn/quitBtnLb"), "LEAGUE_QUIT_LEAGUE_STR");
    keyText(widget::labelAt(go, "tipLb"), "LEAGUE_MEMBER_ORDER_TIP_STR");
}

void LeagueManagerMemberPanel::initPanel(const Args& datas) {
    // The list is read from the arguments only until the first one has been accepted. Later calls
    // keep m_memberinfos, with the members added and removed since.
    if (!dataHasCome()) {
        auto list = argAt<std::shared_ptr<std::vector<LeagueMemberPtr>>>(datas, 0, nullptr);
        if (!list) {
            LoggerHelper::Error("LeagueManagerMemberPanel: shown without the members; nothing is drawn");
            // Returns before dataCame, so a later call that does carry the list is still accepted.
            return;
        }
        // Copies the vector of pointers. Adding or removing members here leaves the sender's list
        // alone, but a position written by onReceiveUpdateMemberPositin lands in the shared member
        // objects.
        m_memberinfos = *list;
    }
    dataCame([this] { init(); });
}

void LeagueManagerMemberPanel::drawWhenReady() {
    if (m_membertitle) {
        // Fills the grid indirectly: Init calls updateUI, which calls p_chooseAction, which
        // arrives in onChooseAction. Each draw therefore goes back to position order, whatever
        // column was chosen before.
        m_membertitle->Init(static_cast<int32_t>(D::LeagueMemberOrder::POSITION), true);
    }
    // Another league's panel offers none of the own league's controls.
    widget::show(m_disbandBtn.get(),
                 p_isself && Global::use<LeagueManager>().getIshaveCompetence(D::LeagueOptType::DISBAND));
    widget::show(widget::childAt(gameObject(), "quitBtn"), p_isself);
}

void LeagueManagerMemberPanel::onChooseAction(int32_t index, bool isnormalorder) {
    // The choice is remembered so that onReceiveUpdateMemberPositin can refill the grid in the
    // column and direction the player is looking at.
    m_currentindex = index;
    m_isnormalorder = isnormalorder;
    if (m_grid) {
        m_grid->SetData(toGridData(onGetOrderAllMember(index, isnormalorder)));
    }
}

void LeagueManagerMemberPanel::onReceiveAddMember(const qz_net::league_member_info& member) {
    if (!getIsReady()) {
        return;
    }
    // One object goes into both the list and the grid. onReceiveDeleteMember relies on this when
    // it uses the list's pointer to find the grid row.
    auto vo = std::make_shared<LeagueMemberInfoVo>(member);
    m_memberinfos.push_back(vo);
    if (m_grid) {
        m_grid->AddData(GridData(vo));
    }
}

void LeagueManagerMemberPanel::onReceiveDeleteMember(int64_t roleId) {
    if (!getIsReady()) {
        return;
    }
    auto it = std::find_if(m_memberinfos.begin(), m_memberinfos.end(),
                           [&](const LeagueMemberPtr& m) { return m->p_roleid == roleId; });
    if (it == m_memberinfos.end()) {
        return;
    }
    // Takes its own hold on the member before the erase, which makes the iterator invalid; the
    // grid needs this data to find the row.
    const GridData gone(*it);
    m_memberinfos.erase(it);
    if (m_grid) {
        m_grid->RemoveCellByData(gone);
    }
}

void LeagueManagerMemberPanel::onReceiveUpdateMemberPositin(const std::vector<qz_net::league_mpos>& pos_list) {
    if (!getIsReady()) {
        return;
    }
    // A change of leader or post can touch several members, so the whole batch is applied before
    // the grid is refilled once. Ids that are not in the list are skipped.
    for (const auto& p : pos_list) {
        auto it = std::find_if(m_memberinfos.begin(), m_memberinfos.end(),
                               [&](const LeagueMemberPtr& m) { return m->p_roleid == p.roleid; });
        if (it != m_memberinfos.end()) {
            (*it)->p_position = p.position;
        }
    }
    if (m_grid) {
        // The rows are sorted again rather than redrawn in place, because under position order a
        // new post can move a member to another line.
        m_grid->SetData(toGridData(onGetOrderAllMember(m_currentindex, m_isnormalorder)), 1, false, false);
    }
}

// Applicant row.

void LeagueApplyMemberCell::init() {
    // Both setRoleCellGo and SetData call this, and either may come first, so whichever runs
    // second must not register the buttons again.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "agreeBtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_AGREE_STR");
    keyText(widget::labelAt(go, "refuseBtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_REFUSE_STR");
    widget::onRowClick(widget::childAt(go, "agreeBtn"), this, [](LeagueApplyMemberCell& c) { c.onClickAgree(); });
    widget::onRowClick(widget::childAt(go, "refuseBtn"), this, [](LeagueApplyMemberCell& c) { c.onClickRefuse(); });
}

// Gives the row its head picture. The clone is made once, and templateCame is reached only when a
// head exists or a template was supplied.
void LeagueApplyMemberCell::setRoleCellGo(engine::GameObject* rolecellGo) {
    init();
    if (!templateHasCome()) {
        // Without a head template the row waits for one.
        if (!rolecellGo) {
            return;
        }
        engine::GameObject* head = engine::Instantiate(rolecellGo, widget::childAt(gameObject(), "rolenode"));
        head->SetActive(true);
        auto* cell = head->AddComponent<BaseRoleCell>();
        // The row writes the name into its own rolenameLb, so the head's copy is switched off.
        cell->p_isshowName = false;
        m_roleCell = cell;
    }
    templateCame();
}

void LeagueApplyMemberCell::SetData(const GridData& data) {
    m_data = data.as<LeagueApplyInfoVo>();
    init();
    dataCame();
}

void LeagueApplyMemberCell::drawWhenReady() {
    if (!m_data) {
        return;
    }
    engine::GameObject* go = gameObject();
    if (m_roleCell) {
        m_roleCell->SetData(std::make_shared<World::BaseData>(m_data->p_roleInfo));
    }
    auto* name = widget::labelAt(go, "rolenameLb");
    widget::setPlayerText(name, m_data->p_roleInfo.rolename);
    RoleUtil::setRoleNameByTitle(name, m_data->p_roleInfo.role_title);
    auto* fight = widget::labelAt(go, "fightLb");
    widget::setText(fight, std::to_string(m_data->p_fightforce));
    // Runs after the label has received its new number, because the label is what the background
    // is adjusted to.
    UIUtils::adjustFightLbBg(fight, widget::spriteAt(go, "fightsp2"));
    m_filled = true;
}

// Sends the answer and leaves the row where it is. The row goes when onDeleteApplyData is called
// on the panel with this role id; refusing follows the same path.
void LeagueApplyMemberCell::onClickAgree() {
    if (m_data) {
        Global::use<LeagueManager>().send_league_accept_apply_c2s(m_data->p_roleid);
    }
}

void LeagueApplyMemberCell::onClickRefuse() {
    if (m_data) {
        Global::use<LeagueManager>().send_league_refuse_apply_c2s(m_data->p_roleid);
    }
}

// Builds the header and the scrolling list of a member table. The caller chooses the cell width
// and start position in shape, while height, direction, column count and damping are set here and
// replace anything the caller put there. shape is taken by value, so the caller's copy does not
// change.
LeagueMemberListParts addLeagueMemberList(engine::GameObject* titleTmpl, engine::GameObject* titlePos,
                                          engine::GameObject* rowTmpl, engine::GameObject* content, GridSetup shape,
                                          std::function<void(int32_t, bool)> onChoose, std::function<bool()> canAct) {
    LeagueMemberListParts list;
    engine::GameObject* title = engine::Instantiate(titleTmpl, titlePos);
    title->SetActive(true);
    list.header = title->AddComponent<LeagueNewTitleMemberCell>();
    // Must be set before the header's Init, which already reports the first choice. An empty
    // function is allowed, since updateUI tests for it.
    list.header->p_chooseAction = std::move(onChoose);
    if (!content) {
        // Without a content object the header is still returned, but list.grid stays unset and the
        // caller has to test it.
        return list;
    }
    auto* grid = content->AddComponent<QVGridList>();
    shape.direction = QVGridList::ScrollDirection::VERTICAL;
    shape.cellH = 58;
    shape.colNum = 1;
    shape.rowNum = 1;
    shape.riskDis = -8;
    shape.totaladd = false;
    shape.cellPrefabObj = engine::Ref<engine::GameObject>(rowTmpl);
    shape.dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f};
    setUpGrid(*grid, shape);
    // Connected before grid->init, so that cells created during init also get their row component.
    grid->OnCreateCell.add([canAct = std::move(canAct)](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<LeagueNewMemberCell>()) {
            // canAct is asked once, when the row is created; a later change of the answer does not
            // reach rows that exist. It must not be an empty function, because calling one throws.
            cellGo->AddComponent<LeagueNewMemberCell>()->SetIsCanAction(canAct());
        }
    });
    grid->init();
    list.grid = grid;
    return list;
}

// Applicants panel.

void LeagueApplyMemberPanel::init() {
    engine::GameObject* go = gameObject();
    m_emptyLb = widget::childAt(go, "emptytipLb");
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUE_MEMBER_APPLY_EMPTY_TIP_STR");
    engine::Ref<LeagueApplyMemberPanel> self(this);
    m_grid = addLeagueList(go, "ApplyCell", {.cellW = 420, .cellH = 146, .startX = 276, .startY = -60},
                           "LeagueApplyMemberPanel: no list or no row template; no application is listed",
                           [self](engine::GameObject* cellGo) {
                               if (cellGo && !cellGo->GetComponent<LeagueApplyMemberCell>()) {
                                   // The head template is read from m_rolecellGo at the time the
                                   // cell is created, which is why initPanel stores it before
                                   // calling init.
                                   cellGo->AddComponent<LeagueApplyMemberCell>()->setRoleCellGo(
                                       self ? self->m_rolecellGo.get() : nullptr);
                               }
                           });
}

void LeagueApplyMemberPanel::initPanel(const std::shared_ptr<LeagueApplyListData>& data,
                                       engine::GameObject* rolecellGo) {
    m_data = data;
    // The data is replaced on every call, while the head template is stored inside the setup step,
    // ahead of init.
    dataCame([this, rolecellGo] {
        m_rolecellGo = rolecellGo;
        init();
    });
}

void LeagueApplyMemberPanel::drawWhenReady() {
    GridDataList rows;
    if (m_data) {
        // Each row gets its own copy of the application. Pointers into p_be_apply_list would go
        // stale when an entry is removed from it.
        for (const auto& a : m_data->p_be_apply_list) {
            rows.emplace_back(std::make_shared<LeagueApplyInfoVo>(a));
        }
    }
    // Has to come before SetData, because rows is moved into the grid there and must not be read
    // afterwards. Missing data counts as an empty list.
    widget::show(m_emptyLb.get(), rows.empty());
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

// Looks the row up by role id and removes it through the data it holds. The matching entry in the
// shared list is taken out by LeagueManagerApplyPanel, so the applicant does not return when the
// tab is opened again.
void LeagueApplyMemberPanel::onDeleteApplyData(int64_t roleId) {
    if (!getIsReady() || !m_grid) {
        return;
    }
    if (QVBaseCell* cell = m_grid->GetCellById(GridDataId(roleId))) {
        m_grid->RemoveCellByData(cell->GetData());
    }
}

// Invitation panel.

std::string LeagueApplyLeaguePanel::inviteText(const LeagueWarLeagueBaseVo& league) {
    engine::JsonValue param = engine::JsonValue::object();
    param.set(std::string(ChatUtils::JSON_DATE_TYPE), 9);
    // The id and name travel inside the link as data, while the name given to PlayerText::link is
    // the text the player sees.
    param.set("LEAGUEID", league.p_leagueid);
    param.set("LEAGUENAME", league.p_name);
    return UIUtils::lanStr("LEAGUEWAR_INVITE_HELP_TIP_STR",
                           {PlayerText::link(param, league.p_name, ColorDefine::NUM_YELLOW_HTML)});
}

void LeagueApplyLeaguePanel::init() {
    engine::GameObject* go = gameObject();
    if (LeagueFlagCell* cell = makeLeagueFlagCell(p_flagcellGo.get(), widget::childAt(go, "flagnode"))) {
        m_flagcell = cell;
    }
    m_msg = widget::childAt(go, "InfoCell");
    if (engine::GameObject* content = widget::childAt(go, "InfoCell/MsgContent")) {
        widget::dragsList(content);
        m_richText = std::make_unique<RichTextView>(content, widget::childAt(go, "InfoCell/ChatLabel"), nullptr);
        m_richText->setStartPos(0, 0);
        // The text takes its width from the content widget, so resizing that widget changes the
        // width given here. Without a widget the view keeps its own setting.
        if (auto* w = content->GetComponent<engine::ui::UIWidget>()) {
            m_richText->cellWidth(w->width());
        }
    }
    m_goBtn = widget::childAt(go, "goBtn");
    m_emptyLb = widget::childAt(go, "emptytipLb");
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUEWAR_EMPTY_HELP_STR");
    keyText(widget::labelAt(go, "goBtn/btnLb"), "LEAGUEWAR_GOTO_HELP_STR");
    widget::onClick(m_goBtn.get(), this, [](LeagueApplyLeaguePanel& p) { p.onClickGo(); });
}

void LeagueApplyLeaguePanel::initPanel(const std::shared_ptr<LeagueApplyListData>& data) {
    // Copies the league, gathering and city, so drawing and the go button do not need the list
    // afterwards. A null pointer leaves the earlier values in place.
    if (data) {
        m_leaguedata = data->p_king_invite_league;
        m_gatherid = data->p_gatherid;
        m_cityid = data->p_gathercity;
    }
    dataCame([this] { init(); });
}

void LeagueApplyLeaguePanel::draw() {
    // The gathering id alone decides what is shown. With 0 the empty text appears and the flag,
    // message and button are hidden; any other value does the reverse.
    const bool invited = m_gatherid != 0;
    widget::show(m_emptyLb.get(), !invited);
    if (m_flagcell) {
        widget::show(m_flagcell->gameObject(), invited);
    }
    widget::show(m_msg.get(), invited);
    widget::show(m_goBtn.get(), invited);
    if (!invited) {
        // Stops before the flag and text are filled, as m_leaguedata describes no invitation here.
        return;
    }
    if (m_flagcell) {
        m_flagcell->setFlagData(LeagueFlagCellData(m_leaguedata.p_flag, m_leaguedata.p_force));
    }
    if (m_richText) {
        RichLine line;
        HtmlUtils::getRichlineContent(inviteText(m_leaguedata), line, "ffffff");
        m_richText->setRichLine(line);
    }
}

void LeagueApplyLeaguePanel::onClickGo() {
    // The open windows are hidden first, then the stored gathering and city ids are handed on.
    Global::use<PopWindowManager>().hideAllWithOutUIWnd();
    LeagueHooks::call("go to a war gathering", &LeagueServices::goToGathering, m_gatherid, m_cityid);
}

void LeagueApplyLeaguePanel::_OnDestroy() {
    if (m_richText) {
        // The view is told to take itself down before its memory is released, and the base class
        // cleanup comes last.
        m_richText->destory();
        m_richText.reset();
    }
    KetravoBehaviour::_OnDestroy();
}

// Member and battle tabs.

void LeagueMemberBattlePanel::initTabs(engine::GameObject* go, const char* memberLb, const char* battleLb) {
    m_tabBar.isSetEnabled = false;
    // The member button is added ahead of the battle button. onSelectTab follows that order:
    // FIRST_MEMBER_TAG means the member list, and any other index the battle list.
    for (const char* b : {"tag/memberBtn", "tag/battleBtn"}) {
        engine::GameObject* btnGo = widget::childAt(go, b);
        if (auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr) {
            m_tabBar.addBtn(btn);
        }
    }
    m_subs += m_tabBar.OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });
    // The label names come from the caller because the prefabs differ: the applications panel has
    // memberBtnLb and battleBtnLb, while the log panel uses btnLb under both buttons.
    keyText(widget::labelAt(go, std::string("tag/memberBtn/") + memberLb), "LEAGUE_APPLY_MENBER_TAG_STR");
    keyText(widget::labelAt(go, std::string("tag/battleBtn/") + battleLb), "LEAGUE_APPLY_BATTLE_TAG_STR");
}

// Applications tab.

void LeagueManagerApplyPanel::init() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* m = widget::childAt(go, "memberapplynode")) {
        m_memberapplypanel = m->AddComponent<LeagueApplyMemberPanel>();
    }
    if (engine::GameObject* l = widget::childAt(go, "battleapplynode")) {
        auto* panel = l->AddComponent<LeagueApplyLeaguePanel>();
        // Set before the panel's initPanel runs, because its init makes the flag cell from this
        // template.
        panel->p_flagcellGo = p_flagcellGo;
        m_leagueapplepanel = panel;
    }
    // Comes after both child panels exist, since from here on a tab change can reach onSelectTab,
    // which fills them.
    initTabs(go, "memberBtnLb", "battleBtnLb");
}

void LeagueManagerApplyPanel::initPanel(const Args& datas) {
    // The message is converted once. Later calls keep the converted list, so applications already
    // removed by onDeleteApplyData do not come back from an old message.
    if (!m_applylistdata && !datas.empty()) {
        auto msg = argAt<std::shared_ptr<const qz_net::league_apply_list_s2c>>(datas, 0, nullptr);
        if (msg) {
            m_applylistdata = std::make_shared<LeagueApplyListData>();
            m_applylistdata->initData(*msg);
        }
    }
    dataCame([this] { init(); });
}

// A child panel is filled when its tab is chosen, not when the window opens. Both are given the
// same shared m_applylistdata, so a removal made there is seen by the member panel's next draw.
void LeagueManagerApplyPanel::onSelectTab(int32_t index) {
    m_currentTab = index;
    m_tabBar.OnSetSelected(index, "jiugongge_shangyeqian_dq", "jiugongge_shangyeqian_ct");
    if (index == FIRST_MEMBER_TAG) {
        if (m_memberapplypanel) {
            m_memberapplypanel->gameObject()->SetActive(true);
            m_memberapplypanel->initPanel(m_applylistdata, p_rolecellGo.get());
        }
        widget::show(m_leagueapplepanel.get(), false);
    } else {
        widget::show(m_memberapplypanel.get(), false);
        if (m_leagueapplepanel) {
            m_leagueapplepanel->gameObject()->SetActive(true);
            m_leagueapplepanel->initPanel(m_applylistdata);
        }
    }
}

void LeagueManagerApplyPanel::onDeleteApplyData(int64_t roleId) {
    if (!readyToDraw() || !m_applylistdata) {
        return;
    }
    // Takes the application out of the shared list, which serves later draws; the call below
    // removes the row now on screen.
    m_applylistdata->onDeleteApplyData(roleId);
    if (m_memberapplypanel) {
        m_memberapplypanel->onDeleteApplyData(roleId);
    }
}

// Log row.

namespace {

// Gives an empty text for an index past the end, so the callers below can read fixed positions
// even from a short log.
std::string arg(const LeagueLogVo& log, size_t i) {
    return i < log.p_args.size() ? log.p_args[i] : std::string();
}

// The link of the first (0) or second (3) role of a member log.
std::string roleLink(const LeagueLogVo& log, size_t base) {
    // A role takes three arguments in a row: id, name and title. Base 0 reads 0, 1 and 2; base 3
    // reads 3, 4 and 5. An id or title that is no whole number becomes 0, and the name is still
    // shown.
    const std::string name = arg(log, base + 1);
    const int32_t title = parseNumber<int32_t>(arg(log, base + 2)).value_or(0);
    return PlayerText::roleLink(parseNumber<int64_t>(arg(log, base)).value_or(0), name, title);
}

} // namespace

std::string LeagueLogCell::logText(const LeagueLogVo& log) {
    // Texts exist for member logs alone; a log of another type gives an empty string, which
    // SetData turns into an empty line.
    if (log.p_type != static_cast<int32_t>(D::LeagueLogType::MEMBER)) {
        return {};
    }
    // Short argument lists are logged once and read as empty texts.
    const size_t need = log.p_subtype == 2 ? 8 : (log.p_subtype == 5 ? 6 : (log.p_subtype >= 3 ? 3 : 0));
    // The number needed follows from the highest index read below. Subtype 2 reads two roles and
    // arguments 6 and 7, so 8; subtype 5 reads two roles, so 6; subtypes 3 and 4 read one role, so
    // 3. Change both places together. A short log is reported but still drawn.
    if (log.p_args.size() < need) {
        LoggerHelper::WarningF("league: a log of subtype {} carries {} of its {} arguments", log.p_subtype,
                               log.p_args.size(), need);
    }
    switch (log.p_subtype) {
    case 1:
        return "[f7b528]" + UIUtils::lanStr("LEAGUE_LANGUAGE_LOG_TYPE_1") + "[-]";
    case 2: {
        // Argument 6 picks the wording: 1 means moved up, and anything else, an unreadable text
        // included, means moved down. Argument 7 is the position named in the sentence.
        const bool up = parseNumber<int32_t>(arg(log, 6)).value_or(0) == 1;
        const int32_t position = parseNumber<int32_t>(arg(log, 7)).value_or(0);
        return UIUtils::lanStr(up ? "LEAGUE_LOG_CHANGE_POS_UP_STR" : "LEAGUE_LOG_CHANGE_POS_DOWN_STR",
                               {roleLink(log, 0), roleLink(log, 3), positionName(position)});
    }
    case 3:
        return UIUtils::lanStr("LEAGUE_LOG_JOIN_GUILD_STR", {roleLink(log, 0)});
    case 4:
        return UIUtils::lanStr("LEAGUE_LOG_QUIT_GUILD_STR", {roleLink(log, 0)});
    case 5:
        // The roles are passed in reverse here: the one starting at argument 3 fills the first
        // place of the text, and the one at argument 0 the second.
        return UIUtils::lanStr("LEAGUE_LOG_KICK_GUILD_STR", {roleLink(log, 3), roleLink(log, 0)});
    default:
        return {};
    }
}

void LeagueLogCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_msgContent = widget::childAt(go, "MsgContent");
    if (!m_msgContent) {
        // Without a content object m_richText stays empty, and SetData then draws nothing. As
        // m_isinit is already set, the lookup is not repeated.
        return;
    }
    widget::dragsList(m_msgContent.get());
    m_richText = std::make_unique<RichTextView>(m_msgContent.get(), widget::childAt(go, "ChatLabel"), nullptr);
    m_richText->setStartPos(0, 0);
    if (auto* w = m_msgContent->GetComponent<engine::ui::UIWidget>()) {
        m_richText->cellWidth(w->width());
    }
    // Passes the text view's updates on as the row's own signal, with the row as argument. The
    // connection is kept in m_subs so that _OnDestroy can end it.
    m_subs += m_richText->onUpdate.connect(*this, [this] { onUpdate.emit(this); });
}

void LeagueLogCell::SetData(const GridData& data) {
    m_data = data.as<LeagueLogVo>();
    init();
    if (!m_data || !m_richText) {
        return;
    }
    RichLine line;
    const std::string text = logText(*m_data);
    // Subtype 1 has fixed wording and no arguments, so it is added as a plain coloured item. The
    // marked-up text from logText is not used for it here; other subtypes go through the HTML
    // reader because they contain links.
    if (m_data->p_type == static_cast<int32_t>(D::LeagueLogType::MEMBER) && m_data->p_subtype == 1) {
        line.addLineItem(LineItem::create(ChatInfoType::TEXT, UIUtils::lanStr("LEAGUE_LANGUAGE_LOG_TYPE_1"), "f7b528"));
    } else if (!text.empty()) {
        HtmlUtils::getRichlineContent(text, line, "ffffff");
    }
    // Called even when the line is empty, so that a row given new data does not keep its earlier
    // text.
    m_richText->setRichLine(line);
}

// Meaningful after SetData, when the text has been laid out. Without a content widget it is just
// p_interval.
int LeagueLogCell::GetContentHeight() {
    auto* w = m_msgContent ? m_msgContent->GetComponent<engine::ui::UIWidget>() : nullptr;
    return (w ? w->height() : 0) + p_interval;
}

void LeagueLogCell::_OnDestroy() {
    // The connections go first, so taking down the text view cannot send an update through a row
    // that is being destroyed.
    m_subs.clear();
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

// Log day.

void LeagueLogBigCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_contentform = widget::childAt(go, "content");
    m_titleLb = widget::labelAt(go, "dateLb");
    m_logLbGo = widget::childAt(go, "InfoCell");
}

void LeagueLogBigCell::SetData(const GridData& data) {
    m_data = data.as<LeagueLogDayInfoVo>();
    init();
    if (!m_data) {
        return;
    }
    if (m_contentform) {
        // The loop ends when the child count reaches 0, so each child must be gone at once. A
        // delayed destroy would leave the count unchanged and the loop would not finish. Going
        // from the last child keeps the remaining indexes steady.
        while (m_contentform->childCount() > 0) {
            engine::GameObject::DestroyImmediate(m_contentform->child(m_contentform->childCount() - 1));
        }
    }
    widget::setText(m_titleLb, UIUtils::lanStr("GUILD_LANGUAGE_LOG_BIGCELL_TITLE_STR",
                                               {StringUtils::getMonthShortStr(m_data->p_month),
                                                StringUtils::getDayShortStr(m_data->p_day)}));
    // Starts again from 0, because the cell may be filled a second time and its first log belongs
    // at the top.
    m_totalheight = 0;
    if (!m_logLbGo || !m_contentform) {
        return;
    }
    for (const LeagueLogVo& log : m_data->p_loginfos) {
        engine::GameObject* row = engine::Instantiate(m_logLbGo.get(), m_contentform.get());
        row->SetActive(true);
        row->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        row->transform()->setLocalPosition({0.0f, static_cast<float>(-m_totalheight), 0.0f});
        auto* cell = row->AddComponent<LeagueLogCell>();
        // Must run before GetContentHeight below, since the height depends on the text. The row
        // gets its own copy of the log.
        cell->SetData(GridData(std::make_shared<LeagueLogVo>(log)));
        // Each log is placed below the sum of those before it, with a gap of 5. For content
        // heights 30 and 46 the rows sit at 0 and -35, and the total becomes 86.
        m_totalheight += cell->GetContentHeight() + 5;
    }
}

// Log panel.

std::vector<std::shared_ptr<LeagueLogDayInfoVo>>
LeagueManagerLogPanel::organizationData(const qz_net::league_log_list_s2c* msgdata, int32_t type) {
    std::vector<std::shared_ptr<LeagueLogDayInfoVo>> days;
    if (!msgdata) {
        return days;
    }
    for (const auto& l : msgdata->logs) {
        // Filtering comes before grouping, so a log of another type between two of the same day
        // does not split that day.
        if (static_cast<int32_t>(l.type) != type) {
            continue;
        }
        LeagueLogVo vo(l);
        const int32_t month = vo.getMonth();
        const int32_t day = vo.getDay();
        // Compares with the last group only, so the logs must arrive with each day's entries
        // together. Logs dated 3 May, 3 May, 4 May give two groups; 3 May, 4 May, 3 May would give
        // three. The year is not compared.
        if (days.empty() || days.back()->p_month != month || days.back()->p_day != day) {
            auto d = std::make_shared<LeagueLogDayInfoVo>();
            d->p_month = month;
            d->p_day = day;
            days.push_back(d);
        }
        // vo is moved away here, which is why month and day were read from it earlier.
        days.back()->p_loginfos.push_back(std::move(vo));
    }
    return days;
}

void LeagueManagerLogPanel::init() {
    engine::GameObject* go = gameObject();
    initTabs(go, "btnLb", "btnLb");
    m_emptyLb = widget::childAt(go, "emptytipLb");
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUE_LOG_EMPTY_TIP_STR");
    // A day's cell is as tall as its logs, each day added below the last.
    GridSetup days = {.cellW = 400, .cellH = 80, .startX = 267, .startY = -112};
    days.totaladd = true;
    days.irregularity = true;
    m_grid = addLeagueList(go, "LogCell", days, "LeagueManagerLogPanel: no list or no day template; no log is listed",
                           [](engine::GameObject* cellGo) {
                               if (cellGo && !cellGo->GetComponent<LeagueLogBigCell>()) {
                                   cellGo->AddComponent<LeagueLogBigCell>();
                               }
                           });
}

void LeagueManagerLogPanel::initPanel(const Args& datas) {
    // Takes the list from the arguments on every call, unlike the member and applications panels,
    // which keep their first. With no list given it becomes null, and the tabs then come out
    // empty.
    m_loglistdata = argAt<std::shared_ptr<const qz_net::league_log_list_s2c>>(datas, 0, nullptr);
    dataCame([this] { init(); });
}

void LeagueManagerLogPanel::onSelectTab(int32_t index) {
    // Choosing the tab already shown does no grouping again. For the first choice to draw
    // anything, m_currentTab has to start at a value that is not a tab index.
    if (index == m_currentTab) {
        return;
    }
    m_currentTab = index;
    m_tabBar.OnSetSelected(index, "jiugongge_shangyeqian_dq", "jiugongge_shangyeqian_ct");
    const auto type = index == FIRST_MEMBER_TAG ? D::LeagueLogType::MEMBER : D::LeagueLogType::BATTLE;
    const auto days = organizationData(m_loglistdata.get(), static_cast<int32_t>(type));
    if (m_grid) {
        m_grid->SetData(toGridData(days));
    }
    // Follows the filtered days, not the whole message: a message holding member logs alone shows
    // the empty text on the battle tab.
    widget::show(m_emptyLb.get(), days.empty());
}

} // namespace kt
