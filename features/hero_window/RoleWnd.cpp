/*
 * Fills the hero window from its open data: a sorted strip of records at the bottom, six equipment
 * positions and an info panel on the left, and the tab frame on the right. setRoleWndData stores
 * the data, builds the layout once through init, then initWnd loads the records and chooses the
 * first cell. A choice arrives in onCellClick, which sets p_selectRoleData, and most notices
 * compare their hero id with that record before they reach a panel. The equipment cells and the
 * star sprite come through hooks, so the window also runs with none installed. An inspected
 * player's data is read only while m_otherData is set.
 */
#include "features/hero_window/RoleWnd.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/RoleInfoPanel.h"
#include "features/hero_window/RoleListCell.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/RoleTabFrame.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mainui/ResourceBars.h"
#include "protocol/inspection.h"
#include "protocol/line_up.h"
#include "protocol/mount.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using W = WndNameDefine;
using T = RoleDefine::RoleTipUpdateType;
using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;

namespace {

template <class C> C* ref(const engine::Ref<C>& r) {
    return r.get();
}

// A missing record gives 0, so two missing records would compare equal; callers that compare with
// the selection test p_selectRoleData first.
int64_t idOf(const World::BaseDataPtr& d) {
    return d ? d->getValueInt64(A::ATTR_ID) : 0;
}

} // namespace

// The hook decides the sprite when one is installed; without it all records share one fixed sprite
// name.
std::string roleStarSpriteName(const World::BaseData& record) {
    const auto& hooks = RoleWndHooks::get();
    if (hooks.starSpriteName) {
        return hooks.starSpriteName(record);
    }
    return "xingxing";
}

// The name used as key here is also the one the close button and _OnDestroy use, so the three must
// stay the same.
void installRoleWnd() {
    Services<RoleWindowFactories>::get().byName[std::string(W::ROLE_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RoleWnd>();
    };
}

void RoleWnd::_OnDestroy() {
    RoleWindow::_OnDestroy();
    // Both managers are looked up and tested first, because a window may be destroyed when they
    // are no longer there.
    if (Global::get<AsynPanelManager>()) {
        Global::use<AsynPanelManager>().DestroyPanelByWnd(W::ROLE_WND_NAME);
    }
    if (auto fly = Global::get<FlyWordManager>()) {
        fly->destoryAllattrFly();
    }
}

// The order of the configured layouts matters: the first is the item cell, the second the resource
// bar. templateAt gives null past the end, so a layout that did not load arrives as null.
void RoleWnd::setRoleWndData(const RoleWndOpenData& data) {
    setData(templateAt(0), templateAt(1), data);
}

// Stores the fields before anything else, since init reads m_buygo and initWnd reads is_self and
// the first indexes. Further calls on the same window skip init and only run initWnd again.
void RoleWnd::setData(GameObject* itemcellgo, GameObject* buygo, const RoleWndOpenData& data) {
    p_itemcellgo = itemcellgo;
    m_buygo = buygo;
    m_firstroleindex = data.firstroleindex;
    m_firsttagindex = data.firsttagindex;
    is_self = data.is_myself;
    m_otherData = data.otherdata;
    is_onlyshow = data.isonlyshow;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    initWnd();
}

// Looks up the nodes and connects the buttons. A node the layout lacks stays null, which is why
// later code tests the references before it uses them.
void RoleWnd::init() {
    GameObject* root = gameObject();
    m_wndtitleLb = labelAt(root, "toppanel/top/titleLb");
    GameObject* close = root->findChild("toppanel/top/btnClose");
    m_buyform = root->findChild("toppanel/top/buyform");
    m_bottom = root->findChild("Bottom");
    m_bghideform = m_bottom ? m_bottom->findChild("Bottomtoppanel/hideform") : nullptr;
    GameObject* hide = m_bghideform.get();
    m_goBattleform = hide ? hide->findChild("btnbgsp") : nullptr;
    m_goBattleBtn = hide ? hide->findChild("btnbgsp/embattleBtn") : nullptr;
    m_goBattleBtnLb = labelAt(hide, "btnbgsp/embattleBtn/btnLb");
    m_leftBtn = hide ? hide->findChild("leftbtn") : nullptr;
    m_rightBtn = hide ? hide->findChild("rightbtn") : nullptr;
    m_roleWd = hide ? hide->findChild("roleview/rolegrid") : nullptr;
    // The cell in the layout serves only as the prefab buildStrip hands to the grid, so it is
    // hidden itself.
    m_rolecellgo = root->findChild("RoleCell");
    if (m_rolecellgo) {
        m_rolecellgo->SetActive(false);
    }

    if (m_buygo && m_buyform) {
        GameObject* bar = engine::Instantiate(m_buygo.get(), m_buyform.get());
        using R = ResourceTypeDefine;
        bar->GetOrAddComponent<TopTitle>()->setResType(R::MONEY, R::GOLD, 0, false, 0);
    }

    const RoleWndEquipCells* cells = equipCells();
    // Positions count from 1 while the array counts from 0, and EQUIP_CHILD gives the number in
    // the node's name. Entry 0 is thus position 1, at the node "Left/RoleEquip" followed by
    // EQUIP_CHILD[0].
    for (size_t p = 0; p < p_roleEquips.size(); ++p) {
        EquipPlace& place = p_roleEquips[p];
        place.pos = static_cast<int32_t>(p) + 1;
        place.go = root->findChild("Left/RoleEquip" + std::to_string(EQUIP_CHILD[p]));
        if (place.go && cells && cells->attach) {
            cells->attach(*place.go, *this);
        }
    }
    m_equipRoot = root->findChild("Left");
    if (GameObject* right = root->findChild("Right")) {
        m_rightPanel = right->AddComponent<RoleRight>();
    }
    if (GameObject* info = root->findChild("Left/roleInfo")) {
        auto* panel = info->AddComponent<RoleInfoPanel>();
        panel->p_parent = this;
        m_roleInfo = panel;
    }
    buildStrip();

    setText(ref(m_wndtitleLb), lan("MAIN_UI_TEXT_HERO"));
    setText(ref(m_goBattleBtnLb), lan("MAIN_UI_TEXT_EMBATTLE"));

    engine::Ref<RoleWnd> self(this);
    if (close) {
        widget::onRelease(close, this, [](RoleWnd& w) {
            w.CloseWnd(std::string(W::ROLE_WND_NAME));
            Global::use<GuideManager>().execuitNextGuide();
        });
    }
    if (m_goBattleBtn) {
        widget::onClick(m_goBattleBtn.get(), this,
                        [](RoleWnd&) { Global::use<PopWindowManager>().open(W::EMBATTLE_WND_NAME, {}); });
    }
    // Makes the click handler of an arrow: step -1 turns from page 3 to page 2, step 1 to page 4.
    // The grid is tested at the click, as buildStrip may have left it null.
    auto turn = [](int32_t step) {
        return [step](RoleWnd& w) {
            if (w.m_rolegrild) {
                w.m_rolegrild->TweentoPage(w.m_rolegrild->CrtPage() + step, 0.15f, false, 0.1f, 2.0f);
            }
        };
    };
    if (m_leftBtn) {
        widget::onClick(m_leftBtn.get(), this, turn(-1));
    }
    if (m_rightBtn) {
        widget::onClick(m_rightBtn.get(), this, turn(1));
    }
    is_init = true;
}

// Without the strip's node m_rolegrild stays null. The window then still opens, but with no cells,
// and so with no selection made through one.
void RoleWnd::buildStrip() {
    if (!m_roleWd) {
        LoggerHelper::Error("RoleWnd: the layout has no hero strip");
        return;
    }
    QVGridList* grid = addRecordStripGrid(*m_roleWd);
    grid->cellPrefabObj = m_rolecellgo;
    engine::Ref<RoleWnd> self(this);
    // Connected before the grid's init, so that a cell created from then on gets its RoleCell and
    // its parent. An object that already carries a RoleCell is left as it is, which prevents a
    // second component on a reused cell.
    m_subs += grid->OnCreateCell.connect(*this, [self](GameObject* go) {
        if (!self || !go || go->GetComponent<RoleCell>()) {
            return;
        }
        auto* cell = go->AddComponent<RoleCell>();
        cell->p_parent = self.get();
    });
    grid->init();
    m_rolegrild = grid;
}

// Runs at each open. The read-only view loses its line-up button, and is_onlyshow also hides the
// whole hideform node, which holds the strip and both arrows. It returns before the red dots,
// which updateTag would refuse in that view anyway.
void RoleWnd::initWnd() {
    initRoleData();
    if (getIsOnlyShow()) {
        show(m_goBattleform.get(), false);
        if (is_onlyshow) {
            show(m_bghideform.get(), false);
        }
        if (m_roleInfo) {
            m_roleInfo->HideMySelfUI();
        }
        if (m_rightPanel) {
            m_rightPanel->HideMySelfUI();
        }
        return;
    }
    for (T t : {T::HADPOINT, T::HADBATTERTREASURE, T::HADBATTERSOUL}) {
        updateTag(t);
    }
}

void RoleWnd::initRoleData() {
    m_records = is_self ? Global::use<HeroInfoManager>().getAllHeroData() : getOtherHeroAndRideData();
    // A stable sort keeps records that CompareFunc ranks equal in the order their source gave
    // them. updateFieldInfo reorders the cells by the same comparison, so a change to one must be
    // made to both.
    std::stable_sort(m_records.begin(), m_records.end(), [](const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
        return RoleManager::CompareFunc(a.get(), b.get()) < 0;
    });
    if (!m_rolegrild) {
        return;
    }
    m_rolegrild->SetData(toGridData(m_records), m_firstroleindex, true, true);
    // m_firstroleindex counts from 1 and the grid from 0: the default 1 chooses cell 0. When the
    // grid has no RoleCell there, nothing is chosen here.
    if (auto* cell = dynamic_cast<RoleCell*>(m_rolegrild->GetCellByIndex(m_firstroleindex - 1))) {
        cell->OnChooseCell(false);
    }
}

// Null when there is no strip, when no cell has this id, or when the cell is of another class.
RoleCell* RoleWnd::cellOf(int64_t heroId) const {
    return m_rolegrild ? dynamic_cast<RoleCell*>(m_rolegrild->GetCellById(GridDataId(heroId))) : nullptr;
}

// Makes a cell's record the selected one and hands it to the info panel and the tab frame.
// Choosing the selected hero again returns early, so its panels are not set anew and the guide
// does not advance. The test is by id, so a new record object of the same hero counts as the same.
void RoleWnd::onCellClick(RoleCell* cell, bool isclick) {
    if (!cell || !cell->data()) {
        return;
    }
    const int64_t id = idOf(cell->data());
    if (p_selectRoleData && idOf(p_selectRoleData) == id) {
        return;
    }
    if (p_selectRoleData) {
        // The old cell must be found before p_selectRoleData is replaced, as its id is the only
        // trace of it.
        if (RoleCell* old = cellOf(idOf(p_selectRoleData))) {
            old->setSelected(false);
        }
    }
    cell->setSelected(true);
    p_selectRoleData = cell->data();
    if (m_roleInfo) {
        m_roleInfo->setRoleId(p_selectRoleData);
    }
    if (m_rightPanel) {
        // Only an automatic choice asks for the tab of the open data; a later one passes -1, no
        // wish, and the tab frame decides. The flag is cleared at the end of this method, so
        // m_firsttagindex is used once.
        m_rightPanel->setData(p_selectRoleData, this, is_aotuselectrole ? m_firsttagindex : -1);
    }
    // updateTag reads p_selectRoleData, so it has to run after the selection has changed.
    for (T t : {T::HADPOINT, T::HADBATTERTREASURE, T::HADBATTERSOUL}) {
        updateTag(t);
    }
    if (isclick) {
        Global::use<GuideManager>().execuitNextGuide();
    }
    is_aotuselectrole = false;
}

// setSoltId stands for the whole table: while it is not installed, the other cell operations count
// as unavailable too, even if they are set.
const RoleWndEquipCells* RoleWnd::equipCells() const {
    const RoleWndEquipCells& cells = Services<RoleWndEquipCells>::get();
    return cells.setSoltId ? &cells : nullptr;
}

// Runs one optional operation of the table, given as a member pointer, on the positions that have
// a node. An operation that is not installed is skipped without a log.
void RoleWnd::eachEquipCell(Hook<void(GameObject&)> RoleWndEquipCells::*op) {
    const RoleWndEquipCells* cells = equipCells();
    if (!cells || !(cells->*op)) {
        return;
    }
    for (EquipPlace& place : p_roleEquips) {
        if (place.go) {
            (cells->*op)(*place.go);
        }
    }
}

// True only for a mount in an inspected player's window; the player's own mount keeps the
// equipment positions.
bool RoleWnd::isOtherRide(const World::BaseData& record) const {
    return !is_self && record.getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE;
}

// Gives the six positions the equipment slots of the record's place in the line-up. An own hero's
// field comes from the line-up, an inspected one's from the inspection.
void RoleWnd::updateEquip(const World::BaseDataPtr& herodata, bool isInit) {
    if (!herodata) {
        return;
    }
    const bool hidden = isOtherRide(*herodata);
    // Visibility is set both ways before the early return, so the positions come back when the
    // selection moves from an inspected mount to a hero.
    for (EquipPlace& place : p_roleEquips) {
        show(place.go.get(), !hidden);
    }
    if (hidden) {
        return;
    }
    const int64_t id = idOf(herodata);
    const int32_t field =
        is_self ? ItemHooks::callOr("line-up", &ItemServices::getHeroIndex, 0, id) : getFieldIdByHeroId(id);
    const RoleWndEquipCells* cells = equipCells();
    // Logged once per window, since this method runs again with each selection.
    if (!cells && !m_cellsLogged) {
        m_cellsLogged = true;
        LoggerHelper::Warning("RoleWnd: the equipment cells are not available; the positions show nothing");
    }
    // The slot is stored even when no cell can show it, because equipSlotAt and updateEquipWnd
    // work from place.slot.
    auto give = [&](EquipPlace& place, int32_t slot, bool initial) {
        place.slot = slot;
        if (cells && place.go) {
            cells->setSoltId(*place.go, slot, place.pos, p_equiptype, initial);
        }
    };
    if (field != 0) {
        const int32_t first = RoleManager::getStartSlotByField(field, RoleDefine::RoleEquipType::EQUIP);
        // The last digit of a slot is its position. With a first slot of 21, slots 21 to 26 go to
        // positions 1 to 6; a slot ending in 0 or in 7 to 9 is passed over, which also keeps the
        // array index in range.
        for (int32_t slot = first; slot < first + 6; ++slot) {
            const int32_t pos = slot % 10;
            if (pos >= 1 && pos <= 6) {
                give(p_roleEquips[static_cast<size_t>(pos) - 1], slot, isInit);
            }
        }
        eachEquipCell(&RoleWndEquipCells::ResetAddTween);
    } else {
        // Field 0 means the hero is not in the line-up: the positions get slot 0, which replaces
        // the slots of the hero shown before.
        for (EquipPlace& place : p_roleEquips) {
            give(place, 0, isInit);
        }
    }
    eachEquipCell(&RoleWndEquipCells::updateSuitEffect);
}

// Returns 0 for a position outside 1 to 6 as well as for one without a slot, so 0 does not tell
// the two apart.
int32_t RoleWnd::equipSlotAt(int32_t pos) const {
    return pos >= 1 && pos <= 6 ? p_roleEquips[static_cast<size_t>(pos) - 1].slot : 0;
}

GameObject* RoleWnd::equipCellObject(int32_t pos) const {
    return pos >= 1 && pos <= 6 ? p_roleEquips[static_cast<size_t>(pos) - 1].go.get() : nullptr;
}

// A position without a node does not count against the result, so a layout with none of them
// answers true.
bool RoleWnd::equipCellsShown() const {
    for (const EquipPlace& place : p_roleEquips) {
        if (place.go && !place.go->activeSelf()) {
            return false;
        }
    }
    return true;
}

// p_changeequip is cleared before the cells and the tab are refreshed and read after them, so true
// means it was set during this refresh. In that case the win effect plays first and Update shows
// the attribute words; otherwise they fly at once.
void RoleWnd::updateEquipWnd(const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>& change_attrs) {
    p_changeequip = false;
    // Kept as a copy, because Update may need the changes after the caller's list is gone.
    m_changeAttrs = change_attrs;
    if (const RoleWndEquipCells* cells = equipCells()) {
        for (EquipPlace& place : p_roleEquips) {
            // Only positions whose stored slot is in the list are given anew. With slots 21 and 23
            // listed, a hero holding 21 to 26 refreshes positions 1 and 3.
            if (place.go && std::find(slots.begin(), slots.end(), place.slot) != slots.end()) {
                cells->setSoltId(*place.go, place.slot, place.pos, p_equiptype, false);
            }
        }
    }
    if (m_rightPanel) {
        m_rightPanel->updateEquipWnd(slots);
    }
    eachEquipCell(&RoleWndEquipCells::ResetAddTween);
    eachEquipCell(&RoleWndEquipCells::updateSuitEffect);
    if (p_changeequip) {
        playWin();
        m_startdelay = true;
        m_delaytime = 0.0f;
    } else {
        flyChangeAttrs(m_changeAttrs);
    }
    refreshCellTips();
}

// Shows the delayed attribute words once. The limit is 0, so they fly in the first frame whose
// delta time is positive, while a frame of delta 0 keeps them waiting.
void RoleWnd::Update() {
    if (!m_startdelay) {
        return;
    }
    m_delaytime += static_cast<float>(engine::Time::deltaTime());
    if (m_delaytime > 0.0f) {
        flyChangeAttrs(m_changeAttrs);
        m_startdelay = false;
        m_delaytime = 0.0f;
    }
}

// Shows one flying word per pair, in list order; an empty list shows nothing.
void RoleWnd::flyChangeAttrs(const std::vector<qz_net::kvobject>& changeAttrs) {
    for (const qz_net::kvobject& kv : changeAttrs) {
        const int64_t v = World::AttrValue::fromKv(kv.value).toInt64();
        Global::use<FlyWordManager>().showAttrTips(static_cast<int32_t>(kv.key), v, -162, 0, true);
    }
}

// Asks the cells themselves to work out their marks again. It covers the whole strip, as a change
// of equipment or points can matter to heroes other than the selected one.
void RoleWnd::refreshCellTips() {
    if (!m_rolegrild) {
        return;
    }
    for (QVBaseCell* c : m_rolegrild->GetAllCells()) {
        if (auto* cell = dynamic_cast<RoleCell*>(c)) {
            cell->updateTipVisible();
        }
    }
}

void RoleWnd::playWin() {
    if (m_roleInfo) {
        m_roleInfo->playWin();
    }
}

// Passed on only in the player's own window and only for the selected hero; a notice for another
// hero is dropped here.
void RoleWnd::updateHeroPoint(int64_t heroId, const std::vector<int32_t>& type,
                              const std::vector<qz_net::kvobject>* attrs) {
    if (is_self && m_rightPanel && p_selectRoleData && idOf(p_selectRoleData) == heroId) {
        m_rightPanel->updateHeroPoint(heroId, type, attrs);
    }
}

void RoleWnd::updateLeftPoint(int64_t heroId, int32_t type) {
    if (is_self && m_rightPanel && p_selectRoleData && idOf(p_selectRoleData) == heroId) {
        m_rightPanel->updateLeftPoint(type);
    }
}

// Answers a change in the line-up. The equipment and the tab are refreshed first if the selected
// hero is the one in the field; then the strip is sorted again and a cell chosen. Without a strip
// or a selection it stops early, and then neither the attribute words nor the guide step follow.
void RoleWnd::updateFieldInfo(const qz_net::field& fields, const std::vector<qz_net::kvobject>* changeattr) {
    if (p_selectRoleData && idOf(p_selectRoleData) == fields.heroid) {
        updateEquip(p_selectRoleData, false);
        if (m_rightPanel) {
            m_rightPanel->updateFieldInfo();
        }
    }
    if (!m_rolegrild) {
        return;
    }
    m_rolegrild->ReOrderCells([](const GridData& a, const GridData& b) {
        return RoleManager::CompareFunc(a.as<World::BaseData>().get(), b.as<World::BaseData>().get()) < 0;
    });
    if (!p_selectRoleData) {
        return;
    }
    if (RoleCell* cell = cellOf(fields.heroid)) {
        cell->updateFieldTag();
    }
    m_rolegrild->DirectSetPage(1);
    // A hero now in the line-up has its cell chosen. A heroid of 0, an emptied field, or a hero no
    // longer in battle leads to the first cell of the new order instead.
    const bool placed =
        fields.heroid != 0 && ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, fields.heroid);
    RoleCell* choose = placed ? cellOf(fields.heroid) : dynamic_cast<RoleCell*>(m_rolegrild->GetCellByIndex(0));
    if (choose) {
        choose->OnChooseCell(false);
    }
    refreshCellTips();
    if (changeattr) {
        flyChangeAttrs(*changeattr);
    }
    Global::use<GuideManager>().execuitNextGuide();
}

void RoleWnd::updateEquipEnchant() {
    eachEquipCell(&RoleWndEquipCells::onUpdateEquipEnchant);
}

void RoleWnd::updateEquipEnhance() {
    eachEquipCell(&RoleWndEquipCells::onupdateEquipEnhance);
    refreshCellTips();
}

void RoleWnd::updateTreasureEnhance() {
    if (m_rightPanel) {
        m_rightPanel->updateTreasureEnhance();
    }
    refreshCellTips();
}

void RoleWnd::updateSoulEnhance() {
    if (m_rightPanel) {
        m_rightPanel->updateSoulEnhance();
    }
    refreshCellTips();
}

// The tab frame and the fight value follow the selected record only, but a level change updates
// the cell of whichever record it belongs to.
void RoleWnd::updateOnRoleAttrChange(int64_t roleId, int32_t attrkey, const World::AttrValue& attrvalue,
                                     const World::AttrValue& oldvalue) {
    if (p_selectRoleData && idOf(p_selectRoleData) == roleId) {
        if (m_rightPanel) {
            m_rightPanel->updateAttr(attrkey, attrvalue, oldvalue);
        }
        if (attrkey == A::ATTR_FIGHTFORCE && m_roleInfo) {
            m_roleInfo->onFightValueChange();
        }
    }
    if (attrkey == A::ATTR_LEVEL) {
        if (RoleCell* cell = cellOf(roleId)) {
            cell->updateLevel();
        }
    }
}

// The notice comes for any item. One without a row in item_exp_proto gives no experience, so it is
// a normal case and leaves the cells alone.
void RoleWnd::onExpItemCountChange(int32_t itemprotoId) {
    const auto id = Proto::decimalRowId<Proto::item_exp_proto>(std::to_string(itemprotoId));
    if (!id || !Proto::findRow<Proto::item_exp_proto>(*id, Proto::mayLack)) {
        return;
    }
    eachEquipCell(&RoleWndEquipCells::updateCellTips);
}

void RoleWnd::onExpRushSuccess() {
    Global::use<GuideManager>().execuitNextGuide();
}

void RoleWnd::onDisCountTagChange() {
    if (m_rightPanel) {
        m_rightPanel->onDisCountTagChange();
    }
}

// Passes isInit as true, unlike updateFieldInfo, so the cells are told this is a first fill and
// not a change. The tag itself plays no part.
void RoleWnd::onChooseTag(const World::BaseDataPtr& roledata, int32_t /*tag*/) {
    updateEquip(roledata, true);
}

// Sets one red dot on the tab buttons for the selected record. The indexes 1, 2 and 4 must match
// the tabs of points, treasures and souls in the tab frame. Whatever is not the lord, a mount
// included, is passed as not main.
void RoleWnd::updateTag(T type) {
    if (getIsOnlyShow() || !p_selectRoleData || !m_rightPanel) {
        return;
    }
    const int64_t id = idOf(p_selectRoleData);
    const bool lord = p_selectRoleData->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_LORD;
    switch (type) {
    case T::HADPOINT:
        m_rightPanel->setTabTipsVisible(1, lord, Global::use<HeroInfoManager>().getIshavePoint(id));
        break;
    case T::HADBATTERTREASURE:
        m_rightPanel->setTabTipsVisible(2, lord,
                                        ItemUtil::getIsHaveBatterEquipByType(id, RoleDefine::RoleEquipType::TREASURE));
        break;
    case T::HADBATTERSOUL:
        m_rightPanel->setTabTipsVisible(4, lord,
                                        ItemUtil::getIsHaveBatterEquipByType(id, RoleDefine::RoleEquipType::SOUL));
        break;
    default:
        break;
    }
}

// Updates the tab button's dot first and, when isfirst is true, stops there. Otherwise a point
// notice refreshes the strip's cells, and a treasure or soul notice goes on to the tab frame.
// Types other than these three are ignored.
void RoleWnd::updateTipVisible(T type, bool isfirst) {
    if (getIsOnlyShow()) {
        return;
    }
    if (type != T::HADPOINT && type != T::HADBATTERTREASURE && type != T::HADBATTERSOUL) {
        return;
    }
    updateTag(type);
    if (isfirst) {
        return;
    }
    if (type == T::HADPOINT) {
        refreshCellTips();
    } else if (m_rightPanel) {
        m_rightPanel->updateSoulORTreasure(type);
    }
}

// Spreads the window's parts over the depths above its own. At depth 100 the root panel gets 101,
// the tab frame 102, the bottom bar 107, the strip 108 and the two top panels 109. The offsets
// keep this order, so a new panel has to fit between them.
void RoleWnd::setDepth(int32_t depth) {
    RoleWindow::setDepth(depth);
    GameObject* root = gameObject();
    if (auto* own = root->GetComponent<engine::ui::UIPanel>()) {
        own->setDepth(depth + 1);
    }
    if (m_rightPanel) {
        m_rightPanel->setDepth(depth + 2);
    }
    const std::pair<const char*, int32_t> panels[] = {{"Bottom/Bottomtoppanel", 7},
                                                      {"Bottom/Bottomtoppanel/hideform/roleview", 8},
                                                      {"Right/lefttoppanel", 9},
                                                      {"toppanel", 9}};
    for (const auto& [path, add] : panels) {
        if (GameObject* go = root->findChild(path)) {
            // A node without a UIPanel gets one here, as the depth is set on the panel; the root's
            // is only changed if it exists.
            go->GetOrAddComponent<engine::ui::UIPanel>()->setDepth(depth + add);
        }
    }
}

// The index counts from 1, so 1 means cell 0. Null when there is no strip or no such cell.
GameObject* RoleWnd::getHeroWidgetByIndex(int32_t index) const {
    QVBaseCell* cell = m_rolegrild ? m_rolegrild->GetCellByIndex(index - 1) : nullptr;
    return cell ? cell->gameObject()->findChild("bgSp/guidearea") : nullptr;
}

GameObject* RoleWnd::getHeroGoBtnWidget(int32_t index) const {
    QVBaseCell* cell = m_rolegrild ? m_rolegrild->GetCellByIndex(index - 1) : nullptr;
    return cell ? cell->gameObject()->findChild("bottom/assistant/goBtn") : nullptr;
}

// True says only that a cell was found and its button's action was run, not what came of it.
bool RoleWnd::onChooseHeroGoBtn(int32_t index) {
    auto* cell = m_rolegrild ? dynamic_cast<RoleCell*>(m_rolegrild->GetCellByIndex(index - 1)) : nullptr;
    if (!cell) {
        return false;
    }
    cell->onChooseGoBtn();
    return true;
}

// The inspected player's records and line-up are the inspection's, whose profile this window
// was opened with.
std::vector<World::BaseDataPtr> RoleWnd::getOtherHeroData() const {
    // Without a profile the inspection is not asked at all, so the result is an empty list.
    return m_otherData ? Global::use<CheckOtherManager>().getOtherHeroData() : std::vector<World::BaseDataPtr>{};
}

World::BaseDataPtr RoleWnd::getOtherRideData() const {
    if (!m_otherData || m_otherData->horse.empty()) {
        return nullptr;
    }
    // Only the first mount of the profile is used. With no hook installed the fallback is null,
    // the same answer as for a player without a mount.
    return RoleWndHooks::callOr("mount record", &RoleWndServices::rideRecord, World::BaseDataPtr{},
                                m_otherData->horse.front());
}

std::vector<World::BaseDataPtr> RoleWnd::getOtherHeroAndRideData() const {
    std::vector<World::BaseDataPtr> out = getOtherHeroData();
    // A missing mount adds no entry, so this step puts no null into the list initRoleData sorts.
    if (World::BaseDataPtr ride = getOtherRideData()) {
        out.push_back(std::move(ride));
    }
    return out;
}

int64_t RoleWnd::getLordId() const {
    return m_otherData ? Global::use<CheckOtherManager>().getLordRoleId() : 0;
}

std::string RoleWnd::getLordName() const {
    return m_otherData ? m_otherData->d_role.rolename : std::string();
}

int32_t RoleWnd::getOtherTitle() const {
    return m_otherData ? m_otherData->d_role.role_title : 0;
}

// The 0 given without a profile is what updateEquip takes as not in the line-up, so its positions
// then get slot 0.
int32_t RoleWnd::getFieldIdByHeroId(int64_t heroId) const {
    return m_otherData ? Global::use<CheckOtherManager>().getFieldIdByHeroId(heroId) : 0;
}

// Without a profile a skill counts as not learned, and the inspection is not asked.
bool RoleWnd::getotherSkillIsLearn(int32_t skillId) const {
    return m_otherData && Global::use<CheckOtherManager>().getotherSkillIsLearn(skillId);
}

bool RoleWnd::getotherLibraryIsLearn(int32_t bookId) const {
    return m_otherData && Global::use<CheckOtherManager>().getotherLibraryIsLearn(bookId);
}

} // namespace kt
