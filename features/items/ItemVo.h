#pragma once
// One item as an attribute bag: a small map from an item attribute key to a tagged value. The same
// type describes a bag item (filled from the server's item record, a non-zero 64-bit id), a
// table-only item (from a prototype id, id 0) and a resource (a prototype id of 30 or less).
//
// Values keep their kind: a 32-bit 5 never equals a 64-bit 5, and lists equal only when they are
// the same instance. Reading a key the item does not hold, or a value that does not convert, is an
// error result; the item is never changed by a read. The set of keys never grows after filling.
#include "defs/ItemDefine.h"
#include "engine/Expected.h"
#include "protocol/kvobject.h"
#include "protocol/records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kt {

using ItemType = ItemDefine::ItemType;
using GemStoneList = std::vector<qz_net::gem_stone>;

class ItemValue {
public:
    enum class Kind { Null, Int32, Int64, Text, Type, IntList, Stones, Other };

    ItemValue() = default;
    ItemValue(std::nullptr_t) {}
    ItemValue(int32_t v) : m_v(v) {}
    ItemValue(int64_t v) : m_v(v) {}
    ItemValue(std::string v) : m_v(std::move(v)) {}
    ItemValue(const char* v) : m_v(std::string(v ? v : "")) {}
    ItemValue(ItemType v) : m_v(v) {}
    ItemValue(std::shared_ptr<const std::vector<int32_t>> v) : m_v(std::move(v)) {}
    ItemValue(std::shared_ptr<const GemStoneList> v) : m_v(std::move(v)) {}
    // A value of an attribute update, in the kind its key range gives it.
    static ItemValue fromKv(const qz_net::KvValue& v);

    Kind kind() const { return static_cast<Kind>(m_v.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    template <class T> const T* get_if() const { return std::get_if<T>(&m_v); }
    const std::vector<int32_t>* intList() const;
    const GemStoneList* stones() const;

    // Numbers of any width and the item type convert; a text is parsed as a decimal number; null
    // gives 0. Anything else, or a number that does not fit, is an error.
    Expected<int64_t> toInt64() const;
    Expected<int32_t> toInt32() const;
    // Null gives none; integers in decimal, text unchanged.
    std::optional<std::string> toString() const;

    // Same kind and same value; lists and other compound values only when the same instance.
    friend bool operator==(const ItemValue& a, const ItemValue& b);

private:
    std::variant<std::monostate, int32_t, int64_t, std::string, ItemType, std::shared_ptr<const std::vector<int32_t>>,
                 std::shared_ptr<const GemStoneList>, std::shared_ptr<const qz_net::KvValue>>
        m_v;
};

class ItemVo {
public:
    ItemVo() = default;

    // A bag item from the server's record; `newadd` is accepted and not used. A prototype without
    // a table row fails after the record's own keys were put.
    Status initDataByServer(const qz_net::i& item, bool newadd = false);
    // A table-only item (31 and above) or a resource (30 and below).
    Status initDataByProtoId(int32_t protoid, int32_t count, int32_t level);
    // The twenty item-table keys of `protoid`: put (first fill) or refreshed where held (refill).
    Status intProtoData(int32_t protoid, bool newadd, bool isreinitproto);

    // Replaces an attribute the item holds (logged and ignored otherwise); a new prototype id
    // refreshes the table keys the item holds.
    Status update(int32_t key, ItemValue value);

    // The stored value, or an error when the key is not held.
    Expected<ItemValue> get(int32_t key) const;
    const ItemValue* find(int32_t key) const;
    bool has(int32_t key) const { return find(key) != nullptr; }
    Expected<int32_t> getValueInt32(int32_t key) const;
    Expected<int64_t> getValueInt64(int32_t key) const;
    Expected<std::optional<std::string>> getValueString(int32_t key) const;
    // The reads of the display and rule code: an absent key or a failed conversion gives the
    // fallback (the rules only read keys every item of the kind holds).
    int32_t int32Or(int32_t key, int32_t fallback = 0) const;
    int64_t int64Or(int32_t key, int64_t fallback = 0) const;
    std::string stringOr(int32_t key, std::string fallback = {}) const;

    // The item id is 0: a table-only item or a resource.
    bool getIsProtoData() const;

    size_t size() const { return m_dataDict.size(); }

private:
    void init(int32_t key, ItemValue value, bool isreinitproto);

    // Sorted by key: a few dozen keys, read far more often than written.
    std::vector<std::pair<int32_t, ItemValue>> m_dataDict;
};

using ItemVoPtr = std::shared_ptr<ItemVo>;

// One condition of a bag search: the attribute must hold a value of the same kind and value.
struct ItemFindCondition {
    int32_t key = 0;
    ItemValue value;

    // Whether the item satisfies the condition; an error when the key is absent or its value null.
    Expected<bool> matches(const ItemVo& item) const;
};

} // namespace kt
