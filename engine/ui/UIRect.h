#pragma once
// Base of widgets and panels: the two things that carry an alpha that their children inherit.
#include "engine/Behaviour.h"

namespace kt::engine::ui {

class UIRect : public Behaviour {
public:
    enum class Kind { Widget, Panel };
    explicit UIRect(Kind kind) : m_kind(kind) {}
    Kind rectKind() const { return m_kind; }

    virtual float alpha() const = 0;
    virtual void setAlpha(float a) = 0;
    // This rect's alpha times the alpha its parents hand down.
    virtual float finalAlpha() const = 0;

    // The nearest widget or panel on `go` (a widget first: it already includes a panel beside it).
    static UIRect* rectOn(const GameObject* go);
    // The nearest rect on the parent of `go` or above; none at the top.
    static UIRect* parentRect(const GameObject* go);

protected:
    void onAttached() override;

private:
    Kind m_kind;
};

} // namespace kt::engine::ui
