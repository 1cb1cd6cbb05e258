#pragma once
// Button behaviours. QVButton is a toolkit button that also hands drags and presses to settable
// hooks (its own colour states run first). The scale buttons grow or shrink their target while
// pressed and follow hover; the sound button plays a click sound; the long-press button repeats
// an action while held.
#include "core/KetravoBehaviour.h"
#include "defs/SoundDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"

#include <functional>
#include <string>

namespace kt {

class QVButton : public engine::ui::UIButton {
public:
    std::function<void(engine::Vector2)> DragHandler;
    std::function<void(bool)> PressHandler;

    void OnDrag(engine::Vector2 delta) override;
    void OnPress(bool pressed) override;

    std::string_view typeName() const override { return "QVButton"; }
};

// QVButtonBigScale and QVButtonSmallScale differ only in the default pressed scale.
class QVButtonScale : public KetravoBehaviour, public engine::ui::UIEventReceiver {
public:
    engine::Ref<engine::GameObject> tweenTarget;
    engine::Vector3 hover = engine::Vector3::one();
    engine::Vector3 pressed;
    float duration = 0.001f;
    engine::Vector3 mScale = engine::Vector3::one();
    bool mStarted = false;

    void OnHover(bool over) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;

    void _Start() override;
    void _OnEnable() override;
    void _OnDisable() override;

    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

protected:
    explicit QVButtonScale(engine::Vector3 pressedScale) : pressed(pressedScale) {}

private:
    void startOnce();
    void tweenTo(engine::Vector3 scale);
};

class QVButtonBigScale : public QVButtonScale {
public:
    QVButtonBigScale() : QVButtonScale({1.15f, 1.15f, 1.15f}) {}
    std::string_view typeName() const override { return "QVButtonBigScale"; }
};

class QVButtonSmallScale : public QVButtonScale {
public:
    QVButtonSmallScale() : QVButtonScale({0.8f, 0.8f, 0.8f}) {}
    std::string_view typeName() const override { return "QVButtonSmallScale"; }
};

// Its click plays through the interface's one sound step (widget::playSound), which reaches the
// sound manager's shared slot (IBaseSoundManager::p_soundmgr).
class QVButtonSound : public KetravoBehaviour, public engine::ui::UIEventReceiver {
public:
    std::string m_defaultsoundfile = std::string(SoundDefine::CLICKSOUND);
    std::string p_soundfile;
    bool mStarted = false;

    void OnClick() override;
    void _Start() override { mStarted = true; }

    std::string_view typeName() const override { return "QVButtonSound"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;
};

class QVLongPressButton : public KetravoBehaviour {
public:
    bool m_ispress = false;
    bool m_ispressAction = false;
    float m_pressduratime = 0;
    float m_maxpresstime = 0.8f;
    float m_useitemduratime = 0;
    float m_maxuseitemtime = 0.2f;
    float m_delayTime = 1;
    std::function<void(engine::GameObject*, bool)> p_finishAction;
    std::function<void(engine::GameObject*, bool)> p_pressAction;

    void _Awake() override;
    void Update() override;
    void onPress(bool pressed);

    std::string_view typeName() const override { return "QVLongPressButton"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    void callAction(const std::function<void(engine::GameObject*, bool)>& action, bool value, const char* where);
};

} // namespace kt
