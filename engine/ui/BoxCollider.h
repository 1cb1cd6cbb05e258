#pragma once
// The box that makes an interface object touchable. Only its x and y extent matter for taps.
#include "engine/GameObject.h"

#include <vector>

namespace kt::engine::ui {

class UIWidget;

class BoxCollider : public Component {
public:
    Vector3 center() const { return m_center; }
    void setCenter(Vector3 c) { m_center = c; }
    Vector3 size() const { return m_size; }
    void setSize(Vector3 s) { m_size = s; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e) { m_enabled = e; }
    bool isTrigger() const { return m_trigger; }
    void setIsTrigger(bool t) { m_trigger = t; }

    // Enabled, on an object active in the hierarchy.
    bool isActive() const;
    // Whether a world point lies within the box's x and y extent.
    bool containsWorldPoint(Vector3 world) const;

    // Every collider in the order they were made.
    static const std::vector<BoxCollider*>& all();

    // Adds (or refits) a collider matching a widget's rectangle.
    static BoxCollider* addWidgetCollider(GameObject* go);
    static void updateWidgetCollider(GameObject* go);

    std::string_view typeName() const override { return "BoxCollider"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

    ~BoxCollider() override;

protected:
    void onAttached() override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one();
    bool m_enabled = true;
    bool m_trigger = false;
};

} // namespace kt::engine::ui
