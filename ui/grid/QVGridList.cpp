// The grid list's set-up, data, cells and layout; its motion is in QVGridListMotion.cpp.
#include "ui/grid/QVGridList.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridTag.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <unordered_map>

namespace kt {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::ui::UIPanel;
using engine::ui::UIWidget;

namespace {

// Design height assumed for the screen scale when there is no UIRoot.
constexpr float DEFAULT_DESIGN_HEIGHT = 640.0f;

// Whole lines and pages from floating-point arithmetic, safe for any value.
int toInt(double v) {
    // Casting a double outside the int range is undefined in C++, so 3e9 gives 2147483647 here,
    // and NaN or infinity gives 0.
    if (!std::isfinite(v)) {
        return 0;
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}
// Floors before the cast, which alone would cut toward zero: -0.5 gives -1 here but 0 in toInt.
int floorInt(double v) {
    return toInt(std::floor(v));
}
int ceilInt(double v) {
    return toInt(std::ceil(v));
}
// Half of a whole size, in whole units (the integer halves of the layouts).
float halfUnits(int v) {
    // A side of 401 gives 200, not 200.5, so centres fall on whole units.
    const int half = v / 2;
    return static_cast<float>(half);
}
int clampSize(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max()));
}

// Runs a cell's own code and logs a std::exception it throws, so one failing cell doesn't stop the
// loop that fills or places the rest.
template <class F> void guardedCell(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, what);
    }
}

// Where a list stands, for a log line that has to name it.
std::string nodePath(const GameObject* go) {
    std::string out;
    // Built from the leaf upward, as in Root/View/content; the walk ends after 64 names at the
    // latest.
    for (int hops = 0; go && hops < 64; go = go->parent(), ++hops) {
        out = out.empty() ? go->name() : go->name() + "/" + out;
    }
    return out;
}

} // namespace

// ---- helpers ----

float QVGridList::pageLength() const {
    return isVertical() ? static_cast<float>(pitchH()) * static_cast<float>(rows())
                        : static_cast<float>(pitchW()) * static_cast<float>(cols());
}

QVBaseCell* QVGridList::cellOf(const GameObject* go) {
    return go ? go->findComponent<QVBaseCell>() : nullptr;
}

// Maps an item to the object that shows it. With totaladd, item i has cell i. Otherwise the pool
// is used as a ring, and item 14 in a pool of 12 falls on cell 2. Items one pool size apart share
// a cell, so the lines in view must not hold more items than the pool has cells. The result is
// null for a negative index, an empty pool, or an item beyond the cells of a totaladd list.
GameObject* QVGridList::cellObjectFor(int64_t i) const {
    if (i < 0 || m_cells.empty()) {
        return nullptr;
    }
    size_t at = totaladd ? static_cast<size_t>(i) : static_cast<size_t>(i) % m_cells.size();
    return at < m_cells.size() ? m_cells[at].get() : nullptr;
}

QVBaseCell* QVGridList::cellFor(int i) const {
    return cellOf(cellObjectFor(i));
}

Vector3 QVGridList::regularPos(int line, int place) const {
    // Products of a line and a pitch pass the 32-bit range on long lists.
    const auto along = [](int start, int n, int pitch) {
        return static_cast<float>(static_cast<double>(start) + static_cast<double>(n) * static_cast<double>(pitch));
    };
    if (isVertical()) {
        return {along(m_startX, place, cellW), along(m_startY, -line, cellH), 0};
    }
    return {along(m_startX, line, cellW), along(m_startY, -place, cellH), 0};
}

Vector3 QVGridList::cellPositionOf(int index) const {
    const int per = perLine();
    return regularPos(index / per, index % per);
}

void QVGridList::placeCell(GameObject* go, Vector3 pos) const {
    // Re-parenting to the same parent would move the cell to the end of the sibling list.
    if (go->parent() != gameObject()) {
        go->setParent(gameObject());
    }
    go->transform()->setLocalPosition(pos);
}

// An index outside the data leaves the cell as it is. The cell's index is written first, so the
// cell can read it inside SetData.
void QVGridList::giveData(GameObject* go, int64_t i) const {
    QVBaseCell* cell = cellOf(go);
    if (!cell || !m_data || i < 0 || i >= dataLength()) {
        return;
    }
    cell->index = static_cast<int>(i);
    const GridData& d = (*m_data)[static_cast<size_t>(i)];
    guardedCell("grid cell SetData", [&] { cell->SetData(d); });
}

Vector3 QVGridList::position() const {
    return transform()->localPosition();
}

void QVGridList::setPosition(Vector3 p) const {
    transform()->setLocalPosition(p);
}

UIWidget* QVGridList::container() const {
    return m_container.get();
}

// Keeps the size twice: as doubles in the grid and, clamped to int, on the widget. The widget's
// sides are read back because it may hold other values than it was given. containerW and
// containerH compare against them to learn whether someone else has resized the widget since; if
// not, a content 3e9 long is still reported as 3e9 and not as the widget's bounded side.
void QVGridList::setContentSize(double w, double h) {
    m_contentW = std::max(0.0, w);
    m_contentH = std::max(0.0, h);
    if (m_container) {
        m_container->setDimensions(clampSize(static_cast<int64_t>(m_contentW)),
                                   clampSize(static_cast<int64_t>(m_contentH)));
        m_containerSetW = m_container->width();
        m_containerSetH = m_container->height();
    }
}

// The grid's own content size: a widget's sides are bounded, a list's length is not. A size
// given to the widget by someone else wins.
float QVGridList::containerW() const {
    if (!m_container) {
        return 0.0f;
    }
    const int w = m_container->width();
    return static_cast<float>(w == m_containerSetW ? m_contentW : w);
}

float QVGridList::containerH() const {
    if (!m_container) {
        return 0.0f;
    }
    const int h = m_container->height();
    return static_cast<float>(h == m_containerSetH ? m_contentH : h);
}

Vector3 QVGridList::getContainerPos() const {
    return position();
}

engine::Transform* QVGridList::getContainer() const {
    return transform();
}

void QVGridList::destroyCell(GameObject* go) {
    if (!go) {
        return;
    }
    // Detached first, so the cell no longer counts among the content's children, whenever Destroy
    // takes effect.
    go->setParent(nullptr);
    engine::Object::Destroy(go);
}

// ---- set-up ----

void QVGridList::init(QVGridList* othergrid, QVGridTag* showtag) {
    engine::ui::UIRoot* root = engine::ui::UIRoot::first();
    // The scale is list units per screen pixel: a design height of 640 on a screen 1280 pixels
    // high gives 0.5. The screen height is taken as at least 1, so the division is never by zero.
    const float design = root ? static_cast<float>(root->manualHeight()) : DEFAULT_DESIGN_HEIGHT;
    const float screenH = static_cast<float>(std::max(1, engine::ui::Screen::height()));
    m_uiScale = design / screenH;
    m_showtag = Ref<QVGridTag>(showtag);
    InitUiComponent(othergrid);
    // Set after InitUiComponent, which reads the flag to recognise its first run, and before
    // SetData, which would only queue the data without it.
    m_isInit = true;
    if (changePageDis == 0) {
        changePageDis = isVertical() ? cellH : cellW;
    }
    if (m_uiScale > 0.0f) {
        // Turns list units into screen pixels: 136 units at a scale of 0.5 become 272 pixels.
        changePageDis = toInt(static_cast<double>(changePageDis) / static_cast<double>(m_uiScale));
    }
    // Data that came before the set-up has waited in m_data and is shown now. SetData takes its
    // list by value, so it receives a copy of m_data and can assign the member freely.
    if (m_needUpdate && cellPrefabObj) {
        m_needUpdate = false;
        SetData(m_data, 0, true, true);
    }
    m_needUpdate = false;
}

void QVGridList::InitUiComponent(QVGridList* othergrid) {
    GameObject* content = gameObject();
    // With onlyGrid the content gets neither a clipping panel nor a touch widget, and m_width and
    // m_height aren't set here.
    if (!onlyGrid) {
        GameObject* holder = content->parent();
        if (!holder) {
            LoggerHelper::ErrorF("grid list {}: the content has no parent to carry the clipping panel",
                                 content->name());
        } else {
            auto* panel = holder->GetComponent<UIPanel>();
            const bool firstSetUp = !m_isInit;
            if (!panel || !panel->hasClipping()) {
                // The view is the layout's: a holder that clips nothing would show the list over
                // the whole screen from the holder's origin, whatever the window meant.
                LoggerHelper::ErrorF("grid list {}: its layout gives the view no clip region ({} clips nothing)",
                                     nodePath(content), holder->name());
                if (firstSetUp) {
                    m_layoutViewFault = fmt::format("its holder {} clips nothing", holder->name());
                }
            }
            if (!panel) {
                panel = holder->AddComponent<UIPanel>();
            }
            m_panel = Ref<UIPanel>(panel);
            // Read before setClipping turns clipping on, because the checks further down concern
            // the clip the layout itself had.
            const bool clipped = panel->hasClipping();
            panel->setClipping(UIPanel::Clipping::SoftClip);
            engine::Vector2 view = panel->viewSize();
            if (firstSetUp && clipped) {
                m_layoutViewSize = view;
            }
            const engine::ui::Vector4 given = panel->baseClipRegion();
            // Centre and size of a view whose top-left corner is the holder's origin: 400 by 600
            // gives (200, -300, 400, 600).
            const engine::ui::Vector4 shown{view.x * 0.5f, view.y * -0.5f, view.x, view.y};
            if (firstSetUp && clipped && (given.x != shown.x || given.y != shown.y)) {
                // The list hangs its view from the holder's origin as the view's top-left corner;
                // a layout that clips elsewhere shows in its file what the player never sees.
                m_layoutViewFault = fmt::format(
                    "its layout's clip ({}, {}, {}, {}) lies elsewhere than the list shows it ({}, {}, {}, {})",
                    given.x, given.y, given.z, given.w, shown.x, shown.y, shown.z, shown.w);
            }
            panel->setBaseClipRegion(shown);
            m_height = static_cast<float>(toInt(view.y));
            m_width = static_cast<float>(toInt(view.x));

            GameObject* touch = engine::ui::UITools::addChild(holder, "touchwidget");
            // Under the rows: a row's control at the touch widget's depth takes its own taps, and
            // the touch widget the drags that start between rows.
            touch->setAsFirstSibling();
            m_touchcontainer = Ref<GameObject>(touch);
            auto* w = touch->AddComponent<UIWidget>();
            w->setDepth(1);
            w->setDimensions(toInt(m_width), toInt(m_height));
            auto* box = touch->AddComponent<engine::ui::BoxCollider>();
            box->setSize({m_width, m_height, 0});
            box->setCenter({halfUnits(toInt(m_width)), -halfUnits(toInt(m_height)), 0});
            touch->AddComponent<QVDragScrollView>()->scrollView = Ref<QVGridList>(this);
            // A second forwarder on the same object, aimed at the other grid. Its target is set
            // here, so findList won't search the parents for one.
            if (othergrid) {
                touch->AddComponent<QVDragScrollView>()->scrollView = Ref<QVGridList>(othergrid);
            }
            if (!canDrag) {
                touch->SetActive(false);
            }
        }
    }
    auto* w = content->GetComponent<UIWidget>();
    if (!w) {
        w = content->AddComponent<UIWidget>();
    }
    m_container = Ref<UIWidget>(w);
    // Needs m_container, set just above, and records the widget's sides for containerW and
    // containerH.
    setContentSize(0, 0);
    w->setPivot(engine::ui::Pivot::TopLeft);
    setPosition(Vector3::zero());
}

void QVGridList::setDampenMove(float ds, float mm, float ma) {
    dampenSpeed = ds;
    maxMomentum = mm;
    momentumAmount = ma;
}

// Clip region, stored size, touch widget and collider have to change together, or the list would
// show one area and take touches in another. Cells aren't created or moved here: getNeedCells and
// CalcViewCell pick up the new size the next time they run.
void QVGridList::UpdateComponentSize(int width, int height) {
    if (m_panel) {
        m_panel->setBaseClipRegion(
            {halfUnits(width), -halfUnits(height), static_cast<float>(width), static_cast<float>(height)});
    }
    m_width = static_cast<float>(width);
    m_height = static_cast<float>(height);
    if (GameObject* touch = m_touchcontainer.get()) {
        if (auto* w = touch->findComponent<UIWidget>()) {
            w->setDimensions(width, height);
        }
        if (auto* box = touch->findComponent<engine::ui::BoxCollider>()) {
            box->setSize({m_width, m_height, 0});
            box->setCenter({halfUnits(width), -halfUnits(height), 0});
        }
    }
}

void QVGridList::showViewOf(const engine::GameObject* frame) {
    // No frame means going back to the view size the layout had at the first set-up; if none was
    // recorded, the size stays.
    if (!frame) {
        if (m_layoutViewSize) {
            UpdateComponentSize(toInt(m_layoutViewSize->x), toInt(m_layoutViewSize->y));
        }
        return;
    }
    const auto* w = frame->findComponent<UIWidget>();
    if (!w) {
        LoggerHelper::ErrorF("grid list: the view's frame {} has no widget; the view keeps its size", frame->name());
        return;
    }
    const engine::Vector2 size(static_cast<float>(w->width()), static_cast<float>(w->height()));
    if (std::find(m_layoutFrameSizes.begin(), m_layoutFrameSizes.end(), size) == m_layoutFrameSizes.end()) {
        m_layoutFrameSizes.push_back(size);
    }
    UpdateComponentSize(w->width(), w->height());
}

void QVGridList::setContainerSize(int width, int height) {
    setContentSize(width, height);
    setPosition(Vector3::zero());
}

// ---- data ----

void QVGridList::computeCounts() {
    // Ten items in pages of 3 columns and 2 rows give ceil(10 / 6) = 2 pages and, in a vertical
    // list, ceil(10 / 3) = 4 rows. An empty list still counts one page, but no rows. The product
    // of columns and rows is taken in doubles so that it can't overflow an int.
    const auto len = static_cast<double>(dataLength());
    m_maxPage = std::max(1, ceilInt(len / (static_cast<double>(cols()) * static_cast<double>(rows()))));
    if (isVertical()) {
        m_maxRow = ceilInt(len / static_cast<double>(cols()));
    } else {
        m_maxCol = ceilInt(len / static_cast<double>(rows()));
    }
}

// Takes new data and rebuilds the list; init and onCellPrefabLoaded call it again with data that
// had to wait. It can end early in two places with the data kept in m_data: without a template it
// starts the load, and before init it leaves m_needUpdate set. Null data only clears the list,
// while an empty list is cleared and then still goes through the layout. The index counts from 1,
// and 0 selects nothing.
void QVGridList::SetData(std::optional<GridDataList> data, int index, bool needmove, bool needchangepos) {
    m_data = std::move(data);
    if (!m_data || m_data->empty()) {
        ClearCells();
        if (!m_data) {
            return;
        }
    }
    // Kept in members because a call that ends at the missing template is repeated with them after
    // the load.
    m_firstSelectIndex = index;
    m_firstSelectneedmove = needmove;
    computeCounts();
    m_crtPage = 1;
    if (!cellPrefabObj) {
        loadcellPrefab();
        return;
    }
    if (!m_isInit) {
        m_needUpdate = true;
        return;
    }
    reinitcurrentpage();
    ClearInertiaMove(false);
    CalcViewCell();
    // Holds the first line in view once the position is set below; UpdateCellInView measures the
    // next scroll against it.
    m_lastIndex = 0;

    const int per = perLine();
    if (totaladd) {
        if (needchangepos) {
            setPosition(Vector3::zero());
        }
        m_crtPage = std::max(1, pageLimit(index / per));
    } else if (isVertical()) {
        const int p = std::max(1, pageLimit(index / per));
        m_crtPage = p;
        // Where page p starts along the list: 4 rows, page 3 and cellH 136 give 4 * 2 * 136 =
        // 1088. A start within the first view height isn't scrolled to; needchangepos then chooses
        // between the top and the present position.
        const float b = static_cast<float>(rows()) * static_cast<float>(p - 1) * static_cast<float>(cellH);
        if (b > m_height) {
            setPosition({0, b, 0});
            m_lastIndex = floorInt(b / pitchH());
        } else if (needchangepos) {
            setPosition(Vector3::zero());
        } else {
            m_lastIndex = floorInt(std::fabs(position().y) / pitchH());
        }
    } else {
        const int p = std::max(1, pageLimit(index / per));
        m_crtPage = p;
        // Horizontal content moves left to show later pages, so this offset is zero or negative,
        // and its absolute value gives the line.
        const float b = static_cast<float>(cols()) * static_cast<float>(1 - p) * static_cast<float>(cellW);
        if (std::fabs(b) > m_width) {
            setPosition({b, 0, 0});
            m_lastIndex = floorInt(std::fabs(b) / pitchW());
        } else if (needchangepos) {
            setPosition(Vector3::zero());
        } else {
            m_lastIndex = floorInt(std::fabs(position().x) / pitchW());
        }
    }

    // Cells first, then their data, then their places: an irregular layout asks each cell for its
    // size, which may depend on the data it shows.
    CreateCells();
    InitCellDatas();
    InitCellPos(true, -1);
    UpdateContainerSize();

    const int len = dataLength();
    if (m_firstSelectIndex >= 1 && len > 0) {
        if (m_firstSelectneedmove) {
            // The selection counts from 1.
            DirectToIndex(m_firstSelectIndex - 1);
        }
        if (!m_cells.empty()) {
            // The same ring as in cellObjectFor: selection 14 is item 13, which falls on cell 1 in
            // a pool of 12.
            size_t at = static_cast<size_t>(m_firstSelectIndex - 1) % m_cells.size();
            if (QVBaseCell* cell = cellOf(m_cells[at].get())) {
                guardedCell("grid cell OnCellClick", [&] { cell->OnCellClick(); });
            }
        }
    }
    if (m_showtag) {
        // The selection is passed on counting from 0, so a selection of 0 (none) arrives as -1.
        m_showtag->setData(len, m_firstSelectIndex - 1);
    }
    // A position that was kept can lie past the end of a list that has become shorter.
    if (!needchangepos) {
        Docheckanddobound();
    }
}

void QVGridList::loadcellPrefab() {
    // One load at a time. A SetData that comes meanwhile replaces m_data and the selection, and
    // onCellPrefabLoaded shows whatever is there when the load ends.
    if (m_isLoadingPrefab) {
        return;
    }
    if (cellPrefab.empty()) {
        LoggerHelper::Warning("cell prefab name cannot be null!!!!");
        return;
    }
    m_isLoadingPrefab = true;
    static constexpr std::string_view EXT = ".prefab";
    if (cellPrefab.size() < EXT.size() || cellPrefab.compare(cellPrefab.size() - EXT.size(), EXT.size(), EXT) != 0) {
        cellPrefab += EXT;
    }
    // The answer may come after the grid is gone, so the callback holds a Ref it can test and its
    // own copy of the name.
    Ref<QVGridList> self(this);
    std::string name = cellPrefab;
    Services<UIAssets>::call("interface assets", &UIAssets::getResources, {name},
                             [self, name](const std::vector<AssetObject>& objects) {
                                 if (!self) {
                                     // The grid went while its template loaded: give the reference back.
                                     if (!objects.empty() && objects.front()) {
                                         Services<UIAssets>::call("interface assets", &UIAssets::release, name);
                                     }
                                     return;
                                 }
                                 try {
                                     // Noted before the template is used, so _OnDestroy can give
                                     // the reference back under the name it was loaded by.
                                     self->m_loadedPrefabName = name;
                                     self->onCellPrefabLoaded(objects);
                                 } catch (const std::exception& e) {
                                     LoggerHelper::Except(e, "grid list template load");
                                 }
                             });
}

void QVGridList::onCellPrefabLoaded(const std::vector<AssetObject>& objects) {
    // Cleared before the early return below; otherwise one failed load would block every later
    // one.
    m_isLoadingPrefab = false;
    GameObject* tmpl = objects.empty() ? nullptr : dynamic_cast<GameObject*>(objects.front().get());
    if (tmpl) {
        m_loadedPrefab = objects.front();
    } else {
        m_loadedPrefab.reset();
    }
    cellPrefabObj = Ref<GameObject>(tmpl);
    if (!tmpl) {
        // Asking again from here would repeat the same failing load without end; the owner's next
        // SetData tries once more.
        LoggerHelper::ErrorF("grid list {}: the cell template {} gave no object; the list stays empty",
                             gameObject()->name(), cellPrefab);
        return;
    }
    // Repeats the SetData that had to wait for the template, with the selection stored then or by
    // a later call.
    SetData(m_data, m_firstSelectIndex, m_firstSelectneedmove, true);
}

void QVGridList::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    // Gives back only a template this grid loaded itself. When the owner has set cellPrefabObj
    // directly, the name is empty and nothing is released.
    if (!m_loadedPrefabName.empty() && m_loadedPrefab) {
        Services<UIAssets>::call("interface assets", &UIAssets::release, m_loadedPrefabName);
    }
    m_loadedPrefab.reset();
    m_loadedPrefabName.clear();
    cellPrefabObj.reset();
}

int QVGridList::getNeedCells() const {
    if (totaladd || irregularity) {
        return dataLength();
    }
    if (onlyGrid) {
        return cols() * rows();
    }
    if (isVertical()) {
        // The lines that fit, rounded up, and one more because a scrolled view cuts a line at both
        // edges. A height of 600 at a pitch of 136 gives 5 + 1 = 6 lines, or 12 cells with 2
        // columns. CalcViewCell spans at most the same number of lines, so no two items in view
        // fall on one cell of the ring.
        return cols() * (std::max(0, ceilInt(m_height / pitchH())) + 1);
    }
    return rows() * (std::max(0, ceilInt(m_width / pitchW())) + 1);
}

// Brings the pool to the size getNeedCells asks for, destroying cells from the end or cloning the
// template. A new pool size changes which cell an item falls on in the ring, so data and places
// have to be given out again afterwards, as the callers here do.
void QVGridList::CreateCells() {
    if (cellPrefab.empty() && !cellPrefabObj) {
        LoggerHelper::Warning("cell prefab name cannot be null!!!!");
        return;
    }
    if (!cellPrefabObj) {
        return;
    }
    const int need = getNeedCells();
    const int n = need - static_cast<int>(m_cells.size());
    if (n < 0) {
        for (size_t i = static_cast<size_t>(std::max(0, need)); i < m_cells.size(); ++i) {
            destroyCell(m_cells[i].get());
        }
        m_cells.resize(static_cast<size_t>(std::max(0, need)));
    } else if (n > 0) {
        m_cells.reserve(static_cast<size_t>(need));
        for (int i = 0; i < n; ++i) {
            GameObject* go = CreateOneCell();
            if (!go) {
                // The pool then stays short, and cellObjectFor goes by its real size.
                break;
            }
            m_cells.emplace_back(go);
        }
    }
}

GameObject* QVGridList::CreateOneCell() {
    GameObject* go = engine::ui::UITools::addChild(gameObject(), cellPrefabObj.get());
    if (!go) {
        return nullptr;
    }
    // Made active before the subscribers run, since the template it is cloned from may itself be
    // hidden.
    go->SetActive(true);
    OnCreateCell.emitAs("grid OnCreateCell", go);
    // Every cell object carries a cell component, also when a subscriber failed to add one.
    if (!cellOf(go)) {
        go->AddComponent<QVBaseCell>();
    }
    return go;
}

bool QVGridList::CalcViewCell() {
    int first = 0;
    int last = 0;
    if (totaladd) {
        first = 0;
        last = (isVertical() ? m_maxRow : m_maxCol) - 1;
        (isVertical() ? m_viewRow : m_viewCol) = {first, last};
        return true;
    }
    int maxLine = 0;
    int count = 0;
    if (isVertical()) {
        const float y = position().y;
        first = y > 0 ? floorInt(y / pitchH()) : 0;
        count = ceilInt(m_height / pitchH());
        maxLine = m_maxRow;
    } else {
        const float x = position().x;
        first = x < 0 ? floorInt(-x / pitchW()) : 0;
        count = ceilInt(m_width / pitchW());
        maxLine = m_maxCol;
    }
    last = first + count;
    if (last >= maxLine - 1) {
        last = maxLine - 1;
        first = std::max(0, maxLine - 1 - count);
    }
    if (last < first) {
        last = first;
    }
    auto& view = isVertical() ? m_viewRow : m_viewCol;
    if (view[0] == first && view[1] == last) {
        return false;
    }
    view = {first, last};
    return true;
}

// Hands each item in view to its cell without placing it; InitCellPos places the cells and hides
// those left over, so it has to follow. The last line may be only partly filled, hence the skip
// past the data's end.
void QVGridList::InitCellDatas() {
    CalcViewCell();
    const auto view = isVertical() ? m_viewRow : m_viewCol;
    const int per = perLine();
    const int len = dataLength();
    for (int j = view[0]; j <= view[1]; ++j) {
        for (int k = 0; k < per; ++k) {
            const int64_t i = static_cast<int64_t>(j) * per + k;
            if (i >= len) {
                continue;
            }
            if (GameObject* go = cellObjectFor(i)) {
                if (!go->activeSelf()) {
                    go->SetActive(true);
                }
                giveData(go, i);
            }
        }
    }
}

// Places the items in view. With isfirst, each placed cell also gets scale 1 and OnCellPosFinish;
// otherwise only the one whose running number equals newadd does, and -1 matches none. In a
// totaladd list that number is the item's index as long as no cell is missing, because the lines
// are laid out from 0.
void QVGridList::InitCellPos(bool isfirst, int newadd) {
    CalcViewCell();
    const auto view = isVertical() ? m_viewRow : m_viewCol;
    const int per = perLine();
    const int len = dataLength();
    const size_t poolSize = m_cells.size();
    int placed = 0;
    int64_t contentLength = 0;
    auto runX = static_cast<float>(m_startX);
    auto runY = static_cast<float>(m_startY);
    for (int j = view[0]; j <= view[1]; ++j) {
        for (int k = 0; k < per; ++k) {
            const int64_t i = static_cast<int64_t>(j) * per + k;
            if (i < len) {
                GameObject* go = cellObjectFor(i);
                if (!go) {
                    continue;
                }
                Vector3 pos;
                if (irregularity) {
                    size_t p = totaladd ? static_cast<size_t>(i) : static_cast<size_t>(i) % poolSize;
                    QVBaseCell* before = p > 0 ? cellOf(m_cells[p - 1].get()) : nullptr;
                    QVBaseCell* self = cellOf(go);
                    if (isVertical()) {
                        if (before) {
                            // A cell starts where the one before it ends: heights of 100 and 60
                            // put the second cell 100 and the third 160 below the first.
                            runY -= static_cast<float>(before->GetContentHeight());
                        }
                        if (k == 0 && self) {
                            contentLength += self->GetContentHeight();
                        }
                        pos = {static_cast<float>(m_startX), runY, 0};
                    } else {
                        if (before) {
                            runX += static_cast<float>(before->GetContentWidth());
                        }
                        if (k == 0 && self) {
                            contentLength += self->GetContentWidth();
                        }
                        pos = {runX, static_cast<float>(m_startY), 0};
                    }
                } else {
                    pos = regularPos(j, k);
                }
                placeCell(go, pos);
                if (isfirst || placed == newadd) {
                    go->transform()->setLocalScale(Vector3::one());
                    if (QVBaseCell* cell = cellOf(go)) {
                        guardedCell("grid cell OnCellPosFinish", [&] { cell->OnCellPosFinish(); });
                    }
                }
                ++placed;
            } else if (!totaladd) {
                // Places after the last item: 10 items in 3 columns leave places 10 and 11 empty,
                // and their cells may still show older items.
                if (GameObject* go = cellObjectFor(i)) {
                    go->SetActive(false);
                }
            }
        }
    }
    // With fewer items than cells, item i sits on cell i, so the cells from the data's end on have
    // nothing to show.
    if (!totaladd && static_cast<int>(poolSize) > len) {
        for (size_t i = static_cast<size_t>(std::max(0, len)); i < poolSize; ++i) {
            if (GameObject* go = m_cells[i].get()) {
                go->SetActive(false);
            }
        }
    }
    if (irregularity) {
        if (isVertical()) {
            setContentSize(static_cast<double>(cols()) * cellW, static_cast<double>(contentLength));
        } else {
            setContentSize(static_cast<double>(contentLength), floorInt(m_height));
        }
    } else {
        UpdateContainerSize();
    }
}

void QVGridList::UpdateContainerSize() {
    if (!m_container) {
        return;
    }
    if (irregularity) {
        // An irregular list has no fixed pitch to multiply by, so the cells' own sizes are added
        // up.
        int64_t sum = 0;
        for (auto& c : m_cells) {
            if (QVBaseCell* cell = cellOf(c.get())) {
                sum += isVertical() ? cell->GetContentHeight() : cell->GetContentWidth();
            }
        }
        if (isVertical()) {
            setContentSize(floorInt(m_width), static_cast<double>(sum));
        } else {
            setContentSize(static_cast<double>(sum), floorInt(m_height));
        }
        return;
    }
    // The content is sized in whole pages, with empty places counted: 10 items in pages of 3 by 2
    // with cellH 136 take 2 pages * 2 rows * 136 = 544.
    const auto pages = static_cast<double>(std::max(0, m_maxPage));
    if (isVertical()) {
        setContentSize(static_cast<double>(colNum) * cellW, static_cast<double>(rowNum) * pages * cellH);
    } else {
        setContentSize(pages * colNum * cellW, static_cast<double>(rowNum) * cellH);
    }
}

void QVGridList::UpdateCellInView(bool isForce) {
    const int len = dataLength();
    // Stands before the early returns below, so active title cells hear of each call, even when no
    // line has changed.
    if (istitlecell && len > 0 && !m_cells.empty()) {
        for (auto& c : m_cells) {
            GameObject* go = c.get();
            if (go && go->activeInHierarchy()) {
                if (QVBaseCell* cell = cellOf(go)) {
                    guardedCell("title cell in-view update", [&] { cell->OverrideUpdateCellInView(isForce); });
                }
            }
        }
    }
    // These lists hold a cell for each item or a fixed block of cells, so scrolling never hands a
    // cell another item.
    if (totaladd || len == 0 || m_cells.empty() || irregularity || onlyGrid) {
        return;
    }
    if (!CalcViewCell() && !isForce) {
        return;
    }
    const auto view = isVertical() ? m_viewRow : m_viewCol;
    const int first = view[0];
    const int last = view[1];
    const int prev = m_lastIndex;
    m_lastIndex = first;
    const int d = prev - first;
    const int per = perLine();
    for (int j = first; j <= last; ++j) {
        const bool fresh = isForce || (d >= 1 && j - first < d) || (d < 0 && last - j < -d);
        if (!fresh) {
            continue;
        }
        for (int k = 0; k < per; ++k) {
            const int64_t i = static_cast<int64_t>(j) * per + k;
            if (i >= len) {
                continue;
            }
            GameObject* go = cellObjectFor(i);
            if (!go) {
                continue;
            }
            if (!go->activeSelf()) {
                go->SetActive(true);
            }
            giveData(go, i);
            placeCell(go, regularPos(j, k));
            go->transform()->setLocalScale(Vector3::one());
        }
    }
}

// Runs after an item is added or removed and before the cells follow. The counts come first,
// because the content size and CalcViewCell are worked out from them.
void QVGridList::onDataNumsChange() {
    computeCounts();
    if (!irregularity) {
        UpdateContainerSize();
    }
    Docheckanddobound();
    CalcViewCell();
}

void QVGridList::AddData(const GridData& onedata, bool isfollow, const GridDataLess& onSortFun) {
    GridDataList next = m_data ? *m_data : GridDataList{};
    next.push_back(onedata);
    if (onSortFun) {
        std::stable_sort(next.begin(), next.end(), onSortFun);
    }
    m_data = std::move(next);
    int i = 0;
    for (size_t p = 0; p < m_data->size(); ++p) {
        // Sorting may have moved the new item, so its index is looked up; among equal items the
        // first one is taken.
        if ((*m_data)[p] == onedata) {
            i = static_cast<int>(p);
            break;
        }
    }
    onDataNumsChange();
    if (totaladd) {
        GameObject* go = cellPrefabObj ? CreateOneCell() : nullptr;
        if (!go) {
            LoggerHelper::WarningF("grid list {}: no cell template; the added item has no cell", gameObject()->name());
        } else {
            placeCell(go, go->transform()->localPosition());
            go->transform()->setLocalScale(Vector3::one());
            giveData(go, i);
            // The cell goes in at its item's index, so that cell i goes on showing item i, and the
            // cells behind it are renumbered. An item added at 2 to a list of 5 turns cells 2 to 4
            // into 3 to 5.
            size_t at = std::min(static_cast<size_t>(i), m_cells.size());
            m_cells.insert(m_cells.begin() + static_cast<std::ptrdiff_t>(at), Ref<GameObject>(go));
            for (size_t p = at + 1; p < m_cells.size(); ++p) {
                if (QVBaseCell* cell = cellOf(m_cells[p].get())) {
                    cell->index = static_cast<int>(p);
                }
            }
        }
        // Only the new cell gets OnCellPosFinish; the others just move to their new places.
        InitCellPos(false, i);
    } else {
        // A pool that never had its cells (or an irregular pool, which holds one per item) is
        // brought to its size first; otherwise the new item has no cell to show it.
        if (static_cast<int>(m_cells.size()) < getNeedCells()) {
            CreateCells();
        }
        InitCellDatas();
        InitCellPos(true, -1);
        if (!irregularity) {
            UpdateContainerSize();
        }
    }
    if (isfollow) {
        DirectToIndex(i);
    }
}

void QVGridList::RemoveCellByData(const GridData& onedata) {
    // Empty data, or an item that isn't in the list, changes nothing. Of several equal items the
    // first is removed.
    if (!onedata || !m_data) {
        return;
    }
    auto it = std::find(m_data->begin(), m_data->end(), onedata);
    if (it == m_data->end()) {
        return;
    }
    const size_t i = static_cast<size_t>(it - m_data->begin());
    GridDataList next = *m_data;
    next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
    m_data = std::move(next);
    onDataNumsChange();
    if (totaladd) {
        if (i < m_cells.size()) {
            destroyCell(m_cells[i].get());
            m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(i));
            for (size_t p = i; p < m_cells.size(); ++p) {
                if (QVBaseCell* cell = cellOf(m_cells[p].get())) {
                    cell->index = static_cast<int>(p);
                }
            }
        }
    } else {
        // The pool keeps its cells and takes the items that moved up; InitCellPos then hides a
        // cell left without one.
        InitCellDatas();
    }
    InitCellPos(false, -1);
}

void QVGridList::RemoveChildCellByIndex(int index) {
    if (!m_data || index < 0 || index >= dataLength()) {
        return;
    }
    GridData item = (*m_data)[static_cast<size_t>(index)];
    RemoveCellByData(item);
}

// Sorts the data if a rule is given, then puts the cells in the order of the items they show.
// Cells are matched through GetData, so a cell that returns nothing can't be matched and is
// destroyed. A totaladd list only moves its cells, while a pooled list is brought back to its size
// and given its data anew.
void QVGridList::ReOrderCells(const GridDataLess& onSortFun) {
    if (onSortFun && m_data) {
        GridDataList next = *m_data;
        std::stable_sort(next.begin(), next.end(), onSortFun);
        m_data = std::move(next);
    }
    // Each item takes the first cell (not yet taken) that shows it.
    std::unordered_map<GridData, std::vector<size_t>, GridDataHash> byData;
    for (size_t c = 0; c < m_cells.size(); ++c) {
        if (QVBaseCell* cell = cellOf(m_cells[c].get())) {
            GridData d = cell->GetData();
            if (d) {
                byData[d].push_back(c);
            }
        }
    }
    std::vector<bool> taken(m_cells.size(), false);
    std::vector<Ref<GameObject>> next;
    next.reserve(m_cells.size());
    if (m_data) {
        std::unordered_map<GridData, size_t, GridDataHash> used;
        for (size_t p = 0; p < m_data->size(); ++p) {
            const GridData& item = (*m_data)[p];
            if (!item) {
                continue;
            }
            auto found = byData.find(item);
            if (found == byData.end()) {
                continue;
            }
            // Counts the cells already used for this item, so equal items get different cells:
            // items A, B, A with cells showing A, A, B take cells 0, 2 and 1.
            size_t& u = used[item];
            if (u >= found->second.size()) {
                continue;
            }
            size_t c = found->second[u++];
            taken[c] = true;
            if (QVBaseCell* cell = cellOf(m_cells[c].get())) {
                cell->index = static_cast<int>(p);
            }
            next.push_back(m_cells[c]);
        }
    }
    // Cells that show no item leave the list; nothing would reach them again.
    for (size_t c = 0; c < m_cells.size(); ++c) {
        if (!taken[c]) {
            destroyCell(m_cells[c].get());
        }
    }
    m_cells = std::move(next);
    if (totaladd) {
        InitCellPos(false, -1);
    } else {
        if (static_cast<int>(m_cells.size()) < getNeedCells()) {
            CreateCells();
        }
        InitCellDatas();
        InitCellPos(true, -1);
    }
}

// Resets page and motion and takes the cells off the screen: a totaladd list destroys them, while
// a pool only hides them for the next SetData to use again. m_data isn't touched here.
void QVGridList::ClearCells() {
    reinitcurrentpage();
    ClearInertiaMove(false);
    if (m_cells.empty()) {
        return;
    }
    if (totaladd) {
        for (auto& c : m_cells) {
            destroyCell(c.get());
        }
        m_cells.clear();
    } else {
        for (auto& c : m_cells) {
            if (GameObject* go = c.get()) {
                go->SetActive(false);
            }
        }
    }
    m_maxPage = 0;
    m_crtPage = 0;
    m_maxRow = 0;
    m_maxCol = 0;
}

// Lays the cells out again at their present sizes, for instance after the content of one has
// grown, and resizes the content to match.
void QVGridList::UpdateCellPos() {
    InitCellPos(false, -1);
    UpdateContainerSize();
    if (checkanddobound()) {
        DragEndTween(0.15f, false, 0.1f, 2.0f);
    }
}

// ---- look-ups ----

QVBaseCell* QVGridList::GetCellById(const GridDataId& id) const {
    // By default, data that is neither a number nor a text yields this same empty id, so without
    // the check it would match the first such cell.
    if (std::holds_alternative<std::monostate>(id)) {
        return nullptr;
    }
    // Only existing cells are searched. In a pooled list an item far out of view has no cell, and
    // the answer is null even though the item is in the data.
    for (auto& c : m_cells) {
        QVBaseCell* cell = cellOf(c.get());
        if (cell && cell->GetData() && cell->GetDataId() == id) {
            return cell;
        }
    }
    return nullptr;
}

QVBaseCell* QVGridList::GetCellByIndex(int index) const {
    if (!m_data || index < 0 || index >= dataLength()) {
        return nullptr;
    }
    for (auto& c : m_cells) {
        QVBaseCell* cell = cellOf(c.get());
        // The index written by giveData is compared, not the place in m_cells: in a pool of 12,
        // cell 2 may be showing item 14.
        if (cell && cell->index == index) {
            return cell;
        }
    }
    return nullptr;
}

std::vector<QVBaseCell*> QVGridList::GetAllCells() const {
    std::vector<QVBaseCell*> out;
    for (auto& c : m_cells) {
        GameObject* go = c.get();
        // Hidden pool cells may still hold old data, so they are left out. The result is in pool
        // order, which is no longer item order once the ring has turned.
        if (!go || !go->activeInHierarchy()) {
            continue;
        }
        QVBaseCell* cell = cellOf(go);
        if (cell && cell->GetData()) {
            out.push_back(cell);
        }
    }
    return out;
}

} // namespace kt
