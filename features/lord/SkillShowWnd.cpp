/*
 * Runs two timed presentations, each driven by a step number and a clock that its Update() moves
 * on frame by frame. setData() stores the skill and reports the data as come, the loaded layout is
 * reported separately, and drawWhenReady() fills the widgets and sets clock and step back to zero.
 * The larger window also loads a camera and then the lord's model through callbacks that can
 * arrive after it is gone, so they check the window first, and cleanUp() gives back what they left
 * in it. Between the two stands a typing effect that recomputes from the elapsed time how much of
 * a label's text to show.
 */
#include "features/lord/SkillShowWnd.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainLordManager.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/resource_model.h"
#include "tables/skill_college.h"
#include "ui/effects/UIEffect.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/UIModelShow.h"

#include <cmath>
#include <cstddef>
#include <utf8.h>

namespace kt {

namespace eui = engine::ui;

void SkillShowWnd2::_Awake() {
    engine::GameObject* go = gameObject();
    m_desLb = lord::at<eui::UILabel>(go, "desLb");
    m_sureBtn = go->findChild("surebtn");
    m_sureLb = lord::at<eui::UILabel>(go, "surebtn/sureLb");
    m_skillSp = lord::at<eui::UISprite>(go, "SkillSprite");
    if (engine::GameObject* black = go->findChild("blacksp")) {
        m_effect = black->GetComponent<UIEffect>();
    }
    lord::setLan(m_sureLb.get(), "Common_notice_text_0001");
    BaseWnd::_Awake();
    // Comes after the lookups because drawWhenReady() works on the widgets found above.
    templateCame();
}

void SkillShowWnd2::setData(int32_t skillId) {
    m_skillId = skillId;
    dataCame();
}

void SkillShowWnd2::drawWhenReady() {
    widget::onClick(m_sureBtn.get(), this, [](SkillShowWnd2& s) { s.onCloseWnd(); });
    const auto* row = Proto::findRow<Proto::skill_proto>(m_skillId, Proto::mayLack);
    widget::setText(m_desLb.get(),
                    lord::lan("COLLEGE_LANGUAGE_LEARN_SKILL_SUCCESS_TIPS", {row ? row->name.str() : ""}));
    widget::setSprite(m_skillSp.get(), row ? row->icon.str() : std::string());
    // m_step starts at -1, which keeps Update() idle; setting it to 0 here is what starts the wait
    // for the effect.
    m_time = 0.0f;
    m_step = 0;
    // The presentation is closed by its button only.
    canClose = false;
    // Icon, text and button stay hidden until Update() finds the effect object, so they appear
    // together with it.
    widget::show(m_skillSp, false);
    widget::show(m_desLb, false);
    widget::show(m_sureBtn.get(), false);
    widget::playSound(SoundDefine::EQUIP_ON);
}

// Step 0 waits for the delay and then for the effect's object; step 1 means all is shown and
// nothing is left to do.
void SkillShowWnd2::Update() {
    if (m_step != 0) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    if (m_time <= SHOW_DELAY) {
        return;
    }
    // The effect's object is looked up by name on each try, as it may turn up under "blacksp"
    // later than this window. m_time is not reset, so once the delay has passed a retry comes on
    // each frame.
    engine::GameObject* black = gameObject()->findChild("blacksp");
    engine::GameObject* fx = nullptr;
    if (black && m_effect && !m_effect->FxName.empty()) {
        fx = black->findChild(m_effect->FxName);
    }
    if (!fx) {
        return; // the effect is not there yet: try again next frame
    }
    engine::GameObject* anchor = BaseWnd::findChild(fx, ICON_ANCHOR);
    // As a child of the anchor the icon moves with the effect. Position and scale are reset
    // because those from the old parent would misplace it. If the effect has no such anchor, the
    // icon is still shown, at its place in the layout.
    if (m_skillSp && anchor) {
        auto* t = m_skillSp->gameObject();
        t->setParent(anchor);
        t->transform()->setLocalPosition(engine::Vector3::zero());
        t->transform()->setLocalScale(engine::Vector3::one());
    }
    widget::show(m_skillSp, true);
    widget::show(m_desLb, true);
    widget::show(m_sureBtn.get(), true);
    lord::guideShowCurrent();
    m_step = 1;
}

void SkillShowWnd2::onCloseWnd() {
    Global::use<PopWindowManager>().hide(WndNameDefine::SKILL_SHOW_WND, {});
    lord::guideNext();
}

// ---------------------------------------------------------------- typed line

size_t TypewriterEffect::prefixEnd(const std::string& text, size_t units) {
    // Example: for "[ff0000]Hi" and one unit, the 8-byte colour code is skipped uncounted, "H"
    // takes the end to 9, and the loop stops there. With zero units the result is 8, just behind
    // the code.
    size_t at = 0;
    size_t typed = 0;
    while (at < text.size()) {
        // Markup codes go out whole and take no time; an escaped "[" is one character shown.
        bool literal = false;
        if (const size_t code = eui::text::parseCode(text, at, nullptr, &literal); code > 0) {
            if (literal) {
                // Checked before the bracket is taken, since it counts as a character and must not
                // show ahead of its turn.
                if (typed == units) {
                    break;
                }
                ++typed;
            }
            at += code;
            continue;
        }
        // This test stands behind the markup branch on purpose: a closing code right after the
        // last typed character is still included, so the shown prefix carries its colour end with
        // it.
        if (typed == units) {
            break;
        }
        // Steps over a whole UTF-8 code point, so a cut never falls inside a character of several
        // bytes.
        auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
        try {
            utf8::next(it, text.end());
            at = static_cast<size_t>(it - text.begin());
        } catch (const utf8::exception&) {
            ++at; // a broken sequence: one byte at a time, never past the end
        }
        ++typed;
    }
    return at;
}

// The label must hold the complete text when this is called: whatever it shows at that moment
// becomes the text to type, so a call in the middle of typing would keep only the part already
// shown.
void TypewriterEffect::ResetToBeginning() {
    auto* label = GetComponent<eui::UILabel>();
    m_full = label ? label->text() : std::string();
    m_time = 0.0f;
    // Not simply 0: leading colour codes count as shown from the start.
    m_shown = prefixEnd(m_full, 0);
    if (label) {
        label->setText(m_full.substr(0, m_shown));
    }
}

void TypewriterEffect::Update() {
    // Also true while m_full is empty, so the component leaves the label alone before the first
    // ResetToBeginning().
    if (isFinished()) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    // A zero or negative speed falls back to one character a second, so the typing still comes to
    // its end.
    const float rate = charsPerSecond > 0.0f ? charsPerSecond : 1.0f;
    // The count comes from the total time, not from the single frame, so no fraction is lost: at
    // 20 characters a second, 0.26 seconds give 5.2, cut to 5.
    const size_t end = prefixEnd(m_full, static_cast<size_t>(m_time * rate));
    // Most frames bring no new character; the label is then not set again.
    if (end == m_shown) {
        return;
    }
    m_shown = end;
    if (auto* label = GetComponent<eui::UILabel>()) {
        label->setText(m_full.substr(0, m_shown));
    }
}

// ---------------------------------------------------------------- model presentation

std::pair<int32_t, int32_t> SkillShowWnd::textureSize(int32_t widgetW, int32_t widgetH) {
    // A widget without a usable size gets a square texture, which also keeps the division below
    // from meeting zero. Example of the normal case: a widget of 256 by 300 gives 512 / 256 * 300,
    // so 512 by 600.
    if (widgetW <= 0 || widgetH <= 0) {
        return {TEXTURE_WIDTH, TEXTURE_WIDTH};
    }
    return {TEXTURE_WIDTH, static_cast<int32_t>(static_cast<float>(TEXTURE_WIDTH) / static_cast<float>(widgetW) *
                                                static_cast<float>(widgetH))};
}

void SkillShowWnd::_Awake() {
    engine::GameObject* go = gameObject();
    m_titleSp = go->findChild("titlesp");
    if (m_titleSp) {
        m_titleAnim = m_titleSp->findComponent<eui::UITweener>();
    }
    m_sureBtn = go->findChild("surebtn");
    m_desLb = lord::at<eui::UILabel>(go, "desLb");
    if (m_desLb) {
        m_desWidth = m_desLb->width();
        m_typewriter = m_desLb->gameObject()->GetOrAddComponent<TypewriterEffect>();
    }
    m_roleTexture = lord::at<eui::UITexture>(go, "roletexture");
    widget::show(m_titleSp.get(), false);
    widget::show(m_desLb, false);
    widget::show(m_sureBtn.get(), false);
    // The whole window stays hidden until drawWhenReady() has something to show.
    widget::show(go, false);
    BaseWnd::_Awake();
}

void SkillShowWnd::onLoadFin() {
    templateCame();
}

void SkillShowWnd::setData(int32_t skillId) {
    m_skillId = skillId;
    dataCame();
}

void SkillShowWnd::drawWhenReady() {
    widget::show(gameObject(), true);
    auto self = engine::Ref<SkillShowWnd>(this);
    widget::onClick(m_sureBtn.get(), this, [](SkillShowWnd& s) { s.onCloseWnd(); });
    const auto* row = Proto::findRow<Proto::skill_proto>(m_skillId, Proto::mayLack);
    const std::string name = "[38efff]" + (row ? row->name.str() : std::string()) + "[-]";
    widget::setText(m_desLb.get(), "[ffe898]" + lord::lan("COLLEGE_LANGUAGE_LEARN_SKILL_SUCCESS_TIPS", {name}) + "[-]");
    // Asks for the camera only if none is there or on its way, so drawing again does not start a
    // second load.
    if (!m_cameraPending && !m_modelCamera) {
        m_cameraPath = PathManager::getUIPrefabPath(RotateModel::MODEL_CAMERA_NAME);
        m_cameraPending = true;
        // The callback keeps its own copy of the path, because it may have to release the asset
        // after the window and its m_cameraPath are gone.
        const std::string path = m_cameraPath;
        Services<UIAssets>::call("interface assets", &UIAssets::getResource, path,
                                 [self, path](const AssetObject& obj) {
                                     // cleanUp() releases the camera asset only once m_cameraHeld
                                     // is set, which has not happened yet at this point, so a late
                                     // arrival must be released here.
                                     if (!self || self->m_cleaned) {
                                         Services<UIAssets>::call("interface assets", &UIAssets::release, path);
                                         return;
                                     }
                                     self->onCameraLoaded(obj.get());
                                 });
    }
    m_time = 0.0f;
    m_step = 0;
    m_badgeStarted = false;
    canClose = false;
    widget::playSound(SoundDefine::SKILL_STUDY);
}

void SkillShowWnd::onCameraLoaded(engine::Object* tmpl) {
    m_cameraPending = false;
    // Set before the template is checked, so that cleanUp() gives the asset back even if no camera
    // could be made from it.
    m_cameraHeld = true;
    engine::GameObject* cam = tmpl ? engine::Instantiate(tmpl) : nullptr;
    if (!cam) {
        LoggerHelper::ErrorF("{} did not load; the skill show has no model", m_cameraPath);
        return;
    }
    m_modelCamera = cam;
    buildModel();
}

void SkillShowWnd::buildModel() {
    const int32_t lordProto = Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_CLOTH_DISPLAYID);
    const auto* row = Proto::findRow<Proto::lord_hero_proto>(lordProto);
    if (!row) {
        return;
    }
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(row->res_id, World::BaseModel::NO_SCALE,
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_model) {
        return;
    }
    auto self = engine::Ref<SkillShowWnd>(this);
    // The callback holds the model weakly, so waiting for the build does not by itself keep the
    // model alive.
    std::weak_ptr<World::BaseModel> weak = m_model;
    const int32_t modelId = row->res_id;
    m_model->asyncCreateModel([self, weak, modelId](bool built) {
        auto model = weak.lock();
        if (!model) {
            return;
        }
        if (!self || self->m_cleaned) {
            Global::use<ModelCacheManager>().release(model);
            return;
        }
        // The window no longer shows the model this callback was made for; the current one is left
        // untouched.
        if (self->m_model != model) {
            return;
        }
        if (built) {
            self->showModel();
            return;
        }
        // The celebration goes on without a model: Update() waits for the camera, not for m_model.
        LoggerHelper::ErrorF("skill show: the lord's model {} could not be built; the show has no model", modelId);
        self->m_model.reset();
        Global::use<ModelCacheManager>().release(model);
    });
}

void SkillShowWnd::showModel() {
    auto* view = m_modelCamera ? m_modelCamera->GetComponent<ModelViewCamera>() : nullptr;
    if (!view || !m_model) {
        return;
    }
    // A missing texture widget passes 0 by 0 and so gets the square fallback.
    const auto [tw, th] =
        textureSize(m_roleTexture ? m_roleTexture->width() : 0, m_roleTexture ? m_roleTexture->height() : 0);
    view->setModelDisplay(m_model, m_roleTexture ? m_roleTexture->gameObject() : nullptr, true, tw, th, 0, 0, 0, 0, 0,
                          0);
    const auto* cfg = Proto::findRow<Proto::model_config>(m_model->p_modelId, "the model is fitted to its height");
    int32_t rate = cfg ? cfg->rate : 0;
    if (rate <= 0) {
        // No usable rate: the view spans the model's own height.
        if (cfg) {
            LoggerHelper::ErrorF("model_config {} has no usable rate ({}); the model is fitted to its height",
                                 m_model->p_modelId, rate);
        }
        // 100 divides the height by one. The rate is a percentage: a height of 2 with rate 100
        // gives 2 * 1.2 * 1.5 = 3.6, with rate 50 it gives 7.2.
        rate = 100;
    }
    view->SetPositionByHegit(m_model->p_height / (static_cast<float>(rate) / 100.0f) * 1.2f * 1.5f);
    m_model->simplePlayAction("win", false, 1.0f);
}

void SkillShowWnd::Update() {
    if (!readyToDraw()) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    switch (m_step) {
    case 0:
        // The delay alone is not enough: the sequence starts only once the camera exists.
        if (m_modelCamera && m_time > STEP_DELAY) {
            m_time = 0.0f;
            m_step = 1;
        }
        break;
    case 1:
        // Step 1 lasts until the animation ends, so this flag keeps later frames from starting it
        // again.
        if (!m_badgeStarted && m_time > STEP_DELAY) {
            m_badgeStarted = true;
            widget::show(m_titleSp.get(), true);
            if (!m_titleAnim) {
                m_step = 2; // no animation in the layout: nothing to wait for
                break;
            }
            auto self = engine::Ref<SkillShowWnd>(this);
            // The tween has to come to an end, for its finish is what moves the sequence to step
            // 2.
            m_titleAnim->style = eui::UITweener::Style::Once;
            m_titleAnim->addOnFinished([self] {
                // Ignores a finish that arrives after a new draw has set the step and the flag
                // back.
                if (self && self->m_step == 1 && self->m_badgeStarted) {
                    self->m_step = 2;
                }
            });
            m_titleAnim->resetToBeginning();
            m_titleAnim->playForward();
        }
        break;
    case 2:
        // Step 1 left m_time running past the delay, so this normally passes on the first frame
        // after the badge is done.
        if (m_time > STEP_DELAY) {
            widget::show(m_desLb, true);
            // Restarted in the same frame the label appears, so the full line does not flash up
            // before it is typed.
            if (m_typewriter) {
                m_typewriter->ResetToBeginning();
            }
            m_time = 0.0f;
            m_step = 3;
        }
        break;
    case 3:
        // The typing is not waited for: at 20 characters a second about ten are out when the
        // button appears.
        if (m_time > STEP_DELAY) {
            m_step = 4;
            Global::use<HeroInfoManager>().flyLastChangedAttrs(lord::lordHeroId(), 0, 50, 0);
            Global::use<CollegeManager>().updateSkillWnd(m_skillId);
            widget::show(m_sureBtn.get(), true);
            // Undoes the lock set in drawWhenReady(), now that the whole sequence has been played.
            canClose = true;
            lord::guideShowCurrent();
        }
        break;
    default:
        break;
    }
}

void SkillShowWnd::onCloseWnd() {
    Global::use<PopWindowManager>().hide(WndNameDefine::SKILL_SHOW_WND, {});
    lord::guideNext();
}

// Reached from both toDestory() and _OnDestroy(), so the flag makes the second call do nothing. It
// is also what tells the pending callbacks that the window has given up its resources.
void SkillShowWnd::cleanUp() {
    if (m_cleaned) {
        return;
    }
    m_cleaned = true;
    if (m_model) {
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
    }
    if (m_modelCamera) {
        engine::Object::Destroy(m_modelCamera.get());
        m_modelCamera = nullptr;
    }
    // A load still under way is not released here; its callback does that when it arrives.
    if (m_cameraHeld) {
        Services<UIAssets>::call("interface assets", &UIAssets::release, m_cameraPath);
        m_cameraHeld = false;
    }
    Global::use<FlyWordManager>().destoryAllattrFly();
}

void SkillShowWnd::toDestory() {
    cleanUp();
    BaseWnd::toDestory();
}

void SkillShowWnd::_OnDestroy() {
    cleanUp();
    BaseWnd::_OnDestroy();
}

} // namespace kt
