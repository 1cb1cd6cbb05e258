/*
 * Draws the technology building's window: the running construction queue or an empty form at the
 * top, and below it a grid with a cell for each technology type in the table. setData stores the
 * building's layouts and has init bind the parts, build the grid and listen for queue events;
 * drawWhenReady then fills top and grid. When a scene queue is added or deleted, the top is
 * redrawn and the cells on show refresh their construction marks, without refilling the list. A
 * tap on a cell first tells the window, which hides its guide arrow, and then opens the hero tree
 * or shows a tip.
 */
#include "features/tech/TechBuildingWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/TechDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingUtil.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/tech/TechWindows.h"
#include "features/tech/TechWndSupport.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/anim/CountDownTween.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;
using namespace tech_wnd;
using CT = ConstructQueueDefine::ConstructType;

// ---------------------------------------------------------------- type cell

void TechTypeCell::init() {
    GameObject* root = gameObject();
    m_chooseBtn = root->findChild("chooseBtn");
    m_typetagSp = UIUtils::componentAt<engine::ui::UISprite>(root, "chooseBtn/infoSp");
    m_nameLb = labelAt(root, "chooseBtn/nameLb");
    m_lockSp = UIUtils::componentAt<engine::ui::UISprite>(root, "chooseBtn/lock");
    m_constructtagSp = root->findChild("chooseBtn/constructtagsp");
    // The tween is added only where the object has none, so a layout that already carries one, or
    // a second init, does not end up with two.
    if (m_constructtagSp && !m_constructtagSp->GetComponent<CountDownTween>()) {
        m_constructtagSp->AddComponent<CountDownTween>();
    }
    widget::onRowClick(m_chooseBtn.get(), this, [](TechTypeCell& c) { c.onClickChoose(); });
    is_init = true;
}

// Takes the type as a number. Any other data is logged and changes nothing, so the cell keeps its
// earlier type and its data flag.
void TechTypeCell::SetData(const GridData& data) {
    const auto type = data.asNumber();
    if (!type) {
        LoggerHelper::Error("TechBuildingWnd: a type cell given no type; left as it was");
        return;
    }
    m_techtype = static_cast<int32_t>(*type);
    is_havedata = true;
    // The first data binds the parts if nobody has yet, because updateUI draws through them.
    if (!is_init) {
        init();
    }
    updateUI();
}

void TechTypeCell::updateUI() {
    if (const auto* row = Proto::findRow<Proto::tech_type_proto>(m_techtype, "the type cell stays blank")) {
        if (m_typetagSp) {
            m_typetagSp->setSpriteName(row->icon.str());
        }
        if (m_lockSp) {
            // Only an isopen of exactly 1 takes the lock away.
            show(m_lockSp->gameObject(), row->isopen != 1);
        }
        setText(m_nameLb.get(), UIUtils::lanStr(row->name.str()));
    }
    // Stands outside the row check: the mark depends on the queues and not on the type's table
    // row.
    updateIsUpGradeing();
}

// Asks the queue manager afresh and stores nothing, so it can be called after any queue change
// without redrawing the rest of the cell.
void TechTypeCell::updateIsUpGradeing() {
    show(m_constructtagSp.get(), Global::use<ConstructQueueManager>().getIsHaveQueueByTechType(m_techtype));
}

// Null until init has found the button, or if the button has no sprite.
engine::ui::UISprite* TechTypeCell::getGuideWidget() const {
    return m_chooseBtn ? m_chooseBtn->GetComponent<engine::ui::UISprite>() : nullptr;
}

void TechTypeCell::onClickChoose() {
    // The window's callback runs before anything opens, so the guide arrow goes away whichever
    // type was tapped.
    if (p_clickCell) {
        p_clickCell();
    }
    // Only the hero technologies have a tree; the table's open flag decides the lock mark alone.
    if (m_techtype == HERO_TYPE) {
        Global::use<PopWindowManager>().open(WndNameDefine::TECHHEROLIST_WND_NAME, {});
    } else {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TECH_TYPE_IS_NOT_OPEN"));
    }
}

// ---------------------------------------------------------------- window

void TechBuildingWnd::setData(const BaseBuildingVoPtr& record, GameObject* levelUpLayout, GameObject* leftLayout,
                              GameObject* infoLayout, GameObject* queueBarLayout) {
    // The queue bar's layout is not kept with the others: init copies it once and needs it no
    // more.
    keepBuildingLayouts(record, levelUpLayout, leftLayout, infoLayout);
    dataCame([&] { init(queueBarLayout); });
}

void TechBuildingWnd::init(GameObject* queueBarLayout) {
    GameObject* root = gameObject();
    // The close button and the title label are used further down without being looked up here, so
    // the frame is bound before them.
    bindBuildingFrame();
    m_emptyform = root->findChild("emptyqueue");
    m_tipsLb = labelAt(root, "emptyqueue/tipsLb");
    m_queueform = root->findChild("queue");
    if (m_queueform && queueBarLayout) {
        GameObject* go = engine::Instantiate(queueBarLayout, m_queueform.get());
        go->SetActive(true);
        auto* bar = go->AddComponent<TechQueueBar>();
        // Set before initTop hands the bar its first queue, so the bar never draws in another show
        // type.
        bar->p_showtype = TechQueueBar::QueueBarType::TWO;
        m_techqueuebar = bar;
    } else {
        // The window still opens without a bar: m_techqueuebar stays empty and initTop checks for
        // that.
        LoggerHelper::Error("TechBuildingWnd: no queue bar layout or no \"queue\"");
    }
    m_contentwd = root->findChild("contentview/content");
    m_techtypecellgo = root->findChild("TechCell");
    // The cell in the layout is only the template the grid copies, so it must not show itself.
    show(m_techtypecellgo.get(), false);
    m_guideArowGo = root->findChild("guideArowGo");
    initGrid();
    registEvent();
    setText(m_titleLb.get(), BuildingUtil::getBuildingName(Proto::fixed_rows::BUILDING_TECH_TOWER));
    setText(m_tipsLb.get(), UIUtils::lanStr("TECH_CHOOSE_WANT_GRADE_TIP_STR"));
}

void TechBuildingWnd::initGrid() {
    // Without a grid the window still works: each later use of m_grid tests it first.
    if (!m_contentwd || !m_techtypecellgo) {
        LoggerHelper::Error("TechBuildingWnd: no \"contentview/content\" or no \"TechCell\"; no type list");
        return;
    }
    // The cells' callbacks hold this reference and test it before use, so a tap that comes when
    // the window is gone does nothing. Two columns on three visible lines show six types; a
    // seventh is reached by dragging.
    engine::Ref<TechBuildingWnd> self(this);
    // The view beside the building's card holds three lines of types: the list takes drags (each
    // cell's button passes its drags on to it), so that the types past them come into reach.
    m_grid = makeGrid(
        m_contentwd.get(), m_techtypecellgo.get(),
        {.cellW = 385, .cellH = 102, .colNum = 2, .startX = 233, .startY = -139, .riskDis = -10, .canDrag = true},
        [self](GameObject* go) {
            // An object that already has its cell component keeps it; a second one would bind the
            // same button again and answer each tap twice.
            auto* cell = go->GetComponent<TechTypeCell>();
            if (!cell) {
                cell = go->AddComponent<TechTypeCell>();
            }
            cell->p_clickCell = [self] {
                if (self) {
                    self->OnClickTecTypeCell();
                }
            };
        });
}

void TechBuildingWnd::registEvent() {
    widget::onRelease(m_closeBtn.get(), this, [](TechBuildingWnd& w) { w.onCloseWnd(false); });
    // The listeners are added only while there are none, so a repeated call does not make every
    // queue event run twice.
    if (m_events.empty()) {
        m_events += cityListen<TechBuildingWnd>(EventType::CONSTRUCT_QUEUE_ADD, this,
                                                [](TechBuildingWnd& w, const Args& a) { w.onConstructQueueAdd(a); });
        m_events +=
            cityListen<TechBuildingWnd>(EventType::CONSTRUCT_QUEUE_DELETE, this,
                                        [](TechBuildingWnd& w, const Args& a) { w.onConstructQueueDeleteSuccess(a); });
    }
}

void TechBuildingWnd::drawWhenReady() {
    initTop();
    GridDataList types;
    Proto::tech_type_proto::Instance().ListItem([&](const Proto::tech_type_protoItem& row) {
        // A row whose id is not a decimal number is left out: the cells take their type as a
        // number, and getGuideWidget looks them up by it.
        if (const auto v = Proto::decimalRowId<Proto::tech_type_proto>(row.id)) {
            types.emplace_back(*v);
        }
    });
    if (m_grid) {
        m_grid->SetData(std::move(types));
    }
    show(m_guideArowGo.get(), techLevelUpGuideOn());
}

void TechBuildingWnd::initTop() {
    // Of the scene queues, the one with the least time left is shown. Without any, the empty form
    // takes the place of the bar, which gets no data then, so one of the two is on at a time.
    ConstructQueueVoPtr q = Global::use<ConstructQueueManager>().getQueueMinLeftTimeQueue(CT::SCENE);
    show(m_emptyform.get(), !q);
    if (m_techqueuebar) {
        show(m_techqueuebar->gameObject(), q != nullptr);
        if (q) {
            m_techqueuebar->SetData(q);
        }
    }
}

void TechBuildingWnd::onQueueEvent(const Args& a) {
    // The second argument carries the construct type; shorter events and those of other types are
    // ignored. An event that comes before the window is ready can be dropped, since drawWhenReady
    // reads the queues itself.
    if (!readyToDraw() || a.size() < 2 || argAt<int32_t>(a, 1, 0) != static_cast<int32_t>(CT::SCENE)) {
        return;
    }
    initTop();
    if (m_grid) {
        for (QVBaseCell* cell : m_grid->GetAllCells()) {
            // Cells switched off are skipped: they get their mark from SetData when they are next
            // given a type.
            if (auto* type = dynamic_cast<TechTypeCell*>(cell); type && type->gameObject()->activeSelf()) {
                type->updateIsUpGradeing();
            }
        }
    }
}

void TechBuildingWnd::onConstructQueueAdd(const Args& a) {
    onQueueEvent(a);
}

void TechBuildingWnd::onConstructQueueDeleteSuccess(const Args& a) {
    onQueueEvent(a);
}

// Gives null when the list is missing or holds no cell for the type, so a caller has to test the
// result.
engine::ui::UISprite* TechBuildingWnd::getGuideWidget(int32_t type) const {
    if (!m_grid) {
        return nullptr;
    }
    auto* cell = dynamic_cast<TechTypeCell*>(m_grid->GetCellById(int64_t{type}));
    return cell ? cell->getGuideWidget() : nullptr;
}

void TechBuildingWnd::OnClickTecTypeCell() {
    show(m_guideArowGo.get(), false);
}

void TechBuildingWnd::onCloseWnd(bool pressed) {
    closeAndNextGuide(pressed, WndNameDefine::TECHBUILDINGWND_WND_NAME);
}

void TechBuildingWnd::toDestory() {
    // The listeners go before the base class tears the window down, so no queue event reaches it
    // halfway.
    releaseWnd(m_events);
    BaseWnd::toDestory();
}

} // namespace kt
