/*
 * Draws the technology cells and the bar of a running research. A cell stores a technology id, and
 * each redraw looks up the table row, the player's record and the queue state again, so a change
 * is shown by calling the update methods once more. Child nodes are looked up at first use,
 * guarded by is_init. A tree node wraps an effect cell: a tap on the icon goes from that cell's
 * callback to the node's own callback, and then the details window opens. The bar keeps its queue
 * record and redraws as the clock advances.
 */
#include "features/tech/TechCells.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/city/CitySetup.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ConstructQueueUI.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechUtils.h"
#include "features/tech/TechWindows.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/anim/CountDownTween.h"
#include "ui/anim/TwoLabelChangeTween.h"
#include "ui/effects/UIEffect.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;

namespace {

const Proto::tech_protoItem* techRow(int32_t id) {
    return Proto::findRow<Proto::tech_proto>(id, "the tech cell shows no picture, name or line");
}

} // namespace

// ---------------------------------------------------------------- TechCell

void TechCell::init() {
    GameObject* root = gameObject();
    m_techinfoform = widget::childAt(root, "techinfo");
    m_techbgSp = UIUtils::componentAt<engine::ui::UISprite>(root, "techinfo/techbgsp");
    m_techSp = UIUtils::componentAt<engine::ui::UISprite>(root, "techinfo/techsp");
    m_progressform = widget::childAt(root, "progress");
    m_progressbar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "progress/barsp");
    m_progressLb = labelAt(root, "progress/progressLb");
    if (m_techSp) {
        // A drag that starts on the icon drags the list it sits in.
        widget::dragsList(m_techSp->gameObject());
    }
    // TechWithEffectCell::initEffect calls this method too, so the one flag covers the nodes of
    // both classes.
    is_init = true;
}

// Data that holds no number is logged and leaves the old id and picture in place. The id is stored
// before updateUI, which takes no argument and reads m_techid.
void TechCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("technology cell: given no technology id; left as it was");
        return;
    }
    m_techid = static_cast<int32_t>(*id);
    is_havedata = true;
    if (!is_init) {
        init();
    }
    updateUI();
}

// Without a table row both sprites stay as they are, but the progress is still redrawn, since it
// does not depend on the row found here.
void TechCell::updateUI() {
    if (const auto* row = techRow(m_techid)) {
        widget::setSprite(m_techbgSp.get(), row->iconbg.str());
        widget::setSprite(m_techSp.get(), row->icon.str());
    }
    updateProgressBar();
}

// A technology the player has no record of counts as level 0. With a record at level 3 and a
// maximum of 10 the bar gets 0.3, and the label text is built from "3" and "10".
void TechCell::updateProgressBar() {
    const int32_t max = TechUtils::getTechProtoMaxLevel(m_techid);
    TechVoPtr vo = Global::use<TechManager>().getTechDataByTechId(m_techid);
    const int32_t level = vo ? vo->p_level : 0;
    if (m_progressbar) {
        // The rules never give a maximum below 1; a bar is still never handed a division by 0.
        m_progressbar->setValue(max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 0.0f);
    }
    setText(m_progressLb.get(),
            UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(level), std::to_string(max)}));
}

// ---------------------------------------------------------------- TechWithEffectCell

void TechWithEffectCell::initEffect() {
    // The base lookup comes first because it finds m_techSp, which the click handler below is
    // attached to.
    init();
    GameObject* root = gameObject();
    m_finishSp = UIUtils::componentAt<engine::ui::UISprite>(root, "finishsp");
    m_effectform = widget::childAt(root, "effect");
    m_effectLb = labelAt(root, "effect/effectLb");
    if (m_techSp) {
        widget::onRowClick(m_techSp->gameObject(), this, [](TechWithEffectCell& s) { s.onClickTech(); });
    }
}

// Repeats the steps of TechCell::SetData instead of calling it: the base version would run init,
// set is_init, and the finish mark, effect label and click handler of initEffect would then be
// skipped for good.
void TechWithEffectCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("technology effect cell: given no technology id; left as it was");
        return;
    }
    m_techid = static_cast<int32_t>(*id);
    is_havedata = true;
    if (!is_init) {
        initEffect();
    }
    updateUI();
    if (const auto* row = techRow(m_techid)) {
        setText(m_effectLb.get(), UIUtils::lanStr(row->namekey.str()));
    }
    updateFinishState();
}

// A technology without a record counts as unfinished, so its mark is hidden.
void TechWithEffectCell::updateFinishState() {
    TechVoPtr vo = Global::use<TechManager>().getTechDataByTechId(m_techid);
    if (m_finishSp) {
        show(m_finishSp->gameObject(), vo && vo->getIsArriveMaxLevel());
    }
}

void TechWithEffectCell::onClickTech() {
    // The flag is read at tap time, so the owner may set it after the handler is attached. While
    // it is false, neither the callback nor the window is reached.
    if (!p_isneedAction) {
        return;
    }
    // The owner hears of the tap before the window opens; the hero tree uses this to hide its
    // guide arrow.
    if (p_onClickCell) {
        p_onClickCell();
    }
    TechVoPtr vo = Global::use<TechManager>().getTechDataByTechId(m_techid);
    // A technology not yet researched has no stored record, so the window gets a fresh one made
    // from the id. It is not added to the manager here.
    if (!vo) {
        vo = std::make_shared<TechVo>(m_techid);
    }
    Global::use<PopWindowManager>().open(WndNameDefine::TECH_INFO_WND_NAME, {vo});
}

// ---------------------------------------------------------------- TechWithStateCell

void TechWithStateCell::init() {
    GameObject* root = gameObject();
    m_techinfoform = widget::childAt(root, "techinfo");
    m_techcellpos = widget::childAt(root, "techinfo/cellpos");
    if (m_techcellpos) {
        m_effectupgrade = m_techcellpos->GetComponent<UIEffect>();
    }
    m_constructSp = widget::childAt(root, "techinfo/constructtagsp");
    // The tween is added just when the layout does not bring one, so the tag never ends up with a
    // second one from here.
    if (m_constructSp && !m_constructSp->GetComponent<CountDownTween>()) {
        m_constructSp->AddComponent<CountDownTween>();
    }
    m_lockform = widget::childAt(root, "techinfo/lockform");
    m_cannotgradeform = widget::childAt(root, "techinfo/ungradeform");
    m_lineform = widget::childAt(root, "xianform");
    is_init = true;
}

// Puts the effect cell inside this node, once: a later call finds m_techwitheffectcell set and
// returns. It may come before SetData, as in TechHeroListWnd::createOneCell, and therefore runs
// init itself if needed.
void TechWithStateCell::setTechEffectCell(GameObject* effectCellLayout) {
    if (!is_init) {
        init();
    }
    if (m_techwitheffectcell) {
        return;
    }
    if (!effectCellLayout || !m_techcellpos) {
        LoggerHelper::Error("TechHeroListWnd: a tree cell without its effect cell layout or \"cellpos\"");
        return;
    }
    GameObject* go = engine::Instantiate(effectCellLayout, m_techcellpos.get());
    go->SetActive(true);
    auto* cell = go->AddComponent<TechWithEffectCell>();
    cell->p_isneedAction = true;
    engine::Ref<TechWithStateCell> self(this);
    // The node's callback is looked up when the tap happens and not copied now, because the window
    // assigns it after this method has run. The reference is tested first in case the node is gone
    // by then.
    cell->p_onClickCell = [self] {
        if (self && self->p_onClickCell) {
            self->p_onClickCell();
        }
    };
    // The cell is stored before templateCame is called, as drawWhenReady passes the id on through
    // this field. A missing layout returns earlier, without that call.
    m_techwitheffectcell = cell;
    templateCame();
}

void TechWithStateCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("TechHeroListWnd: a tree cell given no technology id; left as it was");
        return;
    }
    m_techid = static_cast<int32_t>(*id);
    if (!is_init) {
        init();
    }
    // The line's marks must be found before dataCame, since the drawing shows or hides them
    // through updateIsLocked.
    initLine();
    dataCame();
}

void TechWithStateCell::initLine() {
    // Both marks are cleared first, so that a technology without a row or a matching line does not
    // go on switching the marks of an earlier one.
    m_conditionform.reset();
    m_unconditionform.reset();
    const auto* row = techRow(m_techid);
    if (!row || !m_lineform) {
        return;
    }
    // The row's line type picks the child by name: type 2 looks for "xian_2". A type without such
    // a child leaves the node with no line marks.
    GameObject* line = m_lineform->findChildExact("xian_" + std::to_string(row->linetype));
    if (!line) {
        return;
    }
    line->SetActive(true);
    m_conditionform = line->findChildExact("condition");
    m_unconditionform = line->findChildExact("uncondition");
}

// The full draw: the inner cell and all three state marks. The event handlers below redraw just
// the parts their event can change.
void TechWithStateCell::drawWhenReady() {
    if (m_techwitheffectcell) {
        m_techwitheffectcell->SetData(GridData(m_techid));
    }
    updateIsUpGradeing();
    updateIsLocked();
    updateIsCanGrade();
}

// Used when this technology's own research starts, stops or ends. The lock marks are left alone
// here; they are redrawn by onPreStateChange.
void TechWithStateCell::onSelfStateChange() {
    if (m_techwitheffectcell) {
        m_techwitheffectcell->SetData(GridData(m_techid));
    }
    updateIsUpGradeing();
    updateIsCanGrade();
}

// The marks are brought up to date before the upgrade effect plays over them.
void TechWithStateCell::onTechEnd() {
    onSelfStateChange();
    if (m_effectupgrade) {
        m_effectupgrade->play();
    }
}

// Runs when a technology that leads to this one is finished. The inner cell is not redrawn, as
// this node's own level has not changed.
void TechWithStateCell::onPreStateChange() {
    updateIsLocked();
    updateIsCanGrade();
}

void TechWithStateCell::updateIsUpGradeing() {
    show(m_constructSp.get(), Global::use<ConstructQueueManager>().getIsHaveQueueByTechId(m_techid));
}

// The lock and the two line marks come from one answer, so "condition" and "uncondition" are never
// both asked to show.
void TechWithStateCell::updateIsLocked() {
    const bool unlocked = TechUtils::getTechIsUnLocked(m_techid);
    show(m_lockform.get(), !unlocked);
    show(m_conditionform.get(), unlocked);
    show(m_unconditionform.get(), !unlocked);
}

// The mark shows for an unlocked technology whose upgrade conditions are not met. A locked one
// hides it, so it does not appear together with the lock.
void TechWithStateCell::updateIsCanGrade() {
    show(m_cannotgradeform.get(),
         TechUtils::getTechIsUnLocked(m_techid) && !TechUtils::getTechIsGradeUpConditionAchieve(m_techid));
}

engine::ui::UISprite* TechWithStateCell::getGuideWidget() const {
    return m_techwitheffectcell ? m_techwitheffectcell->getGuideWidget() : nullptr;
}

// ---------------------------------------------------------------- TechQueueBar

void bindConstructAction(ConstructActionBtn* btn, const ConstructQueueVo& queue) {
    if (btn) {
        btn->setData(constructQueueViewOf(queue));
    }
}

// Runs once, from the first SetData. The button places are chosen here from p_showtype, so a later
// change of that field does not move them.
void TechQueueBar::init() {
    GameObject* root = gameObject();
    m_quitBtn = widget::childAt(root, "quitBtn");
    m_actionBtn = widget::childAt(root, "actionBtn");
    m_actionTagSp = UIUtils::componentAt<engine::ui::UISprite>(root, "actionBtn/iconsp");
    m_actionBtnLb = labelAt(root, "actionBtn/btnLb");
    if (m_actionBtn) {
        auto* action = m_actionBtn->AddComponent<ConstructActionBtn>();
        action->InitAction(m_actionBtn.get(), m_actionTagSp.get(), m_actionBtnLb.get());
        m_constructActionBtn = action;
    }
    m_quitformone = widget::childAt(root, "quitpos_1");
    m_actionformone = widget::childAt(root, "actionpos_1");
    m_quitformtwo = widget::childAt(root, "quitpos_2");
    m_actionformtwo = widget::childAt(root, "actionpos_2");
    // Any value other than ONE takes the second pair of places. The place nodes serve as markers:
    // their local positions are copied to the buttons.
    const bool one = p_showtype == QueueBarType::ONE;
    GameObject* quitAt = one ? m_quitformone.get() : m_quitformtwo.get();
    GameObject* actionAt = one ? m_actionformone.get() : m_actionformtwo.get();
    if (m_quitBtn && quitAt) {
        m_quitBtn->transform()->setLocalPosition(quitAt->transform()->localPosition());
    }
    if (m_actionBtn && actionAt) {
        m_actionBtn->transform()->setLocalPosition(actionAt->transform()->localPosition());
    }
    m_barform = widget::childAt(root, "Bar");
    m_bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "Bar/barsp");
    // The same node carries both the progress bar and the sprite whose picture refresh changes.
    m_progresstopSp = UIUtils::componentAt<engine::ui::UISprite>(root, "Bar/barsp");
    m_nameLb = labelAt(root, "Bar/nameLb");
    if (m_nameLb) {
        m_labelTween = m_nameLb->gameObject()->AddComponent<TwoLabelChangeTween>();
    }
    m_timeLb = labelAt(root, "Bar/lefttimeLb");
    if (m_quitBtn) {
        // The handler reads m_data when pressed, so after another SetData it quits the queue shown
        // now, without being attached again.
        widget::onClick(m_quitBtn.get(), this, [](TechQueueBar& s) {
            if (s.m_data) {
                Global::use<ConstructQueueManager>().onQueueQuitGrade(*s.m_data);
            }
        });
    }
    is_init = true;
}

// A null queue is refused before anything changes, so the bar goes on showing its former queue.
// Otherwise init must run first, because the steps after it use the nodes and the action button it
// finds.
void TechQueueBar::SetData(const ConstructQueueVoPtr& queue) {
    if (!queue) {
        LoggerHelper::Error("technology queue bar: given no queue; left as it was");
        return;
    }
    if (!is_init) {
        init();
    }
    m_data = queue;
    is_havedata = true;
    if (m_constructActionBtn) {
        bindConstructAction(m_constructActionBtn.get(), *m_data);
    }
    const std::string name = m_data->getConstructName();
    setText(m_nameLb.get(), name);
    if (m_labelTween) {
        // The label is handed two texts, the construct's name and its "going" name, for the tween
        // to show. The plain name set above stands when there is no tween.
        m_labelTween->setShowTwoStr(m_nameLb.get(), {name, m_data->getConstructGoingName()});
    }
    refresh();
}

// Redraws the parts that change with time: time left, bar value and bar picture. The name and the
// action button are set in SetData alone.
void TechQueueBar::refresh() {
    if (!m_data) {
        return;
    }
    setText(m_timeLb.get(), ServerDataTimeManager::getHaveDayInfoTime(m_data->getLeftTime()));
    if (m_bar) {
        m_bar->setValue(m_data->getPercentTime());
    }
    widget::setSprite(m_progresstopSp.get(), m_data->getConstructProgressSpriteName(false));
}

void TechQueueBar::Update() {
    if (!is_init || !m_data) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Frames within one clock value are skipped: after a refresh at 100, calls that still read 100
    // do nothing and the first that reads 101 draws again.
    if (now > m_lasttime) {
        refresh();
        m_lasttime = now;
    }
}

} // namespace kt
