#include "features/campaign/exchange/ExChangeShowWnd.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/pack_price_title.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/WorldServices.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/UIModelShow.h"

namespace kt {

namespace {

using engine::GameObject;

constexpr const char* TITLE_NODE = "titleNode";
constexpr const char* CONGRAT_LB = "congratLb";
constexpr const char* SURE_BTN = "sureBtn";

} // namespace

float ExChangeShowWnd::heightFit(float height) {
    if (height <= 0.0f) {
        return 1.0f;
    }
    if (height < 2.0f) {
        return 2.0f / height;
    }
    if (height > 3.0f) {
        return 2.6f / height;
    }
    return 1.0f;
}

void ExChangeShowWnd::_Awake() {
    BaseWnd::_Awake();
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, TITLE_NODE), false);
    widget::show(widget::childAt(root, CONGRAT_LB), false);
    widget::show(widget::childAt(root, SURE_BTN), false);
    templateCame();
}

void ExChangeShowWnd::setData(int32_t protoId, GameObject* cameraTemplate) {
    m_protoId = protoId;
    m_cameraTemplate = cameraTemplate;
    if (!dataHasCome()) {
        dataCame();
    }
}

void ExChangeShowWnd::drawWhenReady() {
    GameObject* root = gameObject();
    engine::Ref<ExChangeShowWnd> self(this);
    widget::onRelease(widget::childAt(root, SURE_BTN), this, [](ExChangeShowWnd& s) { s.onClickSure(); });
    const int32_t title = Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE);
    const auto* titleRow = Proto::findRow<Proto::title_contrast_proto>(int64_t{title});
    widget::setText(widget::labelAt(root, CONGRAT_LB),
                    UIUtils::lanStr("EXCHANGE_LANGUAGE_SUCCESS_SHOW_TIPS", {titleRow ? titleRow->name.str() : ""}));
    const auto* lord = Proto::findRow<Proto::lord_hero_proto>(int64_t{m_protoId}, "no model is shown");
    widget::setText(widget::labelAt(root, "titleNode/titleLb"), lord ? lord->title.str() : std::string());
    if (auto* badge = widget::spriteAt(root, "titleNode/badgeSp")) {
        badge->setSpriteName(BADGE_PREFIX + std::to_string(title));
    }
    m_time = 0.0f;
    // Without a model the show goes on all the same: the title, the text and the confirm button
    // still come.
    if (!lord) {
        m_step = 2;
        return;
    }
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(lord->res_id, World::BaseModel::NO_SCALE,
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_model) {
        m_step = 2;
        return;
    }
    std::weak_ptr<World::BaseModel> weak = m_model;
    const int32_t modelId = lord->res_id;
    m_model->asyncCreateModel([self, weak, modelId](bool built) {
        auto model = weak.lock();
        if (!model) {
            return;
        }
        // Closed while the model was built: it goes straight back.
        if (!self) {
            Global::use<ModelCacheManager>().release(model);
            return;
        }
        if (self->m_model != model) {
            return;
        }
        if (!built) {
            LoggerHelper::ErrorF("ExChangeShowWnd: the lord's model {} could not be built; the show has no model",
                                 modelId);
            self->m_model.reset();
            Global::use<ModelCacheManager>().release(model);
        }
        self->m_step = 2;
    });
}

void ExChangeShowWnd::setUpModel() {
    GameObject* holder = m_model ? m_model->p_ModelNode() : nullptr;
    if (!holder) {
        return;
    }
    UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), holder);
    m_model->setScale(m_model->getScale() * heightFit(m_model->p_height));
    if (m_cameraTemplate) {
        m_modelCamera = engine::Instantiate(m_cameraTemplate.get());
    }
    GameObject* pos = m_modelCamera ? widget::childAt(m_modelCamera.get(), ModelViewCamera::MODEL_POINT_NAME) : nullptr;
    if (pos) {
        holder->setParent(pos);
    }
    holder->transform()->setLocalPosition(engine::Vector3::zero());
    holder->transform()->setLocalEulerAngles(engine::Vector3::zero());
    holder->SetActive(false);
}

void ExChangeShowWnd::Update() {
    if (m_step < 2) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    GameObject* root = gameObject();
    if (m_step == 2) {
        m_time = 0.0f;
        m_step = 3;
        setUpModel();
    }
    if (m_step == 3) {
        GameObject* holder = m_model ? m_model->p_ModelNode() : nullptr;
        if (!holder || !holder->activeSelf()) {
            m_time = 0.0f;
            m_step = 4;
            if (holder) {
                holder->SetActive(true);
                m_model->simplePlayAction("win", false, 1.0f);
            }
        }
        return;
    }
    if (m_step == 4 && m_time > TEXT_DELAY) {
        m_time = 0.0f;
        m_step = 5;
        widget::show(widget::childAt(root, CONGRAT_LB), true);
        widget::show(widget::childAt(root, SURE_BTN), true);
        if (GameObject* title = widget::childAt(root, TITLE_NODE)) {
            title->SetActive(true);
            if (auto* fade = engine::ui::TweenAlpha::begin(title, FADE_SEC, 1.0f)) {
                fade->from = 0.0f;
                fade->setValue(0.0f);
            }
        }
        return;
    }
    if (m_step == 5 && m_time > GUIDE_DELAY) {
        m_time = 0.0f;
        m_step = 6;
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->ShowCurGuideShow();
        }
    }
}

void ExChangeShowWnd::onClickSure() {
    closeWindow(WndNameDefine::EXCHANGE_SHOW_WND_NAME);
}

void ExChangeShowWnd::cleanUp() {
    if (m_model) {
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
    }
    if (m_modelCamera) {
        engine::Object::Destroy(m_modelCamera.get());
        m_modelCamera = nullptr;
    }
    if (m_cameraTemplate && AssetManager::Instance()) {
        AssetManager::Instance()->release(m_cameraTemplate.get());
    }
    m_cameraTemplate = nullptr;
}

void ExChangeShowWnd::toDestory() {
    cleanUp();
    BaseWnd::toDestory();
}

void ExChangeShowWnd::_OnDestroy() {
    cleanUp();
    BaseWnd::_OnDestroy();
}

} // namespace kt
