#pragma once
// The tavern's timed events: the free ten-draw and the limited recruiting. Each shows the time the
// tavern reports left and leads to the tavern, from the main city at once, from elsewhere after
// the return to it; at zero, the way goes and the end caption shows.
#include "defs/WndNameDefine.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string_view>

namespace kt {

class ActivityTavernTimeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void setData();
    void Update() override;
    bool counting() const { return m_iscounttime; }

protected:
    virtual int32_t activityType() const = 0;
    virtual std::string_view wndName() const = 0;
    virtual const char* tipKey() const = 0;
    virtual bool running() const = 0;
    virtual int32_t leftTime() const = 0;
    // The free ten-draw centres its end caption.
    virtual void placeEndCaption() {}

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    void onActivityFin();
    void updateLefttime();

    bool m_iscounttime = false;
    SecondTick m_tick;
};

class ActivityFreetenDrawWnd : public ActivityTavernTimeWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_FREE_TEN_DRAW_NAME;
    std::string_view typeName() const override { return "ActivityFreetenDrawWnd"; }

protected:
    int32_t activityType() const override;
    std::string_view wndName() const override { return NAME; }
    const char* tipKey() const override { return "ACTIVITY_FREE_TEN_TITLE_STR"; }
    bool running() const override;
    int32_t leftTime() const override;
    void placeEndCaption() override;
};

class ActivityLimitWnd : public ActivityTavernTimeWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_BARDISCOUNT_LIMIT_NAME;
    std::string_view typeName() const override { return "ActivityLimitWnd"; }

protected:
    int32_t activityType() const override;
    std::string_view wndName() const override { return NAME; }
    const char* tipKey() const override { return "ACTIVITY_LANGUAGE_LIMIT_TIME_TIPS_STR"; }
    bool running() const override;
    int32_t leftTime() const override;
};

void installFreeTenDrawWnd();
void installLimitWnd();

} // namespace kt
