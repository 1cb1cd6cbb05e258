#include "features/friends/FriendWnd.h"

#include "core/Global.h"
#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/FriendDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/chat/ChatManager.h"
#include "features/friends/FriendManager.h"
#include "features/items/CheckOtherManager.h"
#include "features/login/ServerDataTimeManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;
using FT = FriendDefine::FriendType;
using Tip = FriendDefine::FriendTipUpdateType;

constexpr int32_t SUB_TYPES[] = {1, 2, 4};

std::string lan(const std::string& key) {
    return UIUtils::lanStr(key);
}

void onRelease(GameObject* go, std::function<void()> fn) {
    if (go) {
        eui::UIEventListener::get(go)->onPress = [fn = std::move(fn)](GameObject*, bool pressed) {
            if (!pressed) {
                fn();
            }
        };
    }
}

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
    if (Global::chatMgr) {
        Global::chatMgr->setFriendDataHadReadChat(roleId);
    }
}

} // namespace

void FriendWnd::setData(const Args& args) {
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

void FriendWnd::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), lan("FRIEND_LANGUAGE_TITLE_STR"));
    bind(this, "closeBtn", [](FriendWnd&) { popWindowManager().hide(NAME, {}); });
    const char* tabs[] = {"FRIEND_LANGUAGE_TAB_LIST_STR", "FRIEND_LANGUAGE_TAB_ADD_STR",
                          "FRIEND_LANGUAGE_TAB_APPLY_STR"};
    for (int32_t i = 0; i < 3; ++i) {
        widget::setText(widget::labelAt(root, tabPath(i) + "/btnLb"), lan(tabs[i]));
        bind(this, tabPath(i), [i](FriendWnd& w) { w.onSelectTab(i); });
    }
    // The relation list.
    const char* subs[] = {"FRIEND_LANGUAGE_TAB_FRIEND_STR", "FRIEND_LANGUAGE_TAB_STRANGER_STR",
                          "FRIEND_LANGUAGE_TAB_BLACK_STR"};
    for (int32_t i = 0; i < 3; ++i) {
        const std::string path = "panels/list/subtabs/sub" + std::to_string(i);
        widget::setText(widget::labelAt(root, path + "/btnLb"), lan(subs[i]));
        bind(this, path, [i](FriendWnd& w) { w.onSelectSubTab(i); });
    }
    widget::setText(widget::labelAt(root, "panels/list/nofriend/addBtn/btnLb"), lan("FRIEND_LANGUAGE_TAB_ADD_STR"));
    widget::setText(widget::labelAt(root, "panels/list/nofriend/tipLb"), lan("FRIEND_LANGUAGE_NO_FRIEND_TIPS_STR"));
    bind(this, "panels/list/nofriend/addBtn", [](FriendWnd&) { friendManager().send_friend_recommend_c2s(1); });
    widget::setText(widget::labelAt(root, "panels/list/bottom/allBtn/btnLb"), lan("FRIEND_LANGUAGE_BTN_GIFT_STR"));
    bind(this, "panels/list/bottom/allBtn", [](FriendWnd&) { friendManager().send_friend_send_all_and_rec_phy_c2s(); });
    // The add panel.
    widget::setText(widget::labelAt(root, "panels/add/inner/sub0/btnLb"), lan("FRIEND_LANGUAGE_TAB_FRIEND_STR"));
    widget::setText(widget::labelAt(root, "panels/add/inner/sub1/btnLb"), lan("FRIEND_LANGUAGE_TAB_BLACK_STR"));
    bind(this, "panels/add/inner/sub0", [](FriendWnd& w) { w.onAddInnerTab(0); });
    bind(this, "panels/add/inner/sub1", [](FriendWnd& w) { w.onAddInnerTab(1); });
    widget::setText(widget::labelAt(root, "panels/add/top/refreshBtn/btnLb"), lan("FRIEND_LANGUAGE_REFRESH_BTN_STR"));
    bind(this, "panels/add/top/refreshBtn", [](FriendWnd& w) { w.onRefresh(); });
    bind(this, "panels/add/top/searchBtn", [](FriendWnd& w) { w.onSearch(); });
    if (GameObject* field = widget::childAt(root, "panels/add/top/input")) {
        auto* input = field->GetOrAddComponent<eui::UIInput>();
        input->setDefaultText(lan("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        m_searchInput = input;
    }
}

void FriendWnd::initWnd(const Args& args) {
    onSelectTab(argAt<int32_t>(args, 0, TAB_LIST));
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
        friendManager().send_friend_recommend_c2s(1);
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
            m_subTab = std::clamp(argAt<int32_t>(m_data, 1, 0), 0, 2);
            m_firstSelectRoleId = argAt<int64_t>(m_data, 2, 0);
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
    auto& mgr = friendManager();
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
        widget::show(widget::childAt(gameObject(), "panels/list/subtabs/sub" + std::to_string(i) + "/selected"),
                     i == index);
    }
    setGridData(subTabType());
}

void FriendWnd::setGridData(int32_t type) {
    m_selectRoleData = nullptr;
    m_listRows = friendManager().getRealtionDataByType(type);
    std::stable_sort(m_listRows.begin(), m_listRows.end(), &FriendManager::CompareFunc);
    m_listFocus = 0;
    drawListRows();
    if (m_listRows.empty()) {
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
    for (size_t i = 0; focus != 0 && i < m_listRows.size(); ++i) {
        if (m_listRows[i]->p_roleid == focus) {
            m_listFocus = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    setIsNofriend(false);
}

engine::GameObject* FriendWnd::rowObject(size_t index) const {
    return index < m_listRows.size() ? widget::childAt(gameObject(), "panels/list/rows/row" + std::to_string(index))
                                     : nullptr;
}

void FriendWnd::drawListRows() {
    GameObject* list = widget::childAt(gameObject(), "panels/list/rows");
    GameObject* tmpl = widget::childAt(gameObject(), "panels/list/rowTmpl");
    widget::show(tmpl, false);
    if (!list) {
        return;
    }
    while (list->childCount() > 0) {
        GameObject::DestroyImmediate(list->child(list->childCount() - 1));
    }
    engine::Ref<FriendWnd> self(this);
    for (size_t i = 0; i < m_listRows.size(); ++i) {
        GameObject* go = tmpl ? engine::Instantiate(tmpl, list) : GameObject::Create("row", list);
        go->setName("row" + std::to_string(i));
        go->SetActive(true);
        go->transform()->setLocalPosition(engine::Vector3(0, -106.0f * static_cast<float>(i), 0));
        const int64_t id = m_listRows[i]->p_roleid;
        auto act = [self, id](void (FriendWnd::*fn)(const FriendVoPtr&)) {
            return [self, id, fn](GameObject*) {
                if (!self) {
                    return;
                }
                for (const auto& r : self->m_listRows) {
                    if (r->p_roleid == id) {
                        (self.get()->*fn)(r);
                        return;
                    }
                }
            };
        };
        const std::pair<const char*, void (FriendWnd::*)(const FriendVoPtr&)> buttons[] = {
            {"chatBtn", &FriendWnd::onSelectRole},
            {"showBtn", &FriendWnd::onRowInspect},
            {"giftBtn", &FriendWnd::onRowGift},
            {"addBtn", &FriendWnd::onRowAdd},
        };
        for (const auto& [path, fn] : buttons) {
            if (GameObject* btn = widget::childAt(go, path)) {
                eui::UIEventListener::get(btn)->onClick = act(fn);
            }
        }
        drawListRow(i);
    }
}

void FriendWnd::drawListRow(size_t index) {
    GameObject* go = rowObject(index);
    if (!go) {
        return;
    }
    const FriendVo& vo = *m_listRows[index];
    const RowLook look = rowLook(vo, subTabType(), 0);
    widget::setText(widget::labelAt(go, "nameLb"), vo.p_rolename);
    widget::setText(widget::labelAt(go, "fightLb"), std::to_string(vo.p_fightforce));
    if (eui::UILabel* online = widget::labelAt(go, "onlineLb")) {
        online->setText(look.onlineText);
        online->setColor(look.onlineColor);
    }
    GameObject* gift = widget::childAt(go, "giftBtn");
    widget::show(gift, look.gift);
    widget::show(widget::childAt(go, "giftBtn/effect"), look.giftLive);
    if (eui::UISprite* sp = widget::spriteAt(go, "giftBtn")) {
        sp->setColor(look.giftBlack ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    }
    widget::show(widget::childAt(go, "addBtn"), look.add);
    for (const auto& [path, x] : {std::pair{"showBtn", look.inspectX}, std::pair{"chatBtn", look.chatX}}) {
        if (GameObject* btn = widget::childAt(go, path)) {
            const engine::Vector3 at = btn->transform()->localPosition();
            btn->transform()->setLocalPosition(engine::Vector3(x, at.y, at.z));
        }
    }
    widget::show(widget::childAt(go, "chatBtn/tipsp"),
                 Global::chatMgr && Global::chatMgr->getFriendDataHadNewChat(vo.p_roleid));
}

void FriendWnd::setIsNofriend(bool empty) {
    GameObject* root = gameObject();
    const bool friends = m_subTab == 0;
    widget::show(widget::childAt(root, "panels/list/nofriend"), empty && friends);
    widget::show(widget::childAt(root, "panels/list/bottom"), !empty && friends);
}

void FriendWnd::undateTopTagTips() {
    auto& mgr = friendManager();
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
    popWindowManager().open(FriendManager::CHAT_WND, Args{vo});
    markRead(vo->p_roleid);
    for (size_t i = 0; i < m_listRows.size(); ++i) {
        if (m_listRows[i]->p_roleid == vo->p_roleid) {
            widget::show(widget::childAt(rowObject(i), "chatBtn/tipsp"), false);
        }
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
    for (size_t i = 0; i < m_listRows.size(); ++i) {
        if (m_listRows[i]->p_roleid == chat->roleid) {
            drawListRow(i);
        }
    }
    undateTopTagTips();
}

void FriendWnd::undateOnAttrChange(int64_t roleId, int32_t key) {
    using D = FriendDefine;
    if (!m_listBuilt || (key != D::FRIEND_UPDATE_KEY_PHY_REC_TAG && key != D::FRIEND_UPDATE_KEY_PHY_SEND_TAG &&
                         key != D::FRIEND_UPDATE_KEY_NAME && key != D::FRIEND_UPDATE_KEY_ONLINE)) {
        return;
    }
    for (size_t i = 0; i < m_listRows.size(); ++i) {
        if (m_listRows[i]->p_roleid == roleId) {
            drawListRow(i);
        }
    }
}

void FriendWnd::addNewFirend(const FriendVoPtr& vo) {
    if (!m_listBuilt || !vo || vo->p_type != subTabType() || m_currentTab != TAB_LIST) {
        return;
    }
    auto at = std::find_if(m_listRows.begin(), m_listRows.end(),
                           [&](const FriendVoPtr& r) { return r->p_roleid == vo->p_roleid; });
    if (at != m_listRows.end()) {
        *at = vo;
    } else {
        m_listRows.insert(std::upper_bound(m_listRows.begin(), m_listRows.end(), vo, &FriendManager::CompareFunc), vo);
    }
    drawListRows();
    setIsNofriend(false);
}

void FriendWnd::onDeleteFriendData(const FriendVoPtr& vo) {
    if (!m_listBuilt || !vo || vo->p_type != subTabType() || m_currentTab != TAB_LIST) {
        return;
    }
    std::erase_if(m_listRows, [&](const FriendVoPtr& r) { return r->p_roleid == vo->p_roleid; });
    drawListRows();
    if (m_selectRoleData && m_selectRoleData->p_roleid == vo->p_roleid) {
        m_selectRoleData = nullptr;
    }
    if (m_listRows.empty()) {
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
        look.onlineText = lan("FRIEND_LANGUAGE_ENEMY_TYPE_" + std::to_string(vo.p_sub_type));
        look.onlineColor = ColorDefine::RED;
    } else if (vo.p_online == 1) {
        look.onlineText = lan("GUILD_LANGUAGE_GUILDMANAGER_ONLINE_STR");
        look.onlineColor = ColorDefine::GREEN;
    } else {
        look.onlineText = Global::servertimeMgr ? Global::servertimeMgr->getofflineTimeByTimeStamp(vo.p_offline_time)
                                                : std::to_string(now - vo.p_offline_time);
        look.onlineColor = ColorDefine::GREY;
    }
    return look;
}

void FriendWnd::onRowGift(const FriendVoPtr& vo) {
    if (vo) {
        friendManager().onGiftButton(*vo);
    }
}

void FriendWnd::onRowAdd(const FriendVoPtr& vo) {
    if (vo) {
        friendManager().send_add_friend_c2s(static_cast<int32_t>(FT::FRIEND), vo->p_rolename);
    }
}

void FriendWnd::onRowInspect(const FriendVoPtr& vo) {
    if (vo) {
        checkOtherManager().send_inspect_role_base_c2s(vo->p_rolename,
                                                       vo->p_type == static_cast<int32_t>(FT::ENEMY) ? 1 : 0);
    }
}

// ---------------------------------------------------------------- add panel

void FriendWnd::onAddInnerTab(int32_t index) {
    const int32_t type = index == 1 ? 4 : 1;
    if (friendManager().getSearchFriendData(type)) {
        onChooseAddIndex(index);
        return;
    }
    friendManager().send_friend_recommend_c2s(type);
}

void FriendWnd::onChooseAddIndex(int32_t index) {
    m_addIndex = index == 1 ? 1 : 0;
    m_friendtype = m_addIndex == 1 ? 4 : 1;
    GameObject* root = gameObject();
    eui::UILabel* empty = widget::labelAt(root, "panels/add/emptyLb");
    widget::show(empty, false);
    const FriendList* list = friendManager().getSearchFriendData(m_friendtype);
    if (list) {
        m_addRows = *list;
        drawAddRows();
    }
    if (!list || list->empty()) {
        widget::setText(empty,
                        lan(m_friendtype == 1 ? "FRIEND_LANGUAGE_ONFRIEND_STR" : "FRIEND_RECOMEND_NO_ENEMY_TIP_STR"));
        widget::show(empty, true);
    }
    for (int32_t i = 0; i < 2; ++i) {
        widget::show(widget::childAt(root, "panels/add/inner/sub" + std::to_string(i) + "/selected"), i == m_addIndex);
    }
}

void FriendWnd::onRefresh() {
    friendManager().send_friend_recommend_c2s(m_friendtype);
}

void FriendWnd::onSearch() {
    std::string text = eui::text::stripMarkup(m_searchInput ? m_searchInput->value() : std::string());
    if (text.empty()) {
        flyWordManager().showSystemTips(lan("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        return;
    }
    if (ArabicSupport::hasArabicLetters(text)) {
        text = ArabicSupport::shape(text);
    }
    checkOtherManager().send_inspect_role_base_c2s(text, 0);
}

void FriendWnd::onAddRow(const FriendVoPtr& vo) {
    if (vo) {
        friendManager().send_add_friend_c2s(m_friendtype, vo->p_rolename);
    }
}

void FriendWnd::onSendInviteBack(int64_t roleId) {
    if (m_currentTab != TAB_ADD) {
        return;
    }
    for (auto& r : m_addRows) {
        if (r->p_roleid == roleId) {
            r->p_hadapply = true;
        }
    }
    drawAddRows();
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
    const char* base = tab == TAB_ADD ? "panels/add/rows/row" : "panels/apply/rows/row";
    return widget::childAt(gameObject(), base + std::to_string(index));
}

namespace {

// Rows of a panel from its template, each with its record's role id for its buttons.
void makeRows(GameObject* root, std::string_view panel, size_t count) {
    GameObject* list = widget::childAt(root, std::string(panel) + "/rows");
    GameObject* tmpl = widget::childAt(root, std::string(panel) + "/rowTmpl");
    widget::show(tmpl, false);
    if (!list) {
        return;
    }
    while (list->childCount() > 0) {
        GameObject::DestroyImmediate(list->child(list->childCount() - 1));
    }
    for (size_t i = 0; i < count; ++i) {
        GameObject* go = tmpl ? engine::Instantiate(tmpl, list) : GameObject::Create("row", list);
        go->setName("row" + std::to_string(i));
        go->SetActive(true);
        go->transform()->setLocalPosition(engine::Vector3(0, -106.0f * static_cast<float>(i), 0));
    }
}

template <class F> void onRowButton(FriendWnd* wnd, GameObject* row, std::string_view path, int64_t id, F fn) {
    GameObject* btn = widget::childAt(row, path);
    if (!btn) {
        return;
    }
    engine::Ref<FriendWnd> self(wnd);
    eui::UIEventListener::get(btn)->onClick = [self, id, fn](GameObject*) {
        if (self) {
            fn(*self.get(), id);
        }
    };
}

} // namespace

void FriendWnd::drawAddRows() {
    makeRows(gameObject(), "panels/add", m_addRows.size());
    const bool friends = m_friendtype == 1;
    for (size_t i = 0; i < m_addRows.size(); ++i) {
        GameObject* row = panelRow(TAB_ADD, i);
        const FriendVoPtr& vo = m_addRows[i];
        widget::setText(widget::labelAt(row, "nameLb"), vo->p_rolename);
        widget::setText(widget::labelAt(row, "apply/applyBtn/btnLb"),
                        lan(friends ? "FRIEND_LANGUAGE_TAB_APPLY_STR" : "FRIEND_LANGUAGE_ENEMY_ADD_STR"));
        widget::setText(widget::labelAt(row, "apply/doneLb"),
                        lan(friends ? "FRIEND_LANGUAGE_ALREADY_APPLY_STR" : "FRIEND_LANGUAGE_ENEMY_HADADD_STR"));
        widget::show(widget::childAt(row, "apply/applyBtn"), !vo->p_hadapply);
        widget::show(widget::childAt(row, "apply/doneLb"), vo->p_hadapply);
        onRowButton(this, row, "apply/applyBtn", vo->p_roleid, [](FriendWnd& w, int64_t id) {
            for (const auto& r : w.addRows()) {
                if (r->p_roleid == id) {
                    w.onAddRow(r);
                    return;
                }
            }
        });
    }
}

void FriendWnd::drawApplyRows() {
    makeRows(gameObject(), "panels/apply", m_applyRows.size());
    for (size_t i = 0; i < m_applyRows.size(); ++i) {
        GameObject* row = panelRow(TAB_APPLY, i);
        const FriendVoPtr& vo = m_applyRows[i];
        widget::setText(widget::labelAt(row, "nameLb"), vo->p_rolename);
        widget::setText(widget::labelAt(row, "opt/agreeBtn/btnLb"), lan("Common_notice_text_0003"));
        widget::setText(widget::labelAt(row, "opt/refuseBtn/btnLb"), lan("Common_notice_text_0004"));
        for (const auto& button : {std::pair{"opt/agreeBtn", 1}, std::pair{"opt/refuseBtn", 2}}) {
            const int opt = button.second;
            onRowButton(this, row, button.first, vo->p_roleid, [opt](FriendWnd& w, int64_t id) {
                for (const auto& r : w.applyRows()) {
                    if (r->p_roleid == id) {
                        w.onApplyOpt(r, opt);
                        return;
                    }
                }
            });
        }
    }
}

void FriendWnd::onApplyOpt(const FriendVoPtr& vo, int32_t opt) {
    if (vo) {
        // The row stays until the server removes the application.
        friendManager().send_friend_opt_apply_c2s(vo->p_roleid, opt);
    }
}

// ---------------------------------------------------------------- applications

void FriendWnd::fillApply() {
    m_applyRows = friendManager().getApplyFriednData();
    drawApplyRows();
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "panels/apply/top"), false);
    eui::UILabel* empty = widget::labelAt(root, "panels/apply/emptyLb");
    widget::show(empty, m_applyRows.empty());
}

void FriendWnd::addApplyFriend(const FriendVoPtr& vo) {
    if (m_currentTab == TAB_APPLY && vo) {
        m_applyRows.push_back(vo);
        drawApplyRows();
        widget::show(widget::childAt(gameObject(), "panels/apply/emptyLb"), false);
    }
}

void FriendWnd::onDeleteApplyData(int64_t roleId) {
    if (m_currentTab != TAB_APPLY) {
        return;
    }
    auto at = std::find_if(m_applyRows.begin(), m_applyRows.end(),
                           [&](const FriendVoPtr& r) { return r->p_roleid == roleId; });
    if (at != m_applyRows.end()) {
        m_applyRows.erase(at);
        drawApplyRows();
    }
}

} // namespace kt
