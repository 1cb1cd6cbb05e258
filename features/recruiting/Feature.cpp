/*
 * Plugs the tavern's parts into the client through hooks, so other features can use them without
 * knowing their classes. The set-up registers the manager and passes on a block that installs the
 * recruiting services, the hero head cells and the conversion from world to interface positions.
 */
#include "features/recruiting/Feature.h"

#include "core/FeatureSetup.h"
#include "engine/Camera.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/NewBarServices.h"
#include "features/recruiting/RecruitingSetup.h"
#include "world/camera/CameraManager.h"

namespace kt::features::recruiting {
namespace {

// The heroes' advance window lists its heroes in the tavern's head cell.
void installHeroHeadCells() {
    auto& heads = HeroHeadCellHooks::get();
    // Adds the cell only if the object has none, so attaching again reuses it and replaces its
    // click handler. The other hooks do nothing on an object that was never attached.
    heads.attach = [](engine::GameObject& go, std::function<void(const World::BaseDataPtr&)> onClick) {
        auto* cell = go.GetOrAddComponent<NewBarRoleCell>();
        cell->p_isshowLevel = true;
        cell->p_isshowTag = true;
        cell->onClick = std::move(onClick);
    };
    // An empty hero is ignored, and the cell keeps what it showed before.
    heads.setData = [](engine::GameObject& go, const World::BaseDataPtr& hero) {
        if (auto* cell = go.GetComponent<NewBarRoleCell>(); cell && hero) {
            cell->SetData(hero);
        }
    };
    heads.setSelect = [](engine::GameObject& go, bool selected) {
        if (auto* cell = go.GetComponent<NewBarRoleCell>()) {
            cell->setSelect(selected);
        }
    };
    heads.setBottomPos = [](engine::GameObject& go, int32_t x, int32_t y) {
        if (auto* cell = go.GetComponent<NewBarRoleCell>()) {
            cell->SetBottomPos(x, y);
        }
    };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<NewBarManager>();
    setup.provides([] {
        installRecruitingServices();
        installHeroHeadCells();
        // Plates and titles over buildings and characters follow them through the cameras' lenses.
        NewBarHooks::get().cameraToUI = [](engine::Behaviour* camera, engine::Vector3 world) {
            // A behaviour that is not a camera, or a null one, yields no position.
            auto* lens = dynamic_cast<engine::Camera*>(camera);
            return lens ? Global::use<CameraManager>().worldToUI(world, lens) : std::nullopt;
        };
    });
}

} // namespace kt::features::recruiting
