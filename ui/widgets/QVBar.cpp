/*
 * Steps a progress bar from Update: play resets the run's state, and tick then adds a fixed amount
 * to the bar until the full fills are used up and the final value is passed. m_step gates the run:
 * -1 is idle, 0 is running, and the increment at the end stops the ticks. A label has to be
 * attached before play if it is to count from the first tick.
 */
#include "ui/widgets/QVBar.h"

#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kt {

void QVBar::setTargetBar(engine::ui::UIProgressBar* bar) {
    m_targetbar = bar;
}

void QVBar::setTargetBar(engine::ui::UIProgressBar* bar, engine::ui::UILabel* expLb, int64_t startmun, int64_t endnum) {
    m_targetbar = bar;
    setTargetLable(expLb, startmun, endnum);
}

void QVBar::setTargetLable(engine::ui::UILabel* expLb, int64_t startmun, int64_t endnum) {
    m_expLb = expLb;
    ishaveLabel = true;
    m_startnum = static_cast<float>(startmun);
    m_nownum = m_startnum;
    m_endnum = endnum;
}

void QVBar::play(int32_t times, float startvalue, float finalvalue, std::function<void()> finishCall,
                 std::function<void()> oncefinishCall, std::function<void(float)> onBarUpdate) {
    m_times = times;
    m_startvalue = startvalue;
    m_finalvalue = finalvalue;
    if (auto* bar = m_targetbar.get()) {
        bar->set(startvalue, false);
    }
    OnFinished.set(std::move(finishCall));
    OnOnceFinished.set(std::move(oncefinishCall));
    OnBarUpdate.set(std::move(onBarUpdate));
    float length = times < 1 ? finalvalue - startvalue : finalvalue + (1.0f - startvalue);
    // A step of 0 would never fill the bar; the count then stays at its minimum.
    float ticks = m_onceadd > 0.0f ? length / m_onceadd : 1.0f;
    // The label's gain per tick is divided by this count, so it must be finite and at least 1. One
    // fill from 0.4 with a final value of 0.3 and a step of 0.06 has a length of 0.9, or 15 ticks;
    // a label going from 100 to 250 then gains 10 a tick.
    m_count = std::isfinite(ticks) ? std::max(1.0f, ticks) : 1.0f;
    m_step = 0;
    m_time = 0;
}

void QVBar::Update() {
    if (m_step == -1) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    if (m_time > TICK_TIME && m_step == 0) {
        // Time beyond the tick is dropped, so a slow frame makes one step and not several.
        m_time = 0;
        tick();
    }
}

void QVBar::setBar(float v) {
    if (auto* bar = m_targetbar.get()) {
        bar->setValue(v);
        OnBarUpdate.emitAs("QVBar.OnBarUpdate", bar->value());
    }
}

void QVBar::showLabel(int64_t n) {
    if (auto* lb = m_expLb.get()) {
        lb->setText("EXP+" + std::to_string(n));
    }
}

void QVBar::tick() {
    if (ishaveLabel) {
        auto endnum = static_cast<float>(m_endnum);
        m_nownum = std::min(endnum, m_nownum + (endnum - m_startnum) / m_count);
        double shown = std::trunc(static_cast<double>(m_nownum));
        // Casting a double outside the int64_t range is undefined, hence the clamp just inside it.
        showLabel(std::isfinite(shown) ? static_cast<int64_t>(std::clamp(shown, -9.0e18, 9.0e18)) : 0);
    }
    auto* bar = m_targetbar.get();
    float value = bar ? bar->value() : 0.0f;
    if (value >= 1.0f && m_times > 0) {
        setBar(0.0f);
        --m_times;
        OnOnceFinished.emitAs("QVBar.OnOnceFinished");
        return;
    }
    // A negative count of fills means none, as the length of the run already took it.
    if (m_times > 0) {
        setBar(value + m_onceadd);
        return;
    }
    setBar(value + m_lastadd);
    float now = bar ? bar->value() : value + m_lastadd;
    if (now > m_finalvalue) {
        setBar(m_finalvalue);
        if (ishaveLabel) {
            // The running count is a rounded float; the last text comes from the exact integer.
            showLabel(m_endnum);
        }
        // Leaves the running state before the event, so that a handler may call play again without
        // this increment stopping the new run.
        ++m_step;
        OnFinished.emitAs("QVBar.OnFinished");
    }
}

void QVBar::_OnDestroy() {
    ++m_step;
    KetravoBehaviour::_OnDestroy();
}

} // namespace kt
