/*
 * Presents the result of a tavern draw, either one hero or mount with its model or a grid of
 * several heroes. Opening arguments are read into m_protoId and m_type, initWnd fills the labels
 * and picks a start step, and from then on Update drives everything through runSteps, a step
 * machine timed by m_time. A single result waits at step -1 until its model is built or has
 * failed, then runs steps 0 to 7, while any other count runs 10 to 15 and creates cells that play
 * their own small show. A repeated draw reuses the same window: OnBeforeAgain clears the previous
 * result before the next one is read. Model, effects, render settings and paused scene sound are
 * held across steps and given back in _OnDestroy.
 */
#include "features/recruiting/tavern/NewBarRecruitSuccessWnd.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/AudioSource.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/Particles.h"
#include "engine/RenderSettings.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/tavern/NewBarWidgets.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "tables/tavern.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>

namespace kt {

using engine::ui::UILabel;
using engine::ui::UISprite;

using newbar::setText;

namespace {

// Returns null when the table has no row for the prototype. Callers carry on with defaults: star
// 0, an empty name and, in the cell, hero type 0.
const Proto::servant_hero_protoItem* heroRow(int32_t proto) {
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{proto});
    return row;
}

// The effect name for a star grade: the gold one for 6, the purple one for 5, none below.
const char* byStar(int32_t star, const char* six, const char* five) {
    // Any other grade, 4 as well as 7, gives nullptr, so callers must test the name before adding
    // an effect.
    return star == 6 ? six : star == 5 ? five : nullptr;
}

} // namespace

// --- NewBarRecruitSuccessCell --------------------------------------------------------------------

void NewBarRecruitSuccessCell::setdata(int32_t protoId, engine::GameObject* heroCellTemplate) {
    // Prepares the cell and restarts its show. The hero cell inside is instantiated on the first
    // call only and refilled on later ones.
    m_protoid = protoId;
    const auto* row = heroRow(protoId);
    m_starNum = row ? row->star : 0;
    if (!m_rolecell && heroCellTemplate) {
        engine::GameObject* pos = gameObject()->findChild("pos");
        // Without a "pos" child the copy hangs directly under the cell itself.
        engine::GameObject* copy = engine::Instantiate(heroCellTemplate, pos ? pos : gameObject());
        copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
        m_rolecell = copy->AddComponent<NewBarRoleCell>();
        m_rolecell->p_isshowName = true;
    }
    if (m_rolecell) {
        // The hero cell takes an attribute record, not a table row, so a record is made up for the
        // drawn prototype. The prototype number serves as the id too, widened to 64 bits, and the
        // level is set to 1.
        auto record = std::make_shared<World::BaseData>();
        record->init(AttrKeyDefine::ATTR_PROTOID, World::AttrValue(protoId));
        record->init(AttrKeyDefine::ATTR_ID, World::AttrValue(int64_t{protoId}));
        record->init(AttrKeyDefine::ATTR_LEVEL, World::AttrValue(int32_t{1}));
        record->init(AttrKeyDefine::ATTR_NAME, World::AttrValue(row ? std::string(row->name) : std::string()));
        record->init(AttrKeyDefine::ATTR_HERO_TYPE, World::AttrValue(row ? row->herotype : 0));
        m_rolecell->SetData(record);
        // Stays hidden until Update has let the opening effect run for EFFECT_TIME.
        m_rolecell->gameObject()->SetActive(false);
    }
    // Time and step go back to zero before startShow, because Update ignores a cell whose step is
    // already 2.
    m_showTime = 0.0f;
    m_showStep = 0;
    startShow();
}

void NewBarRecruitSuccessCell::startShow() {
    m_isShowing = true;
    m_isShowEnd = false;
}

// Marks the show as ended. With m_isShowing cleared, Update returns at once whatever step it had
// reached.
void NewBarRecruitSuccessCell::callWinScaleFin() {
    m_isShowing = false;
    m_isShowEnd = true;
}

// Runs the cell's show in two stages: step 0 starts the effect and the sound, step 1 waits and
// then reveals the hero cell. Step 2 is the resting state, in which nothing more is done.
void NewBarRecruitSuccessCell::Update() {
    if (!m_isShowing || m_showStep >= 2) {
        return;
    }
    if (m_showStep == 0) {
        m_showStep = 1;
        if (auto* fx = gameObject()->GetComponent<UIEffect>()) {
            fx->play();
        }
        m_audio = gameObject()->AddComponent<engine::AudioSource>();
        widget::playSound(SoundDefine::ITEM_SHOW, m_audio.get());
        // Leaving here keeps the starting frame's delta out of m_showTime, so the wait is counted
        // from the next frame.
        return;
    }
    m_showTime += static_cast<float>(engine::Time::deltaTime());
    if (m_showTime <= EFFECT_TIME) {
        return;
    }
    if (m_rolecell) {
        m_rolecell->gameObject()->SetActive(true);
        const char* name = byStar(m_starNum, "zhaomo_shilianchou_jinse_UI", "zhaomo_shilianchou_zise_UI");
        // The star effect is attached to the portrait icon, so it needs the effect manager, a
        // grade of 5 or 6 and an icon. If one is missing the hero cell appears without it and
        // m_effectKey keeps its value.
        if (name && Global::get<UIParticleEffectManager>() && m_rolecell->m_portrait.icon) {
            m_effectKey = Global::get<UIParticleEffectManager>()->addUIParticleFX(
                std::string(WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME), "", name,
                m_rolecell->m_portrait.icon->gameObject(), 0, 0, 0, 0, true, nullptr, nullptr, 1, 1.0f, false, false);
        }
    }
    m_isShowEnd = true;
    m_isShowing = false;
    m_showStep = 2;
}

void NewBarRecruitSuccessCell::_OnDestroy() {
    if (m_audio) {
        m_audio->Stop();
    }
    // A key of -1 stands for no effect. The manager is looked up again because it may already be
    // gone during teardown.
    if (m_effectKey != -1 && Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->removeFXByKey(m_effectKey);
        m_effectKey = -1;
    }
    KetravoBehaviour::_OnDestroy();
}

// --- NewBarRecruitSuccessWnd ---------------------------------------------------------------------

std::array<int32_t, NewBarRecruitSuccessWnd::STAR_PLACES> NewBarRecruitSuccessWnd::starXs(int32_t grade) {
    return newbar::starXs(START_WIDTH, grade);
}

void NewBarRecruitSuccessWnd::_Awake() {
    NewBarWindow::_Awake();
    // Closable by a tap beside it only once a single result has shown its name.
    canClose = false;
    m_audio = gameObject()->AddComponent<engine::AudioSource>();
}

// Looks up the widgets and wires the buttons once. setData can run more than once for the same
// window, and a second pass would clone the stars again, so templateHasCome ends it early.
void NewBarRecruitSuccessWnd::init() {
    if (templateHasCome()) {
        return;
    }
    templateCame();
    engine::GameObject* root = gameObject();
    m_onenode = root->findChild("onenode");
    if (m_onenode) {
        m_othernode = m_onenode->findChild("othernode");
    }
    if (m_othernode) {
        m_rewardstrLb = UIUtils::componentAt<UILabel>(m_othernode.get(), "rewardstrLb");
        m_heronameLb = UIUtils::componentAt<UILabel>(m_othernode.get(), "heronameLb");
        m_collider = m_othernode->findChild("collider");
        m_starnode = m_othernode->findChild("starnode");
    }
    m_tennode = root->findChild("tennode");
    if (m_tennode) {
        m_bgsp = UIUtils::componentAt<UISprite>(m_tennode.get(), "bgsp");
        m_tenTitleLb = UIUtils::componentAt<UILabel>(m_tennode.get(), "rewardstrLb");
        m_rolenode = m_tennode->findChild("rolenode");
    }
    m_cellTemplate = root->findChild("RecruitSuccessCell");
    // Used only as the source for InitAndPosRole, which activates each copy it makes, so the
    // template itself stays hidden.
    widget::show(m_cellTemplate.get(), false);
    m_blacksp = UIUtils::componentAt<UISprite>(root, "blacksp");
    m_bottom = root->findChild("bottom");
    m_surebtn = root->findChild("bottom/surebtn");
    m_againbtn = root->findChild("bottom/againbtn");
    m_againLb = UIUtils::componentAt<UILabel>(root, "bottom/againbtn/btnLb");
    m_costnode = root->findChild("bottom/costnode");
    m_costsp = UIUtils::componentAt<UISprite>(root, "bottom/costnode/costsp");
    m_costLb = UIUtils::componentAt<UILabel>(root, "bottom/costnode/costLb");
    m_leftfree = root->findChild("bottom/leftfree");
    m_leftfreeLb = m_leftfree ? UIUtils::componentAt<UILabel>(m_leftfree.get(), "leftfreeLb") : nullptr;
    m_free = root->findChild("bottom/free");
    m_freeLb = m_free ? UIUtils::componentAt<UILabel>(m_free.get(), "freeLb") : nullptr;
    setText(UIUtils::componentAt<UILabel>(root, "bottom/surebtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    setText(m_freeLb.get(), UIUtils::lanStr("NEW_BAR_RECRUIT_NOW_FREE_STR"));
    // Only "star1" is looked up; the other places are copies of it. If it is missing the loop does
    // not run, all entries stay null and setStarPos skips them.
    m_stars[0] = m_starnode ? UIUtils::componentAt<UISprite>(m_starnode.get(), "star1") : nullptr;
    for (size_t i = 1; i < m_stars.size() && m_stars[0]; ++i) {
        engine::GameObject* copy = engine::Instantiate(m_stars[0]->gameObject(), m_starnode.get());
        copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        m_stars[i] = copy->GetComponent<UISprite>();
    }
    for (auto& s : m_stars) {
        widget::show(s.get(), false);
    }
    // Both result nodes and the bottom bar start hidden, and runSteps shows each when its step is
    // reached.
    widget::show(m_onenode.get(), false);
    widget::show(m_tennode.get(), false);
    widget::show(m_bottom.get(), false);
    engine::Ref<NewBarRecruitSuccessWnd> self(this);
    if (m_surebtn) {
        widget::onClick(m_surebtn.get(), this, [](NewBarRecruitSuccessWnd& s) { s.onSure(); });
    }
    if (m_againbtn) {
        widget::onClick(m_againbtn.get(), this, [](NewBarRecruitSuccessWnd& s) { s.onAgain(); });
    }
    if (m_collider) {
        auto* l = engine::ui::UIEventListener::get(m_collider.get());
        widget::onPressAndTap(m_collider.get(), this,
                              [](NewBarRecruitSuccessWnd& s, bool press) { s.onModelPress(press); });
        // The listener holds a Ref to the window and tests it, so a drag that arrives after the
        // window is destroyed does nothing.
        l->onDrag = [self](engine::GameObject*, engine::Vector2 delta) {
            if (self) {
                self->onModelDrag(delta.x);
            }
        };
    }
}

// Turns the opening arguments into the window's result and returns false if they cannot be read or
// hold no prototypes. Members are written only after both checks, so a rejected list leaves the
// former result untouched.
bool NewBarRecruitSuccessWnd::readResult(const Args& list) {
    NewBarOpenData d;
    if (!NewBarWindow::readOpenArgs(m_wndName, list, d)) {
        return false;
    }
    if (d.protoids.empty()) {
        LoggerHelper::ErrorF("{}: a result without prototypes; nothing is shown",
                             WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME);
        return false;
    }
    m_open = d;
    m_protoId = d.protoids;
    // Total number of cells to place. Step 12 places the first half and step 14 the rest: for ten
    // results, indexes 0 to 4 and then 5 to 9.
    m_maxNum = static_cast<int32_t>(m_protoId.size());
    m_type = d.drawType;
    m_usecard = d.useCard;
    return true;
}

void NewBarRecruitSuccessWnd::setData(const Args& list) {
    // Cleared first, so that after a rejected list Update does not run the steps, and a later
    // reOpenWnd takes the full setData path again.
    m_openValid = false;
    if (!readResult(list)) {
        return;
    }
    // The template order is fixed: the hero cell first, the model platform second. A shorter list
    // leaves the pointer null, and the code that uses it then goes without that part.
    m_heroCellTemplate = m_templates.size() > 0 ? m_templates[0].get() : nullptr;
    m_platTemplate = m_templates.size() > 1 ? m_templates[1].get() : nullptr;
    // Widgets must be bound before initWnd, which writes the labels and attaches the effect to
    // blacksp.
    init();
    m_openValid = true;
    initWnd();
}

void NewBarRecruitSuccessWnd::reOpenWnd(const Args& list) {
    NewBarWindow::reOpenWnd(list);
    // No arguments: the window only came back from under another; its result stays.
    if (list.empty()) {
        return;
    }
    // No valid result has been shown yet, so there is nothing to clear and the widgets may not be
    // bound. setData does the whole opening.
    if (!m_openValid) {
        setData(list);
        return;
    }
    // Must come before readResult: it decides by the size of the old m_protoId whether to clear
    // the single view or the grid, and readResult overwrites that list.
    OnBeforeAgain();
    if (!readResult(list)) {
        return;
    }
    initWnd();
}

// Fills the window for the result in m_protoId and sets the step from which runSteps starts. It
// runs for the first result and for each repeated draw, so whatever it creates is looked for first
// and reused.
void NewBarRecruitSuccessWnd::initWnd() {
    const auto* draw = Proto::findRow<Proto::bar_draw_proto>(int64_t{m_type});
    // A draw type without a table row gives cost type 0, and a single draw then shows a price of
    // 0.
    const int32_t costType = draw ? draw->cost_type : 0;
    if (m_costsp) {
        m_costsp->setSpriteName(ResourceTypeDefine::getRespath(costType));
        auto* tip = m_costsp->gameObject()->GetComponent<BaseResTips>();
        // The tip component from an earlier result is reused, so repeated draws do not stack
        // several on the same icon.
        if (!tip) {
            tip = m_costsp->gameObject()->AddComponent<BaseResTips>();
        }
        tip->setProtoId(costType, ITEM_TIP_OFFSET_Y, true);
    }
    if (m_protoId.size() == 1) {
        const auto* row = heroRow(m_protoId[0]);
        // Held within 0 to STAR_PLACES because it decides how many entries of m_stars and of the
        // starXs array are used. A grade above the limit shows the full row.
        m_starnum = std::clamp(row ? row->star : 0, 0, STAR_PLACES);
        const bool mount = row && row->herotype == CreatureDefine::HEROTYPE_RIDE;
        setText(m_rewardstrLb.get(), UIUtils::lanStr(mount ? "NEW_BAR_RECUIT_ONE_RIDE_SUCCESS_SHOW_TIPS"
                                                           : "NEW_BAR_RECUIT_ONE_SUCCESS_SHOW_TIPS"));
        if (m_heronameLb) {
            m_heronameLb->setText(row ? std::string(row->name) : std::string());
            RoleUtil::setRoleNameTwoColorByStar(m_heronameLb.get(), m_starnum, 2.0f);
        }
        setText(m_againLb.get(), UIUtils::lanStr("NEW_BAR_AGAIN_RECRUIT_ONE_STR"));
        setText(m_costLb.get(), std::to_string(draw ? draw->single_cost : 0));
        // Has to be set before initModelView, which may move it on to 0 itself when there is no
        // model. Step -1 matches no case in runSteps, so the show stands still until the model
        // answers.
        m_step = -1;
        initModelView();
    } else {
        setText(m_tenTitleLb.get(), UIUtils::lanStr("NEW_BAR_RECUIT_TEN_SUCCESS_SHOW_TIPS"));
        setText(m_againLb.get(), UIUtils::lanStr("NEW_BAR_AGAIN_RECRUIT_TEN_STR"));
        setText(m_costLb.get(), std::to_string(Global::use<NewBarManager>().getTenDrawCost(m_type)));
        // Every count other than one takes the grid path, which loads no model and so has nothing
        // to wait for.
        m_step = 10;
    }
    // The background effect is created once and its key kept. Later results show the same effect
    // again through its key.
    if (m_effectKey == -1) {
        engine::Ref<NewBarRecruitSuccessWnd> self(this);
        const char* effect = m_type == NewBarManager::DRAW_NORMAL ? "zhaomofanpai_UI" : "zhaomofanpai_zika_UI";
        m_effectKey = addEffect(effect, blackGo(), [self] {
            NewBarRecruitSuccessWnd* w = self.get();
            if (!w || !Global::get<UIParticleEffectManager>()) {
                return;
            }
            // An effect that arrives after the model has loaded still takes the star grade's tint.
            if (w->m_protoId.size() == 1 && w->m_step >= 1 && w->m_step <= 7) {
                w->tintBackground();
            }
            // Only the Arabic version moves the loaded effect to the "SceneEffect" layer; for
            // other languages the layer stays as it was.
            if (!GameLanguageManager::Instance().isArabic()) {
                return;
            }
            if (auto fx = Global::get<UIParticleEffectManager>()->getFXByKey(w->m_effectKey); fx && fx->p_go) {
                UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("SceneEffect"), fx->p_go.get());
            }
        });
    } else if (Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->showByKey(m_effectKey);
    }
    engine::Ref<NewBarRecruitSuccessWnd> self(this);
    // The window can be destroyed during the short delay, hence the test of self. m_soundPaused
    // records that the scene sound was paused, so that _OnDestroy resumes it only in that case.
    DelayCall(0.05f, [self] {
        if (!self) {
            return;
        }
        if (Global::get<SoundManager>()) {
            Global::get<SoundManager>()->pauseSceneSound();
            self->m_soundPaused = true;
        }
        widget::playSound(SoundDefine::NEW_BAR_ONE_RECRUIT, self->m_audio.get());
    });
    // For card values 1 to 3 there is no price and no repeat button. The confirm button is then
    // alone in the bar and moves to x 0, keeping its y and z.
    if (m_usecard >= 1 && m_usecard <= 3) {
        widget::show(m_costnode.get(), false);
        widget::show(m_againbtn.get(), false);
        widget::show(m_leftfree.get(), false);
        widget::show(m_free.get(), false);
        if (m_surebtn) {
            engine::Vector3 p = m_surebtn->transform()->localPosition();
            m_surebtn->transform()->setLocalPosition(engine::Vector3(0, p.y, p.z));
        }
    } else {
        widget::show(m_againbtn.get(), true);
        updateFree10LeftTimes();
    }
    // The labels and the sound are set up by now; time spent before this point does not count
    // towards the first step's wait.
    m_time = 0.0f;
    Global::use<NewBarManager>().setOtherWndForShow(false);
}

// Chooses which of price, free label and draws-left label the bottom bar shows. Only a result of
// exactly ten during the activity uses the free labels. With n at 3 the price and "3" left are
// shown; with n at 0 the free label replaces the price.
void NewBarRecruitSuccessWnd::updateFree10LeftTimes() {
    const NewBarManager& m = Global::use<NewBarManager>();
    if (m.getIsInFree10DrawActivity() && m_protoId.size() == 10) {
        const int32_t n = m.getFree10DrawLeftTimes(m_type);
        if (n < 1) {
            widget::show(m_leftfree.get(), false);
            widget::show(m_free.get(), true);
            widget::show(m_costnode.get(), false);
        } else {
            widget::show(m_leftfree.get(), true);
            setText(m_leftfreeLb.get(), UIUtils::lanStr("ACTIVITY_FREE_TEN_LEFT_STR", {std::to_string(n)}));
            widget::show(m_costnode.get(), true);
            widget::show(m_free.get(), false);
        }
        return;
    }
    widget::show(m_costnode.get(), true);
    widget::show(m_leftfree.get(), false);
    widget::show(m_free.get(), false);
}

// Loads the model for a single result and lets the show start once it is built, or at once without
// a figure if the cache gives none. m_protoId must not be empty, which readResult ensures.
void NewBarRecruitSuccessWnd::initModelView() {
    // One set of render settings for the window's whole life, however many results it shows.
    if (!m_renderPushed && Global::get<SceneManager>()) {
        Global::get<SceneManager>()->pushRender(engine::Color(0.596f, 0.714f, 1.0f, 1.0f), 1.0f,
                                                engine::Color(0, 0, 0, 1), false, engine::FogMode::Linear, 0.0f, 0.0f,
                                                0.0f);
        // Pairs the push with exactly one popRender in _OnDestroy.
        m_renderPushed = true;
    }
    const int32_t modelId = RoleUtil::getHeroOrRideModelId(m_protoId[0], 0);
    // The platform is created once and kept for later results; only the model on it changes.
    if (!m_modelPlat && m_platTemplate) {
        m_modelPlat = engine::Instantiate(m_platTemplate.get(), nullptr);
    }
    m_modelCreated = false;
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, 0.0f, World::BaseModel::ModelType::NORMAL,
                                                                     0, 0);
    if (!m_model) {
        LoggerHelper::ErrorF("{}: no model {} for prototype {}", WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME,
                             modelId, m_protoId[0]);
        // No callback will come to move the show on from -1, so it is started here. Later steps
        // all test m_model and run without a figure.
        m_step = 0;
        return;
    }
    engine::Ref<NewBarRecruitSuccessWnd> self(this);
    // The callback holds only a weak pointer, so a pending build does not keep alive a model the
    // window has already given up.
    std::weak_ptr<World::BaseModel> weak = m_model;
    m_model->asyncCreateModel([self, weak, modelId](bool built) {
        NewBarRecruitSuccessWnd* w = self.get();
        World::BaseModelPtr model = weak.lock();
        // A window gone, or a model replaced by a newer result meanwhile, takes nothing from it.
        if (!w || w->m_isDestroyed || !model || model != w->m_model) {
            return;
        }
        if (built) {
            w->m_modelCreated = true;
        } else {
            // The show goes on without the figure.
            LoggerHelper::ErrorF("{}: model {} could not be built; the result shows no figure",
                                 WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME, modelId);
            // The member is cleared first, while the local pointer keeps the model alive until it
            // is handed back to the cache. A later releaseModel then finds nothing to release
            // twice.
            w->m_model.reset();
            Global::use<ModelCacheManager>().release(model);
        }
        // Only a waiting show is started. If the step has already moved on, neither it nor its
        // time is reset.
        if (w->m_step == -1) {
            w->m_step = 0;
            w->m_time = 0.0f;
        }
    });
}

// Places the built model on the platform and gets its animation controller ready. It returns
// without a change if there is no model node, and a missing config row means scale 1 and no turn.
void NewBarRecruitSuccessWnd::initModel() {
    engine::GameObject* node = m_model ? m_model->p_ModelNode() : nullptr;
    if (!node) {
        return;
    }
    UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), node);
    const int32_t modelId = RoleUtil::getHeroOrRideModelId(m_protoId[0], 0);
    const auto* cfg = Proto::findRow<Proto::model_config>(int64_t{modelId});
    m_model->setScale(cfg ? cfg->bar_scale : 1.0f);
    engine::GameObject* pos = m_modelPlat ? m_modelPlat->findChild("ModelPos") : nullptr;
    node->setParent(pos);
    node->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    node->transform()->setLocalEulerAngles(engine::Vector3(0, cfg ? cfg->angle : 0.0f, 0));
    // A model taken from the cache may already carry a controller, so one is added only when none
    // is found. It is initialised either way with the current model's animator.
    auto* c = node->GetComponent<ActionController>();
    if (!c) {
        c = node->AddComponent<ActionController>();
    }
    c->init(m_model->p_animator.get(), nullptr);
    m_modelController = c;
}

// Colours the background effect by star grade: orange for 6, violet for 5, white for the rest.
// White is set explicitly because the effect is reused and may still carry the colour of the
// previous result.
void NewBarRecruitSuccessWnd::tintBackground() {
    if (m_effectKey == -1 || !Global::get<UIParticleEffectManager>()) {
        return;
    }
    auto fx = Global::get<UIParticleEffectManager>()->getFXByKey(m_effectKey);
    if (!fx || !fx->p_go) {
        return;
    }
    const engine::Color c = m_starnum == 6   ? engine::Color(1.0f, 0.517f, 0.0f)
                            : m_starnum == 5 ? engine::Color(0.486f, 0.286f, 1.0f)
                                             : engine::Color(1.0f, 1.0f, 1.0f);
    for (const char* name : {"bao", "liewen_add"}) {
        engine::GameObject* child = BaseWnd::findChild(fx->p_go.get(), name);
        if (!child) {
            continue;
        }
        std::vector<engine::ParticleSystem*> systems;
        child->GetComponentsInChildren(systems, true);
        for (auto* ps : systems) {
            // Only red, green and blue change; each particle system keeps its own alpha.
            ps->startColor = engine::Color(c.r, c.g, c.b, ps->startColor.a);
        }
    }
}

// Returns the effect's key, or -1 if there is no manager or no parent, in which case the made
// callback is dropped unused.
int32_t NewBarRecruitSuccessWnd::addEffect(const std::string& name, engine::GameObject* parent,
                                           std::function<void()> made) {
    if (!Global::get<UIParticleEffectManager>() || !parent) {
        return -1;
    }
    return Global::get<UIParticleEffectManager>()->addUIParticleFX(
        std::string(WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME), "", name, parent, 0, 0, 0, 0, true,
        std::move(made), nullptr, 1, 1.0f, false, false);
}

engine::GameObject* NewBarRecruitSuccessWnd::blackGo() const {
    return m_blacksp ? m_blacksp->gameObject() : nullptr;
}

// Takes the key by reference and always leaves it at -1, so calling it twice or with no effect
// present does no harm.
void NewBarRecruitSuccessWnd::removeEffect(int32_t& key) {
    if (key != -1 && Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->removeFXByKey(key);
    }
    key = -1;
}

void NewBarRecruitSuccessWnd::Update() {
    NewBarWindow::Update();
    if (!m_openValid) {
        return;
    }
    // Counts the time within the current step, as next() sets it back to zero at each change.
    m_time += static_cast<float>(engine::Time::deltaTime());
    runSteps();
}

// Advances the show by as many steps as are due this frame. Steps 0 to 7 belong to a single result
// and 10 to 15 to a grid; 7 and 15 have no case and are where each path rests. The loop ends as
// soon as a pass leaves the step unchanged.
void NewBarRecruitSuccessWnd::runSteps() {
    auto next = [this](int32_t s) {
        m_step = s;
        m_time = 0.0f;
    };
    // Steps that need no waiting fall through to the next step's check in the same frame.
    for (int guard = 0; guard < 32; ++guard) {
        const int32_t before = m_step;
        switch (m_step) {
        case 0:
            tintBackground();
            next(1);
            break;
        case 1:
            if (m_time >= INTRO_TIME) {
                next(2);
            }
            break;
        case 2: {
            if (m_model && m_model->IsLoadingModel) {
                break;
            }
            // The burst of an earlier result goes first, or its key would be overwritten and the
            // effect could no longer be removed. Below grade 5 no new burst is added and the key
            // stays -1.
            removeEffect(m_effectShowKey);
            if (const char* burst = byStar(m_starnum, "zhaomubaokai_jinse_UI", "zhaomubaokai_zise_UI")) {
                m_effectShowKey = addEffect(burst, blackGo());
            }
            // Comes before the opening action below, since this call sets m_modelController.
            initModel();
            if (m_model) {
                widget::show(m_model->p_ModelNode(), true);
            }
            widget::show(m_onenode.get(), true);
            widget::show(m_othernode.get(), false);
            if (m_blacksp) {
                // Made transparent, not hidden, because the effects are attached to this very
                // object.
                m_blacksp->setColor(engine::Color(0, 0, 0, 0));
            }
            widget::playSound(SoundDefine::POWERUP);
            const int32_t modelId = RoleUtil::getHeroOrRideModelId(m_protoId[0], 0);
            const auto* cfg = Proto::findRow<Proto::model_config>(modelId, Proto::mayLack);
            if (cfg && !cfg->init_action.empty() && m_modelController) {
                m_modelController->setAction(std::string(cfg->init_action), nullptr, 1.0f, false,
                                             ActionController::NO_DURATION, 1.0f);
            }
            next(3);
            break;
        }
        case 3:
            if (m_time > 0.5f) {
                // The name and the buttons follow half a second after the figure, and they are
                // visible before the guide is asked to show its current step.
                widget::show(m_othernode.get(), true);
                widget::show(m_bottom.get(), true);
                Global::use<GuideManager>().ShowCurGuideShow();
                canClose = true;
                next(4);
            }
            break;
        case 4:
            if (m_time > 0.2f) {
                // Shows the first star; step 5 adds the others. With a grade of 0 nothing is
                // placed, and step 5 passes straight on after one wait.
                if (m_starnum > 0) {
                    setStarPos(0);
                }
                next(5);
            }
            break;
        case 5:
            if (m_time > m_startime) {
                // Index 0 was shown in step 4, so the count is raised before it is used. For grade
                // 3 the passes give 1 and 2, which are shown, then 3, which is not below the grade
                // and ends the row.
                ++m_starshownum;
                if (m_starshownum < m_starnum) {
                    setStarPos(m_starshownum);
                    m_time = 0.0f;
                } else {
                    next(6);
                }
            }
            break;
        case 6:
            if (m_time > 1.0f) {
                Global::use<GuideManager>().ShowCurGuideShow();
                next(7);
            }
            break;
        case 10:
            next(11);
            break;
        case 11:
            if (m_time >= INTRO_TIME) {
                widget::show(m_tennode.get(), true);
                widget::show(m_bottom.get(), true);
                for (engine::Component* c : {static_cast<engine::Component*>(m_bgsp.get()),
                                             static_cast<engine::Component*>(m_tenTitleLb.get())}) {
                    // Either widget may be missing from the layout; the fade is then left out for
                    // that one.
                    if (c) {
                        UIUtils::addAlphaTween(c->gameObject(), 0, 0.0f, 1.0f, 0.0f, 1.0f)->resetToBeginning();
                    }
                }
                next(12);
            }
            break;
        case 12:
        case 14:
            // One cell is placed each time m_roletime has passed, and the step stays the same, so
            // a slow frame still places one cell at most.
            if (m_time >= m_roletime) {
                // Integer division puts the odd cell in the second half: of 7 results, 3 come
                // before the pause and 4 after it.
                const int32_t upTo = m_step == 12 ? m_maxNum / 2 : m_maxNum;
                if (m_currentMum < upTo) {
                    InitAndPosRole(m_currentMum);
                    m_time = 0.0f;
                } else {
                    next(m_step + 1);
                }
            }
            break;
        case 13:
            // The wait adds to those around it: step 12 waits m_roletime once more before leaving
            // and step 14 waits m_roletime before its first cell. The gap between the halves is
            // therefore about m_middletime plus m_roletime.
            if (m_time >= m_middletime - m_roletime) {
                next(14);
            }
            break;
        default:
            break;
        }
        if (m_step == before) {
            return;
        }
    }
}

// Flies star k from the centre of the row to its place while it shrinks from five times its size.
// Indexes out of range and stars that were never created are ignored.
void NewBarRecruitSuccessWnd::setStarPos(int32_t k) {
    if (k < 0 || k >= STAR_PLACES || !m_stars[static_cast<size_t>(k)]) {
        return;
    }
    engine::GameObject* star = m_stars[static_cast<size_t>(k)]->gameObject();
    star->SetActive(true);
    star->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    // The places depend on the whole grade, not on how many stars are visible so far, so stars
    // already shown need not move when the next one comes.
    const float x = static_cast<float>(starXs(m_starnum)[static_cast<size_t>(k)]);
    // The tweens stay on the star and are reused for the next result. Each must be reset before it
    // plays, or it would start from its finished state.
    auto* scale = UIUtils::obtTweenOrCreate<engine::ui::TweenScale>(star, 0);
    scale->from = engine::Vector3(5, 5, 5);
    scale->to = engine::Vector3(1, 1, 1);
    scale->duration = 0.2f;
    scale->delay = 0.0f;
    scale->method = engine::ui::UITweener::Method::EaseIn;
    scale->resetToBeginning();
    scale->playForward();
    auto* alpha = UIUtils::obtTweenOrCreate<engine::ui::TweenAlpha>(star, 0);
    alpha->from = 0.8f;
    alpha->to = 1.0f;
    alpha->duration = 0.15f;
    alpha->delay = 0.0f;
    engine::Ref<engine::GameObject> starRef(star);
    // The sound hangs on the alpha tween, which ends after 0.15 seconds, slightly before the star
    // lands at 0.2. Each star has its own audio source, so one star's sound does not take over
    // another's.
    alpha->setOnFinished([starRef] {
        if (engine::GameObject* s = starRef.get()) {
            auto* source = s->GetComponent<engine::AudioSource>();
            if (!source) {
                source = s->AddComponent<engine::AudioSource>();
            }
            widget::playSound(SoundDefine::NEW_BAR_STAR, source);
        }
    });
    alpha->resetToBeginning();
    alpha->playForward();
    auto* move = UIUtils::obtTweenOrCreate<engine::ui::TweenPosition>(star, 0);
    move->from = engine::Vector3(0, 0, 0);
    move->to = engine::Vector3(x, 0, 0);
    move->duration = 0.2f;
    move->delay = 0.0f;
    move->method = engine::ui::UITweener::Method::Linear;
    move->resetToBeginning();
    move->playForward();
}

// Creates the cell for result i and starts its show. m_currentMum rises only after a cell is
// really made, so it is both the number of cells placed and the next index.
void NewBarRecruitSuccessWnd::InitAndPosRole(int32_t i) {
    if (!m_cellTemplate || i < 0 || static_cast<size_t>(i) >= m_protoId.size()) {
        return;
    }
    engine::GameObject* copy = engine::Instantiate(m_cellTemplate.get(), m_rolenode.get());
    copy->SetActive(true);
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    // The remainder gives the column and the quotient the row. With five cells to a row, for
    // example, index 7 would land in column 2 of row 1, both counted from 0.
    copy->transform()->setLocalPosition(engine::Vector3(static_cast<float>(i % CELLS_PER_ROW) * CELL_DX,
                                                        static_cast<float>(i / CELLS_PER_ROW) * CELL_DY, 0));
    auto* cell = copy->AddComponent<NewBarRecruitSuccessCell>();
    cell->setdata(m_protoId[static_cast<size_t>(i)], m_heroCellTemplate.get());
    m_cells.emplace_back(cell);
    ++m_currentMum;
}

// Gives the model back to the cache and forgets the controller, which belongs to that model's
// node. Safe to repeat: without a model only the fields are reset.
void NewBarRecruitSuccessWnd::releaseModel() {
    if (m_model) {
        World::BaseModelPtr model = std::move(m_model);
        m_model.reset();
        Global::use<ModelCacheManager>().release(model);
    }
    m_modelController.reset();
    m_modelCreated = false;
}

// Clears the shown result so that the window can take another one. It relies on m_protoId still
// holding the old result and on initWnd running afterwards to set a start step.
void NewBarRecruitSuccessWnd::OnBeforeAgain() {
    if (m_protoId.size() == 1) {
        releaseModel();
        if (m_blacksp) {
            // Undoes the transparency set in step 2, so the next single result again opens on an
            // opaque black.
            m_blacksp->setColor(engine::Color(0, 0, 0, 1));
        }
        for (auto& s : m_stars) {
            widget::show(s.get(), false);
        }
        widget::show(m_onenode.get(), false);
        m_starshownum = 0;
    } else {
        for (auto& c : m_cells) {
            if (c) {
                engine::Object::Destroy(c->gameObject());
            }
        }
        m_cells.clear();
        // Counts from 0 again together with the emptied m_cells; otherwise step 12 would take the
        // new cells as already placed.
        m_currentMum = 0;
        widget::show(m_tennode.get(), false);
    }
    m_time = 0.0f;
    // Halts runSteps until initWnd chooses the new path.
    m_step = -1;
    widget::show(m_bottom.get(), false);
}

// Requests the same draw type and count again. Nothing in the window is cleared here; that happens
// in reOpenWnd when a new result arrives.
void NewBarRecruitSuccessWnd::onAgain() {
    Global::use<NewBarManager>().onRecruitDraw(m_type, static_cast<int32_t>(m_protoId.size()));
}

void NewBarRecruitSuccessWnd::onSure() {
    Global::use<PopWindowManager>().hide(WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME, {});
    Global::use<GuideManager>().execuitNextGuide();
}

// Tells whether the player holds enough to repeat this draw. A single draw costs single_cost; a
// larger one costs activity_price for the luxury type during the activity and ten_cost otherwise.
// Holding exactly the price is enough, and an unknown draw type gives false.
bool NewBarRecruitSuccessWnd::getIsCanAgain() const {
    const auto* draw = Proto::findRow<Proto::bar_draw_proto>(m_type, Proto::mayLack);
    if (!draw) {
        return false;
    }
    int32_t price = draw->single_cost;
    if (m_protoId.size() != 1) {
        price = Global::use<NewBarManager>().getIsInActivity() && m_type == NewBarManager::DRAW_LUXURY
                    ? draw->activity_price
                    : draw->ten_cost;
    }
    const int64_t held =
        Services<MainCharServices>::callOr("player attributes", &MainCharServices::getAttrValueInt64, int64_t{0},
                                           ResourceTypeDefine::getTabType(draw->cost_type));
    return held >= price;
}

// Treats a short press as a tap on the figure and answers with its attack action. The press stores
// the time, and the release compares the gap in milliseconds: pressed at 10.00 and released at
// 10.15 seconds gives 150, which must be below m_timedelay.
void NewBarRecruitSuccessWnd::onModelPress(bool press) {
    const float now = static_cast<float>(engine::Time::time());
    if (press) {
        m_starttime = now;
        return;
    }
    if ((now - m_starttime) * 1000.0f >= m_timedelay) {
        return;
    }
    // A tap during a running attack is ignored, so the action is not restarted halfway.
    if (!m_model || !m_model->p_ModelNode() || !m_modelController || m_modelController->isAction("attack")) {
        return;
    }
    m_modelController->setAction("attack", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
}

// Turns the figure about its vertical axis, one degree per unit dragged: from 180, a drag of 30
// leads to 150.
void NewBarRecruitSuccessWnd::onModelDrag(float dx) {
    engine::GameObject* node = m_model ? m_model->p_ModelNode() : nullptr;
    if (!node) {
        return;
    }
    engine::Vector3 e = node->transform()->localEulerAngles();
    e.y -= dx;
    node->transform()->setLocalEulerAngles(e);
}

void NewBarRecruitSuccessWnd::_OnDestroy() {
    // Set before anything is released, so a model build that finishes from now on is ignored by
    // its callback.
    m_isDestroyed = true;
    // The model goes back to the cache before the platform is destroyed, because initModel hung
    // its node under the platform's "ModelPos".
    releaseModel();
    removeEffect(m_effectKey);
    removeEffect(m_effectShowKey);
    if (m_modelPlat) {
        engine::Object::Destroy(m_modelPlat.get());
        m_modelPlat.reset();
    }
    // Restores the render settings only if this window pushed its own; otherwise the pop would
    // take away someone else's.
    if (m_renderPushed && Global::get<SceneManager>()) {
        Global::get<SceneManager>()->popRender();
        m_renderPushed = false;
    }
    if (m_soundPaused && Global::get<SoundManager>()) {
        Global::get<SoundManager>()->resumeSceneSound();
    }
    NewBarWindow::_OnDestroy();
}

} // namespace kt
