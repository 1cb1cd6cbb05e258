#pragma once
// The notices of the timed bonuses other features keep and apply: the stamina, experience rush and
// college discounts, the money purchase bonus, double VIP experience, the experience rush crit,
// the tavern discount, the charge bonus gold and the score table. Each shows its time left, one
// text and, all but one, a way to where the bonus applies. They keep no state of their own.
#include "core/Services.h"
#include "features/activity/ActivityCountdown.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <functional>
#include <string_view>

namespace kt {

// One notice: its activity, name, owner's queries, text and way.
struct BonusNotice {
    int32_t type = 0;
    std::string_view name;
    std::string_view className;
    const char* textKey = "";
    // The text shows only when the bonus runs as the window fills.
    bool textOnlyWhileRunning = false;
    // None: the notice has no go button.
    const char* goKey = nullptr;
    bool (*running)() = nullptr;
    int32_t (*leftTime)() = nullptr;
    void (*go)() = nullptr;
};

// Every notice, in the order of their activity types.
const std::vector<BonusNotice>& bonusNotices();

class ActivityBonusNoticeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return m_notice ? m_notice->className : "ActivityBonusNoticeWnd"; }

    void setData(const BonusNotice& notice);
    bool counting() const { return m_time.counting(); }

    void Update() override;

private:
    void drawWhenReady() override { draw(); }
    void init();
    void draw();
    void updateTime();

    const BonusNotice* m_notice = nullptr;
    ActivityCountdown m_time;
};

// Registers the notice at `index` of bonusNotices() with the window manager.
void installBonusNotice(size_t index);
// Each notice's name takes its own registration from the hub.
void installBonusNoticePanels();
// The open notice of a name, or none.
ActivityBonusNoticeWnd* openBonusNotice(std::string_view name);

} // namespace kt
