/*
 * Fills a single quad with the whole texture and keeps the texture, shader name and material that
 * decide its look. The setters here compare pointers and call markChanged only on a real change,
 * so setting the same object again costs nothing. Loading goes through those same setters, while
 * saving writes the parts that are set, so an empty widget adds nothing beyond the base
 * properties.
 */
#include "engine/ui/UITexture.h"

#include "engine/ui/UIProps.h"

#include <memory>

namespace kt::engine::ui {

void UITexture::setMainTexture(TexturePtr t) {
    if (t != m_texture) {
        m_texture = std::move(t);
        markChanged();
    }
}

void UITexture::setMaterial(Material* material) {
    if (material != m_material.get()) {
        m_material = AssetRef<Material>(material);
        markChanged();
    }
}

std::string UITexture::pictureName() const {
    if (m_texture) {
        return m_texture->name();
    }
    if (Material* m = m_material.get()) {
        return m->properties().mainTexture();
    }
    return {};
}

// A widget that has only a material keeps its size, since the size is read from the texture alone.
void UITexture::makePixelPerfect() {
    if (m_texture) {
        setSizeRaw(m_texture->width(), m_texture->height());
    }
}

void UITexture::onFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) {
    if (!m_texture && !m_material) {
        return;
    }
    // x pairs with u 0 and z with u 1, y with v 0 and w with v 1. Vertices, uvs and the four equal
    // colours are appended in step, so the corner order must stay the same in both lists.
    Vector4 d = drawingDimensions();
    verts.push_back({d.x, d.y, 0});
    verts.push_back({d.x, d.w, 0});
    verts.push_back({d.z, d.w, 0});
    verts.push_back({d.z, d.y, 0});
    uvs.push_back({0, 0});
    uvs.push_back({0, 1});
    uvs.push_back({1, 1});
    uvs.push_back({1, 0});
    cols.insert(cols.end(), 4, drawColor());
}

void UITexture::loadProperties(const JsonValue& p) {
    UIWidget::loadProperties(p);
    if (const JsonValue* t = p.get("texture"); t && t->isObject()) {
        std::string name = props::getString(*t, "name", "");
        int w = props::getInt(*t, "width", 0);
        int h = props::getInt(*t, "height", 0);
        if (!name.empty()) {
            setMainTexture(std::make_shared<Texture>(name, w, h));
        }
    }
    // A missing shader resets the name to empty, whereas a missing texture or material leaves the
    // current one in place.
    m_shader = props::getString(p, "shader", "");
    if (const JsonValue* m = p.get("material"); m && m->isObject()) {
        // A copy gets a material of its own with the same look, as the copied one had.
        auto made =
            std::make_unique<Material>(props::getString(*m, "name", "(Material)"), props::getString(*m, "shader", ""));
        made->properties().setMainTexture(props::getString(*m, "mainTexture", ""));
        setMaterial(AssetStore::adopt(std::move(made)));
    }
}

void UITexture::saveProperties(JsonValue& p) const {
    UIWidget::saveProperties(p);
    if (m_texture) {
        JsonValue t = JsonValue::object();
        t.set("name", m_texture->name());
        t.set("width", m_texture->width());
        t.set("height", m_texture->height());
        p.set("texture", std::move(t));
    }
    if (!m_shader.empty()) {
        p.set("shader", m_shader);
    }
    if (Material* m = m_material.get()) {
        JsonValue mat = JsonValue::object();
        mat.set("name", m->assetPath());
        mat.set("shader", m->shaderName());
        mat.set("mainTexture", m->properties().mainTexture());
        p.set("material", std::move(mat));
    }
}

} // namespace kt::engine::ui
