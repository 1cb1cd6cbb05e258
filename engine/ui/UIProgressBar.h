#pragma once
// Progress bars and what derives from them. The value is clamped to 0..1 (NaN reads as 0) and,
// with a number of steps, snapped to them. The foreground shows it: a filled sprite by its fill
// amount, any other widget by its drawn region along the fill direction; a thumb sits at the end.
// A change of value runs the change list with the bar as the sender.
//
// UISlider takes presses and drags on its own collider and sets the value where the finger is
// along the bar. UIScrollBar shows a bar of `barSize` (0..1) sliding along the track.
#include "engine/Signal.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidgetContainer.h"

namespace kt::engine::ui {

class UIWidget;

class UIProgressBar : public UIWidgetContainer {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    FillDirection fillDirection = FillDirection::LeftToRight;
    Signal<> onChange;

    static UIProgressBar* current();

    UIWidget* foregroundWidget() const { return m_foreground.get(); }
    void setForegroundWidget(UIWidget* w);
    UIWidget* backgroundWidget() const { return m_background.get(); }
    void setBackgroundWidget(UIWidget* w);
    GameObject* thumb() const { return m_thumb.get(); }
    void setThumb(GameObject* t);

    int numberOfSteps() const { return m_steps; }
    void setNumberOfSteps(int n);
    float value() const { return m_value; }
    void setValue(float v) { set(v, true); }
    void set(float v, bool notify);
    // Brings the foreground and the thumb up to the value.
    virtual void forceUpdate();

    std::string_view typeName() const override { return "UIProgressBar"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void Awake() override { forceUpdate(); }
    float clampValue(float v) const;
    // The value for a screen pixel, measured along the foreground (else background) widget.
    float valueAt(Vector2 px) const;
    bool isHorizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    // Places the thumb at a fraction along the bar.
    void placeThumb(float at);

    float m_value = 1.0f;
    int m_steps = 0;
    Ref<UIWidget> m_foreground;
    Ref<UIWidget> m_background;
    Ref<GameObject> m_thumb;
};

class UISlider : public UIProgressBar, public UIEventReceiver {
public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    std::string_view typeName() const override { return "UISlider"; }
};

class UIScrollBar : public UIProgressBar, public UIEventReceiver {
public:
    float barSize() const { return m_barSize; }
    void setBarSize(float s);
    void forceUpdate() override;

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

    std::string_view typeName() const override { return "UIScrollBar"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

private:
    float m_barSize = 1.0f;
};

} // namespace kt::engine::ui
