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

class NoGuide final : public IGuideService {
public:
    bool getIsGuiding() override { return false; }
    void stopGuide() override {}
    void HideCurGuideShow() override {}
    void ShowCurGuideShow() override {}
    void execuitNextGuide() override {}
    void adjustPos() override {}
};

class AllOpen final : public IFunctionOpenService {
public:
    bool checkWndCanopenandFly(const std::string&) override { return true; }
};

class NoUICenter final : public IUICenterService {
public:
    void setMainUIVisible(bool) override {}
    void setMainUILayerActive(bool) override {}
};

class NoLoading final : public ILoadingService {
public:
    void ShowLoading(LoadingKind, const Args&) override {}
    void HideLoading(LoadingKind, const Args&) override {}
};

class NoCamera final : public ICameraService {
public:
    engine::Behaviour* GetUIRootCamera() override { return nullptr; }
    engine::Behaviour* GetWorldCamera() override { return nullptr; }
    void setWorldCameraShow(bool) override {}
};

class NoCapture final : public ICaptureService {
public:
    engine::ui::TexturePtr Capture(engine::Behaviour*, float, int32_t, int32_t) override { return nullptr; }
};

class NoFlyWord final : public IFlyWordService {
public:
    void StopFlyObjectEffect() override {}
};

// The session's sound manager, when there is one.
class SessionSound final : public ISoundService {
public:
    void playUIEffectSound(const std::string& file, bool isLoop) override {
        if (Global::soundMgr) {
            Global::soundMgr->playUIEffectSound(file, isLoop, nullptr);
        }
    }
};

// The session's language manager; every key is unknown without one.
class SessionLanguage final : public ILanguageService {
public:
    std::optional<std::string> getLanStr(const std::string& key, const std::vector<std::string>& params) override {
        if (!Global::languageMgr) {
            return std::nullopt;
        }
        Args args(params.begin(), params.end());
        return Global::languageMgr->getLanStr(key, args);
    }
};

// The client's asset manager; without one every load gives nothing, on a later frame, so that
// queues waiting on it still move.
class AssetManagerAssets final : public IUIAssets {
public:
    void getResources(const std::vector<std::string>& names, AssetsLoaded loaded) override {
        if (AssetManager* mgr = manager()) {
            mgr->getResources(names, std::move(loaded), nullptr, false);
            return;
        }
        LoggerHelper::Error("interface assets: there is no asset manager; the load gives nothing");
        size_t n = names.size();
        runOnLaterFrame([n, loaded = std::move(loaded)] {
            if (loaded) {
                loaded(std::vector<AssetObject>(n));
            }
        });
    }
    void getResource(const std::string& name, AssetLoaded loaded) override {
        if (AssetManager* mgr = manager()) {
            mgr->getResource(name, std::move(loaded), nullptr, false);
            return;
        }
        LoggerHelper::Error("interface assets: there is no asset manager; the load gives nothing");
        runOnLaterFrame([loaded = std::move(loaded)] {
            if (loaded) {
                loaded(AssetObject());
            }
        });
    }
    void release(const engine::Object* obj) override {
        if (AssetManager* mgr = manager()) {
            mgr->release(obj);
        }
    }
    void release(const std::string& name) override {
        if (AssetManager* mgr = manager()) {
            mgr->release(name);
        }
    }
    void unloadUnusedAssets() override { engine::AssetStore::UnloadUnusedAssets(); }

private:
    static AssetManager* manager() {
        if (AssetManager* m = Global::assetMgr.get()) {
            return m;
        }
        return AssetManager::Instance();
    }
};

struct Slots {
    std::shared_ptr<IGuideService> guide;
    std::shared_ptr<IFunctionOpenService> functionOpen;
    std::shared_ptr<IUICenterService> uiCenter;
    std::shared_ptr<ILoadingService> loading;
    std::shared_ptr<ICameraService> camera;
    std::shared_ptr<ICaptureService> capture;
    std::shared_ptr<IFlyWordService> flyWord;
    std::shared_ptr<ISoundService> sound;
    std::shared_ptr<ILanguageService> language;
    std::shared_ptr<IUIAssets> assets;
    UIFactories factories;
    engine::Ref<KetravoBehaviour> ownHost;
};

Slots& slots() {
    static Slots s;
    return s;
}

template <class I, class Stand> I& pick(const std::shared_ptr<I>& installed) {
    static Stand stand;
    return installed ? *installed : static_cast<I&>(stand);
}

} // namespace

IGuideService& UIServices::guide() {
    return pick<IGuideService, NoGuide>(slots().guide);
}
IFunctionOpenService& UIServices::functionOpen() {
    return pick<IFunctionOpenService, AllOpen>(slots().functionOpen);
}
IUICenterService& UIServices::uiCenter() {
    return pick<IUICenterService, NoUICenter>(slots().uiCenter);
}
ILoadingService& UIServices::loading() {
    return pick<ILoadingService, NoLoading>(slots().loading);
}
ICameraService& UIServices::camera() {
    return pick<ICameraService, NoCamera>(slots().camera);
}
ICaptureService& UIServices::capture() {
    return pick<ICaptureService, NoCapture>(slots().capture);
}
IFlyWordService& UIServices::flyWord() {
    return pick<IFlyWordService, NoFlyWord>(slots().flyWord);
}
ISoundService& UIServices::sound() {
    return pick<ISoundService, SessionSound>(slots().sound);
}
ILanguageService& UIServices::language() {
    return pick<ILanguageService, SessionLanguage>(slots().language);
}
IUIAssets& UIServices::assets() {
    return pick<IUIAssets, AssetManagerAssets>(slots().assets);
}
UIFactories& UIServices::factories() {
    return slots().factories;
}

KetravoBehaviour* UIServices::persistentBehaviour() {
    if (slots().factories.gameStart) {
        if (KetravoBehaviour* b = slots().factories.gameStart()) {
            return b;
        }
    }
    if (!slots().ownHost) {
        engine::GameObject* go = engine::GameObject::Create("UIDelayHost");
        engine::Object::DontDestroyOnLoad(go);
        slots().ownHost = go->AddComponent<KetravoBehaviour>();
    }
    return slots().ownHost.get();
}

void UIServices::setGuide(std::shared_ptr<IGuideService> s) {
    slots().guide = std::move(s);
}
void UIServices::setFunctionOpen(std::shared_ptr<IFunctionOpenService> s) {
    slots().functionOpen = std::move(s);
}
void UIServices::setUICenter(std::shared_ptr<IUICenterService> s) {
    slots().uiCenter = std::move(s);
}
void UIServices::setLoading(std::shared_ptr<ILoadingService> s) {
    slots().loading = std::move(s);
}
void UIServices::setCamera(std::shared_ptr<ICameraService> s) {
    slots().camera = std::move(s);
}
void UIServices::setCapture(std::shared_ptr<ICaptureService> s) {
    slots().capture = std::move(s);
}
void UIServices::setFlyWord(std::shared_ptr<IFlyWordService> s) {
    slots().flyWord = std::move(s);
}
void UIServices::setSound(std::shared_ptr<ISoundService> s) {
    slots().sound = std::move(s);
}
void UIServices::setLanguage(std::shared_ptr<ILanguageService> s) {
    slots().language = std::move(s);
}
void UIServices::setAssets(std::shared_ptr<IUIAssets> s) {
    slots().assets = std::move(s);
}

void UIServices::reset() {
    slots() = Slots{};
}

const PathManager& pathManager() {
    if (Global::pathMgr) {
        return *Global::pathMgr;
    }
    return *PathManager::Instance();
}

void runOnLaterFrame(std::function<void()> fn) {
    auto& eng = engine::Engine::instance();
    const uint64_t asked = eng.frameCount();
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
