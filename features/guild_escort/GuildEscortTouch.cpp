#include "features/guild_escort/GuildEscortTouch.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/world_map/HeadManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {
constexpr float UNBOUNDED = 1.0e6f;
} // namespace

void GuildEscortTouch::initDrag() {
    BaseMapDrag::initDrag();
    engine::GameObject* root = sceneManager().prefabRoot() ? sceneManager().prefabRoot() : sceneManager().root();
    engine::GameObject* lb = root ? root->findChild("colliderLeftBottom") : nullptr;
    engine::GameObject* ru = root ? root->findChild("colliderRightUp") : nullptr;
    if (lb && ru) {
        const engine::Vector3 a = lb->transform()->position();
        const engine::Vector3 b = ru->transform()->position();
        m_restrictRect = {std::min(a.x, b.x), std::min(a.z, b.z), std::fabs(a.x - b.x), std::fabs(a.z - b.z)};
    } else {
        LoggerHelper::Warning("escort touch: no corner markers in the scene; the camera pans without bounds");
        m_restrictRect = {-UNBOUNDED, -UNBOUNDED, 2 * UNBOUNDED, 2 * UNBOUNDED};
    }
    p_multiTouch = true;
    m_rate = DRAG_RATE;
}

void GuildEscortTouch::onMultiZoom(float dis) {
    if (!m_worldCamera) {
        return;
    }
    const float base = Global::cameraMgr ? cameraManager().getOriFOV() : m_worldCamera->fieldOfView;
    m_worldCamera->fieldOfView =
        std::min(base, std::max(base * ZOOM_MIN_FACTOR, m_worldCamera->fieldOfView - ZOOM_RATE * dis));
    if (Global::headMgr) {
        headManager().update();
    }
}

void GuildEscortTouch::onClickCollider(engine::GameObject* go) {
    if (GuildEscortCarVo* car = guildEscortManager().getCarDataByModel(go)) {
        // The window finds the van by its id when it opens: a van gone by then shows nothing.
        popWindowManager().open(WndNameDefine::GUILDESCORT_TEAM_INFO_NAME, Args{car->p_carId});
    }
}

} // namespace kt
