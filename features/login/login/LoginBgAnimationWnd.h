#pragma once
// "LoginBg": the full-screen background of the login screens with the game logo; both pictures
// can be replaced per release through the configuration. Once the background picture is in place
// it hands over to the login flow, which opens the login or the account window; input is blocked
// until then. Without a configured picture the cover effect plays over the layout's own.
#include "engine/Ref.h"
#include "engine/ui/UITexture.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>

namespace kt {

class LoginBgAnimationWnd : public BaseWnd {
public:
    static constexpr float m_defaultheight = 642.0f;
    static constexpr const char* COVER_FX = "fengmian_FX";
    // The logo's size and height over a configured background.
    static constexpr int LOGO_W = 419;
    static constexpr int LOGO_H = 255;
    static constexpr float LOGO_Y = 70.0f;

    void _Awake() override;
    void _Start() override;
    void _OnDestroy() override;
    std::string_view typeName() const override { return "LoginBgAnimationWnd"; }

    void onBackgroundReady(engine::ui::TexturePtr picture);
    void onLogoReady(engine::ui::TexturePtr picture);

    bool is_destroy = false;
    engine::Ref<engine::ui::UITexture> m_bgtexture;
    engine::Ref<engine::ui::UITexture> m_logotexture;
    int32_t m_autoButtonFx = 0;
    bool m_handedOver = false;

private:
    void addCoverEffect();
};

} // namespace kt
