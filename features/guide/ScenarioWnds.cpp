/*
 * Runs three windows of scripted battles, each set up in its _Awake and driven by Update. The
 * first and third count frame time and move a step number forward, which also keeps their ending
 * from happening twice. The boss window keeps no clock: it starts a particle effect, waits for the
 * callback that it is placed, then copies the effect's nodes onto its own labels and danger frame
 * each frame. Leaving the battle and capturing the grey scene go through GuideHooks.
 */
#include "features/guide/ScenarioWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "defs/WndNameDefine.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "features/guide/GuideServices.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/tween/EaseFuntion.h"
#include "ui/utils/ScreenCover.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cmath>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIWidget;

float frameSeconds() {
    return static_cast<float>(engine::Time::deltaTime());
}

// The taps land on the node and go no further; nothing of the window is touched.
void swallowTaps(GameObject* go) {
    widget::onClick(go, go, [](GameObject&) {});
}

} // namespace

// ---- the closing card

void FirstScenarioWnd::_Awake() {
    GameObject* black = gameObject()->findChild("BlackSp");
    if (black) {
        coverScreen(black);
        widget::onClick(black, this, [](FirstScenarioWnd& s) { s.onClickBlack(); });
    }
    m_content = UIUtils::componentAt<UILabel>(gameObject(), "BlackSp/Content");
    if (m_content) {
        m_content->setText(UIUtils::lanStr("WND_FIRSTSCENARIO_CONTENT"));
        // The line stays hidden until Update has counted past SHOW_TEXT_AFTER.
        m_content->gameObject()->SetActive(false);
    } else {
        LoggerHelper::ErrorF("FirstScenarioWnd: the layout lacks BlackSp/Content");
    }
    m_time = 0;
}

// Step 0 is the blank card, step 1 the card with its text. At 2.1 s the text appears, and past 5 s
// the card leaves. The two checks follow each other without an else, so a single frame of 6 s
// passes both and leaves at once.
void FirstScenarioWnd::Update() {
    m_time += frameSeconds();
    if (m_time > SHOW_TEXT_AFTER && m_step == 0) {
        m_step = 1;
        if (m_content) {
            m_content->gameObject()->SetActive(true);
        }
    }
    if (m_time > LEAVE_AFTER && m_step == 1) {
        leave();
    }
}

// Taps count only while the text shows, so an early tap cannot skip the line. A tap ends at step 3
// and the timeout at step 2; neither is 1, so the battle is left once whichever comes first.
void FirstScenarioWnd::onClickBlack() {
    if (m_step != 1) {
        return;
    }
    m_step = 2;
    leave();
}

void FirstScenarioWnd::leave() {
    ++m_step;
    // The card closes the opening battle, which the run's closing line then tells.
    RoadReport::passed("first battle played");
    GuideHooks::call("battle flow", &GuideServices::leaveBattleFinished);
}

// ---- the boss card

void ScenarioBossWnd::_Awake() {
    BaseWnd::_Awake();
    GameObject* root = gameObject();
    m_uitexture = UIUtils::componentAt<UIWidget>(root, "Node/grayTexture");
    m_dangerwd = UIUtils::componentAt<UIWidget>(root, "Node/danger");
    m_edgeSp = UIUtils::componentAt<UIWidget>(root, "Node/danger/Sprite");
    m_effectbgSp = UIUtils::componentAt<UIWidget>(root, "Node/contentbgsp");
    m_bossnameLb = UIUtils::componentAt<UILabel>(root, "Node/BossnameLb");
    m_bosscontentLb = UIUtils::componentAt<UILabel>(root, "Node/BosscomeLb");
    // The danger frame and its edge sprite are not required: their later uses are guarded. Without
    // one of these four, m_init stays false and Update does nothing.
    if (!m_uitexture || !m_effectbgSp || !m_bossnameLb || !m_bosscontentLb) {
        LoggerHelper::ErrorF("ScenarioBossWnd: the layout lacks its parts");
        return;
    }
    m_init = true;
    coverScreen(m_uitexture->gameObject());
    swallowTaps(m_uitexture->gameObject());
    m_bossnameLb->setText(UIUtils::lanStr("WND_SCENARIO_BOSSNEME_STR"));
    m_bosscontentLb->setText(UIUtils::lanStr("WND_SCENARIO_BOSSCOME_STR"));
    m_bossnameLb->gameObject()->SetActive(false);
    m_bosscontentLb->gameObject()->SetActive(false);
    if (m_edgeSp) {
        // Four units more than the screen both ways: a 1280 by 720 screen gives 1284 by 724.
        m_edgeSp->setDimensions(getScreenW() + 4, getScreenH() + 4);
    }
    m_texture = GuideHooks::call("grey capture", &GuideServices::captureGrayScene);
    if (auto* tex = m_uitexture->gameObject()->GetComponent<engine::ui::UITexture>()) {
        tex->setMainTexture(m_texture);
    }
    // The effect may be placed after the window is gone, so the callback holds a Ref and tests it
    // before calling back.
    engine::Ref<ScenarioBossWnd> self(this);
    m_effectkey = Global::use<UIParticleEffectManager>().addUIParticleFXWithChange(
        std::string(WndNameDefine::SCENARIOBOSS_WND_NAME), "", EFFECT_NAME, m_effectbgSp->gameObject(), 0, 0, 0, 0,
        true,
        [self] {
            if (self) {
                self->onEffectPlaced();
            }
        },
        nullptr, 1, 1.0f, false, false, true, 1.0f);
}

// Looks up the effect's nodes by name and shows the labels only once the effect object exists. The
// closing follow() puts them in place at once, so they do not wait for the next Update at their
// layout position.
void ScenarioBossWnd::onEffectPlaced() {
    if (m_effectkey == 0) {
        return; // no effect: the labels stay hidden
    }
    auto fx = Global::use<UIParticleEffectManager>().getFXByKey(m_effectkey);
    GameObject* go = fx ? fx->p_go.get() : nullptr;
    if (!go) {
        return;
    }
    auto widgetOf = [go](std::string_view name) -> UIWidget* {
        GameObject* n = BaseWnd::findChild(go, name);
        return n ? n->GetComponent<UIWidget>() : nullptr;
    };
    m_bossnameform = widgetOf("2");
    m_bosscomeform = widgetOf("1");
    m_dangerform = widgetOf("3");
    m_bossnameLb->gameObject()->SetActive(true);
    m_bosscontentLb->gameObject()->SetActive(true);
    follow();
}

void ScenarioBossWnd::Update() {
    if (m_init) {
        follow();
    }
}

// Makes the labels move and fade as if they were part of the effect. A form not yet found, or
// absent from the effect, skips its block, so Update may call this before the effect is placed.
void ScenarioBossWnd::follow() {
    if (m_bossnameform) {
        engine::Transform* t = m_bossnameLb->transform();
        t->setLocalScale(m_bossnameform->transform()->localScale());
        t->setPosition(m_bossnameform->transform()->position());
        engine::Vector3 p = t->localPosition();
        // The position is taken afresh from the form on every call, so this lift of 6 local units
        // does not add up over frames.
        p.y += 6;
        t->setLocalPosition(p);
        engine::Color c = m_bossnameLb->color();
        c.a = m_bossnameform->alpha();
        m_bossnameLb->setColor(c);
    }
    if (m_bosscomeform) {
        engine::Transform* t = m_bosscontentLb->transform();
        t->setLocalScale(m_bosscomeform->transform()->localScale());
        t->setPosition(m_bosscomeform->transform()->position());
        engine::Color c = m_bossnameLb->color();
        c.a = m_bosscomeform->alpha();
        m_bosscontentLb->setColor(c);
    }
    if (m_dangerform && m_dangerwd) {
        m_dangerwd->setAlpha(m_dangerform->alpha());
    }
}

void ScenarioBossWnd::_OnDestroy() {
    // The manager is asked for with get and tested here, since the window can be torn down when it
    // no longer exists.
    if (auto fx = Global::get<UIParticleEffectManager>(); fx && m_effectkey != 0) {
        fx->removeFXByKey(m_effectkey);
    }
    m_effectkey = 0;
    m_texture.reset();
    if (m_uitexture) {
        // Takes the capture off the widget as well, so that it does not hold on to the texture
        // after m_texture lets go.
        if (auto* tex = m_uitexture->gameObject()->GetComponent<engine::ui::UITexture>()) {
            tex->setMainTexture(nullptr);
        }
    }
    BaseWnd::_OnDestroy();
}

// ---- the talk box

void ScenarioTalkWnd::_Awake() {
    BaseWnd::_Awake();
    m_contentbg = gameObject()->findChild("Node/BlackSp");
    m_content = UIUtils::componentAt<UILabel>(gameObject(), "Node/ContentLb");
    if (m_contentbg) {
        // Kept once as the origin of the flight: Update works out each place from it instead of
        // adding small moves, so frame rate does not change the path.
        m_startpos = m_contentbg->transform()->localPosition();
        m_rolation = m_contentbg->transform()->localEulerAngles().z / 180.0f;
        swallowTaps(m_contentbg.get());
    }
    if (m_content) {
        m_content->setText(UIUtils::lanStr("WND_FIRSTSCENARIO_CONTENT"));
    }
    m_step = 1;
}

void ScenarioTalkWnd::Update() {
    if (m_step == 1) {
        m_staycurrenttime += frameSeconds();
        if (m_staycurrenttime >= STAY_TIME) {
            m_step = 2;
            // Time beyond STAY_TIME is dropped, so the flight starts from zero on the next frame.
            m_movingcurrenttime = 0;
        }
    } else if (m_step == 2) {
        m_movingcurrenttime += frameSeconds();
        // A quadratic ease-in starts slowly: halfway through the 1 s flight the box has gone a
        // quarter of the 1600 units, that is 400.
        const float dis = EaseFuntion::QuadEaseIn(m_movingcurrenttime, 0, FLY_DISTANCE, MOVING_TIME);
        if (m_contentbg) {
            // The remembered rotation value is used as radians, as the box was laid out for it.
            m_contentbg->transform()->setLocalPosition(
                {m_startpos.x + dis * std::sin(m_rolation), m_startpos.y + dis * std::cos(m_rolation), m_startpos.z});
        }
        if (m_movingcurrenttime >= MOVING_TIME) {
            // No branch of Update matches -1, so the hide is requested once even if further frames
            // arrive before the window closes.
            m_step = -1;
            Global::use<PopWindowManager>().hide(WndNameDefine::SCENARIOTALK_WND_NAME, {});
        }
    }
}

} // namespace kt
