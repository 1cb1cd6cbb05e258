#pragma once
// Lookups the treasure hunt's manager, scene and touch share.
#include "core/Global.h"
#include "engine/Camera.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"
#include "world/camera/CameraManager.h"

#include <cstdint>

namespace kt {

// The outpost row of `id`; none for 0 (the end of a chain) or an id the table lacks.
inline const Proto::wild_outpost_protoItem* gemOutpostRow(int32_t id) {
    return id == 0 ? nullptr : Proto::findRow<Proto::wild_outpost_proto>(id, Proto::mayLack);
}

// The most links a walk along the outpost chain may follow: one per row, so a walk that goes on
// is in a loop.
inline int32_t gemOutpostWalkLimit() {
    return Proto::wild_outpost_proto::Instance().Count() + 1;
}

// The camera the hunt's floors are seen and touched through: the installed manager's, else the
// process-wide one's.
inline engine::Camera* gemWorldCamera() {
    return Global::get<CameraManager>() ? Global::get<CameraManager>()->GetWorldCamera()
                                        : Global::use<CameraManager>().GetWorldCamera();
}

} // namespace kt
