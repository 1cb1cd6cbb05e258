#pragma once
// The quest tip on the main screen: the name of one of the player's own quests, turning every five
// seconds to the next one in quest order with the new name sliding in from below. The name's
// colour tells finished and expired quests apart, a red dot shows while any own quest is
// finished, and a tap opens the quest board window on the player's own quests.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/quests/QuestBoardData.h"

#include <cstdint>

namespace kt {

class TaskMainUITip : public KetravoBehaviour {
public:
    static constexpr float ONEPOSY = 0.0f;
    static constexpr float TWOPOSY = -35.0f;
    static constexpr float THREEPOSY = -70.0f;

    std::string_view typeName() const override { return "TaskMainUITip"; }
    void _Start() override;
    void Update() override;

    void ReupdateShow() { initUI(); }
    void SetTipVisible(bool visible);
    // Shows the quest's new state when it is the one shown (its colour follows its goals).
    void refreshShown(const TaskVo& quest);
    void OnClickTask();

    engine::Ref<engine::GameObject> m_transform;
    engine::Ref<engine::ui::UILabel> m_tasknameoneLb, m_tasknametwoLb;
    engine::Ref<engine::GameObject> m_tipSp, m_taskBtn, m_chooseBtn;
    float m_changeTime = 5.0f;
    float m_time = 0.0f;
    int64_t m_currentTaskId = 0;
    int32_t m_currentIndex = 0;
    bool m_isinit = false;

private:
    void init();
    void initUI();
    engine::ui::UILabel* labelOf(int32_t index) const;
    void showOn(engine::ui::UILabel* label, const TaskVo& quest);
};

} // namespace kt
