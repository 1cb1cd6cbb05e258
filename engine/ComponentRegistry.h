#pragma once
// Components that data can name: a placeholder in a prefab adds the type its text names.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kt::engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void registerType(std::string name, Factory factory);
    template <class T> static void registerType(std::string name) {
        registerType(std::move(name), [] { return std::make_unique<T>(); });
    }
    static bool has(std::string_view name);
    // None, logged on the console, for a name nothing registered.
    static std::unique_ptr<Component> create(std::string_view name);
};

} // namespace kt::engine
