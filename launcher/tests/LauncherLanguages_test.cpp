// The launcher in a language a player chose earlier, on the shipped start-up texts: the loading
// screen shows them from the version check on, before the game start wires the rest of the client.
#include "core/Services.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "launcher/GameStart.h"
#include "launcher/tests/LauncherTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace kt;

namespace {

constexpr const char* kStatusLabel = "par/parBg/LoadingTextLable";
constexpr const char* kUpToDate = "VERSIONUP_MSG_VERSIONUP_FINISH";

class LauncherLanguageTest : public kt::testing::LauncherTest {
protected:
    std::string statusText() const {
        engine::GameObject* go = loadScreen(kStatusLabel);
        auto* label = go ? go->findComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // A shipped file of the package's top level, put into the test's package folder.
    std::string shipPackageFile(const std::string& name) {
        std::ifstream in(kt::testing::contentDir() + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        packageFile(name, text.str());
        return text.str();
    }
    // The text as the file holds it, before any shaping.
    static std::string fileText(const std::string& file, const char* key) {
        ConfigFileParser parser("[", "]", ";", "#");
        parser.parseWithFileContent(file);
        const ELanguage was = AppConfig::Language;
        AppConfig::Language = ELanguage::EN;
        std::string text = parser.getValue(AppConfig::SECTION_MESSAGE, key);
        AppConfig::Language = was;
        return text;
    }
};

TEST_F(LauncherLanguageTest, AnArabicPlayerSeesTheShippedArabicStartUpTextsShapedBeforeTheGameStarts) {
    configure("CONFIG_OF_PLATFORM_NAME = Test;\n");
    const std::string arabic = fileText(shipPackageFile("config_extend_ar.ini"), kUpToDate);
    ASSERT_TRUE(ArabicSupport::hasArabicLetters(arabic)) << arabic;
    engine::PlayerPrefs::SetInt(GameLanguageManager::LanguageSettingKey, static_cast<int32_t>(ELanguage::AR));
    // Nothing answers the shaping until the launcher's own start installs it: a test before this
    // one in the program may have wired the whole client, which the launcher of a run has not.
    Services<ConfigServices>::reset();

    boot();
    const std::string shown = ArabicSupport::shape(arabic);
    ASSERT_TRUE(runUntil([&] { return statusText() == shown || GameStart::Instance(); }));
    EXPECT_EQ(statusText(), shown);
    EXPECT_EQ(GameStart::Instance(), nullptr) << "the text came only once the game start wired the client";
    EXPECT_EQ(AppConfig::Language, ELanguage::AR);
    EXPECT_EQ(logText().find("unanswered: "), std::string::npos) << logText();
}

} // namespace
