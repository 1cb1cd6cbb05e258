#include "core/testing/CoreFixture.h"
#include "core/util/UtilsGame.h"

#include <gtest/gtest.h>
#include <stdexcept>

using kt::UtilsGame;

namespace {

class HostAddressTest : public kt::testing::CoreTest {};

TEST_F(HostAddressTest, FirstIPv4AddressOfAHost) {
    EXPECT_EQ(UtilsGame::GetIPAddressString("127.0.0.1"), std::optional<std::string>("127.0.0.1"));
    EXPECT_EQ(UtilsGame::GetIPAddressString("::1"), std::nullopt); // IPv6 only
    auto a = UtilsGame::GetIPAddress("localhost");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ((*a)[0], 127);
    EXPECT_EQ(UtilsGame::GetIPAddressString(""), std::nullopt);
    EXPECT_NE(logText().find("dns host: error:"), std::string::npos);
    EXPECT_THROW(UtilsGame::GetIPAddress(""), std::runtime_error);
}

} // namespace
