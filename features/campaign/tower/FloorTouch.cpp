/*
 * Turns touches into highlights and taps on floor models. A touch that hits a collider highlights
 * its object and keeps it in m_clickGo. The touch's end removes the highlight and, if the finger
 * stayed close, hands the object to the derived class.
 */
#include "features/campaign/tower/FloorTouch.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "features/campaign/CampaignLookups.h"
#include "world/model/BaseModel.h"
#include "world/model/RendererMaterialSetter.h"

namespace kt {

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
    // Null when the touch met no collider, so there is nothing to tap.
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
    // With m_dragMax at 40, a distance of 39 is a tap and exactly 40 is not.
    return (m_startPos - m_callPos).magnitude() < m_dragMax;
}

void FloorTouch::onClickCollider(engine::GameObject* go) {
    // Done before the tap, which may rebuild the floors and give this model back.
    setSelect(false, go);
    onTapFloor(go);
}

void FloorTouch::onMoveUpCollider(engine::GameObject* go) {
    setSelect(false, go);
}

void FloorTouch::setSelect(bool on, engine::GameObject* go) {
    World::BaseModel* model = floorModelOf(go);
    // Colliders that belong to no floor are ignored here.
    if (!model || !model->p_Node()) {
        return;
    }
    if (on) {
        model->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr, RendererMaterialSetter::CLICK_HIGHLIGHT_KEY,
                                 RendererMaterialSetter::ClickHighlightRenderArgs());
    } else {
        model->UnSetMaterialEffect(RendererMaterialSetter::CLICK_HIGHLIGHT_KEY);
    }
}

} // namespace kt
