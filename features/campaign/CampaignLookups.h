#pragma once
// Lookups several campaign windows and scenes share: table rows, the outpost manager, the world
// camera, the guide step and an x placement.
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/campaign/OutPostManager.h"
#include "features/guide/GuideManager.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"
#include "world/camera/CameraManager.h"

#include <cstdint>

namespace kt::campaign::detail {

// The wild_box_proto row of a box, logged when the table lacks it.
inline const Proto::wild_box_protoItem* boxRow(int32_t boxId) {
    const auto* row = Proto::findRow<Proto::wild_box_proto>(int64_t{boxId});
    return row;
}

inline OutPostManager* outposts() {
    return Global::get<OutPostManager>() ? Global::get<OutPostManager>().get() : nullptr;
}

// Moves `go` to `x` on its own line, leaving y and z.
inline void placeX(engine::GameObject* go, float x) {
    if (go) {
        engine::Vector3 p = go->transform()->localPosition();
        p.x = x;
        go->transform()->setLocalPosition(p);
    }
}

// The guide goes on to its next step when there is a guide running.
inline void nextGuide() {
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

inline engine::Camera* worldCamera() {
    return Global::get<CameraManager>() ? Global::get<CameraManager>()->GetWorldCamera()
                                        : Global::use<CameraManager>().GetWorldCamera();
}

} // namespace kt::campaign::detail
