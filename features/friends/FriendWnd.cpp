#include "features/friends/FriendWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/FriendDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/chat/ChatManager.h"
#include "features/friends/FriendCells.h"
#include "features/friends/FriendManager.h"
#include "features/items/CheckOtherManager.h"
#include "features/login/ServerDataTimeManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;
using FT = FriendDefine::FriendType;
using Tip = FriendDefine::FriendTipUpdateType;

constexpr int32_t SUB_TYPES[] = {1, 2, 4};

using widget::onRelease;

template <class F> void bind(FriendWnd* wnd, std::string_view path, F fn) {
    engine::Ref<FriendWnd> self(wnd);
    onRelease(widget::childAt(wnd->gameObject(), path), [self, fn] {
        if (self) {
            fn(*self.get());
        }
    });
}

std::string tabPath(int32_t i) {
    return "tabs/tab" + std::to_string(i);
}

void markRead(int64_t roleId) {
    if (Global::get<ChatManager>()) {
        Global::get<ChatManager>()->setFriendDataHadReadChat(roleId);
    }
}

bool friendBefore(const GridData& a, const GridData& b) {
    return FriendManager::CompareFunc(a.as<FriendVo>(), b.as<FriendVo>());
}

FriendList recordsOf(const QVGridList* grid) {
    FriendList out;
    if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
        for (const GridData& d : *data) {
            if (auto vo = d.as<FriendVo>()) {
                out.push_back(std::move(vo));
            }
        }
    }
    return out;
}

// The grid's item of a role, or none.
GridData itemOf(const QVGridList* grid, int64_t roleId) {
    if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
        for (const GridData& d : *data) {
            if (auto vo = d.as<FriendVo>(); vo && vo->p_roleid == roleId) {
                return d;
            }
        }
    }
    return {};
}

engine::GameObject* cellObject(const QVGridList* grid, size_t index) {
    QVBaseCell* cell = grid ? grid->GetCellByIndex(static_cast<int>(index)) : nullptr;
    return cell ? cell->gameObject() : nullptr;
}

} // namespace

void FriendWnd::setData(GameObject* rolecell, const Args& args) {
    if (rolecell) {
        m_rolecellGo = rolecell;
    }
    m_data = args;
    m_ishavedata = true;
    if (!m_isinit) {
        build();
    }
    initWnd(args);
}

void FriendWnd::reOpenWnd(const Args& args) {
    if (!m_isinit) {
        return;
    }
    m_isfirstinit = true;
    m_data = args;
    initWnd(args);
}

void FriendWnd::_OnDestroy() {
    if (auto mgr = Global::get<FriendManager>()) {
        mgr->ClearSearchData();
    }
    NewBaseWnd::_OnDestroy();
}

void FriendWnd::setDepth(int32_t depth) {
    NewBaseWnd::setDepth(depth);
    GameObject* root = gameObject();
    if (auto* own = root->GetComponent<eui::UIPanel>()) {
        own->setDepth(depth + 1);
    }
    widget::setPanelDepth(root, "panels/list/scroll", depth + 2);
    widget::setPanelDepth(root, "panels/add", depth + 3);
    widget::setPanelDepth(root, "panels/add/scroll", depth + 4);
    widget::setPanelDepth(root, "panels/apply", depth + 5);
    widget::setPanelDepth(root, "panels/apply/scroll", depth + 6);
}

void FriendWnd::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    m_basefriendCellGo = widget::childAt(root, "FriendBaseCell");
    widget::show(m_basefriendCellGo.get(), false);
    buildTitle();
    const char* tabs[] = {"FRIEND_LANGUAGE_TAB_LIST_STR", "FRIEND_LANGUAGE_TAB_ADD_STR",
                          "FRIEND_LANGUAGE_TAB_APPLY_STR"};
    for (int32_t i = 0; i < 3; ++i) {
        widget::setText(widget::labelAt(root, tabPath(i) + "/btnLb"), UIUtils::lanStr(tabs[i]));
        bind(this, tabPath(i), [i](FriendWnd& w) { w.onSelectTab(i); });
    }
    // The relation list.
    const char* subs[] = {"FRIEND_LANGUAGE_TAB_FRIEND_STR", "FRIEND_LANGUAGE_TAB_STRANGER_STR",
                          "FRIEND_LANGUAGE_TAB_BLACK_STR"};
    for (int32_t i = 0; i < 3; ++i) {
        const std::string path = "panels/list/subtabs/sub" + std::to_string(i);
        widget::setText(widget::labelAt(root, path + "/btnLb"), UIUtils::lanStr(subs[i]));
        bind(this, path, [i](FriendWnd& w) { w.onSelectSubTab(i); });
    }
    widget::setText(widget::labelAt(root, "panels/list/nofriend/addBtn/btnLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_TAB_ADD_STR"));
    widget::setText(widget::labelAt(root, "panels/list/nofriend/tipLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_NO_FRIEND_TIPS_STR"));
    bind(this, "panels/list/nofriend/addBtn",
         [](FriendWnd&) { Global::use<FriendManager>().send_friend_recommend_c2s(1); });
    widget::setText(widget::labelAt(root, "panels/list/bottom/allBtn/btnLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_BTN_GIFT_STR"));
    bind(this, "panels/list/bottom/allBtn",
         [](FriendWnd&) { Global::use<FriendManager>().send_friend_send_all_and_rec_phy_c2s(); });
    // The add panel.
    widget::setText(widget::labelAt(root, "panels/add/inner/sub0/btnLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_TAB_FRIEND_STR"));
    widget::setText(widget::labelAt(root, "panels/add/inner/sub1/btnLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_TAB_BLACK_STR"));
    bind(this, "panels/add/inner/sub0", [](FriendWnd& w) { w.onAddInnerTab(0); });
    bind(this, "panels/add/inner/sub1", [](FriendWnd& w) { w.onAddInnerTab(1); });
    widget::setText(widget::labelAt(root, "panels/add/top/refreshBtn/btnLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_REFRESH_BTN_STR"));
    bind(this, "panels/add/top/refreshBtn", [](FriendWnd& w) { w.onRefresh(); });
    bind(this, "panels/add/top/searchBtn", [](FriendWnd& w) { w.onSearch(); });
    if (GameObject* field = widget::childAt(root, "panels/add/top/input")) {
        auto* input = field->GetOrAddComponent<eui::UIInput>();
        input->setDefaultText(UIUtils::lanStr("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        m_searchInput = input;
    }
    buildGrids();
}

void FriendWnd::buildTitle() {
    GameObject* top = widget::childAt(gameObject(), "top");
    PopWindowManager& pw = Global::use<PopWindowManager>();
    if (!top || !pw.p_wndtitleGo) {
        LoggerHelper::Error(
            "friend window: no title place or no shared title template; the window has no close button");
        return;
    }
    GameObject* title = engine::Instantiate(pw.p_wndtitleGo.get(), top);
    title->SetActive(true);
    auto* bar = title->GetOrAddComponent<BaseWndTitle>();
    bar->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    widget::setText(bar->p_titleLb.get(), UIUtils::lanStr("FRIEND_LANGUAGE_TITLE_STR"));
    if (bar->p_closeBtn) {
        closeOnRelease(bar->p_closeBtn->gameObject(), NAME);
    }
}

template <class Cell>
QVGridList* FriendWnd::makeGrid(std::string_view panelPath, std::string_view cell, int height, int riskDis) {
    const std::string base(panelPath);
    QVGridList* grid = addGrid(widget::childAt(gameObject(), base + "/scroll/content"),
                               widget::childAt(gameObject(), base + "/" + std::string(cell)),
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
        LoggerHelper::ErrorF("friend window: {} has no list or no row template; it shows no rows", base);
        return nullptr;
    }
    engine::Ref<FriendWnd> self(this);
    grid->OnCreateCell.add([self](GameObject* go) {
        if (!self || !go) {
            return;
        }
        Cell* c = go->GetComponent<Cell>();
        if (!c) {
            c = go->AddComponent<Cell>();
        }
        c->p_parent = self;
        c->setBaseCellGo(self->m_basefriendCellGo.get(), self->m_rolecellGo.get());
    });
    grid->init();
    grid->UpdateComponentSize(980, height);
    return grid;
}

void FriendWnd::buildGrids() {
    m_listGrid = makeGrid<FriendCell>("panels/list", "FriendCell", 430, 2);
    if (m_listGrid) {
        m_listGrid->setDampenMove(15, 70, 50);
    }
    m_addGrid = makeGrid<FriendAddCell>("panels/add", "FriendAddCell", 516, -10);
    m_applyGrid = makeGrid<FriendApplyCell>("panels/apply", "FriendApplyCell", 516, -10);
}

QVGridList* FriendWnd::panelGrid(int32_t tab) const {
    switch (tab) {
    case TAB_LIST:
        return m_listGrid.get();
    case TAB_ADD:
        return m_addGrid.get();
    case TAB_APPLY:
        return m_applyGrid.get();
    default:
        return nullptr;
    }
}

FriendList FriendWnd::listRows() const {
    return recordsOf(m_listGrid.get());
}

FriendList FriendWnd::addRows() const {
    return recordsOf(m_addGrid.get());
}

FriendList FriendWnd::applyRows() const {
    return recordsOf(m_applyGrid.get());
}

void FriendWnd::initWnd(const Args& args) {
    onSelectTab(optionalArg<int32_t>(args, 0, TAB_LIST));
    for (Tip kind : {Tip::APPLYFRIEND, Tip::CHAT, Tip::GIFT}) {
        updateTipVisible(static_cast<int32_t>(kind));
    }
}

GameObject* FriendWnd::panel(int32_t tab) const {
    static const char* names[] = {"panels/list", "panels/add", "panels/apply"};
    return tab >= 0 && tab < 3 ? widget::childAt(gameObject(), names[tab]) : nullptr;
}

void FriendWnd::onSelectTab(int32_t index) {
    if (index == TAB_ADD) {
        // The add tab shows once its recommendations have come.
        Global::use<FriendManager>().send_friend_recommend_c2s(1);
        return;
    }
    setChooseTab(index, 0);
}

void FriendWnd::setChooseTab(int32_t index, int32_t second) {
    if (index < 0 || index > 2) {
        LoggerHelper::WarningF("friend window: no tab {}", index);
        return;
    }
    m_currentTab = index;
    for (int32_t i = 0; i < 3; ++i) {
        widget::show(widget::childAt(gameObject(), tabPath(i) + "/selected"), i == index);
        widget::show(panel(i), i == index);
    }
    if (index == TAB_LIST) {
        if (m_isfirstinit) {
            m_isfirstinit = false;
            // The opening sub-tab and role, shown once per opening.
            m_subTab = std::clamp(optionalArg<int32_t>(m_data, 1, 0), 0, 2);
            m_firstSelectRoleId = optionalArg<int64_t>(m_data, 2, 0);
            m_firstFill = true;
            m_listBuilt = true;
            onSelectSubTab(m_subTab);
            undateTopTagTips();
        }
    } else if (index == TAB_ADD) {
        m_addBuilt = true;
        onChooseAddIndex(getIndexByType(second));
    } else {
        fillApply();
    }
}

void FriendWnd::updateTipVisible(int32_t kind) {
    if (!m_isinit) {
        return;
    }
    auto& mgr = Global::use<FriendManager>();
    GameObject* root = gameObject();
    switch (static_cast<Tip>(kind)) {
    case Tip::APPLYFRIEND:
        widget::show(widget::childAt(root, tabPath(2) + "/tipsp"), mgr.getHaveApplyData());
        break;
    case Tip::CHAT:
        widget::show(widget::childAt(root, tabPath(0) + "/tipsp"), mgr.getFriendHadNewChat());
        if (m_currentTab == TAB_LIST && m_listBuilt) {
            undateTopTagTips();
        }
        break;
    case Tip::GIFT:
        if (m_currentTab == TAB_LIST && m_listBuilt) {
            widget::show(widget::childAt(root, "panels/list/bottom/allBtn/tipsp"), mgr.getIsHaveCanShow());
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- relation list

int32_t FriendWnd::subTabType() const {
    return SUB_TYPES[std::clamp(m_subTab, 0, 2)];
}

void FriendWnd::onSelectSubTab(int32_t index) {
    if (index < 0 || index > 2) {
        return;
    }
    m_subTab = index;
    for (int32_t i = 0; i < 3; ++i) {
        const std::string path = "panels/list/subtabs/sub" + std::to_string(i);
        widget::show(widget::childAt(gameObject(), path + "/selected"), i == index);
        widget::setSprite(widget::spriteAt(gameObject(), path),
                          i == index ? "jiugongge_shangyeqian_dq" : "jiugongge_shangyeqian_ct");
        if (eui::UILabel* lb = widget::labelAt(gameObject(), path + "/btnLb")) {
            lb->setColor(i == index ? ColorDefine::TopTabSelectColor : ColorDefine::TopTabNormalColor);
        }
    }
    if (m_listGrid) {
        m_listGrid->UpdateComponentSize(980, index == 0 ? 430 : 500);
    }
    setGridData(subTabType());
}

void FriendWnd::setGridData(int32_t type) {
    m_selectRoleData = nullptr;
    FriendList rows = Global::use<FriendManager>().getRealtionDataByType(type);
    std::stable_sort(rows.begin(), rows.end(), &FriendManager::CompareFunc);
    m_listFocus = 0;
    if (rows.empty()) {
        if (m_listGrid) {
            m_listGrid->SetData(GridDataList{});
        }
        setIsNofriend(true);
        return;
    }
    int64_t focus = 0;
    if (m_firstFill) {
        m_firstFill = false;
        focus = m_firstSelectRoleId;
    } else if (auto it = m_chanelSelectRoleDict.find(type); it != m_chanelSelectRoleDict.end() && it->second) {
        focus = it->second->p_roleid;
    }
    for (size_t i = 0; focus != 0 && i < rows.size(); ++i) {
        if (rows[i]->p_roleid == focus) {
            m_listFocus = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    if (m_listGrid) {
        if (m_listFocus > 0) {
            m_listGrid->SetData(toGridData(rows), m_listFocus, true, true);
        } else {
            m_listGrid->SetData(toGridData(rows));
        }
    }
    setIsNofriend(false);
}

engine::GameObject* FriendWnd::rowObject(size_t index) const {
    return cellObject(m_listGrid.get(), index);
}

void FriendWnd::refreshListRow(int64_t roleId, int32_t key) {
    if (!m_listGrid) {
        return;
    }
    if (auto* cell = dynamic_cast<FriendCell*>(m_listGrid->GetCellById(GridDataId(roleId)))) {
        if (key == 0) {
            cell->updateChatTip();
        } else {
            cell->onAttrChange(key);
        }
    }
}

void FriendWnd::setIsNofriend(bool empty) {
    GameObject* root = gameObject();
    const bool friends = m_subTab == 0;
    widget::show(widget::childAt(root, "panels/list/nofriend"), empty && friends);
    widget::show(widget::childAt(root, "panels/list/bottom"), !empty && friends);
}

void FriendWnd::undateTopTagTips() {
    auto& mgr = Global::use<FriendManager>();
    for (int32_t i = 0; i < 3; ++i) {
        widget::show(widget::childAt(gameObject(), "panels/list/subtabs/sub" + std::to_string(i) + "/tipsp"),
                     mgr.getFriendHadNewChatByType(SUB_TYPES[i]));
    }
    widget::show(widget::childAt(gameObject(), "panels/list/bottom/allBtn/tipsp"), mgr.getIsHaveCanShow());
}

void FriendWnd::onSelectRole(const FriendVoPtr& vo) {
    if (!vo) {
        return;
    }
    m_selectRoleData = vo;
    m_chanelSelectRoleDict[subTabType()] = vo;
    Global::use<PopWindowManager>().open(FriendManager::CHAT_WND, Args{vo});
    markRead(vo->p_roleid);
    if (QVBaseCell* row = m_listGrid ? m_listGrid->GetCellById(GridDataId(vo->p_roleid)) : nullptr) {
        widget::show(widget::childAt(row->gameObject(), "chatBtn/tipsp"), false);
    }
}

void FriendWnd::addChatCell(const ChatVoPtr& chat) {
    if (m_currentTab != TAB_LIST || !m_listBuilt || !chat || chat->isSelf) {
        return;
    }
    if (m_selectRoleData && m_selectRoleData->p_roleid == chat->roleid) {
        markRead(chat->roleid);
        return;
    }
    refreshListRow(chat->roleid, 0);
    undateTopTagTips();
}

void FriendWnd::undateOnAttrChange(int64_t roleId, int32_t key) {
    using D = FriendDefine;
    if (!m_listBuilt || (key != D::FRIEND_UPDATE_KEY_PHY_REC_TAG && key != D::FRIEND_UPDATE_KEY_PHY_SEND_TAG &&
                         key != D::FRIEND_UPDATE_KEY_NAME && key != D::FRIEND_UPDATE_KEY_ONLINE)) {
        return;
    }
    refreshListRow(roleId, key);
}

void FriendWnd::addNewFirend(const FriendVoPtr& vo) {
    if (!m_listBuilt || !m_listGrid || !vo || vo->p_type != subTabType()) {
        return;
    }
    // A role filed again under the same kind has one row: its new record takes the old one's place.
    if (GridData old = itemOf(m_listGrid.get(), vo->p_roleid)) {
        if (old.as<FriendVo>() == vo) {
            return;
        }
        m_listGrid->RemoveCellByData(old);
    }
    m_listGrid->AddData(GridData(vo), false, &friendBefore);
    setIsNofriend(false);
}

void FriendWnd::onDeleteFriendData(const FriendVoPtr& vo) {
    if (!m_listBuilt || !m_listGrid || !vo || vo->p_type != subTabType() || m_currentTab != TAB_LIST) {
        return;
    }
    GridData item = itemOf(m_listGrid.get(), vo->p_roleid);
    if (!item) {
        return;
    }
    m_listGrid->RemoveCellByData(item);
    if (m_selectRoleData && m_selectRoleData->p_roleid == vo->p_roleid) {
        m_selectRoleData = nullptr;
    }
    const GridDataList* left = m_listGrid->getDatas();
    if (!left || left->empty()) {
        setIsNofriend(true);
    }
}

FriendWnd::RowLook FriendWnd::rowLook(const FriendVo& vo, int32_t subType, int64_t now) {
    RowLook look;
    if (subType == static_cast<int32_t>(FT::FRIEND)) {
        look.gift = true;
        look.giftLive = vo.p_phy_rec_tag == static_cast<int32_t>(FriendDefine::FriendReceiveGiftTag::CANRECEIVE);
        look.giftBlack =
            !look.giftLive && vo.p_phy_send_tag == static_cast<int32_t>(FriendDefine::FriendSendGiftTag::HADSEND);
        look.inspectX = -72;
        look.chatX = -136;
    } else if (subType == static_cast<int32_t>(FT::STRANGE)) {
        look.add = true;
        look.inspectX = -72;
        look.chatX = -136;
    } else {
        look.inspectX = 0;
        look.chatX = -72;
    }
    const bool enemy = vo.p_type == static_cast<int32_t>(FT::ENEMY);
    look.grey = vo.p_online != 1;
    if (enemy) {
        look.onlineText = UIUtils::lanStr("FRIEND_LANGUAGE_ENEMY_TYPE_" + std::to_string(vo.p_sub_type));
        look.onlineColor = ColorDefine::RED;
    } else if (vo.p_online == 1) {
        look.onlineText = UIUtils::lanStr("GUILD_LANGUAGE_GUILDMANAGER_ONLINE_STR");
        look.onlineColor = ColorDefine::GREEN;
    } else {
        look.onlineText = Global::get<ServerDataTimeManager>()
                              ? Global::get<ServerDataTimeManager>()->getofflineTimeByTimeStamp(vo.p_offline_time)
                              : std::to_string(now - vo.p_offline_time);
        look.onlineColor = ColorDefine::GREY;
    }
    return look;
}

void FriendWnd::onRowGift(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<FriendManager>().onGiftButton(*vo);
    }
}

void FriendWnd::onRowAdd(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<FriendManager>().send_add_friend_c2s(static_cast<int32_t>(FT::FRIEND), vo->p_rolename);
    }
}

void FriendWnd::onRowInspect(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<CheckOtherManager>().send_inspect_role_base_c2s(
            vo->p_rolename, vo->p_type == static_cast<int32_t>(FT::ENEMY) ? 1 : 0);
    }
}

// ---------------------------------------------------------------- add panel

void FriendWnd::onAddInnerTab(int32_t index) {
    const int32_t type = index == 1 ? 4 : 1;
    if (Global::use<FriendManager>().getSearchFriendData(type)) {
        onChooseAddIndex(index);
        return;
    }
    Global::use<FriendManager>().send_friend_recommend_c2s(type);
}

void FriendWnd::onChooseAddIndex(int32_t index) {
    m_addIndex = index == 1 ? 1 : 0;
    m_friendtype = m_addIndex == 1 ? 4 : 1;
    GameObject* root = gameObject();
    eui::UILabel* empty = widget::labelAt(root, "panels/add/emptyLb");
    widget::show(empty, false);
    const FriendList* list = Global::use<FriendManager>().getSearchFriendData(m_friendtype);
    if (list && m_addGrid) {
        // Fresh rows of the reply: the applied marks belong to the rows a list showed.
        m_addGrid->SetData(toGridData(*list));
    }
    if (!list || list->empty()) {
        widget::setText(empty, UIUtils::lanStr(m_friendtype == 1 ? "FRIEND_LANGUAGE_ONFRIEND_STR"
                                                                 : "FRIEND_RECOMEND_NO_ENEMY_TIP_STR"));
        widget::show(empty, true);
    }
    for (int32_t i = 0; i < 2; ++i) {
        widget::show(widget::childAt(root, "panels/add/inner/sub" + std::to_string(i) + "/selected"), i == m_addIndex);
    }
}

void FriendWnd::onRefresh() {
    Global::use<FriendManager>().send_friend_recommend_c2s(m_friendtype);
}

void FriendWnd::onSearch() {
    // The name as typed: role names are kept unshaped, and shaping is for display only.
    const std::string text = eui::text::stripMarkup(m_searchInput ? m_searchInput->value() : std::string());
    if (text.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        return;
    }
    Global::use<CheckOtherManager>().send_inspect_role_base_c2s(text, 0);
}

void FriendWnd::onAddRow(const FriendVoPtr& vo) {
    if (vo) {
        Global::use<FriendManager>().send_add_friend_c2s(m_friendtype, vo->p_rolename);
    }
}

void FriendWnd::onSendInviteBack(int64_t roleId) {
    if (m_currentTab != TAB_ADD || !m_addGrid) {
        return;
    }
    if (auto* cell = dynamic_cast<FriendAddCell*>(m_addGrid->GetCellById(GridDataId(roleId)))) {
        cell->setHadApply();
        return;
    }
    // A row scrolled out of view has no cell: its record takes the mark and shows it when drawn.
    if (auto vo = itemOf(m_addGrid.get(), roleId).as<FriendVo>()) {
        vo->p_hadapply = true;
    }
}

void FriendWnd::onAddEnemyBack(int64_t roleId) {
    onSendInviteBack(roleId);
}

void FriendWnd::onReceiveSearch(int32_t type) {
    if (m_currentTab != TAB_ADD) {
        setChooseTab(TAB_ADD, type);
        return;
    }
    onChooseAddIndex(getIndexByType(type));
}

GameObject* FriendWnd::panelRow(int32_t tab, size_t index) const {
    return tab == TAB_ADD || tab == TAB_APPLY ? cellObject(panelGrid(tab), index) : nullptr;
}

void FriendWnd::onApplyOpt(const FriendVoPtr& vo, int32_t opt) {
    if (vo) {
        // The row stays until the server removes the application.
        Global::use<FriendManager>().send_friend_opt_apply_c2s(vo->p_roleid, opt);
    }
}

// ---------------------------------------------------------------- applications

void FriendWnd::fillApply() {
    GameObject* root = gameObject();
    eui::UILabel* empty = widget::labelAt(root, "panels/apply/emptyLb");
    widget::show(empty, false);
    if (GameObject* list = widget::childAt(root, "panels/apply/scroll")) {
        const engine::Vector3 at = list->transform()->localPosition();
        list->transform()->setLocalPosition(engine::Vector3(at.x, 240, at.z));
    }
    widget::show(widget::childAt(root, "panels/apply/top"), false);
    const FriendList rows = Global::use<FriendManager>().getApplyFriednData();
    if (m_applyGrid) {
        m_applyGrid->UpdateComponentSize(1000, 540);
        m_applyGrid->SetData(toGridData(rows));
    }
    if (rows.empty()) {
        widget::setText(empty, UIUtils::lanStr("FRIEND_LANGUAGE_ONAPPLY_STR"));
        widget::show(empty, true);
    }
}

void FriendWnd::addApplyFriend(const FriendVoPtr& vo) {
    if (m_currentTab == TAB_APPLY && vo && m_applyGrid) {
        m_applyGrid->AddData(GridData(vo));
        widget::show(widget::childAt(gameObject(), "panels/apply/emptyLb"), false);
    }
}

void FriendWnd::onDeleteApplyData(int64_t roleId) {
    if (m_currentTab != TAB_APPLY || !m_applyGrid) {
        return;
    }
    // The first row of the role goes; a later duplicate stays.
    if (GridData item = itemOf(m_applyGrid.get(), roleId)) {
        m_applyGrid->RemoveCellByData(item);
    }
}

} // namespace kt
