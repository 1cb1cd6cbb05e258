#pragma once
// Base of components that belong to a panel and hold widgets (grids, toggles, bars); features
// derive their own containers from it.
#include "engine/Behaviour.h"

namespace kt::engine::ui {

class UIWidgetContainer : public Behaviour {
public:
    std::string_view typeName() const override { return "UIWidgetContainer"; }
};

} // namespace kt::engine::ui
