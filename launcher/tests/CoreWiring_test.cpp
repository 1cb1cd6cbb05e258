#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/config/AppConfig.h"
#include "core/lang/LanguageManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "core/testing/CoreFixture.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "features/items/ItemServices.h"
#include "launcher/GameStart.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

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

namespace {

// The window names of the constants and the template lists of the path rules are written apart;
// every window a name stands for must have its templates (the auto-battle window has none: it is
// a part of the battle screen, not a window of its own).
TEST_F(CoreWiringTest, EveryWindowNameHasTemplates) {
    // The names as the constants' header declares them.
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/defs/WndNameDefine.h");
    std::stringstream text;
    text << in.rdbuf();
    const std::string src = text.str();
    std::regex decl(R"re(static constexpr std::string_view (\w+) = "([^"]*)";)re");
    std::vector<std::string> names;
    for (std::sregex_iterator it(src.begin(), src.end(), decl), end; it != end; ++it) {
        names.push_back((*it)[2]);
    }
    ASSERT_EQ(names.size(), 372u);
    auto paths = PathManager::Instance();
    int missing = 0;
    for (const std::string& name : names) {
        // Names that stand for no window of their own: the backdrop and back-button objects, and
        // the auto-battle panel of the battle screen.
        if (name == WndNameDefine::AUTO_BATTLE_WND || name == WndNameDefine::UI_BG_NAME ||
            name == WndNameDefine::UI_MODE_BG_NAME || name == WndNameDefine::UI_BACK_BTN_NAME) {
            continue;
        }
        auto list = paths->getWndPrefabPath(name);
        if (list.empty() || list.front().empty()) {
            ADD_FAILURE() << "no templates for window " << name;
            ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
}

TEST_F(CoreWiringTest, TheGameStartObjectCarriesTheLoaderAndTheAssetManager) {
    EXPECT_TRUE(Global::loader);
    EXPECT_TRUE(Global::assetMgr);
    EXPECT_TRUE(Global::resouceMgr);
}

} // namespace

namespace {

// The line-up answers the item rules through the registry's line-up manager once the services are
// wired, and reads the lord from the registry's lord manager (none yet: id 0).
TEST_F(CoreWiringTest, TheItemRulesAskTheLineUp) {
    auto lineup = Global::install<EmBattleManager>();
    qz_net::field_init_s2c init;
    init.fields = {lineupField(2, 42)};
    lineup->on_field_init_s2c(init);
    EXPECT_TRUE(ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, 42));
    EXPECT_EQ(ItemHooks::callOr("line-up", &ItemServices::getHeroIndex, 0, 42), 2);
    EXPECT_EQ(LineupHooks::callOr("lord", &LineupServices::lordId, -1), 0);
    lineup->doClean();
    Global::embattleMgr.reset();
}

} // namespace
