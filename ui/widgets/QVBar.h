#pragma once
// Animates a progress bar through a number of full fills and then to a final value, about one
// step each 0.03 s, optionally counting an experience label ("EXP+" and a number) up with it.
#include "core/KetravoBehaviour.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <functional>

namespace kt {

class QVBar : public KetravoBehaviour {
public:
    static constexpr float TICK_TIME = 0.03f;

    engine::Ref<engine::ui::UIProgressBar> m_targetbar;
    bool ishaveLabel = false;
    engine::Ref<engine::ui::UILabel> m_expLb;
    engine::Signal<> OnFinished;
    engine::Signal<> OnOnceFinished;
    engine::Signal<float> OnBarUpdate;
    int32_t m_times = 0;
    float m_startvalue = 0;
    float m_finalvalue = 0;
    float m_startnum = 0;
    float m_nownum = 0;
    int64_t m_endnum = 0;
    float m_count = 1;
    int32_t m_schduler = 0;
    float m_onceadd = 0.06f;
    float m_lastadd = 0.06f;
    int32_t m_step = -1;
    float m_time = 0;

    void setTargetBar(engine::ui::UIProgressBar* bar);
    void setTargetBar(engine::ui::UIProgressBar* bar, engine::ui::UILabel* expLb, int64_t startmun, int64_t endnum);
    void setTargetLable(engine::ui::UILabel* expLb, int64_t startmun, int64_t endnum);
    void setOnceAdd(float v) { m_onceadd = v; }
    void setLastAdd(float v) { m_lastadd = v; }
    // The callbacks replace the handlers of the three events.
    void play(int32_t times, float startvalue, float finalvalue, std::function<void()> finishCall,
              std::function<void()> oncefinishCall, std::function<void(float)> onBarUpdate);
    void reset() { m_step = -1; }

    void Update() override;
    void _OnDestroy() override;

    std::string_view typeName() const override { return "QVBar"; }

private:
    void tick();
    void setBar(float v);
    void showLabel(int64_t n);
};

} // namespace kt
