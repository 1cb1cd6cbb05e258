/*
 * Ties one queue entry to a name label, a time label and a progress bar. SetData finds the child
 * widgets on its first call and draws at once; afterwards Update calls showTime whenever the tick
 * has moved. The entry is held by shared pointer, so new values written into it show at the next
 * redraw without another SetData.
 */
#include "features/city/queues/ConstructQueueBar.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/utils/UIUtils.h"

namespace kt {

void ConstructQueueBar::init() {
    engine::GameObject* root = gameObject();
    m_bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "barsp");
    // The sprite sits on the same node as the progress bar, so changing its name recolours the bar
    // itself.
    m_progresstopSp = UIUtils::componentAt<engine::ui::UISprite>(root, "barsp");
    m_nameLb = UIUtils::componentAt<engine::ui::UILabel>(root, "nameLb");
    m_timeLb = UIUtils::componentAt<engine::ui::UILabel>(root, "lefttimeLb");
    is_init = true;
}

void ConstructQueueBar::SetData(const ConstructQueueVoPtr& queue) {
    m_data = queue;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    // A null queue leaves the old texts standing and ends the redraws, since Update also tests
    // m_data.
    if (!m_data) {
        return;
    }
    if (m_nameLb) {
        m_nameLb->setText(m_data->getConstructName());
        // Quests carry their own name in the quest cell; the bar shows only the time.
        m_nameLb->gameObject()->SetActive(!m_data->isType(ConstructQueueDefine::ConstructType::TASK));
    }
    showTime();
}

void ConstructQueueBar::showTime() {
    if (!m_data) {
        return;
    }
    m_tick.note();
    if (m_timeLb) {
        m_timeLb->setText(ServerDataTimeManager::getHaveDayInfoTime(m_data->getLeftTime()));
    }
    if (m_bar) {
        m_bar->setValue(m_data->getPercentTime());
    }
    if (m_progresstopSp) {
        m_progresstopSp->setSpriteName(m_data->getConstructProgressSpriteName(false));
    }
}

void ConstructQueueBar::Update() {
    if (!is_init || !is_havedata || !m_data) {
        return;
    }
    if (m_tick.moved()) {
        showTime();
    }
}

} // namespace kt
