/*
 * Shows the mount window and keeps the row, the left panel and the right tabs on one selected
 * mount, held in p_selectRoleData. onCellClick is where the selection changes: it stores the
 * cell's record and hands it to both panels, and RideRight then works on the tab in m_currentTab.
 * Server results enter through RideWnd, which compares mount ids, and go on to RideRight, where
 * the tab table supplies the callback for the tab shown. init has to run before initWnd, because
 * filling the row and choosing a cell need the grid and the panels it creates.
 */
#include "features/mounts/RideWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleListCell.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideAdvancePanel.h"
#include "features/mounts/RideCell.h"
#include "features/mounts/RideInfoPanel.h"
#include "features/mounts/RideLevelupPanel.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideSkillPanel.h"
#include "protocol/mount.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;

namespace {

// The cast holds because the tab table pairs this function with the row whose maker builds a
// RideSkillPanel. The values are dropped: the panel learns only which of the two awakenings
// changed, and any other key does nothing.
void skillAttr(RoleBasePanel& p, int32_t key, const World::AttrValue&, const World::AttrValue&) {
    auto& skill = static_cast<RideSkillPanel&>(p);
    if (key == A::ATTR_WEAK) {
        skill.OnRideAwakeChange();
    } else if (key == A::ATTR_SUPER_WEAK) {
        skill.OnRideSuperAwakeChange();
    }
}

// Uses the same comparison as sortedRow, so cells re-ordered in place follow the same rule as a
// freshly filled row. Equal mounts give false both ways, as an ordering test must.
bool byRideOrder(const GridData& a, const GridData& b) {
    return RideManager::CompareFunc(a.as<World::BaseData>(), b.as<World::BaseData>()) < 0;
}

// Takes the bags by value, so the sort works on its own list while the records stay shared. The
// stable sort keeps mounts that compare as 0 in the order the manager listed them.
GridDataList sortedRow(RideBags bags) {
    std::stable_sort(bags.begin(), bags.end(), [](const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
        return RideManager::CompareFunc(a, b) < 0;
    });
    return toGridData(bags);
}

constexpr float FLY_X = -162.0f;
constexpr float ROW_TWEEN_S = 0.15f;

} // namespace

// ---------------------------------------------------------------- the tab frame

const std::array<RideTab, RideRight::TAB_COUNT>& RideRight::tabs() {
    // A row's position is the tab index, 0 to 2, while its first field is the panel type, 1 to 3;
    // the two must not be mixed. The callbacks cast to the class that the same row's maker builds,
    // so changing a maker means changing its callbacks too. A null callback marks a result the tab
    // does not take: a level-up, for instance, is taken only by the third row.
    static const std::array<RideTab, TAB_COUNT> t{{
        {1, "RIDE_LANGUAGE_TAG_STR_1", RideSkillPanel::PANEL, &RolePanelFrame::make<RideSkillPanel>, nullptr,
         [](RoleBasePanel& p, const qz_net::horse_upgrade_s2c& m) {
             static_cast<RideSkillPanel&>(p).OnRideAdvanceChange(m);
         },
         [](RoleBasePanel& p, const qz_net::horse_skill_up_s2c& m) {
             static_cast<RideSkillPanel&>(p).OnRideSkillChange(m);
         },
         &skillAttr},
        {2, "RIDE_LANGUAGE_TAG_STR_2", RideAdvancePanel::PANEL, &RolePanelFrame::make<RideAdvancePanel>, nullptr,
         [](RoleBasePanel& p, const qz_net::horse_upgrade_s2c& m) {
             static_cast<RideAdvancePanel&>(p).OnRideUpgradeSuccess(m);
         },
         nullptr, nullptr},
        {3, "RIDE_LANGUAGE_TAG_STR_3", RideLevelupPanel::PANEL, &RolePanelFrame::make<RideLevelupPanel>,
         [](RoleBasePanel& p, const qz_net::horse_levelup_s2c& m) {
             static_cast<RideLevelupPanel&>(p).OnRideLevelUpSuccess(m);
         },
         nullptr, nullptr,
         [](RoleBasePanel& p, int32_t key, const World::AttrValue& v, const World::AttrValue& o) {
             static_cast<RideLevelupPanel&>(p).undateAttr(key, v, o);
         }},
    }};
    return t;
}

// The frame gets the same window name that RideWnd::_OnDestroy passes to DestroyPanelByWnd.
RideRight::RideRight() : RolePanelFrame(RideWnd::WND) {}

// Defined here because the header only forward-declares QVIconTab, and the unique_ptr needs the
// complete type to delete it.
RideRight::~RideRight() = default;

// Run by RideWnd::init before any mount is known, or by setData if it has not run yet. It sets the
// default tab index but leaves showing a panel to setData.
void RideRight::init() {
    m_tabbar = makeTabBar(gameObject()->findChild("lefttag"), tabs(), [this](int32_t index) { onSelectTab(index); });
    findContent();
    m_currentTab = m_defauldTab;
    is_init = true;
}

// Only the first mount fixes the parent window and the starting tab. With firsttab 3 the first
// call starts on index 2; a later call stays on the tab in m_currentTab, whatever firsttab it
// brings.
void RideRight::setData(const World::BaseDataPtr& herodata, RideWnd* parent, int32_t firsttab) {
    if (is_first) {
        p_parent = parent;
    }
    m_heroData = herodata;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    const int32_t index = firsttab == -1 ? m_defauldTab : getTabbarIndexByType(firsttab);
    if (is_first) {
        m_currentTab = index;
        is_first = false;
    }
    onChooseTabbar(m_currentTab);
}

void RideRight::onChooseTabbar(int32_t index) {
    if (m_tabbar) {
        m_tabbar->SetCrtTabIndex(index);
    }
}

void RideRight::OnChooseTabByType(int32_t type) {
    onChooseTabbar(getTabbarIndexByType(type));
}

// Turns a type into an index, for example type 2 into index 1. An unknown type gives 0, so it
// leads to the first tab instead of failing.
int32_t RideRight::getTabbarIndexByType(int32_t type) const {
    for (int32_t i = 0; i < TAB_COUNT; ++i) {
        if (tabs()[static_cast<size_t>(i)].type == type) {
            return i;
        }
    }
    return 0;
}

// The tab bar calls this through the function given in init. m_currentTab must be stored before
// showOrhideMiddle, which reads the tab from it; an index outside 0 to 2 leaves the tab as it was.
void RideRight::onSelectTab(int32_t index) {
    if (index < 0 || index >= TAB_COUNT) {
        return;
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    showOrhideMiddle();
}

// The result points into the static table, so it stays valid after the tab changes. It is null for
// an index outside the table, and callers test for that.
const RideTab* RideRight::currentTab() const {
    return m_currentTab >= 0 && m_currentTab < TAB_COUNT ? &tabs()[static_cast<size_t>(m_currentTab)] : nullptr;
}

// No tab has type 0, so 0 can stand for no tab.
int32_t RideRight::currentType() const {
    const RideTab* t = currentTab();
    return t ? t->type : 0;
}

// Hides the panels first, so the previous tab's panel is gone even while the new one is still
// loading. The tab index given to showPanel is the argument LoadFinFunc reads when the layout
// arrives.
void RideRight::showOrhideMiddle() {
    hidePanels();
    if (const RideTab* tab = currentTab()) {
        showPanel(tab->type, tab->panel, {m_currentTab});
    }
}

const RolePanelFrame::Maker* RideRight::makerOf(std::string_view layout) const {
    for (const RideTab& tab : tabs()) {
        if (tab.panel == layout) {
            return &tab.make;
        }
    }
    return nullptr;
}

// Panels get the window's two flags from here. p_parent is set by the first setData; without it
// the panel is told nothing.
void RideRight::tellPanel(RoleBasePanel& panel) {
    if (p_parent) {
        panel.setFromMountWindow(p_parent->is_self, p_parent->is_onlyshow);
    }
}

void RideRight::LoadFinFunc(const std::vector<engine::GameObject*>& objs, const Args& list) {
    // A missing or mistyped argument becomes -1, which the range test below refuses.
    const int32_t index = argAt<int32_t>(list, 0, -1);
    if (index < 0 || index >= TAB_COUNT) {
        LoggerHelper::ErrorF("RideRight: a panel load came back for tab {}, which does not exist", index);
        return;
    }
    const RideTab& tab = tabs()[static_cast<size_t>(index)];
    // The layout goes under the tab it was requested for, not the one shown now, and only if that
    // type has no panel yet. If placing it fails, the view stays as it is.
    if (!panelOf(tab.type) && !placePanel(objs, tab.type, tab.panel)) {
        return;
    }
    // The player may have moved on during the load. If tab 0 was requested and tab 1 is now
    // current, the panel is kept under type 1 and this call shows type 2.
    showOrhideMiddle();
    resetDepth();
}

std::span<const RolePanelFrame::PanelDepth> RideRight::panelDepths() const {
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr PanelDepth DEPTHS[] = {
        {1, "contentview", 1},
        {2, "node2/contentview", 1},
        {3, "node/cosform/contentview", 1},
    };
    return DEPTHS;
}

void RideRight::OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& msg) {
    // This and the three methods below go by the tab current when the result arrives. A level-up
    // that comes while the skills tab is current passes a null callback, so the level-up panel is
    // not told even if it is already loaded.
    if (const RideTab* tab = currentTab()) {
        relay(tab->type, tab->levelUp, msg);
    }
}

void RideRight::OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg) {
    if (const RideTab* tab = currentTab()) {
        relay(tab->type, tab->upgrade, msg);
    }
}

void RideRight::OnRideSkillChange(const qz_net::horse_skill_up_s2c& msg) {
    if (const RideTab* tab = currentTab()) {
        relay(tab->type, tab->skillUp, msg);
    }
}

void RideRight::updateAttr(int32_t attrkey, const World::AttrValue& attrvalue, const World::AttrValue& oldvalue) {
    if (const RideTab* tab = currentTab()) {
        relay(tab->type, tab->attr, attrkey, attrvalue, oldvalue);
    }
}

// ---------------------------------------------------------------- the window

void RideWnd::setData(const Args& list) {
    // The base call has to come first: it checks the list and sets the m_open and m_openValid read
    // below.
    RideWindow::setData(list);
    if (!m_openValid) {
        return;
    }
    setData(m_open.place, m_open.tab, m_open.flag);
}

// The arguments are stored before initWnd runs, because it reads the place and the display flag,
// and the first selection reads the tab type. init runs once per window; a further call only fills
// the row again.
void RideWnd::setData(int32_t firstroleindex, int32_t firsttagtype, bool isonlyshow) {
    m_firstroleindex = firstroleindex;
    m_firsttagtype = firsttagtype;
    is_onlyshow = isonlyshow;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    initWnd();
}

void RideWnd::init() {
    engine::GameObject* root = gameObject();
    m_left = root->findChild("Left");
    m_rightGo = root->findChild("Right");
    m_bottom = root->findChild("Bottom");
    m_empty = root->findChild("Empty");
    m_hideform = m_bottom ? m_bottom->findChild("Bottomtoppanel/hideform") : nullptr;
    m_cellTmpl = root->findChild("RideCell");
    if (m_cellTmpl) {
        // The template serves only as the pattern for the row's cells, so it is kept out of sight.
        m_cellTmpl->SetActive(false);
    }

    // The shared title bar, counting the stones and the gold.
    if (const WndTitleParts parts =
            attachWndTitle(root->findChild("top"), ResourceTypeDefine::FUSHI, ResourceTypeDefine::GOLD, 0);
        parts.bar) {
        m_titleLb = parts.title;
        ride_ui::setText(m_titleLb, UIUtils::lanStr("NEW_MAINUI_RIDE_BTN_STR"));
        if (parts.close) {
            widget::onRelease(parts.close, this, [](RideWnd& w) { w.onClose(); });
        }
    }

    if (engine::GameObject* info = root->findChild("Left/roleInfo")) {
        m_infoPanel = info->GetOrAddComponent<RideInfoPanel>();
    }
    if (m_rightGo) {
        m_right = m_rightGo->GetOrAddComponent<RideRight>();
        m_right->init();
    }
    // Must follow the lookups of m_hideform and m_cellTmpl above, since the row needs both.
    initRow();

    const std::string go = UIUtils::lanStr("RIDE_LANGUAGE_GO_TOBAR_BTN_STR");
    engine::GameObject* btnbg = m_hideform ? m_hideform->findChild("btnbgsp") : nullptr;
    if (btnbg) {
        ride_ui::setText(UIUtils::componentAt<UILabel>(btnbg, "embattleBtn/btnLb"), go);
        widget::onClick(btnbg->findChild("embattleBtn"), this, [](RideWnd& w) { w.goToTavern(); });
    }
    if (m_hideform) {
        widget::onClick(m_hideform->findChild("leftbtn"), this, [](RideWnd& w) { w.stepRow(-1); });
        widget::onClick(m_hideform->findChild("rightbtn"), this, [](RideWnd& w) { w.stepRow(1); });
    }
    if (m_empty) {
        ride_ui::setText(UIUtils::componentAt<UILabel>(m_empty.get(), "emptytipLb"),
                         UIUtils::lanStr("RIDE_LANGUAGE_GO_TOBAR_TIP_STR"));
        ride_ui::setText(UIUtils::componentAt<UILabel>(m_empty.get(), "goBtn/butttonLb"), go);
        widget::onClick(m_empty->findChild("goBtn"), this, [](RideWnd& w) { w.goToTavern(); });
    }
    is_init = true;
}

void RideWnd::initRow() {
    engine::GameObject* rowGo = m_hideform ? m_hideform->findChild("roleview/rolegrid") : nullptr;
    if (!rowGo || !m_cellTmpl) {
        LoggerHelper::Error("RideWnd: no mount row or no \"RideCell\" template; the row stays empty");
        return;
    }
    QVGridList* grid = addRecordStripGrid(*rowGo);
    grid->cellPrefabObj = m_cellTmpl;
    engine::Ref<RideWnd> self(this);
    // Added before grid->init(), so cells created during that call get their link to the window
    // too. The function holds a Ref and tests it, so it does nothing once the window is gone.
    grid->OnCreateCell.add([self](engine::GameObject* go) {
        if (!self || !go) {
            return;
        }
        go->GetOrAddComponent<RideCell>()->p_parent = self;
    });
    grid->init();
    // Stays null when the row or the template is missing, which is why the other methods test
    // m_grid before using it.
    m_grid = grid;
}

void RideWnd::showEmpty(bool empty) {
    ride_ui::show(m_left, !empty);
    ride_ui::show(m_rightGo, !empty);
    ride_ui::show(m_bottom, !empty);
    ride_ui::show(m_empty, empty);
}

void RideWnd::initWnd() {
    RideBags bags = Global::use<RideManager>().getAllRideBaseData();
    if (bags.empty()) {
        showEmpty(true);
        return;
    }
    showEmpty(false);
    if (m_grid) {
        // The grid's select position counts from 1, as the window's place does: the row moves to the
        // page of that mount, so the cell the window then selects is one it shows.
        m_grid->SetData(sortedRow(std::move(bags)), m_firstroleindex, true, true);
    }
    // The place counts from 1 and the data index from 0: place 3 picks index 2.
    chooseCellAt(m_firstroleindex - 1);
    // Display-only mode hides the strip last; the row is still filled and a cell chosen, because
    // the selected mount comes from a cell.
    if (is_onlyshow) {
        ride_ui::show(m_hideform, false);
    }
}

void RideWnd::chooseCellAt(int32_t dataIndex) {
    if (!m_grid) {
        return;
    }
    // If the grid has no cell for this index, the cast gives null and the selection stays as it
    // was.
    if (auto* cell = dynamic_cast<RideCell*>(m_grid->GetCellByIndex(dataIndex))) {
        cell->OnChooseCell(false);
    }
}

// Gives 0 when nothing is selected. Callers that compare it with a message's id therefore test
// p_selectRoleData first, so an id of 0 cannot pass as a match.
int64_t RideWnd::selectedId() const {
    return p_selectRoleData ? p_selectRoleData->getValueInt64(A::ATTR_ID) : 0;
}

RideCell* RideWnd::cellOf(int64_t rideId) const {
    return m_grid ? dynamic_cast<RideCell*>(m_grid->GetCellById(GridDataId(rideId))) : nullptr;
}

// Clicking the mount already selected ends early, so the panels are not filled again. The previous
// cell is found by mount id and must be looked up before p_selectRoleData is replaced, because
// selectedId reads that record; it may have no cell, and then there is nothing to unmark.
void RideWnd::onCellClick(RideCell* cell, bool /*isclick*/) {
    if (!cell || !cell->p_heroData) {
        return;
    }
    if (p_selectRoleData) {
        if (cell->rideId() == selectedId()) {
            return;
        }
        if (RideCell* old = cellOf(selectedId())) {
            old->setSelected(false);
        }
    }
    cell->setSelected(true);
    p_selectRoleData = cell->p_heroData;
    if (m_infoPanel) {
        m_infoPanel->setRideData(p_selectRoleData);
    }
    if (m_right) {
        // Only the first selection passes on the tab the window was opened with. Opened on tab
        // type 2, the first cell sends 2 and each later one sends -1, which leaves the player's
        // tab alone.
        m_right->setData(p_selectRoleData, this, is_aotuselectrole ? m_firsttagtype : -1);
    }
    is_aotuselectrole = false;
}

void RideWnd::onChooseTabbar(int32_t type) {
    if (m_right) {
        m_right->OnChooseTabByType(type);
    }
}

void RideWnd::updateOnRideAttrChange(int64_t rideId, int32_t attrkey, const World::AttrValue& attrvalue,
                                     const World::AttrValue& oldvalue) {
    // The tabs show the selected mount alone, so changes to other mounts stop here. The cell below
    // is looked up for whichever mount changed.
    if (p_selectRoleData && selectedId() == rideId && m_right) {
        m_right->updateAttr(attrkey, attrvalue, oldvalue);
    }
    RideCell* cell = cellOf(rideId);
    // The keys decide who redraws: riding state and level touch the cell only, while both
    // awakenings and the advance level also reach the left panel. That panel is given the mount's
    // id, as no selection test is made for it here.
    switch (attrkey) {
    case A::ATTR_RIDE:
        if (cell) {
            cell->updateRideOnTag();
        }
        break;
    case A::ATTR_WEAK:
        if (cell) {
            cell->updateIsAWeak();
        }
        if (m_infoPanel) {
            m_infoPanel->onUpdateAwake(rideId);
        }
        break;
    case A::ATTR_SUPER_WEAK:
        if (cell) {
            cell->updateIsSuperAWeak();
        }
        if (m_infoPanel) {
            m_infoPanel->onUpdateSuperAwake(rideId);
        }
        break;
    case A::ATTR_LEVEL:
        if (cell) {
            cell->updateLevel();
        }
        break;
    case A::ATTR_UPGRADE_LEVEL:
        if (cell) {
            cell->updateRideUpgrade();
        }
        if (m_infoPanel) {
            m_infoPanel->onAdvanceLevel(rideId);
        }
        break;
    default:
        break;
    }
}

void RideWnd::OnRideSkillChange(const qz_net::horse_skill_up_s2c& msg) {
    if (p_selectRoleData && selectedId() == msg.horseid && m_right) {
        m_right->OnRideSkillChange(msg);
    }
}

void RideWnd::OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg) {
    if (p_selectRoleData && selectedId() == msg.horseid && m_right) {
        m_right->OnRideUpgradeSuccess(msg);
    }
}

void RideWnd::OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& msg) {
    if (!p_selectRoleData || selectedId() != msg.horseid) {
        return;
    }
    if (m_right) {
        m_right->OnRideLevelUpSuccess(msg);
    }
    // Shown even when there is no right side, but only for the selected mount, because of the
    // early return above.
    flyChangeAttrs(msg.change_attrs);
}

// Flies the changed values whichever mount is selected, unlike the level-up result above.
void RideWnd::updateRideInfo(int64_t rideId, const std::vector<qz_net::kvobject>& changeattr) {
    updateRideCellState(rideId);
    flyChangeAttrs(changeattr);
}

void RideWnd::updateRideCellState(int64_t rideId) {
    if (!m_grid) {
        return;
    }
    // Re-orders the existing cells without handing the grid a new list.
    m_grid->ReOrderCells(&byRideOrder);
    // The mount may no longer be in the manager's store; then the row is re-ordered but page and
    // selection stay.
    RideVoPtr ride = Global::use<RideManager>().getOneRideData(rideId);
    if (!p_selectRoleData || !ride) {
        return;
    }
    m_grid->DirectSetPage(1);
    // A mount whose ATTR_RIDE is 1 is chosen itself; for any other value the first in the row is
    // chosen. Both happen after the return to page 1.
    if (ride->p_horseData->getValueInt32(A::ATTR_RIDE) == 1) {
        if (RideCell* cell = cellOf(rideId)) {
            cell->OnChooseCell(false);
        }
    } else {
        chooseCellAt(0);
    }
}

// The row is rebuilt from the manager's store, so the store must be up to date before this call.
// The ids serve only to tell whether the selected mount was among those removed.
void RideWnd::onRideDelete(const std::vector<int64_t>& rideIds) {
    RideBags bags = Global::use<RideManager>().getAllRideBaseData();
    if (bags.empty()) {
        showEmpty(true);
        return;
    }
    GridDataList row = sortedRow(std::move(bags));
    int32_t place = 0;
    const int64_t selected = selectedId();
    if (p_selectRoleData) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i].as<World::BaseData>()->getValueInt64(A::ATTR_ID) == selected) {
                place = static_cast<int32_t>(i);
                break;
            }
        }
    }
    if (m_grid) {
        m_grid->SetData(std::move(row), place, false, true);
    }
    // Runs after the grid has its new list, so index 0 means the first of the remaining mounts. If
    // the selected mount was not removed, the selection is left alone.
    if (p_selectRoleData && std::find(rideIds.begin(), rideIds.end(), selected) != rideIds.end() && m_grid) {
        m_grid->DirectSetPage(1);
        chooseCellAt(0);
    }
}

void RideWnd::flyChangeAttrs(const std::vector<qz_net::kvobject>& attrs) {
    for (const qz_net::kvobject& kv : attrs) {
        // Values of whatever wire type are brought to int64 first. FLY_X is a whole number, so the
        // cast to int loses nothing.
        Global::use<FlyWordManager>().showAttrTips(static_cast<int32_t>(kv.key),
                                                   World::AttrValue::fromKv(kv.value).toInt64(),
                                                   static_cast<int32_t>(FLY_X), 0, true);
    }
}

void RideWnd::stepRow(int32_t pages) {
    if (m_grid) {
        // The step is relative to the current page: on page 2 the left button asks for page 1 and
        // the right one for page 3.
        m_grid->TweentoPage(m_grid->CrtPage() + pages, ROW_TWEEN_S, false, 0.1f, 2.0f);
    }
}

void RideWnd::goToTavern() {
    rideGoToTavern();
}

void RideWnd::onClose() {
    closeWindow(WND);
}

// The offsets fix what covers what. With depth 100 the window gets 101, the tabs 102, the bottom
// strip 107 and the row 108, which leaves a gap for the tab panels; m_depth becomes 109.
void RideWnd::setDepth(int32_t depth) {
    widget::setPanelDepth(gameObject(), "", depth + 1);
    if (m_right) {
        m_right->setDepth(depth + 2);
    }
    widget::setPanelDepth(gameObject(), "Bottom/Bottomtoppanel", depth + 7);
    widget::setPanelDepth(gameObject(), "Bottom/Bottomtoppanel/hideform/roleview", depth + 8);
    // Windows opened above start past the row.
    m_depth = depth + 9;
}

void RideWnd::_OnDestroy() {
    RideWindow::_OnDestroy();
    // Both managers are shared and may already be gone, so each is looked up before use. The tab
    // layouts and flying texts are held outside this window and have to be cleared here.
    if (Global::get<AsynPanelManager>()) {
        Global::use<AsynPanelManager>().DestroyPanelByWnd(WND);
    }
    if (auto fly = Global::get<FlyWordManager>()) {
        fly->destoryAllattrFly();
    }
}

} // namespace kt
