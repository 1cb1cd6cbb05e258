// The player's language switch against the real start-up: the choice is saved, the game restarts
// in this process with a fresh set of managers, and the tables load again in the new language, so
// the texts change.
#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "features/settings/LanguageSettingWnd.h"
#include "features/settings/SettingManager.h"
#include "launcher/GameStart.h"
#include "launcher/ClientWiring.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class LanguageRestartTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Application::setResourcesPath(kt::testing::contentDir());
        engine::PlayerPrefs::DeleteAll();
        GameLanguageManager::resetForTests();
        AppConfig::IS_NEED_UPDATE = false;
        wireClient();
        // A manager another test of this program left behind would be taken for this start's.
        SettingManager::dropInstance();
    }
    void TearDown() override {
        if (Global::m_managerList) {
            for (auto& m : *Global::m_managerList) {
                m->doClean();
            }
        }
        if (GameProtoManager::hasInstance()) {
            GameProtoManager::Instance()->doDestory();
            GameProtoManager::Instance()->doClean();
        }
        AppConfig::IS_NEED_UPDATE = true;
        GameLanguageManager::resetForTests();
        // The reset dropped the launcher's language hooks, which its wiring installs once a program.
        Services<GameLanguageServices>::install(wiredLanguage);
        engine::PlayerPrefs::DeleteAll();
        CoreTest::TearDown();
    }
    const GameLanguageServices wiredLanguage = Services<GameLanguageServices>::get();
    static std::string receiveText() {
        return Global::get<LanguageManager>() ? Global::get<LanguageManager>()->getLanStr("Common_Receive_Str")
                                              : std::string();
    }
    bool until(const std::function<bool()>& pred, int limit = 400) {
        for (int i = 0; i < limit && !pred(); ++i) {
            frame(50);
        }
        return pred();
    }
};

TEST_F(LanguageRestartTest, SwitchingTheLanguageRestartsInProcessAndTheTextsChange) {
    GameStart* gs = engine::GameObject::Create("GameStart")->AddComponent<GameStart>();
    gs->StartGame(false);
    ASSERT_TRUE(until([] { return receiveText() == "Receive"; })) << receiveText();
    ASSERT_TRUE(Global::get<SettingManager>());
    auto firstSettings = Global::get<SettingManager>();

    LanguageSettingWnd::switchGameLanguage(static_cast<int32_t>(ELanguage::ZH_CN));
    ASSERT_TRUE(until([&] { return gs->startCount() == 2 && receiveText() == "领取"; }))
        << gs->startCount() << " " << receiveText();
    EXPECT_EQ(GameStart::Instance(), gs); // the same process and game-start object
    EXPECT_NE(Global::get<SettingManager>(), firstSettings);
    EXPECT_EQ(GameLanguageManager::Instance().Lan(), ELanguage::ZH_CN);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameLanguageManager::LanguageSettingKey), 11);
}

} // namespace
} // namespace kt
