#pragma once
// Settings that some effect templates carry for combining particle materials into one sheet;
// kept with the template and read by nothing in the client.
#include "core/KetravoBehaviour.h"
#include "engine/Asset.h"

#include <cstdint>
#include <vector>

namespace kt {

class ParticalCombinArgs final : public KetravoBehaviour {
public:
    std::vector<engine::AssetRef<engine::Material>> materials;
    int32_t TilesX = 0;
    int32_t TilesY = 0;
    int32_t FrameoverTime = 0;

    std::string_view typeName() const override { return "ParticalCombinArgs"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;
    // Effect templates may name it.
    static void registerType();
};

} // namespace kt
