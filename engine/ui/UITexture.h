#pragma once
// A widget that shows a whole texture (a loaded picture, a capture or a render texture), or the
// picture of the material it is given. A material widget draws with no texture of its own: the
// material's main texture stands in, as code that sets one clears the widget's texture first.
//
// Prefab properties: {"texture": {"name", "width", "height"}, "shader": "...",
//                     "material": {"name": "ArtResource/...mat", "shader": "...", "mainTexture": "..."}}
#include "engine/Asset.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIWidget.h"

namespace kt::engine::ui {

class UITexture : public UIWidget {
public:
    const TexturePtr& mainTexture() const { return m_texture; }
    void setMainTexture(TexturePtr t);
    // The name of the shader the widget is drawn with; empty for the toolkit's default.
    const std::string& shaderName() const { return m_shader; }
    void setShaderName(std::string name) { m_shader = std::move(name); }
    // The material the widget is drawn with; none for the default one. The widget keeps it loaded
    // while it holds it.
    Material* material() const { return m_material.get(); }
    void setMaterial(Material* material);
    // What the widget shows: its own texture's name, else its material's main texture; empty for nothing.
    std::string pictureName() const;
    // The texture's size; nothing without a texture.
    void makePixelPerfect() override;
    bool drawsGeometry() const override { return true; }

    std::string_view typeName() const override { return "UITexture"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) override;

private:
    TexturePtr m_texture;
    std::string m_shader;
    AssetRef<Material> m_material;
};

} // namespace kt::engine::ui
