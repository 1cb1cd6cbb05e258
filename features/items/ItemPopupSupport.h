#pragma once
// What the item pop-up windows share: language texts, finding labels, binding buttons to a
// window that may already be gone, the close-on-release rule, table-only items and the contents of
// a box.
#include "features/items/ItemVo.h"
#include "ui/grid/GridSetup.h"
#include "ui/utils/UIUtils.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

class QVGridList;

namespace item_popup {

using ::kt::lan;
using widget::labelAt;
using widget::setText;
using widget::show;
// A table-only item (id 0) of the prototype; none (logged) when it cannot be made.
ItemVoPtr tableItem(int32_t protoId, int32_t count, int32_t level = 0);

// A box's rewards as (prototype, count): for each entry of the box's use parameters, in order,
// every box-contents row of the entry's group, in table order (a row matched twice is listed twice).
std::vector<std::pair<int32_t, int32_t>> boxContents(int32_t boxProtoId);

// A vertical list of cells on `content`, copied from `cellTmpl`; `onCell` adds the cell component
// to each new cell object. With `reuse` the cells in view are reused as the list scrolls. The
// settings after it are left as the grid has them unless given: the border distance (0 unless
// given), the visible size, the page-change distance and the coasting of a released drag.
struct GridShape {
    int cols = 1;
    int rows = 1;
    int cellW = 1;
    int cellH = 1;
    int startX = 0;
    int startY = 0;
    bool reuse = false;
    int riskDis = 0;
    std::optional<float> width = {};
    std::optional<float> height = {};
    std::optional<int> changePageDis = {};
    std::optional<GridSetup::Dampen> dampen = {};
};
QVGridList* makeVerticalGrid(engine::GameObject* content, const GridShape& shape, engine::GameObject* cellTmpl,
                             std::function<void(engine::GameObject*)> onCell);

// Buttons bound to a window that may be gone; close buttons act on release only (a press, and a
// drag off the button, do nothing).
using widget::onClick;
using widget::onRelease;

} // namespace item_popup
} // namespace kt
