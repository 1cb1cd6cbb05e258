/*
 * Answers questions about buildings by reading the config tables and combining them with live
 * state from BuildingManager, SlgEffectManager, MainCharManager and the construct queues. The
 * table rows are found by building type, location, or a number or text key made from type and
 * level, and a missing row usually turns into an empty, zero or permissive answer. Level-up checks
 * and gold prices both start from getBuildingLevelUpCostRes; the time price goes through the time
 * left less the free time. Effects travel as "id_param" keys that the text methods split again to
 * choose a unit. The methods need no set-up order among themselves, but the managers must be
 * available.
 */
#include "features/city/BuildingUtil.h"

#include "core/log/LoggerHelper.h"
#include "defs/ConstructQueueRules.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingManager.h"
#include "features/city/SlgEffectManager.h"
#include "features/player/MainCharManager.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/building_cost.h"
#include "tables/city_building.h"
#include "tables/item.h"
#include "tables/resource_model.h"
#include "tables/shop_stamina.h"
#include "ui/utils/UIUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kt {

namespace {

using BD = BuildingDefine;
using Effect = BD::BUILDING_EFFECT_ID;

// The level of this building gates how many others may be built, its effects supply the build
// speed and free time, and its picture is drawn at half scale.
constexpr int32_t MAIN_BUILDING = static_cast<int32_t>(BD::BuildingType::MOFATA);
constexpr int32_t TECH_BUILDING = static_cast<int32_t>(BD::BuildingType::KEJITA);
constexpr int32_t NOT_LEVELUP = static_cast<int32_t>(BD::BuildingLevelUpType::NOT_LEVELUP);

// Multiplies as unsigned because signed overflow is undefined in C++, while unsigned arithmetic
// wraps. For example 50000 * 50000 is 2500000000, which comes back as -1794967296.
int32_t mul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Packs two numbers into one table key: n is a level for building_effect_proto and a running count
// for building_count_proto. The type is widened first so the product is made in 64 bits. n must
// stay below BUILDING_MAX_NUMS_CONST_VALUE, or the key would fall into the next type's range.
int64_t composite(int32_t type, int32_t n) {
    return int64_t{type} * BD::BUILDING_MAX_NUMS_CONST_VALUE + n;
}

const Proto::build_protoItem* typeRow(int32_t type) {
    const auto* row = Proto::findRow<Proto::build_proto>(int64_t{type});
    return row;
}

// Goes from location to area in two lookups, through the position row's own_area. Null when either
// row is missing, so callers must test it.
const Proto::build_area_protoItem* areaOfLocation(int32_t location) {
    const auto* pos = Proto::findRow<Proto::build_pos_proto>(int64_t{location});
    if (!pos) {
        return nullptr;
    }
    const auto* area = Proto::findRow<Proto::build_area_proto>(int64_t{pos->own_area});
    return area;
}

// Single-precision ceil with NaN and out-of-range answers pinned, so the conversion is defined.
int32_t ceilToInt(float v) {
    const float c = std::ceil(v);
    if (std::isnan(c)) {
        return 0;
    }
    // As a float this literal rounds up to 2147483648, the first value an int32_t cannot hold, so
    // whatever passes both bounds converts without overflow.
    if (c >= 2147483647.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (c <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(c);
}

std::string oneDecimal(double v) {
    return fmt::format("{:.1f}", v);
}

// The plain number text of a quotient: the shortest form that reads back the same.
std::string plainNumber(float v) {
    return fmt::format("{}", v);
}

// These effects are stored in tenths of a percent, so the texts divide by 10: a value of 50 reads
// as 5.0%.
bool isPercentEffect(int32_t id) {
    const auto e = static_cast<Effect>(id);
    return e == Effect::STUDY_ADD_PERCENT || e == Effect::BUILDING_SPEED_UP_ADD_PERCENT ||
           e == Effect::RES_SPEED_UP_ADD_PERCENT;
}
// These effects are stored in seconds and shown in hours, so 5400 reads as 1.5h. SPEED_UP_TIME is
// also in seconds but is shown in minutes, so the text methods test for it separately.
bool isHourEffect(int32_t id) {
    const auto e = static_cast<Effect>(id);
    return e == Effect::PRODUCT_DRUGS_TIME || e == Effect::HERO_TRANSFER_CD || e == Effect::PRODUCT_PERCENT_DRUGS_TIME;
}

// The effect entries [id, param, value] of a building level; none without a row.
const Proto::building_effect_protoItem* effectRow(int32_t type, int32_t level) {
    return Proto::findRow<Proto::building_effect_proto>(composite(type, level), Proto::mayLack);
}

} // namespace

// ---------------------------------------------------------------- names and pictures

std::string BuildingUtil::getBuildingName(int32_t type) {
    const auto* row = typeRow(type);
    return row ? UIUtils::lanStr(row->namekey) : std::string();
}

std::string BuildingUtil::getBuildingName(const Proto::FixedRow<Proto::build_proto>& type) {
    const auto* row = type.find("the building has no name");
    return row ? UIUtils::lanStr(row->namekey) : std::string();
}

std::string BuildingUtil::getBuildingFuncDes(int32_t type) {
    const auto* row = typeRow(type);
    return row ? std::string(row->funcdeskey) : std::string();
}

int32_t BuildingUtil::getBuildingMaxLevel(int32_t type) {
    const auto* row = typeRow(type);
    return row ? row->max_level : 0;
}

// A type without a row has a maximum of 0, so a level 0 record of such a type counts as being at
// its maximum.
bool BuildingUtil::getIsArriveMaxLevel(const BaseBuildingVo& record) {
    return record.p_buildlevel == getBuildingMaxLevel(record.p_buildtype);
}

// Only a row marked NOT_LEVELUP refuses; a type without a row is reported as able to level up.
bool BuildingUtil::getIsCanLevelUp(int32_t type) {
    const auto* row = typeRow(type);
    return !row || row->func_type != NOT_LEVELUP;
}

bool BuildingUtil::getIsFuncBuilding(int32_t type) {
    return Proto::findRow<Proto::build_fix_proto>(type, Proto::mayLack) != nullptr;
}

// Leaves the sprite as it was when the location or its area has no row.
void BuildingUtil::setEmptyBuildingSp(engine::ui::UISprite& sprite, int32_t location) {
    if (const auto* area = areaOfLocation(location)) {
        sprite.setSpriteName(std::string(area->empty_icon));
        sprite.makePixelPerfect();
    }
}

void BuildingUtil::setBuildingSp(engine::ui::UISprite& sprite, const BaseBuildingVo& record, bool samescale) {
    setBuildingSp(sprite, record.p_buildtype, record.p_buildlevel, samescale);
}

// Pictures change only at certain levels, so the level is first lowered to the threshold it has
// reached. With thresholds 1, 10 and 20, level 15 of type 7 gives the key "7_10", then "7_1" if
// that row is missing.
std::optional<std::string> BuildingUtil::getBuildingPictureKey(int32_t type, int32_t level) {
    int32_t threshold = 1;
    for (int32_t v : getBuildingCommonValue(Proto::fixed_rows::BUILDING_COMMON_VALUE_CHANGE_SHOW,
                                            "every building shows its first picture")) {
        // The last value not above the level wins, so the setting has to list its thresholds in
        // ascending order. With no setting, or a level below them all, the threshold stays 1.
        if (v <= level) {
            threshold = v;
        }
    }
    for (int32_t t : {threshold, 1}) {
        std::string key = fmt::format("{}_{}", type, t);
        if (Proto::findRow<Proto::build_level_proto>(key, Proto::mayLack)) {
            return key;
        }
    }
    return std::nullopt;
}

void BuildingUtil::setBuildingSp(engine::ui::UISprite& sprite, int32_t type, int32_t level, bool samescale) {
    const auto key = getBuildingPictureKey(type, level);
    if (!key) {
        return;
    }
    // Not null here: getBuildingPictureKey returns a key only after finding its row in this same
    // table.
    const auto* row = Proto::findRow<Proto::build_level_proto>(*key, Proto::mayLack);
    if (!samescale) {
        sprite.setSpriteName(std::string(row->build_icon));
        sprite.makePixelPerfect();
        return;
    }
    // The sprite keeps its on-screen width relative to the picture's natural size.
    const float widthBefore = static_cast<float>(sprite.width());
    // Width and natural size must be read before setSpriteName, since afterwards nativeSize
    // describes the new picture and the old ratio is lost.
    const float oldNatural = sprite.nativeSize().x;
    sprite.setSpriteName(std::string(row->build_icon));
    const engine::Vector2 natural = sprite.nativeSize();
    // Sizes of zero would divide by zero, so the dimensions are then left alone. Example: a sprite
    // 100 wide over a natural 200 becomes 150 wide for a new picture of 300 x 150, and 75 high.
    if (oldNatural > 0.0f && natural.x > 0.0f && natural.y > 0.0f) {
        const int w = ceilToInt(widthBefore / oldNatural * natural.x);
        const int h = ceilToInt(static_cast<float>(w) * natural.y / natural.x);
        sprite.setDimensions(w, h);
    }
    // Reached only with samescale; the other path returned earlier and leaves the transform's
    // scale untouched. This sets the scale outright, so repeated calls do not shrink the sprite
    // further.
    const float scale = type == MAIN_BUILDING ? 0.5f : 1.0f;
    sprite.transform()->setLocalScale({scale, scale, scale});
}

// ---------------------------------------------------------------- locations and counts

bool BuildingUtil::getIsCanUnLockByOutPost(int32_t location) {
    const auto* pos = Proto::findRow<Proto::build_pos_proto>(location, Proto::mayLack);
    return pos && pos->unlock_outpostid != 0;
}

// True for a location that comes with a default building and names no outpost to unlock it. A
// location without a row gives false here and in getIsCanUnLockByOutPost.
bool BuildingUtil::getIsCanNotUnLockFixBuildingByOutPost(int32_t location) {
    const auto* pos = Proto::findRow<Proto::build_pos_proto>(location, Proto::mayLack);
    return pos && pos->default_build != 0 && pos->unlock_outpostid == 0;
}

// Keeps the area's own order of types and drops those that cannot be built right now; empty when
// the location has no area.
std::vector<int32_t> BuildingUtil::getAllCanBuildTypeAtLocation(int32_t location) {
    std::vector<int32_t> out;
    if (const auto* area = areaOfLocation(location)) {
        for (int32_t type : area->building_type) {
            if (getBuildingCurrentCanBuild(type)) {
                out.push_back(type);
            }
        }
    }
    return out;
}

// Looks up the row for the next building of the type, not the ones already owned: with two
// standing, the row for the third names the main building level it needs. No such row means the
// type's limit is reached.
bool BuildingUtil::getBuildingCurrentCanBuild(int32_t type) {
    const int32_t n = Global::use<BuildingManager>().getHadBuildingNumsByBuildingType(type);
    const auto* row = Proto::findRow<Proto::building_count_proto>(composite(type, n + 1), Proto::mayLack);
    return row && Global::use<BuildingManager>().getMaxLevelByType(MAIN_BUILDING) >= row->magictower_level;
}

int32_t BuildingUtil::getBuildingCanBuildMaxNum(int32_t type) {
    const auto& counts = Proto::building_count_proto::Instance();
    // Bounded by the table, so a type with rows for every number cannot run on.
    const int32_t bound = static_cast<int32_t>(std::min<size_t>(counts.Count(), BD::BUILDING_MAX_NUMS_CONST_VALUE - 1));
    int32_t n = 0;
    // Counts rows upward from 1 and stops at the first gap, so rows after a missing number do not
    // count.
    while (n < bound && Proto::findRow<Proto::building_count_proto>(composite(type, n + 1), Proto::mayLack)) {
        ++n;
    }
    // A type without count rows still allows one building.
    return std::max(n, 1);
}

// Compares with the table's overall limit and ignores the main building's level, so it can be true
// while getBuildingCurrentCanBuild is still false.
bool BuildingUtil::getBuildingCanBuild(int32_t type) {
    return Global::use<BuildingManager>().getHadBuildingNumsByBuildingType(type) < getBuildingCanBuildMaxNum(type);
}

// Runs the level-up check on a fresh record that has only its type set, so a new build is judged
// by the same queue, pre-building and resource rules as an upgrade.
bool BuildingUtil::getBuildingCanBuildCondition(int32_t type) {
    BaseBuildingVo empty;
    empty.p_buildtype = type;
    return getBuildingIsCanLevelUp(empty);
}

// ---------------------------------------------------------------- level-up conditions

std::vector<std::pair<int32_t, int32_t>> BuildingUtil::getBuildingPreBuildings(const BaseBuildingVo& record) {
    std::vector<std::pair<int32_t, int32_t>> out;
    // Requirements are stored with the level being reached, hence the + 1. Without a row for that
    // level the list is empty, and getBuildingIsPreBuilingReady then answers true.
    const auto* row = effectRow(record.p_buildtype, record.p_buildlevel + 1);
    if (!row) {
        return out;
    }
    for (const auto& pair : row->prebuildings) {
        if (!pair || pair->size() < 2) {
            LoggerHelper::ErrorF("building_effect_proto {}: a pre-building is not [type, level]",
                                 composite(record.p_buildtype, record.p_buildlevel + 1));
            continue;
        }
        out.emplace_back(pair->at(0), pair->at(1));
    }
    return out;
}

bool BuildingUtil::getBuildingIsPreBuilingReady(const BaseBuildingVo& record) {
    for (const auto& [type, level] : getBuildingPreBuildings(record)) {
        // The highest building of the required type decides, so one that is high enough satisfies
        // the pair whatever the levels of the others.
        if (Global::use<BuildingManager>().getMaxLevelByType(type) < level) {
            return false;
        }
    }
    return true;
}

// Checks the pre-buildings alone. A busy queue or missing resources do not refuse it, because the
// getBuildingLevelUpImmatiate methods turn remaining time and lacking resources into gold.
bool BuildingUtil::getBuildingIsCanImmitilyLevelUp(const BaseBuildingVo& record) {
    return getBuildingIsPreBuilingReady(record);
}

// Needs a free queue, ready pre-buildings and enough of each resource. A level without cost rows
// yields an empty cost and passes the resource part.
bool BuildingUtil::getBuildingIsCanLevelUp(const BaseBuildingVo& record) {
    if (!constructqueues::haveFreeBuildQueue() || !getBuildingIsPreBuilingReady(record)) {
        return false;
    }
    bool enough = true;
    getBuildingLevelUpCostRes(record).forEach([&](int32_t res, int64_t amount) {
        // The callback cannot end forEach early, so the flag skips further lookups once one
        // resource has fallen short.
        if (enough && heldAmount(res) < amount) {
            enough = false;
        }
    });
    return enough;
}

// ---------------------------------------------------------------- costs

BuildingCost BuildingUtil::getBuildingLevelUpCostRes(const BaseBuildingVo& record) {
    return getBuildingLevelUpCostRes(record.p_buildtype, record.p_buildlevel + 1);
}

// The level is the one being reached. Each basic amount is the type's column times its cost_rate
// times the level's res_base: a column of 2, a rate of 3 and a base of 100 cost 600. If either row
// is missing the cost is empty, which callers cannot tell from a free upgrade.
BuildingCost BuildingUtil::getBuildingLevelUpCostRes(int32_t type, int32_t level) {
    BuildingCost out;
    const auto* ratio = Proto::findRow<Proto::building_cost_ratio_proto>(type, Proto::mayLack);
    const auto* base = Proto::findRow<Proto::building_cost_base_proto>(level, Proto::mayLack);
    if (!ratio || !base) {
        return out;
    }
    // The products wrap as 32-bit integers do.
    auto cost = [&](int32_t column) { return int64_t{mul32(mul32(column, ratio->cost_rate), base->res_base)}; };
    out.put(ResourceTypeDefine::GRAIN, cost(ratio->cost_grain));
    out.put(ResourceTypeDefine::WOOD, cost(ratio->cost_wood));
    const auto ironFrom = getBuildingCommonValue(Proto::fixed_rows::BUILDING_COMMON_VALUE_COST_IRON_START_LEVEL,
                                                 "the upgrade costs show no iron");
    // Iron joins the cost from the configured target level on: with a start of 5, the upgrade from
    // 4 to 5 is the first to ask for it. Without the setting no iron is asked at any level.
    if (!ironFrom.empty() && level >= ironFrom.front()) {
        out.put(ResourceTypeDefine::IRON, cost(ratio->cost_iron));
    }
    out.put(ResourceTypeDefine::ROCK, cost(ratio->cost_rock));
    // Special costs belong to the first construction only; later levels pay just the basic
    // resources.
    if (level == 1) {
        for (const auto& pair : ratio->special_cost) {
            if (!pair || pair->size() < 2) {
                LoggerHelper::ErrorF("building_cost_ratio_proto {}: a special cost is not [resource, amount]", type);
                continue;
            }
            out.put(pair->at(0), pair->at(1));
        }
    }
    return out;
}

// The time before any speed bonus, wrapping in 32 bits as the costs do; 0 when either row is
// missing.
int32_t BuildingUtil::getBuildingLevelUpCostOrigionTime(int32_t type, int32_t level) {
    const auto* ratio = Proto::findRow<Proto::building_cost_ratio_proto>(type, Proto::mayLack);
    const auto* base = Proto::findRow<Proto::building_cost_base_proto>(level, Proto::mayLack);
    if (!ratio || !base) {
        return 0;
    }
    return mul32(ratio->cost_rate, base->time_base);
}

int32_t BuildingUtil::getBuildingLevelUpCostTime(const BaseBuildingVo& record) {
    return getBuildingLevelUpCostTime(record.p_buildtype, record.p_buildlevel + 1);
}

int32_t BuildingUtil::getBuildingLevelUpCostTime(int32_t type, int32_t level) {
    const float t = static_cast<float>(getBuildingLevelUpCostOrigionTime(type, level));
    const float e = static_cast<float>(
        Global::use<SlgEffectManager>().getEffectValue(static_cast<int32_t>(Effect::BUILDING_SPEED_UP_ADD_PERCENT), 0));
    // The bonus is in tenths of a percent, so dividing by -1000 gives the share to take off. With
    // a bonus of 250, 1000 seconds become 750, and 10 seconds become 7.5, rounded up to 8.
    return ceilToInt(t + t * (e / -1000.0f));
}

// While the building is in a queue this is the time really left; otherwise it is the full time the
// next level would take, so the gold price can be shown before the work starts.
int32_t BuildingUtil::getBuildingLevelUpLeftTime(const BaseBuildingVo& record) {
    if (record.getIsInConstructQueue()) {
        return constructqueues::buildingQueueLeftTime(record.p_locationId);
    }
    return getBuildingLevelUpCostTime(record.p_buildtype, record.p_buildlevel + 1);
}

bool BuildingUtil::getIsCanUseFreeSpeedupTime(int32_t constructType) {
    return ConstructQueueRule::mayUseFreeTime(constructType);
}

int32_t BuildingUtil::getConstructFreeTime() {
    const int64_t v = Global::use<SlgEffectManager>().getEffectValue(static_cast<int32_t>(Effect::SPEED_UP_TIME), 0);
    // Keeps the low 32 bits of the effect value; going through unsigned types makes the narrowing
    // wrap instead of clamp.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

int32_t BuildingUtil::getBuildingLevelUpLeftWithFreeTime(const BaseBuildingVo& record) {
    const int32_t left = getBuildingLevelUpLeftTime(record);
    if (!getIsCanUseFreeSpeedupTime(static_cast<int32_t>(ConstructQueueDefine::ConstructType::BUILD))) {
        return left;
    }
    // Not clamped at zero: 200 seconds left with 300 free gives -100. getSpecialResToGold prices
    // such a result at 0, which makes finishing free of charge.
    return static_cast<int32_t>(static_cast<uint32_t>(left) - static_cast<uint32_t>(getConstructFreeTime()));
}

// ---------------------------------------------------------------- gold prices

bool BuildingUtil::getIsSpecialCostRes(int32_t resource) {
    return resource >= ResourceTypeDefine::WOOD && resource <= ResourceTypeDefine::ADDTIME;
}

// Prices an amount with shop packs, largest first, and rounds the rest up to one smallest pack.
// With packs of 1000 for 90 gold and 100 for 10, an amount of 2350 takes two large (180), three
// small (30) and one more small for the last 50 (10), 220 in all.
int64_t BuildingUtil::getSpecialResToGold(int32_t resource, int64_t amount) {
    if (amount <= 0) {
        return 0;
    }
    struct Pack {
        int64_t count;
        int64_t price;
    };
    std::vector<Pack> packs;
    Proto::slg_mall_proto::Instance().ListItem([&](const Proto::slg_mall_protoItem& r) {
        if (r.res_type != resource) {
            return;
        }
        if (r.res_count <= 0) {
            // A pack of nothing would divide by zero; it cannot price anything.
            LoggerHelper::ErrorF("slg_mall_proto {}: pack of {} resource", r.id.str(), r.res_count);
            return;
        }
        if (resource == ResourceTypeDefine::ADDTIME) {
            const auto* item = Proto::findRow<Proto::item_proto>(r.protoId, Proto::mayLack);
            // Queue time is priced by the packs of the time items that fit any queue.
            if (!item || item->type != static_cast<int32_t>(ItemDefine::ItemType::COST) ||
                item->detailtype != static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::GENERAL_TIME_CARD)) {
                return;
            }
        }
        packs.push_back({r.res_count, r.price_count});
    });
    if (packs.empty()) {
        LoggerHelper::ErrorF("no shop pack prices resource {}", resource);
        return 0;
    }
    // The greedy pass below needs descending sizes, and the final step needs the smallest pack at
    // the back. A stable sort keeps packs of equal size in table order, so the price does not
    // depend on the sort's implementation.
    std::stable_sort(packs.begin(), packs.end(), [](const Pack& a, const Pack& b) { return a.count > b.count; });
    int64_t remaining = amount;
    int64_t gold = 0;
    for (const Pack& p : packs) {
        // A remainder equal to a pack's size passes it and is paid with smaller ones.
        if (p.count < remaining) {
            const int64_t n = remaining / p.count;
            remaining -= n * p.count;
            gold += n * p.price;
        }
    }
    // Whatever is left is at most the smallest pack's size, so one more of that pack covers it.
    if (remaining >= 1) {
        gold += packs.back().price;
    }
    return gold;
}

// Adds up the gold for each resource on its own: the special ones by shop packs, the others by
// division through togold.
int64_t BuildingUtil::getResCostGold(const BuildingCost& costs) {
    int64_t gold = 0;
    costs.forEach([&](int32_t res, int64_t amount) {
        if (getIsSpecialCostRes(res)) {
            gold += getSpecialResToGold(res, amount);
            return;
        }
        const auto* row = Proto::findRow<Proto::res_type_proto>(res, Proto::mayLack);
        // A resource with no row or no rate adds nothing to the price; the test also keeps zero
        // out of the division below.
        if (!row || row->togold == 0) {
            return;
        }
        // Rounded up per resource, not on the total: 1500 at a rate of 1000 costs 2 gold, and two
        // such resources cost 4 rather than 3.
        gold += ceilToInt(static_cast<float>(amount) / static_cast<float>(row->togold));
    });
    return gold;
}

// Prices only what the player lacks: needing 500 and holding 300 puts 200 in the shortfall.
int64_t BuildingUtil::getBuildingLevelUpImmatiateResCostGold(const BaseBuildingVo& record) {
    BuildingCost shortfall;
    getBuildingLevelUpCostRes(record).forEach([&](int32_t res, int64_t amount) {
        // Gold in the cost is passed on whole, whatever the player holds, since the result states
        // the gold to be paid and not the gold that is missing.
        if (res == ResourceTypeDefine::GOLD) {
            shortfall.put(res, amount);
            return;
        }
        const int64_t held = heldAmount(res);
        if (held < amount) {
            shortfall.put(res, amount - held);
        }
    });
    return getResCostGold(shortfall);
}

// Free time is taken off before pricing, so a building whose remaining time is within it costs no
// gold for time.
int64_t BuildingUtil::getBuildingLevelUpImmatiateTimeCostGold(const BaseBuildingVo& record) {
    return getSpecialResToGold(ResourceTypeDefine::ADDTIME, getBuildingLevelUpLeftWithFreeTime(record));
}

int64_t BuildingUtil::getBuildingLevelUpImmatiateCostGold(const BaseBuildingVo& record) {
    return getBuildingLevelUpImmatiateResCostGold(record) + getBuildingLevelUpImmatiateTimeCostGold(record);
}

// ---------------------------------------------------------------- effects

std::string BuildingUtil::getEffectKey(int32_t effectId, int32_t param) {
    // This form is also the row key of building_effect_show_proto, and
    // getEffectIdAndParamsOneByStrkey splits it again; the three have to stay in step.
    return fmt::format("{}_{}", effectId, param);
}

// Splits at the first underscore: "12_3" gives {12, 3}. A part that is not a number stays 0, since
// from_chars leaves its target unchanged on failure.
std::pair<int32_t, int32_t> BuildingUtil::getEffectIdAndParamsOneByStrkey(const std::string& key) {
    std::pair<int32_t, int32_t> out{0, 0};
    const size_t cut = key.find('_');
    if (cut == std::string::npos) {
        LoggerHelper::ErrorF("effect key '{}' has no '_'", key);
        return out;
    }
    std::from_chars(key.data(), key.data() + cut, out.first);
    std::from_chars(key.data() + cut + 1, key.data() + key.size(), out.second);
    return out;
}

BuildingEffects BuildingUtil::getBuildingEffect(int32_t type, int32_t level) {
    BuildingEffects out;
    if (const auto* row = effectRow(type, level)) {
        for (const auto& e : row->effect) {
            if (!e || e->size() < 3) {
                LoggerHelper::ErrorF("building_effect_proto {}: an effect is not [id, param, value]",
                                     composite(type, level));
                continue;
            }
            out.put(getEffectKey(e->at(0), e->at(1)), e->at(2));
        }
    }
    return out;
}

// Lists what the next level changes: new effects with their full value, changed ones with the
// difference. Unchanged effects are left out, and so are those the next level no longer has.
BuildingEffects BuildingUtil::getBuildingNextLevelAddEffect(const BaseBuildingVo& record) {
    BuildingEffects out;
    if (getIsArriveMaxLevel(record)) {
        return out;
    }
    const BuildingEffects now = getBuildingEffect(record.p_buildtype, record.p_buildlevel);
    const BuildingEffects next = getBuildingEffect(record.p_buildtype, record.p_buildlevel + 1);
    next.forEach([&](const std::string& key, int32_t value) {
        const int32_t* had = now.find(key);
        if (!had) {
            out.put(key, value);
        } else if (*had != value) {
            // The size of the change without its sign, because times fall as levels rise: 3600 to
            // 3000 seconds gives 600, and getSlgEffectLevelUpDesStr adds the minus. Widening first
            // keeps the subtraction from overflowing.
            out.put(key, static_cast<int32_t>(std::llabs(int64_t{value} - *had)));
        }
    });
    return out;
}

int32_t BuildingUtil::getBuildingEffectValue(int32_t type, int32_t effectId, int32_t level, int32_t param) {
    if (const auto* row = effectRow(type, level)) {
        for (const auto& e : row->effect) {
            if (e && e->size() >= 3 && e->at(0) == effectId && e->at(1) == param) {
                return e->at(2);
            }
        }
    }
    // Marks an effect the level does not have, so callers must test for it before calculating with
    // the result.
    return -1;
}

// Matches by id alone and returns the first such entry whole, so the value sits at index 2 after
// id and param. An entry may be shorter than three, so check the size before reading it.
std::optional<std::vector<int32_t>> BuildingUtil::getBuildingEffectList(int32_t type, int32_t effectId, int32_t level) {
    if (const auto* row = effectRow(type, level)) {
        for (const auto& e : row->effect) {
            if (e && e->size() >= 1 && e->at(0) == effectId) {
                return std::vector<int32_t>(e->list.begin(), e->list.end());
            }
        }
    }
    return std::nullopt;
}

// Reads the effect from the highest building of the type that provides it. Only the three effects
// named here are known; others give 0, as does a level without the effect. The second parameter is
// ignored.
int32_t BuildingUtil::getBuildingEffectByEffectId(int32_t effectId, int32_t) {
    int32_t type = 0;
    const auto effect = static_cast<Effect>(effectId);
    if (effect == Effect::STUDY_ADD_PERCENT) {
        type = TECH_BUILDING;
    } else if (effect == Effect::BUILDING_SPEED_UP_ADD_PERCENT || effect == Effect::SPEED_UP_TIME) {
        type = MAIN_BUILDING;
    } else {
        return 0;
    }
    const auto list = getBuildingEffectList(type, effectId, Global::use<BuildingManager>().getMaxLevelByType(type));
    return list && list->size() >= 3 ? (*list)[2] : 0;
}

// Searches upward from level 1, so the answer is the first level that lists the effect, whatever
// its param or value. 0 means no level does.
int32_t BuildingUtil::getBuildingEffectOpenLevel(int32_t type, int32_t effectId) {
    const int32_t max = getBuildingMaxLevel(type);
    for (int32_t level = 1; level <= max; ++level) {
        if (getBuildingEffectList(type, effectId, level)) {
            return level;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- effect texts

namespace {
const Proto::building_effect_show_protoItem* showRow(const std::string& key) {
    const auto* row = Proto::findRow<Proto::building_effect_show_proto>(key);
    return row;
}

// An effect's name with its amount after it. The name stands alone as a column title too, so it
// carries no space of its own: the join puts one between them.
std::string named(std::string name, const std::string& amount) {
    return name.empty() ? amount : std::move(name) + " " + amount;
}
} // namespace

std::string BuildingUtil::getSlgEffectIcon(const std::string& key) {
    const auto* row = showRow(key);
    return row ? std::string(row->icon) : std::string();
}

std::string BuildingUtil::getSlgEffectOnlyStr(const std::string& key) {
    const auto* row = showRow(key);
    return row ? UIUtils::lanStr(row->levelupdes) : std::string();
}

std::string BuildingUtil::getSlgEffectStr(int32_t effectId, int32_t param) {
    return getSlgEffectOnlyStr(getEffectKey(effectId, param));
}

std::string BuildingUtil::getSlgEffectStr(const Proto::FixedRow<Proto::building_effect_show_proto>& effect) {
    const auto* row = effect.find();
    return row ? UIUtils::lanStr(row->levelupdes) : std::string();
}

// Describes a gain, so percentages and plain values get a plus and times a minus: 50 reads
// "+5.0%", 5400 reads "-1.5h" and, for SPEED_UP_TIME, 90 reads "-1.5m". The unit comes from the id
// inside the key.
std::string BuildingUtil::getSlgEffectLevelUpDesStr(const std::string& key, int32_t value) {
    const int32_t id = getEffectIdAndParamsOneByStrkey(key).first;
    std::string out = getSlgEffectOnlyStr(key);
    if (isPercentEffect(id)) {
        return named(std::move(out), "+" + oneDecimal(value / 10.0) + "%");
    }
    if (isHourEffect(id)) {
        return named(std::move(out), "-" + oneDecimal(value / 3600.0) + "h");
    }
    if (static_cast<Effect>(id) == Effect::SPEED_UP_TIME) {
        return named(std::move(out), "-" + oneDecimal(value / 60.0) + "m");
    }
    return named(std::move(out), "+" + std::to_string(value));
}

// Describes the effect as it stands rather than its change: it uses the row's des text, and times
// carry no minus. Without a row the amount stands alone.
std::string BuildingUtil::getSlgEffectDesStr(const std::string& key, int32_t value) {
    const int32_t id = getEffectIdAndParamsOneByStrkey(key).first;
    const auto* row = showRow(key);
    std::string out = row ? UIUtils::lanStr(row->des) : std::string();
    if (isPercentEffect(id)) {
        return named(std::move(out), "+" + oneDecimal(value / 10.0) + "%");
    }
    if (isHourEffect(id)) {
        return named(std::move(out), oneDecimal(value / 3600.0) + "h");
    }
    if (static_cast<Effect>(id) == Effect::SPEED_UP_TIME) {
        return named(std::move(out), oneDecimal(value / 60.0) + "m");
    }
    return named(std::move(out), "+" + std::to_string(value));
}

std::string BuildingUtil::getSlgEffectDesStr(int32_t effectId, int32_t param, int32_t value) {
    return getSlgEffectDesStr(getEffectKey(effectId, param), value);
}

// The amount alone, with its unit but no sign, for places that show the name separately. The param
// does not affect it.
std::string BuildingUtil::getSlgEffectValueStr(int32_t effectId, int32_t, int32_t value) {
    if (isPercentEffect(effectId)) {
        return oneDecimal(value / 10.0) + "%";
    }
    if (isHourEffect(effectId)) {
        return oneDecimal(value / 3600.0) + "h";
    }
    if (static_cast<Effect>(effectId) == Effect::SPEED_UP_TIME) {
        return oneDecimal(value / 60.0) + "m";
    }
    return std::to_string(value);
}

// Builds one row per level from 1 to maxLevel: first the level number, then the cells for the
// requested columns in their order. Levels without an effect row are still listed.
std::vector<BuildingDetailCellVo> BuildingUtil::getBuildingDetailInfo(int32_t location, int32_t type, int32_t maxLevel,
                                                                      const std::vector<int32_t>& columns) {
    std::vector<BuildingDetailCellVo> rows;
    const BaseBuildingVoPtr here = Global::use<BuildingManager>().getBuildDataAtPos(location);
    const int32_t current = here ? here->p_buildlevel : 0;
    for (int32_t level = 1; level <= maxLevel; ++level) {
        BuildingDetailCellVo cell;
        // The level of the building now at the location, 0 if there is none. It is the same in
        // each row; the row's own level is the first text.
        cell.p_curLevel = current;
        cell.p_contentStrList.push_back(std::to_string(level));
        const auto* row = effectRow(type, level);
        for (int32_t column : columns) {
            // This column is the row's description text, not an entry in its effect list, so it is
            // handled before the search and marks the cell for resizing.
            if (column == static_cast<int32_t>(Effect::EFFECT_DES)) {
                cell.p_needResize = true;
                cell.p_contentStrList.push_back(row ? UIUtils::lanStr(row->effect_des) : std::string());
                continue;
            }
            bool found = false;
            if (row) {
                for (const auto& e : row->effect) {
                    if (!e || e->size() < 3 || e->at(0) != column) {
                        continue;
                    }
                    const int32_t value = e->at(2);
                    if (column == static_cast<int32_t>(Effect::STUDY_ADD_PERCENT)) {
                        cell.p_contentStrList.push_back(
                            UIUtils::lanStr("COMMON_LANGUAGE_PERSENT_STR", {fmt::format("{:.2f}", value / 10.0)}));
                    } else if (isHourEffect(column)) {
                        cell.p_contentStrList.push_back(plainNumber(static_cast<float>(value) / 3600.0f));
                    } else {
                        cell.p_contentStrList.push_back(std::to_string(value));
                    }
                    found = true;
                    // Storage capacity lists every resource; the other columns show one value.
                    if (column != static_cast<int32_t>(Effect::RES_AMOUNT_LIMIT)) {
                        // Without this break RES_AMOUNT_LIMIT adds a cell for each matching entry,
                        // so that one column can fill several places and shift those after it.
                        break;
                    }
                }
            }
            if (!found) {
                // The placeholder keeps the later cells under their own columns when a level lacks
                // this effect.
                cell.p_contentStrList.push_back("-");
            }
        }
        rows.push_back(std::move(cell));
    }
    return rows;
}

// ---------------------------------------------------------------- resource buildings

int32_t BuildingUtil::getBuildingResType(int32_t type) {
    using BT = BD::BuildingType;
    switch (static_cast<BT>(type)) {
    case BT::NONGCHANG:
        return ResourceTypeDefine::GRAIN;
    case BT::MUCAICHANG:
        return ResourceTypeDefine::WOOD;
    case BT::CAISHICHANG:
        return ResourceTypeDefine::ROCK;
    case BT::MIYINKUANG:
        return ResourceTypeDefine::IRON;
    case BT::FUSHIJUREN:
        return ResourceTypeDefine::FUSHI;
    case BT::MOFASHUIJINGTA:
        return ResourceTypeDefine::CRYSTAL;
    default:
        return -1;
    }
}

// The reverse of getBuildingResType, found by trying the types in RES_BUILD_TYPE_ARR. A building
// type missing from that array is not found here even if the switch above knows it.
int32_t BuildingUtil::getBuildingTypeByResType(int32_t resource) {
    for (int32_t type : BD::RES_BUILD_TYPE_ARR) {
        if (getBuildingResType(type) == resource) {
            return type;
        }
    }
    return -1;
}

bool BuildingUtil::IsResBuilding(int32_t type) {
    const auto& arr = BD::RES_BUILD_TYPE_ARR;
    return std::find(arr.begin(), arr.end(), type) != arr.end();
}

bool BuildingUtil::IsResLimit(int32_t resource) {
    const auto& arr = ResourceTypeDefine::BUILD_RES_TYPE_HAD_LIMIT;
    return std::find(arr.begin(), arr.end(), resource) != arr.end();
}

// The capacity is the RES_AMOUNT_LIMIT effect with the resource as its param, and holding exactly
// that much already counts as full. Resources without a limit are never full.
bool BuildingUtil::getIsArriveMaxRes(int32_t resource) {
    return IsResLimit(resource) &&
           heldAmount(resource) >=
               Global::use<SlgEffectManager>().getEffectValue(static_cast<int32_t>(Effect::RES_AMOUNT_LIMIT), resource);
}

std::vector<int32_t> BuildingUtil::getBuildingCommonValue(const Proto::FixedRow<Proto::build_com_proto>& setting,
                                                          std::string_view what, kt::SourceLocation loc) {
    const auto* row = setting.find(what, loc);
    if (!row) {
        return {};
    }
    // A row with too few values is treated as missing, so a caller that gets a non-empty list can
    // read the first setting.values entries without checking. Extra values in the row are returned
    // as well.
    if (row->values.size() < setting.values) {
        Proto::logShortConstantList(Proto::build_com_proto::s_desc.name, setting.key, row->values.size(), what, loc);
        return {};
    }
    return std::vector<int32_t>(row->values.begin(), row->values.end());
}

int64_t BuildingUtil::heldAmount(int32_t resource) {
    const int32_t attr = ResourceTypeDefine::getTabType(resource);
    // An attribute of 0 means the resource has none on the player, so it counts as nothing held
    // and any positive cost in it cannot be met.
    return attr == 0 ? 0 : Global::use<MainCharManager>().getAttrValueInt64(attr);
}

} // namespace kt
