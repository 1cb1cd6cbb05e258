/*
 * Turns an item quality into its frame sprite and lists the qualities whose names are looked up
 * under "QUALITY_COLOR_".
 */
#include "defs/ItemDefine.h"

#include "tables/item.h"

#include <set>

namespace kt {

std::string_view ItemDefine::getQualityKuang(int32_t quality) {
    switch (quality) {
    case 2:
        return ITEMQUALITYKUANG_2;
    case 3:
        return ITEMQUALITYKUANG_3;
    case 4:
        return ITEMQUALITYKUANG_4;
    case 5:
        return ITEMQUALITYKUANG_5;
    case 6:
        return ITEMQUALITYKUANG_6;
    case 7:
        return ITEMQUALITYKUANG_7;
    default:
        return ITEMQUALITYKUANG_1;
    }
}

const TextFamily ItemDefine::QUALITY_TEXTS{
    "QUALITY_COLOR_", [] {
        // The set drops duplicates and sorts by number: rows of quality 5, 3 and 5 give "1" to
        // "5". Qualities 1 to 4 stay listed even when no row has them.
        std::set<int64_t> qualities = {1, 2, 3, 4};
        Proto::item_proto::Instance().ListItem(
            [&](const Proto::item_protoItem& row) { qualities.insert(row.quality); });
        std::vector<std::string> out;
        for (const int64_t q : qualities) {
            out.push_back(std::to_string(q));
        }
        return out;
    }};

} // namespace kt
