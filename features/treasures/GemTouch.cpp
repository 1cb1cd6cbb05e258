#include "features/treasures/GemTouch.h"

#include "core/Global.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "features/treasures/GemManager.h"
#include "features/treasures/GemSupport.h"
#include "world/camera/CameraManager.h"
#include "world/model/BaseModel.h"

namespace kt {

void GemTouch::onInit() {
    m_clickRenderArgs = std::vector<MaterRenderJob::RenderArg>{
        MaterRenderJob::makeArgColor("_RimColor", engine::Color(0.55f, 0.55f, 0.23f, 1.0f))};
}

void GemTouch::onTouchBegin() {
    engine::Camera* cam = gemWorldCamera();
    if (!cam) {
        return;
    }
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::ScreenPointToRay(*cam, m_touchScreenPos), hit) && hit.collider) {
        onTouchCollider(hit.collider);
    }
}

void GemTouch::onTouchCollider(engine::ui::BoxCollider* co) {
    engine::GameObject* go = co->gameObject();
    setSelect(true, go);
    m_clickGo = go;
}

void GemTouch::onTouchEnd() {
    engine::GameObject* go = m_clickGo.get();
    if (go) {
        if ((m_startPos - m_callPos).magnitude() < m_dragMax) {
            setSelect(false, go);
            GemManager& mgr = Global::use<GemManager>();
            if (const GemLevelModel* level = mgr.getLevelByGameObj(go)) {
                // A copy: the window it opens may change the shown floors.
                const GemLevelModel clicked = *level;
                mgr.onClickModel(clicked);
            }
        } else {
            onMoveUpCollider(go);
        }
    }
    m_clickGo.reset();
}

void GemTouch::onMoveUpCollider(engine::GameObject* go) {
    setSelect(false, go);
}

void GemTouch::setSelect(bool on, engine::GameObject* go) {
    const GemLevelModel* level = Global::use<GemManager>().getLevelByGameObj(go);
    if (!level || !level->p_model || !level->p_model->p_Node()) {
        return;
    }
    if (on) {
        level->p_model->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr, HIGHLIGHT_KEY, m_clickRenderArgs);
    } else {
        level->p_model->UnSetMaterialEffect(HIGHLIGHT_KEY);
    }
}

} // namespace kt
