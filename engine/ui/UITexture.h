#pragma once
// A widget that shows a whole texture (a loaded picture, a capture or a render texture).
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
};

} // namespace kt::engine::ui
