/*
 * Lets the player settle on a count and reports it through three callbacks held by the window. The
 * template and the record arrive separately: _Awake binds the widgets and calls templateCame,
 * setData copies the record and calls dataCame, and the draw hook leads to initWnd. The step
 * buttons change m_willUseCount and then pass through updateCount, which refreshes the label and
 * tells the caller what would remain. The upper bound is worked out afresh by getMaxUseCount from
 * the stored record.
 */
#include "features/player/MultiUseWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/GameValueDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <memory>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UIEventListener;
using engine::ui::UILabel;

constexpr int32_t POINT_CEILING = GameValueDefine::MAX_ADD_POINT_NUM;

} // namespace

void MultiUseWnd::_Awake() {
    BaseWnd::_Awake();
    build();
    templateCame();
}

// The label lookups may yield null, so a label is tested before its text is set. The buttons
// listen for clicks, while the close button acts on release.
void MultiUseWnd::build() {
    GameObject* go = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(go, "titleLb");
    m_tipsLb = UIUtils::componentAt<UILabel>(go, "tipssp/tipsLb");
    m_totalNumLb = UIUtils::componentAt<UILabel>(go, "totalNumLb");
    m_numLb = UIUtils::componentAt<UILabel>(go, "numbgsp/numLb");
    m_addMaxBtn = go->findChild("buttonnode/addmaxbtn");
    if (m_titleLb) {
        m_titleLb->setText(UIUtils::lanStr("Common_notice_text_0007"));
    }
    if (UILabel* lb = UIUtils::componentAt<UILabel>(go, "bottom/usebtn/btnLb")) {
        lb->setText(UIUtils::lanStr("Common_notice_text_0001"));
    }
    if (UILabel* lb = UIUtils::componentAt<UILabel>(go, "buttonnode/addmaxbtn/btnLb")) {
        lb->setText(UIUtils::lanStr("ITEM_LANGUAGE_MAX_SELL_STR"));
    }
    widget::onClick(go->findChild("buttonnode/addonebtn"), this, [](MultiUseWnd& w) { w.onAddOne(); });
    widget::onClick(go->findChild("buttonnode/addtenbtn"), this, [](MultiUseWnd& w) { w.onAddTen(); });
    widget::onClick(go->findChild("buttonnode/addmaxbtn"), this, [](MultiUseWnd& w) { w.onAddMax(); });
    widget::onClick(go->findChild("buttonnode/reduceonebtn"), this, [](MultiUseWnd& w) { w.onReduceOne(); });
    widget::onClick(go->findChild("buttonnode/reducetenbtn"), this, [](MultiUseWnd& w) { w.onReduceTen(); });
    widget::onClick(go->findChild("bottom/usebtn"), this, [](MultiUseWnd& w) { w.onClickUseBtn(); });
    widget::onRelease(go->findChild("closebtn"), this, [](MultiUseWnd& w) { w.onCloseWnd(); });
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so both
// accepted forms can be tried in turn. A null shared pointer falls through to the error, and then
// neither the record nor the callbacks change and dataCame is not called. The record is copied, so
// later edits to the caller's own record do not show here.
void MultiUseWnd::setData(const std::any& vo, Chosen chosen, Changed changed, Closed close) {
    if (const auto* v = std::any_cast<MultiUseVo>(&vo)) {
        m_data = *v;
    } else if (const auto* p = std::any_cast<std::shared_ptr<MultiUseVo>>(&vo); p && *p) {
        m_data = **p;
    } else {
        LoggerHelper::Error("MultiUseWnd: opened without its MultiUseVo");
        return;
    }
    m_finishcb = std::move(chosen);
    m_updatecb = std::move(changed);
    m_closecb = std::move(close);
    // Comes last because drawing calls updateCount, which needs the record and m_updatecb already
    // in place.
    dataCame();
}

void MultiUseWnd::initWnd() {
    if (m_tipsLb) {
        m_tipsLb->setText(m_data.p_titleStr);
    }
    if (m_totalNumLb) {
        m_totalNumLb->setText(m_data.p_haveNumStr);
    }
    m_willUseCount = 1;
    updateCount();
    // Only type 0 switches the maximum button on; for another type its active state stays as the
    // template has it.
    if (m_data.p_type == 0 && m_addMaxBtn) {
        m_addMaxBtn->SetActive(true);
    }
}

// For type 0 the tighter of two bounds wins: with a ceiling of 500, p_currentNum 480 and a use
// limit of 50, the result is min(20, 50) = 20. The owned amount is not part of this bound, so
// callers apply it themselves.
int32_t MultiUseWnd::getMaxUseCount() const {
    if (m_data.p_type == 0) {
        return std::min(POINT_CEILING - m_data.p_currentNum, m_data.p_useLimitNum);
    }
    return m_data.p_useLimitNum;
}

void MultiUseWnd::updateCount() {
    if (m_numLb) {
        m_numLb->setText(std::to_string(m_willUseCount));
    }
    if (m_updatecb) {
        // The caller gets the remainder, not the count: 30 owned and 12 picked reports 18. It is
        // told even when a press left the count as it was.
        m_updatecb(m_data.p_haveNum - m_willUseCount);
    }
}

void MultiUseWnd::onReduceOne() {
    if (m_willUseCount > 1) {
        --m_willUseCount;
    }
    updateCount();
}

void MultiUseWnd::onReduceTen() {
    m_willUseCount = std::max(m_willUseCount - 10, 1);
    updateCount();
}

void MultiUseWnd::addStep(int32_t step) {
    const int32_t next = m_willUseCount + step;
    // The limit is tested before the owned amount, so a step past both flies the tip. With a limit
    // of 20 and 18 owned, 12 + 10 = 22 flies the tip and lands on 18, while 10 + 10 = 20 lands on
    // 18 silently.
    if (next > getMaxUseCount()) {
        addExtentMax();
    } else if (next > m_data.p_haveNum) {
        m_willUseCount = std::min(m_data.p_haveNum, getMaxUseCount());
    } else {
        m_willUseCount = next;
    }
    updateCount();
}

void MultiUseWnd::onAddOne() {
    addStep(1);
}

void MultiUseWnd::onAddTen() {
    addStep(10);
}

void MultiUseWnd::onAddMax() {
    m_willUseCount = std::min(m_data.p_haveNum, getMaxUseCount());
    updateCount();
}

void MultiUseWnd::addExtentMax() {
    // Uses the same comparison as getMaxUseCount to name the bound that applied. With 20 points of
    // room and a limit of 50 the ceiling tip flies; when the two are equal, the record's own text
    // is shown.
    if (m_data.p_type == 0 && POINT_CEILING - m_data.p_currentNum < m_data.p_useLimitNum) {
        Global::use<FlyWordManager>().showSystemTips(
            UIUtils::lanStr("MAX_ADD_POINT_LIMIT_TIPS", {std::to_string(POINT_CEILING)}));
    } else {
        Global::use<FlyWordManager>().showSystemTips(m_data.p_useLimtStr);
    }
    m_willUseCount = std::min(getMaxUseCount(), m_data.p_haveNum);
}

void MultiUseWnd::onClickUseBtn() {
    if (m_willUseCount < 1) {
        // Nothing to use (owned or allowed): a count below 1 never reaches a request.
        LoggerHelper::WarningF("MultiUseWnd: a count of {} is not used", m_willUseCount);
        return;
    }
    if (m_finishcb) {
        m_finishcb(m_willUseCount);
    }
    // The chosen callback has already run by now, with the window still up. A record with
    // p_willCloseWnd false keeps the window open for another use.
    if (m_data.p_willCloseWnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::MULTI_USE_WND, {});
    }
}

void MultiUseWnd::onCloseWnd() {
    // Hiding ends the window; the action is kept aside first.
    Closed close = m_closecb;
    closeWindow(WndNameDefine::MULTI_USE_WND);
    if (close) {
        close();
    }
}

} // namespace kt
