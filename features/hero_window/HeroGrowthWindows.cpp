/*
 * Enters a maker for each growth window in the shared RoleWindowFactories table, keyed by window
 * name. A maker adds its window class to the game object it is given and hands it back as a
 * RoleWindow, so whoever opens a window needs only its name, not its class.
 */
#include "features/hero_window/HeroGrowthWindows.h"

#include "core/Services.h"
#include "defs/WndNameDefine.h"
#include "features/hero_window/HeroExpItemWnd.h"
#include "features/hero_window/HeroExpSwapWnd.h"
#include "features/hero_window/RolePointResetWnd.h"
#include "features/hero_window/RoleSelectWnd.h"

namespace kt {

using engine::GameObject;

void installHeroGrowthWindows() {
    // Taken by reference so that the entries land in the shared table; assigning to a name already
    // there replaces its maker.
    auto& byName = Services<RoleWindowFactories>::get().byName;
    byName[std::string(WndNameDefine::HERO_EXP_ITEM_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<HeroExpItemWnd>();
    };
    byName[std::string(WndNameDefine::HERO_EXP_SWAP_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<HeroExpSwapWnd>();
    };
    byName[std::string(WndNameDefine::HERO_EXP_SWAP_TIP_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<HeroExpSwapTipWnd>();
    };
    byName[std::string(WndNameDefine::ROLE_POINT_RESET_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RolePointResetWnd>();
    };
    byName[std::string(WndNameDefine::SELECT_ROLE_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RoleSelectWnd>();
    };
    byName[std::string(WndNameDefine::ROLE_RESINFO_WND_NAME)] = [](GameObject& go) -> RoleWindow* {
        return go.AddComponent<RoleResInfoWnd>();
    };
}

} // namespace kt
