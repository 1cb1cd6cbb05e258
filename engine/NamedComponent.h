#pragma once
// Makes a component type one that prefabs may name and blank nodes add on demand; once is enough.
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

#include <string>

namespace kt::engine {

template <class T> void registerNamedComponent(const std::string& name) {
    if (!ComponentRegistry::has(name)) {
        ComponentRegistry::registerType<T>(name);
    }
    if (!GameObject::isAutoAddable(typeid(T))) {
        GameObject::registerAutoAdd<T>();
    }
}

} // namespace kt::engine
