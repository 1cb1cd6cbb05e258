#include "protocol/kvobject.h"
#include "protocol/records.h"

#include <gtest/gtest.h>

using qz_net::KvConst;
using qz_net::kvobject;
using qz_net::PacketStream;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes encoded(const kvobject& kv) {
    PacketStream ps;
    EXPECT_TRUE(kv.encode(ps)) << ps.error();
    return ps.getBuff();
}

TEST(KvObject, GoldenBytes) {
    EXPECT_EQ(encoded(kvobject(3016, int32_t{25})), (Bytes{0x0B, 0xC8, 0x00, 0x00, 0x00, 0x19}));
    EXPECT_EQ(encoded(kvobject(5002, std::string("ab"))), (Bytes{0x13, 0x8A, 0x00, 0x02, 0x61, 0x62}));
    EXPECT_EQ(encoded(kvobject(9001, std::vector<int32_t>{1, 2})),
              (Bytes{0x23, 0x29, 0x00, 0x02, 0, 0, 0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(encoded(kvobject(9001, std::vector<int32_t>{})), (Bytes{0x23, 0x29, 0x00, 0x00}));

    PacketStream in(Bytes{0x5D, 0xC1, 0x00, 0x01, 5, 6, 7}); // key 24001: a list of 8-bit triples
    kvobject kv;
    ASSERT_TRUE(kv.decode(in));
    EXPECT_EQ(kv.key, 24001u);
    auto* v = kv.value.get_if<std::vector<qz_net::Ternary8>>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v, (std::vector<qz_net::Ternary8>{{5, 6, 7}}));
}

TEST(KvObject, KeyRangesFixTheValueKind) {
    struct Case {
        uint32_t key;
        int32_t kind;
        size_t valueBytes; // bytes read after the key from a run of zeros
    };
    // Zero bytes: lists and strings read a count of 0.
    for (Case c :
         {Case{1, KvConst::KV_BOOL, 1}, Case{1000, KvConst::KV_BOOL, 1}, Case{1001, KvConst::KV_INT8, 1},
          Case{2000, KvConst::KV_INT8, 1}, Case{2001, KvConst::KV_INT16, 2}, Case{3001, KvConst::KV_INT32, 4},
          Case{4001, KvConst::KV_INT64, 8}, Case{5001, KvConst::KV_STRING, 2}, Case{6001, KvConst::KV_BOOLLIST, 2},
          Case{12001, KvConst::KV_PAIR8, 2}, Case{13001, KvConst::KV_PAIR16, 4}, Case{15001, KvConst::KV_PAIR64, 16},
          Case{16001, KvConst::KV_TERN8, 3}, Case{19001, KvConst::KV_TERN64, 24}, Case{20001, KvConst::KV_PAIR8LIST, 2},
          Case{28000, KvConst::KV_TERN64LIST, 2}}) {
        Bytes b{static_cast<uint8_t>(c.key >> 8), static_cast<uint8_t>(c.key)};
        b.resize(40, 0);
        PacketStream ps(b);
        kvobject kv;
        ASSERT_TRUE(kv.decode(ps)) << c.key;
        EXPECT_EQ(kv.get_type(), c.kind) << c.key;
        EXPECT_EQ(kv.value.kind(), c.kind) << c.key;
        EXPECT_EQ(ps.position(), 2 + c.valueBytes) << c.key;
        // And the value comes back in the same bytes.
        EXPECT_EQ(encoded(kv), Bytes(b.begin(), b.begin() + static_cast<long>(2 + c.valueBytes))) << c.key;
    }
    EXPECT_EQ(kvobject(0, true).get_type(), KvConst::KV_INVALID);
    EXPECT_EQ(kvobject(28001, true).get_type(), KvConst::KV_INVALID);
}

TEST(KvObject, UnknownKeysAndRefusals) {
    // An unknown key consumes its two bytes and fails the stream, so nothing after it is misread.
    for (uint32_t key : {0u, 28001u, 65535u}) {
        PacketStream ps(Bytes{static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 0, 1});
        kvobject kv;
        EXPECT_FALSE(kv.decode(ps)) << key;
        EXPECT_FALSE(ps.ok());
        EXPECT_EQ(ps.position(), 2u);
        EXPECT_FALSE(kv.value.has_value());
    }

    // A second decode into the same attribute is refused and reads nothing.
    PacketStream twice(Bytes{0x0B, 0xC8, 0, 0, 0, 0x19, 0x0B, 0xC8, 0, 0, 0, 0x1A});
    kvobject kv;
    ASSERT_TRUE(kv.decode(twice));
    EXPECT_FALSE(kv.decode(twice));
    EXPECT_EQ(twice.position(), 6u);
    EXPECT_TRUE(twice.ok());
    EXPECT_EQ(*kv.value.get_if<int32_t>(), 25);

    // Encoding a key without a kind writes nothing and gives false.
    PacketStream out;
    EXPECT_FALSE(kvobject(30000, int32_t{1}).encode(out));
    EXPECT_EQ(out.Available(), 0u);
    EXPECT_TRUE(out.ok());

    // A value of another kind than its key's fails the encode, writing nothing.
    PacketStream wrong;
    EXPECT_FALSE(kvobject(3016, std::string("x")).encode(wrong));
    EXPECT_FALSE(wrong.ok());
    EXPECT_EQ(wrong.Available(), 0u);
}

TEST(KvObject, AnUnknownKeyInAListFailsTheWholeRecord) {
    // o = objectid i64, attrs kvobject[]; the second attribute's key has no kind.
    Bytes wire{0, 0, 0, 0, 0, 0, 0, 9, 0x00, 0x02, 0x0B, 0xC8, 0, 0, 0, 0x19, 0x6D, 0x61, 0, 0, 0, 0};
    PacketStream in(wire);
    qz_net::o obj;
    EXPECT_FALSE(obj.decode(in));
    EXPECT_NE(in.error().find("28001"), std::string::npos) << in.error();

    // On the way out, the list refuses the whole encode rather than send a count it does not match.
    qz_net::o out(9, {kvobject(3016, int32_t{25}), kvobject(28001, int32_t{1})});
    PacketStream ps;
    EXPECT_FALSE(out.encode(ps));
    EXPECT_NE(ps.error().find("28001"), std::string::npos) << ps.error();
}

TEST(KvObject, ValuesCopyMoveAndCompare) {
    kvobject a(11001, std::vector<std::string>{"x", "yz"});
    kvobject b = a;
    EXPECT_EQ(a, b);
    kvobject c = std::move(b);
    EXPECT_EQ(a, c);
    EXPECT_FALSE(b.value.has_value()); // NOLINT(bugprone-use-after-move): moved-from is empty
    c.value = int64_t{5};
    EXPECT_FALSE(a == c);
    EXPECT_EQ(c.value.get_if<std::vector<std::string>>(), nullptr);
    EXPECT_EQ(*c.value.get_if<int64_t>(), 5);
    a = c;
    EXPECT_EQ(a, c);
    std::string d;
    qz_net::DebugWriter w(d);
    kvobject(5002, std::string("ab")).appendDebug(w);
    EXPECT_EQ(d, "5002=\"ab\"");
}

} // namespace
