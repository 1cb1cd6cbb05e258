#pragma once
// A label: text in a font, laid out with the metric model of UIText.h.
//
// Overflow modes (how the size follows the text):
//   ShrinkContent  the size stays; the font shrinks one step at a time (down to 1) until the
//                  wrapped text fits the height and the line count;
//   ClampContent   the size stays; lines that do not fit are cut;
//   ResizeFreely   no wrapping but the text's own line breaks; the size becomes the text's;
//   ResizeHeight   the width stays; the text wraps to it and the height becomes the text's.
// Sizes are the printed size rounded up to whole units. The label lays its text out when its
// size, processed text or layout is read after a change, so that a width is always current.
//
// Geometry: four vertices per visible character of the processed text, in text order
// (bottom-left, top-left, top-right, bottom-right); whitespace and markup have none. Effects
// (shadow, outline) are recorded as properties and add no vertices. Lines are aligned by the
// alignment (automatic: by the pivot's column) and placed from the top, centre or bottom of the
// rectangle by the pivot's row. Glyph colours come from the markup over the label's colour; a
// gradient multiplies the top vertices by its top colour and the bottom ones by its bottom colour.
#include "engine/ui/UIFont.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITextWrap.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kt::engine::ui {

class UILabel : public UIWidget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Effect { None, Shadow, Outline, Outline8 };
    enum class Alignment { Automatic, Left, Center, Right, Justified };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    const std::string& text() const { return m_text; }
    // Text of the client's own, markup included (colours from the language texts).
    void setText(std::string text);
    // Text a player wrote (a name, an account, a chat or mail line): drawn as written, every
    // character of it, so that it can neither recolour nor hide nor restyle itself. It stays as
    // written if markup is switched on or off afterwards.
    void setPlayerText(std::string_view written);

    // A registered bitmap font of that name measures with its glyphs; any other name is a
    // dynamic font measured by the metric model.
    const std::string& fontName() const { return m_fontName; }
    void setFontName(std::string name);
    std::shared_ptr<UIFont> bitmapFont() const;
    int fontSize() const { return m_fontSize; }
    // Clamped to 1..1000.
    void setFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle s);

    Overflow overflowMethod() const { return m_overflow; }
    void setOverflowMethod(Overflow o);
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment a);
    bool supportEncoding() const { return m_encoding; }
    void setSupportEncoding(bool on);
    // 0: no limit.
    int maxLineCount() const { return m_maxLines; }
    void setMaxLineCount(int n);
    bool multiLine() const { return m_maxLines != 1; }
    void setMultiLine(bool on) { setMaxLineCount(on ? 0 : 1); }
    float spacingX() const { return m_spacingX; }
    float spacingY() const { return m_spacingY; }
    void setSpacingX(float s);
    void setSpacingY(float s);

    Effect effectStyle() const { return m_effect; }
    void setEffectStyle(Effect e);
    Color effectColor() const { return m_effectColor; }
    void setEffectColor(Color c);
    Vector2 effectDistance() const { return m_effectDistance; }
    void setEffectDistance(Vector2 d);
    bool applyGradient() const { return m_gradient; }
    void setApplyGradient(bool on);
    Color gradientTop() const { return m_gradientTop; }
    Color gradientBottom() const { return m_gradientBottom; }
    void setGradientTop(Color c);
    void setGradientBottom(Color c);

    // Lays the text out now (it is otherwise laid out when first read after a change).
    void processText();
    // The text as shown: line breaks inserted, lines that did not fit cut, markup kept.
    const std::string& processedText() const;
    Vector2 printedSize() const;
    // The width the text is drawn in, whole units: the label's width when it takes its text's
    // size, at most its box's when it keeps to a box. What is placed after a text or sized by it
    // reads this, not the box.
    int printedWidth() const;
    // Where a printed text narrower than its box stands across the box, by its alignment (its
    // pivot's side when the alignment leaves it to the pivot): 0 at the box's left, 1 at its right.
    float printedColumn() const;
    // The font size used (smaller than the font size when the text was shrunk).
    int finalFontSize() const;
    int lineCount() const;

    // The text wrapped as this label wraps its own; false when it had to be cut.
    bool wrap(std::string_view text, std::string& out) const;
    // The text wrapped with this label's font, font size and spacing and the given options.
    bool wrapText(std::string_view text, const text::WrapOptions& options, std::string& out) const;
    // The font settings of this label at a given size (its own size when size <= 0).
    text::Settings textSettings(int size = 0) const;

    // Takes the printed size of the text laid out without a width limit.
    void makePixelPerfect() override;
    bool drawsGeometry() const override { return true; }

    std::string_view typeName() const override { return "UILabel"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) override;
    void ensureLayout() const override;

private:
    void invalidate() {
        m_shouldProcess = true;
        markChanged();
    }
    void processIfNeeded() const;
    void doProcess();

    std::string m_text;
    // What a player wrote, while the label shows it (m_text is then its markup-safe form).
    std::optional<std::string> m_playerText;
    std::string m_fontName;
    mutable std::shared_ptr<UIFont> m_font;
    int m_fontSize = 16;
    FontStyle m_fontStyle = FontStyle::Normal;
    Overflow m_overflow = Overflow::ResizeFreely;
    Alignment m_alignment = Alignment::Automatic;
    bool m_encoding = true;
    int m_maxLines = 0;
    float m_spacingX = 0;
    float m_spacingY = 0;
    Effect m_effect = Effect::None;
    Color m_effectColor{0, 0, 0, 1};
    Vector2 m_effectDistance{1, 1};
    bool m_gradient = false;
    Color m_gradientTop = Color::white();
    Color m_gradientBottom{0.7f, 0.7f, 0.7f, 1.0f};

    bool m_shouldProcess = true;
    bool m_processing = false;
    int m_processedW = -1;
    int m_processedH = -1;
    std::string m_processed;
    Vector2 m_printed;
    int m_finalFontSize = 16;
    int m_lineCount = 0;
};

} // namespace kt::engine::ui
