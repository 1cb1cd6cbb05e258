/*
 * Draws two windows about one technology: a comparison of its current level with the next, and a
 * table of what its levels give. Each setData keeps the record it is handed and passes a set-up
 * step to dataCame; that step finds the named nodes, makes the grid and connects the buttons, and
 * initWnd then fills them from the record. The comparison window also follows research events: a
 * start for its technology redraws the bottom part, while an end or a removed queue closes it. Row
 * cells receive shared records through their grid and look up their labels on first use.
 */
#include "features/tech/TechInfoWnd.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechWindows.h"
#include "features/tech/TechWndSupport.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <cmath>

namespace kt {

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;
using namespace tech_wnd;

// ---------------------------------------------------------------- comparison cell

GridDataId TechInfoEffectCell::GetDataId() {
    // The record's address serves as the id, so two rows with equal numbers still differ; a cell
    // without a record gives an empty id.
    return m_effectdata ? GridDataId(static_cast<int64_t>(reinterpret_cast<intptr_t>(m_effectdata.get())))
                        : GridDataId{};
}

// Shares the record with the grid's list, finds the labels on first use and then redraws. Data
// that yields no row is turned down before any member changes, so the cell keeps its last row.
void TechInfoEffectCell::SetData(const GridData& data) {
    auto row = data.as<TechInfoEffectCellData>();
    if (!row) {
        LoggerHelper::Error("TechInfoWnd: a comparison cell given no row; left as it was");
        return;
    }
    m_effectdata = std::move(row);
    is_havedata = true;
    if (!is_init) {
        m_effectstrLb = labelAt(gameObject(), "effectstrLb");
        m_effectcurrentLb = labelAt(gameObject(), "effectcurrentLb");
        m_effectnextLb = labelAt(gameObject(), "effectnextLb");
        is_init = true;
    }
    updateUI();
}

// Called from SetData once m_effectdata is set, which is why the pointer is not tested here.
void TechInfoEffectCell::updateUI() {
    const auto& d = *m_effectdata;
    // The level row carries no effect key, so its caption is a fixed text; the other rows take
    // theirs from the key.
    setText(m_effectstrLb.get(), d.p_isleveleffect ? UIUtils::lanStr("TECH_EFFECT_LEVEL_ADD_STR")
                                                   : TechUtils::getEffectOnlyStr(d.p_effectkey));
    setText(m_effectcurrentLb.get(), std::to_string(d.p_effectcurrent));
    setText(m_effectnextLb.get(), std::to_string(d.p_effectnext));
}

// ---------------------------------------------------------------- info window

void TechInfoWnd::setData(const TechVoPtr& record, GameObject* effectCellLayout, GameObject* queueBarLayout) {
    if (!record) {
        LoggerHelper::Error("TechInfoWnd: opened without a technology record; nothing shown");
        return;
    }
    // Stored before dataCame, because the set-up ends in initWnd, which reads the record. The
    // lambda holds both layouts by reference, so it has to run before setData returns.
    m_techdata = record;
    dataCame([&] { init(effectCellLayout, queueBarLayout); });
}

// A missing layout or anchor node costs only the part that needs it: an error is logged, the
// matching member stays empty, and initWnd and initBottom test for that before they use it.
void TechInfoWnd::init(GameObject* effectCellLayout, GameObject* queueBarLayout) {
    GameObject* root = gameObject();
    m_nodeform = root->findChild("Node");
    m_cellposform = root->findChild("Node/cellpos");
    m_explainBtn = root->findChild("Node/cellpos/explainsp");
    m_effectform = root->findChild("Node/effect");
    m_contentwd = root->findChild("Node/effect/contentview/content");
    m_effectcellGo = root->findChild("Node/effect/effectcell");
    // This node is the model the grid copies its rows from, so it is hidden itself.
    show(m_effectcellGo.get(), false);
    m_specialform = root->findChild("Node/special");
    m_specialtipLb = labelAt(root, "Node/special/tipsLb");
    m_bottom = root->findChild("Node/bottom");
    m_gradeform = root->findChild("Node/bottom/gradeform");
    m_gradeBtn = root->findChild("Node/bottom/gradeform/gradeBtn");
    m_gradeBtnLb = labelAt(root, "Node/bottom/gradeform/gradeBtn/btnLb");
    m_allfinishform = root->findChild("Node/bottom/allfinishform");
    m_finishLb = labelAt(root, "Node/bottom/allfinishform/finishLb");
    m_guideArowGo = root->findChild("Node/bottom/guideArowGo");
    m_ungradingform = root->findChild("Node/bottom/upgradeingform");
    m_queueform = root->findChild("Node/bottom/upgradeingform/queuepos");
    if (m_cellposform && effectCellLayout) {
        GameObject* go = engine::Instantiate(effectCellLayout, m_cellposform.get());
        // Switched on explicitly, whatever state the layout it was copied from is in.
        go->SetActive(true);
        m_techeffectcell = go->AddComponent<TechWithEffectCell>();
    } else {
        LoggerHelper::Error("TechInfoWnd: no effect cell layout or no \"cellpos\"");
    }
    if (m_queueform && queueBarLayout) {
        GameObject* go = engine::Instantiate(queueBarLayout, m_queueform.get());
        go->SetActive(true);
        auto* bar = go->AddComponent<TechQueueBar>();
        // The mode is set at creation, before initBottom can hand the bar a queue.
        bar->p_showtype = TechQueueBar::QueueBarType::ONE;
        m_techqueuebar = bar;
    } else {
        LoggerHelper::Error("TechInfoWnd: no queue bar layout or no \"queuepos\"");
    }
    initGrid();
    registEvent();
    setText(m_gradeBtnLb.get(), UIUtils::lanStr("TECH_GRADE_BTN_STR"));
    setText(m_finishLb.get(), UIUtils::lanStr("TECH_FULL_OF_LEVEL_STR"));
    // Comes last, since drawing fills the cell, the bar and the grid created above.
    initWnd();
}

void TechInfoWnd::initGrid() {
    if (!m_contentwd || !m_effectcellGo) {
        LoggerHelper::Error("TechInfoWnd: no comparison list content or cell template");
        return;
    }
    m_grid = makeGrid(
        m_contentwd.get(), m_effectcellGo.get(),
        {.cellW = 385, .cellH = 29, .colNum = 1, .startX = 218, .startY = -19, .riskDis = -10, .canDrag = true},
        [](GameObject* go) {
            // A row object that already has the component keeps it; a second one would be another
            // cell drawing on the same labels.
            if (!go->GetComponent<TechInfoEffectCell>()) {
                go->AddComponent<TechInfoEffectCell>();
            }
        });
}

void TechInfoWnd::registEvent() {
    widget::onClick(m_explainBtn.get(), this, [](TechInfoWnd& w) { w.onClickExplain(); });
    widget::onClick(m_gradeBtn.get(), this, [](TechInfoWnd& w) { w.onClickGrade(); });
    // Subscribes only while m_events is empty; a second round would make one event run its handler
    // twice.
    if (m_events.empty()) {
        m_events += cityListen<TechInfoWnd>(EventType::TECH_START_GRADE, this,
                                            [](TechInfoWnd& w, const Args& a) { w.onStartTechGrade(a); });
        m_events += cityListen<TechInfoWnd>(EventType::TECH_FINISH_GRADE, this,
                                            [](TechInfoWnd& w, const Args& a) { w.onTechEndGrade(a); });
        m_events += cityListen<TechInfoWnd>(EventType::CONSTRUCT_QUEUE_DELETE, this,
                                            [](TechInfoWnd& w, const Args& a) { w.onDeleteQueue(a); });
        m_events += cityListen<TechInfoWnd>(EventType::CONSTRUCT_QUEUE_QUIT, this,
                                            [](TechInfoWnd& w, const Args& a) { w.onQueueQuit(a); });
    }
}

// Creates no objects and only refills what init made, so it can run again, as it does through
// drawWhenReady.
void TechInfoWnd::initWnd() {
    if (m_techeffectcell) {
        m_techeffectcell->SetData(GridData(m_techdata->p_id));
    }
    initAddEffect();
    initBottom();
    // The special tip is kept hidden; the hero technologies carry their text for it.
    show(m_specialtipLb ? m_specialtipLb->gameObject() : nullptr, false);
    if (const auto* row = Proto::findRow<Proto::tech_proto>(m_techdata->p_id, Proto::mayLack);
        row && row->type == HERO_TYPE) {
        setText(m_specialtipLb.get(), UIUtils::lanStr("TECH_HERO_SPECIAL_TIP_STR"));
    }
    show(m_guideArowGo.get(), techLevelUpGuideOn());
}

// Builds the comparison list: first the level itself, then one row for each effect the next level
// changes. A technology at level 3 of 5 starts with the row 3 and 4.
void TechInfoWnd::initAddEffect() {
    const TechVo& vo = *m_techdata;
    GridDataList rows;
    if (vo.p_level < TechUtils::getTechProtoMaxLevel(vo.p_id)) {
        auto level = std::make_shared<TechInfoEffectCellData>();
        level->p_isleveleffect = true;
        level->p_effectcurrent = vo.p_level;
        // Adding in unsigned arithmetic keeps the sum defined even for the largest int32_t, where
        // a signed addition would overflow.
        level->p_effectnext = static_cast<int32_t>(static_cast<uint32_t>(vo.p_level) + 1u);
        rows.emplace_back(std::move(level));
        TechUtils::getTechNextLevelAddEffectCompare(vo).forEach(
            [&](const std::string& key, const std::array<int32_t, 2>& pair) {
                auto r = std::make_shared<TechInfoEffectCellData>();
                r->p_effectkey = key;
                r->p_effectcurrent = pair[0];
                r->p_effectnext = pair[1];
                rows.emplace_back(std::move(r));
            });
    }
    // Runs at the maximum level too: the empty list then clears rows left from an earlier draw.
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

const GridDataList* TechInfoWnd::rows() const {
    return m_grid ? m_grid->getDatas() : nullptr;
}

// Shows exactly one of three forms: finished, ready to upgrade, or upgrading. The maximum is
// tested first, so a technology at level 5 of 5 shows the finished form without a look at the
// queues.
void TechInfoWnd::initBottom() {
    const TechVo& vo = *m_techdata;
    if (vo.p_level >= TechUtils::getTechProtoMaxLevel(vo.p_id)) {
        show(m_allfinishform.get(), true);
        show(m_gradeform.get(), false);
        show(m_ungradingform.get(), false);
        return;
    }
    show(m_allfinishform.get(), false);
    // A queue found for this technology means that its research is running; none means that the
    // upgrade button is offered.
    ConstructQueueVoPtr q = Global::use<ConstructQueueManager>().getQueueByTechId(vo.p_id);
    show(m_gradeform.get(), !q);
    show(m_ungradingform.get(), q != nullptr);
    if (q && m_techqueuebar) {
        m_techqueuebar->SetData(q);
    }
}

void TechInfoWnd::onClickExplain() {
    Global::use<PopWindowManager>().open(WndNameDefine::TECH_DETAIL_WND, {m_techdata});
}

void TechInfoWnd::onClickGrade() {
    // The arrow has done its work once the button is tapped, so it goes before the next window
    // opens.
    show(m_guideArowGo.get(), false);
    Global::use<PopWindowManager>().open(WndNameDefine::TECH_LEVELUP_WND_NAME, {m_techdata});
}

void TechInfoWnd::close() {
    Global::use<PopWindowManager>().hide(WndNameDefine::TECH_INFO_WND_NAME, {});
}

// Only the bottom form depends on a running queue, so the comparison rows are left alone.
void TechInfoWnd::onStartTechGrade(const Args& a) {
    const auto id = firstId(a);
    // dataHasCome() is tested first because m_techdata is null until setData has accepted a
    // record. An event without an id is ignored.
    if (dataHasCome() && id && *id == m_techdata->p_id) {
        initBottom();
    }
}

void TechInfoWnd::onTechEndGrade(const Args& a) {
    const auto id = firstId(a);
    if (dataHasCome() && id && *id == m_techdata->p_id) {
        close();
    }
}

// Unlike onQueueQuit, this closes the window only for a queue that belongs to the technology
// shown.
void TechInfoWnd::onDeleteQueue(const Args& a) {
    if (dataHasCome() && isResearchQueueOf(a, m_techdata->p_id)) {
        close();
    }
}

void TechInfoWnd::onQueueQuit(const Args& a) {
    // Any research cancelled closes the window, whichever technology it was.
    if (dataHasCome() && !a.empty() && argAt<int32_t>(a, 0, 0) == SCENE_QUEUE) {
        close();
    }
}

void TechInfoWnd::toDestory() {
    // The subscriptions are released before the base class takes the window down, as their
    // handlers call into this object.
    releaseWnd(m_events);
    BaseWnd::toDestory();
}

// ---------------------------------------------------------------- detail row

void TechDetailShowCell::init() {
    GameObject* root = gameObject();
    // Labels are numbered from desLb1 and the search ends at the first gap, so the size of
    // m_desLbs is the layout's column count. A layout with desLb1, desLb2 and desLb4 counts as two
    // columns.
    for (int32_t i = 1; i <= m_maxrow; ++i) {
        GameObject* lb = root->findChildExact("desLb" + std::to_string(i));
        auto* label = lb ? lb->GetComponent<engine::ui::UILabel>() : nullptr;
        if (!label) {
            break;
        }
        m_desLbs.emplace_back(label);
    }
    // Counted on its own, so a layout may have fewer or more title sprites than labels.
    for (int32_t i = 1; i <= m_maxrow; ++i) {
        GameObject* sp = root->findChildExact("TitleBg/titleSp" + std::to_string(i));
        auto* sprite = sp ? sp->GetComponent<engine::ui::UISprite>() : nullptr;
        if (!sprite) {
            break;
        }
        m_titleSps.emplace_back(sprite);
    }
    m_selectSp = UIUtils::componentAt<engine::ui::UISprite>(root, "selectSp");
    m_isInit = true;
}

void TechDetailShowCell::SetData(const GridData& data) {
    // Replaced even when the data yields no record. The old drawing then stays, and
    // GetContentHeight falls back to ROW_HEIGHT.
    m_data = data.as<TechDetailCellVo>();
    if (!m_isInit) {
        init();
    }
    if (m_data) {
        initUI();
    }
}

// Fills the columns from left to right, marks the current level, and for a row that needs resizing
// stretches the sprites and moves the labels to match the text.
void TechDetailShowCell::initUI() {
    const auto& texts = m_data->p_contentStrList;
    if (texts.size() > m_desLbs.size()) {
        LoggerHelper::WarningF("technology detail: a row of {} texts on a layout of {} columns; the rest is not shown",
                               texts.size(), m_desLbs.size());
    }
    engine::ui::UILabel* last = nullptr;
    for (size_t i = 0; i < texts.size() && i < m_desLbs.size(); ++i) {
        if (engine::ui::UILabel* lb = m_desLbs[i].get()) {
            lb->setText(texts[i]);
            // Processed here so that the height() calls below measure the new text.
            lb->processText();
            last = lb;
        }
    }
    if (m_selectSp) {
        show(m_selectSp->gameObject(), m_data->p_iscurrent);
    }
    if (m_data->p_needResize) {
        // The last column filled decides how much the row grows, with 20 as the height that adds
        // nothing. A label 60 high gives 40; a row without texts gives 0.
        m_cellHAdd = last ? last->height() - 20 : 0;
        for (auto& sp : m_titleSps) {
            if (sp) {
                sp->setHeight(sp->height() + m_cellHAdd);
            }
        }
        for (auto& lb : m_desLbs) {
            if (lb) {
                engine::Vector3 p = lb->gameObject()->transform()->localPosition();
                // Moves the label down by half its own height: one that is 60 high is placed at y
                // = -30, while x and z stay as they are.
                p.y = static_cast<float>(-(lb->height() / 2));
                lb->gameObject()->transform()->setLocalPosition(p);
            }
        }
        if (m_selectSp) {
            // The highlight grows by more than the row does, divided by 0.6 and rounded up: 40
            // becomes 67.
            m_selectSp->setHeight(m_selectSp->height() +
                                  static_cast<int>(std::ceil(static_cast<double>(m_cellHAdd) / 0.6)));
        }
    }
    if (m_data->p_istitle) {
        for (auto& sp : m_titleSps) {
            if (sp) {
                sp->setSpriteName("jiugongge_shuaizidikuang_tou");
            }
        }
    }
}

// Uses the growth found by initUI, so it is right only after SetData. With a growth of 40 the row
// takes 42 + 40 = 82; a row that needs no resizing takes 42.
int TechDetailShowCell::GetContentHeight() {
    return ROW_HEIGHT + (m_data && m_data->p_needResize ? m_cellHAdd : 0);
}

// ---------------------------------------------------------------- detail window

void TechDetailWnd::setData(const TechVoPtr& record) {
    if (!record) {
        LoggerHelper::Error("TechDetailWnd: opened without a technology record; nothing shown");
        return;
    }
    m_data = record;
    // The set-up builds the grid; running it twice would stack a second list on the first.
    dataCame([this] { init(); });
}

// The order matters: initContentCellGo picks the row layout that initGrid gives the grid as its
// template. Texts that depend on the level are left to initWnd.
void TechDetailWnd::init() {
    GameObject* root = gameObject();
    m_titleLb = labelAt(root, "titleLb");
    m_levelupeffectstrLb = labelAt(root, "levelupeffectstrLb");
    m_closeBtn = root->findChild("closeBtn");
    m_titleform = root->findChild("titleNodeGo");
    m_cellform = root->findChild("cellpos");
    initContentCellGo();
    initGrid();
    widget::onRelease(m_closeBtn.get(), this, [](TechDetailWnd& w) { w.onCloseWnd(false); });
    setText(m_levelupeffectstrLb.get(), UIUtils::lanStr("BUILDING_LEVELUP_EFFEXT_TITLE_STR"));
}

void TechDetailWnd::initContentCellGo() {
    // Every technology the tree offers is a hero technology; others take the three-column rows.
    const bool two = TechUtils::getTechDetailTitleInfo(*m_data).p_contentStrList.size() == 2;
    const auto* row = Proto::findRow<Proto::tech_proto>(m_data->p_id, Proto::mayLack);
    // A technology without a table row counts as not being a hero technology and takes the
    // three-column layout.
    const bool hero = row && row->type == HERO_TYPE;
    if (m_cellform) {
        m_contentCellGo = m_cellform->findChild(hero && two ? "HeroTwoCell" : "HeroThreeCell");
        show(m_contentCellGo.get(), false);
    }
}

void TechDetailWnd::initGrid() {
    GameObject* content = gameObject()->findChild("contentview/content");
    if (!content || !m_contentCellGo) {
        LoggerHelper::Error("TechDetailWnd: no \"contentview/content\" or no row layout");
        return;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 153,
                      .cellH = 40,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 367,
                      .startY = -2,
                      .changePageDis = 50,
                      .irregularity = true,
                      .canDrag = true,
                      .cellPrefabObj = m_contentCellGo.get()});
    // Added before init() so that cells made from then on get their component.
    grid->OnCreateCell.add([](GameObject* go) { go->AddComponent<TechDetailShowCell>(); });
    grid->init();
    m_grid = grid;
}

void TechDetailWnd::initWnd() {
    if (const auto* row = Proto::findRow<Proto::tech_proto>(m_data->p_id, Proto::mayLack)) {
        setText(m_titleLb.get(), UIUtils::lanStr(row->namekey.str()));
    }
    // The title is one more copy of the row layout, placed outside the scrolling list. It is made
    // only once; later draws reuse it and just set its data.
    if (m_titleform && m_contentCellGo && !m_titleContent) {
        GameObject* go = engine::Instantiate(m_contentCellGo.get(), m_titleform.get());
        go->SetActive(true);
        m_titleContent = go->AddComponent<TechDetailShowCell>();
    }
    if (m_titleContent) {
        auto title = std::make_shared<TechDetailCellVo>(TechUtils::getTechDetailTitleInfo(*m_data));
        m_titleContent->SetData(GridData(title));
    }
    // The records are built anew on each draw and handed over as a whole list, so no row of an
    // earlier draw remains.
    GridDataList rows;
    for (auto& r : TechUtils::getTechDetailInfo(*m_data)) {
        rows.emplace_back(std::make_shared<TechDetailCellVo>(std::move(r)));
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

const GridDataList* TechDetailWnd::rows() const {
    return m_grid ? m_grid->getDatas() : nullptr;
}

// Acts on the release only; the button handler passes false for it.
void TechDetailWnd::onCloseWnd(bool pressed) {
    if (!pressed) {
        closeWindow(WndNameDefine::TECH_DETAIL_WND);
    }
}

} // namespace kt
