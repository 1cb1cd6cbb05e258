#pragma once
// Fonts as the toolkit measures them. A dynamic font is only a name: it measures with the metric
// model of UIText.h. A bitmap font carries a table of glyph advances at its base size (a content
// file), so that a label in, say, the battle-number font measures the glyphs it really has.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kt::engine::ui {

class UIFont {
public:
    UIFont(std::string name, int baseSize) : m_name(std::move(name)), m_baseSize(baseSize) {}

    const std::string& name() const { return m_name; }
    int baseSize() const { return m_baseSize; }
    void setGlyph(char32_t c, float advance) { m_glyphs[c] = advance; }
    // The advance at the base size; false for a character the font lacks.
    bool glyphAdvance(char32_t c, float& advance) const;
    size_t glyphCount() const { return m_glyphs.size(); }

    // Registered fonts are found by the name that labels and prefabs give.
    static void registerFont(std::shared_ptr<UIFont> font);
    static std::shared_ptr<UIFont> find(std::string_view name);
    static void unregisterAll();

    // {"name": "Blood", "size": 32, "glyphs": {"0": 18, "N": 22.5, ...}}: each key one character.
    // None (an error logged with `source`) for a malformed file.
    static std::shared_ptr<UIFont> fromJson(std::string_view json, std::string_view source);

private:
    std::string m_name;
    int m_baseSize;
    std::unordered_map<char32_t, float> m_glyphs;
};

} // namespace kt::engine::ui
