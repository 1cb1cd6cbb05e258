/*
 * Builds the league management window, its information tab, and the list and tab helpers used by
 * league windows. setData keeps the cell templates and hands init to dataCame; init then puts one
 * panel on each layout node and wires the tab bar. Choosing a tab goes through onSelectTab, which
 * sends a query when the member, application or log data is not held yet. The reply handler stores
 * the message and selects the tab again, and this time updateShowPanel passes the data to the
 * panel's initPanel. The information panel works without such a reply: it reads the own league's
 * attributes from LeagueManager on each redraw, or the record it was given for another league.
 */
#include "features/league/LeagueManagerWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampManager.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league/LeagueUtil.h"
#include "features/league/LeagueWndSupport.h"
#include "features/settings/LanguageSettingWnd.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/league.h"
#include "ui/text/TypedText.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace leaguewnd {
// A position without a table row gives an empty string, so a caller can put the result in a label
// without a check of its own.
std::string positionName(int32_t position) {
    const auto* row = Proto::findRow<Proto::league_pos_proto>(int64_t{position}, "the position shows no name");
    if (!row) {
        return {};
    }
    return UIUtils::lanStr(row->namekey);
}

// Makes a vertical one-column list from the cell found at `cellPath` under `go`. When the cell or
// "contentview/content" is absent it logs `missing` and returns null, so callers must be ready for
// no grid.
QVGridList* addLeagueList(engine::GameObject* go, const char* cellPath, GridSetup shape, const char* missing,
                          std::function<void(engine::GameObject*)> makeCell) {
    engine::GameObject* tmpl = widget::childAt(go, cellPath);
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    if (!tmpl || !content) {
        LoggerHelper::Error(missing);
        return nullptr;
    }
    // These values replace whatever the caller put in `shape`. Only totaladd respects the caller:
    // a value already set stays, and an unset one becomes false.
    shape.direction = QVGridList::ScrollDirection::VERTICAL;
    shape.colNum = 1;
    shape.rowNum = 1;
    shape.riskDis = -10;
    shape.totaladd = shape.totaladd.value_or(false);
    auto* grid = addGrid(content, tmpl, std::move(shape));
    // The handler is connected before init(), so that cells created from init() on reach makeCell.
    grid->OnCreateCell.add(std::move(makeCell));
    grid->init();
    return grid;
}
} // namespace leaguewnd

using namespace leaguewnd;
using D = LeagueDefine;

// Hides the other panels, then shows the one at `index` and returns it. `index` must lie within
// `panels`, since it is used without a check here; onSelectTab tests the range for the window. An
// empty slot is allowed and gives null, with the other panels hidden all the same.
LeagueManagerBasePanel* showLeaguePanel(std::span<const engine::Ref<LeagueManagerBasePanel>> panels, int32_t index) {
    for (int32_t i = 0; i < static_cast<int32_t>(panels.size()); ++i) {
        if (i != index && panels[i]) {
            panels[i]->gameObject()->SetActive(false);
        }
    }
    LeagueManagerBasePanel* panel = panels[index].get();
    if (panel) {
        panel->gameObject()->SetActive(true);
    }
    return panel;
}

// Fits a bar to a layout of four buttons named btn1 to btn4. Labels beyond the fourth are not
// used.
void addLeagueTabs(QVIconTab& bar, engine::GameObject* tags, std::span<const char* const> labels,
                   std::string_view owner) {
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject* btnGo = widget::childAt(tags, "btn" + std::to_string(i + 1));
        // Buttons without a label are hidden: with two labels, i = 0 and 1 set up btn1 and btn2,
        // while i = 2 and 3 hide btn3 and btn4.
        if (i >= labels.size()) {
            widget::show(btnGo, false);
            continue;
        }
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        keyText(lb, labels[i]);
        if (!btn) {
            LoggerHelper::ErrorF("{}: the layout has no tab button {}", owner, i + 1);
            continue;
        }
        bar.addBtn(
            QVIconButton(btn, lb, widget::spriteAt(btnGo, "iconsp"), "2ji_yeqian_di", "jiugongge_touming_di", 2));
    }
}

// Information panel.

void LeagueManagerInfoPanel::init() {
    // initPanel runs again whenever the tab is shown, so this guard keeps the clicks and the
    // submit handler from being connected twice.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* flagnode = widget::childAt(go, "flagnode");
    // p_flagGo has to be set before the first initPanel, because this is the one place that uses
    // it and it runs once. Without a cell m_flagcell stays empty and updateFlag does nothing.
    if (LeagueFlagCell* cell = makeLeagueFlagCell(p_flagGo.get(), widget::childAt(flagnode, "flagpos"))) {
        m_flagcell = cell;
    }
    m_flagChangBtn = widget::childAt(flagnode, "changeBtn");
    m_noticeInput = UIUtils::componentAt<engine::ui::UIInput>(go, "declarationnode/noticeInput");
    m_changenoticeSp = widget::childAt(go, "declarationnode/writeBtn");
    engine::GameObject* info = widget::childAt(go, "infonode");
    m_nameinfoLb = widget::labelAt(info, "name/infoLb");
    m_namechangeBtn = widget::childAt(info, "name/changeBtn");
    m_leaderinfoLb = widget::labelAt(info, "leader/infoLb");
    m_memberinfoLb = widget::labelAt(info, "member/infoLb");
    m_fightinfoLb = widget::labelAt(info, "fight/infoLb");
    m_rankinfoLb = widget::labelAt(info, "rank/infoLb");
    m_languageinfoLb = widget::labelAt(info, "language/infoLb");
    m_changeLanguageBtn = widget::childAt(info, "language/changeBtn");
    widget::childAt(info, "medal/infoLb");
    widget::childAt(info, "city/infoLb");
    m_passwordBtn = widget::childAt(go, "passwordBtn");
    m_checkBtn = widget::childAt(go, "checkBtn");
    keyText(widget::labelAt(go, "passwordBtn/btnLb"), "LEAGUE_PASSWORD_STR");
    keyText(widget::labelAt(go, "checkBtn/btnLb"), "LEAGUE_CHECK_OTHER_LEAGUE_STR");
    // The layout may lack the input; updateNotice and updateAuthor test for it in the same way.
    if (m_noticeInput) {
        m_noticeInput->setDefaultText(UIUtils::lanStr("LEAGUE_NOTICE_DEFAULT_INPUT_STR"));
        m_subs += m_noticeInput->onSubmit.connect(*this, [this] { OnSubmit(); });
    }
    widget::onClick(m_flagChangBtn.get(), this, [](LeagueManagerInfoPanel& p) { p.onClickFlagChange(); });
    widget::onClick(m_namechangeBtn.get(), this, [](LeagueManagerInfoPanel& p) { p.onClickChangeNameBtn(); });
    widget::onClick(m_changeLanguageBtn.get(), this, [](LeagueManagerInfoPanel& p) { p.onClickChangeLangage(); });
    widget::onClick(m_passwordBtn.get(), this, [](LeagueManagerInfoPanel& p) { p.onClickpasswordBtn(); });
    widget::onClick(m_checkBtn.get(), this, [](LeagueManagerInfoPanel& p) { p.onClickCheckBtn(); });
}

// Two or more elements choose the league: first whether it is the own one, then its record. With
// fewer, the panel keeps the league it had and is just redrawn; the window relies on this, as it
// passes empty Args for this tab.
void LeagueManagerInfoPanel::initPanel(const Args& datas) {
    init();
    if (datas.size() > 1) {
        p_isself = argAt<bool>(datas, 0, true);
        // std::any_cast throws on a type mismatch, so the type is tested first and anything else
        // becomes a null record. To std::any a shared_ptr to a non-const LeagueInfoVo is a
        // different type, so callers must pass the const form.
        m_leagueinfo = argIs<std::shared_ptr<const LeagueInfoVo>>(datas, 1)
                           ? std::any_cast<std::shared_ptr<const LeagueInfoVo>>(datas[1])
                           : nullptr;
    }
    initUI();
}

void LeagueManagerInfoPanel::initUI() {
    updateFlag();
    updateNotice();
    updateName();
    updateLeader();
    updateMember();
    updateRank();
    updateFight();
    updateLanguage();
    updateAuthor();
}

namespace {
// Reads the attribute from the manager at each call. The panel holds no copy, so a redraw shows
// what the manager has at that moment.
LeagueAttr own(int32_t key) {
    return Global::use<LeagueManager>().getSelfAttrData(key);
}
} // namespace

// Another league without its record shows nothing of it.
void LeagueManagerInfoPanel::updateName() {
    // With neither the own league nor a record, no branch runs and the label keeps the text it
    // had. updateLeader and updateFlag behave alike, while the number fields fall back to 0.
    if (p_isself) {
        widget::setPlayerText(m_nameinfoLb, attrText(own(D::LEAGUE_ATTR_LEAGUENAME)));
    } else if (m_leagueinfo) {
        widget::setPlayerText(m_nameinfoLb, m_leagueinfo->p_league.p_name);
    }
}

void LeagueManagerInfoPanel::updateLeader() {
    if (p_isself) {
        widget::setPlayerText(m_leaderinfoLb, attrText(own(D::LEAGUE_ATTR_LEADERNAME)));
    } else if (m_leagueinfo) {
        widget::setPlayerText(m_leaderinfoLb, m_leagueinfo->p_leader.rolename);
    }
}

// Shows the count against the limit from the league constants: 12 members with a limit of 50 give
// "(12/50)". Another league without a record gives a count of 0.
void LeagueManagerInfoPanel::updateMember() {
    int64_t count = 0;
    if (p_isself) {
        count = attrNumber(own(D::LEAGUE_ATTR_MEMBERCOUNT));
    } else if (m_leagueinfo) {
        count = m_leagueinfo->p_member_count;
    }
    widget::setText(m_memberinfoLb,
                    "(" + std::to_string(count) + "/" +
                        std::to_string(LeagueUtil::getConstValue(Proto::fixed_rows::LEAGUE_CONST_VALUE_MAXNUM)) + ")");
}

void LeagueManagerInfoPanel::updateRank() {
    int64_t rank = 0;
    if (p_isself) {
        rank = attrNumber(own(D::LEAGUE_ATTR_RANKINDEX));
    } else if (m_leagueinfo) {
        rank = m_leagueinfo->p_league_rank_index;
    }
    // Rank 0 means unranked and shows a text instead of a number. The same text appears for
    // another league without a record, since `rank` then keeps its starting 0.
    widget::setText(m_rankinfoLb, rank == 0 ? UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_UNRANK_STR")
                                            : std::to_string(rank));
}

void LeagueManagerInfoPanel::updateFight() {
    int64_t fight = 0;
    if (p_isself) {
        fight = attrNumber(own(D::LEAGUE_ATTR_TOTALFIGHTFORCE));
    } else if (m_leagueinfo) {
        fight = m_leagueinfo->p_total_fightforce;
    }
    widget::setText(m_fightinfoLb, std::to_string(fight));
}

void LeagueManagerInfoPanel::updateLanguage() {
    int64_t language = 0;
    if (p_isself) {
        language = attrNumber(own(D::LEAGUE_ATTR_LANGUAGE));
    } else if (m_leagueinfo) {
        language = m_leagueinfo->p_language;
    }
    // Without a row the label stays empty.
    widget::setText(m_languageinfoLb, LeagueUtil::languageName(static_cast<int32_t>(language)));
}

// Unlike the name and leader labels, the input is written in every case, so a missing record
// clears it to an empty notice.
void LeagueManagerInfoPanel::updateNotice() {
    std::string notice;
    if (p_isself) {
        notice = attrText(own(D::LEAGUE_ATTR_NOTICE));
    } else if (m_leagueinfo) {
        notice = m_leagueinfo->p_notice;
    }
    if (m_noticeInput) {
        m_noticeInput->setValue(notice);
    }
}

void LeagueManagerInfoPanel::updateFlag() {
    if (!m_flagcell) {
        return;
    }
    // The own flag is put together from two sources, the league attribute and the force held by
    // CampManager; another league's record carries both values.
    if (p_isself) {
        m_flagcell->setFlagData(LeagueFlagCellData(static_cast<int32_t>(attrNumber(own(D::LEAGUE_ATTR_FLAG))),
                                                   Global::use<CampManager>().getMySelfForce()));
    } else if (m_leagueinfo) {
        m_flagcell->setFlagData(LeagueFlagCellData(m_leagueinfo->p_league.p_flag, m_leagueinfo->p_league.p_force));
    }
}

void LeagueManagerInfoPanel::updateAuthor() {
    using Opt = D::LeagueOptType;
    const LeagueManager& mgr = Global::use<LeagueManager>();
    // p_isself is tested first, so for another league each right is false, whatever the player may
    // do in the own one, and the editing buttons disappear.
    auto right = [&](Opt t) { return p_isself && mgr.getIshaveCompetence(t); };
    widget::show(m_flagChangBtn.get(), right(Opt::CHANGEBADGE));
    const bool notice = right(Opt::CHANGENOTICE);
    widget::show(m_changenoticeSp.get(), notice);
    // The notice must stay readable without the right to change it, so the input is not hidden;
    // only its collider is switched off.
    if (m_noticeInput) {
        if (auto* collider = m_noticeInput->gameObject()->GetComponent<engine::ui::BoxCollider>()) {
            collider->setEnabled(notice);
        }
    }
    widget::show(m_namechangeBtn.get(), right(Opt::CHANGENAME));
    widget::show(m_changeLanguageBtn.get(), right(Opt::CHANGELANGUAGE));
    widget::show(m_passwordBtn.get(), right(Opt::CHANGEPASSWARD));
    // Looking up other leagues needs no right, so this button is shown for the own league and for
    // others.
    widget::show(m_checkBtn.get(), true);
}

// The list serves only to tell which parts to redraw; its values are not read here. Each update
// method asks the manager again, so the manager must have taken in the change before this call, or
// the old value is drawn once more. Keys without a case are ignored, and a repeated key merely
// redraws the same part again.
void LeagueManagerInfoPanel::onSelfLeagueInfoUpdate(const std::vector<qz_net::kvobject>& changedata) {
    for (const auto& kv : changedata) {
        switch (static_cast<int32_t>(kv.key)) {
        case D::LEAGUE_ATTR_LEADERTITLE:
        case D::LEAGUE_ATTR_LEAGUENAME:
            updateName();
            break;
        // The position decides nothing but the controls here, so the rights are asked again and no
        // label is touched.
        case D::LEAGUE_ATTR_POSITION:
            updateAuthor();
            break;
        case D::LEAGUE_ATTR_FLAG:
            updateFlag();
            break;
        case D::LEAGUE_ATTR_LANGUAGE:
            updateLanguage();
            break;
        case D::LEAGUE_ATTR_RANKINDEX:
            updateRank();
            break;
        case D::LEAGUE_ATTR_TOTALFIGHTFORCE:
            updateFight();
            break;
        case D::LEAGUE_ATTR_LEADERNAME:
            updateLeader();
            break;
        case D::LEAGUE_ATTR_NOTICE:
            updateNotice();
            break;
        default:
            break;
        }
    }
}

void LeagueManagerInfoPanel::OnSubmit() {
    std::string text = TypedText::of(m_noticeInput.get());
    // An empty notice is not sent. The field goes back to the notice the manager holds, so it does
    // not stay blank while the league still has one.
    if (text.empty()) {
        if (m_noticeInput) {
            m_noticeInput->setValue(attrText(own(D::LEAGUE_ATTR_NOTICE)));
        }
        return;
    }
    // As typed: shaping is for display only.
    Global::use<LeagueManager>().send_league_modify_notice_c2s(text);
}

void LeagueManagerInfoPanel::onClickFlagChange() {
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_CHANGEFLAG_WND, {});
}
void LeagueManagerInfoPanel::onClickChangeNameBtn() {
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_CHANGENAME_WND, {});
}
void LeagueManagerInfoPanel::onClickpasswordBtn() {
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_CHANGEPASSWORD_WND, {});
}
// Opens no window itself, unlike its neighbours; it only asks for the league ranking.
void LeagueManagerInfoPanel::onClickCheckBtn() {
    Global::use<LeagueManager>().send_league_query_rank_c2s();
}

void LeagueManagerInfoPanel::onClickChangeLangage() {
    // The callback runs when a language is chosen, long after this method has returned, and the
    // panel may be gone by then. It therefore goes through a Ref that is tested at the call, not
    // through a bare `this`.
    engine::Ref<LeagueManagerInfoPanel> self(this);
    const auto current = static_cast<int32_t>(attrNumber(own(D::LEAGUE_ATTR_LANGUAGE)));
    Global::use<PopWindowManager>().open(WndNameDefine::LANGUAGE_SETTING_WND_NAME,
                                         Args{std::make_shared<LanguageSettingArgs>(
                                             LanguageSettingType::LeagueLanguage,
                                             [self](int32_t id) {
                                                 if (self) {
                                                     self->onChooseLanguage(id);
                                                 }
                                             },
                                             current)});
}

// Nothing is redrawn here. The label follows when LEAGUE_ATTR_LANGUAGE arrives in
// onSelfLeagueInfoUpdate.
void LeagueManagerInfoPanel::onChooseLanguage(int32_t languageId) {
    Global::use<LeagueManager>().send_league_change_language_c2s(languageId);
}

// Window.

void LeagueManagerWnd::setData(engine::GameObject* flagcellgo, engine::GameObject* rolecellgo,
                               engine::GameObject* memberbigcellgo) {
    // The templates are stored before dataCame, because init, which it is given to run, copies
    // them into the panels.
    m_flagGo = flagcellgo;
    m_rolecellGo = rolecellgo;
    m_memberbigcellGo = memberbigcellgo;
    dataCame([this] { init(); });
}

void LeagueManagerWnd::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* tags = widget::childAt(go, "toppanel/lefttag");
    m_applyTipSp = widget::childAt(tags, "btn3/tipsp");
    engine::GameObject* node = widget::childAt(go, "node");
    // Puts a panel component on a child of "node" and files it under its tab. A missing child is
    // logged and leaves the slot empty, so the other tabs go on working and the accessors return
    // null for this one.
    auto add = [&](Tab tab, const char* child, LeagueManagerBasePanel* (*make)(engine::GameObject&)) {
        engine::GameObject* panelGo = widget::childAt(node, child);
        if (!panelGo) {
            LoggerHelper::ErrorF("LeagueManagerWnd: the layout has no panel {}", child);
            return;
        }
        m_panels[tab] = make(*panelGo);
    };
    // The return type is spelled out because a lambda returning the derived pointer would not
    // convert to the function pointer type that `add` takes.
    add(LeagueInfo, "UnionInfoPanel",
        [](engine::GameObject& n) -> LeagueManagerBasePanel* { return n.AddComponent<LeagueManagerInfoPanel>(); });
    add(LeagueMember, "UnionMemberPanel",
        [](engine::GameObject& n) -> LeagueManagerBasePanel* { return n.AddComponent<LeagueManagerMemberPanel>(); });
    add(LeagueApply, "UnionApplyPanel",
        [](engine::GameObject& n) -> LeagueManagerBasePanel* { return n.AddComponent<LeagueManagerApplyPanel>(); });
    add(LeagueLog, "UnionLogPanel",
        [](engine::GameObject& n) -> LeagueManagerBasePanel* { return n.AddComponent<LeagueManagerLogPanel>(); });
    // The templates are handed over before a tab can be shown: the information panel builds its
    // flag cell in its first initPanel and does not look at p_flagGo afterwards.
    if (auto* p = infoPanel()) {
        p->p_flagGo = m_flagGo;
    }
    if (auto* p = memberPanel()) {
        p->p_memberbigcellGo = m_memberbigcellGo;
    }
    if (auto* p = applyPanel()) {
        p->p_rolecellGo = m_rolecellGo;
        p->p_flagcellGo = m_flagGo;
    }
    m_tabbar->isSetEnabled = false;
    // The order must follow the Tab values, since the index the bar reports is compared with them
    // and used as the index into m_panels.
    static constexpr const char* LABELS[4] = {"LEAGUE_INFO_STR", "LEAGUE_MEMBER_STR", "LEAGUE_APPLY_STR",
                                              "LEAGUE_LOG_STR"};
    addLeagueTabs(*m_tabbar, tags, LABELS, WndNameDefine::LEAGUE_MANAGER_WND);
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });
    closeOnRelease(widget::childAt(go, "toppanel/btnClose"), WndNameDefine::LEAGUE_MANAGER_WND, CloseSound::Back);
    keyText(widget::labelAt(go, "toppanel/titleLb"), "LEAGUE_LANGUAGE_STR");
}

// Starts on the information tab, the one onSelectTab can show without waiting for a reply. init
// must have run before, as it fills the bar and connects its handler.
void LeagueManagerWnd::initWnd() {
    m_tabbar->SetCrtTabIndex(LeagueInfo);
    updateTipVisible(D::LeagueTipUpdateType::MemberApply);
}

// Shows a tab once its data is there. For example, the first choice of the member tab finds
// m_memeberdata null, sends the query and returns with the former panel still showing;
// onReceiveMemberList stores the reply and calls this again, which now passes the test. Later
// choices use the held data without a new query, while a second choice before the reply sends the
// query again.
void LeagueManagerWnd::onSelectTab(int32_t index) {
    // Keeps the index valid for showLeaguePanel, which does not check it.
    if (index < 0 || index >= static_cast<int32_t>(m_panels.size())) {
        return;
    }
    LeagueManager& mgr = Global::use<LeagueManager>();
    if (index == LeagueMember && !m_memeberdata) {
        mgr.send_league_query_info_c2s();
        return;
    }
    if (index == LeagueApply && !m_applylistdata) {
        mgr.send_league_query_apply_list_c2s();
        return;
    }
    if (index == LeagueLog && !m_loglistdata) {
        mgr.send_league_query_log_c2s();
        return;
    }
    // Reached only with the data at hand, so the current tab, the bar's selection and the visible
    // panel change together.
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    updateShowPanel(m_currentTab);
}

void LeagueManagerWnd::updateShowPanel(int32_t index) {
    LeagueManagerBasePanel* panel = showLeaguePanel(m_panels, index);
    if (!panel) {
        return;
    }
    // The elements are type-erased, so the panel must unpack exactly the pointer type put in here.
    // The information tab gets an empty Args, which its initPanel takes as a plain redraw.
    Args args;
    if (index == LeagueLog) {
        args.emplace_back(m_loglistdata);
    } else if (index == LeagueApply) {
        args.emplace_back(m_applylistdata);
    } else if (index == LeagueMember && m_memeberdata) {
        // The members are copied into objects of their own, so changes the panel makes to its list
        // do not reach the stored reply. The list is built anew at each showing, although the
        // panel takes only the first one.
        auto members = std::make_shared<std::vector<std::shared_ptr<LeagueMemberInfoVo>>>();
        for (const auto& m : m_memeberdata->members) {
            members->push_back(std::make_shared<LeagueMemberInfoVo>(m));
        }
        args.emplace_back(members);
    }
    panel->initPanel(args);
}

// Only the member application tip has a mark in this window; other kinds are ignored. The state
// comes from the manager, so the call carries no count.
void LeagueManagerWnd::updateTipVisible(D::LeagueTipUpdateType type) {
    if (type != D::LeagueTipUpdateType::MemberApply) {
        return;
    }
    widget::show(m_applyTipSp.get(), Global::use<LeagueManager>().data().getIsHaveBeAppliedCount());
}

void LeagueManagerWnd::onSelfLeagueInfoUpdate(const std::vector<qz_net::kvobject>& changedata) {
    // A change that comes before the window is ready can be dropped: the information panel reads
    // all its attributes from the manager when it is first shown.
    if (auto* p = getIsReady() ? infoPanel() : nullptr) {
        p->onSelfLeagueInfoUpdate(changedata);
    }
}

void LeagueManagerWnd::onReceiveModifyNoticeSuccess() {
    if (auto* p = getIsReady() ? infoPanel() : nullptr) {
        p->onReceiveModifyNoticeSuccess();
    }
}

void LeagueManagerWnd::onReceiveChangeLanguageSuccess() {
    if (auto* p = getIsReady() ? infoPanel() : nullptr) {
        p->onReceiveChangeLanguageSuccess();
    }
}

void LeagueManagerWnd::onReceiveMemberList(const qz_net::league_info_s2c& msg) {
    if (!getIsReady()) {
        return;
    }
    // The reply is stored before the tab is selected; with the pointer still null, onSelectTab
    // would send the query again and show nothing. The message is copied because the panels use it
    // after `msg` has gone out of reach.
    m_memeberdata = std::make_shared<const qz_net::league_info_s2c>(msg);
    onSelectTab(LeagueMember);
}

// Member changes go straight to the panel, which keeps its own list; m_memeberdata stays as the
// reply gave it. The same holds for removals and new positions.
void LeagueManagerWnd::onReceiveAddMember(const qz_net::league_member_info& member) {
    if (auto* p = getIsReady() ? memberPanel() : nullptr) {
        p->onReceiveAddMember(member);
    }
}

void LeagueManagerWnd::onReceiveDeleteMember(int64_t roleId) {
    if (auto* p = getIsReady() ? memberPanel() : nullptr) {
        p->onReceiveDeleteMember(roleId);
    }
}

void LeagueManagerWnd::onReceiveUpdateMemberPositin(const std::vector<qz_net::league_mpos>& pos_list) {
    if (auto* p = getIsReady() ? memberPanel() : nullptr) {
        p->onReceiveUpdateMemberPositin(pos_list);
    }
}

void LeagueManagerWnd::onReceiveApplyList(const qz_net::league_apply_list_s2c& msg) {
    if (!getIsReady()) {
        return;
    }
    // As with the member list, storing comes first, so that the selection finds the data and does
    // not ask for it again.
    m_applylistdata = std::make_shared<const qz_net::league_apply_list_s2c>(msg);
    onSelectTab(LeagueApply);
}

// Takes the applicant out through the panel only; the window's stored reply is left unchanged.
void LeagueManagerWnd::onDeleteApplyData(int64_t roleId) {
    if (auto* p = getIsReady() ? applyPanel() : nullptr) {
        p->onDeleteApplyData(roleId);
    }
}

// The third reply of this pattern: a log list that arrives before the window is ready is dropped,
// and choosing the log tab later asks for it again.
void LeagueManagerWnd::onReceiveLogList(const qz_net::league_log_list_s2c& msg) {
    if (!getIsReady()) {
        return;
    }
    m_loglistdata = std::make_shared<const qz_net::league_log_list_s2c>(msg);
    onSelectTab(LeagueLog);
}

// dynamic_cast of an empty slot gives null, so for this and the next three accessors a null result
// covers a panel the layout lacks. Callers must test it before use.
LeagueManagerInfoPanel* LeagueManagerWnd::infoPanel() const {
    return dynamic_cast<LeagueManagerInfoPanel*>(m_panels[LeagueInfo].get());
}
LeagueManagerMemberPanel* LeagueManagerWnd::memberPanel() const {
    return dynamic_cast<LeagueManagerMemberPanel*>(m_panels[LeagueMember].get());
}
LeagueManagerApplyPanel* LeagueManagerWnd::applyPanel() const {
    return dynamic_cast<LeagueManagerApplyPanel*>(m_panels[LeagueApply].get());
}
LeagueManagerLogPanel* LeagueManagerWnd::logPanel() const {
    return dynamic_cast<LeagueManagerLogPanel*>(m_panels[LeagueLog].get());
}

} // namespace kt
