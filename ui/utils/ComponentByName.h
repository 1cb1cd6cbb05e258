#pragma once
// Makes component kind T creatable by `name` from a prefab, unless something already registered that name.
#include "engine/ComponentRegistry.h"

namespace kt::ui_registration::detail {

template <class T> void byName(const char* name) {
    if (!engine::ComponentRegistry::has(name)) {
        engine::ComponentRegistry::registerType<T>(name);
    }
}

} // namespace kt::ui_registration::detail
