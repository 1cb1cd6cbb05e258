/*
 * Hangs a floor's model node in its scene slot, then sets its position, turn and scale from the
 * placement table.
 */
#include "features/campaign/tower/FloorPlacement.h"

#include "engine/GameObject.h"
#include "tables/RowLookup.h"
#include "tables/map_scene.h"
#include "world/model/BaseModel.h"

namespace kt {

bool placeFloorModel(World::BaseModel& model, engine::GameObject* sceneRoot, const std::string& tag,
                     int32_t outpostId) {
    engine::GameObject* holder = model.p_ModelNode();
    if (!holder) {
        // With no node there is nothing to hang, and true keeps the caller from reporting a
        // missing slot.
        return true;
    }
    engine::Transform* slot = sceneRoot ? sceneRoot->transform()->Find("LevelPos/" + tag) : nullptr;
    if (slot) {
        holder->setParent(slot->gameObject());
    }
    // These values are relative to the parent, so the node changes parent first and is placed
    // after.
    engine::Transform* t = holder->transform();
    if (const auto* place = Proto::findRow<Proto::map_pata_proto>(outpostId, Proto::mayLack)) {
        t->setLocalPosition({place->posx, place->posy, place->posz});
        t->setLocalEulerAngles({place->rotx, place->roty, place->rotz});
        model.setScale(place->scax);
    } else {
        t->setLocalPosition(engine::Vector3::zero());
        t->setLocalEulerAngles(engine::Vector3::zero());
        model.setScale(1.0f);
    }
    return slot != nullptr;
}

} // namespace kt
