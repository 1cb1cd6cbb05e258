/*
 * Connects the interface root to the window manager, the camera mirroring factory and the asset
 * service; each is looked up when a hook runs, not when it is installed.
 */
#include "ui/windows/RootHooks.h"

#include "core/Services.h"
#include "ui/root/UIRootServices.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

void installRootHooks() {
    Services<UIRootServices>::install({
        [](std::string_view wndName) { Global::use<PopWindowManager>().open(wndName, {}); },
        [](engine::GameObject& camera) {
            // False tells the caller that no factory is set and the camera was left as it was.
            const auto& mirror = Services<UIFactories>::get().mirrorCamera;
            if (!mirror) {
                return false;
            }
            mirror(camera);
            return true;
        },
        [](const std::string& prefabPath) {
            Services<UIAssets>::call("interface assets", &UIAssets::release, prefabPath);
        },
    });
}

} // namespace kt
