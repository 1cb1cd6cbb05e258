/*
 * Builds a scroll view that shows one template copy per value. Awake measures the clip area, finds
 * or creates the "Grid" child with its layout and, when asked, fits the scroll bars; the bars come
 * last because they are placed by the measured panel size. After that, each setList destroys the
 * old cells, has InitList make new ones and lays them out. loadProperties and saveProperties carry
 * the settings by name.
 */
#include "ui/grid/GridList.h"

#include "core/log/LoggerHelper.h"
#include "engine/AssetBundle.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"

#include <stdexcept>
#include <string>

namespace kt {

using engine::GameObject;
using engine::Ref;
using engine::ui::UIPanel;

namespace {

constexpr std::array<std::string_view, 3> ARRANGEMENT_NAMES = {"Horizontal", "Vertical", "CellSnap"};
// In the order of UseScrollerBarType's values, 0 to 4. Layouts are saved with these texts, so a
// new value needs its name at the matching position.
constexpr std::array<std::string_view, 5> BAR_TYPE_NAMES = {"NONE", "ONLY_VERTICAL", "ONLY_HORIZONTAL", "BOTH", "AUTO"};

// Detached first, so that a layout pass in the same frame no longer counts it.
void detachAndDestroy(GameObject* go) {
    if (go) {
        go->setParent(nullptr);
        engine::Object::Destroy(go);
    }
}

} // namespace

void GridList::Awake() {
    ReSetCollider();
    ResetGrid();
    if (ControlVO.autoScrollerBar) {
        ReSetScrollerBar();
    }
    // Without a template Awake ends here by exception, so an OtherSet override can count on having
    // one.
    if (!GridCellType) {
        throw std::invalid_argument("GridCellType cannot be null");
    }
    OtherSet();
}

void GridList::ReSetCollider() {
    GameObject* go = gameObject();
    auto* panel = go->GetComponent<UIPanel>();
    if (!panel) {
        panel = go->AddComponent<UIPanel>();
    }
    if (panel->clipping() != UIPanel::Clipping::SoftClip) {
        panel->setClipping(UIPanel::Clipping::SoftClip);
    }
    const engine::ui::Vector4 region = panel->baseClipRegion();
    panelW = region.z;
    panelH = region.w;
    auto* box = go->GetComponent<engine::ui::BoxCollider>();
    if (!box) {
        box = go->AddComponent<engine::ui::BoxCollider>();
    }
    box->setSize({panelW, panelH, 1});
    selfCollider = Ref<engine::ui::BoxCollider>(box);
}

void GridList::ResetGrid() {
    GameObject* go = gameObject();
    GameObject* g = go->findChildExact("Grid");
    if (!g) {
        g = engine::ui::UITools::addChild(go, "Grid");
    }
    grid = Ref<GameObject>(g);
    auto* layout = g->GetComponent<engine::ui::UIGrid>();
    if (!layout) {
        layout = g->AddComponent<engine::ui::UIGrid>();
    }
    // Overwrites what a layout's own UIGrid had. The copy is made only here, so a later change to
    // the cell size in ControlVO resizes new cells but not the spacing between them.
    layout->cellHeight = ControlVO.CellH;
    layout->cellWidth = ControlVO.CellW;
    layout->arrangement = ControlVO.gridDirecteion;
    layout->maxPerLine = ControlVO.MultiLine;
    uigrid = Ref<engine::ui::UIGrid>(layout);
}

// Brings the bars in line with UScrollerBarType: removes the unwanted, creates the missing, then
// places them. A wanted bar that is already linked is kept and only moved.
void GridList::ReSetScrollerBar() {
    bool wantH = false;
    bool wantV = false;
    switch (ControlVO.UScrollerBarType) {
    case UseScrollerBarType::NONE:
        break;
    case UseScrollerBarType::ONLY_VERTICAL:
        wantV = true;
        break;
    case UseScrollerBarType::ONLY_HORIZONTAL:
        wantH = true;
        break;
    case UseScrollerBarType::BOTH:
        wantH = wantV = true;
        break;
    // Follows the scroll view's movement: a customMovement of (0, 1) asks for a vertical bar only.
    case UseScrollerBarType::AUTO:
        wantH = customMovement.x > 0;
        wantV = customMovement.y > 0;
        break;
    }
    if (!wantH && horizontalScrollBar()) {
        detachAndDestroy(horizontalScrollBar()->gameObject());
        setHorizontalScrollBar(nullptr);
    }
    if (!wantV && verticalScrollBar()) {
        detachAndDestroy(verticalScrollBar()->gameObject());
        setVerticalScrollBar(nullptr);
    }
    if (!wantH && !wantV) {
        return;
    }
    // New bars become siblings of the list, not children, so they neither scroll with its content
    // nor get clipped by its panel.
    GameObject* parent = gameObject()->parent();
    auto make = [parent](const char* path, const char* name) -> engine::ui::UIProgressBar* {
        engine::AssetRef<engine::Object> res = engine::Resources::Load(path);
        GameObject* copy = res ? engine::Instantiate(res.get(), parent) : nullptr;
        if (!copy) {
            LoggerHelper::ErrorF("grid list: the built-in scroll bar {} is missing", path);
            return nullptr;
        }
        copy->setName(name);
        auto* bar = copy->findComponent<engine::ui::UIScrollBar>();
        if (!bar) {
            LoggerHelper::ErrorF("grid list: the built-in scroll bar {} has no scroll bar", path);
        }
        return bar;
    };
    if (wantH && !horizontalScrollBar()) {
        setHorizontalScrollBar(make(SCROLL_BAR_H, "GridListScrollBarH"));
    }
    if (wantV && !verticalScrollBar()) {
        setVerticalScrollBar(make(SCROLL_BAR_V, "GridListScrollBarV"));
    }
    // The bars sit half the panel size from the list's origin: a list at (100, 50) with a 600 by
    // 400 panel has them at (100, -150) and (400, 50).
    const engine::Vector3 at = transform()->localPosition();
    if (auto* h = horizontalScrollBar()) {
        h->transform()->setLocalPosition({at.x, at.y - panelH * 0.5f, 0});
    }
    if (auto* v = verticalScrollBar()) {
        v->transform()->setLocalPosition({at.x + panelW * 0.5f, at.y, 0});
    }
}

void GridList::setList(const std::vector<GridVOPtr>& gridArr) {
    for (auto& c : ChildList) {
        detachAndDestroy(c.get());
    }
    ChildList.clear();
    InitList(gridArr);
    // The cells are laid out before the scroll bars are updated, because the bars depend on the
    // extent of the content.
    if (uigrid) {
        uigrid->reposition();
    }
    updateScrollbars(true);
}

void GridList::InitList(const std::vector<GridVOPtr>& gridArr) {
    GameObject* g = grid.get();
    // Before Awake has set up the grid there is nowhere to put cells, so the values are dropped,
    // not kept for later.
    if (!g || !GridCellType) {
        return;
    }
    int n = FIRST_CELL_NUMBER;
    for (const auto& value : gridArr) {
        GameObject* cell = engine::ui::UITools::addChild(g, GridCellType.get());
        if (!cell) {
            continue;
        }
        cell->setName("GridListCell_" + std::to_string(n));
        auto* w = cell->findComponent<engine::ui::UIWidget>();
        if (!w) {
            w = cell->AddComponent<engine::ui::UIWidget>();
        }
        w->setDimensions(static_cast<int>(ControlVO.CellW), static_cast<int>(ControlVO.CellH));
        // Numbers rise by 2 and the depth is the number plus one: GridListCell_5100 has depth 5101
        // and GridListCell_5102 has 5103, so later cells draw above earlier ones.
        w->setDepth(n + 1);
        if (auto* gc = cell->findComponent<GridCell>()) {
            gc->setScrollView(this);
            // A cell that throws on its value is logged and stays in the list, so one bad value
            // does not stop the rest.
            try {
                gc->setData(value);
            } catch (const std::exception& e) {
                LoggerHelper::Except(e, "grid cell setData");
            }
        }
        ChildList.emplace_back(cell);
        n += 2;
    }
}

void GridList::loadProperties(const engine::JsonValue& p) {
    UIScrollView::loadProperties(p);
    namespace props = engine::ui::props;
    // Each setting's current value is its fallback, so a key left out changes nothing.
    ControlVO.CellH = props::getFloat(p, "CellH", ControlVO.CellH);
    ControlVO.CellW = props::getFloat(p, "CellW", ControlVO.CellW);
    ControlVO.MultiLine = props::getInt(p, "MultiLine", ControlVO.MultiLine);
    ControlVO.gridDirecteion = props::getEnum(p, "gridDirecteion", ControlVO.gridDirecteion, ARRANGEMENT_NAMES);
    ControlVO.UScrollerBarType = props::getEnum(p, "UScrollerBarType", ControlVO.UScrollerBarType, BAR_TYPE_NAMES);
    ControlVO.autoScrollerBar = props::getBool(p, "autoScrollerBar", ControlVO.autoScrollerBar);
    props::loadLink(p, "GridCellType", [this](GameObject* go) { GridCellType = Ref<GameObject>(go); });
}

void GridList::saveProperties(engine::JsonValue& p) const {
    UIScrollView::saveProperties(p);
    namespace props = engine::ui::props;
    p.set("CellH", static_cast<double>(ControlVO.CellH));
    p.set("CellW", static_cast<double>(ControlVO.CellW));
    p.set("MultiLine", ControlVO.MultiLine);
    p.set("gridDirecteion", std::string(props::enumName(ControlVO.gridDirecteion, ARRANGEMENT_NAMES)));
    p.set("UScrollerBarType", std::string(props::enumName(ControlVO.UScrollerBarType, BAR_TYPE_NAMES)));
    p.set("autoScrollerBar", ControlVO.autoScrollerBar);
    props::saveLink(p, "GridCellType", GridCellType.get());
}

} // namespace kt
