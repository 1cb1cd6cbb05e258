/*
 * Turns a picture name, an atlas name and the fill and flip settings into one quad for the fill
 * pass. The atlas name is the lasting setting and the atlas pointer a cache resolved from it on
 * demand, which the size queries read through. Geometry does not consult the atlas, so a named
 * picture still yields a quad when its atlas is not found. Apart from setAtlas, the setters mark
 * the widget changed only when the value differs, which spares needless rebuilds.
 */
#include "engine/ui/UISprite.h"

#include "engine/ui/UIProps.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
// The names in these three tables stand in the order of the enumerators in the header; keep both
// in step, since properties are loaded and saved through them.
constexpr std::array<std::string_view, 5> TYPE_NAMES = {"Simple", "Sliced", "Tiled", "Filled", "Advanced"};
constexpr std::array<std::string_view, 4> FLIP_NAMES = {"Nothing", "Horizontally", "Vertically", "Both"};
constexpr std::array<std::string_view, 5> FILL_NAMES = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
} // namespace

std::shared_ptr<UIAtlas> UISprite::atlas() const {
    // A failed lookup is tried again on the next call, so an atlas registered later is still
    // picked up. With an empty name the stored pointer is returned as it is.
    if ((!m_atlas || m_atlas->name() != m_atlasName) && !m_atlasName.empty()) {
        m_atlas = UIAtlas::find(m_atlasName);
    }
    return m_atlas;
}

void UISprite::setAtlas(std::shared_ptr<UIAtlas> atlas) {
    // The name has to be read before the move below empties the parameter.
    m_atlasName = atlas ? atlas->name() : std::string();
    m_atlas = std::move(atlas);
    markChanged();
}

void UISprite::setAtlasName(std::string name) {
    if (name != m_atlasName) {
        m_atlasName = std::move(name);
        // Without this reset, an empty new name would skip the lookup in atlas() and keep
        // returning the old atlas.
        m_atlas.reset();
        markChanged();
    }
}

void UISprite::setSpriteName(std::string name) {
    if (name != m_spriteName) {
        m_spriteName = std::move(name);
        markChanged();
    }
}

const SpriteData* UISprite::getAtlasSprite() const {
    auto a = atlas();
    return a ? a->getSprite(m_spriteName) : nullptr;
}

Vector2 UISprite::nativeSize() const {
    const SpriteData* d = getAtlasSprite();
    return d ? Vector2{static_cast<float>(d->width), static_cast<float>(d->height)} : Vector2{0, 0};
}

void UISprite::setType(Type t) {
    if (t != m_type) {
        m_type = t;
        markChanged();
    }
}

void UISprite::setFlip(Flip f) {
    if (f != m_flip) {
        m_flip = f;
        markChanged();
    }
}

void UISprite::setFillDirection(FillDirection d) {
    if (d != m_fillDirection) {
        m_fillDirection = d;
        markChanged();
    }
}

void UISprite::setFillAmount(float f) {
    // Infinity also becomes 0, not 1. Letting NaN through would defeat the comparison below, as
    // NaN differs even from itself.
    f = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
    if (f != m_fillAmount) {
        m_fillAmount = f;
        markChanged();
    }
}

void UISprite::setInvert(bool v) {
    if (v != m_invert) {
        m_invert = v;
        markChanged();
    }
}

void UISprite::makePixelPerfect() {
    const SpriteData* d = getAtlasSprite();
    if (!d) {
        return;
    }
    setSizeRaw(d->width, d->height);
    // A 120 x 60 picture sets the ratio to 2; a height of 0 keeps the old ratio instead of
    // dividing by zero.
    if (keepAspectRatio() != AspectRatioSource::Free && d->height > 0) {
        setAspectRatio(static_cast<float>(d->width) / static_cast<float>(d->height));
    }
}

void UISprite::onFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) {
    if (m_spriteName.empty()) {
        return;
    }
    Vector4 d = drawingDimensions();
    if (m_type == Type::Filled) {
        if (m_fillAmount <= 0.0f) {
            // With no vertices added, the fill pass gives the sprite no draw call.
            return;
        }
        if (m_fillDirection == FillDirection::Horizontal) {
            // The quad is cut from one side: from x -50 to 50 at 0.25, w is 25, leaving -50 to
            // -25, or 25 to 50 when inverted.
            float w = (d.z - d.x) * m_fillAmount;
            d = m_invert ? Vector4{d.z - w, d.y, d.z, d.w} : Vector4{d.x, d.y, d.x + w, d.w};
        } else if (m_fillDirection == FillDirection::Vertical) {
            float h = (d.w - d.y) * m_fillAmount;
            d = m_invert ? Vector4{d.x, d.w - h, d.z, d.w} : Vector4{d.x, d.y, d.z, d.y + h};
        }
    }
    verts.push_back({d.x, d.y, 0});
    verts.push_back({d.x, d.w, 0});
    verts.push_back({d.z, d.w, 0});
    verts.push_back({d.z, d.y, 0});
    // A flip swaps texture coordinates only; the corners keep their places and their order, which
    // the coordinates and colours below must match.
    bool fx = m_flip == Flip::Horizontally || m_flip == Flip::Both;
    bool fy = m_flip == Flip::Vertically || m_flip == Flip::Both;
    float u0 = fx ? 1.0f : 0.0f, u1 = fx ? 0.0f : 1.0f;
    float v0 = fy ? 1.0f : 0.0f, v1 = fy ? 0.0f : 1.0f;
    uvs.push_back({u0, v0});
    uvs.push_back({u0, v1});
    uvs.push_back({u1, v1});
    uvs.push_back({u1, v0});
    Color c = drawColor();
    cols.insert(cols.end(), 4, c);
}

void UISprite::loadProperties(const JsonValue& p) {
    UIWidget::loadProperties(p);
    // Current values serve as defaults, so absent keys change nothing. The setter also drops the
    // cached atlas when the name differs.
    setAtlasName(props::getString(p, "atlas", m_atlasName));
    setSpriteName(props::getString(p, "spriteName", m_spriteName));
    m_type = props::getEnum(p, "spriteType", m_type, TYPE_NAMES);
    m_flip = props::getEnum(p, "flip", m_flip, FLIP_NAMES);
    m_fillDirection = props::getEnum(p, "fillDirection", m_fillDirection, FILL_NAMES);
    setFillAmount(props::getFloat(p, "fillAmount", m_fillAmount));
    m_invert = props::getBool(p, "invert", m_invert);
}

void UISprite::saveProperties(JsonValue& p) const {
    UIWidget::saveProperties(p);
    p.set("atlas", m_atlasName);
    p.set("spriteName", m_spriteName);
    p.set("spriteType", std::string(props::enumName(m_type, TYPE_NAMES)));
    if (m_flip != Flip::Nothing) {
        p.set("flip", std::string(props::enumName(m_flip, FLIP_NAMES)));
    }
    // Fill settings are written for filled sprites only; other types do not keep them through a
    // save.
    if (m_type == Type::Filled) {
        p.set("fillDirection", std::string(props::enumName(m_fillDirection, FILL_NAMES)));
        p.set("fillAmount", static_cast<double>(m_fillAmount));
        p.set("invert", m_invert);
    }
}

} // namespace kt::engine::ui
