/*
 * Shows a single model on an instantiated stage whose camera draws into a render texture, which a
 * window then puts on one of its own objects. makeStage comes first, because showStageOn needs its
 * texture and a finished model is hung under its ModelPos node. Models come from the shared cache
 * and are built asynchronously, so the build callback and the touch handlers ask a CurrentStage
 * function for the stage at the moment they run, and do nothing if it returns null. tearDownStage
 * gives back the light setting, the model, the stage object and the texture.
 */
#include "features/recruiting/InfoModelStage.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/ui/CameraTarget.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITexture.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "ui/utils/WidgetAccess.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <limits>

namespace kt {

namespace {

// Prefers p_Node and falls back to p_ModelNode; a null model, or one with neither node yet, gives
// null, so callers must check.
engine::GameObject* modelNode(const World::BaseModelPtr& m) {
    return m ? (m->p_Node() ? m->p_Node() : m->p_ModelNode()) : nullptr;
}

} // namespace

bool InfoModelStage::makeStage(engine::GameObject* stageTmpl, std::string_view owner) {
    if (!stageTmpl) {
        return false;
    }
    m_modelPlat = engine::Instantiate(stageTmpl);
    engine::GameObject* cam = m_modelPlat->findChild("CameraPos/Camera");
    m_modelPlatCamera = cam;
    if (!cam) {
        LoggerHelper::ErrorF("{}: the stage has no \"CameraPos/Camera\"", owner);
        return false;
    }
    engine::Camera* camera = cam->GetOrAddComponent<engine::Camera>();
    Global::use<CameraManager>().AdjustHorzontalFov(camera);
    m_renderTex = std::make_shared<engine::ui::RenderTexture>(TEXTURE_W, TEXTURE_H, 24);
    m_renderTex->create();
    engine::ui::CameraTarget::setTargetTexture(*camera, m_renderTex);
    return true;
}

// Does nothing until makeStage has created the texture, so calling it earlier leaves the object
// unchanged.
void InfoModelStage::showStageOn(engine::GameObject* textureGo) const {
    if (textureGo && m_renderTex) {
        textureGo->GetOrAddComponent<engine::ui::UITexture>()->setMainTexture(m_renderTex);
    }
}

void InfoModelStage::bindModelTouch(engine::GameObject* textureGo, CurrentStage current) {
    if (!textureGo) {
        return;
    }
    auto* listener = engine::ui::UIEventListener::get(textureGo);
    // The stage is looked up at the press, so the touched object itself holds the binding.
    widget::onPressAndTap(textureGo, textureGo, [current](engine::GameObject&, bool pressed) {
        if (InfoModelStage* stage = current ? current() : nullptr) {
            stage->onModelPress(pressed);
        }
    });
    listener->onDrag = [current](engine::GameObject*, engine::Vector2 delta) {
        if (InfoModelStage* stage = current ? current() : nullptr) {
            stage->onModelDrag(delta.x);
        }
    };
}

// Pushes onto the scene manager's render settings; m_renderPushed records that tearDownStage owes
// the matching pop.
void InfoModelStage::pushStageLight() {
    Global::use<SceneManager>().pushRender(engine::Color(0.59607846f, 0.7137255f, 1.0f, 1.0f), 1.0f,
                                           engine::Color(0, 0, 0, 1), false, engine::FogMode::Linear, 0.0f, 0.0f, 0.0f);
    m_renderPushed = true;
}

// Empties m_model before handing the model to the cache, so the stage no longer refers to it
// during the release. Clearing the id lets a later showModel with the same id load again.
void InfoModelStage::releaseModel() {
    if (m_model) {
        World::BaseModelPtr previous = std::move(m_model);
        m_model.reset();
        Global::use<ModelCacheManager>().release(previous);
    }
    m_modelId = 0;
}

// Asking for the model already held changes nothing, while id 0 just clears the stage.
void InfoModelStage::showModel(int32_t modelId, CurrentStage current, std::string_view owner) {
    if (m_model && m_modelId == modelId) {
        return;
    }
    releaseModel();
    if (modelId == 0) {
        return;
    }
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, std::numeric_limits<float>::quiet_NaN(),
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_model) {
        return;
    }
    // Recorded before the build finishes, so a repeated call for the same id during the build
    // returns early instead of starting another.
    m_modelId = modelId;
    // The callback holds the model weakly, so a pending build does not keep a released model
    // alive.
    std::weak_ptr<World::BaseModel> weak = m_model;
    m_model->asyncCreateModel([current = std::move(current), weak, modelId, who = std::string(owner)](bool built) {
        World::BaseModelPtr model = weak.lock();
        InfoModelStage* stage = current ? current() : nullptr;
        // A window gone, or a model replaced meanwhile, places nothing.
        if (!model || !stage || model != stage->m_model) {
            return;
        }
        if (!built) {
            LoggerHelper::ErrorF("{}: model {} could not be built; the stage shows none", who, modelId);
            stage->releaseModel();
            return;
        }
        engine::GameObject* go = modelNode(model);
        if (!go) {
            return;
        }
        UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), go);
        float angle = 0.0f;
        if (const auto* cfg =
                Proto::findRowF<Proto::model_config>(modelId, "{} keeps the model's own scale and angle", who)) {
            model->setScale(cfg->bar_scale);
            angle = cfg->angle;
        }
        // Parenting comes before the position and angles are set, since those are local to the
        // parent.
        if (engine::GameObject* pos = stage->m_modelPlat ? stage->m_modelPlat->findChild("ModelPos") : nullptr) {
            go->setParent(pos);
        }
        go->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
        go->transform()->setLocalEulerAngles(engine::Vector3(0, angle, 0));
        model->simplePlayAction("win", false, 1.0f);
    });
}

// Treats a release as a tap if it follows the press within m_timedelay milliseconds: pressed at
// 10.0 s and released at 10.25 s is 250 ms. An attack already playing is not restarted.
void InfoModelStage::onModelPress(bool pressed) {
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (pressed) {
        m_starttime = now;
        return;
    }
    if ((now - m_starttime) * 1000.0f < m_timedelay && m_model && m_model->p_ModelNode() &&
        !m_model->isAction("attack")) {
        m_model->simplePlayAction("attack", false, 1.0f);
    }
}

// Turns the model about its vertical axis by one degree per unit of drag, against the sign of dx:
// a yaw of 90 with dx 30 becomes 60.
void InfoModelStage::onModelDrag(float dx) {
    if (engine::GameObject* go = modelNode(m_model)) {
        engine::Vector3 e = go->transform()->localEulerAngles();
        go->transform()->setLocalEulerAngles(engine::Vector3(e.x, e.y - dx, e.z));
    }
}

// The pop is skipped if nothing was pushed or the scene manager is already gone. The model is
// released before the stage object is destroyed, because its node hangs under that object.
void InfoModelStage::tearDownStage() {
    if (m_renderPushed && Global::get<SceneManager>()) {
        Global::use<SceneManager>().popRender();
    }
    m_renderPushed = false;
    releaseModel();
    if (m_modelPlat) {
        engine::Object::Destroy(m_modelPlat.get());
    }
    if (m_renderTex) {
        m_renderTex->release();
        m_renderTex.reset();
    }
}

} // namespace kt
