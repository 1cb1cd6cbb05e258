/*
 * Shows one quest name at a time on two labels that take turns: while one is in view, the other
 * waits to slide in with the next name. initUI fills the current label or hides the object when
 * there is no quest, and Update asks the TaskManager for the quest after the current one once the
 * interval has passed. Both rely on m_currentIndex for the label in use and m_currentTaskId for
 * the quest on it, where 0 means none. init must have found the labels first, so _Start, initUI,
 * refreshShown and Update check m_isinit.
 */
#include "features/quests/QuestTip.h"

#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemPopupSupport.h"
#include "features/quests/QuestBoardManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;

void TaskMainUITip::_Start() {
    KetravoBehaviour::_Start();
    if (!m_isinit) {
        init();
    }
    initUI();
}

void TaskMainUITip::init() {
    GameObject* root = gameObject();
    m_transform = root;
    m_tasknameoneLb = widget::labelAt(root, "taskview/tasknameoneLb");
    m_tasknametwoLb = widget::labelAt(root, "taskview/tasknametwoLb");
    m_tipSp = root->findChild("tipsp");
    m_chooseBtn = root->findChild("taskbgsp");
    m_taskBtn = root->findChild("tasksp");
    m_isinit = true;
    for (GameObject* btn : {m_chooseBtn.get(), m_taskBtn.get()}) {
        widget::onClick(btn, this, [](TaskMainUITip& t) { t.OnClickTask(); });
    }
}

engine::ui::UILabel* TaskMainUITip::labelOf(int32_t index) const {
    return index == 0 ? m_tasknameoneLb.get() : m_tasknametwoLb.get();
}

void TaskMainUITip::showOn(engine::ui::UILabel* label, const TaskVo& quest) {
    if (!label) {
        return;
    }
    label->setText(quest.getTaskName());
    const TaskManager& mgr = Global::use<TaskManager>();
    if (mgr.getTaskGoalIsFinish(quest.p_questId)) {
        label->setColor({0.0f, 1.0f, 0.0f, 1.0f});
    } else if (mgr.getTaskIsOverTime(quest.p_questId)) {
        label->setColor({1.0f, 0.439f, 0.439f, 1.0f});
    } else {
        label->setColor({0.867f, 0.964f, 0.972f, 1.0f});
    }
}

void TaskMainUITip::initUI() {
    if (!m_isinit) {
        init();
    }
    // Cleared before the lookup so that, with no quest to show, refreshShown matches nothing.
    // m_currentIndex is kept, because after a slide the label in view may be the second one.
    m_currentTaskId = 0;
    TaskVoPtr quest = Global::use<TaskManager>().data().getMyShowData(0);
    if (quest) {
        gameObject()->SetActive(true);
        m_currentTaskId = quest->p_questId;
        showOn(labelOf(m_currentIndex), *quest);
        SetTipVisible(Global::use<TaskManager>().getIsHaveFinishTask());
        return;
    }
    for (auto* lb : {m_tasknameoneLb.get(), m_tasknametwoLb.get()}) {
        if (lb) {
            lb->setText("");
        }
    }
    gameObject()->SetActive(false);
}

void TaskMainUITip::refreshShown(const TaskVo& quest) {
    if (m_isinit && quest.p_questId == m_currentTaskId && m_currentTaskId != 0) {
        showOn(labelOf(m_currentIndex), quest);
    }
}

void TaskMainUITip::SetTipVisible(bool visible) {
    widget::show(m_tipSp.get(), visible);
}

void TaskMainUITip::Update() {
    if (!m_isinit || !gameObject()->activeInHierarchy()) {
        return;
    }
    m_time += static_cast<float>(engine::Time::deltaTime());
    if (m_time <= m_changeTime) {
        return;
    }
    m_time = 0;
    TaskVoPtr next = Global::use<TaskManager>().data().getMyShowData(m_currentTaskId);
    // The lookup may come back to the quest already shown, and then there is nothing to slide. The
    // timer is already at zero, so the next attempt waits a full interval.
    if (!next || next->p_questId == m_currentTaskId) {
        return;
    }
    const int32_t other = (m_currentIndex + 1) % 2;
    showOn(labelOf(other), *next);
    const auto slide = [](engine::ui::UILabel* lb, engine::Vector3 from, engine::Vector3 to) {
        if (!lb) {
            return;
        }
        auto* tw = lb->gameObject()->GetOrAddComponent<engine::ui::TweenPosition>();
        tw->from = from;
        tw->to = to;
        tw->delay = 0.0f;
        tw->duration = 0.4f;
        // The component is reused on later turns, so it has to be rewound to the new start before
        // it plays.
        tw->resetToBeginning();
        tw->playForward();
    };
    if (engine::ui::UILabel* cur = labelOf(m_currentIndex)) {
        const engine::Vector3 p = cur->gameObject()->transform()->localPosition();
        slide(cur, p, {p.x, ONEPOSY, 0.0f});
    }
    if (engine::ui::UILabel* in = labelOf(other)) {
        const float x = in->gameObject()->transform()->localPosition().x;
        slide(in, {x, THREEPOSY, 0.0f}, {x, TWOPOSY, 0.0f});
    }
    // Switched last, since the slides above still need the old index to find the outgoing label.
    m_currentIndex = other;
    m_currentTaskId = next->p_questId;
}

void TaskMainUITip::OnClickTask() {
    Global::use<PopWindowManager>().open(WndNameDefine::TASK_WND_NAME, {true});
}

} // namespace kt
