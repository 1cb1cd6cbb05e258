/*
 * Stores, copies, compares, decodes and encodes typed attributes, whose key alone decides which of
 * the 28 value types follows it on the wire. Decoding reads the key, turns it into a kind, builds
 * a value of that kind in the inline storage of KvValue and then checks the stream once. Encoding
 * goes the other way and writes only if the held kind matches the key's. Work that depends on the
 * held type goes through visitKv, which turns the runtime kind back into a static type. Lists
 * share the single-attribute decoder and are reached through the record descriptor.
 */
#include "protocol/kvobject.h"

#include <fmt/format.h>

namespace qz_net {

namespace {

// Calls f(value-of-kind-K) for the kind the value holds.
template <class V, class F, int32_t... K>
void visitKinds(V& storage, int32_t kind, F&& f, std::integer_sequence<int32_t, K...>) {
    ((kind == K ? (void)f(*storage.template get_if<KvKindType<K>>()) : (void)0), ...);
}
// An empty value calls nothing, so callers must give their result a meaning for that case. The
// callable has to compile for all 28 types, even if only one is run.
template <class V, class F> void visitKv(V& value, F&& f) {
    if (value.has_value()) {
        // The kind is passed by value, so the callable may change or destroy the stored value
        // while the fold is still comparing.
        visitKinds(value, value.kind(), f, std::make_integer_sequence<int32_t, KvConst::KV_INVALID>{});
    }
}

// Builds a mask with bit K set when kind K has a non-trivial destructor; the string, kind 5,
// contributes 1 << 5 = 32.
template <int32_t... K> constexpr uint32_t ownersOfStorage(std::integer_sequence<int32_t, K...>) {
    return ((std::is_trivially_destructible_v<KvKindType<K>> ? 0U : 1U << K) | ...);
}

template <int32_t... K> constexpr bool allFit(std::integer_sequence<int32_t, K...>) {
    return ((sizeof(KvKindType<K>) <= 40 && alignof(KvKindType<K>) <= 8) && ...);
}
// The numbers repeat the size and alignment of m_storage; emplace constructs there without a check
// of its own, so a larger type must be stopped at compile time.
static_assert(allFit(std::make_integer_sequence<int32_t, KvConst::KV_INVALID>{}), "a kind's type does not fit");

} // namespace

// The member initialiser has already set m_kind to -1, so the assignment finds an empty target and
// destroys nothing in the raw storage.
KvValue::KvValue(const KvValue& o) {
    *this = o;
}

KvValue::KvValue(KvValue&& o) noexcept {
    *this = std::move(o);
}

KvValue& KvValue::operator=(const KvValue& o) {
    // emplace destroys the old value before it constructs the new one, so self-assignment would
    // copy from a dead object.
    if (this != &o) {
        if (!o.has_value()) {
            reset();
        } else {
            visitKv(o, [this](const auto& v) { emplace<std::remove_cvref_t<decltype(v)>>(v); });
        }
    }
    return *this;
}

KvValue& KvValue::operator=(KvValue&& o) noexcept {
    if (this != &o) {
        if (!o.has_value()) {
            reset();
        } else {
            visitKv(o, [this](auto& v) { emplace<std::remove_cvref_t<decltype(v)>>(std::move(v)); });
            // Moving out leaves a live but unspecified object behind; the reset destroys it and
            // makes the source report empty.
            o.reset();
        }
    }
    return *this;
}

void KvValue::destroy() {
    // Ties the handwritten mask in the header to the real types: a kind missing from it would
    // leak, since reset would only clear its tag.
    static_assert(NEEDS_DESTROY == ownersOfStorage(std::make_integer_sequence<int32_t, KvConst::KV_INVALID>{}),
                  "the kinds skipped by reset must be exactly those without a destructor");
    visitKv(*this, [](auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        v.~T();
    });
    m_kind = -1;
}

// Two empty values are equal: their kinds match and the visit leaves the initial true. Otherwise
// the equal kinds guarantee that get_if on b is not null.
bool operator==(const KvValue& a, const KvValue& b) {
    if (a.m_kind != b.m_kind) {
        return false;
    }
    bool same = true;
    visitKv(a, [&b, &same](const auto& v) { same = v == *b.get_if<std::remove_cvref_t<decltype(v)>>(); });
    return same;
}

// encode reports such a key only by returning false and leaves the stream as it was; this turns
// the case into a stream failure that names the key.
void failKeyWithoutKind(PacketStream& ps, uint32_t key) {
    ps.fail(fmt::format("typed attribute key {} has no value kind", key));
}

namespace {

// Lists, pairs and triples, out of line.
[[gnu::noinline]] void decodeCompound(KvValue& value, int32_t kind, PacketStream& ps) {
    switch (kind) {
    case KvConst::KV_BOOLLIST:
        value.emplaceKind<KvConst::KV_BOOLLIST>(ps.readBooleanList());
        return;
    case KvConst::KV_INT8LIST:
        // The empty list is constructed first and filled in place, so no temporary has to be moved
        // in.
        ps.readList(value.emplaceKind<KvConst::KV_INT8LIST>());
        return;
    case KvConst::KV_INT16LIST:
        ps.readList(value.emplaceKind<KvConst::KV_INT16LIST>());
        return;
    case KvConst::KV_INT32LIST:
        ps.readList(value.emplaceKind<KvConst::KV_INT32LIST>());
        return;
    case KvConst::KV_INT64LIST:
        ps.readList(value.emplaceKind<KvConst::KV_INT64LIST>());
        return;
    case KvConst::KV_STRINGLIST:
        ps.readStrList(value.emplaceKind<KvConst::KV_STRINGLIST>());
        return;
    case KvConst::KV_PAIR8:
        value.emplaceKind<KvConst::KV_PAIR8>(ps.readPair8());
        return;
    case KvConst::KV_PAIR16:
        value.emplaceKind<KvConst::KV_PAIR16>(ps.readPair16());
        return;
    case KvConst::KV_PAIR32:
        value.emplaceKind<KvConst::KV_PAIR32>(ps.readPair32());
        return;
    case KvConst::KV_PAIR64:
        value.emplaceKind<KvConst::KV_PAIR64>(ps.readPair64());
        return;
    case KvConst::KV_TERN8:
        value.emplaceKind<KvConst::KV_TERN8>(ps.readTernary8());
        return;
    case KvConst::KV_TERN16:
        value.emplaceKind<KvConst::KV_TERN16>(ps.readTernary16());
        return;
    case KvConst::KV_TERN32:
        value.emplaceKind<KvConst::KV_TERN32>(ps.readTernary32());
        return;
    case KvConst::KV_TERN64:
        value.emplaceKind<KvConst::KV_TERN64>(ps.readTernary64());
        return;
    case KvConst::KV_PAIR8LIST:
        value.emplaceKind<KvConst::KV_PAIR8LIST>(ps.readPair8List());
        return;
    case KvConst::KV_PAIR16LIST:
        value.emplaceKind<KvConst::KV_PAIR16LIST>(ps.readPair16List());
        return;
    case KvConst::KV_PAIR32LIST:
        value.emplaceKind<KvConst::KV_PAIR32LIST>(ps.readPair32List());
        return;
    case KvConst::KV_PAIR64LIST:
        value.emplaceKind<KvConst::KV_PAIR64LIST>(ps.readPair64List());
        return;
    case KvConst::KV_TERN8LIST:
        value.emplaceKind<KvConst::KV_TERN8LIST>(ps.readTernary8List());
        return;
    case KvConst::KV_TERN16LIST:
        value.emplaceKind<KvConst::KV_TERN16LIST>(ps.readTernary16List());
        return;
    case KvConst::KV_TERN32LIST:
        value.emplaceKind<KvConst::KV_TERN32LIST>(ps.readTernary32List());
        return;
    case KvConst::KV_TERN64LIST:
        value.emplaceKind<KvConst::KV_TERN64LIST>(ps.readTernary64List());
        return;
    default:
        return;
    }
}

[[gnu::noinline]] bool failUnknownKey(PacketStream& ps, uint32_t key) {
    // Its value's width is unknown, so nothing after it could be read correctly.
    ps.fail(fmt::format("typed attribute with the unknown key {}", key));
    return false;
}

// The decode of one attribute, inlined into the list loop below: attributes come by the dozen.
[[gnu::always_inline]] inline bool decodeAttribute(kvobject& kv, PacketStream& ps) {
    uint32_t& key = kv.key;
    KvValue& value = kv.value;
    // A set key refuses the call without failing the stream, so a reused attribute needs its key
    // put back to 0 first.
    if (key != KvConst::INVALID_KEY) {
        return false;
    }
    key = ps.readUnsignedShort();
    if (!ps.ok()) {
        return false;
    }
    // Numbers and strings are read here; the rest out of line.
    const int32_t kind = kv.get_type();
    // For the bytes 0B B9 00 00 00 2A the key is 3001, the kind (3001 - 1) / 1000 = 3, and readInt
    // gives 42. A key of 0 on the wire ends in KV_INVALID, like one above 28,000.
    switch (kind) {
    case KvConst::KV_BOOL:
        value.emplaceKind<KvConst::KV_BOOL>(ps.readBoolean());
        break;
    case KvConst::KV_INT8:
        value.emplaceKind<KvConst::KV_INT8>(ps.readByte());
        break;
    case KvConst::KV_INT16:
        value.emplaceKind<KvConst::KV_INT16>(ps.readShort());
        break;
    case KvConst::KV_INT32:
        value.emplaceKind<KvConst::KV_INT32>(ps.readInt());
        break;
    case KvConst::KV_INT64:
        value.emplaceKind<KvConst::KV_INT64>(ps.readInt64());
        break;
    case KvConst::KV_STRING:
        // Made straight from the bytes; a failed read leaves it empty.
        if (auto text = ps.readStrView()) {
            value.emplaceKind<KvConst::KV_STRING>(*text);
        } else {
            value.emplaceKind<KvConst::KV_STRING>();
        }
        break;
    case KvConst::KV_INVALID:
        return failUnknownKey(ps, key);
    default:
        decodeCompound(value, kind, ps);
        break;
    }
    // One check serves all kinds. The value is dropped but the key stays, so the attribute still
    // shows which key failed and cannot be decoded again as it is.
    if (!ps.ok()) {
        value.reset();
        return false;
    }
    return true;
}

} // namespace

bool kvobject::decode(PacketStream& ps) {
    return decodeAttribute(*this, ps);
}

namespace {

// The untyped pointer must point to a std::vector<kvobject>; the cast cannot check it.
bool decodeAttributeList(void* vec, PacketStream& ps) {
    auto& out = *static_cast<std::vector<kvobject>*>(vec);
    // Without this, resize would keep old elements, whose set keys make decodeAttribute refuse.
    out.clear();
    const uint16_t n = ps.readCount(kvobject::MIN_WIRE);
    // Made in one go, then filled: the count was checked against the bytes left.
    out.resize(n);
    for (uint16_t k = 0; k < n; ++k) {
        if (!decodeAttribute(out[k], ps)) {
            // Drops the elements never reached but keeps the failing one: with n = 3 and a failure
            // at k = 1, two remain.
            out.resize(k + 1u);
            return false;
        }
    }
    return ps.ok();
}

constexpr RecordDesc attributeDesc() {
    RecordDesc d = makeRecordDesc<kvobject>("kvobject", nullptr, 0, kvobject::MIN_WIRE);
    d.decodeList = &decodeAttributeList;
    return d;
}

} // namespace

// constinit guarantees compile-time initialisation, so other static initialisers can use the
// descriptor in any order.
constinit const RecordDesc kvobject::DESC = attributeDesc();

bool kvobject::encode(PacketStream& ps) const {
    int32_t kind = get_type();
    if (kind == KvConst::KV_INVALID) {
        return false;
    }
    // An empty value reports KV_INVALID and is refused here too. The test comes before the key is
    // written, so a mismatch leaves no key without its value.
    if (value.kind() != kind) {
        ps.fail(fmt::format("typed attribute {} holds a value of another kind", key));
        return false;
    }
    // The narrowing loses nothing, because a key that has a kind is at most 28,000.
    ps.write(static_cast<uint16_t>(key));
    visitKv(value, [&ps](const auto& v) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, std::string>) {
            ps.writeUTF(v);
        } else {
            ps.write(v);
        }
    });
    return ps.ok();
}

void kvobject::appendDebug(DebugWriter& d) const {
    d.value(key);
    d.out() += '=';
    if (!value.has_value()) {
        d.out() += "none";
        return;
    }
    visitKv(value, [&d](const auto& v) { d.value(v); });
}

} // namespace qz_net
