#pragma once
// The full-screen backdrop that shows a blurred picture of the screen under the topmost window
// that asks for one. A texture given before the component is ready shows once it is.
#include "engine/Ref.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/DrawsWhenReady.h"
#include "ui/windows/UIServices.h"

namespace kt {

class BlurWnd : public BlurWndBase, public DrawsWhenReady {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "BlurWnd"; }

    void setBlurTexture(engine::ui::TexturePtr texture) override;
    // Shows the kept texture.
    void initTexture();
    void closeBlur();

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::ui::UITexture> m_texture;
    engine::ui::TexturePtr m_blurtexture;

private:
    void drawWhenReady() override { initTexture(); }
};

} // namespace kt
