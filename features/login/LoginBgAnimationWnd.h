#pragma once
// "LoginBg": the full-screen background of the login screens with the game logo. Once the
// background picture is in place it hands over to the login flow, which opens the login or the
// account window. Input is blocked until then.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

namespace kt {

namespace engine::ui {
class UITexture;
}

class LoginBgAnimationWnd : public BaseWnd {
public:
    static constexpr float m_defaultheight = 642.0f;

    void _Awake() override;
    void _Start() override;
    void _OnDestroy() override;
    std::string_view typeName() const override { return "LoginBgAnimationWnd"; }

    // The background picture arrived (or the layout's own stays): shown, the login window next.
    void onBackgroundReady();

    bool is_destroy = false;
    engine::Ref<engine::GameObject> m_bgtexture;
    engine::Ref<engine::GameObject> m_logotexture;
    int32_t m_autoButtonFx = 0;
    bool m_handedOver = false;
};

} // namespace kt
