#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/config/AppConfig.h"
#include "core/lang/LanguageManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "core/testing/CoreFixture.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "features/campaign/field/WorldMapUI.h"
#include "features/city/map/BuildingUITouch.h"
#include "features/guide/MainUITouch.h"
#include "features/items/ItemServices.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUITouches.h"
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
        engine::Application::setResourcesPath(kt::testing::contentDir());
        engine::GameObject::Create("GameStart")->AddComponent<GameStart>(); // wires the services
    }
    void TearDown() override {
        if (GameProtoManager::hasInstance()) {
            GameProtoManager::Instance()->doDestory();
            GameProtoManager::Instance()->doClean();
        }
        LanguageManager::dropInstance();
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
    ASSERT_EQ(names.size(), 373u);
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
    EXPECT_TRUE(Global::get<WWWLoader>());
    EXPECT_TRUE(Global::get<AssetManager>());
    EXPECT_TRUE(Global::get<ResourceManager>());
}

// The coordinator's battle display is the battle screen, and the battle flow's screen calls and
// pause window reach it.
TEST_F(CoreWiringTest, TheBattleFlowsScreenIsTheBattleScreen) {
    auto& fs = BattleFlowHooks::get();
    for (bool installed : {BattleFlowHooks::has(&BattleFlowServices::changeMainUI),
                           BattleFlowHooks::has(&BattleFlowServices::initBattleUI),
                           BattleFlowHooks::has(&BattleFlowServices::setBattleLeftTime),
                           BattleFlowHooks::has(&BattleFlowServices::playSkillCd),
                           BattleFlowHooks::has(&BattleFlowServices::closeBattleWnd),
                           BattleFlowHooks::has(&BattleFlowServices::makePauseWnd)}) {
        EXPECT_TRUE(installed);
    }
    engine::GameObject* go = engine::GameObject::Create("BattleUI");
    BattleHud* hud = MainUIHooks::callOr("battle display", &MainUIServices::attachBattleHud, nullptr, *go);
    auto* screen = go->GetComponent<BattleUIWnd>();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(screen);
    hud->setHelperWnd(nullptr, nullptr, nullptr);
    EXPECT_FALSE(screen->getIsReady());
    hud->logicInit(false, 1, 3);
    EXPECT_TRUE(screen->getIsReady());
    BaseWnd* pause = fs.makePauseWnd(engine::GameObject::Create("BattlePauseWnd"));
    EXPECT_TRUE(dynamic_cast<BattlePauseWnd*>(pause));
    engine::Ref<BattleUIWnd> gone(screen);
    hud->toDestory();
    frame();
    EXPECT_FALSE(gone);
}

} // namespace

namespace {

// The line-up answers the item rules through the registry's line-up manager once the services are
// wired, and reads the lord from the registry's lord manager (none yet: id 0).
TEST_F(CoreWiringTest, TheItemRulesAskTheLineUp) {
    auto lineup = Global::install<EmBattleManager>();
    qz_net::field_init_s2c init;
    init.fields = {lineupField(2, 42)};
    lineup->recv_field_init_s2c(init);
    EXPECT_TRUE(ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, 42));
    EXPECT_EQ(ItemHooks::callOr("line-up", &ItemServices::getHeroIndex, 0, 42), 2);
    EXPECT_EQ(LineupHooks::callOr("lord", &LineupServices::lordId, -1), 0);
    lineup->doClean();
    Global::slot<EmBattleManager>().reset();
}

// The main screen's touch area gets the city's handler in the main-building view and keeps the
// tutorial's camera rail in the city view.
TEST_F(CoreWiringTest, EachMainScreenViewGetsItsOwnTouchArea) {
    engine::GameObject* area = engine::GameObject::Create("touchArea");
    auto add = [&](int32_t mode) { return MainUITouches::addTo(mode, *area); };
    EXPECT_TRUE(dynamic_cast<BuildingUITouch*>(add(UIDefine::UITYPE_MAINUI_MAIN_BUILDING)));
    EXPECT_TRUE(dynamic_cast<MainUITouch*>(add(UIDefine::UITYPE_MAINUI_MAIN_CITY)));
    EXPECT_TRUE(dynamic_cast<WorldTouch*>(add(UIDefine::UITYPE_MAINUI_WORLD_MAP)));
    engine::Object::DestroyImmediate(area);
}

} // namespace
