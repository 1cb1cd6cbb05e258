/*
 * Computes an alpha and a visible flag from the times its caller passes in. setSelect() and
 * setChoose() record a start time, and update() works out the alpha for the current time from it,
 * so the result does not depend on the frame rate. A blink takes precedence over a fade in
 * update().
 */
#include "features/score_table/ScoreTableSelectFrame.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

// Quartic ease-out from b by c over d.
float quartEaseOut(float t, float b, float c, float d) {
    // u runs from -1 to 0, so the result is b at t = 0 and b + c at t = d. Halfway through a fade
    // from 1 to 0 it is already 0.0625.
    const float u = t / d - 1;
    return -c * (u * u * u * u - 1) + b;
}

} // namespace

void ScoreTableSelectFrame::setVisible(bool visible) {
    m_visible = visible;
    m_alpha = visible ? 1.0F : 0.0F;
}

void ScoreTableSelectFrame::setSelect(bool isselected, bool isdirect, float now) {
    m_playchoose = false;
    if (isselected) {
        m_selecttime = now;
        setVisible(true);
    } else if (isdirect) {
        setVisible(false);
    } else {
        m_playdisappear = true;
        // Lit at 10.0 and deselected at 10.1, the frame starts at 0.8 - 0.8 * 0.1 / 0.4 = 0.6.
        m_disappearstart = m_selecttime;
        setFadeAlpha(now - m_disappearstart);
    }
}

void ScoreTableSelectFrame::setChoose(float duration, float now) {
    m_chooseduration = duration;
    m_playchoose = true;
    m_playdisappear = false;
    m_chooseindex = 0;
    m_choosestart = now;
    setVisible(true);
}

void ScoreTableSelectFrame::playDisAppearEnd() {
    m_playdisappear = false;
    setVisible(false);
}

void ScoreTableSelectFrame::setFadeAlpha(float t) {
    const float clamped = std::clamp(t, 0.0F, DISAPPEARDURATION);
    m_alpha = DISAPPEARSTARTALPHA - DISAPPEARSTARTALPHA * clamped / DISAPPEARDURATION;
}

void ScoreTableSelectFrame::update(float now) {
    if (m_playchoose) {
        const float t = now - m_choosestart - CHOOSEDELAY;
        if (t <= 0) {
            return;
        }
        const float d = m_chooseduration / BLINKPHASES;
        // Without a positive phase length the easing would divide by zero; the blink ends with the
        // frame still lit.
        if (d <= 0) {
            m_playchoose = false;
            return;
        }
        // A late frame may cross several phases; each ends at its own boundary.
        while (m_playchoose) {
            // With d = 0.2 and t = 0.5, phases 0 and 1 are passed and phase 2 is 0.1 in, fading
            // out. The last phase, 3, fades in, so a finished blink leaves the alpha at 1.
            const float own = t - static_cast<float>(m_chooseindex) * d;
            const bool out = m_chooseindex % 2 == 0;
            const float phaseT = std::min(own, d);
            m_alpha = out ? quartEaseOut(phaseT, 1, -1, d) : quartEaseOut(phaseT, 0, 1, d);
            if (own < d) {
                break;
            }
            if (++m_chooseindex >= BLINKPHASES) {
                m_playchoose = false;
            }
        }
        return;
    }
    if (m_playdisappear) {
        const float t = now - m_disappearstart;
        setFadeAlpha(t);
        if (t >= DISAPPEARDURATION) {
            playDisAppearEnd();
        }
    }
}

} // namespace kt
