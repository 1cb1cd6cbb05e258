#pragma once
// Shared names of the asset pipeline: the load kind of a resource and the object a load gives.
#include "engine/Asset.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

// The load kind of a resource.
enum class AssetType : int32_t { NORMAL_ASSET = 0, SCENE = 1, SCENE_ADDITIVE = 2 };

// What a load gives: an asset (kept loaded while held) or a copy in a scene.
using AssetObject = engine::AssetRef<engine::Object>;
using AssetsLoaded = std::function<void(const std::vector<AssetObject>&)>;
using AssetLoaded = std::function<void(const AssetObject&)>;
using LoadProgress = std::function<void(float)>;

} // namespace kt
