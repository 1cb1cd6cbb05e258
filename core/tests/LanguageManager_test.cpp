/*
 * Checks text lookup by key against a word table the test owns, in plain and in Arabic form, and
 * the developer check that compares toolkit texts with that table. The fixture puts its own
 * findWord function into the shared services and then takes a fresh manager, so getLanStr reads a
 * map that a test can change between two calls. The language is shared state too, and it decides
 * whether a word is shaped before its arguments go in. Teardown resets these shared parts, so one
 * test's words and language do not reach the next.
 */
#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Console.h"
#include "engine/ui/Localization.h"

#include <gtest/gtest.h>
#include <map>

using kt::ELanguage;
using kt::GameLanguageManager;
using kt::LanguageManager;
using kt::LanguageServices;
using kt::Services;
using kt::engine::ui::Localization;

namespace {

class LanguageManagerTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        GameLanguageManager::resetForTests();
        // The function captures the fixture and answers with a view into words, so it must not be
        // called once the fixture is gone; TearDown takes it out of the services before that.
        Services<LanguageServices>::get().findWord = [this](std::string_view key) -> std::optional<std::string_view> {
            auto it = words.find(std::string(key));
            if (it == words.end()) {
                return std::nullopt;
            }
            return it->second;
        };
        LanguageManager::dropInstance(); // a fresh manager, as after a restart
        lm = LanguageManager::Instance();
    }
    void TearDown() override {
        Services<LanguageServices>::reset();
        Localization::reset();
        GameLanguageManager::resetForTests();
        CoreTest::TearDown();
    }
    std::map<std::string, std::string> words = {
        {"HELLO", "Hello {0}, you have {1:D2} mails"},
        {"PLAIN", "Plain {0}"},
        {"EMPTY", ""},
        {"POINTS", "{0} نقطة"},
    };
    std::shared_ptr<LanguageManager> lm;
};

TEST_F(LanguageManagerTest, LooksUpShapesAndFills) {
    EXPECT_EQ(lm->getLanStr("HELLO", {std::string("Ann"), 3}), "Hello Ann, you have 03 mails");
    EXPECT_EQ(lm->getLanStr("PLAIN"), "Plain {0}"); // no arguments: not formatted
    // A present but empty word and a missing key look the same to the caller: both give an empty
    // string, even with arguments.
    EXPECT_EQ(lm->getLanStr("EMPTY", {1}), "");
    EXPECT_EQ(lm->getLanStr("MISSING", {1}), "");
    EXPECT_EQ(lm->getLanStr(""), "");

    GameLanguageManager::Instance().setLan(ELanguage::AR);
    // The word is shaped first; the argument goes in as it is.
    const std::string shaped = kt::ArabicSupport::shape("{0} نقطة");
    // Must stop the test here: with no "{0}" in the shaped text, the replace below would get npos
    // as its position and throw.
    ASSERT_NE(shaped.find("{0}"), std::string::npos);
    std::string want = shaped;
    want.replace(want.find("{0}"), 3, "سلام");
    EXPECT_EQ(lm->getLanStr("POINTS", {std::string("سلام")}), want);
}

// Arabic texts are shaped once per key; the stored form never outlives its word, a language
// switch or a new table.
TEST_F(LanguageManagerTest, ShapedArabicTextsAreKeptPerKeyUntilTheirWordOrLanguageChanges) {
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    words["TITLE"] = "المستوى";
    const std::string first = lm->getLanStr("TITLE");
    EXPECT_EQ(first, kt::ArabicSupport::shape("المستوى"));
    EXPECT_EQ(lm->getLanStr("TITLE"), first);
    // The table's word changed under the same key (an overlay loaded again).
    words["TITLE"] = "القوة";
    EXPECT_EQ(lm->getLanStr("TITLE"), kt::ArabicSupport::shape("القوة"));
    GameLanguageManager::Instance().setLan(ELanguage::EN);
    EXPECT_EQ(lm->getLanStr("TITLE"), "القوة");
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    EXPECT_EQ(lm->getLanStr("TITLE"), kt::ArabicSupport::shape("القوة"));
    // Another table.
    std::map<std::string, std::string> other = {{"TITLE", "انضم"}};
    // Captures the local map by reference, so no lookup may happen after the test body returns.
    // The manager is not told of the new table, yet the same key must follow it.
    Services<LanguageServices>::get().findWord = [&](std::string_view key) -> std::optional<std::string_view> {
        auto it = other.find(std::string(key));
        if (it == other.end()) {
            return std::nullopt;
        }
        return it->second;
    };
    EXPECT_EQ(lm->getLanStr("TITLE"), kt::ArabicSupport::shape("انضم"));
}

TEST_F(LanguageManagerTest, TheToolkitGetsNoDataAndTheDeveloperCheckReportsDifferences) {
    EXPECT_EQ(Localization::language(), "ChineseSimple");
    ASSERT_TRUE(Localization::loadFunction());
    EXPECT_TRUE(Localization::loadFunction()("any").empty());

    kt::engine::Console::setCapture(true);
    Localization::set("NOPE", {"a", "b"});
    Localization::set("PLAIN", {"a"});
    Localization::set("HELLO", {"zh", "Hello"});
    // Here the second text equals the table's word, both being empty, so this entry adds no line:
    // four entries set, three lines reported.
    Localization::set("EMPTY", {"zh", ""});
    lm->test();
    auto lines = kt::engine::Console::captured();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "NOPE not find in table");
    EXPECT_EQ(lines[1].text, "PLAIN en not find");
    EXPECT_EQ(lines[2].text, "HELLO not match txt:Hello table:Hello {0}, you have {1:D2} mails");
    EXPECT_EQ(lines[2].type, kt::engine::LogType::Error);
}

} // namespace
