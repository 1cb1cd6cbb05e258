/*
 * Runs the create-role window: it loads both lords with their effects, shows one at a time, and
 * sends the chosen type and name to CreateRoleManager. completedOpen starts the model loads, each
 * finished model starts its effects, and a shared countdown in m_loadNum decides when the scene is
 * ready and the loading overlay goes. From then on setChangeChoose is the single place that
 * switches lords, whether after loading, by the timer in Update or by a button. m_step is 0 only
 * while that timer waits.
 */
#include "features/lord/CreateRoleWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/LoadingDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/loading/LoadingManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/LordUtil.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/effect/BaseEffect.h"
#include "world/effect/EffectManager.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

namespace kt {

using engine::GameObject;
using LT = Module::LoadingDefine::LoadingType;
namespace eui = engine::ui;

namespace {

// Must stay equal to two models plus all ids in MODEL_EFFECTS. With three effects per lord it
// would have to be 8; left at 6, the count would reach zero with two loads still open.
constexpr int32_t LOADS = 6; // two models and four effects
// Both rows of MODEL_EFFECTS have the same array type, so the first row's size holds for the
// second as well.
constexpr int32_t EFFECTS_PER_MODEL = static_cast<int32_t>(CreateRoleWnd::MODEL_EFFECTS[0].size());

} // namespace

void CreateRoleWnd::_Awake() {
    BaseWnd::_Awake();
    GameObject* go = gameObject();
    m_chooseLb = lord::at<eui::UILabel>(go, "Right/fenge1/ChooseLabel");
    m_createBtn = lord::at<eui::UIButton>(go, "Right/BtnCreate");
    m_createLb = lord::at<eui::UILabel>(go, "Right/BtnCreate/Label");
    m_input = lord::at<eui::UIInput>(go, "Bottom/Input");
    m_randomBtn = lord::at<eui::UIButton>(go, "Bottom/Button");
    m_femaleBtn = lord::at<eui::UIButton>(go, "Right/BtnFemale");
    m_femaleLb = lord::at<eui::UILabel>(go, "Right/BtnFemale/Label");
    m_maleBtn = lord::at<eui::UIButton>(go, "Right/BtnMale");
    m_maleLb = lord::at<eui::UILabel>(go, "Right/BtnMale/Label");
    m_introduceLb = lord::at<eui::UILabel>(go, "Right/JieShaoFenge/Label");
    m_detailLb = lord::at<eui::UILabel>(go, "Right/Detail");
    // Taken before any description is set, because setChangeChoose measures each new text against
    // this original position and height.
    if (m_detailLb) {
        m_detailY = m_detailLb->gameObject()->transform()->localPosition().y;
        m_detailheight = static_cast<float>(m_detailLb->height());
    }
    auto self = engine::Ref<CreateRoleWnd>(this);
    if (m_createBtn) {
        widget::onClick(m_createBtn->gameObject(), this, [](CreateRoleWnd& s) { s.onCreate(); });
    }
    if (m_randomBtn) {
        widget::onClick(m_randomBtn->gameObject(), this,
                        [](CreateRoleWnd& s) { Global::use<CreateRoleManager>().randomName(s.m_classType); });
    }
    // Builds the click handler for one lord. The choice is applied first, then a name for that
    // type is requested; the reply overwrites the name field.
    auto gender = [self](int32_t type) {
        return [self, type] {
            if (self) {
                self->setChangeChoose(type, false);
                Global::use<CreateRoleManager>().randomName(type);
            }
        };
    };
    if (m_maleBtn) {
        widget::onClick(m_maleBtn->gameObject(), this, [fn = gender(MALE)](auto&) { fn(); });
    }
    if (m_femaleBtn) {
        widget::onClick(m_femaleBtn->gameObject(), this, [fn = gender(FEMALE)](auto&) { fn(); });
    }
    if (GameObject* touch = go->findChild("Bottom/touchArea")) {
        // Only the horizontal part of the drag is passed on, since the lord turns about the
        // vertical axis alone.
        eui::UIEventListener::get(touch)->onDrag = [self](GameObject*, engine::Vector2 delta) {
            if (self) {
                self->onDrag(delta.x);
            }
        };
    }
    lord::setLan(m_chooseLb.get(), "CREATE_LANGUAGE_SELECT_ROLE_STR");
    lord::setLan(m_createLb.get(), "CREATE_LANGUAGE_ROLE_CREATE_STR");
    lord::setLan(m_femaleLb.get(), "CREATE_LANGUAGE_FEMALE_STR");
    lord::setLan(m_maleLb.get(), "CREATE_LANGUAGE_MALE_STR");
    lord::setLan(m_introduceLb.get(), "CREATE_LANGUAGE_ROLE_INTRODUCE_STR");
    if (m_input) {
        m_input->setDefaultText(lord::lan("CREATE_LANGUAGE_INPUT_NAME_STR"));
    }
}

// The framework's own completed-open work (outside collider, tutorial step) is left out here.
void CreateRoleWnd::completedOpen() {
    // Set before the first load starts, so that a callback that comes early still counts down from
    // the full number.
    m_loadNum = LOADS;
    auto self = engine::Ref<CreateRoleWnd>(this);
    m_model1 = World::BaseModel::create(DISPLAY_ID_MALE, 0, World::BaseModel::ModelType::NORMAL,
                                        World::BaseModel::NO_SCALE, 0, 0);
    m_model2 = World::BaseModel::create(DISPLAY_ID_FEMALE, 0, World::BaseModel::ModelType::NORMAL,
                                        World::BaseModel::NO_SCALE, 0, 0);
    for (int32_t classType : {MALE, FEMALE}) {
        // The two loads may finish in either order. Each callback carries its own class type and
        // tests the window handle first, because the window can be gone by then.
        modelOf(classType)->asyncCreateModel([self, classType](bool built) {
            if (!self) {
                return;
            }
            if (built) {
                self->onModelReady(classType);
            } else {
                self->onModelFailed(classType);
            }
        });
    }
}

// Takes three off the count: one for the model and one for each of its two effects, which will not
// be started. If the male fails, 6 drops to 3, and the female's model and effects bring it to 0.
// If both fail the scene still becomes ready, with both pointers empty.
void CreateRoleWnd::onModelFailed(int32_t classType) {
    std::shared_ptr<World::BaseModel>& model = modelOf(classType);
    LoggerHelper::ErrorF("role creation: the {} lord's model {} could not be built; the scene goes on without it",
                         classType == MALE ? "male" : "female", model ? model->p_modelId : 0);
    // Nothing of an unbuilt model is worth keeping for the cache.
    if (model) {
        model->onDestroy();
        // The empty pointer also keeps _OnDestroy from releasing this model to the cache, and it
        // is what the later null tests look for.
        model.reset();
    }
    --m_loadNum;
    for (int32_t i = 0; i < EFFECTS_PER_MODEL; ++i) {
        onLoadFinished();
    }
}

void CreateRoleWnd::onModelReady(int32_t classType) {
    // No test for zero is needed here: this model's own effects are still to be counted, so the
    // last step falls to onLoadFinished.
    --m_loadNum;
    World::BaseModel* model = modelOf(classType).get();
    if (!model) {
        return;
    }
    GameObject* node = model->p_Node();
    if (node) {
        GameObject* center = GameObject::Find(Global::use<SceneManager>().SceneName() + "/Center");
        if (!center) {
            LoggerHelper::WarningF("role creation: scene {} has no Center object",
                                   Global::use<SceneManager>().SceneName());
        }
        // The parent comes first, since the zero position and angles are meant relative to Center.
        // Both lords end up on the same spot.
        node->setParent(center);
        node->transform()->setLocalPosition(engine::Vector3::zero());
        node->transform()->setLocalEulerAngles(engine::Vector3::zero());
        // playFun merely looks this component up and does not add it, so a node that missed this
        // step would have no choice show.
        auto* ctl = node->GetOrAddComponent<ActionController>();
        ctl->init(model->p_animator.get(), nullptr);
        ctl->setAction("idle_02", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    }
    // Hidden until setChangeChoose picks a lord; otherwise the two would stand inside each other.
    model->setVisble(false);
    auto self = engine::Ref<CreateRoleWnd>(this);
    for (int32_t effectId : MODEL_EFFECTS[classType == MALE ? 0 : 1]) {
        auto effect = Global::use<EffectManager>().createEffectByModel(effectId, model, false);
        if (!effect) {
            // An effect that cannot be made still counts as handled, so the scene becomes ready.
            onLoadFinished();
            continue;
        }
        // Stored before play, so that if the finish callback brings the count to zero at once, the
        // initial hiding in setChangeChoose reaches this effect too.
        effectsOf(classType).push_back(effect);
        effect->play(
            [self] {
                if (self) {
                    self->onLoadFinished();
                }
            },
            1.0f, 1.0f);
    }
}

// Counts one effect as done, whether it loaded, could not be made or lost its model. At zero the
// male lord is put in place first and the overlay is removed after that, so the player does not
// see the unprepared scene.
void CreateRoleWnd::onLoadFinished() {
    --m_loadNum;
    Global::use<LoadingManager>().setPercent(100);
    if (m_loadNum == 0) {
        setChangeChoose(MALE, true);
        // Starts the wait in Update. The call above passes isinit as true and so leaves m_step
        // alone.
        m_step = 0;
        Global::use<LoadingManager>().HideLoading(LT::CHANGE_SCENE);
    }
}

void CreateRoleWnd::Update() {
    if (m_step != 0) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    // With frames of 0.2 seconds the sum goes 0.2, 0.4, 0.6, and the third frame starts the show.
    // The call sets m_step to -1, so this happens once, and a lord picked earlier by hand cancels
    // it in the same way.
    if (m_time > AUTO_SHOW_TIME) {
        setChangeChoose(MALE, false);
    }
}

// Makes one lord the current one. With isinit the lord just stands there with all effects hidden;
// without it the sound, the choice animation and that lord's effects start, and the automatic show
// is called off. Either model may be null after a failed load, and the buttons and text still
// follow the choice.
void CreateRoleWnd::setChangeChoose(int32_t classType, bool isinit) {
    if (!isinit) {
        m_step = -1;
    }
    m_classType = classType;
    const bool male = classType == MALE;
    if (m_femaleBtn) {
        // Only the other lord's button can be pressed, so a click cannot restart the show of the
        // lord already chosen.
        m_femaleBtn->setIsEnabled(male);
        widget::setSprite(lord::at<eui::UISprite>(m_femaleBtn->gameObject(), "sp"),
                          male ? "cj_nvjuese_ct" : "cj_nvjuese_xz");
    }
    if (m_maleBtn) {
        m_maleBtn->setIsEnabled(!male);
        widget::setSprite(lord::at<eui::UISprite>(m_maleBtn->gameObject(), "sp"),
                          male ? "cj_nanjuese_xz" : "cj_nanjuese_ct");
    }
    World::BaseModel* chosen = modelOf(classType).get();
    World::BaseModel* other = modelOf(male ? FEMALE : MALE).get();
    if (chosen) {
        chosen->setVisble(true);
        if (GameObject* n = chosen->p_Node()) {
            // Undoes any turning by drag, so a lord faces the front each time it is chosen.
            n->transform()->setLocalEulerAngles(engine::Vector3::zero());
        }
    }
    if (other) {
        other->setVisble(false);
    }
    // A plain pointer into m_model1 or m_model2, which own the model. It is null if the chosen
    // lord could not be built, and onDrag tests for that.
    m_curModel = chosen;
    if (isinit) {
        for (auto* list : {&m_modelEffList1, &m_modelEffList2}) {
            for (auto& e : *list) {
                e->setDisplay(false);
            }
        }
    } else {
        playFun(classType);
        for (auto& e : effectsOf(classType)) {
            e->setDisplay(true);
        }
        for (auto& e : effectsOf(male ? FEMALE : MALE)) {
            e->setDisplay(false);
        }
    }
    const auto* row = (classType == MALE ? Proto::fixed_rows::LORD_MALE : Proto::fixed_rows::LORD_FEMALE).find();
    if (m_detailLb) {
        m_detailLb->setText(row ? row->des.str() : std::string());
        // The label's top edge stays where the layout put it.
        auto* t = m_detailLb->gameObject()->transform();
        engine::Vector3 p = t->localPosition();
        // With a layout position of 100 and height of 40, the top is at 120. A text of height 100
        // gives 100 - 50 + 20 = 70, and 70 + 50 is 120 again, so longer texts grow downwards only.
        p.y = m_detailY - static_cast<float>(m_detailLb->height() / 2) + m_detailheight / 2.0f;
        t->setLocalPosition(p);
    }
}

void CreateRoleWnd::playFun(int32_t classType) {
    // Played before the model is looked up, so the choice is heard even when the lord has no node
    // or controller.
    widget::playSound(classType == MALE ? SoundDefine::SELECT_MAN : SoundDefine::SELECT_WOMEN);
    World::BaseModel* model = modelOf(classType).get();
    GameObject* node = model ? model->p_Node() : nullptr;
    auto* ctl = node ? node->GetComponent<ActionController>() : nullptr;
    if (!ctl) {
        return;
    }
    auto self = engine::Ref<CreateRoleWnd>(this);
    // When the choice animation ends, the effects go and the lord returns to idling. The callback
    // uses the captured type and not m_classType, so it acts on the lord whose show it was even if
    // the other has been chosen since.
    ctl->setAction(
        "select_fun",
        [self, classType, ctl = engine::Ref<ActionController>(ctl)](const std::string&) {
            if (!self) {
                return;
            }
            for (auto& e : self->effectsOf(classType)) {
                e->setDisplay(false);
            }
            if (ctl) {
                ctl->setAction("idle_02", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
            }
        },
        1.0f, false, ActionController::NO_DURATION, 1.0f);
}

void CreateRoleWnd::onDrag(float dx) {
    if (!m_curModel || !m_curModel->p_Node()) {
        return;
    }
    auto* t = m_curModel->p_Node()->transform();
    engine::Vector3 e = t->localEulerAngles();
    // Turns add up from the current angle: at 350, a drag of 20 gives 330. The next
    // setChangeChoose that picks this lord clears them.
    e.y -= dx;
    t->setLocalEulerAngles(e);
}

void CreateRoleWnd::onCreate() {
    // The name goes as typed: right-to-left shaping is for display only, and the server judges
    // every rule on names.
    const std::string name = m_input ? m_input->value() : std::string();
    Global::use<CreateRoleManager>().createRole(name, m_classType);
}

void CreateRoleWnd::setRandomName(int32_t, const std::string& name) {
    if (m_input) {
        // Replaces whatever the field holds, typed text included.
        m_input->setValue(name);
    }
}

// Hands the built models to the model cache and drops the window's own references. m_curModel must
// be cleared with them, as it points into one of the two and does not keep it alive.
void CreateRoleWnd::_OnDestroy() {
    if (m_model1) {
        Global::use<ModelCacheManager>().release(m_model1);
    }
    if (m_model2) {
        Global::use<ModelCacheManager>().release(m_model2);
    }
    m_model1.reset();
    m_model2.reset();
    m_curModel = nullptr;
    BaseWnd::_OnDestroy();
}

} // namespace kt
