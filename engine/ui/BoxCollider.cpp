/*
 * Keeps a registry of attached box colliders, tests world points against a box, and fits a box to
 * a widget's rectangle. Attaching adds a collider to the registry and destruction takes it out, so
 * the raw pointers handed out by all() do not outlive their objects.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/ui/UIProps.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

namespace kt::engine::ui {

namespace {
// Created on first use, so it does not depend on the order in which statics are initialised.
std::vector<BoxCollider*>& colliders() {
    static std::vector<BoxCollider*> c;
    return c;
}
} // namespace

void BoxCollider::onAttached() {
    UISystem::ensure();
    colliders().push_back(this);
}

BoxCollider::~BoxCollider() {
    std::erase(colliders(), this);
}

const std::vector<BoxCollider*>& BoxCollider::all() {
    return colliders();
}

bool BoxCollider::isActive() const {
    return m_enabled && gameObject() && gameObject()->activeInHierarchy();
}

bool BoxCollider::containsWorldPoint(Vector3 world) const {
    // Testing in local space lets the box follow the object's position, rotation and scale. Edges
    // count as inside, and a negative size acts like a positive one: centre 10 with size 40 or -40
    // covers -10 to 30.
    Vector3 l = transform()->InverseTransformPoint(world);
    return std::fabs(l.x - m_center.x) <= std::fabs(m_size.x) * 0.5f &&
           std::fabs(l.y - m_center.y) <= std::fabs(m_size.y) * 0.5f;
}

BoxCollider* BoxCollider::addWidgetCollider(GameObject* go) {
    if (!go) {
        return nullptr;
    }
    BoxCollider* c = go->GetOrAddComponent<BoxCollider>();
    // Without a widget the collider is still returned, with its box unchanged.
    updateWidgetCollider(go);
    return c;
}

void BoxCollider::updateWidgetCollider(GameObject* go) {
    BoxCollider* c = go ? go->findComponent<BoxCollider>() : nullptr;
    UIWidget* w = go ? go->findComponent<UIWidget>() : nullptr;
    if (!c || !w) {
        return;
    }
    // Corners 0 and 2 are opposite: (0,0) and (100,40) give centre (50,20) and size 100 by 40.
    Corners lc = w->localCorners();
    c->setCenter({(lc[0].x + lc[2].x) * 0.5f, (lc[0].y + lc[2].y) * 0.5f, 0});
    c->setSize({lc[2].x - lc[0].x, lc[2].y - lc[0].y, 0});
}

void BoxCollider::loadProperties(const JsonValue& p) {
    // The current value is the fallback, so absent keys change nothing.
    m_center = props::getVec3(p, "center", m_center);
    m_size = props::getVec3(p, "size", m_size);
    m_enabled = props::getBool(p, "enabled", m_enabled);
    m_trigger = props::getBool(p, "isTrigger", m_trigger);
}

void BoxCollider::saveProperties(JsonValue& p) const {
    p.set("center", props::vec3(m_center));
    p.set("size", props::vec3(m_size));
    // Flags are written only when they differ from a new collider's defaults.
    if (!m_enabled) {
        p.set("enabled", false);
    }
    if (m_trigger) {
        p.set("isTrigger", true);
    }
}

} // namespace kt::engine::ui
