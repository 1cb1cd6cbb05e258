/*
 * Fills messages, records and attributes with test values by walking their field descriptors.
 * make() creates a message and hands it to fillFields, which goes through fillRecord for nested
 * records and comes back to itself for their fields. Every number and string draws on one running
 * counter, so the values depend on the order of the calls, and the same calls on a new filler give
 * the same data. A depth count of secret fields travels along and decides which form a string
 * takes.
 */
#include "protocol/tests/SampleFiller.h"

#include <utility>

namespace qz_samples {

std::string SampleFiller::str() {
    // Drawn before the branch, so a secret string and a plain one advance the counter alike.
    uint64_t n = next();
    if (m_secret > 0) {
        return SECRET_MARK + std::to_string(n);
    }
    // Non-ASCII on purpose: the strict UTF-8 check runs on every decode.
    return "v" + std::to_string(n) + "\xC3\xA9\xD8\xB3";
}

namespace {

// Chooses the value by the C++ type and calls itself for the parts of pairs, triples and lists.
// The order of the tests matters: std::string also has a value_type and must be caught before the
// list branch, and a triple also has a `second` and must be caught before the pair branch.
template <class T> T pick(SampleFiller& f) {
    if constexpr (std::is_same_v<T, bool>) {
        // The default is false, so true is the one value that differs; it draws no number.
        return true;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return f.u8();
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return f.i16();
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return f.u16();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return f.i32();
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return f.u32();
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return f.i64();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return f.str();
    } else if constexpr (requires(T t) { t.third; }) {
        using E = decltype(T::first);
        // Braces evaluate their elements from left to right, so the members get their numbers in a
        // fixed order; a call in parentheses would not promise that.
        return T{pick<E>(f), pick<E>(f), pick<E>(f)};
    } else if constexpr (requires(T t) { t.second; }) {
        using E = decltype(T::first);
        return T{pick<E>(f), pick<E>(f)};
    } else {
        using E = typename T::value_type;
        T v;
        for (size_t k = 0; k < SampleFiller::LIST_LEN; ++k) {
            v.push_back(pick<E>(f));
        }
        return v;
    }
}

template <int32_t... I>
void fillKind(qz_net::kvobject& kv, SampleFiller& f, int32_t kind, std::integer_sequence<int32_t, I...>) {
    ((kind == I ? (void)kv.value.emplaceKind<I>(pick<qz_net::KvKindType<I>>(f)) : (void)0), ...);
}

// T must be the member's real type, since nothing here checks it against the descriptor.
template <class T> T& at(void* base, const qz_net::FieldDesc& f) {
    return *reinterpret_cast<T*>(static_cast<char*>(base) + f.offset);
}

} // namespace

void SampleFiller::fillKv(qz_net::kvobject& kv) {
    uint64_t n = next();
    auto kind = static_cast<int32_t>(n % qz_net::KvConst::KV_INVALID);
    // Kind and key come from the same number. Kind 2 with n % 1000 equal to 42 gives 2043; keys of
    // a kind run from kind * 1000 + 1 to kind * 1000 + 1000.
    kv.key = static_cast<uint32_t>(kind * 1000 + 1 + static_cast<int32_t>(n % 1000));
    fillKind(kv, *this, kind, std::make_integer_sequence<int32_t, qz_net::KvConst::KV_INVALID>{});
}

void SampleFiller::fillRecord(void* obj, const qz_net::RecordDesc& r) {
    // Told by the descriptor's address, so a copy of DESC would not match. The type of a
    // kvobject's value depends on its kind, which fillKv picks.
    if (&r == &qz_net::kvobject::DESC) {
        fillKv(*static_cast<qz_net::kvobject*>(obj));
    } else {
        fillFields(obj, r.fields, r.fieldCount);
    }
}

void SampleFiller::fillFields(void* obj, const qz_net::FieldDesc* fields, uint32_t count) {
    using qz_net::WireType;
    for (uint32_t k = 0; k < count; ++k) {
        const qz_net::FieldDesc& f = fields[k];
        // A depth and not a flag: a secret field inside a secret record raises it to 2 and leaves
        // it at 1, so the strings after it in that record still count as secret.
        m_secret += f.secret ? 1 : 0;
        if (f.type == WireType::Record) {
            void* p = static_cast<char*>(obj) + f.offset;
            if (f.list) {
                // The elements must exist before listAt can hand out their addresses.
                f.record->listResize(p, LIST_LEN);
                for (size_t i = 0; i < LIST_LEN; ++i) {
                    fillRecord(f.record->listAt(p, i), *f.record);
                }
            } else {
                fillRecord(p, *f.record);
            }
        } else if (!f.list) {
            switch (f.type) {
            case WireType::U8:
                at<uint8_t>(obj, f) = u8();
                break;
            case WireType::I16:
                at<int16_t>(obj, f) = i16();
                break;
            case WireType::U16:
                at<uint16_t>(obj, f) = u16();
                break;
            case WireType::I32:
                at<int32_t>(obj, f) = i32();
                break;
            case WireType::U32:
                at<uint32_t>(obj, f) = u32();
                break;
            case WireType::I64:
                at<int64_t>(obj, f) = i64();
                break;
            case WireType::Str:
                at<std::string>(obj, f) = str();
                break;
            // Records took the first branch; the case only completes the switch.
            case WireType::Record:
                break;
            }
        } else {
            switch (f.type) {
            case WireType::U8:
                at<std::vector<uint8_t>>(obj, f) = pick<std::vector<uint8_t>>(*this);
                break;
            case WireType::I16:
                at<std::vector<int16_t>>(obj, f) = pick<std::vector<int16_t>>(*this);
                break;
            case WireType::U16:
                at<std::vector<uint16_t>>(obj, f) = pick<std::vector<uint16_t>>(*this);
                break;
            case WireType::I32:
                at<std::vector<int32_t>>(obj, f) = pick<std::vector<int32_t>>(*this);
                break;
            case WireType::U32:
                at<std::vector<uint32_t>>(obj, f) = pick<std::vector<uint32_t>>(*this);
                break;
            case WireType::I64:
                at<std::vector<int64_t>>(obj, f) = pick<std::vector<int64_t>>(*this);
                break;
            case WireType::Str:
                at<std::vector<std::string>>(obj, f) = pick<std::vector<std::string>>(*this);
                break;
            case WireType::Record:
                break;
            }
        }
        // Must mirror the step above, or later plain strings would carry the secret mark.
        m_secret -= f.secret ? 1 : 0;
    }
}

std::unique_ptr<qz_net::base_message> SampleFiller::make(const qz_net::MessageDesc& md) {
    // The unique_ptr takes the new message before it is filled, so it is freed if filling throws.
    std::unique_ptr<qz_net::base_message> m(md.create());
    fillFields(m.get(), md.fields, md.fieldCount);
    return m;
}

} // namespace qz_samples
