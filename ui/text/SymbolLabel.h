#pragma once
// A label whose text may hold resource markers "<1>" to "<20>": each marker is covered by the
// resource's small icon (which shows the resource's tip when pressed) and its own characters are
// made transparent. Markers are found in the text as laid out (wrapped, markup stripped); a
// text with a one-character marker ignores two-character ones. Icons are placed after each
// geometry build of the label, from the glyph vertices of the marker's characters.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

// A match in the laid-out text; index and length count code points (one glyph each).
struct SymbolMatch {
    int32_t index = 0;
    int32_t length = 0;
    std::string value;
};

class SymbolLabel : public engine::Behaviour {
public:
    std::vector<std::string> m_Symbols;
    std::string m_Text;
    std::string m_realText;
    engine::Ref<engine::GameObject> m_sprite;
    engine::Ref<engine::ui::UILabel> m_TextLabel;
    std::vector<engine::Ref<engine::ui::UISprite>> m_ressps;
    std::vector<SymbolMatch> m_matchs;
    std::vector<SymbolMatch> m_spaceMatchs;
    std::vector<SymbolMatch> m_realMatchs;

    SymbolLabel();

    void setLabelAndSprite(engine::ui::UILabel* label, engine::GameObject* iconTemplate);
    // The eight-direction outline in that colour.
    void setLabelbunding(engine::Color color);
    const std::string& text() const { return m_Text; }
    void setText(const std::string& value);
    int height() const;
    engine::ui::UILabel* labelText() const { return m_TextLabel.get(); }

    // The placement step, run after each geometry build of the label.
    void SymbolOffset(std::vector<engine::Vector3>& verts, std::vector<engine::Color>& cols);
    // How many whitespace characters of the laid-out text come before a code point index.
    int32_t GetIndex(int32_t index) const;

private:
    // The icons of an earlier text go with it.
    void clearIcons();
};

} // namespace kt
