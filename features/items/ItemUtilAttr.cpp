// Item attributes and attribute texts; enhancement levels and costs; soul experience and levels.
#include "features/items/EnhanceCostRatio.h"
#include "features/items/ItemSupport.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrEffectDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "features/player/MainLordManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/buff_effect.h"
#include "tables/equip_enhance.h"
#include "tables/soul.h"
#include "ui/utils/UIUtils.h"

#include <cmath>
#include <fmt/format.h>

namespace kt {

using K = ItemAttrKey;

namespace items_detail {
// A lord attribute as a number; 0 while no lord is loaded or the value does not convert.
int32_t lordInt32(const World::BaseDataPtr& lord, int32_t key) {
    if (!lord) {
        return 0;
    }
    try {
        return lord->getValueInt32(key);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("lord attribute {}: {}", key, e.what());
        return 0;
    }
}
} // namespace items_detail

namespace {

using items_detail::pairsOf;

bool isArabic() {
    return GameLanguageManager::Instance().isArabic();
}

} // namespace

// Seven significant digits are about what a float holds, so 0.1f prints "0.1" and not the longer
// digits of its double value. Trailing zeros are dropped: 12.0 gives "12", 12.5 gives "12.5". From
// ten million up the format switches to exponent form.
std::string ItemUtil::floatText(float f) {
    std::string s = fmt::format("{:.7g}", static_cast<double>(f));
    return s == "-0" ? "0" : s;
}

// The type in the item row picks the source. Gems, souls and treasures read their own table under
// the same id, and everything else reads four column pairs of the item row itself. A missing row
// gives an empty list. A type that occurs twice stays as two pairs, which the callers have to
// expect.
AttrList ItemUtil::getBaseAttrKV(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!r) {
        return {};
    }
    switch (static_cast<ItemType>(r->type)) {
    case ItemType::GEMSTONE: {
        const auto* g = Proto::findRow<Proto::gem_stone_attr_proto>(protoId, "the gem has no base attributes");
        return g ? pairsOf(g->attrs) : AttrList{};
    }
    case ItemType::SOUL: {
        const auto* s = Proto::findRow<Proto::soul_base_proto>(protoId, "the soul has no base attributes");
        return s ? pairsOf(s->base_attr) : AttrList{};
    }
    case ItemType::TREASURE: {
        const auto* t = Proto::findRow<Proto::treasure_attr_proto>(protoId, "the treasure has no base attributes");
        return t ? pairsOf(t->baseattr) : AttrList{};
    }
    default: {
        AttrList out;
        const std::pair<int32_t, int32_t> cols[] = {{r->baseattrtype_1, r->baseattrvalue_1},
                                                    {r->baseattrtype_2, r->baseattrvalue_2},
                                                    {r->baseattrtype_3, r->baseattrvalue_3},
                                                    {r->baseattrtype_4, r->baseattrvalue_4}};
        for (const auto& c : cols) {
            // Type 0 marks an unused column. A real type with value 0 is kept.
            if (c.first != 0) {
                out.push_back(c);
            }
        }
        return out;
    }
    }
}

// Returns pairs of attribute type and the gain of one further level. Souls and treasures have that
// gain in a table, a gem's is worked out against the next gem, and other items share one gain over
// all types of their slot.
AttrList ItemUtil::getEnhanveEffectKeys(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!r) {
        return {};
    }
    switch (static_cast<ItemType>(r->type)) {
    case ItemType::GEMSTONE: {
        const auto* c = Proto::findRow<Proto::gem_stone_compose_proto>(protoId, Proto::mayLack);
        // A gem without a compose row, or with nextid 0, has nothing to grow into and so shows no
        // gains.
        if (!c || c->nextid == 0) {
            return {};
        }
        const auto* next =
            Proto::findRow<Proto::gem_stone_attr_proto>(c->nextid, "the gem shows no gains for its next level");
        // The gem's own row may be missing. Its values then count as 0 and the next gem's full
        // values become the gain.
        const auto* own = Proto::findRow<Proto::gem_stone_attr_proto>(protoId, Proto::mayLack);
        if (!next) {
            return {};
        }
        AttrList mine = own ? pairsOf(own->attrs) : AttrList{};
        AttrList out;
        // The gain is the next gem's value minus this gem's. With own values {1: 10} and next
        // values {1: 25, 2: 5} the result is {1: 15, 2: 5}. A type that the next gem lacks is not
        // listed.
        for (const auto& [type, v] : pairsOf(next->attrs)) {
            // The init capture copies the type because C++17 does not let a lambda capture a
            // structured binding directly.
            if (std::any_of(out.begin(), out.end(), [t = type](const auto& e) { return e.first == t; })) {
                continue; // each type once
            }
            auto it = std::find_if(mine.begin(), mine.end(), [t = type](const auto& e) { return e.first == t; });
            out.emplace_back(type, it != mine.end() ? v - it->second : v);
        }
        return out;
    }
    case ItemType::SOUL: {
        const auto* s = Proto::findRow<Proto::soul_base_proto>(protoId, "the soul shows no level gains");
        return s ? pairsOf(s->group_attr) : AttrList{};
    }
    case ItemType::TREASURE: {
        const auto* t = Proto::findRow<Proto::treasure_attr_proto>(protoId, "the treasure shows no level gains");
        if (!t) {
            return {};
        }
        // Growth rows are keyed by growtype and not by the item id, so treasures with the same
        // growtype share one row.
        const auto* g = Proto::findRow<Proto::treasure_grow_proto>(t->growtype, "the treasure shows no level gains");
        return g ? pairsOf(g->addattrs) : AttrList{};
    }
    default: {
        // One number serves every type of the slot, because the gain depends on slot and growth
        // and not on the attribute.
        const int32_t gain = getStrengthNextAddVale(r->equipslot, r->growth);
        AttrList out;
        for (int32_t type : getEnhanveEffectKeys(r->equipslot, r->herotype)) {
            out.emplace_back(type, gain);
        }
        return out;
    }
    }
}

std::vector<int32_t> ItemUtil::getEnhanveEffectKeys(int32_t equipslot, int32_t attacktype) {
    const auto* c = Proto::findRow<Proto::equip_attr_contrast_proto>(equipslot, "the slot has no enhancement effects");
    if (!c) {
        return {};
    }
    // Only 1 selects the physical column. Every other value, 0 included, takes the magic one.
    return attacktype == 1 ? c->phyaddeffect.vec() : c->magicaddeffect.vec();
}

// Lists the types alone, without gains. A gem reads its own attributes here and not the next
// gem's, so the last gem of a chain still lists its types although getEnhanveEffectKeys returns
// nothing for it. Repeated types stay repeated.
std::vector<int32_t> ItemUtil::getEnhanveEffectKeysByProtoId(int32_t protoid) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoid});
    if (!r) {
        return {};
    }
    std::vector<int32_t> out;
    auto firsts = [&](const Proto::IntegerListList& lists) {
        for (const auto& l : lists) {
            // An entry can be null or empty, so both are ruled out before its first element is
            // read.
            if (l && l->size() >= 1) {
                out.push_back(l->list[0]);
            }
        }
    };
    switch (static_cast<ItemType>(r->type)) {
    case ItemType::GEMSTONE:
        if (const auto* g = Proto::findRow<Proto::gem_stone_attr_proto>(protoid, Proto::mayLack)) {
            firsts(g->attrs);
        }
        return out;
    case ItemType::TREASURE:
        if (const auto* t = Proto::findRow<Proto::treasure_attr_proto>(protoid, Proto::mayLack)) {
            if (const auto* g = Proto::findRow<Proto::treasure_grow_proto>(t->growtype, Proto::mayLack)) {
                firsts(g->addattrs);
            }
        }
        return out;
    case ItemType::SOUL:
        if (const auto* s = Proto::findRow<Proto::soul_base_proto>(protoid, Proto::mayLack)) {
            firsts(s->group_attr);
        }
        return out;
    default:
        return getEnhanveEffectKeys(r->equipslot, r->herotype);
    }
}

// Growth 1 to 6 selects a column of the slot's row. Any other growth, like a missing row, adds 0.
int32_t ItemUtil::getStrengthNextAddVale(int32_t equipslot, int32_t growth) {
    const auto* r = Proto::findRow<Proto::equip_enhance_grow_base_proto>(equipslot, "the next enhancement adds 0");
    if (!r) {
        return 0;
    }
    switch (growth) {
    case 1:
        return r->white;
    case 2:
        return r->green;
    case 3:
        return r->blue;
    case 4:
        return r->purple;
    case 5:
        return r->gold;
    case 6:
        return r->red;
    default:
        return 0;
    }
}

AttrMap ItemUtil::getTreasureLevelUnLockAttrsByLevel(int32_t protoId, int32_t enhancelevel) {
    AttrMap out;
    // The first unlock comes at level 5, so lower levels return before any table is read.
    if (enhancelevel < 5) {
        return out;
    }
    const auto* row = Proto::findRow<Proto::treasure_attr_proto>(protoId, "the treasure unlocks no attributes");
    if (!row) {
        return out;
    }
    const auto locks = items_detail::treasureLocks(*row);
    // Entry i opens at level 5 * (i + 1). Level 12 passes 5 and 10 but not 15, so two entries
    // apply. The loop ends at the first entry not yet reached, and levels beyond the last entry
    // add nothing more. The cast keeps the comparison signed.
    for (size_t i = 0; i < locks.size() && enhancelevel >= static_cast<int32_t>(5 * (i + 1)); ++i) {
        for (const auto& [type, v] : pairsOf(*locks[i])) {
            // Values of the same type from several unlocks are summed into one pair, so callers
            // meet each type once, in order of first appearance.
            auto it = std::find_if(out.begin(), out.end(), [t = type](const auto& e) { return e.first == t; });
            if (it != out.end()) {
                it->second += v;
            } else {
                out.emplace_back(type, v);
            }
        }
    }
    return out;
}

AttrList ItemUtil::getFinalAttrKV(const ItemVo& data) {
    const int32_t proto = data.int32Or(K::ITEM_ATTR_PROTO);
    AttrList list = getBaseAttrKV(proto);
    const int32_t level = data.int32Or(K::ITEM_ATTR_ENHANCE);
    for (const auto& [type, v] : getEnhanveEffectKeys(proto)) {
        auto it = std::find_if(list.begin(), list.end(), [t = type](const auto& e) { return e.first == t; });
        // A base attribute grows by level times its gain: base 100 with gain 12 at level 5 becomes
        // 160. The gain goes to the first pair of its type only.
        if (it != list.end()) {
            it->second += level * v;
        } else if (v != 0) {
            list.emplace_back(type, v);
        }
    }
    // This test reads the type stored on the item and not the one in the item row. An item without
    // a stored type reads as -1.
    if (data.int32Or(K::ITEM_ATTR_TYPE, -1) == itemTypeCode(ItemType::TREASURE)) {
        for (const auto& [type, u] : getTreasureLevelUnLockAttrsByLevel(proto, level)) {
            // The list can hold a type more than once, and the unlock is added to each such pair.
            // A new pair is appended only when none matched and the value is not 0.
            bool any = false;
            for (auto& e : list) {
                if (e.first == type) {
                    e.second += u;
                    any = true;
                }
            }
            if (!any && u != 0) {
                list.emplace_back(type, u);
            }
        }
    }
    return list;
}

namespace {
// Shared by the current and the next level view. The gains decide which types appear and in what
// order, and a type needs a base value as well to be listed. With base 100, gain 12 and
// enhancement 5 the current view shows 160 and the next one 172.
AttrList enhanced(const ItemVo& data, bool next) {
    const int32_t proto = data.int32Or(K::ITEM_ATTR_PROTO);
    const AttrList base = ItemUtil::getBaseAttrKV(proto);
    const int32_t enhance = data.int32Or(K::ITEM_ATTR_ENHANCE);
    const int32_t L = next ? enhance + 1 : enhance;
    AttrList out;
    for (const auto& [type, v] : ItemUtil::getEnhanveEffectKeys(proto)) {
        auto it = std::find_if(base.begin(), base.end(), [t = type](const auto& e) { return e.first == t; });
        if (it != base.end()) {
            out.emplace_back(type, it->second + L * v);
        }
    }
    if (data.int32Or(K::ITEM_ATTR_TYPE, -1) == itemTypeCode(ItemType::TREASURE)) {
        // Both levels add the unlocks of the current level.
        for (const auto& [type, u] : ItemUtil::getTreasureLevelUnLockAttrsByLevel(proto, enhance)) {
            // Unlocks only raise types that are already listed. Unlike in getFinalAttrKV, an
            // unlock of another type adds no pair.
            for (auto& e : out) {
                if (e.first == type) {
                    e.second += u;
                    if (!next) {
                        break; // the current level adds to the first pair of the type only
                    }
                }
            }
        }
    }
    return out;
}
} // namespace

AttrList ItemUtil::getEnhanceAttrKV(const ItemVo& data) {
    return enhanced(data, false);
}

// Counts one level up from the item's own, and no level cap is applied here.
AttrList ItemUtil::getEnhanceAttrKVPreNextLevel(const ItemVo& data) {
    return enhanced(data, true);
}

AttrList ItemUtil::getAttrByEffectId(int32_t effectId) {
    const auto* r = Proto::findRow<Proto::effect_proto>(effectId, "the effect has no attributes");
    if (!r) {
        return {};
    }
    AttrList out;
    // Only effects of type 1 have their arguments read as attributes. The others give an empty
    // list.
    if (r->type_1 != 1) {
        return out;
    }
    if (r->args_1.size() % 2 != 0) {
        LoggerHelper::ErrorF("effect_proto {}: args_1 holds {} values, the last one is left out", effectId,
                             r->args_1.size());
    }
    // The arguments are a flat run of type and value: {1, 50, 2, 30} gives (1, 50) and (2, 30).
    // Testing i + 1 keeps an odd count from reading past the end, and also handles an empty list
    // without unsigned wraparound.
    for (size_t i = 0; i + 1 < r->args_1.size(); i += 2) {
        out.emplace_back(r->args_1[i], r->args_1[i + 1]);
    }
    return out;
}

std::string ItemUtil::getAttrOnlyStr(int32_t type) {
    return UIUtils::lanStr(AttrEffectDefine::TEXTS.key(type));
}

// Values of these types are stored in tenths of a percent. Types above 100 are percentages too,
// but the text functions test that themselves, so this function alone does not answer for them.
bool ItemUtil::isPercentEffectKey(int32_t type) {
    switch (type) {
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 20:
    case 21:
    case 23:
    case 24:
    case 27:
        return true;
    default:
        return false;
    }
}

std::string ItemUtil::getAttrEffectShowNumStr(int32_t type, int32_t num) {
    // A percent type with 125 gives "12.5%" and with 100 gives "10%". Other types print the plain
    // number, and no plus sign is added in either case.
    if (type > 100 || isPercentEffectKey(type)) {
        return floatText(static_cast<float>(num) / 10.0f) + "%";
    }
    return std::to_string(num);
}

std::string ItemUtil::getAttrEffectStr(int32_t type, int64_t num) {
    const std::string name = getAttrOnlyStr(type);
    // A negative number brings its own minus, so only the plus has to be added. Zero counts as
    // positive.
    const std::string plus = num < 0 ? "" : "+";
    if (type > 100 || isPercentEffectKey(type)) {
        const std::string p = floatText(static_cast<float>(num) / 10.0f);
        // In Arabic the percent text puts the number first and the name last, with the plus behind
        // the percent sign.
        if (isArabic()) {
            return p + "%" + (num < 0 ? " " : "+ ") + name;
        }
        return name + " " + plus + p + "%";
    }
    return name + " " + plus + std::to_string(num);
}

// These keys belong to the numbering of AttrKeyDefine and not to the effect types of
// isPercentEffectKey, so the two lists are not interchangeable. The values are tenths of a percent
// as well.
bool ItemUtil::isPercentKey(int32_t type) {
    switch (type) {
    case 3916:
    case 3918:
    case 3920:
    case 3922:
    case 3924:
    case 3932:
    case 3944:
    case 3948:
        return true;
    default:
        return false;
    }
}

// Values of these keys are in milliseconds. getAttrChangeStr divides them by 1000, so 1500 reads
// as 1.5 seconds.
bool ItemUtil::isTimeAttrKey(int32_t type) {
    return type == 3926 || type == 3928 || type == 3930 || type == 1000004;
}

std::string ItemUtil::getAttrChangeStr(int32_t type, int64_t numChange) {
    // Empty for negative numbers, whose minus comes from the number itself. An unchanged value
    // shows as "+0".
    const std::string sign = numChange >= 0 ? "+" : "";
    std::string value;
    if (isTimeAttrKey(type)) {
        value = floatText(static_cast<float>(numChange) / 1000.0f) + UIUtils::lanStr("ROLE_LANGUAGE_SECOND_STR");
    } else if (isPercentKey(type)) {
        const std::string p = floatText(static_cast<float>(numChange) / 10.0f) + "%";
        value = isArabic() ? p + sign : sign + p;
    } else {
        value = isArabic() ? std::to_string(numChange) + sign : sign + std::to_string(numChange);
    }
    return UIUtils::lanStr(AttrKeyDefine::TEXTS.key(type)) + " " + value;
}

// ---------------------------------------------------------------- enhancement

std::string ItemUtil::getEnhanceShowString(int32_t level, bool isself) {
    // Another player's lord is used when asked for. If none is there, the pointer stays null and
    // the player's own lord takes over.
    World::BaseDataPtr lord;
    if (!isself) {
        lord = inspected::lordRoleData();
    }
    if (!lord) {
        lord = Global::use<MainLordManager>().getMainLordData();
    }
    // The shown cap is three enhancement levels per lord level: lord level 20 gives 60. Without a
    // readable lord level it shows 0.
    const int32_t cap = 3 * items_detail::lordInt32(lord, AttrKeyDefine::ATTR_LEVEL);
    return UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(level), std::to_string(cap)});
}

namespace items_detail {
// Both rates are in thousandths, so 1000 leaves the amount as it is. An amount of 1000 with rates
// 1500 and 2000 becomes 3000. If either row is missing the result is empty, which callers can tell
// from a cost of 0.
std::optional<float> enhanceCostRatioApplied(float amount, int32_t slot, int32_t growth) {
    const auto* s = Proto::findRow<Proto::equip_enhance_cost_ratio_slot_proto>(slot, "the enhancement cost is unknown");
    const auto* q =
        Proto::findRow<Proto::equip_enhance_cost_ratio_quality_proto>(growth, "the enhancement cost is unknown");
    if (!s || !q) {
        return std::nullopt;
    }
    // Each rate is divided down before it multiplies, the slot's first: in single precision another
    // order rounds some costs to another whole number.
    const float sr = static_cast<float>(s->costrate) / 1000.0f;
    const float qr = static_cast<float>(q->costrate) / 1000.0f;
    return (amount * sr) * qr;
}
} // namespace items_detail

// Cost of the step to the next level. The result -1 means that there is no cost to show: no item,
// no equipment slot, no row for the next level, unknown rates or a value that does not fit.
int32_t ItemUtil::getSthrengthCost(const ItemVo* data) {
    if (!data || data->int32Or(K::ITEM_ATTR_EQUIPSLOT) == 0) {
        return -1;
    }
    // Cost rows are keyed by the level being reached, so an item at level 4 reads row 5.
    const int32_t next = data->int32Or(K::ITEM_ATTR_ENHANCE) + 1;
    const auto* base = Proto::findRow<Proto::equip_enhance_cost_base_proto>(next, Proto::mayLack);
    if (!base) {
        return -1;
    }
    const auto scaled = items_detail::enhanceCostRatioApplied(
        static_cast<float>(base->cost), data->int32Or(K::ITEM_ATTR_EQUIPSLOT), data->int32Or(K::ITEM_ATTR_GROWTH));
    if (!scaled) {
        return -1;
    }
    // Fractions are dropped downwards: 1234.9 costs 1234.
    const float v = std::floor(*scaled);
    // 2147483520 is the largest float below 2^31. Converting anything above it, or a NaN or
    // infinity, to int32_t would be undefined behaviour, so this test has to come before the cast.
    if (!std::isfinite(v) || v > 2147483520.0f || v < -2147483648.0f) {
        return -1;
    }
    return static_cast<int32_t>(v);
}

bool ItemUtil::getIsStrengthToEnd(int32_t level) {
    // The end is reached when the next level has no cost row. The level is widened before 1 is
    // added, so the largest int32_t does not overflow.
    return Proto::findRow<Proto::equip_enhance_cost_base_proto>(int64_t{level} + 1, Proto::mayLack) == nullptr;
}

int32_t ItemUtil::getCurrentStrengthLevel(const ItemVo& data) {
    const auto* c = Proto::fixed_rows::EQUIP_ENHANCE_SETTINGS.find("the enhancement stage reads 0");
    if (!c) {
        return 0;
    }
    if (c->leveldis <= 0) {
        // Levels per stage come from the table; 0 would divide by zero.
        LoggerHelper::Error(
            "equip_enhance_common_proto: row 1 has leveldis not above 0; the enhancement stage reads 0");
        return 0;
    }
    // Whole stages only: with leveldis 10, level 37 is in stage 3.
    return data.int32Or(K::ITEM_ATTR_ENHANCE) / c->leveldis;
}

std::vector<int32_t> ItemUtil::getStrengthEffects(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!r) {
        return {};
    }
    const auto* u = Proto::findRow<Proto::equip_enhance_unlock_proto>(r->sthrengthId, Proto::mayLack);
    if (!u) {
        return {};
    }
    // The result is either empty or exactly ten entries in column order. getStrengthNextEffect
    // indexes it by stage, so the order must stay.
    return {u->unlock_1, u->unlock_2, u->unlock_3, u->unlock_4, u->unlock_5,
            u->unlock_6, u->unlock_7, u->unlock_8, u->unlock_9, u->unlock_10};
}

int32_t ItemUtil::getStrengthNextEffect(const ItemVo& data) {
    const std::vector<int32_t> list = getStrengthEffects(data.int32Or(K::ITEM_ATTR_PROTO));
    if (list.empty()) {
        return 0;
    }
    // Stage 3 reads index 4, which is unlock_5. Clamping at 0 comes before the cast, because a
    // negative number would turn into a huge index.
    size_t i = static_cast<size_t>(std::max(0, getCurrentStrengthLevel(data) + 1));
    if (i >= list.size()) {
        LoggerHelper::Error("Don not have this strength level");
        // Past the last stage the final entry is returned again, so the index stays in range.
        i = list.size() - 1;
    }
    return list[i];
}

// ---------------------------------------------------------------- souls

int32_t ItemUtil::getSoulNeedExpAtLevel(const ItemVo& itemdata, int32_t level) {
    // Returns 0 both for a level without a row and for a quality outside 2 to 6. Callers that must
    // tell a missing level from a free one check for the row separately.
    const auto* r = Proto::findRow<Proto::soul_enhance_level_proto>(level, Proto::mayLack);
    if (!r) {
        return 0;
    }
    switch (itemdata.int32Or(K::ITEM_ATTR_QUALITY)) {
    case 2:
        return r->green_need;
    case 3:
        return r->blue_need;
    case 4:
        return r->purple_need;
    case 5:
        return r->gold_need;
    case 6:
        return r->red_need;
    default:
        return 0;
    }
}

int32_t ItemUtil::getSoulLevelUpMaxExp(const ItemVo& itemdata) {
    return getSoulNeedExpAtLevel(itemdata, itemdata.int32Or(K::ITEM_ATTR_ENHANCE));
}

// Each row holds the experience for leaving its level, so a level without a row is the last one.
// With rows for 0 to 9, level 10 is the maximum.
bool ItemUtil::getSoulIsMaxEnhanceLevel(const ItemVo& itemdata) {
    return Proto::findRow<Proto::soul_enhance_level_proto>(itemdata.int32Or(K::ITEM_ATTR_ENHANCE), Proto::mayLack) ==
           nullptr;
}

// This is the number of rows, which equals the top level when the keys run from 0 without gaps.
// The walks below use it as a limit on their steps.
int32_t ItemUtil::getMaxEnhanceLevel() {
    return Proto::soul_enhance_level_proto::Instance().Count();
}

namespace {
// Tells whether a level exists, which a need of 0 from getSoulNeedExpAtLevel cannot show.
bool soulRow(int32_t level) {
    return Proto::findRow<Proto::soul_enhance_level_proto>(level, Proto::mayLack) != nullptr;
}
} // namespace

// Returns how many levels the experience buys. At level 3 with progress 20 and needs of 100, 150
// and 200, an exp of 300 first pays 80, then 150, and the remaining 70 falls short of 200, so the
// result is 2.
int32_t ItemUtil::getExpCanAddLevelToSoul(const ItemVo& s, int32_t exp) {
    if (getSoulIsMaxEnhanceLevel(s)) {
        return 0;
    }
    // 64-bit values keep the sums and differences below from overflowing.
    const int64_t L = s.int32Or(K::ITEM_ATTR_ENHANCE);
    const int64_t c = s.int32Or(K::ITEM_ATTR_ENHANCE_PROC);
    const int64_t fill = getSoulNeedExpAtLevel(s, static_cast<int32_t>(L)) - c;
    // Only the part still missing at the current level has to be paid, and paying it exactly is
    // enough to rise.
    if (exp < fill) {
        return 0;
    }
    int32_t n = 1;
    int64_t r = exp - fill;
    // Bounded by the table: at most one step per row.
    const int32_t rows = getMaxEnhanceLevel();
    while (n <= rows && soulRow(static_cast<int32_t>(L + n))) {
        const int64_t need = getSoulNeedExpAtLevel(s, static_cast<int32_t>(L + n));
        if (r < need) {
            break;
        }
        r -= need;
        ++n;
    }
    return n;
}

// Experience needed to go from the current state to the last level. Needs of 100 and 150 still
// ahead with progress 20 give 230. A soul at the maximum gives 0.
int32_t ItemUtil::getSoulMaxLevelCostExp(const ItemVo& s) {
    if (getSoulIsMaxEnhanceLevel(s)) {
        return 0;
    }
    const int32_t L = s.int32Or(K::ITEM_ATTR_ENHANCE);
    const int32_t rows = getMaxEnhanceLevel();
    int64_t sum = 0;
    // Starts at the current level, whose need counts in full, and stops at the first level without
    // a row. The progress already made is taken off after the loop.
    for (int32_t k = L; k - L <= rows && soulRow(k); ++k) {
        sum += getSoulNeedExpAtLevel(s, k);
    }
    sum -= s.int32Or(K::ITEM_ATTR_ENHANCE_PROC);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The experience a soul is worth: its base value, the needs of all levels it has passed and its
// current progress. Base 50, level 2, needs 100 and 150 and progress 30 give 330. Without a soul
// row only the progress counts.
int32_t ItemUtil::getSoulAddExp(const ItemVo& s) {
    int64_t total = 0;
    if (const auto* r = Proto::findRow<Proto::soul_base_proto>(s.int32Or(K::ITEM_ATTR_PROTO), Proto::mayLack)) {
        total = r->base_exp;
        // Levels above the table's largest key need nothing: the walk stops there.
        const int32_t upto =
            std::min(s.int32Or(K::ITEM_ATTR_ENHANCE), Proto::soul_enhance_level_proto::Instance().MaxItemKey() + 1);
        // The soul's own level is left out, since its need is not yet paid in full. The progress
        // added below stands for the paid part.
        for (int32_t k = 0; k < upto; ++k) {
            total += getSoulNeedExpAtLevel(s, k);
        }
    }
    total += s.int32Or(K::ITEM_ATTR_ENHANCE_PROC);
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int32_t ItemUtil::getSoulsAddExp(const ItemList& itemdatas) {
    int64_t sum = 0;
    for (const auto& it : itemdatas) {
        // Empty entries count as nothing.
        if (it) {
            sum += getSoulAddExp(*it);
        }
    }
    // Each soul's value is already limited to int32_t, but their sum may not be, so it is limited
    // again before narrowing.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool ItemUtil::getSoulIsOverMaxExp(const ItemVo& itemdata, const ItemList& costitems) {
    // Reaching the last level exactly is not over. For a soul already at the maximum the limit is
    // 0, so any positive experience is over.
    return getSoulsAddExp(costitems) > getSoulMaxLevelCostExp(itemdata);
}

} // namespace kt
