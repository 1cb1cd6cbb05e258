/*
 * Draws the time left into the bound label and decides whether counting goes on: a window calls
 * bind, then refresh with new seconds each time due() answers true.
 */
#include "features/activity/ActivityCountdown.h"

#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

void ActivityCountdown::bind(engine::ui::UILabel* label) {
    m_label = label;
}

void ActivityCountdown::refresh(bool running, int32_t left) {
    if (running && left > 0) {
        widget::setText(m_label.get(), ServerDataTimeManager::getHaveDayInfoTime(left));
        m_counting = true;
        return;
    }
    widget::setText(m_label.get(), ServerDataTimeManager::getHaveDayInfoTime(0));
    m_counting = false;
}

} // namespace kt
