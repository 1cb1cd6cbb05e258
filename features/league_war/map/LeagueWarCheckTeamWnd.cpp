/*
 * Shows one gathering of the league war with its slots, its purchasable counters and, for the
 * player's own attacking gathering, the time left and the early start. The window's setData keeps
 * the gathering and the cell templates and hands init to dataCame; init builds the purchase node
 * and the slot grid, and initWnd lays them out for the player's part and the type of city. A slot
 * works out its one possible action from its data and uses the same answer to draw its button and
 * to handle the tap. Taps end in requests through LeagueWarManager, and the server's updates come
 * back through the onSelfGatherUpdate and onReveive methods, which redraw the affected part. The
 * purchase window is opened from the node with a copy of the current counters and adds up its
 * choice on its own.
 */
#include "features/league_war/map/LeagueWarCheckTeamWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CampDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/LeagueDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampManager.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueUtil.h"
#include "features/league/LeagueWndSupport.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/league.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/data/BaseData.h"

#include <algorithm>

namespace kt {

namespace {

using D = LeagueDefine;

// Height of one league's line at the king city. Both the placing of the lines in initTeamHead and
// the room kept for them in initWnd use it, so the slot list moves along when it changes.
constexpr int32_t KING_LINE_STEP = 36;
// Where the purchases stand at the king city: as high as they go under the window's title, above
// the leagues' lines.
constexpr float KING_BUY_Y = 224.0f;

using widget::keyText;

using leaguewnd::translatedTip;

int32_t setting(const Proto::FixedRow<Proto::league_war_common_proto>& row) {
    return LeagueUtil::getLeagueWarConstValue(row);
}

// Without a main character manager the value is 0, so goldShort then treats the player as having
// no gold.
int64_t selfAttr(int32_t key) {
    return Global::get<MainCharManager>() ? Global::get<MainCharManager>()->getAttrValueInt64(key) : 0;
}

// A purchase is tagged by the key of its counter's setting: the win streak and its reserve, or the
// magic uses and theirs.
constexpr std::string_view WIN_TAG = Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAX_WIN.key;
constexpr std::string_view WIN_SAVE_TAG = D::LEAGUEWAR_CONST_VALUE_MAX_WIN_SAVE;
constexpr std::string_view MAGIC_TAG = Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAGIC_WIN.key;
constexpr std::string_view MAGIC_SAVE_TAG = D::LEAGUEWAR_CONST_VALUE_MAGIC_WIN_SAVE;

// Splits the four tags into the two pairs. A tag that is neither of the win pair is taken as
// magic, also an unknown one.
bool isWinTag(std::string_view tag) {
    return tag == WIN_TAG || tag == WIN_SAVE_TAG;
}

std::string fraction(int64_t a, int64_t b) {
    return UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(a), std::to_string(b)});
}

} // namespace

// Purchase node.

void LeagueSelfBuyNode::init() {
    // Each row's children carry the row's name without its last four letters, "node":
    // "straightsnode" gives the base "straights" and so the label "straightsmaxstrLb" and the
    // button "straightsaddBtn". A new row has to follow this naming or its widgets are not found.
    engine::GameObject* go = gameObject();
    struct Row {
        const char* node;
        const char* caption;
        std::string_view tag;
    };
    static constexpr Row ROWS[] = {
        {"straightsnode", "GUILDBATTLE_MAX_WIN_TIMES_STR", WIN_TAG},
        {"straighttimesnode", "LEAGUEWAR_MAX_WIN_TIMES_SAVE_STR", WIN_SAVE_TAG},
        {"skillrecovernode", "LEAGUEWAR_MAGIC_RESERVE_TIME_STR", MAGIC_TAG},
        {"skillrecovertimesnode", "LEAGUEWAR_MAGIC_RESERVE_TIME_SAVE_STR", MAGIC_SAVE_TAG},
    };
    for (const Row& r : ROWS) {
        engine::GameObject* row = widget::childAt(go, r.node);
        const std::string base = std::string(r.node).substr(0, std::string_view(r.node).size() - 4);
        keyText(widget::labelAt(row, base + "maxstrLb"), r.caption);
        // The handler keeps a view of the tag, not a copy of its text. That holds because the four
        // tags are compile-time constants whose characters last as long as the program.
        const std::string_view tag = r.tag;
        widget::onClick(widget::childAt(row, base + "addBtn"), this,
                        [tag](LeagueSelfBuyNode& n) { n.onClickAdd(tag); });
    }
}

// The counters are stored before dataCame is called, because the drawing reads them from the
// fields.
void LeagueSelfBuyNode::setData(int32_t gatherid, int32_t straights, int32_t straight_times, int32_t skill_recovers,
                                int32_t skill_recover_times, bool isattack) {
    m_gatherid = gatherid;
    m_straights = straights;
    m_straight_times = straight_times;
    m_skill_recovers = skill_recovers;
    m_skill_recover_times = skill_recover_times;
    m_isattack = isattack;
    dataCame([this] { init(); });
}

// An attacking gathering has no reserves to buy, so both reserve rows are hidden for it. Their
// labels are filled all the same, which lets the update methods write them without asking for the
// side.
void LeagueSelfBuyNode::initUI() {
    engine::GameObject* go = gameObject();
    widget::show(widget::childAt(go, "straighttimesnode"), !m_isattack);
    widget::show(widget::childAt(go, "skillrecovertimesnode"), !m_isattack);
    updatestraighttimes();
    updaterecovertimes();
}

// The current count is shown against its maximum and the reserve as a plain number. The maximum is
// read again at each draw and not kept in the node.
void LeagueSelfBuyNode::updatestraighttimes() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "straightsnode/straightsmaxLb"),
                    fraction(m_straights, LeagueUtil::getLeagueMaxWinTimes()));
    widget::setText(widget::labelAt(go, "straighttimesnode/straighttimesmaxLb"), std::to_string(m_straight_times));
}

void LeagueSelfBuyNode::updaterecovertimes() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "skillrecovernode/skillrecovermaxLb"),
                    fraction(m_skill_recovers, LeagueUtil::getLeagueMaxMagicTimes()));
    widget::setText(widget::labelAt(go, "skillrecovertimesnode/skillrecovertimesmaxLb"),
                    std::to_string(m_skill_recover_times));
}

// Stores and redraws this pair of counters only; the magic pair has its own message and method.
// While the node is not ready the values are neither stored nor drawn.
void LeagueSelfBuyNode::onReveiveStraightTimesUpdata(int32_t straights, int32_t straight_times) {
    if (!getIsReady()) {
        return;
    }
    m_straights = straights;
    m_straight_times = straight_times;
    updatestraighttimes();
}

void LeagueSelfBuyNode::onReveiveSkillRecoverTimesUpdata(int32_t skill_recovers, int32_t skill_recover_times) {
    if (!getIsReady()) {
        return;
    }
    m_skill_recovers = skill_recovers;
    m_skill_recover_times = skill_recover_times;
    updaterecovertimes();
}

// Purchases are for members of the gathering, so anyone else gets a tip and no window. Both
// buttons of a pair open the same window: the tag only decides whether the win counters or the
// magic counters go along as the current values.
void LeagueSelfBuyNode::onClickAdd(std::string_view tag) {
    if (!Global::use<LeagueWarManager>().getIsSelfGatherId(m_gatherid)) {
        translatedTip("LEAGUEWAR_UNJOINED_BUY_TIP_STR");
        return;
    }
    const bool win = isWinTag(tag);
    // The tag becomes a string of its own here, so the window's data does not depend on the view
    // the button handler holds.
    auto data =
        std::make_shared<LeagueWarBuyTimesWndData>(m_gatherid, std::string(tag), win ? m_straights : m_skill_recovers,
                                                   win ? m_straight_times : m_skill_recover_times, m_isattack);
    Global::use<PopWindowManager>().open(WndNameDefine::LEAGUEWAR_BUYTIMES_WND, Args{data});
}

// Purchase window.

void LeagueWarBuyTimesWnd::init() {
    engine::GameObject* go = gameObject();
    closeOnRelease(widget::childAt(go, "closebtn"), WndNameDefine::LEAGUEWAR_BUYTIMES_WND, CloseSound::Back);
    // Both choosers have the same buttons under different nodes, so one loop wires them. The flag
    // is captured by value, since the loop variable is gone when a button is pressed.
    for (const bool first : {true, false}) {
        engine::GameObject* buttons = widget::childAt(go, first ? "firstnode/buttonnode" : "secondnode/buttonnode");
        widget::onClick(widget::childAt(buttons, "reduceonebtn"), this,
                        [first](LeagueWarBuyTimesWnd& w) { w.onReduce(first, 1); });
        widget::onClick(widget::childAt(buttons, "reducetenbtn"), this,
                        [first](LeagueWarBuyTimesWnd& w) { w.onReduce(first, 10); });
        widget::onClick(widget::childAt(buttons, "addonebtn"), this,
                        [first](LeagueWarBuyTimesWnd& w) { w.onAdd(first, 1); });
        widget::onClick(widget::childAt(buttons, "addtenbtn"), this,
                        [first](LeagueWarBuyTimesWnd& w) { w.onAdd(first, 10); });
    }
    widget::onClick(widget::childAt(go, "bottom/buyBtn"), this, [](LeagueWarBuyTimesWnd& w) { w.onClickBuy(); });
    widget::setText(widget::labelAt(go, "pricenode/pricestrLb"),
                    UIUtils::lanStr("COMMON_MAOHAO_STR", {UIUtils::lanStr("Common_Total_Price_Str")}));
    keyText(widget::labelAt(go, "titleLb"), "Common_Buy_Str");
    keyText(widget::labelAt(go, "bottom/buyBtn/buyBtnLb"), "Common_Buy_Str");
}

// The window copies the data and works on that copy: the limits in getFirstMaxCanBuyCount and
// getSecondMaxBuyCount are counted from the values the window was given.
void LeagueWarBuyTimesWnd::setData(const LeagueWarBuyTimesWndData& data) {
    m_data = std::make_unique<LeagueWarBuyTimesWndData>(data);
    dataCame([this] { init(); });
}

bool LeagueWarBuyTimesWnd::getIsWinTimes() const {
    return m_data && isWinTag(m_data->p_buytag);
}

// Reads m_data without a check, so it must run after setData. For an attacking gathering the
// second chooser is hidden together with its buttons, which leaves the first count as the only one
// to choose.
void LeagueWarBuyTimesWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::show(widget::childAt(go, "secondnode"), !m_data->p_isattack);
    const bool win = getIsWinTimes();
    keyText(widget::labelAt(go, "firstnode/firsttipssp/firsttipsLb"),
            win ? "LEAGUEWAR_BUY_MAX_WIN_TIMES_STR" : "LEAGUEWAR_BUY_MAGIC_TIMES_STR");
    keyText(widget::labelAt(go, "secondnode/secondtipssp/secondtipsLb"),
            win ? "LEAGUEWAR_BUY_MAX_WIN_TIMES_SAVE_STR" : "LEAGUEWAR_BUY_MAGIC_TIMES_SAVE_STR");
    keyText(widget::labelAt(go, "bottom/bottomtipLb"),
            win ? "LEAGUEWAR_BUY_MAX_WIN_TIP_STR" : "LEAGUEWAR_BUY_MAGIC_TIP_STR");
    updatePrice();
}

// Without data getIsWinTimes is false, and the magic price is the one returned. The same choice
// decides the caps and the captions, so price and text belong to the same pair.
int32_t LeagueWarBuyTimesWnd::firstPrice() const {
    return setting(getIsWinTimes() ? Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAX_WIN_COST
                                   : Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAGIC_WIN_COST);
}

int32_t LeagueWarBuyTimesWnd::secondPrice() const {
    return setting(getIsWinTimes() ? Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAX_WIN_SAVE_COST
                                   : Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAGIC_WIN_SAVE_COST);
}

// Prices are summed in 64 bits: a large choice at a high unit price must not wrap to a small or
// negative total that the gold test then passes.
void LeagueWarBuyTimesWnd::updatePrice() {
    engine::GameObject* go = gameObject();
    // For example, 3 at a price of 20 and 2 at a price of 50 give 60 + 100 = 160. Each price is
    // widened before it is multiplied; widening the finished product would come too late.
    const int64_t total = int64_t{firstPrice()} * m_firstbuytimes + int64_t{secondPrice()} * m_secondbuytimes;
    widget::setText(widget::labelAt(go, "pricenode/priceLb"), std::to_string(total));
    widget::setText(widget::labelAt(go, "firstnode/buttonnode/numbgsp/numLb"), std::to_string(m_firstbuytimes));
    widget::setText(widget::labelAt(go, "secondnode/buttonnode/numbgsp/numLb"), std::to_string(m_secondbuytimes));
}

// How many more fit under the cap: with a cap of 10 and 7 in hand the answer is 3, and at the cap
// it is 0, which makes onAdd refuse the first step. Without data the whole cap is returned.
int32_t LeagueWarBuyTimesWnd::getFirstMaxCanBuyCount() const {
    const int32_t cap = getIsWinTimes() ? LeagueUtil::getLeagueMaxWinTimes() : LeagueUtil::getLeagueMaxMagicTimes();
    return cap - (m_data ? m_data->p_currenttimes : 0);
}

int32_t LeagueWarBuyTimesWnd::getSecondMaxBuyCount() const {
    const int32_t cap =
        getIsWinTimes() ? LeagueUtil::getLeagueMaxActionSaveTimes() : LeagueUtil::getLeagueMaxMagicSaveTimes();
    return cap - (m_data ? m_data->p_currentsavetimes : 0);
}

// Asks whether the gold covers the present choice plus one more of the given kind. With 3 chosen
// at 20 and 2 at 50, one more of the first kind needs 80 + 100 = 180: 179 gold is short, exactly
// 180 is enough.
bool LeagueWarBuyTimesWnd::goldShort(bool first) const {
    const int64_t gold = selfAttr(AttrKeyDefine::ATTR_SELF_GOLD);
    const int64_t need = int64_t{firstPrice()} * (m_firstbuytimes + (first ? 1 : 0)) +
                         int64_t{secondPrice()} * (m_secondbuytimes + (first ? 0 : 1));
    return gold < need;
}

bool LeagueWarBuyTimesWnd::getFirstMaxExtentRes() const {
    return goldShort(true);
}

bool LeagueWarBuyTimesWnd::getSecondMaxExtentRes() const {
    return goldShort(false);
}

// The count stops at 0, so taking 10 from 7 leaves 0 and not -3. A negative count would lower the
// total price and end up in the request.
void LeagueWarBuyTimesWnd::onReduce(bool first, int32_t by) {
    int32_t& count = first ? m_firstbuytimes : m_secondbuytimes;
    count = std::max(count - by, 0);
    updatePrice();
}

void LeagueWarBuyTimesWnd::onAdd(bool first, int32_t by) {
    if (!m_data) {
        return;
    }
    // A reference, so that the changes below reach the member itself and updatePrice then reads
    // the new value.
    int32_t& count = first ? m_firstbuytimes : m_secondbuytimes;
    const int32_t limit = first ? getFirstMaxCanBuyCount() : getSecondMaxBuyCount();
    // The cap is tested before the gold, so a player who is at the cap is told about the cap even
    // when the gold is short as well.
    if (count >= limit) {
        if (first) {
            translatedTip(getIsWinTimes() ? "LEAGUEWAR_EXTENT_BUYWINTIMES_STR" : "LEAGUEWAR_EXTENT_BUYMAGICTIMES_STR");
        } else if (!getIsWinTimes() && int64_t{m_secondbuytimes} < LeagueUtil::getLeagueMaxActionSaveTimes()) {
            // Below the action points' share the energy is what ran out.
            translatedTip("LEAGUEWAR_EXTENT_BUYWINTIMES_ENERGY_STR");
        } else {
            translatedTip("LEAGUEWAR_EXTENT_BUYWINTIMES_ACTION_STR");
        }
        return;
    }
    if (goldShort(first)) {
        translatedTip("LEAGUEWAR_EXTENT_BUYTIMES_GOLD_STR");
        return;
    }
    // A step of ten that would pass the limit stops on it: with a limit of 15 and 8 chosen, 18 is
    // too many and the count becomes 15. A single step needs no such cut, because the count is
    // known to be below the limit here.
    if (by > 1 && limit < count + by) {
        count = std::max(limit, 1);
    } else {
        count += by;
    }
    updatePrice();
}

void LeagueWarBuyTimesWnd::onClickBuy() {
    if (!m_data) {
        return;
    }
    // With nothing chosen there is nothing to ask the server for, so the request is stopped with a
    // tip.
    if (m_firstbuytimes == 0 && m_secondbuytimes == 0) {
        translatedTip("LEAGUEWAR_BUY_TIMES_CHOOSE_TIP_STR");
        return;
    }
    const bool win = getIsWinTimes();
    if (m_firstbuytimes == 0) {
        if (win && m_data->p_currenttimes == setting(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAGIC_WIN_DEFAULT)) {
            translatedTip("LEAGUEWAR_BUY_TIMES_FIRST_STRAIGHT_STR");
            return;
        }
        // Reserve magic uses cannot be bought alone while the current count is 0. Choosing 0 and 2
        // in reserve is stopped, choosing 1 and 2 in reserve goes through.
        if (!win && m_data->p_currenttimes == 0) {
            translatedTip("LEAGUEWAR_BUY_TIMES_FIRST_MAGIC_STR");
            return;
        }
    }
    // Both counts go out in one request, and either may be 0 but not both. Nothing here changes
    // the counters: the new values come with the server's update messages.
    if (win) {
        Global::use<LeagueWarManager>().send_league_war_buy_straight_c2s(m_data->p_gatherid, m_firstbuytimes,
                                                                         m_secondbuytimes);
    } else {
        Global::use<LeagueWarManager>().send_league_war_buy_skill_recover_c2s(m_data->p_gatherid, m_firstbuytimes,
                                                                              m_secondbuytimes);
    }
}

// Slot cell.

void LeagueWarCheckTeamRoleCell::init() {
    // Both SetRoleCellGo and SetData call this, and a cell gets new data again and again, so the
    // flag keeps the tap handler from being attached more than once.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    if (engine::GameObject* btn = widget::childAt(gameObject(), "actionBtn")) {
        widget::onRowClick(btn, this, [](LeagueWarCheckTeamRoleCell& c) { c.onClickAction(); });
    }
}

// The template and the slot's data may come in either order: this method and SetData both end in
// updateUI, which draws nothing until the cell is ready. The portrait is made once and kept when
// the cell is used for another slot.
void LeagueWarCheckTeamRoleCell::SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* grid) {
    m_iscellready = true;
    init();
    if (!m_roleCell && rolecellGo) {
        engine::GameObject* head = engine::Instantiate(rolecellGo, widget::childAt(gameObject(), "rolenode"));
        head->SetActive(true);
        auto* cell = head->AddComponent<BaseRoleCell>();
        cell->p_isshowName = false;
        cell->p_othergrid = grid;
        m_roleCell = cell;
    }
    updateUI();
}

void LeagueWarCheckTeamRoleCell::SetData(const GridData& data) {
    auto d = data.as<LeagueWarCheckTeamRoleCellData>();
    if (!d) {
        // Data of another type is refused and the cell keeps what it had, since the drawing relies
        // on slot data being there.
        LoggerHelper::Error("LeagueWarCheckTeamRoleCell: a slot without slot data is not shown");
        return;
    }
    m_data = std::move(d);
    init();
    updateUI();
}

// Slots are numbered from 1, so the 0 of a cell without data matches no slot.
GridDataId LeagueWarCheckTeamRoleCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_teamroleData.p_index : 0});
}

void LeagueWarCheckTeamRoleCell::onUpdateCell(const qz_net::l_war_t_member& member) {
    if (!m_data) {
        return;
    }
    m_data->p_teamroleData.updateData(member);
    updateUI();
}

// A seat counts as taken when the flag is set and the role id is not 0; one of the two is not
// enough. The method reads m_data unchecked, so callers make sure of it first.
bool LeagueWarCheckTeamRoleCell::hasMember() const {
    const LeagueWarMemberVo& m = m_data->p_teamroleData;
    return m.p_ishaverole && m.p_role.roleid != 0;
}

// The order of the tests decides. The player's own seat is settled before the right to kick is
// looked at, so a player with that right sees Quit and not Kick on their own seat. Someone else's
// seat without that right gives JoinDisabled: the join button is shown but cannot be pressed.
LeagueWarCheckTeamRoleCell::Action LeagueWarCheckTeamRoleCell::action() const {
    if (!m_data || !m_data->p_iscanjoin) {
        return Action::None;
    }
    const LeagueWarMemberVo& m = m_data->p_teamroleData;
    if (!hasMember()) {
        return Action::Join;
    }
    if (m.p_role.roleid == leaguewar::selfRoleId()) {
        return Action::Quit;
    }
    if (Global::use<CampManager>().getIshaveCompetenceToPosition(CampDefine::CampOptType::KICKOUTGATHER,
                                                                 m.p_force_position)) {
        return Action::Kick;
    }
    return Action::JoinDisabled;
}

void LeagueWarCheckTeamRoleCell::updateUI() {
    if (!getIsReady()) {
        return;
    }
    engine::GameObject* go = gameObject();
    const LeagueWarMemberVo& m = m_data->p_teamroleData;
    const bool member = hasMember();
    widget::setText(widget::labelAt(go, "indexLb"), std::to_string(m.p_index));
    widget::show(widget::childAt(go, "rolenode"), member);
    auto* name = widget::labelAt(go, "nameLb");
    widget::show(name, member);
    auto* pos = widget::spriteAt(go, "possp");
    // An empty seat looks up no row, and a position without a row is allowed: in both cases the
    // badge is hidden instead of keeping the icon of the slot drawn before.
    const auto* posRow = member ? Proto::findRow<Proto::force_pos_proto>(m.p_force_position, Proto::mayLack) : nullptr;
    widget::show(pos, posRow != nullptr);
    if (posRow) {
        widget::setSprite(pos, posRow->tag_icon.str());
    }
    if (member) {
        // The name's text is set first and its colour by title afterwards. For an empty seat
        // neither is touched, as the label is hidden above.
        widget::setPlayerText(name, m.p_role.rolename);
        RoleUtil::setRoleNameByTitle(name, m.p_role.role_title);
        if (m_roleCell) {
            m_roleCell->SetData(std::make_shared<World::BaseData>(m.p_role));
        }
    }
    engine::GameObject* btn = widget::childAt(go, "actionBtn");
    const Action a = action();
    widget::show(btn, a != Action::None);
    // The player's own seat stands out: its own background and the yellow button.
    const bool own = a == Action::Quit;
    widget::show(widget::childAt(go, "otherbg"), !own);
    widget::show(widget::childAt(go, "selfbg"), own);
    const std::string style(own ? ColorDefine::YellowBtnSmallPath : ColorDefine::BlueBtnSmallPath);
    if (auto* sp = btn ? btn->GetComponent<engine::ui::UISprite>() : nullptr) {
        sp->setSpriteName(style);
    }
    if (auto* b = btn ? btn->GetComponent<engine::ui::UIButton>() : nullptr) {
        b->setNormalSprite(style);
        b->pressed = own ? ColorDefine::YellowBtnPressedColor : ColorDefine::BlueBtnPressedColor;
    }
    auto* lb = widget::labelAt(btn, "btnLb");
    if (lb) {
        lb->setEffectColor(own ? ColorDefine::YellowBtnBandingColor : ColorDefine::BlueBtnBandingColor);
    }
    switch (a) {
    case Action::Quit:
        keyText(lb, "GUILD_CAR_LANGUAGE_WAIT_TEAM_LEVEL_BTN_STR");
        break;
    case Action::Kick:
        keyText(lb, "COMMON_KICK_OUT_STR");
        break;
    case Action::Join:
    case Action::JoinDisabled:
        keyText(lb, "MUTIL_TEAM_JOIN_STR");
        break;
    case Action::None:
        break;
    }
    // Set on each draw and in both directions: a cell that showed a disabled join button before
    // must get a working one when it is drawn with another action.
    if (auto* b = btn ? btn->GetComponent<engine::ui::UIButton>() : nullptr) {
        b->setIsEnabled(a != Action::JoinDisabled);
    }
}

void LeagueWarCheckTeamRoleCell::onClickAction() {
    // The same conditions are tested again at the tap, because the data may have changed since the
    // button was drawn. A slot without a city (0) reacts to nothing.
    if (!m_data || !m_data->p_iscanjoin || m_data->p_cityId == 0) {
        return;
    }
    // Action, gathering, slot and role are read now and captured by value below. The player may
    // answer the dialog much later, when this cell can already show another slot, and the request
    // must still be about the one that was tapped.
    const Action a = action();
    const int32_t gather = m_data->p_gatherid;
    const int32_t slot = m_data->p_teamroleData.p_index;
    const int64_t role = m_data->p_teamroleData.p_role.roleid;
    auto confirm = [](std::string text, std::function<void()> then) {
        DialogArgs args;
        args.info = std::move(text);
        // The answer can come after the manager is gone, for instance when the session has ended,
        // so it is looked up again before the request is sent.
        args.btnLeftFunc = [then = std::move(then)](MessageResult) {
            if (Global::get<LeagueWarManager>()) {
                then();
            }
        };
        Global::use<DialogManager>().ShowCommonDialog(args);
    };
    switch (a) {
    case Action::Quit:
        confirm(UIUtils::lanStr("LEAGUEWAR_TEAM_QUIT_TIP_STR"),
                [] { Global::use<LeagueWarManager>().send_league_war_quit_gather_c2s(); });
        break;
    case Action::Kick:
        confirm(
            UIUtils::lanStr("GUILD_BATTLE_KICK_OTHER_TIP_STR",
                            {HtmlUtils::getWidgetColorText(
                                PlayerText::literal(m_data->p_teamroleData.p_role.rolename),
                                RoleUtil::getRoleNameColorByTitle(m_data->p_teamroleData.p_role.role_title))}),
            [gather, role] { Global::use<LeagueWarManager>().send_league_war_kick_gather_member_c2s(gather, role); });
        break;
    case Action::Join: {
        // There are three cases. Without a gathering the player joins at once. In this same
        // gathering the tap only changes the seat and asks nothing: a member of gathering 7 who
        // taps its slot 4 sends 7 and 4 straight away. Leaving another gathering has to be
        // confirmed, and the dialog names the city of the one being left.
        const int32_t current = Global::use<LeagueWarManager>().data().p_gatherid;
        if (current == 0) {
            Global::use<LeagueWarManager>().send_league_war_join_gather_c2s(gather, slot);
        } else if (current == gather) {
            Global::use<LeagueWarManager>().send_league_war_quit_and_join_gather_c2s(gather, slot);
        } else {
            const auto* city = leaguewar::cityRow(Global::use<LeagueWarManager>().data().p_gathercity);
            // A city without a row gives an empty name, and the question is still asked.
            confirm(UIUtils::lanStr(
                        "LEAGUEWAR_TEAM_CHANGE_TEAM_TIP_STR",
                        {HtmlUtils::getWidgetColorText(city ? UIUtils::lanStr(city->namekey.str()) : std::string(),
                                                       ColorDefine::BROWNCOLOR_HTML)}),
                    [gather, slot] {
                        Global::use<LeagueWarManager>().send_league_war_quit_and_join_gather_c2s(gather, slot);
                    });
        }
        break;
    }
    case Action::JoinDisabled:
    case Action::None:
        break;
    }
}

// King-city league line.

void LeagueWarCheckTeamHeadCell::setData(const LeagueWarGatherHeadVo& data) {
    m_data = std::make_unique<LeagueWarGatherHeadVo>(data);
    dataCame([this] { keyText(widget::labelAt(gameObject(), "memberstrLb"), "GUILDBATTLE_LANGUAGE_APPLY_NUM_STR"); });
}

void LeagueWarCheckTeamHeadCell::drawWhenReady() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "leaguenameLb"),
                    UIUtils::lanStr("LEAGUEWAR_TEAN_OF_LEAGUE_STR", {PlayerText::literal(m_data->p_leaguename)}));
    widget::setText(widget::labelAt(go, "memberLb"), fraction(m_data->p_cur_member_count, m_data->p_max_member_count));
}

// Window.

void LeagueWarCheckTeamWnd::init() {
    engine::GameObject* go = gameObject();
    // Needs both the place in the layout and the node template from setData. If one is missing the
    // error is logged and m_buytimesnode stays empty, which is why each later use tests it.
    if (engine::GameObject* buyform = widget::childAt(go, "top/buyform"); buyform && m_buytimesnodego) {
        engine::GameObject* node = engine::Instantiate(m_buytimesnodego.get(), buyform);
        node->SetActive(true);
        m_buytimesnode = node->AddComponent<LeagueSelfBuyNode>();
    } else {
        LoggerHelper::Error("LeagueWarCheckTeamWnd: no purchase area or node; the counters are not shown");
    }
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    if (content && m_teamrolecellgo) {
        auto* grid = content->AddComponent<QVGridList>();
        // Six columns of 136 make 816, which fits into the 856 of width that initWnd falls back
        // on.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 136,
                          .cellH = 202,
                          .colNum = 6,
                          .rowNum = 1,
                          .startX = 96,
                          .startY = -140,
                          .changePageDis = 50,
                          .totaladd = false,
                          .cellPrefabObj = m_teamrolecellgo});
        // The grid's callback holds a Ref and not the bare pointer, so that a cell created after
        // the window is gone finds it empty and returns.
        engine::Ref<LeagueWarCheckTeamWnd> self(this);
        // The callback is added before the grid is initialised and filled, so that no cell can be
        // created without its portrait template. An object that already has the cell component
        // keeps it, as a second one would draw over the first.
        grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
            if (!cellGo || !self) {
                return;
            }
            auto* cell = cellGo->GetComponent<LeagueWarCheckTeamRoleCell>();
            if (!cell) {
                cell = cellGo->AddComponent<LeagueWarCheckTeamRoleCell>();
            }
            cell->SetRoleCellGo(self->m_rolecellgo.get(), nullptr);
        });
        grid->init();
        m_grid = grid;
        if (engine::GameObject* view = widget::childAt(go, "contentview")) {
            // The position from the layout, read before initWnd moves the view. The height changes
            // with the kind of city, while x and z are taken from here each time.
            m_gridPos = view->transform()->localPosition();
        }
    } else {
        LoggerHelper::Error("LeagueWarCheckTeamWnd: no slot list or slot template; the slots are not shown");
    }
    // The line in the layout serves only as the template for initTeamHead, so it is hidden here
    // and each copy has to be switched on.
    m_kingtitleGo = widget::childAt(go, "top/titlenode/teamheadcell");
    widget::show(m_kingtitleGo.get(), false);
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, CloseSound::Back);
    widget::onClick(widget::childAt(go, "bottom/selfbottom/startBtn"), this,
                    [](LeagueWarCheckTeamWnd& w) { w.onClickStart(); });
    widget::onClick(widget::childAt(go, "explainBtn"), this, [](LeagueWarCheckTeamWnd&) {
        Global::use<PopWindowManager>().open(
            WndNameDefine::EXPLAIN_WND, Args{static_cast<int32_t>(ExplainDefine::ExplainType::GATHERJOIN_EXPLAIN)});
    });
    keyText(widget::labelAt(go, "titleLb"), "LEAGUEWAR_SELF_GATHER_WND_TITLE_STR");
    keyText(widget::labelAt(go, "top/titlenode/singlenode/memberstrLb"), "GUILDBATTLE_LANGUAGE_APPLY_NUM_STR");
    keyText(widget::labelAt(go, "bottom/timenode/timestrLb"), "LEAGUEWAR_GATHER_TIME_STR");
    keyText(widget::labelAt(go, "bottom/selfbottom/startBtn/btnLb"), "LEAGUEWAR_FORCESTART_BTN_STR");
    keyText(widget::labelAt(go, "explainBtn/btnLb"), "Common_Explain_STR");
}

// The gathering and the three templates are stored before dataCame is called, because init builds
// the purchase node and the grid from them. A call without a gathering changes nothing and leaves
// the window undrawn.
void LeagueWarCheckTeamWnd::setData(std::shared_ptr<LeagueWarGatherData> data, engine::GameObject* teamrolecellGo,
                                    engine::GameObject* buytimesnode, engine::GameObject* rolecellgo) {
    if (!data) {
        LoggerHelper::Error("LeagueWarCheckTeamWnd: opened without a gathering; nothing is shown");
        return;
    }
    m_data = std::move(data);
    m_teamrolecellgo = teamrolecellGo;
    m_buytimesnodego = buytimesnode;
    m_rolecellgo = rolecellgo;
    dataCame([this] { init(); });
}

void LeagueWarCheckTeamWnd::initWnd() {
    engine::GameObject* go = gameObject();
    const LeagueWarGatherData& d = *m_data;
    const bool attack = d.p_faction == static_cast<int32_t>(D::LeagueWarFactionState::ATTACK);
    engine::GameObject* buyform = widget::childAt(go, "top/buyform");
    engine::GameObject* timeform = widget::childAt(go, "bottom/timenode");
    engine::GameObject* selfbottom = widget::childAt(go, "bottom/selfbottom");
    engine::GameObject* startBtn = widget::childAt(selfbottom, "startBtn");
    if (d.p_isself) {
        widget::show(buyform, true);
        widget::show(selfbottom, true);
        // The early start and the time left belong together and are shown only when the player's
        // own gathering attacks and may be started early. The purchase area is shown on either
        // side, and the node itself hides the reserves for attackers.
        const bool early = d.getIsCanShowForceStart() && attack;
        widget::show(startBtn, early);
        widget::show(timeform, early);
        if (m_buytimesnode) {
            m_buytimesnode->setData(d.p_gatherid, d.p_straights, d.p_straight_times, d.p_skill_recovers,
                                    d.p_skill_recover_times, attack);
        }
    } else {
        widget::show(buyform, false);
        widget::show(timeform, false);
        widget::show(selfbottom, false);
    }
    engine::GameObject* view = widget::childAt(go, "contentview");
    auto* background = widget::spriteAt(go, "contentbg");
    // The view hangs from its top-left corner, where the list places its slots: it grows or shrinks
    // downwards from there, from the size its layout gives it, the list's touch area and the
    // background behind it with it.
    const engine::Vector2 laid =
        m_grid && m_grid->layoutViewSize() ? *m_grid->layoutViewSize() : engine::Vector2{856.0f, 280.0f};
    // The view is placed by its top edge, the background by its centre. For y = 6 and 60 less than
    // a height of 280, the list is 220 high and the background's centre lies at 6 - 110 = -104,
    // half the width to the right of the view's left edge.
    auto placeList = [&](float y, float extraHeight) {
        if (view) {
            view->transform()->setLocalPosition({m_gridPos.x, y, m_gridPos.z});
        }
        const int width = static_cast<int>(laid.x);
        const int height = static_cast<int>(laid.y + extraHeight);
        if (m_grid) {
            m_grid->UpdateComponentSize(width, height);
        }
        if (background) {
            background->setDimensions(width, height);
            background->transform()->setLocalPosition(
                {m_gridPos.x + laid.x / 2.0f, y - static_cast<float>(height) / 2.0f, m_gridPos.z});
        }
    };
    engine::GameObject* single = widget::childAt(go, "top/titlenode/singlenode");
    engine::GameObject* king = widget::childAt(go, "top/titlenode/kingnode");
    if (leaguewar::cityType(d.p_city) == static_cast<int32_t>(D::LeagueWarCityType::KING)) {
        widget::show(single, false);
        widget::show(king, true);
        // Has to run before the list is placed: belowLines counts the lines this call creates.
        initTeamHead();
        // Each league's line takes its step, downwards from the king node: the slot list stands
        // where it does at the king city, or lower, below the last league's line.
        const float lines = king ? go->transform()->InverseTransformPoint(king->transform()->position()).y : 0.0f;
        // The lines lie at 0, -36, -72 and so on from the king node, each half a step high to
        // either side. With three of them the last one ends 36 * 2.5 = 90 below the node; if the
        // node is at 60, that is -30, so a list meant for 6 moves down to -30. Without lines the
        // wanted height stands.
        const auto belowLines = [&](float y) {
            const size_t n = m_headcells.size();
            const float lastBottom =
                lines - static_cast<float>(KING_LINE_STEP) * (static_cast<float>(n) - 0.5f);
            return n == 0 ? y : std::min(y, lastBottom);
        };
        if (d.p_isself) {
            if (buyform) {
                const engine::Vector3 p = buyform->transform()->localPosition();
                buyform->transform()->setLocalPosition({p.x, KING_BUY_Y, p.z});
            }
            placeList(belowLines(6.0f), -60.0f);
        } else {
            placeList(belowLines(70.0f), 0.0f);
        }
    } else {
        widget::show(single, true);
        widget::show(king, false);
        widget::setText(widget::labelAt(single, "leaguenameLb"),
                        UIUtils::lanStr("LEAGUEWAR_TEAN_OF_LEAGUE_STR", {PlayerText::literal(d.p_leaguename)}));
        widget::setText(
            widget::labelAt(single, "memberLb"),
            fraction(static_cast<int64_t>(d.p_members.size()), LeagueUtil::getLeagueWarCityMaxMemberByCity(d.p_city)));
        // In someone else's gathering the purchase area is hidden, and the list takes its room: it
        // starts at 156 and is 94 higher, 374 for a height of 280. For the player's own gathering
        // the view is not moved here.
        if (!d.p_isself) {
            placeList(156.0f, 94.0f);
        }
    }
    initTeamList(true);
    updateTime();
}

// Makes one entry for each slot the city allows, in slot order, so that empty seats appear as
// well. Members are copied into their entries, and an empty seat gets just its number, which the
// join request needs later.
void LeagueWarCheckTeamWnd::initTeamList(bool isfirst) {
    const int32_t n = LeagueUtil::getLeagueWarCityMaxMemberByCity(m_data->p_city);
    const int64_t me = leaguewar::selfRoleId();
    const bool canJoin = m_data->getIsCanJoin();
    const bool bought = m_data->getIsHaveBoughtTimes();
    // Cleared before the search, so that a seat the player has left is not remembered. It stays 0
    // when the player holds no seat here.
    m_ownSlot = 0;
    GridDataList list;
    for (int32_t slot = 1; slot <= n; ++slot) {
        auto cell = std::make_shared<LeagueWarCheckTeamRoleCellData>();
        cell->p_iscanjoin = canJoin;
        cell->p_cityId = m_data->p_city;
        cell->p_gatherid = m_data->p_gatherid;
        cell->p_ishadbought = bought;
        if (const LeagueWarMemberVo* m = m_data->getMemberDataByIndex(slot)) {
            cell->p_teamroleData = *m;
            if (m->p_ishaverole && m->p_role.roleid == me) {
                m_ownSlot = slot;
            }
        } else {
            cell->p_teamroleData.p_index = slot;
        }
        list.emplace_back(cell);
    }
    if (!m_grid) {
        return;
    }
    // The first fill passes the player's own slot to the grid, 0 if there is none. Later refreshes
    // pass 0 with both flags off, since they follow changes among the members while the player is
    // looking at the list.
    if (isfirst) {
        m_grid->SetData(std::move(list), m_ownSlot, true, true);
    } else {
        m_grid->SetData(std::move(list), 0, false, false);
    }
}

// Rebuilds the lines from the gathering's heads. The old ones are destroyed and the list is
// emptied before the template is checked, so a missing template leaves no lines and initWnd sees a
// count of 0.
void LeagueWarCheckTeamWnd::initTeamHead() {
    for (auto& cell : m_headcells) {
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    m_headcells.clear();
    engine::GameObject* parent = widget::childAt(gameObject(), "top/titlenode/kingnode");
    if (!m_kingtitleGo || !parent) {
        return;
    }
    int32_t i = 0;
    for (const auto& head : m_data->p_heads) {
        engine::GameObject* go = engine::Instantiate(m_kingtitleGo.get(), parent);
        auto* cell = go->AddComponent<LeagueWarCheckTeamHeadCell>();
        cell->setData(head);
        go->SetActive(true);
        go->transform()->setLocalPosition({0.0f, static_cast<float>(-KING_LINE_STEP * i), 0.0f});
        m_headcells.emplace_back(cell);
        ++i;
    }
}

// Only the player's own attacking gathering has a time to show. initWnd calls this directly so
// that the label is filled at once, and after that Update keeps it going.
void LeagueWarCheckTeamWnd::updateTime() {
    if (!m_data || !m_data->p_isself || m_data->p_faction != static_cast<int32_t>(D::LeagueWarFactionState::ATTACK)) {
        return;
    }
    widget::setText(widget::labelAt(gameObject(), "bottom/timenode/timeLb"),
                    ServerDataTimeManager::getHaveDayInfoTime(m_data->getGatherLeftTime()));
}

void LeagueWarCheckTeamWnd::Update() {
    if (!getIsReady() || !m_data->p_isself) {
        return;
    }
    // Update runs far more often than the time text changes, so the label is rewritten only when
    // the whole-number clock has moved on. The last value is kept in m_lasttime.
    const int32_t now = TimeUtils::GetTime();
    if (now > m_lasttime) {
        m_lasttime = now;
        updateTime();
    }
}

// The gathering is updated first, because both the member count and the slot list are read from
// it. The slots are rebuilt as a refresh and not as a first fill.
void LeagueWarCheckTeamWnd::onSelfGatherUpdate(const qz_net::league_war_self_gather_update_s2c& msg) {
    if (!getIsReady()) {
        return;
    }
    m_data->updateSelfGatherData(msg);
    widget::setText(widget::labelAt(gameObject(), "top/titlenode/singlenode/memberLb"),
                    fraction(static_cast<int64_t>(m_data->p_members.size()),
                             LeagueUtil::getLeagueWarCityMaxMemberByCity(m_data->p_city)));
    initTeamList(false);
}

// The message goes on to the purchase node, which may be missing when its template was, or not
// ready yet; in both cases it is ignored. The next method does the same for the magic counters.
void LeagueWarCheckTeamWnd::onReveiveStraightTimesUpdata(const qz_net::league_war_update_straight_s2c& msg) {
    if (getIsReady() && m_buytimesnode && m_buytimesnode->getIsReady()) {
        m_buytimesnode->onReveiveStraightTimesUpdata(msg.straights, msg.straight_times);
    }
}

void LeagueWarCheckTeamWnd::onReveiveSkillRecoverTimesUpdata(const qz_net::league_war_update_skill_recover_s2c& msg) {
    if (getIsReady() && m_buytimesnode && m_buytimesnode->getIsReady()) {
        m_buytimesnode->onReveiveSkillRecoverTimesUpdata(msg.skill_recovers, msg.skill_recover_times);
    }
}

void LeagueWarCheckTeamWnd::onClickStart() {
    if (!m_data) {
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("LEAGUEWAR_FORCESTART_TIP_STR");
    // The id is copied for the dialog's answer, so the request does not need this window to be
    // open any more when the player agrees.
    const int32_t gather = m_data->p_gatherid;
    args.btnLeftFunc = [gather](MessageResult) {
        if (Global::get<LeagueWarManager>()) {
            Global::use<LeagueWarManager>().send_league_war_start_battle_c2s(gather);
        }
    };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

} // namespace kt
