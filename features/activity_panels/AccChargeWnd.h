#pragma once
// The accumulated-charge panels (a hero or a mount to choose): the seven-day bar, the 3-day and 7-day boxes with their
// glow, the count-down and the way to the charge window. The boxes open the box and choose windows of the activity; the
// hub's replies redraw the panel while it is open.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityCountdown.h"
#include "ui/effects/BoxGlow.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

class ActivityAccChargeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_ACC_CHARGE_NAME;
    std::string_view typeName() const override { return "ActivityAccChargeWnd"; }

    void setData();
    void onAccChargeDaysUpdates();
    void onAccChargeRewardGet();

    // State, for tests.
    bool counting() const { return m_time.counting(); }
    int32_t glowOf(int32_t boxSize) const { return (boxSize == 3 ? m_threeGlow : m_sevenGlow).key(); }

    void Update() override;
    void _OnDestroy() override;

protected:
    // The variant: its activity type and window name, and what it shows beyond the hero panel.
    virtual int32_t activityType() const;
    virtual std::string_view wndName() const { return NAME; }
    virtual std::string rewardText() const;
    virtual void fillExtra() {}

private:
    void drawWhenReady() override;
    void init();
    void updateDayBar();
    void updateBox(int32_t size);
    void updateTime();
    void setGlow(int32_t size, bool on);

    std::array<engine::GameObject*, 7> m_marks{};
    std::array<engine::ui::UILabel*, 7> m_dayLbs{};
    engine::Ref<engine::GameObject> m_current;
    engine::Ref<engine::ui::UISprite> m_threeBox, m_sevenBox;
    ActivityCountdown m_time;
    BoxGlow m_threeGlow;
    BoxGlow m_sevenGlow;
};

// The mount variant: the mount queries and table, and the day's VIP experience.
class ActivityAccChargeHorseWnd : public ActivityAccChargeWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_ACC_CHARGE_HORSE_NAME;
    std::string_view typeName() const override { return "ActivityAccChargeHorseWnd"; }

    void onAccChargeHorseRewardGet() { onAccChargeRewardGet(); }
    void onAccChargeHorseDayVipExp();

protected:
    int32_t activityType() const override;
    std::string_view wndName() const override { return NAME; }
    std::string rewardText() const override;
    void fillExtra() override { onAccChargeHorseDayVipExp(); }
};

// Register the panels' window names with the window manager.
void installAccChargeWnd();
void installAccChargeHorseWnd();
// The open panels, or none.
ActivityAccChargeWnd* openAccChargeWnd();
ActivityAccChargeHorseWnd* openAccChargeHorseWnd();
// The hub's replies of both variants reach their open panel.
void installAccChargeCalls();

} // namespace kt
