#pragma once
// The dungeon's screen over its scene: the day's progress with three box milestones, the fate in
// force, the finish banner, the reset, the buttons to the explanation, achievements, shop,
// statistics, line-up and top records, and the touch area over the level model. It keeps nothing:
// every value is read from the dungeon manager when drawn. It lies just beneath the main UI layer.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "ui/effects/BoxGlow.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class DunGeonTouch;

// One segment of the progress bar and the box at its end.
class DunGeonProgressCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr std::string_view FX_WND = WndNameDefine::FIELD_PROGRESS_WND;

    std::string_view typeName() const override { return "DunGeonProgressCell"; }
    void setDate(int32_t boxId);
    void onBoxStateChange(int32_t boxId);
    void onBoxProgressChange();
    int32_t getData() const { return m_boxId; }
    static int32_t getLastBoxId(int32_t boxId);
    void onClickBox();
    void _OnDestroy() override;

    int32_t m_boxId = 0;
    BoxGlow m_glow;

private:
    void init();
    void initUI();
    void updateProgress();
    void updateBoxState();
    void removeEffect();

    void drawWhenReady() override { initUI(); }
};

class DunGeonUIWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::DUNGEON_UI_WND_NAME;
    static constexpr int32_t DEFAULT_DEPTH = 499;

    std::string_view typeName() const override { return "DunGeonUIWnd"; }
    using NewBaseWnd::setData;
    void setData();
    void initWnd() override;
    void setDepth(int32_t depth) override;

    void onUpdateProgress();
    void onBoxStateChange(int32_t boxId);
    void onUpdateBoxes();
    void onResetChange();
    void updateTips(int32_t tiptype);

    void onClickWnd();
    void onClickReset();

    std::vector<engine::Ref<DunGeonProgressCell>> m_progresscells;
    engine::Ref<DunGeonTouch> m_touch;

private:
    void build();
    void drawProgress();
    void drawFate();
    void drawFinish();
    void drawReset();
};

} // namespace kt
