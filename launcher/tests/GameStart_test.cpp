#include "battle/core/BattleEffectList.h"
#include "battle/core/BattleTipHooks.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "core/BaseManager.h"
#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/SchedulerManager.h"
#include "core/config/AppConfig.h"
#include "core/lang/LanguageManager.h"
#include "core/preload/PreloadManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/GameProtoManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/camp/CampManager.h"
#include "features/chat/BroadCastManager.h"
#include "features/chat/ChatManager.h"
#include "features/chat/VoiceChatInput.h"
#include "features/city/BuildingManager.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/ItemUtil.h"
#include "features/league/LeagueManager.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/PlayerServices.h"
#include "features/settings/SimpleWndManager.h"
#include "features/settings/Testmanager.h"
#include "features/tech/TechManager.h"
#include "launcher/ClientWiring.h"
#include "launcher/CoreWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "launcher/tests/LauncherTestSupport.h"
#include "net/MessagePump.h"
#include "net/NetMsgDispatch.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "ui/root/UIManager.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace kt;

namespace {

std::vector<std::string> g_cleaned;

class SoundStub : public BaseManager<SoundStub> {
public:
    ~SoundStub() override { g_cleaned.push_back("sound gone"); }
};

class GameStartTest : public kt::testing::CoreTest {
protected:
    // Singletons outlive a test; each test starts without the ones the set-up makes.
    static void dropSingletons() {
        EventCenterManager::dropInstance();
        GameProtoManager::dropInstance();
        LanguageManager::dropInstance();
        NetWorkManager::dropInstance();
        QZNetLib::MessagePump::dropInstance();
        QZNetLib::NetMsgDispatch::dropInstance();
        PopWindowManager::dropInstance();
        AsynPanelManager::dropInstance();
        UIManager::dropInstance();
        DialogManager::dropInstance();
    }
    void SetUp() override {
        CoreTest::SetUp();
        // The whole client's fillers, not only the core's: the tests read the features' managers
        // too, and must not rely on an earlier test of the program having wired them. Before the
        // stub below replaces the sound manager's filler.
        wireClient();
        // The hooks as the wiring (once a program) left them: tests stand in for some, and one
        // resets them all, which would leave the later tests of the program without them.
        wiredServices.emplace();
        dropSingletons();
        g_cleaned.clear();
        GameHook::setFiller(GlobalField::soundMgr, [] { m_sound = SoundStub::Instance(); });
    }
    void TearDown() override {
        GameHook::setFiller<SoundManager>(); // the wired filler back
        m_sound.reset();
        SoundStub::dropInstance();
        // Every manager the start made goes with the test: a single instance left alive is taken
        // up by the next start without joining its registry's list.
        if (Global::m_managerList) {
            for (auto& m : *Global::m_managerList) {
                if (m) {
                    m->doClean();
                }
            }
        }
        dropSingletons();
        AppConfig::IS_NEED_UPDATE = true;
        NetSettings::reset();
        if (wiredServices) {
            wiredServices->restore();
        }
        CoreTest::TearDown();
    }
    GameStart* makeGameStart() { return engine::GameObject::Create("GameStart")->AddComponent<GameStart>(); }
    static inline std::shared_ptr<SoundStub> m_sound;
    std::optional<kt::testing::SavedServices> wiredServices;
};

TEST_F(GameStartTest, StartSetsUpTheSchedulerAndTheManagersInOrder) {
    GameStart* gs = makeGameStart();
    EXPECT_EQ(GameStart::Instance(), gs);
    gs->StartGame(false);
    ASSERT_TRUE(Global::get<SchedulerManager>());
    EXPECT_FALSE(Global::get<SchedulerManager>()->isStopped());
    EXPECT_EQ(Global::gameState, GameState::LOADING);
    ASSERT_TRUE(Global::m_managerList);
    ASSERT_TRUE(Global::get<HttpClientManager>());
    // The managers appear in the set-up order, each manager its constructor makes right after it.
    const auto& list = *Global::m_managerList;
    auto at = [&](const std::shared_ptr<IBaseManager>& m) {
        auto it = std::find(list.begin(), list.end(), m);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    };
    auto as = [](auto p) { return std::static_pointer_cast<IBaseManager>(p); };
    const std::vector<int> order = {at(m_sound),
                                    at(as(Global::get<GameProtoManager>())),
                                    at(as(Global::get<PopWindowManager>())),
                                    at(as(Global::get<AsynPanelManager>())),
                                    at(as(Global::get<LanguageManager>())),
                                    at(as(Global::get<WorldObjectsManager>())),
                                    at(as(Global::get<NetWorkManager>())),
                                    at(as(QZNetLib::MessagePump::Instance())),
                                    at(as(QZNetLib::NetMsgDispatch::Instance())),
                                    at(as(Global::get<UIManager>())),
                                    at(as(Global::get<PreloadManager>())),
                                    at(as(Global::get<DialogManager>())),
                                    at(as(Global::get<BattleManager>())),
                                    at(as(Global::get<BuildingManager>())),
                                    at(as(Global::get<ConstructQueueManager>())),
                                    at(Global::get<EventCenterManager>()),
                                    at(as(Global::get<SimpleWndManager>())),
                                    at(as(Global::get<TechManager>())),
                                    at(as(Global::get<SlgEffectManager>())),
                                    at(as(Global::get<CampManager>())),
                                    at(as(Global::get<LeagueManager>())),
                                    at(as(Global::get<LeagueWarManager>())),
                                    at(as(Global::get<LeagueWarMsgManager>())),
                                    at(as(Global::get<MainLandManager>()))};
    EXPECT_EQ(order.front(), 0);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    EXPECT_EQ(order[7], order[6] + 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), -1), 0);
    // Outside developer mode there is no developer test manager.
    EXPECT_FALSE(Global::get<Testmanager>());
    EXPECT_EQ(static_cast<int>(list.size()), order.back() + 1);
    // a second start reuses the scheduler
    auto* before = Global::get<SchedulerManager>();
    gs->StartGame(true);
    EXPECT_EQ(Global::get<SchedulerManager>(), before);
}

TEST_F(GameStartTest, InDeveloperModeTheDeveloperTestManagerComesLast) {
    NetSettings::setDebugMode(true);
    makeGameStart()->StartGame(false);
    ASSERT_TRUE(Global::m_managerList);
    const auto& list = *Global::m_managerList;
    ASSERT_TRUE(Global::get<Testmanager>());
    EXPECT_EQ(list.back(), std::static_pointer_cast<IBaseManager>(Global::get<Testmanager>()));
}

// The battle flow is live after the start: its managers are in the registry, and what the flow and
// its scripts ask of the layers above is answered by them.
TEST_F(GameStartTest, StartPutsTheBattleFlowInTheRegistryAndAnswersItsHooks) {
    makeGameStart()->StartGame(false);
    ASSERT_TRUE(Global::get<BattleManager>());
    ASSERT_TRUE(Global::get<WorldObjectsManager>());
    ASSERT_TRUE(Global::get<PreloadManager>());
    ASSERT_TRUE(Global::get<LoadingManager>());

    // Outside a battle scene a script finds no root, and the player is not in battle.
    using Player = Services<PlayerServices>;
    EXPECT_EQ(ScenarioHooks::call("root", &ScenarioHost::battleRoot), nullptr);
    EXPECT_FALSE(Player::call("battle", &PlayerServices::isInbattleScene));
    Global::get<BattleManager>()->m_statu = BattleMgrStatu::FIGHTING;
    EXPECT_TRUE(Player::call("battle", &PlayerServices::isInbattleScene));
    Global::get<BattleManager>()->m_statu = BattleMgrStatu::NULL_STATU;

    // A script's tutorial dialogue that starts no guide lets the script go on at once.
    bool finished = false;
    ScenarioHooks::call("guide", &ScenarioHost::triggerGuide, 1, [&] { finished = true; });
    EXPECT_TRUE(finished);
    // The script's cue to bring back the hidden units is the battle manager's; without a battle it
    // only logs.
    ASSERT_TRUE(ScenarioHooks::has(&ScenarioHost::scenarioShow));
    ScenarioHooks::call("hidden units", &ScenarioHost::scenarioShow);

    // The tips of attribute effects (type 1) read the item rules' texts, not the stand-ins.
    ASSERT_TRUE(Services<BattleTipHooks>::has(&BattleTipHooks::getAttrEffectStr));
    struct Tip {
        int32_t type;
        std::vector<int32_t> args;
        int32_t argIndex;
        std::string expected;
    };
    for (const Tip& t : {Tip{1,
                             {12, -25, 105, 30},
                             -1,
                             ItemUtil::getAttrEffectStr(12, -25) + "," + ItemUtil::getAttrEffectStr(105, 30)},
                         Tip{1, {12, -25}, 0, ItemUtil::getAttrOnlyStr(12)},
                         Tip{1, {12, 125}, 1, "+12.5%"}, // a percentage key of the item rules
                         Tip{1, {11, 125}, 1, "+125"}}) {
        EXPECT_EQ(BattleEffectManager::getEffectArgDesc(t.type, t.args, t.argIndex), t.expected)
            << t.type << " " << t.argIndex;
    }
    EXPECT_NE(BattleEffectManager::getEffectArgDesc(1, {12, -25}, -1), "12 -25");

    // The battle's scene-change overlay is the loading manager's scene-change job, map id and all.
    using Flow = Services<BattleFlowServices>;
    Flow::call("loading", &BattleFlowServices::showLoading, static_cast<int32_t>(LoadingType::CHANGE_SCENE), 7);
    const auto& jobs = Global::get<LoadingManager>()->getLoading();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].p_type, LoadingType::CHANGE_SCENE);
    EXPECT_EQ(argAt<int32_t>(jobs[0].p_args, 0), 7);
    Flow::call("loading", &BattleFlowServices::hideLoading, static_cast<int32_t>(LoadingType::CHANGE_SCENE));
    EXPECT_TRUE(Global::get<LoadingManager>()->getLoading().empty());

    // Before the player is known the role id is none; the tables are the loaded ones.
    EXPECT_FALSE(PlayerIds::role().known());
    EXPECT_TRUE(Flow::call("tables", &BattleFlowServices::battleTables));
}

// The chat is live after the start: its managers, the voice input on the start object with its
// recogniser, and the chat and inspection windows open by name.
TEST_F(GameStartTest, StartPutsTheChatInTheRegistry) {
    makeGameStart()->StartGame(false);
    for (int i = 0; i < 5; ++i) {
        frame(); // the interface loads, then the start steps run
    }
    EXPECT_TRUE(Global::get<ChatManager>());
    EXPECT_TRUE(Global::get<BroadCastManager>());
    ASSERT_TRUE(Global::get<VoiceChatInput>());
    EXPECT_TRUE(Global::get<VoiceChatInput>()->device());
    // A second registration of a name is refused.
    for (const char* name : {"ChatWnd", "CheckRoleWnd"}) {
        EXPECT_FALSE(Global::get<PopWindowManager>()->registFunc(
            name, [](const std::vector<engine::GameObject*>&, const Args&) -> BaseWnd* { return nullptr; },
            [](const Args&) {}))
            << name;
    }
}

TEST_F(GameStartTest, RestartDropsEveryManagerAndStartsAFreshSet) {
    // Without the in-game update the new start follows 0.1 s after the clean-up.
    AppConfig::IS_NEED_UPDATE = false;
    GameStart* gs = makeGameStart();
    gs->StartGame(false);
    const size_t managersAfterFirstStart = Global::m_managerList->size();
    auto oldBus = Global::get<EventCenterManager>();
    auto oldSound = m_sound;
    engine::Ref<SchedulerManager> oldScheduler = Global::get<SchedulerManager>();
    int jobRuns = 0;
    Global::get<SchedulerManager>()->register_([&](int32_t, int32_t) { ++jobRuns; }, 0, false);
    frame();
    EXPECT_EQ(jobRuns, 1);

    gs->restartGame(false);
    EXPECT_EQ(Global::gameState, GameState::STOP);
    frame(); // the login scene loads; the old scheduler is stopped
    EXPECT_EQ(jobRuns, 1);
    frame();
    EXPECT_FALSE(oldScheduler);
    EXPECT_EQ(gs->startCount(), 1);
    for (int i = 0; i < 10 && gs->startCount() < 2; ++i) {
        frame(50);
    }
    ASSERT_TRUE(Global::get<SchedulerManager>());
    EXPECT_EQ(Global::gameState, GameState::LOADING);
    EXPECT_NE(Global::get<EventCenterManager>(), oldBus);
    EXPECT_NE(m_sound, oldSound);
    EXPECT_EQ(gs->startCount(), 2);
    EXPECT_EQ(Global::m_managerList->size(), managersAfterFirstStart);
    EXPECT_TRUE(Global::get<HttpClientManager>());
    EXPECT_EQ(engine::Engine::instance().activeScene()->name(), "Login");
    EXPECT_TRUE(GameStart::Instance()); // survives the scene change
    frame();
    EXPECT_EQ(jobRuns, 1); // the old job went with the old scheduler
}

// Every manager field, as the address of what it holds (none when empty).
std::vector<std::pair<std::string_view, const void*>> managerFields() {
    return {
#define KT_GLOBAL_MANAGER(Type, field) {#field, static_cast<const void*>(Global::field.get())},
#define KT_GLOBAL_BEHAVIOUR(Type, field)
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR
    };
}

// The fields that hold one of `dropped`.
std::string fieldsHolding(const std::set<const void*>& dropped) {
    std::string found;
    for (const auto& [field, held] : managerFields()) {
        if (held && dropped.count(held)) {
            found += " " + std::string(field);
        }
    }
    return found;
}

// After the restart's clean-up every way to a manager reaches a live one: get() none or the new
// one, use() a fresh one that the next set-up keeps (and the next clean-up drops), and no field
// holds a manager the clean-up dropped, while the new start runs and after it.
TEST_F(GameStartTest, AfterARestartNoCallerReachesADroppedManager) {
    AppConfig::IS_NEED_UPDATE = false;
    GameStart* gs = makeGameStart();
    gs->StartGame(false);
    ASSERT_TRUE(Global::m_managerList);
    // Held, so that no new manager takes the address of a dropped one.
    const std::vector<std::shared_ptr<IBaseManager>> first = *Global::m_managerList;
    std::set<const void*> dropped;
    for (const auto& m : first) {
        if (m) {
            dropped.insert(dynamic_cast<const void*>(m.get()));
        }
    }
    const std::shared_ptr<EventCenterManager> oldBus = Global::get<EventCenterManager>();
    ASSERT_TRUE(oldBus);
    ASSERT_TRUE(dropped.count(oldBus.get()));

    gs->restartGame(false);
    for (int i = 0; i < 5 && Global::m_managerList; ++i) {
        frame();
    }
    ASSERT_FALSE(Global::m_managerList) << "the clean-up has run";
    ASSERT_EQ(gs->startCount(), 1) << "the new start has not";
    EXPECT_TRUE(oldBus->dropped());
    EXPECT_EQ(fieldsHolding(dropped), "");
    EXPECT_FALSE(Global::get<EventCenterManager>());
    // A late caller that must be answered (a city event between the clean-up and the new start).
    EventCenterManager& bus = Global::use<EventCenterManager>();
    EXPECT_NE(&bus, oldBus.get());
    EXPECT_EQ(Global::get<EventCenterManager>().get(), &bus);

    for (int i = 0; i < 10 && gs->startCount() < 2; ++i) {
        frame(50);
    }
    ASSERT_EQ(gs->startCount(), 2);
    EXPECT_EQ(fieldsHolding(dropped), "");
    EXPECT_EQ(Global::get<EventCenterManager>().get(), &bus) << "the new set-up keeps the one made meanwhile";
    EXPECT_EQ(EventCenterManager::Instance().get(), &bus);
    const auto& list = *Global::m_managerList;
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const auto& m) { return m.get() == &bus; }))
        << "and the next clean-up drops it with the rest";
}

TEST_F(GameStartTest, CleanUpResetsTablesOnlyWhenTheTableManagerIsSet) {
    auto wired = GameHook::tableReset();
    int resets = 0;
    GameHook::setTableReset([&] { ++resets; });
    GameHook::initMgr();
    Global::slot<GameProtoManager>().reset();
    GameHook::doClean();
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(Global::m_managerList);
    GameHook::initMgr(); // fills the table manager again
    ASSERT_TRUE(Global::get<GameProtoManager>());
    GameHook::doClean();
    EXPECT_EQ(resets, 1);
    GameHook::setTableReset(wired);
}

} // namespace

namespace kt {
namespace {

TEST_F(GameStartTest, BackKeyPauseResumeAndQuitFollowTheGameState) {
    std::vector<std::string> seen;
    auto& hooks = Services<GameStartServices>::get();
    bool channelExits = false;
    hooks.exitgameHook = [&] { return channelExits; };
    hooks.applicationPauseHook = [&](bool paused) { seen.push_back(paused ? "pause" : "resume"); };
    hooks.applicationExitHook = [&] { seen.push_back("exit hook"); };
    GameStart* gs = makeGameStart();
    gs->StartGame(false);

    // The back key asks before quitting; while the prompt is marked as showing, and the channel
    // handles the exit itself, nothing more opens.
    channelExits = true;
    engine::Input::pressKey(engine::KeyCode::Escape);
    frame();
    EXPECT_FALSE(gs->isExitShow());
    channelExits = false;
    engine::Input::pressKey(engine::KeyCode::Escape);
    frame();
    EXPECT_TRUE(gs->isExitShow());

    // Pausing and resuming, as the system reports them, count only in the game, once per change.
    Global::gameState = GameState::LOGIN;
    engine::Application::setPaused(true);
    engine::Application::setPaused(false);
    EXPECT_TRUE(seen.empty());
    Global::gameState = GameState::GAMING;
    engine::Application::setPaused(true);
    engine::Application::setPaused(true);
    engine::Application::setPaused(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume"}));

    gs->OnApplicationQuit();
    EXPECT_EQ(seen.back(), "exit hook");
    EXPECT_EQ(Global::gameState, GameState::STOP);
    Services<GameStartServices>::reset();
}

TEST_F(GameStartTest, TheStartStepsStartTheConstructQueuesPoll) {
    makeGameStart()->StartGame(false);
    ASSERT_TRUE(Global::get<ConstructQueueManager>());
    for (int i = 0; i < 20 && Global::get<ConstructQueueManager>()->handle() == 0; ++i) {
        frame(50);
    }
    EXPECT_NE(Global::get<ConstructQueueManager>()->handle(), 0);
}

} // namespace

} // namespace kt

namespace kt {
namespace {

// The restart on the running launcher and the shipped content, as the language, account and logout
// windows and a kick-out ask for it.
class LauncherRestartTest : public testing::LauncherTest {
protected:
    // The roots named "UIRoot" in every scene, the kept ones included.
    static std::vector<engine::GameObject*> interfaceRoots() {
        std::vector<engine::GameObject*> found;
        auto scan = [&found](const engine::Scene* scene) {
            for (size_t i = 0; scene && i < scene->rootCount(); ++i) {
                if (scene->root(i)->name() == "UIRoot") {
                    found.push_back(scene->root(i));
                }
            }
        };
        const engine::Engine& eng = engine::Engine::instance();
        scan(eng.dontDestroyScene());
        for (const auto& s : eng.scenes()) {
            scan(s.get());
        }
        return found;
    }
    static engine::GameObject* topOf(engine::GameObject* go) {
        while (go && go->parent()) {
            go = go->parent();
        }
        return go;
    }
    static bool startedAndLoaded(int starts) {
        return GameStart::Instance() && GameStart::Instance()->startCount() == starts &&
               Global::get<GameProtoManager>() && Global::get<GameProtoManager>()->isInitComplete();
    }
    std::string labelText(std::string_view path) const {
        engine::GameObject* go = loadScreen(path);
        auto* label = go ? go->findComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
};

TEST_F(LauncherRestartTest, TheNewStartShowsTheLoadingScreenAndItsManagersBindToOneNewInterfaceRoot) {
    configure("CONFIG_OF_DEFAULT_CDN_URL = https://cdn.test/res;\n");
    boot();
    ASSERT_TRUE(runUntil([] { return startedAndLoaded(1); }));
    ASSERT_EQ(interfaceRoots().size(), 1u);
    engine::Ref<engine::GameObject> oldRoot(interfaceRoots()[0]);
    engine::Ref<engine::GameObject> oldLoadScreen(engine::GameObject::Find("DefalutLoad"));
    GameLauncher* running = launcher();

    GameStart::Instance()->restartGame(false);
    ASSERT_TRUE(runUntil([] { return startedAndLoaded(2); }));
    EXPECT_EQ(launcher(), running) << "the launcher that started the game runs on";
    EXPECT_FALSE(oldRoot);
    const std::vector<engine::GameObject*> roots = interfaceRoots();
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_TRUE(Global::get<UIManager>() && Global::get<UIManager>()->wndLayer);
    EXPECT_EQ(topOf(Global::get<UIManager>()->wndLayer.get()), roots[0]);
    ASSERT_TRUE(Global::get<SoundManager>() && Global::get<SoundManager>()->sceneSource());
    EXPECT_EQ(topOf(Global::get<SoundManager>()->sceneSource()->gameObject()), roots[0]);

    // The login scene's loading screen is the launcher's again: the bar shows the new start's
    // progress, the status line its texts, and the version check showed the version.
    EXPECT_FALSE(oldLoadScreen);
    ASSERT_NE(loadScreen("par/parBg/parSp"), nullptr);
    EXPECT_GT(launcher()->getLoadPercent(), 0.0f);
    EXPECT_EQ(loadScreen("par/parBg/parSp")->findComponent<engine::ui::UIProgressBar>()->value(),
              launcher()->getLoadPercent());
    launcher()->setLoadText("loading again");
    EXPECT_EQ(labelText("par/parBg/LoadingTextLable"), "loading again");
    EXPECT_TRUE(loadScreen("version")->activeSelf());
    EXPECT_EQ(labelText("version"), "v:2.0.0.1");
}

} // namespace
} // namespace kt
