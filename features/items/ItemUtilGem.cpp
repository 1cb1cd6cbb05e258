// Gem-stone and enchant-stone rules, and the reverse indexes of the item tables.
#include "features/items/ItemManager.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/enchant_stone.h"
#include "ui/utils/UIUtils.h"

#include <cmath>

namespace kt {

using K = ItemAttrKey;
using items_detail::missing;

namespace items_detail {

// Turns the treasure compose table around, from a treasure with its fragments to a fragment with
// its treasure. Rows whose id is not a decimal number are left out.
const FragmentTargets& fragmentTargets() {
    static TableIndex<Proto::treasure_compose_proto, FragmentTargets> index;
    return index.get([](const Proto::treasure_compose_proto& t) {
        FragmentTargets out;
        t.ListItem([&](const Proto::treasure_compose_protoItem& row) {
            const auto rowId = Proto::decimalRowId<Proto::treasure_compose_proto>(row.id);
            if (!rowId) {
                return;
            }
            const int32_t id = *rowId;
            for (int32_t clip : row.fragmentlist) {
                out.target.emplace(clip, id); // the first row that lists the fragment wins
            }
        });
        return out;
    });
}

// Groups the equip rows by suit. Pieces keep the order in which the table lists them, and a suit
// is created by the first of its rows that has a usable id.
const SuitPieces& suitPieces() {
    static TableIndex<Proto::equip_suit_proto, SuitPieces> index;
    return index.get([](const Proto::equip_suit_proto& t) {
        SuitPieces out;
        t.ListItem([&](const Proto::equip_suit_protoItem& row) {
            if (auto id = Proto::decimalRowId<Proto::equip_suit_proto>(row.id)) {
                out[row.suitId].push_back(*id);
            }
        });
        return out;
    });
}

// A gem's level is not read from a column but counted along preid down to the start of its line.
// If C comes from B and B from A, then A is 1, B is 2 and C is 3.
const GemLevels& gemLevels() {
    static TableIndex<Proto::gem_stone_compose_proto, GemLevels> index;
    return index.get([](const Proto::gem_stone_compose_proto& t) {
        GemLevels out;
        const int32_t limit = t.Count();
        t.ListItem([&](const Proto::gem_stone_compose_protoItem& row) {
            const auto rowId = Proto::decimalRowId<Proto::gem_stone_compose_proto>(row.id);
            if (!rowId) {
                return;
            }
            const int32_t proto = *rowId;
            int32_t level = 1;
            const auto* cur = &row;
            while (cur->preid != 0) {
                // A line without a loop cannot be longer than the table has rows, so passing that
                // count proves a loop. The walk then stops and the level reached so far is stored.
                if (level > limit) {
                    LoggerHelper::ErrorF("gem_stone_compose_proto: the line below {} has a loop", proto);
                    break;
                }
                cur = t.Find(int64_t{cur->preid});
                // This check comes before the level is raised, so a preid that points to no row
                // does not count as a level.
                if (!cur) {
                    break;
                }
                ++level;
            }
            out.level[proto] = level;
        });
        return out;
    });
}

} // namespace items_detail

namespace {

// A quiet lookup, since the walks along a gem line use a null row as their signal to stop.
const Proto::gem_stone_compose_protoItem* composeRow(int32_t proto) {
    return Proto::findRow<Proto::gem_stone_compose_proto>(proto, Proto::mayLack);
}

// Steps allowed on a gem line: one per row, so a loop cannot hang the client.
int32_t stepLimit() {
    return Proto::gem_stone_compose_proto::Instance().Count() + 1;
}

// Null means the item has no stone list. The callers below treat that as an item without holes.
const GemStoneList* stonesOf(const ItemVo& data) {
    const ItemValue* v = data.find(K::ITEM_ATTR_STONE);
    return v ? v->stones() : nullptr;
}

// An unknown gem gives 0, which is none of the kinds 1 to 5, so it blocks nothing when
// getEquipGemStoneCanInlayItems removes used kinds.
int32_t gemKind(int32_t proto) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{proto});
    return r ? r->detailtype : 0;
}

} // namespace

int32_t ItemUtil::getEquipGemStoneLevel(int32_t protoId) {
    const auto& levels = items_detail::gemLevels().level;
    auto it = levels.find(protoId);
    if (it == levels.end()) {
        missing("gem_stone_compose_proto", protoId);
        // A gem outside the compose table is logged and then treated as the bottom of a line, so
        // level comparisons still work.
        return 1;
    }
    return it->second;
}

// Starts from the gem's own level and adds one for each step up through nextid: a level 3 gem with
// two gems above it gives 5. Any gem of the same line gives the same answer.
int32_t ItemUtil::getEquipGemStoneMaxLevel(int32_t protoId) {
    int32_t level = getEquipGemStoneLevel(protoId);
    const auto* row = composeRow(protoId);
    for (int32_t steps = 0; row && row->nextid != 0; ++steps) {
        if (steps >= stepLimit()) {
            LoggerHelper::ErrorF("gem line above {} has a loop", protoId);
            break;
        }
        ++level;
        row = composeRow(row->nextid);
    }
    return level;
}

// A gem without a compose row has nothing to grow into, so it counts as finished.
bool ItemUtil::getEquipGemStoneIsArriveMaxLevel(int32_t protoId) {
    const auto* row =
        Proto::findRow<Proto::gem_stone_compose_proto>(protoId, "the gem counts as at the top of its line");
    if (!row) {
        return true;
    }
    return row->nextid == 0;
}

// Follows preid down to the gem that is made from no other. A gem that is already the lowest, or
// has no row, comes back unchanged, and the compose count below uses that to return early.
int32_t ItemUtil::getEquipGemStoneFirstProto(int32_t protoId) {
    int32_t cur = protoId;
    const auto* row = composeRow(cur);
    for (int32_t steps = 0; row && row->preid != 0; ++steps) {
        if (steps >= stepLimit()) {
            LoggerHelper::ErrorF("gem line below {} has a loop", protoId);
            break;
        }
        cur = row->preid;
        row = composeRow(cur);
    }
    return cur;
}

// The table stores how many further gems are needed besides the first one. The total is one more:
// a stored 2 means three gems make one of the next level.
int32_t ItemUtil::getEquipGemStoneComposeNeedAllProtoNum() {
    return Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_LEVELUP_NEED_COUNT_KEY) + 1;
}

// Gives how many gems of the lower level make one of the higher. With three gems per step, going
// from level 2 to level 4 takes 3 to the power 2, which is 9. Only levels are compared, so both
// ids should belong to the same line.
int32_t ItemUtil::getEquipGemStoneConposeNeedProto(int32_t desprotoId, int32_t needprotoId) {
    const int32_t des = getEquipGemStoneLevel(desprotoId);
    const int32_t need = getEquipGemStoneLevel(needprotoId);
    if (need >= des) {
        // No lower gem is needed here, and the compose loop reads the 0 as a sign that nothing can
        // be made from this step.
        return 0;
    }
    const float v =
        std::pow(static_cast<float>(getEquipGemStoneComposeNeedAllProtoNum()), static_cast<float>(des - need));
    if (!std::isfinite(v) || v > 2147483647.0f) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(std::lround(v));
}

// Finds how many gems protoId can be made from lower gems in the bag, up to maxnum, and fills
// needs with the bag gems this takes. It climbs from the lowest gem and carries what each level
// yields to the next. With three per step, 7 of level 1 and 2 of level 2 make one of level 3, and
// needs holds 6 and 1.
int32_t ItemUtil::getEquipGemStoneCanComposeNumsAndNeeds(int32_t protoId, int32_t maxnum,
                                                         std::map<int32_t, int32_t>& needs) {
    // Cleared before the early returns, so a result of 0 does not leave entries from an earlier
    // call.
    needs.clear();
    const int32_t N = getEquipGemStoneComposeNeedAllProtoNum();
    int32_t cur = getEquipGemStoneFirstProto(protoId);
    const auto* row = composeRow(cur);
    // The lowest gem of a line has nothing below it to be made from, so the count is 0.
    if (maxnum < 1 || cur == protoId || !row) {
        return 0;
    }
    if (N < 1) {
        // N gems make one of the next level; N of 0 or less would divide by zero.
        LoggerHelper::ErrorF("gem_stone_common_proto: compose count {} is not positive", N);
        return 0;
    }
    // Here made holds gems that exist only on paper, composed from lower levels, while reserved
    // holds the bag gems set aside to make them. Neither reaches needs until a target gem is
    // really completed.
    std::map<int32_t, int32_t> made;
    std::vector<std::pair<int32_t, int32_t>> reserved; // kept in the order of insertion
    auto reservedAt = [&](int32_t p) -> int32_t* {
        for (auto& e : reserved) {
            if (e.first == p) {
                return &e.second;
            }
        }
        return nullptr;
    };
    int32_t result = 0;
    const int32_t limit = stepLimit();
    for (int32_t steps = 0;; ++steps) {
        if (steps >= limit) {
            LoggerHelper::ErrorF("gem line of {} has a loop: the compose count stops after {} steps", protoId, steps);
            break;
        }
        // For the current gem, a is the number in the bag, b the number that makes one target, and
        // c the number carried up from below.
        int32_t a = Global::use<ItemManager>().getItemNumByProto(cur);
        const int32_t b = getEquipGemStoneConposeNeedProto(protoId, cur);
        int32_t c = made.count(cur) ? made[cur] : 0;
        if (b > 0 && a + c >= b) {
            const int32_t q = (a + c) / b;
            // Takes only what is still missing up to maxnum: with a result of 2, a maxnum of 3 and
            // q of 4, d is 1.
            const int32_t d = result + q > maxnum ? maxnum - result : q;
            // The c gems carried up are not in the bag, so they are taken off here. Their cost is
            // booked by the loop below through the reserved lower gems.
            needs[cur] += d * b - c;
            result += d;
            for (const auto& [p, n] : reserved) {
                needs[p] += n;
            }
            reserved.clear();
            // What was just spent must leave the stock, or the step to the next level would use
            // the same gems twice.
            a -= d * b - c;
            c = 0;
        }
        // Too few gems for even one of the next level break the chain. The gems set aside lower
        // down can no longer help a target, so they are released.
        if (a + c < N) {
            made.clear();
            reserved.clear();
        } else if (row->nextid != 0) {
            const int32_t k = (a + c) / N;
            made[row->nextid] += k;
            // Only the part of the k * N gems not covered by carried ones comes from the bag. With
            // N of 3, k of 2 and c of 2, that is 4.
            if (a >= 1 && k * N - c >= 1) {
                if (int32_t* r = reservedAt(cur)) {
                    *r = k * N - c;
                } else {
                    reserved.emplace_back(cur, k * N - c);
                }
            }
            if (row->preid != 0) {
                if (int32_t* r = reservedAt(row->preid)) {
                    *r -= std::max(0, (c - k * N) * N);
                }
            }
        }
        cur = row->nextid;
        row = composeRow(cur);
        // Stopping at protoId keeps copies of the target already in the bag out of the count, so
        // callers may add those themselves.
        if (result >= maxnum || cur == protoId || !row) {
            break;
        }
    }
    return result;
}

int32_t ItemUtil::getEquipGemStoneMaxPunchs() {
    return Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_MAX_PUNCH_NUM_KEY);
}

int32_t ItemUtil::getEquipPunchCostCount() {
    return Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_PUNCH_COST_COUNT_KEY);
}

// Counts matching bag entries, not the pieces stacked in them.
int32_t ItemUtil::getPunchItemNums() {
    return static_cast<int32_t>(bagByKeys({{K::ITEM_ATTR_TYPE, 0}, {K::ITEM_ATTR_DETAILTYPE, 251}}).size());
}

// Each entry of the stone list is a punched hole, whether filled or not. An empty one has protoid
// 0, which is what getEquipHadGemStoneNums leaves out.
int32_t ItemUtil::getEquipHadGemStonePunchNums(const ItemVo& data) {
    const auto* s = stonesOf(data);
    return s ? static_cast<int32_t>(s->size()) : 0;
}

int32_t ItemUtil::getEquipHadGemStoneNums(const ItemVo& data) {
    const auto* s = stonesOf(data);
    if (!s) {
        return 0;
    }
    return static_cast<int32_t>(std::count_if(s->begin(), s->end(), [](const auto& g) { return g.protoid != 0; }));
}

// Full refers to holes, not gems: an item with the maximum number of punched holes passes even
// when they are all empty.
bool ItemUtil::getEquipIsHaveFullGemStone(const ItemVo& data) {
    return getEquipHadGemStonePunchNums(data) == getEquipGemStoneMaxPunchs();
}

std::vector<GemStoneVo> ItemUtil::getEquipGemStone(const ItemVoPtr& data) {
    std::vector<GemStoneVo> out;
    // Entries are built for holes 1 to the maximum, punched or not, and each shares the same item.
    // The bound of 100 limits the list if the table value is large.
    const int32_t n = std::min(getEquipGemStoneMaxPunchs(), 100);
    for (int32_t i = 1; i <= n; ++i) {
        out.push_back({i, data});
    }
    return out;
}

// Returns 0 both for an empty hole and for an index the item does not list, so the result alone
// cannot tell them apart.
int32_t ItemUtil::getEquipGemStoneProtoIdByIndex(const ItemVo& data, int32_t index) {
    if (const auto* s = stonesOf(data)) {
        for (const auto& g : *s) {
            if (g.index == index && g.protoid != 0) {
                return g.protoid;
            }
        }
    }
    return 0;
}

int32_t ItemUtil::getEquipGemStoneInlayIndexByProtoId(const ItemVo& data, int32_t protoid) {
    // Empty holes store 0, so without this test a search for 0 would return the first empty hole.
    if (protoid == 0) {
        return 0;
    }
    if (const auto* s = stonesOf(data)) {
        for (const auto& g : *s) {
            if (g.protoid == protoid) {
                return g.index;
            }
        }
    }
    return 0;
}

// An item may hold one gem of each kind, so kinds set in other holes are ruled out. The kind in
// the hole at index stays allowed, as that gem would be replaced. With kind 2 in hole 1 and kind 4
// in hole 2, hole 1 may take 1, 2, 3 or 5.
ItemList ItemUtil::getEquipGemStoneCanInlayItems(const ItemVo& data, int32_t index) {
    std::vector<int32_t> kinds = {1, 2, 3, 4, 5};
    if (const auto* s = stonesOf(data)) {
        for (const auto& g : *s) {
            if (g.protoid != 0 && g.index != index) {
                const int32_t kind = gemKind(g.protoid);
                kinds.erase(std::remove(kinds.begin(), kinds.end(), kind), kinds.end());
            }
        }
    }
    ItemList out;
    for (int32_t kind : kinds) {
        ItemList part =
            bagByKeys({{K::ITEM_ATTR_TYPE, static_cast<int32_t>(ItemType::GEMSTONE)}, {K::ITEM_ATTR_DETAILTYPE, kind}});
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// For an empty hole, any fitting gem is an improvement. For a filled one, a gem of a strictly
// higher level is needed, and it may be of another kind as long as that kind is still free.
bool ItemUtil::getEquipGemStoneHaveBatterInlayByIndex(const ItemVo& data, int32_t index) {
    ItemList candidates = getEquipGemStoneCanInlayItems(data, index);
    const int32_t g = getEquipGemStoneProtoIdByIndex(data, index);
    if (g == 0) {
        return !candidates.empty();
    }
    const int32_t level = getEquipGemStoneLevel(g);
    return std::any_of(candidates.begin(), candidates.end(), [&](const ItemVoPtr& c) {
        return getEquipGemStoneLevel(c->int32Or(K::ITEM_ATTR_PROTO)) > level;
    });
}

bool ItemUtil::getEquipGemStoneIsCanLevelUp(const ItemVo& data, int32_t index) {
    const int32_t g = getEquipGemStoneProtoIdByIndex(data, index);
    if (g == 0) {
        return false;
    }
    const auto* row = composeRow(g);
    if (!row || row->nextid == 0) {
        return false;
    }
    const int32_t N = getEquipGemStoneComposeNeedAllProtoNum();
    std::map<int32_t, int32_t> needs;
    const int32_t m = getEquipGemStoneCanComposeNumsAndNeeds(g, N - 1, needs);
    // The gem in the hole is itself one of the N, so N - 1 more are enough, either in the bag or
    // composed from lower gems. With N of 3, one in the bag and one that can be composed will do.
    return m + Global::use<ItemManager>().getItemNumByProto(g) >= N - 1;
}

// True as soon as one hole qualifies. Holes are tested one by one against the same bag, so it does
// not promise that several can be raised together.
bool ItemUtil::getEquipGemStoneIsCanLevelUp(const ItemVo& data) {
    const int32_t n = std::min(getEquipGemStoneMaxPunchs(), 100);
    for (int32_t i = 1; i <= n; ++i) {
        if (getEquipGemStoneIsCanLevelUp(data, i)) {
            return true;
        }
    }
    return false;
}

// The bonus depends on how many holes are filled, not on which gems fill them. Zero returns before
// the lookup, so an item without gems does not ask for a row 0.
int32_t ItemUtil::getEquipGemStonePerMil(const ItemVo& data) {
    const int32_t filled = getEquipHadGemStoneNums(data);
    if (filled == 0) {
        return 0;
    }
    const auto* r = Proto::findRow<Proto::gem_stone_add_proto>(filled, "the gems add no bonus");
    if (!r) {
        return 0;
    }
    return r->addpercent;
}

// Adds equal attributes of all set gems together, in the order they are first met, and pairs each
// sum with its bonus. The bonus is kept apart, so a caller that wants the total must add the two.
std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> ItemUtil::getEquipGemStoneEffect(const ItemVo& data) {
    std::vector<std::pair<int32_t, int32_t>> sums;
    if (const auto* s = stonesOf(data)) {
        for (const auto& g : *s) {
            if (g.protoid == 0) {
                continue;
            }
            const auto* r = Proto::findRow<Proto::gem_stone_attr_proto>(g.protoid, Proto::mayLack);
            if (!r) {
                continue;
            }
            for (const auto& [type, value] : items_detail::pairsOf(r->attrs)) {
                // The type is copied into t because a structured binding cannot be captured
                // directly by a lambda in C++17.
                auto it = std::find_if(sums.begin(), sums.end(), [t = type](const auto& e) { return e.first == t; });
                if (it != sums.end()) {
                    it->second += value;
                } else {
                    sums.emplace_back(type, value);
                }
            }
        }
    }
    const float p = static_cast<float>(getEquipGemStonePerMil(data)) / 1000.0f;
    std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> out;
    for (const auto& [type, sum] : sums) {
        // The bonus is worked out on the summed value, not per gem, so rounding down happens once
        // for each attribute. A sum of 250 at 150 per mil is 37.5 and gives 37.
        const float bonus = std::floor(p * static_cast<float>(sum));
        out.push_back({type, {sum, std::isfinite(bonus) ? static_cast<int32_t>(bonus) : 0}});
    }
    return out;
}

bool ItemUtil::checkHasEnchantStone(const ItemVo* vo) {
    return vo && !vo->getIsProtoData() && vo->int32Or(K::ITEM_ATTR_ENCHANT_STONE) != 0;
}

// Gives nullopt both when no stone is set and when the stone has no row. The check above also
// rules out a null item, so vo can be dereferenced after it.
std::optional<std::string> ItemUtil::getEnchantStoneEffectStr(const ItemVo* vo) {
    if (!checkHasEnchantStone(vo)) {
        return std::nullopt;
    }
    const auto* r = Proto::findRow<Proto::enchant_stone_proto>(vo->int32Or(K::ITEM_ATTR_ENCHANT_STONE), Proto::mayLack);
    if (!r) {
        return std::nullopt;
    }
    return UIUtils::lanStr(std::string(r->effectStr));
}

} // namespace kt
