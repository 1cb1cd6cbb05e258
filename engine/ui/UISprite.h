#pragma once
// A sprite: a picture of an atlas, named. The atlas gives the picture's natural size; a sprite
// draws whenever it names a picture (its atlas may be missing: sizes are then unknown, 0 x 0).
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>

namespace kt::engine::ui {

class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class Flip { Nothing, Horizontally, Vertically, Both };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // The atlas, found by name among the registered atlases when it is first needed.
    std::shared_ptr<UIAtlas> atlas() const;
    const std::string& atlasName() const { return m_atlasName; }
    void setAtlas(std::shared_ptr<UIAtlas> atlas);
    void setAtlasName(std::string name);

    const std::string& spriteName() const { return m_spriteName; }
    void setSpriteName(std::string name);
    // The atlas entry of the current picture; none when atlas or name is unknown.
    const SpriteData* getAtlasSprite() const;
    // The picture's natural size; (0, 0) when it is unknown.
    Vector2 nativeSize() const;

    Type type() const { return m_type; }
    void setType(Type t);
    Flip flip() const { return m_flip; }
    void setFlip(Flip f);
    FillDirection fillDirection() const { return m_fillDirection; }
    void setFillDirection(FillDirection d);
    // Clamped to 0..1 (NaN reads as 0).
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float f);
    bool invert() const { return m_invert; }
    void setInvert(bool v);

    // The natural size of the picture; an unknown picture leaves the size as it is. With the
    // aspect ratio locked, the ratio becomes the picture's.
    void makePixelPerfect() override;
    bool drawsGeometry() const override { return true; }

    std::string_view typeName() const override { return "UISprite"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) override;

private:
    std::string m_atlasName;
    mutable std::shared_ptr<UIAtlas> m_atlas;
    std::string m_spriteName;
    Type m_type = Type::Simple;
    Flip m_flip = Flip::Nothing;
    FillDirection m_fillDirection = FillDirection::Radial360;
    float m_fillAmount = 1.0f;
    bool m_invert = false;
};

} // namespace kt::engine::ui
