/*
 * Keeps a table from type names to factories, filled by registerType and read by has and create.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Console.h"
#include "engine/GameObject.h"

#include <map>

namespace kt::engine {
namespace {
// Built on first call, so registering from another file's static initialiser works. The
// transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
    return f;
}
} // namespace

void ComponentRegistry::registerType(std::string name, Factory factory) {
    // A name registered twice keeps the later factory.
    factories()[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::has(std::string_view name) {
    return factories().find(name) != factories().end();
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) {
    auto it = factories().find(name);
    if (it == factories().end()) {
        Console::error("no component type is registered as " + std::string(name));
        return nullptr;
    }
    return it->second();
}

} // namespace kt::engine
