#pragma once
// The one client test harness: the whole client as the launcher composes it (the core services and
// every feature's set-up entry, the registry's managers made by the game start, its start steps)
// on the window framework's blank layouts, with the package's own configuration whose server
// addresses name the loopback peer, stepped on the virtual clock. It boots through the game start
// to "logged in, world initialised", or on to "in the main city". The test arranges the peer's
// world before booting and inspects it after; `addSetUp` steps run once the client is wired, before
// the game starts (answers a test adds, or a manager of its own in place of the registry's).
#include "core/AppServices.h"
#include "core/Global.h"
#include "core/ServiceCatalog.h"
#include "core/assets/AssetManager.h"
#include "core/assets/ResourceManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/LanguageManager.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITweener.h"
#include "features/city/map/BuildingEntries.h"
#include "features/login/LoginServices.h"
#include "features/login/LoginSetup.h"
#include "features/login/account/PasswordSeal.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/login/LoginRegistGiftManager.h"
#include "features/login/login/LoginRoad.h"
#include "features/login/notices/NoticeManager.h"
#include "features/login/notices/NoticeWnd.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "features/player/KeyedSaves.h"
#include "features/world_map/WorldManager.h"
#include "launcher/ClientWiring.h"
#include "launcher/GameStart.h"
#include "launcher/LauncherSetup.h"
#include "net/HostUtil.h"
#include "net/HttpClientManager.h"
#include "net/MessagePump.h"
#include "net/NetHooks.h"
#include "net/NetMsgDispatch.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "net/testing/NetStackReset.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "protocol/connection.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/WorldAnswers.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/fly/FlyWordLabel.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/root/UIManager.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/LowerLayerHooks.h"
#include "ui/windows/UIServices.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kt::testing {

// The package's own configuration, read as the launcher reads it, every server address of it
// naming the given peer instead of the demo's.
inline std::string pointedAtPeer(std::string text, const std::string& base, const std::string& hostPort) {
    static const std::string demoBase = "http://127.0.0.1:18480";
    static const std::string demoHost = "127.0.0.1:18480";
    for (auto [from, to] : {std::pair<const std::string&, const std::string&>{demoBase, base},
                            std::pair<const std::string&, const std::string&>{demoHost, hostPort}}) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}
inline void configureForPeer(peer::GameServerPeer& peer) {
    auto& cfg = ConfigFileParser::Instance();
    cfg.clear();
    HostUtilInternal::table().hostDict.clear();
    const std::string base = peer.baseUrl();
    const std::string hostPort = std::string(peer::GameServerPeer::HOST) + ":" + std::to_string(peer.httpPort());
    for (const char* name : {"config.ini", "config_extend_en.ini"}) {
        const std::string path = kt::testing::contentDir() + "/" + name;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        cfg.parseWithFileContent(pointedAtPeer(text.str(), base, hostPort), path);
    }
    NetSettings::adoptPackagedDebugMode();
    HostUtilInternal::parserHost();
    peer.setGateList(R"({"isopen":"0","gates":[]})");
}

// The transport alone against the loopback peer, for the tests of one feature's requests and
// answers: the package's configuration pointed at the peer, read as the harness reads it, the web
// loader and the posted channel on the test's host object, the network manager pointed at the
// peer; and frames of virtual time kept in step with real time while the peer answers on its own
// thread.
class PeerSession {
public:
    // Before the feature's own wiring.
    void wire(engine::GameObject* host) {
        Services<NetHooks>::reset();
        NetSettings::reset();
        ServerGateMgr::Instance().reset();
        host->AddComponent<WWWLoader>();
        Global::install<HttpClientManager>(host->AddComponent<HttpClientManager>());
    }
    // After it: the peer started, the configuration pointed at it, and the network manager (made
    // here unless the test made it) connected to it. `beforeStart` may add HTTP routes, which the
    // peer takes only before it starts.
    bool startPeer(const std::function<void(peer::GameServerPeer&)>& beforeStart = {}) {
        if (!Global::get<NetWorkManager>()) {
            Global::install<NetWorkManager>();
        }
        peer = std::make_unique<peer::GameServerPeer>(NetSettings::commandKey());
        if (beforeStart) {
            beforeStart(*peer);
        }
        if (!peer->start()) {
            return false;
        }
        configureForPeer(*peer);
        // Without the game start nothing fetches the gate list; the package's developer mode
        // leaves the gates closed.
        ServerGateMgr::Instance().init({});
        Global::get<NetWorkManager>()->SetHttpServer(peer::GameServerPeer::HOST, std::to_string(peer->httpPort()));
        return true;
    }
    void tearDown() {
        quiesceNet();
        if (peer) {
            peer->stop();
        }
        resetNetStack();
    }

    // Runs frames (through `frame`, with the real time passed) until `pred` holds or the limit.
    static bool runRealTime(const std::function<void(double ms)>& frame, const std::function<bool()>& pred,
                            int realMs = 30000) {
        auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!pred()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            auto now = std::chrono::steady_clock::now();
            if (now - start > std::chrono::milliseconds(realMs)) {
                return false;
            }
            frame(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
        return true;
    }

    std::unique_ptr<peer::GameServerPeer> peer;
};

class ClientHarness : public WndTest {
protected:
    void SetUp() override {
        // Once the client is wired, each test starts from the wired hooks, whatever the tests since
        // left (each test's tear-down puts back the hooks it found).
        if (const auto& wired = wiredState()) {
            for (const auto& saved : wired->all) {
                saved.put();
            }
        }
        WndTest::SetUp();
        // Each boot starts on a fresh resource index, as a process does: the engine's reset between
        // tests drops the assets an earlier boot's records still name, which would then answer the
        // package's loose files as loaded already, with nothing.
        ResourceManager::resetInstance();
        assets->defaultFixture.clear(); // blank layouts: nodes appear as the code asks for them
        Services<NetHooks>::reset();
        Services<LoginHooks>::reset();
        NetSettings::reset();
        ServerGateMgr::Instance().reset();
        // The device's activity with none of an earlier test's scripted answers, as a process starts.
        AndroidBridge::resetForTests();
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
        beforePeerStart(*peer);
        ASSERT_TRUE(peer->start());
        configureForPeer(*peer);
    }

    void TearDown() override {
        if (m_application) {
            Services<AppServices>::install(*m_application);
        }
        // A test's own tear-down resets the hook structs it stood in for before it gets here; the
        // wired ones go back now, not at the next boot: a test in between may fill one hook of
        // such a struct, and the boot puts back only the structs that are wholly empty.
        if (const auto& wired = wiredState()) {
            ServiceCatalog::restoreEmptied(wired->all);
        }
        s_current = nullptr;
        // Windows a test left open close as a player would close them, so that their handlers
        // run now and not in the next test's first frame.
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->hideAll();
        }
        quiesceNet();
        peer->stop();
        for (auto& m : *Global::m_managerList) {
            m->doClean();
        }
        resetNetStack();
        Services<LoginHooks>::reset();
        AndroidBridge::resetForTests();
        PlatformManager::Instance().resetForTests();
        PlatformBaseManager::Instance().resetForTests();
        PasswordSeal::reset();
        UtilsGame::resetIdentity();
        // The resource index outlives the test and keeps each resource it loaded as loaded, while
        // the engine's reset destroys the objects; a later boot on the shipped content would get
        // a blank stand-in for each of them (its interface root among them), so the index goes too.
        ResourceManager::resetInstance();
        WndTest::TearDown();
        if (m_clockHeld) {
            engine::Time::useSystemWallClock();
            m_clockHeld = false;
        }
        // The hooks as the test found them: a plain test after this one starts on its own, not on
        // the client's wiring (every harness test puts the wiring back in its set-up).
        m_hooksBefore.restore();
    }

    // The device's wall clock stands at `seconds` (UTC) until the test ends, and moves on only by
    // `moveClockOn`, so that what the client counts down is the time the test lets pass; the
    // peer's answers are given the same second as their own clock.
    void holdClock(int64_t seconds) {
        engine::Time::setWallClock(seconds * 1000, 0);
        m_clockHeld = true;
    }
    static void moveClockOn(int32_t seconds) {
        engine::Time::setWallClock(engine::Time::utcNowMs() + int64_t{seconds} * 1000, 0);
    }

    // The push connection's address rides in the game server's next answer (the first, before the
    // boot), so that the server's own messages reach the client.
    void announcePushConnection() {
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }

    // HTTP answers a test adds: the peer takes routes only before it starts.
    virtual void beforePeerStart(peer::GameServerPeer&) {}

    // A channel adapter of the given kind becomes current (the test channel unless told).
    void useChannel(std::shared_ptr<PlatformBase> adapter) {
        PlatformManager::Instance().install(std::move(adapter));
        m_channelSet = true;
    }

    void addSetUp(std::function<void()> step) { m_setUps.push_back(std::move(step)); }

    // The game's restart swaps the scenes this fixture's own objects live in, so a harness test
    // cannot go through it: once the client is wired (at once, or at the boot), each restart the
    // client asks the application for (through the network's, the channel's or the features' own
    // way there) is recorded in `restarts()` with its kicked-out flag instead, until the test ends.
    void recordRestarts() {
        m_recordRestarts = true;
        if (gameStart) {
            holdRestarts();
        }
    }
    const std::vector<bool>& restarts() const { return m_restarts; }

    // The packaged welcome tutorial starts on every entry to the main city and holds the windows
    // and pop-ups behind it, as it does for a player; a test of something else boots without its
    // trigger, a test of what the tutorial holds keeps it.
    void keepTutorial() { m_keepTutorial = true; }

    // Before `boot`: the client boots on the package's own content, as the launcher runs it. The
    // asset manager the game start makes serves every load from content/ (the interface root, the
    // windows' layouts, the scenes, models and effects), blank mode standing in for what content/
    // lacks as it does in a run; the fixture's interface root and layouts give way to the shipped
    // ones, which the window framework's tear-down then holds to their children.
    void useShippedContent() { m_shippedContent = true; }

    // The client wired as the launcher wires it, then the game start: the registry's managers in
    // the set-up order, the start steps, the tables and the login road.
    void boot() {
        if (!m_keepTutorial) {
            tables.feed(R"({"guide_trigger_config": {}})");
        }
        wire();
        if (!m_channelSet) {
            useChannel(std::make_shared<PlatformTest>());
        }
        // The package's tables, as the game start reads them.
        engine::Application::setResourcesPath(kt::testing::contentDir());
        engine::GameObject* host = scheduler->gameObject();
        gameStart = host->AddComponent<GameStart>();
        if (m_shippedContent) {
            Services<UIAssets>::install(wiredState()->assets);
            // The game start's own interface root takes the fixture's place.
            engine::Object::DestroyImmediate(rootGo);
            rootGo = nullptr;
        } else if (AssetManager* am = AssetManager::Instance()) {
            // The framework's blank layouts stand for the packaged interface: the game start finds
            // no asset manager and starts on the fixture's interface root.
            engine::Object::DestroyImmediate(am);
        }
        loader = host->GetComponent<WWWLoader>();
        s_current = this;
        gameStart->StartGame(false);
    }

    // Frames of virtual time (`stepMs` each), with a short real pause so that loopback answers
    // arrive, until `pred` holds or `realMs` of wall time pass.
    bool runUntil(const std::function<bool()>& pred, int realMs = 15000, double stepMs = 50.0) {
        return framesUntil(pred, realMs, stepMs, false);
    }

    // Frames of one battle step each until `pred` holds or `realMs` of wall time pass. The battle
    // runs on the client, so the real pause that lets loopback answers arrive is taken only while
    // a request is out: a whole battle is thousands of frames.
    bool playBattle(const std::function<bool()>& pred, int realMs = 60000) {
        return framesUntil(pred, realMs, BATTLE_STEP_MS, true);
    }
    bool framesUntil(const std::function<bool()>& pred, int realMs, double stepMs, bool pauseOnlyForRequests) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!pred()) {
            const auto now = std::chrono::steady_clock::now();
            if (now - start > std::chrono::milliseconds(realMs)) {
                return false;
            }
            frame(waitingStep(stepMs, std::chrono::duration<double, std::milli>(now - last).count()));
            last = now;
            observeOpens();
            observeTips();
            if (!pauseOnlyForRequests || requestOut()) {
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        }
        return true;
    }
    static constexpr double BATTLE_STEP_MS = 30.0;
    // How long the client's clock runs on while it waits for the peer before it keeps to the wall
    // clock: longer than a loopback answer takes on an idle machine, well short of the 10 s after
    // which the client gives a post up.
    static constexpr double WAIT_GRACE_MS = 2000.0;
    // The frame's time: `stepMs`, but while the client has waited for the peer longer than the
    // grace, no more than the wall clock took. The peer answers on threads of its own; frames of
    // virtual time that ran on while a busy machine held an answer up would make the client give
    // up a post the peer is answering, so a test's outcome would hang on the machine's load. A
    // peer told to answer late is waited for on the test's clock, as the test asks.
    double waitingStep(double stepMs, double realMsSinceLastFrame) {
        if (!requestOut()) {
            m_waitedMs = 0;
            return stepMs;
        }
        bool lateOnPurpose = peer && peer->httpFaults().delayMs > 0;
        {
            std::lock_guard lock(world.mu);
            lateOnPurpose = lateOnPurpose || world.probesHeld > 0;
        }
        const double step =
            m_waitedMs < WAIT_GRACE_MS || lateOnPurpose ? stepMs : std::clamp(realMsSinceLastFrame, 0.1, stepMs);
        m_waitedMs += step;
        return step;
    }
    bool requestOut() const {
        return (Global::get<HttpClientManager>() && Global::get<HttpClientManager>()->inFlight()) ||
               (loader && loader->inFlight() > 0);
    }

    bool loggedIn() {
        std::lock_guard lock(world.mu);
        return Global::gameState == GameState::GAMING && world.worldInits > 0;
    }
    // Logged in with the world initialised, and the entry that the initialisation starts (the main
    // city's scene change, its overlay, its requests) settled.
    bool bootToWorld(int realMs = 15000) {
        boot();
        return runUntil([this] { return loggedIn(); }, realMs) && runUntil([this] { return settled(); }, realMs) &&
               entryAtRest();
    }
    // What the first entry brings over the screen once it has shown the city: its announcements
    // come when their layout has loaded, and a player reads and closes them before touching
    // anything, whenever they come (unless the test keeps them, see keepAnnouncementsOpen).
    bool entryAtRest() {
        runUntil([] { return !Global::get<WorldManager>() || !Global::use<WorldManager>().isShowingCity(); }, 5000);
        runUntil([this] { return settled() && pw->queuedCount() == 0; }, 5000);
        return m_keepAnnouncements || closeLoginNotice();
    }
    bool settled() {
        const bool sceneDone = !Global::get<SceneManager>() || !Global::use<SceneManager>().isLoading();
        const bool overlayDone = !Global::get<LoadingManager>() || !Global::use<LoadingManager>().isInSceneLoading();
        // A tab's panel is queued on its tap and loaded on a later frame: until it shows, the page
        // is not the one the tab switches to.
        const bool panelsDone = !Global::get<AsynPanelManager>() || Global::use<AsynPanelManager>().queuedCount() == 0;
        return sceneDone && overlayDone && panelsDone && !Global::get<HttpClientManager>()->inFlight() &&
               loader->inFlight() == 0;
    }
    // In the main city: the game runs, scene 10002 is the current one, no scene load is under way
    // and the scene-change overlay is gone.
    bool inMainCity() {
        return Global::gameState == GameState::GAMING && Global::use<SceneManager>().SceneId() == 10002 &&
               !Global::use<SceneManager>().isLoading() && !Global::use<LoadingManager>().isInSceneLoading() &&
               m_cityShown && m_cityShown();
    }
    // Boots to the main city: `worldEntry` installs the world map's managers and answers (the
    // world map's testing/WorldEntry.h gives the game start's), `shown` says when the city show
    // has ended (the world manager's own word). The peer sends the map the role joins and the
    // technologies as well. `onTheWay`, when given, is what the player does on the road before
    // the city (the role creation of an account without a role), run once the boot has begun;
    // its false stops the boot there.
    bool bootToCity(const std::function<void()>& arrange, std::function<bool()> shown, int realMs = 30000,
                    const std::function<bool()>& onTheWay = {}) {
        worldAnswers = std::make_unique<peer::WorldAnswers>(*peer, &world);
        techAnswers = std::make_unique<peer::TechAnswers>(*peer, &world);
        m_cityShown = std::move(shown);
        if (arrange) {
            addSetUp(arrange);
        }
        boot();
        if (onTheWay && !onTheWay()) {
            return false;
        }
        if (!runUntil([this] { return inMainCity(); }, realMs)) {
            return false;
        }
        // The requests of the entry answered too, so that no connection holds the peer's stop.
        runUntil([this] { return !Global::get<HttpClientManager>()->inFlight() && loader->inFlight() == 0; }, 1000);
        return entryAtRest();
    }
    // The boots leave the announcements of the first entry open, for a test of them or of what
    // waits behind them.
    void keepAnnouncementsOpen() { m_keepAnnouncements = true; }
    // The harness's own start step, the last of the game start's: the registry is made, the login
    // road has not begun.
    void gameStarted() {
        m_stepConn =
            Global::use<LoginManager>().onStep.connect(*loader, [this](const std::string& s) { steps.push_back(s); });
        tables.overlay(); // the game start's loaded tables answer what the test did not feed
        if (m_recordRestarts) {
            holdRestarts();
        }
        for (auto& s : m_setUps) {
            s();
        }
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
    // The announcements a first entry to the city shows lie over the main screen and whatever
    // opens under them until the player reads them; the player closes them with their button, as
    // a tap. Nothing to do when none was opened.
    bool closeLoginNotice() {
        if (!wndOpen(WndNameDefine::NOTICE)) {
            return true;
        }
        NoticeManager& notices = Global::use<NoticeManager>();
        if (!runUntil([&] { return bool(notices.m_wnd); })) {
            ADD_FAILURE() << "the announcements did not show\n" << trace();
            return false;
        }
        if (!tap(notices.m_wnd->m_btnOk.get())) {
            return false;
        }
        if (!runUntil([&] { return !wndOpen(WndNameDefine::NOTICE) && !notices.m_wnd; })) {
            ADD_FAILURE() << "the announcements stayed open\n" << trace();
            return false;
        }
        return true;
    }
    // A player's tap on an object: a finger goes down at its screen point and a frame later up, and
    // the interface camera hands the touch to what its hit test answers there. As a player does,
    // the tap waits a little for the object to stand still and for what lies over it (a loading
    // screen, a window on its way out) to go; the test fails, and nothing is touched, when the hit
    // test still answers something else, since the tap would reach that instead.
    bool tap(engine::GameObject* go) { return tapAt(go, std::nullopt); }
    // The same tap, which says in `missed` why it touched nothing instead of failing the test.
    bool tap(engine::GameObject* go, std::string* missed) { return tapAt(go, std::nullopt, missed); }
    // A tap at a pixel that must land on `surface`: a touch area that picks what shows under the
    // finger itself (a book of the library room, an area of the world map).
    bool tapThrough(engine::GameObject* surface, engine::Vector2 at) { return tapAt(surface, at); }
    // The same tap, which says in `missed` why it touched nothing instead of failing the test.
    bool tapThrough(engine::GameObject* surface, engine::Vector2 at, std::string* missed) {
        return tapAt(surface, at, missed);
    }
    // A player's tap on an object of a scene, through the touch area over it that picks what lies
    // under the finger: the finger goes down where the scene's camera shows the object. The test
    // fails, and nothing is touched, when the camera does not show it.
    bool tapShown(engine::GameObject* surface, const engine::Camera* camera, engine::GameObject* go) {
        const std::optional<engine::Vector2> at = camera ? shownAt(*camera, go) : std::nullopt;
        if (!at) {
            ADD_FAILURE() << "the scene's camera does not show " << engine::ui::PlayerTap::pathOf(go);
            return false;
        }
        return tapThrough(surface, *at);
    }
    // Where a camera of the world shows an object, in pixels: its collider's centre, else its place;
    // none when it lies behind the camera or off the screen.
    static std::optional<engine::Vector2> shownAt(const engine::Camera& camera, const engine::GameObject* go) {
        if (!go) {
            return std::nullopt;
        }
        const engine::Vector3 vp = camera.WorldToViewportPoint(aimPoint(*go));
        if (!(vp.z > 0.0f) || vp.x < 0.0f || vp.x > 1.0f || vp.y < 0.0f || vp.y > 1.0f) {
            return std::nullopt;
        }
        return engine::Vector2{vp.x * static_cast<float>(engine::ui::Screen::width()),
                               vp.y * static_cast<float>(engine::ui::Screen::height())};
    }
    // The world point a finger aims at on an object of a scene: its collider's centre, else its place.
    static engine::Vector3 aimPoint(const engine::GameObject& go) {
        if (const auto* box = go.GetComponent<engine::ui::BoxCollider>()) {
            return go.transform()->TransformPoint(box->center());
        }
        return go.transform()->position();
    }
    // Waits, as a tap does, for the object to stand still where a finger can reach it (a window
    // sliding in, a list settling); false when it does not within the wait.
    bool atRest(engine::GameObject* go) {
        const engine::Ref<engine::GameObject> ref(go);
        return runUntil([&] { return ref && !moving(*ref) && engine::ui::PlayerTap::aim(ref.get()).lands; }, 3000);
    }
    // The fixture's held finger, which waits as a tap does for the object to stand still.
    bool fingerDown(engine::GameObject* go) {
        const engine::Ref<engine::GameObject> ref(go);
        runUntil([&] { return !ref || (!moving(*ref) && engine::ui::PlayerTap::aim(ref.get()).lands); }, 3000);
        if (!m_held.begin(ref.get())) {
            ADD_FAILURE() << m_held.missed();
            return false;
        }
        tapFrame();
        return true;
    }
    void fingerUp() {
        m_held.end();
        tapFrame();
    }
    // A player's drag: a finger goes down on `go` where a tap would, moves `by` pixels in `steps`
    // frames and lifts where it ended, and the interface camera hands the drag to what its hit test
    // answers where the finger went down. As a tap does, it waits a little for the object to stand
    // still; when the hit test still answers something else it touches nothing and fails the test,
    // or, given `missed`, says there why. `held` runs while the finger still rests where the drag
    // ended, before it lifts: what the drag moved, before the release lets it settle.
    bool drag(engine::GameObject* go, engine::Vector2 by, std::string* missed = nullptr, int steps = 8,
              int holdFrames = 0, const std::function<void()>& held = {}) {
        const engine::Ref<engine::GameObject> ref(go);
        runUntil([&] { return !ref || (!moving(*ref) && engine::ui::PlayerTap::aim(ref.get()).lands); }, 3000);
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(ref.get());
        if (!aim.lands) {
            const std::string why = !ref ? std::string("no object to drag")
                                         : "a drag from " + engine::ui::PlayerTap::pathOf(ref.get()) + " starts on " +
                                               engine::ui::PlayerTap::pathOf(aim.hit);
            if (missed) {
                *missed = why;
            } else {
                ADD_FAILURE() << why;
            }
            return false;
        }
        dragFrom(aim.at, by, steps, holdFrames, held);
        return true;
    }
    // A drag from a pixel over whatever lies there (a touch area that picks what is under the
    // finger itself), with a finger of its own. `holdFrames` keeps the finger still at the end
    // before it lifts, as a player who places a list rather than flicks it.
    void dragFrom(engine::Vector2 at, engine::Vector2 by, int steps = 8, int holdFrames = 0,
                  const std::function<void()>& held = {}) {
        steps = std::max(steps, 1);
        engine::ui::TouchInput::touchDown(DRAG_FINGER, at);
        tapFrame();
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            engine::ui::TouchInput::touchMove(DRAG_FINGER, {at.x + by.x * k, at.y + by.y * k});
            tapFrame();
        }
        for (int i = 0; i < holdFrames; ++i) {
            tapFrame();
        }
        if (held) {
            held();
        }
        engine::ui::TouchInput::touchUp(DRAG_FINGER, {at.x + by.x, at.y + by.y});
        tapFrame();
    }
    // Each open of the named window from now on, with its arguments, as the window manager queued
    // it while its layouts loaded (they arrive a frame later, so every open is seen).
    void watchOpens(std::string_view name) { m_watched.try_emplace(std::string(name)); }
    const std::vector<Args>& opensOf(std::string_view name) { return m_watched[std::string(name)].seen; }
    // Every floating tip shown since the boot, in order: the tip service shows each one as an
    // object on the message layer at once and drops it after its tween, so they are read each frame.
    const std::vector<std::string>& tipsShown() {
        observeTips();
        return m_tips;
    }
    bool tipSeen(const std::string& tip) {
        const auto& tips = tipsShown();
        return std::find(tips.begin(), tips.end(), tip) != tips.end();
    }
    std::string lastTip() {
        const auto& tips = tipsShown();
        return tips.empty() ? std::string() : tips.back();
    }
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

    GameStart* gameStart = nullptr;
    // The package's tables, a test's fed rows in place of theirs.
    Proto::testing::FedTables tables;
    peer::PeerWorld world;
    std::unique_ptr<peer::GameServerPeer> peer;
    // Virtual ms the client has waited for the peer without a break (see waitingStep).
    double m_waitedMs = 0;
    bool m_keepAnnouncements = false;
    std::unique_ptr<peer::ChannelServices> channels;
    std::unique_ptr<peer::LoginServices> login;
    std::unique_ptr<peer::LogUploadAnswers> logUploads;
    std::unique_ptr<peer::WorldAnswers> worldAnswers;
    std::unique_ptr<peer::TechAnswers> techAnswers;
    WWWLoader* loader = nullptr;
    std::vector<std::string> steps;

private:
    static constexpr int TAP_FINGER = 1;
    static constexpr int DRAG_FINGER = 3; // the held finger is 2
    // Whether the object, or what it stands on, is still on its way (a window sliding in, a row
    // unfolding, a list settling on a row).
    static bool moving(const engine::GameObject& go) {
        for (const engine::GameObject* g = &go; g; g = g->parent()) {
            for (const auto& c : g->components()) {
                const auto* t = dynamic_cast<const engine::ui::UITweener*>(c.get());
                if (t && t->enabled() && t->style == engine::ui::UITweener::Style::Once) {
                    return true;
                }
            }
        }
        return false;
    }
    bool tapAt(engine::GameObject* target, std::optional<engine::Vector2> at, std::string* missed = nullptr) {
        const engine::Ref<engine::GameObject> ref(target);
        const auto aim = [&] {
            return at ? engine::ui::PlayerTap::aim(ref.get(), *at) : engine::ui::PlayerTap::aim(ref.get());
        };
        runUntil([&] { return !ref || (!moving(*ref) && aim().lands); }, 3000);
        engine::ui::PlayerTap finger(TAP_FINGER);
        if (!(at ? finger.begin(ref.get(), *at) : finger.begin(ref.get()))) {
            if (missed) {
                *missed = finger.missed();
            } else {
                ADD_FAILURE() << finger.missed();
            }
            return false;
        }
        tapFrame();
        finger.end();
        tapFrame();
        return true;
    }
    void tapFrame() {
        frame();
        observeOpens();
        observeTips();
    }

    void holdRestarts() {
        if (!m_application) {
            m_application = Services<AppServices>::get();
        }
        Services<AppServices>::get().restartGame = [this](bool kickedOut) { m_restarts.push_back(kickedOut); };
    }

    // The launcher's composition runs once a program. The fixture's own resets between tests drop
    // the hooks it filled for the layers below, and tests reset the hook structs they stood in
    // for; so each later boot puts the wired ones back (a struct a test filled since is its own).
    struct Wired {
        UIFactories ui;
        UIServices uiServices; // the wiring's own hooks
        UIAssets assets;       // the wiring's asset hooks, which load through the asset manager
        NetHooks net;
        LoginHooks login;
        ServiceCatalog::Snapshot all;
        // The keyed answers the set-up registered (tip keys, tutorial targets, building taps),
        // which tests' own clean-ups drop with the rest.
        std::function<void()> tipsAndTargets;
        std::function<void()> buildingEntries;
    };
    static std::optional<Wired>& wiredState() {
        static std::optional<Wired> wired;
        return wired;
    }
    static void wire() {
        auto& wired = wiredState();
        // The framework's hooks are the wiring's alone: the fixture's doubles of them go, so that a
        // hook the wiring leaves empty says "unanswered: " as it does in a run.
        // The harness boots without the engine's asset store: the fixture's layouts serve every
        // load the framework asks for, in place of the asset manager the wiring points it at.
        const UIAssets fixtureAssets = Services<UIAssets>::get();
        if (!wired) {
            Services<UIServices>::reset();
            // The launcher's platform wiring, but with the harness's own device identifier.
            const auto deviceId = Services<DeviceIdSources>::get().activityUUID;
            wirePlatformServices();
            Services<DeviceIdSources>::get().activityUUID = deviceId;
            wireClient();
            const UIAssets wiredAssets = Services<UIAssets>::get();
            Services<UIAssets>::install(fixtureAssets);
            GameStart::addStartStep([](bool) {
                if (s_current) {
                    s_current->gameStarted();
                }
            });
            wired = Wired{Services<UIFactories>::get(),    Services<UIServices>::get(), wiredAssets,
                          Services<NetHooks>::get(),       Services<LoginHooks>::get(), ServiceCatalog::snapshot(),
                          saveTipSourcesAndGuideTargets(), saveBuildingEntries()};
            return;
        }
        Services<UIServices>::install(wired->uiServices);
        Services<UIAssets>::install(fixtureAssets);
        Services<UIFactories>::install(wired->ui);
        Services<NetHooks>::install(wired->net);
        Services<LoginHooks>::install(wired->login);
        ServiceCatalog::restoreEmptied(wired->all);
        wired->tipsAndTargets();
        wired->buildingEntries();
    }

    struct Watch {
        const WndStruct* last = nullptr;
        std::vector<Args> seen;
    };
    void observeOpens() {
        for (auto& [name, w] : m_watched) {
            const WndStruct* q =
                Global::get<PopWindowManager>() ? Global::get<PopWindowManager>()->queued(name) : nullptr;
            if (q && q != w.last) {
                w.seen.push_back(q->parames);
            }
            w.last = q;
        }
    }

    void observeTips() {
        engine::GameObject* layer = Global::get<UIManager>() ? Global::get<UIManager>()->msgLayer.get() : nullptr;
        if (!layer) {
            return;
        }
        std::vector<FlyWordLabel*> labels;
        layer->GetComponentsInChildren(labels, true);
        // Tips are told apart by their live objects, not by addresses: a tip's object is destroyed
        // when it has flown, and the next one may be made at the same address. A label given
        // other text is another tip.
        std::erase_if(m_tipObjects, [](const auto& seen) { return !seen.first; });
        for (FlyWordLabel* label : labels) {
            auto seen = std::find_if(m_tipObjects.begin(), m_tipObjects.end(),
                                     [&](const auto& s) { return s.first.get() == label->gameObject(); });
            if (seen == m_tipObjects.end()) {
                m_tipObjects.emplace_back(engine::Ref<engine::GameObject>(label->gameObject()), label->m_content);
                m_tips.push_back(label->m_content);
            } else if (seen->second != label->m_content) {
                seen->second = label->m_content;
                m_tips.push_back(label->m_content);
            }
        }
    }

    static inline ClientHarness* s_current = nullptr;
    std::vector<std::string> m_tips;
    // Each tip label seen, with the text it showed.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> m_tipObjects;
    std::map<std::string, Watch, std::less<>> m_watched;
    std::vector<std::function<void()>> m_setUps;
    engine::Connection m_stepConn;
    bool m_channelSet = false;
    bool m_keepTutorial = false;
    bool m_shippedContent = false;
    std::function<bool()> m_cityShown;
    bool m_recordRestarts = false;
    bool m_clockHeld = false;
    // Made with the fixture, before its set-up.
    SavedServices m_hooksBefore;
    std::optional<AppServices> m_application; // as wired, while restarts are recorded
    std::vector<bool> m_restarts;
};

} // namespace kt::testing
