#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "core/lang/StringUtils.h"
#include "core/testing/CoreFixture.h"
#include "engine/Console.h"
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

using kt::ELanguage;
using kt::GameLanguageManager;
using kt::StringUtils;
using kt::engine::Console;
using kt::engine::PlayerPrefs;

namespace {

class StringUtilsTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        GameLanguageManager::resetForTests();
        Console::setCapture(true);
    }
    void TearDown() override {
        kt::Services<kt::LanguageServices>::reset();
        GameLanguageManager::resetForTests();
        CoreTest::TearDown();
    }
    static size_t errorCount() {
        size_t n = 0;
        for (const auto& e : Console::captured()) {
            n += e.type == kt::engine::LogType::Error ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StringUtilsTest, DayAndMonthLabels) {
    const std::pair<int, const char*> days[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},    {11, "11th"},
                                                {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"},  {23, "23rd"},
                                                {24, "24th"}, {30, "30th"}, {31, "31st"}, {111, "111th"}};
    for (auto [day, want] : days) {
        EXPECT_EQ(StringUtils::getDayShortStr(day), want);
    }
    GameLanguageManager::Instance().setLan(ELanguage::KO);
    EXPECT_EQ(StringUtils::getDayShortStr(22), "22");

    const std::string month = "mars";
    kt::Services<kt::LanguageServices>::get().findWord = [&](std::string_view k) -> std::optional<std::string_view> {
        if (k == "SIGN_LANGUAGE_MONTH_STR_3") {
            return month;
        }
        return std::nullopt;
    };
    GameLanguageManager::Instance().setLan(ELanguage::FR);
    EXPECT_EQ(StringUtils::getMonthShortStr(3), "mars");
    GameLanguageManager::Instance().setLan(ELanguage::ZH_TW);
    EXPECT_EQ(StringUtils::getMonthShortStr(3), "3");
}

TEST_F(StringUtilsTest, StoredArraysKeepTheirFormatAndRoundTrip) {
    ASSERT_TRUE(StringUtils::SetStringArray("k", std::vector<std::string>{"ab", "c"}));
    EXPECT_EQ(PlayerPrefs::GetString("k"), "AwIAAAABAAAA|abc");
    ASSERT_TRUE(StringUtils::SetStringArray("k", std::vector<std::string>{}));
    EXPECT_EQ(PlayerPrefs::GetString("k"), "Aw==|");
    EXPECT_TRUE(StringUtils::GetStringArray("k").empty());

    const std::vector<std::string> texts = {"", "a|b", "|", "نقطة", "\xF0\x9F\x98\x80 smile", ""};
    ASSERT_TRUE(StringUtils::SetStringArray("orders", texts));
    EXPECT_EQ(StringUtils::GetStringArray("orders"), texts);
    EXPECT_EQ(errorCount(), 0u);
    EXPECT_TRUE(StringUtils::GetStringArray("missing").empty());
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(StringUtilsTest, RefusedAndCorruptArraysGiveNothingAndOneError) {
    EXPECT_FALSE(StringUtils::SetStringArray("n", std::vector<std::optional<std::string>>{"a", std::nullopt}));
    EXPECT_FALSE(PlayerPrefs::HasKey("n"));
    EXPECT_TRUE(Console::contains("Can't save null entries in the string array when setting n"));

    PlayerPrefs::setValueLimit(8);
    EXPECT_FALSE(StringUtils::SetStringArray("big", std::vector<std::string>{"too long for the store"}));
    PlayerPrefs::setValueLimit(1 << 20);

    struct Case {
        const char* stored;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "Corrupt preference file for bad"},
        {"Aw=|x", "Corrupt preference file for bad"},         // bar before position 4
        {"A*==|x", "Corrupt preference file for bad"},        // not Base64
        {"AwUAAAA=|abc", "Corrupt preference file for bad"},  // a length past the end
        {"A/////w==|abc", "Corrupt preference file for bad"}, // not Base64 (length)
        {"A/////8=|abc", "Corrupt preference file for bad"},  // a negative length
        {"AAEAAAA=|x", "bad is not a string array"},
    };
    for (const Case& c : cases) {
        Console::clearCaptured();
        PlayerPrefs::SetString("bad", c.stored);
        EXPECT_TRUE(StringUtils::GetStringArray("bad").empty()) << c.stored;
        EXPECT_TRUE(Console::contains(c.message)) << c.stored;
        EXPECT_EQ(errorCount(), 1u) << c.stored;
    }
    // Characters after the last text are ignored.
    PlayerPrefs::SetString("tail", "AwEAAAA=|abc");
    EXPECT_EQ(StringUtils::GetStringArray("tail"), std::vector<std::string>{"a"});
}

TEST_F(StringUtilsTest, HexUnitsSpacesAndArabicInput) {
    EXPECT_EQ(StringUtils::UnicodeToString("3000"), std::optional<std::string>("\u3000"));
    EXPECT_EQ(StringUtils::UnicodeToString("0x4e2d0x6587"), std::optional<std::string>("中文"));
    EXPECT_EQ(StringUtils::UnicodeToString("4e2"), std::optional<std::string>(""));
    EXPECT_EQ(StringUtils::UnicodeToString("d83dde00"), std::optional<std::string>("\xF0\x9F\x98\x80"));
    EXPECT_EQ(StringUtils::UnicodeToString(""), std::nullopt);
    EXPECT_EQ(StringUtils::UnicodeToString("zz00"), std::nullopt);

    EXPECT_EQ(StringUtils::GetUnicodeSpaces(2), "\u3000\u3000");
    EXPECT_EQ(StringUtils::GetASCIISpaces(3), "   ");
    EXPECT_EQ(StringUtils::GetASCIISpaces(-1), "");

    EXPECT_EQ(StringUtils::getArabicSupportStr("League 42"), "League 42");
    EXPECT_EQ(StringUtils::getArabicSupportStr("سلام 42"), kt::ArabicSupport::shape("سلام 42"));
}

TEST_F(StringUtilsTest, TheSelfTestFindsNoDifference) {
    StringUtils::TestSaveStringArray();
    EXPECT_TRUE(Console::contains("TestSaveStringArray length 3 t1:3 t2:3"));
    EXPECT_FALSE(Console::contains("test error"));
    EXPECT_TRUE(Console::contains("test over !!! "));
}

} // namespace
