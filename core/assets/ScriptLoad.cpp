/*
 * Swaps a placeholder component for the game-code component named in Script. setGameCode publishes
 * the set of allowed names; Awake, Start and Update keep calling Load, which does nothing until
 * both that set and a name are present.
 */
#include "core/assets/ScriptLoad.h"

#include "core/log/LoggerHelper.h"
#include "engine/ComponentRegistry.h"
#include "engine/Json.h"

namespace kt {
namespace {
std::shared_ptr<const ScriptLoad::GameCode>& codeSlot() {
    static std::shared_ptr<const ScriptLoad::GameCode> s;
    return s;
}
} // namespace

void ScriptLoad::setGameCode(std::shared_ptr<const GameCode> code) {
    codeSlot() = std::move(code);
}

const ScriptLoad::GameCode* ScriptLoad::gameCode() {
    return codeSlot().get();
}

void ScriptLoad::registerType() {
    if (!engine::ComponentRegistry::has("ScriptLoad")) {
        engine::ComponentRegistry::registerType<ScriptLoad>("ScriptLoad");
    }
}

void ScriptLoad::Load() {
    const GameCode* code = gameCode();
    if (isLoad || !code || Script.empty()) {
        return;
    }
    // Set before the checks below, so a failure is logged once and not again on each Update.
    isLoad = true;
    engine::GameObject* go = gameObject();
    if (!go) {
        return;
    }
    if (code->find(Script) == code->end() || !engine::ComponentRegistry::has(Script)) {
        LoggerHelper::Error("ScriptLoad: the game code has no component type " + Script);
        return;
    }
    go->AddComponentByName(Script);
    engine::Object::Destroy(this);
}

void ScriptLoad::loadProperties(const engine::JsonValue& props) {
    // Without the property, Script keeps its present value.
    if (const engine::JsonValue* s = props.get("Script")) {
        Script = s->asString();
    }
}

void ScriptLoad::saveProperties(engine::JsonValue& props) const {
    props.set("Script", Script);
}

} // namespace kt
