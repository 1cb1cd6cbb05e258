#pragma once
// Drag and drop. A drag-drop item leaves its parent for the drag root (when one is set) as its
// drag starts, follows the finger, and on release becomes a child of the container under the
// finger (its reparent target, else the container's object) or goes back to where it came from;
// it keeps its place on screen when it changes parent. Its collider is off during the drag, so
// the object under the finger is the surface below it. Subclasses override the four steps and
// call the base step where they keep the toolkit's behaviour.
#include "engine/Behaviour.h"
#include "engine/ui/UICamera.h"

namespace kt::engine::ui {

class UIDragDropItem : public Behaviour, public UIEventReceiver {
public:
    enum class Restriction { None, Horizontal, Vertical };

    Restriction restriction = Restriction::None;
    bool cloneOnDrag = false;
    bool interactable = true;

    bool isDragging() const { return m_dragging; }
    // The object the item was under when its drag started.
    GameObject* originalParent() const { return m_parent.get(); }

    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    std::string_view typeName() const override { return "UIDragDropItem"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    virtual void onDragDropStart();
    virtual void onDragDropMove(Vector3 localDelta);
    // `surface` is the object under the finger (none over nothing).
    virtual void onDragDropRelease(GameObject* surface);
    virtual void onDragDropEnd() {}

    // Moves an object under a new parent keeping its world position.
    static void reparentKeepingPlace(GameObject* go, GameObject* parent);

private:
    Ref<GameObject> m_parent;
    Ref<UIDragDropItem> m_dragged; // the item that moves (a clone with cloneOnDrag)
    bool m_dragging = false;
};

// Where items may be dropped.
class UIDragDropContainer : public Behaviour {
public:
    GameObject* reparentTarget() const { return m_target.get(); }
    void setReparentTarget(GameObject* go) { m_target = Ref<GameObject>(go); }
    std::string_view typeName() const override { return "UIDragDropContainer"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

private:
    Ref<GameObject> m_target;
};

// The object dragged items move under while they are dragged.
class UIDragDropRoot : public Behaviour {
public:
    static GameObject* root();
    static void setRoot(GameObject* go);
    void OnEnable() override { setRoot(gameObject()); }
    void OnDisable() override;
    std::string_view typeName() const override { return "UIDragDropRoot"; }
};

} // namespace kt::engine::ui
