#pragma once
// The simple grid list: one cell object per value, on the toolkit's own scroll view and grid
// layout. Set up once at creation from its settings; each setList rebuilds every cell. Cells are
// copies of a template carrying a GridCell (a drag-to-scroll component that passes drags on the
// cell to the list).
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"

#include <memory>
#include <vector>

namespace kt {

namespace engine::ui {
class BoxCollider;
}

// A value of a simple grid list: its position in its list.
class GridVO {
public:
    virtual ~GridVO() = default;
    int index = 0;
};
using GridVOPtr = std::shared_ptr<GridVO>;

class GridCell : public engine::ui::UIDragScrollView {
public:
    // The position of its value, or 0 without one.
    int index() const { return data ? data->index : 0; }
    virtual void setData(GridVOPtr value) { data = std::move(value); }
    const GridVOPtr& getData() const { return data; }

    // Cells copied with their template keep their class: subclasses give their own name.
    std::string_view typeName() const override { return "GridCell"; }

protected:
    GridVOPtr data;
};

enum class UseScrollerBarType : int32_t { NONE = 0, ONLY_VERTICAL = 1, ONLY_HORIZONTAL = 2, BOTH = 3, AUTO = 4 };

// The settings of a simple grid list.
struct GridListControl {
    float CellH = 0;
    float CellW = 0;
    int MultiLine = 1;
    engine::ui::UIGrid::Arrangement gridDirecteion = engine::ui::UIGrid::Arrangement::Vertical;
    UseScrollerBarType UScrollerBarType = UseScrollerBarType::AUTO;
    bool autoScrollerBar = false;
};

class GridList : public engine::ui::UIScrollView {
public:
    static inline const char* const SCROLL_BAR_H = "UIPrefabs/GridListScrollBarH";
    static inline const char* const SCROLL_BAR_V = "UIPrefabs/GridListScrollBarV";
    static constexpr int FIRST_CELL_NUMBER = 5100;

    GridListControl ControlVO;
    // The cell template; required.
    engine::Ref<engine::GameObject> GridCellType;

    void Awake() override;

    // Replaces all cells by one per value.
    void setList(const std::vector<GridVOPtr>& gridArr);
    virtual void InitList(const std::vector<GridVOPtr>& gridArr);
    // Run at creation; for subclasses.
    virtual void OtherSet() {}

    const std::vector<engine::Ref<engine::GameObject>>& childList() const { return ChildList; }
    engine::GameObject* gridObject() const { return grid.get(); }
    engine::ui::UIGrid* gridLayout() const { return uigrid.get(); }
    float clipHeight() const { return panelH; }
    float clipWidth() const { return panelW; }

    std::string_view typeName() const override { return "GridList"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

protected:
    float panelH = 0;
    float panelW = 0;
    engine::Ref<engine::ui::BoxCollider> selfCollider;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::ui::UIGrid> uigrid;
    std::vector<engine::Ref<engine::GameObject>> ChildList;

private:
    void ReSetCollider();
    void ResetGrid();
    void ReSetScrollerBar();
};

class NewGridList : public GridList {
public:
    std::string_view typeName() const override { return "NewGridList"; }
};

} // namespace kt
