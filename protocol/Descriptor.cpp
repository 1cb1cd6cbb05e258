#include "protocol/Descriptor.h"

#include "protocol/kvobject.h"

#include <string>

namespace qz_net {

namespace {

template <class T> T& at(void* base, const FieldDesc& f) {
    return *reinterpret_cast<T*>(static_cast<char*>(base) + f.offset);
}
template <class T> const T& at(const void* base, const FieldDesc& f) {
    return *reinterpret_cast<const T*>(static_cast<const char*>(base) + f.offset);
}
void* addr(void* base, const FieldDesc& f) {
    return static_cast<char*>(base) + f.offset;
}
const void* addr(const void* base, const FieldDesc& f) {
    return static_cast<const char*>(base) + f.offset;
}

void decodeRecordList(void* vec, const RecordDesc& r, PacketStream& ps) {
    if (!r.decodeList(vec, ps) && ps.ok()) {
        ps.fail(std::string("a ") + r.name + " of a list did not decode");
    }
}

void encodeRecordList(const void* vec, const RecordDesc& r, PacketStream& ps) {
    size_t n = r.listSize(vec);
    if (!ps.writeCount(n, "record list")) {
        return;
    }
    for (size_t k = 0; k < n; ++k) {
        const void* e = r.listAt(const_cast<void*>(vec), k);
        if (!r.encode(e, ps)) {
            if (ps.ok()) {
                if (&r == &kvobject::DESC) {
                    failKeyWithoutKind(ps, static_cast<const kvobject*>(e)->key);
                } else {
                    ps.fail(std::string("a ") + r.name + " of a list did not encode");
                }
            }
            return;
        }
    }
}

void debugRecordList(const void* vec, const RecordDesc& r, DebugWriter& d) {
    std::string& out = d.out();
    size_t n = r.listSize(vec);
    out += '[';
    for (size_t k = 0; k < n && k < DebugWriter::MAX_LIST_ITEMS; ++k) {
        if (k != 0) {
            out += ", ";
        }
        r.debug(r.listAt(const_cast<void*>(vec), k), d);
    }
    if (n > DebugWriter::MAX_LIST_ITEMS) {
        out += ", ...(+" + std::to_string(n - DebugWriter::MAX_LIST_ITEMS) + ")";
    }
    out += ']';
}

} // namespace

bool decodeFields(void* obj, const FieldDesc* fields, uint32_t count, PacketStream& ps) {
    for (uint32_t k = 0; k < count && ps.ok(); ++k) {
        const FieldDesc& f = fields[k];
        if (!f.list) {
            switch (f.type) {
            case WireType::U8:
                at<uint8_t>(obj, f) = ps.readUnsignedByte();
                break;
            case WireType::I16:
                at<int16_t>(obj, f) = ps.readShort();
                break;
            case WireType::U16:
                at<uint16_t>(obj, f) = ps.readUnsignedShort();
                break;
            case WireType::I32:
                at<int32_t>(obj, f) = ps.readInt();
                break;
            case WireType::U32:
                at<uint32_t>(obj, f) = ps.readUnsignedInt();
                break;
            case WireType::I64:
                at<int64_t>(obj, f) = ps.readInt64();
                break;
            case WireType::Str:
                ps.readStr(at<std::string>(obj, f));
                break;
            case WireType::Record:
                if (!f.record->decode(addr(obj, f), ps) && ps.ok()) {
                    ps.fail(std::string("record ") + f.record->name + " did not decode");
                }
                break;
            }
        } else {
            switch (f.type) {
            case WireType::U8:
                ps.readList(at<std::vector<uint8_t>>(obj, f));
                break;
            case WireType::I16:
                ps.readList(at<std::vector<int16_t>>(obj, f));
                break;
            case WireType::U16:
                ps.readList(at<std::vector<uint16_t>>(obj, f));
                break;
            case WireType::I32:
                ps.readList(at<std::vector<int32_t>>(obj, f));
                break;
            case WireType::U32:
                ps.readList(at<std::vector<uint32_t>>(obj, f));
                break;
            case WireType::I64:
                ps.readList(at<std::vector<int64_t>>(obj, f));
                break;
            case WireType::Str:
                ps.readStrList(at<std::vector<std::string>>(obj, f));
                break;
            case WireType::Record:
                decodeRecordList(addr(obj, f), *f.record, ps);
                break;
            }
        }
    }
    return ps.ok();
}

bool encodeFields(const void* obj, const FieldDesc* fields, uint32_t count, PacketStream& ps) {
    for (uint32_t k = 0; k < count && ps.ok(); ++k) {
        const FieldDesc& f = fields[k];
        if (!f.list) {
            switch (f.type) {
            case WireType::U8:
                ps.write(at<uint8_t>(obj, f));
                break;
            case WireType::I16:
                ps.write(at<int16_t>(obj, f));
                break;
            case WireType::U16:
                ps.write(at<uint16_t>(obj, f));
                break;
            case WireType::I32:
                ps.write(at<int32_t>(obj, f));
                break;
            case WireType::U32:
                ps.write(at<uint32_t>(obj, f));
                break;
            case WireType::I64:
                ps.write(at<int64_t>(obj, f));
                break;
            case WireType::Str:
                ps.writeUTF(at<std::string>(obj, f));
                break;
            case WireType::Record:
                // A single record that does not encode ends the encode at once.
                if (!f.record->encode(addr(obj, f), ps)) {
                    return false;
                }
                break;
            }
        } else {
            switch (f.type) {
            case WireType::U8:
                ps.write(at<std::vector<uint8_t>>(obj, f));
                break;
            case WireType::I16:
                ps.write(at<std::vector<int16_t>>(obj, f));
                break;
            case WireType::U16:
                ps.write(at<std::vector<uint16_t>>(obj, f));
                break;
            case WireType::I32:
                ps.write(at<std::vector<int32_t>>(obj, f));
                break;
            case WireType::U32:
                ps.write(at<std::vector<uint32_t>>(obj, f));
                break;
            case WireType::I64:
                ps.write(at<std::vector<int64_t>>(obj, f));
                break;
            case WireType::Str:
                ps.write(at<std::vector<std::string>>(obj, f));
                break;
            case WireType::Record:
                encodeRecordList(addr(obj, f), *f.record, ps);
                break;
            }
        }
    }
    return ps.ok();
}

void debugFields(const void* obj, const FieldDesc* fields, uint32_t count, DebugWriter& d) {
    for (uint32_t k = 0; k < count; ++k) {
        const FieldDesc& f = fields[k];
        if (f.secret) {
            d.secret(f.wire);
            continue;
        }
        d.key(f.wire);
        if (!f.list) {
            switch (f.type) {
            case WireType::U8:
                d.value(at<uint8_t>(obj, f));
                break;
            case WireType::I16:
                d.value(at<int16_t>(obj, f));
                break;
            case WireType::U16:
                d.value(at<uint16_t>(obj, f));
                break;
            case WireType::I32:
                d.value(at<int32_t>(obj, f));
                break;
            case WireType::U32:
                d.value(at<uint32_t>(obj, f));
                break;
            case WireType::I64:
                d.value(at<int64_t>(obj, f));
                break;
            case WireType::Str:
                d.value(at<std::string>(obj, f));
                break;
            case WireType::Record:
                f.record->debug(addr(obj, f), d);
                break;
            }
        } else {
            switch (f.type) {
            case WireType::U8:
                d.value(at<std::vector<uint8_t>>(obj, f));
                break;
            case WireType::I16:
                d.value(at<std::vector<int16_t>>(obj, f));
                break;
            case WireType::U16:
                d.value(at<std::vector<uint16_t>>(obj, f));
                break;
            case WireType::I32:
                d.value(at<std::vector<int32_t>>(obj, f));
                break;
            case WireType::U32:
                d.value(at<std::vector<uint32_t>>(obj, f));
                break;
            case WireType::I64:
                d.value(at<std::vector<int64_t>>(obj, f));
                break;
            case WireType::Str:
                d.value(at<std::vector<std::string>>(obj, f));
                break;
            case WireType::Record:
                debugRecordList(addr(obj, f), *f.record, d);
                break;
            }
        }
    }
}

void debugRecord(const void* obj, const RecordDesc& r, DebugWriter& d) {
    d.beginRecord();
    debugFields(obj, r.fields, r.fieldCount, d);
    d.end();
}

void debugMessage(const void* self, const MessageDesc& md, uint32_t msgid, DebugWriter& d) {
    d.beginMessage(md.name, msgid);
    debugFields(self, md.fields, md.fieldCount, d);
    d.end();
}

} // namespace qz_net
