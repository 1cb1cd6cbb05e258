// The developer test manager's reader of packed 3-vectors.
#include "features/settings/Testmanager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace kt {
namespace {

// Checks that the reader takes 12 bytes per vector, three little-endian floats, and ignores a
// shorter remainder. The input is packed by shifting from the low byte up, so its order does not
// depend on the machine, and `extra` bytes of 0xFF form the partial tail.
std::vector<uint8_t> packed(const std::vector<float>& values, size_t extra = 0) {
    std::vector<uint8_t> out;
    for (float f : values) {
        const auto bits = std::bit_cast<uint32_t>(f);
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        }
    }
    out.insert(out.end(), extra, uint8_t{0xFF});
    return out;
}

TEST(Testmanager, ReadsWholeVectorsAndStopsShortOfAPartialOne) {
    struct Case {
        size_t extra;
        size_t vectors;
    };
    const std::vector<float> two = {1.5f, -2.0f, 3.25f, 4.0f, 5.0f, -6.5f};
    // Two vectors take 24 bytes. With 11 extra there are 35, one short of a third vector, so the
    // count stays 2.
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{11, 2}}) {
        const auto got = Testmanager::bytesToVector3List(packed(two, c.extra));
        ASSERT_EQ(got.size(), c.vectors) << c.extra;
        EXPECT_FLOAT_EQ(got[1].x, 4.0f);
        EXPECT_FLOAT_EQ(got[1].z, -6.5f);
    }
    EXPECT_TRUE(Testmanager::bytesToVector3List({}).empty());
    EXPECT_TRUE(Testmanager::bytesToVector3List(packed({}, 11)).empty());
    EXPECT_FLOAT_EQ(Testmanager::bytesToVector3List(packed({1.5f, -2.0f, 3.25f}))[0].y, -2.0f);
}

} // namespace
} // namespace kt
