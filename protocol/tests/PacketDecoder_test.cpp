/*
 * Feeds packet bodies to PacketDecoder and checks the message, the error and the id it reports. A
 * body is a flag byte followed by a two-byte id and the fields; with a non-zero flag, everything
 * after it is one zlib stream. Good bodies come from the real writer, and the bad ones are mostly
 * small damages to them. Decoders are reused between calls so that state left by one packet would
 * show in the next.
 */
#include "protocol/NetMsgWriter.h"
#include "protocol/PacketDecoder.h"
#include "protocol/connection.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"

#include <gtest/gtest.h>
#include <zlib.h>

using QZNetLib::PacketDecoder;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes messageBodyOf(const qz_net::base_message& m) {
    auto p = QZNetLib::NetMsgWriter().MakeStream(m);
    EXPECT_TRUE(p);
    return Bytes(p->begin() + 2, p->end());
}

// Flag 1, then the zlib stream of the id and the fields.
Bytes compressed(const Bytes& plainBody, int level = 6) {
    // n goes in as the capacity of z and comes back as the real stream length, so z is trimmed
    // afterwards. The plain body needs at least its flag byte, because size() - 1 would wrap on an
    // empty one.
    uLongf n = compressBound(static_cast<uLong>(plainBody.size()));
    Bytes z(n);
    EXPECT_EQ(compress2(z.data(), &n, plainBody.data() + 1, static_cast<uLong>(plainBody.size() - 1), level), Z_OK);
    z.resize(n);
    z.insert(z.begin(), 1);
    return z;
}

TEST(PacketDecoder, PlainAndCompressedBodiesDecodeAlike) {
    qz_net::tcp_connect_s2c push("127.0.0.1", 4400, 1);
    Bytes plain = messageBodyOf(push);
    PacketDecoder dec;
    auto a = dec.decode(plain);
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_EQ(dec.lastMsgId(), 40u);
    auto b = dec.decode(compressed(plain));
    ASSERT_TRUE(b) << b.error().message;
    EXPECT_EQ((*b)->debugString(), (*a)->debugString());
    EXPECT_EQ(dynamic_cast<qz_net::tcp_connect_s2c&>(**b).server_port, 4400);

    // Any non-zero flag means compressed; the decoder's state carries over between packets.
    Bytes other = compressed(messageBodyOf(qz_net::user_request_info_s2c(77)), 9);
    // Overwrites the flag 1 that compressed() put in front; the stream behind it stays as it was.
    other[0] = 0x80;
    auto c = dec.decode(other);
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_EQ(dynamic_cast<qz_net::user_request_info_s2c&>(**c).sn, 77u);
}

TEST(PacketDecoder, BadBodiesAreFailuresTheCallerSees) {
    PacketDecoder dec(4096);
    Bytes good = messageBodyOf(qz_net::user_request_info_s2c(5));
    struct Case {
        const char* what;
        Bytes body;
        const char* error;
        kt::ErrorKind kind;
        uint32_t id; // what lastMsgId() reports after the failure
    };
    using kt::ErrorKind;
    const uint32_t infoId = qz_net::user_request_info_s2c::MSG_ID;
    Bytes requestId = messageBodyOf(qz_net::heart_beat_c2s(1000));
    Bytes shortField(good.begin(), good.end() - 1);
    Bytes broken = compressed(good);
    // Index 0 is the flag and 1 to 2 the zlib header, so this flips the first byte of the deflate
    // data and leaves the header valid.
    broken[3] ^= 0xFF;
    Bytes cutStream = compressed(good);
    // Only the last byte of the checksum trailer goes: the data is complete, but the stream never
    // reaches its end.
    cutStream.pop_back();
    // 8000 zeros less the dropped flag inflate to 7999 bytes, past the cap of 4096, though the
    // compressed body is tiny.
    Bytes bomb(1, 0);
    bomb.resize(8000, 0);
    bomb = compressed(bomb);
    for (const Case& c :
         {Case{"empty", {}, "too short", ErrorKind::Format, 0},
          Case{"flag only", {0}, "too short", ErrorKind::Format, 0},
          Case{"flag and half an id", {0, 0}, "too short", ErrorKind::Format, 0},
          Case{"a request's id", requestId, "no server message has the id 46", ErrorKind::Refused, 46},
          Case{"an unused id", {0, 0x07, 0x08}, "no server message has the id 1800", ErrorKind::Refused, 1800},
          Case{"a field cut short", shortField, "user_request_info_s2c did not decode", ErrorKind::Format, infoId},
          Case{"a stream that does not inflate", broken, "does not inflate", ErrorKind::Format, 0},
          Case{"a stream cut short", cutStream, "ends before its stream", ErrorKind::Format, 0},
          Case{"a stream past the cap", bomb, "exceeds the cap of 4096", ErrorKind::Range, 0}}) {
        // This sets lastMsgId() to infoId, so an expected 0 proves that the failing call cleared
        // it. Failures after the id was read report that id instead.
        ASSERT_TRUE(dec.decode(good)); // an id from the packet before must not stay
        auto r = dec.decode(c.body);
        ASSERT_FALSE(r) << c.what;
        EXPECT_NE(r.error().message.find(c.error), std::string::npos) << c.what << ": " << r.error().message;
        EXPECT_EQ(r.error().kind, c.kind) << c.what;
        EXPECT_EQ(dec.lastMsgId(), c.id) << c.what;
    }
    // And the decoder still works afterwards.
    EXPECT_TRUE(dec.decode(compressed(good)));
    EXPECT_TRUE(dec.decode(good));
}

TEST(PacketDecoder, InflateUpToTheCapExactly) {
    PacketDecoder dec(1000);
    Bytes out;
    // compressed() drops the first byte (the flag place) of what it is given.
    Bytes exact{0};
    exact.insert(exact.end(), 1000, 0x41);
    Bytes z = compressed(exact);
    // inflate() takes the bare zlib stream, so subspan(1) skips the flag. The cap is inclusive:
    // 1000 bytes pass and 1001 fail.
    kt::Status atCap = dec.inflate(std::span<const uint8_t>(z).subspan(1), out);
    ASSERT_TRUE(atCap) << atCap.error().message;
    EXPECT_EQ(out, Bytes(1000, 0x41));
    Bytes over{0};
    over.insert(over.end(), 1001, 0x41);
    Bytes z2 = compressed(over);
    kt::Status pastCap = dec.inflate(std::span<const uint8_t>(z2).subspan(1), out);
    ASSERT_FALSE(pastCap);
    EXPECT_EQ(pastCap.error().kind, kt::ErrorKind::Range);
    // out still held the 1000 bytes of the call before, so the failing call must have emptied it.
    EXPECT_TRUE(out.empty());
}

} // namespace
