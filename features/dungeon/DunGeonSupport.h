#pragma once
// Small lookups the dungeon's scene and manager share.
#include "core/Global.h"
#include "engine/Camera.h"
#include "world/camera/CameraManager.h"

namespace kt {

// The camera the dungeon's heads and cards are seen through: the installed manager's, else the
// process-wide one's (tests and the start run without an installed manager).
inline engine::Camera* dunGeonWorldCamera() {
    return Global::get<CameraManager>() ? Global::get<CameraManager>()->GetWorldCamera()
                                        : Global::use<CameraManager>().GetWorldCamera();
}

} // namespace kt
