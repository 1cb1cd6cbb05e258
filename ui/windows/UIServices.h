#pragma once
// What the window framework asks of the subsystems around it: the tutorial, feature unlocks, the
// main interface, the loading overlay, the cameras and screen capture, the floating texts, sound,
// language texts, assets, the behaviour that lives for the whole run, and the components of other
// subsystems that it adds to its objects (backdrops, title bars, the shared dialog windows).
//
// Each is installed by its owner at set-up. Until it is, a plain stand-in answers: no tutorial
// runs, every window may open, nothing is shown or switched, there is no camera; sound, texts
// and assets come from the session's sound, language and asset managers when there are such; a
// component that has no factory is not added (a window without one is a plain window, logged).
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "core/assets/AssetType.h"
#include "defs/LoadingDefine.h"
#include "engine/ui/Texture.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class BaseWnd;
class PathManager;
struct DialogVo;

using LoadingKind = Module::LoadingDefine::LoadingType;

class IGuideService {
public:
    virtual ~IGuideService() = default;
    virtual bool getIsGuiding() = 0;
    virtual void stopGuide() = 0;
    virtual void HideCurGuideShow() = 0;
    virtual void ShowCurGuideShow() = 0;
    virtual void execuitNextGuide() = 0;
    virtual void adjustPos() = 0;
};

class IFunctionOpenService {
public:
    virtual ~IFunctionOpenService() = default;
    // False (and the unlock tip flown) when the window's feature is still locked.
    virtual bool checkWndCanopenandFly(const std::string& wndname) = 0;
};

class IUICenterService {
public:
    virtual ~IUICenterService() = default;
    virtual void setMainUIVisible(bool visible) = 0;
    virtual void setMainUILayerActive(bool visible) = 0;
};

class ILoadingService {
public:
    virtual ~ILoadingService() = default;
    virtual void ShowLoading(LoadingKind type, const Args& args) = 0;
    virtual void HideLoading(LoadingKind type, const Args& args) = 0;
};

// Cameras are the behaviours that render: the interface camera and the world camera.
class ICameraService {
public:
    virtual ~ICameraService() = default;
    virtual engine::Behaviour* GetUIRootCamera() = 0;
    // None before a scene is loaded.
    virtual engine::Behaviour* GetWorldCamera() = 0;
    virtual void setWorldCameraShow(bool show) = 0;
};

class ICaptureService {
public:
    virtual ~ICaptureService() = default;
    virtual engine::ui::TexturePtr Capture(engine::Behaviour* camera, float fBlurSize, int32_t iDownSample,
                                           int32_t iBlurIterations) = 0;
};

class IFlyWordService {
public:
    virtual ~IFlyWordService() = default;
    // Removes the icons flying towards the main interface.
    virtual void StopFlyObjectEffect() = 0;
};

class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void playUIEffectSound(const std::string& soundFile, bool isLoop) = 0;
};

class ILanguageService {
public:
    virtual ~ILanguageService() = default;
    // None for an unknown key.
    virtual std::optional<std::string> getLanStr(const std::string& key, const std::vector<std::string>& params) = 0;
};

// Assets as the framework uses them. Callbacks come on a later frame, never within the request.
class IUIAssets {
public:
    virtual ~IUIAssets() = default;
    // One entry per name, in order; none where the load gave nothing. Not released automatically.
    virtual void getResources(const std::vector<std::string>& names, AssetsLoaded loaded) = 0;
    virtual void getResource(const std::string& name, AssetLoaded loaded) = 0;
    virtual void release(const engine::Object* obj) = 0;
    virtual void release(const std::string& name) = 0;
    virtual void unloadUnusedAssets() = 0;
};

// Components of other subsystems that the framework adds to its objects.
class BlackWndBase : public KetravoBehaviour {
public:
    // The alpha of the full-screen black sprite (0..1), its colour kept.
    virtual void setBlackValue(float value) = 0;
};

class BlurWndBase : public KetravoBehaviour {
public:
    virtual void setBlurTexture(engine::ui::TexturePtr texture) = 0;
};

class TopTitleBase : public KetravoBehaviour {
public:
    virtual void setResType(int32_t onetype, int32_t twotype, int32_t threetype, bool isneedchangescale,
                            int32_t edgeAdd) = 0;
};

struct UIFactories {
    std::function<BlackWndBase*(engine::GameObject&)> blackWnd;
    std::function<BlurWndBase*(engine::GameObject&)> blurWnd;
    std::function<TopTitleBase*(engine::GameObject&)> topTitle;
    // Mirrors the interface camera on that object horizontally (right-to-left languages).
    std::function<void(engine::GameObject&)> mirrorCamera;
    // The shared dialog windows: each adds its window component to the object and hands it the
    // open arguments.
    std::function<BaseWnd*(engine::GameObject&, std::shared_ptr<DialogVo>)> messageBox;
    std::function<BaseWnd*(engine::GameObject&, const std::any& data)> resAndTimeCostWnd;
    std::function<BaseWnd*(engine::GameObject&, const std::any& vo, std::function<void(int32_t)> chosen,
                           std::function<void(int32_t)> changed, std::function<void()> close)>
        multiUseWnd;
    std::function<BaseWnd*(engine::GameObject&, engine::GameObject* itemTemplate, int32_t type, const Args& typeparams)>
        boxRewardWnd;
    std::function<BaseWnd*(engine::GameObject&, engine::GameObject* itemTemplate, int32_t type, const Args& typeparams)>
        boxRewardWithRandomWnd;
    // The behaviour alive for the whole run (the game-start behaviour), on which delayed calls
    // that must outlive a window are scheduled.
    std::function<KetravoBehaviour*()> gameStart;
};

class UIServices {
public:
    UIServices() = delete;

    static IGuideService& guide();
    static IFunctionOpenService& functionOpen();
    static IUICenterService& uiCenter();
    static ILoadingService& loading();
    static ICameraService& camera();
    static ICaptureService& capture();
    static IFlyWordService& flyWord();
    static ISoundService& sound();
    static ILanguageService& language();
    static IUIAssets& assets();
    static UIFactories& factories();
    // The game-start behaviour when installed, else a behaviour of the framework's own that lives
    // across scene loads.
    static KetravoBehaviour* persistentBehaviour();

    // A null pointer puts the stand-in back.
    static void setGuide(std::shared_ptr<IGuideService> s);
    static void setFunctionOpen(std::shared_ptr<IFunctionOpenService> s);
    static void setUICenter(std::shared_ptr<IUICenterService> s);
    static void setLoading(std::shared_ptr<ILoadingService> s);
    static void setCamera(std::shared_ptr<ICameraService> s);
    static void setCapture(std::shared_ptr<ICaptureService> s);
    static void setFlyWord(std::shared_ptr<IFlyWordService> s);
    static void setSound(std::shared_ptr<ISoundService> s);
    static void setLanguage(std::shared_ptr<ILanguageService> s);
    static void setAssets(std::shared_ptr<IUIAssets> s);

    // Every service and factory back to its stand-in (tests).
    static void reset();
};

// The registry's path manager when set, else the singleton.
const PathManager& pathManager();

// Runs `fn` in a later frame's system phase (never inside the call).
void runOnLaterFrame(std::function<void()> fn);

} // namespace kt
