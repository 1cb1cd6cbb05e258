#pragma once
// The building windows' shared nodes (the level-up bar, the left node and the info node), as the
// windows of single buildings (technology, alchemy) attach them: the city's windows install the
// hook at set-up. Until then the nodes are left out and logged once.
#include "core/Services.h"
#include "features/city/BuildingData.h"

#include <cstdint>
#include <functional>

namespace kt {

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
}

class BaseWndTitle;

struct BuildingNodeServices {
    // Copies each node layout (level-up bar and left node under `wndRoot`, info node under
    // `infoParent`), attaches its node component and binds it to the record; the level-up bar
    // takes `levelUpDisplayType`.
    std::function<void(engine::GameObject* wndRoot, engine::GameObject* infoParent, const BaseBuildingVoPtr& record,
                       engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                       engine::GameObject* infoLayout, int32_t levelUpDisplayType)>
        attachBuildingNodes;
};

using BuildingNodeHooks = Services<BuildingNodeServices>;

// The window manager's shared title bar copied under `parent`, counting up to three resource
// types (0 = none), with its title label and close button; all none (logged) without the template
// or the parent.
struct WndTitleParts {
    BaseWndTitle* bar = nullptr;
    engine::ui::UILabel* title = nullptr;
    engine::GameObject* close = nullptr;
};
WndTitleParts attachWndTitle(engine::GameObject* parent, int32_t resOne, int32_t resTwo, int32_t resThree);

// The building's shared nodes through the hook; left out (logged once) until the hook is installed.
void attachBuildingNodes(engine::GameObject* wndRoot, engine::GameObject* infoParent, const BaseBuildingVoPtr& record,
                         engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                         engine::GameObject* infoLayout, int32_t levelUpDisplayType);

} // namespace kt
