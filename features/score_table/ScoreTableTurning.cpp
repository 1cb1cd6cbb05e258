/*
 * Turns a list of won slots into a chain of timed runs round the ring. startRun fixes the two ends
 * of a run as unrolled positions, which may pass the ring size; update eases between them, folds
 * the position back to a slot and reports it through select. stopRun then opens a pause, after
 * which update calls startRun for the next entry or, past the last one, for the finish.
 */
#include "features/score_table/ScoreTableTurning.h"

#include <algorithm>
#include <cmath>

namespace kt {

int32_t ScoreTableTurning::easedPosition(float x, float b, float c, float d) {
    const double u = double{x} / (double{d} / 2);
    // The halves meet at u = 1 with b + c/2; at u = 2 the second gives b + c, the exact stop.
    const double p = u < 1 ? b + c / 2 * u * u : b - c / 2 * ((u - 1) * (u - 3) - 1);
    double whole = std::floor(p);
    const double frac = p - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0)) {
        whole += 1;
    }
    return static_cast<int32_t>(whole);
}

void ScoreTableTurning::start(int32_t ringSize, std::vector<int32_t> indexList, float now) {
    m_ring = ringSize;
    m_list = std::move(indexList);
    m_playing = true;
    m_entry = 0;
    m_current = 0;
    startRun(now);
    update(now);
}

void ScoreTableTurning::startRun(float now) {
    // Without a ring there is nothing to run round; the result is shown as it is.
    if (m_entry >= m_list.size() || m_ring <= 0) {
        finish();
        return;
    }
    m_moving = true;
    m_runStart = now;
    if (m_entry == 0) {
        m_duration = FIRSTTURNDURATION;
        m_startPos = 1;
        // With 12 slots and a first prize at 5 the run goes from 1 to 41, and 41 % 12 is 5 again.
        m_endPos = m_list[0] + m_ring * FIRSTCIRCLES;
    } else {
        m_duration = NEXTTURNDURATION;
        const int32_t from = m_list[m_entry - 1];
        const int32_t to = m_list[m_entry];
        m_startPos = from;
        // In a ring of 12, 5 to 3 ends at 15 and 5 to 5 at 17.
        m_endPos = from < to ? to : to + m_ring;
    }
}

void ScoreTableTurning::update(float now) {
    if (!m_playing) {
        return;
    }
    if (m_moving) {
        // A long frame must not carry the highlight past its stop and back down the ease.
        const float x = std::min(now - m_runStart, m_duration);
        const int32_t p =
            easedPosition(x, static_cast<float>(m_startPos), static_cast<float>(m_endPos - m_startPos), m_duration);
        int32_t slot = p % m_ring;
        // A multiple of the ring size leaves 0, which stands for the last slot: 24 in a ring of 12
        // becomes 12.
        if (slot <= 0) {
            slot += m_ring;
        }
        select(slot);
        if (now - m_runStart >= m_duration) {
            stopRun(now);
        }
    } else if (now - m_pauseStart >= PAUSE) {
        // The last stop waits out its pause too, since startRun finishes only when called with no
        // entry left.
        startRun(now);
    }
}

void ScoreTableTurning::select(int32_t slot) {
    // This is the neighbour behind the slot, even when a long frame skipped some slots.
    const int32_t previous = slot == 1 ? m_ring : slot - 1;
    if (previous == m_current) {
        return;
    }
    m_current = previous;
    if (onSelect) {
        onSelect(slot, previous);
    }
}

void ScoreTableTurning::stopRun(float now) {
    if (m_entry < m_list.size() && onStop) {
        onStop(static_cast<int32_t>(m_entry));
    }
    m_moving = false;
    // No slot has 0 as its predecessor, so the next run's first slot is always reported.
    m_current = 0;
    ++m_entry;
    m_pauseStart = now;
}

void ScoreTableTurning::finish() {
    // The state is cleared before the callback, so a start made inside onFinish is not undone.
    m_playing = false;
    m_moving = false;
    m_entry = 0;
    if (onFinish) {
        onFinish();
    }
}

} // namespace kt
