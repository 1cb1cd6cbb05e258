#include "features/world_map/CornerMapTouch.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "features/world_map/HeadManager.h"
#include "world/scene/SceneManager.h"

#include <string>

namespace kt {

namespace {
constexpr float UNBOUNDED = 1.0e6f;
} // namespace

void CornerMapTouch::initDrag() {
    BaseMapDrag::initDrag();
    engine::GameObject* root = Global::use<SceneManager>().prefabRoot() ? Global::use<SceneManager>().prefabRoot()
                                                                        : Global::use<SceneManager>().root();
    engine::GameObject* lb = root ? root->findChild("colliderLeftBottom") : nullptr;
    engine::GameObject* ru = root ? root->findChild("colliderRightUp") : nullptr;
    if (!restrictToCorners(lb, ru)) {
        // The empty rectangle would pin the camera to the origin.
        LoggerHelper::Warning(std::string(sceneName()) +
                              " touch: no corner markers in the scene; the camera pans without bounds");
        m_restrictRect = {-UNBOUNDED, -UNBOUNDED, 2 * UNBOUNDED, 2 * UNBOUNDED};
    }
    p_multiTouch = true;
    m_rate = DRAG_RATE;
}

void CornerMapTouch::onMultiZoom(float dis) {
    if (pinchZoom(dis, UnmanagedZoom::FromCurrentView) && Global::get<HeadManager>()) {
        Global::use<HeadManager>().update();
    }
}

} // namespace kt
