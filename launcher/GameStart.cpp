#include "launcher/GameStart.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/GameProtoManager.h"
#include "core/web/WWWLoader.h"
#include "engine/Engine.h"
#include "launcher/CoreWiring.h"
#include "launcher/GameHook.h"
#include "net/HttpClientManager.h"
#include "platform/AnalyticsEvents.h"

#include <vector>

namespace kt {
namespace {
std::vector<GameStart::StartStep>& startSteps() {
    static std::vector<GameStart::StartStep> steps;
    return steps;
}
} // namespace

void GameStart::addStartStep(StartStep step) {
    startSteps().push_back(std::move(step));
}
void GameStart::clearStartSteps() {
    startSteps().clear();
}

void GameStart::_Awake() {
    wireCoreServices();
    s_instance = engine::Ref<GameStart>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    // The web loader and the asset manager live on this object across every restart; the asset
    // manager puts itself and the resource index in the registry.
    Global::install(gameObject()->GetOrAddComponent<WWWLoader>());
    gameObject()->GetOrAddComponent<AssetManager>();
}

void GameStart::_OnDestroy() {
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

void GameStart::appsflyer_log_once(const std::string& eventName) {
    AppsFlyerUtilsExt::log_once(eventName);
}

void GameStart::appsflyer_log_repeate(const std::string& eventName) {
    AppsFlyerUtilsExt::log_repeate(eventName);
}

void GameStart::StartGame(bool restart) {
    if (!restart) {
        appsflyer_log_once("app_entergame");
    }
    Global::install(gameObject()->GetOrAddComponent<SchedulerManager>())->start();
    Global::install(gameObject()->GetOrAddComponent<HttpClientManager>());
    GameHook::initMgr();
    Global::gameState = GameState::LOADING;
    ++m_startCount;
    LoggerHelper::InfoF("game {}: {} managers set up", restart ? "restarted" : "started",
                        Global::m_managerList ? Global::m_managerList->size() : 0);
    if (Global::gameProtoMgr) {
        Global::gameProtoMgr->initAllTables(
            [] {
                LoggerHelper::InfoF("configuration tables loaded: {}",
                                    Global::gameProtoMgr ? Global::gameProtoMgr->tableCount() : 0);
            },
            nullptr);
    }
    for (auto& step : startSteps()) {
        try {
            step(restart);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "start-up step");
        }
    }
}

void GameStart::restartGame(bool kickedOut) {
    if (m_restarting) {
        return;
    }
    m_restarting = true;
    LoggerHelper::InfoF("restarting the game{}", kickedOut ? " (kicked out)" : "");
    Global::gameState = GameState::STOP;
    if (auto* s = Global::schedulerMgr.get()) {
        s->stop();
    }
    StopAllCoroutines();
    engine::Engine::instance().replaceScenes("Login", 1);
    // The login scene is in place on the next frame; the clean-up and the new start follow then.
    bool waited = false;
    StartCoroutine([this, waited]() mutable -> engine::Yield {
        if (!waited) {
            waited = true;
            return engine::Yield::nextFrame();
        }
        if (auto* s = Global::schedulerMgr.get()) {
            // Immediately, so that the new start makes a fresh scheduler instead of reusing it.
            engine::Object::DestroyImmediate(s);
        }
        Global::schedulerMgr.reset();
        if (auto* h = Global::httpClietnMgr.get()) {
            engine::Object::DestroyImmediate(h);
        }
        Global::httpClietnMgr.reset();
        GameHook::doClean();
        m_restarting = false;
        StartGame(true);
        return engine::Yield::done();
    });
}

} // namespace kt
