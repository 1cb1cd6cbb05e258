#include "core/config/AppConfig.h"
#include "core/lang/LanguageManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "core/tests/CoreFixture.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Application.h"
#include "launcher/GameStart.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

class CoreWiringTest : public kt::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Application::setResourcesPath(std::string(KT_SOURCE_DIR) + "/content");
        engine::GameObject::Create("GameStart")->AddComponent<GameStart>(); // wires the services
    }
    void TearDown() override {
        if (GameProtoManager::hasInstance()) {
            GameProtoManager::Instance()->doDestory();
            GameProtoManager::Instance()->doClean();
        }
        if (LanguageManager::hasInstance()) {
            LanguageManager::Instance()->doClean();
        }
        CoreTest::TearDown();
    }
};

TEST_F(CoreWiringTest, LanguageStringsComeFromTheLoadedTables) {
    bool loaded = false;
    GameProtoManager::Instance()->initAllTables([&] { loaded = true; }, nullptr);
    for (int i = 0; i < 50 && !loaded; ++i) {
        frame();
    }
    ASSERT_TRUE(loaded);
    auto lang = LanguageManager::Instance();
    EXPECT_EQ(lang->getLanStr("Common_Receive_Str"), "Receive");
    EXPECT_EQ(lang->getLanStr("COMMON_COUNT_TIME_STR", {std::string("5 min")}), "5 min left");
}

} // namespace
