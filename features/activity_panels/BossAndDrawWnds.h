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

class ActivityBeatBossWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME;
    static constexpr size_t BOXES = 5;
    std::string_view typeName() const override { return "ActivityBeatBossWnd"; }

    void setData();
    void onBeatBossActChange();
    void onProgressChange();
    void ongetGo();

    const std::array<engine::Ref<ActivityBeatBossProgressCell>, BOXES>& cells() const { return m_cells; }
    bool counting() const { return m_count.counting(); }
    void Update() override;

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    void updateProgress();
    void updateTime();

    std::array<engine::Ref<ActivityBeatBossProgressCell>, BOXES> m_cells{};
    ActivityCountdown m_count;
};

class ActivityDrawTenHeroWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_ACC_TEN_DRAW_NAME;
    std::string_view typeName() const override { return "ActivityDrawTenHeroWnd"; }

    void setData();
    void onDrawTenHeroActChange();
    void onDrawTenHeroProgressChange();
    void ongetGo();
    void onClickRole();

    bool counting() const { return m_count.counting(); }
    void Update() override;

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    void updateProgress();
    void updateTime();

    ActivityCountdown m_count;
};

void installBeatBossWnd();
void installDrawTenHeroWnd();
// The hub's boss and draw replies reach their open panel.
void installBossAndDrawCalls();
ActivityBeatBossWnd* openBeatBossWnd();
ActivityDrawTenHeroWnd* openDrawTenHeroWnd();

} // namespace kt
