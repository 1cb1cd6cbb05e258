#pragma once
// "MultiUseWnd": the player picks how many of something to use (attribute points, attribute
// cards, exchanges) with -1, -10, +1, +10 and maximum buttons, within a use limit and what the
// player owns (and, for attribute points, the per-attribute ceiling of 500). The caller hears of
// every change (what would remain) and of the chosen count.
//
// The maximum can be 0 or below when the player owns nothing or the limit is 0; such a count is
// shown but never handed to the caller: the use button refuses it.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace kt {

struct MultiUseVo {
    // 0: attribute points, also capped so that p_currentNum plus the count stays within 500.
    int32_t p_type = 0;
    int32_t p_currentNum = 0;
    std::string p_titleStr;
    int32_t p_useLimitNum = 0;
    // Flown when a step runs into the use limit.
    std::string p_useLimtStr;
    int32_t p_haveNum = 0;
    std::string p_haveNumStr;
    bool p_willCloseWnd = true;
};

class MultiUseWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    using Chosen = std::function<void(int32_t count)>;
    using Changed = std::function<void(int32_t remaining)>;
    using Closed = std::function<void()>;

    void _Awake() override;
    std::string_view typeName() const override { return "MultiUseWnd"; }

    // The record (a MultiUseVo, or a shared pointer to one) and the three actions; a record of
    // another type is refused.
    void setData(const std::any& vo, Chosen chosen, Changed changed, Closed close);
    void initWnd();

    void onReduceOne();
    void onReduceTen();
    void onAddOne();
    void onAddTen();
    void onAddMax();
    void onClickUseBtn();
    void onCloseWnd();

    int32_t getMaxUseCount() const;
    int32_t getMaxHaveCount() const { return m_data.p_haveNum; }
    int32_t count() const { return m_willUseCount; }

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UILabel> m_tipsLb;
    engine::Ref<engine::ui::UILabel> m_totalNumLb;
    engine::Ref<engine::ui::UILabel> m_numLb;
    engine::Ref<engine::GameObject> m_addMaxBtn;

private:
    void build();
    void drawWhenReady() override { initWnd(); }
    void updateCount();
    void addStep(int32_t step);
    // The step ran into the limit: the tip of the bound that stopped it, then the count clamped.
    void addExtentMax();

    MultiUseVo m_data;
    Chosen m_finishcb;
    Changed m_updatecb;
    Closed m_closecb;
    int32_t m_willUseCount = 1;
};

} // namespace kt
