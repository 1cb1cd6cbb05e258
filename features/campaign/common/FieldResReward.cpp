/*
 * Walks the whole reward table once and folds one outpost's resource rows into a single entry per
 * type.
 */
#include "features/campaign/common/FieldResReward.h"

#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "tables/wild_map.h"

#include <algorithm>

namespace kt {

// For example, a FIRST row of type 3 with 100 and another row of type 3 with 50 become one entry
// {3, 150, true}. If skip rejects the FIRST kind, the result is {3, 50, false}. An outpost without
// matching rows gives an empty list.
std::vector<FieldResReward> sumResourceRewards(int32_t outpostId, const std::function<bool(int32_t kind)>& skip) {
    constexpr auto FIRST = static_cast<int32_t>(OutPostDefine::OutPostRewardType::FIRST);
    std::vector<FieldResReward> out;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& row) {
        // The return leaves only this row out and the walk goes on. Both ends of the range 1 to
        // MAXVALUE count as resources, and skip is asked last, so it may be empty and hears only
        // of this outpost's resource rows.
        if (row.outpostId != outpostId || row.rewardId < 1 || row.rewardId > ResourceTypeDefine::MAXVALUE ||
            (skip && skip(row.outposttype))) {
            return;
        }
        const bool first = row.outposttype == FIRST;
        auto it =
            std::find_if(out.begin(), out.end(), [&row](const FieldResReward& r) { return r.restype == row.rewardId; });
        if (it == out.end()) {
            out.push_back(FieldResReward{row.rewardId, row.rewardcount, first});
        } else {
            it->resvalue += row.rewardcount;
            // The mark sticks: once a first-clear row has added to the type, later rows cannot
            // clear it, whatever order the table has.
            it->first = it->first || first;
        }
    });
    std::stable_sort(out.begin(), out.end(),
                     [](const FieldResReward& a, const FieldResReward& b) { return a.restype < b.restype; });
    return out;
}

} // namespace kt
