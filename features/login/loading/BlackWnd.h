#pragma once
// The full-screen black backdrop the window framework puts under the topmost window that asks for
// a darkened background.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/UIServices.h"

namespace kt {

class BlackWnd : public BlackWndBase {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "BlackWnd"; }

    // Keeps the sprite's colour and sets its alpha (0..1).
    void setBlackValue(float value) override;

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::ui::UISprite> m_blackSp;
};

} // namespace kt
