#pragma once
// What the interface root needs of the window framework above it: the interface window of a mode
// opened, the camera effects' mirror (false when there is none; the toolkit camera then mirrors
// itself), and an asset let go when its object goes. The framework installs them at set-up
// (installRootHooks).
#include "core/Hook.h"
#include "engine/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace kt {

// Filled by the core wiring.
struct UIRootServices {
    Hook<void(std::string_view wndName)> openWindow;
    Hook<bool(engine::GameObject& camera)> mirrorCamera;
    Hook<void(const std::string& prefabPath)> releaseAsset;
};

} // namespace kt
