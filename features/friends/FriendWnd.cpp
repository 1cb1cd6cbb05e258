/*
 * Runs the window from opening to closing: setData builds the three panels, initWnd picks the
 * first tab, and every actual tab switch ends in setChooseTab. The add tab takes a detour, since
 * pressing it only sends a request and onReceiveSearch does the switch. m_currentTab, -1 until a
 * first switch, decides which notices reach a panel, and m_isfirstinit decides whether the list
 * still has to take the opening arguments. Notices pass through guards, because they can come
 * before the panels exist or while their tab is hidden.
 */
#include "features/friends/FriendWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/FriendDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/friends/FriendManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;
using Tip = FriendDefine::FriendTipUpdateType;

// Indexed by the TAB_ constants, so the order must follow their values.
constexpr const char* PANEL_PATHS[] = {"panels/list", "panels/add", "panels/apply"};

std::string tabPath(int32_t i) {
    return "tabs/tab" + std::to_string(i);
}

} // namespace

// A null head template, as the one-argument overload passes, leaves the one already held. It has
// to be stored before build, which hands it to the panels.
void FriendWnd::setData(GameObject* rolecell, const Args& args) {
    if (rolecell) {
        m_rolecellGo = rolecell;
    }
    // Kept beyond this call because the list may show much later: a window opened on tab 2 still
    // needs [1] and [2] when the player turns to the list.
    m_data = args;
    takeData(&FriendWnd::build);
    initWnd(args);
}

void FriendWnd::reOpenWnd(const Args& args) {
    if (!templateHasCome()) {
        return;
    }
    // Arms the first showing again, so the existing list panel takes the new arguments instead of
    // staying as it was left.
    m_isfirstinit = true;
    m_data = args;
    initWnd(args);
}

void FriendWnd::_OnDestroy() {
    // Told here, not by the panels' own destruction: a panel whose tab never showed was never
    // woken and hears nothing of it.
    for (int32_t tab = TAB_LIST; tab <= TAB_APPLY; ++tab) {
        if (FriendBasePanel* p = panelOf(tab)) {
            p->release();
        }
    }
    NewBaseWnd::_OnDestroy();
}

void FriendWnd::setDepth(int32_t depth) {
    NewBaseWnd::setDepth(depth);
    GameObject* root = gameObject();
    // Done after the base call, so depth + 1 is the value that stays on the root's own panel. Each
    // scroll view below gets a higher depth than the panel around it.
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
    GameObject* root = gameObject();
    // Looked up before the panels are added, since addPanelAt passes it on as their row template.
    // The template itself stays hidden.
    m_basefriendCellGo = widget::childAt(root, "FriendBaseCell");
    widget::show(m_basefriendCellGo.get(), false);
    buildTitle();
    const char* tabs[] = {"FRIEND_LANGUAGE_TAB_LIST_STR", "FRIEND_LANGUAGE_TAB_ADD_STR",
                          "FRIEND_LANGUAGE_TAB_APPLY_STR"};
    for (int32_t i = 0; i < 3; ++i) {
        widget::setText(widget::labelAt(root, tabPath(i) + "/btnLb"), UIUtils::lanStr(tabs[i]));
        GameObject* tab = widget::childAt(root, tabPath(i));
        if (tab) {
            tab->GetOrAddComponent<TabButton>();
        }
        // The index is captured by value, so each handler keeps its own tab number after the loop.
        widget::onRelease(tab, this, [i](FriendWnd& s) { s.onSelectTab(i); });
    }
    m_listPanel = addPanelAt<FriendListPanel>(PANEL_PATHS[TAB_LIST]);
    m_addPanel = addPanelAt<FriendAddPanel>(PANEL_PATHS[TAB_ADD]);
    m_applyPanel = addPanelAt<FriendApplyPanel>(PANEL_PATHS[TAB_APPLY]);
}

template <class Panel> Panel* FriendWnd::addPanelAt(std::string_view path) {
    GameObject* node = widget::childAt(gameObject(), path);
    if (!node) {
        // The panel still answers its tab and the manager's notices, with nothing to show.
        LoggerHelper::ErrorF("friend window: the layout has no {}; its tab shows nothing", path);
        node = GameObject::Create(std::string(path.substr(path.rfind('/') + 1)), gameObject());
        node->SetActive(false);
    }
    auto* panel = node->GetOrAddComponent<Panel>();
    // The templates go in before build, so that they are there when the panel sets up its grid.
    panel->initBaseGo(m_rolecellGo.get(), m_basefriendCellGo.get());
    panel->build();
    return panel;
}

void FriendWnd::buildTitle() {
    const WndTitleParts parts =
        attachWndTitle(widget::childAt(gameObject(), "top"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    if (!parts.bar) {
        return;
    }
    widget::setText(parts.title, UIUtils::lanStr("FRIEND_LANGUAGE_TITLE_STR"));
    if (parts.close) {
        closeOnRelease(parts.close, NAME, CloseSound::Back);
    }
}

// Gives null for an unknown tab and for a panel not built yet, so callers test the result.
FriendBasePanel* FriendWnd::panelOf(int32_t tab) const {
    switch (tab) {
    case TAB_LIST:
        return m_listPanel.get();
    case TAB_ADD:
        return m_addPanel.get();
    case TAB_APPLY:
        return m_applyPanel.get();
    default:
        return nullptr;
    }
}

void FriendWnd::initWnd(const Args& args) {
    // The tab is chosen before the marks are updated, because the chat and gift updates reach the
    // list only when listShown() already holds.
    onSelectTab(optionalArg<int32_t>(args, 0, TAB_LIST));
    for (Tip kind : {Tip::APPLYFRIEND, Tip::CHAT, Tip::GIFT}) {
        updateTipVisible(static_cast<int32_t>(kind));
    }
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
    // Refused before anything changes, so a bad index leaves the current tab showing.
    if (index < 0 || index > 2) {
        LoggerHelper::WarningF("friend window: no tab {}", index);
        return;
    }
    m_currentTab = index;
    for (int32_t i = 0; i < 3; ++i) {
        widget::show(widget::childAt(gameObject(), tabPath(i) + "/selected"), i == index);
        FriendBasePanel* p = panelOf(i);
        widget::show(p ? p->gameObject() : nullptr, i == index);
    }
    FriendBasePanel* current = panelOf(index);
    if (!current) {
        return;
    }
    // The flag falls only when the list itself shows. Visiting the application tab first leaves it
    // set, and the list still gets its opening arguments.
    if (index == TAB_LIST && m_isfirstinit) {
        m_isfirstinit = false;
        current->setFirstData(m_data);
    } else {
        // The list has nothing to refill: it shows as it was left.
        current->setData(Args{index, second});
    }
}

bool FriendWnd::listShown() const {
    return m_currentTab == TAB_LIST && m_listPanel && m_listPanel->isBuilt();
}

void FriendWnd::updateTipVisible(int32_t kind) {
    if (!templateHasCome()) {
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
        if (listShown()) {
            m_listPanel->undateTopTagTips();
        }
        break;
    case Tip::GIFT:
        if (listShown()) {
            m_listPanel->onGiftChange();
        }
        break;
    default:
        break;
    }
}

void FriendWnd::addChatCell(const ChatVoPtr& chat) {
    // The player's own messages are not passed on as new chat.
    if (listShown() && chat && !chat->isSelf) {
        m_listPanel->onAddNewChat(chat);
    }
}

void FriendWnd::undateOnAttrChange(int64_t roleId, int32_t key) {
    using D = FriendDefine;
    // Tests isBuilt() and not listShown(): a hidden list is not refilled when it returns, so its
    // rows must follow these changes meanwhile. Other keys are ignored.
    if (m_listPanel && m_listPanel->isBuilt() &&
        (key == D::FRIEND_UPDATE_KEY_PHY_REC_TAG || key == D::FRIEND_UPDATE_KEY_PHY_SEND_TAG ||
         key == D::FRIEND_UPDATE_KEY_NAME || key == D::FRIEND_UPDATE_KEY_ONLINE)) {
        m_listPanel->onAttrChange(roleId, key);
    }
}

void FriendWnd::addNewFirend(const FriendVoPtr& vo) {
    if (m_listPanel && m_listPanel->isBuilt()) {
        m_listPanel->addData(vo);
    }
}

void FriendWnd::onDeleteFriendData(const FriendVoPtr& vo) {
    if (listShown()) {
        m_listPanel->removeData(vo);
    }
}

void FriendWnd::addApplyFriend(const FriendVoPtr& vo) {
    // Nothing is lost while the tab is hidden, since the panel refills from the held applications
    // when it shows.
    if (m_currentTab == TAB_APPLY && m_applyPanel) {
        m_applyPanel->addApplyFriend(vo);
    }
}

void FriendWnd::onDeleteApplyData(int64_t roleId) {
    if (m_currentTab == TAB_APPLY && m_applyPanel) {
        m_applyPanel->deleteApplyFriend(roleId);
    }
}

void FriendWnd::onSendInviteBack(int64_t roleId) {
    if (m_currentTab == TAB_ADD && m_addPanel) {
        m_addPanel->onSendInviteBack(roleId);
    }
}

void FriendWnd::onAddEnemyBack(int64_t roleId) {
    if (m_currentTab == TAB_ADD && m_addPanel) {
        m_addPanel->onAddEnemyBack(roleId);
    }
}

// An answer that comes while another tab shows switches to the add tab and passes the type on.
// With the add tab already showing, only the inner tab changes: type 4 gives index 1, any other
// gives 0.
void FriendWnd::onReceiveSearch(int32_t type) {
    if (m_currentTab != TAB_ADD) {
        setChooseTab(TAB_ADD, type);
        return;
    }
    if (m_addPanel) {
        m_addPanel->onChooseIndex(FriendAddPanel::getIndexByType(type));
    }
}

} // namespace kt
