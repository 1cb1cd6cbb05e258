/*
 * Holds an item's attributes as key-value pairs sorted by key and fills them from a server record
 * or from table rows. Loading goes through init, which adds each key once; later changes go
 * through update, which accepts only keys the item already holds. Updating the prototype id also
 * rewrites the fields taken from the item table. The typed getters and the search conditions rest
 * on ItemValue, which stores one of several kinds and converts on reading. Missing keys and failed
 * conversions come back as errors, or as the caller's fallback in the getters that take one.
 */
#include "features/items/ItemVo.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/resource_model.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kt {

using K = ItemAttrKey;

namespace {

// Scalar kinds of an update value that compare by value (bool, u8, i16).
bool scalarKv(const qz_net::KvValue& v, int64_t& out) {
    // The output is written only when the function returns true; callers must not read it
    // otherwise.
    if (const auto* p = v.get_if<bool>()) {
        out = *p ? 1 : 0;
        return true;
    }
    if (const auto* p = v.get_if<uint8_t>()) {
        out = *p;
        return true;
    }
    if (const auto* p = v.get_if<int16_t>()) {
        out = *p;
        return true;
    }
    return false;
}

} // namespace

// Unpacks the kinds that have a counterpart in ItemValue and keeps the rest whole as Other. Those
// are held by shared pointer to const, so copies of the value share one instance.
ItemValue ItemValue::fromKv(const qz_net::KvValue& v) {
    if (const auto* p = v.get_if<int32_t>()) {
        return ItemValue(*p);
    }
    if (const auto* p = v.get_if<int64_t>()) {
        return ItemValue(*p);
    }
    if (const auto* p = v.get_if<std::string>()) {
        return ItemValue(*p);
    }
    if (const auto* p = v.get_if<std::vector<int32_t>>()) {
        return ItemValue(std::make_shared<const std::vector<int32_t>>(*p));
    }
    // Has to come before the wrapping below, so that an empty value becomes Null and reads as 0
    // instead of an Other without a number.
    if (!v.has_value()) {
        return ItemValue();
    }
    ItemValue out;
    out.m_v = std::make_shared<const qz_net::KvValue>(v);
    return out;
}

// Null when the value is of another kind or its pointer is empty. The list stays owned by the
// shared pointer, so the result must not outlive the value it came from.
const std::vector<int32_t>* ItemValue::intList() const {
    const auto* p = std::get_if<std::shared_ptr<const std::vector<int32_t>>>(&m_v);
    return p && *p ? p->get() : nullptr;
}

const GemStoneList* ItemValue::stones() const {
    const auto* p = std::get_if<std::shared_ptr<const GemStoneList>>(&m_v);
    return p && *p ? p->get() : nullptr;
}

// Null counts as 0, an item type as its code, and text as a decimal number if the whole string is
// one. Lists and compound values fail with a Format error.
Expected<int64_t> ItemValue::toInt64() const {
    switch (kind()) {
    case Kind::Null:
        return int64_t{0};
    case Kind::Int32:
        return int64_t{std::get<int32_t>(m_v)};
    case Kind::Int64:
        return std::get<int64_t>(m_v);
    case Kind::Type:
        return int64_t{static_cast<int32_t>(std::get<ItemType>(m_v))};
    case Kind::Text: {
        const std::string& s = std::get<std::string>(m_v);
        int64_t out = 0;
        const char* b = s.data();
        const char* e = b + s.size();
        // std::from_chars does not accept a leading plus sign, so it is skipped by hand: "+12"
        // gives 12.
        if (b != e && *b == '+') {
            ++b;
        }
        auto r = std::from_chars(b, e, out);
        // The number must fill the string. "12a", " 12", an empty text and a value too large for
        // 64 bits all fail here instead of giving a partial result.
        if (r.ec != std::errc() || r.ptr != e || b == e) {
            return fail(ErrorKind::Format, "not a decimal number: '" + s + "'");
        }
        return out;
    }
    case Kind::Other: {
        int64_t out = 0;
        const auto& p = std::get<std::shared_ptr<const qz_net::KvValue>>(m_v);
        // Bool, u8 and i16 still have a numeric value while wrapped; true reads as 1.
        if (p && scalarKv(*p, out)) {
            return out;
        }
        break;
    }
    default:
        break;
    }
    return fail(ErrorKind::Format, "a list has no numeric value");
}

// Converts through 64 bits and checks the range, so 3000000000 gives a Range error instead of
// wrapping to a negative number.
Expected<int32_t> ItemValue::toInt32() const {
    KT_TRY_ASSIGN(auto v, toInt64());
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        return fail(ErrorKind::Range, "value " + std::to_string(v) + " does not fit 32 bits");
    }
    return static_cast<int32_t>(v);
}

// Null gives no text at all, which callers can tell from an empty string. Numeric kinds print as
// decimal, an item type as its code, and values without a number as a fixed label.
std::optional<std::string> ItemValue::toString() const {
    switch (kind()) {
    case Kind::Null:
        return std::nullopt;
    case Kind::Text:
        return std::get<std::string>(m_v);
    default: {
        auto n = toInt64();
        if (n) {
            return std::to_string(*n);
        }
        return std::string(kind() == Kind::Stones ? "gem_stone[]" : "list");
    }
    }
}

bool operator==(const ItemValue& a, const ItemValue& b) {
    // Different kinds are never equal, even with the same number: a 32-bit 5 differs from a 64-bit
    // 5 and from an item type with code 5. Search conditions must therefore use the kind the
    // attribute was stored with.
    if (a.m_v.index() != b.m_v.index()) {
        return false;
    }
    using Other = std::shared_ptr<const qz_net::KvValue>;
    if (const auto* pa = std::get_if<Other>(&a.m_v)) {
        const auto& pb = std::get<Other>(b.m_v);
        int64_t x = 0;
        int64_t y = 0;
        // Covers the same shared instance, and two empty pointers, before anything is
        // dereferenced.
        if (pa->get() == pb.get()) {
            return true;
        }
        // Bool, u8 and i16 compare by value within their own kind; compound values by instance.
        return *pa && pb && (*pa)->kind() == pb->kind() && scalarKv(**pa, x) && scalarKv(*pb, y) && x == y;
    }
    return a.m_v == b.m_v; // shared lists compare their pointers: the same instance only
}

// Binary search, which relies on m_dataDict staying sorted by key. The pointer leads into
// m_dataDict, so use it at once and do not keep it across an init that adds a key.
const ItemValue* ItemVo::find(int32_t key) const {
    auto it = std::lower_bound(m_dataDict.begin(), m_dataDict.end(), key,
                               [](const auto& e, int32_t k) { return e.first < k; });
    return it != m_dataDict.end() && it->first == key ? &it->second : nullptr;
}

// Works in two modes. When loading, it adds a new key and refuses one already held, logging an
// error and keeping the old value. With isreinitproto it overwrites a held key and silently
// ignores one the item lacks, so a prototype change never adds fields.
void ItemVo::init(int32_t key, ItemValue value, bool isreinitproto) {
    auto it = std::lower_bound(m_dataDict.begin(), m_dataDict.end(), key,
                               [](const auto& e, int32_t k) { return e.first < k; });
    const bool held = it != m_dataDict.end() && it->first == key;
    if (isreinitproto) {
        if (held) {
            it->second = std::move(value);
        }
        return;
    }
    if (held) {
        LoggerHelper::Error(" The key had:" + std::to_string(key), true);
        return;
    }
    // The position found by lower_bound is the insertion point that keeps the keys sorted, which
    // find and update depend on.
    m_dataDict.insert(it, {key, std::move(value)});
}

// Stores the fields of this one item first and then adds those shared by its prototype. If the
// prototype row is missing, an error is returned and the item keeps the server fields alone. Meant
// for an empty item: on a second call the held keys would be logged and left unchanged.
Status ItemVo::initDataByServer(const qz_net::i& item, bool newadd) {
    init(K::ITEM_ATTR_ID, ItemValue(item.itemid), false);
    init(K::ITEM_ATTR_PROTO, ItemValue(item.protoid), false);
    init(K::ITEM_ATTR_FIGHTFORCE, ItemValue(item.fightforce), false);
    init(K::ITEM_ATTR_ENHANCE, ItemValue(item.enhance), false);
    init(K::ITEM_ATTR_COUNT, ItemValue(item.count), false);
    init(K::ITEM_ATTR_SLOT, ItemValue(item.slot), false);
    init(K::ITEM_ATTR_ISBONDED, ItemValue(item.isbonded), false);
    init(K::ITEM_ATTR_STONE, ItemValue(std::make_shared<const GemStoneList>(item.stones)), false);
    init(K::ITEM_ATTR_ENHANCE_PROC, ItemValue(item.enhance_proc), false);
    init(K::ITEM_ATTR_ENCHANT_STONE, ItemValue(item.enchant_stone), false);
    return intProtoData(item.protoid, newadd, false);
}

Status ItemVo::initDataByProtoId(int32_t protoid, int32_t count, int32_t level) {
    // Id 0 marks an item built from a prototype instead of a server record; getIsProtoData tests
    // for it.
    init(K::ITEM_ATTR_ID, ItemValue(int32_t{0}), false);
    init(K::ITEM_ATTR_PROTO, ItemValue(protoid), false);
    init(K::ITEM_ATTR_COUNT, ItemValue(count), false);
    init(K::ITEM_ATTR_ENHANCE, ItemValue(level), false);
    // Ids from 31 up are read from item_proto, lower ones from res_type_proto: 30 takes the path
    // below, 31 this one.
    if (protoid >= 31) {
        return intProtoData(protoid, false, false);
    }
    const auto* row = Proto::findRow<Proto::res_type_proto>(protoid, Proto::mayLack);
    if (!row) {
        return fail(ErrorKind::Unavailable, "res_type_proto has no row " + std::to_string(protoid));
    }
    // Resource rows fill far fewer keys than item rows. Keys such as ITEM_ATTR_EQUIPSLOT stay
    // absent, so reading them gives an error or the fallback.
    init(K::ITEM_ATTR_NAME, ItemValue(std::string(row->des)), false);
    init(K::ITEM_ATTR_DES, ItemValue(std::string(row->showdes)), false);
    init(K::ITEM_ATTR_SIMPLEDES, ItemValue(std::string(row->showdes)), false);
    init(K::ITEM_ATTR_ICON, ItemValue(std::string(row->icon)), false);
    init(K::ITEM_ATTR_QUALITY, ItemValue(row->quality), false);
    // Stored as an ItemType, not as a number, so it does not equal a 32-bit search value with the
    // same code.
    init(K::ITEM_ATTR_TYPE, ItemValue(ItemType::RES), false);
    return {};
}

Status ItemVo::intProtoData(int32_t protoid, bool /*newadd*/, bool isreinitproto) {
    // The row is looked up before anything is written, so a missing prototype leaves the
    // attributes as they were.
    const auto* row = Proto::findRow<Proto::item_proto>(protoid, Proto::mayLack);
    if (!row) {
        return fail(ErrorKind::Unavailable, "item_proto has no row " + std::to_string(protoid));
    }
    const bool r = isreinitproto;
    init(K::ITEM_ATTR_NAME, ItemValue(std::string(row->name)), r);
    init(K::ITEM_ATTR_DES, ItemValue(std::string(row->des)), r);
    init(K::ITEM_ATTR_TYPE, ItemValue(row->type), r);
    init(K::ITEM_ATTR_DETAILTYPE, ItemValue(row->detailtype), r);
    init(K::ITEM_ATTR_QUALITY, ItemValue(row->quality), r);
    init(K::ITEM_ATTR_LEVEL, ItemValue(row->level), r);
    init(K::ITEM_ATTR_USELEVEL, ItemValue(row->uselevel), r);
    init(K::ITEM_ATTR_MAXPILE, ItemValue(row->maxpile), r);
    init(K::ITEM_ATTR_EQUIPSLOT, ItemValue(row->equipslot), r);
    init(K::ITEM_ATTR_HEROTYPE, ItemValue(row->herotype), r);
    init(K::ITEM_ATTR_PRICE, ItemValue(row->price), r);
    init(K::ITEM_ATTR_CANUSE, ItemValue(row->iscanuse), r);
    init(K::ITEM_ATTR_CANDESTROY, ItemValue(row->iscandestroy), r);
    init(K::ITEM_ATTR_SIMPLEDES, ItemValue(std::string(row->simple_des)), r);
    init(K::ITEM_ATTR_ICON, ItemValue(std::string(row->icon)), r);
    init(K::ITEM_ATTR_GROWTH, ItemValue(row->growth), r);
    init(K::ITEM_ATTR_STARLEVEL, ItemValue(row->starlevel), r);
    // Types and values are stored as two lists of four in column order; the same index in both
    // refers to columns with the same number.
    init(K::ITEM_ATTR_BASEATTRTYPE,
         ItemValue(std::make_shared<const std::vector<int32_t>>(
             std::vector<int32_t>{row->baseattrtype_1, row->baseattrtype_2, row->baseattrtype_3, row->baseattrtype_4})),
         r);
    init(K::ITEM_ATTR_BASEATTRVALUE,
         ItemValue(std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{
             row->baseattrvalue_1, row->baseattrvalue_2, row->baseattrvalue_3, row->baseattrvalue_4})),
         r);
    init(K::ITEM_ATTR_CANBATCHUSE, ItemValue(row->iscanbatchuse), r);
    return {};
}

// Changes a key the item already holds; an unknown key is logged and refused, so updates cannot
// add attributes. An ordinary key takes any kind of value, as conversion happens on reading.
Status ItemVo::update(int32_t key, ItemValue value) {
    auto it = std::lower_bound(m_dataDict.begin(), m_dataDict.end(), key,
                               [](const auto& e, int32_t k) { return e.first < k; });
    if (it == m_dataDict.end() || it->first != key) {
        LoggerHelper::Error(" The key not had:" + std::to_string(key));
        return fail(ErrorKind::Refused, "item holds no key " + std::to_string(key));
    }
    if (key == K::ITEM_ATTR_PROTO) {
        // Check the new prototype before anything changes, so a bad one leaves the item whole.
        KT_TRY_ASSIGN(auto proto, value.toInt32());
        if (!Proto::findRow<Proto::item_proto>(proto, Proto::mayLack)) {
            return fail(ErrorKind::Unavailable, "item_proto has no row " + std::to_string(proto));
        }
        it->second = std::move(value);
        // With the last flag true, init overwrites the table fields. Id, count, slot and
        // enhancement are not among them and survive the change of prototype.
        return intProtoData(proto, false, true);
    }
    it->second = std::move(value);
    return {};
}

Expected<ItemValue> ItemVo::get(int32_t key) const {
    if (const ItemValue* v = find(key)) {
        return *v;
    }
    return fail(ErrorKind::Refused, "item holds no key " + std::to_string(key));
}

Expected<int32_t> ItemVo::getValueInt32(int32_t key) const {
    const ItemValue* v = find(key);
    if (!v) {
        return fail(ErrorKind::Refused, "item holds no key " + std::to_string(key));
    }
    return v->toInt32();
}

Expected<int64_t> ItemVo::getValueInt64(int32_t key) const {
    const ItemValue* v = find(key);
    if (!v) {
        return fail(ErrorKind::Refused, "item holds no key " + std::to_string(key));
    }
    return v->toInt64();
}

// Has three outcomes: an error for a missing key, an empty optional for a null value, and
// otherwise the text.
Expected<std::optional<std::string>> ItemVo::getValueString(int32_t key) const {
    const ItemValue* v = find(key);
    if (!v) {
        return fail(ErrorKind::Refused, "item holds no key " + std::to_string(key));
    }
    return v->toString();
}

// The fallback covers a missing key and a value that cannot be converted. A null value converts to
// 0, so it gives 0 and not the fallback.
int32_t ItemVo::int32Or(int32_t key, int32_t fallback) const {
    const ItemValue* v = find(key);
    return v ? v->toInt32().valueOr(fallback) : fallback;
}

int64_t ItemVo::int64Or(int32_t key, int64_t fallback) const {
    const ItemValue* v = find(key);
    return v ? v->toInt64().valueOr(fallback) : fallback;
}

// Unlike int32Or, a null value gives the fallback here, because toString has no text for it.
std::string ItemVo::stringOr(int32_t key, std::string fallback) const {
    const ItemValue* v = find(key);
    if (!v) {
        return fallback;
    }
    auto s = v->toString();
    return s ? *s : fallback;
}

// A missing or unreadable id also counts as 0, so such an item is taken as prototype data.
bool ItemVo::getIsProtoData() const {
    return int64Or(K::ITEM_ATTR_ID, 0) == 0;
}

// A missing or null attribute is an error and not a plain mismatch, so the caller can tell a wrong
// search from one without a hit. Otherwise ItemValue equality decides, kind included.
Expected<bool> ItemFindCondition::matches(const ItemVo& item) const {
    const ItemValue* v = item.find(key);
    if (!v) {
        return fail(ErrorKind::Refused, "search on key " + std::to_string(key) + " the item does not hold");
    }
    if (v->isNull()) {
        return fail(ErrorKind::Refused, "search on key " + std::to_string(key) + " whose value is null");
    }
    return *v == value;
}

} // namespace kt
