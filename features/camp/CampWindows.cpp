/*
 * Runs the camp join window, with a shops tab and a ranking tab, and the window that describes one
 * camp and offers to join it. CampJoinWnd fetches the ranking on demand: choosing that tab without
 * a list sends a query, and the reply selects the tab again. Its panels get their data when their
 * tab is shown and fill their cells from it. CampInfoWnd keeps the camps of one message and pages
 * through them by redrawing itself for m_currentforceId. Joining is only requested here; the state
 * shown is read from CampManager.
 */
#include "features/camp/CampWindows.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/assets/ResourceManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/RoleUtil.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITexture.h"
#include "features/camp/CampFlag.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampServices.h"
#include "features/camp/CampTabs.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/LoadedPicture.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

// Gives an empty string when the camp has no row, so a reused cell's name is cleared instead of
// keeping the previous camp's.
std::string campName(int32_t force) {
    const auto* row = Proto::findRow<Proto::force_proto>(int64_t{force}, "the camp has no name");
    if (!row) {
        return {};
    }
    return UIUtils::lanStr(row->name_key.str());
}

} // namespace

// Ranking.

void CampListCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    widget::keyText(widget::labelAt(gameObject(), "btn/btnLb"), "CAMP_JOIN_STR");
    widget::onRowClick(widget::childAt(gameObject(), "btn"), this, [](CampListCell& c) {
        if (c.m_data) {
            Global::use<CampManager>().send_force_query_info_c2s(c.m_data->p_force);
        }
    });
    widget::onRowClick(widget::childAt(gameObject(), "kingLb"), this, [](CampListCell& c) {
        // The label can be tapped even while it says the place is empty, so role id 0, which marks
        // a camp without a king, is turned away here.
        if (c.m_data && c.m_data->p_king.roleid != 0 && Global::get<CheckOtherManager>()) {
            // Type 2: the profile is asked from the camp ranking.
            Global::get<CheckOtherManager>()->send_inspect_role(c.m_data->p_king.roleid, 2);
        }
    });
}

void CampListCell::SetData(const GridData& data) {
    auto vo = data.as<ForceRankVo>();
    if (!vo) {
        // The cell keeps its previous row, and its taps go on acting on that one.
        LoggerHelper::Error("CampListCell: a row that is not a camp ranking is not shown");
        return;
    }
    m_data = std::move(vo);
    init();
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "rankLb"), std::to_string(m_data->p_rankindex));
    widget::setText(widget::labelAt(go, "nameLb"), campName(m_data->p_force));
    // campName has just looked this row up with its own message for a missing one, so the second
    // lookup is marked mayLack. The flag id is split into background and icon, and only the
    // background is set in the list.
    if (const auto* force = Proto::findRow<Proto::force_proto>(m_data->p_force, Proto::mayLack)) {
        int32_t bg = 0;
        int32_t icon = 0;
        CampFlag::splitFlagId(force->flagId, bg, icon);
        CampFlag::setFlagBgSp(widget::spriteAt(go, "flagbgsp"), bg, m_data->p_force);
    }
    auto* king = widget::labelAt(go, "kingLb");
    if (m_data->p_king.roleid != 0) {
        // Another player's name: its own markup opens nothing.
        widget::setText(king, HtmlUtils::getWidgetUnderLineText(PlayerText::literal(m_data->p_king.rolename)));
    } else {
        widget::keyText(king, "GUILD_LANGUAGE_CHANGE_ROLE_EMPTY_STR");
    }
    const bool inCamp = Global::use<CampManager>().getIsHaveForce();
    auto* medal = widget::labelAt(go, "medalLb");
    auto* city = widget::labelAt(go, "cityLb");
    // A player without a camp is not told how the camps stand.
    const std::string unknown = inCamp ? std::string() : UIUtils::lanStr("COMMON_FIGHT_UN_KONW_STR");
    widget::setText(medal, inCamp ? std::to_string(m_data->p_medal) : unknown);
    widget::setText(city, inCamp ? std::to_string(m_data->p_own_city_count) : unknown);
    const bool own = Global::use<CampManager>().getMySelfForce() == m_data->p_force;
    // Exactly one of the two marks is shown; both are set on every call because a reused cell may
    // still show the other one.
    widget::show(widget::childAt(go, "selfsp"), own);
    widget::show(widget::childAt(go, "othersp"), !own);
}

GridDataId CampListCell::GetDataId() {
    // The camp's id identifies the row, with 0 for a cell that has no data yet.
    return GridDataId(int64_t{m_data ? m_data->p_force : 0});
}

void CampListPanel::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* title = widget::childAt(go, "TitleNode");
    widget::keyText(widget::labelAt(title, "rankstrLb"), "CAMP_RANK_STR");
    widget::keyText(widget::labelAt(title, "namestrLb"), "CAMP_NAME_STR");
    widget::keyText(widget::labelAt(title, "kingstrLb"), "FORCE_POS_NAME_1");
    widget::keyText(widget::labelAt(title, "honorstrLb"), "CAMP_MEDLE_STR");
    widget::keyText(widget::labelAt(title, "owncitystrLb"), "CAMP_OWNCITY_STR");
    m_emptytipLb = widget::childAt(go, "emptytipLb");
    widget::keyText(widget::labelAt(go, "emptytipLb"), "COMMON_EMPTY_STR");
    engine::GameObject* join = widget::childAt(go, "actionBtn");
    widget::keyText(widget::labelAt(join, "btnLb"), "CAMP_JOIN_STR");
    // The join button always starts the information window on the first camp.
    widget::onClick(join, this, [](CampListPanel&) { Global::use<CampManager>().send_force_query_info_c2s(1); });
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* cellTmpl = widget::childAt(go, "CampCell");
    // After this return m_grid stays null, and drawWhenReady only switches the empty note.
    if (!content || !cellTmpl) {
        LoggerHelper::Error("CampListPanel: the layout has no list or no row; no camp is listed");
        return;
    }
    auto* grid = addGrid(content, cellTmpl,
                         GridSetup{.direction = QVGridList::ScrollDirection::VERTICAL,
                                   .colNum = 1,
                                   .rowNum = 1,
                                   .riskDis = -10,
                                   .totaladd = false}
                             .at(CAMP_LIST));
    // Attached before init and the first SetData, so cells created from then on get their
    // component, and a cell that already has one gets no second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<CampListCell>()) {
            cellGo->AddComponent<CampListCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

// The message is stored before dataCame is called, since drawWhenReady builds the rows from it.
// CampJoinWnd calls this each time the ranking tab is shown.
void CampListPanel::SetData(const std::shared_ptr<const qz_net::force_rank_s2c>& data) {
    m_data = data;
    dataCame([this] { init(); });
}

void CampListPanel::drawWhenReady() {
    GridDataList rows;
    int32_t place = 0;
    if (m_data) {
        // The message's order is the ranking: places count from 1, so its third entry gets place
        // 3. A null message gives no rows and leads to the empty note.
        for (const auto& r : m_data->rank) {
            rows.emplace_back(std::make_shared<ForceRankVo>(r, ++place));
        }
    }
    // Read before the rows are moved into the grid, as a moved-from list no longer tells whether
    // there were any.
    const bool empty = rows.empty();
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
    widget::show(m_emptytipLb.get(), empty);
}

// Shops.

// The camp shops' names, by shop type.
const TextFamily CAMP_SHOP_NAMES{"CAMP_SHOP_NAME_TYPE_",
                                 std::vector<int64_t>{static_cast<int64_t>(CampDefine::CampShopType::KING_SHOP),
                                                      static_cast<int64_t>(CampDefine::CampShopType::COUNTRY_SHOP),
                                                      static_cast<int64_t>(CampDefine::CampShopType::PERSONAL_SHOP),
                                                      static_cast<int64_t>(CampDefine::CampShopType::NORMAL_SHOP)}};

// The type is kept in m_type and read by the handler at the tap, so the button opens the shop last
// set here. The opening itself goes through the openShop hook, which keeps the camp from depending
// on the league's code.
void CampShopCell::SetData(int32_t shopType) {
    m_type = shopType;
    widget::setText(widget::labelAt(gameObject(), "nameLb"), UIUtils::lanStr(CAMP_SHOP_NAMES.key(shopType)));
    widget::onClick(widget::childAt(gameObject(), "btn"), this,
                    [](CampShopCell& c) { CampHooks::call("a camp shop", &CampServices::openShop, c.m_type); });
}

namespace {
const engine::Color SHOP_MARK_TINT = engine::Color(183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f);

void tint(engine::ui::UISprite* sprite, engine::Color c) {
    if (sprite) {
        sprite->setColor(c);
    }
}
} // namespace

// Starts the blink that points out the shop the window was opened for. This call only applies the
// first tint; the remaining steps are taken by Update.
void CampShopCell::PlayChooseAction() {
    ++m_chooseActions;
    tint(widget::spriteAt(gameObject(), "btn"), SHOP_MARK_TINT);
    // The previous step's time is kept, so the first step normally falls on the next frame.
    is_playaction = true;
}

// Steps the blink by m_playindex: odd steps tint the button, even steps turn it white. Counted
// from 0, steps 0 to 4 go white, tint, white, tint, white, each 100 ms apart; step 5 tints and
// raises the wait to 300 ms, so the last tint is held longer; step 6 ends in white. The idle case
// returns first, since this runs on every frame.
void CampShopCell::Update() {
    if (!is_playaction) {
        return;
    }
    // Real time: the blink keeps its pace while the game's time is scaled.
    const int32_t now = TimeUtils::GetTimeStampMS(true);
    // Widened to 64 bits before the subtraction, so that the difference of two timestamps cannot
    // overflow 32 bits.
    if (static_cast<int64_t>(now) - m_lasttime < m_duration) {
        return;
    }
    auto* sprite = widget::spriteAt(gameObject(), "btn");
    tint(sprite, m_playindex % 2 == 1 ? SHOP_MARK_TINT : engine::Color::white());
    m_lasttime = now;
    // The new wait applies from the next call on, which means between step 5 and step 6.
    if (m_playindex == 5) {
        m_duration = 300;
    }
    ++m_playindex;
    // Puts the index and the wait back to their starting values, so that another PlayChooseAction
    // runs the same sequence.
    if (m_playindex > 6) {
        tint(sprite, engine::Color::white());
        m_playindex = 0;
        m_duration = 100;
        is_playaction = false;
    }
}

// Takes effect once. CampJoinWnd calls it each time the shops tab is shown, and running bind again
// would append the same cells a second time.
void CampShopPanel::initPanel(int32_t firstShopType) {
    if (dataHasCome()) {
        return;
    }
    m_firstshoptype = firstShopType;
    dataCame([this] { bind(); });
}

// Collects the cells in the layout's order, shopcell1 to shopcell4. drawWhenReady depends on that
// order, as it hands out the shop types by position.
void CampShopPanel::bind() {
    for (int32_t i = 1; i <= 4; ++i) {
        engine::GameObject* go = widget::childAt(gameObject(), "shopcell" + std::to_string(i));
        if (!go) {
            LoggerHelper::ErrorF("CampShopPanel: the layout has no shop {}", i);
            continue;
        }
        m_shopcells.emplace_back(go->AddComponent<CampShopCell>());
    }
}

void CampShopPanel::drawWhenReady() {
    // Types count up from 1 along the cells, so with all four present shopcell3 gets type 3. This
    // comes before the search below, which compares the cells' types with the wanted one.
    int32_t type = 1;
    for (auto& cell : m_shopcells) {
        cell->SetData(type++);
    }
    // -1 means no shop was asked for. The wish is cleared after use, so drawing the panel again
    // does not repeat the blink.
    if (m_firstshoptype != -1) {
        for (auto& cell : m_shopcells) {
            if (cell->GetData() == m_firstshoptype) {
                cell->PlayChooseAction();
                break;
            }
        }
        m_firstshoptype = -1;
    }
}

// Join window.

void CampJoinWnd::init() {
    engine::GameObject* node = widget::childAt(gameObject(), "node");
    widget::keyText(widget::labelAt(node, "toppanel/titleLb"), "CAMP_LANGUAGE_STR");
    engine::GameObject* tags = widget::childAt(node, "toppanel/lefttag");
    addCampTabs(*m_tabbar, tags, {"CAMP_SHOP_TAG_STR", "CAMP_LANGUAGE_STR"}, WndNameDefine::CAMP_JOIN_WND);
    // Connected after the tabs are added and before a first tab is set, so that the first choice
    // reaches onSelectTab as well. The connection is held in m_subs.
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t i) { onSelectTab(i); });
    if (engine::GameObject* list = widget::childAt(node, "CampListPanel")) {
        m_listpanel = list->AddComponent<CampListPanel>();
    }
    if (engine::GameObject* shops = widget::childAt(node, "CampShopPanel")) {
        m_shoppanel = shops->AddComponent<CampShopPanel>();
    }
    closeOnRelease(widget::childAt(node, "toppanel/btnClose"), WndNameDefine::CAMP_JOIN_WND, CloseSound::Back);
}

// The meaning of choosedata depends on the tab: the ranking message for the camp tab, the shop
// type for the shops tab. The any_cast throws on another type, so argIs is tested first. Without a
// matching message m_ranklistdata is left as it is, and onSelectTab asks for the list if there is
// none.
void CampJoinWnd::setData(int32_t choosetag, const Args& choosedata) {
    if (choosetag == SECOND_CAMP_TAG && argIs<std::shared_ptr<const qz_net::force_rank_s2c>>(choosedata, 0)) {
        m_ranklistdata = std::any_cast<std::shared_ptr<const qz_net::force_rank_s2c>>(choosedata[0]);
    } else if (choosetag == FIRST_SHOP_TAG && !choosedata.empty()) {
        m_chooseshoptype = argAt<int32_t>(choosedata, 0, -1);
    }
    m_firstTab = choosetag;
    dataCame([this] { init(); });
}

void CampJoinWnd::initWnd(int32_t firstchoosetag) {
    // Only the bar's index is set here; the panels are switched by onSelectTab, which init
    // connects to the bar's OnTabChange.
    m_tabbar->SetCrtTabIndex(firstchoosetag);
}

// Switches the tab, except that the ranking tab has to wait for its list. From the shops tab
// without a list, the query is sent, the highlight goes back to the shops and m_currentTab stays
// unchanged; that lets the reply's call with the same index pass the first test and show the list.
void CampJoinWnd::onSelectTab(int32_t index) {
    if (index == m_currentTab) {
        return;
    }
    if (index == SECOND_CAMP_TAG && !m_ranklistdata) {
        Global::use<CampManager>().send_force_query_rank_c2s();
        // A negative index means no tab has been shown yet, so there is no highlight to put back.
        if (m_currentTab >= 0) {
            m_tabbar->OnSetSelected(m_currentTab);
        }
        return;
    }
    // Stored before the panels are updated, so a repeated selection of the same tab returns at the
    // top.
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    updateShowPanel(index);
}

// The panel that comes into view gets its data here. Either panel may be missing from the layout,
// which init allows, so each is tested before use.
void CampJoinWnd::updateShowPanel(int32_t index) {
    const bool list = index == SECOND_CAMP_TAG;
    widget::show(m_listpanel.get(), list);
    widget::show(m_shoppanel.get(), !list);
    if (list) {
        if (m_listpanel) {
            m_listpanel->SetData(m_ranklistdata);
        }
    } else {
        if (m_shoppanel) {
            m_shoppanel->initPanel(m_chooseshoptype);
        }
        // The shop to point out is handed over once, so later visits to the shops tab carry no
        // choice.
        m_chooseshoptype = -1;
    }
}

// The list must be stored before the tab is selected, otherwise onSelectTab would find none and
// send the query again. A reply that comes before the window is ready is dropped.
void CampJoinWnd::onReceiveRankList(const std::shared_ptr<const qz_net::force_rank_s2c>& msg) {
    if (!getIsReady()) {
        return;
    }
    m_ranklistdata = msg;
    onSelectTab(SECOND_CAMP_TAG);
}

// Information window.

void CampInfoWnd::init() {
    m_node = widget::childAt(gameObject(), "node");
    engine::GameObject* node = m_node.get();
    closeOnRelease(widget::childAt(node, "closeBtn"), WndNameDefine::CAMP_INFO_WND, CloseSound::Back);
    widget::onClick(widget::childAt(node, "actionnode/actionBtn"), this, [](CampInfoWnd& w) { w.onClickAction(); });
    widget::onClick(widget::childAt(node, "leftrowsp"), this, [](CampInfoWnd& w) { w.page(false); });
    widget::onClick(widget::childAt(node, "rightrowsp"), this, [](CampInfoWnd& w) { w.page(true); });
    m_maptexture = UIUtils::componentAt<engine::ui::UITexture>(node, "maptexture");
}

// Takes all camps of the message plus the one to start on, so paging needs no further request. The
// old entries are cleared first, since a second call would otherwise list each camp twice.
void CampInfoWnd::setData(const std::shared_ptr<const qz_net::force_info_s2c>& msg) {
    if (!msg) {
        LoggerHelper::Error("CampInfoWnd: opened without the camps; nothing is shown");
        return;
    }
    m_infos.clear();
    for (const auto& i : msg->list) {
        m_infos.emplace_back(i);
    }
    m_currentforceId = msg->force;
    dataCame([this] { init(); });
}

// Redraws the whole window for m_currentforceId; page calls it again for each camp. The texts are
// therefore set even when the row is missing, as empty strings, so that the camp shown before
// leaves none behind.
void CampInfoWnd::initWnd() {
    engine::GameObject* node = m_node.get();
    const auto* row =
        Proto::findRow<Proto::force_proto>(int64_t{m_currentforceId}, "the camp is shown without its texts");
    widget::setText(widget::labelAt(node, "titleLb"), row ? UIUtils::lanStr(row->name_key.str()) : std::string());
    widget::setText(widget::labelAt(node, "desLb"), row ? UIUtils::lanStr(row->des_key.str()) : std::string());
    widget::setText(widget::labelAt(node, "featureLb"), row ? UIUtils::lanStr(row->feature_key.str()) : std::string());
    if (row && !row->mappath.empty()) {
        const std::string path = PathManager::getTextureMaterialPath(row->mappath.str());
        const auto& resources = ResourceManager::Instance();
        // The picture is only requested when its bundle exists and both resource singletons are
        // there; the texts and buttons do not wait for it.
        if (resources && resources->checkBundleExistByResName(path) && AssetManager::Instance()) {
            engine::Ref<CampInfoWnd> self(this);
            AssetManager::Instance()->getResource(
                path,
                [self](const AssetObject& loaded) {
                    // Loading may finish late: the window can be gone or being destroyed, the
                    // result can be empty, or the layout can lack the texture. Each case drops the
                    // picture.
                    if (!self || self->m_is_destroy || !loaded || !self->m_maptexture) {
                        return;
                    }
                    widget::showLoadedPicture(self->m_maptexture.get(), loaded);
                },
                nullptr, true);
        }
    }
    updateAction();
    updateJoinCd();
    // An arrow shows only if it leads to another camp. With a single camp, or with the current one
    // not in the list, both stay hidden; with two camps both lead to the same one.
    widget::show(widget::childAt(node, "rightrowsp"), getNextOrBeforeForceId(true) != m_currentforceId);
    widget::show(widget::childAt(node, "leftrowsp"), getNextOrBeforeForceId(false) != m_currentforceId);
}

bool CampInfoWnd::isFull(int32_t force) const {
    for (const auto& i : m_infos) {
        if (i.p_force == force) {
            return i.getIsFull();
        }
    }
    // A camp that is not in the list counts as not full.
    return false;
}

// Chooses among three cases: in the player's own camp there is nothing to do, so button and tip
// are hidden; a member of another camp gets the change button and always a tip; a player without a
// camp gets the join button and a tip only if the camp is full. A full camp keeps its button, and
// only the tip tells of it.
void CampInfoWnd::updateAction() {
    engine::GameObject* node = m_node.get();
    engine::GameObject* btn = widget::childAt(node, "actionnode/actionBtn");
    engine::GameObject* tip = widget::childAt(node, "actionnode/actiontip");
    auto* tipLb = widget::labelAt(tip, "actiontipLb");
    // The window is redrawn per camp, so each branch sets both nodes and does not rely on what the
    // previous camp left visible.
    const CampManager& camp = Global::use<CampManager>();
    const bool full = isFull(m_currentforceId);
    if (camp.getIsHaveForce() && camp.getMySelfForce() == m_currentforceId) {
        widget::show(btn, false);
        widget::show(tip, false);
    } else if (camp.getIsHaveForce()) {
        widget::show(btn, true);
        widget::keyText(widget::labelAt(btn, "btnLb"), "CAMP_CHANGE_STR");
        widget::show(tip, true);
        widget::keyText(tipLb, full ? "CAMP_CHANGE_FULL_TIP_STR" : "CAMP_CHANGE_TIP_STR");
    } else {
        widget::show(btn, true);
        widget::keyText(widget::labelAt(btn, "btnLb"), "CAMP_JOIN_STR");
        widget::show(tip, full);
        if (full) {
            widget::keyText(tipLb, "CAMP_CHANGE_FULL_TIP_STR");
        }
    }
}

// Shows the remaining wait from 1 upwards and hides the node below that. Both drawing a camp and
// Update call it, so the wait disappears by itself when it runs out.
void CampInfoWnd::updateJoinCd() {
    engine::GameObject* cd = widget::childAt(m_node.get(), "joincdnode");
    const int32_t left = Global::use<CampManager>().getLeftCdJoinTime();
    widget::show(cd, left >= 1);
    if (left >= 1) {
        widget::setText(widget::labelAt(cd, "joincdLb"),
                        UIUtils::lanStr("CAMP_CHANGE_LEFT_CD_STR", {ServerDataTimeManager::getHaveDayInfoTime(left)}));
    }
}

void CampInfoWnd::Update() {
    // m_node is only set once init has run on the loaded layout, so the countdown holds off until
    // the template is there.
    if (!templateHasCome()) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Limits the refresh to when the clock has moved on by at least 1, as the label need not be
    // rebuilt on every frame.
    if (now - m_lasttime >= 1) {
        m_lasttime = now;
        updateJoinCd();
    }
}

// Steps through m_infos as a ring. With camps 1, 2, 3 and camp 1 shown, next is (0 + 1) % 3 = 1,
// camp 2, and before is (0 + 3 - 1) % 3 = 2, camp 3. Adding n first keeps the unsigned index from
// wrapping below zero.
int32_t CampInfoWnd::getNextOrBeforeForceId(bool isnext) const {
    auto it = std::find_if(m_infos.begin(), m_infos.end(),
                           [&](const ForceInfoVo& v) { return v.p_force == m_currentforceId; });
    // Also covers an empty list, so the modulo below never divides by zero. Returning the current
    // camp is what makes initWnd hide both arrows.
    if (it == m_infos.end()) {
        return m_currentforceId;
    }
    const size_t n = m_infos.size();
    const size_t i = static_cast<size_t>(it - m_infos.begin());
    return m_infos[isnext ? (i + 1) % n : (i + n - 1) % n].p_force;
}

void CampInfoWnd::page(bool isnext) {
    m_currentforceId = getNextOrBeforeForceId(isnext);
    initWnd();
}

void CampInfoWnd::onClickAction() {
    CampManager& camp = Global::use<CampManager>();
    const int32_t force = m_currentforceId;
    // A first join costs nothing to confirm here: it is sent at once, and neither the waiting time
    // nor the dialog below applies.
    if (!camp.getIsHaveForce()) {
        camp.send_force_join_c2s(force);
        return;
    }
    // The waiting time is tested before the dialog, so the player is not asked to accept the cost
    // of a change that cannot be made yet.
    if (camp.getIsInJoinCd()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CAMP_CHANGE_LEFT_CD_TIP_STR");
        return;
    }
    DialogArgs args;
    args.info = UIUtils::lanStr("CAMP_CHANGE_COST_STR",
                                {std::to_string(campConstValue(Proto::fixed_rows::CAMP_CONST_VALUE_CHANGECOST))});
    // The dialog can outlive this window, so the callback holds a Ref and a copy of the camp from
    // the time of the tap. If the player paged on meanwhile, the window's camp is sent; if the
    // window is gone, the copy is.
    engine::Ref<CampInfoWnd> self(this);
    args.btnLeftFunc = [self, force](MessageResult) {
        // The camp shown when the choice is made.
        Global::use<CampManager>().send_force_join_c2s(self ? self->m_currentforceId : force);
    };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void CampInfoWnd::_OnDestroy() {
    // Set before the base class starts its teardown, so that a map picture arriving from then on
    // is dropped by the callback in initWnd.
    m_is_destroy = true;
    BaseWnd::_OnDestroy();
}

} // namespace kt
