#include "features/treasures/GemTouch.h"

#include "core/Global.h"
#include "features/treasures/GemManager.h"
#include "world/model/BaseModel.h"

namespace kt {

World::BaseModel* GemTouch::floorModelOf(engine::GameObject* go) const {
    const GemLevelModel* level = Global::use<GemManager>().getLevelByGameObj(go);
    return level ? level->p_model.get() : nullptr;
}

void GemTouch::onTapFloor(engine::GameObject* go) {
    GemManager& mgr = Global::use<GemManager>();
    if (const GemLevelModel* level = mgr.getLevelByGameObj(go)) {
        // A copy: the window it opens may change the shown floors.
        const GemLevelModel clicked = *level;
        mgr.onClickModel(clicked);
    }
}

} // namespace kt
