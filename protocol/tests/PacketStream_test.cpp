/*
 * Checks the wire format and the failure rules of PacketStream against bytes spelled out by hand.
 * A stream made empty grows as it is written, while one built over given bytes keeps their length
 * and is read or overwritten from a moving position. Failures are not thrown: they show in ok(),
 * so the tests look at it after the values.
 */
#include "protocol/PacketStream.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using qz_net::PacketStream;

namespace {

using Bytes = std::vector<uint8_t>;

// Runs one write on a fresh stream and returns its bytes. The check on ok() does not end the test,
// so a failed write also shows its bytes in the caller's comparison.
Bytes written(const std::function<void(PacketStream&)>& w) {
    PacketStream ps;
    w(ps);
    EXPECT_TRUE(ps.ok()) << ps.error();
    return ps.getBuff();
}

TEST(PacketStream, GoldenBytesOfTheWrites) {
    // A string is a two-byte count of its bytes, high byte first, then the bytes with no
    // terminator.
    EXPECT_EQ(written([](PacketStream& p) { p.writeUTF("abc"); }), (Bytes{0x00, 0x03, 0x61, 0x62, 0x63}));
    EXPECT_EQ(written([](PacketStream& p) { p.write(int32_t{-2}); }), (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));
    // 258 is 0x0102, so its two bytes differ and a swapped order would show.
    EXPECT_EQ(written([](PacketStream& p) { p.write(int16_t{258}); }), (Bytes{0x01, 0x02}));
    EXPECT_EQ(written([](PacketStream& p) {
                  p.write(std::vector<bool>{true, false});
              }),
              (Bytes{0x00, 0x02, 0x01, 0x00}));
    // A pair has a fixed shape, so its two numbers follow each other with no count before them.
    EXPECT_EQ(written([](PacketStream& p) { p.write(qz_net::Pair32{1, 2}); }), (Bytes{0, 0, 0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(written([](PacketStream& p) { p.writeUTF(""); }), (Bytes{0x00, 0x00}));
    EXPECT_EQ(written([](PacketStream& p) { p.write(int64_t{-2}); }),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(written([](PacketStream& p) { p.write(1.0f); }), (Bytes{0x3F, 0x80, 0x00, 0x00}));
    // The list's count comes first, then each string with its own: 00 02, 00 01 61, 00 00.
    EXPECT_EQ(written([](PacketStream& p) {
                  p.write(std::vector<std::string>{"a", ""});
              }),
              (Bytes{0x00, 0x02, 0x00, 0x01, 0x61, 0x00, 0x00}));
    uint8_t raw[] = {9, 8, 7, 6};
    // The arguments are offset and length: from index 1, two bytes, which are 8 and 7. Raw bytes
    // get no count.
    EXPECT_EQ(written([&](PacketStream& p) { p.write(raw, 1, 2); }), (Bytes{8, 7}));
    EXPECT_EQ(written([&](PacketStream& p) { p.write(raw, 0, 0); }), Bytes{});
}

TEST(PacketStream, ReadsEveryWidthBigEndian) {
    // The fields split as FF, FF, FF FE, FF FE, 02, eight bytes for 256, 00 and eight bytes for
    // 1.0, 24 in all, so a read of the wrong width shifts every later value.
    PacketStream ps(Bytes{0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFE, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                          0x00, 0x01, 0x00, 0x00, 0x3F, 0xF0, 0,    0,    0,    0,    0,    0});
    EXPECT_EQ(ps.readByte(), 255);
    EXPECT_EQ(ps.readUnsignedByte(), 255);
    EXPECT_EQ(ps.readShort(), -2);
    EXPECT_EQ(ps.readUnsignedShort(), 65534);
    EXPECT_TRUE(ps.readBoolean()); // 02 reads as true
    EXPECT_EQ(ps.readInt64(), 256);
    EXPECT_FALSE(ps.readBoolean());
    EXPECT_EQ(ps.readDouble(), 1.0);
    EXPECT_TRUE(ps.ok());
    EXPECT_EQ(ps.remaining(), 0u);

    // The same four bytes are read twice, once unsigned and once signed.
    PacketStream u(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(u.readUnsignedInt(), 4294967295u);
    EXPECT_EQ(u.readInt(), -1);
}

TEST(PacketStream, ListsAndStrings) {
    PacketStream ps(Bytes{0x00, 0x02, 0xFF, 0xFE, 0x00, 0x01, 0x07});
    EXPECT_EQ(ps.readInt16List(), (std::vector<int16_t>{-2, 1}));
    EXPECT_EQ(ps.position(), 6u);
    EXPECT_EQ(ps.readByte(), 7); // the next field starts right after the list

    // An empty list and an empty string each take just their two count bytes.
    PacketStream empty(Bytes{0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(empty.readInt32List().empty());
    EXPECT_EQ(empty.position(), 2u);
    EXPECT_EQ(empty.readUTF(), "");
    EXPECT_TRUE(empty.ok());

    // Elements are packed without padding: the triple takes three bytes, so the count of the next
    // list starts at offset 5.
    PacketStream pairs(Bytes{0x00, 0x01, 5, 6, 7, 0x00, 0x01, 0x00, 0x01, 0xFF, 0xFF});
    auto t = pairs.readTernary8List();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], (qz_net::Ternary8{5, 6, 7}));
    auto p = pairs.readPair16List();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], (qz_net::Pair16{1, -1}));
    EXPECT_TRUE(pairs.ok());

    // A string of 40,000 bytes carries the count bytes 9C 40 and comes back whole.
    std::string big(40000, 'x');
    PacketStream w;
    w.writeUTF(big);
    Bytes b = w.getBuff();
    ASSERT_EQ(b.size(), 40002u);
    // 40,000 is above 32,767, so a count read as a signed 16-bit number would turn negative.
    EXPECT_EQ(b[0], 0x9C);
    EXPECT_EQ(b[1], 0x40);
    PacketStream r(b);
    EXPECT_EQ(r.readUTF(), big);
}

TEST(PacketStream, EndOfDataAndBadText) {
    PacketStream three(Bytes{1, 2, 3});
    // The 0 of a failed read looks like a real zero; ok() tells them apart.
    EXPECT_EQ(three.readInt(), 0);
    EXPECT_FALSE(three.ok());
    EXPECT_EQ(three.position(), 0u); // missing bytes are never taken as zero
    EXPECT_EQ(three.readByte(), 0);  // and the stream stays failed

    // readUTF stops quietly at the end of the data; the strict read of the decoders does not.
    PacketStream cut(Bytes{0x00, 0x05, 'a', 'b', 'c'});
    EXPECT_EQ(cut.readUTF(), "abc");
    EXPECT_TRUE(cut.ok());
    PacketStream strict(Bytes{0x00, 0x05, 'a', 'b', 'c'});
    // The old text shows that a failed strict read empties its target.
    std::string s = "old";
    strict.readStr(s);
    EXPECT_FALSE(strict.ok());
    EXPECT_TRUE(s.empty());

    // In turn: a byte UTF-8 never uses, an overlong zero, a surrogate, a code point above U+10FFFF
    // and a character cut short. Each count matches its data, so only the text can fail.
    for (Bytes bad : {Bytes{0x00, 0x01, 0xFF}, Bytes{0x00, 0x02, 0xC0, 0x80}, Bytes{0x00, 0x03, 0xED, 0xA0, 0x80},
                      Bytes{0x00, 0x04, 0xF4, 0x90, 0x80, 0x80}, Bytes{0x00, 0x02, 0xE2, 0x82}}) {
        PacketStream ps(bad);
        ps.readUTF();
        EXPECT_FALSE(ps.ok()) << "bad UTF-8 of " << bad.size() << " bytes accepted";
    }
    PacketStream good(Bytes{0x00, 0x05, 0xC3, 0xA9, 0xE2, 0x82, 0xAC});
    EXPECT_EQ(good.readUTF(), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_TRUE(good.ok());
    PacketStream cutChar(Bytes{0x00, 0x07, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F});
    EXPECT_EQ(cutChar.readUTF(), ""); // cut inside the last character: invalid
    EXPECT_FALSE(cutChar.ok());

    // A list that claims more elements than the data holds fails before allocating them.
    PacketStream claim(Bytes{0xFF, 0xFF, 0, 0, 0, 1});
    // The count claims 65,535 elements, 262,140 bytes, where four are left.
    EXPECT_TRUE(claim.readInt32List().empty());
    EXPECT_FALSE(claim.ok());
}

TEST(PacketStream, FixedBufferHeaderAndClear) {
    PacketStream ps(Bytes(7, 0xAA));
    EXPECT_EQ(ps.Available(), 7u);
    ps.readInt();
    // Available() still gives the whole length after a read, unlike remaining().
    EXPECT_EQ(ps.Available(), 7u);
    ps.write(uint16_t{0x0102}); // overwrites in place
    EXPECT_EQ(ps.getBuff(), (Bytes{0xAA, 0xAA, 0xAA, 0xAA, 0x01, 0x02, 0xAA}));
    ps.write(uint16_t{1}); // one byte short of room
    EXPECT_FALSE(ps.ok());

    PacketStream w;
    w.write(Bytes{1, 2, 3, 4, 5});
    // Two count bytes and five elements.
    ASSERT_EQ(w.Available(), 7u);
    w.wirteAtHeader(5);
    w.write(uint8_t{9}); // appends: the header write leaves the position at the end
    EXPECT_EQ(w.getBuff(), (Bytes{0x00, 0x05, 1, 2, 3, 4, 5, 9}));

    w.clear();
    w.readByte();
    EXPECT_FALSE(w.ok());
    PacketStream c(Bytes{1, 2});
    c.clear();
    // A stream built over bytes has no room left once cleared, and does not grow.
    c.write(uint8_t{1});
    EXPECT_FALSE(c.ok());

    uint8_t src[] = {1, 2, 3};
    PacketStream v = PacketStream::view(src);
    EXPECT_EQ(v.readByte(), 1);
    // The position is 1 after the read, so src[1] is the byte this write would have hit.
    v.write(uint8_t{0});
    EXPECT_FALSE(v.ok());
    EXPECT_EQ(src[1], 2);
}

TEST(PacketStream, RefusesCountsAboveSixteenBits) {
    PacketStream s;
    s.write(int32_t{7});
    s.writeUTF(std::string(65536, 'a'));
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error().find("65536"), std::string::npos);
    EXPECT_EQ(s.Available(), 4u); // nothing of the string was written

    PacketStream l;
    l.write(std::vector<int32_t>(65536, 1));
    EXPECT_FALSE(l.ok());
    EXPECT_EQ(l.Available(), 0u);

    PacketStream edge;
    edge.writeUTF(std::string(65535, 'a'));
    edge.write(std::vector<uint8_t>(65535, 1));
    EXPECT_TRUE(edge.ok());
}

TEST(PacketStream, ReadBytesStopsAtTheEnd) {
    PacketStream ps(Bytes{1, 2, 3});
    std::vector<uint8_t> out(2, 0);
    // Three bytes are left of the five asked for, so out grows from 2 to 4: the offset 1 plus the
    // 3 read. Its first element stays.
    EXPECT_EQ(ps.readBytes(out, 1, 5), 3);
    EXPECT_EQ(out, (Bytes{0, 1, 2, 3}));
    EXPECT_TRUE(ps.ok());
    EXPECT_EQ(ps.readUTFBytes(2), ""); // nothing left: stops quietly
}

} // namespace
