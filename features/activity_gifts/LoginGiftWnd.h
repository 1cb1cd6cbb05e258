/*
 * Declares a window that reads its claimed state and its time left from elsewhere when it draws,
 * and itself keeps just the item template and the countdown.
 */
#pragma once
// The login gift: one fixed gift to take once while the event runs, with its time left.
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityCountdown.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string_view>

namespace kt {

class ActivityLoginGiftWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_LOGIN_GIFT_NAME;
    std::string_view typeName() const override { return "ActivityLoginGiftWnd"; }

    void setData(engine::GameObject* itemTemplate);
    // Redraws the claimed state; ignored while built() is false.
    void OnGetRewardChange();
    // Makes no such test of its own, so call it only once built() is true.
    void updateGetState();
    bool built() const { return templateHasCome(); }
    bool counting() const { return m_time.counting(); }

    void Update() override;

private:
    void drawWhenReady() override {
        updateGetState();
        updateTime();
    }
    void init();
    void updateTime();

    engine::Ref<engine::GameObject> m_itemGo;
    ActivityCountdown m_time;
};

void installLoginGiftWnd();
ActivityLoginGiftWnd* openLoginGiftWnd();

} // namespace kt
