#pragma once
// A check box or, with a group number, one of a set of radio choices: setting one of a group on
// sets the others off, and a group member cannot be switched off by itself unless the group may
// be left empty. The check mark's alpha follows the value, at once with `instantTween`, else by a
// 0.15 s alpha tween. Changes run the change list with the toggle as the sender.
#include "engine/Signal.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidgetContainer.h"

#include <vector>

namespace kt::engine::ui {

class UIWidget;

class UIToggle : public UIWidgetContainer, public UIEventReceiver {
public:
    int group = 0;
    bool startsActive = false;
    bool instantTween = false;
    bool optionCanBeNone = false;
    Signal<> onChange;

    static UIToggle* current();
    // Among the enabled toggles on active objects.
    static UIToggle* getActiveToggle(int group);
    static const std::vector<UIToggle*>& list();

    UIWidget* activeSprite() const { return m_activeSprite.get(); }
    void setActiveSprite(UIWidget* w);

    bool value() const { return m_value; }
    // A group member that is on stays on unless the group may be empty.
    void setValue(bool v);
    // Sets the state; `notify` runs the change list.
    void set(bool state, bool notify = true);

    void OnClick() override;

    std::string_view typeName() const override { return "UIToggle"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

    ~UIToggle() override;

protected:
    void onAttached() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void showMark(bool instant);
    Ref<UIWidget> m_activeSprite;
    bool m_value = false;
    bool m_awoken = false;
};

} // namespace kt::engine::ui
