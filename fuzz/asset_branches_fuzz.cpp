// Asset files from a bundle, on arbitrary bytes, through the branches of the asset store that read
// documents: materials, animator controllers and clips, and shaders; each controller then drives
// an animator through every state it names.
//  - A material names the shader its document gives as text, none otherwise.
//  - A controller keeps only states with a name, and has 1 to 32 layers.
//  - A shader is named by what it declares, or by its file name.
//  - Playing and stepping through the states stays on states the controller has.
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "fuzz/FuzzSupport.h"

#include <string>
#include <vector>

namespace {

std::string declaredShader(const std::string& text) {
    auto doc = kt::engine::parseJson(text);
    if (doc && doc->isObject()) {
        if (const kt::engine::JsonValue* v = doc->get("shader"); v && v->isString()) {
            return v->asString();
        }
    }
    return {};
}

void animate(kt::engine::AnimatorController* controller) {
    kt::engine::GameObject* go = kt::engine::GameObject::Create("animated");
    auto* animator = go->AddComponent<kt::engine::Animator>();
    animator->setRuntimeAnimatorController(controller);
    kt::fuzz::check(animator->layerCount() >= 1 && animator->layerCount() <= 32);
    size_t played = 0;
    for (const kt::engine::AnimatorStateDef& s : controller->states()) {
        if (++played > 16) {
            break;
        }
        animator->Play(s.name);
        for (int i = 0; i < 4; ++i) {
            animator->step(0.25f);
        }
        kt::fuzz::check(animator->HasState(0, animator->GetCurrentAnimatorStateInfo(0).name));
    }
    kt::engine::Object::DestroyImmediate(go);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    (void)kt::engine::Engine::instance();
    const std::vector<uint8_t> bytes(data, data + size);
    const std::string text(kt::fuzz::asText(data, size));

    {
        auto material = kt::engine::AssetStore::fromBytes("Materials/fuzz.mat", bytes);
        kt::fuzz::check(static_cast<bool>(material));
        auto* mat = dynamic_cast<kt::engine::Material*>(material->get());
        kt::fuzz::check(mat != nullptr);
        // A leading byte-order mark is not part of the document.
        if (text.rfind("\xEF\xBB\xBF", 0) != 0) {
            kt::fuzz::check(mat->shaderName() == declaredShader(text));
        }
    }

    for (const char* path : {"Animators/fuzz.controller", "Animations/fuzz.anim"}) {
        auto made = kt::engine::AssetStore::fromBytes(path, bytes);
        kt::fuzz::check(static_cast<bool>(made));
        auto* controller = dynamic_cast<kt::engine::AnimatorController*>(made->get());
        kt::fuzz::check(controller != nullptr);
        kt::fuzz::check(controller->layerCount() >= 1 && controller->layerCount() <= 32);
        for (const kt::engine::AnimatorStateDef& s : controller->states()) {
            kt::fuzz::check(!s.name.empty());
        }
        animate(controller);
    }

    {
        auto shader = kt::engine::AssetStore::fromBytes("Shaders/fuzz.shader", bytes);
        kt::fuzz::check(static_cast<bool>(shader));
        auto* sh = dynamic_cast<kt::engine::Shader*>(shader->get());
        kt::fuzz::check(sh != nullptr && !sh->shaderName().empty());
        if (text.find("Shader") == std::string::npos) {
            kt::fuzz::check(sh->shaderName() == "fuzz");
        }
    }

    kt::engine::AssetStore::UnloadUnusedAssets();
    kt::engine::Engine::instance().reset();
    return 0;
}
