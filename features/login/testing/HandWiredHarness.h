#pragma once
// The older boot of a few end-to-end tests that the client harness (tools/peer/testing/
// ClientHarness.h) does not serve yet: the client stack with the login road's managers, wired by
// the test itself, against the loopback peer on the virtual clock, booted through the login road's
// entry. New tests use the client harness; the tests here move to it and this file goes.
#include "core/Global.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/LanguageManager.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/PlayerPrefs.h"
#include "features/login/LoadingManager.h"
#include "features/login/LoginData.h"
#include "features/login/LoginManager.h"
#include "features/login/LoginRegistGiftManager.h"
#include "features/login/LoginRoad.h"
#include "features/login/LoginServices.h"
#include "features/login/LoginSetup.h"
#include "features/login/NoticeManager.h"
#include "features/login/PasswordSeal.h"
#include "features/login/ServerDataTimeManager.h"
#include "features/login/ServerListManager.h"
#include "features/login/testing/KeyTexts.h"
#include "net/HostUtil.h"
#include "net/HttpClientManager.h"
#include "net/MessagePump.h"
#include "net/NetHooks.h"
#include "net/NetMsgDispatch.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "net/testing/NetStackReset.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/WorldAnswers.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/LowerLayerHooks.h"
#include "ui/windows/UIServices.h"
#include "world/scene/SceneManager.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kt::testing {

class HandWiredHarness : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        assets->defaultFixture.clear(); // blank layouts: nodes appear as the code asks for them
        showKeysAsTexts();
        Services<NetHooks>::reset();
        Services<LoginHooks>::reset();
        NetSettings::reset();
        ServerGateMgr::Instance().reset();
        PlatformManager::Instance().resetForTests();
        PlatformBaseManager::Instance().resetForTests();
        PasswordSeal::reset();
        engine::PlayerPrefs::DeleteAll();
        LoginData::reloadForTests();
        // The device's identifier, as the activity gives it on the phone.
        UtilsGame::resetIdentity();
        Services<DeviceIdSources>::get().activityUUID = [] { return std::optional<std::string>("harness-device-1"); };

        peer = std::make_unique<peer::GameServerPeer>(NetSettings::commandKey());
        channels = std::make_unique<peer::ChannelServices>(NetSettings::signSalt());
        channels->install(*peer);
        login = std::make_unique<peer::LoginServices>(world, NetSettings::loginSignSalt());
        login->install(*peer);
        logUploads = std::make_unique<peer::LogUploadAnswers>();
        logUploads->install(*peer);
        ASSERT_TRUE(peer->start());
        configure();
    }

    void TearDown() override {
        quiesceNet();
        peer->stop();
        for (auto& m : *Global::m_managerList) {
            m->doClean();
        }
        resetNetStack();
        Services<LoginHooks>::reset();
        PlatformManager::Instance().resetForTests();
        PlatformBaseManager::Instance().resetForTests();
        PasswordSeal::reset();
        UtilsGame::resetIdentity();
        WndTest::TearDown();
    }

    // The packaged configuration's keys, each address naming the test's own peer.
    void configure() {
        auto& cfg = ConfigFileParser::Instance();
        cfg.clear();
        const std::string base = peer->baseUrl();
        const std::pair<const char*, std::string> values[] = {
            {"IS_DEBUG", "1"},
            {"CONFIG_OF_PLATFORM_NAME", "Test"},
            {"CONFIG_OF_CHANNEL_NAME", "ketravo_test"},
            {"CONFIG_OF_SERVER_LIST_DOWNLOAD_ADDR", base + "/serverlist"},
            {"CONFIG_OF_REVIEW_SERVER_LIST_ADDR", base + "/serverlist/review"},
            {"CONFIG_OF_GET_SERVER_LIST_WITH_ROLE_URL", base + "/serverlist/roles?from=client"},
            {"CONFIG_OF_GET_LAST_SERVER_URL", base + "/serverlist/last?from=client"},
            {"CONFIG_OF_SEND_ACCOUNT_SELECT_SERVER_URL", base + "/serverlist/select?from=client"},
            {"CONFIG_OF_ACCOUNT_SERVER", base},
            {"CONFIG_OF_ANNOUNCEMENT_REQUEST_URL", base + "/announcement?server="},
            {"CONFIG_OF_CHECK_SERVER_GATE", base + "/getgatev2"},
            {"CONFIG_OF_UPLOAD_DEVICE_URL", base + "/device/report"},
            {"CONFIG_OF_PUSH_SERVER_URL", base + "/push"},
            {"CONFIG_OF_LOG_FILE_UPLOAD_URL", base + peer::LogUploadAnswers::PATH},
        };
        for (const auto& [k, v] : values) {
            cfg.addValue("SETTING", k, v);
        }
        // As the launcher does once the package's configuration is read.
        NetSettings::adoptPackagedDebugMode();
        peer->setGateList(R"({"isopen":"0","gates":[]})");
    }

    // A channel adapter of the given kind becomes current (the test channel unless told).
    void useChannel(std::shared_ptr<PlatformBase> adapter) {
        PlatformManager::Instance().install(std::move(adapter));
        m_channelSet = true;
    }

    void addSetUp(std::function<void()> step) { m_setUps.push_back(std::move(step)); }

    // The session's managers as the game start makes them, then the login road's entry.
    void boot() {
        if (!m_channelSet) {
            useChannel(std::make_shared<PlatformTest>());
        }
        engine::GameObject* host = scheduler->gameObject();
        loader = host->AddComponent<WWWLoader>();
        Global::loader = engine::Ref<WWWLoader>(loader);
        Global::httpClietnMgr = engine::Ref<HttpClientManager>(host->AddComponent<HttpClientManager>());
        Global::install<FlyWordManager>();
        Global::install<DialogManager>();
        Global::install<LoadingManager>();
        Global::netWorkMgr = NetWorkManager::Instance();
        Global::install<ServerListManager>();
        Global::install<NoticeManager>();
        Global::install<ServerDataTimeManager>();
        Global::install<LoginManager>();
        Global::install<LoginRegistGiftManager>();
        installLowerLayerHooks();
        installLoginServices();
        // Delayed calls of the login road run on the web loader's object, as on the game start's.
        Services<UIFactories>::get().gameStart = [this]() -> KetravoBehaviour* { return loader; };
        overlayTemplate = engine::PrefabIO::blank("Prefabs/UI/Loading/LoadingWnd.prefab");
        Global::loadingMgr->createLoadingLayer(overlayTemplate.get());
        m_stepConn = loginManager().onStep.connect(*loader, [this](const std::string& s) { steps.push_back(s); });
        for (auto& s : m_setUps) {
            s();
        }
        startLoginRoad();
    }

    // Frames of virtual time (`stepMs` each), with a short real pause so that loopback answers
    // arrive, until `pred` holds or `realMs` of wall time pass.
    bool runUntil(const std::function<bool()>& pred, int realMs = 3000, double stepMs = 50.0) {
        const auto start = std::chrono::steady_clock::now();
        while (!pred()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(realMs)) {
                return false;
            }
            frame(stepMs);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    bool loggedIn() {
        std::lock_guard lock(world.mu);
        return Global::gameState == GameState::GAMING && world.worldInits > 0;
    }
    bool bootToWorld(int realMs = 3000) {
        boot();
        return runUntil([this] { return loggedIn(); }, realMs);
    }
    // In the main city: the game runs, scene 10002 is the current one, no scene load is under way
    // and the scene-change overlay is gone.
    bool inMainCity() {
        return Global::gameState == GameState::GAMING && sceneManager().SceneId() == 10002 &&
               !sceneManager().isLoading() && !loadingManager().isInSceneLoading() && m_cityShown && m_cityShown();
    }
    // Boots to the main city: `worldEntry` installs the world map's managers and answers (the
    // world map's testing/WorldEntry.h gives the game start's), `shown` says when the city show
    // has ended (the world manager's own word). The peer sends the map the role joins and the
    // technologies as well.
    bool bootToCity(const std::function<void()>& worldEntry, std::function<bool()> shown, int realMs = 5000) {
        worldAnswers = std::make_unique<peer::WorldAnswers>(*peer, &world);
        techAnswers = std::make_unique<peer::TechAnswers>(*peer, &world);
        m_cityShown = std::move(shown);
        addSetUp(worldEntry);
        boot();
        if (!runUntil([this] { return inMainCity(); }, realMs)) {
            return false;
        }
        // The requests of the entry answered too, so that no connection holds the peer's stop.
        runUntil([this] { return !Global::httpClietnMgr->inFlight() && loader->inFlight() == 0; }, 1000);
        return true;
    }
    bool hasStep(const std::string& s) const {
        for (const auto& x : steps) {
            if (x.find(s) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The road's steps so far, for failure messages.
    std::string trace() const {
        std::string out;
        for (const auto& x : steps) {
            out += "  " + x + "\n";
        }
        return out;
    }
    bool wndOpen(std::string_view name) { return pw->isOpen(name); }
    int requestsTo(const std::string& path) {
        std::lock_guard lock(world.mu);
        int n = 0;
        for (const auto& r : world.requests) {
            n += r.path == path ? 1 : 0;
        }
        return n;
    }
    std::vector<uint32_t> postedIds() {
        std::vector<uint32_t> ids;
        for (const auto& rq : peer->requests()) {
            ids.insert(ids.end(), rq.ids.begin(), rq.ids.end());
        }
        return ids;
    }

    peer::PeerWorld world;
    std::unique_ptr<peer::GameServerPeer> peer;
    std::unique_ptr<peer::ChannelServices> channels;
    std::unique_ptr<peer::LoginServices> login;
    std::unique_ptr<peer::LogUploadAnswers> logUploads;
    std::unique_ptr<peer::WorldAnswers> worldAnswers;
    std::unique_ptr<peer::TechAnswers> techAnswers;
    WWWLoader* loader = nullptr;
    engine::AssetRef<engine::GameObject> overlayTemplate;
    std::vector<std::string> steps;

private:
    std::vector<std::function<void()>> m_setUps;
    engine::Connection m_stepConn;
    bool m_channelSet = false;
    std::function<bool()> m_cityShown;
};

} // namespace kt::testing
