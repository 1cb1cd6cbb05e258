/*
 * Shows one chat message in a row with two mirrored halves, the visible one chosen by whether the
 * player sent it. SetData stores the message, looks up the widgets the first time and refills the
 * half that shown() picks. The text goes to a RichTextView, whose update signal leads to
 * onRichTextUpdate, where the bubble is sized and the labels are placed. GetContentHeight reads
 * that bubble, so its answer follows the text only once that update has run. Taps are bound once
 * and read the current message when they fire.
 */
#include "features/chat/ChatCell.h"

#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatLine.h"
#include "features/chat/ChatUtils.h"
#include "features/player/MainCharManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

// The full-width colon after a sender's name.
constexpr std::string_view kNameColon = "\xEF\xBC\x9A";

// Turns 0-255 channels into the 0-1 floats the colour takes: 255 becomes 1.0 and 88 about 0.345.
// Alpha is fixed at 1.
engine::Color channelRgb(int r, int g, int b) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                         1.0f);
}

// Changes x alone and keeps the y and z already set; a null object is skipped, so callers may pass
// a missing widget.
void placeX(GameObject* go, float x) {
    if (go) {
        const Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition(Vector3(x, p.y, p.z));
    }
}

} // namespace

void registerChatCell() {
    if (!engine::ComponentRegistry::has(ChatCell::COMPONENT)) {
        engine::ComponentRegistry::registerType<ChatCell>(ChatCell::COMPONENT);
    }
}

// The message is stored before anything else because shown() picks the half from it. A null
// message leaves the widgets as they were.
void ChatCell::SetData(const GridData& data) {
    m_data = data.as<ChatVo>();
    init();
    if (m_data) {
        updateInfo();
    }
}

GridData ChatCell::GetData() {
    return std::static_pointer_cast<BaseTranslatVo>(m_data);
}

// The visible half's bubble height plus a 12-unit gap below it: a bubble at its minimum of 60
// gives 72, a missing bubble gives 12.
int ChatCell::GetContentHeight() {
    const Half& half = shown();
    return (half.bubble ? half.bubble->height() : 0) + 12;
}

void ChatCell::init() {
    if (m_isinit || !gameObject()) {
        return;
    }
    // Set only once the game object exists, so a call that came too early is repeated by the next
    // SetData.
    m_isinit = true;
    for (auto [half, name] : {std::pair<Half*, const char*>{&m_left, "left"}, {&m_right, "right"}}) {
        GameObject* root = widget::childAt(gameObject(), name);
        half->root = root;
        half->bubbleGo = widget::childAt(root, "bubble");
        half->bubble = UIUtils::componentAt<UISprite>(root, "bubble");
        half->content = widget::childAt(root, "bubble/content");
        half->channelLb = UIUtils::componentAt<UILabel>(root, "bubble/channellb");
        half->nameLb = UIUtils::componentAt<UILabel>(root, "bubble/namelb");
        half->head = widget::childAt(root, "head");
        half->headSp = UIUtils::componentAt<UISprite>(root, "head/headsp");
        half->frameSp = UIUtils::componentAt<UISprite>(root, "head/framesp");
    }
    // The right half hangs from the cell's right edge, so its root is moved to the full cell
    // width, 565 by default.
    placeX(m_right.root.get(), static_cast<float>(p_cellwidth));
    m_textTmpl = widget::childAt(gameObject(), "textTmpl");
    m_faceTmpl = widget::childAt(gameObject(), "faceTmpl");
    DelayCall(TAP_BIND_DELAY, [this] { bindTaps(); });
}

// Both halves are bound, including the hidden one, since a later message may switch sides. The
// handler takes no message, so this single binding serves each message the cell shows afterwards.
void ChatCell::bindTaps() {
    auto tap = [](ChatCell& c) { c.onNameClick(); };
    for (Half* half : {&m_left, &m_right}) {
        if (half->nameLb) {
            widget::onRowClick(half->nameLb->gameObject(), this, tap);
        }
        widget::onRowClick(half->head.get(), this, tap);
    }
}

// Needs a non-null message; SetData checks that before calling.
void ChatCell::updateInfo() {
    const ChatVo& vo = *m_data;
    Half& half = shown();
    widget::show(m_left.root.get(), !vo.isSelf);
    widget::show(m_right.root.get(), vo.isSelf);
    if (vo.type != ChatChannelType::SYSTEM && vo.iconid != 0) {
        RoleUtil::setRoleIconSp(half.headSp.get(), vo.iconid);
        RoleUtil::setRoleIconFrameSp(half.frameSp.get(), vo.frameid);
    }
    if (half.channelLb) {
        half.channelLb->setText(ChatUtils::channelName(vo.type));
        half.channelLb->setColor(channelColor(vo.type));
        half.channelLb->setEffectStyle(UILabel::Effect::Outline);
        half.channelLb->setEffectColor(channelOutline(vo.type));
    }
    if (half.nameLb) {
        half.nameLb->setText(getRolename());
    }
    // The text is laid out anew for every message, in the half it shows in.
    m_richSub.disconnect();
    // The signal was cut first, so nothing the old view does while it is torn down can resize the
    // bubble for the new message.
    if (m_richText) {
        m_richText->destory();
    }
    m_richText = std::make_unique<RichTextView>(half.content.get(), m_textTmpl.get(), m_faceTmpl.get());
    m_richText->setStartPos(0, 0);
    m_richText->cellHeight(p_wordheightdis);
    // The wrapping width is the widest bubble less its side padding: 384 - 44 = 340.
    m_richText->cellWidth(p_maxwidth - p_diswidth);
    // Connected before the line is set, so an update raised during layout still reaches the cell.
    m_richSub = m_richText->onUpdate.connect([this] { onRichTextUpdate(); });
    m_richText->setRichLine(chatMessageLine(vo, false));
}

void ChatCell::onRichTextUpdate() {
    Half& half = shown();
    if (!half.bubble || !m_richText) {
        return;
    }
    const auto* content = half.content ? half.content->GetComponent<engine::ui::UIWidget>() : nullptr;
    const int32_t contentHeight = content ? content->height() : 0;
    // The text height plus the header strip above it and 6 below, but at least 60: content of 40
    // gives 40 + 41 + 6 = 87, content of 10 gives 57 and is raised to 60.
    half.bubble->setHeight(std::max(60, contentHeight + p_disheight + 6));
    // The width follows the text between both limits: text of 300 gives 344, text of 200 gives 244
    // and is raised to 262, text of 400 gives 444 and is cut to 384.
    half.bubble->setWidth(std::min(std::max(p_minwidth, m_richText->p_trueWidth + p_diswidth), p_maxwidth));
    const float width = static_cast<float>(half.bubble->width());
    const float edge = static_cast<float>(p_disedgewidth);
    const float row = static_cast<float>(p_disrowwidth);
    const bool self = m_data && m_data->isSelf;
    // The two labels swap ends with the side. In a bubble 344 wide, another player's name sits at
    // 24 and the channel at 324; for the player's own message the name is at 324 and the channel
    // at 24.
    placeX(half.channelLb ? half.channelLb->gameObject() : nullptr, self ? row : width - edge);
    placeX(half.nameLb ? half.nameLb->gameObject() : nullptr, self ? width - edge : row);
    if (GameObject* c = half.content.get()) {
        const Vector3 p = c->transform()->localPosition();
        c->transform()->setLocalPosition(Vector3(self ? width - edge : row, -static_cast<float>(p_disheight), p.z));
    }
}

// An own private message puts the message's name into a translated phrase and gets no colon. Other
// own messages take the player's current name from the attributes, not from the message.
std::string ChatCell::getRolename() const {
    const ChatVo& vo = *m_data;
    if (vo.isSelf && vo.type == ChatChannelType::PRIVATE) {
        return ChatUtils::lan("CHAT_LANGUAGE_OTHERTOYOU_TO_STR", {PlayerText::literal(vo.rolename)});
    }
    if (vo.isSelf) {
        return PlayerText::literal(Global::use<MainCharManager>().getAttrValue(AttrKeyDefine::ATTR_NAME).toString()) +
               std::string(kNameColon);
    }
    return PlayerText::literal(vo.rolename) + std::string(kNameColon);
}

// TEAM, SYSTEM and the other channels without a case share the default; channelOutline groups them
// the same way, so a new case belongs in both.
engine::Color ChatCell::channelColor(ChatChannelType type) {
    switch (type) {
    case ChatChannelType::WORLD:
        return channelRgb(125, 255, 29);
    case ChatChannelType::GUILD:
        return channelRgb(88, 198, 255);
    case ChatChannelType::PRIVATE:
        return channelRgb(253, 107, 255);
    default:
        return channelRgb(255, 215, 28);
    }
}

engine::Color ChatCell::channelOutline(ChatChannelType type) {
    switch (type) {
    case ChatChannelType::WORLD:
        return channelRgb(6, 24, 3);
    case ChatChannelType::GUILD:
        return channelRgb(8, 36, 87);
    case ChatChannelType::PRIVATE:
        return channelRgb(60, 6, 72);
    default:
        return channelRgb(57, 28, 3);
    }
}

void ChatCell::onNameClick() {
    if (m_data) {
        ChatItemHooks::call("inspection", &ChatItemServices::inspectRole, m_data->roleid, 0);
    }
}

// The connection's callback captures this cell, so it is cut before the view is destroyed, and the
// base class cleans up last.
void ChatCell::_OnDestroy() {
    m_richSub.disconnect();
    if (m_richText) {
        m_richText->destory();
    }
    QVBaseCell::_OnDestroy();
}

} // namespace kt
