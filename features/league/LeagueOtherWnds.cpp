/*
 * Fills four league windows from data handed to them: another league's inspection, the league
 * ranking, another league's members, and the choice between a camp and a mainland position for an
 * inspected player. In each, setData stores the data and the cell templates first, because init
 * reads them while it builds the widgets. The ranking window calls its init directly, while the
 * others hand theirs to dataCame. After that, tab changes, header choices and button clicks work
 * from the stored data, and the position window's clicks may send a further query about free
 * places.
 */
#include "features/league/LeagueOtherWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/CampDefine.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampServices.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueManagerWnd.h"
#include "features/league/LeagueUtil.h"
#include "features/league/LeagueWndSupport.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace leaguewnd;
using D = LeagueDefine;

// Inspection.

void LeagueCheckOtherWnd::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* tags = widget::childAt(go, "toppanel/lefttag");
    engine::GameObject* node = widget::childAt(go, "node");
    // The management window's layout: only its information and member panels are used here.
    for (const char* unused : {"UnionApplyPanel", "UnionLogPanel"}) {
        widget::show(widget::childAt(node, unused), false);
    }
    // A panel node missing from the layout leaves its slot in m_panels empty; onSelectTab then
    // stops after hiding the other panels.
    if (engine::GameObject* p = widget::childAt(node, "UnionInfoPanel")) {
        auto* info = p->AddComponent<LeagueManagerInfoPanel>();
        info->p_flagGo = m_flagGo;
        // Has to agree with the false that onSelectTab passes as the first argument of this
        // panel's initPanel.
        info->p_isself = false;
        m_panels[LeagueInfo] = info;
    }
    if (engine::GameObject* p = widget::childAt(node, "UnionMemberPanel")) {
        auto* members = p->AddComponent<LeagueManagerMemberPanel>();
        members->p_memberbigcellGo = m_memberbigcellGo;
        // Another league's members: none of the own league's controls.
        members->p_isself = false;
        m_panels[LeagueMember] = members;
    }
    m_tabbar->isSetEnabled = false;
    static constexpr const char* LABELS[2] = {"LEAGUE_INFO_STR", "LEAGUE_MEMBER_STR"};
    // Two labels for four buttons: the first two become tabs 0 and 1, matching the filled slots of
    // m_panels, and the last two are hidden.
    addLeagueTabs(*m_tabbar, tags, LABELS, WndNameDefine::LEAGUE_CHECK_OTHER_WND);
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });
    closeOnRelease(widget::childAt(go, "toppanel/btnClose"), WndNameDefine::LEAGUE_CHECK_OTHER_WND, CloseSound::Back);
    keyText(widget::labelAt(go, "toppanel/titleLb"), "LEAGUE_LANGUAGE_STR");
}

// Without a reply the window keeps no data and init is not scheduled. Otherwise all four members
// are set before dataCame, since init copies the flag and member templates into the panels.
void LeagueCheckOtherWnd::setData(const Reply& data, engine::GameObject* flagGo, engine::GameObject* rolecellGo,
                                  engine::GameObject* memberbigcellGo) {
    if (!data) {
        LoggerHelper::Error("LeagueCheckOtherWnd: opened without a league; nothing is shown");
        return;
    }
    m_data = data;
    m_flagGo = flagGo;
    m_rolecellGo = rolecellGo;
    m_memberbigcellGo = memberbigcellGo;
    dataCame([this] { init(); });
}

// Switches to a tab and fills its panel the first time it is shown. Choosing tab 0 twice builds
// the LeagueInfoVo and calls initPanel once; the second time m_leagueinfo is already set, so the
// panel is merely shown again.
void LeagueCheckOtherWnd::onSelectTab(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_panels.size()) || !m_data) {
        return;
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    LeagueManagerBasePanel* panel = showLeaguePanel(m_panels, index);
    if (!panel) {
        return;
    }
    // The test is on the pointer, not on the list's size, so a league with no members still gets a
    // list, an empty one, and is not converted again on the next visit.
    if (index == LeagueMember && !m_memberinfos) {
        m_memberinfos = std::make_shared<LeagueMemberList>();
        for (const auto& m : m_data->members) {
            m_memberinfos->push_back(std::make_shared<LeagueMemberInfoVo>(m));
        }
        panel->initPanel(Args{m_memberinfos});
    } else if (index == LeagueInfo && !m_leagueinfo) {
        auto info = std::make_shared<LeagueInfoVo>();
        info->initData(*m_data);
        m_leagueinfo = info;
        // Both elements are needed: the information panel takes the flag and the league from an
        // argument list of two or more.
        panel->initPanel(Args{false, m_leagueinfo});
    }
}

LeagueManagerInfoPanel* LeagueCheckOtherWnd::infoPanel() const {
    // The slot holds the base type, so the cast gives the concrete panel, or null when the slot is
    // empty.
    return dynamic_cast<LeagueManagerInfoPanel*>(m_panels[LeagueInfo].get());
}

LeagueManagerMemberPanel* LeagueCheckOtherWnd::memberPanel() const {
    return dynamic_cast<LeagueManagerMemberPanel*>(m_panels[LeagueMember].get());
}

// Ranking.

std::vector<std::shared_ptr<const LeaguebinfoVo>> LeagueRankWnd::rankList(const qz_net::league_query_rank_s2c& msg) {
    std::vector<std::shared_ptr<const LeaguebinfoVo>> out;
    int32_t rank = 0;
    for (const auto& b : msg.rank) {
        // The rank comes from the position in the reply, counted from 1: the first entry gets 1,
        // the third gets 3. Sorting or filtering msg.rank before this loop would change the
        // numbers shown.
        out.push_back(std::make_shared<const LeaguebinfoVo>(b, ++rank));
    }
    return out;
}

void LeagueRankWnd::init() {
    // setData calls this each time, so the flag keeps a second reply from adding another grid and
    // close handler; such a reply just replaces the rows.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "LEAGUEWAR_RANK_TITLE_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUE_RANK_WND, CloseSound::Back);
    engine::GameObject* content = widget::childAt(go, "contentnode/contentview/content");
    if (!content || !m_leaguecellGo) {
        LoggerHelper::Error("LeagueRankWnd: no list or no league cell; no league is listed");
        return;
    }
    auto* grid = addLeagueRowGrid(content, m_leaguecellGo.get());
    engine::Ref<LeagueRankWnd> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        // A cell that already carries a LeagueCell is left alone, so one cell object never gets
        // two. If the window is gone, the new cell is set up with a null flag template.
        if (cellGo && !cellGo->GetComponent<LeagueCell>()) {
            cellGo->AddComponent<LeagueCell>()->setCellGo(self ? self->m_flagcellGo.get() : nullptr);
        }
    });
    // The callback is added before this call so that cells created from here on receive their
    // LeagueCell.
    grid->init();
    m_grid = grid;
}

void LeagueRankWnd::setData(const qz_net::league_query_rank_s2c& msg, engine::GameObject* leaguecellGo,
                            engine::GameObject* flagcellGo) {
    // The rows are built first but reach the grid last: init needs the cell template, and m_grid
    // stays null if the list or the template is missing.
    m_data = rankList(msg);
    m_leaguecellGo = leaguecellGo;
    m_flagcellGo = flagcellGo;
    init();
    if (m_grid) {
        m_grid->SetData(toGridData(m_data));
    }
}

// Another league's members.

void LeagueMemberWnd::init() {
    engine::GameObject* go = gameObject();
    if (!m_membertitleGo || !m_membercellGo) {
        LoggerHelper::Error("LeagueMemberWnd: no member header or row template; no member is listed");
        return;
    }
    keyText(widget::labelAt(go, "titlesp/titleLb"), "LEAGUE_MEMBER_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUE_MEMBER_WND, CloseSound::Back);
    engine::Ref<LeagueMemberWnd> self(this);
    // Builds the header and the row grid together. A choice in the header comes back through the
    // callback to onChooseAction, which refills the grid in the new order.
    const auto list = addLeagueMemberList(
        m_membertitleGo.get(), widget::childAt(go, "titleform"), m_membercellGo.get(),
        widget::childAt(go, "contentnode/contentview/content"), {.cellW = 600, .startX = 284, .startY = -30},
        [self](int32_t index, bool normal) {
            if (self) {
                self->onChooseAction(index, normal);
            }
        },
        [] { return false; });
    m_membertitle = list.header;
    if (list.grid) {
        m_grid = list.grid;
    }
}

void LeagueMemberWnd::setData(const qz_net::league_members_s2c& msg, engine::GameObject* rolecellGo,
                              engine::GameObject* memberbigcellGo) {
    m_rolecellGo = rolecellGo;
    m_memberbigcellGo = memberbigcellGo;
    // Both templates are children of the one big cell object. init tests them and lists no members
    // if either was not found.
    m_membertitleGo = widget::childAt(memberbigcellGo, "LeagueMembertitleCell");
    m_membercellGo = widget::childAt(memberbigcellGo, "LeagueMemberCell");
    m_leagueId = msg.leagueid;
    // Cleared so that another reply replaces the earlier members instead of being appended to
    // them.
    m_memberinfos.clear();
    for (const auto& m : msg.members) {
        m_memberinfos.push_back(std::make_shared<LeagueMemberInfoVo>(m));
    }
    dataCame([this] { init(); });
}

// Starts the header on the position order. No rows are passed to the grid here; that happens in
// onChooseAction.
void LeagueMemberWnd::drawWhenReady() {
    if (m_membertitle) {
        m_membertitle->Init(static_cast<int32_t>(D::LeagueMemberOrder::POSITION), true);
    }
}

void LeagueMemberWnd::onChooseAction(int32_t index, bool isnormalorder) {
    if (m_grid) {
        m_grid->SetData(toGridData(onGetOrderAllMember(index, isnormalorder)));
    }
}

// Camp and mainland positions of an inspected player.

namespace {
// Changes the colours and nothing else: a black button still takes clicks, which lets the click
// handlers answer with a tip. Hover and pressed are set too, so that a black button does not light
// up under the pointer.
void setLook(engine::GameObject* btnGo, bool normal) {
    auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
    if (!btn) {
        return;
    }
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    btn->setDefaultColor(normal ? engine::Color::white() : black);
    btn->setHoverColor(normal ? engine::Color::white() : black);
    btn->setPressedColor(normal ? ColorDefine::NORBTN_PRESSED_COLOR : black);
}
} // namespace

void LeaguePositionActionWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "LEAGUEWAR_CHANGETWOPOS_TITLE_STR");
    keyText(widget::labelAt(go, "campBtn/btnLb"), "LEAGUEWAR_CHANGE_CAMP_STR");
    keyText(widget::labelAt(go, "countryBtn/btnLb"), "LEAGUEWAR_CHANGE_COUNTRY_STR");
    widget::onClick(widget::childAt(go, "campBtn"), this, [](LeaguePositionActionWnd& w) { w.onClickCamp(); });
    widget::onClick(widget::childAt(go, "countryBtn"), this, [](LeaguePositionActionWnd& w) { w.onClickCountry(); });
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUE_POSITIONACTION_WND, CloseSound::Back);
}

void LeaguePositionActionWnd::setData(const Reply& data) {
    if (!data) {
        LoggerHelper::Error("LeaguePositionActionWnd: opened without the inspected player; nothing is shown");
        return;
    }
    m_data = data;
    dataCame([this] { init(); });
}

// A force of 0 counts as normal without asking CampManager. For any other force, the look depends
// on the player's appointment right over the inspected player's force_position.
bool LeaguePositionActionWnd::campLooksNormal() const {
    return m_data && (m_data->force == 0 || Global::use<CampManager>().getIshaveCompetenceToPosition(
                                                CampDefine::CampOptType::APPOINTMENT, m_data->force_position));
}

// Depends on the player's own standing alone, not on who is inspected, so m_data is not needed.
bool LeaguePositionActionWnd::countryLooksNormal() const {
    return Global::use<CampManager>().getIsMainlandKing();
}

void LeaguePositionActionWnd::draw() {
    setLook(widget::childAt(gameObject(), "campBtn"), campLooksNormal());
    setLook(widget::childAt(gameObject(), "countryBtn"), countryLooksNormal());
}

void LeaguePositionActionWnd::onClickCamp() {
    if (!m_data || m_data->force == 0) {
        return;
    }
    CampManager& camp = Global::use<CampManager>();
    // The right is checked again at the click, since the colour set in draw blocks nothing. Both
    // conditions must hold: with an own force of 1 and an inspected player of force 2, the tip
    // appears whatever the appointment right says.
    if (m_data->force == camp.getMySelfForce() &&
        camp.getIshaveCompetenceToPosition(CampDefine::CampOptType::APPOINTMENT, m_data->force_position)) {
        // This only queries the positions left, naming the inspected player's role; no position is
        // changed here.
        camp.send_force_query_position_left_c2s(m_data->d_role.roleid);
        return;
    }
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CAMP_CHANGE_POSITION_UNAUTHOR_TIP_STR");
}

void LeaguePositionActionWnd::onClickCountry() {
    if (!m_data) {
        return;
    }
    // The same test as countryLooksNormal, made at the moment of the click, so a change of
    // standing after the last draw still counts.
    if (Global::use<CampManager>().getIsMainlandKing()) {
        CampHooks::call("the mainland's free places", &CampServices::send_mainland_query_position_left_c2s,
                        m_data->d_role.roleid);
        return;
    }
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("MAINLAND_CHANGE_POSITION_UNAUTHOR_TIP_STR");
}

} // namespace kt
