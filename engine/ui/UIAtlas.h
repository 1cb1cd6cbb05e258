#pragma once
// Sprite atlases as content: the sprite names of an atlas in atlas order, each with its natural
// size in pixels and its border. No pixels are kept. Sprites refer to their atlas by name.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kt::engine::ui {

struct SpriteData {
    std::string name;
    int width = 0;
    int height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class UIAtlas {
public:
    explicit UIAtlas(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // Adds a sprite; a name already present keeps its first entry (false).
    bool addSprite(SpriteData sprite);
    const SpriteData* getSprite(std::string_view name) const;
    const std::vector<SpriteData>& spriteList() const { return m_sprites; }
    // Names in atlas order, all of them or those starting with `prefix`.
    std::vector<std::string> getListOfSprites(std::string_view prefix = {}) const;

    static void registerAtlas(std::shared_ptr<UIAtlas> atlas);
    static std::shared_ptr<UIAtlas> find(std::string_view name);
    static void unregisterAll();

    // {"name": "Common", "sprites": [{"name": "icon", "w": 64, "h": 64, "border": [l, b, r, t]}, ...]}.
    // None (an error logged with `source`) for a malformed file; a duplicate sprite name is logged
    // and its first entry kept.
    static std::shared_ptr<UIAtlas> fromJson(std::string_view json, std::string_view source);

private:
    std::string m_name;
    std::vector<SpriteData> m_sprites;
    std::unordered_map<std::string, size_t> m_index;
};

} // namespace kt::engine::ui
