#include "core/testing/CoreFixture.h"
#include "protocol/NetMsgReader.h"
#include "protocol/NetMsgWriter.h"
#include "protocol/arena.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/hero_exchange.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

using QZNetLib::NetMsgReader;
using QZNetLib::NetMsgWriter;

namespace {

using Bytes = std::vector<uint8_t>;

// A message whose encoding is exactly `size` bytes: the header and then filler.
struct SizedMessage : qz_net::base_message {
    size_t size;
    explicit SizedMessage(size_t n) : base_message(7), size(n) {}
    bool encode(qz_net::PacketStream& ps) const override {
        writeHeader(ps);
        ps.write(std::vector<uint8_t>(size - 5, 0x5A).data(), 0, static_cast<int32_t>(size - 5));
        return ps.ok();
    }
};

class FramingTest : public kt::testing::CoreTest {};

TEST_F(FramingTest, GoldenPacketsOfTheWriter) {
    NetMsgWriter w;
    qz_net::arena_buy_times_c2s buy(1);
    EXPECT_EQ(*buy.toByteArray(), (Bytes{0x00, 0x00, 0x00, 0x04, 0xD4, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(*w.MakeStream(buy), (Bytes{0x00, 0x07, 0x00, 0x04, 0xD4, 0x00, 0x00, 0x00, 0x01}));
    // A message without fields frames to 5 bytes: length 3, flag 0, id.
    EXPECT_EQ(*w.MakeStream(qz_net::hero_attr_exchange_refresh_c2s()), (Bytes{0x00, 0x03, 0x00, 0x0C, 0xBC}));
    const qz_net::heart_beat_c2s hb(1000);
    EXPECT_EQ(*hb.toByteArray(), (Bytes{0x00, 0x00, 0x00, 0x00, 0x2E, 0x00, 0x00, 0x03, 0xE8}));
}

TEST_F(FramingTest, FrameSizeLimits) {
    NetMsgWriter w;
    auto largest = w.MakeStream(SizedMessage(65537));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->size(), 65537u);
    EXPECT_EQ((*largest)[0], 0xFF);
    EXPECT_EQ((*largest)[1], 0xFF);
    EXPECT_FALSE(w.MakeStream(SizedMessage(65538)));
    EXPECT_NE(logText().find("[WARNING]: pack is too large!!!lenght=65536"), std::string::npos);

    // A string too long for its count refuses the whole message, with an error naming it.
    qz_net::arena_buy_times_c2s ok(1);
    EXPECT_TRUE(w.MakeStream(ok));
    struct LongText : qz_net::base_message {
        LongText() : base_message(9) {}
        bool encode(qz_net::PacketStream& ps) const override {
            writeHeader(ps);
            ps.writeUTF(std::string(70000, 'a'));
            return ps.ok();
        }
        const char* messageName() const override { return "long_text_c2s"; }
    };
    EXPECT_FALSE(w.MakeStream(LongText()));
    EXPECT_NE(logText().find("message long_text_c2s (9) not sent: string of 70000 bytes"), std::string::npos);
}

struct Collect {
    std::vector<Bytes> bodies;
    NetMsgReader::PacketSink sink() {
        return [this](std::span<const uint8_t> b) { bodies.emplace_back(b.begin(), b.end()); };
    }
};

Bytes packet(uint16_t id, size_t fieldBytes, uint8_t fill) {
    Bytes p{static_cast<uint8_t>((fieldBytes + 3) >> 8), static_cast<uint8_t>(fieldBytes + 3), 0,
            static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)};
    p.insert(p.end(), fieldBytes, fill);
    return p;
}

Bytes bodyOf(const Bytes& p) {
    return Bytes(p.begin() + 2, p.end());
}

TEST_F(FramingTest, ReaderCutsPacketsAcrossChunks) {
    Bytes a = packet(21, 4, 1), b = packet(22, 0, 0);
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());

    // Two whole packets in one chunk, in order, in the same call; nothing left held.
    Collect c1;
    NetMsgReader r1(c1.sink());
    r1.Read(both.data(), static_cast<int32_t>(both.size()), 0);
    EXPECT_EQ(c1.bodies, (std::vector<Bytes>{bodyOf(a), bodyOf(b)}));
    EXPECT_EQ(r1.curLen(), 0);

    // One byte per chunk: each packet is handed on once, when its last byte arrives.
    Collect c2;
    NetMsgReader r2(c2.sink());
    for (size_t k = 0; k < both.size(); ++k) {
        r2.Read(both.data(), 1, static_cast<int32_t>(k));
        size_t expected = k + 1 < a.size() ? 0 : (k + 1 < both.size() ? 1 : 2);
        ASSERT_EQ(c2.bodies.size(), expected) << "after byte " << k;
    }
    EXPECT_EQ(c2.bodies, c1.bodies);

    // Reset drops a held partial packet.
    Collect c3;
    NetMsgReader r3(c3.sink());
    r3.Read(a.data(), 3, 0);
    EXPECT_EQ(r3.curLen(), 3);
    r3.Reset();
    r3.Read(b);
    EXPECT_EQ(c3.bodies, (std::vector<Bytes>{bodyOf(b)}));
}

TEST_F(FramingTest, ReaderAbsorbsALargeChunkOverHeldBytes) {
    // Held bytes, then a 65,535-byte chunk: taken in two pieces, nothing lost or reordered.
    std::vector<Bytes> packets;
    Bytes stream;
    for (int k = 0; stream.size() < 70000; ++k) {
        packets.push_back(packet(static_cast<uint16_t>(k), static_cast<size_t>(k * 37 % 900), static_cast<uint8_t>(k)));
        stream.insert(stream.end(), packets.back().begin(), packets.back().end());
    }
    packets.push_back(packet(65535, 65532, 0xEE)); // the largest packet, 65,537 bytes
    stream.insert(stream.end(), packets.back().begin(), packets.back().end());

    Collect c;
    NetMsgReader r(c.sink());
    r.Read(stream.data(), 10, 0);
    r.Read(stream.data(), 65535, 10);
    r.Read(stream.data(), static_cast<int32_t>(stream.size() - 65545), 65545);
    ASSERT_EQ(c.bodies.size(), packets.size());
    for (size_t k = 0; k < packets.size(); ++k) {
        ASSERT_EQ(c.bodies[k], bodyOf(packets[k])) << "packet " << k;
    }
    EXPECT_EQ(r.curLen(), 0);
}

TEST_F(FramingTest, ReaderDropsOnlyThePacketWhoseReceiverFails) {
    // Length fields are not validated: 0 gives an empty body. A throwing receiver loses only its
    // own packet; the bytes behind it go on.
    Bytes stream{0x00, 0x00, 0x00, 0x01, 0x01};
    Bytes good = packet(47, 8, 3);
    stream.insert(stream.end(), good.begin(), good.end());
    std::vector<Bytes> seen;
    NetMsgReader r([&](std::span<const uint8_t> b) {
        seen.emplace_back(b.begin(), b.end());
        if (b.size() < 3) {
            throw std::runtime_error("too short");
        }
    });
    r.Read(stream);
    EXPECT_EQ(seen, (std::vector<Bytes>{Bytes{}, Bytes{0x01}, bodyOf(good)}));
    EXPECT_EQ(r.curLen(), 0);
    EXPECT_NE(logText().find("too short"), std::string::npos);
}

} // namespace
