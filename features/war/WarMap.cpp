/*
 * Moves one focus between a map's points and aims the world camera at it through the manager's own
 * placement. Point objects are looked up by marker and id on each call, so no pointer to them is
 * kept. The focused id, with -1 for none, is what focus and clearFocus share.
 */
#include "features/war/WarMap.h"

#include "core/log/LoggerHelper.h"
#include "engine/Camera.h"
#include "world/camera/CameraManager.h"
#include "world/camera/GroundFocus.h"

namespace kt {

WarMap::WarMap(Setup setup) : m_setup(std::move(setup)), m_focusId(m_setup.noFocus) {}

engine::GameObject* WarMap::pointObject(int32_t id) const {
    engine::GameObject* root = m_setup.pointsRoot ? m_setup.pointsRoot() : nullptr;
    return root ? root->findChild(m_setup.tag + std::to_string(id)) : nullptr;
}

// The mark is called with whatever id is held, even -1, so it has to cope with an id that has no
// head.
void WarMap::clearFocus(const Mark& mark) {
    mark(m_focusId, false);
    m_focusId = -1;
}

void WarMap::focus(int32_t id, bool showMark, const Mark& mark, const Place& place) {
    if (m_focusId != id && m_focusId != -1) {
        mark(m_focusId, false);
        m_focusId = -1;
    }
    // The id is kept before the object is looked up, so a point without an object still becomes
    // the focused one.
    m_focusId = id;
    if (showMark) {
        mark(id, true);
    }
    engine::GameObject* point = pointObject(id);
    if (!point) {
        LoggerHelper::ErrorF(" NOT FOUND pointId {}", id);
        return;
    }
    // The aim is optional: a point without it is aimed at itself.
    engine::GameObject* bottom = point->findChildExact("BottomPos");
    const engine::Vector3 target = (bottom ? bottom : point)->transform()->position();
    engine::Camera* camera = Global::get<CameraManager>() ? Global::use<CameraManager>().GetWorldCamera() : nullptr;
    engine::GameObject* ground = m_setup.groundRoot ? m_setup.groundRoot() : nullptr;
    if (!camera || !ground) {
        LoggerHelper::WarningF("{}: no world camera or scene root; the camera stays where it is", m_setup.what);
        return;
    }
    engine::Transform* t = camera->transform();
    place(t, Module::groundFocusCameraPos(t->position(), camera->forward(), target, ground->transform()->position()));
    // Heads sit where the camera sees their points, so they are placed again only after it has
    // moved.
    if (Global::get<HeadManager>()) {
        Global::use<HeadManager>().update();
    }
}

void WarMap::onMapAnswer(bool empty) {
    m_emptyAnswered = empty;
    if (empty) {
        LoggerHelper::WarningF("{}: the map has no {}; it is entered without heads", m_setup.what, m_setup.points);
    }
}

} // namespace kt
