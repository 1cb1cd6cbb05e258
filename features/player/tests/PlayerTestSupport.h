#pragma once
// The window framework on the shipped layouts, the player state's managers in the registry, the upward
// calls of the player state recorded, and tables written in the test.
#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/PlayerSetup.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "tables/tests/FedTables.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/DialogManager.h"

#include <optional>
#include <string>
#include <vector>

namespace kt::testing {

class PlayerTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        // A path without a layout of its own (in content/ or given by the test) loads a blank, not the
        // framework's fixture window.
        assets->defaultFixture.clear();
        Global::install<FlyWordManager>();
        Global::install<DialogManager>();
        Global::install<MainCharManager>();
        Global::install<MainLordManager>();
        Global::install<FunctionOpenManager>();
        installPlayerServices();
        auto& h = PlayerHooks::get();
        h.isInbattleScene = [this] { return inBattle; };
        h.getMaxLevelByType = [this](int32_t type) { return type == 1 ? mainBuildingLevel : 0; };
        h.TriggerEvent = [this](GuideTriggerType t, const std::string& p) {
            record("trigger " + std::to_string(static_cast<int32_t>(t)) + " " + p);
        };
        h.addSceneChangedFunc = [this](std::function<void()> fn, SceneCallPriority) { sceneChange = std::move(fn); };
    }
    void TearDown() override {
        for (auto& m : *Global::m_managerList) {
            m->doClean();
        }
        QZNetLib::NetMsgDispatch::dropInstance();
        PlayerHooks::reset();
        TipSources::clear();
        GuideTargets::clear();
        tables.clear();
        WndTest::TearDown();
        // A floating-text manager made after the clean-up above (a tip flown by a window that
        // closed with the test) is outside the registry's list; it goes too, with its tips.
        FlyWordManager::dropInstance();
        // Likewise the player's manager, which a cell that listened to an attribute asks for again
        // to stop listening, and the message dispatch its constructor subscribes to. Made outside
        // the registry, they would be the next test's, and a game start there would take up a
        // player manager whose subscriptions no longer reach the messages it receives.
        MainCharManager::dropInstance();
        QZNetLib::NetMsgDispatch::dropInstance();
    }

    template <class M> void receive(const M& msg) { QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(msg); }
    void setLordLevel(int16_t level) {
        Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_LEVEL, level);
    }
    void record(std::string s) { seen.push_back(std::move(s)); }
    // Opens by name and runs frames until the window shows (or a limit).
    BaseWnd* openWnd(std::string_view name, const Args& args = {}) {
        pw->open(name, args);
        for (int i = 0; i < 10 && !pw->getWndByname(name); ++i) {
            frame();
        }
        return pw->getWndByname(name);
    }
    // A player's tap on a control bound to a click, through the interface camera's hit test.
    void click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(engine::ui::UIEventListener::get(go)->onClick) << engine::ui::PlayerTap::pathOf(go);
        ASSERT_TRUE(tap(go));
    }
    // A player's tap on a control that acts on the release of its press.
    void release(engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(engine::ui::UIEventListener::get(go)->onPress) << engine::ui::PlayerTap::pathOf(go);
        ASSERT_TRUE(tap(go));
    }

    Proto::testing::FedTables tables;
    std::vector<std::string> seen;
    bool inBattle = false;
    int32_t mainBuildingLevel = 0;
    std::function<void()> sceneChange;
};

} // namespace kt::testing
