#pragma once
// What the window framework asks of the subsystems around it: the tutorial, feature unlocks, the
// main interface, the loading overlay, the cameras and screen capture, the floating texts, sound,
// language texts, assets, the behaviour that lives for the whole run, and the components of other
// subsystems that it adds to its objects (backdrops, title bars, the shared dialog windows).
//
// Each is installed by its owner at set-up; sound, texts and assets come from the session's
// sound, language and asset managers (installCoreUIServices). A component that has no factory
// is not added (a window without one is a plain window, logged).
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "core/Services.h"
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

namespace engine {
class AudioSource;
}

class BaseWnd;
class PathManager;
struct DialogVo;

using LoadingKind = Module::LoadingDefine::LoadingType;

// Installed as Services<UIServices>; unset hooks report themselves once and answer false, nothing
// or none.
struct UIServices {
    // Filled by guide.
    // The tutorial.
    Hook<bool()> getIsGuiding;
    Hook<void()> stopGuide;
    Hook<void()> HideCurGuideShow;
    Hook<void()> ShowCurGuideShow;
    Hook<void()> execuitNextGuide;
    Hook<void()> adjustPos;
    // Filled by player.
    // Feature unlocks: false (and the unlock tip flown) when the window's feature is still locked.
    Hook<bool(const std::string& wndname)> checkWndCanopenandFly;
    // Filled by mainui.
    // The main interface.
    Hook<void(bool visible)> setMainUIVisible;
    Hook<void(bool visible)> setMainUILayerActive;
    // Filled by login.
    // The loading overlay.
    Hook<void(LoadingKind type, const Args& args)> ShowLoading;
    Hook<void(LoadingKind type, const Args& args)> HideLoading;
    // Filled by the core wiring.
    // Cameras are the behaviours that render: the interface camera and the world camera (none
    // before a scene is loaded).
    Hook<engine::Behaviour*()> GetUIRootCamera;
    Hook<engine::Behaviour*()> GetWorldCamera;
    Hook<void(bool show)> setWorldCameraShow;
    // Screen capture.
    Hook<engine::ui::TexturePtr(engine::Behaviour* camera, float fBlurSize, int32_t iDownSample,
                                int32_t iBlurIterations)>
        Capture;
    // Floating texts: removes the icons flying towards the main interface.
    Hook<void()> StopFlyObjectEffect;
    // Every interface sound (widget::playSound): on the shared effect source, or on `source` when one
    // is given.
    Hook<void(const std::string& soundFile, bool isLoop, engine::AudioSource* source)> playUIEffectSound;
    // None for an unknown key.
    Hook<std::optional<std::string>(const std::string& key, const std::vector<std::string>& params)> getLanStr;
};

// Assets as the framework uses them, installed as Services<UIAssets>. Callbacks come on a later
// frame, never within the request.
// Filled by the core wiring.
struct UIAssets {
    // One entry per name, in order; none where the load gave nothing. Not released automatically.
    Hook<void(const std::vector<std::string>& names, AssetsLoaded loaded)> getResources;
    Hook<void(const std::string& name, AssetLoaded loaded)> getResource;
    Hook<void(const engine::Object* obj)> releaseObject;
    Hook<void(const std::string& name)> release;
    Hook<void()> unloadUnusedAssets;
};

// The sound, language texts and assets of the framework from the session's core managers.
void installCoreUIServices();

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

// Installed as Services<UIFactories>.
struct UIFactories {
    // Filled by login.
    Hook<BlackWndBase*(engine::GameObject&)> blackWnd;
    Hook<BlurWndBase*(engine::GameObject&)> blurWnd;
    // Filled by mainui.
    Hook<TopTitleBase*(engine::GameObject&)> topTitle;
    // Filled by the core wiring.
    // Mirrors the interface camera on that object horizontally (right-to-left languages).
    Hook<void(engine::GameObject&)> mirrorCamera;
    // Filled by player.
    // The shared dialog windows: each adds its window component to the object and hands it the
    // open arguments.
    Hook<BaseWnd*(engine::GameObject&, std::shared_ptr<DialogVo>)> messageBox;
    Hook<BaseWnd*(engine::GameObject&, const std::any& data)> resAndTimeCostWnd;
    Hook<BaseWnd*(engine::GameObject&, const std::any& vo, std::function<void(int32_t)> chosen,
                  std::function<void(int32_t)> changed, std::function<void()> close)>
        multiUseWnd;
    // Filled by mainui.
    Hook<BaseWnd*(engine::GameObject&, engine::GameObject* itemTemplate, int32_t type, const Args& typeparams)>
        boxRewardWnd;
    Hook<BaseWnd*(engine::GameObject&, engine::GameObject* itemTemplate, int32_t type, const Args& typeparams)>
        boxRewardWithRandomWnd;
    // Filled by the core wiring.
    // The behaviour alive for the whole run (the game-start behaviour), on which delayed calls
    // that must outlive a window are scheduled.
    Hook<KetravoBehaviour*()> gameStart;
};

// Every hook and factory of the framework back to its stand-in (tests).
void resetUIServices();

// The game-start behaviour when installed, else a behaviour of the framework's own that lives
// across scene loads.
KetravoBehaviour* persistentBehaviour();

// Runs `fn` in a later frame's system phase (never inside the call).
void runOnLaterFrame(std::function<void()> fn);

} // namespace kt
