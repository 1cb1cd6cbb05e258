#pragma once
// The small bar at the top of the speed-up and batch-use windows: the name of the queue's work,
// its time left and its progress, redrawn when the device second moves on.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/city/queues/ConstructQueueVo.h"
#include "ui/utils/SecondTick.h"

#include <cstdint>

namespace kt {

class ConstructQueueBar : public KetravoBehaviour {
public:
    void SetData(const ConstructQueueVoPtr& queue);
    void Update() override;

    engine::Ref<engine::ui::UIProgressBar> m_bar;
    engine::Ref<engine::ui::UISprite> m_progresstopSp;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::ui::UILabel> m_timeLb;
    bool is_init = false;
    bool is_havedata = false;
    ConstructQueueVoPtr m_data;
    SecondTick m_tick;

private:
    void init();
    void showTime();
};

} // namespace kt
