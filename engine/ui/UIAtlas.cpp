/*
 * Builds atlases from JSON text and keeps a process-wide registry of them by name. Parsing and
 * registering are separate steps: fromJson only returns the atlas, and find sees it after
 * registerAtlas has stored it. Inside an atlas the sprites sit in a vector in listing order, next
 * to a map from name to vector index, and addSprite fills both together so that the indices stay
 * right.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/Console.h"
#include "engine/Json.h"

#include <map>

namespace kt::engine::ui {

namespace {
std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>>& atlases() {
    // A function-local static is built on first use, so registering works even during static
    // initialisation. std::less<> lets find look up a string_view without building a string.
    static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> a;
    return a;
}

// Natural sizes beyond this are taken as broken content.
constexpr int64_t MAX_SIDE = 16384;

// The long key is tried only when the short one is absent, so a bad "w" fails even beside a good
// "width". 0 and 16384 pass, -1 and 16385 fail, and `out` is written only on success.
bool readSide(const JsonValue& s, const char* shortKey, const char* longKey, int& out) {
    const JsonValue* v = s.get(shortKey);
    if (!v) {
        v = s.get(longKey);
    }
    if (!v || !v->isIntegral()) {
        return false;
    }
    int64_t n = v->asInt(-1);
    if (n < 0 || n > MAX_SIDE) {
        return false;
    }
    out = static_cast<int>(n);
    return true;
}
} // namespace

bool UIAtlas::addSprite(SpriteData sprite) {
    if (m_index.count(sprite.name)) {
        return false;
    }
    // The size before the push is the slot the sprite is about to take. This must precede the
    // push, which moves the name away.
    m_index.emplace(sprite.name, m_sprites.size());
    m_sprites.push_back(std::move(sprite));
    return true;
}

// The pointer leads into the vector, so a later addSprite may reallocate and invalidate it.
const SpriteData* UIAtlas::getSprite(std::string_view name) const {
    auto it = m_index.find(std::string(name));
    return it == m_index.end() ? nullptr : &m_sprites[it->second];
}

std::vector<std::string> UIAtlas::getListOfSprites(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto& s : m_sprites) {
        if (prefix.empty() || std::string_view(s.name).starts_with(prefix)) {
            out.push_back(s.name);
        }
    }
    return out;
}

void UIAtlas::registerAtlas(std::shared_ptr<UIAtlas> atlas) {
    if (atlas) {
        // The key is copied before the pointer is moved from. A second atlas of the same name
        // replaces the first in the registry.
        std::string key = atlas->name();
        atlases()[key] = std::move(atlas);
    }
}

std::shared_ptr<UIAtlas> UIAtlas::find(std::string_view name) {
    auto it = atlases().find(name);
    return it == atlases().end() ? nullptr : it->second;
}

void UIAtlas::unregisterAll() {
    atlases().clear();
}

std::shared_ptr<UIAtlas> UIAtlas::fromJson(std::string_view json, std::string_view source) {
    auto fail = [&](const std::string& why) {
        Console::error("atlas " + std::string(source) + ": " + why);
        return std::shared_ptr<UIAtlas>();
    };
    auto parsed = parseJson(json);
    if (!parsed) {
        return fail(parsed.error().message);
    }
    const JsonValue& doc = *parsed;
    const JsonValue* name = doc.get("name");
    const JsonValue* sprites = doc.get("sprites");
    if (!name || !name->isString() || name->asString().empty()) {
        return fail("no name");
    }
    if (!sprites || !sprites->isArray()) {
        return fail("no sprite list");
    }
    auto atlas = std::make_shared<UIAtlas>(name->asString());
    for (size_t i = 0; i < sprites->size(); ++i) {
        const JsonValue& s = *sprites->at(i);
        const JsonValue* sn = s.get("name");
        if (!sn || !sn->isString() || sn->asString().empty()) {
            return fail("sprite " + std::to_string(i) + " has no name");
        }
        SpriteData d;
        d.name = sn->asString();
        if (!readSide(s, "w", "width", d.width) || !readSide(s, "h", "height", d.height)) {
            return fail("sprite " + d.name + " has no valid size");
        }
        if (const JsonValue* b = s.get("border")) {
            // The pointers follow the order of the JSON array: [1, 2, 3, 4] gives left 1, bottom
            // 2, right 3, top 4.
            int* sides[4] = {&d.borderLeft, &d.borderBottom, &d.borderRight, &d.borderTop};
            if (!b->isArray() || b->size() != 4) {
                return fail("sprite " + d.name + " has a border that is not four numbers");
            }
            for (size_t k = 0; k < 4; ++k) {
                int64_t v = b->at(k)->asInt(-1);
                if (!b->at(k)->isIntegral() || v < 0 || v > MAX_SIDE) {
                    return fail("sprite " + d.name + " has an invalid border");
                }
                *sides[k] = static_cast<int>(v);
            }
        }
        // Kept for the warning, because `d` has been moved from by then.
        std::string spriteName = d.name;
        if (!atlas->addSprite(std::move(d))) {
            Console::warning("atlas " + std::string(source) + ": sprite " + spriteName +
                             " is listed twice; the first entry is kept");
        }
    }
    return atlas;
}

} // namespace kt::engine::ui
