#pragma once
// A typed attribute: a u16 key whose range of 1,000 fixes the type of the value that follows it.
// Lists of them carry the attribute bags of world objects and heroes, attribute changes and the
// log-in request.
#include "protocol/Descriptor.h"

#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qz_net {

struct KvConst {
    static constexpr uint32_t INVALID_KEY = 0;

    static constexpr uint32_t BOOL_KEY_BEGIN = 1;
    static constexpr uint32_t BOOL_KEY_END = 1000;
    static constexpr uint32_t INT8_KEY_BEGIN = 1001;
    static constexpr uint32_t INT8_KEY_END = 2000;
    static constexpr uint32_t INT16_KEY_BEGIN = 2001;
    static constexpr uint32_t INT16_KEY_END = 3000;
    static constexpr uint32_t INT32_KEY_BEGIN = 3001;
    static constexpr uint32_t INT32_KEY_END = 4000;
    static constexpr uint32_t INT64_KEY_BEGIN = 4001;
    static constexpr uint32_t INT64_KEY_END = 5000;
    static constexpr uint32_t STRING_KEY_BEGIN = 5001;
    static constexpr uint32_t STRING_KEY_END = 6000;
    static constexpr uint32_t BOOLLIST_KEY_BEGIN = 6001;
    static constexpr uint32_t BOOLLIST_KEY_END = 7000;
    static constexpr uint32_t INT8LIST_KEY_BEGIN = 7001;
    static constexpr uint32_t INT8LIST_KEY_END = 8000;
    static constexpr uint32_t INT16LIST_KEY_BEGIN = 8001;
    static constexpr uint32_t INT16LIST_KEY_END = 9000;
    static constexpr uint32_t INT32LIST_KEY_BEGIN = 9001;
    static constexpr uint32_t INT32LIST_KEY_END = 10000;
    static constexpr uint32_t INT64LIST_KEY_BEGIN = 10001;
    static constexpr uint32_t INT64LIST_KEY_END = 11000;
    static constexpr uint32_t STRINGLIST_KEY_BEGIN = 11001;
    static constexpr uint32_t STRINGLIST_KEY_END = 12000;
    static constexpr uint32_t INT8PAIR_KEY_BEGIN = 12001;
    static constexpr uint32_t INT8PAIR_KEY_END = 13000;
    static constexpr uint32_t INT16PAIR_KEY_BEGIN = 13001;
    static constexpr uint32_t INT16PAIR_KEY_END = 14000;
    static constexpr uint32_t INT32PAIR_KEY_BEGIN = 14001;
    static constexpr uint32_t INT32PAIR_KEY_END = 15000;
    static constexpr uint32_t INT64PAIR_KEY_BEGIN = 15001;
    static constexpr uint32_t INT64PAIR_KEY_END = 16000;
    static constexpr uint32_t INT8TERN_KEY_BEGIN = 16001;
    static constexpr uint32_t INT8TERN_KEY_END = 17000;
    static constexpr uint32_t INT16TERN_KEY_BEGIN = 17001;
    static constexpr uint32_t INT16TERN_KEY_END = 18000;
    static constexpr uint32_t INT32TERN_KEY_BEGIN = 18001;
    static constexpr uint32_t INT32TERN_KEY_END = 19000;
    static constexpr uint32_t INT64TERN_KEY_BEGIN = 19001;
    static constexpr uint32_t INT64TERN_KEY_END = 20000;
    static constexpr uint32_t INT8PAIRLIST_KEY_BEGIN = 20001;
    static constexpr uint32_t INT8PAIRLIST_KEY_END = 21000;
    static constexpr uint32_t INT16PAIRLIST_KEY_BEGIN = 21001;
    static constexpr uint32_t INT16PAIRLIST_KEY_END = 22000;
    static constexpr uint32_t INT32PAIRLIST_KEY_BEGIN = 22001;
    static constexpr uint32_t INT32PAIRLIST_KEY_END = 23000;
    static constexpr uint32_t INT64PAIRLIST_KEY_BEGIN = 23001;
    static constexpr uint32_t INT64PAIRLIST_KEY_END = 24000;
    static constexpr uint32_t INT8TERNLIST_KEY_BEGIN = 24001;
    static constexpr uint32_t INT8TERNLIST_KEY_END = 25000;
    static constexpr uint32_t INT16TERNLIST_KEY_BEGIN = 25001;
    static constexpr uint32_t INT16TERNLIST_KEY_END = 26000;
    static constexpr uint32_t INT32TERNLIST_KEY_BEGIN = 26001;
    static constexpr uint32_t INT32TERNLIST_KEY_END = 27000;
    static constexpr uint32_t INT64TERNLIST_KEY_BEGIN = 27001;
    static constexpr uint32_t INT64TERNLIST_KEY_END = 28000;

    static constexpr int32_t KV_BOOL = 0;
    static constexpr int32_t KV_INT8 = 1;
    static constexpr int32_t KV_INT16 = 2;
    static constexpr int32_t KV_INT32 = 3;
    static constexpr int32_t KV_INT64 = 4;
    static constexpr int32_t KV_STRING = 5;
    static constexpr int32_t KV_BOOLLIST = 6;
    static constexpr int32_t KV_INT8LIST = 7;
    static constexpr int32_t KV_INT16LIST = 8;
    static constexpr int32_t KV_INT32LIST = 9;
    static constexpr int32_t KV_INT64LIST = 10;
    static constexpr int32_t KV_STRINGLIST = 11;
    static constexpr int32_t KV_PAIR8 = 12;
    static constexpr int32_t KV_PAIR16 = 13;
    static constexpr int32_t KV_PAIR32 = 14;
    static constexpr int32_t KV_PAIR64 = 15;
    static constexpr int32_t KV_TERN8 = 16;
    static constexpr int32_t KV_TERN16 = 17;
    static constexpr int32_t KV_TERN32 = 18;
    static constexpr int32_t KV_TERN64 = 19;
    static constexpr int32_t KV_PAIR8LIST = 20;
    static constexpr int32_t KV_PAIR16LIST = 21;
    static constexpr int32_t KV_PAIR32LIST = 22;
    static constexpr int32_t KV_PAIR64LIST = 23;
    static constexpr int32_t KV_TERN8LIST = 24;
    static constexpr int32_t KV_TERN16LIST = 25;
    static constexpr int32_t KV_TERN32LIST = 26;
    static constexpr int32_t KV_TERN64LIST = 27;
    static constexpr int32_t KV_INVALID = 28;

    // The kind of a key: (key - 1) / 1000 for keys 1 to 28,000; key 0 and larger keys have none.
    static constexpr int32_t kindOf(uint32_t key) {
        return key == INVALID_KEY || key > INT64TERNLIST_KEY_END ? KV_INVALID : static_cast<int32_t>((key - 1) / 1000);
    }
};

namespace detail {
template <int32_t K> struct KvKind;
template <class T> inline constexpr int32_t kvKindOf = -1;
template <> struct KvKind<0> { using type = bool; };
template <> inline constexpr int32_t kvKindOf<bool> = 0;
template <> struct KvKind<1> { using type = uint8_t; };
template <> inline constexpr int32_t kvKindOf<uint8_t> = 1;
template <> struct KvKind<2> { using type = int16_t; };
template <> inline constexpr int32_t kvKindOf<int16_t> = 2;
template <> struct KvKind<3> { using type = int32_t; };
template <> inline constexpr int32_t kvKindOf<int32_t> = 3;
template <> struct KvKind<4> { using type = int64_t; };
template <> inline constexpr int32_t kvKindOf<int64_t> = 4;
template <> struct KvKind<5> { using type = std::string; };
template <> inline constexpr int32_t kvKindOf<std::string> = 5;
template <> struct KvKind<6> { using type = std::vector<bool>; };
template <> inline constexpr int32_t kvKindOf<std::vector<bool>> = 6;
template <> struct KvKind<7> { using type = std::vector<uint8_t>; };
template <> inline constexpr int32_t kvKindOf<std::vector<uint8_t>> = 7;
template <> struct KvKind<8> { using type = std::vector<int16_t>; };
template <> inline constexpr int32_t kvKindOf<std::vector<int16_t>> = 8;
template <> struct KvKind<9> { using type = std::vector<int32_t>; };
template <> inline constexpr int32_t kvKindOf<std::vector<int32_t>> = 9;
template <> struct KvKind<10> { using type = std::vector<int64_t>; };
template <> inline constexpr int32_t kvKindOf<std::vector<int64_t>> = 10;
template <> struct KvKind<11> { using type = std::vector<std::string>; };
template <> inline constexpr int32_t kvKindOf<std::vector<std::string>> = 11;
template <> struct KvKind<12> { using type = Pair8; };
template <> inline constexpr int32_t kvKindOf<Pair8> = 12;
template <> struct KvKind<13> { using type = Pair16; };
template <> inline constexpr int32_t kvKindOf<Pair16> = 13;
template <> struct KvKind<14> { using type = Pair32; };
template <> inline constexpr int32_t kvKindOf<Pair32> = 14;
template <> struct KvKind<15> { using type = Pair64; };
template <> inline constexpr int32_t kvKindOf<Pair64> = 15;
template <> struct KvKind<16> { using type = Ternary8; };
template <> inline constexpr int32_t kvKindOf<Ternary8> = 16;
template <> struct KvKind<17> { using type = Ternary16; };
template <> inline constexpr int32_t kvKindOf<Ternary16> = 17;
template <> struct KvKind<18> { using type = Ternary32; };
template <> inline constexpr int32_t kvKindOf<Ternary32> = 18;
template <> struct KvKind<19> { using type = Ternary64; };
template <> inline constexpr int32_t kvKindOf<Ternary64> = 19;
template <> struct KvKind<20> { using type = std::vector<Pair8>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Pair8>> = 20;
template <> struct KvKind<21> { using type = std::vector<Pair16>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Pair16>> = 21;
template <> struct KvKind<22> { using type = std::vector<Pair32>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Pair32>> = 22;
template <> struct KvKind<23> { using type = std::vector<Pair64>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Pair64>> = 23;
template <> struct KvKind<24> { using type = std::vector<Ternary8>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Ternary8>> = 24;
template <> struct KvKind<25> { using type = std::vector<Ternary16>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Ternary16>> = 25;
template <> struct KvKind<26> { using type = std::vector<Ternary32>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Ternary32>> = 26;
template <> struct KvKind<27> { using type = std::vector<Ternary64>; };
template <> inline constexpr int32_t kvKindOf<std::vector<Ternary64>> = 27;
} // namespace detail

// The value type of a kind, and the kind of a value type (-1 for a type no kind has).
template <int32_t K> using KvKindType = typename detail::KvKind<K>::type;
template <class T> inline constexpr int32_t kvKindOf = detail::kvKindOf<std::remove_cvref_t<T>>;

// The value of an attribute: empty, or one value of the type of one kind. A small tagged union
// rather than std::variant, whose 28 alternatives would weigh on every file that sees a message.
class KvValue {
public:
    KvValue() noexcept {}
    template <class T>
    requires(kvKindOf<T> >= 0) KvValue(T&& v) { emplace<std::remove_cvref_t<T>>(std::forward<T>(v)); }
    KvValue(const KvValue& o);
    KvValue(KvValue&& o) noexcept;
    KvValue& operator=(const KvValue& o);
    KvValue& operator=(KvValue&& o) noexcept;
    template <class T>
    requires(kvKindOf<T> >= 0) KvValue& operator=(T&& v) {
        emplace<std::remove_cvref_t<T>>(std::forward<T>(v));
        return *this;
    }
    ~KvValue() { reset(); }

    // The kind of the value held, KV_INVALID when empty.
    int32_t kind() const { return m_kind < 0 ? KvConst::KV_INVALID : m_kind; }
    bool has_value() const { return m_kind >= 0; }
    void reset() {
        if (m_kind >= 0) {
            // Numbers, pairs and triples need no destructor; a string, the usual owner, is
            // destroyed here, and only lists are visited.
            if (m_kind == KvConst::KV_STRING) {
                using S = KvKindType<KvConst::KV_STRING>;
                std::launder(reinterpret_cast<S*>(m_storage))->~S();
            } else if ((NEEDS_DESTROY >> m_kind) & 1U) {
                destroy();
            }
            m_kind = -1;
        }
    }

    template <class T> T* get_if() {
        return m_kind == kvKindOf<T> ? std::launder(reinterpret_cast<T*>(m_storage)) : nullptr;
    }
    template <class T> const T* get_if() const {
        return m_kind == kvKindOf<T> ? std::launder(reinterpret_cast<const T*>(m_storage)) : nullptr;
    }
    template <class T, class... A>
    requires(kvKindOf<T> >= 0) T& emplace(A&&... args) {
        reset();
        T* p = new (m_storage) T(std::forward<A>(args)...);
        m_kind = static_cast<int8_t>(kvKindOf<T>);
        return *p;
    }
    template <int32_t K, class... A> KvKindType<K>& emplaceKind(A&&... args) {
        return emplace<KvKindType<K>>(std::forward<A>(args)...);
    }

    friend bool operator==(const KvValue& a, const KvValue& b);

private:
    // The kinds whose values own storage: the string and every list.
    static constexpr uint32_t NEEDS_DESTROY =
        (1U << KvConst::KV_STRING) | (0x3FU << KvConst::KV_BOOLLIST) | (0xFFU << KvConst::KV_PAIR8LIST);

    void destroy();

    alignas(8) unsigned char m_storage[40];
    int8_t m_kind = -1;
};

class kvobject final : public packobject {
public:
    // The smallest encoded attribute: a key and a one-byte value.
    static constexpr size_t MIN_WIRE = 3;
    static const RecordDesc DESC;

    // 0 means, to decode, that the attribute has not been filled yet.
    uint32_t key = 0;
    KvValue value;

    kvobject() = default;
    kvobject(uint32_t k, KvValue v) : key(k), value(std::move(v)) {}

    int32_t get_type() const { return KvConst::kindOf(key); }

    // Refuses (false, nothing read) when the key is already set. An unknown key fails the stream:
    // its value's width is unknown, so nothing after it could be read correctly.
    bool decode(PacketStream& pack) override;
    // A key without a kind writes nothing and gives false; a value of the wrong type fails the
    // stream and writes nothing.
    bool encode(PacketStream& pack) const override;
    void appendDebug(DebugWriter& d) const;

    friend bool operator==(const kvobject& a, const kvobject& b) { return a.key == b.key && a.value == b.value; }
};

// Fails the stream for an attribute of a list whose key has no value kind.
void failKeyWithoutKind(PacketStream& ps, uint32_t key);

} // namespace qz_net
