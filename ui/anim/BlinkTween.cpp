/*
 * Sets up the object's alpha tween once on waking and then restarts it from Update by the clock,
 * with both times loaded from and saved to the properties.
 */
#include "ui/anim/BlinkTween.h"

#include "core/util/TimeUtils.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIProps.h"

namespace kt {

using engine::ui::TweenAlpha;

void BlinkTween::_Awake() {
    KetravoBehaviour::_Awake();
    auto* t = gameObject()->findComponent<TweenAlpha>();
    if (!t) {
        t = gameObject()->AddComponent<TweenAlpha>();
    }
    // DURATION_TIME is copied into the tween only here, so a later change does not reach it;
    // DELAY_TIME is read at each update.
    t->delay = 1.0f;
    t->from = 1.0f;
    t->to = 0.0f;
    t->duration = DURATION_TIME;
    t->style = engine::ui::UITweener::Style::Once;
    t->resetToBeginning();
    t->playForward();
    m_tipTween = t;
}

void BlinkTween::Update() {
    const int64_t now = TimeUtils::GetTime64();
    // With a delay of 3, a difference of 3 is not enough and 4 is. Since m_lasttime starts at 0,
    // the first update already replays.
    if (static_cast<float>(now - m_lasttime) > DELAY_TIME) {
        m_lasttime = now;
        if (TweenAlpha* t = m_tipTween.get()) {
            t->resetToBeginning();
            t->playForward();
        }
    }
}

void BlinkTween::loadProperties(const engine::JsonValue& p) {
    namespace props = engine::ui::props;
    props::loadEnabled(*this, p);
    DURATION_TIME = props::getFloat(p, "duration", DURATION_TIME);
    DELAY_TIME = props::getFloat(p, "delay", DELAY_TIME);
}

void BlinkTween::saveProperties(engine::JsonValue& p) const {
    namespace props = engine::ui::props;
    props::saveEnabled(*this, p);
    p.set("duration", static_cast<double>(DURATION_TIME));
    p.set("delay", static_cast<double>(DELAY_TIME));
}

} // namespace kt
