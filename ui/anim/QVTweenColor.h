#pragma once
// A colour flash that ends by itself: within each interval the colour slides from the colour the
// target had when the component was made towards the flash colour, then jumps back; after the
// duration the original colour returns and the component switches itself off.
//
// The target is the toolkit widget on the object, else the first widget among its children;
// without one the colour reads black and writes nothing.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"

namespace kt {

namespace engine::ui {
class UIWidget;
}

class QVTweenColor : public KetravoBehaviour {
public:
    engine::Color from = engine::Color::white();
    float duration = 1.0f;
    float interval = 0.2f;
    engine::Color backcolor = engine::Color::white();
    bool mCached = false;
    engine::Ref<engine::ui::UIWidget> mWidget;
    double mStartTime = 0;

    engine::Color value();
    void setValue(engine::Color c);
    // (Re)starts the flashing.
    void start();

    void _Awake() override;
    void _OnEnable() override;
    void _OnDisable() override;
    void _OnDestroy() override;
    void Update() override;

    std::string_view typeName() const override { return "QVTweenColor"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    void cache();
};

} // namespace kt
