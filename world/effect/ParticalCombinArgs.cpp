/*
 * Reads and writes the three sheet numbers of the component as template properties and registers
 * the type under its name, so a template that names it can be loaded and saved again.
 */
#include "world/effect/ParticalCombinArgs.h"

#include "engine/ComponentRegistry.h"
#include "engine/Json.h"

namespace kt {

void ParticalCombinArgs::loadProperties(const engine::JsonValue& props) {
    // A key the template lacks leaves its field as it was, and asInt gets the field's present
    // value as its fallback.
    auto read = [&props](std::string_view key, int32_t& out) {
        if (const engine::JsonValue* v = props.get(key)) {
            out = static_cast<int32_t>(v->asInt(out));
        }
    };
    read("TilesX", TilesX);
    read("TilesY", TilesY);
    read("FrameoverTime", FrameoverTime);
}

void ParticalCombinArgs::saveProperties(engine::JsonValue& props) const {
    props.set("TilesX", static_cast<int64_t>(TilesX));
    props.set("TilesY", static_cast<int64_t>(TilesY));
    props.set("FrameoverTime", static_cast<int64_t>(FrameoverTime));
}

void ParticalCombinArgs::registerType() {
    if (!engine::ComponentRegistry::has("ParticalCombinArgs")) {
        engine::ComponentRegistry::registerType<ParticalCombinArgs>("ParticalCombinArgs");
    }
}

} // namespace kt
