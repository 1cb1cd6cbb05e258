#pragma once
// The open gift: a fixed series of gifts opened for gold, counted and decided by the server. An
// opening shakes the gift, plays its effect and then shows the rewards.
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityCountdown.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "protocol/activity_gift.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <optional>
#include <string_view>

namespace kt {

class ActivityChristmasGiftWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_OPEN_GIFT_NAME;
    std::string_view typeName() const override { return "ActivityChristmasGiftWnd"; }

    void setData();
    void OnOpenGiftRewardChange();
    void OnOpenGiftRewardSuccess(const qz_net::open_gift_open_success_s2c& gg);
    bool built() const { return templateHasCome(); }
    bool counting() const { return m_time.counting(); }

    void Update() override;

private:
    void drawWhenReady() override {
        updateLeftInfo();
        updateTime();
    }
    void init();
    void updateLeftInfo();
    void updateTime();
    void playAction();
    void onRolationFin();

    ActivityCountdown m_time;
    std::optional<qz_net::open_gift_open_success_s2c> m_giftdata;
};

void installOpenGiftWnd();
ActivityChristmasGiftWnd* openOpenGiftWnd();

} // namespace kt
