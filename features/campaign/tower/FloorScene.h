#pragma once
// What a scene of floor models (the tower, the treasure outposts) keeps of what it shows: the
// floors hung in it, the camera points the view steps between, and the plan a layout makes of
// both. Each scene has its own kinds of layout and its own rules for choosing the floors; the
// shapes they fill, and the reading of the camera points from the scene, are the same.
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
namespace World {
class BaseModel;
}

// One shown floor: its outpost, its level along the chain and the model hung for it.
struct FloorLevelModel {
    int32_t p_outpostid = 0;
    int32_t p_level = 0;
    std::shared_ptr<World::BaseModel> p_model;
};

// A camera point of a floor scene, as the scene template places it.
struct FloorCameraPoint {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 eulerAngles;
};

// What a layout shows: its kind (of the scene's own `Layout`, `Start` until one is chosen), the
// camera points by name (the view starts at the first) and the floors in the order listed, each
// with the slot ("LevelPos/" + tag) it hangs in.
template <class Layout, Layout Start> struct FloorShowPlan {
    struct Floor {
        int32_t outpostId = 0;
        int32_t level = 0;
        std::string tag;
    };
    Layout posType = Start;
    std::vector<std::string> cameraPoints;
    std::vector<Floor> floors;
};

// The camera points `prefix + name` under `root` for `names`, in their order, each under the name
// it was asked by. A name the scene lacks is left out and listed in `missing`, for the scene to
// tell in its own words.
std::vector<FloorCameraPoint> findFloorCameraPoints(engine::GameObject* root, const std::vector<std::string>& names,
                                                    const std::string& prefix, std::vector<std::string>& missing);

} // namespace kt
