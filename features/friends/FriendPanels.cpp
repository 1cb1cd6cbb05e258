/*
 * Fills and updates three lists of the friend window: the player's relations by kind, the players
 * recommended for adding, and the applications received. A shared base builds the grid and finds
 * rows by role id, while the records come from FriendManager. Row actions such as gift, add and
 * answer only send a request; the rows change later, when methods such as addData, removeData,
 * onAttrChange or onSendInviteBack are called. build() creates the grid, so it has to run before a
 * panel is filled, and initBaseGo() has to run before the first row is created. A panel whose grid
 * could not be built carries on without rows.
 */
#include "features/friends/FriendPanels.h"

#include "core/Global.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/FriendDefine.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/chat/ChatManager.h"
#include "features/friends/FriendCells.h"
#include "features/friends/FriendManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;
using FT = FriendDefine::FriendType;

// Relation type behind sub-tab 0, 1 and 2. The types are not consecutive (the third tab holds type
// 4), so a tab index must go through this table before it is compared with p_type or passed to the
// manager.
constexpr int32_t SUB_TYPES[] = {1, 2, 4};

std::string subTabPath(int32_t i) {
    return "subtabs/sub" + std::to_string(i);
}

// Does nothing while there is no ChatManager, so selecting a role does not depend on the chat
// feature being up.
void markRead(int64_t roleId) {
    if (Global::get<ChatManager>()) {
        Global::get<ChatManager>()->setFriendDataHadReadChat(roleId);
    }
}

// Adapts the manager's order to grid items. It is the same order setGridData sorts by, so a row
// added singly and a full refill agree on where a role belongs.
bool friendBefore(const GridData& a, const GridData& b) {
    return FriendManager::CompareFunc(a.as<FriendVo>(), b.as<FriendVo>());
}

} // namespace

// ---------------------------------------------------------------- every panel

void FriendBasePanel::initBaseGo(GameObject* rolecell, GameObject* friendcell) {
    // Kept for the cells: the handler in makeGrid reads both at the moment a row is created, so
    // they must be set before the grid makes its first row.
    p_rolecellGo = rolecell;
    p_basefriendcellGo = friendcell;
}

// Reads the records back from the grid, in the grid's order, and skips items that hold no
// FriendVo. The result is empty when there is no grid or it has no data.
FriendList FriendBasePanel::rows() const {
    FriendList out;
    if (const GridDataList* data = m_grid ? m_grid->getDatas() : nullptr) {
        for (const GridData& d : *data) {
            if (auto vo = d.as<FriendVo>()) {
                out.push_back(std::move(vo));
            }
        }
    }
    return out;
}

// Null when there is no grid or when the index has no cell at present. A record can be in the list
// without a cell, so null does not mean the row is absent.
GameObject* FriendBasePanel::rowObject(size_t index) const {
    QVBaseCell* cell = m_grid ? m_grid->GetCellByIndex(static_cast<int>(index)) : nullptr;
    return cell ? cell->gameObject() : nullptr;
}

// Hands back the grid's own item for the first record with this role id, which is what
// RemoveCellByData is given. With no match the item is empty and tests false. The search runs over
// the data and not the cells, so it also finds rows scrolled out of view.
GridData FriendBasePanel::itemOf(int64_t roleId) const {
    if (const GridDataList* data = m_grid ? m_grid->getDatas() : nullptr) {
        for (const GridData& d : *data) {
            if (auto vo = d.as<FriendVo>(); vo && vo->p_roleid == roleId) {
                return d;
            }
        }
    }
    return {};
}

// Builds the one-column list the three panels share; Cell is the row component and Panel the
// concrete type its p_parent expects. owner is the calling panel itself, passed so that its full
// type is known here. Returns null, after logging, when the list or the row template is missing,
// so callers must test m_grid.
template <class Cell, class Panel>
QVGridList* FriendBasePanel::makeGrid(Panel* owner, std::string_view cell, int height, int riskDis) {
    QVGridList* grid = addGrid(widget::childAt(gameObject(), "scroll/content"), widget::childAt(gameObject(), cell),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 420,
                                .cellH = 106,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 164,
                                .startY = -56,
                                .riskDis = riskDis,
                                .totaladd = false});
    if (!grid) {
        LoggerHelper::ErrorF("friend window: panels/{} has no list or no row template; it shows no rows",
                             gameObject()->name());
        return nullptr;
    }
    // The handler captures a Ref and tests it before use, because a bare owner pointer would give
    // it no way to tell that the panel has gone.
    engine::Ref<Panel> self(owner);
    // Hooked up before init(), so that no row can be created without its parent and its two
    // templates.
    grid->OnCreateCell.add([self](GameObject* go) {
        if (!self || !go) {
            return;
        }
        Cell* c = go->GetOrAddComponent<Cell>();
        c->p_parent = self;
        c->setBaseCellGo(self->p_basefriendcellGo.get(), self->p_rolecellGo.get());
    });
    grid->init();
    grid->UpdateComponentSize(980, height);
    return grid;
}

// ---------------------------------------------------------------- relation list

void FriendListPanel::build() {
    GameObject* root = gameObject();
    // In sub-tab order, matching SUB_TYPES: the caption at index i names the list that
    // SUB_TYPES[i] selects.
    const char* subs[] = {"FRIEND_LANGUAGE_TAB_FRIEND_STR", "FRIEND_LANGUAGE_TAB_STRANGER_STR",
                          "FRIEND_LANGUAGE_TAB_BLACK_STR"};
    for (int32_t i = 0; i < 3; ++i) {
        widget::setText(widget::labelAt(root, subTabPath(i) + "/btnLb"), UIUtils::lanStr(subs[i]));
        widget::onRelease(widget::childAt(gameObject(), subTabPath(i)), this,
                          [i](FriendListPanel& p) { p.onSelectSubTab(i); });
    }
    widget::setText(widget::labelAt(root, "nofriend/addBtn/btnLb"), UIUtils::lanStr("FRIEND_LANGUAGE_TAB_ADD_STR"));
    widget::setText(widget::labelAt(root, "nofriend/tipLb"), UIUtils::lanStr("FRIEND_LANGUAGE_NO_FRIEND_TIPS_STR"));
    // The reply switches the window to the add tab.
    widget::onRelease(widget::childAt(gameObject(), "nofriend/addBtn"), this,
                      [](FriendListPanel&) { Global::use<FriendManager>().send_friend_recommend_c2s(1); });
    widget::setText(widget::labelAt(root, "bottom/allBtn/btnLb"), UIUtils::lanStr("FRIEND_LANGUAGE_BTN_GIFT_STR"));
    widget::onRelease(widget::childAt(gameObject(), "bottom/allBtn"), this,
                      [](FriendListPanel&) { Global::use<FriendManager>().send_friend_send_all_and_rec_phy_c2s(); });
    m_grid = makeGrid<FriendCell>(this, "FriendCell", 430, 2);
    if (m_grid) {
        m_grid->setDampenMove(15, 70, 50);
    }
}

// args[1] is the sub-tab and args[2] the role to focus, both 0 when left out. The tab is clamped,
// so 5 opens tab 2 and -1 opens tab 0. The role and m_firstFill must be set before onSelectSubTab,
// because that call ends in setGridData, which reads them.
void FriendListPanel::setFirstData(const Args& args) {
    // The opening sub-tab and role, shown once per opening.
    m_subTab = std::clamp(optionalArg<int32_t>(args, 1, 0), 0, 2);
    m_firstSelectRoleId = optionalArg<int64_t>(args, 2, 0);
    m_firstFill = true;
    m_listBuilt = true;
    onSelectSubTab(m_subTab);
    undateTopTagTips();
}

int32_t FriendListPanel::subTabType() const {
    return SUB_TYPES[std::clamp(m_subTab, 0, 2)];
}

// An index outside 0 to 2 is ignored and the current tab stays. m_subTab is stored first because
// subTabType() and setIsNofriend(), both reached from here, read it.
void FriendListPanel::onSelectSubTab(int32_t index) {
    if (index < 0 || index > 2) {
        return;
    }
    m_subTab = index;
    for (int32_t i = 0; i < 3; ++i) {
        widget::show(widget::childAt(gameObject(), subTabPath(i) + "/selected"), i == index);
        widget::setSprite(widget::spriteAt(gameObject(), subTabPath(i)),
                          i == index ? "jiugongge_shangyeqian_dq" : "jiugongge_shangyeqian_ct");
        if (eui::UILabel* lb = widget::labelAt(gameObject(), subTabPath(i) + "/btnLb")) {
            lb->setColor(i == index ? ColorDefine::TopTabSelectColor : ColorDefine::TopTabNormalColor);
        }
    }
    if (m_grid) {
        // The friends tab gets the shorter view because only it can show the bottom bar with the
        // gift button; the other two tabs use the 70 units this frees.
        m_grid->UpdateComponentSize(980, index == 0 ? 430 : 500);
    }
    setGridData(subTabType());
}

// Refills the grid with one kind of relation and picks the row to focus. The opening role is used
// for the first list that has rows, and after that the role last selected under this type. A
// remembered role that is no longer in the list matches nothing, and the list is then drawn
// without a focus.
void FriendListPanel::setGridData(int32_t type) {
    // No role counts as selected after a refill, so a new message from the one chosen earlier
    // marks its row again. Its place is still remembered per type in m_chanelSelectRoleDict.
    m_selectRoleData = nullptr;
    // A copy, so sorting it leaves the manager's own data in its order.
    FriendList list = Global::use<FriendManager>().getRealtionDataByType(type);
    std::stable_sort(list.begin(), list.end(), &FriendManager::CompareFunc);
    m_listFocus = 0;
    if (list.empty()) {
        if (m_grid) {
            m_grid->SetData(GridDataList{});
        }
        setIsNofriend(true);
        return;
    }
    int64_t focus = 0;
    if (m_firstFill) {
        // Reached only with a non-empty list: if the opening tab is empty, the opening role is
        // kept for the next tab that has rows.
        m_firstFill = false;
        focus = m_firstSelectRoleId;
    } else if (auto it = m_chanelSelectRoleDict.find(type); it != m_chanelSelectRoleDict.end() && it->second) {
        focus = it->second->p_roleid;
    }
    for (size_t i = 0; focus != 0 && i < list.size(); ++i) {
        if (list[i]->p_roleid == focus) {
            // Counted from 1, so that 0 can mean no focus: a role found at i = 2 gives 3.
            m_listFocus = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    if (m_grid) {
        if (m_listFocus > 0) {
            m_grid->SetData(toGridData(list), m_listFocus, true, true);
        } else {
            m_grid->SetData(toGridData(list));
        }
    }
    setIsNofriend(false);
}

// key 0 stands for the unread-chat mark; other values are attribute keys handed to the cell. A
// role without a cell at the moment is skipped.
void FriendListPanel::refreshListRow(int64_t roleId, int32_t key) {
    if (!m_grid) {
        return;
    }
    if (auto* cell = dynamic_cast<FriendCell*>(m_grid->GetCellById(GridDataId(roleId)))) {
        if (key == 0) {
            cell->updateChatTip();
        } else {
            cell->onAttrChange(key);
        }
    }
}

// Both blocks belong to the friends tab: an empty list shows the hint with its add button, a
// filled one the bottom bar. On the other tabs both are hidden, whatever the list holds.
void FriendListPanel::setIsNofriend(bool empty) {
    const bool friends = m_subTab == 0;
    widget::show(widget::childAt(gameObject(), "nofriend"), empty && friends);
    widget::show(widget::childAt(gameObject(), "bottom"), !empty && friends);
}

void FriendListPanel::undateTopTagTips() {
    auto& mgr = Global::use<FriendManager>();
    for (int32_t i = 0; i < 3; ++i) {
        widget::show(widget::childAt(gameObject(), subTabPath(i) + "/tipsp"),
                     mgr.getFriendHadNewChatByType(SUB_TYPES[i]));
    }
    onGiftChange();
}

// The dot needs both a gift waiting and receives left today's count allows: with gifts waiting but
// p_leftTime at 0 it stays hidden.
void FriendListPanel::onGiftChange() {
    widget::show(widget::childAt(gameObject(), "bottom/allBtn/tipsp"), Global::use<FriendManager>().getIsHaveCanShow());
}

// Remembers the role twice: m_selectRoleData lets onAddNewChat recognise the open conversation,
// and the entry per type lets setGridData return to this row after a change of tab. The row's dot
// is hidden directly, if the row has a cell.
void FriendListPanel::onSelectRole(const FriendVoPtr& vo) {
    if (!vo) {
        return;
    }
    m_selectRoleData = vo;
    m_chanelSelectRoleDict[subTabType()] = vo;
    Global::use<PopWindowManager>().open(FriendManager::CHAT_WND, Args{vo});
    markRead(vo->p_roleid);
    if (QVBaseCell* row = m_grid ? m_grid->GetCellById(GridDataId(vo->p_roleid)) : nullptr) {
        widget::show(widget::childAt(row->gameObject(), "chatBtn/tipsp"), false);
    }
}

// A message of the selected role is marked read at once and raises no dot. Otherwise the role's
// row and the sub-tab dots are refreshed. chat must not be null.
void FriendListPanel::onAddNewChat(const ChatVoPtr& chat) {
    if (m_selectRoleData && m_selectRoleData->p_roleid == chat->roleid) {
        markRead(chat->roleid);
        return;
    }
    refreshListRow(chat->roleid, 0);
    undateTopTagTips();
}

void FriendListPanel::onAttrChange(int64_t roleId, int32_t key) {
    refreshListRow(roleId, key);
}

// Only a record of the kind on display is added; others are left out here and appear when their
// tab is filled from the manager.
void FriendListPanel::addData(const FriendVoPtr& vo) {
    if (!m_grid || !vo || vo->p_type != subTabType()) {
        return;
    }
    // A role filed again under the same kind has one row: its new record takes the old one's place.
    if (GridData old = itemOf(vo->p_roleid)) {
        // Compares the record pointers: the very same record is already listed, so its row is
        // kept. A different record for the role replaces the row.
        if (old.as<FriendVo>() == vo) {
            return;
        }
        m_grid->RemoveCellByData(old);
    }
    m_grid->AddData(GridData(vo), false, &friendBefore);
    setIsNofriend(false);
}

// The row is looked up by role id, so vo may be a different object from the record the grid holds.
// Removing the selected role also ends its selection, so later messages from it are no longer
// marked read on arrival.
void FriendListPanel::removeData(const FriendVoPtr& vo) {
    if (!m_grid || !vo || vo->p_type != subTabType()) {
        return;
    }
    GridData item = itemOf(vo->p_roleid);
    if (!item) {
        return;
    }
    m_grid->RemoveCellByData(item);
    if (m_selectRoleData && m_selectRoleData->p_roleid == vo->p_roleid) {
        m_selectRoleData = nullptr;
    }
    const GridDataList* left = m_grid->getDatas();
    if (!left || left->empty()) {
        setIsNofriend(true);
    }
}

// What made a role an enemy, shown in place of its online state.
const TextFamily ENEMY_KIND_TEXTS{"FRIEND_LANGUAGE_ENEMY_TYPE_",
                                  static_cast<int64_t>(FriendDefine::FriendEnemySubType::ROBMINE),
                                  static_cast<int64_t>(FriendDefine::FriendEnemySubType::TREASURECHIP)};

// Works out a row's buttons and status text without touching any widget. subType, the tab on
// display, decides the buttons, while the record's own p_type decides whether the enemy text
// replaces the online state.
FriendListPanel::RowLook FriendListPanel::rowLook(const FriendVo& vo, int32_t subType, int64_t now) {
    RowLook look;
    if (subType == static_cast<int32_t>(FT::FRIEND)) {
        look.gift = true;
        look.giftLive = vo.p_phy_rec_tag == static_cast<int32_t>(FriendDefine::FriendReceiveGiftTag::CANRECEIVE);
        // A gift to take comes before one already sent: with p_phy_rec_tag at CANRECEIVE and
        // p_phy_send_tag at HADSEND, giftLive is true and giftBlack false. This follows the order
        // in which onGiftButton acts.
        look.giftBlack =
            !look.giftLive && vo.p_phy_send_tag == static_cast<int32_t>(FriendDefine::FriendSendGiftTag::HADSEND);
        look.inspectX = -72;
        look.chatX = -136;
    } else if (subType == static_cast<int32_t>(FT::STRANGE)) {
        look.add = true;
        look.inspectX = -72;
        look.chatX = -136;
    } else {
        // With neither a gift nor an add button in the row, the inspect and chat buttons move
        // right, from -72 and -136 to 0 and -72.
        look.inspectX = 0;
        look.chatX = -72;
    }
    const bool enemy = vo.p_type == static_cast<int32_t>(FT::ENEMY);
    // Set apart from the text: an offline enemy is greyed too, though its label shows the enemy
    // kind and not the offline time.
    look.grey = vo.p_online != 1;
    if (enemy) {
        look.onlineText = UIUtils::lanStr(ENEMY_KIND_TEXTS.key(vo.p_sub_type));
        look.onlineColor = ColorDefine::RED;
    } else if (vo.p_online == 1) {
        look.onlineText = UIUtils::lanStr("GUILD_LANGUAGE_GUILDMANAGER_ONLINE_STR");
        look.onlineColor = ColorDefine::GREEN;
    } else {
        // Without the time manager the label falls back to the bare difference: now = 1000 and
        // p_offline_time = 400 give "600". This fallback is the only use of now.
        look.onlineText = Global::get<ServerDataTimeManager>()
                              ? Global::get<ServerDataTimeManager>()->getofflineTimeByTimeStamp(vo.p_offline_time)
                              : std::to_string(now - vo.p_offline_time);
        look.onlineColor = ColorDefine::GREY;
    }
    return look;
}

void FriendListPanel::onRowGift(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<FriendManager>().onGiftButton(*vo);
    }
}

// The request names the role by p_rolename, not by id, and the stranger's row is left as it is
// here.
void FriendListPanel::onRowAdd(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<FriendManager>().send_add_friend_c2s(static_cast<int32_t>(FT::FRIEND), vo->p_rolename);
    }
}

void FriendListPanel::onRowInspect(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<CheckOtherManager>().send_inspect_role_base_c2s(
            vo->p_rolename, vo->p_type == static_cast<int32_t>(FT::ENEMY) ? 1 : 0);
    }
}

// ---------------------------------------------------------------- adding friends

void FriendAddPanel::build() {
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "inner/sub0/btnLb"), UIUtils::lanStr("FRIEND_LANGUAGE_TAB_FRIEND_STR"));
    widget::setText(widget::labelAt(root, "inner/sub1/btnLb"), UIUtils::lanStr("FRIEND_LANGUAGE_TAB_BLACK_STR"));
    widget::onRelease(widget::childAt(gameObject(), "inner/sub0"), this, [](FriendAddPanel& p) { p.onInnerTab(0); });
    widget::onRelease(widget::childAt(gameObject(), "inner/sub1"), this, [](FriendAddPanel& p) { p.onInnerTab(1); });
    widget::setText(widget::labelAt(root, "top/refreshBtn/btnLb"), UIUtils::lanStr("FRIEND_LANGUAGE_REFRESH_BTN_STR"));
    widget::onRelease(widget::childAt(gameObject(), "top/refreshBtn"), this, [](FriendAddPanel& p) { p.onRefresh(); });
    widget::onRelease(widget::childAt(gameObject(), "top/searchBtn"), this, [](FriendAddPanel& p) { p.onSearch(); });
    if (GameObject* field = widget::childAt(root, "top/input")) {
        auto* input = field->GetOrAddComponent<eui::UIInput>();
        input->setDefaultText(UIUtils::lanStr("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        m_searchInput = input;
    }
    // The view starts below the search row and must end on the screen: four rows and a part show.
    m_grid = makeGrid<FriendAddCell>(this, "FriendAddCell", 440, -10);
}

void FriendAddPanel::setData(const Args& args) {
    onChooseIndex(getIndexByType(optionalArg<int32_t>(args, 1, 0)));
}

// Drops the recommendations with the panel, so lists from this opening are not taken for current
// ones at the next.
void FriendAddPanel::release() {
    if (auto mgr = Global::get<FriendManager>()) {
        mgr->ClearSearchData();
    }
}

// A null list means there is nothing to show yet, so only a request goes out and the current tab
// stays selected. A list that is present is shown without asking the server again.
void FriendAddPanel::onInnerTab(int32_t index) {
    const int32_t type = index == 1 ? 4 : 1;
    if (Global::use<FriendManager>().getSearchFriendData(type)) {
        onChooseIndex(index);
        return;
    }
    Global::use<FriendManager>().send_friend_recommend_c2s(type);
}

// Shows the list held for the tab, where index 1 means type 4 and anything else type 1. A null
// list leaves the grid's rows untouched, while an empty one clears them; both show the empty text
// for the type.
void FriendAddPanel::onChooseIndex(int32_t index) {
    m_friendtype = index == 1 ? 4 : 1;
    GameObject* root = gameObject();
    eui::UILabel* empty = widget::labelAt(root, "emptyLb");
    widget::show(empty, false);
    const FriendList* list = Global::use<FriendManager>().getSearchFriendData(m_friendtype);
    if (list && m_grid) {
        // Fresh rows of the reply: the applied marks belong to the rows a list showed.
        m_grid->SetData(toGridData(*list));
    }
    if (!list || list->empty()) {
        widget::setText(empty, UIUtils::lanStr(m_friendtype == 1 ? "FRIEND_LANGUAGE_ONFRIEND_STR"
                                                                 : "FRIEND_RECOMEND_NO_ENEMY_TIP_STR"));
        widget::show(empty, true);
    }
    for (int32_t i = 0; i < 2; ++i) {
        widget::show(widget::childAt(root, "inner/sub" + std::to_string(i) + "/selected"),
                     i == getIndexByType(m_friendtype));
    }
}

void FriendAddPanel::onRefresh() {
    Global::use<FriendManager>().send_friend_recommend_c2s(m_friendtype);
}

// The typed name goes out as a role inspection through CheckOtherManager, so this panel's own list
// does not change. Empty input only raises the hint.
void FriendAddPanel::onSearch() {
    // The name as typed: role names are kept unshaped, and shaping is for display only.
    const std::string text = TypedText::of(m_searchInput.get());
    if (text.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        return;
    }
    Global::use<CheckOtherManager>().send_inspect_role_base_c2s(text, 0);
}

// m_friendtype decides what the role is added as, so the same button serves both inner tabs. The
// row is not marked here; onSendInviteBack does that.
void FriendAddPanel::onAddRow(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<FriendManager>().send_add_friend_c2s(m_friendtype, vo->p_rolename);
    }
}

// Marks the role as applied for, through its cell if it has one and otherwise on the record. A
// role that is not in the list is ignored.
void FriendAddPanel::onSendInviteBack(int64_t roleId) {
    if (!m_grid) {
        return;
    }
    if (auto* cell = dynamic_cast<FriendAddCell*>(m_grid->GetCellById(GridDataId(roleId)))) {
        cell->setHadApply();
        return;
    }
    // A row scrolled out of view has no cell: its record takes the mark and shows it when drawn.
    if (auto vo = itemOf(roleId).as<FriendVo>()) {
        vo->p_hadapply = true;
    }
}

// ---------------------------------------------------------------- applications

void FriendApplyPanel::build() {
    m_grid = makeGrid<FriendApplyCell>(this, "FriendApplyCell", 516, -10);
}

void FriendApplyPanel::setData(const Args&) {
    fill();
}

// Reloads the whole list from the manager. The layout is set to fixed values and not shifted by an
// amount, so filling again leaves it in the same place.
void FriendApplyPanel::fill() {
    GameObject* root = gameObject();
    eui::UILabel* empty = widget::labelAt(root, "emptyLb");
    widget::show(empty, false);
    if (GameObject* list = widget::childAt(root, "scroll")) {
        const engine::Vector3 at = list->transform()->localPosition();
        list->transform()->setLocalPosition(engine::Vector3(at.x, 240, at.z));
    }
    widget::show(widget::childAt(root, "top"), false);
    const FriendList list = Global::use<FriendManager>().getApplyFriednData();
    if (m_grid) {
        // Replaces the size given in build(): with the top row hidden and the list moved up, the
        // view can be taller.
        m_grid->UpdateComponentSize(1000, 540);
        m_grid->SetData(toGridData(list));
    }
    if (list.empty()) {
        widget::setText(empty, UIUtils::lanStr("FRIEND_LANGUAGE_ONAPPLY_STR"));
        widget::show(empty, true);
    }
}

// Adds the application without a comparator and without looking for an earlier row of the same
// role. The empty text is hidden because the list now has at least one row.
void FriendApplyPanel::addApplyFriend(const FriendVoPtr& vo) {
    if (vo && m_grid) {
        m_grid->AddData(GridData(vo));
        widget::show(widget::childAt(gameObject(), "emptyLb"), false);
    }
}

void FriendApplyPanel::deleteApplyFriend(int64_t roleId) {
    if (!m_grid) {
        return;
    }
    // The first row of the role goes; a later duplicate stays.
    if (GridData item = itemOf(roleId)) {
        m_grid->RemoveCellByData(item);
    }
}

void FriendApplyPanel::onApplyOpt(const FriendVoPtr& vo, int32_t opt) {
    if (vo) {
        // The row stays until the server removes the application.
        Global::use<FriendManager>().send_friend_opt_apply_c2s(vo->p_roleid, opt);
    }
}

} // namespace kt
