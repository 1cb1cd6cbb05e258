#pragma once
// A two-state switch flipped by a tap or by a sideways drag: a drag to the right turns it on, to
// the left off; the tap that ends a drag is ignored. Its sprite shows the state.
#include "core/KetravoBehaviour.h"
#include "defs/SettingDefine.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace kt {

namespace engine::ui {
class UISprite;
}

class QVSlipButton : public KetravoBehaviour {
public:
    using SettingOpenTag = SettingDefine::SettingOpenTag;

    std::string_view typeName() const override { return "QVSlipButton"; }

    // Called with the state after each tap or drag.
    std::function<void(SettingOpenTag)> p_changeAction;

    // Finds the sprite and attaches the input on first use, then shows the state.
    void setData(SettingOpenTag tag);
    // Shows the open sprite for OPEN and the closed one for anything else; the state is kept.
    void setState(SettingOpenTag tag);
    SettingOpenTag tag() const { return m_tag; }

    void onPress(bool pressed);
    void onDragStart();
    void onDrag(float dx);
    void onDragEnd();
    void onClickSlip();

private:
    void init();

    engine::Ref<engine::ui::UISprite> m_slipSp;
    std::string m_openPath{SettingDefine::OPENPATH};
    std::string m_closePath{SettingDefine::CLOTHPATH};
    bool m_isinit = false;
    float m_dragdis = 0.0f;
    bool m_haddrag = false;
    SettingOpenTag m_tag = SettingOpenTag::CLOSE;
};

} // namespace kt
