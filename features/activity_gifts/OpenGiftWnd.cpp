/*
 * Shows the progress of a stepwise gift and plays an opening once the server confirms it; the
 * button only sends the request. A success message is stored and starts a timed chain:
 * playAction() puts up the wait overlay and the shake, its callback plays the effect and calls
 * onRolationFin(), whose own callback takes the overlay down, opens the reward window and redraws
 * the counter. Both callbacks can run after the window is gone, so each path through them has to
 * end the wait.
 */
#include "features/activity_gifts/OpenGiftWnd.h"

#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_gifts/GiftRules.h"
#include "features/login/loading/LoadingManager.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "ui/effects/UIEffect.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <string>
#include <vector>

namespace kt {

namespace {

constexpr int32_t OPEN_GIFT_TYPE = static_cast<int32_t>(ActivityDefine::ActivityType::CHRISTMAS_GIFT);
// Equals the end of the last shake, 0.45 + 0.05 = 0.5 s. Change the two together, or the effect
// starts too early or too late.
constexpr float SHAKE_SEC = 0.5f;
constexpr float AFTER_EFFECT_SEC = 0.2f;
using LT = Module::LoadingDefine::LoadingType;

engine::Ref<ActivityChristmasGiftWnd>& openGiftSlot() {
    static engine::Ref<ActivityChristmasGiftWnd> wnd;
    return wnd;
}

struct Shake {
    float from, to, delay, duration;
};
// Each entry starts where the one before it ends, in angle and in time: 0 to 20 by 0.1 s, to -15
// by 0.3 s, to 10 by 0.45 s and back to 0 by 0.5 s. A changed angle or duration must be carried
// into the next entry, or the gift jumps or pauses.
constexpr Shake SHAKES[] = {{0, 20, 0, 0.1f}, {20, -15, 0.1f, 0.2f}, {-15, 10, 0.3f, 0.15f}, {10, 0, 0.45f, 0.05f}};

// Runs on the game start's behaviour, so the wait overlay comes down even when the window closes
// during its animation; on the window itself when there is none (tests of the window alone).
void later(KetravoBehaviour& owner, float seconds, std::function<void()> fn) {
    if (KetravoBehaviour* b = persistentBehaviour()) {
        b->DelayCall(seconds, std::move(fn));
    } else {
        owner.DelayCall(seconds, std::move(fn));
    }
}

} // namespace

void ActivityChristmasGiftWnd::setData() {
    dataCame([this] { init(); });
}

void ActivityChristmasGiftWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topTitle"));
    widget::setText(widget::labelAt(go, "titleLb"), gifts::activityTitle(OPEN_GIFT_TYPE));
    widget::setText(widget::labelAt(go, "timeTitleLb"), UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "tipsLb"), UIUtils::lanStr("ACTIVITY_OPENGIFT_LEFT_TIP_STR"));
    m_time.bind(widget::labelAt(go, "timeLb"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "getBtn"), this,
                    [](auto&) { Global::use<ActivityManager>().send_open_gift_open_c2s(); });
}

void ActivityChristmasGiftWnd::OnOpenGiftRewardChange() {
    if (templateHasCome()) {
        updateLeftInfo();
        updateTime();
    }
}

// Cost and return come from the row of the next step, the counter from count and steps alone. A
// missing row therefore leaves the first two texts as they were, while the counter is still
// written.
void ActivityChristmasGiftWnd::updateLeftInfo() {
    engine::GameObject* go = gameObject();
    const int32_t count = Global::use<ActivityManager>().getOpenGiftCount();
    const int32_t steps = Proto::christmas_gift_proto::Instance().Count();
    const int32_t next = gifts::openGiftNextStep(count, steps);
    const auto* row = Proto::findRow<Proto::christmas_gift_proto>(int64_t{next}, "the gift shows no cost");
    if (!row) {
    } else {
        widget::setText(widget::labelAt(go, "getBtn/costLb"), std::to_string(row->cost_gold));
        // Both numbers are read by index, so a shorter list is logged and the old text stays.
        if (row->return_gold.size() >= 2) {
            widget::setText(widget::labelAt(go, "rewardLb"),
                            UIUtils::lanStr("ACTIVITY_OPENGIFT_REWARD_STR", {std::to_string(row->return_gold[0]),
                                                                             std::to_string(row->return_gold[1])}));
        } else {
            LoggerHelper::ErrorF("ActivityOpenGiftWnd: step {} has fewer than two return numbers", next);
        }
    }
    auto* left = widget::labelAt(go, "leftTimesLb");
    if (count == steps) {
        widget::setText(left, UIUtils::lanStr("ACTIVITY_OPENGIFT_LEFT_TIMES_FIN_STR"));
    } else {
        // With 5 steps and 2 opened this shows 3/5.
        widget::setText(left, UIUtils::lanStr("ACTIVITY_OPENGIFT_LEFT_TIMES_STR",
                                              {std::to_string(steps - count) + "/" + std::to_string(steps)}));
    }
}

void ActivityChristmasGiftWnd::updateTime() {
    m_time.refresh(Global::use<ActivityManager>().getIsInOpenGiftAct(),
                   Global::use<ActivityManager>().getOpenGiftLeftTime());
}

void ActivityChristmasGiftWnd::Update() {
    if (m_time.due()) {
        updateTime();
    }
}

void ActivityChristmasGiftWnd::OnOpenGiftRewardSuccess(const qz_net::open_gift_open_success_s2c& gg) {
    if (!templateHasCome()) {
        return;
    }
    // The message is copied because its rewards are shown about 0.7 s later, long after this call
    // has returned.
    m_giftdata = gg;
    playAction();
}

void ActivityChristmasGiftWnd::playAction() {
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().ShowLoading(LT::WIAIACTION);
    }
    engine::GameObject* gift = widget::childAt(gameObject(), "rewardtagSp");
    if (gift) {
        // The tweens of an earlier opening are removed at once, before new ones are added;
        // otherwise each opening would leave four more on the same object.
        std::vector<engine::ui::TweenRotation*> old;
        gift->GetComponents(old);
        for (auto* t : old) {
            engine::Object::DestroyImmediate(t);
        }
        for (const Shake& s : SHAKES) {
            auto* t = gift->AddComponent<engine::ui::TweenRotation>();
            t->from = {0.f, 0.f, s.from};
            t->to = {0.f, 0.f, s.to};
            t->delay = s.delay;
            t->duration = s.duration;
            t->resetToBeginning();
            t->playForward();
        }
    }
    // The callback captures a Ref and not a bare this, so it can find out whether the window still
    // exists when the time is up.
    const engine::Ref<ActivityChristmasGiftWnd> self(this);
    later(*this, SHAKE_SEC, [self] {
        if (!self) {
            // Closed during its opening: nothing more to show, but the wait must end.
            if (Global::get<LoadingManager>()) {
                Global::use<LoadingManager>().HideLoading(LT::WIAIACTION);
            }
            return;
        }
        if (engine::GameObject* g = widget::childAt(self->gameObject(), "rewardtagSp")) {
            if (auto* fx = g->GetComponent<UIEffect>()) {
                fx->play();
            }
        }
        self->onRolationFin();
    });
}

void ActivityChristmasGiftWnd::onRolationFin() {
    const engine::Ref<ActivityChristmasGiftWnd> self(this);
    later(*this, AFTER_EFFECT_SEC, [self] {
        // The overlay comes down before the window is tested, so the wait ends even when the
        // window closed during the last 0.2 s.
        if (Global::get<LoadingManager>()) {
            Global::use<LoadingManager>().HideLoading(LT::WIAIACTION);
        }
        if (!self) {
            return;
        }
        if (self->m_giftdata) {
            openRewardWnd(self->m_giftdata->rewards);
        }
        self->updateLeftInfo();
    });
}

void installOpenGiftWnd() {
    WindowCalls<ActivityChristmasGiftWnd> calls;
    calls.opened = [](ActivityChristmasGiftWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivityChristmasGiftWnd, ActivityChristmasGiftWnd>(
        Global::use<PopWindowManager>(), ActivityChristmasGiftWnd::NAME, WindowLayer::Wnd,
        [] { return &openGiftSlot(); }, std::move(calls));
}

// Opens nothing: it returns what the slot holds at the moment, which can be null.
ActivityChristmasGiftWnd* openOpenGiftWnd() {
    return openGiftSlot().get();
}

} // namespace kt
