/*
 * Runs the chat window: channel tabs, a scrolling message list, an input line and a panel for
 * choosing the private partner. Selecting a tab goes through onSelectTab, which checks membership,
 * to updateChanelPanel, which sets the shown and speaking channels in ChatManager, then refreshes
 * the input line and refills the list. Later messages arrive through the store's onAdded signal
 * and are filtered against the shown channel. The private partner's name lives in the shared
 * ChatData, so the panel, the input line and sending all read the same value. setData must come
 * first, since it supplies the store and the cell template that init needs.
 */
#include "features/chat/ChatWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ChatDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatServices.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/CheckRoleWnd.h"
#include "features/chat/NewChatCell.h"
#include "features/chat/VoiceChatInput.h"
#include "features/mainui/UICenterManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <fmt/format.h>

namespace kt {

using C = ChatChannelType;
using engine::GameObject;
using engine::Vector3;
namespace eui = engine::ui;

namespace {

constexpr const char* kTabSprite = "jiugongge_touming_di";
// The colour components run from 0 to 1, so the 8-bit values are divided by 255; 239 becomes about
// 0.937.
const engine::Color kTabNormal(239.0f / 255.0f, 196.0f / 255.0f, 127.0f / 255.0f);
const engine::Color kTabChosen(255.0f / 255.0f, 241.0f / 255.0f, 218.0f / 255.0f);

void tip(const std::string& key) {
    Global::use<FlyWordManager>().showSystemTips(ChatUtils::lan(key));
}

using widget::show;

// One slot for the whole program, created on first use. The registration at the end of the file
// hands its address to the window system, so it has to outlive any single window.
engine::Ref<ChatWnd>& chatWndSlot() {
    static engine::Ref<ChatWnd> slot;
    return slot;
}

} // namespace

// ---------------------------------------------------------------- input line

ChatInput::ChatInput(ChatWnd* wnd) : chatMgr(&Global::use<ChatManager>()), m_chatWnd(wnd) {
    GameObject* root = wnd ? wnd->gameObject() : nullptr;
    m_inputNode = widget::childAt(root, "input");
    if (GameObject* field = widget::childAt(root, "input/inputField")) {
        m_input = field->GetOrAddComponent<eui::UIInput>();
        m_input->setCharacterLimit(ChatDefine::MAX_ENGINPUT_NUM);
        m_input->setHideInput(false);
        m_input->setDefaultText(ChatUtils::lan("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        m_inputCollider = field->GetComponent<eui::BoxCollider>();
        widget::onClick(field, this, [](ChatInput& in) { in.onClickInput(); });
    }
    if (GameObject* bg = widget::childAt(root, "input/inputBg")) {
        m_inputBgCollider = bg->GetComponent<eui::BoxCollider>();
        widget::onClick(bg, this, [](ChatInput& in) { in.onClickInputBg(); });
    }
    m_privateLb = UIUtils::componentAt<eui::UILabel>(root, "input/privateLb");
    m_sendBtn = widget::childAt(root, "input/sendBtn");
    m_sendIcon = widget::childAt(root, "input/sendBtn/sendIcon");
    m_freeTimes = widget::childAt(root, "input/sendBtn/freeTimes");
    m_freeTimesLb = UIUtils::componentAt<eui::UILabel>(root, "input/sendBtn/freeTimes/freeLb");
    m_cost = widget::childAt(root, "input/sendBtn/cost");
    m_costSp = UIUtils::componentAt<eui::UISprite>(root, "input/sendBtn/cost/costSp");
    m_costLb = UIUtils::componentAt<eui::UILabel>(root, "input/sendBtn/cost/costLb");
    widget::onClick(m_sendBtn.get(), this, [](ChatInput& in) { in.onSubmit(); });
    widget::onClick(widget::childAt(root, "input/faceBtn"), this, [](ChatInput& in) { in.onBtnFaceClick(); });
    widget::onPress(widget::childAt(root, "input/voiceBtn"), this,
                    [](ChatInput& in, bool pressed) { in.onBtnSoundPressed(pressed); });
}

// Only MAINLAND and FORCE messages can cost something; elsewhere the plain send icon shows. In
// those two the button shows either the free count or the price, never both: with 3 sends left it
// shows the count 3, with 0 left the price from ChatManager. It reads the speaking channel, so
// that must be set before the call.
void ChatInput::updateSendUI() {
    const C type = chatMgr->currentspeakChannel();
    const bool paid = type == C::MAINLAND || type == C::FORCE;
    show(m_sendIcon.get(), !paid);
    if (!paid) {
        show(m_freeTimes.get(), false);
        show(m_cost.get(), false);
        return;
    }
    const int32_t left = chatMgr->getChatLeftFreeTimesByType(type);
    show(m_freeTimes.get(), left >= 1);
    show(m_cost.get(), left < 1);
    if (left >= 1 && m_freeTimesLb) {
        m_freeTimesLb->setText(ChatUtils::lan("CHAT_LANGUAGE_FREE_TIMES_STR", {std::to_string(left)}));
    }
    if (left < 1 && m_costLb) {
        m_costLb->setText(std::to_string(chatMgr->getChatCostByType(type)));
    }
}

void ChatInput::setChatToName(const std::string& name) {
    if (!m_privateLb) {
        return;
    }
    if (name.empty()) {
        m_privateLb->setText("");
        return;
    }
    // The name is a player's own: inert inside the underline markup.
    m_privateLb->setText(
        ChatUtils::lan("CHAT_LANGUAGE_YOUTOOTHER", {HtmlUtils::getWidgetUnderLineText(PlayerText::literal(name))}));
}

// The two colliders are switched in opposition. With the field off, a tap lands on the background
// instead, and onClickInputBg can then ask for a private partner. Enabling both would let the
// background compete with the field for taps.
void ChatInput::setInputEnable(bool enable) {
    if (m_inputCollider) {
        m_inputCollider->setEnabled(enable);
    }
    if (m_inputBgCollider) {
        m_inputBgCollider->setEnabled(!enable);
    }
}

bool ChatInput::inputTakesTouches() const {
    return m_inputCollider && m_inputCollider->enabled();
}

void ChatInput::setInputVisible(bool visible) {
    if (m_input) {
        show(m_input->gameObject(), visible);
    }
    show(m_sendBtn.get(), visible);
}

bool ChatInput::inputVisible() const {
    return m_input && m_input->gameObject()->activeSelf();
}

void ChatInput::clear() {
    if (m_input) {
        m_input->setValue("");
    }
}

void ChatInput::onDestroy() {
    if (m_input) {
        m_input->removeFocus();
    }
}

// Sends what was typed to the speaking channel. Empty text, or a private message without a chosen
// partner, gives a tip and returns before clear, so a text typed without a partner stays in the
// field. After the send call the field is emptied without waiting for an answer.
void ChatInput::onSubmit() {
    const std::string text = TypedText::of(m_input.get());
    if (text.empty()) {
        tip("CHAT_LANGUAGE_PLEASE_INPUT_ROLENAME");
        return;
    }
    ChatVo vo;
    vo.type = chatMgr->currentspeakChannel();
    vo.content = text;
    if (vo.type == C::PRIVATE) {
        if (chatMgr->data().rolename.empty()) {
            tip("Chat_0010");
            return;
        }
        vo.rolename = chatMgr->data().rolename;
    }
    chatMgr->send_chat_c2s(vo);
    clear();
}

// Acts only on the PRIVATE tab while no partner is chosen. That is the state in which
// onInitBtnChanel has disabled the field and left the background to take the tap.
void ChatInput::onClickInputBg() {
    if (chatMgr->data().currrentshowChannel() == C::PRIVATE && chatMgr->data().rolename.empty()) {
        if (ChatWnd* wnd = m_chatWnd.get()) {
            wnd->setChoosePrivatePanelVisible(true);
        }
        // Despite its name, this call destroys nothing: it only takes the focus from the field, so
        // typing does not go on behind the panel.
        onDestroy();
    }
}

// Press starts a recording for the channel spoken in at that moment and release stops it. Without
// a VoiceChatInput both only log a warning.
void ChatInput::onBtnSoundPressed(bool pressed) {
    VoiceChatInput* voice = Global::get<VoiceChatInput>();
    if (!voice) {
        LoggerHelper::Warning("chat: no voice input on this device");
        return;
    }
    if (pressed) {
        voice->start(chatMgr->currentspeakChannel());
    } else {
        voice->stop();
    }
}

// ---------------------------------------------------------------- private target panel

void ChatChoosePrivatePanel::_Awake() {
    KetravoBehaviour::_Awake();
    GameObject* root = gameObject();
    if (GameObject* field = widget::childAt(root, "inputField")) {
        m_input = field->GetOrAddComponent<eui::UIInput>();
        m_input->setCharacterLimit(ChatDefine::MAX_ROLE_NAME);
        m_input->setHideInput(false);
        widget::onClick(field, this, [](ChatChoosePrivatePanel& p) { p.onInputClick(); });
    }
    m_tipLb = UIUtils::componentAt<eui::UILabel>(root, "inputField/tipLb");
    if (m_tipLb) {
        m_tipLb->setText(ChatUtils::lan("CHAT_LANGUAGE_INPUT_ROLENAME"));
    }
    if (auto* sure = UIUtils::componentAt<eui::UILabel>(root, "sureBtn/btnLb")) {
        sure->setText(ChatUtils::lan("Common_notice_text_0001"));
    }
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](ChatChoosePrivatePanel& p) { p.onClickCancel(); });
    widget::onClick(widget::childAt(root, "sureBtn"), this, [](ChatChoosePrivatePanel& p) { p.onClickSure(); });
}

// Brings the hint back on each opening. It pairs with _OnDisable, which empties the field, and
// with onInputClick, which hides the hint as soon as the field is tapped.
void ChatChoosePrivatePanel::_OnEnable() {
    KetravoBehaviour::_OnEnable();
    if (m_tipLb) {
        show(m_tipLb->gameObject(), true);
    }
}

void ChatChoosePrivatePanel::_OnDisable() {
    if (m_input) {
        m_input->setValue("");
    }
    KetravoBehaviour::_OnDisable();
}

bool ChatChoosePrivatePanel::hintShown() const {
    return m_tipLb && m_tipLb->gameObject()->activeSelf();
}

void ChatChoosePrivatePanel::onClickCancel() {
    // The panel is part of the chat window: the back sound, and the panel alone goes.
    closeWindow({});
    closePanel();
}

void ChatChoosePrivatePanel::onClickSure() {
    const std::string name = TypedText::of(m_input.get());
    if (name.empty()) {
        tip("CHAT_LANGUAGE_INPUT_ROLENAME");
        return;
    }
    // This only sends the name to be checked, and the panel stays open. It is
    // ChatWnd::setPrivateToName that stores a partner and hides the panel.
    Global::use<ChatManager>().send_chat_check_rolename_c2s(name);
}

void ChatChoosePrivatePanel::onInputClick() {
    if (m_tipLb) {
        show(m_tipLb->gameObject(), false);
    }
}

void ChatChoosePrivatePanel::closePanel() {
    show(gameObject(), false);
}

// ---------------------------------------------------------------- window

ChatWnd::ChatWnd() {
    const C order[] = {C::WORLD, C::GUILD, C::PRIVATE, C::TEAM, C::MAINLAND, C::FORCE, C::LEAGUE};
    for (int32_t i = 0; i < 7; ++i) {
        m_tabDict[i] = order[i];
    }
    m_tabBar.isSetEnabled = false;
}

// Prepares the window for one opening and slides it in from SLIDE_X to 0. The order matters: the
// mainland flag and the two templates are stored before init, because initTabs and initGrid read
// them, and m_data is set before the tab is selected, because onSelectTab returns at once without
// it. A null store leaves everything untouched apart from the log entry.
void ChatWnd::setData(ChatData* data, ChatChannelType channel, bool isInMainland, GameObject* chatCellGo,
                      GameObject* evaluateGo) {
    if (!data) {
        LoggerHelper::Error("chat window: opened without the chat store");
        return;
    }
    m_isinmainland = isInMainland;
    m_data = data;
    Global::use<ChatManager>().setCurrrentshowChannel(channel);
    m_chatCellGo = chatCellGo;
    m_evaluateGo = evaluateGo;
    Global::use<ChatManager>().setChatWnd(this);
    init();
    GameObject* go = gameObject();
    go->transform()->setLocalPosition(Vector3(SLIDE_X, 0, 0));
    m_tabBar.SetCrtTabIndex(getIndexByType(channel));
    m_addedSub = m_data->onAdded.connect(*this, [this](const ChatVoPtr& vo) { onAdded(vo); });
    if (auto* tw = eui::TweenPosition::begin(go, SLIDE_SECONDS, Vector3(0, 0, 0))) {
        tw->from = Vector3(SLIDE_X, 0, 0);
        tw->to = Vector3(0, 0, 0);
        tw->delay = 0;
        tw->resetToBeginning();
        tw->playForward();
    }
}

// Builds the child parts on the first call only; later calls return at once. m_chatInput exists
// before the tabs are connected, since a tab change ends in onInitBtnChanel, which does nothing
// without it.
void ChatWnd::init() {
    if (m_inited) {
        return;
    }
    GameObject* root = gameObject();
    if (GameObject* panel = widget::childAt(root, "privatePanel")) {
        m_chatChoosePrivatePanel = panel->GetOrAddComponent<ChatChoosePrivatePanel>();
        m_chatChoosePrivatePanel->p_parent = this;
        panel->SetActive(false);
    }
    m_chatInput = std::make_unique<ChatInput>(this);
    initTabs();
    initGrid();
    m_closeBtn = widget::childAt(root, "closeBtn");
    widget::onRelease(m_closeBtn.get(), this, [](ChatWnd& w) { w.onClickClose(); });
    m_chanelBtn = widget::childAt(root, "chanelBtn");
    m_chanelList = widget::childAt(root, "chanelList");
    widget::onClick(m_chanelBtn.get(), this, [](ChatWnd& w) { w.onClickChanelBtn(); });
    widget::onClick(widget::childAt(root, "chanelList/item0"), this, [](ChatWnd& w) { w.onClickChanelItem(0); });
    widget::onClick(widget::childAt(root, "chanelList/item1"), this, [](ChatWnd& w) { w.onClickChanelItem(1); });
    // From here on updateTipVisible and onRecvChatTimesUpdate act on their calls; before this they
    // ignore them.
    m_inited = true;
    initTip();
}

void ChatWnd::initTabs() {
    GameObject* root = gameObject();
    for (const auto& [index, type] : m_tabDict) {
        GameObject* btnGo = widget::childAt(root, fmt::format("tabs/tab{}", index));
        eui::UIButton* btn = btnGo ? btnGo->GetOrAddComponent<eui::UIButton>() : nullptr;
        // A missing button is still handed over as null rather than skipped, because changeMyBtn
        // compares the position in the bar with the tab index. Skipping one would shift the tabs
        // after it.
        m_tabBar.addBtn(btn);
        if (!btnGo) {
            continue;
        }
        if (auto* lb = UIUtils::componentAt<eui::UILabel>(btnGo, "label")) {
            lb->setText(ChatUtils::channelName(type));
        }
        // Shows one of two sets of tabs: MAINLAND, FORCE and LEAGUE for the league-war map, or
        // WORLD, GUILD, PRIVATE and TEAM elsewhere.
        btnGo->SetActive(isMainlandChannel(type) == m_isinmainland);
        if (type == C::GUILD) {
            m_guildBtnTipSp = widget::childAt(btnGo, "tipsp");
        }
    }
    m_tabSub = m_tabBar.OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });
}

// Creates the message list. If the content node or the cell template is missing, m_contentgrid
// stays null, and updateUI, onAdded and onClickClear check for that, so the rest of the window
// still works without messages.
void ChatWnd::initGrid() {
    // The grid's holder carries the clipping panel of the list.
    GameObject* content = widget::childAt(gameObject(), "scroll/content");
    if (!content || !m_chatCellGo) {
        LoggerHelper::ErrorF("chat window: no {}; the messages are not shown",
                             content ? "message cell template" : "content node");
        return;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 980,
                      .cellH = 109,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 78,
                      .startY = -97,
                      .riskDis = -56,
                      .changePageDis = 250,
                      .smoothDrag = false,
                      .irregularity = true,
                      .cellPrefabObj = m_chatCellGo,
                      .dampen = GridSetup::Dampen{.speed = 15, .maxMomentum = 100, .amount = 60}});
    engine::Ref<QVGridList> gridRef(grid);
    engine::Ref<ChatWnd> self(this);
    // Connected before grid->init, so that cells created during it are fitted too. The handler
    // holds engine refs and tests the window before reading its evaluation template; without the
    // window a cell gets null.
    m_subs += grid->OnCreateCell.connect(*this, [gridRef, self](GameObject* cellGo) {
        auto* cell = cellGo->AddComponent<NewChatCell>();
        cell->p_parent = gridRef;
        cell->setCellGo(self ? self->m_evaluateGo.get() : nullptr);
    });
    grid->init();
    m_contentgrid = grid;
}

// A channel that has no tab, such as SYSTEM, falls back to index 0, the WORLD tab.
int32_t ChatWnd::getIndexByType(ChatChannelType type) const {
    for (const auto& [index, t] : m_tabDict) {
        if (t == type) {
            return index;
        }
    }
    return 0;
}

// Membership is asked anew at every selection, and a question nobody answers counts as no. A
// refusal returns before updateChanelPanel, so the shown channel, the speaking channel and the
// list stay as they were.
void ChatWnd::onSelectTab(int32_t index) {
    auto it = m_tabDict.find(index);
    if (!m_data || it == m_tabDict.end()) {
        return;
    }
    const C type = it->second;
    auto refuse = [this](const char* key) {
        tip(key);
        // The tab bar keeps showing the channel shown before.
        m_tabBar.crtIndex = m_currentTab;
    };
    if (type == C::FORCE && !ChatHooks::callOr("camp membership", &ChatServices::isHaveForce, false)) {
        refuse("CHAT_LANGUAGE_NO_FORCE_STR");
        return;
    }
    if (type == C::LEAGUE && !ChatHooks::callOr("league membership", &ChatServices::isHaveLeague, false)) {
        refuse("CHAT_LANGUAGE_NO_LEAGUE_STR");
        return;
    }
    if (type == C::GUILD) {
        if (!ChatHooks::callOr("guild membership", &ChatServices::isHaveGuild, false)) {
            refuse("CHAT_LANGUAGE_GUILD_IS_UNOPEN");
            return;
        }
        // The guild chat is marked read before the red dot is refreshed below, since the dot's
        // visibility is taken from that unread state.
        Global::use<ChatManager>().setGuildHadReadChat();
        updateChanelPanel(type);
        Global::use<ChatManager>().updateTipVisible(static_cast<int32_t>(ChatDefine::ChatTipUpdateType::NEW_GUILD));
        return;
    }
    updateChanelPanel(type);
}

void ChatWnd::changeMyBtn(int32_t index) {
    for (size_t i = 0; i < m_tabBar.tabs.size(); ++i) {
        eui::UIButton* btn = m_tabBar.tabs[i].get();
        if (!btn) {
            continue;
        }
        btn->setNormalSprite(kTabSprite);
        const bool chosen = static_cast<int32_t>(i) == index;
        if (auto* lb = UIUtils::componentAt<eui::UILabel>(btn->gameObject(), "label")) {
            lb->setColor(chosen ? kTabChosen : kTabNormal);
        }
        show(widget::childAt(btn->gameObject(), "selected"), chosen);
    }
}

// Both channels are set in ChatManager before the input line is refreshed, because onInitBtnChanel
// reads the speaking channel from there. The list comes last. Callers do the membership checks;
// this method makes none.
void ChatWnd::updateChanelPanel(ChatChannelType type) {
    m_currentTab = getIndexByType(type);
    m_tabBar.crtIndex = m_currentTab;
    changeMyBtn(m_currentTab);
    Global::use<ChatManager>().setCurrrentshowChannel(type);
    Global::use<ChatManager>().setCurrentspeakChannel(type);
    onInitBtnChanel();
    updateUI(type);
}

void ChatWnd::updateUI(ChatChannelType type) {
    if (!m_data || !m_contentgrid) {
        return;
    }
    // Works on a copy of the list, so the trimming below does not shorten the stored history. The
    // messages themselves are still shared by pointer. With 5 messages above MAX_SHOW_NUM, the
    // first 5 are dropped.
    ChatList list = type == C::WORLD ? m_data->getAllShowInWorldChatData() : *m_data->getChatData(type);
    // The window shows at most as many messages as a channel keeps, the newest.
    if (list.size() > static_cast<size_t>(ChatDefine::MAX_SHOW_NUM)) {
        list.erase(list.begin(), list.end() - ChatDefine::MAX_SHOW_NUM);
    }
    GridDataList items(list.begin(), list.end());
    const int count = static_cast<int>(items.size());
    m_contentgrid->SetData(std::move(items), count, true, true);
}

// Adds one new message to the open list if it belongs to the shown channel. WORLD takes messages
// of other channels too, except guild messages and team system broadcasts. TEAM also asks the
// message whether it belongs to the current team.
void ChatWnd::onAdded(const ChatVoPtr& vo) {
    if (!vo || !m_contentgrid) {
        return;
    }
    const C shown = Global::use<ChatManager>().currrentshowChannel();
    if (shown != C::WORLD && vo->type != shown) {
        return;
    }
    if (shown == C::WORLD && (vo->type == C::GUILD || (vo->type == C::TEAM && vo->issystem))) {
        return;
    }
    if (shown == C::TEAM && !vo->getTeamChatIsNeedShow()) {
        return;
    }
    // Room is made before adding: at the limit the cell at index 0, the oldest, goes, which keeps
    // the same bound as updateUI.
    if (m_contentgrid->getCellsNum() >= ChatDefine::MAX_SHOW_NUM) {
        m_contentgrid->RemoveChildCellByIndex(0);
    }
    m_contentgrid->AddData(vo, vo->isSelf);
    // A guild message that arrives while its tab is open counts as read at once, so it leaves no
    // unread mark behind.
    if (vo->type == C::GUILD && shown == C::GUILD) {
        Global::use<ChatManager>().setGuildHadReadChat();
    }
}

// Brings the input line in step with the speaking channel. Leaving PRIVATE clears the partner's
// name in the shared store, so coming back requires a new choice. In PRIVATE the field accepts
// typing only once a name is set. onTeamChange runs last and may hide the line altogether.
void ChatWnd::onInitBtnChanel() {
    if (!m_chatInput || !m_data) {
        return;
    }
    const C speak = Global::use<ChatManager>().currentspeakChannel();
    if (speak == C::PRIVATE) {
        m_chatInput->setChatToName(m_data->rolename);
    } else {
        m_data->rolename.clear();
        m_chatInput->setChatToName("");
    }
    m_chatInput->setInputEnable(!(speak == C::PRIVATE && m_data->rolename.empty()));
    m_chatInput->updateSendUI();
    onTeamChange();
}

// The field and send button are hidden only when speaking in TEAM with team id 0, that is, without
// a team. Joining a team or switching the channel shows them again once this runs.
void ChatWnd::onTeamChange() {
    if (!m_chatInput) {
        return;
    }
    const bool hidden =
        Global::use<ChatManager>().currentspeakChannel() == C::TEAM && Global::use<ChatManager>().getTeamId() == 0;
    m_chatInput->setInputVisible(!hidden);
}

void ChatWnd::updateTipVisible(int32_t type) {
    if (type != static_cast<int32_t>(ChatDefine::ChatTipUpdateType::NEW_GUILD) || !m_inited) {
        return;
    }
    show(m_guildBtnTipSp.get(), Global::use<ChatManager>().getGuildHadNewChat());
}

bool ChatWnd::guildTipShown() const {
    return m_guildBtnTipSp && m_guildBtnTipSp->activeSelf();
}

// The name and the PRIVATE speaking channel must both be set before onInitBtnChanel: with any
// other channel that method would clear the name just stored. The shown channel is left alone, so
// the list does not change.
void ChatWnd::setPrivateToName(const std::string& name) {
    if (!m_data) {
        return;
    }
    m_data->rolename = name;
    Global::use<ChatManager>().setCurrentspeakChannel(C::PRIVATE);
    onInitBtnChanel();
    setChoosePrivatePanelVisible(false);
}

void ChatWnd::onRecvChatTimesUpdate() {
    if (m_inited && m_chatInput) {
        m_chatInput->updateSendUI();
    }
}

void ChatWnd::setChoosePrivatePanelVisible(bool visible) {
    if (m_chatChoosePrivatePanel) {
        show(m_chatChoosePrivatePanel->gameObject(), visible);
    }
}

void ChatWnd::onClickClear() {
    if (m_contentgrid) {
        m_contentgrid->ClearCells();
    }
    if (m_data) {
        m_data->clearAllData();
    }
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().clearChatInfo(static_cast<int32_t>(C::NULL_));
    }
}

void ChatWnd::onClickClose() {
    // The back sound at once; the window hides when it has slid out.
    closeWindow({});
    GameObject* go = gameObject();
    std::vector<eui::BoxCollider*> colliders;
    // The colliders are switched off, inactive children included, so that no tap reaches the
    // window while it slides out.
    go->GetComponentsInChildren(colliders, true);
    for (eui::BoxCollider* c : colliders) {
        c->setEnabled(false);
    }
    auto* tw = eui::TweenPosition::begin(go, SLIDE_SECONDS, Vector3(SLIDE_X, 0, 0));
    if (!tw) {
        // Without a tween no finish callback would ever come, so the window is closed here
        // directly.
        closeWindow(WndNameDefine::CHAT_WND, CloseSound::None);
        return;
    }
    // Starts from the present position, so a close during the opening slide does not make the
    // window jump.
    tw->from = go->transform()->localPosition();
    tw->to = Vector3(SLIDE_X, 0, 0);
    tw->delay = 0;
    // The callback captures nothing and closes by window name, so it does not depend on this
    // object still being alive. The sound was already played above, hence None.
    tw->setOnFinished([] { closeWindow(WndNameDefine::CHAT_WND, CloseSound::None); });
}

void ChatWnd::onClickChanelBtn() {
    if (m_chanelList) {
        m_chanelList->SetActive(!m_chanelList->activeSelf());
    }
}

// Either item folds the list away; only item 1 goes on to open the role selection window.
void ChatWnd::onClickChanelItem(int32_t index) {
    show(m_chanelList.get(), false);
    if (index == 1) {
        Global::use<PopWindowManager>().open(WndNameDefine::SELECT_ROLE_WND_NAME, {});
    }
}

// Stacks the panels so that each one covers those before it. With depth 10 the root gets 11, the
// messages 12, the channel list 13 and the private panel 14, and m_depth becomes 15, above them
// all. A missing panel leaves its number unused.
void ChatWnd::setDepth(int32_t depth) {
    GameObject* root = gameObject();
    auto panelAt = [](GameObject* go) { return go ? go->GetComponent<eui::UIPanel>() : nullptr; };
    if (auto* p = panelAt(root)) {
        p->setDepth(depth + 1);
    }
    if (auto* p = panelAt(widget::childAt(root, "scroll"))) {
        p->setDepth(depth + 2);
    }
    if (auto* p = panelAt(m_chanelList.get())) {
        p->setDepth(depth + 3);
    }
    if (auto* p = panelAt(widget::childAt(root, "privatePanel"))) {
        p->setDepth(depth + 4);
    }
    m_depth = depth + 5;
}

void ChatWnd::toDestory() {
    BaseWnd::toDestory();
    m_addedSub.disconnect();
    m_data = nullptr;
    // ChatManager's pointer is cleared only if it still names this window, so a window registered
    // since then is not dropped.
    if (Global::use<ChatManager>().chatWnd() == this) {
        Global::use<ChatManager>().setChatWnd(nullptr);
    }
}

// Repeats the release steps of toDestory for a window destroyed without it; doing them twice is
// harmless. The manager is fetched with get and tested, as it may already be gone at this point.
void ChatWnd::_OnDestroy() {
    if (m_inited && m_chatInput) {
        m_chatInput->onDestroy();
    }
    m_addedSub.disconnect();
    if (Global::get<ChatManager>() && Global::get<ChatManager>()->chatWnd() == this) {
        Global::get<ChatManager>()->setChatWnd(nullptr);
    }
    BaseWnd::_OnDestroy();
}

// ---------------------------------------------------------------- registration

void installChatWindows() {
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    LayoutWindowCalls<ChatWnd> chat;
    chat.opened = [](ChatWnd& w, const std::vector<GameObject*>& objs, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::CHAT_WND));
        const bool war = ChatItemHooks::callOr("league-war scene", &ChatItemServices::isInLeagueWarScene, false);
        // The second loaded object is the message cell template and the third the evaluation
        // template. If fewer were loaded, null is passed instead, and initGrid reports a missing
        // cell template.
        w.setData(&Global::use<ChatManager>().data(), Global::use<ChatManager>().chooseOpenChannel(list), war,
                  objs.size() > 1 ? objs[1] : nullptr, objs.size() > 2 ? objs[2] : nullptr);
    };
    registerWindow<ChatWnd, ChatWnd>(
        Global::use<PopWindowManager>(), WndNameDefine::CHAT_WND, WindowLayer::Wnd, [] { return &chatWndSlot(); },
        std::move(chat));
    registerCheckRoleWnd();
}

} // namespace kt
