#include "protocol/kvobject.h"

#include <fmt/format.h>

namespace qz_net {

namespace {

// Calls f(value-of-kind-K) for the kind the value holds.
template <class V, class F, int32_t... K>
void visitKinds(V& storage, int32_t kind, F&& f, std::integer_sequence<int32_t, K...>) {
    ((kind == K ? (void)f(*storage.template get_if<KvKindType<K>>()) : (void)0), ...);
}
template <class V, class F> void visitKv(V& value, F&& f) {
    if (value.has_value()) {
        visitKinds(value, value.kind(), f, std::make_integer_sequence<int32_t, KvConst::KV_INVALID>{});
    }
}

template <int32_t... K> constexpr bool allFit(std::integer_sequence<int32_t, K...>) {
    return ((sizeof(KvKindType<K>) <= 40 && alignof(KvKindType<K>) <= 8) && ...);
}
static_assert(allFit(std::make_integer_sequence<int32_t, KvConst::KV_INVALID>{}), "a kind's type does not fit");

} // namespace

KvValue::KvValue(const KvValue& o) {
    *this = o;
}

KvValue::KvValue(KvValue&& o) noexcept {
    *this = std::move(o);
}

KvValue& KvValue::operator=(const KvValue& o) {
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
            o.reset();
        }
    }
    return *this;
}

void KvValue::destroy() {
    visitKv(*this, [](auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        v.~T();
    });
    m_kind = -1;
}

bool operator==(const KvValue& a, const KvValue& b) {
    if (a.m_kind != b.m_kind) {
        return false;
    }
    bool same = true;
    visitKv(a, [&b, &same](const auto& v) { same = v == *b.get_if<std::remove_cvref_t<decltype(v)>>(); });
    return same;
}

constinit const RecordDesc kvobject::DESC = makeRecordDesc<kvobject>("kvobject", nullptr, 0, kvobject::MIN_WIRE);

void failKeyWithoutKind(PacketStream& ps, uint32_t key) {
    ps.fail(fmt::format("typed attribute key {} has no value kind", key));
}

bool kvobject::valueMatchesKey() const {
    int32_t kind = get_type();
    return kind != KvConst::KV_INVALID && value.kind() == kind;
}

bool kvobject::decode(PacketStream& ps) {
    if (key != KvConst::INVALID_KEY) {
        return false;
    }
    key = ps.readUnsignedShort();
    if (!ps.ok()) {
        return false;
    }
    switch (get_type()) {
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
        ps.readStr(value.emplaceKind<KvConst::KV_STRING>());
        break;
    case KvConst::KV_BOOLLIST:
        value.emplaceKind<KvConst::KV_BOOLLIST>(ps.readBooleanList());
        break;
    case KvConst::KV_INT8LIST:
        ps.readList(value.emplaceKind<KvConst::KV_INT8LIST>());
        break;
    case KvConst::KV_INT16LIST:
        ps.readList(value.emplaceKind<KvConst::KV_INT16LIST>());
        break;
    case KvConst::KV_INT32LIST:
        ps.readList(value.emplaceKind<KvConst::KV_INT32LIST>());
        break;
    case KvConst::KV_INT64LIST:
        ps.readList(value.emplaceKind<KvConst::KV_INT64LIST>());
        break;
    case KvConst::KV_STRINGLIST:
        ps.readStrList(value.emplaceKind<KvConst::KV_STRINGLIST>());
        break;
    case KvConst::KV_PAIR8:
        value.emplaceKind<KvConst::KV_PAIR8>(ps.readPair8());
        break;
    case KvConst::KV_PAIR16:
        value.emplaceKind<KvConst::KV_PAIR16>(ps.readPair16());
        break;
    case KvConst::KV_PAIR32:
        value.emplaceKind<KvConst::KV_PAIR32>(ps.readPair32());
        break;
    case KvConst::KV_PAIR64:
        value.emplaceKind<KvConst::KV_PAIR64>(ps.readPair64());
        break;
    case KvConst::KV_TERN8:
        value.emplaceKind<KvConst::KV_TERN8>(ps.readTernary8());
        break;
    case KvConst::KV_TERN16:
        value.emplaceKind<KvConst::KV_TERN16>(ps.readTernary16());
        break;
    case KvConst::KV_TERN32:
        value.emplaceKind<KvConst::KV_TERN32>(ps.readTernary32());
        break;
    case KvConst::KV_TERN64:
        value.emplaceKind<KvConst::KV_TERN64>(ps.readTernary64());
        break;
    case KvConst::KV_PAIR8LIST:
        value.emplaceKind<KvConst::KV_PAIR8LIST>(ps.readPair8List());
        break;
    case KvConst::KV_PAIR16LIST:
        value.emplaceKind<KvConst::KV_PAIR16LIST>(ps.readPair16List());
        break;
    case KvConst::KV_PAIR32LIST:
        value.emplaceKind<KvConst::KV_PAIR32LIST>(ps.readPair32List());
        break;
    case KvConst::KV_PAIR64LIST:
        value.emplaceKind<KvConst::KV_PAIR64LIST>(ps.readPair64List());
        break;
    case KvConst::KV_TERN8LIST:
        value.emplaceKind<KvConst::KV_TERN8LIST>(ps.readTernary8List());
        break;
    case KvConst::KV_TERN16LIST:
        value.emplaceKind<KvConst::KV_TERN16LIST>(ps.readTernary16List());
        break;
    case KvConst::KV_TERN32LIST:
        value.emplaceKind<KvConst::KV_TERN32LIST>(ps.readTernary32List());
        break;
    case KvConst::KV_TERN64LIST:
        value.emplaceKind<KvConst::KV_TERN64LIST>(ps.readTernary64List());
        break;
    default:
        // Its value's width is unknown, so nothing after it could be read correctly.
        ps.fail(fmt::format("typed attribute with the unknown key {}", key));
        return false;
    }
    if (!ps.ok()) {
        value.reset();
        return false;
    }
    return true;
}

bool kvobject::encode(PacketStream& ps) const {
    int32_t kind = get_type();
    if (kind == KvConst::KV_INVALID) {
        return false;
    }
    if (value.kind() != kind) {
        ps.fail(fmt::format("typed attribute {} holds a value of another kind", key));
        return false;
    }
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
