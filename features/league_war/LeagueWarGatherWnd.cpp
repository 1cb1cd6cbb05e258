/*
 * Draws the league war window with two tabs: a message board, whose panel is loaded when first
 * needed, and the list of gatherings the player can join. setData keeps the server's list and the
 * flag template, binds the layout once and picks tab 0; choosing the board without its data sends
 * a query, and the reply picks the tab again. Both panels turn server records into shared row
 * records, sort them and hand them to a grid, whose cells draw them. The panels sit in a map by
 * key, 1 from the layout and 0 after the load, and showing a tab hides every panel before it fills
 * the chosen one. Depths are kept by the window, so that a panel that arrives late can still be
 * layered.
 */
#include "features/league_war/LeagueWarGatherWnd.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/CampDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIWidget.h"
#include "features/camp/CampData.h"
#include "features/camp/CampManager.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/items/CheckOtherManager.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/login/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "tables/camp.h"
#include "tables/league.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/PlayerText.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using D = LeagueDefine;
using N = LeagueWarWndNames;

using widget::onClick;

using widget::keyText;


// A camp shown in a gathering row: its flag and name from the camp table.
void showCamp(LeagueFlagCell* flag, engine::ui::UILabel* name, int32_t force) {
    // Without a row the flag and the name are left untouched, so a row object that is filled again
    // keeps what it showed before.
    const auto* row = Proto::force_proto::Instance().Find(int64_t{force});
    if (!row) {
        LoggerHelper::ErrorF("force_proto has no row {}; the camp of a gathering row is not drawn", force);
        return;
    }
    if (flag) {
        flag->setFlagData(LeagueFlagCellData(row->flagId, force));
    }
    widget::setText(name, UIUtils::lanStr(row->name_key.str()));
}

} // namespace

// Board cells.

void LeagueWarMessageCell::init() {
    // SetData calls this for each record it gets, so the guard keeps the listeners, the click
    // handlers and the text subscription from being attached twice.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* left = widget::childAt(gameObject(), "Left");
    engine::GameObject* bubble = widget::childAt(left, "msgbgsp");
    m_leftmsgContent = widget::childAt(bubble, "MsgContent");
    m_leftmsgContentBg = widget::spriteAt(bubble, "msgbgcontentsp");
    if (m_leftmsgContentBg) {
        // Read before the text handler below first changes the bubble, so this is the height of
        // the layout itself.
        m_baseContentHeight = m_leftmsgContentBg->height();
        engine::GameObject* bg = m_leftmsgContentBg->gameObject();
        bg->GetOrAddComponent<QVDragScrollView>();
        // The press and drag handlers sit on the bubble's object and reach the cell through this
        // Ref, which they test at each call before using it.
        engine::Ref<LeagueWarMessageCell> self(this);
        auto* l = engine::ui::UIEventListener::get(bg);
        l->onPress = [self](engine::GameObject*, bool pressed) {
            if (self) {
                self->onPressBubble(pressed);
            }
        };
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
    m_transSp = widget::spriteAt(bubble, "transSp");
    if (m_transSp) {
        m_transAnim = m_transSp->gameObject()->GetComponent<QVSpriteAnimation>();
        // The layout's frame is remembered because the animation changes the sprite;
        // updateTranslatStatu puts this frame back when the animation stops.
        m_transSpFrame = m_transSp->spriteName();
    }
    // A missing tag still adds a zero position: the next line and layTags index this list by tag,
    // so it must hold two entries in any case.
    for (auto* sp : {m_mainlandposSp.get(), m_forceposSp.get()}) {
        m_initDisPoses.push_back(sp ? sp->transform()->localPosition() : engine::Vector3{});
    }
    // The shift the second tag needs to take the first one's place. With the first at x 10 and the
    // second at x 40 it is -30, so hiding the first draws the second at 40 - 30 = 10. Nothing
    // follows the second tag, hence its 0.
    m_initDises = {m_initDisPoses[0].x - m_initDisPoses[1].x, 0.0f};
    m_richText = std::make_unique<RichTextView>(m_leftmsgContent.get(), widget::childAt(gameObject(), "ChatLabel"),
                                                widget::childAt(gameObject(), "ChatFace"));
    m_richText->setStartPos(0, 0);
    m_richText->cellHeight(p_wordheightdis);
    m_richText->cellWidth(p_maxwidth - p_diswidth);
    // The bubble grows with its text but keeps a minimum: content 20 high gives max(91, 85) = 91,
    // content 60 high gives 125. GetContentHeight adds 18 to the result for the row, here 143.
    m_subs += m_richText->onUpdate.connect([this] {
        const auto* content = m_leftmsgContent ? m_leftmsgContent->GetComponent<engine::ui::UIWidget>() : nullptr;
        if (m_leftmsgContentBg) {
            m_leftmsgContentBg->setHeight(std::max(91, (content ? content->height() : 0) + 65));
        }
    });
    onClick(m_leftname ? m_leftname->gameObject() : nullptr, this, [](LeagueWarMessageCell& c) { c.onClickSender(); });
    onClick(m_lefticonSp ? m_lefticonSp->gameObject() : nullptr, this,
            [](LeagueWarMessageCell& c) { c.onClickSender(); });
}

// init has to come before updateInfo, which writes into the widgets that init looks up. A null
// record is allowed: updateInfo then only ends a selection and leaves the rest as it was.
void LeagueWarMessageCell::SetData(const GridData& data) {
    m_data = data.as<LeagueWarMsgBoardVo>();
    m_ishavedata = true;
    init();
    updateInfo();
}

GridDataId LeagueWarMessageCell::GetDataId() {
    return GridDataId(m_data ? m_data->key : std::string());
}

// Follows the bubble's present height, so the value changes with the text. Whoever changes the
// text of a row already laid out must have the grid place its rows again, as updateContent does.
int LeagueWarMessageCell::GetContentHeight() {
    return (m_leftmsgContentBg ? m_leftmsgContentBg->height() : m_baseContentHeight) + 18;
}

void LeagueWarMessageCell::updateInfo() {
    // Done before the record is looked at: the grey tint and the open tip belong to what the cell
    // showed until now and must not pass to the new record.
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
    // Has to follow the two tag calls above, since it places the tags by whether their objects are
    // active.
    layTags();
}

// Closes the gap a hidden tag leaves by moving the tags after it. Each place is computed from the
// layout's position, not from the present one, so repeated calls do not make the tags drift. A
// missing sprite is skipped and adds no shift.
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

// The mark is visible while a translation runs and while translated text is shown, but it moves
// only in the first case. Pausing could leave it on some middle frame, so the layout's frame is
// set again.
void LeagueWarMessageCell::updateTranslatStatu() {
    if (!m_transSp || !m_data) {
        return;
    }
    const bool translating = m_data->p_transStatu == TranslatStatu::TRANSLATING;
    widget::show(m_transSp.get(), m_data->p_isShowTranslated || translating);
    if (m_transAnim) {
        if (translating) {
            m_transAnim->Play();
        } else {
            m_transAnim->Pause();
            m_transSp->setSpriteName(m_transSpFrame);
        }
    }
}

// Redraws the cell and then has the grid place its rows anew, because the new text may have
// another height. The grid is looked for on the direct parent only and is left alone while it is
// not active.
void LeagueWarMessageCell::updateContent() {
    updateInfo();
    if (auto* parent = gameObject()->transform()->parent()) {
        if (auto* grid = parent->gameObject()->GetComponent<QVGridList>(); grid && grid->isActiveAndEnabled()) {
            grid->UpdateCellPos();
        }
    }
}

void LeagueWarMessageCell::onPressBubble(bool pressed) {
    // Letting go only stops the wait for a long press; a selection already made stays until a
    // drag, a redraw or a cancelSelect call ends it.
    if (!pressed) {
        m_ispressing = false;
        return;
    }
    if (!m_data || !Global::get<MainCharManager>() ||
        !Global::get<MainCharManager>()->getIsSelf(m_data->p_role.roleid)) {
        return;
    }
    m_ispressing = true;
    // Milliseconds of real time, which a changed game time scale does not affect. Update compares
    // against the same clock, so both places must keep the same unit.
    m_pressstarttiem = static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
    m_dragy = 0.0f;
}

// Tells scrolling the list from holding the bubble. The moves are summed with their sign, so 6 up
// and 4 down count as 2; once the sum passes DRAG_CANCEL either way, the wait ends and a selection
// is undone. It goes on summing after the selection is made, from the same starting point.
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
    if (!m_ishavedata || !m_ispressing) {
        return;
    }
    const auto now = static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
    if (now - m_pressstarttiem > LONG_PRESS_MS) {
        // Cleared before the selection, so that one press selects at most once however long it is
        // held.
        m_ispressing = false;
        setSelect();
    }
}

// Greys the bubble and opens the translation tip beside it. Does nothing while translation is
// switched off, or when the bubble is already selected, which keeps a second tip from being
// opened.
void LeagueWarMessageCell::setSelect() {
    if (!TranslatManager::isOpen() || m_isSelect || !m_leftmsgContentBg) {
        return;
    }
    m_isSelect = true;
    m_leftmsgContentBg->setColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    engine::Transform* t = m_leftmsgContentBg->transform();
    // The local position is relative to the parent, so the offset is added there and the parent,
    // not the bubble, turns the sum into a world point. A bubble 401 wide at x 100 gives 100 + 200
    // = 300, as the half is a whole-number division.
    engine::Vector3 local = t->localPosition();
    local.x += static_cast<float>(m_leftmsgContentBg->width() / 2);
    local.y += 10.0f;
    engine::Transform* parent = t->parent();
    const engine::Vector3 world = parent ? parent->TransformPoint(local) : local;
    // The tip receives a bare pointer to this cell; cancelSelect(false), which _OnDestroy also
    // calls, is what hides the tip again from this side.
    Global::use<PopWindowManager>().open(
        "TranslateTip", Args{TranslatTipsType::LEAGUE_BROAD, static_cast<KetravoBehaviour*>(this), world});
}

// With isFromTransTips true the tip window is left alone and only the flag and the colour are
// reset; with false the tip is hidden as well. The flag is cleared before hide, so a call that
// comes back here during the hiding returns at once.
void LeagueWarMessageCell::cancelSelect(bool isFromTransTips) {
    if (!TranslatManager::isOpen() || !m_isSelect) {
        return;
    }
    m_isSelect = false;
    if (!isFromTransTips && Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hide("TranslateTip", {});
    }
    if (m_leftmsgContentBg) {
        m_leftmsgContentBg->setColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

void LeagueWarMessageCell::onClickSender() {
    if (!m_data) {
        return;
    }
    // In the battle scene the tap ends in a hint and no query is sent.
    if (Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CHAT_LANGUAGE_CANNOT_CHECK_INBATTLE_STR");
        return;
    }
    if (Global::get<CheckOtherManager>()) {
        Global::get<CheckOtherManager>()->send_inspect_role(m_data->p_role.roleid, 0);
    }
}

void LeagueWarMessageCell::_OnDestroy() {
    // The order matters: the selection is ended while the bubble is still bound, then the
    // subscription goes, because its callback holds a bare pointer to this cell, and only then is
    // the text view it listens to destroyed.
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
    // Puts the oldest message first. Equal times give 0, and the stable sort in setData then keeps
    // the order the server sent. The times are compared rather than subtracted, so no difference
    // can overflow.
    if (&a == &b || a.p_timestamp == b.p_timestamp) {
        return 0;
    }
    return a.p_timestamp < b.p_timestamp ? -1 : 1;
}

void LeagueWarMessagePanel::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_chatCellGo = widget::childAt(go, "LeagueMessageCell");
    m_emptyLb = widget::childAt(go, "emptytipLb");
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUE_MEMBER_LEAVEMESSAGE_EMPTY_STR");
    m_bottom = widget::childAt(go, "Bottom");
    m_input = widget::at<engine::ui::UIInput>(m_bottom.get(), "ChatInput");
    if (m_input) {
        m_input->setDefaultText(UIUtils::lanStr("LEAGUE_MEMBER_LEAVEMESSAGE_INPUT_STR"));
    }
    m_costLb = widget::labelAt(m_bottom.get(), "SendButton/costnode/costLb");
    onClick(widget::childAt(m_bottom.get(), "SendButton"), this, [](LeagueWarMessagePanel& p) { p.onClickSend(); });
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    if (!content || !m_chatCellGo) {
        // m_isinit is already set, so a later init does not try again. m_grid stays null, which is
        // why the code that fills rows tests it; the input and the send button are already bound
        // and go on working.
        LoggerHelper::Error("LeagueWarMessagePanel: the layout has no list or no cell; no message is listed");
        return;
    }
    m_chatCellGo->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    // No cell size is given here, unlike in the gathering list: the height of a message row
    // depends on its text and comes from the cell's GetContentHeight.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 68,
                      .startY = -64,
                      .riskDis = -10,
                      .width = 840.0f,
                      .height = 440.0f,
                      .changePageDis = 100,
                      .irregularity = true,
                      .cellPrefabObj = m_chatCellGo});
    // Added before the grid's own init, so that a cell created from there on gets its component.
    // The check keeps a cell object that already has one from getting a second.
    grid->OnCreateCell.add([](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<LeagueWarMessageCell>()) {
            cellGo->AddComponent<LeagueWarMessageCell>();
        }
    });
    grid->init();
    m_grid = grid;
}

// Only the first board is taken. The window calls this each time the tab is shown, and filling
// again from the stored message would drop the rows that onRecvAddBoardMessage has added since.
void LeagueWarMessagePanel::setData(const std::vector<qz_net::force_board>& datas) {
    if (m_ishavedata) {
        return;
    }
    m_datas.clear();
    for (const auto& b : datas) {
        m_datas.push_back(std::make_shared<LeagueWarMsgBoardVo>(b));
    }
    std::stable_sort(m_datas.begin(), m_datas.end(),
                     [](const auto& a, const auto& b) { return CompareMsgBoard(*a, *b) < 0; });
    m_ishavedata = true;
    init();
    initWnd();
}

void LeagueWarMessagePanel::initWnd() {
    if (m_grid) {
        GridDataList list;
        for (const auto& d : m_datas) {
            list.emplace_back(d);
        }
        m_grid->SetData(std::move(list));
    }
    widget::setText(m_costLb, std::to_string(campConstValue(CampDefine::CAMP_CONST_VALUE_LEAVEMESSAGECOST)));
    widget::show(m_emptyLb.get(), m_datas.empty());
    // The input row is for players with the right to leave a message; others can only read the
    // board.
    widget::show(m_bottom.get(), Global::use<CampManager>().getIshaveCompetence(CampDefine::CampOptType::LEAVEMESAGE));
}

// Appends without sorting, so m_datas stays oldest first as long as an added message is newer than
// those before it. Before the panel is ready the message is dropped. Afterwards the list has at
// least one row, so the empty hint can be hidden without a check.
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
    // Markup is removed before the test for empty, so input that consists of nothing but markup is
    // refused like no input at all.
    std::string text = engine::ui::text::stripMarkup(m_input ? m_input->value() : std::string());
    if (text.empty()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CHAT_LANGUAGE_PLEASE_INPUT_ROLENAME");
        return;
    }
    // The letters are shaped before sending, so the server gets the shaped text. This comes after
    // the markup is gone, so only the words themselves are shaped.
    if (ArabicSupport::hasArabicLetters(text)) {
        text = ArabicSupport::shape(text);
    }
    Global::use<LeagueWarMsgManager>().send_force_letter_add_board_message_c2s(text);
    // The field is emptied at once, without waiting for an answer from the server.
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

// Gathering rows.

float LeagueWarGatherCell::timeFill(int32_t total, int32_t left) {
    // The bar fills as time runs out: of 600 seconds with 150 left, 450 / 600 = 0.75 is filled.
    // More time left than the total would be negative and is held at 0. A total of 0, which
    // updateUI sets when the city has no type row, gives a full bar and avoids a division by zero.
    if (total <= 0) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(total - left) / static_cast<float>(total), 0.0f, 1.0f);
}

// Only the first call has an effect, so both flag cells are built from the template passed then.
// updateUI tests each of them before use.
void LeagueWarGatherCell::init(engine::GameObject* flaggo) {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    m_attackflagcell = makeLeagueFlagCell(flaggo, widget::childAt(go, "attacknode/attcktflagnode"));
    m_defenceflagcell = makeLeagueFlagCell(flaggo, widget::childAt(go, "defencenode/defenceflagnode"));
    keyText(widget::labelAt(go, "middlenode/timenode/gatherstrLb"), "LEAGUEWAR_GATHER_TIME_STR");
    onClick(widget::childAt(go, "attacknode/attackactionBtn"), this,
            [](LeagueWarGatherCell& c) { c.onClickAttackBtn(); });
    onClick(widget::childAt(go, "defencenode/defenceactionBtn"), this,
            [](LeagueWarGatherCell& c) { c.onClickDefenceBtn(); });
}

// The template and the row's record arrive separately. A record that came first is drawn here;
// otherwise SetData draws it when it arrives.
void LeagueWarGatherCell::setFlagCellGo(engine::GameObject* flaggo) {
    m_iscellready = true;
    init(flaggo);
    if (m_ishavedata) {
        updateUI();
    }
}

// A wrong or missing record leaves the previous one in place, so the row goes on showing it.
void LeagueWarGatherCell::SetData(const GridData& data) {
    auto vo = data.as<LeagueWarGatherVo>();
    if (!vo) {
        LoggerHelper::Error("LeagueWarGatherCell: a row that is not a gathering is not shown");
        return;
    }
    m_data = std::move(vo);
    m_ishavedata = true;
    if (getIsReady()) {
        updateUI();
    }
}

GridDataId LeagueWarGatherCell::GetDataId() {
    return GridDataId(int64_t{m_data ? m_data->p_gatherid : 0});
}

// A row has two forms, chosen by the player's side. An attacker sees the attacking side with flag,
// name and count, the countdown and a join button there; a defender sees a fixed text and a detail
// button in their place, and the join button on the defending side.
void LeagueWarGatherCell::updateUI() {
    if (!m_data) {
        return;
    }
    engine::GameObject* go = gameObject();
    const auto* city = leaguewar::cityRow(m_data->p_cityid);
    const auto* type = leaguewar::cityTypeRow(m_data->p_cityid);
    // Without a type row both values are 0: the member counts are then shown against a limit of 0,
    // and timeFill draws a full bar.
    m_totalgathertime = type ? type->gathertime : 0;
    const int32_t max = type ? type->maxlimit : 0;
    widget::setText(widget::labelAt(go, "middlenode/citynameLb"), city ? UIUtils::lanStr(city->namekey.str()) : "");
    const bool attacks = m_data->p_self_faction == static_cast<int32_t>(D::LeagueWarFactionState::ATTACK);
    auto* attackNum = widget::labelAt(go, "attacknode/attacknumLb");
    widget::show(attackNum, attacks);
    widget::setText(attackNum, UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                               {std::to_string(m_data->p_attack_member_count), std::to_string(max)}));
    widget::setText(widget::labelAt(go, "defencenode/defencennumLb"),
                    UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                    {std::to_string(m_data->p_defense_member_count), std::to_string(max)}));
    auto* attackName = widget::labelAt(go, "attacknode/attacknameLb");
    auto* defenceName = widget::labelAt(go, "defencenode/defencenameLb");
    // In a league gathering the names were chosen by players, so they are shown literally;
    // otherwise the sides are camps, whose names come from the camp table.
    if (m_data->p_type == static_cast<int32_t>(D::LeagueGatherType::LEAGUE)) {
        if (m_defenceflagcell) {
            m_defenceflagcell->setFlagData(
                LeagueFlagCellData(m_data->p_defencebase.p_flag, m_data->p_defencebase.p_force));
        }
        widget::setText(defenceName, PlayerText::literal(m_data->p_defencebase.p_name));
        if (attacks) {
            if (m_attackflagcell) {
                m_attackflagcell->setFlagData(
                    LeagueFlagCellData(m_data->p_attackbase.p_flag, m_data->p_attackbase.p_force));
            }
            widget::setText(attackName, PlayerText::literal(m_data->p_attackbase.p_name));
        }
    } else {
        showCamp(m_defenceflagcell.get(), defenceName, m_data->p_defencebase.p_force);
        if (attacks) {
            showCamp(m_attackflagcell.get(), attackName, m_data->p_attackbase.p_force);
        }
    }
    engine::GameObject* timenode = widget::childAt(go, "middlenode/timenode");
    engine::GameObject* attackBtn = widget::childAt(go, "attacknode/attackactionBtn");
    engine::GameObject* defenceBtn = widget::childAt(go, "defencenode/defenceactionBtn");
    widget::show(m_attackflagcell.get(), attacks);
    // Both branches set the time node, the defence button and the label of the attack button,
    // since SetData may put a record of the other side into a row that is already drawn.
    if (attacks) {
        keyText(widget::labelAt(attackBtn, "btnLb"), "MUTIL_TEAM_JOIN_STR");
        widget::show(timenode, true);
        // Called here as well as from Update, so the countdown is right as soon as the node
        // becomes visible.
        updateTime();
        widget::show(defenceBtn, false);
    } else {
        widget::show(timenode, false);
        keyText(widget::labelAt(attackBtn, "btnLb"), "COMMON_DETAIL_STR");
        widget::show(defenceBtn, true);
        keyText(widget::labelAt(defenceBtn, "btnLb"), "MUTIL_TEAM_JOIN_STR");
        keyText(attackName, "COMMON_ENERGY_STR");
    }
    const bool own = m_data->getIsSelfGather();
    widget::show(widget::childAt(go, "campbgSp2"), own);
    widget::show(widget::childAt(go, "leaguebgSp"), !own);
}

// Runs every frame through Update. The total used for the bar is the one updateUI stored for this
// row's city, so updateUI has to run for a new record first.
void LeagueWarGatherCell::updateTime() {
    if (!m_data || m_data->p_self_faction != static_cast<int32_t>(D::LeagueWarFactionState::ATTACK)) {
        return;
    }
    const int32_t left = m_data->getGatherLefttime();
    engine::GameObject* bar = widget::childAt(gameObject(), "middlenode/timenode/timeParBg");
    widget::setText(widget::labelAt(bar, "timeLb"), ServerDataTimeManager::getHaveDayInfoTime(left));
    if (auto* fore = widget::spriteAt(bar, "timeParFore")) {
        fore->setFillAmount(timeFill(m_totalgathertime, left));
    }
}

void LeagueWarGatherCell::Update() {
    if (getIsReady()) {
        updateTime();
    }
}

void LeagueWarGatherCell::onClickAttackBtn() {
    if (!m_data) {
        return;
    }
    // Must match the label updateUI gives the button: an attacker joins, so this one gathering is
    // asked for; a defender wants details, so the list of attackers is asked for.
    if (m_data->p_self_faction == static_cast<int32_t>(D::LeagueWarFactionState::ATTACK)) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_data->p_gatherid, m_data->p_cityid);
    } else {
        Global::use<LeagueWarManager>().send_league_war_query_gather_attack_list_c2s(m_data->p_gatherid);
    }
}

void LeagueWarGatherCell::onClickDefenceBtn() {
    if (m_data) {
        Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(m_data->p_gatherid, m_data->p_cityid);
    }
}

// Gathering panel.

int32_t LeagueWarGatherPanel::compareGather(const LeagueWarGatherVo& a, const LeagueWarGatherVo& b) {
    // The player's own gathering comes first, then the lower type, then the lower id. An own
    // gathering with id 9 thus stands above a foreign one with id 3. Changing this order changes
    // both tabs, as getGagherData sorts with it.
    const bool sa = a.getIsSelfGather();
    const bool sb = b.getIsSelfGather();
    if (sa != sb) {
        return sa ? -1 : 1;
    }
    if (a.p_type != b.p_type) {
        return a.p_type < b.p_type ? -1 : 1;
    }
    if (a.p_gatherid != b.p_gatherid) {
        return a.p_gatherid < b.p_gatherid ? -1 : 1;
    }
    return 0;
}

void LeagueWarGatherPanel::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* attack = widget::childAt(go, "tag/attackBtn");
    engine::GameObject* defence = widget::childAt(go, "tag/defenceBtn");
    keyText(widget::labelAt(attack, "btnLb"), "COMMON_ATTACK_STR");
    keyText(widget::labelAt(defence, "btnLb"), "COMMON_DEFENCE_STR");
    m_attacktipSp = widget::childAt(attack, "tipSp");
    m_defencetipSp = widget::childAt(defence, "tipSp");
    m_emptyLb = widget::childAt(go, "emptytipLb");
    keyText(widget::labelAt(go, "emptytipLb"), "LEAGUEWAR_GATHER_EMPTY_STR");
    m_tabBar->isSetEnabled = false;
    // The order of adding gives the tab index, which updateShowPanel turns into a side, so attack
    // has to stay before defence.
    for (engine::GameObject* b : {attack, defence}) {
        if (auto* btn = b ? b->GetComponent<engine::ui::UIButton>() : nullptr) {
            m_tabBar->addBtn(btn);
        } else {
            LoggerHelper::Error("LeagueWarGatherPanel: the layout lacks a side tab");
        }
    }
    // Connected before setData picks the first tab, because that pick fills the list through this
    // handler.
    m_subs += m_tabBar->OnTabChange.connect(*this, [this](int32_t i) { onSelectTab(i); });
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* cellTmpl = widget::childAt(go, "GatherCell");
    if (!content || !cellTmpl) {
        LoggerHelper::Error("LeagueWarGatherPanel: the layout has no list or no row; no gathering is listed");
        return;
    }
    cellTmpl->SetActive(false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 400,
                      .cellH = 138,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 8,
                      .startY = -72,
                      .riskDis = -10,
                      .width = 840.0f,
                      .height = 440.0f,
                      .totaladd = false,
                      .cellPrefabObj = cellTmpl});
    engine::Ref<LeagueWarGatherPanel> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo) {
            return;
        }
        // The template cell may already carry the component. Either way the flag template is
        // handed over as the cell is created, so p_flagcellGo has to be set before the grid makes
        // its rows.
        auto* cell = cellGo->GetComponent<LeagueWarGatherCell>();
        if (!cell) {
            cell = cellGo->AddComponent<LeagueWarGatherCell>();
        }
        cell->setFlagCellGo(self ? self->p_flagcellGo.get() : nullptr);
    });
    grid->init();
    m_grid = grid;
}

// Makes new records instead of changing the old ones. Rows on screen share ownership of the
// records they show, so those stay alive until the grid is given the new list.
void LeagueWarGatherPanel::rebuild(const qz_net::league_war_self_gather_list_s2c& data) {
    m_gatherdatas.clear();
    for (const auto& d : data.gather_data_list) {
        m_gatherdatas.push_back(std::make_shared<LeagueWarGatherVo>(d));
    }
}

// Runs each time the window shows this tab and goes back to the attack side. Null data gives two
// empty lists. m_ishavedata has to be set before the tips are updated, because getIsInGather
// answers false until then.
void LeagueWarGatherPanel::setData(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data) {
    init();
    if (data) {
        rebuild(*data);
    } else {
        m_gatherdatas.clear();
    }
    m_ishavedata = true;
    m_tabBar->SetCrtTabIndex(FIRST_ATTACK_TAG);
    updateTipVisible();
}

// Replaces the records but stays on the side the player is looking at. Null data is ignored here,
// whereas setData takes it as an empty list.
void LeagueWarGatherPanel::onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data) {
    if (!getIsReady() || !data) {
        return;
    }
    rebuild(*data);
    updateShowPanel(m_currentTab, false);
}

void LeagueWarGatherPanel::onSelectTab(int32_t index) {
    if (index == m_currentTab) {
        return;
    }
    m_currentTab = index;
    m_tabBar->OnSetSelected(index, "jiugongge_shangyeqian_dq", "jiugongge_shangyeqian_ct");
    updateShowPanel(index, true);
}

// Returns a sorted list of the same shared records; m_gatherdatas itself keeps the server's order.
std::vector<std::shared_ptr<LeagueWarGatherVo>> LeagueWarGatherPanel::getGagherData(int32_t faction) const {
    std::vector<std::shared_ptr<LeagueWarGatherVo>> out;
    for (const auto& g : m_gatherdatas) {
        if (g->p_self_faction == faction) {
            out.push_back(g);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return compareGather(*a, *b) < 0; });
    return out;
}

void LeagueWarGatherPanel::updateShowPanel(int32_t index, bool init) {
    // Every index other than SECOND_DEFENCE_TAG counts as attack.
    const int32_t faction = index == SECOND_DEFENCE_TAG ? static_cast<int32_t>(D::LeagueWarFactionState::DEFEND)
                                                        : static_cast<int32_t>(D::LeagueWarFactionState::ATTACK);
    const auto rows = getGagherData(faction);
    GridDataList list;
    for (const auto& r : rows) {
        list.emplace_back(r);
    }
    if (m_grid) {
        if (init) {
            m_grid->SetData(std::move(list));
        } else {
            m_grid->SetData(std::move(list), 0, false, false);
        }
    }
    // Asks rows, not list, because list has been moved into the grid by now.
    widget::show(m_emptyLb.get(), rows.empty());
}

bool LeagueWarGatherPanel::getIsInGather(int32_t faction) const {
    if (!m_ishavedata) {
        return false;
    }
    // One gathering has to meet both conditions: being in one's own attack does not light the
    // defence tip.
    return std::any_of(m_gatherdatas.begin(), m_gatherdatas.end(),
                       [&](const auto& g) { return g->p_self_faction == faction && g->getIsSelfGather(); });
}

void LeagueWarGatherPanel::updateTipVisible() {
    if (!getIsReady()) {
        return;
    }
    widget::show(m_attacktipSp.get(), getIsInGather(static_cast<int32_t>(D::LeagueWarFactionState::ATTACK)));
    widget::show(m_defencetipSp.get(), getIsInGather(static_cast<int32_t>(D::LeagueWarFactionState::DEFEND)));
}

void LeagueWarGatherPanel::resetDepth(int32_t depth) {
    widget::setPanelDepth(gameObject(), "contentview", depth);
}

// Window.

void LeagueWarGatherWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    m_node = widget::childAt(gameObject(), "node");
    engine::GameObject* node = m_node.get();
    keyText(widget::labelAt(node, "toppanel/titleLb"), "LEAGUEWAR_GATHER_WND_TITLE_STR");
    engine::GameObject* tags = widget::childAt(node, "toppanel/lefttag");
    m_gathertip = widget::childAt(tags, "btn2/tipsp");
    static constexpr const char* KEYS[2] = {"LEAGUE_MEMBER_LEAVEMESSAGE_STR", "LEAGUEWAR_CITY_TAG_INFO_STR"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* btnGo = widget::childAt(tags, i == 0 ? "btn1" : "btn2");
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        keyText(lb, KEYS[i]);
        if (!btn) {
            LoggerHelper::Error("LeagueWarGatherWnd: the layout lacks a tab");
            continue;
        }
        // The index a tab gets by being added is the one onSelectTab looks up in m_tags to find
        // the panel's key.
        m_tabbar->addBtn(
            QVIconButton(btn, lb, widget::spriteAt(btnGo, "iconsp"), "2ji_yeqian_di", "jiugongge_touming_di", 2));
    }
    m_tabbar->isSetEnabled = false;
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t i) { onSelectTab(i); });
    // The gathering panel is part of the layout and is registered now under key 1. The board
    // panel, key 0, is added by LoadFinFunc. The flag template is passed on before the panel's own
    // init creates rows that need it.
    if (engine::GameObject* panelGo = widget::childAt(node, "LeagueGatherPanel")) {
        auto* panel = panelGo->AddComponent<LeagueWarGatherPanel>();
        panel->p_flagcellGo = m_flagGo;
        m_panels[1] = panel;
    }
    if (engine::GameObject* close = widget::childAt(node, "toppanel/btnClose")) {
        // Closes on release, not on press.
        engine::ui::UIEventListener::get(close)->onPress = [](engine::GameObject*, bool pressed) {
            if (!pressed) {
                closeLeagueWindow(N::GATHER);
            }
        };
    }
}

// The list and the flag template are stored before init, which passes the template to the
// gathering panel; init in turn has to connect the tabs before initWnd picks one.
void LeagueWarGatherWnd::setData(std::shared_ptr<const qz_net::league_war_self_gather_list_s2c> msgdata,
                                 engine::GameObject* flagcellgo) {
    m_data = std::move(msgdata);
    m_flagGo = flagcellgo;
    m_ishavedata = true;
    init();
    initWnd(0);
}

void LeagueWarGatherWnd::initWnd(int32_t firsttag) {
    m_tabbar->SetCrtTabIndex(firsttag);
    updateTipVisible(static_cast<int32_t>(D::LeagueWarTipUpdateType::HadGather));
}

// Tab 0 needs the board first. If the player taps it from tab 1 without one, a query goes out and
// the highlight returns to tab 1; when the board arrives, onRecvBoardMessage calls this again and
// the switch goes through. On opening there is no earlier tab to highlight, so no panel is chosen
// until the reply.
void LeagueWarGatherWnd::onSelectTab(int32_t index) {
    auto tag = m_tags.find(index);
    if (tag == m_tags.end()) {
        return;
    }
    if (tag->second == 0 && !m_boarddata) {
        Global::use<LeagueWarMsgManager>().send_force_letter_check_board_c2s();
        if (m_currentTab >= 0) {
            m_tabbar->OnSetSelected(m_currentTab);
        }
        return;
    }
    if (index == m_currentTab) {
        return;
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    updateShowPanel();
}



// The list is stored even before the window is ready, so the next time the tab is shown fillPanel
// works with the latest one.
void LeagueWarGatherWnd::onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data) {
    m_data = data;
    if (getIsReady()) {
        if (auto* p = gatherPanel()) {
            p->onUpdateGather(data);
        }
    }
}

void LeagueWarGatherWnd::onRecvBoardMessage(
    const std::shared_ptr<const qz_net::force_letter_board_message_s2c>& board) {
    m_boarddata = board;
    if (getIsReady()) {
        // Completes the choice that onSelectTab put off. It brings the board forward from
        // whichever tab is open, and does nothing if the board is already the current tab.
        onSelectTab(0);
    }
}

void LeagueWarGatherWnd::onRecvAddBoardMessage(const qz_net::force_board& board) {
    if (!getIsReady()) {
        return;
    }
    if (auto* p = boardPanel()) {
        p->onRecvAddBoardMessage(board);
    }
}

// Reacts to the HadGather type only. The tip on the window's tab depends on the gathering id in
// the shared war data, while the tips inside the panel are worked out from its own rows.
void LeagueWarGatherWnd::updateTipVisible(int32_t type) {
    if (type != static_cast<int32_t>(D::LeagueWarTipUpdateType::HadGather) || !getIsReady()) {
        return;
    }
    if (auto* p = gatherPanel()) {
        p->updateTipVisible();
    }
    widget::show(m_gathertip.get(), Global::use<LeagueWarManager>().data().p_gatherid != 0);
}

void LeagueWarBoardTabsWnd::setDepth(int32_t depth) {
    // The framework's own pass first, so that the next window still goes above this one.
    BaseWnd::setDepth(depth);
    // Kept because the board panel may be created long after this call; LoadFinFunc then uses it
    // through resetDepth.
    m_baseDepth = depth;
    widget::setPanelDepth(gameObject(), "", depth);
    // The top bar lies above the tab panels and the window claims one level more. At depth 20 the
    // window is at 20, the lists at 21, the bar at 25, and m_depth becomes at least 26; it is
    // never lowered here.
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

void LeagueWarGatherWnd::resetTabPanelDepth(int32_t depth) {
    if (auto* g = gatherPanel()) {
        g->resetDepth(depth);
    }
}

LeagueWarGatherPanel* LeagueWarGatherWnd::gatherPanel() const {
    auto it = m_panels.find(1);
    return it == m_panels.end() ? nullptr : dynamic_cast<LeagueWarGatherPanel*>(it->second.get());
}

// The board tab.

LeagueWarMessagePanel* LeagueWarBoardTabsWnd::boardPanel() const {
    auto it = m_panels.find(0);
    return it == m_panels.end() ? nullptr : dynamic_cast<LeagueWarMessagePanel*>(it->second.get());
}

void LeagueWarBoardTabsWnd::updateShowPanel() {
    for (auto& [id, panel] : m_panels) {
        if (panel) {
            panel->gameObject()->SetActive(false);
        }
    }
    // The [] would quietly add a missing tab with key 0. In this window onSelectTab has already
    // found the tab in m_tags before it becomes the current one.
    const int32_t key = m_tags[m_currentTab];
    auto it = m_panels.find(key);
    if (it != m_panels.end() && it->second) {
        it->second->gameObject()->SetActive(true);
        fillPanel(key);
        return;
    }
    // The flag keeps a second load from starting when the player leaves the board tab and returns
    // while the first is still running. Until the panel is there, no panel is visible on that tab.
    if (key == 0 && !m_boardLoading && Global::get<AsynPanelManager>()) {
        m_boardLoading = true;
        engine::Ref<LeagueWarBoardTabsWnd> self(this);
        Global::get<AsynPanelManager>()->AddPanel(
            LeagueWarWndNames::MESSAGE_PANEL, boardOwner(),
            [self](const std::vector<engine::GameObject*>& objs, const Args& args) {
                if (self) {
                    self->LoadFinFunc(objs, args);
                }
            },
            Args{m_currentTab});
    }
}

void LeagueWarBoardTabsWnd::LoadFinFunc(const std::vector<engine::GameObject*>& objects, const Args& args) {
    // Cleared before anything can fail, so after a failed load the next showing of the board tab
    // starts another one.
    m_boardLoading = false;
    const int32_t tab = argAt<int32_t>(args, 0, -1);
    auto tag = m_tags.find(tab);
    // The tab comes from the request, not from what is open now, and the count keeps a second
    // board panel from being made.
    if (tag != m_tags.end() && tag->second == 0 && !m_panels.count(0)) {
        if (objects.empty() || !objects[0]) {
            LoggerHelper::ErrorF("{}: the board panel did not load; the board is not shown", typeName());
            return;
        }
        engine::GameObject* go = engine::Instantiate(objects[0], m_node.get());
        go->SetActive(true);
        m_panels[0] = go->AddComponent<LeagueWarMessagePanel>();
    }
    // Shows the tab that is current now: if the player moved on during the load, the new board
    // panel is hidden again at once and filled when its tab is next shown.
    updateShowPanel();
    // The new panel missed the earlier setDepth, so its list is given its level here.
    resetDepth();
}

// The gathering panel is filled anew at every showing, while the board panel takes only the first
// fill. Without board data the board stays unfilled.
void LeagueWarGatherWnd::fillPanel(int32_t key) {
    if (key == 1) {
        if (auto* p = gatherPanel()) {
            p->setData(m_data);
        }
    } else if (auto* board = boardPanel(); board && m_boarddata) {
        board->setData(m_boarddata->boards);
    }
}

std::string_view LeagueWarGatherWnd::boardOwner() const {
    return N::GATHER;
}

} // namespace kt
