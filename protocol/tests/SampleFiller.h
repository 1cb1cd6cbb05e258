#pragma once
// Test support: fills every field of a message or record, through its descriptor, with a value that
// differs from the default, deterministically, so that round trips see real data in every field.
#include "protocol/Descriptor.h"
#include "protocol/kvobject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz_samples {

class SampleFiller {
public:
    // Elements per list.
    static constexpr size_t LIST_LEN = 2;
    // Every string of a secret field starts with this; no other string does.
    static constexpr const char* SECRET_MARK = "SECRET-";

    uint8_t u8() { return static_cast<uint8_t>(next() % 250 + 1); }
    int16_t i16() { return static_cast<int16_t>(-static_cast<int32_t>(next() % 30000) - 1); }
    uint16_t u16() { return static_cast<uint16_t>(next() % 20000 + 40000); }
    int32_t i32() { return static_cast<int32_t>(static_cast<uint32_t>(next() * 2654435761u) | 0x80000001u); }
    uint32_t u32() { return static_cast<uint32_t>(next() * 40503u) | 0x80000000u; }
    int64_t i64() { return static_cast<int64_t>(next() * 0x9E3779B97F4A7C15ull | 1ull); }
    std::string str();
    uint64_t next() { return ++m_counter; }

    // A new message of that class with every field set.
    std::unique_ptr<qz_net::base_message> make(const qz_net::MessageDesc& md);
    void fillFields(void* obj, const qz_net::FieldDesc* fields, uint32_t count);
    // An attribute of each kind in turn, with a value of that kind.
    void fillKv(qz_net::kvobject& kv);

private:
    void fillRecord(void* obj, const qz_net::RecordDesc& r);

    uint64_t m_counter = 0;
    int m_secret = 0;
};

struct SchemaCounts {
    size_t requests;
    size_t serverMessages;
    size_t records;
    size_t families;
};

// Generated from the schema.
const std::vector<const qz_net::MessageDesc*>& allMessages();
const std::vector<const qz_net::RecordDesc*>& allRecords();
extern const SchemaCounts SCHEMA_COUNTS;

} // namespace qz_samples
