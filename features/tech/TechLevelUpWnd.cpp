/*
 * Runs the window that upgrades a technology, either through a research queue or at once for gold.
 * The record given to setData drives everything: initCondition turns it into a list of
 * requirements, initRight shows the effects, times and price, and initActionBtns colours the two
 * buttons. Each condition cell draws one requirement and, when it is a resource, listens to that
 * resource and calls back into the window so that the buttons follow. Taps send the request to the
 * server through TechManager; the window changes when the start, finish or queue events arrive.
 */
#include "features/tech/TechLevelUpWnd.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ConstructQueueUI.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "features/player/PlayerServices.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechUtils.h"
#include "features/tech/TechWindows.h"
#include "features/tech/TechWndSupport.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/anim/ClockTween.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;
using namespace tech_wnd;
using CT = ConstructQueueDefine::ConstructType;
using Cond = TechDefine::TechLevelUpConditionType;

namespace {

void setColor(engine::ui::UILabel* label, engine::Color c) {
    if (label) {
        label->setColor(c);
    }
}

// Joins the name and the needed level into one line, each through its own language text.
std::string levelLine(const std::string& name, int64_t need) {
    return UIUtils::lanStr("COMMON_MAOHAO_STR", {name}) + " " +
           UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(need)});
}

// Maps the resource type to the character attribute that stores it; SetData listens to the same
// attribute.
int64_t heldOf(int32_t resType) {
    return Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(resType));
}

// Tests for the component first, so that an object never gets a second tween from here.
void addRock(GameObject* go) {
    if (go && !go->GetComponent<RockTween>()) {
        go->AddComponent<RockTween>();
    }
}

} // namespace

// ---------------------------------------------------------------- condition cell

GridDataId TechLevelUpConditionCell::GetDataId() {
    // The data itself identifies the cell: ids are numbers, so the record's address stands for it.
    return m_conditiondata ? GridDataId(static_cast<int64_t>(reinterpret_cast<intptr_t>(m_conditiondata.get())))
                           : GridDataId{};
}

// Looks up the nodes of all four requirement kinds at once, because a cell can later be given a
// condition of another kind. Only draw decides which form is visible.
void TechLevelUpConditionCell::init() {
    GameObject* root = gameObject();
    m_unconditionSp = root->findChild("unconditionsp");
    m_queueform = root->findChild("queue");
    m_queuedesLb = labelAt(root, "queue/desLb");
    m_queuelefttimeLb = labelAt(root, "queue/lefttimeLb");
    m_speedUpBtn = root->findChild("queue/addspeedBtn");
    m_speedUpSp = UIUtils::componentAt<engine::ui::UISprite>(root, "queue/addspeedBtn/iconsp");
    m_speedUpLb = labelAt(root, "queue/addspeedBtn/btnLb");
    if (m_speedUpBtn) {
        // The action component is handed the button with its icon and label here; drawQueue later
        // binds it to a particular queue.
        auto* action = m_speedUpBtn->AddComponent<ConstructActionBtn>();
        action->InitAction(m_speedUpBtn.get(), m_speedUpSp.get(), m_speedUpLb.get());
        m_constructActionBtn = action;
    }
    m_buildingconditionform = root->findChild("buildingcondition");
    m_buildingtagSp = UIUtils::componentAt<engine::ui::UISprite>(root, "buildingcondition/tagsp");
    m_buildingconditionLb = labelAt(root, "buildingcondition/desLb");
    m_buildinggoBtn = root->findChild("buildingcondition/goBtn");
    m_buildinggoBtnLb = labelAt(root, "buildingcondition/goBtn/btnLb");
    m_techconditionform = root->findChild("techcondition");
    m_techconditionLb = labelAt(root, "techcondition/desLb");
    m_techgoBtn = root->findChild("techcondition/goBtn");
    m_techgoBtnLb = labelAt(root, "techcondition/goBtn/btnLb");
    m_resform = root->findChild("rescondition");
    m_restagSp = UIUtils::componentAt<engine::ui::UISprite>(root, "rescondition/tagsp");
    m_resLb = labelAt(root, "rescondition/needresLb");
    m_resAddBtn = root->findChild("rescondition/addBtn");
    for (GameObject* go : {m_buildinggoBtn.get(), m_techgoBtn.get(), m_resAddBtn.get()}) {
        addRock(go);
    }
    setText(m_buildinggoBtnLb.get(), UIUtils::lanStr("RACING_LANGUAGE_GOCHANGLE_STR"));
    setText(m_techgoBtnLb.get(), UIUtils::lanStr("RACING_LANGUAGE_GOCHANGLE_STR"));
    widget::onRowClick(m_speedUpBtn.get(), this, [](auto& c) { c.onClickSpeedUp(); });
    widget::onRowClick(m_buildinggoBtn.get(), this, [](auto& c) { c.onClickBuildingGo(); });
    widget::onRowClick(m_resAddBtn.get(), this, [](auto& c) { c.onClickAdd(); });
    is_init = true;
}

// Moves the cell to a new condition: drop the old listener, store the record, find the nodes on
// first use, listen again if it is a resource, then draw. Data that yields no condition leaves
// both the record and the listener as they were.
void TechLevelUpConditionCell::SetData(const GridData& data) {
    auto cond = data.as<TechLevelUpConditionCellCellData>();
    if (!cond) {
        LoggerHelper::Error("TechLevelUpWnd: a condition cell given no condition; left as it was");
        return;
    }
    // Has to come before the new record is stored and m_listenedAttr is overwritten, or the old
    // attribute could no longer be unregistered.
    removeResListener();
    m_conditiondata = std::move(cond);
    is_havedata = true;
    if (!is_init) {
        init();
    }
    // Only a resource line listens, and the attribute is remembered so that exactly this
    // registration can be undone.
    if (m_conditiondata->p_condtiontype == Cond::RES_COST) {
        m_listenedAttr = ResourceTypeDefine::getTabType(m_conditiondata->p_condtion_id);
        Global::use<MainCharManager>().registerPropertyFunc(
            m_listenedAttr, World::AttrListener::of(this, &TechLevelUpConditionCell::onResAttrChange));
    }
    draw();
}

// Can be called at any time and repeatedly: m_listenedAttr is 0 while nothing is registered, and
// is set back to 0 at the end.
void TechLevelUpConditionCell::removeResListener() {
    if (m_listenedAttr == 0) {
        return;
    }
    // The manager may already be gone when the cell is destroyed; then there is nothing to
    // unregister from.
    if (Global::get<MainCharManager>()) {
        Global::use<MainCharManager>().unregisterPropertyFunc(
            m_listenedAttr, World::AttrListener::of(this, &TechLevelUpConditionCell::onResAttrChange));
    }
    m_listenedAttr = 0;
}

// Shows the form that matches the condition's kind and hides the other three, since the cell may
// have shown another kind before.
void TechLevelUpConditionCell::draw() {
    const auto& c = *m_conditiondata;
    show(m_queueform.get(), c.p_condtiontype == Cond::TECH_QUEUE);
    show(m_buildingconditionform.get(), c.p_condtiontype == Cond::TECH_BUILDING);
    show(m_techconditionform.get(), c.p_condtiontype == Cond::PRE_TECH);
    show(m_resform.get(), c.p_condtiontype == Cond::RES_COST);
    switch (c.p_condtiontype) {
    case Cond::TECH_QUEUE:
        drawQueue();
        break;
    case Cond::TECH_BUILDING:
        // Compares the highest level among the buildings of this type with the need. The fallback
        // is 0, so without an answer a need of 1 or more counts as unmet.
        drawLevelLine(m_buildingconditionform.get(), m_buildingconditionLb.get(), m_buildinggoBtn.get(),
                      BuildingUtil::getBuildingName(c.p_condtion_id),
                      PlayerHooks::callOr("building levels", &PlayerServices::getMaxLevelByType, 0, c.p_condtion_id) >=
                          c.p_need);
        break;
    case Cond::PRE_TECH: {
        std::string name;
        if (const auto* row =
                Proto::findRow<Proto::tech_proto>(c.p_condtion_id, "the prerequisite line shows no name")) {
            name = UIUtils::lanStr(row->namekey.str());
        }
        // No stored record means that the prerequisite was not researched, so the line is unmet.
        TechVoPtr pre = Global::use<TechManager>().getTechDataByTechId(c.p_condtion_id);
        drawLevelLine(m_techconditionform.get(), m_techconditionLb.get(), m_techgoBtn.get(), name,
                      pre && pre->p_level >= c.p_need);
        break;
    }
    case Cond::RES_COST:
        drawRes();
        break;
    }
}

// initCondition lists this line only when no queue is free, so it is unmet without a further test.
// It shows the queue that will end first, as that is the one worth speeding up.
void TechLevelUpConditionCell::drawQueue() {
    m_met = false;
    show(m_unconditionSp.get(), true);
    setText(m_queuedesLb.get(), UIUtils::lanStr("TECH_LANGUAGE_QUEUE_FULL_STR"));
    refreshCountdown();
    if (ConstructQueueVoPtr q = Global::use<ConstructQueueManager>().getQueueMinLeftTimeQueue(CT::SCENE)) {
        bindConstructAction(m_constructActionBtn.get(), *q);
    }
}

// Asks the queue manager for the remaining time on each call, so the cell keeps no countdown of
// its own that could drift.
void TechLevelUpConditionCell::refreshCountdown() {
    setText(m_queuelefttimeLb.get(), ServerDataTimeManager::getHaveDayInfoTime(
                                         Global::use<ConstructQueueManager>().getQueueMinLeftTime(CT::SCENE)));
}

void TechLevelUpConditionCell::drawLevelLine(GameObject* /*form*/, engine::ui::UILabel* label, GameObject* goBtn,
                                             const std::string& name, bool met) {
    // One flag decides the line's look: met gives the normal colour and hides the mark and the go
    // button, unmet does the opposite. A need of 5 with level 5 is met.
    m_met = met;
    setText(label, levelLine(name, m_conditiondata->p_need));
    setColor(label, met ? ColorDefine::NORMALDESCOLORVEC : ColorDefine::UnFinishConditionColor);
    show(m_unconditionSp.get(), !met);
    show(goBtn, !met);
}

// Runs from draw and again on each change of the listened attribute, so the amount, the mark and
// the add button change together.
void TechLevelUpConditionCell::drawRes() {
    const auto& c = *m_conditiondata;
    if (m_restagSp) {
        m_restagSp->setSpriteName(ResourceTypeDefine::getRespath(c.p_condtion_id));
    }
    UIUtils::setResWithCompareLb(m_resLb.get(), c.p_condtion_id, c.p_need);
    // Holding exactly the needed amount is enough: 300 held for a need of 300 is met and hides the
    // add button.
    m_met = heldOf(c.p_condtion_id) >= c.p_need;
    show(m_unconditionSp.get(), !m_met);
    show(m_resAddBtn.get(), !m_met);
}

// The values passed in are not used; drawRes reads the current amount itself. The cell is redrawn
// first, then the window is told to colour its buttons again.
void TechLevelUpConditionCell::onResAttrChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    if (!m_conditiondata || m_conditiondata->p_condtiontype != Cond::RES_COST) {
        return;
    }
    drawRes();
    if (p_conditionchangeCall) {
        p_conditionchangeCall();
    }
}

// Runs each frame but rewrites the countdown only when the clock's whole number has moved on, and
// only for a queue line.
void TechLevelUpConditionCell::Update() {
    if (!is_init || !m_conditiondata || m_conditiondata->p_condtiontype != Cond::TECH_QUEUE) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    if (now > m_lasttime) {
        m_lasttime = now;
        refreshCountdown();
    }
}

void TechLevelUpConditionCell::onClickSpeedUp() {
    // Looked up again at the tap, because the queue bound when the cell was drawn may have ended
    // since.
    if (ConstructQueueVoPtr q = Global::use<ConstructQueueManager>().getQueueMinLeftTimeQueue(CT::SCENE)) {
        Global::use<PopWindowManager>().open(WndNameDefine::CONSTRUCT_SPEEDUP_WND_NAME, {q});
    }
}

void TechLevelUpConditionCell::onClickBuildingGo() {
    if (!m_conditiondata || m_conditiondata->p_condtiontype != Cond::TECH_BUILDING) {
        return;
    }
    // Moves the view to the building first and then hides the windows that would cover it.
    Global::use<BuildingManager>().MoveToMaxLevelBuild(m_conditiondata->p_condtion_id);
    Global::use<PopWindowManager>().hideAllWithOutUIWnd();
}

void TechLevelUpConditionCell::onClickAdd() {
    if (!m_conditiondata || m_conditiondata->p_condtiontype != Cond::RES_COST) {
        return;
    }
    // Gold leads to charging, while other resources open the shortage window. That window gets the
    // whole need, not the missing part: with 200 held of 500 it is given 500.
    if (m_conditiondata->p_condtion_id == ResourceTypeDefine::GOLD) {
        TechHooks::call("charging", &TechServices::onOpenChargeWnd, -1, -1, -1);
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::RES_UNENOUGTH_WND_NAME,
                                         {m_conditiondata->p_condtion_id, m_conditiondata->p_need});
}

void TechLevelUpConditionCell::_OnDestroy() {
    // The registration refers to this cell, so it has to end before the base class destroys it.
    removeResListener();
    QVBaseCell::_OnDestroy();
}

// ---------------------------------------------------------------- effect cell

void TechLevelUpEffectCell::SetData(const GridData& data) {
    auto effect = data.as<TechLevelUpEffectCellData>();
    if (!effect) {
        LoggerHelper::Error("TechLevelUpWnd: an effect cell given no effect; left as it was");
        return;
    }
    m_effectdata = std::move(effect);
    is_havedata = true;
    if (!is_init) {
        m_tagSp = UIUtils::componentAt<engine::ui::UISprite>(gameObject(), "tagsp");
        m_effectLb = labelAt(gameObject(), "effectLb");
        is_init = true;
    }
    if (m_tagSp) {
        m_tagSp->setSpriteName(BuildingUtil::getSlgEffectIcon(m_effectdata->p_effectkey));
    }
    setText(m_effectLb.get(),
            BuildingUtil::getSlgEffectLevelUpDesStr(m_effectdata->p_effectkey, m_effectdata->p_effectvalue));
}

// ---------------------------------------------------------------- window

void TechLevelUpWnd::setData(const TechVoPtr& record, GameObject* techCellLayout) {
    if (!record) {
        LoggerHelper::Error("TechLevelUpWnd: opened without a technology record; nothing shown");
        return;
    }
    // Kept before the set-up runs, so what follows dataCame finds a record. The layout is captured
    // by reference, which requires the set-up to run before setData returns.
    m_techdata = record;
    dataCame([&] { init(techCellLayout); });
}

// Finds the nodes, builds both grids and the technology cell, then sets the fixed texts and
// connects the events. Nothing here reads the record; that is left to initCondition and initRight.
void TechLevelUpWnd::init(GameObject* techCellLayout) {
    GameObject* root = gameObject();
    m_infoform = root->findChild("info");
    m_wndtitleLb = labelAt(root, "info/titleLb");
    m_closeBtn = root->findChild("info/closebtn");
    m_leftform = root->findChild("info/left");
    m_conditionwd = root->findChild("info/left/conditionview/content");
    m_conditioncellGo = root->findChild("info/left/conditioncell");
    m_rightform = root->findChild("info/right");
    m_cellposform = root->findChild("info/right/cellpos");
    m_infoBtn = root->findChild("info/right/cellpos/explainsp");
    m_leveleffectform = root->findChild("info/right/leveleffect");
    m_leveleffecttitleLb = labelAt(root, "info/right/leveleffect/leveleffecttitleLb");
    m_leveleffectwd = root->findChild("info/right/leveleffect/contentview/content");
    m_effectcellGo = root->findChild("info/right/leveleffect/effectcell");
    m_guideArowSp = root->findChild("info/right/action/guideArowSp");
    m_usetimeform = root->findChild("info/right/usetime");
    m_origiontimestrLb = labelAt(root, "info/right/usetime/origiontimestrLb");
    m_origiontimeLb = labelAt(root, "info/right/usetime/origiontimeLb");
    m_realtimestrLb = labelAt(root, "info/right/usetime/realytimestrLb");
    m_realtimeLb = labelAt(root, "info/right/usetime/realytimeLb");
    m_actionform = root->findChild("info/right/action");
    m_immiteBtn = root->findChild("info/right/action/immiteBtn");
    m_costLb = labelAt(root, "info/right/action/immiteBtn/costLb");
    m_immiteBtnLb = labelAt(root, "info/right/action/immiteBtn/btnLb");
    m_techBtn = root->findChild("info/right/action/buildBtn");
    m_techIconSp = UIUtils::componentAt<engine::ui::UISprite>(root, "info/right/action/buildBtn/iconsp");
    m_techBtnLb = labelAt(root, "info/right/action/buildBtn/btnLb");
    // Both nodes serve as templates for the grids below and are not meant to be seen themselves.
    show(m_conditioncellGo.get(), false);
    show(m_effectcellGo.get(), false);

    // The callbacks stored in the cells hold this reference and test it before use, instead of
    // relying on a bare pointer to the window.
    engine::Ref<TechLevelUpWnd> self(this);
    m_conditiongrid = makeVerticalGrid(m_conditionwd.get(), {1, 1, 420, 59, 210, -30, false}, m_conditioncellGo.get(),
                                       [self](GameObject* go) {
                                           auto* cell = go->GetComponent<TechLevelUpConditionCell>();
                                           // An existing component is reused, but the callback is
                                           // set in either case.
                                           if (!cell) {
                                               cell = go->AddComponent<TechLevelUpConditionCell>();
                                           }
                                           cell->p_conditionchangeCall = [self] {
                                               if (self) {
                                                   self->initActionBtns();
                                               }
                                           };
                                       });
    m_leveleffectgrid = makeVerticalGrid(m_leveleffectwd.get(), {1, 1, 420, 46, 210, -23, false}, m_effectcellGo.get(),
                                         [](GameObject* go) {
                                             if (!go->GetComponent<TechLevelUpEffectCell>()) {
                                                 go->AddComponent<TechLevelUpEffectCell>();
                                             }
                                         });
    if (m_cellposform && techCellLayout) {
        GameObject* go = engine::Instantiate(techCellLayout, m_cellposform.get());
        go->SetActive(true);
        m_techcell = go->AddComponent<TechCell>();
    } else {
        LoggerHelper::Error("TechLevelUpWnd: no technology cell layout or no \"cellpos\"");
    }
    initFixLb();
    registEvent();
}

// Sets the texts that do not depend on the technology or its level, so one pass during the set-up
// is enough.
void TechLevelUpWnd::initFixLb() {
    setText(m_wndtitleLb.get(), UIUtils::lanStr("TECH_LANGUAGE_UPGRADE_TITLE_STR"));
    setText(m_leveleffecttitleLb.get(), UIUtils::lanStr("BUILDING_LEVELUP_EFFEXT_TITLE_STR"));
    // Each value sits 6 to the right of its caption, at its own height.
    auto place = [](engine::ui::UILabel* caption, engine::ui::UILabel* value, const std::string& key) {
        setText(caption, UIUtils::lanStr(key));
        if (caption && value) {
            engine::Vector3 p = value->gameObject()->transform()->localPosition();
            // The caption's text is set first because its printed width enters the sum. A caption
            // at x = -100 that prints 80 wide puts the value at -100 + 80 + 6 = -14.
            p.x = caption->gameObject()->transform()->localPosition().x + static_cast<float>(caption->printedWidth()) +
                  6.0f;
            value->gameObject()->transform()->setLocalPosition(p);
        }
    };
    place(m_origiontimestrLb.get(), m_origiontimeLb.get(), "COMMON_ORIGION_TIME_STR");
    place(m_realtimestrLb.get(), m_realtimeLb.get(), "COMMON_REAL_TIME_STR");
    setText(m_techBtnLb.get(), UIUtils::lanStr("TECH_GRADE_BTN_STR"));
    setText(m_immiteBtnLb.get(), UIUtils::lanStr("TECH_GRADE_IMMITILY_BTN_STR"));
}

void TechLevelUpWnd::registEvent() {
    widget::onClick(m_immiteBtn.get(), this, [](TechLevelUpWnd& w) { w.onClickImmite(); });
    widget::onClick(m_techBtn.get(), this, [](TechLevelUpWnd& w) { w.onClickResearch(); });
    widget::onClick(m_infoBtn.get(), this, [](TechLevelUpWnd& w) { w.onClickInfo(); });
    widget::onRelease(m_closeBtn.get(), this, [](TechLevelUpWnd& w) { w.onClose(false); });
    // Guards against subscribing twice, which would run each handler twice for one event.
    if (m_events.empty()) {
        m_events += cityListen<TechLevelUpWnd>(EventType::CONSTRUCT_QUEUE_DELETE, this,
                                               [](TechLevelUpWnd& w, const Args& a) { w.onQueueDelete(a); });
        m_events += cityListen<TechLevelUpWnd>(EventType::TECH_START_GRADE, this,
                                               [](TechLevelUpWnd& w, const Args& a) { w.onTechStart(a); });
        m_events += cityListen<TechLevelUpWnd>(EventType::TECH_FINISH_GRADE, this,
                                               [](TechLevelUpWnd& w, const Args& a) { w.onTechEnd(a); });
    }
}

// Lists the requirements in a fixed order: a busy queue, the building level, prerequisites, then
// resource costs. The list is built from scratch each time, so a line that no longer applies, such
// as the queue line after a queue is freed, just drops out.
void TechLevelUpWnd::initCondition() {
    const TechVo& vo = *m_techdata;
    GridDataList list;
    auto add = [&](Cond type, int32_t id, int64_t need) {
        auto c = std::make_shared<TechLevelUpConditionCellCellData>();
        c->p_condtiontype = type;
        c->p_condtion_id = id;
        c->p_need = need;
        list.emplace_back(std::move(c));
    };
    if (!Global::use<ConstructQueueManager>().getIsHaveFreeQueueByType(CT::SCENE)) {
        // Carries neither id nor need; the cell asks the queue manager for what it shows.
        add(Cond::TECH_QUEUE, 0, 0);
    }
    add(Cond::TECH_BUILDING, TechUtils::TECH_BUILDING_TYPE, TechUtils::getTechGradeUpNeedKeJILevel(vo));
    // Prerequisites matter only for a technology that is still empty; later levels do not list
    // them.
    if (vo.getIsEmptyTech()) {
        if (const auto* row = Proto::findRow<Proto::tech_proto>(vo.p_id, "no prerequisite is listed")) {
            // Prerequisites pair up by position; a level missing for an id is a broken row.
            for (size_t i = 0; i < row->preids.size(); ++i) {
                // With preids 11 and 12 but the single prelevel 3, the line for 11 at level 3 is
                // added, then the error is logged and 12 gets no line.
                if (i >= row->prelevels.size()) {
                    LoggerHelper::ErrorF("tech_proto {}: fewer prelevels than preids; the rest is left out", vo.p_id);
                    break;
                }
                add(Cond::PRE_TECH, row->preids[i], row->prelevels[i]);
            }
        }
    }
    TechUtils::getTechLevelUpCostRes(vo).forEach([&](const int32_t& type, const int64_t& amount) {
        // The cost table may hold a type at amount 0; such a line would always be met, so it is
        // left out.
        if (amount != 0) {
            add(Cond::RES_COST, type, amount);
        }
    });
    if (m_conditiongrid) {
        m_conditiongrid->SetData(std::move(list));
    }
}

const GridDataList* TechLevelUpWnd::conditions() const {
    return m_conditiongrid ? m_conditiongrid->getDatas() : nullptr;
}

// Fills the right side for the next level: the technology cell, the effects gained, and the
// original and the actual research time. The buttons come last, through initActionBtns, which can
// also run alone when only a resource has changed.
void TechLevelUpWnd::initRight() {
    const TechVo& vo = *m_techdata;
    if (m_techcell) {
        m_techcell->SetData(GridData(vo.p_id));
    }
    GridDataList effects;
    TechUtils::getTechNextLevelAddEffect(vo).forEach([&](const std::string& key, const int32_t& value) {
        auto e = std::make_shared<TechLevelUpEffectCellData>();
        e->p_effectkey = key;
        e->p_effectvalue = value;
        effects.emplace_back(std::move(e));
    });
    if (m_leveleffectgrid) {
        m_leveleffectgrid->SetData(std::move(effects));
    }
    // Both times are asked for the level being researched, so a technology at level 4 passes 5.
    // The unsigned step avoids signed overflow.
    const int32_t next = static_cast<int32_t>(static_cast<uint32_t>(vo.p_level) + 1u);
    setText(m_origiontimeLb.get(),
            ServerDataTimeManager::getHaveDayInfoTime(TechUtils::getTechLevelUpLeftTimeOrigionCostTime(vo.p_id, next)));
    setText(m_realtimeLb.get(),
            ServerDataTimeManager::getHaveDayInfoTime(TechUtils::getTechLevelUpLeftTimeCostTime(vo.p_id, next)));
    initActionBtns();
}

// Recomputes the price and the colours without touching the lists. The condition cells call it on
// resource changes, so it tests m_techdata itself. The colours only inform; they do not disable
// the buttons.
void TechLevelUpWnd::initActionBtns() {
    if (!m_techdata) {
        return;
    }
    const TechVo& vo = *m_techdata;
    const int32_t price = TechUtils::getTechLevelUpImmatiateCostGold(vo);
    setText(m_costLb.get(), std::to_string(price));
    setColor(m_immiteBtnLb.get(), TechUtils::getTechIsCanImmitilyLevelUp(vo) ? ColorDefine::BTN_LB_COLOR
                                                                             : ColorDefine::UnFinishConditionColor);
    // The price has its own colour, apart from the button's caption: 500 gold for a price of 500
    // is enough, 499 turns it to the unmet colour.
    setColor(m_costLb.get(), Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_GOLD) < price
                                 ? ColorDefine::UnFinishConditionColor
                                 : ColorDefine::BTN_LB_COLOR);
    setColor(m_techBtnLb.get(),
             TechUtils::getTechIsCanLevelUp(vo) ? ColorDefine::BTN_LB_COLOR : ColorDefine::UnFinishConditionColor);
}

void TechLevelUpWnd::initGuide() {
    show(m_guideArowSp.get(), techLevelUpGuideOn());
}

void TechLevelUpWnd::sendImmediately() {
    // The last argument picks the way: 1 finishes the level at once, 0 in onClickResearch starts
    // an ordinary research.
    Global::use<TechManager>().send_tech_upgrade_c2s(m_techdata->p_id, 1);
}

// Checks the building, then the prerequisites, and stops with a tip at the first one that fails.
// After that it either sends the request or opens the cost window, whose confirmation sends it.
void TechLevelUpWnd::onClickImmite() {
    if (!m_techdata) {
        return;
    }
    const TechVo& vo = *m_techdata;
    if (!TechUtils::getTechLevelUpIsTechBuildingReady(vo)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("BUILDING_NOT_HAVE_PRE_BUILDING_TIP"));
        return;
    }
    if (!TechUtils::getTechLevelUpIsPreTechReady(vo)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TECH_NOT_HAVE_PRE_TECH_TIP"));
        return;
    }
    // Two cases skip the confirmation: the dialog manager's tag is set, or the price is 0 and
    // there is nothing to confirm.
    if (Global::use<DialogManager>().getResAndTimeTag() || TechUtils::getTechLevelUpImmatiateCostGold(vo) == 0) {
        sendImmediately();
        return;
    }
    // The cost window gets the remaining time and the resources as data, and the function to run
    // once the player agrees.
    auto data = std::make_shared<CommonResAndTimeCostData>();
    data->p_costtime = TechUtils::getTechLevelUpLeftWithFreeTime(vo);
    data->p_costres = TechUtils::getTechLevelUpCostRes(vo);
    // The confirmation may come after this window is gone: it keeps the id, not the window.
    data->p_middlefunc = [id = vo.p_id](MessageResult) { Global::use<TechManager>().send_tech_upgrade_c2s(id, 1); };
    Global::use<PopWindowManager>().open(WndNameDefine::COMMON_RESANDTIME_COST, {data});
}

void TechLevelUpWnd::onClickResearch() {
    if (!m_techdata) {
        return;
    }
    // The tap completes the step the guide was pointing at, so the guide is reset before the
    // request goes out.
    resetAchieveTaskGuide();
    Global::use<TechManager>().send_tech_upgrade_c2s(m_techdata->p_id, 0);
}

void TechLevelUpWnd::onClickInfo() {
    if (m_techdata) {
        Global::use<PopWindowManager>().open(WndNameDefine::TECH_DETAIL_WND, {m_techdata});
    }
}

void TechLevelUpWnd::onClose(bool pressed) {
    if (!pressed) {
        closeWindow(WndNameDefine::TECH_LEVELUP_WND_NAME);
    }
}

// Closes the window whichever technology was started, as the event's arguments are not looked at.
void TechLevelUpWnd::onTechStart(const Args&) {
    if (dataHasCome()) {
        Global::use<PopWindowManager>().hide(WndNameDefine::TECH_LEVELUP_WND_NAME, {});
    }
}

// Moves on to the next level after this technology's research ends, or hides the window at the
// maximum. If the record now reads level 4 of 5, the lists are rebuilt for level 5; at 5 of 5 it
// hides.
void TechLevelUpWnd::onTechEnd(const Args& a) {
    const auto id = firstId(a);
    if (!dataHasCome() || !id || *id != m_techdata->p_id) {
        return;
    }
    // Reset before initGuide below, which asks again whether the arrow should show.
    resetAchieveTaskGuide();
    // Must come before the level is compared below, so that the comparison uses the stored record.
    // If none is stored, the old record stays in use.
    if (m_techdata->p_level == 0) {
        // Opened with a stand-alone record: the stored one follows the server from here on.
        if (TechVoPtr stored = Global::use<TechManager>().getTechDataByTechId(*id)) {
            m_techdata = stored;
        }
    }
    if (m_techdata->p_level < TechUtils::getTechProtoMaxLevel(*id)) {
        initCondition();
        initRight();
        initGuide();
    } else {
        Global::use<PopWindowManager>().hide(WndNameDefine::TECH_LEVELUP_WND_NAME, {});
    }
}

// Any removed queue can change whether a free one exists, so the list is rebuilt without a look at
// the arguments.
void TechLevelUpWnd::onQueueDelete(const Args&) {
    if (dataHasCome()) {
        initCondition();
    }
}

void TechLevelUpWnd::toDestory() {
    // Gives up the event subscriptions before the base teardown, so that no handler runs on a
    // window being taken apart.
    releaseWnd(m_events);
    BaseWnd::toDestory();
}

} // namespace kt
