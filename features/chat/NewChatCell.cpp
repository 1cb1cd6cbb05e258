/*
 * Draws one chat message as a bubble and handles the touches on it. SetData and setCellGo may come
 * in either order; both run init(), which looks up the parts once, and updateInfo() then fills the
 * cell. Laying out the rich text calls back into onRichTextUpdate, which sizes the bubble, and
 * placeParts afterwards positions everything around that size. A press on the bubble starts a
 * timer that Update checks, and a long enough one selects the message for translation until
 * cancelSelect ends it.
 */
#include "features/chat/NewChatCell.h"

#include "core/sound/SoundManager.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ChatDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatLine.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatServices.h"
#include "features/chat/ChatUtils.h"
#include "features/player/MainCharManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <fmt/format.h>

namespace kt {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

using widget::show;
template <class C> bool shown(const engine::Ref<C>& c) {
    // Only the object's own active flag counts, so a mark under a hidden parent is still shown
    // here; an absent component is not.
    return c && c->gameObject()->activeSelf();
}

engine::Color rgb(int r, int g, int b) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                         1.0f);
}

} // namespace

GameObject* NewChatCell::part(std::string_view path) const {
    return gameObject() ? gameObject()->findChild(path) : nullptr;
}

void NewChatCell::SetData(const GridData& data) {
    // When the data holds no ChatVo the message becomes null and no redraw follows, so the widgets
    // keep their last look while the touch handlers find no message to act on.
    m_data = data.as<ChatVo>();
    init();
    if (m_data) {
        dataCame();
    }
}

GridData NewChatCell::GetData() {
    return std::static_pointer_cast<BaseTranslatVo>(m_data);
}

int NewChatCell::GetContentHeight() {
    // The bubble's height and 18 between rows: the smallest bubble, 91 high, makes a row of 109.
    return (m_bubble ? m_bubble->height() : 0) + 18;
}

void NewChatCell::setCellGo(GameObject* evaluateGo) {
    // Has to run before the anchor is tested below, because init() is what finds m_evaluateAnchor.
    init();
    if (!templateHasCome() && evaluateGo && m_evaluateAnchor) {
        // The cell never shows the tip (its anchor is hidden on every refresh); it is made for the
        // layout's sake.
        m_evaluateGo = engine::Instantiate(evaluateGo, m_evaluateAnchor.get());
    }
    templateCame();
}

void NewChatCell::init() {
    // Without a game object the flag stays false, so a later call can still do the look-up.
    if (m_isinit || !gameObject()) {
        return;
    }
    m_isinit = true;
    m_sender = part("sender");
    m_head = part("sender/head");
    m_headSp = UIUtils::componentAt<UISprite>(gameObject(), "sender/head/headsp");
    m_frameSp = UIUtils::componentAt<UISprite>(gameObject(), "sender/head/framesp");
    m_nameLb = UIUtils::componentAt<UILabel>(gameObject(), "sender/namelb");
    m_channelLb = UIUtils::componentAt<UILabel>(gameObject(), "sender/channellb");
    m_legendSp = UIUtils::componentAt<UISprite>(gameObject(), "sender/legendsp");
    m_marksRow = part("sender/marks");
    m_bubbleGo = part("bubble");
    m_bubble = m_bubbleGo ? m_bubbleGo->GetComponent<UISprite>() : nullptr;
    fitBubbleBox();
    m_content = part("bubble/content");
    m_evaluateAnchor = part("evaluate");

    static constexpr std::array<std::string_view, 5> kMarks = {"kingtagsp", "liketagsp", "hatetagsp", "mainlandtagsp",
                                                               "forcetagsp"};
    for (size_t i = 0; i < kMarks.size(); ++i) {
        GameObject* go = m_marksRow ? m_marksRow->findChild(kMarks[i]) : nullptr;
        m_marks[i].sprite = go ? go->GetComponent<UISprite>() : nullptr;
        // The layout's own positions are kept because updateMarks moves the marks; working from
        // the current positions would let them drift with every refresh.
        m_marks[i].initial = go ? go->transform()->localPosition() : Vector3{};
    }
    for (size_t i = 0; i < m_marks.size(); ++i) {
        // The distance to the next mark, which is how far the later marks move when this one is
        // hidden. With marks at x 0, -30 and -60 the gaps are 30, 30 and 0, the last having no
        // successor.
        m_marks[i].gap = i + 1 < m_marks.size() ? m_marks[i].initial.x - m_marks[i + 1].initial.x : 0.0f;
    }
    m_transMark.bind(UIUtils::componentAt<UISprite>(gameObject(), "sender/transsp"));

    GameObject* textTmpl = part("textTmpl");
    GameObject* faceTmpl = part("faceTmpl");
    m_richText = std::make_unique<RichTextView>(m_content.get(), textTmpl, faceTmpl);
    m_richText->setStartPos(0, 0);
    m_richText->cellHeight(p_wordheightdis);
    // By default 546 - 36 = 510 units are left for a line of text.
    m_richText->cellWidth(p_maxwidth - p_diswidth);
    // The handler captures this, so the connection is kept for _OnDestroy to cut.
    m_richSub = m_richText->onUpdate.connect([this] { onRichTextUpdate(); });

    // The head, the name and the bubble take their taps and pass their drags to the list.
    auto tap = [](NewChatCell& c) { c.onNameClick(); };
    if (m_nameLb) {
        // The handlers are given the list as it is now: a p_parent assigned after the first init()
        // does not reach them.
        widget::onRowClick(m_nameLb->gameObject(), this, tap, p_parent.get());
    }
    widget::onRowClick(m_head.get(), this, tap, p_parent.get());
    if (m_bubbleGo) {
        auto* l = engine::ui::UIEventListener::get(m_bubbleGo.get());
        widget::onRowPress(
            m_bubbleGo.get(), this, [](NewChatCell& c, bool pressed) { c.onPressBg(pressed); }, p_parent.get());
        l->onDrag = [this](GameObject*, engine::Vector2 d) { onDragBg(d); };
        // A voice message plays when its bubble is tapped; other messages take no tap.
        widget::onClick(m_bubbleGo.get(), this, [](NewChatCell& c) { c.onMessageClick(); });
    }
}

void NewChatCell::updateInfo() {
    if (!m_data) {
        return;
    }
    // The cell may be getting another message, so a selection made on the previous one ends before
    // anything is redrawn.
    cancelSelect(false);
    const ChatVo& vo = *m_data;
    const bool mainland = ChatManager::getIsInMainLandChannel(vo.type);
    const bool withMarks = vo.type != ChatChannelType::SYSTEM && vo.iconid != 0;
    if (withMarks) {
        if (vo.isSelf) {
            // Own messages take icon and frame from the player's current attributes, not from the
            // message, so older ones show the present icon too.
            RoleUtil::setRoleIconSp(m_headSp.get(),
                                    Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_ICON));
            RoleUtil::setRoleIconFrameSp(
                m_frameSp.get(), Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_ICON_FRAME));
        } else {
            RoleUtil::setRoleIconSp(m_headSp.get(), vo.iconid);
            RoleUtil::setRoleIconFrameSp(m_frameSp.get(), vo.frameid);
        }
        // Marks 1 and 2 (like, dislike) and marks 3 and 4 (the two positions) exclude each other
        // by channel. Each branch hides the other pair, since a reused cell may still show it.
        if (mainland) {
            show(m_legendSp, false);
            show(m_marks[1].sprite, false);
            show(m_marks[2].sprite, false);
            RoleUtil::setRoleMainLandPosTag(m_marks[3].sprite.get(), vo.p_mainland_position);
            RoleUtil::setRoleForcePosTag(m_marks[4].sprite.get(), vo.p_force_position);
        } else {
            RoleUtil::setRoleLegend(m_legendSp.get(), vo.p_legend);
            RoleUtil::setRoleLikeTag(m_marks[1].sprite.get(), vo.p_belike);
            RoleUtil::setRoleHateTag(m_marks[2].sprite.get(), vo.p_behate);
            show(m_marks[3].sprite, false);
            show(m_marks[4].sprite, false);
        }
    } else {
        show(m_legendSp, false);
        // Starts at 1 because mark 0, the king-guild tag, is decided below for every message.
        for (size_t i = 1; i < m_marks.size(); ++i) {
            show(m_marks[i].sprite, false);
        }
    }
    show(m_marks[0].sprite,
         vo.p_king_guild_tag == static_cast<int32_t>(ChatDefine::ChatKingTagType::KINGGUILD) && !mainland);

    if (m_richText) {
        // Laying out the line reaches onRichTextUpdate through the view's signal and sets the
        // bubble's height, which placeParts reads. This therefore has to stay ahead of placeParts.
        m_richText->setRichLine(getRichLine(vo));
    }
    if (m_channelLb) {
        show(m_channelLb, p_needshowChannel);
        if (p_needshowChannel) {
            setChanelname();
        }
    }
    if (m_nameLb) {
        m_nameLb->setText(getRolename());
        RoleUtil::setRoleNameByTitle(m_nameLb.get(), vo.title);
        m_nameLb->setEffectStyle(UILabel::Effect::None);
    }
    updateTranslatStatu();
    show(m_evaluateAnchor.get(), false);
    // Needs the visibility of all five marks settled above, as hidden ones decide where the others
    // go.
    updateMarks();
    placeParts();
}

// Closes the holes left by hidden marks: each one adds its gap to the shift of those after it.
// With marks at 0, -30 and -60 and the first hidden, the shift is 30 and the others land at 0 and
// -30. Own messages negate x, so the row runs the other way. A mark whose sprite is absent adds no
// shift.
void NewChatCell::updateMarks() {
    float shift = 0;
    const bool mirror = m_data && m_data->isSelf;
    for (Mark& m : m_marks) {
        if (!m.sprite) {
            continue;
        }
        if (shown(m.sprite)) {
            const float x = m.initial.x + shift;
            m.sprite->gameObject()->transform()->setLocalPosition(Vector3(mirror ? -x : x, m.initial.y, m.initial.z));
        } else {
            shift += m.gap;
        }
    }
}

// Reads m_data unchecked, so it may run only while the cell has a message; updateInfo makes sure
// of that. It also depends on the name's text and the bubble's height being set already.
void NewChatCell::placeParts() {
    const bool self = m_data->isSelf;
    auto at = [](GameObject* go, float x, float y) {
        if (go) {
            const Vector3 p = go->transform()->localPosition();
            go->transform()->setLocalPosition(Vector3(x, y, p.z));
        }
    };
    at(m_sender.get(), self ? -86.0f : 0.0f, ROW_LIFT);
    at(m_content.get(), 42, -BUBBLE_HEAD);
    at(m_head.get(), self ? 694.0f : 0.0f, 0);
    if (m_bubbleGo) {
        at(m_bubbleGo.get(), self ? 603.0f : 9.0f, 10 + ROW_LIFT);
        // The half turn makes the bubble of an own message reach left from x 603, where another
        // player's reaches right from 9.
        m_bubbleGo->transform()->setLocalRotation(engine::Quaternion::Euler(Vector3(0, self ? 180.0f : 0.0f, 0)));
    }
    if (m_nameLb) {
        m_nameLb->setRawPivot(self ? engine::ui::Pivot::Right : engine::ui::Pivot::Left);
        // The name's tap box follows the side the name grows to.
        engine::ui::BoxCollider::updateWidgetCollider(m_nameLb->gameObject());
        at(m_nameLb->gameObject(), self ? 572.0f : 47.0f, -12);
    }
    if (m_channelLb) {
        m_channelLb->setRawPivot(self ? engine::ui::Pivot::Left : engine::ui::Pivot::Right);
        at(m_channelLb->gameObject(), self ? 21.0f : 589.0f, -12);
    }
    if (m_marksRow) {
        // The marks row hangs in the sender group, which stands as lifted as the bubble.
        const float y = m_bubble ? m_bubbleGo->transform()->localPosition().y - ROW_LIFT -
                                       static_cast<float>(m_bubble->height()) + 20
                                 : 0.0f;
        at(m_marksRow.get(), self ? 18.0f : 592.0f, y);
    }
    if (UISprite* trans = m_transMark.sprite(); !self && trans && m_nameLb) {
        const Vector3 n = m_nameLb->gameObject()->transform()->localPosition();
        // Ten units past the end of the printed name: a name 80 wide at x 47 puts the mark at 137.
        // Own messages skip this step.
        at(trans->gameObject(), n.x + static_cast<float>(m_nameLb->printedWidth()) + 10, n.y);
    }
}

engine::Color NewChatCell::channelColor(ChatChannelType type) {
    switch (type) {
    case ChatChannelType::WORLD:
    case ChatChannelType::MAINLAND:
        return rgb(223, 106, 36);
    case ChatChannelType::GUILD:
    case ChatChannelType::FORCE:
        return rgb(133, 187, 91);
    case ChatChannelType::PRIVATE:
    case ChatChannelType::LEAGUE:
        return rgb(178, 119, 227);
    default:
        return rgb(255, 215, 28);
    }
}

void NewChatCell::setChanelname() {
    const ChatVo& vo = *m_data;
    // On the mainland channel the label names the sender's camp instead of the channel, and is
    // empty when the hook gives no name.
    std::string name = vo.type == ChatChannelType::MAINLAND
                           ? ChatHooks::callOr("camp names", &ChatServices::getCampName, std::string(), vo.p_force)
                           : ChatUtils::channelName(vo.type);
    m_channelLb->setText(std::move(name));
    m_channelLb->setColor(channelColor(vo.type));
}

std::string NewChatCell::getRolename() const {
    if (m_data->isSelf) {
        return PlayerText::literal(Global::use<MainCharManager>().getAttrValue(AttrKeyDefine::ATTR_NAME).toString());
    }
    // Only other players' names get this suffix from the language table; an own name stands to the
    // right of its row without it.
    return PlayerText::literal(m_data->rolename) + ChatUtils::lan("Common_ChineseMaohao_STR");
}

RichLine NewChatCell::getRichLine(const ChatVo& vo) {
    return chatMessageLine(vo, true);
}

void NewChatCell::onRichTextUpdate() {
    if (m_bubble && m_content) {
        const auto* content = m_content->GetComponent<engine::ui::UIWidget>();
        // The content's height grows by one cell height per line. One line of 27 gives 27 + 65 =
        // 92 and two give 119; the floor of 91 matters only for content lower than 26.
        m_bubble->setHeight(std::max(91, (content ? content->height() : 0) + 65));
        fitBubbleBox();
    }
    if (onUpdate) {
        // Called after the bubble has its new height, so a listener that asks GetContentHeight
        // gets the current value.
        onUpdate(this);
    }
}

// The bubble takes a press on the message, all of its body below the head band, as it grows with
// its text; its tail, which tucks under the head, is left to the head's tap, and its head band to
// the sender's name printed there.
void NewChatCell::fitBubbleBox() {
    auto* box = m_bubbleGo ? m_bubbleGo->GetComponent<engine::ui::BoxCollider>() : nullptr;
    if (!box || !m_bubble) {
        return;
    }
    const auto w = static_cast<float>(m_bubble->width());
    const auto h = static_cast<float>(m_bubble->height());
    // The box is measured from the bubble's top left corner with y pointing down as negative. A
    // bubble of 546 by 91 gets its centre at (291, -64) and a size of 510 by 54.
    box->setCenter(Vector3((BUBBLE_TAIL + w) / 2, -(BUBBLE_HEAD + h) / 2, 0));
    box->setSize(Vector3(w - BUBBLE_TAIL, h - BUBBLE_HEAD, 0));
}

void NewChatCell::updateTranslatStatu() {
    if (m_data) {
        m_transMark.show(m_data->p_isShowTranslated, m_data->p_transStatu == TranslatStatu::TRANSLATING);
    }
}

void NewChatCell::updateContent() {
    updateInfo();
    // A redraw can change the row's height, so the list places its rows again, but only while it
    // is active in the scene.
    if (p_parent && p_parent->gameObject()->activeInHierarchy()) {
        p_parent->UpdateCellPos();
    }
}

void NewChatCell::cancelSelect(bool isFromTransTips) {
    if (!TranslatManager::isOpen() || !m_isSelect) {
        return;
    }
    // Cleared before the window is hidden, so a call that comes back here from the hiding returns
    // at once. With isFromTransTips set the tips window is left alone and only the bubble's tint
    // is undone.
    m_isSelect = false;
    if (!isFromTransTips) {
        Global::use<PopWindowManager>().hide(WndNameDefine::TRANSLATE_TIPS, {});
    }
    if (m_bubble) {
        m_bubble->setColor(engine::Color::white());
    }
}

void NewChatCell::selectForTranslation() {
    if (!TranslatManager::isOpen() || m_isSelect || !m_bubble) {
        return;
    }
    m_isSelect = true;
    m_bubble->setColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    const Vector3 p = m_bubbleGo->transform()->localPosition();
    // The tip points at the middle of the bubble, 10 above its origin. Adding half the width suits
    // the unturned bubble, and onPressBg starts no press on an own message.
    const Vector3 local(p.x + static_cast<float>(m_bubble->width() / 2), p.y + 10, p.z);
    // The point is local to the cell, while the tips window is given a world position.
    const Vector3 world = gameObject()->transform()->TransformPoint(local);
    Global::use<PopWindowManager>().open(WndNameDefine::TRANSLATE_TIPS,
                                         {TranslatTipsType::CHAT_CELL, static_cast<KetravoBehaviour*>(this), world});
}

void NewChatCell::onPressBg(bool pressed) {
    if (!pressed) {
        // Letting go stops only the countdown; a selection already made stays.
        m_ispressing = false;
        return;
    }
    // Own, system and voice messages never start the countdown, so holding them selects nothing.
    if (!m_data || m_data->isSelf || m_data->issystem || m_data->isVoice == 1) {
        return;
    }
    m_ispressing = true;
    m_pressstarttiem = TimeUtils::GetTimeStampMS64(true);
    m_dragy = 0;
}

void NewChatCell::onDragBg(engine::Vector2 delta) {
    if (!m_ispressing && !m_isSelect) {
        return;
    }
    // The signed vertical movement adds up over the whole press: 6 and then 5 make 11 and cancel,
    // while 6 up and 6 down come back to 0. It keeps counting after the selection, so scrolling
    // the list also drops a selected message.
    m_dragy += delta.y;
    if (std::abs(m_dragy) > kDragCancel) {
        m_ispressing = false;
        cancelSelect(false);
    }
}

void NewChatCell::Update() {
    if (m_data && m_ispressing && TimeUtils::GetTimeStampMS64(true) - m_pressstarttiem > kLongPressMs) {
        // Cleared first, so one press selects at most once however long it is held.
        m_ispressing = false;
        selectForTranslation();
    }
}

void NewChatCell::onNameClick() {
    if (ChatUtils::inBattle()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CHAT_LANGUAGE_CANNOT_CHECK_INBATTLE_STR");
        return;
    }
    // System messages have no sender to inspect.
    if (m_data && !m_data->issystem) {
        ChatItemHooks::call("inspection", &ChatItemServices::inspectRole, m_data->roleid, 0);
    }
}

void NewChatCell::onMessageClick() {
    if (!m_data || m_data->isVoice != 1) {
        return;
    }
    // Another player chose the address: the sound manager fetches only the voice server's own.
    Global::use<SoundManager>().playChatVoice(m_data->voiceUrl);
}

void NewChatCell::_OnDestroy() {
    // The tips window was opened with a pointer to this cell, so a live selection ends here, while
    // the bubble and the other parts can still be used.
    cancelSelect(false);
    // Cut before the view is torn down, as its handler would call into this cell.
    m_richSub.disconnect();
    if (m_richText) {
        m_richText->destory();
    }
    QVBaseCell::_OnDestroy();
}

} // namespace kt
