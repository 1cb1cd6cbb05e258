#pragma once
// Per-object handlers for the interface camera's notifications. Assigning a handler replaces the
// one before (features rely on that); `get` adds the listener when the object has none.
#include "engine/Behaviour.h"
#include "engine/ui/UICamera.h"

#include <functional>

namespace kt::engine::ui {

class UIEventListener : public Behaviour, public UIEventReceiver {
public:
    using VoidDelegate = std::function<void(GameObject*)>;
    using BoolDelegate = std::function<void(GameObject*, bool)>;
    using VectorDelegate = std::function<void(GameObject*, Vector2)>;
    using ObjectDelegate = std::function<void(GameObject*, GameObject*)>;

    VoidDelegate onClick;
    BoolDelegate onPress;
    VectorDelegate onDrag;
    VoidDelegate onDragStart;
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;
    BoolDelegate onHover;
    BoolDelegate onSelect;

    static UIEventListener* get(GameObject* go);

    void OnClick() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDragStart() override;
    void OnDragEnd() override;
    void OnDrop(GameObject* dragged) override;
    void OnHover(bool over) override;
    void OnSelect(bool selected) override;

    std::string_view typeName() const override { return "UIEventListener"; }
};

} // namespace kt::engine::ui
