/*
 * Shows the hero technologies as a scrolling tree of nodes, with the summed attack, defence and
 * life bonuses on top. setData stores the two cell layouts before the window is set up; initWnd
 * then fills the title and totals, builds one node per usable table row and, while the level-up
 * guide is on, scrolls to the guided technology. From then on research events redraw the nodes
 * they touch, found by id in m_cells, instead of rebuilding the tree.
 */
#include "features/tech/TechHeroListWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/tech/TechUtils.h"
#include "features/tech/TechWindows.h"
#include "features/tech/TechWndSupport.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;
using namespace tech_wnd;

namespace {

std::optional<int32_t> rowId(const Proto::tech_protoItem& row) {
    return Proto::decimalRowId<Proto::tech_proto>(row.id);
}

// A name and its value in their colours; the value first in right-to-left languages.
std::string totalText(const std::string& nameKey, const std::string& value) {
    const std::string name = HtmlUtils::getWidgetColorText(UIUtils::lanStr(nameKey), ColorDefine::NORMALDESCOLOR);
    const std::string num = HtmlUtils::getWidgetColorText(value, ColorDefine::NORMALNUMCOLOR_HTML);
    return GameLanguageManager::Instance().isArabic() ? num + name : name + num;
}

} // namespace

// The layouts are stored before dataCame gets the init step, because initGrid reads the state cell
// layout and createOneCell needs both.
void TechHeroListWnd::setData(GameObject* stateCellLayout, GameObject* effectCellLayout) {
    m_techstateCellgo = stateCellLayout;
    m_techeffectCellgo = effectCellLayout;
    dataCame([this] { init(); });
}

void TechHeroListWnd::init() {
    GameObject* root = gameObject();
    m_topform = root->findChild("top");
    m_titleLb = labelAt(root, "top/titleLb");
    m_closeBtn = root->findChild("top/btnClose");
    m_topinfoform = root->findChild("top/info");
    m_topinfotipLb = labelAt(root, "top/info/tipLb");
    m_addattrform = root->findChild("top/info/addattrform");
    m_attackLb = labelAt(root, "top/info/addattrform/attackLb");
    m_defenceLb = labelAt(root, "top/info/addattrform/defenceLb");
    m_lifeLb = labelAt(root, "top/info/addattrform/lefeLb");
    m_contentwd = root->findChild("contentview/content");
    m_techposform = root->findChild("contentview/content/pos");
    m_guideArowGo = root->findChild("contentview/content/pos/guideArowGo");
    initGrid();
    registEvent();
    // The list starts empty here; the nodes themselves are made later, by initTechCells.
    m_cells.clear();
    setText(m_topinfotipLb.get(), UIUtils::lanStr("TECH_ALL_HERO_ADD_ATTR_STR"));
}

// Sets up scrolling. The nodes are placed by createOneCell, and this window gives the grid just a
// container size and scroll moves. Without the content node m_grid stays null, which the later
// users test for.
void TechHeroListWnd::initGrid() {
    if (!m_contentwd) {
        LoggerHelper::Error("TechHeroListWnd: no \"contentview/content\"; the tree does not scroll");
        return;
    }
    auto* grid = m_contentwd->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .startX = 233,
                      .startY = -139,
                      .riskDis = -10,
                      .changePageDis = 100,
                      .irregularity = true,
                      .cellPrefabObj = m_techstateCellgo,
                      .dampen = GridSetup::Dampen{.speed = 15.0f, .maxMomentum = 150.0f, .amount = 80.0f}});
    // Set ahead of init, like the settings above, so that the grid starts with it.
    grid->minMomentum = 0.15f;
    grid->init();
    m_grid = grid;
}

void TechHeroListWnd::registEvent() {
    widget::onRelease(m_closeBtn.get(), this, [](TechHeroListWnd& w) { w.onCloseWnd(false); });
    // The connections are made once: a second call finds m_events filled, so one event does not
    // reach the handlers twice.
    if (m_events.empty()) {
        m_events += cityListen<TechHeroListWnd>(EventType::TECH_START_GRADE, this,
                                                [](TechHeroListWnd& w, const Args& a) { w.onStartTechGrade(a); });
        m_events += cityListen<TechHeroListWnd>(EventType::TECH_FINISH_GRADE, this,
                                                [](TechHeroListWnd& w, const Args& a) { w.onFinsihTechGrade(a); });
        m_events += cityListen<TechHeroListWnd>(EventType::CONSTRUCT_QUEUE_QUIT, this,
                                                [](TechHeroListWnd& w, const Args& a) { w.onQueueQuit(a); });
    }
}

// The nodes must exist before moveToTechId runs, as it looks for the guided node in m_cells to
// place the arrow beside it.
void TechHeroListWnd::initWnd() {
    if (const auto* type = Proto::fixed_rows::TECH_HERO_TREE.find("the tree has no title")) {
        setText(m_titleLb.get(), UIUtils::lanStr(type->name.str()));
    }
    initTop();
    initTechCells();
    const bool guide = techLevelUpGuideOn();
    show(m_guideArowGo.get(), guide);
    if (guide) {
        moveToTechId(TechHooks::callOr("internal quest guide", &TechServices::getCurGuideCondition, 0), true);
    }
}

// Asks for the totals over all hero technologies each time, so calling it again after a finished
// research is enough to update the three labels.
void TechHeroListWnd::initTop() {
    int32_t attack = 0;
    int32_t defence = 0;
    int64_t life = 0;
    TechUtils::getTechHeroTypeAllEffect(attack, defence, life);
    setText(m_attackLb.get(), totalText("BAR_LANGUAGE_TALENT_ATTR_ATTACK", std::to_string(attack)));
    setText(m_defenceLb.get(), totalText("COMMON_DEFENCE_STR", std::to_string(defence)));
    setText(m_lifeLb.get(), totalText("BAR_LANGUAGE_TALENT_ATTR_LIFE", std::to_string(life)));
}

// Rebuilds the whole tree. The old nodes are destroyed before the list is cleared, since m_cells
// is what leads to them.
void TechHeroListWnd::initTechCells() {
    for (auto& cell : m_cells) {
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    m_cells.clear();
    // Starts at 1, so a tree without nodes still gets the height of one row.
    int32_t maxlines = 1;
    Proto::tech_proto::Instance().ListItem([&](const Proto::tech_protoItem& row) {
        // The table holds other technology types too; just the hero rows become nodes here.
        if (row.type != HERO_TYPE) {
            return;
        }
        const auto id = rowId(row);
        if (!id) {
            return;
        }
        // A node needs its row and column, both from 1; a row without them has no place in the tree.
        if (row.pos.size() < 2 || row.pos[0] < 1 || row.pos[1] < 1) {
            LoggerHelper::ErrorF("tech_proto {}: pos is not [row, column] from 1; the technology is left out", *id);
            return;
        }
        // The deepest row sets the scroll height. Rows may come in any order, so the maximum is
        // kept during the walk.
        maxlines = std::max(maxlines, row.pos[0]);
        createOneCell(*id, row.pos[0], row.pos[1]);
    });
    if (m_grid) {
        // Rows are bounded by the table, so the height stays far below the 32-bit range.
        const int64_t height = std::max<int64_t>(420, int64_t{m_height} * maxlines) + 20;
        // The content is at least 420 high plus a margin of 20: when the rows need 420 or less the
        // container is 440, and when they need 1000 it is 1020.
        m_grid->setContainerSize(900, static_cast<int32_t>(std::min<int64_t>(height, INT32_MAX)));
    }
}

void TechHeroListWnd::createOneCell(int32_t techId, int32_t row, int32_t column) {
    if (!m_techstateCellgo || !m_techposform) {
        LoggerHelper::Error("TechHeroListWnd: no tree cell layout or no \"contentview/content/pos\"");
        return;
    }
    GameObject* go = engine::Instantiate(m_techstateCellgo.get(), m_techposform.get());
    auto* cell = go->AddComponent<TechWithStateCell>();
    // The inner cell is made before SetData passes the id, so the first draw can already fill it.
    cell->setTechEffectCell(m_techeffectCellgo.get());
    go->SetActive(true);
    cell->SetData(GridData(techId));
    engine::Ref<TechHeroListWnd> self(this);
    // A tap on a node's icon ends here and hides the guide arrow. The window is held through a
    // reference and tested, as the callback belongs to the node.
    cell->p_onClickCell = [self] {
        if (self) {
            self->onClickCell();
        }
    };
    // Rows and columns count from 1, so the node at row 1, column 1 sits at the origin. Row 3,
    // column 2 is one width to the right and two heights down, y being negative downwards. The
    // products are formed in 64 bits to avoid overflow before the conversion.
    const float x = static_cast<float>(int64_t{m_width} * (column - 1));
    const float y = static_cast<float>(-int64_t{m_height} * (row - 1));
    go->transform()->setLocalPosition({x, y, 0.0f});
    m_cells.emplace_back(cell);
}

// A linear search by id. Null is an ordinary result, for instance for a row left out because of
// its position, and callers test for it.
TechWithStateCell* TechHeroListWnd::cellOf(int32_t techId) const {
    for (const auto& cell : m_cells) {
        if (cell && cell->m_techid == techId) {
            return cell.get();
        }
    }
    return nullptr;
}

// Research events can carry the id of any technology type, so a missing row is allowed here and
// another type gives null as well. The handlers use this as their filter.
const Proto::tech_protoItem* TechHeroListWnd::heroRow(int32_t techId) const {
    const auto* row = Proto::findRow<Proto::tech_proto>(techId, Proto::mayLack);
    return row && row->type == HERO_TYPE ? row : nullptr;
}

// Scrolls to the technology's row and, if asked, puts the arrow at its node. The column plays no
// part in the scrolling, and an empty position returns before pos[0] is read.
void TechHeroListWnd::moveToTechId(int32_t techId, bool showguide) {
    const auto* row = heroRow(techId);
    if (!row || row->pos.empty()) {
        return;
    }
    if (showguide) {
        if (TechWithStateCell* cell = cellOf(techId)) {
            engine::Vector3 p = cell->gameObject()->transform()->localPosition();
            // The arrow and the nodes share the parent "contentview/content/pos", so the node's
            // local position can be used directly; the arrow goes 60 units to its left.
            p.x -= 60.0f;
            if (m_guideArowGo) {
                m_guideArowGo->transform()->setLocalPosition(p);
            }
        } else {
            // With no node to point at, the arrow is hidden, but the scrolling below still takes
            // place.
            show(m_guideArowGo.get(), false);
        }
    }
    if (m_grid) {
        // The distance counts from the first row: row 1 gives 0 and row 4 gives three cell
        // heights.
        m_grid->MoveRelative(static_cast<float>(int64_t{m_height} * (row->pos[0] - 1)));
    }
}

engine::ui::UISprite* TechHeroListWnd::getGuideWidget(int32_t techId) const {
    TechWithStateCell* cell = cellOf(techId);
    return cell ? cell->getGuideWidget() : nullptr;
}

// Keeps the arrow's panel just above the tree's: with the content at depth 5 the arrow gets 6. The
// content depth is read after the base call, so a change made there is taken into account.
void TechHeroListWnd::setDepth(int32_t depth) {
    BaseWnd::setDepth(depth);
    GameObject* view = gameObject()->findChildExact("contentview");
    auto* viewPanel = view ? view->GetComponent<engine::ui::UIPanel>() : nullptr;
    auto* arrowPanel = m_guideArowGo ? m_guideArowGo->GetComponent<engine::ui::UIPanel>() : nullptr;
    if (viewPanel && arrowPanel) {
        arrowPanel->setDepth(viewPanel->depth() + 1);
    }
}

void TechHeroListWnd::onClickCell() {
    show(m_guideArowGo.get(), false);
}

void TechHeroListWnd::onStartTechGrade(const Args& a) {
    const auto id = firstId(a);
    // Events that come before the window's data, or that concern another technology type, are
    // ignored.
    if (!dataHasCome() || !id || !heroRow(*id)) {
        return;
    }
    if (TechWithStateCell* cell = cellOf(*id)) {
        cell->onTechStart();
    }
}

// Finishing a research affects more than its own node: the totals grow and the technologies that
// follow may unlock.
void TechHeroListWnd::onFinsihTechGrade(const Args& a) {
    const auto id = firstId(a);
    if (!dataHasCome() || !id) {
        return;
    }
    const auto* row = heroRow(*id);
    if (!row) {
        return;
    }
    // The totals are redrawn before the node is looked up, so they are updated even when the
    // technology has no node.
    initTop();
    TechWithStateCell* cell = cellOf(*id);
    if (!cell) {
        return;
    }
    cell->onTechEnd();
    // Each following technology that has a node rechecks its lock and upgrade marks; those without
    // one are skipped.
    for (size_t i = 0; i < row->nextids.size(); ++i) {
        if (TechWithStateCell* next = cellOf(row->nextids[i])) {
            next->onPreStateChange();
        }
    }
}

void TechHeroListWnd::onQueueQuit(const Args& a) {
    // Quit events of other queue kinds are dropped by the first argument, because the second is
    // read as a technology id.
    if (!dataHasCome() || a.empty() || argAt<int32_t>(a, 0, 0) != SCENE_QUEUE) {
        return;
    }
    const int32_t id = argAt<int32_t>(a, 1, 0);
    if (!heroRow(id)) {
        return;
    }
    if (TechWithStateCell* cell = cellOf(id)) {
        cell->onTechQuit();
    }
}

void TechHeroListWnd::onCloseWnd(bool pressed) {
    closeAndNextGuide(pressed, WndNameDefine::TECHHEROLIST_WND_NAME);
}

void TechHeroListWnd::toDestory() {
    // The event connections are handed to releaseWnd before the base class tears the window down.
    releaseWnd(m_events);
    BaseWnd::toDestory();
}

} // namespace kt
