#pragma once
// A grid layout: places the children of its object in lines of `maxPerLine` (0: one line) at the
// cell pitch, from the top left (x grows right, y grows down), then shifts them by the pivot
// (TopLeft: no shift; Center: the block centred on the grid). Horizontal fills lines left to
// right, Vertical fills columns top to bottom, CellSnap only snaps each child to the nearest cell.
// Children are taken in sibling order (only active ones with hideInactive), sorted when a sorting
// is set (stably). A reposition asked for by `repositionNow` happens at the grid's next Update.
#include "engine/Signal.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIWidgetContainer.h"

#include <functional>
#include <vector>

namespace kt::engine::ui {

class UIGrid : public UIWidgetContainer {
public:
    enum class Arrangement { Horizontal, Vertical, CellSnap };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    bool repositionNow = false;
    // A strict "comes before" for Sorting::Custom.
    std::function<bool(GameObject*, GameObject*)> onCustomSort;
    Signal<> onReposition;

    std::vector<GameObject*> getChildList() const;
    // Orders a child list by a sorting (Custom by `custom`, left alone without one).
    static void sortChildren(std::vector<GameObject*>& list, Sorting sorting,
                             const std::function<bool(GameObject*, GameObject*)>& custom);
    GameObject* getChild(size_t index) const;
    void reposition();

    void Start() override;
    void Update() override;

    std::string_view typeName() const override { return "UIGrid"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

private:
    bool m_started = false;
};

} // namespace kt::engine::ui
