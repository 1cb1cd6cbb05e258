#pragma once
// Shared set-up of the window framework tests: the interface root from a small fixture, the
// scheduler, the window manager with its backdrops and title templates, the package's texts through
// a running language manager, and recording doubles of every other service the framework calls.
// Asset loads complete on the next frame unless held.
#include "core/BaseManager.h"
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/assets/PathManager.h"
#include "core/config/AppConfig.h"
#include "core/testing/CoreFixture.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UISystem.h"
#include "ui/root/UIManager.h"
#include "ui/tests/ShippedTexts.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RootHooks.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

namespace kt::testing {

// A fixture by its name in the test program's fixture folder, or a file by its full path (a
// shipped layout standing as a fixture: contentPath).
inline std::string readFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(KT_FIXTURES_DIR) / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A file content/ ships, by its path below content/.
inline std::string readContent(const std::string& path) {
    std::ifstream in(kt::testing::contentDir() + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Whether content/ ships a file at this path below it.
inline bool contentShips(const std::string& path) {
    return std::ifstream(kt::testing::contentDir() + "/" + path).good();
}

// The interface templates content/ does not ship on purpose (ui/tests/unshipped_layouts.txt, one
// path a line, each with its reason after it; "#" starts a comment).
inline const std::set<std::string>& unshippedOnPurpose() {
    static const std::set<std::string> paths = [] {
        std::set<std::string> out;
        std::ifstream in(std::string(KT_SOURCE_DIR) + "/ui/tests/unshipped_layouts.txt");
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string path;
            if (words >> path && path[0] != '#') {
                out.insert(path);
            }
        }
        return out;
    }();
    return paths;
}

// Every call the framework makes into its neighbours, as short texts.
using CallLog = std::shared_ptr<std::vector<std::string>>;

class FakeAssets final {
public:
    struct Request {
        std::vector<std::string> names;
        AssetsLoaded many;
        AssetLoaded one;
        uint64_t frame;
    };

    FakeAssets() {
        m_hook = engine::Engine::instance().onFrame(engine::FramePhase::Systems, [this] {
            if (!hold) {
                completeReady();
            }
        });
    }

    // The framework's asset hooks, served by this double.
    UIAssets hooks() {
        UIAssets h;
        h.getResources = [this](const std::vector<std::string>& names, AssetsLoaded loaded) {
            getResources(names, std::move(loaded));
        };
        h.getResource = [this](const std::string& name, AssetLoaded loaded) { getResource(name, std::move(loaded)); };
        h.releaseObject = [this](const engine::Object* obj) { release(obj); };
        h.release = [this](const std::string& name) { release(name); };
        h.unloadUnusedAssets = [this] { unloadUnusedAssets(); };
        return h;
    }

    void getResources(const std::vector<std::string>& names, AssetsLoaded loaded) {
        requests.push_back(names);
        pending.push_back({names, std::move(loaded), nullptr, engine::Engine::instance().frameCount()});
    }
    void getResource(const std::string& name, AssetLoaded loaded) {
        requests.push_back({name});
        pending.push_back({{name}, nullptr, std::move(loaded), engine::Engine::instance().frameCount()});
    }
    void release(const engine::Object* obj) { releasedObjects.push_back(obj); }
    void release(const std::string& name) { releasedNames.push_back(name); }
    void unloadUnusedAssets() { ++unloads; }

    // The template a path loads as: its fixture, else (with `shipped`) the layout content/ ships
    // under that path, else the default fixture, else a blank.
    AssetObject objectFor(const std::string& path) {
        if (path.empty() || failing.count(path)) {
            return {};
        }
        auto it = templates.find(path);
        if (it != templates.end()) {
            return AssetObject(it->second.get());
        }
        if (shipped && !fixtures.count(path)) {
            std::ifstream in(kt::testing::contentDir() + "/" + path);
            if (in) {
                std::stringstream ss;
                ss << in.rdbuf();
                auto parsed = engine::PrefabIO::parse(path, ss.str());
                EXPECT_TRUE(parsed) << path << ": " << (parsed ? std::string() : parsed.error().message);
                templates[path] = parsed.valueOr(nullptr);
                return AssetObject(templates[path].get());
            }
        }
        auto f = fixtures.find(path);
        if (shipped && f == fixtures.end()) {
            standIns.insert(path); // content/ has no such template: a stand-in serves it
        }
        std::string file = f != fixtures.end() ? f->second : defaultFixture;
        engine::AssetRef<engine::GameObject> t;
        if (!file.empty()) {
            t = engine::PrefabIO::parse(path, readFixture(file)).valueOr(nullptr);
        } else {
            t = engine::PrefabIO::blank(path);
        }
        templates[path] = t;
        return AssetObject(t.get());
    }

    // Completes every request made before this frame.
    void completeReady() {
        const uint64_t now = engine::Engine::instance().frameCount();
        std::vector<Request> ready;
        std::vector<Request> later;
        for (auto& r : pending) {
            (r.frame < now ? ready : later).push_back(std::move(r));
        }
        pending = std::move(later);
        for (auto& r : ready) {
            deliver(r);
        }
    }
    // Completes every pending request now.
    void completeAll() {
        auto all = std::move(pending);
        pending.clear();
        for (auto& r : all) {
            deliver(r);
        }
    }

    // The layouts `names` under Prefabs/UI/`folder`/ read from content/, as the windows ask for them.
    void useContentLayouts(const std::string& folder, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const std::string path = "Prefabs/UI/" + folder + "/" + n + ".prefab";
            fixtures[path] = kt::testing::contentPath(path);
        }
    }

    bool hold = false;
    bool shipped = false;
    std::map<std::string, std::string> fixtures;
    std::string defaultFixture = "Wnd.prefab";
    std::set<std::string> failing;
    std::vector<Request> pending;
    std::vector<std::vector<std::string>> requests;
    std::vector<const engine::Object*> releasedObjects;
    std::vector<std::string> releasedNames;
    int unloads = 0;
    std::map<std::string, engine::AssetRef<engine::GameObject>> templates;
    // The paths served by the default fixture or a blank because content/ lacks them.
    std::set<std::string> standIns;

private:
    void deliver(Request& r) {
        if (r.many) {
            std::vector<AssetObject> objs;
            for (auto& n : r.names) {
                objs.push_back(objectFor(n));
            }
            r.many(objs);
        } else if (r.one) {
            r.one(objectFor(r.names.front()));
        }
    }
    engine::Connection m_hook;
};

class RecordingServices final {
public:
    explicit RecordingServices(CallLog log) : calls(std::move(log)) {}

    // Every hook of the framework, served by this double.
    UIServices hooks() {
        UIServices h;
        h.getIsGuiding = [this] { return getIsGuiding(); };
        h.stopGuide = [this] { stopGuide(); };
        h.HideCurGuideShow = [this] { HideCurGuideShow(); };
        h.ShowCurGuideShow = [this] { ShowCurGuideShow(); };
        h.execuitNextGuide = [this] { execuitNextGuide(); };
        h.adjustPos = [this] { adjustPos(); };
        h.checkWndCanopenandFly = [this](const std::string& n) { return checkWndCanopenandFly(n); };
        h.setMainUIVisible = [this](bool v) { setMainUIVisible(v); };
        h.setMainUILayerActive = [this](bool v) { setMainUILayerActive(v); };
        h.ShowLoading = [this](LoadingKind t, const Args& a) { ShowLoading(t, a); };
        h.HideLoading = [this](LoadingKind t, const Args& a) { HideLoading(t, a); };
        h.GetUIRootCamera = [this] { return GetUIRootCamera(); };
        h.GetWorldCamera = [this] { return GetWorldCamera(); };
        h.setWorldCameraShow = [this](bool show) { setWorldCameraShow(show); };
        h.Capture = [this](engine::Behaviour* camera, float blur, int32_t down, int32_t it) {
            return Capture(camera, blur, down, it);
        };
        h.StopFlyObjectEffect = [this] { StopFlyObjectEffect(); };
        h.playUIEffectSound = [this](const std::string& f, bool loop, engine::AudioSource*) {
            playUIEffectSound(f, loop);
        };
        return h;
    }

    bool getIsGuiding() { return guiding; }
    void stopGuide() { add("guide.stop"); }
    void HideCurGuideShow() { add("guide.hide"); }
    void ShowCurGuideShow() { add("guide.show"); }
    void execuitNextGuide() { add("guide.next"); }
    void adjustPos() { add("guide.adjust"); }

    bool checkWndCanopenandFly(const std::string& n) {
        if (locked.count(n)) {
            add("unlock tip " + n);
            return false;
        }
        return true;
    }

    void setMainUIVisible(bool v) {
        mainUIVisible = v;
        add(std::string("hud ") + (v ? "on" : "off"));
    }
    void setMainUILayerActive(bool v) { mainUILayer = v; }

    void ShowLoading(LoadingKind t, const Args& a) { add("loading.show " + describe(t, a)); }
    void HideLoading(LoadingKind t, const Args& a) { add("loading.hide " + describe(t, a)); }

    engine::Behaviour* GetUIRootCamera() { return uiCamera.get(); }
    engine::Behaviour* GetWorldCamera() { return worldCamera.get(); }
    void setWorldCameraShow(bool s) { worldCameraShown = s; }

    engine::ui::TexturePtr Capture(engine::Behaviour* camera, float blur, int32_t down, int32_t it) {
        std::string who = !camera                       ? "none"
                          : camera == worldCamera.get() ? "world"
                          : camera == uiCamera.get()    ? "ui"
                                                        : "?";
        bool enabled = camera && camera->enabled();
        add("capture " + who + (enabled ? "" : "(off)") + " " + std::to_string(static_cast<int>(blur)) + "," +
            std::to_string(down) + "," + std::to_string(it));
        return std::make_shared<engine::ui::Texture>("shot", 568, 320);
    }

    void StopFlyObjectEffect() { ++stopFly; }
    void playUIEffectSound(const std::string& f, bool) { add("sound " + f); }
    // Calls matching a prefix.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& c : *calls) {
            if (c.rfind(prefix, 0) == 0) {
                out.push_back(c);
            }
        }
        return out;
    }

    CallLog calls;
    bool guiding = false;
    std::set<std::string> locked;
    bool mainUIVisible = true;
    bool mainUILayer = true;
    bool worldCameraShown = true;
    engine::Ref<engine::Behaviour> uiCamera;
    engine::Ref<engine::Behaviour> worldCamera;
    int stopFly = 0;

private:
    void add(std::string s) { calls->push_back(std::move(s)); }
    static std::string describe(LoadingKind t, const Args& a) {
        std::string s = std::to_string(static_cast<int>(t));
        if (argIs<std::string>(a, 0)) {
            s += ":" + std::any_cast<std::string>(a[0]);
        }
        return s;
    }
};

// A window that records what the manager tells it.
class TestWnd : public BaseWnd {
public:
    std::vector<Args> reopens;
    std::vector<bool> visibility;
    int loadFins = 0;
    void reOpenWnd(const Args& list) override { reopens.push_back(list); }
    void onSetWndVisible(bool v) override { visibility.push_back(v); }
    void onLoadFin() override { ++loadFins; }
};

// Backdrop doubles.
class TestBlackWnd : public BlackWndBase {
public:
    std::vector<float> values;
    void setBlackValue(float v) override { values.push_back(v); }
};
class TestBlurWnd : public BlurWndBase {
public:
    std::vector<engine::ui::TexturePtr> textures;
    void setBlurTexture(engine::ui::TexturePtr t) override { textures.push_back(std::move(t)); }
};

class WndTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::ui::registerComponents();
        engine::ui::Screen::setSize(1136, 640);
        AppConfig::Language = ELanguage::EN;
        resetUIServices();
        calls = std::make_shared<std::vector<std::string>>();
        services = std::make_shared<RecordingServices>(calls);
        assets = std::make_shared<FakeAssets>();
        Services<UIServices>::install(services->hooks());
        Services<UIAssets>::install(assets->hooks());
        shippedTexts.emplace();
        Services<UIFactories>::get().blackWnd = [](engine::GameObject& go) { return go.AddComponent<TestBlackWnd>(); };
        Services<UIFactories>::get().blurWnd = [](engine::GameObject& go) { return go.AddComponent<TestBlurWnd>(); };
        installRootHooks();

        engine::GameObject* host = engine::GameObject::Create("GameStart");
        scheduler = host->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
        Global::m_managerList.emplace();

        auto root = engine::PrefabIO::parse("Prefabs/UI/UIRoot.prefab", readFixture("UIRoot.prefab"));
        ASSERT_TRUE(root) << root.error().message;
        rootTemplate = *root;
        rootGo = engine::Instantiate(rootTemplate.get());
        rootGo->setName("UIRoot");
        Global::install<UIManager>();
        Global::get<UIManager>()->start();

        pw = PopWindowManager::Instance();
        Global::install<PopWindowManager>(pw);
        backdropTemplate = engine::PrefabIO::parse("Backdrop.prefab", readFixture("Backdrop.prefab")).value();
        pw->createBlurLayer(backdropTemplate.get());
        pw->createBlackLayer(backdropTemplate.get());
        titleTemplate =
            engine::PrefabIO::parse("BaseWndTitleNode.prefab", readFixture("BaseWndTitleNode.prefab")).value();
        // The resource bars as the game start gives them: the three-counter and the two-counter bar.
        for (auto [bar, path] : {std::pair{&buyTitleThreeTemplate, "Prefabs/UI/BuyTitle.prefab"},
                                 std::pair{&buyTitleTwoTemplate, "Prefabs/UI/BuyTitleTwo.prefab"}}) {
            *bar = engine::PrefabIO::parse(path, readContent(path)).value();
        }
        pw->createBaseWndGos(titleTemplate.get(), buyTitleThreeTemplate.get(), buyTitleTwoTemplate.get());
        useShippedLayouts();
    }

    void TearDown() override {
        dropManagers();
        windows.clear();
        if (m_strictLayouts) {
            // The interface templates asked for that content/ lacks: through this double, or
            // through an asset manager, which loads them as blanks.
            std::set<std::string> unshipped = assets->standIns;
            constexpr std::string_view blankWarning = engine::PrefabIO::BLANK_WARNING;
            for (const auto& e : engine::Console::captured()) {
                EXPECT_EQ(e.text.find(": no child '"), std::string::npos)
                    << "a child the window reads is missing: " << e.text;
                if (const size_t at = e.text.find(blankWarning); at != std::string::npos) {
                    unshipped.insert(e.text.substr(at + blankWarning.size()));
                }
            }
            for (const std::string& path : unshipped) {
                if (path.rfind("Prefabs/UI/", 0) == 0 && !contentShips(path) && !unshippedOnPurpose().count(path)) {
                    ADD_FAILURE() << "a template a window or cell asks for is not in content/: " << path;
                }
            }
            engine::Console::clearCaptured();
            engine::Console::setCapture(false);
            m_strictLayouts = false;
        }
        shippedTexts.reset();
        resetUIServices();
        services.reset();
        assets.reset();
        AppConfig::Language = ELanguage::EN;
        CoreTest::TearDown();
        // Objects destroyed with the scene must not make managers after the clean-up: such a
        // manager is bound to the scheduler that is gone, and the next test (or, in the client,
        // the session after a restart) would find its window queue dead.
        if (PopWindowManager::hasInstance()) {
            ADD_FAILURE() << "a manager was made while the scene was destroyed, after the clean-up";
            PopWindowManager::Instance()->doClean();
        }
    }

    static void dropManagers() {
        DialogManager::dropInstance();
        AsynPanelManager::dropInstance();
        PopWindowManager::dropInstance();
        UIManager::dropInstance();
    }

    // Windows load the layouts content/ ships under the paths they ask for (a blank where content/
    // has none), and a child that a window looks up and its layout lacks fails the test: on a blank
    // node any path would be found.
    void useShippedLayouts() {
        assets->shipped = true;
        engine::Console::setCapture(true);
        m_strictLayouts = true;
    }

    engine::GameObject* wndLayer() { return Global::use<UIManager>().wndLayer.get(); }

    // A player's tap on an object, as the client's harness makes it: a finger down at its screen
    // point and a frame later up, through the interface camera's hit test. The test fails, and
    // nothing is touched, when the hit test answers something else there.
    bool tap(const engine::GameObject* go) {
        engine::ui::PlayerTap finger(1);
        if (!finger.begin(go)) {
            ADD_FAILURE() << finger.missed();
            return false;
        }
        frame();
        finger.end();
        frame();
        return true;
    }
    // A player's drag from an object by `by` screen pixels, in `steps` moves of a finger of its own,
    // through the interface camera's hit test. The test fails, and nothing is touched, when the
    // hit test answers something else where the finger would go down.
    bool drag(const engine::GameObject* go, engine::Vector2 by, int steps = 8) {
        constexpr int DRAG_FINGER = 3;
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(go);
        if (!aim.lands) {
            ADD_FAILURE() << "a drag from " << engine::ui::PlayerTap::pathOf(go) << " starts on "
                          << engine::ui::PlayerTap::pathOf(aim.hit);
            return false;
        }
        steps = std::max(steps, 1);
        engine::ui::TouchInput::touchDown(DRAG_FINGER, aim.at);
        frame();
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            engine::ui::TouchInput::touchMove(DRAG_FINGER, {aim.at.x + by.x * k, aim.at.y + by.y * k});
            frame();
        }
        engine::ui::TouchInput::touchUp(DRAG_FINGER, {aim.at.x + by.x, aim.at.y + by.y});
        frame();
        return true;
    }
    // A finger held on an object, for what a press does before its release: down as a tap's goes,
    // and up where it went down at `fingerUp`.
    bool fingerDown(const engine::GameObject* go) {
        if (!m_held.begin(go)) {
            ADD_FAILURE() << m_held.missed();
            return false;
        }
        frame();
        return true;
    }
    void fingerUp() {
        m_held.end();
        frame();
    }

    // Registers a test window under `layer` (the window layer by default) that records its opens
    // and closes.
    void registerWnd(const std::string& name, WindowLayer layer = WindowLayer::Wnd) {
        WindowCalls<TestWnd> calls;
        calls.opened = [this, name](TestWnd&, const Args& list) { openArgs[name].push_back(list); };
        calls.closed = [this, name](const Args&) { ++closes[name]; };
        registerWindow<TestWnd, TestWnd>(
            *pw, name, layer, [this, name] { return &windows[name]; }, std::move(calls));
    }

    // Opens and runs frames until the window shows (or a limit).
    TestWnd* openShown(const std::string& name, const Args& list = {}) {
        pw->open(name, list);
        for (int i = 0; i < 10 && !pw->getWndByname(name); ++i) {
            frame();
        }
        return wnd(name);
    }

    TestWnd* wnd(const std::string& name) {
        auto it = windows.find(name);
        return it == windows.end() ? nullptr : it->second.get();
    }

    std::vector<std::string> callsLike(const std::string& prefix) const { return services->callsStartingWith(prefix); }

    engine::ui::PlayerTap m_held{2};
    CallLog calls;
    std::shared_ptr<RecordingServices> services;
    // The package's texts, as a player reads them.
    std::optional<ShippedTexts> shippedTexts;
    std::shared_ptr<FakeAssets> assets;
    SchedulerManager* scheduler = nullptr;
    engine::AssetRef<engine::GameObject> rootTemplate;
    engine::AssetRef<engine::GameObject> backdropTemplate;
    engine::AssetRef<engine::GameObject> titleTemplate;
    engine::AssetRef<engine::GameObject> buyTitleThreeTemplate;
    engine::AssetRef<engine::GameObject> buyTitleTwoTemplate;
    engine::GameObject* rootGo = nullptr;
    std::shared_ptr<PopWindowManager> pw;
    std::map<std::string, engine::Ref<TestWnd>> windows;
    std::map<std::string, std::vector<Args>> openArgs;
    std::map<std::string, int> closes;

private:
    bool m_strictLayouts = false;
};

} // namespace kt::testing
