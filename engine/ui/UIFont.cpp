/*
 * Keeps a registry of fonts by name and builds bitmap fonts from JSON. Parsing and registering are
 * separate steps: a parsed font can be found by name only after registerFont. The registry shares
 * ownership, so a font that is replaced or unregistered lives on while someone still holds it.
 */
#include "engine/ui/UIFont.h"

#include "engine/Console.h"
#include "engine/Json.h"
#include "engine/Text.h"

#include <cmath>
#include <map>

namespace kt::engine::ui {

namespace {
// Built on first use, so it is ready whenever the first font is registered. The transparent
// std::less<> lets find look up a string_view without making a string.
std::map<std::string, std::shared_ptr<UIFont>, std::less<>>& fonts() {
    static std::map<std::string, std::shared_ptr<UIFont>, std::less<>> f;
    return f;
}
} // namespace

// Leaves `advance` untouched when the glyph is missing, so read it only after a true result.
bool UIFont::glyphAdvance(char32_t c, float& advance) const {
    auto it = m_glyphs.find(c);
    if (it == m_glyphs.end()) {
        return false;
    }
    advance = it->second;
    return true;
}

// A font with a name already taken replaces the earlier one; null is ignored.
void UIFont::registerFont(std::shared_ptr<UIFont> font) {
    if (font) {
        std::string key = font->name();
        fonts()[key] = std::move(font);
    }
}

std::shared_ptr<UIFont> UIFont::find(std::string_view name) {
    auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : it->second;
}

void UIFont::unregisterAll() {
    fonts().clear();
}

std::shared_ptr<UIFont> UIFont::fromJson(std::string_view json, std::string_view source) {
    auto fail = [&](const std::string& why) {
        Console::error("font " + std::string(source) + ": " + why);
        return std::shared_ptr<UIFont>();
    };
    auto parsed = parseJson(json);
    if (!parsed) {
        return fail(parsed.error().message);
    }
    const JsonValue& doc = *parsed;
    const JsonValue* name = doc.get("name");
    const JsonValue* size = doc.get("size");
    const JsonValue* glyphs = doc.get("glyphs");
    if (!name || !name->isString() || name->asString().empty()) {
        return fail("no name");
    }
    if (!size || !size->isIntegral() || size->asInt() <= 0 || size->asInt() > 4096) {
        return fail("the size must be a whole number from 1 to 4096");
    }
    if (!glyphs || !glyphs->isObject()) {
        return fail("no glyph table");
    }
    auto font = std::make_shared<UIFont>(name->asString(), static_cast<int>(size->asInt()));
    // One bad glyph rejects the whole font, so callers get either a complete table or null.
    for (const auto& [key, value] : glyphs->members()) {
        size_t i = 0;
        if (key.empty()) {
            return fail("an empty glyph key");
        }
        char32_t c = engine::text::nextCodePoint(key, i);
        // The decoder moves i past one character; for "AB" it stops at 1 of 2 and the key is
        // refused. A key that is U+FFFD itself is refused too.
        if (i != key.size() || c == 0xFFFD) {
            return fail("glyph key \"" + key + "\" is not one character");
        }
        double adv = value.asDouble(-1.0);
        // Zero is a valid advance.
        if (!value.isNumber() || !std::isfinite(adv) || adv < 0 || adv > 4096) {
            return fail("glyph \"" + key + "\" has no valid advance");
        }
        font->setGlyph(c, static_cast<float>(adv));
    }
    return font;
}

} // namespace kt::engine::ui
