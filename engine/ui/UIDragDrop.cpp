/*
 * Carries out a drag as a chain of steps: the camera's notifications reach the item that was
 * pressed, which picks the item that moves (itself or a fresh copy) and drives that one's start,
 * move, release and end steps. The moving item remembers its former parent at the start so that
 * the release can fall back to it. The drag root is one reference shared by all items. Grids that
 * lose or gain an item are only flagged here and lay themselves out in their own Update.
 */
#include "engine/ui/UIDragDrop.h"

#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProps.h"

#include <cmath>

namespace kt::engine::ui {

namespace {
Ref<GameObject> g_dragRoot;
constexpr std::array<std::string_view, 3> RESTRICTION_NAMES = {"None", "Horizontal", "Vertical"};

void setColliderOn(GameObject* go, bool on) {
    if (auto* c = go ? go->findComponent<BoxCollider>() : nullptr) {
        c->setEnabled(on);
    }
}

void repositionGridOf(GameObject* go) {
    if (auto* g = go ? go->findComponent<UIGrid>() : nullptr) {
        g->repositionNow = true;
    }
}
} // namespace

GameObject* UIDragDropRoot::root() {
    return g_dragRoot.get();
}
void UIDragDropRoot::setRoot(GameObject* go) {
    g_dragRoot = Ref<GameObject>(go);
}

// Clears the shared root only while it is still this object. If A is enabled, then B, disabling A
// leaves B as the root.
void UIDragDropRoot::OnDisable() {
    if (g_dragRoot.get() == gameObject()) {
        g_dragRoot.reset();
    }
}

void UIDragDropItem::reparentKeepingPlace(GameObject* go, GameObject* parent) {
    if (!go || go->parent() == parent) {
        return;
    }
    // The world position has to be read before the parent changes, because the same local position
    // means another place under the new parent.
    Vector3 world = go->transform()->position();
    go->setParent(parent);
    go->transform()->setPosition(world);
}

void UIDragDropItem::OnDragStart() {
    if (!interactable || !enabled() || m_dragging) {
        return;
    }
    const UICamera::MouseOrTouch* t = UICamera::currentTouch();
    if (t) {
        Vector2 d = t->totalDelta;
        // The drag must run mainly along the allowed axis. With Horizontal, a travel of (3, 12)
        // starts nothing, so m_dragged stays unset and OnDrag ignores the moves that follow; an
        // exact diagonal such as (8, 8) passes.
        if (restriction == Restriction::Horizontal && std::fabs(d.x) < std::fabs(d.y)) {
            return;
        }
        if (restriction == Restriction::Vertical && std::fabs(d.y) < std::fabs(d.x)) {
            return;
        }
    }
    UIDragDropItem* item = this;
    if (cloneOnDrag) {
        GameObject* copy = Instantiate(gameObject(), gameObject()->parent());
        copy->transform()->setLocalPosition(transform()->localPosition());
        item = copy ? copy->findComponent<UIDragDropItem>() : nullptr;
        if (!item) {
            return;
        }
        // The copy inherits the flag; clearing it makes a later drag of the copy move it instead
        // of copying again.
        item->cloneOnDrag = false;
    }
    // Notifications keep going to the pressed object, so with cloneOnDrag the original forwards
    // them to the copy through this reference.
    m_dragged = Ref<UIDragDropItem>(item);
    item->m_dragging = true;
    item->onDragDropStart();
}

void UIDragDropItem::OnDrag(Vector2 delta) {
    UIDragDropItem* item = m_dragged.get();
    if (!item || !item->m_dragging) {
        return;
    }
    UICamera* cam = UICamera::mainCamera();
    Transform* parent = item->transform()->parent();
    if (!cam) {
        return;
    }
    // Subtracting two converted points cancels the camera's position and leaves only the movement.
    // Doing the same in the parent's space accounts for its scale: under a parent scaled by 2, a
    // world move of 10 becomes a local move of 5.
    Vector3 w0 = cam->screenToWorldPoint({0, 0});
    Vector3 w1 = cam->screenToWorldPoint(delta);
    Vector3 local = parent ? parent->InverseTransformPoint(w1) - parent->InverseTransformPoint(w0) : w1 - w0;
    if (restriction == Restriction::Horizontal) {
        local.y = 0;
    } else if (restriction == Restriction::Vertical) {
        local.x = 0;
    }
    item->onDragDropMove(local);
}

void UIDragDropItem::OnDragEnd() {
    UIDragDropItem* item = m_dragged.get();
    m_dragged.reset();
    if (!item || !item->m_dragging) {
        return;
    }
    const UICamera::MouseOrTouch* t = UICamera::currentTouch();
    // The release step is virtual and may destroy the item, so the end step runs only if this
    // reference still holds.
    Ref<UIDragDropItem> alive(item);
    item->m_dragging = false;
    item->onDragDropRelease(t ? t->current.get() : nullptr);
    if (alive) {
        alive->onDragDropEnd();
    }
}

void UIDragDropItem::onDragDropStart() {
    // Must come before the move to the root, or the former parent would be lost.
    m_parent = Ref<GameObject>(gameObject()->parent());
    setColliderOn(gameObject(), false);
    if (GameObject* root = UIDragDropRoot::root()) {
        reparentKeepingPlace(gameObject(), root);
    }
    repositionGridOf(m_parent.get());
}

void UIDragDropItem::onDragDropMove(Vector3 localDelta) {
    transform()->setLocalPosition(transform()->localPosition() + localDelta);
}

void UIDragDropItem::onDragDropRelease(GameObject* surface) {
    setColliderOn(gameObject(), true);
    UIDragDropContainer* container = nullptr;
    // The nearest container wins, starting with the surface itself, so an item dropped on a child
    // of a container still lands in it.
    for (GameObject* g = surface; g && !container; g = g->parent()) {
        container = g->findComponent<UIDragDropContainer>();
    }
    GameObject* target = container
                             ? (container->reparentTarget() ? container->reparentTarget() : container->gameObject())
                             : m_parent.get();
    reparentKeepingPlace(gameObject(), target);
    // Needed even when the item returns to its old parent, since it still sits where the finger
    // left it.
    repositionGridOf(target);
}

void UIDragDropItem::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    restriction = props::getEnum(p, "restriction", restriction, RESTRICTION_NAMES);
    cloneOnDrag = props::getBool(p, "cloneOnDrag", cloneOnDrag);
    interactable = props::getBool(p, "interactable", interactable);
}

void UIDragDropItem::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    if (restriction != Restriction::None) {
        p.set("restriction", std::string(props::enumName(restriction, RESTRICTION_NAMES)));
    }
    if (cloneOnDrag) {
        p.set("cloneOnDrag", true);
    }
    if (!interactable) {
        p.set("interactable", false);
    }
}

void UIDragDropContainer::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    props::loadLink(p, "reparentTarget", [this](GameObject* go) { m_target = Ref<GameObject>(go); });
}

void UIDragDropContainer::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    if (m_target) {
        props::saveLink(p, "reparentTarget", m_target.get());
    }
}

} // namespace kt::engine::ui
