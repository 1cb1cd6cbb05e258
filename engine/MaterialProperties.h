#pragma once
// The named shader properties of a material (integers, floats, colours, texture offsets) and its
// main texture.
// Setting one is a visual call: it is kept here, where code reads it back, and recorded.
#include "engine/Math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kt::engine {

class Object;

class MaterialProperties {
public:
    explicit MaterialProperties(const Object* owner = nullptr) : m_owner(owner) {}

    void setInt(const std::string& name, int32_t v);
    void setFloat(const std::string& name, float v);
    void setColor(const std::string& name, Color v);
    std::optional<int32_t> getInt(std::string_view name) const;
    std::optional<float> getFloat(std::string_view name) const;
    std::optional<Color> getColor(std::string_view name) const;
    bool hasProperty(std::string_view name) const;

    const std::string& mainTexture() const { return m_mainTexture; }
    void setMainTexture(std::string name) { m_mainTexture = std::move(name); }
    // Where a texture property's picture starts, in texture coordinates; (0, 0) until set.
    void setTextureOffset(const std::string& name, Vector2 offset);
    Vector2 getTextureOffset(std::string_view name) const;
    // Every property and the main texture of `other`, recorded as nothing new is shown.
    void copyFrom(const MaterialProperties& other);

    const std::map<std::string, int32_t, std::less<>>& ints() const { return m_ints; }
    const std::map<std::string, float, std::less<>>& floats() const { return m_floats; }
    const std::map<std::string, Color, std::less<>>& colors() const { return m_colors; }
    const std::map<std::string, Vector2, std::less<>>& textureOffsets() const { return m_offsets; }

private:
    const Object* m_owner;
    std::map<std::string, int32_t, std::less<>> m_ints;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, Vector2, std::less<>> m_offsets;
    std::string m_mainTexture;
};

} // namespace kt::engine
