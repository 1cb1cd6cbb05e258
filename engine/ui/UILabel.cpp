/*
 * Lays a label's text out on demand and turns the result into coloured quads. Setters that affect
 * the layout call invalidate, which raises m_shouldProcess, while those that affect only the
 * drawing just call markChanged. Reading a layout result goes through processIfNeeded, which runs
 * doProcess when the flag is up or a relevant box side has changed. doProcess wraps and measures
 * the text and, in the resizing modes, sets the label's size; onFill then places the glyphs of
 * that stored layout around the pivot.
 */
#include "engine/ui/UILabel.h"

#include "engine/ui/UIProps.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
// The names in these lists stand in the order of the header's enumerators; saved properties hold
// the names, not the numbers.
constexpr std::array<std::string_view, 4> OVERFLOW_NAMES = {"ShrinkContent", "ClampContent", "ResizeFreely",
                                                            "ResizeHeight"};
constexpr std::array<std::string_view, 4> EFFECT_NAMES = {"None", "Shadow", "Outline", "Outline8"};
constexpr std::array<std::string_view, 5> ALIGN_NAMES = {"Automatic", "Left", "Center", "Right", "Justified"};
constexpr std::array<std::string_view, 4> STYLE_NAMES = {"Normal", "Bold", "Italic", "BoldAndItalic"};

// Keeps NaN and infinity out of the layout. NaN also differs from itself, so a stored one would
// make every later set look like a change.
float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

void UILabel::setText(std::string text) {
    // Dropped even when the text is equal: from now on it is markup text, and setSupportEncoding
    // must not rebuild it from what a player wrote.
    m_playerText.reset();
    if (text != m_text) {
        m_text = std::move(text);
        invalidate();
    }
}

void UILabel::setPlayerText(std::string_view written) {
    // Both copies of the written text are made before m_text changes, so a view of this label's
    // own text may be passed in.
    std::string shown = m_encoding ? text::escapeMarkup(written) : std::string(written);
    m_playerText = std::string(written);
    if (shown != m_text) {
        m_text = std::move(shown);
        invalidate();
    }
}

void UILabel::setFontName(std::string name) {
    if (name != m_fontName) {
        m_fontName = std::move(name);
        m_font.reset();
        invalidate();
    }
}

std::shared_ptr<UIFont> UILabel::bitmapFont() const {
    // The font is cached under its name. A failed lookup is not remembered, so each call tries
    // again and finds a font registered in the meantime. With an empty name nothing is looked up.
    if ((!m_font || m_font->name() != m_fontName) && !m_fontName.empty()) {
        m_font = UIFont::find(m_fontName);
    }
    return m_font;
}

void UILabel::setFontSize(int size) {
    // Clamped before the comparison, so asking for 5000 on a label already at 1000 causes no new
    // layout.
    size = std::clamp(size, 1, 1000);
    if (size != m_fontSize) {
        m_fontSize = size;
        invalidate();
    }
}

void UILabel::setFontStyle(FontStyle s) {
    if (s != m_fontStyle) {
        m_fontStyle = s;
        invalidate();
    }
}

void UILabel::setOverflowMethod(Overflow o) {
    if (o != m_overflow) {
        m_overflow = o;
        invalidate();
    }
}

void UILabel::setAlignment(Alignment a) {
    if (a != m_alignment) {
        m_alignment = a;
        // Alignment only moves finished lines sideways in onFill, so the wrapped text stays valid
        // and a redraw is enough.
        markChanged();
    }
}

void UILabel::setSupportEncoding(bool on) {
    if (on != m_encoding) {
        m_encoding = on;
        // Player text is rebuilt from the original, escaped with markup on and plain with it off,
        // so it looks the same either way. Text from setText stays as it is and is merely read
        // differently, which still needs a new layout.
        if (m_playerText) {
            m_text = m_encoding ? text::escapeMarkup(*m_playerText) : *m_playerText;
        }
        invalidate();
    }
}

void UILabel::setMaxLineCount(int n) {
    n = std::max(0, n);
    if (n != m_maxLines) {
        m_maxLines = n;
        invalidate();
    }
}

void UILabel::setSpacingX(float s) {
    s = finiteOr(s, 0.0f);
    if (s != m_spacingX) {
        m_spacingX = s;
        invalidate();
    }
}

void UILabel::setSpacingY(float s) {
    s = finiteOr(s, 0.0f);
    if (s != m_spacingY) {
        m_spacingY = s;
        invalidate();
    }
}

void UILabel::setEffectStyle(Effect e) {
    if (e != m_effect) {
        m_effect = e;
        markChanged();
    }
}

void UILabel::setEffectColor(Color c) {
    if (!(c == m_effectColor)) {
        m_effectColor = c;
        markChanged();
    }
}

void UILabel::setEffectDistance(Vector2 d) {
    d = {finiteOr(d.x, 0.0f), finiteOr(d.y, 0.0f)};
    if (!(d == m_effectDistance)) {
        m_effectDistance = d;
        markChanged();
    }
}

void UILabel::setApplyGradient(bool on) {
    if (on != m_gradient) {
        m_gradient = on;
        markChanged();
    }
}

void UILabel::setGradientTop(Color c) {
    if (!(c == m_gradientTop)) {
        m_gradientTop = c;
        markChanged();
    }
}

void UILabel::setGradientBottom(Color c) {
    if (!(c == m_gradientBottom)) {
        m_gradientBottom = c;
        markChanged();
    }
}

text::Settings UILabel::textSettings(int size) const {
    text::Settings s;
    auto f = bitmapFont();
    // The settings hold a bare pointer; m_font is what keeps the font alive. Use them before the
    // font name changes, and do not store them.
    s.font = f.get();
    s.fontSize = size > 0 ? size : m_fontSize;
    s.spacingX = m_spacingX;
    s.spacingY = m_spacingY;
    s.encoding = m_encoding;
    return s;
}

void UILabel::ensureLayout() const {
    processIfNeeded();
}

void UILabel::processIfNeeded() const {
    // doProcess sets the size and reports changes; a layout read made from inside it must not
    // start a second run, and gets the values as they stand.
    if (m_processing) {
        return;
    }
    // Only the sides that limit the wrapping count. ResizeHeight wraps again when its width goes
    // from 200 to 150, but not when its height is changed from outside; ResizeFreely ignores both.
    bool widthMatters = m_overflow != Overflow::ResizeFreely;
    bool heightMatters = m_overflow == Overflow::ClampContent || m_overflow == Overflow::ShrinkContent;
    if (m_shouldProcess || (widthMatters && rawWidth() != m_processedW) ||
        (heightMatters && rawHeight() != m_processedH)) {
        const_cast<UILabel*>(this)->doProcess();
    }
}

void UILabel::processText() {
    m_shouldProcess = true;
    doProcess();
}

void UILabel::doProcess() {
    m_processing = true;
    text::Settings s = textSettings(m_fontSize);
    text::WrapOptions o;
    o.maxLines = m_maxLines;
    o.wordWrap = true;
    // An empty box counts as one unit, so the wrapping always gets a positive limit.
    float w = static_cast<float>(std::max(1, rawWidth()));
    float h = static_cast<float>(std::max(1, rawHeight()));
    switch (m_overflow) {
    case Overflow::ResizeFreely:
        text::wrap(s, m_text, o, m_processed);
        break;
    case Overflow::ResizeHeight:
        o.width = w;
        text::wrap(s, m_text, o, m_processed);
        break;
    case Overflow::ClampContent:
        o.width = w;
        o.height = h;
        text::wrap(s, m_text, o, m_processed);
        break;
    case Overflow::ShrinkContent:
        o.width = w;
        o.height = h;
        // Tries each size from the set one downwards: if 16 to 13 are too big and 12 fits, the
        // text is wrapped five times and 12 is used. If not even 1 fits, the loop ends with size 1
        // and the text as wrapped at that size. The cost grows with the font size, as each step
        // wraps the whole text.
        for (int size = m_fontSize; size >= 1; --size) {
            s.fontSize = size;
            if (text::wrap(s, m_text, o, m_processed)) {
                break;
            }
        }
        break;
    }
    m_finalFontSize = s.fontSize;
    m_printed = text::printedSize(s, m_processed);
    // Line breaks plus one: "a\nb" has 2 lines, while an empty result has 0.
    m_lineCount =
        m_processed.empty() ? 0 : static_cast<int>(std::count(m_processed.begin(), m_processed.end(), '\n')) + 1;
    // Rounded up so the text never exceeds its box: a printed width of 81.2 gives 82.
    if (m_overflow == Overflow::ResizeFreely) {
        setSizeRaw(ceilToInt(m_printed.x), ceilToInt(m_printed.y));
    } else if (m_overflow == Overflow::ResizeHeight) {
        setSizeRaw(rawWidth(), ceilToInt(m_printed.y));
    }
    // Recorded after the resize above; with the earlier size, the next read would take the label's
    // own resize for a change and lay out again.
    m_processedW = rawWidth();
    m_processedH = rawHeight();
    m_shouldProcess = false;
    m_processing = false;
    // Comes last, when both flags are down, so whoever reads the label in response gets the
    // finished layout.
    markChanged();
}

const std::string& UILabel::processedText() const {
    processIfNeeded();
    return m_processed;
}

Vector2 UILabel::printedSize() const {
    processIfNeeded();
    return m_printed;
}

int UILabel::printedWidth() const {
    return ceilToInt(printedSize().x);
}

// Lets a caller find the text inside its box: a text 60 wide in a box of 100 at column 0.5 starts
// (100 - 60) * 0.5 = 20 from the left.
float UILabel::printedColumn() const {
    switch (alignment()) {
    case Alignment::Left:
        return 0.0f;
    case Alignment::Center:
        return 0.5f;
    case Alignment::Right:
        return 1.0f;
    case Alignment::Justified:
    case Alignment::Automatic:
        break;
    }
    return pivotOffset().x;
}

int UILabel::finalFontSize() const {
    processIfNeeded();
    return m_finalFontSize;
}

int UILabel::lineCount() const {
    processIfNeeded();
    return m_lineCount;
}

bool UILabel::wrap(std::string_view t, std::string& out) const {
    // The layout must be current first, as m_finalFontSize and, in some modes, the box come from
    // it. A shrunk label wraps the given text at its shrunken size and does not shrink further for
    // it.
    processIfNeeded();
    text::WrapOptions o;
    o.maxLines = m_maxLines;
    if (m_overflow != Overflow::ResizeFreely) {
        o.width = static_cast<float>(std::max(1, rawWidth()));
    }
    if (m_overflow == Overflow::ClampContent || m_overflow == Overflow::ShrinkContent) {
        o.height = static_cast<float>(std::max(1, rawHeight()));
    }
    return text::wrap(textSettings(m_finalFontSize), t, o, out);
}

// Reads neither the box nor the shrunken size, so it needs no layout of the label's own text.
bool UILabel::wrapText(std::string_view t, const text::WrapOptions& options, std::string& out) const {
    return text::wrap(textSettings(m_fontSize), t, options, out);
}

void UILabel::makePixelPerfect() {
    text::Settings s = textSettings(m_fontSize);
    text::WrapOptions o;
    o.maxLines = m_maxLines;
    // Laid out into a local string at the full font size, leaving the stored layout alone. In the
    // modes that wrap to the box, the next read notices the new size and lays out again.
    std::string laid;
    text::wrap(s, m_text, o, laid);
    Vector2 p = text::printedSize(s, laid);
    setSizeRaw(ceilToInt(p.x), ceilToInt(p.y));
}

void UILabel::onFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) {
    // Has to precede the geometry below, since a pending layout may still change the label's size.
    processIfNeeded();
    if (m_processed.empty()) {
        return;
    }
    text::Settings s = textSettings(m_finalFontSize);
    text::Printed pr;
    text::print(s, m_processed, drawColor(), pr);
    Vector2 po = pivotOffset();
    float w = static_cast<float>(rawWidth());
    float h = static_cast<float>(rawHeight());
    // Positions are relative to the pivot, with y growing upwards: a 100 by 40 label with a
    // centred pivot spans x from -50 to 50 and y from -20 to 20.
    float x0 = -po.x * w;
    float y0 = -po.y * h;
    float y1 = y0 + h;
    float textH = pr.size.y;
    // Top edge of the first line. A pivot at the top hangs the text from the upper edge, one at
    // the bottom rests it on the lower edge, and anything between centres it: text 20 high in the
    // box above starts at 20 - (40 - 20) * 0.5 = 10.
    float top = po.y >= 1.0f ? y1 : (po.y <= 0.0f ? y0 + textH : y1 - (h - textH) * 0.5f);
    Alignment align = m_alignment;
    if (align == Alignment::Automatic) {
        // Only a pivot right at an edge picks that side; at 0.3, say, the lines are centred.
        align = po.x <= 0.0f ? Alignment::Left : (po.x >= 1.0f ? Alignment::Right : Alignment::Center);
    }
    float size = s.lineHeight();
    float step = size + s.spacingY;
    verts.reserve(pr.glyphs.size() * 4);
    uvs.reserve(pr.glyphs.size() * 4);
    cols.reserve(pr.glyphs.size() * 4);
    for (const auto& g : pr.glyphs) {
        // Each line is aligned by its own width, so short and long lines of one text start at
        // different x when centred or right-aligned.
        float lineW = g.line < static_cast<int>(pr.lineWidths.size()) ? pr.lineWidths[g.line] : 0.0f;
        float lx = x0;
        if (align == Alignment::Center) {
            lx += (w - lineW) * 0.5f;
        } else if (align == Alignment::Right) {
            lx += w - lineW;
        }
        float lineTop = top - static_cast<float>(g.line) * step;
        float yb = lineTop - size;
        verts.push_back({lx + g.x0, yb, 0});
        verts.push_back({lx + g.x0, lineTop, 0});
        verts.push_back({lx + g.x1, lineTop, 0});
        verts.push_back({lx + g.x1, yb, 0});
        // Every quad spans the full 0 to 1 square. Vertices, uvs and colours must keep the same
        // corner order: bottom-left, top-left, top-right, bottom-right.
        uvs.push_back({0, 0});
        uvs.push_back({0, 1});
        uvs.push_back({1, 1});
        uvs.push_back({1, 0});
        // The gradient runs over each glyph's quad, so every line shows it in full. It multiplies
        // the glyph's colour, alpha included: 0.5 over 0.5 gives 0.25.
        Color bottom = m_gradient ? times(g.color, m_gradientBottom) : g.color;
        Color topC = m_gradient ? times(g.color, m_gradientTop) : g.color;
        cols.push_back(bottom);
        cols.push_back(topC);
        cols.push_back(topC);
        cols.push_back(bottom);
    }
}

void UILabel::loadProperties(const JsonValue& p) {
    // The fields are written directly and share the one invalidate at the end, instead of one for
    // each setter.
    UIWidget::loadProperties(p);
    m_text = props::getString(p, "text", m_text);
    // Loaded text counts as markup text, so the record of a player's own wording no longer
    // applies.
    m_playerText.reset();
    m_fontName = props::getString(p, "font", m_fontName);
    m_font.reset();
    m_fontSize = std::clamp(props::getInt(p, "fontSize", m_fontSize), 1, 1000);
    m_fontStyle = props::getEnum(p, "fontStyle", m_fontStyle, STYLE_NAMES);
    m_overflow = props::getEnum(p, "overflow", m_overflow, OVERFLOW_NAMES);
    m_alignment = props::getEnum(p, "alignment", m_alignment, ALIGN_NAMES);
    m_encoding = props::getBool(p, "supportEncoding", m_encoding);
    m_maxLines = std::max(0, props::getInt(p, "maxLineCount", m_maxLines));
    m_spacingX = props::getFloat(p, "spacingX", m_spacingX);
    m_spacingY = props::getFloat(p, "spacingY", m_spacingY);
    m_effect = props::getEnum(p, "effectStyle", m_effect, EFFECT_NAMES);
    m_effectColor = props::getColor(p, "effectColor", m_effectColor);
    m_effectDistance = props::getVec2(p, "effectDistance", m_effectDistance);
    m_gradient = props::getBool(p, "applyGradient", m_gradient);
    m_gradientTop = props::getColor(p, "gradientTop", m_gradientTop);
    m_gradientBottom = props::getColor(p, "gradientBottom", m_gradientBottom);
    invalidate();
}

void UILabel::saveProperties(JsonValue& p) const {
    UIWidget::saveProperties(p);
    // For player text this writes the form in m_text, escaped when markup is on; loading it back
    // gives ordinary text that displays the same.
    p.set("text", m_text);
    if (!m_fontName.empty()) {
        p.set("font", m_fontName);
    }
    p.set("fontSize", m_fontSize);
    if (m_fontStyle != FontStyle::Normal) {
        p.set("fontStyle", std::string(props::enumName(m_fontStyle, STYLE_NAMES)));
    }
    p.set("overflow", std::string(props::enumName(m_overflow, OVERFLOW_NAMES)));
    if (m_alignment != Alignment::Automatic) {
        p.set("alignment", std::string(props::enumName(m_alignment, ALIGN_NAMES)));
    }
    if (!m_encoding) {
        p.set("supportEncoding", false);
    }
    if (m_maxLines != 0) {
        p.set("maxLineCount", m_maxLines);
    }
    if (m_spacingX != 0) {
        p.set("spacingX", static_cast<double>(m_spacingX));
    }
    if (m_spacingY != 0) {
        p.set("spacingY", static_cast<double>(m_spacingY));
    }
    // Colour and distance go out only along with an effect, and the gradient colours only while
    // the gradient is on; values set on a label with these switched off are not saved.
    if (m_effect != Effect::None) {
        p.set("effectStyle", std::string(props::enumName(m_effect, EFFECT_NAMES)));
        p.set("effectColor", props::color(m_effectColor));
        p.set("effectDistance", props::vec2(m_effectDistance));
    }
    if (m_gradient) {
        p.set("applyGradient", true);
        p.set("gradientTop", props::color(m_gradientTop));
        p.set("gradientBottom", props::color(m_gradientBottom));
    }
}

} // namespace kt::engine::ui
