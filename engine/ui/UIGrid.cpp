/*
 * Arranges an object's children in rows or columns of equal cells, or snaps each to the nearest
 * cell. A layout collects and sorts the children, computes all target positions, shifts them for
 * the pivot, then applies them and tells its listeners. It runs at Start and again from Update
 * after repositionNow is set, so several requests before an Update cost one layout.
 */
#include "engine/ui/UIGrid.h"

#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProps.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
// These texts are what saved properties contain, so renaming one breaks the link to existing data.
constexpr std::array<std::string_view, 3> ARRANGEMENT_NAMES = {"Horizontal", "Vertical", "CellSnap"};
constexpr std::array<std::string_view, 5> SORTING_NAMES = {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"};
} // namespace

std::vector<GameObject*> UIGrid::getChildList() const {
    std::vector<GameObject*> list;
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* c = go->child(i);
        // A child awaiting destruction is still in the hierarchy; skipping it lets the others
        // close the gap at once.
        if (c->isDestroyPending()) {
            continue;
        }
        // Looks at the child's own flag, not its ancestors', so children of a deactivated grid
        // still count.
        if (!hideInactive || c->activeSelf()) {
            list.push_back(c);
        }
    }
    sortChildren(list, sorting, onCustomSort);
    return list;
}

// The sorts are stable, so children that compare equal keep their hierarchy order.
void UIGrid::sortChildren(std::vector<GameObject*>& list, Sorting sorting,
                          const std::function<bool(GameObject*, GameObject*)>& custom) {
    switch (sorting) {
    case Sorting::None:
        break;
    case Sorting::Alphabetic:
        // Compares names character by character: "Item10" comes before "Item2".
        std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
        break;
    case Sorting::Horizontal:
        std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) {
            return a->transform()->localPosition().x < b->transform()->localPosition().x;
        });
        break;
    case Sorting::Vertical:
        std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) {
            // Larger y is higher up, so this puts the topmost child first.
            return a->transform()->localPosition().y > b->transform()->localPosition().y;
        });
        break;
    case Sorting::Custom:
        if (custom) {
            // The comparison must be a strict ordering that returns false for equal elements, as
            // std::stable_sort requires.
            std::stable_sort(list.begin(), list.end(), custom);
        }
        break;
    }
}

// Indexes the filtered and sorted list, not the raw children, and rebuilds it on every call.
GameObject* UIGrid::getChild(size_t index) const {
    auto list = getChildList();
    return index < list.size() ? list[index] : nullptr;
}

void UIGrid::reposition() {
    std::vector<GameObject*> list = getChildList();
    std::vector<Vector3> pos(list.size());
    float maxX = 0, minY = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Vector3 p = list[i]->transform()->localPosition();
        if (arrangement == Arrangement::CellSnap) {
            if (cellWidth > 0) {
                // With a width of 100, x = 149 goes to 100 and x = 150 to 200. The check on the
                // width avoids dividing by zero.
                p.x = std::round(p.x / cellWidth) * cellWidth;
            }
            if (cellHeight > 0) {
                p.y = std::round(p.y / cellHeight) * cellHeight;
            }
            pos[i] = p;
            continue;
        }
        size_t line = maxPerLine > 0 ? i / static_cast<size_t>(maxPerLine) : 0;
        size_t at = maxPerLine > 0 ? i % static_cast<size_t>(maxPerLine) : i;
        float x, y;
        if (arrangement == Arrangement::Horizontal) {
            x = cellWidth * static_cast<float>(at);
            y = -cellHeight * static_cast<float>(line);
        } else {
            x = cellWidth * static_cast<float>(line);
            y = -cellHeight * static_cast<float>(at);
        }
        // Only x and y are laid out; the child keeps its depth position.
        pos[i] = {x, y, p.z};
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
    }
    if (arrangement != Arrangement::CellSnap && pivot != Pivot::TopLeft) {
        Vector2 po = pivotOffset(pivot);
        // The extents run between the first and last cell positions. Three columns of 100 give
        // maxX = 200, so an offset of 0.5 shifts x by 100, to -100, 0 and 100. Since minY is zero
        // or negative, subtracting dy moves the cells up.
        float dx = maxX * po.x;
        float dy = minY * (1.0f - po.y);
        for (auto& p : pos) {
            p.x -= dx;
            p.y -= dy;
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (animateSmoothly) {
            SpringPosition::begin(list[i], pos[i], 15.0f);
        } else {
            list[i]->transform()->setLocalPosition(pos[i]);
        }
    }
    if (keepWithinPanel) {
        if (UIPanel* p = UIPanel::find(gameObject())) {
            p->constrainTargetToBounds(gameObject(), true);
        }
    }
    onReposition.emitAs("grid reposition");
}

void UIGrid::Start() {
    m_started = true;
    reposition();
}

void UIGrid::Update() {
    if (repositionNow) {
        // Cleared before the layout, so a request made by an onReposition handler survives until
        // the next Update.
        repositionNow = false;
        reposition();
    }
}

void UIGrid::loadProperties(const JsonValue& p) {
    props::loadEnabled(*this, p);
    arrangement = props::getEnum(p, "arrangement", arrangement, ARRANGEMENT_NAMES);
    sorting = props::getEnum(p, "sorting", sorting, SORTING_NAMES);
    pivot = props::getEnum(p, "pivot", pivot, props::PIVOT_NAMES);
    // A negative limit becomes 0, which means no limit.
    maxPerLine = std::max(0, props::getInt(p, "maxPerLine", maxPerLine));
    cellWidth = props::getFloat(p, "cellWidth", cellWidth);
    cellHeight = props::getFloat(p, "cellHeight", cellHeight);
    animateSmoothly = props::getBool(p, "animateSmoothly", animateSmoothly);
    hideInactive = props::getBool(p, "hideInactive", hideInactive);
    keepWithinPanel = props::getBool(p, "keepWithinPanel", keepWithinPanel);
}

// The arrangement, line limit and cell size are written even at their defaults; the other settings
// only when they differ.
void UIGrid::saveProperties(JsonValue& p) const {
    props::saveEnabled(*this, p);
    p.set("arrangement", std::string(props::enumName(arrangement, ARRANGEMENT_NAMES)));
    if (sorting != Sorting::None) {
        p.set("sorting", std::string(props::enumName(sorting, SORTING_NAMES)));
    }
    if (pivot != Pivot::TopLeft) {
        p.set("pivot", std::string(props::enumName(pivot, props::PIVOT_NAMES)));
    }
    p.set("maxPerLine", maxPerLine);
    p.set("cellWidth", static_cast<double>(cellWidth));
    p.set("cellHeight", static_cast<double>(cellHeight));
    if (animateSmoothly) {
        p.set("animateSmoothly", true);
    }
    if (hideInactive) {
        p.set("hideInactive", true);
    }
    if (keepWithinPanel) {
        p.set("keepWithinPanel", true);
    }
}

} // namespace kt::engine::ui
