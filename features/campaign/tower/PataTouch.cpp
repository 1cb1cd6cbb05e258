/*
 * Moves the tower's world camera along the manager's list of camera points in answer to drags.
 * onInit copies the list and the start point and puts the camera there; onTouchMove hands a drag's
 * direction to startMove, which tweens to the neighbouring point. m_isMove blocks further steps
 * until the tween's end callback clears it.
 */
#include "features/campaign/tower/PataTouch.h"

#include "core/Global.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/campaign/CampaignLookups.h"
#include "features/world_map/HeadManager.h"
#include "ui/tween/TransformTween.h"
#include "world/camera/CameraManager.h"

#include <algorithm>

namespace kt {

namespace {

using campaign::detail::worldCamera;

} // namespace

void PataTouch::onInit() {
    FloorTouchOf::onInit();
    const PataManager& mgr = Global::use<PataManager>();
    m_cameraTrans = mgr.getAllMoveCameraPos();
    m_curCemeraT = mgr.getInitCameraPos();
    if (engine::Camera* cam = worldCamera()) {
        cam->transform()->setPosition(m_curCemeraT.position);
        cam->transform()->setEulerAngles(m_curCemeraT.eulerAngles);
    }
}

void PataTouch::onTouchMove() {
    if (!m_cameraTrans.empty() && !m_isMove) {
        startMove(m_callPos.y < m_startPos.y);
    }
}

void PataTouch::startMove(bool up) {
    if (m_isMove || m_cameraTrans.empty()) {
        return;
    }
    // The current point is found by name, so the start point's name has to occur in the list;
    // otherwise no step is made.
    const auto at = std::find_if(m_cameraTrans.begin(), m_cameraTrans.end(),
                                 [this](const PataCameraPoint& p) { return p.name == m_curCemeraT.name; });
    if (at == m_cameraTrans.end()) {
        return;
    }
    const auto i = static_cast<size_t>(at - m_cameraTrans.begin());
    // With three points, index 2 refuses up and index 0 refuses down.
    if ((i == 0 && !up) || (i + 1 == m_cameraTrans.size() && up)) {
        return;
    }
    engine::Camera* cam = worldCamera();
    if (!cam) {
        return;
    }
    m_isMove = true;
    m_curCemeraT = m_cameraTrans[up ? i + 1 : i - 1];
    engine::Ref<PataTouch> self(this);
    StartTween(std::make_shared<CameraTargetMoveTween>(
        cam, m_curCemeraT.position, m_curCemeraT.eulerAngles, MOVE_TIME,
        [self] {
            if (self) {
                self->m_isMove = false;
            }
        },
        [] { Global::use<HeadManager>().update(); }));
}

} // namespace kt
