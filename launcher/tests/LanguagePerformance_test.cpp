/*
 * Checks how the launcher picks its language and its performance level, by faking the device and
 * reading back what the launcher's single instances settled on. The language tests feed a system
 * language, a locale code and saved preferences into the start-up choice, then look at the current
 * language, its short code and the fixed texts. The performance tests feed platform, dpi, memory
 * and screen size, then look at the level and the engine settings it leaves behind. Both subjects
 * keep state in process-wide instances and preferences, so the order of set-up, reset and calls
 * inside a test matters.
 */
#include "core/lang/GameLanguageManager.h"
#include "engine/DeviceSettings.h"
#include "engine/Particles.h"
#include "engine/PlayerPrefs.h"
#include "engine/SystemInfo.h"
#include "engine/ui/UISystem.h"
#include "launcher/StringRes.h"
#include "launcher/tests/LauncherTestSupport.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

class LanguageTest : public kt::testing::LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        wirePlatformServices(); // the device locale comes from the activity
    }
    // Runs the start-up choice again on the same instance, so one test can try many devices in a
    // row. Both inputs must be in place before init(), which makes the decision. Once a choice is
    // saved under LanguageSettingKey, neither input affects the result.
    static ELanguage choose(const std::string& system, const std::string& iso3) {
        engine::Application::setSystemLanguage(system);
        activity().setLocaleISO3(iso3);
        GameLanguageInternal::Instance().init();
        return GameLanguageInternal::Instance().current();
    }
};

TEST_F(LanguageTest, TheDeviceLanguageDecidesUntilAChoiceIsSaved) {
    struct Case {
        const char* system;
        const char* iso3;
        ELanguage lan;
    };
    // The locale code can settle the matter when the system language names no supported one:
    // "Unknown" with "ind" gives INA. It also overrides plain English, as "English" with "msa"
    // gives MA, and both "msa" and "may" lead there. A code without a supported language, such as
    // "heb", ends at EN.
    const Case cases[] = {
        {"Arabic", "", ELanguage::AR},
        {"ChineseSimplified", "", ELanguage::ZH_CN},
        {"ChineseTraditional", "", ELanguage::ZH_TW},
        {"Korean", "", ELanguage::KO},
        {"Dutch", "", ELanguage::DU},
        {"Unknown", "ind", ELanguage::INA},
        {"Unknown", "heb", ELanguage::EN},
        {"Hebrew", "", ELanguage::EN},
        {"English", "msa", ELanguage::MA},
        {"Swahili", "may", ELanguage::MA},
        {"Unknown", "", ELanguage::EN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose(c.system, c.iso3), c.lan) << c.system << " " << c.iso3;
        EXPECT_EQ(AppConfig::Language, c.lan);
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LanguageSettingKey")); // a device choice is not saved
    // Off Android the locale's code is not asked.
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(choose("Unknown", "ind"), ELanguage::EN);

    // A saved choice wins, also one outside the known languages; its files are the English ones.
    engine::PlayerPrefs::SetInt("LanguageSettingKey", 25);
    // Compared as a number because 25 has no named language. Korean alone would have given 3.
    EXPECT_EQ(static_cast<int>(choose("Korean", "")), 25);
    EXPECT_EQ(GameLanguageInternal::getLanShort(ELanguage(25)), "en");
}

TEST_F(LanguageTest, ForcingSavesEvenTheCurrentLanguage) {
    GameLanguageInternal& g = GameLanguageInternal::Instance();
    g.forceSetLan(ELanguage::EN);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageSettingKey"), 1);
    g.forceSetLan(ELanguage::KO);
    EXPECT_EQ(g.current(), ELanguage::KO);
    EXPECT_EQ(AppConfig::Language, ELanguage::KO);
    engine::PlayerPrefs::close(); // saved at once
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageSettingKey"), 3);
    // The in-game language service hands its choice to the launcher's record.
    g.resetForTests();
    // The instance was just reset, so KO can only come back through this hook and what was saved,
    // not from the earlier forceSetLan.
    Services<GameLanguageServices>::call("launcher language", &GameLanguageServices::launcherLanguageInit);
    EXPECT_EQ(g.current(), ELanguage::KO);
}

TEST_F(LanguageTest, ShortCodesAndFixedTexts) {
    // Codes 0 and 20 stand for values without a language of their own, which fall back to "en"
    // just like 1.
    const std::pair<int, const char*> codes[] = {{1, "en"},  {2, "ar"},  {3, "ko"},  {11, "zh"}, {12, "tw"},
                                                 {13, "in"}, {17, "du"}, {19, "ma"}, {0, "en"},  {20, "en"}};
    for (auto [lan, code] : codes) {
        EXPECT_EQ(GameLanguageInternal::getLanShort(static_cast<ELanguage>(lan)), code) << lan;
    }
    EXPECT_EQ(StringRes::getStr(StringRes::OkBtnStr_Key), "Ok");
    EXPECT_EQ(StringRes::getStr(16), "DownloadManager is disabled. Please enable it.");
    // Keys 0 and 17 have no text and give an empty string, while 16 still has one.
    EXPECT_EQ(StringRes::getStr(0), "");
    EXPECT_EQ(StringRes::getStr(17), "");
}

class PerformanceTest : public kt::testing::LauncherTest {
protected:
    static GamePerformance& perf() { return GamePerformance::Instance(); }
    static void device(engine::RuntimePlatform p, float dpi, int memoryMb) {
        engine::Application::setPlatform(p);
        engine::ui::Screen::setDpi(dpi);
        engine::SystemInfo::setSystemMemorySize(memoryMb);
    }
    void SetUp() override {
        LauncherTest::SetUp();
        m_wiredChange = perf().OnPerformanceChangeCall;
    }
    // One test installs a callback that captures a local counter by reference. Left in the shared
    // instance, it would write to a dead stack frame at the next level change, so the wired hook
    // is put back here.
    void TearDown() override {
        perf().OnPerformanceChangeCall = m_wiredChange;
        engine::SystemInfo::reset();
        LauncherTest::TearDown();
    }
    // A hook, not a std::function: a function would wrap an empty hook into one that answers.
    Hook<void()> m_wiredChange;
};

TEST_F(PerformanceTest, TheFirstLevelFollowsTheDevice) {
    using P = engine::RuntimePlatform;
    struct Case {
        P platform;
        float dpi;
        int memory;
        int level;
    };
    // The values sit on the edges of the rules. On Android a dpi of 299 gives level 1 despite 4096
    // MB; from 300 up memory decides, 899 giving 2 and 900 giving 10. On the iPhone dpi 100 does
    // not hold the level down: 512 MB gives 1 and 513 gives 10. The Linux player gets 10 even with
    // 256 MB.
    for (const Case& c : {Case{P::Android, 299, 4096, 1}, Case{P::Android, 300, 899, 2}, Case{P::Android, 400, 900, 10},
                          Case{P::IPhonePlayer, 100, 512, 1}, Case{P::IPhonePlayer, 100, 513, 10},
                          Case{P::LinuxPlayer, 100, 256, 10}}) {
        device(c.platform, c.dpi, c.memory);
        EXPECT_EQ(GamePerformance::firstLevel(), c.level) << static_cast<int>(c.platform) << " " << c.dpi;
    }
}

TEST_F(PerformanceTest, ALevelSetsDetailAndTheAndroidResolution) {
    struct Case {
        int w, h, level, wantW, wantH, lod, quality;
        bool particles;
    };
    // Width follows height to keep the aspect ratio: 1080 lines become 640, so 1920 * 640 / 1080 =
    // 1137.8, rounded to 1138. At level 1, 1280x720 shrinks to 0.7 of each side, 896x504, while
    // 800x580 is left alone.
    for (const Case& c : {Case{1920, 1080, 2, 1138, 640, 300, 1, true}, Case{1920, 1080, 10, 1138, 640, 900, 1, false},
                          Case{1280, 720, 1, 896, 504, 200, 0, true}, Case{800, 580, 1, 800, 580, 200, 0, true}}) {
        // Clears what the previous case left in the shared instance. The screen size must then be
        // set before setLevel, which scales from it.
        perf().resetForTests();
        engine::ui::Screen::setSize(c.w, c.h);
        perf().setLevel(c.level, true);
        EXPECT_EQ(engine::ui::Screen::width(), c.wantW) << c.w << "x" << c.h << " level " << c.level;
        EXPECT_EQ(engine::ui::Screen::height(), c.wantH) << c.w << "x" << c.h << " level " << c.level;
        EXPECT_EQ(engine::DeviceSettings::globalMaximumLOD(), c.lod);
        EXPECT_EQ(engine::DeviceSettings::qualityLevel(), c.quality);
        EXPECT_EQ(perf().IsPatricelRestrict, c.particles);
        EXPECT_TRUE(perf().IsUseSceneEffect);
        EXPECT_EQ(engine::DeviceSettings::targetFrameRate(), 30);
    }
    // Elsewhere the resolution stays.
    perf().resetForTests();
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::ui::Screen::setSize(1920, 1080);
    perf().setLevel(1, true);
    EXPECT_EQ(engine::ui::Screen::width(), 1920);
}

TEST_F(PerformanceTest, ThePlayersSwitchAndChangesInPlay) {
    // The stored 1 must be there before the first set-up, where it replaces the requested 10. That
    // set-up does not fire the change callback.
    engine::PlayerPrefs::SetInt("performancekey", 1);
    engine::ui::Screen::setSize(1920, 1080);
    int changes = 0;
    perf().OnPerformanceChangeCall = [&] { ++changes; };
    perf().setLevel(10, true);
    EXPECT_EQ(perf().m_Level, 1); // the switch wins at the first set-up
    EXPECT_EQ(changes, 0);

    // Level 2 twice in play: the callback twice, the settings once.
    perf().setLevel(2, false);
    // The new size is a marker: had the second call applied level 2 again, the width would no
    // longer be 1000.
    engine::ui::Screen::setSize(1000, 700);
    perf().setLevel(2, false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(engine::ui::Screen::width(), 1000);
    perf().reset();
    EXPECT_EQ(perf().m_Level, 10);
    EXPECT_EQ(engine::ui::Screen::width(), 1138); // from the screen remembered at the set-up
    EXPECT_EQ(changes, 3);
}

TEST_F(PerformanceTest, TheParticleLimitReachesEveryActiveSystem) {
    engine::GameObject* effect = engine::GameObject::Create("fx");
    auto* a = effect->AddComponent<engine::ParticleSystem>();
    auto* b = engine::GameObject::Create("child", effect)->AddComponent<engine::ParticleSystem>();
    engine::GameObject* hidden = engine::GameObject::Create("hidden", effect);
    auto* c = hidden->AddComponent<engine::ParticleSystem>();
    // Switched off before the limit is applied, so this system keeps its 1000 particles while the
    // root's and the active child's drop to 4.
    hidden->SetActive(false);
    perf().restrictParticles(effect);
    EXPECT_EQ(a->maxParticles, 1000); // the limit is off at full level
    perf().setLevel(1, false);
    perf().restrictParticles(effect);
    EXPECT_EQ(a->maxParticles, 4);
    EXPECT_EQ(b->maxParticles, 4);
    EXPECT_EQ(c->maxParticles, 1000);
}

} // namespace
