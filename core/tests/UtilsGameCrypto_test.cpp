#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "core/util/UtilsGame.h"
#include "engine/SystemInfo.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace kt;

namespace {

class CryptoTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        UtilsGame::resetIdentity();
        engine::SystemInfo::reset();
    }
    void TearDown() override {
        UtilsGame::resetIdentity();
        engine::SystemInfo::reset();
        ConfigFileParser::Instance().clear();
        CoreTest::TearDown();
    }
};

TEST_F(CryptoTest, DigestsAndHexCodings) {
    EXPECT_EQ(UtilsGame::MD5Encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(UtilsGame::MD5Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(UtilsGame::MD5Encrypt16("abc"), "3CD24FB0D6963F7D");
    EXPECT_EQ(UtilsGame::UrlEncode("ok"), "%6f%6b");
    EXPECT_EQ(UtilsGame::UrlEncode("\n"), "%0a");
    EXPECT_EQ(UtilsGame::UrlEncode2(" "), "20");
    EXPECT_EQ(UtilsGame::UrlDecode("6f6b"), "ok");
    EXPECT_EQ(UtilsGame::UrlDecode("416"), "A");
    EXPECT_EQ(UtilsGame::UrlDecode("ff41"), "\xEF\xBF\xBD"
                                            "A");
    EXPECT_EQ(UtilsGame::UrlDecode("4g"), std::nullopt);
    EXPECT_EQ(UtilsGame::UrlEscapeQueryValue("a b&c=é"), "a%20b%26c%3D%C3%A9");
}

TEST_F(CryptoTest, DesMatchesTheStandardCipherAndFailsLoudly) {
    // Reference: DES-CBC, key "12345678", IV 1234567890ABCDEF, PKCS#7.
    EXPECT_EQ(UtilsGame::EncryptDES("hello world", "12345678"), "i1Hs1ocHk6wjY88ViqqjjQ==");
    EXPECT_EQ(UtilsGame::DecryptDES("i1Hs1ocHk6wjY88ViqqjjQ==", "12345678"), "hello world");
    // Only the first 8 characters are the key, for both directions.
    std::string c = UtilsGame::EncryptDES("secret", "123456789");
    EXPECT_EQ(UtilsGame::DecryptDES(c, "123456789"), "secret");
    // A failure never hands the plain text back as if it were encrypted.
    EXPECT_EQ(UtilsGame::EncryptDES("plain", "1234567"), "");
    EXPECT_EQ(UtilsGame::tryEncryptDES("plain", "ключ1234"), std::nullopt);
    EXPECT_EQ(UtilsGame::DecryptDES("not base64!", "12345678"), "");
    EXPECT_EQ(UtilsGame::tryDecryptDES(c, "87654321"), std::nullopt); // bad padding
    EXPECT_NE(logText().find("encryption failed"), std::string::npos);
}

TEST_F(CryptoTest, DeviceIdSourcesInOrder) {
    int activityCalls = 0;
    DeviceIdSources src;
    src.telephonyDeviceId = [] { return std::optional<std::string>(""); };
    src.androidId = [] { return std::optional<std::string>("android-7"); };
    src.activityUUID = [&] {
        ++activityCalls;
        return std::optional<std::string>("activity");
    };
    const std::string wifiAddressPath = (tempDir() / "wlan0").string();
    UtilsGame::setWifiAddressPath(wifiAddressPath);
    Services<DeviceIdSources>::install(src);

    engine::SystemInfo::setDeviceUniqueIdentifier("engine-id");
    EXPECT_EQ(UtilsGame::DeviceId(), UtilsGame::MD5Encrypt("engine-id"));

    // The known bad engine id: the Android system's sources, hashed twice.
    UtilsGame::resetIdentity();
    UtilsGame::setWifiAddressPath(wifiAddressPath);
    Services<DeviceIdSources>::install(src);
    engine::SystemInfo::setDeviceUniqueIdentifier("cd9e459ea708a948d5c2f5a6ca8838cf");
    EXPECT_EQ(UtilsGame::DeviceId(), UtilsGame::MD5Encrypt(UtilsGame::MD5Encrypt("android-7")));

    // A failed telephony call goes straight to the Wi-Fi address; nothing at all gives 32 zeros.
    DeviceIdSources failing = src;
    failing.telephonyDeviceId = [] { return std::nullopt; };
    Services<DeviceIdSources>::install(failing);
    EXPECT_EQ(UtilsGame::generateDeviceUniqueIdentifier(true), UtilsGame::MD5Encrypt(std::string(32, '0')));
    std::ofstream(wifiAddressPath) << "aa:bb:cc:dd:ee:ff\nrest";
    EXPECT_EQ(UtilsGame::generateDeviceUniqueIdentifier(true), UtilsGame::MD5Encrypt("aa:bb:cc:dd:ee:ff"));
    EXPECT_EQ(UtilsGame::generateDeviceUniqueIdentifier(false), UtilsGame::MD5Encrypt("android-7"));

    // Debug mode asks the activity on every call.
    Services<DeviceIdSources>::install(src);
    ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", "1");
    EXPECT_EQ(UtilsGame::DeviceId(), UtilsGame::MD5Encrypt("activity"));
    UtilsGame::DeviceId();
    EXPECT_EQ(activityCalls, 2);
}

TEST_F(CryptoTest, BlacklistedIdFallsBackToTheActivityOrNothing) {
    // An emulator's telephony id of fifteen zeros hashes to a listed identifier.
    DeviceIdSources src;
    src.telephonyDeviceId = [] { return std::optional<std::string>("000000000000000"); };
    src.activityUUID = [] { return std::optional<std::string>("activity"); };
    Services<DeviceIdSources>::install(src);
    engine::SystemInfo::setDeviceUniqueIdentifier("cd9e459ea708a948d5c2f5a6ca8838cf");
    EXPECT_EQ(UtilsGame::DeviceId(), UtilsGame::MD5Encrypt("activity"));

    UtilsGame::resetIdentity();
    src.activityUUID = [] { return std::nullopt; };
    Services<DeviceIdSources>::install(src);
    EXPECT_EQ(UtilsGame::DeviceId(), "");
}

TEST_F(CryptoTest, RequestNumbersCountFromZero) {
    EXPECT_EQ(UtilsGame::GetUniqueID(), "0");
    EXPECT_EQ(UtilsGame::GetUniqueID(), "1");
    EXPECT_EQ(UtilsGame::GetUniqueID(), "2");
}

} // namespace
