#pragma once
// Field tables of the generated classes and the one codec that walks them. Each generated record
// and message has a descriptor (`DESC`) listing its fields in wire order with their offsets; encode,
// decode and the debug text are this file's functions over that list, so the generated code is data
// and one-line methods rather than code per field.
#include "protocol/base_message.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qz_net {

enum class WireType : uint8_t { U8, I16, U16, I32, U32, I64, Str, Record };

struct RecordDesc;

struct FieldDesc {
    // The name on the wire, shown in the debug text (the C++ member may be spelled otherwise).
    const char* wire;
    uint32_t offset;
    WireType type;
    bool list;
    // Shown as *** in the debug text.
    bool secret;
    // The record type of a Record field.
    const RecordDesc* record;
};

struct RecordDesc {
    const char* name;
    const FieldDesc* fields;
    uint32_t fieldCount;
    // The fewest bytes one record takes on the wire; bounds what a list count may claim.
    uint32_t minWire;
    bool (*decode)(void* obj, PacketStream& ps);
    bool (*encode)(const void* obj, PacketStream& ps);
    void (*debug)(const void* obj, DebugWriter& d);
    // Reads a list count and that many records into a std::vector of the record: the count is
    // checked against the bytes left before anything is reserved; false when a record did not
    // decode (the stream may still be ok then) or the stream failed.
    bool (*decodeList)(void* vec, PacketStream& ps);
    // A std::vector of the record, type-erased.
    void (*listClear)(void* vec);
    void (*listReserve)(void* vec, size_t n);
    void* (*listAppend)(void* vec);
    void (*listResize)(void* vec, size_t n);
    size_t (*listSize)(const void* vec);
    void* (*listAt)(void* vec, size_t i);
};

struct MessageDesc {
    const char* name;
    uint32_t id;
    bool s2c;
    const FieldDesc* fields;
    uint32_t fieldCount;
    base_message* (*create)();
    std::shared_ptr<base_message> (*frompacket)(PacketStream& ps);
};

// Reads the fields in order; stops at the first failure (the stream holds the reason). A record
// list's count is checked against the bytes left before anything is reserved, and a record that
// does not decode fails the whole decode.
bool decodeFields(void* obj, const FieldDesc* fields, uint32_t count, PacketStream& ps);
// Writes the fields in order. A record list with a record that does not encode fails the stream,
// so no list goes out with a count its elements do not match.
bool encodeFields(const void* obj, const FieldDesc* fields, uint32_t count, PacketStream& ps);
void debugFields(const void* obj, const FieldDesc* fields, uint32_t count, DebugWriter& d);

inline bool decodeRecord(void* obj, const RecordDesc& r, PacketStream& ps) {
    return decodeFields(obj, r.fields, r.fieldCount, ps);
}
inline bool encodeRecord(const void* obj, const RecordDesc& r, PacketStream& ps) {
    return encodeFields(obj, r.fields, r.fieldCount, ps);
}
void debugRecord(const void* obj, const RecordDesc& r, DebugWriter& d);
// `self` is the message object itself (the offsets count from it).
void debugMessage(const void* self, const MessageDesc& md, uint32_t msgid, DebugWriter& d);
// Decodes a fresh message of class M: the message, in one allocation with its count, or null when
// the decode failed.
template <class M> std::shared_ptr<base_message> decodeMessage(PacketStream& ps) {
    auto m = std::make_shared<M>();
    if (!m->decode(ps) || !ps.ok()) {
        return nullptr;
    }
    return m;
}

// The list decode of one record class, compiled where the record's decode is, so the loop calls it
// directly.
template <class R> bool decodeListOf(std::vector<R>& out, uint32_t minWire, PacketStream& ps) {
    out.clear();
    const uint16_t n = ps.readCount(minWire);
    out.reserve(n);
    for (uint16_t k = 0; k < n; ++k) {
        if (!out.emplace_back().decode(ps)) {
            return false;
        }
    }
    return ps.ok();
}

template <class R>
constexpr RecordDesc makeRecordDesc(const char* name, const FieldDesc* fields, uint32_t count, uint32_t minWire) {
    using V = std::vector<R>;
    return RecordDesc{
        name,
        fields,
        count,
        minWire,
        [](void* o, PacketStream& ps) { return static_cast<R*>(o)->decode(ps); },
        [](const void* o, PacketStream& ps) { return static_cast<const R*>(o)->encode(ps); },
        [](const void* o, DebugWriter& d) { static_cast<const R*>(o)->appendDebug(d); },
        [](void* v, PacketStream& ps) { return decodeListOf(*static_cast<V*>(v), R::MIN_WIRE, ps); },
        [](void* v) { static_cast<V*>(v)->clear(); },
        [](void* v, size_t n) { static_cast<V*>(v)->reserve(n); },
        [](void* v) -> void* { return &static_cast<V*>(v)->emplace_back(); },
        [](void* v, size_t n) { static_cast<V*>(v)->resize(n); },
        [](const void* v) { return static_cast<const V*>(v)->size(); },
        [](void* v, size_t i) -> void* { return &(*static_cast<V*>(v))[i]; },
    };
}

} // namespace qz_net
