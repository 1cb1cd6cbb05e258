#pragma once
// An animator given states by a test, for objects whose shipped content carries no animations (the
// package's models have none): each state lasts a second and the first is entered at once; each
// runs `behaviour` when one is named.
#include "engine/Animator.h"
#include "engine/Asset.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace kt::testing {

inline void giveStates(engine::Animator& animator, std::initializer_list<const char*> states,
                       std::string_view behaviour = {}) {
    auto* c = engine::AssetStore::adopt(std::make_unique<engine::AnimatorController>("test.controller", 1.0f));
    std::string doc = R"({"states": [)";
    for (const char* name : states) {
        doc += std::string(doc.back() == '[' ? "" : ",") + R"({"name": ")" + name + R"(", "length": 1.0)";
        if (!behaviour.empty()) {
            doc += R"(, "behaviours": [")" + std::string(behaviour) + R"("])";
        }
        doc += "}";
    }
    engine::readAnimatorStates(doc + "]}", *c);
    animator.setRuntimeAnimatorController(c);
}

} // namespace kt::testing
