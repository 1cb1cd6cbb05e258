/*
 * Lays a chat line out as a run of labels inside a widget, and carries out the action of a tapped
 * link. setRichLine returns the labels in use to per-type pools, then places the items one after
 * another at a moving pen position, m_posX and m_posY. Text too long for the line is cut, and its
 * remainder goes through placeItem again on the next one. Listeners are told once everything is
 * placed, when the widget's height is final.
 */
#include "features/chat/RichTextView.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatServices.h"
#include "features/chat/ChatUtils.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetAccess.h"

#include <charconv>

namespace kt {

using engine::GameObject;
using engine::JsonValue;
using engine::Vector3;
using engine::ui::Pivot;
using engine::ui::UILabel;

LineItem LineItem::create(ChatInfoType type, std::string text, std::string color, JsonValue data, bool special) {
    LineItem item;
    item.type = type;
    item.text = std::move(text);
    item.color = std::move(color);
    item.data = std::move(data);
    item.linespecial = special;
    return item;
}

void RichLine::addLineItem(ChatInfoType type, const std::string& text, const std::string& color, const JsonValue* data,
                           bool linespecial) {
    // The data is copied into the item, so the caller's value need not outlive the call; null
    // becomes a default JsonValue.
    m_lineItem.push_back(LineItem::create(type, text, color, data ? *data : JsonValue(), linespecial));
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of a face code starting at i ("{" one or more digits "}"), 0 when none starts there.
size_t faceCodeAt(std::string_view s, size_t i) {
    if (s[i] != '{') {
        return 0;
    }
    size_t j = i + 1;
    while (j < s.size() && isDigit(s[j])) {
        ++j;
    }
    // For "{12}" at 0, j stops at the closing brace, 3, and the length is 4. "{}" has no digit and
    // "{12" no closing brace, so both give 0 and stay plain text.
    return (j > i + 1 && j < s.size() && s[j] == '}') ? j - i + 1 : 0;
}

LineItem pieceOf(const LineItem& from, ChatInfoType type, std::string text) {
    // Colour and data carry over, so each piece of a link still acts as the link. The special flag
    // is dropped, which keeps layoutText from splitting a piece at line breaks a second time.
    return LineItem::create(type, std::move(text), from.color, from.data, false);
}

Pivot mirrored(Pivot p) {
    switch (p) {
    case Pivot::Left:
        return Pivot::Right;
    case Pivot::BottomLeft:
        return Pivot::BottomRight;
    case Pivot::TopLeft:
        return Pivot::TopRight;
    default:
        return p;
    }
}

} // namespace

// Cuts a text at its face codes, keeping the order: "hi{12}yo" becomes the text "hi", the face
// "{12}" and the text "yo".
std::vector<LineItem> splitFaces(const LineItem& icon) {
    std::vector<LineItem> out;
    const std::string& s = icon.text;
    size_t textStart = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t n = faceCodeAt(s, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (i > textStart) {
            out.push_back(pieceOf(icon, ChatInfoType::TEXT, s.substr(textStart, i - textStart)));
        }
        out.push_back(pieceOf(icon, ChatInfoType::FACE, s.substr(i, n)));
        i += n;
        textStart = i;
    }
    // A text without any pieces so far still yields one text item, even when empty, so the result
    // has at least one element.
    if (textStart < s.size() || out.empty()) {
        out.push_back(pieceOf(icon, ChatInfoType::TEXT, s.substr(textStart)));
    }
    return out;
}

std::optional<int64_t> linkNumber(const JsonValue& data, std::string_view key) {
    const JsonValue* v = data.get(key);
    if (!v) {
        return std::nullopt;
    }
    if (v->isIntegral()) {
        return v->asInt();
    }
    if (v->isString()) {
        const std::string& t = v->asString();
        int64_t n = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        // The whole string has to be a number that fits: "12" passes, while "12a", an empty string
        // and a value beyond 64 bits are all refused.
        if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) {
            return n;
        }
    }
    return std::nullopt;
}

void runLinkAction(const JsonValue& data) {
    if (ChatUtils::inBattle()) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("CHAT_LANGUAGE_CANNOT_DOACTION_STR");
        return;
    }
    if (!data.isObject()) {
        return;
    }
    const auto type = linkNumber(data, "TYPE");
    // A link whose ids are missing or not numbers is ignored: it cannot name what to act on.
    auto need = [&](std::string_view key) { return linkNumber(data, key); };
    // A missing or unreadable type counts as 0 and falls to the default, which does nothing.
    switch (type.value_or(0)) {
    case 1:
        if (auto role = need("ROLEID")) {
            ChatItemHooks::call("inspection", &ChatItemServices::inspectRole, *role, 0);
        }
        break;
    case 4:
        if (auto level = need("OUTPOSTID"), team = need("TEAMID"); level && team) {
            ChatHooks::call("team join", &ChatServices::goinTeam, static_cast<int32_t>(*level), *team);
        }
        break;
    case 9:
        if (auto league = need("LEAGUEID")) {
            ChatHooks::call("league query", &ChatServices::queryLeagueInfo, *league);
        }
        break;
    case 8:
        if (auto city = need("CITYID"), gather = need("GATHERID"); city && gather) {
            ChatHooks::call("gathering", &ChatServices::goJoinGather, static_cast<int32_t>(*city), *gather);
        }
        break;
    default:
        break;
    }
}

RichTextView::RichTextView(GameObject* widget, GameObject* textObj, GameObject* faceObj)
    : m_widget(widget), m_iconItemObj(faceObj), m_textItemObj(textObj) {}

void RichTextView::setRichLine(const RichLine& richline) {
    if (m_isdestroy) {
        return;
    }
    m_richline = richline;
    clear();
    // Without a text template the old line is cleared, but nothing is placed and onUpdate does not
    // fire.
    if (m_textItemObj) {
        update();
    }
}

// Puts the pen back at the start and the widget back to the height of one line. The labels are
// hidden and pooled, not destroyed, so the next line can reuse them.
void RichTextView::clear() {
    m_posX = m_startPosX;
    m_posY = m_startPosY;
    m_placed.clear();
    if (auto* w = m_widget ? m_widget->GetComponent<engine::ui::UIWidget>() : nullptr) {
        w->setHeight(m_cellHeight);
        p_trueWidth = 0;
    }
    for (auto& [type, labels] : m_currentLabels) {
        for (auto& l : labels) {
            if (l) {
                l->gameObject()->SetActive(false);
                m_caches[type].push_back(l);
            }
        }
    }
    m_currentLabels.clear();
}

void RichTextView::destory() {
    // Moves the labels in use to the pools first, and resets the widget while m_widget is still
    // set.
    clear();
    for (auto* table : {&m_caches, &m_currentLabels}) {
        for (auto& [type, labels] : *table) {
            for (auto& l : labels) {
                if (l) {
                    engine::Object::Destroy(l->gameObject());
                }
            }
        }
        table->clear();
    }
    // The templates are parts of the owner's layout, not loaded assets: forgotten, the owner keeps them.
    m_iconItemObj = nullptr;
    m_textItemObj = nullptr;
    // From here on setRichLine returns at once, so a late message cannot touch the destroyed
    // labels.
    m_isdestroy = true;
    m_widget = nullptr;
}

void RichTextView::update() {
    for (const LineItem& item : m_richline.lineItem()) {
        if (item.type == ChatInfoType::ICON) {
            for (const LineItem& piece : splitFaces(item)) {
                placeItem(piece);
            }
        } else if (item.type != ChatInfoType::FACE) {
            placeItem(item);
        }
    }
    // Fires after the last item, so a listener can read the widget's final height.
    onUpdate.emit();
}

void RichTextView::newLine() {
    m_posX = m_startPosX;
    // Down is negative: with lines of 27 and a start at 0 the pen goes to -27, then -54, while the
    // widget's height grows by the same step.
    m_posY -= m_cellHeight;
    if (auto* w = m_widget ? m_widget->GetComponent<engine::ui::UIWidget>() : nullptr) {
        w->setHeight(w->height() + m_cellHeight);
    }
}

void RichTextView::placeItem(const LineItem& item) {
    if (item.text.empty()) {
        return;
    }
    switch (item.type) {
    case ChatInfoType::TEXT:
    case ChatInfoType::LINK_TEXT:
        layoutText(item);
        break;
    case ChatInfoType::ICON:
    case ChatInfoType::FACE:
        layoutFace(item);
        break;
    }
}

UILabel* RichTextView::take(ChatInfoType type) {
    UILabel* label = nullptr;
    // The pools are kept apart by type because layoutText gives link labels a collider and a tap;
    // a plain text must not pick up such a label.
    auto& pool = m_caches[type];
    // Pooled labels that no longer exist come out as null and are dropped until a usable one turns
    // up or the pool is empty.
    while (!pool.empty() && !label) {
        label = pool.front().get();
        pool.erase(pool.begin());
    }
    if (!label) {
        const bool face = type == ChatInfoType::FACE || type == ChatInfoType::ICON;
        GameObject* tmpl = face ? m_iconItemObj.get() : m_textItemObj.get();
        if (!tmpl || !m_widget) {
            return nullptr;
        }
        GameObject* go = engine::Instantiate(tmpl, m_widget.get());
        label = go ? go->GetComponent<UILabel>() : nullptr;
        if (!label) {
            LoggerHelper::Error("rich text: a label template has no label");
            return nullptr;
        }
    }
    label->gameObject()->SetActive(true);
    m_currentLabels[type].push_back(label);
    m_placed.push_back(label);
    return label;
}

void RichTextView::position(UILabel* label, GameObject* tmpl) {
    auto* t = label->gameObject()->transform();
    t->setLocalScale(Vector3(1, 1, 1));
    t->setLocalRotation(engine::Quaternion::identity());
    const auto* tl = tmpl ? tmpl->GetComponent<UILabel>() : nullptr;
    // Taken from the template, since a reused label may still carry the mirrored pivot of an
    // earlier line.
    const Pivot base = tl ? tl->pivot() : label->pivot();
    if (p_isreverse) {
        label->setRawPivot(mirrored(base));
        // Reversed lines are measured from the right edge: in a cell 510 wide, pen position 40
        // lands at 470.
        t->setLocalPosition(Vector3(static_cast<float>(m_cellWidth - m_posX), static_cast<float>(m_posY), 0));
    } else {
        label->setRawPivot(base);
        t->setLocalPosition(Vector3(static_cast<float>(m_posX), static_cast<float>(m_posY), 0));
    }
}

void RichTextView::layoutText(const LineItem& item) {
    // A special item keeps its own line breaks. Each part is placed separately, and newLine runs
    // between parts even when one is empty, so "a\n\nb" leaves a blank line in the middle.
    if (item.linespecial && item.text.find('\n') != std::string::npos) {
        size_t start = 0;
        while (true) {
            const size_t nl = item.text.find('\n', start);
            placeItem(pieceOf(item, item.type, item.text.substr(start, nl == std::string::npos ? nl : nl - start)));
            if (nl == std::string::npos) {
                break;
            }
            newLine();
            start = nl + 1;
        }
        return;
    }
    UILabel* label = take(item.type);
    if (!label) {
        return;
    }
    const bool arabic = GameLanguageManager::Instance().isArabic();
    engine::ui::text::WrapOptions opt;
    // At least one unit: a width of 0 would mean no limit to the wrapper.
    opt.width = static_cast<float>(std::max(1, m_cellWidth - m_posX));
    opt.wordWrap = false;
    opt.reopenMarkup = !arabic;
    std::string wrapped;
    label->wrapText(item.text, opt, wrapped);
    // The first break marks the end of what fits in the space left on this line; npos means that
    // all of it fits.
    size_t br = wrapped.find('\n');
    // Further along the line a break at 0 is harmless: the first part is empty, and the text
    // starts on the next line with the full width.
    if (br == 0 && m_posX == m_startPosX) {
        // Not even one character fits a whole line: show it unbroken rather than loop.
        std::erase(wrapped, '\n');
        br = std::string::npos;
    }
    std::string first = wrapped.substr(0, br);
    if (p_omit && br != std::string::npos && br >= 3 && arabic) {
        // Without its markup, the first line is still what fits on it: cut after the markup
        // it holds is dropped, the plain text would run on past the line.
        first = engine::ui::text::stripMarkup(first);
    }
    label->setText(HtmlUtils::getWidgetColorText(first, item.color));
    if (first.rfind("【", 0) == 0) {
        // Has to come before position(), which reads m_posX to place the label.
        m_posX -= specialadjust;
    }
    position(label, m_textItemObj.get());
    if (item.type == ChatInfoType::LINK_TEXT) {
        GameObject* go = label->gameObject();
        if (auto* box = engine::ui::BoxCollider::addWidgetCollider(go)) {
            // The touch area is 10 units larger than the printed text in each direction.
            box->setSize(
                Vector3(static_cast<float>(label->printedWidth() + 10), static_cast<float>(label->height() + 10), 0));
        }
        // The handler owns a copy of the link's data, so it does not depend on m_richline, which
        // the next setRichLine replaces.
        widget::onRowClick(go, go, [data = item.data](GameObject&) { runLinkAction(data); });
    }
    m_posX += label->printedWidth();
    // In this mode each piece of text shows only its first line, and the remainder is dropped.
    if (p_omit) {
        return;
    }
    std::string rest = br == std::string::npos ? std::string() : wrapped.substr(br + 1);
    if (rest.empty()) {
        p_trueWidth = std::max(p_trueWidth, std::min(m_cellWidth, m_posX));
        return;
    }
    newLine();
    // These breaks were worked out for the space left on the previous line. They are removed so
    // that the remainder is wrapped afresh to a whole line.
    std::erase(rest, '\n');
    placeItem(pieceOf(item, item.type, std::move(rest)));
    // Set after the nested call, whose last line may be short: text that ran over a line counts as
    // the full cell width.
    p_trueWidth = m_cellWidth;
}

void RichTextView::layoutFace(const LineItem& item) {
    UILabel* label = take(item.type);
    if (!label) {
        return;
    }
    label->setText(item.text);
    // The text is set first because its printed width decides the wrap. At 490 in a cell of 510, a
    // face 30 wide would end at 520, so it moves whole to the next line.
    if (m_posX + label->printedWidth() > m_cellWidth) {
        newLine();
    }
    position(label, m_iconItemObj.get());
    m_posX += label->printedWidth();
}

} // namespace kt
