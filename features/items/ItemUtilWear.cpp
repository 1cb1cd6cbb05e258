// Slot wearers and suits; wearing rules; better-equipment and enhancement tips; ordered bag lists.
#include "features/items/ItemManager.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemSupport.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/ItemAttrKey.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/pack_price_title.h"
#include "tables/servant_hero.h"
#include "tables/shared_constant.h"
#include "tables/soul.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <cmath>

namespace kt {

using K = ItemAttrKey;
using A = AttrKeyDefine;

namespace items_detail {
// Defined outside this file; getEquipNeedEnahnceTip reads the lord's level through it. The
// signature must stay identical to the definition, or the link fails.
int32_t lordInt32(const World::BaseDataPtr& lord, int32_t key);
} // namespace items_detail

namespace {

// Turns a role id into its field number. The fallback is 0, which callers such as relativeSlot and
// getRoleSuitNumByProtoId read as "not in a field".
int32_t heroIndex(int64_t roleId) {
    return ItemHooks::callOr("line-up", &ItemServices::getHeroIndex, 0, roleId);
}

// Role id 0 is what failed wearer lookups return, so it is answered here without asking the
// line-up service.
bool inLineUp(int64_t roleId) {
    return roleId != 0 && ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, roleId);
}

int32_t attackType(int64_t roleId) {
    return ItemHooks::callOr("hero roster", &ItemServices::getRoleAttackType, 0, roleId);
}

// Gives 0 both when no lord data is loaded and when reading the id throws, so callers need a
// single check for "no lord".
int64_t lordId() {
    const auto& lord = Global::use<MainLordManager>().getMainLordData();
    if (!lord) {
        return 0;
    }
    try {
        return lord->getValueInt64(A::ATTR_ID);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("lord id: {}", e.what());
        return 0;
    }
}

bool worn(const ItemVo& it) {
    return ItemUtil::getIsEquipedBySlot(it.int32Or(K::ITEM_ATTR_SLOT));
}

// Both tables are keyed by the piece's prototype id, not by the suit id. The caller chooses the
// table through the soul flag, and 0 stands for "belongs to no suit".
int32_t suitIdOfPiece(int32_t proto, bool soul) {
    if (soul) {
        const auto* r = Proto::findRow<Proto::soul_base_proto>(proto, Proto::mayLack);
        return r ? r->suitid : 0;
    }
    const auto* r = Proto::findRow<Proto::equip_suit_proto>(proto, Proto::mayLack);
    return r ? r->suitId : 0;
}

// Answers with a sign for the sort chain: -1 puts a first. Comparing rather than subtracting keeps
// the result right for values far apart, where a difference would overflow 32 bits.
int32_t cmpHigher(int32_t a, int32_t b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

int32_t cmpLower(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// ---------------------------------------------------------------- positions and wearers

int32_t ItemUtil::getFieldNumByslot(int32_t slot) {
    // Each field owns a block of ten slots, and integer division finds the block. Slots 11 to 20
    // give field 1; slot 23 gives (23 - 11) / 10 + 1 = 2. The treasure and soul ranges work the
    // same way from 10001 and 11001, so 10013 is field 2 as well.
    if (slot >= 11 && slot <= 100) {
        return (slot - 11) / 10 + 1;
    }
    if (slot >= 10001 && slot <= 10100) {
        return (slot - 10001) / 10 + 1;
    }
    if (slot >= 11001 && slot <= 11100) {
        return (slot - 11001) / 10 + 1;
    }
    // Field 5 is the lord's, whose equipment starts at slot 1. Slot numbers outside the three
    // ranges land here too, so a caller that needs a real wearer has to check the slot first, as
    // getEquipRoleName does.
    return 5;
}

// Inverse of getFieldNumByslot: gives the first slot of a field's block. Field 2 starts at 21 for
// equipment, 10011 for treasures and 11011 for souls.
int32_t ItemUtil::getStartSlotByField(int32_t field, RoleEquipType type) {
    switch (type) {
    case RoleEquipType::TREASURE:
        return field * 10 + 9991;
    case RoleEquipType::SOUL:
        return field * 10 + 10991;
    default:
        // The lord's equipment does not follow the formula, which would give 51 for field 5; it
        // sits in the block that starts at slot 1.
        return field == 5 ? 1 : field * 10 + 1;
    }
}

int64_t ItemUtil::getEquipRoleIdBySlot(int32_t slot, bool isself) {
    // Slots from 100 up are accepted if they are treasure or soul slots. Without this check a
    // foreign number would fall through to field 5 and be credited to the lord.
    if (slot >= 100 && !getIsTreasurebySlot(slot) && !getIsSoulbySlot(slot)) {
        return 0;
    }
    const int32_t field = getFieldNumByslot(slot);
    if (field == 5) {
        // The isself flag picks whose data answers: the player's own line-up or the inspected
        // player's. Callers must pass the same flag on to the item lookups, or wearer and items
        // come from different players.
        return isself ? lordId() : inspected::lordRoleId();
    }
    return isself ? ItemHooks::callOr("line-up", &ItemServices::getFieldHeroIdByIndex, int64_t{0}, field)
                  : inspected::roleIdByField(field);
}

std::string ItemUtil::getEquipRoleName(int32_t slot) {
    // An item that is not worn has no wearer. This has to come first, because getFieldNumByslot
    // would turn its slot into the lord's field.
    if (!getIsEquipedBySlot(slot)) {
        return {};
    }
    const int32_t field = getFieldNumByslot(slot);
    if (field == 5) {
        const auto& lord = Global::use<MainLordManager>().getMainLordData();
        if (!lord) {
            return {};
        }
        try {
            return lord->get(A::ATTR_NAME).toString();
        } catch (const std::exception&) {
            return {};
        }
    }
    // If no hero is found for the field, the id is 0 and the roster lookup is made with that id;
    // without a result the name is empty.
    const int64_t hero = ItemHooks::callOr("line-up", &ItemServices::getFieldHeroIdByIndex, int64_t{0}, field);
    auto data = ItemHooks::callOr("hero roster", &ItemServices::getHeroDataById, std::optional<ItemHeroBrief>{}, hero);
    return data ? data->name : std::string();
}

// The lord's quality comes from the row for his title, a hero's from his prototype row. Quality 1
// is the answer for an unworn slot and for each lookup that finds nothing, so callers need no
// error path.
int32_t ItemUtil::getEquipRoleQuality(int32_t slot) {
    if (!getIsEquipedBySlot(slot)) {
        return 1;
    }
    const int32_t field = getFieldNumByslot(slot);
    if (field == 5) {
        // Stays 0 if the title cannot be read; the row lookup then runs with 0 and its missing-row
        // branch decides.
        int32_t title = 0;
        try {
            title = Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_TITLE);
        } catch (const std::exception&) {
        }
        const auto* r = Proto::findRow<Proto::title_contrast_proto>(title, "the wearer counts as quality 1");
        if (!r) {
            return 1;
        }
        return r->quality;
    }
    const int64_t hero = ItemHooks::callOr("line-up", &ItemServices::getFieldHeroIdByIndex, int64_t{0}, field);
    auto data = ItemHooks::callOr("hero roster", &ItemServices::getHeroDataById, std::optional<ItemHeroBrief>{}, hero);
    if (!data) {
        return 1;
    }
    const auto* r = Proto::findRow<Proto::servant_hero_proto>(data->protoId, "the wearer counts as quality 1");
    if (!r) {
        return 1;
    }
    return r->quality;
}

// Souls carry a suit id column that may be 0, so the value is tested. For equipment, having a row
// in equip_suit_proto is enough. Other item types have no suits.
bool ItemUtil::getIsSuit(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(protoId, Proto::mayLack);
    if (!r) {
        return false;
    }
    if (r->type == itemTypeCode(ItemType::SOUL)) {
        const auto* s = Proto::findRow<Proto::soul_base_proto>(protoId, Proto::mayLack);
        return s && s->suitid != 0;
    }
    if (r->type == itemTypeCode(ItemType::EQUIP)) {
        return Proto::findRow<Proto::equip_suit_proto>(protoId, Proto::mayLack) != nullptr;
    }
    return false;
}

int32_t ItemUtil::getSuitId(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(protoId, Proto::mayLack);
    if (!r) {
        return 0;
    }
    if (r->type == itemTypeCode(ItemType::SOUL)) {
        return suitIdOfPiece(protoId, true);
    }
    if (r->type == itemTypeCode(ItemType::EQUIP)) {
        return suitIdOfPiece(protoId, false);
    }
    return 0;
}

// Counts how many pieces of the prototype's suit the role wears. It finds the suit, then the
// role's field, then walks that field's slots and compares suit ids. The result is 0 for an
// unknown prototype, a piece without a suit, or a role without a field. Pieces are counted per
// slot, so two equal pieces count as two.
int32_t ItemUtil::getRoleSuitNumByProtoId(int64_t roleId, int32_t protoid, bool isself) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoid});
    if (!r) {
        return 0;
    }
    const bool soul = r->type == itemTypeCode(ItemType::SOUL);
    const int32_t suit = suitIdOfPiece(protoid, soul);
    if (suit == 0) {
        return 0;
    }
    const int32_t field = isself ? heroIndex(roleId) : inspected::fieldIdByHeroId(roleId);
    if (field == 0) {
        return 0;
    }
    const int32_t start = getStartSlotByField(field, soul ? RoleEquipType::SOUL : RoleEquipType::EQUIP);
    // A block has ten numbers, but souls use the first eight and equipment the first six.
    // Equipment of field 2 is read from slots 21 to 26, souls from 11011 to 11018.
    const int32_t n = soul ? 8 : 6;
    int32_t count = 0;
    for (int32_t slot = start; slot < start + n; ++slot) {
        ItemVoPtr item = isself ? Global::use<ItemManager>().getItemDataBySlot(slot) : inspected::itemBySlot(slot);
        // The item's prototype is looked up in the same table as the suit itself, chosen by the
        // soul flag; ids from the two tables are not comparable.
        if (item && suitIdOfPiece(item->int32Or(K::ITEM_ATTR_PROTO), soul) == suit) {
            ++count;
        }
    }
    return count;
}

// Goes from the item's slot to its wearer, then back from the wearer to the field inside
// getRoleSuitNumByProtoId. The same isself must be used on both legs.
int32_t ItemUtil::getSuitNum(const ItemVo& itemdata, bool isself) {
    return getRoleSuitNumByProtoId(getEquipRoleIdBySlot(itemdata.int32Or(K::ITEM_ATTR_SLOT), isself),
                                   itemdata.int32Or(K::ITEM_ATTR_PROTO), isself);
}

const std::vector<int32_t>& ItemUtil::getSuitPieces(int32_t suitId) {
    // Static, so that a reference can be returned for an unknown suit id without pointing at a
    // dead local.
    static const std::vector<int32_t> none;
    const auto& index = items_detail::suitPieces();
    auto it = index.find(suitId);
    return it == index.end() ? none : it->second;
}

// A suit is full when the number of worn pieces equals the number of pieces listed for it: with
// six listed, five worn gives false.
bool ItemUtil::getSuitIsFull(const ItemVo& itemdata, bool isself) {
    const int32_t proto = itemdata.int32Or(K::ITEM_ATTR_PROTO);
    if (!getIsSuit(proto)) {
        return false;
    }
    const auto* own = Proto::findRow<Proto::equip_suit_proto>(proto, Proto::mayLack);
    if (!own) {
        return false; // souls have no suit size here
    }
    const size_t size = getSuitPieces(own->suitId).size();
    return static_cast<size_t>(getSuitNum(itemdata, isself)) == size;
}

// Maps a piece count to the text of the effect at that count. Counts without a text are left out,
// so the map can have gaps and is empty for items without a suit.
std::map<int32_t, std::string> ItemUtil::getSuitEffectStrs(int32_t protoId) {
    std::map<int32_t, std::string> out;
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!r) {
        return out;
    }
    if (r->type == itemTypeCode(ItemType::SOUL)) {
        const auto* s = Proto::findRow<Proto::soul_base_proto>(protoId, Proto::mayLack);
        if (!s || s->suitid == 0) {
            return out;
        }
        for (int32_t k = 2; k <= 8; ++k) {
            // Soul effects have one row per suit and count, with the key suitid * 10000 + count:
            // suit 12 with 4 pieces reads row 120004. The product is formed in 64 bits so that a
            // large suit id cannot overflow.
            if (const auto* e =
                    Proto::findRow<Proto::soul_suit_proto>(int64_t{s->suitid} * 10000 + k, Proto::mayLack)) {
                out[k] = UIUtils::lanStr(std::string(e->effect_des));
            }
        }
        return out;
    }
    // Equipment keeps its effects in a single row per suit, one column per count, and the text is
    // used as it stands. Soul texts above go through lanStr first.
    const auto* suit = Proto::findRow<Proto::equip_suit_proto>(protoId, Proto::mayLack);
    if (!suit) {
        return out;
    }
    const auto* e = Proto::findRow<Proto::equip_suit_effect_proto>(suit->suitId, "the suit shows no effects");
    if (!e) {
        return out;
    }
    // The first column belongs to two pieces, hence the index k - 2 in the loop; cols[0] is the
    // text for k = 2 and cols[4] the one for k = 6.
    const std::string_view cols[] = {e->effect_2_des, e->effect_3_des, e->effect_4_des, e->effect_5_des,
                                     e->effect_6_des};
    for (int32_t k = 2; k <= 6; ++k) {
        if (!cols[k - 2].empty()) {
            out[k] = std::string(cols[k - 2]);
        }
    }
    return out;
}

// ---------------------------------------------------------------- wearing rules

ItemList ItemUtil::bagByKeys(const std::vector<std::pair<int32_t, int32_t>>& keys) {
    std::vector<ItemFindCondition> conds;
    conds.reserve(keys.size());
    for (const auto& [k, v] : keys) {
        // Built in place: a moved-in temporary of the value's variant trips g++'s flow analysis.
        ItemFindCondition& c = conds.emplace_back();
        c.key = k;
        // The value goes in as a 32-bit number. ItemValue equality also compares the kind, so a
        // condition matches attributes stored as 32-bit numbers, not an equal number stored as
        // 64-bit.
        c.value = ItemValue(v);
    }
    auto found = Global::use<ItemManager>().getItemByKeys(conds);
    if (!found) {
        LoggerHelper::ErrorF("bag search: {}", found.error().message);
        return {};
    }
    return std::move(*found);
}

namespace {
// Turns an absolute slot into the position within its wearer's block, counted from 1. Slot 10013
// belongs to field 2, whose treasures start at 10011, so it gives 10013 - 10011 + 1 = 3. The tenth
// number of a block gives 10 % 10 = 0, the same as no position.
int32_t relativeSlot(int32_t slot, RoleEquipType kind) {
    const int64_t wearer = ItemUtil::getEquipRoleIdBySlot(slot, true);
    const int32_t field = heroIndex(wearer);
    if (field == 0) {
        return 0; // no hero holds the position
    }
    return (slot - ItemUtil::getStartSlotByField(field, kind) + 1) % 10;
}
} // namespace

int32_t ItemUtil::getTreasureEquipSlotbySlot(int32_t slot) {
    return getIsTreasurebySlot(slot) ? relativeSlot(slot, RoleEquipType::TREASURE) : 0;
}

int32_t ItemUtil::getSoulEquipSlotbySlot(int32_t slot) {
    return getIsSoulbySlot(slot) ? relativeSlot(slot, RoleEquipType::SOUL) : 0;
}

// An unknown prototype is treated as equipment, as is each type other than treasure and soul.
RoleEquipType ItemUtil::getEquipTypeByProtoId(int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (r && r->type == itemTypeCode(ItemType::TREASURE)) {
        return RoleEquipType::TREASURE;
    }
    if (r && r->type == itemTypeCode(ItemType::SOUL)) {
        return RoleEquipType::SOUL;
    }
    return RoleEquipType::EQUIP;
}

// Tells whether the slot this prototype would take is occupied. The item found there is not
// compared with protoId, so a different item in the slot also gives true.
bool ItemUtil::getIsHaveEquipedProtoId(int64_t roleId, int32_t protoId) {
    const auto* r = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!r) {
        return false;
    }
    // Both the block start and equipslot count from 1, hence the - 1. Equipment with equipslot 3
    // on field 2 gives 21 + 3 - 1 = 23.
    const int32_t slot = getStartSlotByField(heroIndex(roleId), getEquipTypeByProtoId(protoId)) + r->equipslot - 1;
    return Global::use<ItemManager>().getItemDataBySlot(slot) != nullptr;
}

// Collects what lies in the six treasure slots of the role's field. Empty slots are skipped, so an
// index in the result is not a slot position; read ITEM_ATTR_SLOT for that.
ItemList ItemUtil::getAllHadEquipedTreasureData(int64_t roleId) {
    ItemList out;
    const int32_t field = heroIndex(roleId);
    if (field == 0) {
        return out;
    }
    const int32_t start = getStartSlotByField(field, RoleEquipType::TREASURE);
    for (int32_t s = start; s < start + 6; ++s) {
        if (ItemVoPtr it = Global::use<ItemManager>().getItemDataBySlot(s)) {
            out.push_back(std::move(it));
        }
    }
    return out;
}

std::vector<int32_t> ItemUtil::getAllHadEquipedTreasureProtoId(int64_t roleId) {
    std::vector<int32_t> out;
    for (const auto& it : getAllHadEquipedTreasureData(roleId)) {
        out.push_back(it->int32Or(K::ITEM_ATTR_PROTO));
    }
    return out;
}

// Compares copies of one treasure only; a different prototype is never "better" here. Quality
// decides first and enhancement breaks ties: quality 5 at +0 beats quality 4 at +12, and at equal
// quality +12 beats +10. Equal copies give false.
bool ItemUtil::getIsBatterTreasureDataFromSelfEquiped(const ItemVo& source, const ItemVo& itemdata) {
    if (source.int32Or(K::ITEM_ATTR_PROTO) != itemdata.int32Or(K::ITEM_ATTR_PROTO)) {
        return false;
    }
    const int32_t qs = source.int32Or(K::ITEM_ATTR_QUALITY);
    const int32_t qi = itemdata.int32Or(K::ITEM_ATTR_QUALITY);
    return qi > qs || (qi == qs && itemdata.int32Or(K::ITEM_ATTR_ENHANCE) > source.int32Or(K::ITEM_ATTR_ENHANCE));
}

// Chooses the search by slot range. A slot outside the equipment, treasure and soul ranges gives
// an empty list.
ItemList ItemUtil::getAllCanEquipItemWithEquiped(int64_t roleId, int32_t slot) {
    if (slot >= 1 && slot <= 100) {
        return getAllCanEquipEquipWithEquipedAtSlot(roleId, slot);
    }
    if (getIsTreasurebySlot(slot)) {
        return getAllCanEquipTreasureWithEquipedAtSlot(roleId, slot);
    }
    if (getIsSoulbySlot(slot)) {
        return getAllCanEquipSoulWithEquipedAtSlot(roleId, slot);
    }
    return {};
}

// The last digit of the slot is the piece's position, so slot 23 looks for equipslot 3. The hero's
// attack type narrows the search further. Worn items are not filtered out here, unlike in the
// getIsHaveCanEquip checks.
ItemList ItemUtil::getAllCanEquipEquipWithEquipedAtSlot(int64_t roleId, int32_t slot) {
    return bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::EQUIP)},
                      {K::ITEM_ATTR_EQUIPSLOT, slot % 10},
                      {K::ITEM_ATTR_HEROTYPE, attackType(roleId)}});
}

ItemList ItemUtil::getAllCanEquipSoulWithEquipedAtSlot(int64_t /*roleId*/, int32_t slot) {
    return bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::SOUL)}, {K::ITEM_ATTR_EQUIPSLOT, slot % 10}});
}

// Lists treasures the role may put into the slot without wearing one prototype twice. A prototype
// the role does not wear yet passes. One already worn passes only as a better copy of the treasure
// in this very slot, since that swap creates no duplicate.
ItemList ItemUtil::getAllCanEquipTreasureWithEquipedAtSlot(int64_t roleId, int32_t slot) {
    ItemList out;
    if (heroIndex(roleId) == 0) {
        return out;
    }
    const ItemList wornList = getAllHadEquipedTreasureData(roleId);
    std::vector<int32_t> protos;
    // Stays null when the target slot is empty; then treasures whose prototype the role already
    // wears are all left out.
    ItemVoPtr source;
    for (const auto& w : wornList) {
        protos.push_back(w->int32Or(K::ITEM_ATTR_PROTO));
        if (w->int32Or(K::ITEM_ATTR_SLOT) == slot) {
            source = w;
        }
    }
    for (const auto& it : bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::TREASURE)}})) {
        const bool known = std::find(protos.begin(), protos.end(), it->int32Or(K::ITEM_ATTR_PROTO)) != protos.end();
        if (!known || (source && getIsBatterTreasureDataFromSelfEquiped(*source, *it))) {
            out.push_back(it);
        }
    }
    return out;
}

// ---------------------------------------------------------------- tips

bool ItemUtil::getIsHaveBatterEquipByType(int64_t roleId, RoleEquipType equiptype) {
    if (!inLineUp(roleId)) {
        return false;
    }
    // Souls have eight positions, equipment and treasures six. The loop stops at the first
    // position with something better, which saves the remaining bag searches.
    const int32_t n = equiptype == RoleEquipType::SOUL ? 8 : 6;
    for (int32_t i = 1; i <= n; ++i) {
        if (getIsHaveBatterEquipAtSlot(roleId, i, equiptype)) {
            return true;
        }
    }
    return false;
}

// Here equipslot is the position within the block, counted from 1. An empty slot asks whether
// anything in the bag could fill it; an occupied one asks whether the bag holds something better.
bool ItemUtil::getIsHaveBatterEquipAtSlot(int64_t roleId, int32_t equipslot, RoleEquipType equiptype) {
    if (!inLineUp(roleId)) {
        return false;
    }
    const int32_t first = getStartSlotByField(heroIndex(roleId), equiptype);
    ItemVoPtr wornItem = Global::use<ItemManager>().getItemDataBySlot(first + equipslot - 1);
    if (!wornItem) {
        switch (equiptype) {
        case RoleEquipType::SOUL:
            return getIsHaveCanEquipSoulAtSlot(roleId, equipslot);
        case RoleEquipType::TREASURE:
            // The treasure check takes the absolute slot, because it compares it with
            // ITEM_ATTR_SLOT, while the soul and equipment checks take the position. For field 3
            // and position 2 the value passed is 10021 + 2 - 1 = 10022.
            return getIsHaveCanEquipTreasureAtSlot(roleId, first + equipslot - 1);
        default:
            return getIsHaveCanEquipEquipAtSlot(roleId, equipslot);
        }
    }
    return getIshaveBatterEquipItems(*wornItem, roleId, equiptype);
}

// Looks for an unworn item that beats the given one. The main rank decides first and enhancement
// breaks ties, so an equal item is no improvement. The main rank is star level for treasures and
// quality for equipment and souls.
bool ItemUtil::getIshaveBatterEquipItems(const ItemVo& data, int64_t roleId, RoleEquipType /*equiptype*/) {
    const int32_t type = data.int32Or(K::ITEM_ATTR_TYPE, -1);
    const int32_t enhance = data.int32Or(K::ITEM_ATTR_ENHANCE);
    if (type == itemTypeCode(ItemType::TREASURE)) {
        std::vector<int32_t> others = getAllHadEquipedTreasureProtoId(roleId);
        // The item's own prototype is removed from the worn list, so a stronger copy of the same
        // treasure still counts as a candidate. Prototypes worn in the other slots stay listed and
        // are skipped below.
        auto own = std::find(others.begin(), others.end(), data.int32Or(K::ITEM_ATTR_PROTO));
        if (own != others.end()) {
            others.erase(own);
        }
        const int32_t star = data.int32Or(K::ITEM_ATTR_STARLEVEL);
        for (const auto& it : bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::TREASURE)}})) {
            if (std::find(others.begin(), others.end(), it->int32Or(K::ITEM_ATTR_PROTO)) != others.end() || worn(*it)) {
                continue;
            }
            const int32_t s = it->int32Or(K::ITEM_ATTR_STARLEVEL);
            if (s > star) {
                return true;
            }
            // A lower star level loses whatever its enhancement; enhancement is compared between
            // equal stars only.
            if (s != star) {
                continue;
            }
            if (it->int32Or(K::ITEM_ATTR_ENHANCE) > enhance) {
                return true;
            }
        }
        return false;
    }
    // Souls are searched by slot alone, equipment by slot and hero type taken from the worn item
    // itself. An item without a readable type has -1 here and takes the equipment search.
    ItemList candidates = type == itemTypeCode(ItemType::SOUL)
                              ? bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::SOUL)},
                                           {K::ITEM_ATTR_EQUIPSLOT, data.int32Or(K::ITEM_ATTR_EQUIPSLOT)}})
                              : bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::EQUIP)},
                                           {K::ITEM_ATTR_HEROTYPE, data.int32Or(K::ITEM_ATTR_HEROTYPE)},
                                           {K::ITEM_ATTR_EQUIPSLOT, data.int32Or(K::ITEM_ATTR_EQUIPSLOT)}});
    const int32_t quality = data.int32Or(K::ITEM_ATTR_QUALITY);
    for (const auto& it : candidates) {
        if (worn(*it)) {
            continue;
        }
        const int32_t q = it->int32Or(K::ITEM_ATTR_QUALITY);
        if (q > quality) {
            return true;
        }
        if (q != quality) {
            continue;
        }
        if (it->int32Or(K::ITEM_ATTR_ENHANCE) > enhance) {
            return true;
        }
    }
    return false;
}

// Yes-or-no form of getAllCanEquipTreasureWithEquipedAtSlot that also skips treasures already worn
// by someone. The slot is absolute. It returns at the first treasure that would not duplicate a
// worn prototype or that beats the copy in this slot.
bool ItemUtil::getIsHaveCanEquipTreasureAtSlot(int64_t roleId, int32_t slot) {
    if (heroIndex(roleId) == 0) {
        return false;
    }
    std::vector<int32_t> protos;
    ItemVoPtr source;
    for (const auto& w : getAllHadEquipedTreasureData(roleId)) {
        protos.push_back(w->int32Or(K::ITEM_ATTR_PROTO));
        if (w->int32Or(K::ITEM_ATTR_SLOT) == slot) {
            source = w;
        }
    }
    for (const auto& it : bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::TREASURE)}})) {
        if (worn(*it)) {
            continue;
        }
        if (std::find(protos.begin(), protos.end(), it->int32Or(K::ITEM_ATTR_PROTO)) == protos.end()) {
            return true;
        }
        if (source && getIsBatterTreasureDataFromSelfEquiped(*source, *it)) {
            return true;
        }
    }
    return false;
}

// The role does not matter, since the soul search has no hero type condition; one unworn soul for
// the position is enough.
bool ItemUtil::getIsHaveCanEquipSoulAtSlot(int64_t /*roleId*/, int32_t equipslot) {
    for (const auto& it :
         bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::SOUL)}, {K::ITEM_ATTR_EQUIPSLOT, equipslot}})) {
        if (!worn(*it)) {
            return true;
        }
    }
    return false;
}

bool ItemUtil::getIsHaveCanEquipEquipAtSlot(int64_t roleId, int32_t equipslot) {
    for (const auto& it : bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::EQUIP)},
                                     {K::ITEM_ATTR_HEROTYPE, attackType(roleId)},
                                     {K::ITEM_ATTR_EQUIPSLOT, equipslot}})) {
        if (!worn(*it)) {
            return true;
        }
    }
    return false;
}

// Covers the six equipment positions; treasures and souls get no enhancement tip here.
bool ItemUtil::getIsHaveNeedTipEquip(int64_t roleId) {
    for (int32_t i = 1; i <= 6; ++i) {
        if (getIsHaveNeedTipEquipAtSlot(roleId, i)) {
            return true;
        }
    }
    return false;
}

bool ItemUtil::getIsHaveNeedTipEquipAtSlot(int64_t roleId, int32_t equipslot) {
    if (!inLineUp(roleId)) {
        return false;
    }
    // An empty slot gives no item and so no tip. The sum turns the position into an absolute slot:
    // position 4 on field 1 is 11 + 4 - 1 = 14.
    ItemVoPtr it = Global::use<ItemManager>().getItemDataBySlot(
        getStartSlotByField(heroIndex(roleId), RoleEquipType::EQUIP) + equipslot - 1);
    return it && getEquipNeedEnahnceTip(*it);
}

// The tip shows when the item is below the configured enhancement and the lord's level has reached
// a third of that value, rounded up. Without the configured value there is no tip.
bool ItemUtil::getEquipNeedEnahnceTip(const ItemVo& data) {
    const auto found = Proto::CommonData::find(Proto::fixed_rows::COMMON_EQUIP_ENHANCE_TIP_VALUE, "no enhance tip");
    if (!found) {
        return false;
    }
    const int32_t threshold = *found;
    if (data.int32Or(K::ITEM_ATTR_ENHANCE) >= threshold) {
        return false;
    }
    // The division is done in double so that ceil has a fraction to round: a threshold of 40 gives
    // 13.33 and needs level 14, while integer division would already have cut it to 13.
    const int32_t need = static_cast<int32_t>(std::ceil(static_cast<double>(threshold) / 3.0));
    return items_detail::lordInt32(Global::use<MainLordManager>().getMainLordData(), A::ATTR_LEVEL) >= need;
}

// ---------------------------------------------------------------- ordered lists

void ItemUtil::sortItems(ItemList& list, Compare cmp) {
    // A negative answer from cmp puts a first. The comparator must be a consistent strict order,
    // as std::sort requires, and the list must hold no null pointers. std::sort is not stable, so
    // items that compare equal can end up in either order.
    std::sort(list.begin(), list.end(), [cmp](const ItemVoPtr& a, const ItemVoPtr& b) { return cmp(*a, *b) < 0; });
}

namespace {
ItemList sortedOfType(ItemType t, ItemUtil::Compare cmp) {
    ItemList l = ItemUtil::bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(t)}});
    ItemUtil::sortItems(l, cmp);
    return l;
}
void append(ItemList& to, const ItemList& from) {
    to.insert(to.end(), from.begin(), from.end());
}
// The first non-zero answer of the keys decides.
template <class... C> int32_t chain(const ItemVo& a, const ItemVo& b, C... cmps) {
    // Once r is non-zero the remaining comparators are not called, so costly keys with table
    // lookups, such as compareWithSuit, run only for items still tied at that point.
    int32_t r = 0;
    ((r == 0 ? (r = cmps(a, b)) : r), ...);
    return r;
}
// Flips compareWithISWear, which puts unworn items first. The bag lists for equipment and
// treasures want worn items at the top.
int32_t wornFirst(const ItemVo& a, const ItemVo& b) {
    return -ItemUtil::compareWithISWear(a, b);
}
} // namespace

// Joins four separately sorted blocks: enchant stones, fashion, cost items and tasks. Items are
// not ordered across the blocks, so the order of the append calls is the order shown. The -1 asks
// for enchant stones of each detail type.
ItemList ItemUtil::getOrderedCostItem() {
    ItemList out = getOrderedEnchantStoneItem(-1);
    append(out, getOrderedFashionItem());
    append(out, sortedOfType(ItemType::COST, &compareCost));
    append(out, getOrderedTaskItem());
    return out;
}

ItemList ItemUtil::getOrderedEquipItem() {
    return sortedOfType(ItemType::EQUIP, &compareEquip);
}

ItemList ItemUtil::getOrderedTreasureItem() {
    return sortedOfType(ItemType::TREASURE, &compareTreasure);
}

// Enchant stone fragments come before equipment fragments, and each block keeps its own order.
ItemList ItemUtil::getOrderedFragmentItem() {
    ItemList out = sortedOfType(ItemType::ENCHANT_STONE_FRAGMENT, &compareWithProtoID);
    append(out, sortedOfType(ItemType::EQUIPFRAGMENT, &compareFragment));
    return out;
}

ItemList ItemUtil::getOrderedSoulItem() {
    return sortedOfType(ItemType::SOUL, &compareSoul);
}

ItemList ItemUtil::getOrderedGemStoneItem() {
    return sortedOfType(ItemType::GEMSTONE, &compareGemStone);
}

ItemList ItemUtil::getOrderedEnchantStoneItem(int32_t detailtype) {
    // With -1 the detail type condition is left out altogether instead of being searched for as a
    // value.
    ItemList l = detailtype == -1 ? bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::ENCHANT_STONE)}})
                                  : bagByKeys({{K::ITEM_ATTR_TYPE, itemTypeCode(ItemType::ENCHANT_STONE)},
                                               {K::ITEM_ATTR_DETAILTYPE, detailtype}});
    sortItems(l, &compareEnchantStone);
    return l;
}

ItemList ItemUtil::getOrderedFashionItem() {
    return sortedOfType(ItemType::FASHION_EQUIP, &compareFashion);
}

ItemList ItemUtil::getOrderedTaskItem() {
    return sortedOfType(ItemType::TASK, &compareTask);
}

// Gem stones are not part of this list; getOrderedGemStoneItem supplies them for their own tab.
ItemList ItemUtil::getOrderedAllItem() {
    ItemList out = getOrderedCostItem();
    append(out, getOrderedEquipItem());
    append(out, getOrderedTreasureItem());
    append(out, getOrderedFragmentItem());
    append(out, getOrderedSoulItem());
    return out;
}

// The tab numbers follow their own order, which differs from the block order in getOrderedAllItem.
// An unknown tab gives an empty list.
ItemList ItemUtil::getOrderedItemsByTab(int32_t tabIndex) {
    switch (tabIndex) {
    case 0:
        return getOrderedCostItem();
    case 1:
        return getOrderedEquipItem();
    case 2:
        return getOrderedFragmentItem();
    case 3:
        return getOrderedGemStoneItem();
    case 4:
        return getOrderedTreasureItem();
    case 5:
        return getOrderedSoulItem();
    default:
        return {};
    }
}

int32_t ItemUtil::compareWithProtoID(const ItemVo& a, const ItemVo& b) {
    return cmpHigher(a.int32Or(K::ITEM_ATTR_PROTO), b.int32Or(K::ITEM_ATTR_PROTO));
}

int32_t ItemUtil::compareWithQuality(const ItemVo& a, const ItemVo& b) {
    return cmpHigher(a.int32Or(K::ITEM_ATTR_QUALITY), b.int32Or(K::ITEM_ATTR_QUALITY));
}

int32_t ItemUtil::compareWithEquipSlot(const ItemVo& a, const ItemVo& b) {
    return cmpLower(a.int32Or(K::ITEM_ATTR_EQUIPSLOT), b.int32Or(K::ITEM_ATTR_EQUIPSLOT));
}

int32_t ItemUtil::compareWithEnhance(const ItemVo& a, const ItemVo& b) {
    return cmpHigher(a.int32Or(K::ITEM_ATTR_ENHANCE), b.int32Or(K::ITEM_ATTR_ENHANCE));
}

// Groups pieces by detail type and then by suit id, both highest first. Pieces without a suit have
// id 0 and so follow the suit pieces of their detail type.
int32_t ItemUtil::compareWithSuit(const ItemVo& a, const ItemVo& b) {
    const int32_t d = cmpHigher(a.int32Or(K::ITEM_ATTR_DETAILTYPE), b.int32Or(K::ITEM_ATTR_DETAILTYPE));
    if (d != 0) {
        return d;
    }
    return cmpHigher(getSuitId(a.int32Or(K::ITEM_ATTR_PROTO)), getSuitId(b.int32Or(K::ITEM_ATTR_PROTO)));
}

// Unworn items come first, worn ones last. Callers that want the opposite use wornFirst.
int32_t ItemUtil::compareWithISWear(const ItemVo& a, const ItemVo& b) {
    const bool wa = worn(a);
    const bool wb = worn(b);
    return !wa && wb ? -1 : (wa && !wb ? 1 : 0);
}

int32_t ItemUtil::compareWithCanCompose(const ItemVo& a, const ItemVo& b) {
    // A fragment without a compose row counts as composable (as the compose check does).
    const bool ca = getIsCanCompose(a);
    const bool cb = getIsCanCompose(b);
    return ca && !cb ? -1 : (cb && !ca ? 1 : 0);
}

// Keys run from strongest to weakest: a worn piece of quality 2 stands above an unworn one of
// quality 5, and quality matters among items with the same worn state. The prototype id at the end
// gives otherwise tied pieces a fixed order.
int32_t ItemUtil::compareEquip(const ItemVo& a, const ItemVo& b) {
    return chain(a, b, wornFirst, compareWithQuality, compareWithEquipSlot, compareWithEnhance, compareWithSuit,
                 compareWithProtoID);
}

int32_t ItemUtil::compareTreasure(const ItemVo& a, const ItemVo& b) {
    return chain(a, b, wornFirst, compareWithQuality, compareWithEnhance, compareWithProtoID);
}

// Fragments that can be composed come first, whatever their quality; the remaining keys match
// those for equipment without the worn state.
int32_t ItemUtil::compareFragment(const ItemVo& a, const ItemVo& b) {
    return chain(a, b, compareWithCanCompose, compareWithQuality, compareWithEquipSlot, compareWithEnhance,
                 compareWithSuit, compareWithProtoID);
}

int32_t ItemUtil::compareTask(const ItemVo& a, const ItemVo& b) {
    return chain(a, b, compareWithQuality, compareWithProtoID);
}

// Higher gem level first, then lower detail type. There is no further key, so stones equal in both
// may stand in either order.
int32_t ItemUtil::compareGemStone(const ItemVo& a, const ItemVo& b) {
    const int32_t l = cmpHigher(getEquipGemStoneLevel(a.int32Or(K::ITEM_ATTR_PROTO)),
                                getEquipGemStoneLevel(b.int32Or(K::ITEM_ATTR_PROTO)));
    return l != 0 ? l : cmpLower(a.int32Or(K::ITEM_ATTR_DETAILTYPE), b.int32Or(K::ITEM_ATTR_DETAILTYPE));
}

// Highest star level first, then lowest detail type, then highest prototype id.
int32_t ItemUtil::compareEnchantStone(const ItemVo& a, const ItemVo& b) {
    const int32_t s = cmpHigher(a.int32Or(K::ITEM_ATTR_STARLEVEL), b.int32Or(K::ITEM_ATTR_STARLEVEL));
    if (s != 0) {
        return s;
    }
    const int32_t d = cmpLower(a.int32Or(K::ITEM_ATTR_DETAILTYPE), b.int32Or(K::ITEM_ATTR_DETAILTYPE));
    return d != 0 ? d : compareWithProtoID(a, b);
}

// Uses compareWithISWear directly, so items that are free to take stand above those already worn,
// the reverse of compareEquip.
int32_t ItemUtil::compareSelectEquip(const ItemVo& a, const ItemVo& b) {
    return chain(a, b, compareWithISWear, compareWithQuality, compareWithEnhance, compareWithProtoID);
}

} // namespace kt
