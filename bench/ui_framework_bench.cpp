// The window framework's per-frame and per-open work: the easing equations that lists and flying
// items call every frame, re-laying depths and backdrops with nine windows showing, and a whole
// open, load and close of one window on top of them.
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UIRoot.h"
#include "ui/root/UIManager.h"
#include "ui/tween/EaseFuntion.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace kt;

namespace {

// One pass samples progress at 0, 0.001 and so on up to 1, both ends included, and calls four
// curves at each sample. That makes 1001 * 4 = 4004 calls, the figure given as items below, so the
// loop bound, the number of curves and that product must change together.
void BM_EasingEquations(benchmark::State& state) {
    float sum = 0;
    for (auto _ : state) {
        for (int i = 0; i <= 1000; ++i) {
            float t = static_cast<float>(i) * 0.001f;
            sum += EaseFuntion::QuadEaseOut(t, 0, 1, 1) + EaseFuntion::ElasticEaseOut(t, 0, 1, 1) +
                   EaseFuntion::BounceEaseOut(t, 0, 1, 1) + EaseFuntion::BackEaseInOut(t, 0, 1, 1);
        }
        // Without a visible use of the sum the optimiser could drop the whole inner loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1001 * 4);
}
BENCHMARK(BM_EasingEquations);

// Loads finish on the next frame with a window of three panels.
class BenchAssets final {
public:
    // The root's panel and the two children at depths 0 and 1 make the three panels. The template
    // itself is switched off, which is why the maker in Session switches each clone on.
    BenchAssets() {
        engine::GameObject* t = engine::GameObject::Create("WndTemplate");
        t->AddComponent<engine::ui::UIPanel>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject::Create("sub", t)->AddComponent<engine::ui::UIPanel>()->setDepth(i);
        }
        t->SetActive(false);
        m_template = t;
    }
    // Every asset hook: window loads from the template, nothing else.
    UIAssets hooks() {
        // The window-load hook captures this, so the object has to outlive the hook's use. Session
        // owns it and calls resetUIServices in its destructor body, before its members are
        // destroyed.
        UIAssets h;
        h.getResources = [this](const std::vector<std::string>& names, AssetsLoaded loaded) {
            getResources(names, std::move(loaded));
        };
        // A single load still calls back on a later frame, with an empty object, so its caller
        // gets an answer.
        h.getResource = [](const std::string&, AssetLoaded loaded) {
            runOnLaterFrame([loaded = std::move(loaded)] { loaded(AssetObject()); });
        };
        h.releaseObject = [](const engine::Object*) {};
        h.release = [](const std::string&) {};
        h.unloadUnusedAssets = [] {};
        return h;
    }
    // The delayed callback holds its own reference to the template and just the count of names, so
    // the caller's list may be gone when it runs. The result has one entry per name with only the
    // first filled, the one the window maker reads, so names must not be empty.
    void getResources(const std::vector<std::string>& names, AssetsLoaded loaded) {
        size_t n = names.size();
        engine::Ref<engine::GameObject> t = m_template;
        runOnLaterFrame([n, t, loaded = std::move(loaded)] {
            std::vector<AssetObject> objs(n);
            objs[0] = AssetObject(t.get());
            loaded(objs);
        });
    }

private:
    engine::Ref<engine::GameObject> m_template;
};

// A fresh UI world for each run of a benchmark function, set up outside the timed loop. The
// engine, registry and services are process-wide, so both the constructor and the destructor reset
// them to keep runs apart.
struct Session {
    Session() {
        engine::Engine::instance().reset();
        Global::clearAll();
        resetUIServices();
        engine::ui::registerComponents();
        assets = std::make_unique<BenchAssets>();
        Services<UIAssets>::install(assets->hooks());
        engine::GameObject* host = engine::GameObject::Create("GameStart");
        Global::install<SchedulerManager>(host->AddComponent<SchedulerManager>());
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        root->AddComponent<engine::ui::UIRoot>();
        for (const char* layer : {"MainUILayer", "BattleUILayer", "WndBgLayer", "WndLayer", "PopWinLayer", "TipsLayer",
                                  "MsgLayer", "UIEffectLayer"}) {
            engine::GameObject::Create(layer, root)->AddComponent<engine::ui::UIPanel>();
        }
        Global::install<UIManager>();
        Global::get<UIManager>()->start();
        pw = PopWindowManager::Instance();
        Global::install<PopWindowManager>(pw);
        pw->createBaseWndGos(nullptr, nullptr, nullptr);
        // Window names the path table knows, on none of the special lists.
        names = {"ExplainTip", "FieldUI",  "VersionUpdateWnd",   "LoginBg", "normalTips", "ServerList",
                 "CreateRole", "BattleUI", "LoadingTransferWnd", "Login"};
        for (const std::string& n : names) {
            pw->registFunc(
                n,
                [](const std::vector<engine::GameObject*>& objs, const Args&) -> BaseWnd* {
                    engine::GameObject* go = engine::Instantiate(objs[0], Global::use<UIManager>().wndLayer.get());
                    go->SetActive(true);
                    return go->AddComponent<BaseWnd>();
                },
                [this, n](const Args&) {
                    // The window is looked up when the close runs, so a name with no window is a
                    // no-op. The manager is reached through this, since a shared_ptr captured in
                    // its own callback could keep it alive.
                    if (BaseWnd* w = pw->getWndByname(n)) {
                        w->toDestory();
                    }
                });
        }
    }
    ~Session() {
        PopWindowManager::dropInstance();
        UIManager::dropInstance();
        // Left to member destruction, this share would hold the manager until after the engine
        // reset below.
        pw.reset();
        Global::clearAll();
        resetUIServices();
        engine::Engine::instance().reset();
    }
    void show(const std::string& n) {
        pw->open(n, {});
        // A load needs a later frame to finish, so frames run until the window is found: none if
        // it is already there, five at most, so a load that fails cannot hang the loop.
        for (int i = 0; i < 5 && !pw->getWndByname(n); ++i) {
            engine::Engine::instance().runFrame(16);
        }
    }
    std::unique_ptr<BenchAssets> assets;
    std::shared_ptr<PopWindowManager> pw;
    std::vector<std::string> names;
};

void BM_ReorderDepthNineWindows(benchmark::State& state) {
    Session s;
    // Shows the first nine of the ten names; the last is kept for the open and close benchmark.
    for (size_t i = 0; i + 1 < s.names.size(); ++i) {
        s.show(s.names[i]);
    }
    for (auto _ : state) {
        s.pw->reorderDepth();
    }
}
BENCHMARK(BM_ReorderDepthNineWindows);

void BM_OpenLoadAndCloseOverNineWindows(benchmark::State& state) {
    Session s;
    for (size_t i = 0; i + 1 < s.names.size(); ++i) {
        s.show(s.names[i]);
    }
    const std::string& last = s.names.back();
    for (auto _ : state) {
        s.show(last);
        // The next pass must not find this window still registered, or show would return without
        // loading anything. The close and the frame after it are part of the timed work.
        s.pw->hide(last, {});
        engine::Engine::instance().runFrame(16);
    }
}
BENCHMARK(BM_OpenLoadAndCloseOverNineWindows);

} // namespace
