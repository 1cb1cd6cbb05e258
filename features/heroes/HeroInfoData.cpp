/*
 * Holds the player's heroes by id, beside each hero's points, its experience-rush counters and the
 * changes of its last update, and answers questions about them from those maps. Server lists fill
 * the maps, single updates change the shared records in place, and table rows supply names, attack
 * types, point types and prices. The roster load also sets the player's own unit id and hands the
 * lord's record to the lord store, so both depend on it having run. Lookups by an unknown id
 * mostly answer null, 0 or false, so callers can ask before the data has arrived.
 */
#include "features/heroes/HeroInfoData.h"

#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ActivityDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/HeroServices.h"
#include "features/items/ItemServices.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/TimesPrice.h"
#include "tables/pack_price_title.h"
#include "tables/quest_points.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"

#include <algorithm>
#include <cmath>

namespace kt {
namespace {

using A = AttrKeyDefine;
using World::AttrValue;
using World::BaseData;

// A value that does not convert counts as 0 and is logged, so one bad attribute does not stop the
// rest of the update from being applied.
int64_t asInt64(const AttrValue& v, int32_t key) {
    try {
        return v.toInt64();
    } catch (const World::ConvertError& e) {
        LoggerHelper::ErrorF("hero update: attribute {} is not a number: {}", key, e.what());
        return 0;
    }
}

// new − old on the low 32 bits, as the server's 32-bit fields wrap.
int64_t change32(int64_t newValue, int64_t oldValue) {
    // Unsigned subtraction wraps where signed would be undefined. From 4294967295 to 4 the
    // difference is 5, not a huge negative number.
    const uint32_t d = static_cast<uint32_t>(newValue) - static_cast<uint32_t>(oldValue);
    return static_cast<int32_t>(d);
}

// The difference is taken unsigned because signed overflow is undefined; the cast back gives the
// signed change.
int64_t change64(int64_t newValue, int64_t oldValue) {
    return static_cast<int64_t>(static_cast<uint64_t>(newValue) - static_cast<uint64_t>(oldValue));
}

bool isLordRecord(const BaseData& d) {
    return roleAttr(d, A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_LORD;
}

// May be null when the kind has no row, so callers must test it. The text says what is lost in
// that case.
const Proto::servant_hero_protoItem* kindRow(const BaseData& d) {
    const int64_t proto = roleAttr(d, A::ATTR_PROTOID);
    return Proto::findRow<Proto::servant_hero_proto>(proto, "the hero has no kind name and no attack type");
}

// The `type` of a point's attribute row; 0 without a row.
int32_t pointType(int32_t attrEffectId) {
    const auto* row = Proto::findRow<Proto::points_proto>(attrEffectId, "the point counts toward no type");
    if (!row) {
        return 0;
    }
    return row->type;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would turn a large
// total negative.
int32_t saturate32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

// Roster

HeroInfoData::BaseDataPtr HeroInfoData::makeRecord(const qz_net::ho& h) {
    // `d_attrs` is not kept.
    return std::make_shared<BaseData>(h.attrs, h.objectid, std::vector<qz_net::kvobject>{});
}

// A kind without a row leaves the record's name as it came.
void HeroInfoData::setHeroName(BaseData& record) {
    if (const auto* row = kindRow(record)) {
        record.init(A::ATTR_NAME, AttrValue(row->name));
    }
}

// The first record of an id wins. The check comes before the put because other holders may already
// share the stored record, and replacing it would leave them with one that no longer gets updates.
// `what` names the server message in the log.
bool HeroInfoData::addRecord(const BaseDataPtr& record, int64_t id, const char* what) {
    if (m_assistants.contains(id)) {
        LoggerHelper::ErrorF("{}: hero {} is already in the roster; the record that came again is dropped", what, id);
        return false;
    }
    m_assistants.put(id, record);
    return true;
}

// Replaces the whole roster, while the points and rush data are left alone. Records repeated in
// the list are skipped before they can rename anything or become the lord.
void HeroInfoData::initAssistantData(const std::vector<qz_net::ho>& heros) {
    m_assistants.clear();
    // Cleared first, so that a roster without a lord record does not leave the previous lord's id
    // in place.
    PlayerIds::lordIs(HeroId());
    // The player's lord is the first lord record of the roster, as getLordData answers; the lord
    // store and the lord's id are made from that one record, so the three always agree.
    BaseDataPtr lord;
    for (const qz_net::ho& h : heros) {
        BaseDataPtr record = makeRecord(h);
        if (!addRecord(record, h.objectid, "hero_init_s2c")) {
            continue;
        }
        if (!isLordRecord(*record)) {
            setHeroName(*record);
            continue;
        }
        // A lord takes the character's own name, not the name of its kind, so the character's
        // attributes must be loaded before this runs. A second lord record gets the name too and
        // stays in the roster, but is not made the player's lord.
        record->init(A::ATTR_NAME, Global::use<MainCharManager>().getAttrValue(A::ATTR_NAME));
        if (lord) {
            LoggerHelper::ErrorF("hero_init_s2c: hero {} is a second lord record; hero {} stays the player's lord",
                                 h.objectid, roleAttr(*lord, A::ATTR_ID));
            continue;
        }
        lord = record;
        // The battle finds the player's own unit by this id.
        PlayerIds::lordIs(HeroId(roleAttr(*record, A::ATTR_ID)));
        // The lord store is this very bag, so later updates of the lord reach its listeners.
        Global::use<MainLordManager>().initBaseData(record);
    }
}

// Adds to the roster without clearing it. Each record is named from its kind, and the lord's id
// and store are not touched here.
void HeroInfoData::addAssistantData(const std::vector<qz_net::ho>& heros) {
    for (const qz_net::ho& h : heros) {
        BaseDataPtr record = makeRecord(h);
        setHeroName(*record);
        addRecord(record, h.objectid, "hero_add_s2c");
    }
}

// Applies the attributes one by one in the order received, telling the hero window after each.
// Attributes in the two fly-record lists also leave their difference in m_changeAttrs; the others
// are just stored. An unknown hero is logged and nothing changes.
void HeroInfoData::updateAssistantData(int64_t heroid, const std::vector<qz_net::kvobject>& attr) {
    const BaseDataPtr* found = m_assistants.find(heroid);
    if (!found) {
        LoggerHelper::Error("don not have this assistant " + std::to_string(heroid));
        return;
    }
    const BaseDataPtr record = *found; // a listener may change the roster
    // The list holds this update's changes only; it is stored whole once the update is applied.
    m_changeAttrs.put(heroid, {});
    // Gathered locally, so a listener called during the loop finds the empty list stored above and
    // not a half-filled one.
    std::vector<ChangedAttrs> recorded;
    for (const qz_net::kvobject& kv : attr) {
        const auto key = static_cast<int32_t>(kv.key);
        const AttrValue newValue = AttrValue::fromKv(kv.value);
        // Read before the record is updated below; afterwards the difference would be 0.
        const AttrValue oldValue = record->get(key);
        const auto& k32 = A::ATTRS_FLY_RECORD_KEYINT32;
        const auto& k64 = A::ATTRS_FLY_RECORD_KEYINT64;
        if (std::find(k32.begin(), k32.end(), key) != k32.end()) {
            const int64_t n = asInt64(newValue, key);
            const int64_t o = asInt64(oldValue, key);
            if (key == A::ATTR_FIGHTFORCE) {
                // Fight force goes to the front whatever its place in the update, and its
                // difference is kept in full 64 bits since it can pass the 32-bit range.
                recorded.insert(recorded.begin(), ChangedAttrs(key, change64(n, o)));
            } else {
                recorded.emplace_back(key, change32(n, o));
            }
        } else if (std::find(k64.begin(), k64.end(), key) != k64.end()) {
            recorded.emplace_back(key, change32(asInt64(newValue, key), asInt64(oldValue, key)));
        }
        // The record changes before the hook runs, so a listener that reads the hero sees the new
        // value; the old one reaches it as an argument.
        record->update(key, newValue);
        HeroHooks::call("hero window", &HeroServices::updateOnRoleAttrChange, heroid, key, newValue, oldValue);
    }
    m_changeAttrs.put(heroid, std::move(recorded));
}

// Points and rush data go with the record, so a deleted hero no longer answers those questions.
// Ids that callers still hold simply find nothing.
void HeroInfoData::deleteAssistantData(const std::vector<int64_t>& heroIds) {
    for (int64_t id : heroIds) {
        m_assistants.erase(id);
        m_heroPoints.erase(id);
        m_heroExpRush.erase(id);
    }
}

HeroInfoData::BaseDataPtr HeroInfoData::getHeroDataById(int64_t heroId) const {
    const BaseDataPtr* p = m_assistants.find(heroId);
    return p ? *p : nullptr;
}

// The first lord record in roster order, the same choice initAssistantData makes. The walk does
// not stop early, so the `!lord` test is what keeps a later lord from replacing the first.
HeroInfoData::BaseDataPtr HeroInfoData::getLordData() const {
    BaseDataPtr lord;
    m_assistants.forEach([&](int64_t, const BaseDataPtr& d) {
        if (!lord && isLordRecord(*d)) {
            lord = d;
        }
    });
    if (!lord) {
        LoggerHelper::Error("Don not have Lorddata");
    }
    return lord;
}

// Same choice as getLordData, but a roster without a lord answers false quietly instead of logging
// an error.
bool HeroInfoData::isLoader(int64_t id) const {
    BaseDataPtr lord;
    m_assistants.forEach([&](int64_t, const BaseDataPtr& d) {
        if (!lord && isLordRecord(*d)) {
            lord = d;
        }
    });
    return lord && roleAttr(*lord, A::ATTR_ID) == id;
}

std::vector<int64_t> HeroInfoData::getAllFollowerId() const {
    std::vector<int64_t> out;
    m_assistants.forEach([&](int64_t id, const BaseDataPtr& d) {
        if (!isLordRecord(*d)) {
            out.push_back(id);
        }
    });
    return out;
}

std::vector<int64_t> HeroInfoData::getAllHeroId() const {
    return m_assistants.keys();
}

std::vector<HeroInfoData::BaseDataPtr> HeroInfoData::getAllHeroData() const {
    std::vector<BaseDataPtr> out;
    m_assistants.forEach([&](int64_t, const BaseDataPtr& d) { out.push_back(d); });
    return out;
}

// Whether a hero can advance is decided by its kind alone, so its current level and the material
// costs are not looked at here.
std::vector<HeroInfoData::BaseDataPtr> HeroInfoData::getAllCanAdvanceHeroData() const {
    std::vector<BaseDataPtr> out;
    m_assistants.forEach([&](int64_t, const BaseDataPtr& d) {
        if (!isLordRecord(*d) &&
            HeroAdvanceManager::getIsCanAdvance(static_cast<int32_t>(roleAttr(*d, A::ATTR_PROTOID)))) {
            out.push_back(d);
        }
    });
    return out;
}

// The one taken off stands for the lord, so this equals the size of getAllFollowerId only while
// the roster holds exactly one lord record. An empty roster gives -1.
int32_t HeroInfoData::getAllFollowerNum() const {
    return static_cast<int32_t>(m_assistants.size()) - 1;
}

int32_t HeroInfoData::getCountByProtoId(int32_t protoId) const {
    int32_t n = 0;
    m_assistants.forEach([&](int64_t, const BaseDataPtr& d) { n += roleAttr(*d, A::ATTR_PROTOID) == protoId; });
    return n;
}

// Counts the duplicates that could be spent on advancing `data`: other heroes of its kind, never
// advanced themselves and not in the line-up. With four of a kind, one being `data`, one advanced
// and one in the line-up, the answer is 1.
int32_t HeroInfoData::getCanAdvanceCount(const BaseData& data) const {
    const int64_t proto = roleAttr(data, A::ATTR_PROTOID);
    const int64_t self = roleAttr(data, A::ATTR_ID);
    int32_t n = 0;
    m_assistants.forEach([&](int64_t id, const BaseDataPtr& d) {
        if (roleAttr(*d, A::ATTR_PROTOID) != proto || roleAttr(*d, A::ATTR_ID) == self ||
            roleAttr(*d, A::ATTR_UPGRADE_LEVEL) != 0) {
            return;
        }
        // False is the fallback answer, so without a line-up service every duplicate that got this
        // far counts.
        if (!ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, id)) {
            ++n;
        }
    });
    return n;
}

// The search starts from 0, so a kind the player does not own looks the same as one never
// advanced.
int32_t HeroInfoData::getMaxAdvanceByProtoId(int32_t protoId) const {
    int64_t best = 0;
    m_assistants.forEach([&](int64_t, const BaseDataPtr& d) {
        if (roleAttr(*d, A::ATTR_PROTOID) == protoId) {
            best = std::max(best, roleAttr(*d, A::ATTR_UPGRADE_LEVEL));
        }
    });
    return saturate32(best);
}

// Each model id appears once, in roster order. A model enters the list only through a hero in the
// line-up, so a benched hero does not hide a fighting one that shares its model.
std::vector<int32_t> HeroInfoData::getModelIdsBattle() const {
    std::vector<int32_t> out;
    m_assistants.forEach([&](int64_t id, const BaseDataPtr& d) {
        const int32_t model = saturate32(roleAttr(*d, A::ATTR_CLOTH_DISPLAYID));
        // A hero whose display is not known yet has no model to load.
        if (model <= 0 || std::find(out.begin(), out.end(), model) != out.end()) {
            return;
        }
        if (ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, id)) {
            out.push_back(model);
        }
    });
    return out;
}

// `order` counts from 1, and anything outside 1 to the roster size gives null. The sort works on a
// copy, so the roster keeps its own order.
HeroInfoData::BaseDataPtr HeroInfoData::getHeroDataByShowOrder(int32_t order) const {
    std::vector<BaseDataPtr> all = getAllHeroData();
    if (order < 1 || order > static_cast<int32_t>(all.size())) {
        return nullptr;
    }
    sortByHeroOrder(all);
    return all[static_cast<size_t>(order - 1)];
}

// The lord is tested first and is magic whatever its kind row says. For others, 0 means an unknown
// hero or a kind without a row.
int32_t HeroInfoData::getRoleAttackType(int64_t roleId) const {
    if (Global::use<MainLordManager>().getAttrValueInt64(A::ATTR_ID) == roleId) {
        return static_cast<int32_t>(RoleDefine::RoleAttackType::MAGIC_ATACK);
    }
    const BaseDataPtr* d = m_assistants.find(roleId);
    if (!d) {
        return 0;
    }
    const auto* row = kindRow(**d);
    return row ? row->attack_type : 0;
}

// Points

void HeroInfoData::initHeroPoints(const std::vector<qz_net::hero_points>& points) {
    for (const qz_net::hero_points& p : points) {
        m_heroPoints.put(p.heroid, p);
    }
}

void HeroInfoData::updateHeroPoint(const qz_net::hero_points& point) {
    m_heroPoints.put(point.heroid, point);
}

namespace {

// One row of the buying limits. L is the hero's level and m is 2 for a lord and 1 for others.
// `typeCounted` is 1 for attribute points and 2 for potential points, `superField` picks which
// count of a point is summed, and `cappedResult` is reported once the limit reaches `cap`.
struct BuyRule {
    int32_t typeCounted;
    int64_t perLevel; // the limit is perLevel × L × m + offset
    int64_t offset;
    int64_t cap;
    bool subtractLeft;
    bool superField;
    int32_t cappedResult;
};

// The one-attribute limits are smaller than those for a whole type. For a single super attribute
// the offset means nothing can be bought until L × m passes 500: level 600 gives a follower 100,
// level 400 gives -100, which canBuy turns into 0. An unlisted type has no rule.
std::optional<BuyRule> buyRule(RoleDefine::RolePointAddType type, bool oneAttr) {
    using T = RoleDefine::RolePointAddType;
    switch (type) {
    case T::ATTR:
        return oneAttr ? BuyRule{1, 1, 0, 500, true, false, 1} : BuyRule{1, 3, 0, 1500, true, false, 1};
    case T::PROTENT:
        return oneAttr ? BuyRule{2, 1, 0, 500, true, false, 1} : BuyRule{2, 11, 0, 5500, true, false, 1};
    case T::SUPER_ATTR:
        return oneAttr ? BuyRule{1, 1, -500, 500, false, true, 2} : BuyRule{1, 3, 0, 1500, false, true, 2};
    case T::SUPER_PROTENT:
        return oneAttr ? BuyRule{2, 1, -500, 500, false, true, 2} : BuyRule{2, 11, 0, 5500, false, true, 2};
    }
    return std::nullopt;
}

// The answer is the level's limit less what is already used, never below 0. A level 100 follower
// asking about one attribute has a limit of 100; with 20 points unspent and 30 on that attribute
// it can buy 50. `resultType` is written only when the cap is reached, so the caller must set it
// beforehand.
int32_t canBuy(const BaseData* hero, const qz_net::hero_points* points, RoleDefine::RolePointAddType type,
               std::optional<int32_t> onlyAttr, int32_t& resultType) {
    if (!hero || !points) {
        return 0;
    }
    const auto rule = buyRule(type, onlyAttr.has_value());
    if (!rule) {
        return 0;
    }
    const int64_t level = roleAttr(*hero, A::ATTR_LEVEL);
    const int64_t m = isLordRecord(*hero) ? 2 : 1;
    int64_t base = rule->perLevel * level * m + rule->offset;
    // Reaching the cap exactly counts as capped too, so the caller can tell a fixed ceiling from
    // one that rises with the level.
    if (base >= rule->cap) {
        base = rule->cap;
        resultType = rule->cappedResult;
    }
    int64_t used = 0;
    if (rule->subtractLeft) {
        // Unspent points count as used, since they can still be placed. The whole pool of the type
        // is subtracted even when a single attribute is asked about.
        used += rule->typeCounted == 2 ? points->left_potential_point : points->left_attr_point;
    }
    for (const qz_net::point_data& p : points->points) {
        if (onlyAttr && p.attr_effect_id != *onlyAttr) {
            continue;
        }
        // The type is checked even for a single attribute, so asking about an attribute of the
        // other type finds none of its points used.
        if (pointType(p.attr_effect_id) == rule->typeCounted) {
            used += rule->superField ? p.super_point : p.point;
        }
    }
    return saturate32(std::max<int64_t>(0, base - used));
}

} // namespace

int32_t HeroInfoData::getHeroCanBuyPoint(int64_t heroId, PointAddType type, int32_t& resultType) const {
    return canBuy(getHeroDataById(heroId).get(), getHeroPoint(heroId), type, std::nullopt, resultType);
}

// `specialtype` is compared with a point's `attr_effect_id`; it is not one of the two point types.
int32_t HeroInfoData::getHeroCanBuyPointBySpecialType(int64_t heroId, PointAddType type, int32_t specialtype,
                                                      int32_t& resultType) const {
    return canBuy(getHeroDataById(heroId).get(), getHeroPoint(heroId), type, specialtype, resultType);
}

// Looks at points waiting to be placed; getIshavePointByType looks at those already placed.
bool HeroInfoData::getIshavePoint(int64_t heroId) const {
    const auto* p = getHeroPoint(heroId);
    return p && (p->left_attr_point != 0 || p->left_potential_point != 0);
}

bool HeroInfoData::getIshaveLeftPointByType(int64_t heroId, int32_t type) const {
    return getLeftPointByType(heroId, type) != 0;
}

int32_t HeroInfoData::getLeftPointByType(int64_t heroId, int32_t type) const {
    const auto* p = getHeroPoint(heroId);
    if (!p) {
        return 0;
    }
    if (type == static_cast<int32_t>(RoleDefine::RolePointType::PROTENT)) {
        return p->left_potential_point;
    }
    if (type == static_cast<int32_t>(RoleDefine::RolePointType::ATTR)) {
        return p->left_attr_point;
    }
    return 0;
}

bool HeroInfoData::getIshavePointByType(int64_t heroId, int32_t type) const {
    const auto* p = getHeroPoint(heroId);
    if (!p) {
        return false;
    }
    return std::any_of(p->points.begin(), p->points.end(),
                       [&](const qz_net::point_data& d) { return d.point > 0 && pointType(d.attr_effect_id) == type; });
}

// Sums placed points only, leaving out the unspent pool and the super points. The sum is 64-bit
// and clamped at the end, so many large entries cannot wrap.
int32_t HeroInfoData::getPointByType(int64_t heroId, int32_t type) const {
    const auto* p = getHeroPoint(heroId);
    if (!p) {
        return 0;
    }
    int64_t sum = 0;
    for (const qz_net::point_data& d : p->points) {
        if (pointType(d.attr_effect_id) == type) {
            sum += d.point;
        }
    }
    return saturate32(sum);
}

// Placed and unspent points together. Widening before the addition keeps two large int32 values
// from overflowing.
int32_t HeroInfoData::getAllPointsByType(int64_t heroId, int32_t type) const {
    return saturate32(static_cast<int64_t>(getPointByType(heroId, type)) + getLeftPointByType(heroId, type));
}

// The bought counters settle it when they are set. Otherwise it is inferred from the totals: more
// points than the level can have given must have been bought. Without a point record both totals
// are 0 and the answer is false.
bool HeroInfoData::checkHeroHadBoughtAttr(int64_t heroid) const {
    const auto* p = getHeroPoint(heroid);
    if (p && static_cast<int64_t>(p->bought_attr_point) + p->bought_potential_point >= 1) {
        return true;
    }
    const int64_t a = getAllPointsByType(heroid, 1);
    const int64_t b = getAllPointsByType(heroid, 2);
    const BaseDataPtr hero = getHeroDataById(heroid);
    const int64_t level = hero ? roleAttr(*hero, A::ATTR_LEVEL) : 0;
    const int64_t open =
        Global::use<FunctionOpenManager>().getFuncopenLevel(FunctionOpenDefine::FUNCTION_OPEN_ID_ADDATTR);
    // Up to the opening level no points are expected, so a single one of either type is enough.
    if (level <= open) {
        return a + b >= 1;
    }
    // One point of each type per level from the level the function opens.
    const int64_t earned = level - open + 1;
    // The types are compared separately, not summed. With the function opening at 30, a level 40
    // hero has earned 11 of each type, so 11 and 11 is false while 12 of either is true.
    return a > earned || b > earned;
}

// Narrower than the overload without the flag: it counts only heroes still as they were obtained,
// at level 1, never advanced and with no bought points. Both values of the flag give the same
// count.
int32_t HeroInfoData::getCountByProtoId(int32_t protoId, bool /*hasFilter*/) const {
    int32_t n = 0;
    m_assistants.forEach([&](int64_t id, const BaseDataPtr& d) {
        if (roleAttr(*d, A::ATTR_PROTOID) == protoId && roleAttr(*d, A::ATTR_LEVEL) == 1 &&
            roleAttr(*d, A::ATTR_UPGRADE_LEVEL) == 0 && !checkHeroHadBoughtAttr(id)) {
            ++n;
        }
    });
    return n;
}

// Experience rush

void HeroInfoData::initHeroExpRush(const std::vector<qz_net::exp_rush_data>& buytimes) {
    m_heroExpRush.clear();
    for (const qz_net::exp_rush_data& d : buytimes) {
        m_heroExpRush.put(d.heroid, d);
    }
}

// The price is the second entry of the row's list, hence the size check. A missing price gives 0,
// which callers cannot tell from a free rush, so it is logged.
int32_t HeroInfoData::rushPrice(int32_t n) {
    const auto* row = Proto::timesPriceRow(n);
    if (!row || row->buy_exp_price.size() < 2) {
        LoggerHelper::ErrorF("times_price_proto: no rush price for {} (nor in row 0)", n);
        return 0;
    }
    return row->buy_exp_price[1];
}

int32_t HeroInfoData::getExpRushCostByHeroId(int64_t heroId) const {
    const auto* r = getExpRush(heroId);
    if (!r || r->is_free == 1) {
        return 0;
    }
    // The next rush is number times + 1. The addition is unsigned because the signed one would be
    // undefined at the largest int32.
    return rushPrice(static_cast<int32_t>(static_cast<uint32_t>(r->times) + 1u));
}

// Price of `buytimes` rushes bought together. A free rush takes one off the batch: with 3 rushes
// done, one free and 5 asked for, the cost is 4 times the price for rush 4.
int32_t HeroInfoData::getExpRushCostByHeroIdAndTimes(int64_t heroId, int32_t buytimes) const {
    const auto* r = getExpRush(heroId);
    if (!r) {
        return 0;
    }
    const int64_t k = static_cast<int64_t>(buytimes) - (r->is_free == 1 ? 1 : 0);
    if (k <= 0) {
        return 0;
    }
    // Every rush of a batch is priced at the row of the next one.
    const int32_t price = rushPrice(static_cast<int32_t>(static_cast<uint32_t>(r->times) + 1u));
    return static_cast<int32_t>(static_cast<uint32_t>(k) * static_cast<uint32_t>(price));
}

// The discount is the percentage still paid, not the part taken off, and it is applied to the
// batch total and rounded down. A cost of 101 at the fallback of 50 becomes 50.
int32_t HeroInfoData::getExpRushCostByHeroIdAndTimesWithActivity(int64_t heroId, int32_t times) const {
    const int32_t c = getExpRushCostByHeroIdAndTimes(heroId, times);
    if (!getIsInExpRushAct()) {
        return c;
    }
    const int32_t d = HeroHooks::callOr("activity discount", &HeroServices::getActivityDiscountByType, 50,
                                        Proto::fixed_rows::ACTIVITY_DISCOUNT_EXPRUSH);
    const float v = std::floor(static_cast<float>(c) * (static_cast<float>(d) / 100.0f));
    // Converting a float outside the int32 range is undefined, so the full price is returned
    // instead. The upper bound is strict against 2147483648 because a float cannot hold 2147483647
    // exactly.
    if (!(v >= static_cast<float>(INT32_MIN) && v < 2147483648.0f)) {
        LoggerHelper::ErrorF("experience rush: discounted price {} x {}% is out of range", c, d);
        return c;
    }
    return static_cast<int32_t>(v);
}

// Five percent of the experience the hero needs for its level, rounded down, plus a fixed base
// from the settings. With 1990 needed, 9950 / 100 gives 99 before the base. A hero without rush
// data gets 0.
int64_t HeroInfoData::getExpRushAddExpByHeroId(int64_t heroId) const {
    const BaseDataPtr hero = getHeroDataById(heroId);
    if (!hero || !getExpRush(heroId)) {
        return 0;
    }
    const auto* misc = Proto::fixed_rows::MISC_SETTINGS.find("the experience rush adds no base experience");
    const int64_t upexp = roleAttr(*hero, A::ATTR_SELF_UPEXP);
    const int64_t pct = static_cast<int64_t>(static_cast<uint64_t>(upexp) * 5u) / 100;
    return pct + (misc ? misc->exprush_baseexp : 0);
}

// The seconds left are stored with the moment they arrived, and getExpRushActLeftTime works out
// the rest from both. They must be set together, or the countdown would start from an old moment.
void HeroInfoData::setExprushAct(int32_t tag, int32_t leftSec) {
    m_ExpRush_act_tag = tag;
    m_ExpRush_left_sec = leftSec;
    m_ExpRush_currenttime = TimeUtils::GetTime();
}

// The critical-rush activity keeps its own tag and clock, so either activity can be set without
// disturbing the other.
void HeroInfoData::setExprushCrtAct(int32_t tag, int32_t leftSec) {
    m_ExpRush_Crt_act_tag = tag;
    m_ExpRush_Crt_left_sec = leftSec;
    m_ExpRush_Crt_currenttime = TimeUtils::GetTime();
}

int32_t HeroInfoData::getExpRushActLeftTime() const {
    return TimeUtils::getLeftTime(m_ExpRush_currenttime, m_ExpRush_left_sec);
}

int32_t HeroInfoData::getExpRushCrtActLeftTime() const {
    return TimeUtils::getLeftTime(m_ExpRush_Crt_currenttime, m_ExpRush_Crt_left_sec);
}

} // namespace kt
