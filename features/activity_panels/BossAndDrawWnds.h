#pragma once
// Two event panels: beat the boss (the wins counted against a field boss, a box at each count of
// the rewards table, the way to the boss on the field map) and the ten-hero draw (the featured
// hero or mount as a turnable model, the luxury draws counted, the way to the tavern's draw).
#include "core/KetravoBehaviour.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "features/activity/ActivityCountdown.h"
#include "features/activity_panels/PanelSupport.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class ActivityBeatBossProgressCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "ActivityBeatBossProgressCell"; }

    void setData(int32_t count);
    int32_t count() const { return m_accnum; }

private:
    void init();
    void updateUI();

    int32_t m_accnum = 0;
    bool is_init = false;
    bool is_havedata = false;
};

// The two panels' one form: the texts and buttons bound on the first data, then the activity's
// progress and time left drawn with the rest of the panel; a start or end of the activity draws the
// progress and the time again, a step of the progress the progress alone, and the time left counts
// down while the panel is open.
class ActivityGoalWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void setData();
    void onActChange();
    void onProgressChange();

    bool counting() const { return m_count.counting(); }
    void Update() override;

protected:
    struct TimeLeft {
        bool running = false;
        int32_t seconds = 0;
    };

private:
    void drawWhenReady() override;
    void updateTime();
    virtual void init() = 0;
    virtual void updateProgress() = 0;
    // What the panel draws past its progress and time.
    virtual void drawRest() = 0;
    virtual TimeLeft timeLeft() const = 0;

    ActivityCountdown m_count;
};

class ActivityBeatBossWnd : public ActivityGoalWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME;
    static constexpr size_t BOXES = 5;
    std::string_view typeName() const override { return "ActivityBeatBossWnd"; }

    void ongetGo();

    const std::array<engine::Ref<ActivityBeatBossProgressCell>, BOXES>& cells() const { return m_cells; }

private:
    void init() override;
    void updateProgress() override;
    void drawRest() override;
    TimeLeft timeLeft() const override;

    std::array<engine::Ref<ActivityBeatBossProgressCell>, BOXES> m_cells{};
};

class ActivityDrawTenHeroWnd : public ActivityGoalWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_ACC_TEN_DRAW_NAME;
    std::string_view typeName() const override { return "ActivityDrawTenHeroWnd"; }

    void ongetGo();
    void onClickRole();

private:
    void init() override;
    void updateProgress() override;
    void drawRest() override;
    TimeLeft timeLeft() const override;
};

void installBeatBossWnd();
void installDrawTenHeroWnd();
// The hub's boss and draw replies reach their open panel.
void installBossAndDrawCalls();
ActivityBeatBossWnd* openBeatBossWnd();
ActivityDrawTenHeroWnd* openDrawTenHeroWnd();

} // namespace kt
