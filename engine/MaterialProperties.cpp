/*
 * Keeps a material's values in one map per type and reports each integer, float, colour and offset
 * set to VisualRecorder, with the owner and the values as text. The getters answer from the maps
 * alone. As the maps are separate, one name can hold an integer and a float at once, and setting
 * one leaves the other as it was.
 */
#include "engine/MaterialProperties.h"

#include "engine/VisualRecorder.h"

#include <fmt/format.h>

namespace kt::engine {

// Setting the value already held is recorded again, since old and new are not compared.
void MaterialProperties::setInt(const std::string& name, int32_t v) {
    m_ints[name] = v;
    VisualRecorder::record("material.int", m_owner, fmt::format("{} {}", name, v));
}

void MaterialProperties::setFloat(const std::string& name, float v) {
    m_floats[name] = v;
    VisualRecorder::record("material.float", m_owner, fmt::format("{} {}", name, v));
}

void MaterialProperties::setColor(const std::string& name, Color v) {
    m_colors[name] = v;
    VisualRecorder::record("material.color", m_owner, fmt::format("{} {} {} {} {}", name, v.r, v.g, v.b, v.a));
}

void MaterialProperties::setTextureOffset(const std::string& name, Vector2 offset) {
    m_offsets[name] = offset;
    VisualRecorder::record("material.offset", m_owner, fmt::format("{} {} {}", name, offset.x, offset.y));
}

Vector2 MaterialProperties::getTextureOffset(std::string_view name) const {
    auto it = m_offsets.find(name);
    return it == m_offsets.end() ? Vector2() : it->second;
}

// An empty result means the name was not set as an integer, which a caller can tell from a stored
// 0.
std::optional<int32_t> MaterialProperties::getInt(std::string_view name) const {
    auto it = m_ints.find(name);
    return it == m_ints.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

std::optional<float> MaterialProperties::getFloat(std::string_view name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> MaterialProperties::getColor(std::string_view name) const {
    auto it = m_colors.find(name);
    return it == m_colors.end() ? std::nullopt : std::optional<Color>(it->second);
}

bool MaterialProperties::hasProperty(std::string_view name) const {
    return m_ints.count(name) || m_floats.count(name) || m_colors.count(name);
}

// Names that `other` lacks vanish here too. m_owner stays, so later sets are still recorded
// against this material's own owner.
void MaterialProperties::copyFrom(const MaterialProperties& other) {
    m_ints = other.m_ints;
    m_floats = other.m_floats;
    m_colors = other.m_colors;
    m_offsets = other.m_offsets;
    m_mainTexture = other.m_mainTexture;
}

} // namespace kt::engine
