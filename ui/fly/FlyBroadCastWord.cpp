/*
 * Scrolls queued broadcast texts one after another along a single banner in the message layer.
 * showBroadCastTips queues a text and starts the banner if none is up; flyBroadCastTips takes the
 * front text and gives it to the line, whose tween calls onScrollEnd when it finishes. That leads
 * to onBroadCastEnd, which either feeds the same banner the next text or takes it down. During
 * battles and scene loading no new text is started, and the queue waits for addOnChangeSceneFin or
 * another trigger.
 */
#include "ui/fly/FlyBroadCastWord.h"

#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Prefab.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/root/UIManager.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

#include <exception>

namespace kt {
namespace {

constexpr const char* TEMPLATE = "BroadCastTips";

// The one end-of-scroll action every line shares: the service's channel shows its next text.
void onScrollEnd() {
    // The line is reached through the manager and not through a captured pointer, so a tween that
    // ends after the manager went does nothing.
    try {
        if (FlyWordManager* m = flyWordManagerIfAny()) {
            if (m->p_broadcastword) {
                m->p_broadcastword->onBroadCastEnd();
            }
        }
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "broadcast line end");
    }
}

} // namespace

void FlyBroadCastLabel::setString(const std::string& text) {
    m_content = text;
    is_havedata = true;
    // The child widgets are looked up on the first text only; later texts reuse the same banner.
    if (!is_init) {
        engine::GameObject* go = gameObject();
        engine::GameObject* content = go->findChild("contentview/content");
        engine::GameObject* lb = go->findChild("contentview/content/broadcastLb");
        m_contentwd = content ? content->GetComponent<engine::ui::UIWidget>() : nullptr;
        m_broadcastLb = lb ? lb->GetComponent<engine::ui::UILabel>() : nullptr;
        // The line scrolls on the banner's clipping view, laid into the message layer, whose panel
        // draws the banner's background: the view draws above it, or the background hides the line.
        if (engine::GameObject* view = go->findChild("contentview")) {
            widget::raiseOverHolder(view->GetComponent<engine::ui::UIPanel>());
        }
        is_init = true;
    }
    engine::ui::UILabel* label = m_broadcastLb.get();
    engine::ui::UIWidget* window = m_contentwd.get();
    if (!label || !window) {
        LoggerHelper::Error("broadcast line: the template lacks its window or its label");
        return;
    }
    label->setText(HtmlUtils::getWidgetEventTextWithoutEvent(text));
    // Processed before the width is read, because the distance and duration below depend on the
    // width of the new text.
    label->processText();
    const float L = static_cast<float>(label->width());
    const float W = static_cast<float>(window->width());

    // The text enters just right of the window's right edge, wherever the window's pivot puts its
    // origin (the template centres it), and moves W + L to its left edge.
    engine::GameObject* lbGo = label->gameObject();
    engine::Transform* tf = lbGo->transform();
    engine::Vector3 p = tf->localPosition();
    // Corner 2 is the upper right one; the extra 6 units start the text just outside the window.
    p.x = window->localCorners()[2].x + 6.0f;
    tf->setLocalPosition(p);

    // The tween of the previous text is reused, so each field is set anew and the tween rewound
    // before it plays.
    auto* tween = lbGo->findComponent<engine::ui::TweenPosition>();
    if (!tween) {
        tween = lbGo->AddComponent<engine::ui::TweenPosition>();
    }
    tween->worldSpace = false;
    tween->from = p;
    tween->to = p - engine::Vector3(W + L, 0.0f, 0.0f);
    tween->delay = 0.0f;
    // Dividing by 100 gives every text the same speed of 100 units a second: a window of 600 and a
    // text of 400 make 1000 units in 10 seconds.
    tween->duration = (W + L) / 100.0f;
    tween->resetToBeginning();
    tween->setOnFinished(onScrollEnd);
    tween->playForward();
}

FlyBroadCastWord::FlyBroadCastWord() = default;

FlyBroadCastWord::~FlyBroadCastWord() = default;

void FlyBroadCastWord::start() {
    auto loaded = [this](const AssetObject& obj) {
        try {
            if (!flyTemplateRoot(obj.get())) {
                LoggerHelper::ErrorF("broadcast line: \"{}\" is not a template", TEMPLATE);
                return;
            }
            m_castPrefab = obj;
            // Texts may have queued up while the template loaded; without this call they would
            // wait for the next trigger.
            if (!getIsBroadCastIng()) {
                flyBroadCastTips();
            }
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "broadcast line template");
        }
    };
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, PathManager::getUIPrefabPath(TEMPLATE),
                             engine::whileAlive(this, loaded));
}

void FlyBroadCastWord::showBroadCastTips(const std::string& text) {
    // With the queue full the new text is dropped and the older ones are kept. The text being
    // scrolled has already left the queue and does not count.
    if (text.empty() || m_castFlyList.size() >= MAX_SAVE_NUMS) {
        return;
    }
    m_castFlyList.push_back(text);
    if (!m_broadcast) {
        flyBroadCastTips();
    }
}

bool FlyBroadCastWord::getIsBroadCastIng() const {
    return static_cast<bool>(m_broadcast);
}

void FlyBroadCastWord::flyBroadCastTips() {
    // Checked before a text is taken, so that one which cannot be shown now stays at the front of
    // the queue.
    if (Services<FlyWordHooks>::call("battle scene", &FlyWordHooks::isInbattleScene) ||
        Services<FlyWordHooks>::call("scene loading", &FlyWordHooks::isInSceneLoading) || m_castFlyList.empty() ||
        !m_castPrefab) {
        return;
    }
    std::string text = std::move(m_castFlyList.front());
    m_castFlyList.pop_front();
    // The banner is made only when none is up; between texts the existing one is kept and just
    // gets a new string.
    if (!m_broadcast) {
        engine::GameObject* layer = Global::use<UIManager>().msgLayer.get();
        if (!layer) {
            LoggerHelper::Error("broadcast line: there is no message layer");
            return;
        }
        engine::GameObject* go = engine::ui::UITools::addChild(layer, flyTemplateRoot(m_castPrefab.get()));
        if (!go) {
            return;
        }
        go->transform()->setLocalPosition(
            {0.0f, static_cast<float>(UIScreen::Instance().getScreenH() / 2 - 160), 0.0f});
        m_broadcast = go->AddComponent<FlyBroadCastLabel>();
    }
    m_broadcast->setString(text);
}

void FlyBroadCastWord::onBroadCastEnd() {
    if (Services<FlyWordHooks>::call("battle scene", &FlyWordHooks::isInbattleScene) ||
        Services<FlyWordHooks>::call("scene loading", &FlyWordHooks::isInSceneLoading) || m_castFlyList.empty()) {
        // Only the banner goes; texts still queued are kept and resume after the battle or the
        // loading.
        destoryAll();
        return;
    }
    flyBroadCastTips();
}

void FlyBroadCastWord::destoryAll() {
    if (FlyBroadCastLabel* line = m_broadcast.get()) {
        engine::Object::Destroy(line->gameObject());
    }
    // Reset at once, so that getIsBroadCastIng is false immediately and the next text makes a new
    // banner.
    m_broadcast.reset();
}

// Picks up texts held back during a scene change; a banner still scrolling goes on by itself
// through onBroadCastEnd.
void FlyBroadCastWord::addOnChangeSceneFin() {
    if (!getIsBroadCastIng()) {
        flyBroadCastTips();
    }
}

} // namespace kt
