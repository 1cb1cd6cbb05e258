/*
 * Gives the pop-up windows item data taken from the tables alone, without an item from the bag.
 * One helper builds a display item from a prototype, the other expands a box into the rewards it
 * lists; neither keeps state between calls.
 */
#include "features/items/ItemPopupSupport.h"

#include "core/log/LoggerHelper.h"
#include "features/items/ItemTables.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include "engine/ui/UILabel.h"
#include "tables/RowLookup.h"

namespace kt::item_popup {

ItemVoPtr tableItem(int32_t protoId, int32_t count, int32_t level) {
    auto item = std::make_shared<ItemVo>();
    if (Status st = item->initDataByProtoId(protoId, count, level); !st) {
        // The half-built item is dropped here, so callers must be ready for a null pointer.
        LoggerHelper::ErrorF("item windows: no item of prototype {}: {}", protoId, st.error().message);
        return nullptr;
    }
    return item;
}

std::vector<std::pair<int32_t, int32_t>> boxContents(int32_t boxProtoId) {
    std::vector<std::pair<int32_t, int32_t>> out;
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{boxProtoId});
    if (!row) {
        // An unknown box gives the same empty list as a box without rewards, and nothing is
        // logged.
        return out;
    }
    const auto& boxes = Proto::item_box_proto::Instance();
    for (const auto& entry : row->use_param) {
        if (!entry || entry->size() < 1) {
            LoggerHelper::ErrorF("item_proto {}: an empty use_param entry", boxProtoId);
            continue;
        }
        // The entry's first number alone selects the group. Entries [7] and [7] with two rows of
        // type 7 give four pairs, as counts are not merged.
        const int32_t group = entry->list[0];
        boxes.ListItem([&](const Proto::item_box_protoItem& r) {
            if (r.type == group) {
                out.emplace_back(r.reward_id, r.count);
            }
        });
    }
    return out;
}

} // namespace kt::item_popup
