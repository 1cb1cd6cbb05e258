#pragma once
// The tween kinds: local (or world) position, local scale, alpha of the widget or panel on the
// object, local Euler angles (each angle lerped, no wrapping: 0 to -2520 turns seven times), and
// the colour of the widget on the object. Values are from * (1 - f) + to * f of the curved factor.
// `begin` starts the first tween of a kind on an object from its current value towards a target.
#include "engine/Math.h"
#include "engine/ui/UITweener.h"

namespace kt::engine::ui {

class UIRect;
class UIWidget;

class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void setValue(Vector3 v);
    static TweenPosition* begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);

    std::string_view typeName() const override { return "TweenPosition"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onUpdate(float f, bool finished) override;
};

class TweenScale : public UITweener {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void setValue(Vector3 v);
    static TweenScale* begin(GameObject* go, float duration, Vector3 scale);

    std::string_view typeName() const override { return "TweenScale"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onUpdate(float f, bool finished) override;
};

class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    // The alpha of the widget (else the panel) on the object; 1 without one.
    float value() const;
    void setValue(float a);
    static TweenAlpha* begin(GameObject* go, float duration, float alpha);

    std::string_view typeName() const override { return "TweenAlpha"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onUpdate(float f, bool finished) override;

private:
    UIRect* target() const;
};

class TweenRotation : public UITweener {
public:
    Vector3 from;
    Vector3 to;

    Vector3 value() const;
    void setValue(Vector3 euler);
    static TweenRotation* begin(GameObject* go, float duration, Vector3 euler);

    std::string_view typeName() const override { return "TweenRotation"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onUpdate(float f, bool finished) override;
};

class TweenColor : public UITweener {
public:
    Color from = Color::white();
    Color to = Color::white();

    // The colour of the widget on the object (or the first one below it); white without one.
    Color value() const;
    void setValue(Color c);
    static TweenColor* begin(GameObject* go, float duration, Color color);

    std::string_view typeName() const override { return "TweenColor"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    void onUpdate(float f, bool finished) override;

private:
    UIWidget* target() const;
};

} // namespace kt::engine::ui
