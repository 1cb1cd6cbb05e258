/*
 * Cycles one label through a list of texts, alternating a pause at full alpha with a fade-out.
 * RePlay starts with the pause on the first text; Update then runs one of the two phases per
 * frame. If the label goes away, the timing runs on without it.
 */
#include "ui/anim/TwoLabelChangeTween.h"

#include "core/util/TimeUtils.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "ui/tween/EaseFuntion.h"

namespace kt {

void TwoLabelChangeTween::setShowTwoStr(engine::ui::UILabel* showLb, std::vector<std::string> showstr) {
    m_showLb = showLb;
    m_showstrs = std::move(showstr);
    RePlay();
}

void TwoLabelChangeTween::RePlay() {
    m_isdelay = true;
    m_index = 0;
    m_movetime = 0;
    m_delaylasttime = TimeUtils::GetTime64();
    // With no texts the label keeps what it shows, and Update stays idle.
    if (m_showstrs.empty()) {
        return;
    }
    m_iscanPlaying = true;
    showText(0);
}

void TwoLabelChangeTween::showText(size_t index) {
    if (auto* lb = m_showLb.get(); lb && index < m_showstrs.size()) {
        lb->setText(m_showstrs[index]);
        lb->setAlpha(1.0f);
    }
}

void TwoLabelChangeTween::Update() {
    if (!m_iscanPlaying || m_showstrs.empty()) {
        return;
    }
    if (m_isdelay) {
        if (TimeUtils::GetTime64() - m_delaylasttime >= m_delaytime) {
            m_isdelay = false;
        }
        // The frame that ends the pause does not fade yet; fading starts with the next one.
        return;
    }
    m_movetime += static_cast<float>(engine::Time::deltaTime());
    if (auto* lb = m_showLb.get()) {
        lb->setAlpha(EaseFuntion::Linear(m_movetime, 1.0f, -1.0f, MOVE_TIME));
    }
    if (m_movetime > MOVE_TIME) {
        m_movetime = 0;
        m_delaylasttime = TimeUtils::GetTime64();
        m_isdelay = true;
        // Three texts go 0, 1, 2, 0; a single text fades and comes back. The empty check above
        // keeps the modulo from dividing by zero.
        m_index = static_cast<int32_t>((static_cast<size_t>(m_index) + 1) % m_showstrs.size());
        showText(static_cast<size_t>(m_index));
    }
}

} // namespace kt
