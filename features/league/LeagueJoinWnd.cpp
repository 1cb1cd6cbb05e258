/*
 * Drives the window with three tabs where a player finds, creates or accepts a league. setData()
 * turns the received list into ranked records and keeps them in the window; the panels read them
 * through p_parent, so the list and invitation tabs work on the same records. Each panel sets up
 * its controls once, guarded by m_isinit, and refreshes its content at every initPanel(). Presses
 * go out as LeagueManager requests, and later changes come back through the window's
 * onAppliedChange() and onDeleteInviteLeague(), which touch a panel only while it is shown.
 */
#include "features/league/LeagueJoinWnd.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league/LeagueManager.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/settings/LanguageSettingWnd.h"
#include "tables/FixedRows.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <optional>

namespace kt {

namespace {

using D = LeagueDefine;

using widget::keyText;

// Shared by the search filter and the creation tab. The current id goes along with the callback,
// which receives the id the player picks.
void openLanguageChoice(LanguageSettingType type, int32_t current, std::function<void(int32_t)> choose) {
    Global::use<PopWindowManager>().open(WndNameDefine::LANGUAGE_SETTING_WND_NAME,
                                         Args{std::make_shared<LanguageSettingArgs>(type, std::move(choose), current)});
}

} // namespace

// Rows.

void LeagueJoinCell::initExtra() {
    // The button's callback can run later than this method, so it holds a Ref and tests it before
    // reading the row.
    engine::Ref<LeagueJoinCell> self(this);
    // The shared apply button works with 64-bit ids while the league calls take 32 bits, so each
    // id is narrowed on its way through.
    auto leagueId = [](int64_t id) { return static_cast<int32_t>(id); };
    m_applyLb = GroupJoinWnd::addApplyButton(
        root(),
        [self]() -> std::optional<int64_t> {
            // The id is looked up when the button asks for it, not captured here, so a cell that
            // has been given another league acts on the one it now holds. No data gives no id.
            if (!self || !self->m_data) {
                return std::nullopt;
            }
            return self->m_data->p_leagueid;
        },
        {.applied = [=](int64_t id) { return Global::use<LeagueManager>().getLeagueIsApply(leagueId(id)); },
         .apply = [=](int64_t id) { Global::use<LeagueManager>().send_league_apply_c2s(leagueId(id)); },
         .cancel = [=](int64_t id) { Global::use<LeagueManager>().send_league_cancel_apply_c2s(leagueId(id)); }});
    // A press on this sprite asks for the members of the row's league. The data is tested inside
    // the handler because the handler is registered once, whatever the cell holds later.
    if (m_rolenumSp) {
        widget::onRowClick(m_rolenumSp.get(), this, [](LeagueJoinCell& s) {
            if (s.m_data) {
                Global::use<LeagueManager>().send_league_query_members_c2s(s.m_data->p_leagueid);
            }
        });
    }
}

void LeagueJoinCell::onAppliedChange() {
    if (!m_data) {
        return;
    }
    // The state comes from LeagueManager and not from the row's record, so a redraw after applying
    // or cancelling needs no new row data.
    GroupJoinWnd::showApplied(m_applyLb.get(), Global::use<LeagueManager>().getLeagueIsApply(m_data->p_leagueid));
}

void LeagueInviteCell::SetData(const GridData& data) {
    // The type is checked before anything is built, so a wrong record leaves the cell as it was,
    // with only a log entry.
    if (!data.is<LeaguebinfoVo>()) {
        LoggerHelper::Error("LeagueInviteCell: a row that is not a league record is not shown");
        return;
    }
    // The flag template must be in place before the base class takes the data below. Later rows
    // given to the same cell skip this step.
    if (!templateHasCome()) {
        setCellGo(p_flagCellGo.get());
    }
    LeagueRowCell::SetData(data);
}

void LeagueInviteCell::initExtra() {
    engine::GameObject* go = root();
    keyText(widget::labelAt(go, "agreebtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_AGREE_STR");
    keyText(widget::labelAt(go, "refusebtn/btnLb"), "GUILD_LANGUAGE_GUILDMANAGER_BTN_REFUSE_STR");
    if (engine::GameObject* agree = widget::childAt(go, "agreebtn")) {
        // The handlers read m_data at the press, so accept and refuse apply to the league the row
        // holds at that moment.
        widget::onRowClick(agree, this, [](LeagueInviteCell& s) {
            if (s.m_data) {
                Global::use<LeagueManager>().send_league_accept_invite_c2s(s.m_data->p_leagueid);
            }
        });
    }
    if (engine::GameObject* refuse = widget::childAt(go, "refusebtn")) {
        widget::onRowClick(refuse, this, [](LeagueInviteCell& s) {
            if (s.m_data) {
                Global::use<LeagueManager>().send_league_delete_be_invited_c2s(s.m_data->p_leagueid);
            }
        });
    }
}

void LeagueInviteCell::drawExtra() {
    // Both labels are needed to work out the position; without either one the layout's own placing
    // stays.
    if (!m_guildleaderstrLb || !m_leaderLb) {
        return;
    }
    const engine::Vector3 caption = m_guildleaderstrLb->transform()->localPosition();
    engine::Vector3 at = m_leaderLb->transform()->localPosition();
    // The leader's name starts 6 units after the printed caption, whose width changes with the
    // language. With the caption at x 100 and 50 wide, the name goes to 100 + 50 + 6 = 156. Only x
    // changes; y and z keep their values.
    at.x = caption.x + static_cast<float>(m_guildleaderstrLb->printedWidth()) + 6.0f;
    m_leaderLb->transform()->setLocalPosition(at);
}

// League list.

std::vector<LeaguebinfoVoPtr> LeagueJoinPanel::filterLeagues(const std::vector<LeaguebinfoVoPtr>& list,
                                                             std::string_view text, int32_t languageId) {
    // Both conditions must hold, and null entries are dropped. With the text "Wolf" and language
    // 2, "Wolfpack" in language 2 is kept, while "wolves" in language 2 and "Wolf" in language 1
    // are left out.
    std::vector<LeaguebinfoVoPtr> out;
    for (const auto& l : list) {
        if (!l) {
            continue;
        }
        const bool named = text.empty() || l->p_leaguename.find(text) != std::string::npos;
        const bool spoken = languageId == 0 || l->p_language == languageId;
        if (named && spoken) {
            out.push_back(l);
        }
    }
    return out;
}

void LeagueJoinPanel::init() {
    // The controls are wired a single time, though initPanel() can run again. The chosen language
    // therefore survives a return to the tab, as it is reset to 0 only here.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* search = widget::childAt(go, "searchnode");
    m_input = UIUtils::componentAt<engine::ui::UIInput>(search, "ChatInput");
    m_languageLb = widget::labelAt(search, "languagebtn/btnLb");
    // Zero stands for every language, both in the filter and in the caption written by
    // updateLanguage().
    m_languageId = 0;
    if (m_input) {
        m_input->setDefaultText(UIUtils::lanStr("LEAGUE_INPUT_NAME_DEFAULT_STR"));
    }
    widget::onClick(widget::childAt(search, "searchbtn"), this, [](LeagueJoinPanel& p) { p.onClicksearchbtn(); });
    widget::onClick(widget::childAt(search, "languagebtn"), this, [](LeagueJoinPanel& p) { p.onClicklanguagebtn(); });
    engine::Ref<LeagueJoinPanel> self(this);
    m_rows.build(
        go, "LEAGUE_LIST_EMPTY_STR", GroupJoinWnd::JOIN_ROWS,
        [self](engine::GameObject& cellGo) {
            auto* cell = cellGo.AddComponent<LeagueJoinCell>();
            // The flag template is fetched from the window when a cell is made. The panel and its
            // parent are tested first, and without them the cell gets null.
            cell->setCellGo(self && self->p_parent ? self->p_parent->flagCellGo() : nullptr);
        },
        typeName(), "league");
}

void LeagueJoinPanel::initPanel() {
    // init() comes first because the two updates use the label and the rows it finds.
    init();
    updateLanguage();
    updateSearchResult();
}

void LeagueJoinPanel::show(const std::vector<LeaguebinfoVoPtr>& leagues) {
    m_rows.show(toGridData(leagues));
}

void LeagueJoinPanel::updateLanguage() {
    widget::setText(m_languageLb, m_languageId == 0 ? UIUtils::lanStr("LANGUAGE_ALL_LANGUAGE_STR")
                                                    : LeagueUtil::languageName(m_languageId));
}

void LeagueJoinPanel::updateSearchResult() {
    if (!p_parent || p_parent->getLeagueListData().empty()) {
        return;
    }
    // The filter here is the language alone: the typed name is passed as empty and counts only
    // when the search button is pressed. Choosing a language after a name search therefore lists
    // every league of that language again.
    show(filterLeagues(p_parent->getLeagueListData(), {}, m_languageId));
}

void LeagueJoinPanel::onClicksearchbtn() {
    // With no leagues at all there is nothing to search, so the player gets a tip and the rows
    // stay untouched.
    if (!p_parent || p_parent->getLeagueListData().empty()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("LEAGUE_LIST_CONDITION_EMPTY_STR");
        return;
    }
    // Compared as typed: the league names kept are unshaped, and shaping is for display only.
    const std::string text = TypedText::of(m_input.get());
    // An empty field is allowed and lists every league in the chosen language.
    show(filterLeagues(p_parent->getLeagueListData(), text, m_languageId));
}

void LeagueJoinPanel::onClicklanguagebtn() {
    engine::Ref<LeagueJoinPanel> self(this);
    openLanguageChoice(LanguageSettingType::LeagueSearchLanguage, m_languageId, [self](int32_t id) {
        if (self) {
            self->onChooseLanguage(id);
        }
    });
}

void LeagueJoinPanel::onChooseLanguage(int32_t languageId) {
    // The id is stored first, since both the caption and the filtered list are worked out from it.
    m_languageId = languageId;
    updateLanguage();
    updateSearchResult();
}

void LeagueJoinPanel::onAppliedLeagueChange(int32_t leagueId) {
    // Only the row of this league is meant to change, so the list is not filtered or rebuilt and
    // the player's search result stays.
    GroupJoinWnd::redrawApplied<LeagueJoinCell>(m_rows.grid.get(), leagueId);
}

// Creation.

void LeagueCreatePanel::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "left/titleLb"), "LEAGUE_CHANGE_FLAG_TITLE_STR");
    keyText(widget::labelAt(go, "right/guildLb"), "LEAGUE_NAME_STR");
    keyText(widget::labelAt(go, "createbtn/btnLb"), "LEAGUE_CREAT_STR");
    m_input = UIUtils::componentAt<engine::ui::UIInput>(go, "right/ChatInput");
    if (m_input) {
        m_input->setDefaultText(UIUtils::lanStr("LEAGUE_INPUT_NAME_DEFAULT_STR"));
    }
    m_costLb = widget::labelAt(go, "right/costnode/costLb");
    m_langugaeLb = widget::labelAt(go, "right/language/langugaeLb");
    // The flag template must have been given to p_flagCellGo by the window before the first
    // initPanel(), since the pickers are built from it only once.
    m_pickers.build(go, "right/flagnode/flagposnode", p_flagCellGo.get(), this);
    widget::onClick(widget::childAt(go, "right/language/changebtn"), this,
                    [](LeagueCreatePanel& p) { p.onClickLanguageBtn(); });
    widget::onClick(widget::childAt(go, "createbtn"), this, [](LeagueCreatePanel& p) { p.onClickcreateBtn(); });
    // The new league's language starts as the game's own. It is set here and not in initUI(), so a
    // language the player chose is kept when the tab is shown again.
    m_languageId = static_cast<int32_t>(GameLanguageManager::Instance().Lan());
}

void LeagueCreatePanel::initPanel() {
    init();
    initUI();
}

int32_t LeagueCreatePanel::cost() const {
    return LeagueUtil::getConstValue(Proto::fixed_rows::LEAGUE_CONST_VALUE_CREATE_COST);
}

void LeagueCreatePanel::initUI() {
    // A player who comes back to the tab keeps the parts chosen before; the first showing takes
    // the first background and emblem.
    m_pickers.fill(m_pickers.m_chooseflagbgId, m_pickers.m_chooseflagId, true, false);
    widget::setText(m_langugaeLb, LeagueUtil::languageName(m_languageId));
    const int32_t price = cost();
    widget::setText(m_costLb, std::to_string(price));
    // Without a main character manager the gold counts as 0, which marks any positive price as not
    // affordable.
    const int32_t gold = Global::get<MainCharManager>()
                             ? Global::get<MainCharManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_SELF_GOLD)
                             : 0;
    if (m_costLb) {
        // Having exactly the price is enough: at a price of 500, 500 gold gives the normal colour
        // and 499 the unfinished one.
        m_costLb->setColor(gold < price ? ColorDefine::UnFinishConditionColor : ColorDefine::NORMALNUMCOLOR);
    }
}

std::string LeagueCreatePanel::typedName() const {
    return TypedText::of(m_input.get());
}

void LeagueCreatePanel::onClickcreateBtn() {
    const std::string name = typedName();
    // typedName() strips markup first, so a field holding nothing but markup codes counts as empty
    // too.
    if (name.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("LEAGUE_NO_INPUT_NAME_TIP_STR"));
        return;
    }
    // Zero means that no background or no emblem is chosen, and a flag needs both, so the press
    // does nothing.
    if (m_pickers.m_chooseflagbgId == 0 || m_pickers.m_chooseflagId == 0) {
        return;
    }
    engine::Ref<LeagueCreatePanel> self(this);
    // The request waits for the player's confirmation of the price. The name is copied now, so it
    // is the one typed at the press even if the field changes while the dialog is open.
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("LEAGUE_CREATE_TIP_STR", {std::to_string(cost())}),
        [self, name](MessageResult) {
            // The parts and the language as they are when the player confirms.
            if (self) {
                Global::use<LeagueManager>().send_league_create_c2s(name, self->m_pickers.flagId(), self->m_languageId);
            }
        },
        nullptr);
}

void LeagueCreatePanel::onClickLanguageBtn() {
    engine::Ref<LeagueCreatePanel> self(this);
    // The panel may be gone by the time a language is picked, hence the Ref tested in the
    // callback.
    openLanguageChoice(LanguageSettingType::LeagueLanguage, m_languageId, [self](int32_t id) {
        if (self) {
            self->onChooseLanguage(id);
        }
    });
}

void LeagueCreatePanel::onChooseLanguage(int32_t languageId) {
    m_languageId = languageId;
    widget::setText(m_langugaeLb, LeagueUtil::languageName(m_languageId));
}

// Invitations.

void LeagueInvitePanel::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    engine::Ref<LeagueInvitePanel> self(this);
    m_rows.build(
        go, "LEAGUE_INVITE_EMPTY_STR", GroupJoinWnd::INVITE_ROWS,
        [self](engine::GameObject& cellGo) {
            auto* cell = cellGo.AddComponent<LeagueInviteCell>();
            // The cell only keeps the template here and builds the flag in SetData(), when its
            // first league arrives.
            cell->p_flagCellGo = self && self->p_parent ? self->p_parent->flagCellGo() : nullptr;
        },
        typeName(), "invitation");
}

void LeagueInvitePanel::initPanel() {
    init();
    // The list is worked out afresh at each showing, so it follows the invitations LeagueManager
    // knows at that time. Without a parent an empty list is shown.
    m_rows.show(toGridData(p_parent ? p_parent->getLeagueInviteListData() : std::vector<LeaguebinfoVoPtr>{}));
}

void LeagueInvitePanel::onDeleteInviteLeague(int32_t leagueId) {
    // There is no grid before init() has built the rows, and then there is nothing to remove.
    if (!m_rows.grid) {
        return;
    }
    // The row is found by league id and removed through its own data. An id without a cell removes
    // nothing.
    if (QVBaseCell* cell = m_rows.grid->GetCellById(GridDataId(int64_t{leagueId}))) {
        m_rows.grid->RemoveCellByData(cell->GetData());
    }
    // This runs after the removal, so that taking away the last invitation brings up the empty
    // tip.
    m_rows.showTipWhenEmpty();
}

// Window.

void LeagueJoinWnd::build(engine::GameObject* go) {
    if (engine::GameObject* bar = addTopBar()) {
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
    }
    // The tabs are listed in the order of the Tab enum, whose values 0, 1 and 2 also place the
    // panels below. Keep the two in step when adding one.
    addTabs({{{"top/joinbtn", "LEAGUE_LIST_STR"},
              {"top/createbtn", "LEAGUE_CREAT_STR"},
              {"top/invitebtn", "LEAGUE_INVITE_STR"}}});
    addPanel<LeagueJoinPanel>(LeagueJoinList, "Join", this);
    if (auto* create = addPanel<LeagueCreatePanel>(LeagueCreate, "Create", this)) {
        // The creation panel gets its own reference to the flag template, while the other two ask
        // the window for it whenever a cell is made.
        create->p_flagCellGo = p_flagGo;
    }
    addPanel<LeagueInvitePanel>(LeagueInviteList, "invite", this);
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUE_JOIN_WND, CloseSound::Back);
    keyText(widget::labelAt(go, "titlesp/titlelb"), "LEAGUE_LANGUAGE_STR");
}

void LeagueJoinWnd::setData(std::shared_ptr<const qz_net::league_list_s2c> data, engine::GameObject* flagcellgo) {
    // The check precedes every change, so a refused call leaves the records and the template of an
    // earlier one in place.
    if (!data) {
        LoggerHelper::Error("LeagueJoinWnd: opened without the league list; nothing is shown");
        return;
    }
    // The template is stored before dataCame(), because build() hands it to the creation panel.
    p_flagGo = flagcellgo;
    // Cleared first so that a second list replaces the earlier one and doesn't add to it.
    m_leagueinfo.clear();
    int32_t rank = 0;
    for (const auto& b : data->leagues) {
        // The rank is the place in the received order, counted from 1: the first league gets 1,
        // the second 2. The records are shared and const, so panels can pass them on without
        // changing them.
        m_leagueinfo.push_back(std::make_shared<const LeaguebinfoVo>(b, ++rank));
    }
    // The pending applications are set before dataCame(), so they are known when the rows are
    // first drawn.
    setApplied({data->applied_leagueids.begin(), data->applied_leagueids.end()});
    dataCame([this] { init(); });
}

void LeagueJoinWnd::initWnd() {
    // The tab bar must exist by now, as it is used without a test. The window opens on the league
    // list.
    m_tabbar->SetCrtTabIndex(LeagueJoinList);
}

std::vector<LeaguebinfoVoPtr> LeagueJoinWnd::getLeagueInviteListData() const {
    std::vector<LeaguebinfoVoPtr> out;
    const LeagueManager& mgr = Global::use<LeagueManager>();
    // Invitations are picked out of the received list, so they keep its order and rank, and an
    // invited league that isn't in that list doesn't appear.
    for (const auto& l : m_leagueinfo) {
        if (mgr.getIsInviteLeagueId(l->p_leagueid)) {
            out.push_back(l);
        }
    }
    return out;
}

void LeagueJoinWnd::onAppliedChange(int32_t leagueId, bool applied) {
    // The window's record changes whichever tab is open; only the redraw of the row depends on the
    // list panel being shown.
    markApplied(leagueId, applied);
    if (auto* panel = shownPanel<LeagueJoinPanel>(LeagueJoinList)) {
        panel->onAppliedLeagueChange(leagueId);
    }
}

void LeagueJoinWnd::onDeleteInviteLeague(int32_t leagueId) {
    // A hidden panel needs no removal here, because its initPanel() asks for the invitations
    // again.
    if (auto* panel = shownPanel<LeagueInvitePanel>(LeagueInviteList)) {
        panel->onDeleteInviteLeague(leagueId);
    }
}

LeagueJoinPanel* LeagueJoinWnd::joinPanel() const {
    // The cast gives null when the tab holds no panel of this type, so callers must test the
    // result.
    return dynamic_cast<LeagueJoinPanel*>(panelOf(LeagueJoinList));
}
LeagueCreatePanel* LeagueJoinWnd::createPanel() const {
    return dynamic_cast<LeagueCreatePanel*>(panelOf(LeagueCreate));
}
LeagueInvitePanel* LeagueJoinWnd::invitePanel() const {
    return dynamic_cast<LeagueInvitePanel*>(panelOf(LeagueInviteList));
}

} // namespace kt
