/*
 * Backs the framework's sound, text and asset hooks with the core managers, looked up again at
 * each call, so a manager may appear or go after installation. Loads that find no asset manager
 * answer with empty results through runOnLaterFrame, a one-shot engine hook that other code can
 * use too.
 */
#include "ui/windows/UIServices.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/lang/LanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "engine/Asset.h"
#include "engine/Engine.h"

namespace kt {
namespace {

// Prefers the session's manager and falls back to the shared instance. Callers still test the
// result for null.
AssetManager* assetManager() {
    if (AssetManager* m = Global::get<AssetManager>()) {
        return m;
    }
    return AssetManager::Instance();
}

engine::Ref<KetravoBehaviour>& ownHost() {
    static engine::Ref<KetravoBehaviour> host;
    return host;
}

} // namespace

void installCoreUIServices() {
    auto& s = Services<UIServices>::get();
    // The sound manager the session made, which puts itself in the shared slot, when there is one.
    s.playUIEffectSound = [](const std::string& file, bool isLoop, engine::AudioSource* source) {
        if (IBaseSoundManager* sounds = IBaseSoundManager::p_soundmgr) {
            sounds->playUIEffectSound(file, isLoop, source);
        }
    };
    // The session's language manager; every key is unknown without one.
    s.getLanStr = [](const std::string& key, const std::vector<std::string>& params) -> std::optional<std::string> {
        if (!Global::get<LanguageManager>()) {
            return std::nullopt;
        }
        // Each parameter string becomes one argument, in the same order.
        Args args(params.begin(), params.end());
        return Global::get<LanguageManager>()->getLanStr(key, args);
    };

    // Without an asset manager every load gives nothing, on a later frame, so that queues waiting
    // on it still move.
    auto& a = Services<UIAssets>::get();
    a.getResources = [](const std::vector<std::string>& names, AssetsLoaded loaded) {
        if (AssetManager* mgr = assetManager()) {
            mgr->getResources(names, std::move(loaded), nullptr, false);
            return;
        }
        LoggerHelper::Error("interface assets: there is no asset manager; the load gives nothing");
        // The callback outlives this call, so it takes the count instead of a reference to the
        // names. Three names give three empty entries, which keeps results matched to names by
        // index.
        size_t n = names.size();
        runOnLaterFrame([n, loaded = std::move(loaded)] {
            if (loaded) {
                loaded(std::vector<AssetObject>(n));
            }
        });
    };
    a.getResource = [](const std::string& name, AssetLoaded loaded) {
        if (AssetManager* mgr = assetManager()) {
            mgr->getResource(name, std::move(loaded), nullptr, false);
            return;
        }
        LoggerHelper::Error("interface assets: there is no asset manager; the load gives nothing");
        runOnLaterFrame([loaded = std::move(loaded)] {
            if (loaded) {
                loaded(AssetObject());
            }
        });
    };
    a.releaseObject = [](const engine::Object* obj) {
        if (AssetManager* mgr = assetManager()) {
            mgr->release(obj);
        }
    };
    a.release = [](const std::string& name) {
        if (AssetManager* mgr = assetManager()) {
            mgr->release(name);
        }
    };
    a.unloadUnusedAssets = [] { engine::AssetStore::UnloadUnusedAssets(); };
}

// This also drops what installCoreUIServices filled in, so that has to run again before sound,
// texts or assets work. The fallback host object is not touched.
void resetUIServices() {
    Services<UIServices>::reset();
    Services<UIAssets>::reset();
    Services<UIFactories>::reset();
}

KetravoBehaviour* persistentBehaviour() {
    if (Services<UIFactories>::has(&UIFactories::gameStart)) {
        if (KetravoBehaviour* b = Services<UIFactories>::call("game start", &UIFactories::gameStart)) {
            return b;
        }
    }
    // Reached also when the installed hook returns null. The host is made on first need and kept
    // for later calls.
    engine::Ref<KetravoBehaviour>& host = ownHost();
    if (!host) {
        engine::GameObject* go = engine::GameObject::Create("UIDelayHost");
        engine::Object::DontDestroyOnLoad(go);
        host = go->AddComponent<KetravoBehaviour>();
    }
    return host.get();
}

void runOnLaterFrame(std::function<void()> fn) {
    auto& eng = engine::Engine::instance();
    // A request made in frame 10 is held back during the rest of frame 10, as the count is not
    // above 10, and runs in the system phase of frame 11.
    const uint64_t asked = eng.frameCount();
    // The hook must know its own id to remove itself, but addHook returns the id only after the
    // closure is built. Both share this integer, filled in afterwards.
    auto id = std::make_shared<int>(0);
    *id = eng.addHook(engine::FramePhase::Systems, [asked, id, fn = std::move(fn)] {
        auto& e = engine::Engine::instance();
        if (e.frameCount() <= asked && e.inFrame()) {
            return;
        }
        e.removeHook(*id);
        if (fn) {
            fn();
        }
    });
}

} // namespace kt
