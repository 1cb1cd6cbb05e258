#pragma once
// Rich chat lines (coloured text, faces, clickable links) and the view that lays one out inside a
// widget: piece after piece, wrapping at a fixed width, one line height per line. Labels come from
// the owner's templates and are pooled per piece kind, so a re-layout creates labels only when a
// pool runs dry and never destroys any.
#include "defs/ChatInfoType.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "ui/text/HtmlUtils.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
struct LineItem {
    std::string text;
    std::string color = "ffffff";
    engine::JsonValue data;
    ChatInfoType type = ChatInfoType::TEXT;
    bool linespecial = false;

    static LineItem create(ChatInfoType type, std::string text, std::string color, engine::JsonValue data = {},
                           bool special = false);
};

class RichLine : public IRichLine {
public:
    void addLineItem(LineItem item) { m_lineItem.push_back(std::move(item)); }
    void addLineItem(ChatInfoType type, const std::string& text, const std::string& color,
                     const engine::JsonValue* data, bool linespecial) override;
    const std::vector<LineItem>& lineItem() const { return m_lineItem; }
    void clear() { m_lineItem.clear(); }

private:
    std::vector<LineItem> m_lineItem;
};

// An ICON piece cut at its face codes ("{" digits "}"): text and FACE pieces in order, each with the
// piece's colour and data and without the special-line flag. Without a code, one TEXT piece.
std::vector<LineItem> splitFaces(const LineItem& icon);

// What a click on a link does, by the link data's "TYPE"; refused with a tip inside a battle.
void runLinkAction(const engine::JsonValue& data);
// A number of the link data, written as a JSON number or as its decimal text; none otherwise.
std::optional<int64_t> linkNumber(const engine::JsonValue& data, std::string_view key);

class RichTextView {
public:
    static constexpr int32_t specialadjust = 10;

    // faceObj may be absent when the owner shows no faces.
    RichTextView(engine::GameObject* widget, engine::GameObject* textObj, engine::GameObject* faceObj = nullptr);

    engine::Signal<> onUpdate;

    int32_t p_trueWidth = 0;
    int32_t p_minWidth = 0;
    bool p_omit = false;
    bool p_isreverse = false;

    void cellWidth(int32_t w) { m_cellWidth = w; }
    void cellHeight(int32_t h) { m_cellHeight = h; }
    int32_t cellWidthValue() const { return m_cellWidth; }
    int32_t cellHeightValue() const { return m_cellHeight; }
    void setStartPos(int32_t x, int32_t y) {
        m_startPosX = x;
        m_startPosY = y;
    }

    void setRichLine(const RichLine& richline);
    // The line last set (empty before the first).
    const RichLine& richLine() const { return m_richline; }
    void destory();
    bool isDestroyed() const { return m_isdestroy; }

    // The labels of the present layout, in the order they were placed.
    const std::vector<engine::Ref<engine::ui::UILabel>>& placedLabels() const { return m_placed; }

private:
    void clear();
    void update();
    void newLine();
    void placeItem(const LineItem& item);
    void layoutText(const LineItem& item);
    void layoutFace(const LineItem& item);
    void position(engine::ui::UILabel* label, engine::GameObject* tmpl);
    engine::ui::UILabel* take(ChatInfoType type);

    bool m_isdestroy = false;
    engine::Ref<engine::GameObject> m_widget;
    int32_t m_cellWidth = 500;
    int32_t m_cellHeight = 30;
    RichLine m_richline;
    engine::Ref<engine::GameObject> m_iconItemObj;
    engine::Ref<engine::GameObject> m_textItemObj;
    std::map<ChatInfoType, std::vector<engine::Ref<engine::ui::UILabel>>> m_caches;
    std::map<ChatInfoType, std::vector<engine::Ref<engine::ui::UILabel>>> m_currentLabels;
    std::vector<engine::Ref<engine::ui::UILabel>> m_placed;
    int32_t m_startPosX = 0;
    int32_t m_startPosY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
};

} // namespace kt
