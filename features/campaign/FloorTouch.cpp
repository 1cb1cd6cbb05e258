/*
 * Turns a touch on the world view into a highlight and, if the finger barely moved, a tap on the
 * touched floor. Touch begin casts a ray from the world camera and keeps the object hit. Touch end
 * removes the highlight, passes the object to onTapFloor unless the finger dragged, and forgets
 * it.
 */
#include "features/campaign/FloorTouch.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "features/campaign/CampaignLookups.h"
#include "world/model/BaseModel.h"

namespace kt {

void FloorTouch::onInit() {
    m_clickRenderArgs = std::vector<MaterRenderJob::RenderArg>{
        MaterRenderJob::makeArgColor("_RimColor", engine::Color(0.55f, 0.55f, 0.23f, 1.0f))};
}

void FloorTouch::onTouchBegin() {
    engine::Camera* cam = campaign::detail::worldCamera();
    if (!cam) {
        return;
    }
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::ScreenPointToRay(*cam, m_touchScreenPos), hit) && hit.collider) {
        onTouchCollider(hit.collider);
    }
}

void FloorTouch::onTouchCollider(engine::ui::BoxCollider* co) {
    engine::GameObject* go = co->gameObject();
    setSelect(true, go);
    m_clickGo = go;
}

void FloorTouch::onTouchEnd() {
    // Null when the touch hit nothing, and then neither branch runs.
    engine::GameObject* go = m_clickGo.get();
    if (go) {
        if (isCanSendMessage()) {
            onClickCollider(go);
        } else {
            onMoveUpCollider(go);
        }
    }
    m_clickGo.reset();
}

bool FloorTouch::isCanSendMessage() const {
    // The comparison is strict, so a drag of exactly m_dragMax is no tap.
    return (m_startPos - m_callPos).magnitude() < m_dragMax;
}

void FloorTouch::onClickCollider(engine::GameObject* go) {
    setSelect(false, go);
    onTapFloor(go);
}

void FloorTouch::onMoveUpCollider(engine::GameObject* go) {
    setSelect(false, go);
}

void FloorTouch::setSelect(bool on, engine::GameObject* go) {
    World::BaseModel* model = floorModelOf(go);
    if (!model || !model->p_Node()) {
        return;
    }
    if (on) {
        // The effect has no time limit; it lasts until it is unset under the same key.
        model->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr, HIGHLIGHT_KEY, m_clickRenderArgs);
    } else {
        model->UnSetMaterialEffect(HIGHLIGHT_KEY);
    }
}

} // namespace kt
