/*
 * Drives GameLanguageManager through first start, later starts and switches, and checks the chosen
 * language, the saved preference and the merged configuration. The choice depends on the saved
 * key, the device language, a locale code and a table that says which languages are open, and the
 * fixture or the test supplies each of these. A switch saves the language first, then loads its
 * packaged file through WWWLoader over several frames, and falls back to the English file. Most of
 * this state is static, so the fixture clears it before and after each test.
 */
#include "core/assets/FileUtils.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TablesConfig.h"
#include "core/testing/CoreFixture.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebRequest.h"

#include <gtest/gtest.h>
#include <set>

using kt::ELanguage;
using kt::GameLanguageManager;
using kt::GameLanguageServices;
using kt::Services;
using kt::engine::Application;
using kt::engine::PlayerPrefs;

namespace {

class GameLanguageTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        kt::FileUtils::reset();
        GameLanguageManager::resetForTests();
        kt::ConfigFileParser::Instance().clear();
        // Answers in three ways: no value for a number without a row, 0 for a closed language and
        // 1 for an open one. It reads the set at call time, so a test can open or close a language
        // along the way.
        kt::Services<Proto::TableServices>::get().languageOpenFlag = [this](int32_t lan) -> std::optional<int32_t> {
            if (lan < 1 || lan > 19) {
                return std::nullopt; // no row
            }
            return open.count(static_cast<ELanguage>(lan)) ? 1 : 0;
        };
        kt::engine::WebRequests::setTransport(std::make_shared<kt::engine::FakeWebTransport>());
        // The launcher's language record takes the language saved by the choice.
        Services<GameLanguageServices>::get().launcherLanguageInit = [] {
            // Reads the saved key and not the manager, so the choice must be saved before this
            // runs. Without a saved key it gives English.
            kt::AppConfig::Language = static_cast<ELanguage>(
                PlayerPrefs::GetInt(GameLanguageManager::LanguageSettingKey, static_cast<int32_t>(ELanguage::EN)));
        };
    }
    void TearDown() override {
        Services<GameLanguageServices>::get().launcherLanguageInit = nullptr;
        // The function holds a pointer to this fixture object, which is gone after the test, so it
        // must not stay installed.
        kt::Services<Proto::TableServices>::get().languageOpenFlag = nullptr;
        kt::ConfigFileParser::Instance().clear();
        GameLanguageManager::resetForTests();
        kt::AppConfig::Language = ELanguage::EN;
        kt::FileUtils::reset();
        CoreTest::TearDown();
    }
    GameLanguageManager& mgr() { return GameLanguageManager::Instance(); }
    // A failed ASSERT in here marks the test as failed but returns only from this helper; the
    // calling test goes on.
    void packaged(const std::string& name, const std::string& text) {
        ASSERT_TRUE(kt::engine::writeFileAtomic(kt::FileUtils::getAppFilePath(name), text));
    }
    kt::WWWLoader* loader() { return kt::engine::GameObject::Create("Loader")->AddComponent<kt::WWWLoader>(); }

    // Languages not listed, such as KO, DE and RU, count as closed.
    std::set<ELanguage> open = {ELanguage::EN, ELanguage::FR, ELanguage::INA, ELanguage::MA, ELanguage::AR};
};

TEST_F(GameLanguageTest, FirstStartChoiceFollowsTheDeviceAndTheOpenLanguages) {
    struct Case {
        const char* system;
        const char* iso3;
        bool malayOpen;
        ELanguage want;
    };
    // The device name is tried along with the locale code: French is found by name, while Unknown
    // with msa leads to Malay by code. Hebrew with may also ends in Malay, so a name without a
    // match does not stop the code from being used. Closed or unmatched languages end in English.
    const Case cases[] = {
        {"English", "", true, ELanguage::EN},     {"Czech", "ces", true, ELanguage::EN},
        {"French", "fra", true, ELanguage::FR},   {"Korean", "kor", true, ELanguage::EN}, // Korean is closed
        {"Unknown", "msa", true, ELanguage::MA},  {"Unknown", "msa", false, ELanguage::EN},
        {"Unknown", "ind", true, ELanguage::INA}, {"Unknown", "heb", true, ELanguage::EN},
        {"Hebrew", "may", true, ELanguage::MA},
    };
    for (const Case& c : cases) {
        // Without this the choice saved in the previous round would be taken and the device
        // language would not matter.
        PlayerPrefs::DeleteAll();
        Application::setSystemLanguage(c.system);
        std::string iso3 = c.iso3;
        Services<GameLanguageServices>::get().iso3Language = [iso3] { return iso3; };
        if (c.malayOpen) {
            open.insert(ELanguage::MA);
        } else {
            open.erase(ELanguage::MA);
        }
        // Also false in the later rounds, although init ran in the one before, so the answer
        // follows the cleared preferences.
        EXPECT_FALSE(mgr().isInit());
        mgr().init();
        EXPECT_EQ(mgr().Lan(), c.want) << c.system << " " << c.iso3;
        EXPECT_EQ(PlayerPrefs::GetInt("LanguageSettingKey"), static_cast<int32_t>(c.want));
        EXPECT_EQ(kt::AppConfig::Language, c.want);
    }
    // Off Android the locale code is not asked for.
    Application::setPlatform(kt::engine::RuntimePlatform::IPhonePlayer);
    // The last round left a function that returns may, so an empty result shows that it was not
    // used.
    EXPECT_EQ(mgr().getISO3Language(), "");
    EXPECT_EQ(mgr().getSystemLanguage(), "Hebrew");
}

TEST_F(GameLanguageTest, ASavedLanguageThatClosedFallsBackToEnglishAndIsWrittenBack) {
    // Korean is closed. The device is set to French, which is open, so ending in English shows
    // that a saved language is not replaced by that of the device.
    PlayerPrefs::SetInt("LanguageSettingKey", static_cast<int32_t>(ELanguage::KO));
    Application::setSystemLanguage("French");
    mgr().init();
    EXPECT_EQ(mgr().Lan(), ELanguage::EN);
    // Closing makes the next read come from what was stored, not from values still in memory.
    PlayerPrefs::close(); // written and saved
    EXPECT_EQ(PlayerPrefs::GetInt("LanguageSettingKey"), 1);

    PlayerPrefs::SetInt("LanguageSettingKey", 20); // no such row
    mgr().init();
    EXPECT_EQ(mgr().Lan(), ELanguage::EN);

    // With this switch off even French, both saved and open, gives way to English.
    GameLanguageManager::isOpen = false;
    PlayerPrefs::SetInt("LanguageSettingKey", static_cast<int32_t>(ELanguage::FR));
    mgr().init();
    EXPECT_EQ(mgr().Lan(), ELanguage::EN);
}

TEST_F(GameLanguageTest, QuestionsShortCodesAndTheServicesThatFollowTheLanguage) {
    // Indonesian has two short codes, chosen by the second argument: id and in. The packaged file
    // name uses the second.
    EXPECT_EQ(GameLanguageManager::getLanShort(ELanguage::INA, true), "id");
    EXPECT_EQ(GameLanguageManager::getLanShort(ELanguage::INA, false), "in");
    EXPECT_EQ(GameLanguageManager::getLanShort(ELanguage::ZH_TW, false), "tw");
    // Numbers just outside the range, 0 below and 20 above, give the English code.
    EXPECT_EQ(GameLanguageManager::getLanShort(0, true), "en");
    EXPECT_EQ(GameLanguageManager::getLanShort(20, false), "en");

    mgr().setLan(ELanguage::KO);
    EXPECT_TRUE(mgr().isSpecialDateFormat());
    EXPECT_FALSE(mgr().isChineseLan());
    EXPECT_EQ(kt::TableLanguage::current(), static_cast<int32_t>(ELanguage::KO));
    // Set through the table class this time, and the manager's answer changes with it: both work
    // on the same current language.
    kt::TableLanguage::setLan(static_cast<int32_t>(ELanguage::ZH_TW));
    EXPECT_TRUE(mgr().isChineseLan());

    kt::ConfigFileParser::Instance().parseWithFileContent("[MESSAGE]\nHELLO = مرحبا;\n[SETTING]\n");
    kt::AppConfig::Language = ELanguage::AR;
    // The test installs no shaping function itself, so a match shows that the language services
    // have put theirs in place.
    EXPECT_EQ(kt::ConfigFileParser::Instance().getValue("MESSAGE", "HELLO"), kt::ArabicSupport::shape("مرحبا"));

    // The key is absent so far, which counts as supported; only the value 1 merged next turns it
    // off.
    EXPECT_TRUE(GameLanguageManager::SupportMutilLan());
    kt::ConfigFileParser::Instance().parseWithFileContent("[SETTING]\nCONFIG_OF_MUTIL_LANGUAGE_OFF = 1;\n");
    EXPECT_FALSE(GameLanguageManager::SupportMutilLan());
    kt::ConfigFileParser::Instance().parseWithFileContent("[SETTING]\nCONFIG_OF_MUTIL_LANGUAGE_OFF = 1 ;\n");
    // The blank before the semicolon makes no difference to the result.
    EXPECT_FALSE(GameLanguageManager::SupportMutilLan());
}

TEST_F(GameLanguageTest, SwitchingMergesTheLanguagesConfigurationOrTheEnglishOne) {
    loader();
    packaged("config_extend_fr.ini", "[MESSAGE]\nOK = D'accord;\n");
    packaged("config_extend_en.ini", "[MESSAGE]\nOK = Okay;\nONLY_EN = yes;\n");
    packaged("config_extend_in.ini", "[MESSAGE]\nOK = Baik;\n");

    int calls = 0;
    mgr().switchLanguage(ELanguage::EN, [&] { ++calls; });
    EXPECT_EQ(calls, 1); // already current: at once, nothing requested
    EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);

    mgr().switchLanguage(ELanguage::FR, [&] { ++calls; });
    EXPECT_EQ(mgr().Lan(), ELanguage::FR);
    EXPECT_EQ(PlayerPrefs::GetInt("LanguageSettingKey"), static_cast<int32_t>(ELanguage::FR));
    // Language and preference have already changed, but the callback waits until the file has been
    // loaded and merged, which takes some frames.
    EXPECT_EQ(calls, 1);
    frames(5, 100);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(kt::ConfigFileParser::Instance().getValue("MESSAGE", "OK"), "D'accord");
    EXPECT_EQ(kt::WWWLoader::Instance()->inFlight(), 0u);

    mgr().switchLanguage(ELanguage::INA, [&] { ++calls; }); // the packaged name uses "in"
    frames(5, 100);
    EXPECT_EQ(kt::ConfigFileParser::Instance().getValue("MESSAGE", "OK"), "Baik");

    // German is not among the open languages, yet the switch goes ahead, so it does not ask the
    // table. It runs for more frames because the German file has to fail before the English one is
    // loaded.
    mgr().switchLanguage(ELanguage::DE, [&] { ++calls; }); // no German file: English
    frames(10, 100);
    // One call for each switch: EN, FR, INA and DE. The fallback to English counts as success.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(kt::ConfigFileParser::Instance().getValue("MESSAGE", "OK"), "Okay");
}

TEST_F(GameLanguageTest, ASwitchWithoutAnyConfigurationReportsTheFailure) {
    // No packaged file is written in this test, so the Russian file and the English fallback both
    // fail.
    loader();
    int ok = 0;
    std::string failure;
    mgr().switchLanguage(
        ELanguage::RU, [&] { ++ok; }, [&](const std::string& e) { failure = e.empty() ? "?" : e; });
    frames(10, 100);
    // The success callback must stay silent. The failure callback turns an empty message into a
    // question mark, so the check below tells a call with no text from no call.
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(mgr().Lan(), ELanguage::RU); // saved all the same
    EXPECT_NE(logText().find("language switch"), std::string::npos);
}

} // namespace
