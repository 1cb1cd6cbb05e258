/*
 * Lets the player choose how many of one time item to spend on a construction queue, and sends
 * that number to the server. The choice is bounded by a BatchUseCount holding the seconds one item
 * takes off (S), the number held (H) and the largest number still useful (M). setData must come
 * first, as it stores the item and the queue and sets the starting count; init then finds the
 * widgets and wires the buttons. Each button changes m_willUseCount and redraws, and Update lowers
 * the count as the queue runs down. The bounds are worked out anew at each use, because the
 * queue's remaining time keeps changing.
 */
#include "features/city/queues/ConstructBatchUseTimeWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/city/BuildingUtil.h"
#include "features/city/queues/ConstructQueueBar.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/queues/ConstructSpeedUpWnd.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <cmath>
#include <limits>

namespace kt {

using K = ItemAttrKey;

// Only the time beyond the free time has to be paid for, rounded up to whole items. With 1000
// seconds left, 300 free and 300 per item, 700 / 300 gives 3. When the free time covers everything
// left, the result is 0.
int32_t BatchUseCount::largestUseful(int32_t left, int32_t freeTime, int32_t seconds) {
    if (seconds <= 0) {
        // An item that takes off no time can never be useful; a count for it would divide by zero.
        return 0;
    }
    const int64_t beyond = std::max<int64_t>(0, int64_t{left} - freeTime);
    const float m = std::ceil(static_cast<float>(beyond) / static_cast<float>(seconds));
    // Converting a float outside the int32 range is undefined, so large results are capped first.
    // With the largest int32 left, no free time and one second per item, the float rounds up to
    // 2^31 and is caught here.
    if (!(m < static_cast<float>(std::numeric_limits<int32_t>::max()))) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(m);
}

// A step that overshoots lands on the nearer bound and is not refused. From 1, adding 10 with M 3
// and H 5 gives 3; with M 20 and H 5 it gives 5. The sum is made in 64 bits so that it cannot
// wrap.
int32_t BatchUseCount::add(int32_t n, int32_t step) const {
    const int64_t next = int64_t{n} + step;
    if (M < next) {
        return std::min(M, H);
    }
    if (H < next) {
        return std::min(H, M);
    }
    return static_cast<int32_t>(next);
}

// Without an item and a queue the result is a default BatchUseCount, so callers need no check of
// their own.
BatchUseCount ConstructBatchUseTimeWnd::counts() const {
    BatchUseCount c;
    if (!m_data || !m_data->p_itemdata || !m_data->p_constructdata) {
        return c;
    }
    // An item that is not a time item counts as 0 seconds, which makes largestUseful return 0 as
    // well.
    c.S = TimeItems::seconds(m_data->p_itemdata->int32Or(K::ITEM_ATTR_PROTO)).value_or(0);
    c.H = m_data->p_itemdata->int32Or(K::ITEM_ATTR_COUNT);
    c.M =
        BatchUseCount::largestUseful(m_data->p_constructdata->getLeftTime(), BuildingUtil::getConstructFreeTime(), c.S);
    return c;
}

void ConstructBatchUseTimeWnd::setData(const ConstructBatchUseTimeDataPtr& data, engine::GameObject* queueBarGo) {
    if (!data || !data->p_itemdata || !data->p_constructdata) {
        LoggerHelper::Error("ConstructMultiUseWnd: opened without an item and a queue");
        return;
    }
    m_data = data;
    // Has to follow the assignment of m_data, since counts() reads the item and the queue from
    // there.
    m_willUseCount = counts().start();
    dataCame([&] { init(queueBarGo); });
}

void ConstructBatchUseTimeWnd::drawWhenReady() {
    // There is no bar when the layout lacks its holder or the opener passed none. The rest of the
    // window works without it.
    if (m_queuebar) {
        m_queuebar->SetData(m_data->p_constructdata);
    }
    refreshCount();
}

void ConstructBatchUseTimeWnd::init(engine::GameObject* queueBarGo) {
    engine::GameObject* node = gameObject()->findChild("Node");
    if (!node) {
        LoggerHelper::Error("ConstructMultiUseWnd: the layout has no Node");
        return;
    }
    m_freetimeLeftLb = widget::labelAt(node, "freetimeLeftLb");
    m_tipsLb = widget::labelAt(node, "tipssp/tipsLb");
    m_numLb = widget::labelAt(node, "buttonnode/numbgsp/numLb");
    m_totaltimeLb = widget::labelAt(node, "totaltimeLb");
    m_useBtnLb = widget::labelAt(node, "bottom/usebtn/btnLb");
    m_quitBtnLb = widget::labelAt(node, "bottom/quitbtn/btnLb");
    if (engine::GameObject* holder = node->findChild("queuepos"); holder && queueBarGo) {
        // The bar passed in serves as a template: the window shows its own copy, placed under the
        // holder.
        m_queuebar = engine::Instantiate(queueBarGo, holder)->AddComponent<ConstructQueueBar>();
    }
    using W = ConstructBatchUseTimeWnd;
    widget::onClick(node->findChild("buttonnode/addonebtn"), this, [](W& w) { w.onAdd(1); });
    widget::onClick(node->findChild("buttonnode/addtenbtn"), this, [](W& w) { w.onAdd(10); });
    widget::onClick(node->findChild("buttonnode/reduceonebtn"), this, [](W& w) { w.onReduceOne(); });
    widget::onClick(node->findChild("buttonnode/reducetenbtn"), this, [](W& w) { w.onReduceTen(); });
    widget::onClick(node->findChild("bottom/usebtn"), this, [](W& w) { w.onUse(); });
    closeOnRelease(node->findChild("bottom/quitbtn"), WND, CloseSound::None);
    closeOnRelease(node->findChild("closebtn"), WND, CloseSound::Back);
    widget::setText(m_useBtnLb.get(), lan("Common_notice_text_0001"));
    widget::setText(m_quitBtnLb.get(), lan("Common_notice_text_0002"));
    widget::setText(m_tipsLb.get(), lan("CONSTRUCT_CHOOSE_COUNT_TIP_STR"));
}

void ConstructBatchUseTimeWnd::onAdd(int32_t step) {
    // The bounds are taken at the moment of the tap, so a step is limited by what is useful now
    // and not by what was useful when the window opened.
    m_willUseCount = counts().add(m_willUseCount, step);
    refreshCount();
}

void ConstructBatchUseTimeWnd::onReduceOne() {
    m_willUseCount = BatchUseCount::reduceOne(m_willUseCount);
    refreshCount();
}

void ConstructBatchUseTimeWnd::onReduceTen() {
    m_willUseCount = BatchUseCount::reduceTen(m_willUseCount);
    refreshCount();
}

void ConstructBatchUseTimeWnd::onUse() {
    if (!m_data) {
        return;
    }
    if (m_willUseCount < 1) {
        // Nothing is left beyond the free time (or nothing is held): the request needs one item at least.
        LoggerHelper::WarningF("ConstructMultiUseWnd: no item is useful for queue {}; nothing is sent",
                               m_data->p_constructdata->p_id);
        Global::use<PopWindowManager>().hide(WND, {});
        return;
    }
    // The item is named by its slot and the queue by its id. The window closes straight after
    // sending, without waiting for the answer.
    Global::use<ConstructQueueManager>().send_construct_queue_speedup_c2s(
        m_data->p_constructdata->p_id, m_data->p_itemdata->int32Or(K::ITEM_ATTR_SLOT), m_willUseCount);
    Global::use<PopWindowManager>().hide(WND, {});
}

void ConstructBatchUseTimeWnd::refreshCount() {
    widget::setText(m_numLb.get(), std::to_string(m_willUseCount));
    // Multiplied in 64 bits: 600000 items of 3600 seconds would already exceed an int32.
    const int64_t total = int64_t{counts().S} * m_willUseCount;
    widget::setText(m_totaltimeLb.get(),
                    lan("CONSTRUCT_USE_TIME_TITAL_TIME_STR", {ServerDataTimeManager::getDateTimeMinShowStr(total)}));
    refreshFreeTime();
}

void ConstructBatchUseTimeWnd::refreshFreeTime() {
    if (!m_data) {
        return;
    }
    // Noted before the check below, so that a queue type without free speed-up, which returns
    // early, is noted too.
    m_tick.note();
    const ConstructQueueVo& q = *m_data->p_constructdata;
    const bool mayUseFree = BuildingUtil::getIsCanUseFreeSpeedupTime(q.p_type);
    widget::show(m_freetimeLeftLb ? m_freetimeLeftLb->gameObject() : nullptr, mayUseFree);
    if (!mayUseFree) {
        return;
    }
    // The time still missing before the free speed-up is reached with the chosen items. With 1000
    // seconds left, 300 free and 300 per item, two items leave 100; three would give -200, which
    // is shown as 0.
    const int64_t beyond = std::max<int64_t>(0, int64_t{q.getLeftTime()} - BuildingUtil::getConstructFreeTime() -
                                                    int64_t{counts().S} * m_willUseCount);
    widget::setText(m_freetimeLeftLb.get(), lan("CONSTRUCT_FREE_SPEED_UP_LEFTTIME_STR",
                                                {ServerDataTimeManager::getDateTimeMinShowStr(beyond)}));
}

void ConstructBatchUseTimeWnd::Update() {
    if (!readyToDraw()) {
        return;
    }
    if (!m_tick.moved()) {
        return;
    }
    // As the queue runs, fewer items stay useful: the chosen count follows them down.
    const int32_t most = counts().start();
    // The count is only ever lowered here. With 300 free and 300 per item, three items are useful
    // at 1000 seconds left but only two at 900, so a choice of 3 becomes 2. refreshCount also
    // redraws the free time, so the other branch is needed only when the count stays.
    if (m_willUseCount > most) {
        m_willUseCount = most;
        refreshCount();
    } else {
        refreshFreeTime();
    }
}

} // namespace kt
