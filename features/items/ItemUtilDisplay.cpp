// Display rules, type and slot predicates; sale prices, treasure values, fragment targets and
// reward lists.
#include "features/items/EnhanceCostRatio.h"
#include "features/items/ItemSupport.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"

#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemServices.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/building_cost.h"
#include "tables/equip_attr.h"
#include "tables/equip_enhance.h"
#include "tables/growth_misc.h"
#include "tables/item.h"
#include "tables/resource_model.h"
#include "tables/treasure.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <cmath>

namespace kt {

using K = ItemAttrKey;
using items_detail::missing;

namespace {

// Answers false for an id without an item row, so callers can pass an id they have not checked.
// The lookup is marked mayLack because a missing row is an ordinary answer for these predicates.
bool rowTypeIn(int32_t protoId, std::initializer_list<ItemType> types) {
    const auto* r = Proto::findRow<Proto::item_proto>(protoId, Proto::mayLack);
    if (!r) {
        return false;
    }
    return std::any_of(types.begin(), types.end(), [&](ItemType t) { return r->type == itemTypeCode(t); });
}

} // namespace

namespace items_detail {

void missing(std::string_view table, int64_t key) {
    LoggerHelper::ErrorF("{}: no row {}", table, key);
}

} // namespace items_detail

// Ids below 30 are resources and live in res_type_proto, where the display name is the des column;
// 30 and up are items and use name. An id without a row gives an empty string. The quality and
// icon getters split at the same 30.
std::string ItemUtil::getItemName(int32_t protoid) {
    if (protoid < 30) {
        const auto* r = Proto::findRow<Proto::res_type_proto>(int64_t{protoid});
        return r ? std::string(r->des) : std::string();
    }
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoid});
    return r ? std::string(r->name) : std::string();
}

// A missing row reads as quality 0, which the label colouring further down would paint white
// through its default case.
int32_t ItemUtil::getItemQuality(int32_t protoid) {
    if (protoid < 30) {
        const auto* r = Proto::findRow<Proto::res_type_proto>(int64_t{protoid});
        return r ? r->quality : 0;
    }
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoid});
    return r ? r->quality : 0;
}

std::string ItemUtil::getIconPath(int32_t protoid) {
    if (protoid < 30) {
        const auto* r = Proto::findRow<Proto::res_type_proto>(int64_t{protoid});
        return r ? std::string(r->icon) : std::string();
    }
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoid});
    return r ? std::string(r->icon) : std::string();
}

// Both halves go through the split at 30, so resources are coloured by their own quality column
// just like items.
std::string ItemUtil::getItemNameWithHtml(int32_t protoid) {
    return HtmlUtils::getWidgetColorText(getItemName(protoid), ColorDefine::getQualityColor(getItemQuality(protoid)));
}

// A soul gets one fixed frame whatever its quality. Everything else, resources included, is framed
// by quality, and an id without a row is framed as quality 0.
std::string ItemUtil::getItemBgSpName(int32_t protoId) {
    if (protoId >= 30) {
        const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
        if (r && r->type == itemTypeCode(ItemType::SOUL)) {
            return std::string(ItemDefine::ITEMSOUL_KUANG);
        }
    }
    return std::string(ItemDefine::getQualityKuang(getItemQuality(protoId)));
}

void ItemUtil::setItemBgSp(engine::ui::UISprite* sprite, int32_t protoId) {
    if (sprite) {
        sprite->setSpriteName(getItemBgSpName(protoId));
    }
}

// Only 2 to 6 have a colour of their own. Quality 0, 1 and anything above 6 fall to white, so a
// label that is reused never keeps the colour of its previous item.
void ItemUtil::setEquipQualityCorol(engine::ui::UILabel* label, int32_t quality) {
    if (!label) {
        return;
    }
    switch (quality) {
    case 2:
        label->setColor(ColorDefine::GREEN);
        break;
    case 3:
        label->setColor(ColorDefine::BLUE);
        break;
    case 4:
        label->setColor(ColorDefine::PURPUSE);
        break;
    case 5:
        label->setColor(ColorDefine::ORANGE);
        break;
    case 6:
        label->setColor(ColorDefine::QUALITYRED);
        break;
    default:
        label->setColor(ColorDefine::WHITE);
        break;
    }
}

// Prototype data carries no stone of its own, so it yields an empty name, as does a null item. A
// stored stone id of 0 means no stone is set.
std::string ItemUtil::getEnchantStoneSpName(const ItemVo* vo) {
    if (!vo || vo->getIsProtoData()) {
        return {};
    }
    const int32_t stone = vo->int32Or(K::ITEM_ATTR_ENCHANT_STONE);
    return stone != 0 ? getIconPath(stone) : std::string();
}

bool ItemUtil::getIsNeedShowItemEffectLb(int32_t protoId) {
    if (protoId < 30) {
        return false;
    }
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!r || r->type != itemTypeCode(ItemType::COST)) {
        return false;
    }
    // Being a COST item is not enough: the detail type must also be on this list, so a new
    // consumable shows its effect label only once its detail type is added there.
    const auto& types = ItemDefine::ITEM_COST_NEED_EFFECT_TYPE;
    return std::find(types.begin(), types.end(), r->detailtype) != types.end();
}

// Reads the first entry of use_param as a pair [kind, amount]. Kind 19 is shown as a time and any
// other kind as a count, so [19, 3600] passes 3600 to the time formatter.
std::string ItemUtil::getShowItemEffectStr(int32_t protoId) {
    if (protoId < 30) {
        return {};
    }
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    const auto* first = r ? items_detail::listAt(r->use_param, 0) : nullptr;
    // The tests run in this order because r must be known to exist before its type is read, and
    // first must exist and hold two values before the indexing below.
    if (!r || r->type != itemTypeCode(ItemType::COST) || !first || first->size() < 2) {
        return {};
    }
    const int32_t a = (*first)[0];
    const int32_t n = (*first)[1];
    return a == 19 ? UIUtils::getItemTimeShow(n) : UIUtils::getItemEffectCountShow(n);
}

// A price of 0 or less marks an item as not for sale, and so does a missing row.
bool ItemUtil::getIsCanSell(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    return r && r->price > 0;
}

bool ItemUtil::getIsAttrAddItem(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(protoId, Proto::mayLack);
    return r && r->type == itemTypeCode(ItemType::COST) && r->detailtype == 221;
}

// The test on 30 keeps resource ids away from the item table.
bool ItemUtil::getIsHeroOrRideItem(int32_t protoId) {
    return protoId >= 30 && rowTypeIn(protoId, {ItemType::HERO, ItemType::RIDE});
}

bool ItemUtil::getIsNeedOpenWnd(int32_t protoId) {
    return rowTypeIn(protoId, {ItemType::EQUIP, ItemType::EQUIPFRAGMENT, ItemType::GEMSTONE, ItemType::TREASURE,
                               ItemType::TREASUREFRAGMENT, ItemType::SOUL});
}

bool ItemUtil::getIsNeedOpenPropoWnd(int32_t protoId) {
    return rowTypeIn(protoId, {ItemType::COST, ItemType::ENCHANT_STONE, ItemType::ENCHANT_STONE_FRAGMENT});
}

// A soul whose equipslot is 0 has no slot to be worn in. That is how experience souls are told
// from wearable ones, and getIsNeedShowAttr relies on it to hide their attributes.
bool ItemUtil::getIsExpSoul(int32_t protoid) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoid});
    return r && r->type == itemTypeCode(ItemType::SOUL) && r->equipslot == 0;
}

// An item without a compose row passes, since no needed count limits it. A true result therefore
// does not prove that a recipe exists. With needcount 30, a stack of 29 fails and one of 30
// passes.
bool ItemUtil::getIsCanCompose(const ItemVo& data) {
    const auto* r = Proto::findRow<Proto::equip_compose_proto>(data.int32Or(K::ITEM_ATTR_PROTO), Proto::mayLack);
    return !r || data.int32Or(K::ITEM_ATTR_COUNT) >= r->needcount;
}

namespace {
bool fragmentWithTarget(const ItemVo& data) {
    // The fallback of -1 keeps an item that lacks the type attribute from being read as type code
    // 0.
    if (data.int32Or(K::ITEM_ATTR_TYPE, -1) != itemTypeCode(ItemType::EQUIPFRAGMENT)) {
        return false;
    }
    const auto* r = Proto::findRow<Proto::equip_compose_proto>(data.int32Or(K::ITEM_ATTR_PROTO), Proto::mayLack);
    // A targetId of 0 means the fragment has no single fixed result, so there is no one equip
    // whose attributes or type could be shown. getTargetId turns to goldtargets for such rows.
    return r && r->targetId != 0;
}
} // namespace

// Souls are the only type that needs a second look: wearable ones show attributes, experience
// souls do not. Equip fragments qualify only through their fixed target.
bool ItemUtil::getIsNeedShowAttr(const ItemVo& data) {
    if (fragmentWithTarget(data)) {
        return true;
    }
    const int32_t type = data.int32Or(K::ITEM_ATTR_TYPE, -1);
    if (type == itemTypeCode(ItemType::EQUIP) || type == itemTypeCode(ItemType::TREASURE) ||
        type == itemTypeCode(ItemType::TREASUREFRAGMENT) || type == itemTypeCode(ItemType::GEMSTONE)) {
        return true;
    }
    return type == itemTypeCode(ItemType::SOUL) && !getIsExpSoul(data.int32Or(K::ITEM_ATTR_PROTO));
}

bool ItemUtil::getIsNeedShowEquipType(const ItemVo& data) {
    return fragmentWithTarget(data) || data.int32Or(K::ITEM_ATTR_TYPE, -1) == itemTypeCode(ItemType::EQUIP);
}

// The three bands are equips, treasures and souls, with both ends included: 100 counts as worn,
// 101 does not. getEquipTypeBySlot repeats the same bounds, so a change to one must be made in the
// other.
bool ItemUtil::getIsEquipedBySlot(int32_t slot) {
    return (slot >= 1 && slot <= 100) || (slot >= 10001 && slot <= 10100) || (slot >= 11001 && slot <= 11100);
}

RoleEquipType ItemUtil::getEquipTypeBySlot(int32_t slot) {
    if (slot >= 1 && slot <= 100) {
        return RoleEquipType::EQUIP;
    }
    if (slot >= 10001 && slot <= 10100) {
        return RoleEquipType::TREASURE;
    }
    if (slot >= 11001 && slot <= 11100) {
        return RoleEquipType::SOUL;
    }
    return RoleEquipType::NULL_;
}

// Within a worn band the last digit decides, and 7, 8 and 9 are fashion places. Slot 17 gives 7
// and passes, slot 20 gives 0 and fails, and slot 107 fails because it lies outside the bands.
bool ItemUtil::getIsFashionBySolt(int32_t slot) {
    return getIsEquipedBySlot(slot) && slot % 10 > 6;
}

// ---------------------------------------------------------------- sale and rewards

std::vector<std::pair<int32_t, int64_t>> ItemUtil::getSellRes(const ItemVo& data) {
    // Each entry is a pair of resource type and amount. The list stays empty when the item has no
    // row.
    std::vector<std::pair<int32_t, int64_t>> out;
    const int32_t proto = data.int32Or(K::ITEM_ATTR_PROTO);
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{proto});
    if (!r) {
        return out;
    }
    const int32_t type = data.int32Or(K::ITEM_ATTR_TYPE, -1);
    // A treasure ignores the price column: it pays in the row's price type, but the amount is the
    // sum of its level-up costs.
    if (type == itemTypeCode(ItemType::TREASURE)) {
        out.emplace_back(r->price_type, int64_t{getTreasureSellStoneNum(data)});
        return out;
    }
    out.emplace_back(r->price_type, int64_t{r->price});
    if (type == itemTypeCode(ItemType::EQUIP)) {
        const int64_t spent = getSthengthHadCost(data);
        // Money spent on enhancing is folded into the base price if that is also paid in MONEY, so
        // one resource is not listed twice. A price of 200 MONEY with 1500 spent gives a single
        // entry of 1700; a price in another resource gives two entries.
        auto it =
            std::find_if(out.begin(), out.end(), [](const auto& e) { return e.first == ResourceTypeDefine::MONEY; });
        if (it != out.end()) {
            it->second += spent;
        } else {
            out.emplace_back(ResourceTypeDefine::MONEY, spent);
        }
    }
    return out;
}

// Adds the base cost of levels 1 to the current one, then applies the ratio for the item's slot
// and growth to the whole sum. The fraction is cut off, so 1234.9 becomes 1234.
int64_t ItemUtil::getSthengthHadCost(const ItemVo& data) {
    const int32_t enhance = data.int32Or(K::ITEM_ATTR_ENHANCE);
    int64_t sum = 0;
    for (int32_t l = 1; l <= enhance; ++l) {
        const auto* c =
            Proto::findRow<Proto::equip_enhance_cost_base_proto>(l, "the spent cost counts only the levels below");
        if (!c) {
            // Stops at the first gap in the table rather than skipping it, so levels above a
            // missing row add nothing.
            break;
        }
        sum += c->cost;
    }
    const auto v = items_detail::enhanceCostRatioApplied(static_cast<float>(sum), data.int32Or(K::ITEM_ATTR_EQUIPSLOT),
                                                         data.int32Or(K::ITEM_ATTR_GROWTH));
    // The finite check must come before the cast, because converting infinity or NaN to an integer
    // is undefined.
    if (!v || !std::isfinite(*v)) {
        return 0;
    }
    return static_cast<int64_t>(std::trunc(static_cast<double>(*v)));
}

// The cost depends on two things: the level picks the row and the item's quality picks the column.
// It is 0 when either row is missing.
int32_t ItemUtil::getTreasureLevelUpNextCost(int32_t protoId, int32_t nextlevel) {
    int32_t level = nextlevel;
    if (const auto* cap =
            Proto::fixed_rows::TREASURE_COMMON_PROTO_MAX_LEVEL_KEY.find("the treasure level is not capped")) {
        // Levels past the cap are charged like the cap itself: with a cap of 50, asking for level
        // 53 reads row 50. Without the cap row the level is used as given.
        level = std::min(level, cap->value);
    }
    const auto* row = Proto::findRow<Proto::treasure_enhance_cost_proto>(level, "the treasure level-up costs 0");
    const auto* item = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!row || !item) {
        return 0;
    }
    switch (item->quality) {
    case 1:
        return row->white;
    case 2:
        return row->green;
    case 3:
        return row->blue;
    case 4:
        return row->purpuse;
    // Gold serves quality 5 and above, and also any value below 1.
    default:
        return row->gold;
    }
}

// Adds up the cost of each level already reached, so a treasure at level 3 returns the costs of
// levels 1, 2 and 3. At level 0 the loop does not run and the result is 0.
int32_t ItemUtil::getTreasureSellStoneNum(const ItemVo& itemdata) {
    const int32_t proto = itemdata.int32Or(K::ITEM_ATTR_PROTO);
    uint32_t sum = 0;
    for (int32_t j = 1; j <= itemdata.int32Or(K::ITEM_ATTR_ENHANCE); ++j) {
        // The sum is unsigned because overflow then wraps in a defined way, which signed addition
        // would not.
        sum += static_cast<uint32_t>(getTreasureLevelUpNextCost(proto, j));
    }
    return static_cast<int32_t>(sum);
}

// The price is multiplied by level times factor plus one. At level 4 with a table value of 2 the
// factor is 9, so a price of 100 gives 900. At level 0, or without the table row, the factor is 1.
// The price comes from the item's own attribute, not from its row.
int64_t ItemUtil::getTreasureSellMoneyNum(const ItemVo& itemdata) {
    const auto* f = Proto::fixed_rows::TREASURE_COMMON_PROTO_COSTNUM_KEY.find("the treasure sells at its bare price");
    const uint32_t factor =
        static_cast<uint32_t>(itemdata.int32Or(K::ITEM_ATTR_ENHANCE)) * static_cast<uint32_t>(f ? f->value : 0) + 1u;
    return int64_t{static_cast<int32_t>(factor)} * int64_t{itemdata.int32Or(K::ITEM_ATTR_PRICE)};
}

std::vector<std::pair<int32_t, AttrList>> ItemUtil::getTreasureAllLevelUnLockAttrs(int32_t protoId) {
    std::vector<std::pair<int32_t, AttrList>> out;
    const auto* row = Proto::findRow<Proto::treasure_attr_proto>(protoId, "the treasure lists no unlock attributes");
    if (!row) {
        return out;
    }
    const auto locks = items_detail::treasureLocks(*row);
    for (size_t i = 0; i < locks.size(); ++i) {
        // The position in the list sets the unlock level in steps of five: the first set opens at
        // 5, the second at 10, the third at 15. Reordering the locks would therefore change their
        // levels.
        out.emplace_back(static_cast<int32_t>(5 * (i + 1)), items_detail::pairsOf(*locks[i]));
    }
    return out;
}

// Maps a fragment to what it is composed into and returns any other id unchanged, so callers can
// pass ids without first checking for a fragment.
int32_t ItemUtil::getTargetId(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!r) {
        return protoId;
    }
    if (r->type == itemTypeCode(ItemType::EQUIPFRAGMENT) || r->type == itemTypeCode(ItemType::ENCHANT_STONE_FRAGMENT)) {
        const auto* c = Proto::findRow<Proto::equip_compose_proto>(protoId, "the fragment stands for itself");
        if (!c) {
            return protoId;
        }
        if (c->targetId != 0) {
            return c->targetId;
        }
        // Without a fixed target the first gold target stands for the group. The result is 0 if
        // that list is empty too, so a caller must be ready for an id that names no item.
        return c->goldtargets.empty() ? 0 : c->goldtargets.front();
    }
    if (r->type == itemTypeCode(ItemType::TREASUREFRAGMENT)) {
        return getTreasureClipTargetId(protoId);
    }
    return protoId;
}

// Compose rows list fragments under a treasure, so the way back needs the reverse index. A
// fragment that no row lists stands for itself.
int32_t ItemUtil::getTreasureClipTargetId(int32_t clipId) {
    return items_detail::fragmentTargets().targetOf(clipId).value_or(clipId);
}

bool ItemUtil::getTreasureCanBeCompose(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::treasure_compose_proto>(protoId, Proto::mayLack);
    return r && !r->fragmentlist.empty();
}

bool ItemUtil::getIsShowFragment(int32_t protoId) {
    return rowTypeIn(protoId, {ItemType::EQUIPFRAGMENT, ItemType::ENCHANT_STONE_FRAGMENT, ItemType::TREASUREFRAGMENT});
}

// A null list gives nullopt, while a list with no usable entry gives an empty result, so the two
// stay distinct. Each entry is a pair [id, count], and a bad entry is logged and skipped without
// losing the rest.
std::optional<ItemList> ItemUtil::getItemVoListByProto(const Proto::IntegerListList* itemList, int32_t taskStarlevel,
                                                       bool exceptResItem) {
    if (!itemList) {
        return std::nullopt;
    }
    ItemList out;
    for (const auto& entry : *itemList) {
        if (!entry || entry->size() < 2) {
            LoggerHelper::ErrorF("reward list: an entry of {} values, two expected", entry ? entry->size() : 0);
            continue;
        }
        const int32_t id = entry->list[0];
        int32_t count = entry->list[1];
        // Here 30 itself counts as a resource, although the name and icon getters look it up as an
        // item. getRewardCellVoListByProto uses the same bound from the other side, so together
        // they cover each well-formed entry once.
        if (exceptResItem && id <= 30) {
            continue;
        }
        if (taskStarlevel != 0) {
            count = getRewardsByCal(count, taskStarlevel);
        }
        auto vo = std::make_shared<ItemVo>();
        if (Status s = vo->initDataByProtoId(id, count, 0); !s) {
            LoggerHelper::ErrorF("reward list: {}", s.error().message);
            continue;
        }
        out.push_back(std::move(vo));
    }
    return out;
}

// The counterpart for resources: it keeps ids up to 30 and passes over the rest. Star level 0
// leaves the count unscaled, as in the item list.
std::optional<std::vector<RewardResCellVo>> ItemUtil::getRewardCellVoListByProto(const Proto::IntegerListList* itemList,
                                                                                 int32_t taskStarlevel) {
    if (!itemList) {
        return std::nullopt;
    }
    std::vector<RewardResCellVo> out;
    for (const auto& entry : *itemList) {
        if (!entry || entry->size() < 2 || entry->list[0] > 30) {
            continue;
        }
        const int32_t n = entry->list[1];
        out.push_back({entry->list[0], taskStarlevel != 0 ? getRewardsByCal(n, taskStarlevel) : n});
    }
    return out;
}

// The count is multiplied by main building level, plus grain production divided by the star's
// divisor, plus 50. At level 10 with production 1200 and divisor 60 the factor is 10 + 20 + 50 =
// 80, so a count of 5 becomes 400.
int32_t ItemUtil::getRewardsByCal(int32_t oldcount, int32_t starlevel) {
    if (starlevel == 0) {
        return oldcount;
    }
    int32_t d = 0;
    if (const auto* q = Proto::fixed_rows::INTERNAL_QUEST_REFRESH.find("the star bonus reads 0")) {
        for (const auto& p : q->star_rewards) {
            // Entries are pairs [star level, divisor], and the first match is taken. If none
            // matches, d stays 0 and the production term drops out.
            if (p && p->size() >= 2 && p->list[0] == starlevel) {
                d = p->list[1];
                break;
            }
        }
    }
    using Building = BuildingDefine::BuildingType;
    using Effect = BuildingDefine::BUILDING_EFFECT_ID;
    auto level = ItemHooks::callOr("city buildings", &ItemServices::getFirstBuildingLevelByType,
                                   std::optional<int32_t>{}, static_cast<int32_t>(Building::MOFATA));
    if (!level) {
        LoggerHelper::Error("reward scaling: no main building");
    }
    // A missing level is read as 0 after the log line, so the reward is still scaled by the
    // remaining terms.
    const int32_t L = level.value_or(0);
    // The farm's grain production per hour at level L (its effect entry [9, 17, value]); -1 when
    // missing.
    int32_t E = -1;
    // Effect rows are numbered by building type times a fixed block size plus level. The level
    // used is that of the main building, not the farm's own.
    const int64_t farmRow =
        int64_t{static_cast<int32_t>(Building::NONGCHANG)} * BuildingDefine::BUILDING_MAX_NUMS_CONST_VALUE + L;
    if (const auto* row = Proto::findRow<Proto::building_effect_proto>(farmRow, Proto::mayLack)) {
        for (const auto& e : row->effect) {
            if (e && e->size() >= 3 && e->list[0] == static_cast<int32_t>(Effect::RES_PRODCTION_PER_HOUR) &&
                e->list[1] == ResourceTypeDefine::GRAIN) {
                E = e->list[2];
                break;
            }
        }
    }
    // The test for 0 guards the division, which drops the fraction. With the production missing, E
    // is -1, so a divisor of 1 takes one off the factor and a larger one changes nothing.
    const int32_t q = d == 0 ? 0 : E / d;
    const uint32_t factor = static_cast<uint32_t>(L) + static_cast<uint32_t>(q) + 50u;
    return static_cast<int32_t>(static_cast<uint32_t>(oldcount) * factor);
}

} // namespace kt
