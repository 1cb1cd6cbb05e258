#pragma once
// What the item pop-up windows share: table-only items and the contents of a box.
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

// A table-only item (id 0) of the prototype; none (logged) when it cannot be made.
ItemVoPtr tableItem(int32_t protoId, int32_t count, int32_t level = 0);

// A box's rewards as (prototype, count): for each entry of the box's use parameters, in order,
// every box-contents row of the entry's group, in table order (a row matched twice is listed twice).
std::vector<std::pair<int32_t, int32_t>> boxContents(int32_t boxProtoId);

} // namespace item_popup
} // namespace kt
