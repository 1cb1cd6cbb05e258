/*
 * Draws the camp's message board as a scrolling list of rows whose heights follow their text, and
 * hosts that list as tab 0 of a window. The tab window loads the panel on demand and has its
 * subclass fill it; the panel sorts the records and hands them to the grid; the grid's cells bind
 * their widgets at the first record. The same record pointer is held by the panel's list and by
 * the cell, so a translation state set on a record shows at the cell's next refresh. Messages
 * pushed later take the same route down, one record at a time.
 */
#include "features/league_war/messages/LeagueWarLetterBoard.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/CampDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/camp/CampData.h"
#include "features/camp/CampManager.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using widget::keyText;

} // namespace

// Board cells.

void LeagueWarMessageCell::init() {
    engine::GameObject* left = widget::childAt(gameObject(), "Left");
    engine::GameObject* bubble = widget::childAt(left, "msgbgsp");
    m_leftmsgContent = widget::childAt(bubble, "MsgContent");
    m_leftmsgContentBg = widget::spriteAt(bubble, "msgbgcontentsp");
    if (m_leftmsgContentBg) {
        // The laid-out height is kept as the fallback that GetContentHeight uses when the
        // background sprite is gone.
        m_baseContentHeight = m_leftmsgContentBg->height();
        engine::GameObject* bg = m_leftmsgContentBg->gameObject();
        // The drag handler is stored on the background's listener, so it holds a Ref and tests it
        // instead of trusting a bare this. Only the vertical part of the drag is passed on,
        // because the list scrolls vertically.
        engine::Ref<LeagueWarMessageCell> self(this);
        widget::onRowPress(bg, this, [](LeagueWarMessageCell& c, bool pressed) { c.onPressBubble(pressed); });
        auto* l = engine::ui::UIEventListener::get(bg);
        l->onDrag = [self](engine::GameObject*, engine::Vector2 d) {
            if (self) {
                self->onDragBubble(d.y);
            }
        };
    }
    m_lefticonSp = widget::spriteAt(left, "iconbgsp/iconsp");
    m_lefticonbgSp = widget::spriteAt(left, "iconbgsp");
    m_leftname = widget::labelAt(bubble, "rolenameLb");
    m_timeLb = widget::labelAt(bubble, "timeLb");
    m_mainlandposSp = widget::spriteAt(bubble, "displayIcons/mainlandposSp");
    m_forceposSp = widget::spriteAt(bubble, "displayIcons/forceposSp");
    m_transMark.bind(widget::spriteAt(bubble, "transSp"));
    // This order fixes the indexes that layTags uses: 0 is the mainland tag, 1 the force tag. A
    // missing sprite still pushes a zero vector, so both entries exist for the subtraction below.
    for (auto* sp : {m_mainlandposSp.get(), m_forceposSp.get()}) {
        m_initDisPoses.push_back(sp ? sp->transform()->localPosition() : engine::Vector3{});
    }
    // How far a hidden tag moves the ones after it. With laid-out x values of 40 and 70 the first
    // entry is 40 - 70 = -30; the second tag has none after it, so its entry is 0.
    m_initDises = {m_initDisPoses[0].x - m_initDisPoses[1].x, 0.0f};
    m_richText = std::make_unique<RichTextView>(m_leftmsgContent.get(), widget::childAt(gameObject(), "ChatLabel"),
                                                widget::childAt(gameObject(), "ChatFace"));
    m_richText->setStartPos(0, 0);
    m_richText->cellHeight(p_wordheightdis);
    // With the default fields the text gets 546 - 36 = 510 units of width.
    m_richText->cellWidth(p_maxwidth - p_diswidth);
    m_subs += m_richText->onUpdate.connect([this] {
        const auto* content = m_leftmsgContent ? m_leftmsgContent->GetComponent<engine::ui::UIWidget>() : nullptr;
        if (m_leftmsgContentBg) {
            // The bubble is the text height plus 65 of margin, but at least 91: a text 60 high
            // gives 125, while one 20 high gives 85 and is raised to 91. A missing content widget
            // counts as 0 and also gives 91.
            const int height = std::max(91, (content ? content->height() : 0) + 65);
            m_leftmsgContentBg->setHeight(height);
            // The bubble grows down from its top edge; all of it takes the press and the drag.
            if (auto* box = m_leftmsgContentBg->gameObject()->GetComponent<engine::ui::BoxCollider>()) {
                box->setSize({box->size().x, static_cast<float>(height), 0});
                // With y pointing up and the origin at the top edge, a height of 120 puts the
                // centre at -60.
                box->setCenter({box->center().x, -static_cast<float>(height) / 2.0f, 0});
            }
        }
    });
    widget::onRowClick(m_leftname ? m_leftname->gameObject() : nullptr, this,
                       [](LeagueWarMessageCell& c) { c.onClickSender(); });
    widget::onRowClick(m_lefticonSp ? m_lefticonSp->gameObject() : nullptr, this,
                       [](LeagueWarMessageCell& c) { c.onClickSender(); });
}

// Can run again on the same cell with another record: m_data is swapped each time, but the parts
// are bound once. A second init would append the tag positions again and connect another onUpdate
// handler. The record is stored first because the drawing that follows reads it.
void LeagueWarMessageCell::SetData(const GridData& data) {
    m_data = data.as<LeagueWarMsgBoardVo>();
    if (!templateHasCome()) {
        // The row's parts are bound at its first record, once the list has sized it.
        init();
        templateCame();
    }
    dataCame();
}

GridDataId LeagueWarMessageCell::GetDataId() {
    return GridDataId(m_data ? m_data->key : std::string());
}

// Reads the sprite's current height, so it follows what the onUpdate handler last set. The 18 is
// added below the bubble's own size: the smallest bubble of 91 makes a row of 109.
int LeagueWarMessageCell::GetContentHeight() {
    return (m_leftmsgContentBg ? m_leftmsgContentBg->height() : m_baseContentHeight) + 18;
}

void LeagueWarMessageCell::updateInfo() {
    // A selection belongs to the record shown before, so its tint and its tips window go before
    // anything new is drawn, even when there is no record.
    cancelSelect(false);
    if (!m_data) {
        return;
    }
    const auto& role = m_data->p_role;
    RoleUtil::setRoleIconSp(m_lefticonSp.get(), role.icon);
    RoleUtil::setRoleIconFrameSp(m_lefticonbgSp.get(), role.frame);
    RoleUtil::setRoleMainLandPosTag(m_mainlandposSp.get(), m_data->p_mainland_position);
    RoleUtil::setRoleForcePosTag(m_forceposSp.get(), m_data->p_force_position);
    RichLine line;
    // Another player's words are shown as written: their own markup opens nothing.
    line.addLineItem(LineItem::create(ChatInfoType::TEXT, PlayerText::literal(m_data->content), "EFC47F"));
    if (m_richText) {
        m_richText->setRichLine(line);
    }
    widget::setText(m_leftname, LeagueUtil::underlinedName(role.rolename));
    RoleUtil::setRoleNameByTitle(m_leftname.get(), role.role_title);
    widget::setText(m_timeLb, Global::get<ServerDataTimeManager>()
                                  ? Global::get<ServerDataTimeManager>()->getofflineTimeByTimeStamp(m_data->p_timestamp)
                                  : std::string());
    updateTranslatStatu();
    // layTags reads which tag sprites are active, so it must follow the calls above that set the
    // tags up.
    layTags();
}

// Closes the gap a hidden tag leaves. With the tags laid out at x 40 and 70, hiding the first adds
// -30 to the offset and the second moves to 40; with both shown they stay at 40 and 70. Positions
// are computed from the saved layout and not from the current ones, so repeated calls do not
// drift. A missing sprite adds no offset.
void LeagueWarMessageCell::layTags() {
    float offset = 0.0f;
    engine::ui::UISprite* tags[2] = {m_mainlandposSp.get(), m_forceposSp.get()};
    for (size_t i = 0; i < 2; ++i) {
        if (!tags[i]) {
            continue;
        }
        if (tags[i]->gameObject()->activeSelf()) {
            engine::Vector3 at = m_initDisPoses[i];
            at.x += offset;
            tags[i]->transform()->setLocalPosition(at);
        } else {
            offset += m_initDises[i];
        }
    }
}

// Refreshes the mark alone and leaves the text and the row height as they are; updateContent is
// the path for a changed text.
void LeagueWarMessageCell::updateTranslatStatu() {
    if (m_data) {
        m_transMark.show(m_data->p_isShowTranslated, m_data->p_transStatu == TranslatStatu::TRANSLATING);
    }
}

// A changed text can change the bubble's height, so after the redraw the grid has to place its
// rows again. The grid is looked for on the direct parent of the cell, and a disabled or inactive
// one is left alone.
void LeagueWarMessageCell::updateContent() {
    updateInfo();
    if (auto* parent = gameObject()->transform()->parent()) {
        if (auto* grid = parent->gameObject()->GetComponent<QVGridList>(); grid && grid->isActiveAndEnabled()) {
            grid->UpdateCellPos();
        }
    }
}

// A press starts the long-press clock, which Update watches; a release stops it before the
// selection is made. A release after that leaves the selection in place. Presses on other players'
// messages do not start the clock.
void LeagueWarMessageCell::onPressBubble(bool pressed) {
    if (!pressed) {
        m_ispressing = false;
        return;
    }
    if (!m_data || !Global::get<MainCharManager>() ||
        !Global::get<MainCharManager>()->getIsSelf(m_data->p_role.roleid)) {
        return;
    }
    m_ispressing = true;
    // Seconds become whole milliseconds, with the fraction cut: 12.3456 is stored as 12345.
    m_pressstarttiem = static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
    m_dragy = 0.0f;
}

// Adds up signed movement since the press, so opposite moves cancel out: 6 then -4 leaves 2 and
// the press goes on, while 6 then 5 makes 11, over the limit of 10, and ends it. It also acts on a
// cell already selected, so dragging the list from that bubble closes its tips.
void LeagueWarMessageCell::onDragBubble(float dy) {
    if (!m_ispressing && !m_isSelect) {
        return;
    }
    m_dragy += dy;
    if (std::fabs(m_dragy) > DRAG_CANCEL) {
        m_ispressing = false;
        cancelSelect(false);
    }
}

void LeagueWarMessageCell::Update() {
    if (!dataHasCome() || !m_ispressing) {
        return;
    }
    const auto now = static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
    // The comparison is strict: 500 ms is not yet long enough, 501 is. The flag is cleared before
    // selecting, so one press selects at most once.
    if (now - m_pressstarttiem > LONG_PRESS_MS) {
        m_ispressing = false;
        setSelect();
    }
}

// Tints the bubble to half brightness and opens the translation tips beside it. Nothing happens
// while translation is closed, and a cell already selected does not open the tips twice.
void LeagueWarMessageCell::setSelect() {
    if (!TranslatManager::isOpen() || m_isSelect || !m_leftmsgContentBg) {
        return;
    }
    m_isSelect = true;
    m_leftmsgContentBg->setColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    engine::Transform* t = m_leftmsgContentBg->transform();
    engine::Vector3 local = t->localPosition();
    // The anchor is half the bubble's width to the right and 10 up, in the parent's space; a width
    // of 301 gives 150, since the division is on integers. The parent then maps the point to world
    // space, where the tips window can use it whatever its own place in the tree.
    local.x += static_cast<float>(m_leftmsgContentBg->width() / 2);
    local.y += 10.0f;
    engine::Transform* parent = t->parent();
    const engine::Vector3 world = parent ? parent->TransformPoint(local) : local;
    // Args values are read back by their exact type, so the cell is passed as KetravoBehaviour*
    // and a receiver must ask for that same type.
    Global::use<PopWindowManager>().open(
        WndNameDefine::TRANSLATE_TIPS,
        Args{TranslatTipsType::LEAGUE_BROAD, static_cast<KetravoBehaviour*>(this), world});
}

// The flag is cleared before the tips are hidden, so a call back into this method while they close
// returns at the guard. Passing true skips the hiding and only restores the bubble's colour.
void LeagueWarMessageCell::cancelSelect(bool isFromTransTips) {
    if (!TranslatManager::isOpen() || !m_isSelect) {
        return;
    }
    m_isSelect = false;
    if (!isFromTransTips && Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide(WndNameDefine::TRANSLATE_TIPS, {});
    }
    if (m_leftmsgContentBg) {
        m_leftmsgContentBg->setColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

void LeagueWarMessageCell::onClickSender() {
    if (!m_data) {
        return;
    }
    if (Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CHAT_LANGUAGE_CANNOT_CHECK_INBATTLE_STR");
        return;
    }
    if (Global::get<CheckOtherManager>()) {
        Global::get<CheckOtherManager>()->send_inspect_role(m_data->p_role.roleid, 0);
    }
}

// The order matters: the selection goes first, while the sprite is still held and because the tips
// window was given a raw pointer to this cell. The onUpdate connection, whose handler captures
// this, is dropped before the rich text is destroyed, and the base class comes last.
void LeagueWarMessageCell::_OnDestroy() {
    cancelSelect(false);
    m_subs.clear();
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

// Board panel.

int32_t LeagueWarMessagePanel::CompareMsgBoard(const LeagueWarMsgBoardVo& a, const LeagueWarMsgBoardVo& b) {
    // Earlier messages come first; equal timestamps compare as 0, whatever their ids.
    if (&a == &b || a.p_timestamp == b.p_timestamp) {
        return 0;
    }
    return a.p_timestamp < b.p_timestamp ? -1 : 1;
}

// Binds the send box before the list, so a layout without a list or a cell still lets the player
// post. In that case m_grid stays null, and initWnd and onRecvAddBoardMessage skip the list.
void LeagueWarMessagePanel::init() {
    engine::GameObject* go = gameObject();
    m_chatCellGo = widget::childAt(go, "LeagueMessageCell");
    m_emptyLb = widget::childAt(go, "emptytipLb");
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUE_MEMBER_LEAVEMESSAGE_EMPTY_STR");
    m_bottom = widget::childAt(go, "Bottom");
    m_input = UIUtils::componentAt<engine::ui::UIInput>(m_bottom.get(), "ChatInput");
    if (m_input) {
        m_input->setDefaultText(UIUtils::lanStr("LEAGUE_MEMBER_LEAVEMESSAGE_INPUT_STR"));
    }
    m_costLb = widget::labelAt(m_bottom.get(), "costnode/costLb");
    widget::onClick(widget::childAt(m_bottom.get(), "SendButton"), this,
                    [](LeagueWarMessagePanel& p) { p.onClickSend(); });
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    if (!content || !m_chatCellGo) {
        LoggerHelper::Error("LeagueWarMessagePanel: the layout has no list or no cell; no message is listed");
        return;
    }
    // The laid-out cell is only the pattern the grid copies, so it must not show as a row itself.
    m_chatCellGo->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 68,
                      .startY = -64,
                      .riskDis = -10,
                      .changePageDis = 100,
                      .irregularity = true,
                      .cellPrefabObj = m_chatCellGo});
    // Attached before the grid's init, so that cells made from then on get their component. The
    // check keeps an object that already has one from getting a second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<LeagueWarMessageCell>()) {
            cellGo->AddComponent<LeagueWarMessageCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

// The callback borrows datas by reference, which is valid only during this call. Records are
// copied and sorted before init builds the list.
void LeagueWarMessagePanel::setData(const std::vector<qz_net::force_board>& datas) {
    firstDataCame([this, &datas] {
        m_datas.clear();
        for (const auto& b : datas) {
            m_datas.push_back(std::make_shared<LeagueWarMsgBoardVo>(b));
        }
        // The sort is stable, so messages with the same timestamp keep the order in which they
        // were received.
        std::stable_sort(m_datas.begin(), m_datas.end(),
                         [](const auto& a, const auto& b) { return CompareMsgBoard(*a, *b) < 0; });
        init();
    });
}

// The grid gets pointers to the records in m_datas, not copies of them. The posting area shows
// only for a player with the LEAVEMESAGE competence, and the empty tip only when there are no
// records.
void LeagueWarMessagePanel::initWnd() {
    if (m_grid) {
        GridDataList list;
        for (const auto& d : m_datas) {
            list.emplace_back(d);
        }
        m_grid->SetData(std::move(list));
    }
    widget::setText(m_costLb, std::to_string(campConstValue(Proto::fixed_rows::CAMP_CONST_VALUE_LEAVEMESSAGECOST)));
    widget::show(m_emptyLb.get(), m_datas.empty());
    widget::show(m_bottom.get(), Global::use<CampManager>().getIshaveCompetence(CampDefine::CampOptType::LEAVEMESAGE));
}

// A message that comes before the panel is ready is not added here. A later one goes to the end of
// the list without a new sort, which fits the oldest-first order when it is the newest.
void LeagueWarMessagePanel::onRecvAddBoardMessage(const qz_net::force_board& data) {
    if (!getIsReady()) {
        return;
    }
    auto vo = std::make_shared<LeagueWarMsgBoardVo>(data);
    m_datas.push_back(vo);
    if (m_grid) {
        m_grid->AddData(GridData(vo), true);
    }
    widget::show(m_emptyLb.get(), false);
}

void LeagueWarMessagePanel::onClickSend() {
    std::string text = TypedText::of(m_input.get());
    if (text.empty()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CHAT_LANGUAGE_PLEASE_INPUT_ROLENAME");
        return;
    }
    // As typed: shaping is for display only.
    Global::use<LeagueWarMsgManager>().send_force_letter_add_board_message_c2s(text);
    // The box is emptied as soon as the request is sent, without waiting for an answer. No row is
    // added here; new rows arrive through onRecvAddBoardMessage.
    clear();
}

void LeagueWarMessagePanel::clear() {
    if (m_input) {
        m_input->setValue(std::string());
    }
}

void LeagueWarMessagePanel::resetDepth(int32_t depth) {
    widget::setPanelDepth(gameObject(), "contentview", depth);
}

// The windows with the board tab.

void LeagueWarBoardTabsWnd::initFrame(const char* titleKey, const char* otherTabKey) {
    // Calls the virtual typeName and boardOwner, the latter pure here, so it has to be called from
    // the finished window and not from this class's constructor.
    m_node = widget::childAt(gameObject(), "node");
    engine::GameObject* node = m_node.get();
    keyText(widget::labelAt(node, "toppanel/titleLb"), titleKey);
    engine::GameObject* tags = widget::childAt(node, "toppanel/lefttag");
    const char* keys[2] = {"LEAGUE_MEMBER_LEAVEMESSAGE_STR", otherTabKey};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* btnGo = widget::childAt(tags, i == 0 ? "btn1" : "btn2");
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        keyText(lb, keys[i]);
        if (!btn) {
            LoggerHelper::ErrorF("{}: the layout lacks a tab", typeName());
            continue;
        }
        m_tabbar->addBtn(
            QVIconButton(btn, lb, widget::spriteAt(btnGo, "iconsp"), "2ji_yeqian_di", "jiugongge_touming_di", 2));
    }
    m_tabbar->isSetEnabled = false;
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t i) { onSelectTab(i); });
    closeOnRelease(widget::childAt(node, "toppanel/btnClose"), boardOwner(), CloseSound::Back);
}

void LeagueWarBoardTabsWnd::onRecvAddBoardMessage(const qz_net::force_board& board) {
    if (!getIsReady()) {
        return;
    }
    if (auto* b = boardPanel()) {
        b->onRecvAddBoardMessage(board);
    }
}

// For a depth of 701 the window's panel gets 701, the tab panels 702 and the top bar 706, so the
// title and tabs stay above the lists; m_depth becomes at least 707. The base depth is remembered
// because a panel may load after this call.
void LeagueWarBoardTabsWnd::setDepth(int32_t depth) {
    // The framework's own pass first, so that the next window still goes above this one.
    BaseWnd::setDepth(depth);
    m_baseDepth = depth;
    widget::setPanelDepth(gameObject(), "", depth);
    widget::setPanelDepth(m_node.get(), "toppanel", depth + 5);
    m_depth = std::max(m_depth, depth + 6);
    resetDepth();
}

void LeagueWarBoardTabsWnd::resetDepth() {
    if (!getIsReady()) {
        return;
    }
    if (auto* b = boardPanel()) {
        b->resetDepth(m_baseDepth + 1);
    }
    resetTabPanelDepth(m_baseDepth + 1);
}

// The board tab.

LeagueWarMessagePanel* LeagueWarBoardTabsWnd::boardPanel() const {
    // Uses find because the method is const and must not add an entry. The result is null when the
    // board is not loaded or the stored panel is of another type.
    auto it = m_panels.find(0);
    return it == m_panels.end() ? nullptr : dynamic_cast<LeagueWarMessagePanel*>(it->second.get());
}

// Hides each panel first, so at most one shows. With an index other than 0 or 1, such as the
// initial -1, all stay hidden.
void LeagueWarBoardTabsWnd::updateShowPanel() {
    for (auto& [id, panel] : m_panels) {
        if (panel) {
            panel->gameObject()->SetActive(false);
        }
    }
    if (!isTab(m_currentTab)) {
        return;
    }
    const int32_t key = m_currentTab;
    auto it = m_panels.find(key);
    if (it != m_panels.end() && it->second) {
        it->second->gameObject()->SetActive(true);
        fillPanel(key);
        return;
    }
    // Only the board is loaded here; the panel of tab 1 has to be put into m_panels by the
    // subclass. The flag stops a second request when the player leaves the tab and returns during
    // loading.
    if (key == 0 && !m_boardLoading && Global::get<AsynPanelManager>()) {
        m_boardLoading = true;
        // Loading may end after the window is gone, so the callback tests a Ref.
        engine::Ref<LeagueWarBoardTabsWnd> self(this);
        Global::get<AsynPanelManager>()->AddPanel(
            LeagueWarKeys::MESSAGE_PANEL, boardOwner(),
            [self](const std::vector<engine::GameObject*>& objs, const Args& args) {
                if (self) {
                    self->LoadFinFunc(objs, args);
                }
            },
            Args{m_currentTab});
    }
}

void LeagueWarBoardTabsWnd::LoadFinFunc(const std::vector<engine::GameObject*>& objects, const Args& args) {
    // Cleared before the failure return below, so that choosing the tab again can repeat the
    // request.
    m_boardLoading = false;
    const int32_t tab = argAt<int32_t>(args, 0, -1);
    // A board that is already in the map is not created a second time.
    if (tab == 0 && !m_panels.count(0)) {
        if (objects.empty() || !objects[0]) {
            LoggerHelper::ErrorF("{}: the board panel did not load; the board is not shown", typeName());
            return;
        }
        engine::GameObject* go = engine::Instantiate(objects[0], m_node.get());
        go->SetActive(true);
        m_panels[0] = go->AddComponent<LeagueWarMessagePanel>();
    }
    // Shows the tab that is current now, not the one that was asked for: if the player moved to
    // tab 1 meanwhile, the new board is created but stays hidden. The depth follows, since
    // setDepth ran without this panel.
    updateShowPanel();
    resetDepth();
}

} // namespace kt
