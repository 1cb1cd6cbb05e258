#pragma once
// "ConstructMultiUseWnd": how many of one owned time item to spend on a queue at once. It shows
// the time the chosen items take off and the time that would still be left beyond the free
// speed-up time, and sends one speed-up request for the chosen number.
#include "defs/WndNameDefine.h"
#include "features/city/queues/ConstructQueueVo.h"
#include "features/items/ItemVo.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace kt {

namespace engine::ui {
class UILabel;
}

class ConstructQueueBar;

struct ConstructBatchUseTimeData {
    ItemVoPtr p_itemdata;
    ConstructQueueVoPtr p_constructdata;
};
using ConstructBatchUseTimeDataPtr = std::shared_ptr<ConstructBatchUseTimeData>;

// The count rules of the window: S seconds per item, H held, M the largest useful number.
struct BatchUseCount {
    int32_t S = 0;
    int32_t H = 0;
    int32_t M = 0;

    // M = ceil(max(0, left - free) / S) in single precision; 0 for an item that takes off no time.
    static int32_t largestUseful(int32_t left, int32_t freeTime, int32_t seconds);
    int32_t start() const { return std::min(M, H); }
    int32_t add(int32_t n, int32_t step) const;
    static int32_t reduceOne(int32_t n) { return n > 1 ? n - 1 : n; }
    static int32_t reduceTen(int32_t n) { return std::max(n - 10, 1); }
};

class ConstructBatchUseTimeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view WND = WndNameDefine::CONSTRUCT_MULTIUSE_WND_NAME;

    void setData(const ConstructBatchUseTimeDataPtr& data, engine::GameObject* queueBarGo);
    void Update() override;
    void onAdd(int32_t step);
    void onReduceOne();
    void onReduceTen();
    void onUse();

    ConstructBatchUseTimeDataPtr m_data;
    int32_t m_willUseCount = 0;
    SecondTick m_tick;
    engine::Ref<ConstructQueueBar> m_queuebar;
    engine::Ref<engine::ui::UILabel> m_freetimeLeftLb, m_tipsLb, m_numLb, m_totaltimeLb, m_useBtnLb, m_quitBtnLb;

private:
    void init(engine::GameObject* queueBarGo);
    BatchUseCount counts() const;
    void refreshCount();
    void refreshFreeTime();
    void drawWhenReady() override;
};

} // namespace kt
