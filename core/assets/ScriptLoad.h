#pragma once
// A placeholder that stands in scenes and prefabs for a component of the game code: once the game
// code is available it adds a component of the type its Script field names and destroys itself.
// Only types the game code offers are added; any other name is logged and left alone.
#include "engine/Behaviour.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace kt {

class ScriptLoad : public engine::Behaviour {
public:
    std::string Script;
    bool isLoad = false;

    // The game code: the full names of the component types it offers (each also registered with
    // the engine's component registry). None until the game start sets it.
    using GameCode = std::set<std::string, std::less<>>;
    static void setGameCode(std::shared_ptr<const GameCode> code);
    static const GameCode* gameCode();
    // Registers the placeholder itself, so prefabs can name it ("ScriptLoad").
    static void registerType();

    void Load();

    void Awake() override { Load(); }
    void Start() override { Load(); }
    void Update() override { Load(); }

    std::string_view typeName() const override { return "ScriptLoad"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;
};

} // namespace kt
