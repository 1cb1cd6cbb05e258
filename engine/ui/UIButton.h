#pragma once
// Buttons. UIButtonColor tints its target widget by state (normal = the default colour, hover,
// pressed, disabled); the colours apply at once. UIButton adds the state sprites of its target
// sprite, the enabled switch (which switches the collider) and the click list. Subclasses that
// override the notifications call these first, so the colour states run before their own code.
#include "engine/Behaviour.h"
#include "engine/Signal.h"
#include "engine/ui/UICamera.h"

#include <string>

namespace kt::engine::ui {

class UIWidget;

class UIButtonColor : public Behaviour, public UIEventReceiver {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
    Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    float duration = 0.2f;

    // The object whose widget is tinted; this object when unset.
    GameObject* tweenTarget() const;
    void setTweenTarget(GameObject* go);
    // The normal colour: the target widget's colour when the button first needs it, unless set.
    Color defaultColor() const;
    void setDefaultColor(Color c);
    void setHoverColor(Color c);
    void setPressedColor(Color c);
    void setDisabledColor(Color c);

    State state() const { return m_state; }
    virtual void setState(State s, bool instant = true);
    virtual bool isEnabled() const { return enabled(); }
    virtual void setIsEnabled(bool on);

    void OnPress(bool isPressed) override;
    void OnHover(bool over) override;

    std::string_view typeName() const override { return "UIButtonColor"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void Awake() override { init(); }
    void OnEnable() override;
    void OnDisable() override;
    void init() const;
    UIWidget* targetWidget() const;
    // Applies the look of a state to the target.
    virtual void applyState(State s);
    Color colorOf(State s) const;

    mutable bool m_inited = false;
    mutable bool m_defaultSet = false;
    mutable Color m_defaultColor = Color::white();
    State m_state = State::Normal;
    Ref<GameObject> m_tweenTarget;
};

class UIButton : public UIButtonColor {
public:
    // The button whose click list is running.
    static UIButton* current();

    bool dragHighlight = false;
    bool pixelSnap = false;
    Signal<> onClick;

    // The sprite names of the states; an empty one keeps the normal sprite.
    const std::string& normalSprite() const;
    void setNormalSprite(std::string name);
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;

    // Enabled and, with a collider, the collider enabled. Switching it switches the collider (the
    // component without one) and shows the disabled or the normal state.
    bool isEnabled() const override;
    void setIsEnabled(bool on) override;

    void OnClick() override;

    std::string_view typeName() const override { return "UIButton"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void applyState(State s) override;

private:
    mutable bool m_normalCaptured = false;
    mutable std::string m_normalSprite;
};

} // namespace kt::engine::ui
